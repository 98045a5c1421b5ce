// The ESO itineraries questionnaire without widgets: the files the screen reads, the state of a
// running questionnaire (answers, the short and the full variant, the second chance), the two
// result sheets, the studies of a ranked group, the printed and saved sheets and the help panel.
// The screen (itinerarios/form2.h) shows what this says.
//
// Texts are Windows-1252 bytes (std::string), one byte per character.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/fp_medium_data.h"
#include "catalog/questionnaire_scoring.h"
#include "catalog/readers.h"
#include "catalog/sheet_layout.h"
#include "catalog/tables.h"
#include "catalog/university_data.h"

namespace itinerarios {

// Text line n of the language's texts as the screens show it.
using LineText = std::function<std::string(int)>;

constexpr int kSheetLineWidth = 60;   // lines of the result sheet and of the titles list
constexpr int kLabelWidth = 35;       // itinerar lines 21..27 as labels
constexpr int kQuestionWidth = 50;    // cuestion lines as stored
constexpr int kItinerarWidth = 54;    // itinerar lines as stored
constexpr int kItinerarCount = 20;    // the group names and labels lie in lines 1..20
constexpr int kHelpLabels = 8;

// ------------------------------------------------------------------------------------ the files

// The two list files the screen reads for itself; the Grado Medio tables it loads as well go to
// the shared catalog::FpMediumData.
struct EsoFiles {
  catalog::ListTable cuestion;   // question q at q, 50 characters
  int questionCount = 0;
  catalog::ListTable itinerar;   // 54 characters, blank-filled
  int itinerarLines = 0;         // lines read
  int itinerarCount = 0;         // treated as 20 once loaded
  // Slots 1..7: itinerar lines 21..27 cut to 35 characters (1 = sheet title, 2..7 the labels the
  // recommendation sentences are built from).
  std::array<std::string, 8> labels{};

  // itinerar lines 22..27 cut to 35, as catalog::RecommendationSentence takes them.
  std::array<std::string, 6> SentenceLabels() const;
  // itinerar lines 1..13 (index 0 unused).
  std::array<std::string, catalog::kRankedGroups + 1> GroupNames() const;
};

// The loading of the screen's creation, in its order: cuestion (width 50), cuesgm (75), itinerar
// (54), fp2 with its headers, asignagm; then the itinerar labels; then datluggmphp (split by the
// line counts of lu1..lu4) and datfpmphp. Missing list files get the missing-file message and set
// the start-up failure flag; a malformed cuesgm statement or number file throws DataError, which
// leaves the later files unread.
void LoadEsoFiles(catalog::Readers& readers, const std::string& languageFolder, const std::string& root,
                  const std::array<int, 5>& centreCounts, EsoFiles& files, catalog::FpMediumData& gm);

// The itinerar post-processing: the seven labels, and the count taken as 20.
void PrepareItinerar(EsoFiles& files);

// ----------------------------------------------------------------------------------- the sheets

// The recommendation pictures: the ImageListIconos picture of itinerary group g (1..13), -1 for
// any other number.
int GroupPicture(int group);

// The 13 lines of the short sheet.
std::vector<std::string> ShortSheetLines(const catalog::ShortVerdict& verdict, const EsoFiles& files,
                                         const LineText& text);

struct FullSheet {
  std::vector<std::string> lines;      // line 1 at index 0
  std::vector<int> ranking;            // groups 1..13, best first
  int firstChoice = 0;                 // FirstChoiceType
  int secondChoice = 0;                // SecondChoiceType, 0 when line 11 is empty
  std::vector<int> bold{2, 11, 15, 30};  // numbers in the printed sheet (one line more on top)
};
FullSheet BuildFullSheet(const catalog::GroupMarks& marks, double overall, const EsoFiles& files,
                         const LineText& text);

// The lines of the titles panel for ranked group g: the group's name, the Grado Superior titles
// of fp recommended for it (one line per matching datfpsphp field), the degrees whose
// itineraries name it, and for group 11 the closing lines on artistic studies.
std::vector<std::string> StudiesOfGroup(int group, const catalog::UniversityData& u, const EsoFiles& files,
                                        const LineText& text);

// The sheet heading: the name (cut to 45) + "  -  4.º de ESO", cut to 45.
std::string StudentHeaderFor(const std::string& name);

// ------------------------------------------------------------------------------ the help panel

// The eight texts a help set shows: 20 after saving, 31 while answering, 32 with the full sheet;
// 30 replays the texts already there.
void FillHelpTexts(int set, std::array<std::string, kHelpLabels + 1>& texts, const LineText& text);

// The panel's timer: every tick fills the next label and shows the next frame of the figure; the
// ninth tick stops it.
class HelpTimer {
 public:
  struct Step {
    bool stop = false;
    int label = 0;  // 1..8, 0 = none
    int text = 0;   // HelpTexts entry for the label
    int frame = -1; // figure frame
  };
  Step Tick();
  void Reset() { c_ = k_ = 0; }

 private:
  int c_ = 0;
  int k_ = 0;
};

// ------------------------------------------------------------------------- the questionnaire

class EsoQuestionnaire {
 public:
  // `groups` is cuestioESO; `studentHeader` is the shared sheet heading.
  EsoQuestionnaire(const EsoFiles& files, const catalog::GroupTable& groups, LineText text,
                   std::string& studentHeader);

  // ---- state (survives while the program runs)
  int ShownQuestions = 0;
  bool ShortQuestionnaire = false;
  bool FirstPartPassed = false;
  bool GraceAvailable = true;
  bool ResultsShown = false;
  bool GridFilled = false;
  bool QuestionnaireLeft = false;
  bool QuestionnaireActive = false;
  std::vector<int> Ranking;                  // 13 groups best first, once a full sheet was built
  std::vector<std::string> ResultLines;      // the full sheet (line 1 at index 0)
  int ResultCount = 0;
  std::vector<std::string> ShownLines;       // what the sheet list shows (short or full)
  std::vector<std::string> TitleLines;       // the titles panel
  int FirstChoiceType = 0;
  int SecondChoiceType = 0;
  std::vector<int> BoldLines;
  std::array<std::string, kHelpLabels + 1> HelpTexts{};  // 1..8
  catalog::EsoAnswers answers;
  double overall = 0.0;                      // the last overall mark

  // ---- starting (BotCuestio1: the whole questionnaire; BotCuestio3: the first part only)
  void Begin(bool firstPartOnly);

  // What StartQuestionnaire does to the grid.
  struct GridPlan {
    int helpSet = 31;
    int rowCount = 1;       // ShownQuestions + 1 (row 0 holds the headings)
    bool freshGrid = false; // headings set and focus given
    int fillFrom = 1;       // rows filled with their questions, answer 1 (empty range = none)
    int fillTo = 0;
    int topRow = 1;
  };
  // `askRestart` is asked (text line 329) when a left questionnaire is still in the grid; yes
  // starts afresh, no shows the whole questionnaire with the answers kept.
  GridPlan Start(const std::function<bool()>& askRestart);

  // The question text of grid row q (characters 3..50 of its line).
  std::string QuestionText(int q) const;

  // ---- answering a row (mouse click, or Enter)
  struct AnswerCells {
    std::string option;      // cell 1: the option text, cut to 12
    std::string stars;       // cell 2
    bool setStars = false;   // the Enter key leaves cell 2 as it was
  };
  std::optional<AnswerCells> Advance(int q, bool mouse);

  // ---- BotResCues: the sheet, or back to the grid
  enum class View { Grid, ShortSheet, FullSheet };
  View ToggleResults();

  // ---- BotContinuar: true = the second part follows (call Start); false = the GM questionnaire
  bool Continue();

  // ---- leaving: ResetScreen's state; true when the assistant takes over (from the assistant,
  // with the first part passed)
  bool Reset(bool inAssistant);

  // ---- the full sheet on show
  // Ranked group of sheet item i (0-based) when it is one of lines 17..22; 0 otherwise.
  int GroupAtItem(int item) const;
  // Whether the pointer at y (list coordinates) is over lines 17..22, items of height h, top
  // index t.
  bool HintAt(int y, int h, int t) const;
  // The picture drawn beside item i: ImageListIconos index and x range.
  struct ItemPicture {
    int icon = -1;
    int left = 0;
    int right = 0;
  };
  std::optional<ItemPicture> PictureOfItem(int item) const;
  // Opens the titles panel for group g.
  void OpenStudies(int group, const catalog::UniversityData& u);

  // ---- sheets for printing and saving
  // BuildSheet: the heading, an empty line and the result lines; the bold lines. No value (and
  // nothing written) unless a questionnaire is active. The value is the line count.
  std::optional<int> FillSheet(catalog::PrintLines& lines, catalog::BoldLines& bold) const;
  // The titles panel as a sheet; the value is the line count.
  int FillTitlesSheet(catalog::PrintLines& lines) const;

  void ShowHelp(int set);

  const EsoFiles& files() const { return files_; }

 private:
  const EsoFiles& files_;
  const catalog::GroupTable& groups_;
  LineText text_;
  std::string& studentHeader_;
  int filledRows_ = 0;  // grid rows holding their question
};

}  // namespace itinerarios
