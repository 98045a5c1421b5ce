// The professions questionnaire without widgets: the long-phrase card, the review of the ticked
// long phrases, the pages of short phrases, the final choice, the ranked activities, the
// professions of the chosen phrase, the studies shown under the pointer and the printed sheet.
// The screen (profeU/profe.h) feeds clicks in and shows what this state says.
//
// Texts are Windows-1252 bytes. Rows of the result lists are numbered from 1 as the screen's
// lists count them (row 1 is the heading or empty row).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalog/questionnaire_professions.h"
#include "catalog/questionnaire_tables.h"
#include "catalog/university_data.h"

namespace profe {

// Text line n of the language's text table.
using LineText = std::function<std::string(int)>;

inline constexpr char kBullet = '\x95';
inline constexpr const char* kFirst = "1\xba";   // "1º"
inline constexpr const char* kSecond = "2\xba";  // "2º"

// ------------------------------------------------------------------------ studies of a profession

struct StudyKinds {
  std::vector<int> degrees;       // lines of carreran
  std::vector<int> gsTitles;      // lines of fp
  std::vector<int> gmTitles;      // lines of fp2
  std::vector<int> otherStudies;  // lines of otros, or one of the two specials
};

// For each profession 1..250 the studies that lead to it, at most 50 of each kind.
struct ProfessionStudies {
  static constexpr int kProfessions = 250;
  static constexpr int kPerKind = 50;
  // Other studies that are text lines rather than lines of otros.
  static constexpr int kArmedForces = 49;  // text line 609
  static constexpr int kPolice = 50;       // text line 610

  std::array<StudyKinds, kProfessions + 1> of{};

  // The studies of profession p; nothing outside 1..250.
  const StudyKinds& Of(int p) const;
};

// Degrees from datgradosphp fields 5-8, GS titles from datfpsphp fields 17-22, GM titles from
// datfpmphp fields 0-2, each in title order; the fixed other studies (32 -> otros 7, 33 -> 6,
// 35 -> 5 and 8, 36 -> 6 and 9, 52 -> the armed forces, 53 -> the police).
ProfessionStudies BuildStudies(const catalog::UniversityData& u, const catalog::TitleFile& fp2,
                               const catalog::TitleRows& gmRows);

// One line of a profession's studies: a heading (six blanks + text line + ":") or a study name.
struct StudyLine {
  std::string text;
  bool heading = false;
  friend bool operator==(const StudyLine&, const StudyLine&) = default;
};
using StudiesOf = std::function<std::vector<StudyLine>(int profession)>;

// The lines of profession p: for each kind that has studies, its heading (degrees line 627, GS
// titles 47, GM titles 113, other studies 628) and the names (carreran, fp, fp2, otros or text
// lines 609 and 610).
std::vector<StudyLine> StudyLines(const ProfessionStudies& studies, int p, const catalog::UniversityData& u,
                                  const catalog::TitleFile& fp2, const LineText& text);

// ------------------------------------------------------------------------ the questionnaire

// The picture (index of the 30 x 30 icon list) of long phrase i (0-based): every phrase the list
// can hold has a picture of its own; -1 before the first.
int PhraseIcon(int index);

// The printed sheet: entry 0 the title, then the lines, and the numbers (from 1) of bold lines.
struct Sheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
};

class Questionnaire {
 public:
  Questionnaire(const catalog::ColumnTables& tables, LineText text, StudiesOf studies);

  int LongPhraseCount() const { return tables_.longPhraseCount; }
  const catalog::ColumnTables& Tables() const { return tables_; }

  // ---- steps (the screen's handlers call these)

  // BotCuestioClick: every long phrase unticked, the introduction card.
  void Start();
  // botSiClick / BotNoClick: the card moves to the next phrase; a yes ticks the phrase on show.
  void Answer(bool yes);
  // A click on a long phrase of the review list (only while it is enabled).
  void ToggleLongPhrase(int index);
  // BotFraSigClick.
  void Next();
  // BotFraRetClick.
  void Previous();
  // ListSelClick on item `item` (0-based).
  void ClickShortPhrase(int item);

  // ---- the results

  // The pointer over row `row` of the professions or of the activities list.
  void HoverProfession(int row);
  void HoverActivity(int row);
  // A click on a row of either list: freezes (or thaws) the details and ticks the row.
  void ClickProfession(int row);
  void ClickActivity(int row);
  // The pointer over the results panel (thaws the details) or over its gradient band (hides the
  // two detail lists).
  void PointerOverPanel() { HoverFrozen = false; }
  void PointerOverGradient();

  // ---- leaving

  // Whether leaving asks (always, except from the assistant when not opened by a click in the
  // studies list) and whether the question has its second line.
  struct LeaveQuestion {
    bool ask = true;
    bool secondLine = false;
  };
  static LeaveQuestion Leaving(bool fromStudiesList, bool inAssistant);
  // What a confirmed leave hides.
  void Leave();

  // ---- opened from outside the screen (the search)
  // The results panel for profession p alone: its activity in the activities list, the profession
  // ticked and the studies that lead to it on view. False outside the professions table.
  bool ShowProfession(int p);

  // ---- the sheet

  Sheet BuildSheet() const;

  // ---- state (names as the screen's documentation gives them)

  int PhraseCursor = -2;
  int SelectionStep = 0;
  std::vector<int> CandidatePhrases;
  // Candidates that did not fit on the four pages (set when the pages are dealt; the screen
  // reports them and sets it back to 0).
  int DroppedCandidates = 0;
  int PageCount = 1;
  int PerPage = 4;
  catalog::PhrasePages Pages;
  std::array<std::vector<int>, catalog::PhrasePages::kPages + 1> PageTicks{};  // positions (0-based)
  std::vector<int> FinalPhrases;
  bool FinalChoice = false;
  std::array<double, catalog::ColumnTables::kActivities + 1> ActivityScore{};
  std::vector<int> Ranking;             // activities with a score, best first
  std::vector<int> ResultProfessions;   // professions of the chosen phrase
  bool HoverFrozen = false;
  bool DetailsShown = false;
  std::string StudentHeader;

  // The card (PanelFrase).
  bool CardShown = false;
  int CardHeadingLine = 0;              // LabelFrase0
  std::string CardText;                 // LabelFrase; "\n" breaks lines
  int CardIcon = -1;                    // imageIcono's picture; -1 hidden
  bool NoShown = true;                  // BotNo
  int CardGrowth = 0;                   // counts the times the card shrinks and grows again

  // The review list (ListCues) and the next button.
  std::vector<bool> LongTicks;          // index 0..n-1
  bool CuesShown = false;
  bool CuesEnabled = false;
  bool NextEnabled = false;
  bool NextShown = true;

  // The short phrases (ListSel) and their heading (PanelSelTit0, LabelTit0).
  std::vector<int> SelPhrases;          // items of ListSel, phrase numbers
  std::vector<bool> SelTicks;
  bool SelShown = false;
  int SelHeadingLine = 629;
  int HeadingSlides = 0;                // counts the times the heading starts sliding

  // The results (PanelResul, BotImp, ListResulAct, ListResulProf, LabelTit3, ListTit, ListResProf).
  bool ResultsShown = false;
  int ResultSlides = 0;                 // counts the times the result headings start sliding
  std::vector<std::string> ActivityRows;
  std::vector<std::string> ProfessionRows;
  int ActivityTick = 0;                 // the ticked row, 0 none
  int ProfessionTick = 0;
  std::string DetailTitle;              // LabelTit3
  std::vector<StudyLine> DetailLines;   // ListTit
  std::vector<std::string> ActivityProfessions;  // ListResProf
  bool StudiesListShown = false;        // ListTit
  bool ActivityListShown = false;       // ListResProf

 private:
  std::string T(int line) const { return text_(line); }
  int TickedLongCount() const;
  void BuildPages();
  void NextPage();
  void ShowPage(int page, bool slide);
  void FillSel(const std::vector<int>& phrases, const std::vector<int>& ticked);
  std::vector<int> TickedPositions() const;
  void ComputeResults();
  void ShowProfessionDetails(int row);
  void ShowActivityDetails(int row);
  std::string ActivityName(int a) const;
  std::string ProfessionName(int p) const;

  const catalog::ColumnTables& tables_;
  LineText text_;
  StudiesOf studies_;
  int lastProfessionRow_ = 0;
  int lastActivityRow_ = 0;
};

}  // namespace profe
