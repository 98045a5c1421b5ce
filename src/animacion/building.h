// The walk-through building without its drawing: where every piece of scenery stands, the doors
// and what each opens, the corridors the figure may walk, and the figure itself — walking by
// elapsed time, turning through its eight directions, stopped by the walls, entering and leaving
// doors, and the zones that show a message or take the student somewhere else.
//
// World coordinates are floating-point pixels, x to the right and y downwards. The scenery is laid
// out from design coordinates (dy, dx) as x = dx * 2/3, y = dy * 2/3. The figure's position is the
// top-left corner of its picture; the zones below are given in those terms. Walls are tested
// against the figure's feet: the middle of its picture, kFootY rows below its top.
//
// Time: the figure walks 28 x 0.18 = 5.04 pixels per axis in every 33 ms, its walking frames move
// on every 3 such periods and the torches flicker at 0.14 frames per period, whatever the machine
// and however late the timer fires. Advance() is given the milliseconds that passed and walks in
// slices of at most one period, so a late frame never lets the figure jump through a wall.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "principal/navigator.h"

namespace animacion {

// ---------------------------------------------------------------- timing

constexpr double kFrameMs = 33.0;              // one period of the frame timer
constexpr double kStepPerFrame = 28.0 * 0.18;  // pixels per axis in one period
constexpr int kWalkFramePeriods = 3;           // a walking frame lasts this many periods
constexpr int kWalkFrames = 10;                // frames 01..10 of each direction
constexpr double kTorchFramesPerPeriod = 28.0 * 0.005;
constexpr int kMarkerPeriods = 11;             // "diana" and "diana2" alternate
constexpr double kEntryStepPerFrame = 2.0;     // the walk up at the start
constexpr double kEntryEndY = -167.0;
constexpr int kClickMarkerFrames = 6;          // "circ1".."circ6"
constexpr int kClickMarkerPeriods = 2;         // periods per marker picture
constexpr double kMaxAdvanceMs = 250.0;        // a longer stall is walked as this much
constexpr double kFootY = 60.0;                // the feet, below the top of the figure's picture

// ---------------------------------------------------------------- layout

QPointF DesignToWorld(double dy, double dx);

// A picture of the scenery where the building places it.
struct Placement {
  std::string picture;
  int z = 0;
  QPointF pos;   // world, top-left
  int sign = -1; // index into Signs() when texts are written on it
};

// One sign or plate and the text lines written on it, one row each; a row's pieces (text line
// numbers, 0 = the literal " ") are joined.
struct SignText {
  std::vector<std::vector<int>> rows;
};

const std::vector<SignText>& Signs();

// The nine doors.
enum class DoorId { B1, B2, B3, b1, b2, b3, b4, b5, b6 };
constexpr int kDoorCount = 9;

struct DoorInfo {
  DoorId id;
  const char* name;     // "B1".."b6"
  const char* picture;  // "puertaB" or "puertab"
  QPointF pos;          // world, top-left
  int plateSign;        // index into Signs()
  ScreenId target;
  int menuDoor;         // the main menu's door with the same screen and mode
};

const std::array<DoorInfo, kDoorCount>& Doors();
const DoorInfo& Door(DoorId id);

// Every piece of scenery except the doors: walls, statues, signs, plates (the doors' plates
// included). The floor, the figure, the torches and the panel are added by the screen.
const std::vector<Placement>& Scenery();

// The torches' places (world, top-left).
const std::array<QPointF, 6>& Torches();

// Lines kept at creation for the signs and the bubble.
const std::vector<int>& KeptTextLines();

// ---------------------------------------------------------------- corridors

// The floor the feet may stand on: corridors between the wall rows and the passages through them,
// as rectangles whose union is the walkable floor.
struct Corridor {
  const char* name;
  QRectF feet;
};
const std::vector<Corridor>& Corridors();
bool Walkable(const QPointF& feet);
// The corridor holding a point, -1 for none (the first one listed when several hold it).
int CorridorAt(const QPointF& feet);

// ---------------------------------------------------------------- the figure

enum class Facing { Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft };
// Picture name stem of a direction ("manup", "mandoder"...).
const char* FacingStem(Facing f);
// Full picture name of a direction's frame 0..9 ("manup01".."manup10").
std::string FigurePicture(Facing f, int frame);

// The direction flags a click sets: the angle of the mouse's offset from the screen centre
// decides vertical only (< 20 degrees), horizontal only (> 70) or diagonal. An offset with no
// vertical part is straight across; no offset at all keeps the previous angle.
struct Heading {
  bool up = false, down = false, right = false, left = false;
  bool Moving() const { return up || down || right || left; }
  bool operator==(const Heading&) const = default;
};
Heading HeadingFor(double dx, double dy, int& angle);

// ---------------------------------------------------------------- zones and the bubble

// What the figure's place asks for once on entering its zone.
enum class ZoneAction { None, Certificates, Exit, ClassicMenu };

// The four bubble lines of a place: text line numbers, or the fixed "lost" lines; empty = no
// bubble.
struct BubbleText {
  std::array<int, 4> lines{};  // text line numbers, when not lost
  bool lost = false;
  bool Shown() const { return lost || lines[0] != 0; }
};
BubbleText BubbleAt(const QPointF& figure);
extern const std::array<const char*, 4> kLostLines;

// ---------------------------------------------------------------- the model

struct ClickMarker {
  QPointF pos;      // world, top-left of the picture
  double age = 0;   // periods since the click
  int Picture() const { return static_cast<int>(age / kClickMarkerPeriods); }  // 0..5
};

// What happened during Advance() that the screen must act on.
struct Events {
  std::optional<DoorId> arrived;  // the figure went through this door: open its screen
  ZoneAction zone = ZoneAction::None;
};

enum class DoorPhase { None, Approaching, Entering, Leaving };

class Building {
 public:
  // The sizes of the figure's pictures and of a door.
  explicit Building(QSizeF figureSize = QSizeF(72, 168), QSizeF doorSize = QSizeF(96, 88));

  // --- the view
  QSizeF FigureSize() const { return figureSize_; }
  QPointF Figure() const { return figure_; }
  QPointF Feet() const { return figure_ + QPointF(figureSize_.width() / 2, kFootY); }
  void PlaceFigure(const QPointF& topLeft) { figure_ = topLeft; }
  // Screen = world + ViewOffset(): the figure is always in the middle of the view.
  QPointF ViewOffset(const QSizeF& view) const;
  QPointF ToWorld(const QPointF& screen, const QSizeF& view) const { return screen - ViewOffset(view); }

  // --- input
  // A click on the floor at a screen point: ends the title display and the entry walk, walks
  // toward the point and drops a click marker there. Any door being approached is given up.
  void ClickFloor(const QPointF& screen, const QSizeF& view);
  // A click elsewhere (the panel) ends the title display too.
  void EndTitle() { title_ = false; }
  // Choose a door: the figure walks along the corridors to stand in front of it and goes in.
  // False when the figure is already busy with a door.
  bool ChooseDoor(DoorId door);
  // Back from a door's screen: the figure walks down out of the door, which closes behind it.
  void ReturnThroughDoor();

  // --- time
  Events Advance(double ms);

  // --- state
  bool TitleShown() const { return title_; }
  bool EntryWalk() const { return entryWalk_; }
  Facing Facing_() const { return facing_; }
  std::string FigurePictureName() const { return FigurePicture(facing_, walkFrame_); }
  int WalkFrame() const { return walkFrame_; }
  bool Walking() const { return heading_.Moving(); }
  Heading CurrentHeading() const { return heading_; }
  QPointF Target() const { return target_; }
  int TorchFrame(int frames) const;
  bool MarkerSecond() const { return markerSecond_; }
  const std::vector<ClickMarker>& ClickMarkers() const { return markers_; }
  std::optional<DoorId> ChosenDoor() const { return chosen_; }
  DoorPhase Phase() const { return phase_; }
  bool DoorOpen(DoorId door) const;
  // While the figure passes a doorway, the part of the figure above this world y is not drawn.
  std::optional<double> FigureClipTop() const;
  BubbleText Bubble() const { return BubbleAt(figure_); }
  double ElapsedPeriods() const { return periods_; }

 private:
  struct Waypoint {
    QPointF feet;
    bool exact = true;  // route legs stop on the point; clicks stop within 10 px across, 30 down
  };
  void SetTarget(const Waypoint& w);
  void WalkSlice(double periods);
  void Face(const Heading& h);
  void Route(const QPointF& to, int toCorridor);
  ZoneAction Zones();
  bool InDoorSpan(const DoorInfo& d) const;

  QSizeF figureSize_;
  QSizeF doorSize_;
  QPointF figure_{20, 10};
  bool title_ = true;
  bool entryWalk_ = true;
  Heading heading_;
  Facing facing_ = Facing::Down;
  int angle_ = 0;
  QPointF target_;  // feet
  bool targetExact_ = false;
  std::vector<Waypoint> route_;
  int walkFrame_ = 0;
  double walkClock_ = 0;
  double periods_ = 0;
  double markerClock_ = 0;
  bool markerSecond_ = false;
  std::vector<ClickMarker> markers_;
  std::optional<DoorId> chosen_;
  DoorPhase phase_ = DoorPhase::None;
  std::array<bool, 3> inZone_{};  // certificates, exit, classic menu
};

// The picture sizes the layout needs, from the loaded packs.
using SizeOf = std::function<QSizeF(const std::string&)>;

// The rectangles the mouse can point at.
QRectF DoorRect(const DoorInfo& d, const SizeOf& size);

}  // namespace animacion
