// The LOMCE itinerary diagram without its widgets: which elements of the diagram are on view at
// each of the ten steps, the blink of a step's new elements, the explanation beside the diagram,
// the hints the buttons receive at the last step and what the notes panel of each button lists.
// The screen (flomce.h) feeds it clicks and timer ticks and shows what it says.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/tables.h"

namespace formlomce {

constexpr int kLastStep = 9;
constexpr int kDiagramButtons = 40;
constexpr int kBlinkIntervalMs = 500;
constexpr int kMaxCollected = 1100;  // lines a code may collect
constexpr const char* kFooterIndent = "       ";

// Every control whose visibility or hint the steps change, in creation order: the diagram's
// labels, shapes and walls, then the 40 diagram buttons, then the controls beside the diagram.
enum class El : int {
  Label7, Label6, Label5, Label8, Label9, Label10,
  LabelEnsAca, LabelEnsApli, LabelMej1, LabelMej2, LabelFPB1, LabelFPB2,
  ImageMuro1, LabelEva1, Shape7, Shape8, Label26, Label25, Label29,
  LabelBach1, LabelBach2, LabelBach3, Shape1, Shape2, Shape3, Shape4, Shape5, Shape6,
  LabelFPGM, ImageMuro2, LabelEva2, Label30,
  LabelIti1, LabelIti2, LabelIti3, LabelIti4, LabelIti5, LabelIti6, LabelFPGS,
  // the diagram buttons, k = 1..40
  BitESO1, BitESO2, BitESO3, BitESO4, BitMej1, BitMej2, BitBas1, BitBas2, BitBas3, BitBas4, BitBas5,
  BitFleESO1, BitFleESO2, BitFleDejar, BitGM1, BitGM2, BitFleFP, BitFleGM, BitEva1, BitEva2, BitFleSel,
  BitSal1, BitCie1, BitSoc1, BitArt1, BitIng1, BitHu1, BitArt2, BitHu2, BitSoc2, BitIng2, BitSal2, BitCie2,
  BitGS, BitArt3, BitHu3, BitSoc3, BitIng3, BitSal3, BitCie3,
  // beside the diagram
  LabelLOMCE, LabelFle, BitFleDe, BitFleIz, BitRetro,
  Count
};
constexpr int kElements = static_cast<int>(El::Count);
constexpr int Index(El e) { return static_cast<int>(e); }
constexpr El DiagramButton(int k) { return static_cast<El>(Index(El::BitESO1) + k - 1); }  // k = 1..40

enum class Kind { Label, Shape, Image, Button };

// Where a caption comes from.
struct Caption {
  enum Source { None, Fixed, TextLine, Informa } source = None;
  int line = 0;              // text line, or informa_l line (from character 4, trimmed)
  const char* fixed = nullptr;
};

// What a diagram button's notes panel lists: the informa_l lines of code `a` (notes), or the
// materias_l lines of code `a` and then, after an empty line, of code `b` (subjects).
struct PanelContent {
  bool subjects = false;
  int a = 0;
  int b = 0;
};

struct ElementInfo {
  const char* name;
  Kind kind;
  int x, y, w, h;  // inside the diagram, or in the window for the controls beside it; w = 0: fits its caption
  Caption caption;
  bool atStart;    // on view from the creation of the screen
  PanelContent panel;
  int icon = -1;   // picture of a diagram button in the LOMCE button strip
};
const std::array<ElementInfo, kElements>& Elements();
inline const ElementInfo& Info(El e) { return Elements()[static_cast<size_t>(Index(e))]; }
inline bool IsDiagramButton(El e) { return Index(e) >= Index(El::BitESO1) && Index(e) <= Index(El::BitCie3); }

// The elements a step shows at once, and those it blinks.
const std::vector<El>& ShownAtOnce(int step);
const std::vector<El>& BlinkSet(int step);

// Characters 3-60 of every line of the table whose code (characters 1-2, a right-aligned number)
// is `code`, in file order; `count` = lines in the table (line n is entry n - 1).
std::vector<std::string> LinesOfCode(const catalog::FixedTextTable& table, int count, int code);
// Line n of a table from character 4, trimmed.
std::string CaptionLine(const catalog::FixedTextTable& table, int n);

class LomceModel {
 public:
  LomceModel(const catalog::FixedTextTable& informa, int informaCount, const catalog::FixedTextTable& materias,
             int materiasCount);

  // --- events
  void Next();        // BitFleDe
  void Previous();    // BitFleIz
  void BlinkTick();   // TimerPar
  void OpenPanel(El button);
  void ClosePanel();  // BotCerrar
  void Activate();    // the screen comes to the front

  // --- state
  int step() const { return step_; }
  int blinkTicks() const { return blinkTicks_; }
  bool timerOn() const { return timerOn_; }
  bool Visible(El e) const { return visible_[static_cast<size_t>(Index(e))]; }
  const std::string& Hint(El e) const { return hints_[static_cast<size_t>(Index(e))]; }
  bool previousEnabled() const { return previousEnabled_; }
  bool nextEnabled() const { return nextEnabled_; }
  const std::vector<std::string>& explanation() const { return explanation_; }
  bool panelOpen() const { return panelOpen_; }
  const std::vector<std::string>& panelLines() const { return panelLines_; }

  // Captions and fixed texts taken from informa_l.
  std::string InformaCaption(int line) const { return CaptionLine(informa_, line); }
  const std::string& stepFooter() const { return stepFooter_; }
  const std::string& subjectsHeading() const { return subjectsHeading_; }
  const std::string& DiagramHint(int k) const;  // k = 1..50; 41..50 are empty

 private:
  void FillStepText(int code);
  void ShowStep(int s);
  void SetVisible(El e, bool on) { visible_[static_cast<size_t>(Index(e))] = on; }

  const catalog::FixedTextTable& informa_;
  int informaCount_;
  const catalog::FixedTextTable& materias_;
  int materiasCount_;

  int step_ = 0;
  int blinkTicks_ = 0;
  bool timerOn_ = false;
  std::array<bool, kElements> visible_{};
  std::array<std::string, kElements> hints_{};
  std::array<std::string, 51> diagramHints_{};
  std::string stepFooter_, subjectsHeading_;
  bool previousEnabled_ = false;
  bool nextEnabled_ = true;
  std::vector<std::string> explanation_;
  bool panelOpen_ = false;
  std::vector<std::string> panelLines_;
};

}  // namespace formlomce
