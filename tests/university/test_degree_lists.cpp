// The lists of the degree screen, built from fixture tables.
#include <gtest/gtest.h>

#include "catalog/text_functions.h"
#include "grados/degree_lists.h"
#include "university/university_fixture.h"

using namespace grados;
using catalog::FitWidth;
using catalog::TrimRight;
using catalog::UniversityData;

namespace {

std::string T(int n) { return "T" + std::to_string(n); }
const LineText kText = T;

struct Lists : ::testing::Test {
  unifix::UniversityFolder folder;
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<UniversityData> u = std::make_unique<UniversityData>();

  void SetUp() override {
    catalog::LoadLanguageFiles(readers, folder.Lang(), *u);
    catalog::LoadRootFiles(readers, folder.Root(), *u);
    ASSERT_EQ(u->degreeCount, 8);
  }
};

std::vector<int> Degrees(const std::vector<DegreeRow>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.degree);
  return out;
}

std::vector<std::string> Texts(const DegreeTree& nodes) {
  std::vector<std::string> out;
  for (const auto& n : nodes) out.push_back(n.text);
  return out;
}

std::vector<int> ChildDegrees(const TreeNode& node) {
  std::vector<int> out;
  for (const auto& c : node.children) out.push_back(c.degree);
  return out;
}

}  // namespace

TEST(BranchList, FiveBranchesThenAllDegreesWithTheirIcons) {
  EXPECT_EQ(BranchListRows(kText), (std::vector<std::string>{"T515", "T516", "T517", "T518", "T519", "T523"}));
  EXPECT_EQ(BranchName(kText, 3), FitWidth("T517", 60));
  const int images[] = {0, 5, 1, 4, 2, 3};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(BranchImage(r), images[r]) << r;
}

TEST_F(Lists, AllDegreesAreGroupedAndDegreesWithoutAGroupLeftOut) {
  const auto rows = BranchDegrees(*u, kAllDegrees);
  // Groups 1..5 in order, each heading followed by its degrees; group 6 has none and no heading;
  // degree 3 has no group.
  EXPECT_EQ(Degrees(rows), (std::vector<int>{0, 1, 2, 0, 4, 0, 5, 6, 0, 7, 0, 8}));
  EXPECT_TRUE(rows[0].heading);
  EXPECT_EQ(rows[0].name, "Humanidades");
  EXPECT_EQ(rows[3].name, "F\xed" "sica y afines");
  EXPECT_EQ(rows[1].name, FitWidth("Historia", 60));
  // "+" marks the degrees with name variants.
  EXPECT_EQ(rows[9].mark, "+");
  EXPECT_EQ(rows[11].mark, "+");
  EXPECT_EQ(rows[1].mark, "");
}

TEST_F(Lists, BranchListsGroupedOrFlat) {
  struct Case {
    int branch;
    std::vector<int> degrees;
  };
  const Case cases[] = {
      {1, {0, 1, 2}},  // grouped
      {2, {3, 4}},     // flat: degree 3 without a group is listed
      {3, {0, 8}},
      {4, {0, 7}},
      {5, {5, 6}},     // flat, no heading although both share group 3
  };
  for (const auto& c : cases) EXPECT_EQ(Degrees(BranchDegrees(*u, c.branch)), c.degrees) << c.branch;
}

TEST_F(Lists, ABranchWithoutDegreesGivesAnEmptyGrid) {
  u->records[8].branch = 1;  // branch 3 loses its only degree
  EXPECT_TRUE(BranchDegrees(*u, 3).empty());
}

TEST_F(Lists, VariantHintListsEveryVariant) {
  EXPECT_EQ(VariantHint(*u, 8, kText), "    T538\n-Grado en Derecho\n");
  EXPECT_EQ(VariantHint(*u, 1, kText), "");
  u->variantSets[1].variants = {1, 2};
  u->variantSets[1].count = 2;
  EXPECT_EQ(VariantHint(*u, 1, kText), "    T538\n-Enginyeria Inform\xe0tica\n-Grado en Derecho\n");
}

TEST_F(Lists, TreeByGroupGathersEachGroupAtItsFirstDegree) {
  u->records[5].group = 1;  // Medicina joins Humanidades, away from the group's first degrees
  const DegreeTree tree = TreeByGroup(*u);
  EXPECT_EQ(Texts(tree), (std::vector<std::string>{"Humanidades (3)", "Matem\xe1ticas", "F\xed" "sica y afines (1)",
                                                   "Ciencias de la Salud (1)", "Inform\xe1tica (1)",
                                                   "Derecho y afines (1)"}));
  EXPECT_EQ(ChildDegrees(tree[0]), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(tree[1].degree, 3);  // a degree without a group is a top-level node
  EXPECT_FALSE(tree[1].heading);
  EXPECT_EQ(NodeDegrees(tree), (std::vector<int>{0, 1, 2, 5, 3, 0, 4, 0, 6, 0, 7, 0, 8}));
}

TEST_F(Lists, AlphabeticalKeepsFileOrderUnlessNonCastilian) {
  // Two names sharing their first 10 characters ("Ingenierí" + "a") keep their file order.
  unifix::SetDegree(*u, 9, "Ingenier\xed" "a Qu\xed" "mica", 4, 4);
  unifix::SetDegree(*u, 10, "Ingenier\xed" "a Civil", 4, 4);
  unifix::SetDegree(*u, 11, "\xc1" "lgebra", 2, 0);
  std::vector<int> fileOrder;
  for (const auto& n : TreeAlphabetical(*u, false)) fileOrder.push_back(n.degree);
  EXPECT_EQ(fileOrder, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  std::vector<int> sorted;
  for (const auto& n : TreeAlphabetical(*u, true)) sorted.push_back(n.degree);
  // Álgebra, Derecho, Enfermería, Filosofía, Física, Historia, Ingeniería Informática, Química,
  // Civil (same key, file order), Matemáticas, Medicina.
  EXPECT_EQ(sorted, (std::vector<int>{11, 8, 6, 2, 4, 1, 7, 9, 10, 3, 5}));
}

TEST_F(Lists, ItineraryTwelveJoinsTheNodeOfEleven) {
  const DegreeTree tree = TreeByItinerary(*u);
  ASSERT_EQ(tree.size(), 11u);
  EXPECT_EQ(tree[10].text, "Itinerario 11");
  // Itinerary 11: first-itinerary degrees (none), second-itinerary ones (7), then itinerary 12's
  // first (none) and second (4).
  EXPECT_EQ(ChildDegrees(tree[10]), (std::vector<int>{7, 4}));
  EXPECT_EQ(ChildDegrees(tree[2]), (std::vector<int>{3, 4}));  // itinerary 3
  unifix::SetDegree(*u, 9, "Arte Dram\xe1tico", 1, 1, 12, 0);
  unifix::SetDegree(*u, 10, "Bellas Artes", 1, 1, 11, 0);
  EXPECT_EQ(ChildDegrees(TreeByItinerary(*u)[10]), (std::vector<int>{10, 7, 9, 4}));
}

TEST_F(Lists, ActivitiesTwentyThreeAndTwentyFourAreNeverHeadings) {
  const DegreeTree tree = TreeByActivity(*u);
  ASSERT_EQ(tree.size(), 23u);  // 25 activities less 23 and 24
  for (const auto& node : tree) {
    EXPECT_TRUE(node.heading);
    EXPECT_NE(node.text, "Actividad 23");
    EXPECT_NE(node.text, "Actividad 24");
  }
  EXPECT_EQ(ChildDegrees(tree[0]), (std::vector<int>{1}));     // HIST: Historiador
  EXPECT_EQ(ChildDegrees(tree[1]), (std::vector<int>{3, 4}));  // MATE: Matemático, Analista
  EXPECT_EQ(ChildDegrees(tree[3]), (std::vector<int>{7}));     // INFO: Programador, Analista (code 2)
  EXPECT_TRUE(tree[5].children.empty());                       // a heading may stay empty
  u->records[7].professions = {6, 0, 0, 0};                    // Analista: codes MATE and INFO
  EXPECT_EQ(ChildDegrees(TreeByActivity(*u)[3]), (std::vector<int>{7}));
  EXPECT_EQ(ChildDegrees(TreeByActivity(*u)[1]), (std::vector<int>{3, 4, 7}));
}

TEST_F(Lists, UniversitiesOfADegreeGroupedByCommunity) {
  const DegreeUniversities list = UniversitiesOfDegree(*u, 5, kText);  // Granada, Sevilla, Complutense
  const std::vector<std::string> expected = {
      "-                 T593",
      FitWidth("T960", 56) + "Not.",  // the marks are illustrative, and say so over their column
      "- " + FitWidth("Andaluc\xed" "a", 53),
      "<" + FitWidth("Universidad de Granada", 35) + "12,0",
      "<" + FitWidth("Universidad de Sevilla", 35) + "12,5",
      "- " + FitWidth("Madrid", 53),
      "<" + FitWidth("Universidad Complutense de Madrid", 35) + "13,0",
  };
  EXPECT_EQ(list.entries, expected);
  EXPECT_EQ(list.headingRow[1], 2);
  EXPECT_EQ(list.headingRow[13], 5);
  EXPECT_EQ(list.headingRow[9], 0);
  EXPECT_TRUE(list.highlight[1]);
  EXPECT_TRUE(list.highlight[13]);
  EXPECT_FALSE(list.highlight[9]);
  const auto rows = UniversityGridRows(list.entries);
  EXPECT_EQ(rows[0].text, "-                 T593");
  EXPECT_EQ(rows[0].mark, "");
  EXPECT_EQ(rows[1].text, "T960");
  EXPECT_EQ(rows[1].mark, "Not.");
  EXPECT_EQ(rows[3].text, "<" + FitWidth("Universidad de Granada", 35));
  EXPECT_EQ(rows[3].mark, " 12,0");
}

TEST_F(Lists, NoCutOffShowsADashAndADegreeWithoutPlacesOnlyTheTitleRows) {
  const DegreeUniversities two = UniversitiesOfDegree(*u, 2, kText);
  ASSERT_EQ(two.entries.size(), 4u);
  EXPECT_EQ(UniversityGridRows(two.entries)[3].mark, "   - ");
  const DegreeUniversities four = UniversitiesOfDegree(*u, 4, kText);
  EXPECT_EQ(four.entries.size(), 2u);
  for (int c = 1; c <= 19; ++c) EXPECT_FALSE(four.highlight[static_cast<size_t>(c)]);
}

TEST_F(Lists, PlacesOutsideTheNineteenCommunitiesAreLeftOut) {
  unifix::SetPlace(*u, 5, 0, "Universidad sin comunidad");
  unifix::SetPlaces(*u, 4, {{5, 70, 0}});
  EXPECT_EQ(UniversitiesOfDegree(*u, 4, kText).entries.size(), 2u);
}

TEST_F(Lists, CommunityUniversitiesFromTheMap) {
  EXPECT_EQ(ClickedCommunityFor(18), 1);
  EXPECT_EQ(ClickedCommunityFor(19), 1);
  EXPECT_EQ(ClickedCommunityFor(13), 13);
  const CommunityUniversities ceuta = UniversitiesOfCommunity(*u, 18, kText);
  EXPECT_EQ(ceuta.title, "Andaluc\xed" "a");
  EXPECT_EQ(ceuta.rows, (std::vector<std::string>{"Universidad de Granada", "Universidad de Sevilla"}));
  EXPECT_EQ(ceuta.places, (std::vector<int>{1, 2}));
  const CommunityUniversities none = UniversitiesOfCommunity(*u, 3, kText);
  EXPECT_EQ(none.rows, (std::vector<std::string>{"T292"}));
  EXPECT_EQ(none.places, (std::vector<int>{0}));
}

TEST_F(Lists, TheFortyFirstUniversityOfACommunityIsNotListed) {
  for (int p = 5; p <= 45; ++p) unifix::SetPlace(*u, p, 13, "Universidad " + std::to_string(p));
  const CommunityUniversities madrid = UniversitiesOfCommunity(*u, 13, kText);
  ASSERT_EQ(madrid.rows.size(), 40u);
  EXPECT_EQ(madrid.places.front(), 4);
  EXPECT_EQ(madrid.places.back(), 43);
}

TEST_F(Lists, DegreesOfAUniversityShowTheNameUsedThere) {
  // Barcelona teaches Historia, Matemáticas and Ingeniería Informática (as Enginyeria
  // Informàtica); it also has double degrees.
  const UniversityDegreeList list = DegreesOfUniversity(*u, 3, kText);
  ASSERT_GE(list.lines.size(), 4u);
  EXPECT_EQ(list.lines[0], FitWidth("T960", 55) + "    ");  // the marks are illustrative
  EXPECT_EQ(list.lines[1], "<" + FitWidth("Historia", 55) + "12,3");
  EXPECT_EQ(list.lines[2], "<" + FitWidth("Matem\xe1ticas", 55) + " 5,8");
  EXPECT_EQ(list.lines[3], "<" + FitWidth("Enginyeria Inform\xe0tica", 55) + " 6,4");
  EXPECT_EQ(std::vector<int>(list.degreeOfRow.begin(), list.degreeOfRow.begin() + 4), (std::vector<int>{0, 1, 3, 7}));
  // Elsewhere the catalogue name.
  const UniversityDegreeList madrid = DegreesOfUniversity(*u, 4, kText);
  EXPECT_NE(std::find(madrid.lines.begin(), madrid.lines.end(),
                      "<" + FitWidth("Ingenier\xed" "a Inform\xe1tica", 55) + " 7,0"),
            madrid.lines.end());
}

TEST_F(Lists, DoubleDegreesOfAUniversityTakeThreeLinesEach) {
  const UniversityDegreeList list = DegreesOfUniversity(*u, 3, kText);
  // The note and three degrees, then an empty line, the heading, the double degrees' own note
  // and two pairs of three lines.
  ASSERT_EQ(list.lines.size(), 1u + 3u + 3u + 6u);
  EXPECT_EQ(list.lines[4], "");
  EXPECT_EQ(list.lines[5], "-                T242     ");
  EXPECT_EQ(list.lines[6], FitWidth("T961", 55) + "    ");
  EXPECT_EQ(list.lines[7], FitWidth("Enginyeria Inform\xe0tica", 55) + "12,1");  // the variant at this place
  EXPECT_EQ(list.lines[8], " + " + FitWidth("Derecho", 51) + "    ");
  EXPECT_EQ(list.lines[9], "                 -----     ");
  EXPECT_EQ(list.lines[10], FitWidth("Matem\xe1ticas", 55) + "10,5");
  for (size_t k = 4; k < list.lines.size(); ++k) EXPECT_EQ(list.degreeOfRow[k], 0);
  const auto rows = UniversityDegreeGridRows(list.lines);
  EXPECT_EQ(rows[6].mark, "     ");
  EXPECT_EQ(rows[7].mark, " 12,1");
  EXPECT_EQ(rows[8].mark, "     ");
}

TEST_F(Lists, FifteenDegreesStayInDegreeOrderSixteenAreGroupedByBranch) {
  for (int n : {15, 16}) {
    SCOPED_TRACE(n);
    auto big = std::make_unique<UniversityData>();
    unifix::SetCommunities(*big);
    unifix::SetPlace(*big, 1, 13, "Universidad Complutense de Madrid");
    const int branches[] = {4, 2, 5, 1, 3};
    for (int d = 1; d <= n; ++d) {
      unifix::SetDegree(*big, d, "Grado " + std::to_string(d), branches[d % 5], 0);
      unifix::SetPlaces(*big, d, {{1, 50 + d, 0}});
    }
    const UniversityDegreeList list = DegreesOfUniversity(*big, 1, kText);
    // The marks note heads the list either way; it counts for no degree.
    EXPECT_EQ(list.lines[0].substr(0, 4), "T960");
    EXPECT_EQ(list.degreeOfRow[0], 0);
    if (n == 15) {
      ASSERT_EQ(list.lines.size(), 1u + 15u);
      for (int d = 1; d <= 15; ++d) EXPECT_EQ(list.degreeOfRow[static_cast<size_t>(d)], d);
      continue;
    }
    ASSERT_EQ(list.lines.size(), 1u + 16u + 5u);
    // Branch 1 first: degrees 3, 8, 13 (d % 5 == 3).
    EXPECT_EQ(list.lines[1], catalog::Cut("-   " + FitWidth("T515", 60), 39) + "     ");
    EXPECT_EQ(list.degreeOfRow[1], 0);
    EXPECT_EQ(std::vector<int>(list.degreeOfRow.begin() + 2, list.degreeOfRow.begin() + 5), (std::vector<int>{3, 8, 13}));
    EXPECT_EQ(list.lines[5].substr(0, 8), "-   T516");
    EXPECT_EQ(list.degreeOfRow[6], 1);
  }
}

TEST_F(Lists, BranchWithoutDegreesAtAUniversityHasNoHeading) {
  auto big = std::make_unique<UniversityData>();
  unifix::SetPlace(*big, 1, 13, "Universidad Complutense de Madrid");
  for (int d = 1; d <= 16; ++d) {
    unifix::SetDegree(*big, d, "Grado " + std::to_string(d), d <= 8 ? 2 : 4, 0);
    unifix::SetPlaces(*big, d, {{1, 10, 0}});
  }
  const UniversityDegreeList list = DegreesOfUniversity(*big, 1, kText);
  ASSERT_EQ(list.lines.size(), 1u + 18u);
  EXPECT_EQ(list.lines[1].substr(0, 8), "-   T516");
  EXPECT_EQ(list.lines[10].substr(0, 8), "-   T518");
  EXPECT_EQ(list.lines[2].substr(56), "  - ");
}

TEST(CutOffSummaryRules, TheThreeComments) {
  struct Case {
    std::vector<int> marks;
    bool low, high, someHigh;
    const char* average;
  };
  const Case cases[] = {
      {{10, 10, 10}, false, false, false, ""},  // no real mark
      {{55, 58, 62}, true, false, true, "5.8"},
      {{64, 70}, false, true, false, "6.7"},
      {{50, 52, 55, 58, 51}, true, false, false, "5.3"},  // nothing above 6.0
      {{61, 50, 50, 50, 50, 50}, true, false, false, "5.2"},  // 1 of 6 above 5.0: not more than 20 %
      {{61, 51, 40, 40, 40}, true, false, true, "4.6"},       // 2 of 5 above 5.0: 40 %
      {{11, 60}, false, true, false, "6.0"},                  // 11 is not a mark
  };
  for (const auto& c : cases) {
    auto u = std::make_unique<UniversityData>();
    unifix::SetDegree(*u, 1, "Grado", 2, 0);
    auto& dp = u->degreePlaces[1];
    for (size_t i = 0; i < c.marks.size(); ++i) dp.marks[i + 1] = static_cast<std::uint8_t>(c.marks[i]);
    dp.marks[0] = static_cast<std::uint8_t>(c.marks.size());
    const CutOffSummary s = ComputeCutOffSummary(dp);
    SCOPED_TRACE(c.average);
    EXPECT_EQ(s.lowAverage, c.low);
    EXPECT_EQ(s.highAverage, c.high);
    EXPECT_EQ(s.someHigh, c.someHigh);
    if (s.count > 0) EXPECT_EQ(AverageText(s.average), c.average);
  }
}

TEST_F(Lists, RequirementsSummaryOfADegree) {
  // Matemáticas (branch 2) weighs Matemáticas II itself: the branch part adds 3, 11 and 19 only.
  // Its marks 55, 58 and 62 give text lines 720 and 722, and the note that marks are illustrative.
  const std::vector<std::string> expected = {
      "-     T277", "", "T674", "T720", "T722", "T960", "", "T723", "T724", FitWidth("T516", 60), "", "-  T725", "T726",
      std::string(kBullet) + "Matem\xe1ticas II", "", "T727", std::string(kBullet) + "Biolog\xed" "a",
      std::string(kBullet) + "F\xed" "sica", std::string(kBullet) + "Qu\xed" "mica", "", "T730", "T731", "T732", "",
      "- T717", "T711", "T712", "T713", "T714", "T715"};
  EXPECT_EQ(RequirementsSummary(*u, 3, kText), expected);
  // The catalogue stops after text line 730.
  const auto catalogue = RequirementsSummary(*u, 3, kText, true);
  EXPECT_EQ(catalogue.back(), "T730");
  EXPECT_EQ(catalogue.size(), 21u);
}

TEST_F(Lists, RequirementsWithoutOwnSubjectsOrOfBranchOne) {
  // Enfermería: Subject1 = 50 ends the list with text line 55; marks all 10: no comment.
  const auto nursing = RequirementsSummary(*u, 6, kText);
  EXPECT_EQ(nursing[3], "");
  EXPECT_EQ(nursing[10], "    T55");
  EXPECT_EQ(nursing[11], "");
  EXPECT_EQ(nursing[12], "T727");
  // Historia (branch 1): the branch part is the single bullet with text line 728; 95 and 123
  // average 10.9, competition.
  const auto history = RequirementsSummary(*u, 1, kText);
  EXPECT_EQ(history[3], "T721 10.9");
  EXPECT_EQ(history[4], "T960");
  EXPECT_EQ(history[15], std::string(kBullet) + "T728");
  EXPECT_EQ(history[16], "");
  EXPECT_TRUE(RequirementsSummary(*u, 0, kText).empty());
}

TEST_F(Lists, RequirementLinesAreCutToSixty) {
  const LineText longText = [](int n) { return n == 674 ? std::string(80, 'x') : T(n); };
  EXPECT_EQ(RequirementsSummary(*u, 3, longText)[2].size(), 60u);
}

TEST(Profile, ColoursHeadingsBulletsAndRedWords) {
  const std::vector<std::string> lines = {"<< 10",  "oculta", "Historia", "Te gustar\xe1 trabajar con fuentes.",
                                          "perfil", "* Museos y archivos", "Profesiones: docencia, trabajaron.",
                                          "<< 11"};
  const auto ps = ProfileParagraphs(lines, 10);
  ASSERT_EQ(ps.size(), 5u);
  EXPECT_TRUE(ps[0].title);
  EXPECT_EQ(ps[0].colour, ProfileColour::Maroon);
  EXPECT_EQ(ps[1].colour, ProfileColour::Maroon);  // colours are not reset after the title
  EXPECT_TRUE(ps[2].heading);                      // a lower-case heading still counts
  EXPECT_EQ(ps[2].colour, ProfileColour::Green);
  EXPECT_TRUE(ps[3].bullet);
  EXPECT_EQ(ps[3].text, "Museos y archivos");
  EXPECT_EQ(ps[3].colour, ProfileColour::Green);
  EXPECT_EQ(ps[1].redWords, (std::vector<std::pair<int, int>>{{11, 8}}));
  // "Profesiones" at the start counts; "trabajaron" is not the whole word.
  EXPECT_EQ(ps[4].redWords, (std::vector<std::pair<int, int>>{{0, 11}}));
  EXPECT_TRUE(ProfileParagraphs(lines, 11).empty());  // not closed
}

TEST(Profile, RedWordsAreWholeWordsIgnoringCase) {
  EXPECT_EQ(RedWords("OCUPACI\xd3N y ocupaci\xf3nes; trabajar."),
            (std::vector<std::pair<int, int>>{{0, 9}, {25, 8}}));
}

TEST_F(Lists, UniversityListSheet) {
  const auto rows = UniversityDegreeGridRows(DegreesOfUniversity(*u, 3, kText).lines);
  const Sheet sheet = UniversityListSheet("Universitat de Barcelona", rows, kText);
  EXPECT_EQ(sheet.title, "T289: Universitat de Barcelona");
  EXPECT_EQ(sheet.lines[0], "    T48" + std::string(24, ' ') + "T296");
  EXPECT_EQ(sheet.lines[1], FitWidth("T960", 50) + "     ");  // the marks note, whole
  EXPECT_EQ(sheet.lines[2], FitWidth(" Historia", 50) + " 12,3");  // no entry marker on paper
  for (const auto& l : sheet.lines) EXPECT_EQ(l.find('<'), std::string::npos) << l;
  EXPECT_EQ(sheet.lines.size(), rows.size() + 1);
  // Bold: lines beginning "-" or three blanks: the column heading, the empty line and the heading
  // before the double degrees, and the separators of the pairs.
  EXPECT_EQ(sheet.bold, (std::vector<int>{1, 6, 7, 11, 14}));
  for (const auto& l : sheet.lines) EXPECT_LE(l.size(), 65u);
}

TEST_F(Lists, DegreeSheetTitleAndBoldLines) {
  const std::vector<std::string> profileFile = {"<< 10", "x", "Historia", "Salidas Profesionales",
                                                "* " + std::string(70, 'p') + " fin", "<< 11"};
  const auto profile = ProfileParagraphs(profileFile, 10);
  const Sheet sheet = DegreeSheet(*u, 1, profile, kText);
  EXPECT_EQ(sheet.title, "T522: Historia");
  // Universities (title row, "Not.", Andalucía, Granada, Cataluña, Barcelona), an empty line, the
  // requirements.
  EXPECT_EQ(sheet.lines[1], FitWidth("T960", 56) + "Not.");
  EXPECT_EQ(sheet.lines[3], " " + FitWidth("Universidad de Granada", 35) + "  9,5");
  // A name of the full 35 characters keeps a blank before its mark.
  for (const auto& l : sheet.lines)
    if (l.size() > 36 && l[0] == ' ' && l[1] != ' ') EXPECT_EQ(l[36], ' ') << l;
  EXPECT_EQ(sheet.bold, (std::vector<int>{2, 8}));
  EXPECT_EQ(sheet.lines[7], "-     T277");
  const auto heading = std::find(sheet.lines.begin(), sheet.lines.end(), std::string(13, ' ') + "T278");
  ASSERT_NE(heading, sheet.lines.end());
  EXPECT_EQ(*(heading + 1), "Historia");
  EXPECT_EQ(*(heading + 3), std::string(kBullet) + std::string(70, 'p').substr(0, 62));  // hard cut at 65
  EXPECT_EQ(sheet.lines.back(), std::string(8, 'p') + " fin");
}

TEST_F(Lists, DegreeSheetTitleOfLongNames) {
  for (int length : {49, 50}) {
    unifix::SetDegree(*u, 1, std::string(static_cast<size_t>(length), 'n'), 1, 1);
    const Sheet sheet = DegreeSheet(*u, 1, {}, kText);
    EXPECT_EQ(sheet.title, length == 49 ? "T522: " + std::string(49, 'n') : std::string(50, 'n')) << length;
  }
}

TEST(WrapText, BreaksAtBlanks) {
  EXPECT_EQ(WrapText("uno dos tres", 7), (std::vector<std::string>{"uno dos", "tres"}));
  EXPECT_EQ(WrapText("", 7), (std::vector<std::string>{""}));
  EXPECT_EQ(WrapText("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}
