// Scoring of the ESO itineraries questionnaire and of the advice questionnaire (qualities and
// interests): points of an answer, marks of groups and aptitude areas, the verdict of the short
// sheet, the recommendation sentences and the bubble-sort ranking shared by every result list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/questionnaire_tables.h"

namespace catalog {

// ---------------------------------------------------------------------------------------------
// Questions of the ESO itineraries questionnaire (cuestion)

constexpr int kEsoQuestionCapacity = 1100;
constexpr int kFirstPartQuestions = 35;  // questions 1..35 are the first part
constexpr int kRankedGroups = 13;        // itinerary groups 1..13 of cuestioESO
constexpr int kFirstArea = 14;           // aptitude areas 14..19 of cuestioESO
constexpr int kLastArea = 19;

// The digit a character stands for; any other character gives 0 (lenient conversion).
int LenientDigit(char c);

// Points of an answer by weight class, answer scale and answer (answer 1 is always worth 0).
int QuestionPoints(int weightClass, int answerScale, int answer);

// The most a question of this weight class is worth: the denominator of every mark.
int MaxPoints(int weightClass);

// The answer after one more click: scale 2 cycles 1,2; scales 3 and 4 cycle 1..4; scale 5 cycles
// 1..5; any other scale keeps its answer.
int NextAnswer(int answerScale, int answer);

// Text line of option `answer` of a scale (0 when the scale has no such option) and the star
// string shown beside it.
int OptionTextLine(int answerScale, int answer);
std::string StarString(int answerScale, int answer);

// A question line of cuestion: character 1 the weight class, 2 the answer scale, 3-50 the text.
struct QuestionLine {
  int weightClass = 0;
  int answerScale = 0;
  std::string text;
};
QuestionLine ParseQuestionLine(const std::string& line);

// Per-question state of a running questionnaire, for questions 1..1100.
struct EsoAnswers {
  std::array<std::uint8_t, kEsoQuestionCapacity + 1> weightClass{};
  std::array<std::uint8_t, kEsoQuestionCapacity + 1> answerScale{};
  std::array<std::uint8_t, kEsoQuestionCapacity + 1> answer{};  // 1..5; 0 before filling

  // Load question q from its cuestion line with the starting answer 1.
  void Fill(int q, const std::string& cuestionLine);
};

// score[q] for q = 1..shownQuestions; every other entry 0.
using QuestionScores = std::array<int, kEsoQuestionCapacity + 1>;
QuestionScores ScoreAnswers(const EsoAnswers& answers, int shownQuestions);

// Overall mark out of 10 over the first part (questions 1..35).
double OverallMark(const EsoAnswers& answers, const QuestionScores& scores);

// Marks of groups 1..20 of the full sheet: over all members, and over the members beyond the
// first part only. A group without members has mark 0.
struct GroupMarks {
  std::array<double, GroupTable::kRows + 1> whole{};
  std::array<double, GroupTable::kRows + 1> secondPart{};
};
GroupMarks FullSheetMarks(const GroupTable& groups, const EsoAnswers& answers,
                          const QuestionScores& scores);

// Mark of aptitude area `area` in the short sheet, counting only members up to shownQuestions.
// `defined` is false when no member is shown (the area is then not weak).
struct AreaMark {
  double mark = 0.0;
  bool defined = false;
};
AreaMark ShortAreaMark(const GroupTable& groups, int area, const EsoAnswers& answers,
                       const QuestionScores& scores, int shownQuestions);

// First aptitude area (14..19) whose short-sheet mark is below 6.0, or 0 when none is weak.
int FirstWeakShortArea(const GroupTable& groups, const EsoAnswers& answers,
                       const QuestionScores& scores, int shownQuestions);

// Areas (14..19, in order) whose full-sheet mark is below 6.0.
std::vector<int> WeakAreas(const GroupMarks& marks);

// itinerar lines holding the advice texts of a weak area.
std::vector<int> AdviceLinesOfArea(int area);

// The texts of the short sheet as text line numbers (0 = empty line). s5 is the default line 125
// unless the second-chance texts take its place.
struct ShortVerdict {
  std::array<int, 4> lines{};  // s1..s4
  bool showDefaultLine = true; // s5 = "   " + text line 125
  int closingLine = 0;         // s6
  bool passed = false;         // the new FirstPartPassed
};
// `graceAvailable` is cleared when the second-chance texts are used. The mark is judged as the
// sheet shows it (ShownMark).
ShortVerdict ShortSheetVerdict(double overall, bool anyWeakArea, bool& graceAvailable);

// A mark as the sheets show it: width 4, one decimal (" 7.3", "10.0").
std::string FormatMark(double mark);
// The value of the mark as shown: what every verdict compares, so the text beside a mark never
// contradicts the figure.
double ShownMark(double mark);

// ---------------------------------------------------------------------------------------------
// Ranking

// Item numbers 1..marks.size() ordered by mark, best first, with the program's bubble sort:
// passes i = 1..n-1, j from n down to i+1, exchanging neighbours when the upper one is smaller.
// Equal marks keep their order.
std::vector<int> BubbleRank(const std::vector<double>& marks);

// Ranking of groups 1..13 by the full-sheet marks.
std::vector<int> RankGroups(const std::array<double, GroupTable::kRows + 1>& marks);

// The second recommendation: the last group in 1..13 whose itinerar name agrees in its first 20
// characters with the name of `bestSecondPartGroup`. `names[k]` is itinerar line k.
int SecondChoiceGroup(const std::array<std::string, kRankedGroups + 1>& names,
                      int bestSecondPartGroup);

// The recommendation sentence of a group, built from the six labels (itinerar lines 22..27,
// each cut to 35 characters): labels[0] = line 22 ... labels[5] = line 27.
std::string RecommendationSentence(int group, const std::array<std::string, 6>& labels);

// Line 11 of the full sheet: empty when first is 1 or 10 or when one sentence contains the other,
// otherwise text line 123 + " " + sentence(second). `secondChoiceType` becomes the group whose
// picture goes with it (0 when the line is empty).
std::string SecondRecommendationLine(int first, int second,
                                     const std::array<std::string, 6>& labels,
                                     const std::string& textLine123, int& secondChoiceType);

// ---------------------------------------------------------------------------------------------
// Advice questionnaire (qualities and interests against the twelve itinerary groups)

constexpr int kAdviceGroups = 12;

// The selected statement numbers: every ticked item in order, and for qualities the levels that a
// ticked level implies (6 implies 5 and 4, 5 implies 4, 3 implies 2 and 1, 2 implies 1) when they
// are not ticked themselves. ticked[i] is item i (index 0 unused).
std::vector<int> AdviceSelection(const std::vector<bool>& ticked, bool qualities);

struct AdviceResult {
  std::array<double, kAdviceGroups + 1> marks{};  // group order, 1..12
  std::vector<int> ranking;                       // groups 1..12 best first
};

// Marks of the twelve groups for one list. For qualities the weighted statements add to the
// score and to the denominator. A group whose denominator is 0 gets mark 0.
AdviceResult ScoreGroups(const std::vector<bool>& ticked, const GroupTable& groups,
                         bool qualities);

// The average of the qualities and interests marks, ranked.
AdviceResult AverageGroups(const std::array<double, kAdviceGroups + 1>& qualityMarks,
                           const std::array<double, kAdviceGroups + 1>& interestMarks);

// Quality statements with a fixed meaning: the two ladders of levels and the weighted ones.
bool IsHeavyQuality(int statement);   // 3, 6, 7: +3
bool IsWeightedQuality(int statement);  // 2, 5, 8..12, 36, 80: +2

}  // namespace catalog
