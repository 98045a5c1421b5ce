// The lists of the double-degree, masters, arts and other-studies views, built on small tables.
#include <gtest/gtest.h>

#include "catalog/text_functions.h"
#include "grados/study_views.h"
#include "university/university_fixture.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace university_study_views {

namespace {

using catalog::UniversityData;

// Text lookup handed to the views: 242, 393 and 593 give fixed strings, 515 to 519 give "Rama 1"
// to "Rama 5" padded to 60 characters, and any other number gives "L" followed by the number, so
// an expectation shows which number a view asked for.
std::string Line(int n) {
  switch (n) {
    case 242: return "Dobles grados";
    case 393: return "Este grado no tiene dobles grados.";
    case 593: return "D\xf3nde se imparte";
    default:
      // For example 517 gives "Rama 3" followed by blanks up to 60 characters, while the menu test
      // expects "- Rama 3" with no padding.
      if (n >= 515 && n <= 519) return catalog::FitWidth("Rama " + std::to_string(n - 514), 60);
      return "L" + std::to_string(n);
  }
}

// Writes university h straight into slot h of the doubles table, and its pairs into slots 1 to
// count. Slots that no call fills keep their default contents.
void AddDouble(UniversityData& u, int h, int community, const std::string& name, std::vector<std::tuple<int, int, std::string>> doubles) {
  auto& uni = u.doubles.universities[static_cast<size_t>(h)];
  uni.community = community;
  uni.name = name;
  uni.count = 0;
  // The pre-increment puts the first pair in slot 1, so two pairs land in slots 1 and 2 and count
  // ends at 2.
  for (const auto& [a, b, mark] : doubles) uni.degrees[static_cast<size_t>(++uni.count)] = {a, b, mark};
  // The table's count is the highest slot used, not the number of calls: adding h = 4 to 12 after
  // 1 to 3 leaves it at 12.
  if (h > u.doubles.count) u.doubles.count = h;
}

class Doubles : public ::testing::Test {
 protected:
  void SetUp() override {
    unifix::SetCommunities(u);
    // The third number is the branch the menu files the degree under: degrees 3 and 4 appear under
    // "Rama 2", and degrees 1 and 2 under "Rama 3".
    unifix::SetDegree(u, 1, "Administraci\xf3n y Direcci\xf3n de Empresas", 3, 1);
    unifix::SetDegree(u, 2, "Derecho", 3, 1);
    unifix::SetDegree(u, 3, "Matem\xe1ticas", 2, 0);
    unifix::SetDegree(u, 4, "F\xedsica", 2, 0);
    unifix::SetDegree(u, 5, "Historia", 1, 2);
    // Granada (Andalucía): ADE + Derecho, Matemáticas + Física; Barcelona: Derecho + ADE, and a
    // double that pairs Matemáticas with itself; Madrid: nothing for these degrees.
    AddDouble(u, 1, 1, "Universidad de Granada", {{1, 2, "9,85"}, {3, 4, "11,2"}});
    // The pair (3, 3) gives Matemáticas as both halves of one double.
    AddDouble(u, 2, 9, "Universitat de Barcelona", {{2, 1, "10,5"}, {3, 3, " -  "}});
    // Madrid has no pairs, yet it still takes slot 3 and so raises the table's count to 3.
    AddDouble(u, 3, 13, "Universidad Complutense de Madrid", {});
  }
  UniversityData u;
};

TEST_F(Doubles, MenuListsEachBranchWithTheDegreesThatTakePart) {
  // Branch headings carry degree 0 and all five appear, even those with no degree under them;
  // within a branch, degrees follow their index order.
  const auto rows = grados::DoubleDegreeMenu(u, Line);
  std::vector<std::pair<std::string, int>> got;
  for (const auto& r : rows) got.emplace_back(r.text, r.degree);
  const std::vector<std::pair<std::string, int>> want = {
      {"- Rama 1", 0}, {"- Rama 2", 0}, {"Matem\xe1ticas", 3}, {"F\xedsica", 4},
      {"- Rama 3", 0}, {"Administraci\xf3n y Direcci\xf3n de Empresas", 1}, {"Derecho", 2},
      {"- Rama 4", 0}, {"- Rama 5", 0}};
  EXPECT_EQ(got, want);  // Historia takes part in no double and is left out
}

TEST_F(Doubles, ListedDegreeGoesUniversityByUniversity) {
  // Granada stores the pair as (1, 2) and Barcelona as (2, 1), yet both lines put Derecho first.
  // Madrid has no line, and a blank line separates universities but does not follow the last one.
  const auto lines = grados::DoublesOfListedDegree(u, 2);
  const std::vector<std::string> want = {
      "        Universidad de Granada",
      "Derecho. + Administraci\xf3n y Direcci\xf3n de Empresas >9,85",
      "",
      "        Universitat de Barcelona",
      "Derecho. + Administraci\xf3n y Direcci\xf3n de Empresas >10,5"};
  EXPECT_EQ(lines, want);
  // The own name is cut to 20 characters before it is trimmed.
  EXPECT_EQ(grados::DoublesOfListedDegree(u, 1)[1], "Administraci\xf3n y Dir. + Derecho >9,85");
}

TEST_F(Doubles, ADoublePairingADegreeWithItselfListsBothHalves) {
  // Six lines: Granada's heading, "Matemáticas. + Física >11,2" and a blank, then Barcelona's
  // heading and the self-pair printed once for each of its halves.
  const auto lines = grados::DoublesOfListedDegree(u, 3);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "        Universitat de Barcelona");
  EXPECT_EQ(lines[4], "Matem\xe1ticas. + Matem\xe1ticas > -  ");
  EXPECT_EQ(lines[5], lines[4]);
}

TEST_F(Doubles, ListedLinesStopAt90CharactersAnd350Lines) {
  // Nine more universities with 50 pairs each would give 5 + 9 × 52 = 473 lines, well over the 350
  // that are kept.
  unifix::SetDegree(u, 6, std::string(58, 'x'), 3, 1);
  std::vector<std::tuple<int, int, std::string>> many;
  for (int j = 0; j < 50; ++j) many.emplace_back(2, 6, "5,00");
  for (int h = 4; h <= 12; ++h) AddDouble(u, h, 13, "Universidad " + std::to_string(h), many);
  const auto lines = grados::DoublesOfListedDegree(u, 2);
  EXPECT_EQ(lines.size(), 350u);
  for (const auto& l : lines) EXPECT_LE(l.size(), 90u);
}

TEST_F(Doubles, PrintedSheetHasTheDegreeInItsTitleAndBoldUniversities) {
  // The bold entries 1 and 4 sit one past positions 0 and 3, where DoublesOfListedDegree puts the
  // two university names.
  const auto sheet = grados::DoublesSheet(u, 2, Line);
  EXPECT_EQ(sheet.title, "Dobles grados: Derecho");
  EXPECT_EQ(sheet.bold, (std::vector<int>{1, 4}));
  // The note that the marks are illustrative closes the sheet.
  ASSERT_GE(sheet.lines.size(), 2u);
  EXPECT_EQ(sheet.lines.back(), Line(grados::kDoubleMarksNoteLine));
}

TEST_F(Doubles, SelectedDegreeMarksTheCommunitiesAndFillsTheGrid) {
  // The highlight is indexed by community number from 1 to 19. Only Granada's community 1 and
  // Barcelona's community 9 offer a double with degree 1, so Madrid's 13 stays off.
  const auto d = grados::DoublesOfSelectedDegree(u, 1, Line);
  ASSERT_TRUE(d.any);
  for (int c = 1; c <= 19; ++c) EXPECT_EQ(d.highlight[static_cast<size_t>(c)], c == 1 || c == 9) << c;
  // Three rows come before the lines: the degree, the "Dónde se imparte" caption and one more row.
  // So rows[3] is the first university.
  ASSERT_EQ(d.rows.size(), d.lines.size() + 3);
  EXPECT_EQ(d.rows[0].text, "- Administraci\xf3n y Direcci\xf3n de Empresas");
  EXPECT_EQ(d.rows[1].text, "     D\xf3nde se imparte...");
  EXPECT_EQ(d.rows[3].text, "- Universidad de Granada");
  // "+ " and the other name padded to 45, then the mark: the grid splits at character 47.
  EXPECT_EQ(d.lines[1], "+ " + catalog::FitWidth("Derecho", 45) + "9,85");
  EXPECT_EQ(d.rows[4].text, "+ " + catalog::FitWidth("Derecho", 45));
  // The row text takes the first 47 characters of the line, and the mark "9,85" comes after it
  // with one blank in front.
  EXPECT_EQ(d.rows[4].mark, " 9,85");
}

TEST_F(Doubles, DegreeWithoutDoublesShowsTheFourRowMessage) {
  // Historia appears in no pair, so no community is lit. The rows hold a caption, the degree, a
  // blank and text 393.
  const auto d = grados::DoublesOfSelectedDegree(u, 5, Line);
  EXPECT_FALSE(d.any);
  for (bool h : d.highlight) EXPECT_FALSE(h);
  std::vector<std::string> texts;
  for (const auto& r : d.rows) texts.push_back(r.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"     Dobles grados de...", "- Historia", "",
                                             "     Este grado no tiene dobles grados."}));
}

TEST_F(Doubles, StarMapCommunityKeepsOnlyItsUniversities) {
  struct Case {
    int degree, community;
    size_t rows;
  } cases[] = {{1, 9, 3 + 2}, {1, 1, 3 + 2}, {1, 13, 3}, {5, 1, 3}, {3, 9, 3 + 3}};
  for (const auto& c : cases) {
    const auto rows = grados::DoublesAtCommunity(u, c.degree, c.community, Line);
    EXPECT_EQ(rows.size(), c.rows) << c.degree << " at " << c.community;
    EXPECT_EQ(rows[0].text, "     Dobles grados de...");
    EXPECT_EQ(rows[2].text, "     D\xf3nde se imparte...");
  }
  EXPECT_EQ(grados::DoublesAtCommunity(u, 1, 9, Line)[3].text, "- Universitat de Barcelona");
}

// ------------------------------------------------------------------------------ masters

TEST(Masters, HeadingsBulletsAndParagraphs) {
  // A leading "-" starts a heading and "* " starts a bullet. Following lines, leading blanks
  // dropped, join with one space, an empty line gives an empty paragraph of its own, and "* Otro"
  // starts a new bullet, which makes five.
  const auto p = grados::MasterParagraphs({"-Acceso", "* Hace falta un grado y cumplir", "  los requisitos.",
                                           "Texto que sigue", "en otra l\xednea.", "", "* Otro"});
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].kind, grados::TextKind::Heading);
  EXPECT_EQ(p[0].text, "Acceso");
  EXPECT_EQ(p[1].kind, grados::TextKind::Bullet);
  EXPECT_EQ(p[1].text, "Hace falta un grado y cumplir los requisitos.");
  EXPECT_EQ(p[2].kind, grados::TextKind::Plain);
  EXPECT_EQ(p[2].text, "Texto que sigue en otra l\xednea.");
  EXPECT_EQ(p[3].text, "");
  EXPECT_EQ(p[4].text, "Otro");
}

// ------------------------------------------------------------------------------ arts

std::string Pad(const std::string& s, int w) { return catalog::FitWidth(s, w); }

// The tables the arts lists read: only the community names.
const UniversityData& u_for_arts() {
  // Built on the first call and kept for every later call, so all arts tests read one table
  // holding only community names.
  static UniversityData* u = [] {
    auto* data = new UniversityData;
    unifix::SetCommunities(*data);
    return data;
  }();
  return *u;
}

// "TÍTULOS" and "- Ciclos" come before "f1", then a heading and 16 specialities, then each school
// followed by its town line.
grados::ArtsFile Plastic() {
  std::vector<std::string> lines = {"T\xcdTULOS", "- Ciclos", "f1", "  Especialidades"};
  for (int k = 1; k <= 16; ++k) lines.push_back("  Especialidad " + std::to_string(k));
  // community, name (22), telephone (9), a blank, specialities (pairs; "xx" is skipped)
  lines.push_back(Pad("01EA de Almer\xed" "a", 24) + "consultar 0102xx09");
  lines.push_back("     Almer\xed" "a");
  lines.push_back(Pad("09Escola Massana", 24) + "934422000 02");
  lines.push_back("     Barcelona");
  // Granada, in community 1, comes after Barcelona's 9, so a listing in file order changes
  // community twice.
  lines.push_back(Pad("01EA de Granada", 24) + "consultar 02");
  lines.push_back("     Granada");
  lines.push_back(Pad("13Una de m\xe1s", 24) + "consultar 02");  // the last line: never a school
  return grados::MakeArtsFile(grados::Art::Plastic, lines);
}

TEST(Arts, PlasticSchoolsAndSpecialities) {
  const auto f = Plastic();
  EXPECT_EQ(grados::ArtTitles(f), (std::vector<std::string>{"T\xcdTULOS", "- Ciclos"}));
  const auto names = grados::PlasticSpecialities(f);
  // Seventeen names: the heading at index 0, then specialities 1 to 16, so speciality k is
  // names[k].
  ASSERT_EQ(names.size(), 17u);
  EXPECT_EQ(names[0], "Especialidades");
  EXPECT_EQ(names[16], "Especialidad 16");
  const auto schools = grados::PlasticSchools(f);
  ASSERT_EQ(schools.size(), 3u);
  EXPECT_EQ(schools[0].community, 1);
  EXPECT_EQ(schools[0].name, "EA de Almer\xed" "a");
  EXPECT_EQ(schools[0].telephone, "consultar");
  EXPECT_EQ(schools[0].specialities, (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(schools[1].second, "     Barcelona");
}

TEST(Arts, PlasticByCommunityAndBySpeciality) {
  const auto f = Plastic();
  // Each community-1 school in file order, with its specialities as names[k] indented six spaces,
  // its town line and a blank. Barcelona is left out.
  const auto rows = grados::PlasticArtsByCommunity(f, 1);
  const std::vector<std::string> want = {
      "-  EA de Almer\xed" "a  -  Tel. consultar", "      Especialidad 1", "      Especialidad 2", "      Especialidad 9",
      "     Almer\xed" "a", "", "-  EA de Granada  -  Tel. consultar", "      Especialidad 2", "     Granada", ""};
  EXPECT_EQ(rows, want);
  EXPECT_TRUE(grados::PlasticArtsByCommunity(f, 13).empty());  // only on the last line

  // All three schools teach speciality 2. Each school takes four rows here, so headings fall at 0,
  // 4 and 8, and Andalucía comes back after Cataluña. No school teaches speciality 7.
  const auto by = grados::PlasticArtsBySpeciality(f, u_for_arts(), 2);
  // A community heading whenever the community changes from the school before.
  const std::vector<std::string> headings = {by[0], by[4], by[8]};
  EXPECT_EQ(headings, (std::vector<std::string>{"- Andaluc\xed" "a", "- Catalu\xf1" "a", "- Andaluc\xed" "a"}));
  EXPECT_EQ(by[1], "   EA de Almer\xed" "a  -  Tel. consultar");
  EXPECT_EQ(by[5], "   Escola Massana  -  Tel. 934422000");
  EXPECT_TRUE(grados::PlasticArtsBySpeciality(f, u_for_arts(), 7).empty());
}

TEST(Arts, PrintedPlasticArtsListEveryCommunity) {
  const auto f = Plastic();
  const auto lines = grados::ArtPrintLines(f, u_for_arts(), "Artes");
  EXPECT_EQ(lines[0], "Artes");
  EXPECT_EQ(lines[1], "");
  int headings = 0;
  // rfind with position 0 only matches at the start; "- Ciclos" is left out because the titles are
  // printed too.
  for (const auto& l : lines) headings += l.rfind("- ", 0) == 0 && l != "- Ciclos";
  EXPECT_EQ(headings, 3);
}

TEST(Arts, DramaPlacesWithTheirSpecialities) {
  std::vector<std::string> lines = {"TEATRO", "f1", "Especialidades", "f2", "no se usa"};
  const char* specs[] = {" Especialidades:", " Textual", " Gestual", " Musical", " Objetos", " Direcci\xf3n",
                         " Dramaturgia", " Escenograf\xed" "a"};
  for (const char* s : specs) lines.push_back(s);
  lines.push_back(Pad("-ESAD de C\xf3rdoba", 25) + Pad("consultar", 15) + "15");
  lines.push_back("http://esad.example");
  // With a blank where "15" had its first digit, this place lists no speciality.
  lines.push_back(Pad("-Sin especialidades", 25) + Pad("consultar", 15) + " 12");
  const auto f = grados::MakeArtsFile(grados::Art::Drama, lines);
  const auto rows = grados::ArtPlaces(f, u_for_arts());
  const std::vector<std::string> want = {
      "-ESAD de C\xf3rdoba  Especialidades:", "   Textual", "   Direcci\xf3n", "Tel. consultar",
      "http://esad.example", "",
      "-Sin especialidades  Especialidades:", "Tel. consultar"};
  EXPECT_EQ(rows, want);
  // Only the lines between "f1" and "f2".
  EXPECT_EQ(grados::ArtSpecialities(f), (std::vector<std::string>{"Especialidades"}));
}

TEST(Arts, MusicPlacesByCommunity) {
  // After "f2", a two-digit community number opens a community heading, either on a line of its
  // own ("01") or in front of a place ("09  Conservatori"). Each address is split onto its own
  // line.
  const auto f = grados::MakeArtsFile(grados::Art::Music, {"M\xdaSICA", "f1", "Composici\xf3n", "f2", "01",
                                                           "  CSM de C\xf3rdoba http://csm.example/",
                                                           "09  Conservatori http://conservatori.example"});
  const auto rows = grados::ArtPlaces(f, u_for_arts());
  const std::vector<std::string> want = {"- Andaluc\xed" "a", "  CSM de C\xf3rdoba", "    http://csm.example/",
                                         "- Catalu\xf1" "a", "  Conservatori", "    http://conservatori.example"};
  EXPECT_EQ(rows, want);
  // Cutting two characters turns "01" into "" and "09  Conservatori…" into "  Conservatori…".
  const auto printed = grados::ArtPrintLines(f, u_for_arts(), "M\xfasica");
  // The markers are left out; lines after "f2" lose their first two characters.
  EXPECT_EQ(printed, (std::vector<std::string>{"M\xfasica", "", "M\xdaSICA", "Composici\xf3n", "", "CSM de C\xf3rdoba http://csm.example/",
                                               "  Conservatori http://conservatori.example"}));
}

// ------------------------------------------------------------------------------ other studies

TEST(OtherStudies, RowsOpenADocumentAPageOrADescription) {
  UniversityData u;
  const char* labels[] = {"   DEPORTIVAS", "Qu\xe9 son", "Cualquier texto", "  1 Cursos", "  3 Centros", "Idiomas"};
  // The labels are set at positions 1 to 6 and padded to 55 characters.
  for (int i = 0; i < 6; ++i) u.otherStudies.Set(i + 1, catalog::FitWidth(labels[i], 55));
  u.otherStudiesCount = 6;
  for (int r = 1; r <= 50; ++r) u.otherStudiesTexts.blocks[6][static_cast<size_t>(r)] = catalog::FitWidth("linea " + std::to_string(r), 60);
  u.otherStudiesTexts.blocks[6][10] = std::string(16, ' ') + "solo el final";
  u.otherStudiesTexts.blocks[6][11] = std::string(20, ' ');

  struct Case {
    int row;
    grados::OtherStudiesAction action;
    int web;
  } cases[] = {{0, grados::OtherStudiesAction::Nothing, 0},
               {2, grados::OtherStudiesAction::SportsDocument, 0},
               {3, grados::OtherStudiesAction::Web, 1},
               {4, grados::OtherStudiesAction::Web, 3},
               {5, grados::OtherStudiesAction::Description, 0},
               {6, grados::OtherStudiesAction::Nothing, 0},
               {-1, grados::OtherStudiesAction::Nothing, 0}};
  for (const auto& c : cases) {
    const auto choice = grados::ChooseOtherStudy(u, c.row);
    EXPECT_EQ(choice.action, c.action) << c.row;
    EXPECT_EQ(choice.web, c.web) << c.row;
  }
  const auto idiomas = grados::ChooseOtherStudy(u, 5);
  EXPECT_EQ(idiomas.title, "Idiomas");
  EXPECT_EQ(idiomas.lines.size(), 9u);  // lines 10 and 11 both begin with 16 blanks
  // The 60-character padding is gone from the returned line.
  EXPECT_EQ(idiomas.lines[8], "linea 9");
  // Block 2 was never filled, so its description is empty.
  EXPECT_EQ(grados::OtherStudyDescription(u, 2).size(), 0u);
}

}  // namespace

}  // namespace university_study_views
