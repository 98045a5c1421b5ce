#include "principal/main_menu_model.h"

#include "principal/navigator.h"

namespace mainmenu {

namespace {

TextPiece L(int line) { return TextPiece{line, nullptr}; }
TextPiece Lit(const char* text) { return TextPiece{0, text}; }

}  // namespace

QString Compose(const TextSpec& spec, const std::function<QString(int)>& line) {
  QString out;
  for (size_t r = 0; r < spec.size(); ++r) {
    if (r > 0) out += QLatin1Char('\n');
    for (const auto& piece : spec[r]) out += piece.line > 0 ? line(piece.line) : QString::fromUtf8(piece.literal);
  }
  return out;
}

const std::vector<DoorInfo>& Doors() {
  static const std::vector<DoorInfo> doors = {
      {1, "LabelCarreras", {{L(84)}}, {{L(306)}, {L(551)}, {}}, ScreenId::Degrees},
      {2, "LabelCat", {{L(103)}}, {{L(224)}}, ScreenId::Catalogue},
      {3, "LabelFpS", {{L(513)}}, {{L(318)}, {L(316)}, {L(317)}}, ScreenId::GradoSuperior},
      {4, "LabelIti", {{L(21)}}, {{L(179)}, {L(180)}}, ScreenId::EsoItineraries},
      {5, "LabelFPM", {{L(512)}},
       {{L(113)}, {L(154)}, {L(155)}, {L(156)}, {L(157)}, {L(158)}, {L(159)}}, ScreenId::GradoMedio},
      {6, "LabelFPip", {{L(263)}}, {{L(263)}, {L(584)}}, ScreenId::FpBasica},
      {7, "LabelProfe", {{L(622), Lit(" "), L(623)}}, {{L(641)}}, ScreenId::Professions},
      {8, "LabelCuesB", {{L(8)}, {L(9)}, {L(10)}, {L(11)}}, {{L(305)}, {L(301)}, {L(302)}}, ScreenId::Advice},
      {9, "LabelCuesE", {{L(8)}, {L(9)}, {L(10)}, {L(12)}}, {{L(305)}, {L(509), Lit(" "), L(510)}},
       ScreenId::EsoItineraries},
      {11, "LabelAsistente", {{L(6)}}, {}, ScreenId::Assistant},
  };
  return doors;
}

const DoorInfo* FindDoor(int number) {
  for (const auto& d : Doors())
    if (d.number == number) return &d;
  return nullptr;
}

bool UpperRow(int door) { return door >= 1 && door <= 6; }

namespace texts {
const TextSpec& LabelDejarCaption() {
  static const TextSpec t = {{L(587)}, {L(588)}};
  return t;
}
const TextSpec& LabelConfigCaption() {
  static const TextSpec t = {{L(121)}, {L(396)}, {L(606)}};
  return t;
}
const TextSpec& LabelActualizarCaption() {
  static const TextSpec t = {{L(612), Lit(" "), Lit(kCourse)}};
  return t;
}
const TextSpec& Bubble1() {
  static const TextSpec t = {{L(264)}, {Lit("Caminal.")}, {L(175), Lit(" "), Lit(kCourse), Lit(".")}};
  return t;
}
const TextSpec& Bubble2() {
  static const TextSpec t = {{L(16)}, {L(265)}, {L(266)}, {L(267)}};
  return t;
}
}  // namespace texts

int DoorX(int labelLeft) { return labelLeft + 4; }

int DoorY(int door) { return UpperRow(door) ? 170 : 510; }

Rect ZoomRect(int door, int step, int tileW, int tileH) {
  const bool upper = UpperRow(door);
  const int c = upper ? door : door - 5;
  const int t = upper ? 0 : kLowerRowZoomTop;
  // Integer division truncates toward zero, which is the rounding of the halves.
  return Rect{(c - 1) * tileW - step / 2, t, c * tileW + step / 2, t + tileH + step};
}

HelpStep HelpTimerStep(int& tick) {
  HelpStep s;
  ++tick;
  if (tick > kHelpFrames) {
    tick = 0;
    s.stop = true;
    return s;
  }
  static constexpr int kLabelTicks[] = {1, 2, 4, 6, 8};
  for (int i = 0; i < 5; ++i)
    if (kLabelTicks[i] == tick) {
      s.label = i + 1;
      s.textLine = texts::kHelpFirstLine + i;
    }
  s.girlFrame = tick - 1;
  return s;
}

MainMenuModel::MainMenuModel(bool animatedMenuActive) {
  ink_.fill(Ink::Navy);
  for (int d : kDoorNumbers) hintOn_[static_cast<size_t>(d)] = d != 1 && d != 2;
  if (animatedMenuActive) {
    // No greeting: the hints need not wait for it.
    hintOn_[1] = hintOn_[2] = true;
  } else {
    timers_.piloto = true;
  }
}

void MainMenuModel::SetDoorAvailable(int door, bool available) {
  if (FindDoor(door)) available_[static_cast<size_t>(door)] = available;
}

bool MainMenuModel::DoorAvailable(int door) const {
  return FindDoor(door) && available_[static_cast<size_t>(door)];
}

bool MainMenuModel::DoorHintOn(int door) const { return hintOn_[static_cast<size_t>(Index(door))]; }
bool MainMenuModel::DoorPeach(int door) const { return peach_[static_cast<size_t>(Index(door))]; }
Ink MainMenuModel::DoorInk(int door) const { return ink_[static_cast<size_t>(Index(door))]; }

void MainMenuModel::GreetingOver() {
  hintOn_[1] = hintOn_[2] = true;
}

void MainMenuModel::PilotoTick() {
  if (!timers_.piloto) return;
  figure_.visible = true;
  figure_.picture = FigurePicture::Walk;
  figure_.frame = frame_;
  figure_.x += kWalkStepPx;
  ++frame_;
  if (frame_ == 6 && figure_.x < 120) frame_ = 0;
  if (frame_ == kWalkFrames) {
    timers_.piloto = false;
    timers_.texto = true;
    GreetingOver();
    bubble_ = Bubble{true, true, false};
  }
}

void MainMenuModel::TextoTick() {
  if (!timers_.texto) return;
  timers_.texto = false;
  bubble_.second = true;
  bubble_.first = false;
}

bool MainMenuModel::DoorClick(int door, int labelLeft, bool animatedMenuActive) {
  if (!DoorAvailable(door) || Opening()) return false;
  selectedDoor_ = door;
  if (animatedMenuActive) {
    timers_.piloto = false;
    step_ = kZoomAtOnce;
    timers_.zoom = true;
    return true;
  }
  if (timers_.piloto) GreetingOver();  // the greeting is cut short; its hints are not lost
  timers_.piloto = false;
  timers_.texto = false;
  peach_[static_cast<size_t>(door)] = true;
  bubble_ = Bubble{};
  hintOn_[static_cast<size_t>(door)] = false;
  doorX_ = DoorX(labelLeft);
  doorY_ = DoorY(door);
  step_ = 0;
  frame_ = 0;
  timers_.puerta = true;
  return true;
}

void MainMenuModel::PuertaTick() {
  if (!timers_.puerta) return;
  bubble_.first = bubble_.second = false;
  figure_.visible = true;
  figure_.picture = FigurePicture::Door;
  figure_.frame = frame_;
  figure_.x = doorX_;
  figure_.y = doorY_ - kDoorRisePx * step_;
  doorTop_ = figure_.y;
  ++step_;
  ++frame_;
  if (frame_ == kDoorFrames) {
    timers_.puerta = false;
    timers_.zoom = true;
    figure_.visible = false;
  }
}

std::optional<int> MainMenuModel::ZoomTick() {
  if (!timers_.zoom) return std::nullopt;
  if (step_ < kZoomEnd) {
    step_ += kZoomStepGrowth;
    zoom_ = ZoomFrame{ZoomRect(selectedDoor_, step_, tileW, tileH), doorX_, doorTop_};
    return std::nullopt;
  }
  timers_.zoom = false;
  zoom_.reset();
  hintOn_[static_cast<size_t>(selectedDoor_)] = true;
  return selectedDoor_;
}

void MainMenuModel::HoverDoor(int door) {
  if (FindDoor(door)) ink_[static_cast<size_t>(door)] = Ink::Red;
}

void MainMenuModel::HoverConfig() { configInk_ = Ink::Red; }

void MainMenuModel::HoverDejar() { dejarInk_ = Ink::Yellow; }

void MainMenuModel::HoverBackground() {
  ink_.fill(Ink::Navy);
  configInk_ = dejarInk_ = Ink::Navy;
}

void MainMenuModel::Returned() {
  HoverBackground();
  peach_.fill(false);
}

}  // namespace mainmenu
