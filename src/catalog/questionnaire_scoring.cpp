#include "catalog/questionnaire_scoring.h"

#include <cstdio>
#include <cstdlib>

namespace catalog {

namespace {

std::string TrimTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

int LenientDigit(char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; }

int QuestionPoints(int weightClass, int answerScale, int answer) {
  if (answer <= 1) return 0;
  if (answerScale == 2 && answer == 2) {
    switch (weightClass) {
      case 2: return 3;
      case 3: return 5;
      case 4: return 7;
      case 5: return 10;
      case 8: return 20;
      case 9: return 30;
      default: return 0;
    }
  }
  if (answer > 5) return 0;
  // Answers 2..5 of the other scales, one row per weight class.
  static const int kPoints[][4] = {
      {1, 2, 3, 0},      // class 2
      {1, 3, 5, 0},      // class 3
      {2, 5, 7, 0},      // class 4
      {4, 7, 10, 0},     // class 5
      {5, 10, 15, 20},   // class 8
      {8, 16, 23, 30},   // class 9
  };
  int row;
  switch (weightClass) {
    case 2: row = 0; break;
    case 3: row = 1; break;
    case 4: row = 2; break;
    case 5: row = 3; break;
    case 8: row = 4; break;
    case 9: row = 5; break;
    default: return 0;
  }
  return kPoints[row][answer - 2];
}

int MaxPoints(int weightClass) {
  switch (weightClass) {
    case 2: return 3;
    case 3: return 5;
    case 5: return 10;
    case 8: return 20;
    case 9: return 30;
    default: return 7;
  }
}

int NextAnswer(int answerScale, int answer) {
  int top;
  switch (answerScale) {
    case 2: top = 2; break;
    case 3:
    case 4: top = 4; break;
    case 5: top = 5; break;
    default: return answer;
  }
  return answer >= top ? 1 : answer + 1;
}

int OptionTextLine(int answerScale, int answer) {
  switch (answerScale) {
    case 2: return (answer >= 1 && answer <= 2) ? 139 + answer : 0;
    case 3: return (answer >= 1 && answer <= 4) ? 135 + answer : 0;
    case 4: return (answer >= 1 && answer <= 4) ? 131 + answer : 0;
    case 5:
    case 6: return (answer >= 1 && answer <= 5) ? 126 + answer : 0;
    default: return 0;
  }
}

std::string StarString(int answerScale, int answer) {
  static const char* const kTwo[] = {"", "***"};
  static const char* const kFour[] = {"", "*", "**", "***"};
  static const char* const kFive[] = {"", "*", "*", "**", "***"};
  switch (answerScale) {
    case 2: return (answer >= 1 && answer <= 2) ? kTwo[answer - 1] : "";
    case 3:
    case 4: return (answer >= 1 && answer <= 4) ? kFour[answer - 1] : "";
    case 5:
    case 6: return (answer >= 1 && answer <= 5) ? kFive[answer - 1] : "";
    default: return "";
  }
}

QuestionLine ParseQuestionLine(const std::string& line) {
  QuestionLine q;
  q.weightClass = line.size() > 0 ? LenientDigit(line[0]) : 0;
  q.answerScale = line.size() > 1 ? LenientDigit(line[1]) : 0;
  q.text = line.size() > 2 ? line.substr(2, 48) : std::string();
  return q;
}

void EsoAnswers::Fill(int q, const std::string& cuestionLine) {
  if (q < 1 || q > kEsoQuestionCapacity) return;
  const QuestionLine parsed = ParseQuestionLine(cuestionLine);
  weightClass[q] = static_cast<std::uint8_t>(parsed.weightClass);
  answerScale[q] = static_cast<std::uint8_t>(parsed.answerScale);
  answer[q] = 1;
}

QuestionScores ScoreAnswers(const EsoAnswers& answers, int shownQuestions) {
  QuestionScores scores{};
  if (shownQuestions > kEsoQuestionCapacity) shownQuestions = kEsoQuestionCapacity;
  for (int q = 1; q <= shownQuestions; ++q)
    scores[q] = QuestionPoints(answers.weightClass[q], answers.answerScale[q], answers.answer[q]);
  return scores;
}

double OverallMark(const EsoAnswers& answers, const QuestionScores& scores) {
  double total = 0.0;
  double maximum = 0.01;
  for (int q = 1; q <= kFirstPartQuestions; ++q) {
    total += scores[q];
    maximum += MaxPoints(answers.weightClass[q]);
  }
  return total * 10.0 / maximum;
}

GroupMarks FullSheetMarks(const GroupTable& groups, const EsoAnswers& answers,
                          const QuestionScores& scores) {
  GroupMarks marks;
  for (int k = 1; k <= GroupTable::kRows; ++k) {
    double a = 0.0, m = 0.05, b = 0.0, c = 0.05;
    const int n = groups.Count(k);
    for (int j = 1; j <= n && j < GroupTable::kCells; ++j) {
      const int q = groups.Member(k, j);
      const int points = scores[q];
      const int most = MaxPoints(answers.weightClass[q]);
      a += points;
      m += most;
      if (q > kFirstPartQuestions) {
        b += points;
        c += most;
      }
    }
    marks.whole[k] = 10.0 * a / m;
    marks.secondPart[k] = 10.0 * b / c;
  }
  return marks;
}

AreaMark ShortAreaMark(const GroupTable& groups, int area, const EsoAnswers& answers,
                       const QuestionScores& scores, int shownQuestions) {
  AreaMark result;
  if (area < 1 || area > GroupTable::kRows) return result;
  double a = 0.0, m = 0.0;
  const int n = groups.Count(area);
  for (int j = 1; j <= n && j < GroupTable::kCells; ++j) {
    const int q = groups.Member(area, j);
    if (q > shownQuestions) continue;
    a += scores[q];
    m += MaxPoints(answers.weightClass[q]);
  }
  if (m > 0.0) {
    result.mark = 10.0 * a / m;
    result.defined = true;
  }
  return result;
}

int FirstWeakShortArea(const GroupTable& groups, const EsoAnswers& answers,
                       const QuestionScores& scores, int shownQuestions) {
  for (int k = kFirstArea; k <= kLastArea; ++k) {
    const AreaMark mark = ShortAreaMark(groups, k, answers, scores, shownQuestions);
    if (mark.defined && mark.mark < 6.0) return k;
  }
  return 0;
}

std::vector<int> WeakAreas(const GroupMarks& marks) {
  std::vector<int> weak;
  for (int k = kFirstArea; k <= kLastArea; ++k)
    if (marks.whole[k] < 6.0) weak.push_back(k);
  return weak;
}

std::vector<int> AdviceLinesOfArea(int area) {
  switch (area) {
    case 14: return {35, 36};
    case 15: return {37, 38, 39};
    case 16: return {40, 41};
    case 17: return {42, 43};
    case 18: return {44, 45};
    case 19: return {46, 47};
    default: return {};
  }
}

ShortVerdict ShortSheetVerdict(double overall, bool anyWeakArea, bool& graceAvailable) {
  overall = ShownMark(overall);
  ShortVerdict v;
  if (overall > 6.0) {
    v.lines = {142, 143, 0, 0};
    v.closingLine = 201;
  } else if (overall >= 5.0) {
    v.lines = {144, anyWeakArea ? 145 : 0, 0, 0};
    v.closingLine = 201;
  } else if (overall >= 4.4 && graceAvailable) {
    v.lines = {146, 147, 148, 149};
    v.showDefaultLine = false;
    graceAvailable = false;
  } else {
    v.lines = {150, 151, 0, 0};
    v.closingLine = 202;
  }
  v.passed = overall >= 5.0;
  return v;
}

std::string FormatMark(double mark) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%4.1f", mark);
  return buffer;
}

double ShownMark(double mark) { return std::strtod(FormatMark(mark).c_str(), nullptr); }

std::vector<int> BubbleRank(const std::vector<double>& marks) {
  const int n = static_cast<int>(marks.size());
  std::vector<double> m(marks);
  std::vector<int> order(n);
  for (int k = 0; k < n; ++k) order[k] = k + 1;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = n; j >= i + 1; --j) {
      // 1-based positions j-1 and j are indices j-2 and j-1.
      if (m[j - 2] < m[j - 1]) {
        std::swap(m[j - 2], m[j - 1]);
        std::swap(order[j - 2], order[j - 1]);
      }
    }
  }
  return order;
}

std::vector<int> RankGroups(const std::array<double, GroupTable::kRows + 1>& marks) {
  return BubbleRank(std::vector<double>(marks.begin() + 1, marks.begin() + 1 + kRankedGroups));
}

int SecondChoiceGroup(const std::array<std::string, kRankedGroups + 1>& names,
                      int bestSecondPartGroup) {
  if (bestSecondPartGroup < 1 || bestSecondPartGroup > kRankedGroups) return 0;
  const std::string key = names[bestSecondPartGroup].substr(0, 20);
  int found = 0;
  for (int k = 1; k <= kRankedGroups; ++k)
    if (names[k].substr(0, 20) == key) found = k;
  return found;
}

std::string RecommendationSentence(int group, const std::array<std::string, 6>& labels) {
  // labels[i] is itinerar line 22 + i.
  auto label = [&labels](int line) { return labels[line - 22]; };
  switch (group) {
    case 1: return TrimTrailingBlanks(label(27)) + " o " + label(26);
    case 2: return label(22);
    case 3: return label(26);
    case 4: return label(27);
    case 5:
    case 6:
    case 7: return label(24);
    case 8:
    case 9: return label(23);
    case 10: return TrimTrailingBlanks(label(24)) + " o " + label(23);
    case 11:
    case 12:
    case 13: return label(25);
    default: return std::string();
  }
}

std::string SecondRecommendationLine(int first, int second,
                                     const std::array<std::string, 6>& labels,
                                     const std::string& textLine123, int& secondChoiceType) {
  secondChoiceType = 0;
  if (first == 1 || first == 10) return std::string();
  const std::string a = RecommendationSentence(first, labels);
  const std::string b = RecommendationSentence(second, labels);
  if (a.find(b) != std::string::npos || b.find(a) != std::string::npos) return std::string();
  secondChoiceType = second;
  return textLine123 + " " + b;
}

bool IsHeavyQuality(int statement) {
  return statement == 3 || statement == 6 || statement == 7;
}

bool IsWeightedQuality(int statement) {
  switch (statement) {
    case 2: case 5: case 8: case 9: case 10: case 11: case 12: case 36: case 80:
      return true;
    default:
      return false;
  }
}

std::vector<int> AdviceSelection(const std::vector<bool>& ticked, bool qualities) {
  auto isTicked = [&ticked](int i) { return i < static_cast<int>(ticked.size()) && ticked[i]; };
  std::vector<int> selected;
  for (int i = 1; i < static_cast<int>(ticked.size()); ++i) {
    if (!ticked[i]) continue;
    selected.push_back(i);
    if (!qualities) continue;
    if (i == 6) {
      if (!isTicked(5)) selected.push_back(5);
      if (!isTicked(4)) selected.push_back(4);
    } else if (i == 5) {
      if (!isTicked(4)) selected.push_back(4);
    } else if (i == 3) {
      if (!isTicked(2)) selected.push_back(2);
      if (!isTicked(1)) selected.push_back(1);
    } else if (i == 2) {
      if (!isTicked(1)) selected.push_back(1);
    }
  }
  return selected;
}

AdviceResult ScoreGroups(const std::vector<bool>& ticked, const GroupTable& groups,
                         bool qualities) {
  const std::vector<int> selected = AdviceSelection(ticked, qualities);
  AdviceResult result;
  for (int g = 1; g <= kAdviceGroups; ++g) {
    const int n = groups.Count(g);
    double score = 0.01;
    double extra = 0.0;
    for (int s : selected) {
      for (int j = 1; j <= n && j < GroupTable::kCells; ++j) {
        const int member = groups.Member(g, j);
        if (member != s) continue;
        score += 1.0;
        if (!qualities) continue;
        if (IsHeavyQuality(member)) {
          score += 3.0;
          extra += 3.0;
        } else if (IsWeightedQuality(member)) {
          score += 2.0;
          extra += 2.0;
        }
      }
    }
    const double denominator = qualities ? n + extra : n;
    result.marks[g] = denominator > 0.0 ? score * 10.0 / denominator : 0.0;
  }
  result.ranking =
      BubbleRank(std::vector<double>(result.marks.begin() + 1, result.marks.end()));
  return result;
}

AdviceResult AverageGroups(const std::array<double, kAdviceGroups + 1>& qualityMarks,
                           const std::array<double, kAdviceGroups + 1>& interestMarks) {
  AdviceResult result;
  for (int g = 1; g <= kAdviceGroups; ++g)
    result.marks[g] = (qualityMarks[g] + interestMarks[g]) / 2.0;
  result.ranking =
      BubbleRank(std::vector<double>(result.marks.begin() + 1, result.marks.end()));
  return result;
}

}  // namespace catalog
