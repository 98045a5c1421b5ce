// The main menu's behaviour without its widgets: the door table, the greeting walk, the door and
// zoom animations, the mouse-over colours and the help panel ticks. The screen (main_menu.h) feeds
// it clicks and timer ticks and paints what it says; every number of the animations lives here.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

enum class ScreenId;  // principal/navigator.h

namespace mainmenu {

// ---------------------------------------------------------------- texts made of text lines

// One piece of a composed text: a text line, or (line 0) a fixed literal.
struct TextPiece {
  int line = 0;
  const char* literal = nullptr;
};
using TextRow = std::vector<TextPiece>;  // pieces written one after the other
using TextSpec = std::vector<TextRow>;   // rows separated by line breaks

// Writes a composed text, taking each text line from `line`. Every piece is already cut to its own
// maximum, so the whole never exceeds the sum of the maxima of its pieces.
QString Compose(const TextSpec& spec, const std::function<QString(int)>& line);

// ---------------------------------------------------------------- the doors

constexpr int kDoorNumbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};  // door 10 does not exist

struct DoorInfo {
  int number;
  const char* label;  // object name of the door label
  TextSpec caption;
  TextSpec hint;      // empty: the door has no hint
  ScreenId target;
};

const std::vector<DoorInfo>& Doors();
const DoorInfo* FindDoor(int number);  // nullptr for 10 and anything outside 1..11

bool UpperRow(int door);  // doors 1-6

// The other composed texts of the screen.
namespace texts {
const TextSpec& LabelDejarCaption();
constexpr int kLabelDejarHint = 580;  // also ImageDejar's hint
const TextSpec& LabelConfigCaption();
const TextSpec& LabelActualizarCaption();
const TextSpec& Bubble1();  // greeting
const TextSpec& Bubble2();  // what to do
constexpr int kLabelAnimacion = 606;
constexpr int kLabelIdioma = 396;
constexpr int kButtonGrabar = 608;
constexpr int kRestartNotice = 607;
constexpr int kYes = 141;
constexpr int kNo = 140;
constexpr int kButActualizar = 611;
constexpr int kBack = 82;       // BotRetroce with the animated menu, and ButtonRetroConf
constexpr int kTerminar = 222;  // BotRetroce without it
constexpr int kExitQuestion = 49;
constexpr int kLabelTamano = 970;     // heading of the size choice
constexpr int kSizeFirstChoice = 971;  // "Automático", then 100, 125, 150 and 200 per cent
constexpr int kHelpFirstLine = 14;  // LabelAyu1..LabelAyu5 = lines 14..18
constexpr const char* kCourse = "2018/19";
constexpr const char* kLanguageCaptions[4] = {"Castellano", "Català/Valencià", "Galego", "Euskera"};
}  // namespace texts

// ---------------------------------------------------------------- animation arithmetic

constexpr int kWalkStartX = 100;
constexpr int kWalkStartY = 235;
constexpr int kWalkStepPx = 8;
constexpr int kWalkFrames = 8;
constexpr int kDoorFrames = 5;  // frame 4 = fully open
constexpr int kDoorRisePx = 10;
constexpr int kHelpFrames = 8;
constexpr int kZoomStepGrowth = 10;
constexpr int kZoomEnd = 100;
constexpr int kZoomAtOnce = 110;  // the animated menu exists: the first zoom tick opens the door
constexpr int kLowerRowZoomTop = 305;

// Timer intervals in milliseconds.
constexpr int kIntervalAyuda = 200;
constexpr int kIntervalPuerta = 200;
constexpr int kIntervalPiloto = 200;
constexpr int kIntervalZoom = 100;
constexpr int kIntervalTexto = 3000;

// A rectangle by its edges; right and bottom are outside it.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

// Where the door frames of a door are drawn: x = its label's left + 4; y = 170 upper, 510 lower.
int DoorX(int labelLeft);
int DoorY(int door);

// The stretched wall tile of one zoom frame: column c = door (upper row) or door - 5 (lower row),
// left (c-1)W - step/2, top 0 or 305, right cW + step/2, bottom top + H + step, halves toward zero.
Rect ZoomRect(int door, int step, int tileW, int tileH);

// ---------------------------------------------------------------- help panel

struct HelpStep {
  bool stop = false;     // the timer stops (and the shared tick went back to 0)
  int label = 0;         // LabelAyu1..5 set on this tick, 0 = none
  int textLine = 0;      // the text line it gets
  int girlFrame = -1;    // frame shown in `chica`, -1 = none
};
// One tick of the help panel; `tick` is the help tick shared with other screens.
HelpStep HelpTimerStep(int& tick);

// ---------------------------------------------------------------- the screen state

enum class Ink { Navy, Red, Yellow };

enum class FigurePicture { None, Walk, Door };
struct Figure {
  bool visible = false;
  int x = kWalkStartX;
  int y = kWalkStartY;
  FigurePicture picture = FigurePicture::None;
  int frame = 0;
};

struct Timers {
  bool ayuda = false, puerta = false, piloto = false, zoom = false, texto = false;
  bool operator==(const Timers&) const = default;
};

struct Bubble {
  bool picture = false;  // Bocadillo1
  bool first = false;    // LabelBocadillo1
  bool second = false;   // labelBocadillo2
};

// Door frame 4 drawn over the stretched tile of a zoom frame.
struct ZoomFrame {
  Rect tile;
  int doorX = 0, doorTop = 0;
};

class MainMenuModel {
 public:
  // The state right after the screen is created: the greeting walk starts unless the animated
  // menu exists; the hints of doors 1 and 2 wait until the greeting ends.
  explicit MainMenuModel(bool animatedMenuActive);

  // Whether a door's screen exists in this build. An unavailable door ignores clicks.
  void SetDoorAvailable(int door, bool available);
  bool DoorAvailable(int door) const;

  // --- events
  void PilotoTick();  // greeting walk
  void TextoTick();   // second bubble text
  // A door label was clicked; labelLeft = its left edge. False when the click is ignored (no such
  // door, its screen is missing, or a door is already opening).
  bool DoorClick(int door, int labelLeft, bool animatedMenuActive);
  void PuertaTick();  // door opening
  // A zoom tick; gives the door whose screen must now be opened when the zoom is over.
  std::optional<int> ZoomTick();

  void HoverDoor(int door);
  void HoverConfig();
  void HoverDejar();
  void HoverBackground();
  // The menu is shown again after another screen: no door keeps the colours of the last visit.
  void Returned();

  // --- state
  const Timers& timers() const { return timers_; }
  const Figure& figure() const { return figure_; }
  const Bubble& bubble() const { return bubble_; }
  const std::optional<ZoomFrame>& zoomFrame() const { return zoom_; }
  bool DoorHintOn(int door) const;
  bool DoorPeach(int door) const;  // clicked: light peach background instead of cream
  Ink DoorInk(int door) const;
  Ink ConfigInk() const { return configInk_; }
  Ink DejarInk() const { return dejarInk_; }
  bool Opening() const { return timers_.puerta || timers_.zoom; }
  int selectedDoor() const { return selectedDoor_; }
  int step() const { return step_; }
  int frame() const { return frame_; }
  int doorX() const { return doorX_; }
  int doorY() const { return doorY_; }
  int doorTop() const { return doorTop_; }

  // The Grado Medio screen's first visit, cleared by that screen when it first shows.
  bool gradoMedioFirstVisit = true;

  // Tile size for the zoom (the size of MenuTile).
  int tileW = 0, tileH = 0;

 private:
  static int Index(int door) { return door >= 1 && door <= 11 ? door : 0; }
  void GreetingOver();

  Timers timers_;
  Figure figure_;
  Bubble bubble_;
  std::optional<ZoomFrame> zoom_;
  std::array<bool, 12> available_{};
  std::array<bool, 12> hintOn_{};
  std::array<bool, 12> peach_{};
  std::array<Ink, 12> ink_{};
  Ink configInk_ = Ink::Navy;
  Ink dejarInk_ = Ink::Navy;
  int selectedDoor_ = 0;
  int step_ = 0;
  int frame_ = 0;
  int doorX_ = 0, doorY_ = 0, doorTop_ = 0;
};

}  // namespace mainmenu
