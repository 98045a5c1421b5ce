/*
 * Holds the assistant's button table and fixed texts, and runs its animations as a state machine
 * that the screen drives one event or timer tick at a time. Each event method changes the
 * BranchView fields, step_, ticks_ and the Timers flags. The screen reads these back and starts or
 * stops its real timers to match, so a tick method that clears its own flag ends its own timer.
 * The flow is: Activate plays the start text; Choose slides the box in through ComienzoTick;
 * StatementTick walks steps 1 to 3; ArrowClick and FlyTick then bring in the buttons of the
 * clicked arrow's kind. ButtonClick either names a screen to open or fills one of the two lists.
 */
#include "asistente/assistant_model.h"

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"

namespace asistente {

namespace {

using mainmenu::TextPiece;

// L makes a piece from text line n. F makes a piece of fixed text, with line number 0.
TextPiece L(int n) { return {n, nullptr}; }
TextPiece F(const char* text) { return {0, text}; }

// One text line per row.
TextSpec Rows(std::initializer_list<int> lines) {
  TextSpec spec;
  // A line number of 0 or below gives an empty row, as the zeros in StartText do between its
  // paragraphs.
  for (int n : lines) spec.push_back(n > 0 ? mainmenu::TextRow{L(n)} : mainmenu::TextRow{});
  return spec;
}

std::array<ButtonInfo, kButtons> MakeButtons() {
  const TextSpec none;
  // Entries must stay in the order of the Btn enum, because Info indexes this array by the enum's
  // value. ButtonsOfKind also returns buttons in this order, and the screen stacks a kind's
  // buttons by that position.
  return {{
      {"BGarantia", 2, Rows({263}), none, ScreenId::FpBasica, Entry::Door, 6},
      {"BDejar", 2, {{L(587), F(" "), L(588)}}, none, ScreenId::Certificates, Entry::Plain, 0},
      {"BotDiversi", 2, Rows({555}), none, ScreenId::Assistant, Entry::List, 0},
      {"BtGM", 3, Rows({113}), Rows({494, 495, 496, 497}), ScreenId::GradoMedio, Entry::Door, 5},
      {"Biti", 3, Rows({21}), Rows({504, 505, 506, 507, 508}), ScreenId::EsoItineraries, Entry::Plain, 0},
      {"CatTit", 3, Rows({103}), Rows({224}), ScreenId::Catalogue, Entry::Door, 2},
      {"BcBachi", 4, Rows({600}), Rows({509, 510}), ScreenId::EsoItineraries, Entry::EsoQuestionnaires, 0},
      {"BotProfe", 4, Rows({623}), Rows({641}), ScreenId::Professions, Entry::Door, 7},
      {"BotFP", 6, {{F(kBotFPCaption), L(46)}}, Rows({320}), ScreenId::Assistant, Entry::List, 0},
      {"BotFP2", 6, {{F(kBotFP2Caption)}}, none, ScreenId::Assistant, Entry::List, 0},
      {"BFpTitGsAsis", 7, Rows({47}), Rows({472, 473, 474, 475}), ScreenId::GradoSuperior, Entry::Door, 3},
      {"BiCar", 7, Rows({46}), Rows({476, 477, 478, 479}), ScreenId::Degrees, Entry::Door, 1},
      {"CatTitB", 7, Rows({103}), Rows({224}), ScreenId::Catalogue, Entry::Door, 2},
      {"BitiB", 7, Rows({21}), Rows({504, 505, 506, 507, 508}), ScreenId::EsoItineraries, Entry::Plain, 0},
      {"BConsejoAsis", 8, Rows({52}), Rows({557}), ScreenId::Advice, Entry::Door, 8},
      {"BotProfeB", 8, Rows({623}), Rows({641}), ScreenId::Professions, Entry::Door, 7},
  }};
}

}  // namespace

const std::array<ButtonInfo, kButtons>& Buttons() {
  // Built once on the first call and shared by every caller after that.
  static const std::array<ButtonInfo, kButtons> buttons = MakeButtons();
  return buttons;
}

std::vector<Btn> ButtonsOfKind(int kind) {
  std::vector<Btn> out;
  // Example: kind 2 gives BGarantia, BDejar and BotDiversi, in that order.
  for (int i = 0; i < kButtons; ++i)
    if (Buttons()[static_cast<size_t>(i)].kind == kind) out.push_back(static_cast<Btn>(i));
  return out;
}

namespace texts {
const TextSpec& StartText() {
  static const TextSpec t = Rows({457, 0, 458, 459, 460, 0, 461, 462, 463, 464, 465});
  return t;
}
const TextSpec& StatementE1() {
  static const TextSpec t = Rows({498, 499});
  return t;
}
const TextSpec& StatementE2() {
  static const TextSpec t = Rows({492});
  return t;
}
const TextSpec& StatementE3() {
  static const TextSpec t = Rows({485, 486});
  return t;
}
const TextSpec& StatementB3() {
  static const TextSpec t = Rows({484});
  return t;
}
const TextSpec& ArrowHint(int kind) {
  // Any kind outside 2-4 and 6-8 gets this empty spec, so its hint is empty.
  static const TextSpec none;
  static const TextSpec two = {{L(587), F(" "), L(588)}, {L(263)}, {L(555)}};
  static const TextSpec three = Rows({21, 113, 103});
  static const TextSpec four = Rows({466, 467, 468, 469, 470, 471});
  static const TextSpec six = Rows({484});
  static const TextSpec seven = Rows({46, 47, 21, 103});
  static const TextSpec eight = Rows({52});
  switch (kind) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 6: return six;
    case 7: return seven;
    case 8: return eight;
    default: return none;
  }
}
}  // namespace texts

// Steps count up from the bottom statement. For ESO, step 1 is kind 4 and step 3 is kind 2; for
// Bachillerato, step 1 is kind 8 and step 3 is kind 6. StepOfKind inverts this:
// StepOfKind(ArrowKind(b, s)) is s for s in 1..3.
int ArrowKind(Branch b, int step) { return b == Branch::Eso ? 5 - step : 9 - step; }
Branch BranchOfKind(int kind) { return kind <= 4 ? Branch::Eso : Branch::Bachi; }
int StepOfKind(int kind) { return kind <= 4 ? 5 - kind : 9 - kind; }

AssistantModel::AssistantModel(std::function<QString(int)> line, const catalog::FixedTextTable& informa,
                               int informaCount, Layout layout)
    : line_(std::move(line)), informa_(informa), informaCount_(informaCount), layout_(layout) {
  // Both branches start with the box at rest over step 1's statement, and with its label one box
  // height down, below what the box shows.
  startFlag_ = true;
  for (BranchView* v : {&eso_, &bachi_}) {
    v->boxLeft = layout_.boxRestLeft;
    v->boxTop = layout_.statementTop[0];
    v->boxLabelTop = layout_.boxHeight;
  }
  // The greeting starts readable. StartTextTick later wraps it to the window's bottom.
  startTextTop_ = kStartTextFirstTop;
  BuildTexts();
}

QString AssistantModel::ButtonCaption(Btn b) const { return mainmenu::Compose(Info(b).caption, line_); }
QString AssistantModel::ButtonHint(Btn b) const { return mainmenu::Compose(Info(b).hint, line_); }
QString AssistantModel::ArrowHint(int kind) const { return mainmenu::Compose(texts::ArrowHint(kind), line_); }

QStringList AssistantModel::InformaLines(int code) const {
  // The table's keys are two characters, with a one-digit code padded on the left by a space: 5
  // becomes " 5" and 17 stays "17". A code of three or more digits matches no line.
  std::string key = std::to_string(code);
  if (key.size() < 2) key.insert(0, 2 - key.size(), ' ');
  QStringList out;
  for (int n = 1; n <= informaCount_; ++n) {
    const std::string& l = informa_[n - 1];
    // Only the first informaCount entries are read. The text is at most 58 characters after the
    // key, trimmed on the right and converted from cp1252. A line holding just the key gives an
    // empty row.
    if (l.size() >= 2 && l.compare(0, 2, key) == 0)
      out << catalog::FromCp1252(catalog::TrimRight(l.size() > 2 ? std::string_view(l).substr(2, 58) : std::string_view()));
  }
  return out;
}

// With every flag cleared, the screen's next ApplyState stops every timer.
void AssistantModel::StopAll() { timers_ = {}; }

void AssistantModel::BuildTexts() {
  startText_ = mainmenu::Compose(texts::StartText(), line_);
  const QString e1 = mainmenu::Compose(texts::StatementE1(), line_);
  const QString e2 = mainmenu::Compose(texts::StatementE2(), line_);
  // Statements 1 and 2 are shared by both branches; only the third differs.
  esoStatements_ = {e1, e2, mainmenu::Compose(texts::StatementE3(), line_)};
  bachiStatements_ = {e1, e2, mainmenu::Compose(texts::StatementB3(), line_)};
}

void AssistantModel::Activate() {
  // Texts are recomposed through `line` on each activation, and both information lists close.
  BuildTexts();
  fp2_ = false;
  diversifi_ = false;
  // startFlag_ stays true until a branch is chosen, so the start text plays only before the first
  // choice. Its top is not reset here, so the greeting goes on from where it stood.
  if (startFlag_) {
    startPanel_ = true;
    kind_ = kStartTextKind;
    step_ = kStartTextStep;
    timers_.startText = true;
  }
}

void AssistantModel::StartTextTick() {
  // Any later event that moved step_ off the start step ends this timer on its next tick. Examples
  // are the slide ending at step 1, or ArrowClick setting step_ to 0.
  if (step_ != kStartTextStep) {
    timers_.startText = false;
    step_ = 0;
    return;
  }
  startTextTop_ -= kTextStepPx;
  // The text rises 2 px a tick and, once wholly above the window, restarts at the window's bottom
  // edge. From 12 it takes 112 ticks to reach -212, which is below -210, and it then jumps to 260.
  if (startTextTop_ < -layout_.startTextHeight) startTextTop_ = layout_.startWindowHeight;
}

void AssistantModel::Choose(Branch b) {
  BranchView& v = Mutable(b);
  v.panel = true;
  // Only one branch panel shows at a time.
  Mutable(b == Branch::Eso ? Branch::Bachi : Branch::Eso).panel = false;
  startPanel_ = false;
  StopAll();
  // Clearing the flag keeps later activations from replaying the start text.
  startFlag_ = false;
  v.box = true;
  v.boxLabel = false;
  // The box starts 180 px in and slides left to its rest position.
  v.boxLeft = layout_.boxStartLeft;
  v.boxTop = layout_.statementTop[0];
  slidingEso_ = b == Branch::Eso;
  slidingBachi_ = b == Branch::Bachi;
  timers_.comienzo = true;
}

void AssistantModel::ComienzoTick() {
  if (!slidingEso_ && !slidingBachi_) {
    timers_.comienzo = false;
    return;
  }
  const Branch b = slidingEso_ ? Branch::Eso : Branch::Bachi;
  BranchView& v = Mutable(b);
  v.back = true;
  v.boxLeft -= kBoxStepPx;
  // From 180 at 4 px a tick, the box reaches 20 after 40 ticks, which is not yet below the rest
  // left. Tick 41 puts it at 16 and ends the slide; StatementTick then sets it back to the rest
  // left.
  if (v.boxLeft < layout_.boxRestLeft) {
    timers_.comienzo = false;
    slidingEso_ = slidingBachi_ = false;
    // The label starts one box height down and rises into view over step 1's statement.
    v.boxLabel = true;
    v.boxLabelTop = layout_.boxHeight;
    v.boxText = 0;
    step_ = 1;
    ticks_ = 0;
    (b == Branch::Eso ? timers_.fleEso : timers_.fleBachi) = true;
  }
}

void AssistantModel::StatementTick(Branch b) {
  bool& timer = b == Branch::Eso ? timers_.fleEso : timers_.fleBachi;
  BranchView& v = Mutable(b);
  // Only steps 1 to 3 animate; any other step ends this branch's timer.
  if (step_ < 1 || step_ > 3) {
    timer = false;
    return;
  }
  const size_t s = static_cast<size_t>(step_ - 1);
  v.boxLeft = layout_.boxRestLeft;
  v.boxTop = layout_.statementTop[s];
  v.statement[s] = true;
  ++ticks_;
  // After a wait of 5 ticks the label rises 2 px a tick. From 56 it first goes below 0, at -2, on
  // tick 34. Meanwhile the step's arrow toggles on every 3rd tick.
  if (ticks_ > kBoxLabelWait) v.boxLabelTop -= kTextStepPx;
  if (ticks_ % kBlinkEvery == 0) v.arrow[s] = !v.arrow[s];
  // A finished statement leaves its arrow shown, resets the label for the next step and moves on.
  // boxText is capped at 2, so after step 3 it stays on the third statement.
  if (v.boxLabelTop < 0) {
    v.arrow[s] = true;
    v.boxLabelTop = layout_.boxHeight;
    ++step_;
    ticks_ = 0;
    v.boxText = std::min(step_ - 1, 2);
  }
  // After step 3 the box hides, and the statements stay written.
  if (step_ == 4) {
    timer = false;
    step_ = 0;
    v.box = false;
  }
}

bool AssistantModel::ArrowClick(int kind) {
  // Any kind outside 2-4 and 6-8 is ignored and returns false, so no engine sound plays.
  if (kind != 2 && kind != 3 && kind != 4 && kind != 6 && kind != 7 && kind != 8) return false;
  StopAll();
  kind_ = kind;
  const Branch b = BranchOfKind(kind);
  BranchView& v = Mutable(b);
  // The statements stop where they are: the box goes, the statement under it stays written.
  v.box = false;
  slidingEso_ = slidingBachi_ = false;
  step_ = 0;
  // The helicopter enters at the right edge of the statements' panel, at a height chosen by the
  // kind. When dy_ is 2 it also sinks 2 px a tick.
  v.heliX = layout_.backWidth;
  switch (kind) {
    case 2: v.heliY = layout_.backTop; dx_ = 4; dy_ = 0; break;
    case 3: v.heliY = layout_.backTop + layout_.backHeight / 2; dx_ = 4; dy_ = 0; break;
    case 4: v.heliY = layout_.backTop + layout_.backHeight - 25; dx_ = 4; dy_ = 2; break;
    case 6: v.heliY = layout_.arrowTop[2] + 10; dx_ = 4; dy_ = 0; break;
    case 7: v.heliY = layout_.arrowTop[1]; dx_ = 4; dy_ = 2; break;
    case 8: v.heliY = layout_.arrowTop[0]; dx_ = 4; dy_ = 2; break;
  }
  ticks_ = 0;
  // Every arrow of the branch shows steadily during and after the flight.
  v.arrow = {true, true, true};
  (b == Branch::Eso ? timers_.vuela : timers_.vuela2) = true;
  return true;
}

void AssistantModel::FlyTick(Branch b) {
  bool& timer = b == Branch::Eso ? timers_.vuela : timers_.vuela2;
  // A tick that arrives after the flag was cleared changes nothing.
  if (!timer) return;
  BranchView& v = Mutable(b);
  v.heli = true;
  v.heliX += dx_;
  v.heliY += dy_;
  // After 26 ticks the helicopter has moved 104 px right, and 52 px down when dy_ is 2. The
  // buttons of kind_ then show, and nothing in this model hides them again.
  if (++ticks_ >= kFlightTicks) {
    timer = false;
    for (Btn btn : ButtonsOfKind(kind_)) buttons_[static_cast<size_t>(btn)] = true;
  }
}

std::optional<Opening> AssistantModel::ButtonClick(Btn b) {
  // Any button click stops every animation, including a helicopter in flight.
  StopAll();
  const ButtonInfo& info = Info(b);
  // A button of any other entry only names its screen; the screen decides whether it can open it.
  if (info.entry != Entry::List) return Opening{info.target, info.entry, info.door};
  if (b == Btn::BotDiversi) {
    diversifiLines_ = InformaLines(5);
    diversifi_ = true;
  } else if (b == Btn::BotFP) {
    fp2Lines_.clear();
    for (int n = 711; n <= 715; ++n) fp2Lines_ << line_(n);
    // The two FP lists share one panel and differ in where it stands: 360 or 400 px from the left.
    fp2Left_ = 360;
    fp2_ = true;
  } else if (b == Btn::BotFP2) {
    // An empty row separates the fixed lines from the information lines of code 17.
    fp2Lines_ = QStringList{line_(480), line_(481), line_(482), QString(), line_(483)} + InformaLines(17);
    fp2Left_ = 400;
    fp2_ = true;
  }
  return std::nullopt;
}

void AssistantModel::CloseDiversifi() { diversifi_ = false; }
void AssistantModel::CloseFP2() { fp2_ = false; }
void AssistantModel::Leave() { StopAll(); }

}  // namespace asistente
