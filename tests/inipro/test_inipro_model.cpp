// The FP Básica screen's model on a small world: groups, families (the last one's single title)
// and titles, the explanation of a hovered title, the title view with its stars and details, the
// title sheet limited to the community clicked, the places path with the Barcelona and Madrid
// cities, the places sheet, the screen's own centre list 2 and the way back.
#include <gtest/gtest.h>

#include "catalog/text_functions.h"
#include "inipro/inipro_fixture.h"

using inipro::Effect;
using inipro::IniProModel;

namespace {

class IniProModelTest : public ::testing::Test {
 protected:
  bafix::World w;
  // w must stay declared above m, because m's initializer calls w.Model() and members are built in
  // declaration order; each test gets a fresh world and model.
  IniProModel m = w.Model();

  // Group row, family row, title row of the titles-first path.
  Effect ToTitle(int groupRow, int familyRow, int titleRow) {
    // Enter resets the screen first, then the clicks go in the order the screen needs: a group row
    // lists families, a family row lists titles, and the title row opens the title view, whose
    // effect is returned so tests can check the stars.
    m.Enter();
    m.ListSelFpMouseUp(groupRow);
    m.ListPreFamMouseDown(familyRow);
    return m.ListTitFPMouseUp(titleRow);
  }
  std::vector<std::string> GridTexts() const {
    std::vector<std::string> out;
    // Grid rows are padded to width, so they are trimmed right before tests compare them.
    for (const auto& r : m.view().gridRows) out.push_back(catalog::TrimRight(r.text));
    return out;
  }
};

// ---------------------------------------------------------------- groups, families, titles

TEST_F(IniProModelTest, StartShowsTheBasicaGroups) {
  // Before any click the group list, its panel, the places button and back are shown, and the map
  // is not.
  const inipro::View& v = m.view();
  EXPECT_TRUE(v.listSelFp);
  EXPECT_TRUE(v.panelSelTit0);
  EXPECT_TRUE(v.botLug);
  EXPECT_TRUE(v.botRetroceder);
  EXPECT_FALSE(v.map);
  ASSERT_EQ(v.groupRows.size(), 9u);
  EXPECT_EQ(v.groupRows[0], "Agro y oficina");  // familias line 40, not the Grado Medio groups
  EXPECT_EQ(v.groupRows[8], "Buscar por lugar");
}

TEST_F(IniProModelTest, HoverMovesTheHighlightUntilAGroupIsPicked) {
  // Hovering moves the highlight freely until a group row is clicked; after that, hovering row 5
  // leaves both the highlight and the selection on the clicked row 1.
  m.HoverGroup(3);
  EXPECT_EQ(m.view().groupHover, 3);
  m.ListSelFpMouseUp(1);
  EXPECT_TRUE(m.view().groupLocked);
  m.HoverGroup(5);
  EXPECT_EQ(m.view().groupHover, 1);
  EXPECT_EQ(m.view().groupSelected, 1);
}

TEST_F(IniProModelTest, AGroupListsItsFamilies) {
  EXPECT_EQ(m.ListSelFpMouseUp(0), Effect::None);
  const inipro::View& v = m.view();
  EXPECT_TRUE(v.listPreFam);
  EXPECT_EQ(v.panelSelTitText, "T578");
  EXPECT_EQ(v.preFamRows, (std::vector<std::string>{"Agraria", "Administraci\xf3n"}));
  EXPECT_EQ(m.ChosenGroup, 1);
  EXPECT_EQ(m.RowFamily, (std::array<int, 3>{1, 2, 0}));
  EXPECT_FALSE(v.listTitFP);
}

TEST_F(IniProModelTest, AGroupWhoseFirstNumberIsZeroGoesToPlaces) {
  // Row 8 is "000000Buscar por lugar". Its first pair is 00, so the model takes the places path:
  // the stars stop, the map and an empty grid show, and the group and family lists hide.
  EXPECT_EQ(m.ListSelFpMouseUp(8), Effect::StopStars);
  EXPECT_TRUE(m.PlacePath);
  EXPECT_FALSE(m.TitlePath);
  EXPECT_TRUE(m.view().map);
  EXPECT_FALSE(m.view().listSelFp);
  EXPECT_FALSE(m.view().listPreFam);
  EXPECT_EQ(m.view().panelSelTitText, "T190");
  EXPECT_TRUE(m.view().reja);
  EXPECT_TRUE(m.view().gridRows.empty());
}

TEST_F(IniProModelTest, TitlesOfEachFamily) {
  struct Case {
    int header;
    std::vector<int> titles;
  } cases[] = {
      {1, {2, 3}},
      {2, {5}},
      // The last family lists only the line after its header, not what follows it.
      {3, {7}},
      {0, {}},
      {4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(m.FamilyTitles(c.header), c.titles) << "header " << c.header;
}

TEST_F(IniProModelTest, FamilyTitlesAndTheirLabel) {
  // Row 1 is "030000Vidrio", so family row 0 is header 3 and its single title.
  m.ListSelFpMouseUp(1);  // "Vidrio": the last family
  m.ListPreFamMouseDown(0);
  EXPECT_EQ(m.view().titRows, (std::vector<std::string>{"Vidrier\xed" "a"}));
  EXPECT_EQ(m.view().labeltituloText, std::string(26, ' ') + "T307...");
  EXPECT_TRUE(m.view().listTitFP);
}

TEST_F(IniProModelTest, AFamilyWithoutTitlesSaysSo) {
  // fpba is rewritten so that Administración, header 2, is followed directly by the next header,
  // and the model is rebuilt to read the new file.
  catalog::ReadTitleFile(w.readers, w.dir.Write("fpba", "-Agraria\nUno\n-Administraci\xf3n\n-Vidrio\nVidrier\xed" "a\n"),
                         w.t.basic->fpba);
  IniProModel model = w.Model();
  model.ListSelFpMouseUp(0);
  model.ListPreFamMouseDown(1);
  EXPECT_TRUE(model.view().titRows.empty());
  // With no titles, the label becomes the family name joined to text 292 instead of the padded
  // "T307..." form.
  EXPECT_EQ(model.view().labeltituloText, "Administraci\xf3n - T292");
}

TEST_F(IniProModelTest, HoveringATitleExplainsIt) {
  m.ListSelFpMouseUp(0);
  m.ListPreFamMouseDown(0);
  m.ListTitFPMouseMove(0);
  ASSERT_TRUE(m.view().listFPExpli);
  EXPECT_EQ(m.view().expliRows, (std::vector<std::string>{"    T271", "Jardinero", "Viverista", "", "", ""}));
  EXPECT_EQ(m.view().titHover, 0);
}

// ---------------------------------------------------------------- the title view

TEST_F(IniProModelTest, ChoosingATitleShowsItWithItsStars) {
  // Title 2 is taught at Almería and Níjar (community 1) and at Terrassa (community 9), but not in
  // Madrid (community 13), whose centres teach only title 7. CommunityOffersTitle is indexed by
  // community number.
  EXPECT_EQ(ToTitle(0, 0, 0), Effect::RestartStars);
  const inipro::View& v = m.view();
  EXPECT_EQ(m.SelectedTitle, 2);
  EXPECT_TRUE(v.map);
  EXPECT_TRUE(v.detailButtons);
  EXPECT_TRUE(v.botImprimir);
  EXPECT_FALSE(v.listSelFp);
  EXPECT_FALSE(v.listPreFam);
  EXPECT_FALSE(v.botLug);
  EXPECT_FALSE(v.groupLocked);
  EXPECT_TRUE(v.titleBlink);
  EXPECT_EQ(v.panelCarSelText, "Agro-jardiner\xed" "a");
  EXPECT_TRUE(m.CommunityOffersTitle[1]);   // Andalucía
  EXPECT_TRUE(m.CommunityOffersTitle[9]);   // Catalonia (Terrassa)
  EXPECT_FALSE(m.CommunityOffersTitle[13]);
}

TEST_F(IniProModelTest, TheTitleBlinksNineTimesThenStays) {
  ToTitle(0, 0, 0);
  // TimerParpadeoTick returns true while the blinking goes on: 8 true ticks, then false, leaving
  // the title text shown.
  int ticks = 0;
  while (m.TimerParpadeoTick()) ++ticks;
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(m.view().panelCarSelText, "Agro-jardiner\xed" "a");
}

TEST_F(IniProModelTest, DetailLists) {
  ToTitle(0, 0, 0);
  // Requirements are the informa lines tagged " 8", with the tag cut off. The line tagged "13"
  // shows in none of the three lists.
  m.BotRequisitosClick();
  EXPECT_EQ(m.view().panelSelTitText, "T29");
  EXPECT_EQ(m.view().selRows, (std::vector<std::string>{"Requisitos:", "-Tener 15 a\xf1os", " o cumplirlos"}));
  // Modules are the " 9" lines, then a blank separator, then block records from 6 on: "-Módulos"
  // and "Poda".
  m.BotAsigClick();
  EXPECT_EQ(m.view().panelSelTitText, "T312");
  ASSERT_GE(m.view().selRows.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(m.view().selRows.begin(), m.view().selRows.begin() + 5),
            (std::vector<std::string>{"Dos cursos:", "-M\xf3" "dulos", "", "-M\xf3" "dulos", "Poda"}));
  EXPECT_EQ(m.view().selRows.size(), 5u);  // records 6-25 without the blank ones at the end
  // Jobs are a blank line, the heading text 199, records 1 to 5 (two names and three blanks), one
  // more blank, and then the lines tagged "10".
  m.BotTraClick();
  EXPECT_EQ(m.view().panelSelTitText, "T278");
  EXPECT_EQ(m.view().selRows, (std::vector<std::string>{"", "  T199", "Jardinero", "Viverista", "", "", "", "",
                                                          "Con el t\xedtulo:", "-Grado Medio"}));
  EXPECT_TRUE(m.view().listsel);
  EXPECT_FALSE(m.view().reja);
}

TEST_F(IniProModelTest, ACommunityClickListsItsCentresOfTheTitle) {
  ToTitle(0, 0, 0);
  // The grid gets one heading per province, with that province's centres teaching the title and a
  // blank row after them.
  EXPECT_EQ(m.mapaClick(1), Effect::None);
  EXPECT_TRUE(m.CommunityClicked);
  EXPECT_EQ(m.view().panelSelTitText, "T323");
  EXPECT_TRUE(m.view().reja);
  const auto rows = GridTexts();
  ASSERT_EQ(rows.size(), 4u);  // province heading, two centres, blank
  EXPECT_EQ(rows[0].substr(0, 9), "- Almer\xed" "a");
  EXPECT_EQ(rows[1].substr(0, 7), "Almer\xed" "a");
  EXPECT_EQ(rows[2].substr(0, 5), "N\xedjar");
}

TEST_F(IniProModelTest, ACommunityWithoutCentresBeepsAndSaysSo) {
  ToTitle(0, 0, 0);
  // Community 13 has no centre for title 2, so it beeps and shows message 292. Clicking outside
  // every community (0) changes nothing, not even ClickedCommunity.
  EXPECT_EQ(m.mapaClick(13), Effect::Beep);
  EXPECT_TRUE(m.view().gridRows.empty());
  EXPECT_EQ(m.view().gridMessage, "T292");
  EXPECT_EQ(m.mapaClick(0), Effect::None);  // outside the communities: nothing
  EXPECT_EQ(m.ClickedCommunity, 13);
}

// ---------------------------------------------------------------- the title sheet

TEST_F(IniProModelTest, PrintingBeforeAnyCommunityAsksForOne) {
  ToTitle(0, 0, 0);
  // Without a clicked community there is no sheet and the screen asks for one.
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::NeedCommunity);
  EXPECT_TRUE(m.LastSheet().lines.empty());
}

TEST_F(IniProModelTest, TheTitleSheetHoldsOnlyTheCommunityLastClicked) {
  // Title 5 is taught at Almería and at Gràcia and Sants, both in the Barcelona city. Andalucía is
  // clicked first and Catalonia second, so only Catalonia should reach the sheet.
  ToTitle(0, 1, 0);  // Servicios Administrativos: Almería and the Barcelona city
  m.mapaClick(1);
  m.mapaClick(9);
  ASSERT_EQ(m.BotImprimirClick(-1), Effect::Print);
  const inipro::Sheet& s = m.LastSheet();
  EXPECT_EQ(s.title, "Servicios Administrativos (T263)");
  // The five bold lines are the three section headings in "** **", the line of text 323, and the
  // community name in capitals inside "***".
  ASSERT_EQ(s.bold.size(), 5u);
  // bold holds line numbers counted from 1, while lines is indexed from 0.
  auto line = [&s](int n) { return s.lines[static_cast<size_t>(n - 1)]; };
  EXPECT_EQ(line(s.bold[0]), "** T29 **");
  EXPECT_EQ(line(s.bold[1]), "** T312 **");
  EXPECT_EQ(line(s.bold[2]), "** T199 **");
  EXPECT_EQ(line(s.bold[3]), "T323");
  EXPECT_EQ(line(s.bold[4]), "***  CATALU\xd1" "A  ***");
  std::string body;
  for (const auto& l : s.lines) body += l + "\n";
  EXPECT_NE(body.find("Institut Set"), std::string::npos);
  EXPECT_NE(body.find("Institut Vuit"), std::string::npos);
  EXPECT_EQ(body.find("IES Uno"), std::string::npos);  // Andalucía was clicked before
  EXPECT_EQ(body.find("ANDALUC"), std::string::npos);
  EXPECT_EQ(line(s.bold[4] + 1).substr(0, 3), "- B");  // the province heading of the city
  EXPECT_EQ(s.lines.back(), "T963");                   // the centres are illustrative
  // Printing also shows a preview holding exactly the sheet's lines.
  EXPECT_TRUE(m.view().preview);
  EXPECT_EQ(m.view().selRows, s.lines);
}

TEST_F(IniProModelTest, TheSheetKeepsRequirementsModulesAndJobs) {
  ToTitle(0, 0, 0);
  m.mapaClick(1);
  ASSERT_EQ(m.BotImprimirClick(-1), Effect::Print);
  const auto& l = m.LastSheet().lines;
  // Each section ends with a blank line. Unlike the detail list, the jobs heading here is not
  // indented.
  const std::vector<std::string> expected = {"** T29 **", "Requisitos:", "-Tener 15 a\xf1os", " o cumplirlos", "",
                                             "** T312 **", "Dos cursos:", "-M\xf3" "dulos", "",
                                             // records 6-25 without the blank ones at the end
                                             "-M\xf3" "dulos", "Poda", "",
                                             // jobs without the blank records at the end
                                             "** T199 **", "Jardinero", "Viverista", "",
                                             "Con el t\xedtulo:", "-Grado Medio", ""};
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(expected.size())), expected);
}

// ---------------------------------------------------------------- places first

TEST_F(IniProModelTest, EachBarcelonaEntryListsItsOwnCentres) {
  m.BotLugClick();
  // Catalonia's community line starts at province 34, so its rows are provinces 34 to 36.
  // ProvinceNumber counts from 1, so 2 gives 35, the Barcelona city.
  m.mapaClick(9);
  ASSERT_EQ(m.view().lugRows, (std::vector<std::string>{"Barcelona (sin la capital)", "Barcelona capital", "Girona"}));
  EXPECT_EQ(m.ProvinceNumber(2), 35);
  struct Case {
    int row;
    std::string key;
    bool longKey;
    std::vector<std::string> towns;
  } cases[] = {
      {1, "4A", true, {"Barcelona - Gr\xe0" "ciInstitut Set", "Barcelona - SantsInstitut Vuit"}},
      {0, "45", true, {"Terrassa         Institut Sis"}},
      {2, "46", false, {}},
  };
  for (const auto& c : cases) {
    // The map is clicked again in each case, because choosing a province replaces the province
    // rows with towns.
    m.mapaClick(9);
    m.ListSelLugFPClick(c.row);
    EXPECT_EQ(m.SavedKey.Text(), c.key) << c.row;
    EXPECT_EQ(m.LongTownKey, c.longKey) << c.row;
    EXPECT_EQ(m.view().lugRows, c.towns) << c.row;
    EXPECT_TRUE(m.TownStep);
  }
}

TEST_F(IniProModelTest, TheMadridCityTakesShortTownKeys) {
  // The Madrid city key "2H" counts as short here, although the shared catalog function calls it
  // long.
  m.BotLugClick();
  m.mapaClick(13);
  m.ListSelLugFPClick(1);
  EXPECT_EQ(m.SavedKey.Text(), "2H");
  EXPECT_FALSE(m.LongTownKey);
  EXPECT_EQ(m.view().lugRows, (std::vector<std::string>{"Madrid - Centro"}));
  EXPECT_FALSE(inipro::BasicLongTownKey("2H"));
  EXPECT_TRUE(catalog::LongTownKey("2H"));  // the other FP screens count it
}

TEST_F(IniProModelTest, ATownShowsEveryBasicaTitleOfItsCentres) {
  m.BotLugClick();
  // Clicking a province lists the towns of its centres. Clicking a town then fills the grid with
  // every centre of the province.
  m.mapaClick(1);
  m.ListSelLugFPClick(0);  // Almería
  ASSERT_EQ(m.view().lugRows, (std::vector<std::string>{"Almer\xed" "a", "N\xedjar"}));
  m.ListSelLugFPClick(1);  // Níjar
  const auto& rows = m.view().gridRows;
  // Seven rows: Almería's heading, titles 2 and 5 and a 60-space blank, then Níjar's heading,
  // title 2 and a blank. gridTop 4 is Níjar's heading.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].text.substr(0, 8), "-Almer\xed" "a");
  EXPECT_EQ(rows[1].text, "Agro-jardiner\xed" "a");
  EXPECT_EQ(rows[2].text, "Servicios Administrativos");
  EXPECT_EQ(rows[3].text, std::string(60, ' '));
  EXPECT_EQ(rows[4].text.substr(0, 6), "-N\xedjar");
  EXPECT_EQ(m.view().gridTop, 4);  // the chosen town's first centre
  EXPECT_EQ(m.view().panelCarSelText, "Almer\xed" "a");
}

TEST_F(IniProModelTest, ASingleProvinceCommunityGoesStraightToItsTowns) {
  // Madrid as a single province: the community line is its own province.
  w.t.u->communities.Set(13, catalog::FitWidth("48Madrid", 55));
  w.t.u->communities.Set(25, catalog::FitWidth("99x", 55));
  w.t.u->communities.Set(26, catalog::FitWidth("99x", 55));
  IniProModel model = w.Model();
  model.BotLugClick();
  model.mapaClick(13);
  EXPECT_TRUE(model.TownStep);
  EXPECT_EQ(model.SavedKey.Text(), "2H");
  EXPECT_EQ(model.view().lugRows, (std::vector<std::string>{"Madrid - Centro"}));
}

TEST_F(IniProModelTest, ThePlacesSheet) {
  m.BotLugClick();
  m.mapaClick(1);
  // Printing gives nothing at the map step, and again at the province step after the first click,
  // until a town is chosen.
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::None);  // nothing picked
  m.ListSelLugFPClick(0);
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::None);
  m.ListSelLugFPClick(0);
  ASSERT_EQ(m.BotImprimirClick(0), Effect::Print);
  const inipro::Sheet& s = m.LastSheet();
  // The title joins text 289, the town and text 263. A places sheet has no bold lines.
  EXPECT_EQ(s.title, "T289: Almer\xed" "a - T263");
  EXPECT_TRUE(s.bold.empty());
  ASSERT_GE(s.lines.size(), 8u);
  EXPECT_EQ(s.lines[0].substr(0, 8), "-Almer\xed" "a");
  EXPECT_EQ(s.lines[0].size(), 44u + 9u);  // name, then the second column
  EXPECT_EQ(s.lines[1], "Agro-jardiner\xed" "a");
  EXPECT_EQ(s.lines.back(), "T963");
}

TEST_F(IniProModelTest, TheScreenReadsItsOwnCentreList2) {
  // A list of the screen's own replaces the world's centres. The city row then shows only Madrid -
  // Arganzuela, cut to 17 characters, and not Madrid - Centro.
  catalog::ListTable own;
  own.Set(1, fpfix::Centre('8', "Alcobendas", "IES Ocho", "P\xfa" "blico"));
  own.Set(2, fpfix::Centre('H', "Madrid - Arganzuela", "CFP Propio", "P\xfa" "blico"));
  catalog::FpTables tables = w.t.View();
  tables.ownList2 = &own;
  tables.ownList2Count = 2;
  IniProModel model(tables, w.informa, w.informaCount, &bafix::World::Text);
  model.BotLugClick();
  model.mapaClick(13);
  model.ListSelLugFPClick(1);
  EXPECT_EQ(model.view().lugRows, (std::vector<std::string>{"Madrid - Arganzue"}));
}

TEST(BasicCentreList2, BlanksTheAreaColumnFromTheMadridProvinceToTheNextProvince) {
  catalog::ListTable lu2;
  lu2.Set(1, fpfix::Centre('1', "Albacete", "IES", "P\xfa" "blico", '7'));
  lu2.Set(2, fpfix::Centre('8', "Alcobendas", "IES", "P\xfa" "blico", '2'));
  lu2.Set(3, fpfix::Centre('H', "Madrid - Centro", "CFP", "P\xfa" "blico", '1'));
  lu2.Set(4, fpfix::Centre('D', "Guadalajara", "IES", "P\xfa" "blico", '5'));
  // Over four rows, column 44 keeps its value for Albacete and Guadalajara and is blanked for
  // Alcobendas and the Madrid city, whose code in column 0 is untouched.
  catalog::BlankBasicAreaColumn(lu2, 4);
  EXPECT_EQ(lu2[1][44], '7');
  EXPECT_EQ(lu2[2][44], ' ');
  EXPECT_EQ(lu2[3][44], ' ');
  EXPECT_EQ(lu2[3][0], 'H');  // the city keeps its own code
  EXPECT_EQ(lu2[4][44], '5');
}

// ---------------------------------------------------------------- back

TEST_F(IniProModelTest, BackFromATitleReturnsToItsFamily) {
  // Title row 1 is Aprovechamientos Forestales. Back stops the stars and shows the three lists
  // again with the family's titles. A second back leaves the screen.
  ToTitle(0, 0, 1);
  m.mapaClick(1);
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::StopStars);
  const inipro::View& v = m.view();
  EXPECT_FALSE(v.map);
  EXPECT_FALSE(v.reja);
  EXPECT_FALSE(v.detailButtons);
  EXPECT_TRUE(v.listSelFp);
  EXPECT_TRUE(v.listPreFam);
  EXPECT_TRUE(v.listTitFP);
  EXPECT_EQ(v.titRows, (std::vector<std::string>{"Agro-jardiner\xed" "a", "Aprovechamientos Forestales"}));
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::Leave);
}

TEST_F(IniProModelTest, BackThroughThePlaces) {
  // Back steps from towns to provinces, then to the bare map with the stars stopped, then out of
  // the screen.
  m.BotLugClick();
  m.mapaClick(9);
  m.ListSelLugFPClick(1);
  ASSERT_TRUE(m.TownStep);
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::None);  // to the provinces
  EXPECT_FALSE(m.TownStep);
  EXPECT_EQ(m.view().lugRows.size(), 3u);
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::StopStars);  // to the bare map
  EXPECT_TRUE(m.view().map);
  EXPECT_FALSE(m.view().listSelLugFP);
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::Leave);
}

TEST_F(IniProModelTest, OpenedAtATitleFromOutside) {
  EXPECT_FALSE(m.EnterAtTitle(1));  // a family header
  EXPECT_FALSE(m.EnterAtTitle(0));
  EXPECT_FALSE(m.EnterAtTitle(9));
  // Title 7 is taught at Sants (Catalonia) and at both Madrid centres, so both communities get
  // stars.
  ASSERT_TRUE(m.EnterAtTitle(7));
  EXPECT_EQ(m.SelectedTitle, 7);
  EXPECT_TRUE(m.view().map);
  EXPECT_TRUE(m.CommunityOffersTitle[9]);
  EXPECT_TRUE(m.CommunityOffersTitle[13]);
  m.mapaClick(13);
  EXPECT_EQ(m.BotImprimirClick(-1), Effect::Print);
  EXPECT_EQ(m.BotRetrocederFPClick(), Effect::Leave);  // straight back to whoever opened it
  // A plain Enter afterwards clears the entered-at-title state, so back no longer leaves straight
  // away.
  m.Enter();
  EXPECT_FALSE(m.EnteredAtTitle);
}

}  // namespace
