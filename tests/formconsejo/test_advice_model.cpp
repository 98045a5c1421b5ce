// The advice questionnaire's model on small tables: result lines, studies of a group, the path
// through lists, marks and average, starting again, and both sheets.
#include <gtest/gtest.h>

#include "catalog/itinerary_icons.h"
#include "catalog/sheet_text.h"
#include "catalog/text_functions.h"
#include "formconsejo/advice_model.h"
#include "formconsejo/advice_fixture.h"

using namespace formconsejo;
using catalog::FitWidth;

namespace {

std::string T(int line) { return "t" + std::to_string(line); }

struct Model : ::testing::Test {
  std::unique_ptr<catalog::UniversityData> u = advicefix::Tables();
  catalog::ListTable qualities, interests;
  int qualityCount = advicefix::Statements(qualities, "Cualidad", 10);
  int interestCount = advicefix::Statements(interests, "Inter\xE9s", 8);
  AdviceModel m{*u, qualities, qualityCount, interests, interestCount, T};

  std::string Name(int g) const { return FitWidth("Grupo " + std::to_string(g), 55); }
  // Marks a list with these items ticked.
  void Mark(bool quals, std::initializer_list<int> ticked) {
    quals ? m.ChooseQualities() : m.ChooseInterests();
    for (int i = 1; i <= m.StatementCount(quals); ++i) m.SetTick(i, false);
    for (int i : ticked) m.Toggle(i);
    m.ShowMarks();
    m.End();
  }
};

}  // namespace

TEST(AdviceTables, HelpSetsAndGroupPictures) {
  const std::pair<int, std::array<int, 9>> sets[] = {
      {4, {0, 355, 357, 358, 359, 360, 361, 362, 363}},
      {5, {0, 356, 357, 358, 359, 360, 361, 362, 363}},
      {6, {0, 364, 365, 366, 367, 368, 369, 370, 371}},
      {8, {0, 378, 379, 380, 381, 382, 383, 384, 0}},
      {17, {0, 0, 410, 411, 412, 413, 0, 0, 0}},
      {18, {0, 0, 0, 415, 416, 417, 0, 0, 0}},
      {19, {0, 22, 23, 24, 25, 26, 27, 28, 0}},
      {7, {}},
  };
  for (const auto& [set, lines] : sets) EXPECT_EQ(HelpSetLines(set), lines) << "set " << set;

  // The twelve groups of the advice list show the pictures the ESO sheet shows; group 13 is not
  // one of them.
  for (int g = 1; g <= 12; ++g) EXPECT_EQ(GroupPicture(g), catalog::ItineraryGroupIcon(g)) << "group " << g;
  for (int g : {0, 13}) EXPECT_EQ(GroupPicture(g), -1) << "group " << g;
}

TEST(AdviceResultLines, NameBlankFilledToFiftyFiveAndMarkInFour) {
  const std::string line = ResultLine("Ciencias", 10.0125);
  EXPECT_EQ(line, FitWidth("Ciencias", 55) + "10.0");
  EXPECT_EQ(SplitResultLine(line).name, FitWidth("Ciencias", 55));
  EXPECT_EQ(SplitResultLine(ResultLine("Ciencias", 0.1 / 3)).mark, " 0.0");
  EXPECT_EQ(SplitResultLine(ResultLine("Ciencias", 7.25)).mark, " 7.2");

  // A group name as long as the table's width still leaves a blank before the mark.
  catalog::UniversityData u;
  u.itineraries.Set(1, std::string(60, 'x'));
  const std::string longLine = ResultLine(GroupName(u, 1), 5.0);
  EXPECT_EQ(longLine.size(), 59u);
  EXPECT_EQ(longLine.substr(53, 6), "x  5.0");
}

TEST(AdviceStudies, DegreesThenTitlesWithTheArtsNoteForGroupEleven) {
  const auto u = advicefix::Tables();
  const std::string blank(60, ' ');
  const std::string degrees = "t327" + std::string(12, ' ');
  const std::string titles = "t326" + std::string(12, ' ');
  auto name = [](const char* s) { return FitWidth(s, 60); };

  // Both itineraries of a degree count; a title counts once per field that names the group.
  EXPECT_EQ(StudiesOfGroup(*u, 1, T),
            (std::vector<std::string>{"Grupo 1" + std::string(47, ' '), blank, degrees, name("Biolog\xED" "a"),
                                      name("Qu\xEDmica"), blank, titles, name("Laboratorio de An\xE1lisis"),
                                      name("Laboratorio de An\xE1lisis"), name("Gesti\xF3n Forestal")}));
  EXPECT_EQ(StudiesOfGroup(*u, 3, T),
            (std::vector<std::string>{"Grupo 3" + std::string(47, ' '), blank, degrees, name("Qu\xEDmica"), blank, titles}));
  // Group 11: the note on artistic teachings takes the place of the FP heading.
  EXPECT_EQ(StudiesOfGroup(*u, 11, T),
            (std::vector<std::string>{"Grupo 11" + std::string(46, ' '), blank, degrees, name("Bellas Artes"), "t386", "",
                                      "t387", "t388", "t389", name("Dise\xF1o y Edici\xF3n")}));
  EXPECT_EQ(DegreesOfGroup(*u, 5), std::vector<int>{});
  EXPECT_EQ(FpTitlesOfGroup(*u, 5), std::vector<int>{});
}

TEST_F(Model, QualitiesListMarkedRankedReviewedAndLeft) {
  m.ChooseQualities();
  EXPECT_TRUE(m.QualitiesMode);
  EXPECT_TRUE(m.QualitiesLoaded);
  EXPECT_EQ(m.Ticks(true).size(), 11u);
  EXPECT_EQ(m.FillCount(true), 1);
  EXPECT_EQ(m.TakeHelp(), kHelpQualities);
  EXPECT_EQ(m.TakeHelp(), 0);
  const AdviceView& v = m.View();
  EXPECT_TRUE(v.Menucua && v.MenucuaDone && v.ListCua && v.VerResul);
  EXPECT_FALSE(v.MenuGus || v.MenuMedia || v.MenuRetroCon || v.Listint || v.ListResul || v.revisa);

  // Ticking only quality 6 selects 6, 5 and 4: group {4, 5, 6} gets 8.01 x 10 / (3 + 5).
  m.Toggle(6);
  m.Toggle(2);
  m.Toggle(2);  // a second click takes the tick away
  m.ShowMarks();
  EXPECT_NEAR(m.QualityScores[1], 8.01 * 10 / 8, 1e-9);
  EXPECT_NEAR(m.QualityScores[2], 0.1, 1e-9);  // no ticks among its members: 0.1 / n
  EXPECT_DOUBLE_EQ(m.QualityScores[4], 0.0);   // no members at all
  ASSERT_EQ(m.QualityLines.size(), 12u);
  EXPECT_EQ(m.QualityLines[0], Name(1) + "10.0");
  EXPECT_EQ(m.QualityLines[1], Name(2) + " 0.1");
  EXPECT_EQ(m.QualityLines[11], Name(12) + " 0.0");  // equal marks keep group order
  EXPECT_EQ(m.AdviceRanking, (std::array<int, 13>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(m.Shown(), ResultKind::Qualities);
  EXPECT_EQ(m.GridLines(), m.QualityLines);
  EXPECT_EQ(m.GridTitle(), "t286    t279");
  EXPECT_EQ(m.GroupOnRow(0), 1);
  EXPECT_EQ(m.GroupOnRow(12), 0);
  EXPECT_EQ(m.TakeHelp(), kHelpMarks);
  EXPECT_TRUE(v.ListResul && v.PanelResCon && v.revisa && v.acabarCua);
  EXPECT_FALSE(v.ListCua || v.VerResul || v.ImpResul || v.grabar);

  // Back to the list: its ticks are still there, and opening it again does not refill it.
  m.Review();
  EXPECT_TRUE(v.ListCua && v.VerResul);
  EXPECT_FALSE(v.ListResul || v.PanelResCon || v.revisa || v.acabarCua);
  m.ChooseQualities();
  EXPECT_EQ(m.FillCount(true), 1);
  EXPECT_TRUE(m.Ticks(true)[6]);
  EXPECT_FALSE(m.Ticks(true)[2]);

  m.End();
  EXPECT_TRUE(v.Menucua && v.MenuGus && v.MenuMedia && v.MenuRetroCon);
  EXPECT_FALSE(v.VerResul || v.ListResul || v.PanelResCon || v.acabarCua || v.PanelResul);
  EXPECT_TRUE(v.MenucuaDone);  // the done mark stays
}

TEST_F(Model, AverageWaitsForBothListsAndUsesTheLastMarksOfEach) {
  EXPECT_FALSE(m.ShowAverage());
  EXPECT_EQ(m.TakeHelp(), kHelpAverageTooSoon);
  EXPECT_FALSE(m.View().ListResul);
  EXPECT_TRUE(m.View().MenuGus);

  Mark(true, {9});  // group 3 = {9}, a weighted quality: 3.01 x 10 / (1 + 2)
  EXPECT_FALSE(m.ShowAverage());
  EXPECT_EQ(m.TakeHelp(), kHelpAverageTooSoon);

  // Interests opened but never marked: their marks count as 0.
  m.ChooseInterests();
  m.End();
  ASSERT_TRUE(m.ShowAverage());
  EXPECT_EQ(m.TakeHelp(), kHelpAverage);
  EXPECT_EQ(m.AverageLines[0], Name(3) + " 5.0");
  EXPECT_EQ(m.AdviceRanking[1], 3);
  EXPECT_EQ(m.GridTitle(), "t288");
  const AdviceView& v = m.View();
  EXPECT_TRUE(v.MenuMedia && v.MenuMediaDone && v.acabarCua && v.ImpResul && v.grabar && v.ListResul);
  EXPECT_FALSE(v.Menucua || v.MenuGus || v.MenuRetroCon);

  // With the interests marked: group 1 = {1, 2} both ticked, group 6 = {2, 3, 4, 5} one of four.
  m.End();
  Mark(false, {1, 2});
  ASSERT_TRUE(m.ShowAverage());
  EXPECT_NEAR(m.InterestScores[1], 10.05, 1e-9);
  EXPECT_EQ(m.AverageLines[0], Name(1) + " 5.0");
  EXPECT_EQ(m.AverageLines[1], Name(3) + " 5.0");
  EXPECT_EQ(m.AverageLines[2], Name(6) + " 1.3");
  EXPECT_EQ((std::vector<int>(m.AdviceRanking.begin() + 1, m.AdviceRanking.begin() + 4)), (std::vector<int>{1, 3, 6}));
  EXPECT_EQ(m.GridLines(), m.AverageLines);
}

TEST_F(Model, StartingAgainRefillsTheListsWithoutTicks) {
  EXPECT_FALSE(m.Showing());  // nothing to start again yet
  Mark(true, {3});
  m.StudentName = "Ana";
  EXPECT_TRUE(m.Showing());
  EXPECT_EQ(m.StudentName, "");
  const double before = m.QualityScores[1];

  m.StartAgain(false);
  EXPECT_FALSE(m.QualitiesLoaded);
  EXPECT_FALSE(m.View().MenucuaDone);
  EXPECT_FALSE(m.Showing());
  EXPECT_EQ(m.QualityScores[1], before);  // the marks stay until the list is marked again
  m.ChooseQualities();
  EXPECT_EQ(m.FillCount(true), 2);
  EXPECT_EQ(m.Ticks(true), std::vector<bool>(11, false));

  // From the assistant the lists are hidden as well.
  m.StartAgain(true);
  EXPECT_FALSE(m.View().ListCua);
}

TEST_F(Model, RankedRowOpensTheStudiesOfItsGroup) {
  Mark(true, {9});
  m.ChooseInterests();
  m.ShowMarks();
  m.End();
  m.ShowAverage();
  ASSERT_EQ(m.AdviceRanking[1], 3);
  EXPECT_TRUE(m.OpenStudies(0));
  EXPECT_TRUE(m.View().PanelResul);
  EXPECT_FALSE(m.View().VerResul);
  EXPECT_EQ(m.Studies(), StudiesOfGroup(*u, 3, T));
  EXPECT_FALSE(m.OpenStudies(12));
  EXPECT_FALSE(m.OpenStudies(-1));
  m.CloseStudies();
  EXPECT_FALSE(m.View().PanelResul);
}

TEST_F(Model, FirstSheetHoldsTheThreeResultListsAndItsBoldHeadings) {
  Mark(true, {9});
  Mark(false, {1, 2});
  m.ShowAverage();
  m.StudentName = "Ana P\xE9rez";
  catalog::PrintLines lines;
  catalog::BoldLines bold;
  bold.Add(7);
  lines.Set(51, "kept");
  EXPECT_EQ(m.BuildFirstSheet(lines, bold), 50);

  const std::pair<int, std::string> expected[] = {
      {0, "t284Ana P\xE9rez"}, {1, "t596 t597"}, {2, ""}, {3, std::string(26, ' ') + "t279"}, {4, ""},
      {5, "     " + m.QualityLines[0]}, {16, "     " + m.QualityLines[11]}, {17, ""}, {18, ""},
      {19, std::string(26, ' ') + "t280"}, {20, ""}, {21, "     " + m.InterestLines[0]},
      {32, "     " + m.InterestLines[11]}, {33, ""}, {34, ""}, {35, std::string(11, ' ') + "t285"}, {36, ""},
      {37, "     " + m.AverageLines[0]}, {48, "     " + m.AverageLines[11]}, {49, ""},
      {50, std::string(44, ' ') + "t598"}, {51, "kept"}};
  for (const auto& [entry, text] : expected) EXPECT_EQ(lines[entry], text) << "entry " << entry;
  EXPECT_EQ(bold.Count(), 3);
  for (int b : {3, 19, 35}) EXPECT_TRUE(bold.Contains(b));
  EXPECT_FALSE(bold.Contains(7));
}

TEST_F(Model, SecondSheetPrintedAloneOrSavedAfterTheFirst) {
  m.AdviceRanking = {0, 11, 1, 5, 2, 3, 4, 6, 7, 8, 9, 10, 12};
  const std::string rule(29, '_');
  auto title = [](const char* s) { return " " + FitWidth(s, 60); };
  const std::vector<std::string> sheet = {
      "t340", "",
      "Grupo 11" + std::string(46, ' '), "", "t327", title("Bellas Artes"), "t386", "", "t387", "t388", "t389",
      title("Dise\xF1o y Edici\xF3n"), "", rule, "",
      "Grupo 1" + std::string(47, ' '), "", "t327", title("Biolog\xED" "a"), title("Qu\xEDmica"), "", "t326",
      title("Laboratorio de An\xE1lisis"), title("Laboratorio de An\xE1lisis"), title("Gesti\xF3n Forestal"), "", rule, "",
      "Grupo 5" + std::string(47, ' '), "", "t327", "", "t326", "", rule, ""};

  for (int start : {0, kSecondSheetStartWhenSaving}) {
    catalog::PrintLines lines;
    catalog::BoldLines bold;
    const int last = m.BuildSecondSheet(lines, bold, start);
    ASSERT_EQ(last, start + static_cast<int>(sheet.size()) - 1);
    for (size_t k = 0; k < sheet.size(); ++k) EXPECT_EQ(lines[start + static_cast<int>(k)], sheet[k]) << start + k;
    EXPECT_EQ(bold.Count(), 3);
    for (int b : {2, 15, 28}) EXPECT_TRUE(bold.Contains(start + b)) << start + b;
  }

  // Saved after the first sheet: the file starts with the results line, not with the name.
  m.StudentName = "Ana";
  catalog::PrintLines lines;
  catalog::BoldLines bold;
  m.BuildFirstSheet(lines, bold);
  const int last = m.BuildSecondSheet(lines, bold, kSecondSheetStartWhenSaving);
  const QByteArray text = catalog::SheetText(lines, 1, last);
  EXPECT_TRUE(text.startsWith("t596 t597\r\n\r\n")) << text.left(40).toStdString();
  EXPECT_EQ(text.count("\r\n"), last);
}

TEST_F(Model, SecondSheetNeverWritesPastTheLastEntry) {
  u->degreeCount = catalog::UniversityData::kMaxDegrees;
  for (int d = 1; d <= u->degreeCount; ++d) {
    u->degrees.Set(d, FitWidth("Grado " + std::to_string(d), 60));
    u->records[static_cast<size_t>(d)].itinerary1 = 1;
    u->records[static_cast<size_t>(d)].itinerary2 = 2;
  }
  u->fp.count = catalog::TitleRows::kRows;
  for (int t = 1; t <= u->fp.count; ++t) {
    u->fp.lines.Set(t, FitWidth("T\xEDtulo " + std::to_string(t), 60));
    u->fpRows.rows[static_cast<size_t>(t)] = {3, 3, 3, 3};
  }
  m.AdviceRanking = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  catalog::PrintLines lines;
  catalog::BoldLines bold;
  EXPECT_EQ(m.BuildSecondSheet(lines, bold, kSecondSheetStartWhenSaving), catalog::PrintLines::kLastEntry);
  EXPECT_EQ(lines[catalog::PrintLines::kLastEntry], " " + FitWidth("T\xEDtulo 182", 60));
  EXPECT_EQ(bold.Count(), 3);
}
