// The assistant without its widgets: the start text, the choice of ESO or Bachillerato, the three
// statements rising through their moving box with their blinking arrows, the helicopter that flies
// in when an arrow is clicked and the buttons it brings, which screen each button opens and in
// which mode, and the two small information lists. The screen (form5.h) feeds it clicks and timer
// ticks and shows what it says; every number of the animations lives here.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "catalog/tables.h"
#include "principal/main_menu_model.h"
#include "principal/navigator.h"

namespace asistente {

using mainmenu::TextSpec;

enum class Branch { Eso, Bachi };

// The branch buttons.
enum class Btn : int {
  BGarantia, BDejar, BotDiversi,            // kind 2
  BtGM, Biti, CatTit,                       // kind 3
  BcBachi, BotProfe,                        // kind 4
  BotFP, BotFP2,                            // kind 6
  BFpTitGsAsis, BiCar, CatTitB, BitiB,      // kind 7
  BConsejoAsis, BotProfeB,                  // kind 8
  Count
};
constexpr int kButtons = static_cast<int>(Btn::Count);

// How a button opens its screen.
enum class Entry {
  List,               // no screen: shows an information list here
  Plain,              // the screen as it is
  Door,               // the screen in the mode of a main-menu door (Navigator::EnterAsDoor)
  EsoQuestionnaires,  // the ESO screen with its questionnaires button shown
};

struct ButtonInfo {
  const char* name;
  int kind;
  TextSpec caption;
  TextSpec hint;  // empty: none
  ScreenId target;
  Entry entry;
  int door;
};
const std::array<ButtonInfo, kButtons>& Buttons();
inline const ButtonInfo& Info(Btn b) { return Buttons()[static_cast<size_t>(b)]; }
std::vector<Btn> ButtonsOfKind(int kind);

// Fixed parts of the captions (the same in every language).
constexpr const char* kBotFPCaption = "de FP_GS a ";
constexpr const char* kBotFP2Caption = "de FP_GM a FP_GS";

// Texts of the screen that are not a button's.
namespace texts {
constexpr int kClose = 13;        // BotCerrar, BotCerrar2
constexpr int kEsoHeading = 601;  // L41
constexpr int kBachiHeading = 602;  // Lb1
constexpr int kLeave = 82;        // BotRetroAsis
constexpr int kBachi = 33;        // BotBachi
constexpr int kEso = 12;          // BotEso
constexpr int kClickAnArrow = 493;  // LabelCentro, LabelCentroB
constexpr int kWindow = 338;
const TextSpec& StartText();
const TextSpec& StatementE1();
const TextSpec& StatementE2();
const TextSpec& StatementE3();
const TextSpec& StatementB3();
// Hints of the arrows by kind (2-4, 6-8).
const TextSpec& ArrowHint(int kind);
}  // namespace texts

// ------------------------------------------------------------------ animation numbers

constexpr int kIntervalComienzo = 50;
constexpr int kIntervalStatements = 100;
constexpr int kIntervalStartText = 70;
constexpr int kIntervalVuela = 100;
constexpr int kBoxStepPx = 4;     // the moving box slides in
constexpr int kTextStepPx = 2;    // texts rise
constexpr int kBoxLabelWait = 5;  // ticks before a statement rises
constexpr int kBlinkEvery = 3;    // ticks between two blinks of an arrow
constexpr int kFlightTicks = 26;
constexpr int kStartTextStep = 6;
constexpr int kStartTextKind = 9;
constexpr int kStartTextFirstTop = 12;  // the greeting is readable at once; later rounds rise from the bottom

// Where things are, in the coordinates the screen uses: the statements' panel (p4 / Pb) inside its
// branch panel, the moving box inside the statements' panel, the arrows inside the branch panel.
// Both branches share the layout.
struct Layout {
  int backTop = 44, backWidth = 420, backHeight = 480;  // p4 / Pb
  int boxRestLeft = 20;    // the remembered left of the moving box
  int boxStartLeft = 180;  // where it starts sliding in from
  int boxWidth = 380, boxHeight = 56;
  std::array<int, 3> statementTop = {394, 212, 30};  // the statement of step 1, 2, 3 (bottom to top)
  std::array<int, 3> arrowTop = {446, 264, 82};      // its arrow
  int arrowLeft = 428;
  int heliWidth = 80, heliHeight = 40;
  int buttonLeft = 620;
  std::array<int, 3> buttonsTop = {474, 244, 44};    // the buttons an arrow brings, by step
  int startTextHeight = 210;  // Textoinicio
  int startWindowHeight = 260;  // Panel9, where the start text restarts
};

// The kind of the arrow of a branch's step (ESO: 4, 3, 2; Bachillerato: 8, 7, 6), and back.
int ArrowKind(Branch b, int step);
Branch BranchOfKind(int kind);
int StepOfKind(int kind);

struct BranchView {
  bool panel = false;  // PanelEso / PanelBachi
  bool back = false;   // p4 / Pb
  bool box = false;    // Panel1 / Panel5
  int boxLeft = 0, boxTop = 0;
  bool boxLabel = false;  // texto4 / TextoBa
  int boxLabelTop = 0;
  int boxText = 0;  // the statement it shows, 0..2
  std::array<bool, 3> statement{};  // by step
  std::array<bool, 3> arrow{};      // by step
  bool heli = false;
  int heliX = 0, heliY = 0;
};

struct Timers {
  bool comienzo = false, fleEso = false, fleBachi = false, startText = false, vuela = false, vuela2 = false;
  bool operator==(const Timers&) const = default;
  bool Any() const { return comienzo || fleEso || fleBachi || startText || vuela || vuela2; }
};

// What a button click asks of the screen.
struct Opening {
  ScreenId target;
  Entry entry;
  int door;
};

class AssistantModel {
 public:
  // `line` gives text line n; `informa`/`informaCount` the information table.
  AssistantModel(std::function<QString(int)> line, const catalog::FixedTextTable& informa, int informaCount,
                 Layout layout = {});

  // --- events
  void Activate();
  void StartTextTick();
  void Choose(Branch b);  // L41, Panel2, BotEso / Lb1, Panel3, BotBachi
  void ComienzoTick();
  void StatementTick(Branch b);
  // An arrow; true when the engine sound is to be played.
  bool ArrowClick(int kind);
  void FlyTick(Branch b);
  // A branch button: the screen to open, or nothing when the button shows a list here.
  std::optional<Opening> ButtonClick(Btn b);
  void CloseDiversifi();
  void CloseFP2();
  void Leave();
  void StopAll();

  // --- state
  const Timers& timers() const { return timers_; }
  bool startPanel() const { return startPanel_; }
  int startTextTop() const { return startTextTop_; }
  const BranchView& View(Branch b) const { return b == Branch::Eso ? eso_ : bachi_; }
  bool ButtonVisible(Btn b) const { return buttons_[static_cast<size_t>(b)]; }
  bool diversifi() const { return diversifi_; }
  const QStringList& diversifiLines() const { return diversifiLines_; }
  bool fp2() const { return fp2_; }
  int fp2Left() const { return fp2Left_; }
  const QStringList& fp2Lines() const { return fp2Lines_; }
  int step() const { return step_; }
  int ticks() const { return ticks_; }
  int kind() const { return kind_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }
  bool startFlag() const { return startFlag_; }
  const Layout& layout() const { return layout_; }

  // The texts built at activation.
  const QStringList& statements(Branch b) const { return b == Branch::Eso ? esoStatements_ : bachiStatements_; }
  const QString& startText() const { return startText_; }
  QString ButtonHint(Btn b) const;
  QString ButtonCaption(Btn b) const;
  QString ArrowHint(int kind) const;

 private:
  BranchView& Mutable(Branch b) { return b == Branch::Eso ? eso_ : bachi_; }
  QStringList InformaLines(int code) const;
  void BuildTexts();

  std::function<QString(int)> line_;
  const catalog::FixedTextTable& informa_;
  int informaCount_;
  Layout layout_;

  Timers timers_;
  bool startPanel_ = false;
  int startTextTop_ = 0;
  BranchView eso_, bachi_;
  std::array<bool, kButtons> buttons_{};
  bool diversifi_ = false;
  QStringList diversifiLines_;
  bool fp2_ = false;
  int fp2Left_ = 0;
  QStringList fp2Lines_;

  int step_ = 0;
  int ticks_ = 0;
  int kind_ = 0;
  int dx_ = 0, dy_ = 0;
  bool startFlag_ = true;
  bool slidingEso_ = false, slidingBachi_ = false;

  QString startText_;
  QStringList esoStatements_, bachiStatements_;
};

}  // namespace asistente
