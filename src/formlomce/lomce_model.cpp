/*
 * Describes every element of the LOMCE diagram, lists what each step shows or blinks, and runs the
 * LomceModel that the screen drives with clicks and timer ticks. Text comes from two fixed tables:
 * LinesOfCode picks lines by a two-character code, and CaptionLine picks one line by its number.
 * Next and Previous move the step and call ShowStep, which loads the text for code 50 plus the
 * step and restarts the blink count. BlinkTick toggles the step's blink set and then stops the
 * timer. OpenPanel fills a visible diagram button's panel, and ClosePanel redraws the last step.
 */
#include "formlomce/lomce_model.h"

#include "catalog/text_functions.h"

namespace formlomce {

namespace {

// Pictures of the LOMCE button strip.
enum Icon {
  kBooks = 0, kSteps = 2, kWrench = 3, kArrowUp = 4, kBriefcase = 5, kEvaluation = 6, kGradoMedio = 7,
  kGradoSuperior = 8, kArts = 9, kHumanities = 10, kSocial = 11, kEngineering = 12, kHealth = 13, kSciences = 14
};

// Caption and panel builders used by the table below. Subjects(a, 0) lists only code a, because
// OpenPanel adds a second list only when b is above zero.
constexpr Caption Fixed(const char* text) { return {Caption::Fixed, 0, text}; }
constexpr Caption Line(int n) { return {Caption::TextLine, n, nullptr}; }
constexpr Caption Inf(int n) { return {Caption::Informa, n, nullptr}; }
constexpr PanelContent Notes(int c) { return {false, c, 0}; }
constexpr PanelContent Subjects(int a, int b) { return {true, a, b}; }

// A label gets no panel and icon -1; w and h of 0 mean the label fits its caption.
ElementInfo L(const char* name, int x, int y, Caption c, bool atStart, int w = 0, int h = 0) {
  return {name, Kind::Label, x, y, w, h, c, atStart, {}, -1};
}
// Shapes have no caption and are never on view at creation; they appear through a step or the last
// step.
ElementInfo S(const char* name, int x, int y, int w, int h) { return {name, Kind::Shape, x, y, w, h, {}, false, {}, -1}; }
// Diagram buttons default to 28 by 28 and start hidden; the panel and icon are read later by
// OpenPanel and by the screen.
ElementInfo B(const char* name, int x, int y, PanelContent panel, int icon, int w = 28, int h = 28) {
  return {name, Kind::Button, x, y, w, h, {}, false, panel, icon};
}

// The entries must stay in exactly the order of enum El, because Info and Elements() look an
// element up by its position. ShowStep also hands out hints to the Kind::Button entries in this
// order, so moving a button changes which hint it receives.
std::array<ElementInfo, kElements> MakeElements() {
  return {{
      L("Label7", 24, 528, Fixed("4"), true),
      L("Label6", 24, 592, Fixed("3"), true),
      L("Label5", 24, 648, Fixed("2"), true),
      L("Label8", 64, 528, Line(2), true),
      L("Label9", 64, 592, Line(2), true),
      L("Label10", 64, 648, Line(2), true),
      L("LabelEnsAca", 130, 528, Inf(49), false),
      L("LabelEnsApli", 374, 528, Inf(50), false),
      L("LabelMej1", 398, 592, Inf(51), false),
      L("LabelMej2", 470, 656, Inf(52), false),
      L("LabelFPB1", 626, 592, Inf(53), false),
      L("LabelFPB2", 626, 528, Inf(53), false),
      {"ImageMuro1", Kind::Image, 56, 497, 473, 20, {}, true, {}, -1},
      L("LabelEva1", 106, 502, Inf(48), true),
      S("Shape7", 534, 296, 5, 161),
      S("Shape8", 526, 80, 5, 129),
      L("Label26", 24, 400, Fixed("1"), true),
      L("Label25", 24, 312, Fixed("2"), true),
      L("Label29", 10, 428, Line(88), true),
      L("LabelBach1", 78, 448, Line(92), false),
      L("LabelBach2", 116, 456, Inf(47), false),
      L("LabelBach3", 312, 448, Fixed("Ciencias"), false),
      S("Shape1", 86, 72, 5, 385),
      S("Shape2", 158, 72, 5, 385),
      S("Shape3", 214, 72, 5, 385),
      S("Shape4", 286, 72, 5, 385),
      S("Shape5", 326, 72, 5, 385),
      S("Shape6", 366, 72, 5, 385),
      L("LabelFPGM", 493, 280, Line(113), true),
      {"ImageMuro2", Kind::Image, 56, 249, 329, 20, {}, true, {}, -1},
      L("LabelEva2", 121, 254, Inf(41), true),
      L("Label30", 10, 84, Inf(46), true, 76, 30),
      L("LabelIti1", 78, 56, Line(92), false),
      L("LabelIti2", 130, 72, Line(97), false),
      L("LabelIti3", 194, 56, Line(100), false),
      L("LabelIti4", 265, 56, Line(104), false),
      L("LabelIti5", 313, 73, Line(105), false),
      L("LabelIti6", 345, 56, Line(99), false),
      L("LabelFPGS", 477, 56, Line(47), true),
      // the diagram buttons
      B("BitESO1", 148, 645, Subjects(1, 0), kBooks),
      B("BitESO2", 148, 586, Subjects(2, 0), kBooks),
      B("BitESO3", 100, 520, Subjects(3, 30), kBooks),
      B("BitESO4", 344, 521, Subjects(4, 30), kBooks),
      B("BitMej1", 440, 648, Notes(5), kSteps),
      B("BitMej2", 368, 584, Notes(6), kSteps),
      B("BitBas1", 632, 617, Notes(8), kWrench),
      B("BitBas2", 530, 553, Notes(8), kWrench, 29, 28),
      B("BitBas3", 588, 584, Notes(9), kWrench),
      B("BitBas4", 588, 520, Notes(10), kWrench),
      B("BitBas5", 584, 481, Notes(11), kWrench),
      B("BitFleESO1", 248, 473, Notes(12), kArrowUp),
      B("BitFleESO2", 472, 473, Notes(13), kArrowUp),
      B("BitFleDejar", 701, 473, Notes(14), kBriefcase),
      B("BitGM1", 524, 408, Notes(15), kGradoMedio),
      B("BitGM2", 524, 328, Notes(16), kGradoMedio),
      B("BitFleFP", 400, 240, Notes(18), kArrowUp, 25, 29),
      B("BitFleGM", 520, 233, Notes(18), kArrowUp),
      B("BitEva1", 76, 493, Notes(19), kEvaluation),
      B("BitEva2", 90, 247, Notes(20), kEvaluation),
      B("BitFleSel", 200, 217, Notes(21), kArrowUp),
      B("BitSal1", 316, 391, Subjects(14, 10), kHealth),
      B("BitCie1", 356, 392, Subjects(14, 10), kSciences),
      B("BitSoc1", 204, 389, Subjects(13, 10), kSocial),
      B("BitArt1", 76, 392, Subjects(11, 10), kArts),
      B("BitIng1", 276, 392, Subjects(14, 10), kEngineering),
      B("BitHu1", 144, 391, Subjects(12, 10), kHumanities),
      B("BitArt2", 76, 304, Subjects(21, 20), kArts),
      B("BitHu2", 144, 305, Subjects(22, 20), kHumanities),
      B("BitSoc2", 204, 301, Subjects(23, 20), kSocial),
      B("BitIng2", 276, 304, Subjects(24, 20), kEngineering),
      B("BitSal2", 316, 304, Subjects(24, 20), kHealth),
      B("BitCie2", 356, 304, Subjects(24, 20), kSciences),
      B("BitGS", 516, 128, Notes(34), kGradoSuperior),
      B("BitArt3", 76, 120, Notes(41), kArts),
      B("BitHu3", 144, 119, Notes(42), kHumanities),
      B("BitSoc3", 204, 117, Notes(43), kSocial),
      B("BitIng3", 275, 120, Notes(44), kEngineering),
      B("BitSal3", 316, 119, Notes(45), kHealth),
      B("BitCie3", 356, 119, Notes(46), kSciences),
      // beside the diagram (window coordinates)
      L("LabelLOMCE", 20, 96, Inf(42), true, 230, 56),
      L("LabelFle", 64, 224, Inf(43), true, 161, 54),
      {"BitFleDe", Kind::Button, 152, 288, 49, 41, {}, true, {}, -1},
      {"BitFleIz", Kind::Button, 88, 288, 49, 41, {}, true, {}, -1},
      {"BitRetro", Kind::Button, 38, 15, 139, 34, Line(82), true, {}, -1},
  }};
}

}  // namespace

// Built on the first call only and shared by reference after that.
const std::array<ElementInfo, kElements>& Elements() {
  static const std::array<ElementInfo, kElements> elements = MakeElements();
  return elements;
}

// Only steps 6, 7 and 8 show elements at once. ShowStep only ever turns elements on, so going back
// a step does not hide them again.
const std::vector<El>& ShownAtOnce(int step) {
  static const std::vector<El> none;
  static const std::vector<El> six = {El::LabelBach1, El::LabelBach2, El::LabelBach3, El::Shape1, El::Shape2,
                                      El::Shape3,     El::Shape4,     El::Shape5,     El::Shape6};
  static const std::vector<El> seven = {El::LabelEva2, El::ImageMuro2, El::BitFleFP, El::BitFleSel};
  static const std::vector<El> eight = {El::LabelIti1, El::LabelIti2, El::LabelIti3,
                                        El::LabelIti4, El::LabelIti5, El::LabelIti6};
  switch (step) {
    case 6: return six;
    case 7: return seven;
    case 8: return eight;
    default: return none;
  }
}

// Indexed by step. Steps 0, 6, 8 and 9 blink nothing, and any step outside 0..9 gets the empty
// set. On step 7, LabelEva2 and ImageMuro2 are also shown at once, so the first tick hides them.
const std::vector<El>& BlinkSet(int step) {
  static const std::vector<std::vector<El>> sets = {
      {},
      {El::LabelEnsAca, El::LabelEnsApli, El::BitESO3, El::BitESO4, El::BitESO2},
      {El::LabelMej1, El::LabelMej2, El::BitESO1, El::BitMej1, El::BitMej2},
      {El::LabelFPB1, El::LabelFPB2, El::BitBas2, El::BitBas3, El::BitBas4, El::BitBas5},
      {El::LabelEva1, El::ImageMuro1, El::BitFleESO1, El::BitFleESO2},
      {El::Shape7, El::Shape8, El::BitGM1, El::BitGM2},
      {},
      {El::LabelEva2, El::ImageMuro2, El::BitFleSel, El::BitFleIz},
      {},
      {},
  };
  static const std::vector<El> none;
  return step >= 0 && step < static_cast<int>(sets.size()) ? sets[static_cast<size_t>(step)] : none;
}

// The key is the code right-aligned in two characters: code 5 becomes " 5". A line " 5Text" then
// yields "Text" with trailing blanks removed. Lines shorter than two characters never match, a
// line of exactly two characters yields an empty string, and collection stops at kMaxCollected
// lines.
std::vector<std::string> LinesOfCode(const catalog::FixedTextTable& table, int count, int code) {
  std::string key = std::to_string(code);
  if (key.size() < 2) key.insert(0, 2 - key.size(), ' ');
  std::vector<std::string> out;
  for (int n = 1; n <= count && static_cast<int>(out.size()) < kMaxCollected; ++n) {
    const std::string& line = table[n - 1];
    if (line.size() >= 2 && line.compare(0, 2, key) == 0)
      out.push_back(catalog::TrimRight(line.size() > 2 ? std::string_view(line).substr(2, 58) : std::string_view()));
  }
  return out;
}

// n counts from 1. A line of three characters or fewer gives an empty caption.
std::string CaptionLine(const catalog::FixedTextTable& table, int n) {
  const std::string& line = table[n - 1];
  return line.size() > 3 ? catalog::Trim(std::string_view(line).substr(3)) : std::string();
}

LomceModel::LomceModel(const catalog::FixedTextTable& informa, int informaCount,
                       const catalog::FixedTextTable& materias, int materiasCount)
    : informa_(informa), informaCount_(informaCount), materias_(materias), materiasCount_(materiasCount) {
  // Initial visibility is the atStart flag of each element.
  for (int i = 0; i < kElements; ++i) visible_[static_cast<size_t>(i)] = Elements()[static_cast<size_t>(i)].atStart;
  for (int k = 1; k <= kDiagramButtons; ++k) diagramHints_[static_cast<size_t>(k)] = CaptionLine(informa_, k);
  stepFooter_ = CaptionLine(informa_, 44);
  subjectsHeading_ = CaptionLine(informa_, 45);
  step_ = 0;
  blinkTicks_ = 0;
  previousEnabled_ = false;
  nextEnabled_ = true;
  // Code 50 is step 0's explanation; ShowStep uses 50 plus the step, so step 9 reads code 59.
  FillStepText(50);
}

const std::string& LomceModel::DiagramHint(int k) const {
  static const std::string empty;
  // k outside 1..50 yields a shared empty string rather than indexing the array.
  return k >= 1 && k <= 50 ? diagramHints_[static_cast<size_t>(k)] : empty;
}

void LomceModel::FillStepText(int code) {
  explanation_ = LinesOfCode(informa_, informaCount_, code);
  // A blank line separates the text from the footer. The footer is left off only on the last step.
  explanation_.emplace_back();
  if (step_ != kLastStep) explanation_.push_back(kFooterIndent + stepFooter_);
}

void LomceModel::ShowStep(int s) {
  FillStepText(50 + s);
  for (El e : ShownAtOnce(s)) SetVisible(e, true);
  if (s == kLastStep) {
    // Every control in creation order: the picture buttons take the hints in turn (the three
    // beside the diagram the empty entries 41-43), everything else comes on view.
    int next = 1;
    // Setting visible_ directly here also overrides any element that a blink had left hidden.
    for (int i = 0; i < kElements; ++i) {
      visible_[static_cast<size_t>(i)] = true;
      if (Elements()[static_cast<size_t>(i)].kind == Kind::Button) hints_[static_cast<size_t>(i)] = DiagramHint(next++);
    }
  }
  // Every step change restarts the blink from tick 0, even when the step did not move.
  blinkTicks_ = 0;
  timerOn_ = true;
}

void LomceModel::Next() {
  // The step is clamped to 0..kLastStep. A Next at step 9 still calls ShowStep(9), which re-shows
  // and restarts everything.
  if (step_ < kLastStep) ++step_;
  previousEnabled_ = step_ != 0;
  nextEnabled_ = step_ != kLastStep;
  ShowStep(step_);
}

void LomceModel::Previous() {
  if (step_ > 0) --step_;
  previousEnabled_ = step_ != 0;
  nextEnabled_ = step_ != kLastStep;
  ShowStep(step_);
}

void LomceModel::BlinkTick() {
  // Once the timer is off, ticks change nothing until ShowStep turns it on again.
  if (!timerOn_) return;
  const std::vector<El>& set = BlinkSet(step_);
  if (!set.empty()) {
    // Each tick inverts every member. A member hidden at the start shows on tick 0 and hides on
    // tick 1. On the sixth tick (blinkTicks_ 5) it is toggled and then forced visible, so the
    // blink lasts six ticks of kBlinkIntervalMs.
    for (El e : set) SetVisible(e, !Visible(e));
    if (blinkTicks_ > 4) {
      for (El e : set) SetVisible(e, true);
      // Step 1 also leaves BitFleESO1 and BitFleESO2 on view, although they belong to step 4's
      // blink set.
      if (step_ == 1) {
        SetVisible(El::BitFleESO1, true);
        SetVisible(El::BitFleESO2, true);
      }
      timerOn_ = false;
    }
  } else if (blinkTicks_ > 4) {
    // Nothing blinks on this step: after as long as a blink lasts the timer has nothing to count.
    timerOn_ = false;
  }
  // The counter rises after the checks, so the "> 4" test first holds on the sixth tick.
  ++blinkTicks_;
}

void LomceModel::OpenPanel(El button) {
  // Only a diagram button that is currently visible opens a panel; any other call leaves
  // panelLines_ and panelOpen_ as they were.
  if (!IsDiagramButton(button) || !Visible(button)) return;
  const PanelContent& c = Info(button).panel;
  // Notes: for example, BitMej1's Notes(5) lists the informa lines coded " 5".
  if (!c.subjects) {
    panelLines_ = LinesOfCode(informa_, informaCount_, c.a);
  } else {
    // Subjects: for example, BitESO3's Subjects(3, 30) gives the heading with a leading blank, the
    // materias lines of " 3", an empty line, then the lines of "30".
    std::vector<std::string> collected = LinesOfCode(materias_, materiasCount_, c.a);
    if (c.b > 0) {
      collected.emplace_back();
      for (auto& line : LinesOfCode(materias_, materiasCount_, c.b)) collected.push_back(std::move(line));
    }
    panelLines_.clear();
    panelLines_.push_back(" " + subjectsHeading_);
    for (auto& line : collected) panelLines_.push_back(std::move(line));
  }
  panelOpen_ = true;
}

void LomceModel::ClosePanel() {
  // Whatever step_ holds, the view returns to the last step's: ShowStep shows every element, hands
  // out the hints and turns the timer back on.
  panelOpen_ = false;
  timerOn_ = false;
  ShowStep(kLastStep);
}

// Reloads step 0's text (code 50) without touching step_ or visibility. The footer still depends
// on the current step_.
void LomceModel::Activate() { FillStepText(50); }

}  // namespace formlomce
