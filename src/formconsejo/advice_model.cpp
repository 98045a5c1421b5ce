#include "formconsejo/advice_model.h"

#include <algorithm>

#include "catalog/itinerary_icons.h"
#include "catalog/text_functions.h"

namespace formconsejo {

using catalog::Cut;
using catalog::FitWidth;
using catalog::Mid;

namespace {

constexpr int kArtsGroup = 11;  // its studies carry the note on artistic teachings
constexpr int kUnderscores = 29;

}  // namespace

// ============================================================================ small pieces

int GroupPicture(int group) { return group >= 1 && group <= kGroups ? catalog::ItineraryGroupIcon(group) : -1; }

std::string ResultLine(const std::string& groupName, double mark) {
  return FitWidth(groupName, kResultNameWidth) + catalog::FormatMark(mark);
}

ResultCells SplitResultLine(const std::string& line) {
  return {Mid(line, 1, kResultNameWidth), Mid(line, kResultNameWidth + 1, 4)};
}

std::array<int, 9> HelpSetLines(int set) {
  std::array<int, 9> slot{};
  auto run = [&slot](int firstSlot, int lastSlot, int firstLine) {
    for (int s = firstSlot; s <= lastSlot; ++s) slot[static_cast<size_t>(s)] = firstLine + s - firstSlot;
  };
  switch (set) {
    case kHelpQualities:
      slot[1] = 355;
      run(2, 8, 357);
      break;
    case kHelpInterests:
      slot[1] = 356;
      run(2, 8, 357);
      break;
    case kHelpMarks:
      run(1, 8, 364);
      break;
    case kHelpAverage:
      run(1, 7, 378);
      break;
    case kHelpPrinted:
      run(2, 5, 410);
      break;
    case kHelpAverageTooSoon:
      run(3, 5, 415);
      break;
    case kHelpSaved:
      run(1, 7, 22);
      break;
    default:
      break;
  }
  return slot;
}

// ============================================================================ studies of a group

std::vector<int> DegreesOfGroup(const catalog::UniversityData& u, int group) {
  std::vector<int> degrees;
  for (int d = 1; d <= u.degreeCount; ++d) {
    const catalog::DegreeRecord& r = u.Record(d);
    if (r.itinerary1 == group || r.itinerary2 == group) degrees.push_back(d);
  }
  return degrees;
}

std::vector<int> FpTitlesOfGroup(const catalog::UniversityData& u, int group) {
  std::vector<int> titles;
  const int last = std::min(u.fp.count, catalog::TitleRows::kRows);
  for (int t = 1; t <= last; ++t) {
    const auto& row = u.fpRows.rows[static_cast<size_t>(t)];
    for (int field = 0; field <= 3; ++field)
      if (row[static_cast<size_t>(field)] == group) titles.push_back(t);
  }
  return titles;
}

std::string GroupName(const catalog::UniversityData& u, int group) {
  return Cut(u.itineraries[group], kGroupNameWidth);
}

namespace {

// The arts note that stands for the FP heading of group 11.
void AddArtsNote(std::vector<std::string>& out, const LineText& text) {
  out.push_back(text(386));
  out.emplace_back();
  for (int line : {387, 388, 389}) out.push_back(text(line));
}

}  // namespace

std::vector<std::string> StudiesOfGroup(const catalog::UniversityData& u, int group, const LineText& text) {
  std::vector<std::string> out;
  out.push_back(GroupName(u, group));
  out.push_back(std::string(kStatementWidth, ' '));
  out.push_back(Cut(text(327) + std::string(12, ' '), kStatementWidth));
  for (int d : DegreesOfGroup(u, group)) out.push_back(u.degrees[d]);
  if (group == kArtsGroup) {
    AddArtsNote(out, text);
  } else {
    out.push_back(std::string(kStatementWidth, ' '));
    out.push_back(text(326) + std::string(12, ' '));
  }
  for (int t : FpTitlesOfGroup(u, group)) out.push_back(Cut(u.fp.lines[t], kStatementWidth));
  return out;
}

// ============================================================================ the questionnaire

AdviceModel::AdviceModel(const catalog::UniversityData& u, const catalog::FixedTextTable& qualities,
                         int qualityCount, const catalog::FixedTextTable& interests, int interestCount,
                         LineText text)
    : u_(u),
      qualities_(qualities),
      interests_(interests),
      qualityCount_(std::max(0, qualityCount)),
      interestCount_(std::max(0, interestCount)),
      text_(std::move(text)) {}

std::string AdviceModel::Statement(bool qualities, int i) const {
  if (i < 1 || i > StatementCount(qualities)) return std::string();
  return qualities ? qualities_[i] : interests_[i];
}

void AdviceModel::Toggle(int item) {
  std::vector<bool>& ticks = QualitiesMode ? qualityTicks_ : interestTicks_;
  if (item >= 1 && item < static_cast<int>(ticks.size())) ticks[static_cast<size_t>(item)] = !ticks[static_cast<size_t>(item)];
}

void AdviceModel::SetTick(int item, bool ticked) {
  std::vector<bool>& ticks = QualitiesMode ? qualityTicks_ : interestTicks_;
  if (item >= 1 && item < static_cast<int>(ticks.size())) ticks[static_cast<size_t>(item)] = ticked;
}

bool AdviceModel::Showing() {
  StudentName.clear();
  return QualitiesLoaded || InterestsLoaded;
}

void AdviceModel::StartAgain(bool inAssistant) {
  view_.MenucuaDone = view_.MenuGusDone = view_.MenuMediaDone = false;
  if (inAssistant) view_.ListCua = view_.Listint = false;
  QualitiesLoaded = false;
  InterestsLoaded = false;
}

void AdviceModel::HideResults() {
  view_.revisa = false;
  view_.ListResul = false;
  view_.PanelResCon = false;
}

void AdviceModel::ChooseQualities() {
  view_.MenucuaDone = true;
  help_ = kHelpQualities;
  QualitiesMode = true;
  view_.Menucua = true;
  view_.MenuGus = view_.MenuMedia = view_.MenuRetroCon = false;
  HideResults();
  view_.Listint = false;
  view_.VerResul = true;
  view_.ListCua = true;
  if (!QualitiesLoaded) {
    qualityTicks_.assign(static_cast<size_t>(qualityCount_) + 1, false);
    ++qualityFills_;
    QualitiesLoaded = true;
  }
}

void AdviceModel::ChooseInterests() {
  view_.MenuGusDone = true;
  help_ = kHelpInterests;
  QualitiesMode = false;
  view_.MenuGus = true;
  view_.Menucua = view_.MenuMedia = view_.MenuRetroCon = false;
  HideResults();
  view_.ListCua = false;
  view_.VerResul = true;
  view_.Listint = true;
  if (!InterestsLoaded) {
    interestTicks_.assign(static_cast<size_t>(interestCount_) + 1, false);
    ++interestFills_;
    InterestsLoaded = true;
  }
}

std::vector<std::string> AdviceModel::RankedLines(const catalog::AdviceResult& result) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kGroups; ++r) {
    const int g = result.ranking[static_cast<size_t>(r - 1)];
    AdviceRanking[static_cast<size_t>(r)] = g;
    lines.push_back(ResultLine(GroupName(u_, g), result.marks[static_cast<size_t>(g)]));
  }
  return lines;
}

void AdviceModel::ShowGrid(ResultKind kind, const std::string& title) {
  shown_ = kind;
  gridTitle_ = title;
  view_.PanelResCon = true;
  view_.ListCua = view_.Listint = false;
  view_.ListResul = true;
}

void AdviceModel::ShowMarks() {
  view_.VerResul = false;
  view_.revisa = true;
  view_.acabarCua = true;
  help_ = kHelpMarks;
  if (QualitiesMode) {
    const catalog::AdviceResult result = catalog::ScoreGroups(qualityTicks_, u_.qualityGroups, true);
    QualityScores = result.marks;
    QualityLines = RankedLines(result);
    ShowGrid(ResultKind::Qualities, text_(286) + "    " + text_(279));
  } else {
    const catalog::AdviceResult result = catalog::ScoreGroups(interestTicks_, u_.interestGroups, false);
    InterestScores = result.marks;
    InterestLines = RankedLines(result);
    ShowGrid(ResultKind::Interests, text_(286) + "    " + text_(280));
  }
}

bool AdviceModel::ShowAverage() {
  if (!QualitiesLoaded || !InterestsLoaded) {
    help_ = kHelpAverageTooSoon;
    return false;
  }
  view_.MenuMediaDone = true;
  view_.MenuMedia = true;
  view_.Menucua = view_.MenuGus = view_.MenuRetroCon = false;
  view_.acabarCua = view_.ImpResul = view_.grabar = true;
  AverageLines = RankedLines(catalog::AverageGroups(QualityScores, InterestScores));
  help_ = kHelpAverage;
  ShowGrid(ResultKind::Average, text_(288));
  return true;
}

void AdviceModel::Review() {
  HideResults();
  view_.acabarCua = false;
  view_.PanelResul = false;
  view_.VerResul = true;
  view_.ListCua = QualitiesMode;
  view_.Listint = !QualitiesMode;
}

void AdviceModel::End() {
  view_.Menucua = view_.MenuGus = view_.MenuMedia = view_.MenuRetroCon = true;
  HideResults();
  view_.VerResul = view_.acabarCua = view_.PanelResul = view_.ImpResul = view_.grabar = false;
}

const std::vector<std::string>& AdviceModel::GridLines() const {
  static const std::vector<std::string> none;
  switch (shown_) {
    case ResultKind::Qualities: return QualityLines;
    case ResultKind::Interests: return InterestLines;
    case ResultKind::Average: return AverageLines;
    case ResultKind::None: break;
  }
  return none;
}

int AdviceModel::GroupOnRow(int row) const {
  if (row < 0 || row >= static_cast<int>(GridLines().size()) || row >= kGroups) return 0;
  return AdviceRanking[static_cast<size_t>(row + 1)];
}

bool AdviceModel::OpenStudies(int row) {
  const int g = GroupOnRow(row);
  if (g < 1 || g > kGroups) return false;
  studies_ = StudiesOfGroup(u_, g, text_);
  view_.PanelResul = true;
  view_.VerResul = false;
  return true;
}

void AdviceModel::CloseStudies() { view_.PanelResul = false; }

// ============================================================================ sheets

namespace {

// Up to 12 result lines, five blanks in front, from entry `first` on; missing ones stay empty.
void PutResults(catalog::PrintLines& lines, int first, const std::vector<std::string>& results) {
  for (int r = 0; r < kGroups; ++r)
    lines.Set(first + r, r < static_cast<int>(results.size()) ? "     " + results[static_cast<size_t>(r)] : "");
}

}  // namespace

int AdviceModel::BuildFirstSheet(catalog::PrintLines& lines, catalog::BoldLines& bold) const {
  for (int e = 0; e <= kFirstSheetLast; ++e) lines.Set(e, "");
  lines.Set(0, text_(284) + StudentName);
  lines.Set(1, text_(596) + " " + text_(597));
  lines.Set(3, std::string(26, ' ') + text_(279));
  PutResults(lines, 5, QualityLines);
  lines.Set(19, std::string(26, ' ') + text_(280));
  PutResults(lines, 21, InterestLines);
  lines.Set(35, std::string(11, ' ') + text_(285));
  PutResults(lines, 37, AverageLines);
  lines.Set(50, std::string(44, ' ') + text_(598));
  bold.Clear();
  for (int b : {3, 19, 35}) bold.Add(b);
  return kFirstSheetLast;
}

int AdviceModel::BuildSecondSheet(catalog::PrintLines& lines, catalog::BoldLines& bold, int start) const {
  constexpr int kLast = catalog::PrintLines::kLastEntry;
  int e = start;
  auto put = [&](const std::string& text) {
    if (e > kLast) return;
    lines.Set(e, text);
    ++e;
  };
  bold.Clear();
  put(text_(340));
  put("");
  for (int r = 1; r <= 3; ++r) {
    const int g = AdviceRanking[static_cast<size_t>(r)];
    if (g < 1 || g > kGroups) continue;
    if (e <= kLast) bold.Add(e);
    put(GroupName(u_, g));
    put("");
    put(text_(327));
    for (int d : DegreesOfGroup(u_, g)) put(" " + u_.degrees[d]);
    if (g == kArtsGroup) {
      std::vector<std::string> note;
      AddArtsNote(note, text_);
      for (const auto& line : note) put(line);
    } else {
      put("");
      put(text_(326));
    }
    for (int t : FpTitlesOfGroup(u_, g)) put(" " + Cut(u_.fp.lines[t], kStatementWidth));
    put("");
    put(std::string(kUnderscores, '_'));
    put("");
  }
  return e - 1;
}

}  // namespace formconsejo
