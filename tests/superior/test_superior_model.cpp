// The Grado Superior screen's model on a small world: groups, families and titles, the title menu
// and its visited buttons, the three detail lists, where a title is taught, the title sheet with
// its community choice, the places path with its province list, towns and levels, the places
// sheet, the grid's double-click and the way back.
#include <gtest/gtest.h>

#include "superior/superior_fixture.h"

using superior::Effect;
using superior::SuperiorModel;

namespace {

class SuperiorModelTest : public ::testing::Test {
 protected:
  gsfix::World w;
  SuperiorModel m = w.Model();

  void ToTitle(int groupRow, int familyRow, int titleRow) {
    m.Enter();
    m.MenuFP1Click();
    m.ListPreFamMouseDown(groupRow);
    m.ListPreFamMouseDown(familyRow);
    m.ListTitFPClick(titleRow);
  }
};

// ---------------------------------------------------------------- families and titles

TEST_F(SuperiorModelTest, StartPanelThenGroups) {
  m.Enter();
  EXPECT_TRUE(m.view().panelFP);
  EXPECT_TRUE(m.view().labelFP1);
  EXPECT_FALSE(m.view().listPreFam);
  m.MenuFP1Click();
  EXPECT_FALSE(m.view().panelFP);
  EXPECT_TRUE(m.view().listPreFam);
  EXPECT_TRUE(m.view().groupLevel);
  ASSERT_EQ(m.view().preFamRows.size(), 9u);
  EXPECT_EQ(m.view().preFamRows[0], "Deporte y gesti\xf3n");
  EXPECT_EQ(m.view().panelSelTitText, "T595");
  EXPECT_EQ(m.view().listPreFamHeight, 301);
}

TEST_F(SuperiorModelTest, FamiliesOfAGroup) {
  struct Case {
    int groupRow;
    std::vector<std::string> rows;
    int height;
  } cases[] = {
      // Group 1: its two families and the sports teachings of the last header.
      {0, {"T82", "Actividades F\xedsicas", "Administraci\xf3n", "Ense\xf1" "anzas Deportivas"}, 301},
      {1, {"T82", "Administraci\xf3n"}, 202},
      // Group 6: its family and every header from the first "|" one to the second-to-last.
      {5, {"T82", "Administraci\xf3n", "Comunicaci\xf3n Gr\xe1" "fica"}, 301},
      {3, {"T82"}, 202},
  };
  for (const auto& c : cases) {
    m.MenuFP1Click();
    m.ListPreFamMouseDown(c.groupRow);
    EXPECT_FALSE(m.view().groupLevel);
    EXPECT_EQ(m.view().preFamRows, c.rows) << c.groupRow;
    EXPECT_EQ(m.view().listPreFamHeight, c.height) << c.groupRow;
    EXPECT_EQ(m.view().panelSelTitText, "T578");
  }
}

TEST_F(SuperiorModelTest, TitlesOfAFamilyAndAFamilyWithout) {
  m.MenuFP1Click();
  m.ListPreFamMouseDown(0);
  m.ListPreFamMouseDown(1);
  EXPECT_EQ(m.view().titRows, (std::vector<std::string>{"Ense\xf1" "anza Deportiva", "Acondicionamiento"}));
  EXPECT_EQ(m.view().labeltituloText, "Actividades F\xedsicas - T307...");
  EXPECT_EQ(m.view().listPreFamHeight, 202);
  // The sports teachings run to the end of the file.
  m.ListPreFamMouseDown(3);
  EXPECT_EQ(m.view().titRows, (std::vector<std::string>{"F\xfatbol"}));
  // Group 3 is Agraria, a family without titles.
  m.ListPreFamMouseDown(0);
  EXPECT_TRUE(m.view().groupLevel);
  EXPECT_TRUE(m.view().panelFP) << "row 0 brings the start panel back";
  m.ListPreFamMouseDown(2);
  m.ListPreFamMouseDown(1);
  EXPECT_TRUE(m.view().titRows.empty());
  EXPECT_EQ(m.view().labeltituloText, "Agraria - T292");
}

TEST_F(SuperiorModelTest, ChoosingATitleShowsTheMenuAndNoMarkersYet) {
  ToTitle(0, 1, 0);
  EXPECT_EQ(m.SelectedTitle, 2);
  EXPECT_TRUE(m.view().panelFpTit);
  EXPECT_FALSE(m.view().listPreFam);
  EXPECT_FALSE(m.view().listTitFP);
  EXPECT_FALSE(m.view().map);
  EXPECT_EQ(m.view().panelCarSelText, "Ense\xf1" "anza Deportiva");
  for (int c = 1; c <= 19; ++c) EXPECT_FALSE(m.CommunityOffersTitle[static_cast<size_t>(c)]);
  EXPECT_EQ(m.MenuFpTit1Click(), Effect::RestartStars);
  EXPECT_TRUE(m.view().map);
  EXPECT_FALSE(m.view().panelFpTit);
  EXPECT_TRUE(m.CommunityOffersTitle[1]);
  EXPECT_FALSE(m.CommunityOffersTitle[2]);
}

TEST_F(SuperiorModelTest, TitleBlinksNineTicksThenStays) {
  ToTitle(0, 1, 0);
  std::vector<bool> shown;
  int ticks = 0;
  while (m.TimerParpadeoTick()) {
    shown.push_back(!m.view().panelCarSelText.empty());
    ASSERT_LT(++ticks, 20);
  }
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true, false, true, false}));
  EXPECT_EQ(m.view().panelCarSelText, "Ense\xf1" "anza Deportiva");
}

TEST_F(SuperiorModelTest, VisitedButtonsStayMarked) {
  ToTitle(0, 1, 0);
  m.MenuFpTit2Click();
  m.MenuFpTit4Click();
  m.MenuFPTitEstClick();
  auto v = m.view().visited;
  EXPECT_TRUE(v[superior::kRequirements] && v[superior::kAccess] && v[superior::kStatistics]);
  EXPECT_FALSE(v[superior::kWhere] || v[superior::kSubjects] || v[superior::kPrint]);
  m.MenuFpTit6Click();
  m.ListTitFPClick(1);
  m.BotRetrocederFPClick(-1);
  m.MenuFP1Click();
  EXPECT_TRUE(m.view().visited[superior::kRequirements]);
  EXPECT_TRUE(m.view().visited[superior::kStatistics]);
}

// ---------------------------------------------------------------- detail lists

TEST_F(SuperiorModelTest, RequirementsCarryTheAccessBlockOnlyInTheFirstSection) {
  ToTitle(0, 1, 0);  // title 2, first section
  m.MenuFpTit2Click();
  EXPECT_EQ(m.view().detailMarker, superior::kPlainList);
  EXPECT_EQ(m.view().panelSelTitText, "T277");
  EXPECT_EQ(m.view().selRows, (std::vector<std::string>{"T\xe9" "cnico de FP", "Bachillerato", "", "      **  T438 LOMCE **",
                                                        " Acceso con Bachillerato", " -Prueba para mayores de 19"}));
  // Title 8 stands in the "|" section, title 10 in the "!" one.
  for (int title : {8, 10}) {
    const auto lines = superior::RequirementLines(*w.t.u, w.informa, w.informaCount, title, &gsfix::World::Text);
    for (const auto& l : lines) EXPECT_EQ(l.find("LOMCE"), std::string::npos) << title;
  }
  EXPECT_EQ(superior::RequirementLines(*w.t.u, w.informa, w.informaCount, 8, &gsfix::World::Text),
            (std::vector<std::string>{"Prueba de acceso"}));
}

TEST_F(SuperiorModelTest, HeadingOfTheAccessBlockIsCutToItsColumns) {
  auto longText = [](int n) { return n == 438 ? std::string("Acceso a los ciclos") : gsfix::World::Text(n); };
  const auto lines = superior::RequirementLines(*w.t.u, w.informa, w.informaCount, 2, longText);
  EXPECT_EQ(lines[3], "      **  Acceso a l LOMCE **");
}

TEST_F(SuperiorModelTest, SubjectsKeepTheirBlockAndDropTrailingBlanksDownToFourteen) {
  const auto lines = superior::SubjectLines(*w.t.u, 2, &gsfix::World::Text);
  ASSERT_EQ(lines.size(), 14u);  // heading + 5 records + the inserted empty line + 7 more
  EXPECT_EQ(lines[0], "     T271");
  EXPECT_EQ(lines[1], "Entrenador");
  EXPECT_EQ(lines[5], "Monitor");
  EXPECT_EQ(lines[6], "") << "record 5 is not blank: an empty line before record 6";
  EXPECT_EQ(lines[7], "-M\xf3" "dulos");
  EXPECT_EQ(lines[9], "Primeros auxilios");
  // A block whose record 5 is blank gets no inserted line.
  w.t.u->fpSubjects.blocks[2][5] = std::string(60, ' ');
  EXPECT_EQ(superior::SubjectLines(*w.t.u, 2, &gsfix::World::Text)[6], "-M\xf3" "dulos");
}

TEST_F(SuperiorModelTest, AccessIsTheSameFiveLinesForEveryTitle) {
  ToTitle(0, 1, 0);
  m.MenuFpTit4Click();
  EXPECT_EQ(m.view().panelSelTitText, "T717");
  EXPECT_EQ(m.view().selRows, (std::vector<std::string>{"T711", "T712", "T713", "T714", "T715"}));
  ToTitle(0, 3, 0);
  m.MenuFpTit4Click();
  EXPECT_EQ(m.view().selRows.front(), "T711");
}

TEST(SuperiorDetailStyles, HeadingBulletsAndDashedRows) {
  const std::vector<std::string> rows = {"     Info", "Job", "", "x", "y", "z", "", "-Modules", "Game", " indented",
                                         " -dash", ""};
  const auto s = superior::DetailStyles(rows, superior::kSubjectsMarker);
  EXPECT_TRUE(s[0].heading);
  EXPECT_FALSE(s[1].bullet) << "rows before the heading get no bullet";
  EXPECT_TRUE(s[7].heading);
  EXPECT_TRUE(s[8].bullet);
  EXPECT_FALSE(s[9].bullet);
  EXPECT_TRUE(s[10].bullet);
  EXPECT_EQ(s[10].text, "dash");
  EXPECT_FALSE(s[11].bullet);
  for (const auto& plain : superior::DetailStyles(rows, superior::kPlainList)) {
    EXPECT_FALSE(plain.heading);
    EXPECT_FALSE(plain.bullet);
  }
}

// ---------------------------------------------------------------- where to study a title

TEST_F(SuperiorModelTest, ACommunitysCentresTeachingTheTitle) {
  ToTitle(0, 1, 0);
  m.MenuFpTit1Click();
  m.mapaClick(1);
  EXPECT_TRUE(m.view().reja);
  EXPECT_FALSE(m.view().listSelFP);
  EXPECT_EQ(m.view().panelSelTitText, "T323");
  const auto& rows = m.view().gridRows;
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].text.substr(0, 9), "- Almer\xed" "a");
  EXPECT_EQ(rows[1].text.substr(17, 7), "IES Uno");
  EXPECT_EQ(rows[3].text, std::string(60, ' '));
  EXPECT_EQ(rows[3].second, std::string(60, ' '));
  m.mapaClick(2);  // Murcia teaches title 5, not 2
  EXPECT_TRUE(m.view().gridRows.empty());
  EXPECT_EQ(m.view().gridMessage, "T292");
}

// ---------------------------------------------------------------- the title sheet

TEST_F(SuperiorModelTest, TitleSheetWithItsHeadingsAndCommunities) {
  ToTitle(0, 1, 0);
  EXPECT_EQ(m.MenuFpTit5Click(), Effect::Print);
  const auto& s = m.LastSheet();
  EXPECT_EQ(s.title, "Ense\xf1" "anza Deportiva (T47)");
  EXPECT_EQ(s.lines[0], "- T277");
  const auto& l = s.lines;
  const int places = static_cast<int>(std::find(l.begin(), l.end(), "-T317") - l.begin());
  ASSERT_LT(places, static_cast<int>(l.size()));
  EXPECT_EQ(l[static_cast<size_t>(places - 2)], "      ________________________");
  const std::string andalucia = "***  ANDALUC\xcd" "A" + std::string(21, ' ') + "***";
  EXPECT_EQ(l[static_cast<size_t>(places + 2)], andalucia);
  ASSERT_EQ(s.bold.size(), 5u);
  EXPECT_EQ(s.bold[0], 1);
  EXPECT_EQ(s.bold[3], places + 1);
  EXPECT_EQ(s.bold[4], places + 3);
  EXPECT_EQ(l[static_cast<size_t>(places + 4)].substr(0, 9), "- Almer\xed" "a");
  EXPECT_TRUE(m.view().preview);
  EXPECT_EQ(m.view().selRows, s.lines);
  EXPECT_EQ(m.view().previewBold.size(), 5u);
}

TEST_F(SuperiorModelTest, TitleTaughtNowhereEndsAfterThePlacesHeading) {
  ToTitle(1, 1, 1);  // "Administración" family has one title: row 1 does not exist
  ToTitle(0, 1, 1);  // title 3, taught nowhere
  ASSERT_EQ(m.SelectedTitle, 3);
  m.MenuFpTit5Click();
  const auto& l = m.LastSheet().lines;
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[l.size() - 4], "-T317");
  EXPECT_EQ(l[l.size() - 3], "");
  // The centres are illustrative: every sheet that lists them ends saying so.
  EXPECT_EQ(l[l.size() - 2], "");
  EXPECT_EQ(l.back(), "T963");
}

TEST_F(SuperiorModelTest, LongSheetAsksForCommunitiesThenPrintsOnlyThose) {
  // Andalucía gets enough centres teaching title 2 to pass 150 lines.
  for (int i = 0; i < 150; ++i) w.t.TeachGS(3, w.t.Add(3, fpfix::Centre('8', "Jerez", "IES " + std::to_string(i), "P")), {2});
  ToTitle(0, 1, 0);
  EXPECT_EQ(m.MenuFpTit5Click(), Effect::ChooseCommunities);
  EXPECT_TRUE(m.CommunityChoice);
  EXPECT_TRUE(m.view().panelImp);
  EXPECT_TRUE(m.view().map);
  EXPECT_FALSE(m.view().panelFpTit);
  m.BotAceptarClick({2, 1});
  EXPECT_TRUE(m.view().panelFpTit);
  EXPECT_FALSE(m.view().map);
  EXPECT_EQ(m.MenuFpTit5Click(), Effect::Print) << "the chosen communities print whatever the length";
  EXPECT_GT(m.LastSheet().lines.size(), 150u);
  EXPECT_FALSE(m.CommunityChoice);
  // The next sheet asks again.
  EXPECT_EQ(m.MenuFpTit5Click(), Effect::ChooseCommunities);
}

// ---------------------------------------------------------------- charts

TEST_F(SuperiorModelTest, ChartsOpenOnTheTitleAndItsFamilyOrFive) {
  ToTitle(1, 1, 0);  // title 5, family 2
  auto r = m.ButtonEstadClick(1);
  EXPECT_EQ(r.chart, 1);
  EXPECT_EQ(r.title, 5);
  r = m.ButtonEstadClick(2);
  EXPECT_EQ(r.chart, 3);
  EXPECT_EQ(r.family, 2);
  ToTitle(0, 1, 0);  // title 2 has no family in datfpsphp
  r = m.ButtonEstadClick(3);
  EXPECT_EQ(r.chart, 4);
  EXPECT_EQ(r.family, 5);
  m.MenuFPTitEstClick();
  EXPECT_TRUE(m.view().panelEstadistica);
  m.MenuFpTit2Click();
  EXPECT_FALSE(m.view().panelEstadistica);
}

// ---------------------------------------------------------------- places first

TEST_F(SuperiorModelTest, SingleProvinceCommunityStillShowsItsOneEntryList) {
  m.Enter();
  m.MenuFP2Click();
  EXPECT_TRUE(m.PlacePath);
  EXPECT_TRUE(m.view().map);
  m.mapaClick(2);
  EXPECT_TRUE(m.view().listSelLugFP);
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"Murcia"}));
  EXPECT_TRUE(m.view().botInternetC);
  EXPECT_TRUE(m.view().botTodaFP);
  EXPECT_FALSE(m.TownStep);
  EXPECT_EQ(m.InternetAddress(), "http://www.murcia.es/fp");
  // Picking entry 0 (0-based) opens the towns of the community's first province.
  m.ListSelLugFPClick(0);
  EXPECT_TRUE(m.TownStep);
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"Cartagena"})) << "Lorca teaches no GS title";
  EXPECT_EQ(m.view().panelCarSelText, "Murcia");
  m.ListSelLugFPClick(0);
  ASSERT_EQ(m.view().gridRows.size(), 3u);
  EXPECT_EQ(m.view().gridRows[1].title, 5);
  EXPECT_EQ(m.view().gridRows[1].text, "Administraci\xf3n y Finanzas");
  EXPECT_EQ(m.view().panelSelTitText, "T190 - T392");
}

TEST_F(SuperiorModelTest, ProvinceEntriesCountFromZero) {
  m.MenuFP2Click();
  m.mapaClick(1);
  ASSERT_EQ(m.view().lugRows.size(), 2u);
  m.ListSelLugFPClick(1);  // Cádiz, the second province
  EXPECT_EQ(m.SavedKey.Text(), "38");
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"C\xe1" "diz"}));
  EXPECT_EQ(m.view().panelCarSelText, "C\xe1" "diz");
}

TEST_F(SuperiorModelTest, TownPickScrollsTheGridToItsFirstCentre) {
  m.MenuFP2Click();
  m.mapaClick(1);
  m.ListSelLugFPClick(0);
  ASSERT_EQ(m.view().lugRows, (std::vector<std::string>{"Almer\xed" "a", "N\xedjar"}));
  m.ListSelLugFPClick(1);
  ASSERT_EQ(m.view().gridRows.size(), 7u);  // both centres of the province
  EXPECT_EQ(m.view().gridTop, 4);
  EXPECT_EQ(m.view().gridRows[4].text.substr(0, 6), "-N\xedjar");
}

TEST_F(SuperiorModelTest, AllLevelsGoesBackThroughTheTownList) {
  m.MenuFP2Click();
  m.mapaClick(2);
  m.ListSelLugFPClick(0);
  m.ListSelLugFPClick(0);
  m.botTodaFPClick(0);
  EXPECT_TRUE(m.AllLevels);
  EXPECT_TRUE(m.view().gridRows.empty());
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"Cartagena", "Lorca"}));
  EXPECT_EQ(m.view().botTodaFPText, "T392");
  m.ListSelLugFPClick(1);
  EXPECT_EQ(m.view().panelSelTitText, "T190 - T391");
  bool gm = false, basica = false;
  for (const auto& r : m.view().gridRows) {
    gm = gm || r.text.rfind("GM ", 0) == 0;
    basica = basica || r.text.rfind("T263 ", 0) == 0;
    EXPECT_EQ(r.title, 0) << "all-levels rows open nothing";
  }
  EXPECT_TRUE(gm && basica);
  m.botTodaFPClick(1);
  EXPECT_FALSE(m.AllLevels);
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"Cartagena"}));
}

TEST_F(SuperiorModelTest, CataloniaAndMadridUseTheirMaps) {
  m.MenuFP2Click();
  m.mapaClick(9);
  EXPECT_TRUE(m.view().mapac);
  EXPECT_FALSE(m.view().listSelLugFP);
  m.mapacClick(40);
  ASSERT_EQ(m.view().gridRows.size(), 3u);
  EXPECT_EQ(m.view().gridRows[1].title, 8);
  EXPECT_EQ(m.view().panelCarSelText, "Vall\xe8s Occidental");
  m.mapacClick(37);
  EXPECT_TRUE(m.view().listBarcelona);
  m.listBarcelonaClick(4);  // the fifth entry does nothing
  EXPECT_EQ(m.ChosenComarca, 37);
  m.BotCerrarClick();
  EXPECT_FALSE(m.view().listBarcelona);

  m.BotRetrocederFPClick(-1);
  EXPECT_TRUE(m.view().map);
  m.mapaClick(13);
  EXPECT_TRUE(m.view().mapam);
  m.mapamClick(2);
  EXPECT_EQ(m.view().panelCarSelText, "Madrid");
  ASSERT_FALSE(m.view().gridRows.empty());
  EXPECT_EQ(m.view().gridRows[1].title, 5);
}

TEST_F(SuperiorModelTest, PlacesSheetNeedsATownListAndBoldsTheCentres) {
  m.MenuFP2Click();
  m.mapaClick(1);
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::None) << "nothing picked yet";
  m.ListSelLugFPClick(0);
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::Print);
  const auto& s = m.LastSheet();
  EXPECT_EQ(s.title, "T289: Almer\xed" "a");
  ASSERT_EQ(s.lines.size(), 9u);
  EXPECT_EQ(s.lines.back(), "T963");
  EXPECT_EQ(s.lines[0], "-" + w.t.u->centres[3][w.almeria1].substr(1, 43) + w.t.u->centres[3][w.almeria1].substr(45, 9));
  EXPECT_EQ(s.bold, (std::vector<int>{1, 5}));
}

TEST_F(SuperiorModelTest, DoubleClickOnATitleRowOpensItsTitleMenu) {
  m.MenuFP2Click();
  m.mapaClick(2);
  m.ListSelLugFPClick(0);
  m.ListSelLugFPClick(0);
  EXPECT_FALSE(m.rejaDblClick(0)) << "a centre heading";
  EXPECT_FALSE(m.rejaDblClick(2)) << "a blank row";
  EXPECT_TRUE(m.rejaDblClick(1));
  EXPECT_TRUE(m.TitlePath);
  EXPECT_FALSE(m.PlacePath);
  EXPECT_EQ(m.SelectedTitle, 5);
  EXPECT_TRUE(m.view().panelFpTit);
  EXPECT_FALSE(m.view().reja);
  EXPECT_FALSE(m.view().map);
  EXPECT_FALSE(m.view().listSelLugFP);
  m.MenuFpTit6Click();  // no family was picked: the groups
  EXPECT_TRUE(m.view().groupLevel);
  EXPECT_EQ(m.view().preFamRows.size(), 9u);
}

// ---------------------------------------------------------------- back

TEST_F(SuperiorModelTest, BackStepsOfTheTitlesPath) {
  ToTitle(0, 1, 0);
  m.MenuFpTit1Click();
  m.mapaClick(1);
  EXPECT_EQ(m.BotRetrocederFPClick(-1), Effect::StopStars);
  EXPECT_FALSE(m.view().map);
  EXPECT_FALSE(m.view().reja);
  EXPECT_TRUE(m.view().panelFpTit);
  EXPECT_TRUE(m.view().listSelFP);
  EXPECT_EQ(m.BotRetrocederFPClick(-1), Effect::None);
  EXPECT_TRUE(m.view().panelFP);
  EXPECT_FALSE(m.view().panelFpTit);
  EXPECT_FALSE(m.view().botRetroceder);
  EXPECT_EQ(m.view().listPreFamHeight, 301);
}

TEST_F(SuperiorModelTest, BackStepsOfThePlacesPath) {
  m.MenuFP2Click();
  m.mapaClick(1);
  m.ListSelLugFPClick(0);
  m.ListSelLugFPClick(0);
  // Town list open: back to the province list, grid emptied.
  m.BotRetrocederFPClick(-1);
  EXPECT_FALSE(m.TownStep);
  EXPECT_EQ(m.view().lugRows.size(), 2u);
  EXPECT_TRUE(m.view().gridRows.empty());
  // Then back to the map, with the all-levels view left.
  m.BotRetrocederFPClick(-1);
  EXPECT_TRUE(m.view().map);
  EXPECT_FALSE(m.view().listSelLugFP);
  EXPECT_FALSE(m.view().botInternetC);
  EXPECT_FALSE(m.AllLevels);
  // Then the start panel.
  EXPECT_EQ(m.BotRetrocederFPClick(-1), Effect::StopStars);
  EXPECT_TRUE(m.view().panelFP);
  EXPECT_FALSE(m.PlacePath);
  EXPECT_FALSE(m.GridDoubleClick);
}

TEST_F(SuperiorModelTest, LeavingHidesTheStartPanel) {
  m.Enter();
  EXPECT_EQ(m.menuFP3Click(), Effect::Leave);
  EXPECT_FALSE(m.view().panelFP);
  EXPECT_FALSE(m.view().labelFP1);
}

}  // namespace
