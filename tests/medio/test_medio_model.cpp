// The Grado Medio screen's model on a small title file and map of centres: groups and families (the
// last family in group 1, the "|" families in group 6, a family without titles), the requirements
// by section, jobs and modules, the title sheet with its trimmed module list and its long-sheet
// community choice, the places path (single province, Catalonia, the districts, Madrid, the
// all-levels grid, the places sheet, a double-click), the way back, and the questionnaire's steps.
#include <gtest/gtest.h>

#include <set>

#include "catalog/text_functions.h"
#include "fp/fp_fixture.h"
#include "medio/medio_model.h"

namespace {

using medio::MedioModel;

// fp2: ten families (the last two marked "|" and the last "!"), titles in each but family 4.
const std::vector<std::string> kFp2 = {
    "-Agraria",                    // 1  header 1
    "Jardiner\xed" "a",            // 2
    "Producci\xf3n agropecuaria",  // 3
    "-Comercio",                   // 4  header 2
    "Actividades comerciales",     // 5
    "-Vac\xed" "a",                // 6  header 3 (no titles)
    "-Sanidad",                    // 7  header 4
    "Farmacia",                    // 8
    "-|Comunicaci\xf3n gr\xe1" "fica",  // 9  header 5 (second section)
    "Impresi\xf3n",                // 10
    "-|Cer\xe1mica art\xedstica",  // 11 header 6
    "Alfarer\xed" "a",             // 12
    "-!Ense\xf1" "anzas deportivas",  // 13 header 7 (third section)
    "F\xfatbol",                   // 14
    "Baloncesto",                  // 15
};

void MakeTitleFile(catalog::TitleFile& f, const std::vector<std::string>& lines) {
  fpfix::Tables::Titles(f, lines);
  // Clear these first so that the header list comes only from the loop below.
  f.headerLines.clear();
  f.headerCount = 0;
  for (int k = 1; k <= f.count; ++k) {
    // k is 1-based to match the title numbers, so the vector is read at k - 1.
    if (lines[static_cast<size_t>(k - 1)][0] != '-') continue;
    f.headerNames.Set(++f.headerCount, catalog::FitWidth(lines[static_cast<size_t>(k - 1)].substr(1), 60));
    f.headerLines.push_back(k);
    // The marker is the character after the dash. A bare "-" line reads as a space, so it starts
    // no section.
    const char marker = lines[static_cast<size_t>(k - 1)].size() > 1 ? lines[static_cast<size_t>(k - 1)][1] : ' ';
    if (marker == '|' && f.secondSection == 0) f.secondSection = k, f.headersBeforeSecond = f.headerCount - 1;
    if (marker == '!' && f.thirdSection == 0) f.thirdSection = k;
  }
  f.headerLines.push_back(f.count + 1);
}

// Text lookup handed to the models: text n reads as "L<n>", so expectations can name the text
// number the model asked for.
std::string Line(int n) { return "L" + std::to_string(n); }

class MedioModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Thirteen community entries, named only at positions 1, 2, 9 and 13, which are the numbers
    // the tests click. The second list holds the provinces.
    t.Communities({"01Andaluc\xed" "a", "53Murcia", "00x", "00x", "00x", "00x", "00x", "00x", "34Catalu\xf1" "a", "00x",
                   "00x", "00x", "47Madrid"},
                  {"01Almer\xed" "a", "01C\xe1" "diz", "02Murcia", "09Barcelona", "09Barcelona (ciutat)", "13Madrid",
                   "13Madrid (ciudad)"});
    // Add returns the centre's index, which TeachGM and TeachGS then take with the same first
    // argument.
    const int a1 = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Uno", "P\xfa" "blico"));
    const int a2 = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Dos", "Concert."));
    const int n1 = t.Add(3, fpfix::Centre('7', "N\xed" "jar", "IES Tres", "P\xfa" "blico"));
    const int c1 = t.Add(3, fpfix::Centre('8', "C\xe1" "diz", "IES Cuatro", "Privado"));
    const int m1 = t.Add(3, fpfix::Centre('3', "Murcia", "IES Cinco", "P\xfa" "blico"));
    const int m2 = t.Add(3, fpfix::Centre('3', "Lorca", "IES Seis", "P\xfa" "blico"));
    // a1 teaches titles 2 and 5. a2 teaches no GM title, only GS title 2, so it is missing from
    // the GM town list but appears in the all-levels grid.
    t.TeachGM(3, a1, {2, 5});
    t.TeachGM(3, a2, {});
    t.TeachGS(3, a2, {2});
    t.TeachGM(3, n1, {2});
    t.TeachGM(3, c1, {3});
    t.TeachGM(3, m1, {2});
    // Titles: n1 and m1 teach 2, c1 only 3 and m2 only 8. This makes title 3 reachable from
    // community 1 alone, and puts Farmacia in Lorca for the double-click test.
    t.TeachGM(3, m2, {8});
    // The tests reach b1 only through comarca 40 (Vallès Occidental), where it lists title 5.
    const int b1 = t.Add(4, fpfix::Centre('5', "Terrassa", "Institut Set", "P\xfa" "blico", '9'));
    t.TeachGM(4, b1, {5});
    // The tests reach d1 through the Barcelona district entry that carries its town's name. It
    // makes Cataluña teach title 2.
    const int d1 = t.Add(4, fpfix::Centre('A', "Barcelona: Gr\xe0" "cia", "Institut Vuit", "P\xfa" "blico", 'K'));
    t.TeachGM(4, d1, {2});
    // The only Madrid centre; Madrid map region 1 lists it as a three-row grid.
    const int md = t.Add(2, fpfix::Centre('H', "Madrid: Centro", "IES Nueve", "P\xfa" "blico", '1'));
    t.TeachGM(2, md, {2});

    // fp2 gets the full header index. The other two files get a single family: u->fp's title 2,
    // "Paisajismo", shows in the all-levels grid as a2's GS title.
    MakeTitleFile(t.gm->fp2, kFp2);
    fpfix::Tables::Titles(t.u->fp, {"-Agraria", "Paisajismo"});
    fpfix::Tables::Titles(t.basic->fpba, {"-Agraria", "Agro-jardiner\xed" "a"});
    // asignagm needs one block for each fp2 line, 15 in all. A title's jobs and modules are read
    // from the block with its number.
    t.gm->asignagm.count = static_cast<int>(kFp2.size());
    for (int b = 1; b <= t.gm->asignagm.count; ++b) {
      auto& block = t.gm->asignagm.blocks[static_cast<size_t>(b)];
      // All 25 records are set to 60 blanks first. Records 9-25 then stay blank, which fixes the
      // counts: 5 jobs, 20 module records 6-25 and 6 trailing blanks on the sheet.
      for (int r = 1; r <= 25; ++r) block[static_cast<size_t>(r)] = std::string(60, ' ');
      for (int r = 1; r <= 5; ++r) block[static_cast<size_t>(r)] = catalog::FitWidth("Trabajo " + std::to_string(r), 60);
      block[6] = catalog::FitWidth("-M\xf3" "dulos", 60);
      block[7] = catalog::FitWidth("M\xf3" "dulo uno", 60);
      block[8] = catalog::FitWidth("M\xf3" "dulo dos", 60);
    }
    // The groups: 1 = Agraria (then the last family), 2 = Comercio and the empty family,
    // 6 = Sanidad (then the "|" families up to the second-to-last header).
    const char* groups[9] = {"010000Primero", "020300Segundo", "000000Tercero", "000000Cuarto", "000000Quinto",
                             "040102Sexto", "000000S\xe9ptimo", "000000Octavo", "000000Noveno"};
    for (int g = 0; g < 9; ++g) families.lines.Set(31 + g, groups[g]);
    // The prefixes decide which title sees which lines. Title 2, before the second section, gets
    // both "13" lines in order. Title 10 gets the "22" line and title 14 the "23" line.
    informa.Set(0, "13Acceso desde la ESO");
    informa.Set(1, "22Acceso a artes");
    informa.Set(2, "23Acceso a deportivas");
    informa.Set(3, "13y con la prueba");
    // Sized 48 so that indices up to 47 are valid. Only 37, 40 and 42-47 are filled; the district
    // codes run from "5F" at 42 to "5K" at 47.
    t.geo->comarcas.resize(48);
    t.geo->comarcas[40] = {"Vall\xe8s Occidental", "59"};
    t.geo->comarcas[37] = {"Barcelon\xe8s", "5B"};
    for (int v = 42; v <= 47; ++v) t.geo->comarcas[static_cast<size_t>(v)] = {"Districte " + std::to_string(v), "5" + std::string(1, static_cast<char>('F' + v - 42))};
    // Entry 46 is given d1's town name. In the district list it is entry 4, the separator, which
    // must still open nothing.
    t.geo->comarcas[46] = {"Barcelona: Gr\xe0" "cia", "5K"};
    t.geo->comarcaCount = 47;
    // Index 0 is left empty, so Madrid area 1 is the capital. Map region 1 lists area 1; regions 0
    // and 29 list nothing.
    t.geo->madridAreas = {{}, {"Madrid (capital)", "81", 1}};
    t.geo->madridAreaCount = 1;
    t.geo->regionAreas[1] = {1};
    // Called only after the university and the geography are filled, since it reads both.
    catalog::MakeAreaCodes(*t.u, *t.geo);
    // Built last, after every table the model reads is in place.
    model = std::make_unique<MedioModel>(t.View(), informa, 4, families, Line);
  }

  // Trims the right padding so expected rows need no fixed column widths.
  std::vector<std::string> Grid() const {
    std::vector<std::string> out;
    for (const auto& r : model->GridRows()) out.push_back(catalog::TrimRight(r.text));
    return out;
  }

  fpfix::Tables t;
  catalog::FamilyTable families;
  catalog::FixedTable informa;
  std::unique_ptr<MedioModel> model;
};

TEST_F(MedioModelTest, GroupsFamiliesAndTheirSpecialRows) {
  model->StartTitles();
  EXPECT_TRUE(model->Show().groupList);
  EXPECT_FALSE(model->Show().modeButtons);
  // One row for each of the nine groups, named without their six-digit prefix.
  EXPECT_EQ(model->PreFamRows().size(), 9u);
  EXPECT_EQ(model->PreFamRows()[0], "Primero");
  EXPECT_EQ(model->PanelSelTit(), Line(595));

  // Group 1: its family, then the last family of fp2 shown without its marker.
  model->PressPreFam(0);
  // Row 0 is the way back. "Enseñanzas deportivas" appears without its '!' marker.
  EXPECT_EQ(model->PreFamRows(), (std::vector<std::string>{Line(82), "Agraria", "Ense\xf1" "anzas deportivas"}));
  EXPECT_EQ(model->PanelSelTit(), Line(578));
  // Row 2 is header 7. The end entry gives it titles 14 and 15.
  model->PressPreFam(2);
  EXPECT_EQ(model->FamilyTitles(), (std::vector<int>{14, 15}));  // the last family runs to the end
  // Row 0 goes back to the groups.
  model->PressPreFam(0);
  EXPECT_TRUE(model->GroupLevel());

  // Group 6: its three families, then the "|" families up to the second-to-last header.
  model->PressPreFam(5);
  // Row 5 is "Cerámica artística", header 6. Header 7, the third section, is left out.
  EXPECT_EQ(model->PreFamRows(), (std::vector<std::string>{Line(82), "Sanidad", "Agraria", "Comercio",
                                                           "Comunicaci\xf3n gr\xe1" "fica", "Cer\xe1mica art\xedstica"}));
  EXPECT_EQ(model->RowFamily(5), 6);
  // Rows after the third take the icon of the first family.
  EXPECT_EQ(model->PreFamIcon(0), 43);
  EXPECT_EQ(model->PreFamIcon(2), MedioModel::FamilyIcon(1));
  EXPECT_EQ(model->PreFamIcon(4), MedioModel::FamilyIcon(4));
  model->BackToGroups();

  // Group 2: a family with titles, and one without.
  model->PressPreFam(1);
  model->PressPreFam(2);
  EXPECT_TRUE(model->FamilyTitles().empty());
  EXPECT_EQ(model->TitleLabel(), "Vac\xed" "a - " + Line(292));
  model->PressPreFam(1);
  EXPECT_EQ(model->FamilyTitles(), (std::vector<int>{5}));
  EXPECT_EQ(model->TitleLabel(), "Comercio - " + Line(307) + "...");
  EXPECT_TRUE(model->Show().titleList);
}

TEST_F(MedioModelTest, IconsOfFamiliesAndGroups) {
  struct Case {
    int family, icon;
  };
  // Case 26 stays last in this list, because the out-of-range call below gives back whatever the
  // previous lookup returned, here 42.
  for (const Case& c : {Case{1, 31}, Case{10, 0}, Case{13, 36}, Case{26, 42}}) EXPECT_EQ(MedioModel::FamilyIcon(c.family), c.icon);
  EXPECT_EQ(MedioModel::FamilyIcon(0), 42);  // outside 1..26: the previous lookup's icon
  EXPECT_EQ(MedioModel::GroupIcon(2), 35);
  EXPECT_EQ(MedioModel::GroupIcon(8), 21);
}

TEST(GmAreaIcons, EveryAreaEntryHasAPictureOfItsOwn) {
  // The eleven entries stand side by side in one list: two of them with one picture cannot both
  // read right (the caring-hands picture once stood for cooking and hairdressing).
  std::set<int> seen;
  for (int row = 0; row < 11; ++row) {
    const int icon = medio::GmQuestionnaireFlow::AreaIcon(row);
    EXPECT_GE(icon, 0) << "row " << row;
    // insert(...).second is false when the icon is already in the set, so any repeat is reported
    // with its row.
    EXPECT_TRUE(seen.insert(icon).second) << "row " << row << " repeats picture " << icon;
  }
  EXPECT_EQ(medio::GmQuestionnaireFlow::AreaIcon(5), 44);   // cooking, hospitality and hairdressing
  EXPECT_EQ(medio::GmQuestionnaireFlow::AreaIcon(10), 10);  // the search by place
  // Only rows 0-10 have a picture; any other row gets -1.
  EXPECT_EQ(medio::GmQuestionnaireFlow::AreaIcon(11), -1);
  EXPECT_EQ(medio::GmQuestionnaireFlow::AreaIcon(-1), -1);
}

TEST_F(MedioModelTest, ChoosingATitleMarksTheCommunitiesThatTeachIt) {
  model->StartTitles();
  model->PressPreFam(0);
  // Group 1's row 1 is Agraria. Its first title row is title 2, Jardinería.
  model->PressPreFam(1);
  model->PickTitleRow(0);
  EXPECT_EQ(model->SelectedTitle(), 2);
  EXPECT_EQ(model->PanelCarSel(), "Jardiner\xed" "a");
  EXPECT_TRUE(model->Show().detailButtons);
  EXPECT_TRUE(model->Show().map);
  const auto& offers = model->CommunityOffersTitle();
  // Offers are indexed by community number. Title 2 is taught in 1 (a1, n1), 2 (m1), 9 (d1) and 13
  // (md). Community 3 has no centre.
  EXPECT_TRUE(offers[1] && offers[2] && offers[9] && offers[13]);
  EXPECT_FALSE(offers[3]);
  // A title taught nowhere marks nothing.
  model->ChooseTitle(15);
  for (bool o : model->CommunityOffersTitle()) EXPECT_FALSE(o);
}

TEST_F(MedioModelTest, RequirementsFollowTheTitlesSection) {
  EXPECT_EQ(model->RequirementLines(2), (std::vector<std::string>{"Acceso desde la ESO", "y con la prueba"}));
  EXPECT_EQ(model->RequirementLines(10), (std::vector<std::string>{"Acceso a artes"}));
  EXPECT_EQ(model->RequirementLines(14), (std::vector<std::string>{"Acceso a deportivas"}));
}

TEST_F(MedioModelTest, JobsAndModulesWithTheBlankBeforeTheSecondModuleRecord) {
  model->ChooseTitle(2);
  model->ShowJobs();
  // Records 1-5 of title 2's block.
  EXPECT_EQ(model->DetailLines().size(), 5u);
  EXPECT_EQ(model->PanelSelTit(), Line(199));
  EXPECT_EQ(model->DetailMarker(), 1001);
  model->ShowSubjects();
  EXPECT_EQ(model->DetailMarker(), 100);
  // Records 6-25 give 20 lines, plus the blank the model puts after the "-Módulos" heading, 21 in
  // all.
  ASSERT_EQ(model->DetailLines().size(), 21u);
  EXPECT_EQ(model->DetailLines()[0], "-M\xf3" "dulos");
  EXPECT_EQ(model->DetailLines()[1], "");
  EXPECT_EQ(model->DetailLines()[2], "M\xf3" "dulo uno");
  model->ShowRequirements();
  EXPECT_EQ(model->PanelSelTit(), "");
  // Title 2 is in the first section, so both "13" lines apply.
  EXPECT_EQ(model->DetailLines().size(), 2u);
}

TEST_F(MedioModelTest, TitleSheetHeadingsTrimmedModulesAndCommunities) {
  model->ChooseTitle(2);
  const auto sheet = model->TitleSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, "Jardiner\xed" "a (" + Line(113) + ")");
  const auto& l = sheet->lines;
  EXPECT_EQ(l[0], "** " + Line(29) + " **");
  // Modules: records 6-25 with their trailing blank records dropped, at most 11 of them.
  const auto places = std::find(l.begin(), l.end(), std::string(34, '_'));
  ASSERT_NE(places, l.end());
  int blanks = 0;
  // Walks back from the line before the separator while lines are blank. It stops at the last
  // module line.
  for (auto it = places - 1; catalog::IsBlank(*it); --it) ++blanks;
  EXPECT_EQ(blanks, 17 - 11);  // records 9-25 are blank
  // The places heading comes two lines after the separator.
  EXPECT_EQ(*(places + 2), "-" + Line(317));
  // Andalucía (two provinces), Murcia, Cataluña (the city) and Madrid, in community order.
  std::vector<std::string> communities;
  for (const auto& line : l)
    if (line.rfind("***", 0) == 0) communities.push_back(catalog::Trim(line.substr(3, line.size() - 6)));
  EXPECT_EQ(communities, (std::vector<std::string>{"ANDALUC\xcd" "A", "MURCIA", "CATALU\xd1" "A", "MADRID"}));
  // Seven bold lines: the three headings seen on a sheet with no places, plus one for each of the
  // four communities. The entries are 1-based line numbers, hence the - 1.
  ASSERT_EQ(sheet->bold.size(), 7u);
  EXPECT_EQ(l[static_cast<size_t>(sheet->bold[3] - 1)].substr(0, 5), "***  ");
}

TEST_F(MedioModelTest, SheetHeadingsAreCutToTheirWidths) {
  // Texts longer than any heading: "** " + text + " **" is 38, 31 and 36 characters at most.
  MedioModel wordy(t.View(), informa, 4, families, [](int n) { return std::string(80, static_cast<char>('a' + n % 26)); });
  wordy.ChooseTitle(2);
  const auto sheet = wordy.TitleSheet();
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->bold.size(), 7u);
  const std::vector<size_t> widths = {38, 31, 36};
  for (size_t i = 0; i < widths.size(); ++i) {
    const std::string& heading = sheet->lines[static_cast<size_t>(sheet->bold[i] - 1)];
    // Each heading is cut to its width but keeps its closing " **".
    EXPECT_EQ(heading.size(), widths[i]) << heading;
    EXPECT_EQ(heading.substr(heading.size() - 3), " **");
  }
  for (const auto& line : sheet->lines) EXPECT_LE(line.size(), 65u);
}

TEST_F(MedioModelTest, ATitleTaughtNowhereEndsAfterThePlacesHeading) {
  model->ChooseTitle(15);
  const auto sheet = model->TitleSheet();
  ASSERT_TRUE(sheet);
  ASSERT_GE(sheet->lines.size(), 2u);
  // With no community to list, the places heading and one blank line close the sheet.
  EXPECT_EQ(sheet->lines[sheet->lines.size() - 2], "-" + Line(317));
  EXPECT_EQ(sheet->lines.back(), "");
  // Only the three fixed headings are bold.
  EXPECT_EQ(sheet->bold.size(), 3u);
}

TEST_F(MedioModelTest, ALongSheetAsksForCommunitiesAndPrintsOnlyThoseWhateverTheLength) {
  // Enough centres in Murcia to pass 150 lines.
  for (int i = 0; i < 160; ++i) t.TeachGM(3, t.Add(3, fpfix::Centre('3', "Murcia", "IES " + std::to_string(i), "P")), {2});
  model->ChooseTitle(2);
  // An empty result here is how the model asks for a community choice instead of a sheet.
  EXPECT_FALSE(model->TitleSheet());
  EXPECT_TRUE(model->ChoosingCommunities());
  EXPECT_TRUE(model->Show().choicePanel);
  // While choosing, a community click adds to the choice rather than opening centres.
  EXPECT_EQ(model->ClickCommunity(9), MedioModel::ClickResult::ChoiceAdded);
  const auto sheet = model->AcceptCommunities({2, 9});
  ASSERT_TRUE(sheet);
  EXPECT_GT(sheet->lines.size(), 150u);
  EXPECT_FALSE(model->ChoosingCommunities());
  int headings = 0;
  for (const auto& line : sheet->lines) headings += line.rfind("***", 0) == 0;
  // Only communities 2 and 9 get a heading, however long the sheet is.
  EXPECT_EQ(headings, 2);
}

TEST_F(MedioModelTest, TitleCentresOrTheNothingFoundRow) {
  model->StartTitles();
  // Title 3 is taught only by c1, in Cádiz, community 1.
  model->ChooseTitle(3);
  EXPECT_EQ(model->ClickCommunity(1), MedioModel::ClickResult::TitleCentres);
  EXPECT_EQ(model->PanelSelTit(), Line(323));
  // The grid holds a province heading, one row for each centre with its town, and a closing blank.
  EXPECT_EQ(Grid(), (std::vector<std::string>{"- C\xe1" "diz", "C\xe1" "diz            IES Cuatro", ""}));
  // Murcia has no centre for title 3, so the grid holds only the message row.
  model->ClickCommunity(2);
  EXPECT_TRUE(model->GridMessage());
  EXPECT_EQ(Grid(), (std::vector<std::string>{Line(292)}));
  // A click outside the communities only opens the detail area.
  EXPECT_EQ(model->ClickCommunity(0), MedioModel::ClickResult::Nothing);
  // 0 and 20 lie outside the community numbers 1-13.
  EXPECT_EQ(model->ClickCommunity(20), MedioModel::ClickResult::Nothing);
  EXPECT_TRUE(model->Show().detailArea);
}

TEST_F(MedioModelTest, PlacesProvincesTownsAndTheGridFromThePickedTown) {
  model->StartPlaces();
  EXPECT_EQ(model->PanelSelTit(), Line(190) + " - " + Line(390));
  EXPECT_EQ(model->ClickCommunity(1), MedioModel::ClickResult::Provinces);
  // Community 1's provinces are listed by name, in the order of the province table.
  EXPECT_EQ(model->PlaceListRows(), (std::vector<std::string>{"Almer\xed" "a", "C\xe1" "diz"}));
  // Printing before a town is picked does nothing; an entry past the provinces picks nothing.
  EXPECT_FALSE(model->PlacesSheet());
  // Entry 3 lies past the two provinces, so the model stays on the province step.
  model->PickPlaceEntry(3);
  EXPECT_FALSE(model->TownStep());
  model->PickPlaceEntry(1);
  EXPECT_TRUE(model->TownStep());
  EXPECT_EQ(model->PlaceListRows(), (std::vector<std::string>{"Almer\xed" "a", "N\xed" "jar"}));  // IES Dos teaches no GM
  EXPECT_EQ(model->PanelCarSel(), "Almer\xed" "a");
  EXPECT_TRUE(model->GridRows().empty());
  EXPECT_FALSE(model->PlacesSheet());
  model->PickPlaceEntry(2);
  // The grid lists every town of the province, each centre with its GM titles and a blank. It does
  // not start from the picked town.
  EXPECT_EQ(Grid(), (std::vector<std::string>{"-Almer\xed" "a          IES Uno", "Jardiner\xed" "a", "Actividades comerciales", "",
                                              "-N\xed" "jar            IES Tres", "Jardiner\xed" "a", ""}));
  // GridTop is the index of the picked town's first row: Níjar's heading follows four Almería
  // rows.
  EXPECT_EQ(model->GridTop(), 4);
  const auto sheet = model->PlacesSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, Line(289) + ": Almer\xed" "a - " + Line(113));
  // The sheet holds all seven grid rows, with no bold lines.
  EXPECT_EQ(sheet->lines.size(), 7u);
  EXPECT_TRUE(sheet->bold.empty());
  // From column 44 each centre line carries the centre's kind, padded.
  EXPECT_EQ(sheet->lines[0].substr(44), "P\xfa" "blico  ");
}

TEST_F(MedioModelTest, AllLevelsTwiceGoesThroughTheTownListEachTime) {
  model->StartPlaces();
  model->ClickCommunity(1);
  model->PickPlaceEntry(1);
  model->PickPlaceEntry(1);
  const auto gmOnly = Grid();
  EXPECT_EQ(model->AllLevelsCaption(), Line(391));
  // Switching levels clears the grid and goes back to the town list, so a town must be picked
  // again.
  model->ToggleAllLevels();
  EXPECT_TRUE(model->AllLevels());
  EXPECT_TRUE(model->GridRows().empty());
  EXPECT_TRUE(model->TownStep());
  EXPECT_EQ(model->AllLevelsCaption(), Line(390));
  model->PickPlaceEntry(1);
  // Every title now carries its level. a2 appears through GS title 2 of u->fp, and each centre
  // ends with " -----".
  EXPECT_EQ(Grid(), (std::vector<std::string>{"-Almer\xed" "a          IES Uno", "GM Jardiner\xed" "a", "GM Actividades comerciales",
                                              " -----", "", "-Almer\xed" "a          IES Dos", "GS Paisajismo", " -----", "",
                                              "-N\xed" "jar            IES Tres", "GM Jardiner\xed" "a", " -----", ""}));
  EXPECT_EQ(model->PanelSelTit(), Line(190) + " - " + Line(391));
  // No row opens a title in the all-levels grid.
  EXPECT_EQ(model->GridDoubleClick(1), 0);
  model->ToggleAllLevels();
  EXPECT_TRUE(model->GridRows().empty());
  model->PickPlaceEntry(1);
  // Switching back and picking again rebuilds the GM-only grid unchanged.
  EXPECT_EQ(Grid(), gmOnly);
}

TEST_F(MedioModelTest, SingleProvinceGoesStraightToItsTowns) {
  model->StartPlaces();
  // Community 2 has a single province, so the province list is skipped.
  EXPECT_EQ(model->ClickCommunity(2), MedioModel::ClickResult::Towns);
  EXPECT_TRUE(model->TownStep());
  EXPECT_EQ(model->PlaceListRows(), (std::vector<std::string>{"Murcia", "Lorca"}));
  EXPECT_EQ(model->PanelCarSel(), "Murcia");
  // Back closes the town list and returns to the map; back again to the start view.
  model->Back();
  EXPECT_TRUE(model->Show().map);
  EXPECT_FALSE(model->Show().placeList);
  model->Back();
  EXPECT_TRUE(model->Show().modeButtons);
}

TEST_F(MedioModelTest, CataloniaComarcasDistrictsAndMadrid) {
  model->StartPlaces();
  // Community 9 opens the comarca map instead of a province list.
  EXPECT_EQ(model->ClickCommunity(9), MedioModel::ClickResult::ComarcaMap);
  EXPECT_TRUE(model->Show().comarcaMap);
  EXPECT_FALSE(model->Show().placeList);
  // Comarca 37 (Barcelonès) lists its districts and lists no centre.
  model->ClickComarca(37);
  EXPECT_TRUE(model->Show().districts);
  EXPECT_TRUE(model->GridRows().empty());
  model->ClickDistrict(4);  // the separator
  EXPECT_TRUE(model->GridRows().empty());
  // Comarca 40 lists its centres straight away: b1 in Terrassa with title 5.
  model->ClickComarca(40);
  EXPECT_EQ(Grid(), (std::vector<std::string>{"-Terrassa         Institut Set", "Actividades comerciales", ""}));
  EXPECT_EQ(model->PanelCarSel(), "Vall\xe8s Occidental");
  // The comarca view prints without a town.
  const auto sheet = model->PlacesSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, Line(289) + ": Vall\xe8s Occidental - " + Line(113));
  model->Back();
  EXPECT_TRUE(model->Show().map);
  EXPECT_FALSE(model->Show().comarcaMap);

  // Community 13 opens the Madrid map.
  EXPECT_EQ(model->ClickCommunity(13), MedioModel::ClickResult::MadridMap);
  model->ClickMadridRegion(1);
  EXPECT_EQ(model->PanelCarSel(), "Madrid");
  EXPECT_EQ(Grid().size(), 3u);
  model->ClickMadridRegion(0);
  // Regions 0 and 29 list no area, so the grid keeps the three rows of region 1.
  model->ClickMadridRegion(29);
  EXPECT_EQ(Grid().size(), 3u);
}

TEST_F(MedioModelTest, ADistrictListsItsCentres) {
  model->StartPlaces();
  model->ClickCommunity(9);
  model->ClickComarca(37);
  // Entry e of the district list is comarca entry 42 + e; entry 4 is the separator, whatever it
  // holds, and opens nothing.
  model->ClickDistrict(4);
  EXPECT_TRUE(model->GridRows().empty());
  // Entry 3 is comarca 45. Giving it d1's district name makes it list that centre.
  t.geo->comarcas[45] = {"Barcelona: Gr\xe0" "cia", "5K"};
  model->ClickDistrict(3);
  EXPECT_EQ(Grid().size(), 3u);
}

TEST_F(MedioModelTest, DoubleClickOpensOnlyTitleRows) {
  model->StartPlaces();
  model->ClickCommunity(2);
  // Entry 2 is Lorca. The grid still starts with the province's first town.
  model->PickPlaceEntry(2);  // Lorca
  ASSERT_EQ(Grid(), (std::vector<std::string>{"-Murcia           IES Cinco", "Jardiner\xed" "a", "", "-Lorca            IES Seis",
                                              "Farmacia", ""}));
  EXPECT_EQ(model->GridDoubleClick(0), 0);
  EXPECT_EQ(model->GridDoubleClick(2), 0);
  // Row 0 is a centre heading, row 2 a blank and row 99 lies past the grid. None of them is a
  // title, so the model stays on the place path.
  EXPECT_EQ(model->GridDoubleClick(99), 0);
  EXPECT_TRUE(model->PlacePath());
  // Row 4 is Farmacia, title 8. Opening it moves to the title path with that title chosen.
  EXPECT_EQ(model->GridDoubleClick(4), 8);
  EXPECT_TRUE(model->TitlePath());
  EXPECT_EQ(model->SelectedTitle(), 8);
  EXPECT_TRUE(model->Show().detailButtons);
  EXPECT_FALSE(model->Show().placeList);
  // Once on the title path, the grid no longer takes double-clicks.
  EXPECT_FALSE(model->GridDoubleClickAllowed());
  // A single Back from a title opened this way goes to the start view, not to the grid.
  model->Back();
  EXPECT_TRUE(model->Show().modeButtons);
}

TEST_F(MedioModelTest, BackFromTheTitleViewKeepsTheFamilysTitles) {
  model->StartTitles();
  model->PressPreFam(1);
  // Group 2, then its row 1, Comercio.
  model->PressPreFam(1);
  model->PickTitleRow(0);
  // Back from the title keeps the family's list but hides the map and clears the communities
  // marked for the title.
  model->Back();
  EXPECT_TRUE(model->Show().groupList);
  EXPECT_TRUE(model->Show().titleList);
  EXPECT_EQ(model->FamilyTitles(), (std::vector<int>{5}));
  EXPECT_FALSE(model->Show().map);
  for (bool o : model->CommunityOffersTitle()) EXPECT_FALSE(o);
  model->Back();
  EXPECT_TRUE(model->Show().modeButtons);
  EXPECT_FALSE(model->Show().groupList);
}

// ------------------------------------------------------------------ the questionnaire

class GmFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Area entries 1-11 hold the eleven rows of the first step.
    for (int a = 1; a <= 11; ++a) q.areas[static_cast<size_t>(a)] = "Area " + std::to_string(a);
    auto statement = [this](int s, int a, int b, const std::string& text) {
      // The text is stored after a two-character prefix that the rows do not show.
      q.statements[static_cast<size_t>(s)] = "xx" + text;
      // A statement is listed under its area A, and again under its area B when that is not 0.
      q.areaA[static_cast<size_t>(s)] = static_cast<std::uint8_t>(a);
      q.areaB[static_cast<size_t>(s)] = static_cast<std::uint8_t>(b);
      q.statementCount = std::max(q.statementCount, s);
    };
    statement(1, 1, 0, "Plantas");
    statement(2, 2, 1, "Animales y plantas");  // reached from areas 1 and 2
    statement(3, 3, 0, "Nada");
    // Titles 2 and 3 of this file are Jardinería and Ganadería.
    MakeTitleFile(gm.fp2, {"-Agraria", "Jardiner\xed" "a", "Ganader\xed" "a"});
    gm.datfpmphp.count = 3;
    // These rows tie titles 2 and 3 to the statements. The tests show statement 1 leading to title
    // 2 only, statement 2 to both and statement 3 to none.
    gm.datfpmphp.rows[2] = {0, 0, 0, 1, 1, 2, 0};
    gm.datfpmphp.rows[3] = {0, 0, 0, 1, 2, 0, 0};
    flow = std::make_unique<medio::GmQuestionnaireFlow>(q, gm, Line);
    // Start puts the flow on stage 1, the area list.
    flow->Start();
  }
  catalog::GmQuestionnaire q;
  catalog::FpMediumData gm;
  std::unique_ptr<medio::GmQuestionnaireFlow> flow;
};

TEST_F(GmFlowTest, NothingSelectedBeepsAndTheSkipEntryLeaves) {
  using Next = medio::GmQuestionnaireFlow::Next;
  EXPECT_EQ(flow->Rows().size(), 11u);
  // An empty selection only beeps, and the flow stays on stage 1.
  EXPECT_EQ(flow->NextStep({}), Next::Beep);
  EXPECT_EQ(flow->Stage(), 1);
  // Row 10 leaves the questionnaire even when another area is selected with it.
  EXPECT_EQ(flow->NextStep({0, 10}), Next::Skip);
}

TEST_F(GmFlowTest, AreasStatementsTitlesSheetAndBack) {
  using Next = medio::GmQuestionnaireFlow::Next;
  // Rows 1 and 0 are areas 2 and 1. They are handled in area order, whatever the order of the
  // selection.
  ASSERT_EQ(flow->NextStep({1, 0}), Next::Statements);
  // Area 1 then area 2: statement 2 once for its area A (2) and once for its area B (1).
  EXPECT_EQ(flow->StatementOfRow(), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(flow->Rows()[1], "Animales y plantas");
  ASSERT_EQ(flow->NextStep({1}), Next::Titles);
  // Row 1 is statement 2, which leads to titles 2 and 3.
  EXPECT_EQ(flow->TitleOfRow(), (std::vector<int>{2, 3}));
  EXPECT_EQ(flow->TitleAt(1), 3);
  // The sheet holds the areas, the statements and the titles, each under a heading and separated
  // by blanks.
  EXPECT_EQ(flow->SheetLines(), (std::vector<std::string>{Line(594), "", "Area 1", "Area 2", "", Line(595), "",
                                                          "Animales y plantas", "", Line(190), "Jardiner\xed" "a",
                                                          "Ganader\xed" "a"}));
  // Bold entries are the 1-based lines of the three headings.
  EXPECT_EQ(flow->SheetBold(), (std::vector<int>{1, 6, 10}));
  // Back to the statements with them selected again, on again: the sheet is not doubled.
  EXPECT_EQ(flow->BackStep(), (std::vector<int>{1}));
  EXPECT_EQ(flow->Stage(), 2);
  // Row 0 is statement 1, so only title 2 remains. The sheet is rebuilt at 11 lines rather than
  // growing.
  ASSERT_EQ(flow->NextStep({0}), Next::Titles);
  EXPECT_EQ(flow->SheetLines().size(), 11u);
  EXPECT_EQ(flow->TitleOfRow(), (std::vector<int>{2}));
  flow->BackStep();
  // The first Back returns to the statements. The second returns to the areas, giving back their
  // rows 0 and 1.
  EXPECT_EQ(flow->BackStep(), (std::vector<int>{0, 1}));
  EXPECT_EQ(flow->Stage(), 1);
  EXPECT_EQ(flow->Rows().size(), 11u);

  // The centres found for the picked title continue the sheet; the fourth bold line is theirs.
  flow->NextStep({0});
  flow->NextStep({0});
  flow->AddCentres("Jardiner\xed" "a", {{"Almer\xed" "a IES Uno", "P\xfa" "blico", 0}});
  const auto sheet = flow->SheetFor(std::string(60, 'N'));
  // The 60-character name is cut so that the title fits in 45 characters.
  EXPECT_EQ(sheet.title.size(), 45u);
  EXPECT_EQ(sheet.bold.size(), 4u);
  EXPECT_EQ(sheet.lines[static_cast<size_t>(sheet.bold[3] - 1)], Line(592));
  // Column 44 of a centre line holds its kind, as on the places sheet.
  EXPECT_EQ(sheet.lines.back().substr(44), "P\xfa" "blico");
  EXPECT_EQ(sheet.lines[sheet.lines.size() - 3], Line(593) + ":");
}

TEST_F(GmFlowTest, StatementsPointingNowhereGiveNoTitles) {
  // Row 2 is area 3, whose only statement is 3.
  flow->NextStep({2});
  EXPECT_EQ(flow->StatementOfRow(), (std::vector<int>{3}));
  flow->NextStep({0});
  EXPECT_TRUE(flow->TitleOfRow().empty());
  // With no title found, the title step has no rows to show.
  EXPECT_TRUE(flow->Rows().empty());
}

}  // namespace
