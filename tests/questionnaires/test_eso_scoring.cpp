// Points, marks, verdicts and recommendation sentences of the ESO itineraries questionnaire.
#include <gtest/gtest.h>

#include "catalog/questionnaire_scoring.h"

namespace catalog {
namespace {

struct PointsCase {
  int weightClass, scale, answer, points;
};

TEST(QuestionPoints, FollowsTheWeightTable) {
  const PointsCase cases[] = {
      // scale 2: the yes answer is worth the class's full weight
      {2, 2, 2, 3}, {3, 2, 2, 5}, {4, 2, 2, 7}, {5, 2, 2, 10}, {8, 2, 2, 20}, {9, 2, 2, 30},
      // four-step scales
      {2, 4, 2, 1}, {2, 4, 3, 2}, {2, 4, 4, 3},
      {3, 3, 4, 5}, {4, 4, 3, 5}, {5, 4, 2, 4}, {5, 4, 4, 10},
      // five-step scale: class 9 gives 0, 8, 16, 23, 30
      {9, 5, 1, 0}, {9, 5, 2, 8}, {9, 5, 3, 16}, {9, 5, 4, 23}, {9, 5, 5, 30},
      {8, 5, 5, 20},
      // answer 5 is worth nothing below class 8
      {5, 5, 5, 0},
      // answer 1 never counts; unknown classes never count
      {9, 2, 1, 0}, {0, 4, 4, 0}, {6, 5, 5, 0}, {7, 2, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QuestionPoints(c.weightClass, c.scale, c.answer), c.points)
        << "class " << c.weightClass << " scale " << c.scale << " answer " << c.answer;
}

TEST(QuestionPoints, MaximumOfEachClass) {
  const std::pair<int, int> cases[] = {{2, 3}, {3, 5}, {4, 7}, {5, 10}, {8, 20}, {9, 30},
                                       {0, 7}, {1, 7}, {6, 7}, {7, 7}};
  for (auto [weightClass, most] : cases) EXPECT_EQ(MaxPoints(weightClass), most) << weightClass;
}

TEST(QuestionLine, LetterInFirstCharacterGivesClassZero) {
  const QuestionLine q = ParseQuestionLine("x4¿Te gusta leer?");
  EXPECT_EQ(q.weightClass, 0);
  EXPECT_EQ(q.answerScale, 4);
  EXPECT_EQ(QuestionPoints(q.weightClass, q.answerScale, 4), 0);
  EXPECT_EQ(MaxPoints(q.weightClass), 7);
  EXPECT_EQ(q.text, "¿Te gusta leer?");
}

TEST(Answers, CycleWithinTheirScale) {
  // scale, answers after 1..6 clicks starting from answer 1
  const std::pair<int, std::vector<int>> cases[] = {
      {2, {2, 1, 2, 1, 2, 1}},
      {3, {2, 3, 4, 1, 2, 3}},
      {4, {2, 3, 4, 1, 2, 3}},
      {5, {2, 3, 4, 5, 1, 2}},
      {6, {1, 1, 1, 1, 1, 1}},
      {0, {1, 1, 1, 1, 1, 1}},
  };
  for (const auto& [scale, expected] : cases) {
    int answer = 1;
    for (size_t i = 0; i < expected.size(); ++i) {
      answer = NextAnswer(scale, answer);
      EXPECT_EQ(answer, expected[i]) << "scale " << scale << " click " << i + 1;
    }
  }
}

TEST(Answers, OptionLinesAndStars) {
  EXPECT_EQ(OptionTextLine(2, 1), 140);
  EXPECT_EQ(OptionTextLine(2, 2), 141);
  EXPECT_EQ(OptionTextLine(3, 4), 139);
  EXPECT_EQ(OptionTextLine(4, 1), 132);
  EXPECT_EQ(OptionTextLine(5, 5), 131);
  EXPECT_EQ(OptionTextLine(6, 1), 127);
  // a yes/no question answered twice is back to no, without stars
  EXPECT_EQ(StarString(2, NextAnswer(2, NextAnswer(2, 1))), "");
  EXPECT_EQ(StarString(2, 2), "***");
  EXPECT_EQ(StarString(5, 2), "*");
  EXPECT_EQ(StarString(5, 3), "*");
  EXPECT_EQ(StarString(5, 4), "**");
  EXPECT_EQ(StarString(4, 4), "***");
}

// A questionnaire of `count` questions, all class 5 on scale 4 unless changed.
EsoAnswers MakeAnswers(int count) {
  EsoAnswers a;
  for (int q = 1; q <= count; ++q) a.Fill(q, "54pregunta");
  return a;
}

GroupTable MakeGroups(std::initializer_list<std::pair<int, std::vector<int>>> rows) {
  GroupTable t;
  for (const auto& [row, members] : rows) {
    t.cells[row][0] = static_cast<std::uint8_t>(members.size());
    for (size_t j = 0; j < members.size(); ++j)
      t.cells[row][j + 1] = static_cast<std::uint8_t>(members[j]);
  }
  return t;
}

TEST(OverallMark, AllFirstAnswersGiveZeroAndTheLowVerdict) {
  const EsoAnswers a = MakeAnswers(40);
  const QuestionScores s = ScoreAnswers(a, 35);
  const double overall = OverallMark(a, s);
  EXPECT_DOUBLE_EQ(overall, 0.0);
  bool grace = true;
  const ShortVerdict v = ShortSheetVerdict(overall, false, grace);
  EXPECT_EQ(v.lines, (std::array<int, 4>{150, 151, 0, 0}));
  EXPECT_EQ(v.closingLine, 202);
  EXPECT_TRUE(v.showDefaultLine);
  EXPECT_FALSE(v.passed);
  EXPECT_TRUE(grace);  // not used below 4.4
}

TEST(OverallMark, CountsOnlyTheFirstPart) {
  EsoAnswers a = MakeAnswers(40);
  for (int q = 1; q <= 35; ++q) a.answer[q] = 4;  // 10 of 10 points each
  for (int q = 36; q <= 40; ++q) a.answer[q] = 1;
  const QuestionScores s = ScoreAnswers(a, 40);
  EXPECT_NEAR(OverallMark(a, s), 10.0 * 350 / 350.01, 1e-9);
  // questions not shown score nothing
  const QuestionScores shortScores = ScoreAnswers(a, 20);
  EXPECT_EQ(shortScores[21], 0);
  EXPECT_NEAR(OverallMark(a, shortScores), 10.0 * 200 / 350.01, 1e-9);
}

TEST(ShortSheetVerdict, BoundariesAndSecondChance) {
  struct Case {
    double overall;
    bool weak;
    std::array<int, 4> lines;
    int closing;
    bool passed;
  };
  const Case cases[] = {
      {7.2, true, {142, 143, 0, 0}, 201, true},
      {6.0, true, {144, 145, 0, 0}, 201, true},   // exactly 6.0 is the middle band
      {5.0, false, {144, 0, 0, 0}, 201, true},    // exactly 5.0 passes
      {4.3, false, {150, 151, 0, 0}, 202, false}, // below the second-chance band
      // Judged as shown with one decimal: the text never contradicts the printed figure.
      {4.96, false, {144, 0, 0, 0}, 201, true},   // printed " 5.0"
      {6.04, true, {144, 145, 0, 0}, 201, true},  // printed " 6.0"
      {4.94, false, {146, 147, 148, 149}, 0, false},  // printed " 4.9": the second chance
  };
  for (const auto& c : cases) {
    bool grace = true;
    const ShortVerdict v = ShortSheetVerdict(c.overall, c.weak, grace);
    EXPECT_EQ(v.lines, c.lines) << c.overall;
    EXPECT_EQ(v.closingLine, c.closing) << c.overall;
    EXPECT_EQ(v.passed, c.passed) << c.overall;
  }

  // 4.6: the second-chance texts the first time, the low verdict when asked again
  bool grace = true;
  const ShortVerdict first = ShortSheetVerdict(4.6, false, grace);
  EXPECT_EQ(first.lines, (std::array<int, 4>{146, 147, 148, 149}));
  EXPECT_FALSE(first.showDefaultLine);
  EXPECT_EQ(first.closingLine, 0);
  EXPECT_FALSE(grace);
  const ShortVerdict again = ShortSheetVerdict(4.6, false, grace);
  EXPECT_EQ(again.lines, (std::array<int, 4>{150, 151, 0, 0}));
  EXPECT_EQ(again.closingLine, 202);
}

TEST(FullSheetMarks, WholeAndSecondPartMarks) {
  EsoAnswers a = MakeAnswers(40);
  a.answer[1] = 4;   // 10 points
  a.answer[36] = 3;  // 7 points
  a.answer[37] = 4;  // 10 points
  const GroupTable g = MakeGroups({{1, {1, 36, 37}}, {2, {36}}, {3, {}}, {4, {2, 200}}});
  const GroupMarks m = FullSheetMarks(g, a, ScoreAnswers(a, 40));
  EXPECT_NEAR(m.whole[1], 10.0 * 27 / 30.05, 1e-9);
  EXPECT_NEAR(m.secondPart[1], 10.0 * 17 / 20.05, 1e-9);
  EXPECT_NEAR(m.whole[2], 10.0 * 7 / 10.05, 1e-9);
  EXPECT_DOUBLE_EQ(m.whole[3], 0.0);  // no members
  EXPECT_DOUBLE_EQ(m.secondPart[3], 0.0);
  // a member beyond the last question scores 0 and adds 7 to the maximum
  a.answer[2] = 4;
  const GroupMarks m2 = FullSheetMarks(g, a, ScoreAnswers(a, 40));
  EXPECT_NEAR(m2.whole[4], 10.0 * 10 / (10 + 7 + 0.05), 1e-9);
}

TEST(ShortAreaMark, OnlyShownQuestionsCountAndEmptyAreasAreNotWeak) {
  EsoAnswers a = MakeAnswers(40);
  for (int q = 1; q <= 35; ++q) a.answer[q] = 4;
  a.answer[3] = 1;
  const GroupTable g = MakeGroups({{14, {1, 2, 36}},   // strong up to 35
                                   {15, {37, 38}},     // nothing up to 35
                                   {16, {3, 4}},       // 5.0: weak
                                   {17, {3}}});        // weak too, but after 16
  const QuestionScores s = ScoreAnswers(a, 35);
  const AreaMark strong = ShortAreaMark(g, 14, a, s, 35);
  EXPECT_TRUE(strong.defined);
  EXPECT_DOUBLE_EQ(strong.mark, 10.0);
  EXPECT_FALSE(ShortAreaMark(g, 15, a, s, 35).defined);
  EXPECT_EQ(FirstWeakShortArea(g, a, s, 35), 16);
  // no weak area at all
  a.answer[3] = 4;
  EXPECT_EQ(FirstWeakShortArea(g, a, ScoreAnswers(a, 35), 35), 0);
}

TEST(FullSheetMarks, WeakAreasSelectTheirAdvice) {
  GroupMarks m;
  for (int k = 14; k <= 19; ++k) m.whole[k] = 8.0;
  m.whole[15] = 5.9;
  m.whole[19] = 6.0;  // 6.0 is not weak
  EXPECT_EQ(WeakAreas(m), std::vector<int>{15});
  EXPECT_EQ(AdviceLinesOfArea(15), (std::vector<int>{37, 38, 39}));
  EXPECT_EQ(AdviceLinesOfArea(19), (std::vector<int>{46, 47}));
}

TEST(Ranking, BubbleSortIsDescendingAndKeepsTies) {
  EXPECT_EQ(BubbleRank({3.0, 9.0, 3.0, 7.5, 9.0}), (std::vector<int>{2, 5, 4, 1, 3}));
  EXPECT_EQ(BubbleRank({}), std::vector<int>{});
  EXPECT_EQ(BubbleRank({1.0}), std::vector<int>{1});
  std::array<double, 21> marks{};
  for (int k = 1; k <= 20; ++k) marks[k] = 5.0;
  marks[20] = 9.9;  // groups beyond 13 are never ranked
  marks[7] = 6.1;
  const std::vector<int> ranking = RankGroups(marks);
  ASSERT_EQ(ranking.size(), 13u);
  EXPECT_EQ(ranking[0], 7);
  EXPECT_EQ(ranking[1], 1);
  EXPECT_EQ(ranking[12], 13);
}

TEST(Recommendation, SentencesAndTheSecondLine) {
  const std::array<std::string, 6> labels = {"Bachillerato de Ciencias ", "Tecnológico  ",
                                             "Humanidades  ", "Artes  ", "Ciencias Sociales  ",
                                             "Ciencias de la Salud  "};
  EXPECT_EQ(RecommendationSentence(1, labels), "Ciencias de la Salud o Ciencias Sociales  ");
  EXPECT_EQ(RecommendationSentence(10, labels), "Humanidades o Tecnológico  ");
  EXPECT_EQ(RecommendationSentence(9, labels), "Tecnológico  ");
  EXPECT_EQ(RecommendationSentence(12, labels), "Artes  ");

  int type = -1;
  EXPECT_EQ(SecondRecommendationLine(1, 4, labels, "O bien", type), "");  // best group 1
  EXPECT_EQ(type, 0);
  EXPECT_EQ(SecondRecommendationLine(10, 2, labels, "O bien", type), "");  // best group 10
  EXPECT_EQ(SecondRecommendationLine(5, 6, labels, "O bien", type), "");   // same sentence
  EXPECT_EQ(SecondRecommendationLine(3, 1, labels, "O bien", type), "");   // contained
  EXPECT_EQ(type, 0);
  EXPECT_EQ(SecondRecommendationLine(2, 11, labels, "O bien", type), "O bien Artes  ");
  EXPECT_EQ(type, 11);
}

TEST(Recommendation, SecondChoiceMatchesTheFirstTwentyCharacters) {
  std::array<std::string, 14> names;
  for (int k = 1; k <= 13; ++k) names[k] = "Grupo " + std::to_string(k) + std::string(40, ' ');
  names[4] = "Ciencias de la Salud: medicina";
  names[9] = "Ciencias de la Salud: deporte";  // same first 20 characters as group 4
  EXPECT_EQ(SecondChoiceGroup(names, 4), 9);
  EXPECT_EQ(SecondChoiceGroup(names, 9), 9);
  EXPECT_EQ(SecondChoiceGroup(names, 2), 2);
  EXPECT_EQ(FormatMark(7.26), " 7.3");
  EXPECT_EQ(FormatMark(10.0125), "10.0");
  EXPECT_EQ(FormatMark(0.0), " 0.0");
}

}  // namespace
}  // namespace catalog
