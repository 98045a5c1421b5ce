/*
 * The ESO itineraries questionnaire without widgets. It loads the cuestion and itinerar list files
 * next to the shared Grado Medio data, builds the short and full result sheets and the studies
 * list of a group, and fills the help texts with their timed reveal. The EsoQuestionnaire class
 * keeps the running state. Begin picks the variant. Start plans which grid rows get their
 * questions. Advance cycles one row's answer. ToggleResults scores the answers and builds a sheet,
 * storing the ranking and choices that GroupAtItem, PictureOfItem and FillSheet later read.
 * Continue moves a passed first part on to the whole questionnaire. Reset marks it left, so the
 * next Start asks whether to restart.
 */
#include "itinerarios/eso_questionnaire.h"

#include <algorithm>

#include "catalog/itinerary_icons.h"
#include "catalog/questionnaire_files.h"
#include "catalog/text_functions.h"

namespace itinerarios {

using catalog::Cut;
using catalog::TrimRight;

namespace {

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string Underscores() { return std::string(56, '_'); }
// Every line that ends on a sheet or in the titles list passes through here, so none is longer
// than kSheetLineWidth (60).
std::string SheetLine(const std::string& s) { return Cut(s, kSheetLineWidth); }

// PictureOfItem looks for exactly six leading blanks on item 9 to draw the first-choice picture
// there, so this value and that check must stay equal.
constexpr int kRecommendationIndent = 6;

// The text cut to at most n characters after its last whole word.
std::string CutAtWord(const std::string& text, int n) {
  // A text that already fits comes back as it is, trailing blanks included; only cut texts are
  // trimmed.
  if (static_cast<int>(text.size()) <= n) return text;
  std::string cut = text.substr(0, static_cast<size_t>(n));
  // When the character just past the cut is a blank, the cut already ends on a whole word.
  // Example: "Ciencias de la salud" with n = 10 gives "Ciencias d"; text[10] is 'e', so the cut
  // goes back to the blank at 8 and gives "Ciencias".
  if (text[static_cast<size_t>(n)] != ' ') {
    const size_t blank = cut.find_last_of(' ');
    // A first word longer than n has no blank to go back to and is cut inside.
    if (blank != std::string::npos) cut.resize(blank);
  }
  return TrimRight(cut);
}

// A recommendation on the sheet: after six blanks, or after fewer when the sentence would not
// fit whole; a sentence longer than the line loses its last words, never part of one.
// A cut sentence does not end on a joining word ("y", "o", "de"...): a last word of two letters or
// fewer goes.
std::string WithoutDanglingWord(const std::string& text) {
  const size_t blank = text.find_last_of(' ');
  // The length after the last blank is the last word's length. "Ciencias o" ends on a one-letter
  // word and becomes "Ciencias". A text with no blank, or whose last word has three or more
  // letters, is returned untouched.
  if (blank == std::string::npos || text.size() - blank - 1 > 2) return text;
  return TrimRight(text.substr(0, blank));
}

// "A (x) o A (y)" -> "A (x o y)": two options that begin with the same words name those words once.
std::string SharedStem(const std::string& sentence) {
  // Only the first " o " is considered; a sentence without one is returned unchanged.
  const size_t o = sentence.find(" o ");
  if (o == std::string::npos) return sentence;
  std::string a = sentence.substr(0, o);
  const std::string b = sentence.substr(o + 3);
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  // No common beginning, or one option being a prefix of the other, leaves the sentence as it is.
  if (n == 0 || n == a.size() || n == b.size()) return sentence;
  // Only options within one modality: the shared words reach into the brackets of both.
  const size_t stem = a.find_last_of(" (", n - 1);
  if (stem == std::string::npos || a.back() != ')' || b.back() != ')' ||
      a.substr(0, stem + 1).find('(') == std::string::npos)
    return sentence;
  // a's closing bracket goes, so a single ')' from b closes the joined brackets.
  a.pop_back();
  return a + " o " + b.substr(stem + 1);
}

std::string RecommendationLine(const std::string& sentence) {
  const std::string text = TrimRight(sentence);
  // A sentence of 60 characters or more gets no indent and is cut after its last whole word.
  if (static_cast<int>(text.size()) >= kSheetLineWidth) return CutAtWord(text, kSheetLineWidth);
  // The indent shrinks so the line stays within 60. A 57-character sentence gets 3 blanks, and a
  // 40-character one gets 6. Any sentence of 55 or more characters therefore loses the picture
  // PictureOfItem would place in six blanks.
  return Blanks(std::min(kRecommendationIndent, kSheetLineWidth - static_cast<int>(text.size()))) + text;
}

}  // namespace

// ------------------------------------------------------------------------------------ the files

std::array<std::string, 6> EsoFiles::SentenceLabels() const {
  std::array<std::string, 6> out;
  // Label slots 2..7 become entries 0..5; slot 1, the sheet title, is left out.
  for (int i = 0; i < 6; ++i) out[static_cast<size_t>(i)] = labels[static_cast<size_t>(i + 2)];
  return out;
}

std::array<std::string, catalog::kRankedGroups + 1> EsoFiles::GroupNames() const {
  std::array<std::string, catalog::kRankedGroups + 1> names;
  // Entry k is itinerar line k for k = 1..kRankedGroups; entry 0 stays empty.
  for (int k = 1; k <= catalog::kRankedGroups; ++k) names[static_cast<size_t>(k)] = itinerar[k];
  return names;
}

void PrepareItinerar(EsoFiles& files) {
  // Runs even when itinerar could not be read, taking whatever the table then holds.
  for (int slot = 1; slot <= 7; ++slot) files.labels[static_cast<size_t>(slot)] = Cut(files.itinerar[20 + slot], kLabelWidth);
  // The count is set to kItinerarCount whatever number of lines was actually read; itinerarLines
  // keeps the real number.
  files.itinerarCount = kItinerarCount;
}

void LoadEsoFiles(catalog::Readers& readers, const std::string& languageFolder, const std::string& root,
                  const std::array<int, 5>& centreCounts, EsoFiles& files, catalog::FpMediumData& gm) {
  if (auto n = readers.ReadListFile(languageFolder + "cuestion", files.cuestion, kQuestionWidth)) {
    // The count is capped at the grid's capacity, while RequireContent still checks every line
    // that was read.
    files.questionCount = std::min(*n, catalog::kEsoQuestionCapacity);
    readers.RequireContent(languageFolder + "cuestion", files.cuestion, 1, *n);
  }
  catalog::LoadGmQuestionnaire(readers, languageFolder + "cuesgm", gm.cuesgm);
  if (auto n = readers.ReadListFile(languageFolder + "itinerar", files.itinerar, kItinerarWidth))
    files.itinerarLines = *n;
  catalog::LoadFpMediumLanguageFiles(readers, languageFolder, gm);
  // The labels are prepared before the root files, so a DataError thrown from those still leaves
  // them in place.
  PrepareItinerar(files);
  catalog::LoadFpMediumRootFiles(readers, root, centreCounts, gm);
}

// ----------------------------------------------------------------------------------- the sheets

int GroupPicture(int group) { return catalog::ItineraryGroupIcon(group); }

std::vector<std::string> ShortSheetLines(const catalog::ShortVerdict& verdict, const EsoFiles& files,
                                         const LineText& text) {
  // A line number of 0 or less gives an empty line, not text(0); verdicts use 0 for "no line".
  auto line = [&text](int n) { return n > 0 ? text(n) : std::string(); };
  // Thirteen lines, of which indices 1 and 7 to 10 are never set and stay empty.
  std::vector<std::string> lines(13);
  lines[0] = Blanks(7) + Cut(files.itinerar[21], 49);
  lines[2] = text(124);
  for (int i = 0; i < 4; ++i) lines[static_cast<size_t>(3 + i)] = line(verdict.lines[static_cast<size_t>(i)]);
  // The default line is indented three blanks and cut to 43.
  lines[11] = verdict.showDefaultLine ? Cut("   " + text(125), 43) : std::string();
  lines[12] = line(verdict.closingLine);
  for (auto& l : lines) l = SheetLine(l);
  return lines;
}

FullSheet BuildFullSheet(const catalog::GroupMarks& marks, double overall, const EsoFiles& files,
                         const LineText& text) {
  FullSheet sheet;
  const auto& it = files.itinerar;
  const auto labels = files.SentenceLabels();

  // The two rankings: all questions, and the second part alone.
  sheet.ranking = catalog::RankGroups(marks.whole);
  const std::vector<int> secondRanking = catalog::RankGroups(marks.secondPart);
  // A ranking entry is the group name cut to 45, followed by its mark, so the marks line up in the
  // fixed-pitch list.
  auto entry = [&it](int k, double mark) { return Cut(it[k], 45) + catalog::FormatMark(mark); };

  sheet.firstChoice = sheet.ranking[0];
  const int second = catalog::SecondChoiceGroup(files.GroupNames(), secondRanking[0]);
  int secondChoice = 0;
  // secondChoice is written through the last argument; an empty line means there is no second
  // recommendation.
  const std::string secondLine =
      catalog::SecondRecommendationLine(sheet.firstChoice, second, labels, text(123), secondChoice);
  sheet.secondChoice = secondChoice;

  std::vector<std::string>& l = sheet.lines;
  l.push_back(Blanks(7) + it[21]);                                          // 1
  l.push_back("");                                                          // 2
  l.push_back(text(124));                                                   // 3
  // The verdict goes by the mark as printed, so a 4.96 shown as "5.0" is not told it is below 5.
  const double shown = catalog::ShownMark(overall);
  l.push_back(text(shown >= 5.0 ? 142 : 146));                              // 4
  l.push_back(text(shown >= 5.0 ? 143 : 147));                              // 5
  l.push_back(text(152) + " " + catalog::FormatMark(shown));                // 6
  l.push_back(Underscores());                                               // 7
  l.push_back("");                                                          // 8
  l.push_back(text(153));                                                   // 9
  l.push_back(RecommendationLine(catalog::RecommendationSentence(sheet.firstChoice, labels)));  // 10
  // 11: text line 123 and the second sentence. When both do not fit after the indent, the indent
  // goes, then the end of the sentence: the label says what the line is and always stays.
  if (secondLine.empty())
    l.push_back("");
  else if (kRecommendationIndent + TrimRight(secondLine).size() <= static_cast<size_t>(kSheetLineWidth))
    l.push_back(Blanks(kRecommendationIndent) + TrimRight(secondLine));
  else {
    // Two options of one modality are named once ("Ciencias (opción Salud o Científica)"); only
    // if that is still too long does the end of the sentence go.
    const std::string label = TrimRight(text(123));
    // The line is rebuilt from the second choice's own sentence, so SharedStem works on the
    // options alone and the label stays in front. With joined at 58 characters, 6 + 58 > 60 but 58
    // fits, so the line goes out with no indent.
    const std::string joined = label + " " + SharedStem(TrimRight(catalog::RecommendationSentence(secondChoice, labels)));
    if (kRecommendationIndent + joined.size() <= static_cast<size_t>(kSheetLineWidth))
      l.push_back(Blanks(kRecommendationIndent) + joined);
    else if (joined.size() <= static_cast<size_t>(kSheetLineWidth))
      l.push_back(joined);
    else
      l.push_back(WithoutDanglingWord(CutAtWord(joined, kSheetLineWidth)));
  }
  l.push_back(Underscores());                                               // 12
  l.push_back("");                                                          // 13
  l.push_back(Blanks(8) + it[30]);                                          // 14
  l.push_back(catalog::Trim(it[33]) + Blanks(9) + catalog::Trim(it[32]));   // 15
  l.push_back("  " + text(240));                                            // 16
  for (int i = 0; i < 6; ++i) {                                             // 17-22
    const int g = sheet.ranking[static_cast<size_t>(i)];
    l.push_back(entry(g, marks.whole[static_cast<size_t>(g)]));
  }
  l.push_back("");                                                          // 23
  l.push_back("  " + text(394));                                            // 24
  for (int i = 0; i < 2; ++i) {                                             // 25-26
    const int g = secondRanking[static_cast<size_t>(i)];
    l.push_back(entry(g, marks.secondPart[static_cast<size_t>(g)]));
  }
  l.push_back(Underscores());                                               // 27
  l.push_back("");                                                          // 28
  l.push_back(it[34]);                                                      // 29
  const std::vector<int> weak = catalog::WeakAreas(marks);                  // 30...
  if (weak.empty()) {
    l.push_back(it[48]);
    l.push_back(it[49]);
  } else {
    for (int area : weak)
      for (int n : catalog::AdviceLinesOfArea(area)) l.push_back(it[n]);
  }
  l.push_back("");
  l.push_back(it[50]);
  l.push_back("");
  l.push_back(it[51]);
  l.push_back(it[52]);
  for (auto& line : l) line = SheetLine(line);
  return sheet;
}

std::vector<std::string> StudiesOfGroup(int group, const catalog::UniversityData& u, const EsoFiles& files,
                                        const LineText& text) {
  std::vector<std::string> lines;
  // The three leading blanks make the titles panel's HeadingDelegate show the name bold in maroon.
  lines.push_back("   " + files.itinerar[group]);
  // Groups 11 and 12 get no Grado Superior section, and group 13 gets no degrees section.
  if (group != 11 && group != 12) {
    lines.push_back("");
    lines.push_back("- " + text(80));
    // Titles are read only as far as all three counts allow, so a short row table or line table
    // limits the list.
    const int titles = std::min(u.fp.count, std::min(u.fpRows.count, catalog::TitleRows::kRows));
    for (int t = 1; t <= titles; ++t) {
      const auto& row = u.fpRows.rows[static_cast<size_t>(t)];
      for (int f = 0; f < 4; ++f)
        if (row[static_cast<size_t>(f)] == group) lines.push_back(Cut(u.fp.lines[t], 60));
    }
  }
  if (group != 13) {
    lines.push_back("");
    lines.push_back("- " + text(84) + " " + text(46));
    // Records start at index 1, so at most size - 1 of them are read, however large degreeCount
    // is.
    const int degrees = std::min(u.degreeCount, static_cast<int>(u.records.size()) - 1);
    for (int d = 1; d <= degrees; ++d) {
      const catalog::DegreeRecord& r = u.records[static_cast<size_t>(d)];
      if (r.itinerary1 == group || r.itinerary2 == group) lines.push_back(u.degrees[d]);
    }
  }
  if (group == 11)
    for (int n : {386, 0, 387, 388, 389}) lines.push_back(n ? text(n) : std::string());
  for (auto& l : lines) l = SheetLine(l);
  return lines;
}

std::string StudentHeaderFor(const std::string& name) {
  return Cut(Cut(name, 45) + "  -  " + "4" + ".\xba de ESO", 45);
}

// ------------------------------------------------------------------------------ the help panel

void FillHelpTexts(int set, std::array<std::string, kHelpLabels + 1>& texts, const LineText& text) {
  auto fill = [&](int first, int count) {
    for (int i = 1; i <= kHelpLabels; ++i)
      texts[static_cast<size_t>(i)] = i <= count ? text(first + i - 1) : std::string();
  };
  switch (set) {
    case 20: fill(22, 7); break;
    case 31: fill(207, 6); break;
    case 32: fill(213, 8); break;
    // Set 30 and any unlisted number leave the texts untouched, so the panel replays what it
    // showed before.
    default: break;  // 30: the texts already there
  }
}

HelpTimer::Step HelpTimer::Tick() {
  Step s;
  // c_ and k_ rise together and are reset together. Ticks 1..8 give label n, text n and frame n -
  // 1 (0..7).
  ++c_;
  if (c_ > kHelpLabels) {
    // The ninth tick stops the timer and rewinds, so a restarted timer begins again at label 1.
    s.stop = true;
    c_ = k_ = 0;
    return s;
  }
  // The panel's children after the figure are its eight labels, in order.
  ++k_;
  s.label = c_;
  s.text = k_;
  s.frame = k_ - 1;
  return s;
}

// ------------------------------------------------------------------------- the questionnaire

EsoQuestionnaire::EsoQuestionnaire(const EsoFiles& files, const catalog::GroupTable& groups, LineText text,
                                   std::string& studentHeader)
    : files_(files), groups_(groups), text_(std::move(text)), studentHeader_(studentHeader) {}

void EsoQuestionnaire::Begin(bool firstPartOnly) {
  // FirstPartPassed is cleared at each start, while GraceAvailable carries over until a restart is
  // accepted in Start.
  QuestionnaireActive = true;
  ShownQuestions = firstPartOnly ? catalog::kFirstPartQuestions : files_.questionCount;
  ShortQuestionnaire = firstPartOnly;
  FirstPartPassed = false;
}

EsoQuestionnaire::GridPlan EsoQuestionnaire::Start(const std::function<bool()>& askRestart) {
  ResultsShown = false;
  // Only a questionnaire that was left with its grid still filled asks the question. A missing
  // askRestart counts as no.
  if (QuestionnaireLeft && GridFilled) {
    if (askRestart && askRestart()) {
      QuestionnaireLeft = false;
      GridFilled = false;
      studentHeader_.clear();
      // A fresh start clears the shared sheet heading and gives back the second chance.
      GraceAvailable = true;
    } else {
      // Declining keeps every answer and widens the grid to the whole questionnaire.
      ShownQuestions = files_.questionCount;
      ShortQuestionnaire = false;
    }
  }
  ShownQuestions = std::clamp(ShownQuestions, 0, catalog::kEsoQuestionCapacity);
  GridPlan plan;
  // After a passed first part, set 30 keeps the help already shown; otherwise set 31 shows the
  // answering help.
  plan.helpSet = FirstPartPassed ? 30 : 31;
  plan.rowCount = ShownQuestions + 1;
  // A fresh grid after a passed first part fills only the second-part rows and scrolls there; the
  // first-part answers stay in `answers`.
  if (!GridFilled) {
    GridFilled = true;
    plan.freshGrid = true;
    if (FirstPartPassed) {
      plan.fillFrom = catalog::kFirstPartQuestions + 1;
      plan.fillTo = files_.questionCount;
      plan.topRow = catalog::kFirstPartQuestions + 1;
    } else {
      plan.fillFrom = 1;
      plan.fillTo = ShownQuestions;
    }
    // filledRows_ remembers how far the grid holds questions, so a later Start adds only the
    // missing rows.
    filledRows_ = plan.fillTo;
  } else if (filledRows_ < ShownQuestions) {
    // The grid kept from a first-part questionnaire has no questions beyond the first part yet:
    // they are added with the starting answer, the answers given stay.
    plan.fillFrom = filledRows_ + 1;
    plan.fillTo = ShownQuestions;
    filledRows_ = ShownQuestions;
  }
  // The defaults 1 and 0 make an empty range, so a grid kept whole fills nothing and the given
  // answers are not reset.
  for (int q = plan.fillFrom; q <= plan.fillTo; ++q) answers.Fill(q, files_.cuestion[q]);
  return plan;
}

std::string EsoQuestionnaire::QuestionText(int q) const {
  // Only the parsed question text is shown, cut to 60 characters.
  return Cut(catalog::ParseQuestionLine(files_.cuestion[q]).text, 60);
}

std::optional<EsoQuestionnaire::AnswerCells> EsoQuestionnaire::Advance(int q, bool mouse) {
  // A row outside 1..ShownQuestions or beyond the capacity gives no cells, and no answer changes.
  if (q < 1 || q > ShownQuestions || q > catalog::kEsoQuestionCapacity) return std::nullopt;
  const int scale = answers.answerScale[static_cast<size_t>(q)];
  // The answer steps to the next one its scale allows, and the grid shows the new value.
  const int answer = catalog::NextAnswer(scale, answers.answer[static_cast<size_t>(q)]);
  answers.answer[static_cast<size_t>(q)] = static_cast<std::uint8_t>(answer);
  AnswerCells cells;
  const int line = catalog::OptionTextLine(scale, answer);
  // An answer without an option text leaves cell 1 empty.
  cells.option = line > 0 ? Cut(text_(line), 12) : std::string();
  cells.stars = catalog::StarString(scale, answer);
  cells.setStars = mouse;
  return cells;
}

EsoQuestionnaire::View EsoQuestionnaire::ToggleResults() {
  // A second press goes back to the grid without scoring again.
  if (ResultsShown) {
    ResultsShown = false;
    return View::Grid;
  }
  ResultsShown = true;
  // Only the questions on show are scored, so a first-part sheet ignores the rest.
  const catalog::QuestionScores scores = catalog::ScoreAnswers(answers, ShownQuestions);
  overall = catalog::OverallMark(answers, scores);
  if (ShortQuestionnaire) {
    // The short sheet's verdict weighs the overall mark, whether any short area is weak, and
    // whether the second chance remains.
    const bool weak = catalog::FirstWeakShortArea(groups_, answers, scores, ShownQuestions) != 0;
    const catalog::ShortVerdict verdict = catalog::ShortSheetVerdict(overall, weak, GraceAvailable);
    // Passing here is what lets Continue, and later Start, move on to the second part.
    FirstPartPassed = verdict.passed;
    ShownLines = ShortSheetLines(verdict, files_, text_);
    return View::ShortSheet;
  }
  const catalog::GroupMarks marks = catalog::FullSheetMarks(groups_, answers, scores);
  FullSheet sheet = BuildFullSheet(marks, overall, files_, text_);
  // The ranking and choices are stored only for a full sheet. A later short sheet leaves them as
  // they were, which is why GroupAtItem and PictureOfItem check ShortQuestionnaire.
  Ranking = sheet.ranking;
  FirstChoiceType = sheet.firstChoice;
  SecondChoiceType = sheet.secondChoice;
  BoldLines = sheet.bold;
  ResultLines = std::move(sheet.lines);
  ResultCount = static_cast<int>(ResultLines.size());
  ShownLines = ResultLines;
  return View::FullSheet;
}

bool EsoQuestionnaire::Continue() {
  // Without a passed first part nothing changes; the form then offers the Grado Medio
  // questionnaire instead.
  if (!FirstPartPassed) return false;
  QuestionnaireLeft = false;
  // Clearing GridFilled makes the next Start plan a fresh grid from the first second-part
  // question.
  GridFilled = false;
  ShortQuestionnaire = false;
  ShownQuestions = files_.questionCount;
  return true;
}

bool EsoQuestionnaire::Reset(bool inAssistant) {
  QuestionnaireActive = false;
  // Marking it left is what makes the next Start ask whether to restart.
  QuestionnaireLeft = true;
  return inAssistant && FirstPartPassed;
}

int EsoQuestionnaire::GroupAtItem(int item) const {
  if (ShortQuestionnaire || !ResultsShown) return 0;
  const int line = item + 1;
  if (line < 17 || line > 22 || static_cast<int>(Ranking.size()) < 6) return 0;
  return Ranking[static_cast<size_t>(line - 17)];
}

bool EsoQuestionnaire::HintAt(int y, int h, int t) const {
  if (ShortQuestionnaire || !ResultsShown) return false;
  // Items 16 - t to 21 - t span these pixels. With h = 20 and t = 0, y runs from 320 to 440.
  return y >= (16 - t) * h && y <= (22 - t) * h;
}

std::optional<EsoQuestionnaire::ItemPicture> EsoQuestionnaire::PictureOfItem(int item) const {
  // Fewer than six ranked groups means no full sheet has been built yet, so there are no pictures.
  if (ShortQuestionnaire || Ranking.size() < 6) return std::nullopt;
  ItemPicture p;
  if (item == 9) {
    // The picture stands in the line's six leading blanks; a line that needed them has none.
    if (ShownLines.size() < 10 || ShownLines[9].compare(0, 6, Blanks(6)) != 0) return std::nullopt;
    p = {GroupPicture(FirstChoiceType), 50, 75};
  } else if (item >= 16 && item <= 21) {
    p = {GroupPicture(Ranking[static_cast<size_t>(item - 16)]), 0, 20};
  } else if (item == 24) {
    p = {GroupPicture(SecondChoiceType != 0 ? SecondChoiceType : FirstChoiceType), 0, 20};
  } else {
    return std::nullopt;
  }
  // GroupPicture gives -1 for a group outside 1..13.
  if (p.icon < 0) return std::nullopt;
  return p;
}

void EsoQuestionnaire::OpenStudies(int group, const catalog::UniversityData& u) {
  TitleLines = StudiesOfGroup(group, u, files_, text_);
}

std::optional<int> EsoQuestionnaire::FillSheet(catalog::PrintLines& lines, catalog::BoldLines& bold) const {
  if (!QuestionnaireActive) return std::nullopt;
  // Result line i goes to entry i + 1 after the heading and an empty entry, so the count is capped
  // one below the last entry.
  const int count = std::min(ResultCount, catalog::PrintLines::kLastEntry - 1);
  lines.Set(0, studentHeader_);
  lines.Set(1, "");
  for (int i = 1; i <= count; ++i) lines.Set(i + 1, ResultLines[static_cast<size_t>(i - 1)]);
  bold.Clear();
  for (int b : BoldLines) bold.Add(b);
  // The value is the index of the last entry written. With 40 result lines, entries 0..41 are
  // filled and 41 is returned.
  return count + 1;
}

int EsoQuestionnaire::FillTitlesSheet(catalog::PrintLines& lines) const {
  const int count = std::min(static_cast<int>(TitleLines.size()), catalog::PrintLines::kLastEntry);
  // An empty titles panel writes nothing and returns 0, so nothing is printed.
  if (count == 0) return 0;
  lines.Set(0, TitleLines[0]);
  lines.Set(1, Cut(Blanks(13) + text_(190), 28));
  for (int i = 2; i <= count; ++i) lines.Set(i, TitleLines[static_cast<size_t>(i - 1)]);
  return count;
}

void EsoQuestionnaire::ShowHelp(int set) { FillHelpTexts(set, HelpTexts, text_); }

}  // namespace itinerarios
