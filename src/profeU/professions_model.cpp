/*
 * Builds, for every profession, the lists of studies that lead to it and turns them into heading
 * and name lines. It also drives the questionnaire state that the screen reads. Start and Answer
 * walk a card through the long phrases. Next and Previous then step through dealt pages of short
 * phrases (BuildPages, NextPage, ShowPage) to a single final choice, and ComputeResults ranks
 * activities and lists the professions of the chosen phrase. Result rows count from 1 with row 1 a
 * heading or blank, so profession row r reads ResultProfessions[r-2] and activity row r reads
 * Ranking[r-2]. Hovers fill the detail lists unless HoverFrozen is set. BuildSheet wraps the
 * results into printable lines.
 */
#include "profeU/professions_model.h"

#include <algorithm>
#include <iterator>

#include "catalog/text_functions.h"

namespace profe {

namespace {

// Caps each kind at kPerKind entries. Later ones are dropped, so a list keeps the first 50 in scan
// order, and duplicates are kept.
void Append(std::vector<int>& list, int value) {
  if (static_cast<int>(list.size()) < ProfessionStudies::kPerKind) list.push_back(value);
}

// Zero and negative values in a data field count as "no profession"; slot 0 of `of` is never
// filled.
bool ValidProfession(int p) { return p >= 1 && p <= ProfessionStudies::kProfessions; }

}  // namespace

// ------------------------------------------------------------------------ studies

const StudyKinds& ProfessionStudies::Of(int p) const {
  // The static empty value gives callers a reference that stays valid for any p, with all four
  // lists empty outside 1..kProfessions.
  static const StudyKinds none;
  return ValidProfession(p) ? of[static_cast<size_t>(p)] : none;
}

// Each source is scanned forward, so every list comes out in ascending degree or title number.
ProfessionStudies BuildStudies(const catalog::UniversityData& u, const catalog::TitleFile& fp2,
                               const catalog::TitleRows& gmRows) {
  ProfessionStudies s;
  // Clamping keeps Record(d) inside the degree table even if the count read from data is larger.
  const int degrees = std::min(u.degreeCount, catalog::UniversityData::kMaxDegrees);
  for (int d = 1; d <= degrees; ++d)
    for (int p : u.Record(d).professions)
      if (ValidProfession(p)) Append(s.of[static_cast<size_t>(p)].degrees, d);

  // Only titles that have both a text line and a field row are scanned.
  const int gs = std::min(u.fp.count, u.fpRows.count);
  for (int t = 1; t <= gs; ++t)
    for (int f = 17; f <= 22; ++f) {
      const int p = u.fpRows.rows[static_cast<size_t>(t)][static_cast<size_t>(f)];
      if (ValidProfession(p)) Append(s.of[static_cast<size_t>(p)].gsTitles, t);
    }

  const int gm = std::min(fp2.count, gmRows.count);
  for (int t = 1; t <= gm; ++t)
    for (int f = 0; f <= 2; ++f) {
      const int p = gmRows.rows[static_cast<size_t>(t)][static_cast<size_t>(f)];
      if (ValidProfession(p)) Append(s.of[static_cast<size_t>(p)].gmTitles, t);
    }

  // These assignments replace whatever the scans put in otherStudies. The two specials are turned
  // into text lines only later, in StudyLines.
  s.of[32].otherStudies = {7};
  s.of[33].otherStudies = {6};
  s.of[35].otherStudies = {5, 8};
  s.of[36].otherStudies = {6, 9};
  s.of[52].otherStudies = {ProfessionStudies::kArmedForces};
  s.of[53].otherStudies = {ProfessionStudies::kPolice};
  return s;
}

// Emits, in the order degrees, GS titles, GM titles, other studies, a heading line for each
// non-empty kind followed by one line per item. A profession with no studies gives an empty
// vector.
std::vector<StudyLine> StudyLines(const ProfessionStudies& studies, int p, const catalog::UniversityData& u,
                                  const catalog::TitleFile& fp2, const LineText& text) {
  const StudyKinds& kinds = studies.Of(p);
  std::vector<StudyLine> lines;
  // `name` maps a stored item number to its display text for that kind.
  auto block = [&](int headingLine, const std::vector<int>& items, const std::function<std::string(int)>& name) {
    if (items.empty()) return;
    lines.push_back({"      " + text(headingLine) + ":", true});
    for (int item : items) lines.push_back({name(item), false});
  };
  block(627, kinds.degrees, [&](int d) { return u.DegreeLabel(d); });
  block(47, kinds.gsTitles, [&](int t) { return catalog::Trim(u.fp.lines[t]); });
  block(113, kinds.gmTitles, [&](int t) { return catalog::Trim(fp2.lines[t]); });
  block(628, kinds.otherStudies, [&](int o) {
    // The two specials are tested before the otros range, so they win even if otros has 49 or 50
    // lines. An other-study number outside the range still yields a line, with an empty name.
    if (o == ProfessionStudies::kArmedForces) return text(609);
    if (o == ProfessionStudies::kPolice) return text(610);
    return o >= 1 && o <= u.otherStudiesCount ? catalog::Trim(u.otherStudies[o]) : std::string();
  });
  return lines;
}

// ------------------------------------------------------------------------ the questionnaire

int PhraseIcon(int index) {
  // organising: clipboard; sport: ball; art: palette; communication: megaphone; laboratory: flask;
  // teaching: people; nature: sprout; hospitality: chef's hat; stage: theatre masks; selling: cart;
  // technology: gear; helping people: caring hands; protecting: shield; caring for the sick:
  // heart; computers: laptop; science: pi and atom; letters: book; manual trades: wrench and
  // screwdriver; personal image: scissors; travel: car.
  static constexpr int kIcons[] = {2, 20, 9, 17, 21, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12, 6, 23, 35, 37, 8};
  // Ties the picture table to the number of long phrases at compile time.
  static_assert(std::size(kIcons) == catalog::ColumnTables::kLongPhrases, "a picture for every long phrase");
  // Negative index is the introduction card, which has no picture. An index past the end takes the
  // last picture; for example, 25 gives kIcons[19].
  if (index < 0) return -1;
  return kIcons[std::min<size_t>(static_cast<size_t>(index), std::size(kIcons) - 1)];
}

Questionnaire::Questionnaire(const catalog::ColumnTables& tables, LineText text, StudiesOf studies)
    : tables_(tables), text_(std::move(text)), studies_(std::move(studies)) {}

int Questionnaire::TickedLongCount() const {
  return static_cast<int>(std::count(LongTicks.begin(), LongTicks.end(), true));
}

// PhraseCursor is set to -2 so that the Answer(true) call lands on -1, the introduction card. That
// yes ticks nothing, because ticks are only recorded once the cursor is above 0.
void Questionnaire::Start() {
  CuesShown = true;
  CuesEnabled = false;
  NextShown = true;
  NextEnabled = false;
  // One tick per long phrase, all cleared; Answer and ToggleLongPhrase index into this.
  LongTicks.assign(static_cast<size_t>(LongPhraseCount()), false);
  // What a visit that ended elsewhere may have left on show.
  SelShown = false;
  ResultsShown = false;
  StudiesListShown = ActivityListShown = false;
  HoverFrozen = false;
  PhraseCursor = -2;
  CardShown = true;
  Answer(true);
  SelectionStep = 0;
  PageCount = 1;
  FinalChoice = false;
  StudentHeader.clear();
}

// Cursor -1 is the introduction, 0..n-1 show long phrases (the table is 1-based, hence
// PhraseCursor + 1), n is the summary card, and beyond n the card hides. An answer applies to the
// phrase shown before the step. With n = 20: phrase 0 is on show at cursor 0, and Yes moves to 1
// and ticks LongTicks[0]; Yes on the last phrase moves to 20 and ticks LongTicks[19].
void Questionnaire::Answer(bool yes) {
  NoShown = true;
  ++PhraseCursor;
  const int n = LongPhraseCount();
  if (PhraseCursor > n) {
    CardShown = false;
    return;
  }
  // Counts each new card shown; not counted when the card hides.
  ++CardGrowth;
  if (PhraseCursor == n) {
    if (yes && n > 0) LongTicks[static_cast<size_t>(n - 1)] = true;
    CardHeadingLine = 639;
    CuesEnabled = true;
    NextEnabled = true;
    CardIcon = -1;
    const int k = TickedLongCount();
    // Fewer than four ticked phrases gives one summary text, four or more a longer one. Next also
    // refuses to go on at zero or at four or more.
    CardText = k < 4 ? T(637) + " " + T(636) : T(634) + " " + T(635) + " " + T(636);
    CardShown = true;
    NoShown = false;
    return;
  }
  if (PhraseCursor >= 0) {
    CardText = catalog::TrimRight(tables_.longPhrases[static_cast<size_t>(PhraseCursor + 1)].text);
    CardIcon = PhraseIcon(PhraseCursor);
    CardHeadingLine = 626;
  } else if (PhraseCursor == -1) {
    CardIcon = -1;
    CardHeadingLine = 631;
    CardText = T(632) + "\n" + T(635) + "\n" + T(633);
    NoShown = false;
  }
  // Runs after the next card is loaded. Cursor 0 comes from the introduction, so its answer ticks
  // nothing.
  if (PhraseCursor > 0 && yes) LongTicks[static_cast<size_t>(PhraseCursor - 1)] = true;
}

void Questionnaire::ToggleLongPhrase(int index) {
  // Only allowed once the summary card has enabled the review list; out-of-range indexes are
  // ignored.
  if (!CuesEnabled || index < 0 || index >= static_cast<int>(LongTicks.size())) return;
  LongTicks[static_cast<size_t>(index)] = !LongTicks[static_cast<size_t>(index)];
}

// In the final choice Next computes the results. With zero or four or more ticks it goes back to
// the summary card: the cursor is set to n-1 so Answer(false) lands on n without ticking.
// Otherwise SelectionStep advances, capped at PageCount + 1; step 1 deals the pages, and later
// steps save the ticks and show the next page or the final choice.
void Questionnaire::Next() {
  if (FinalChoice) {
    ComputeResults();
    return;
  }
  const int k = TickedLongCount();
  if (k == 0 || k >= 4) {
    PhraseCursor = LongPhraseCount() - 1;
    Answer(false);
    return;
  }
  CardShown = false;
  if (SelectionStep < PageCount + 1) ++SelectionStep;
  if (SelectionStep == 1) BuildPages();
  else NextPage();
}

void Questionnaire::BuildPages() {
  // Clears the ticks saved on an earlier pass through the pages.
  for (auto& ticks : PageTicks) ticks.clear();
  std::vector<int> ticked;
  for (size_t i = 0; i < LongTicks.size(); ++i)
    if (LongTicks[i]) ticked.push_back(static_cast<int>(i) + 1);
  CandidatePhrases = catalog::CandidatePhrases(tables_, catalog::CodesOfLongPhrases(tables_, ticked));
  Pages = catalog::DealPages(CandidatePhrases);
  DroppedCandidates = 0;
  // Candidates beyond what kPages pages of kSlots each can hold are counted for the screen to
  // report.
  if (Pages.overflow)
    DroppedCandidates = static_cast<int>(CandidatePhrases.size()) -
                        catalog::PhrasePages::kPages * catalog::PhrasePages::kSlots;
  // With no candidate at all there is still one (empty) page, so the steps lead on to an empty
  // final choice and results without professions.
  PageCount = std::max(1, Pages.pageCount);
  PerPage = Pages.perPage;
  SelShown = true;
  // Page 1 with slide=true so its heading animates; its ticks were just cleared, so nothing starts
  // ticked.
  ShowPage(1, true);
  CuesShown = false;
}

void Questionnaire::NextPage() {
  // SelectionStep has already been incremented, so the page being left is SelectionStep - 1. When
  // the step passes PageCount, this stores the last page.
  PageTicks[static_cast<size_t>(SelectionStep - 1)] = TickedPositions();
  SelShown = true;
  // The final list gathers the ticked phrases page by page and in position order. Positions past a
  // page's length are skipped, and the final list starts with no ticks.
  if (SelectionStep > PageCount) {
    SelHeadingLine = 630;
    ++HeadingSlides;
    FinalPhrases.clear();
    for (int page = 1; page <= PageCount; ++page) {
      const std::vector<int> phrases = Pages.Page(page);
      for (int position : PageTicks[static_cast<size_t>(page)])
        if (position < static_cast<int>(phrases.size())) FinalPhrases.push_back(phrases[static_cast<size_t>(position)]);
    }
    FillSel(FinalPhrases, {});
    FinalChoice = true;
  } else {
    ShowPage(SelectionStep, false);
  }
}

void Questionnaire::ShowPage(int page, bool slide) {
  // The heading slides in when the pages are dealt, and again on the way back from the final
  // choice, whose heading it replaces.
  if (slide || SelHeadingLine != 629) ++HeadingSlides;
  SelHeadingLine = 629;
  FillSel(Pages.Page(page), PageTicks[static_cast<size_t>(page)]);
}

// Positions outside the phrase list are ignored rather than growing SelTicks.
void Questionnaire::FillSel(const std::vector<int>& phrases, const std::vector<int>& ticked) {
  SelPhrases = phrases;
  SelTicks.assign(phrases.size(), false);
  for (int position : ticked)
    if (position >= 0 && position < static_cast<int>(SelTicks.size())) SelTicks[static_cast<size_t>(position)] = true;
}

std::vector<int> Questionnaire::TickedPositions() const {
  std::vector<int> positions;
  for (size_t i = 0; i < SelTicks.size(); ++i)
    if (SelTicks[i]) positions.push_back(static_cast<int>(i));
  return positions;
}

// From the results at the last step, only the result panels hide; the final-choice list and
// FinalChoice are left so Next computes again. Otherwise the step goes back one and that page
// shows its saved ticks; at step 0 the review list returns. Ticks on the page being left are not
// saved on the way back.
void Questionnaire::Previous() {
  if (ResultsShown && SelectionStep == PageCount + 1) {
    ResultsShown = false;
    ActivityListShown = false;
    StudiesListShown = false;
    return;
  }
  NextShown = true;
  FinalChoice = false;
  if (SelectionStep > 0) --SelectionStep;
  if (SelectionStep > 0) {
    ShowPage(SelectionStep, false);
  } else {
    SelShown = false;
    CuesShown = true;
  }
}

// In the final choice exactly one item is ticked. On a page at most two can be: a third tick
// clears the others and keeps only the clicked item. For example, with 0 and 2 ticked, clicking 3
// leaves only 3.
void Questionnaire::ClickShortPhrase(int item) {
  if (item < 0 || item >= static_cast<int>(SelTicks.size())) return;
  const size_t clicked = static_cast<size_t>(item);
  if (FinalChoice) {
    SelTicks.assign(SelTicks.size(), false);
    SelTicks[clicked] = true;
    return;
  }
  SelTicks[clicked] = !SelTicks[clicked];
  if (SelTicks[clicked] && std::count(SelTicks.begin(), SelTicks.end(), true) > 2) {
    SelTicks.assign(SelTicks.size(), false);
    SelTicks[clicked] = true;
  }
}

// ------------------------------------------------------------------------ results

std::string Questionnaire::ActivityName(int a) const {
  // Numbers outside the table give an empty name; TrimRight drops the padding of the fixed-width
  // field.
  return a >= 1 && a <= tables_.activityCount ? catalog::TrimRight(tables_.activities[static_cast<size_t>(a)].name)
                                              : std::string();
}

std::string Questionnaire::ProfessionName(int p) const {
  return p >= 1 && p <= tables_.professionCount ? catalog::TrimRight(tables_.professions[static_cast<size_t>(p)].name)
                                                : std::string();
}

// Scores activities from the items on show and their ticks, then ranks them. The professions come
// from the last ticked item; with none ticked, phrase 0 is passed.
void Questionnaire::ComputeResults() {
  ActivityScore = catalog::ActivityScores(tables_, SelPhrases, SelTicks);
  Ranking = catalog::RankActivities(ActivityScore, tables_.activityCount);
  ResultsShown = true;
  ++ResultSlides;

  // Row 1 is the heading indented nine blanks; rows 2 and 3 hold at most the top two activities.
  ActivityRows = {std::string(9, ' ') + T(625)};
  const char* places[] = {kFirst, kSecond};
  for (size_t i = 0; i < 2 && i < Ranking.size(); ++i)
    ActivityRows.push_back(std::string(places[i]) + " " + ActivityName(Ranking[i]));

  // The chosen phrase: the last ticked item (in the final choice the only one).
  int chosen = 0;
  for (size_t k = 0; k < SelTicks.size() && k < SelPhrases.size(); ++k)
    if (SelTicks[k]) chosen = SelPhrases[k];
  ResultProfessions = catalog::ProfessionsOfPhrase(tables_, chosen);
  ProfessionRows.clear();
  if (!ResultProfessions.empty()) {
    // The blank first row keeps profession rows numbered from 2, like the activity rows.
    ProfessionRows.push_back(std::string());
    for (int p : ResultProfessions) ProfessionRows.push_back(std::string(1, kBullet) + " " + ProfessionName(p));
  }

  // With DetailsShown false, the two Show calls clear the detail lists and reset the last-row
  // memory, so the first hover fills them.
  DetailsShown = false;
  HoverFrozen = false;
  ShowProfessionDetails(2);
  ShowActivityDetails(2);
  ActivityTick = 1;
  // Activity row 1 (the heading) is ticked; the profession list ticks row 1 only if it has rows.
  ProfessionTick = ProfessionRows.empty() ? 0 : 1;
}

// Start runs first to clear anything left by a visit, then every questionnaire part is hidden. The
// activity list shows only the first activity whose code equals the profession's code1. Details
// are shown and frozen, so hovering does not replace them.
bool Questionnaire::ShowProfession(int p) {
  if (p < 1 || p > tables_.professionCount) return false;
  Start();
  CardShown = false;
  CuesShown = CuesEnabled = false;
  NextShown = NextEnabled = false;
  SelShown = false;
  ResultsShown = true;
  ++ResultSlides;
  const catalog::Profession& profession = tables_.professions[static_cast<size_t>(p)];
  Ranking.clear();
  // Zeroed so no scores from an earlier run remain next to this ranking.
  ActivityScore.fill(0);
  for (int a = 1; a <= tables_.activityCount; ++a)
    if (!catalog::IsNoCode(profession.code1) && tables_.activities[static_cast<size_t>(a)].code == profession.code1)
      Ranking.push_back(a);
  ActivityRows = {std::string(9, ' ') + T(625)};
  if (!Ranking.empty()) ActivityRows.push_back(std::string(kFirst) + " " + ActivityName(Ranking.front()));
  ResultProfessions = {p};
  ProfessionRows = {std::string(), std::string(1, kBullet) + " " + ProfessionName(p)};
  DetailsShown = true;
  HoverFrozen = true;
  ShowProfessionDetails(2);
  if (!Ranking.empty()) ShowActivityDetails(2);
  ActivityTick = Ranking.empty() ? 0 : 2;
  ProfessionTick = 2;
  return true;
}

// Row r (2 or more) takes its title from ProfessionRows[r-1] and its studies from
// ResultProfessions[r-2]; callers keep r within the rows. Without a studies callback the detail
// lines are empty.
void Questionnaire::ShowProfessionDetails(int row) {
  StudiesListShown = true;
  if (!DetailsShown) {
    DetailTitle.clear();
    DetailLines.clear();
    lastProfessionRow_ = 0;
    return;
  }
  lastProfessionRow_ = row;
  ProfessionTick = row;
  DetailTitle = ProfessionRows[static_cast<size_t>(row - 1)];
  DetailLines = studies_ ? studies_(ResultProfessions[static_cast<size_t>(row - 2)]) : std::vector<StudyLine>{};
}

// Row 2 is labelled with kFirst and any other row with kSecond; its professions come from
// Ranking[row-2].
void Questionnaire::ShowActivityDetails(int row) {
  ActivityListShown = true;
  if (!DetailsShown) {
    ActivityProfessions.clear();
    lastActivityRow_ = 0;
    return;
  }
  lastActivityRow_ = row;
  ActivityTick = row;
  ActivityProfessions = {std::string(5, ' ') + T(624) + " " + (row == 2 ? kFirst : kSecond)};
  for (int p : catalog::ProfessionsOfActivity(tables_, Ranking[static_cast<size_t>(row - 2)]))
    ActivityProfessions.push_back(std::string(1, kBullet) + " " + ProfessionName(p));
}

// Any hover reveals the details, even when frozen. While frozen the content stays; otherwise it is
// rebuilt only when the row changes.
void Questionnaire::HoverProfession(int row) {
  if (!ResultsShown) return;
  DetailsShown = true;
  StudiesListShown = true;
  if (HoverFrozen) return;
  if (row >= 2 && row <= static_cast<int>(ProfessionRows.size()) && row != lastProfessionRow_) ShowProfessionDetails(row);
}

void Questionnaire::HoverActivity(int row) {
  if (!ResultsShown) return;
  DetailsShown = true;
  ActivityListShown = true;
  if (HoverFrozen) return;
  if (row >= 2 && row <= static_cast<int>(ActivityRows.size()) && row != lastActivityRow_) ShowActivityDetails(row);
}

// Every click flips the freeze, so a second click thaws it. The tick moves only for a row within
// the list.
void Questionnaire::ClickProfession(int row) {
  HoverFrozen = !HoverFrozen;
  if (row >= 1 && row <= static_cast<int>(ProfessionRows.size())) ProfessionTick = row;
}

void Questionnaire::ClickActivity(int row) {
  HoverFrozen = !HoverFrozen;
  if (row >= 1 && row <= static_cast<int>(ActivityRows.size())) ActivityTick = row;
}

void Questionnaire::PointerOverGradient() {
  StudiesListShown = false;
  ActivityListShown = false;
}

// ------------------------------------------------------------------------ leaving and the sheet

Questionnaire::LeaveQuestion Questionnaire::Leaving(bool fromStudiesList, bool inAssistant) {
  // Leaving asks in every case except from the assistant when not coming from the studies list:
  // (false, true) gives no question.
  LeaveQuestion q;
  q.ask = fromStudiesList || !inAssistant;
  q.secondLine = fromStudiesList;
  return q;
}

void Questionnaire::Leave() {
  ResultsShown = false;
  SelShown = false;
  CuesShown = false;
  ActivityListShown = false;
}

// Wraps each line to 65 characters. An 80-character line is cut at its last space at or before 65,
// and the rest starts after the spaces, indented by the original's leading blanks and dashes (at
// most 20). Every piece of a bold line gets a bold entry, numbered from 1 as lines are added.
Sheet Questionnaire::BuildSheet() const {
  Sheet s;
  s.title = StudentHeader;
  // A sheet line holds 65 characters: a longer one goes on over more lines, broken between words
  // and indented under its own text.
  constexpr size_t kWidth = 65;
  auto add = [&s](const std::string& line, bool bold = false) {
    std::string rest = line;
    // For example, "      - name" gives textStart 8, so its continuation lines start with eight
    // blanks.
    const size_t textStart = std::min(rest.find_first_not_of(" -"), rest.size());
    const std::string indent(std::min<size_t>(textStart, 20), ' ');
    while (rest.size() > kWidth) {
      size_t cut = rest.rfind(' ', kWidth);
      // With no usable space after the indent, the line is cut hard at 65, so every pass emits
      // text beyond the indent and shortens rest.
      if (cut == std::string::npos || cut <= indent.size()) cut = kWidth;
      s.lines.push_back(rest.substr(0, cut));
      if (bold) s.bold.push_back(static_cast<int>(s.lines.size()));
      const size_t next = rest.find_first_not_of(' ', cut);
      rest = next == std::string::npos ? std::string() : indent + rest.substr(next);
    }
    s.lines.push_back(rest);
    if (bold) s.bold.push_back(static_cast<int>(s.lines.size()));
  };
  add(T(648), true);
  add("");
  add(T(124));
  add(T(644), true);
  add("      - " + T(645));
  // Row 1 of ProfessionRows is blank, so the sheet starts at row 2. Each profession is followed by
  // its studies: headings as they stand, names after "- ", all indented four blanks.
  for (size_t row = 2; row <= ProfessionRows.size(); ++row) {
    add(ProfessionRows[row - 1], true);
    if (!studies_) continue;
    for (const StudyLine& line : studies_(ResultProfessions[row - 2]))
      add("    " + (line.heading ? line.text : "- " + line.text));
  }
  add("");
  add(T(642), true);
  for (const std::string& row : ActivityRows) add(row);
  add("");
  // Only the professions of the top-ranked activity are printed.
  add(std::string(5, ' ') + T(624) + " " + kFirst + ":");
  if (!Ranking.empty())
    for (int p : catalog::ProfessionsOfActivity(tables_, Ranking.front()))
      add("  " + std::string(1, kBullet) + " " + ProfessionName(p));
  return s;
}

}  // namespace profe
