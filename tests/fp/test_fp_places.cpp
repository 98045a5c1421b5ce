// The FP place searches on a small map of centres: provinces of a community, the centres of a
// community teaching one title (with the province headings of a several-province community), the
// stars, the centres and towns of a province, comarca and Madrid region, the grid rows at one and
// at all levels, and the reading of comarcas and Madrid areas with the area codes they key.
#include <gtest/gtest.h>

#include "catalog/fp_places.h"
#include "fp/fp_fixture.h"
#include "support/temp_files.h"

namespace {

using catalog::CentreRow;
using catalog::FpLevel;
using catalog::PlaceSelection;

// List 3 holds the Andalusian and Murcia centres, list 4 the Catalan ones and list 2 the Madrid
// and Toledo ones, each with the titles it teaches per level.
class FpPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Communities({"01Andaluc\xed" "a", "53Murcia", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere",
                   "00Nowhere", "34Catalu\xf1" "a", "00Nowhere", "00Nowhere", "00Nowhere", "47Madrid"},
                  {"01Almer\xed" "a", "01C\xe1" "diz", "02Murcia", "09Barcelona", "09Barcelona (ciutat)", "13Madrid",
                   "13Madrid (ciudad)"});
    // Add returns the centre's line in its list, numbered in adding order, which the tests use to
    // name centres.
    almeria1 = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Uno", "P\xfa" "blico"));
    almeria2 = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Dos", "Concert."));
    nijar = t.Add(3, fpfix::Centre('7', "N\xedjar", "IES Tres", "P\xfa" "blico"));
    cadiz = t.Add(3, fpfix::Centre('8', "C\xe1" "diz", "IES Cuatro", "Privado"));
    murcia = t.Add(3, fpfix::Centre('3', "Murcia", "IES Cinco", "P\xfa" "blico"));
    t.TeachGM(3, almeria1, {5});
    // An empty list leaves almeria2 with no GM title, so it drops out of GM-only searches while
    // still teaching GS title 3.
    t.TeachGM(3, almeria2, {});
    t.TeachGS(3, almeria2, {3});
    t.TeachGM(3, nijar, {5, 6});
    t.TeachGS(3, nijar, {2});
    t.TeachBasica(3, nijar, {4});
    t.TeachGM(3, cadiz, {6});
    t.TeachGM(3, murcia, {5});

    // The last argument goes to column 45, which MakeAreaCodes reads and, for the centres it keys,
    // blanks.
    terrassa = t.Add(4, fpfix::Centre('5', "Terrassa", "Institut Sis", "P\xfa" "blico", '9'));
    // Centre cuts this 19-character town to 17, so its rows read "Barcelona: Eixamp" right before
    // the centre's name.
    ciutat = t.Add(4, fpfix::Centre('A', "Barcelona: Eixample", "Institut Set", "Concert.", 'G'));
    t.TeachGM(4, terrassa, {5});
    t.TeachGM(4, ciutat, {6});
    alcobendas = t.Add(2, fpfix::Centre('8', "Alcobendas", "IES Ocho", "P\xfa" "blico", '2'));
    madrid = t.Add(2, fpfix::Centre('H', "Madrid: Centro", "IES Nueve", "P\xfa" "blico", '1'));
    toledo = t.Add(2, fpfix::Centre('D', "Toledo", "IES Diez", "P\xfa" "blico", '2'));
    t.TeachGM(2, alcobendas, {6});
    t.TeachGM(2, madrid, {5});
    t.TeachGM(2, toledo, {5});

    fpfix::Tables::Titles(t.gm->fp2, {"-Agraria", "Uno", "Dos", "Tres", "Jardiner\xed" "a", "Cocina"});
    fpfix::Tables::Titles(t.u->fp, {"-Agraria", "Paisajismo", "Gesti\xf3n forestal"});
    fpfix::Tables::Titles(t.basic->fpba, {"-Agraria", "x", "y", "Agro-jardiner\xed" "a"});

    // Resizing to 43 makes index 42 valid; index 41 is left empty for the no-entry case below.
    t.geo->comarcas.resize(43);
    t.geo->comarcas[40] = {"Vall\xe8s Occidental  ", "59"};
    t.geo->comarcas[42] = {"Barcelona: Eixample", "5G"};
    t.geo->comarcaCount = 42;
    // Areas 1 and 2 carry codes "81" and "82", and regionAreas lists area 1 for region 1 and area
    // 2 for region 2.
    t.geo->madridAreas = {{}, {"Madrid (capital)", "81", 1}, {"Alcobendas", "82", 2}};
    t.geo->madridAreaCount = 2;
    t.geo->regionAreas[1] = {1};
    t.geo->regionAreas[2] = {2};
    // Runs after all centres are added, because it reads their lines and rewrites column 45 of
    // those it keys.
    catalog::MakeAreaCodes(*t.u, *t.geo);
  }

  // TrimRight keeps a row's leading blanks, so headings and separators compare as written.
  static std::vector<std::string> Texts(const std::vector<CentreRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(catalog::TrimRight(r.text));
    return out;
  }

  fpfix::Tables t;
  int almeria1 = 0, almeria2 = 0, nijar = 0, cadiz = 0, murcia = 0, terrassa = 0, ciutat = 0, alcobendas = 0,
      madrid = 0, toledo = 0;
};

TEST_F(FpPlaces, ProvincesOfACommunityFollowTheProvinceLinesOrStandAlone) {
  const auto andalucia = catalog::ProvincesOf(*t.u, 1);
  EXPECT_EQ(andalucia.first, 1);
  // Community 1 has two province lines, Almería and Cádiz; names are padded to 35 characters.
  ASSERT_EQ(andalucia.count, 2);
  EXPECT_EQ(catalog::TrimRight(andalucia.names[1]), "C\xe1" "diz");
  EXPECT_EQ(andalucia.names[0].size(), 35u);
  EXPECT_EQ(andalucia.Key(1).Text(), "38");

  // No province line names community 3: the community is its own single province.
  const auto alone = catalog::ProvincesOf(*t.u, 3);
  EXPECT_EQ(alone.count, 1);
  // The stand-alone province takes the community's own name with its two-digit code dropped.
  EXPECT_EQ(catalog::TrimRight(alone.listNames[0]), "Nowhere");
  // The sheet name is the community's name upper-cased, without its code.
  EXPECT_EQ(catalog::CommunitySheetName(*t.u, 1), "ANDALUC\xcd" "A");
}

TEST_F(FpPlaces, TitleSearchHeadsEachProvinceThatHasCentresAndOnlyThose) {
  // Title 5: two centres in Almería, none in Cádiz.
  const auto rows = catalog::TitleCentreRows(t.View(), FpLevel::Medio, 1, 5);
  // The rows are the Almería heading, IES Uno, IES Tres and a closing blank. Cádiz gets no
  // heading, having no centre with title 5.
  ASSERT_EQ(rows.size(), 4u);
  // A heading is "- " plus the province name at 35 characters and 7 blanks: 44 characters, like a
  // centre row.
  EXPECT_EQ(rows[0].text, "- " + catalog::FitWidth("Almer\xed" "a", 35) + std::string(7, ' '));
  EXPECT_EQ(catalog::Trim(rows[1].text), "Almer\xed" "a          IES Uno");
  // Centre text is columns 2-45 of its line: 17 characters of town, the name, and the area column.
  EXPECT_EQ(rows[1].text.size(), 44u);
  EXPECT_EQ(catalog::TrimRight(rows[1].second), "P\xfa" "blico");
  EXPECT_EQ(catalog::Trim(rows[2].text), "N\xedjar            IES Tres");
  EXPECT_TRUE(rows[3].text.empty());
  EXPECT_TRUE(rows[3].second.empty());

  // Title 6 is taught in both provinces: two headings, a blank row after each.
  EXPECT_EQ(Texts(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 1, 6)),
            (std::vector<std::string>{"- Almer\xed" "a", "N\xedjar            IES Tres", "", "- C\xe1" "diz",
                                      "C\xe1" "diz            IES Cuatro", ""}));
  // A single-province community has no heading; the GS style fills the blank row with blanks.
  const auto murciaRows = catalog::TitleCentreRows(t.View(), FpLevel::Medio, 2, 5, {true});
  ASSERT_EQ(murciaRows.size(), 2u);
  // With {true} the closing blank row is 60 blanks in both columns instead of empty strings.
  EXPECT_EQ(murciaRows[1].text, std::string(60, ' '));
  EXPECT_EQ(murciaRows[1].second, std::string(60, ' '));
  // Nobody teaches title 4 at GM; levels are kept apart (GS title 3 at centre 2 is not GM title 3).
  EXPECT_TRUE(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 1, 4).empty());
  // almeria2 teaches title 3 only at GS, so GM finds nothing for 3, while GS gives heading, centre
  // and blank.
  EXPECT_TRUE(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 1, 3).empty());
  EXPECT_EQ(catalog::TitleCentreRows(t.View(), FpLevel::Superior, 1, 3).size(), 3u);
  // Communities outside 1..19 or without a centre list give nothing.
  EXPECT_TRUE(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 0, 5).empty());
  EXPECT_TRUE(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 20, 5).empty());
  EXPECT_TRUE(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 4, 5).empty());
}

TEST_F(FpPlaces, StarsMarkTheCommunitiesWithACentreTeachingTheTitle) {
  auto marked = catalog::CommunitiesTeaching(t.View(), FpLevel::Medio, 6);
  std::vector<int> communities;
  for (int c = 1; c <= 19; ++c)
    if (marked[static_cast<size_t>(c)]) communities.push_back(c);
  EXPECT_EQ(communities, (std::vector<int>{1, 9, 13}));  // Cádiz, the Barcelona city centre, Alcobendas
  marked = catalog::CommunitiesTeaching(t.View(), FpLevel::Medio, 4);
  for (bool m : marked) EXPECT_FALSE(m);
  // The Toledo centre (another community's province code in lu2) does not mark Madrid.
  marked = catalog::CommunitiesTeaching(t.View(), FpLevel::Medio, 5);
  EXPECT_TRUE(marked[13]);  // through the city centre
  // The Murcia centre sits in list 3 beside the Andalusian ones yet marks community 2, so the
  // community comes from the centre's own line rather than from its list.
  EXPECT_TRUE(marked[2]);
}

TEST_F(FpPlaces, ProvinceCentresKeepTheLevelsCentresOrAllWithAllLevels) {
  PlaceSelection sel;
  sel.key = catalog::ProvinceKeyOf(1);
  // Without all levels, only centres teaching some GM title are kept, in list order. With true
  // almeria2 joins; Cádiz, in another province, does not.
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, sel, false), (std::vector<int>{almeria1, nijar}));
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, sel, true),
            (std::vector<int>{almeria1, almeria2, nijar}));
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Superior, sel, false), (std::vector<int>{almeria2, nijar}));
}

TEST_F(FpPlaces, TownsAreRunsOfEqualKeysShortOrLong) {
  PlaceSelection sel;
  sel.key = catalog::ProvinceKeyOf(1);
  const auto centres = catalog::PlaceCentres(t.View(), FpLevel::Medio, sel, true);
  // Runs group adjacent centres with the same 17-character town key: IES Uno and IES Dos from 0,
  // IES Tres from 2.
  const auto towns = catalog::TownRuns(t.View(), 3, centres, false);
  ASSERT_EQ(towns.size(), 2u);
  EXPECT_EQ(towns[0].key, catalog::FitWidth("Almer\xed" "a", 17));
  EXPECT_EQ(towns[0].start, 0);
  EXPECT_EQ(towns[1].start, 2);
  // With the 35-character key the centre's own name joins the key: every centre is a town.
  EXPECT_EQ(catalog::TownRuns(t.View(), 3, centres, true).size(), 3u);
  EXPECT_TRUE(catalog::TownRuns(t.View(), 3, {}, false).empty());
}

TEST_F(FpPlaces, ComarcaAndMadridViewsTakeTheCentresOfTheirAreaCode) {
  PlaceSelection comarca;
  comarca.view = PlaceSelection::View::Comarca;
  comarca.comarca = 40;
  // A comarca view searches list 4.
  EXPECT_EQ(catalog::SelectionList(comarca), 4);
  // Comarca 40's code "59" matches Terrassa, whose line has 5 in column 1 and 9 in column 45.
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, comarca, false), (std::vector<int>{terrassa}));
  comarca.comarca = 42;  // a district of the city: its centres have the city code "A" in column 1
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, comarca, false), (std::vector<int>{ciutat}));
  comarca.comarca = 41;  // no entry: nothing, rather than every centre without an area
  EXPECT_TRUE(catalog::PlaceCentres(t.View(), FpLevel::Medio, comarca, false).empty());

  PlaceSelection region;
  region.view = PlaceSelection::View::Madrid;
  region.madridRegion = 1;
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, region, false), (std::vector<int>{madrid}));
  region.madridRegion = 2;  // Toledo has "2" in column 45 too, but it is not a Madrid centre
  EXPECT_EQ(catalog::PlaceCentres(t.View(), FpLevel::Medio, region, false), (std::vector<int>{alcobendas}));
}

TEST_F(FpPlaces, AreaCodesBlankColumn45AndKeepEachProvincesCode) {
  // IES Set gets comarca 42's code although its column 1 holds A; Toledo and Níjar get no code.
  EXPECT_EQ(t.geo->CentreArea(4, ciutat), "5G");
  EXPECT_EQ(t.geo->CentreArea(2, madrid), "81");
  EXPECT_EQ(t.geo->CentreArea(2, toledo), "");
  EXPECT_EQ(t.geo->CentreArea(3, nijar), "");
  EXPECT_EQ(t.u->centres[4][ciutat][0], 'A');
  // Column 45 of a keyed centre is blanked, so its area letter no longer ends its 44-character row
  // text.
  EXPECT_EQ(t.u->centres[4][ciutat][44], ' ');
  EXPECT_EQ(t.u->centres[2][toledo][44], '2');  // outside the Madrid run: untouched
  // So the city of Barcelona keeps its own province in the title search.
  EXPECT_EQ(Texts(catalog::TitleCentreRows(t.View(), FpLevel::Medio, 9, 6)),
            (std::vector<std::string>{"- Barcelona (ciutat)", "Barcelona: EixampInstitut Set", ""}));
}

TEST_F(FpPlaces, PlaceRowsAtOneLevelCarryTheirTitlesAndLeaveOutEmptyCentres) {
  // Each centre gets a heading row of "-" plus its text, a row per GM title named from fp2, and a
  // blank. IES Dos, with no GM title, is left out.
  const auto rows = catalog::PlaceCentreRows(t.View(), FpLevel::Medio, 3, {almeria1, almeria2, nijar}, {});
  EXPECT_EQ(Texts(rows.rows), (std::vector<std::string>{"-Almer\xed" "a          IES Uno", "Jardiner\xed" "a", "",
                                                        "-N\xedjar            IES Tres", "Jardiner\xed" "a", "Cocina",
                                                        ""}));
  // headingRow gives each input centre's heading index, or -1 for a centre left out.
  EXPECT_EQ(rows.headingRow, (std::vector<int>{0, -1, 3}));
  EXPECT_EQ(catalog::TrimRight(rows.rows[0].second), "P\xfa" "blico");
  std::vector<int> titles;
  for (const auto& r : rows.rows) titles.push_back(r.title);
  // Title rows carry their title number; heading and blank rows carry 0.
  EXPECT_EQ(titles, (std::vector<int>{0, 5, 0, 0, 5, 6, 0}));

  catalog::PlaceRowOptions basica;
  basica.blankRowOfBlanks = true;
  const auto b = catalog::PlaceCentreRows(t.View(), FpLevel::Basica, 3, {nijar}, basica);
  ASSERT_EQ(b.rows.size(), 3u);
  EXPECT_EQ(b.rows[1].title, 4);
  EXPECT_EQ(b.rows[2].text, std::string(60, ' '));
}

TEST_F(FpPlaces, AllLevelsListsEveryLevelWithSeparatorsAfterNonEmptyLevels) {
  catalog::PlaceRowOptions all;
  all.allLevels = true;
  all.basicaLabel = "FP B\xe1sica";
  // With allLevels the level argument does not limit the list. Each centre shows its GS, then GM,
  // then Basica titles with their prefixes. A " -----" row follows GS and GM only when they had
  // titles, and a blank closes the centre.
  const auto rows = catalog::PlaceCentreRows(t.View(), FpLevel::Medio, 3, {almeria2, nijar}, all);
  EXPECT_EQ(Texts(rows.rows),
            (std::vector<std::string>{"-Almer\xed" "a          IES Dos", "GS Gesti\xf3n forestal", " -----", "",
                                      "-N\xedjar            IES Tres", "GS Paisajismo", " -----", "GM Jardiner\xed" "a",
                                      "GM Cocina", " -----", "FP B\xe1sica Agro-jardiner\xed" "a", ""}));
  // In all-level mode no row carries a title number.
  for (const auto& r : rows.rows) EXPECT_EQ(r.title, 0) << r.text;
}

TEST(FpRowKinds, DrawingFollowsTheFirstCharacters) {
  struct Case {
    std::string text;
    catalog::CentreRowKind kind;
  };
  const Case cases[] = {{"-IES Uno", catalog::CentreRowKind::Heading},
                        {"- Almer\xed" "a", catalog::CentreRowKind::Heading},
                        {" -----", catalog::CentreRowKind::Separator},
                        {"", catalog::CentreRowKind::Blank},
                        {std::string(60, ' '), catalog::CentreRowKind::Blank},
                        {"Jardiner\xed" "a", catalog::CentreRowKind::Item},
                        {"GM Cocina", catalog::CentreRowKind::Item}};
  // Only the first characters decide. A leading '-' makes a heading even before a blank, " -" a
  // separator, and empty or all blanks a blank row.
  for (const auto& c : cases) EXPECT_EQ(catalog::KindOfRow(c.text), c.kind) << c.text;
}

TEST(FpSheetLines, FirstFortyFourCharactersThenTheSecondColumn) {
  const std::string name = "Almer\xed" "a          IES Uno con un nombre muy largo";
  // The text is cut to its first 44 characters before the second column is appended unchanged.
  EXPECT_EQ(catalog::SheetLineOfRow({name, "P\xfa" "blico  ", 0}), name.substr(0, 44) + "P\xfa" "blico  ");
  // A short text is not padded when the second column is empty.
  EXPECT_EQ(catalog::SheetLineOfRow({"Cocina", "", 6}), "Cocina");
  EXPECT_EQ(catalog::SheetLineOfRow({"", "", 0}), "");
  EXPECT_EQ(catalog::SheetLineOfRow({"IES", std::string(60, 'x'), 0}).size(), 65u);
}

TEST(FpCommunityChoice, EachCommunityOnceInPickingOrderAndRemovalClosesTheGap) {
  catalog::CommunityChoice choice;
  EXPECT_TRUE(choice.Add(9));
  EXPECT_TRUE(choice.Add(1));
  // Duplicates and the numbers 0 and 20 are refused with false.
  EXPECT_FALSE(choice.Add(9));
  EXPECT_FALSE(choice.Add(0));
  EXPECT_FALSE(choice.Add(20));
  EXPECT_TRUE(choice.Add(13));
  EXPECT_EQ(choice.Picked(), (std::vector<int>{9, 1, 13}));
  // RemoveAt takes a position in picking order: 1 removes community 1, the second picked.
  EXPECT_TRUE(choice.RemoveAt(1));
  EXPECT_FALSE(choice.RemoveAt(5));
  EXPECT_EQ(choice.Picked(), (std::vector<int>{9, 13}));
  EXPECT_FALSE(choice.Contains(1));
  EXPECT_TRUE(choice.Add(1));  // removed, so it can be picked again
  choice.Clear();
  EXPECT_TRUE(choice.Picked().empty());
  EXPECT_TRUE(choice.Add(9));
}

// ------------------------------------------------------------------ the comarca and area files

class FpGeographyFiles : public ::testing::Test {
 protected:
  // Writes 41 comarca lines, each "7", the letter 'A' + v mod 26, the two-digit number and the
  // name, so v = 3 gives "7D03Comarca 3". badLine puts "xx" in place of the number. Three district
  // lines without numbers follow.
  static std::string Comarcas(int badLine = 0) {
    std::string s;
    for (int v = 1; v <= 41; ++v) {
      char num[3];
      std::snprintf(num, sizeof num, "%02d", v);
      s += "7" + std::string(1, static_cast<char>('A' + (v % 26))) + (v == badLine ? std::string("xx") : num) +
           "Comarca " + std::to_string(v) + "\n";
    }
    s += "5BBadalona\n----- Barcelona (districtes) ---\n5FBarcelona: Ciutat Vella\n";
    return s;
  }

  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abort = false;
  // abort is declared before readers, which is built with it and the reporter.
  catalog::Readers readers{reporter, abort};
  catalog::FpGeography geo;
};

TEST_F(FpGeographyFiles, ComarcasThenDistricts) {
  // 41 comarcas plus the three district lines make 44.
  EXPECT_EQ(catalog::ReadComarcas(readers, dir.Write("comarcas", Comarcas()), geo), 44);
  EXPECT_EQ(geo.ComarcaName(3), "Comarca 3");
  EXPECT_EQ(geo.ComarcaCode(3), "7D");
  EXPECT_EQ(geo.ComarcaName(42), "Badalona");
  EXPECT_EQ(geo.ComarcaCode(43), "--");
  EXPECT_EQ(geo.DistrictNames(), (std::vector<std::string>{"Badalona", "--- Barcelona (districtes) ---",
                                                           "Barcelona: Ciutat Vella"}));
  // Past the last line the name is empty.
  EXPECT_EQ(geo.ComarcaName(45), "");
  EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(FpGeographyFiles, ALetteredComarcaNumberStopsTheReadingWithItsLine) {
  catalog::ReadComarcas(readers, dir.Write("comarcas", Comarcas(3)), geo);
  EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("mal 3")});
  // Reading stops at the bad line, keeping the two comarcas read before it.
  EXPECT_EQ(geo.comarcaCount, 2);
  EXPECT_EQ(geo.ComarcaName(2), "Comarca 2");
  EXPECT_EQ(geo.ComarcaName(4), "");
}

TEST_F(FpGeographyFiles, MadridRegionsJoinUpToThreeAreasAndReportAFourth) {
  // Each line is a two-character code, a two-digit region and the area name. Region 2 has four
  // areas, the last on the file's fifth line.
  catalog::ReadMadridAreas(readers,
                           dir.Write("comarcasm", "8101Madrid (capital)\n8202Alcobendas\n8202S. Sebasti\xe1n de los Reyes\n"
                                                  "8202Tres Cantos\n8202Colmenar Viejo\n"),
                           geo);
  // The first three areas of a region are joined with " - "; the fourth is left out and reported.
  EXPECT_EQ(geo.MadridRegionLabel(2), "Alcobendas - S. Sebasti\xe1n de los Reyes - Tres Cantos");
  EXPECT_EQ(geo.MadridRegionCode(2), "82");
  EXPECT_EQ(geo.MadridRegionLabel(1), "Madrid (capital)");
  EXPECT_EQ(geo.MadridRegionCode(3), "");
  ASSERT_EQ(reporter.messages.size(), 1);
  EXPECT_TRUE(reporter.messages[0].contains(QStringLiteral("5"))) << reporter.messages[0].toStdString();

  catalog::RecordingReporter other;
  catalog::Readers r2{other, abort};
  catalog::FpGeography g2;
  // A lettered region number is reported as "mal 0" and leaves no area.
  catalog::ReadMadridAreas(r2, dir.Write("bad", "81xxMadrid\n"), g2);
  EXPECT_EQ(other.messages, QStringList{QStringLiteral("mal 0")});
  EXPECT_EQ(g2.madridAreaCount, 0);
}

TEST_F(FpGeographyFiles, AMissingFileIsReportedAndStopsTheStartOnce) {
  catalog::UniversityData u;
  catalog::LoadFpGeography(readers, dir.Root(), u, geo);
  EXPECT_TRUE(abort);
  EXPECT_EQ(reporter.messages.size(), 2);  // comarcas and comarcasm
  catalog::LoadFpGeography(readers, dir.Root(), u, geo);
  // With abort already set, a second load adds no message.
  EXPECT_EQ(reporter.messages.size(), 2);
}

}  // namespace
