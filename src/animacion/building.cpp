/*
 * Lays out the walk-through building and moves its figure. Fixed tables of signs, doors, scenery,
 * torches and corridors are each built once on first use and returned by reference. Building keeps
 * the figure's state. ClickFloor, ChooseDoor and ReturnThroughDoor set a target, a route or a door
 * phase, and Advance then spends the elapsed time in slices of at most one period. Each slice does
 * the entry walk, the door passage or a wall-checked step with WalkSlice, then checks the zones.
 * Advance stops early once a door is reached or a zone fires.
 */
#include "animacion/building.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace animacion {

// Takes design coordinates in (dy, dx) order and returns (x, y) scaled by 2/3: (-808, -185) gives
// (-123.33, -538.67).
QPointF DesignToWorld(double dy, double dx) { return {dx * 2.0 / 3.0, dy * 2.0 / 3.0}; }

// ---------------------------------------------------------------- signs and doors

namespace {

// The order must match the entries of Signs(), because these values are used as indexes into it by
// Placement::sign and DoorInfo::plateSign.
enum SignIndex {
  kBigSignTop, kBigSignMiddle, kSignExit, kSignAssistant, kBoardDoubleClick, kSignBackLeft,
  kSignBackRight, kSignLeaving, kPlateB1, kPlateB2, kPlateB3, kPlate1, kPlate2, kPlate3, kPlate4,
  kPlate5, kPlate6, kPlateInfo, kPlateInfoEso
};

}  // namespace

// Built once on first call. Each entry is one sign, each inner list one row, and each number a
// text line, with 0 standing for a literal space.
const std::vector<SignText>& Signs() {
  static const std::vector<SignText> signs = {
      {{{42}, {88}, {44}}},    // kBigSignTop
      {{{42}, {88}, {44}}},    // kBigSignMiddle
      {{{54}}},                // kSignExit
      {{{6}}},                 // kSignAssistant
      {{{304}}},               // kBoardDoubleClick
      {{{511}}},               // kSignBackLeft
      {{{511}}},               // kSignBackRight
      {{{587}, {588}}},        // kSignLeaving: by the way out to the certificates
      {{{53}, {88}}},          // B1
      {{{622}, {623}}},        // B2
      {{{53}, {44}}},          // B3
      {{{299}}},               // b1
      {{{103}}},               // b2
      {{{47}}},                // b3
      {{{21}}},                // b4
      {{{113}}},               // b5
      {{{263}}},               // b6
      {{{79}}},                // information, left
      {{{79, 0, 2}}},          // information, right: line 79 + " " + line 2
  };
  return signs;
}

// The entries must stay in DoorId order, because Door() indexes this array by the enum's value and
// Scenery() pairs the i-th plate with the i-th door.
const std::array<DoorInfo, kDoorCount>& Doors() {
  static const std::array<DoorInfo, kDoorCount> doors = {{
      {DoorId::B1, "B1", "puertaB", DesignToWorld(-808, -185), kPlateB1, ScreenId::Advice, 8},
      {DoorId::B2, "B2", "puertaB", DesignToWorld(-808, 110), kPlateB2, ScreenId::Professions, 7},
      {DoorId::B3, "B3", "puertaB", DesignToWorld(-808, 410), kPlateB3, ScreenId::EsoItineraries, 9},
      {DoorId::b1, "b1", "puertab", DesignToWorld(-1331, -782), kPlate1, ScreenId::Degrees, 1},
      {DoorId::b2, "b2", "puertab", DesignToWorld(-1331, -476), kPlate2, ScreenId::Catalogue, 2},
      {DoorId::b3, "b3", "puertab", DesignToWorld(-1331, -182), kPlate3, ScreenId::GradoSuperior, 3},
      {DoorId::b4, "b4", "puertab", DesignToWorld(-1331, 407), kPlate4, ScreenId::EsoItineraries, 4},
      {DoorId::b5, "b5", "puertab", DesignToWorld(-1331, 715), kPlate5, ScreenId::GradoMedio, 5},
      {DoorId::b6, "b6", "puertab", DesignToWorld(-1331, 1007), kPlate6, ScreenId::FpBasica, 6},
  }};
  return doors;
}

// No bounds check: any DoorId from the enum is in range because the array holds kDoorCount entries
// in enum order.
const DoorInfo& Door(DoorId id) { return Doors()[static_cast<size_t>(id)]; }

// Built once by an immediately run lambda. put converts design coordinates and records a picture
// with its z order and an optional sign index, where -1 means no text.
const std::vector<Placement>& Scenery() {
  static const std::vector<Placement> scenery = [] {
    std::vector<Placement> s;
    auto put = [&s](const char* picture, int z, double dy, double dx, int sign = -1) {
      s.push_back({picture, z, DesignToWorld(dy, dx), sign});
    };
    for (double dx : {68, -1125, 1250}) put("paredEx", 0, -1462, dx);
    for (double dx : {68, -1125, -1382, 1261, 1518}) put("paredEx", 0, -939, dx);
    for (double dx : {-1171, -914, -657, 536, 793, 1050, 1307, 1564}) put("paredEx", 3, -416, dx);
    for (double dx : {772, 515, 258, 1, -256, -513, -770, -1027, -1284}) put("paredEx", 4, 107, dx);
    for (auto [dy, dx] : {std::pair{-1462, 130}, {-1462, 1457}, {-1462, -1249}, {-939, -770}, {-939, 990},
                          {-416, -430}, {-416, 400}})
      put("lateral1", 5, dy, dx);
    put("lateral2", 4, -1183, 130);
    put("lateral2", 5, -1183, 1457);
    for (auto [dy, dx] : {std::pair{-1183, -1249}, {-660, -770}, {-660, 990}, {-137, -430}, {-137, 400}})
      put("lateral2", -1, dy, dx);
    for (auto [dy, dx] : {std::pair{-1462, -868}, {-1462, 325}, {-939, 325}, {-939, -868}, {-416, -400}})
      put("paredUp", 4, dy, dx);
    for (auto [dy, dx] : {std::pair{-1332, -868}, {-1332, 325}, {-809, -868}, {-809, 325}, {-286, -400}})
      put("pared", 0, dy, dx);
    put("lateralPaso", 4, -939, 68);
    put("faraon1", 4, -680, -1070);
    put("faraon1", 4, -150, 600);
    put("faraon2", 4, -750, 1280);
    put("faraon2", 4, -220, -750);
    put("rotulos", 6, -1207, -17, kBigSignTop);
    put("rotulos", 5, -470, -160, kBigSignMiddle);
    put("rotulo1", 5, 70, -340, kSignExit);
    put("rotulo1", 5, -700, 855, kSignBackRight);
    put("rotulo2", 7, -990, 1090, kSignLeaving);
    put("rotulo2", 5, 70, 380, kSignAssistant);
    put("rotulo2", 6, -700, -610, kSignBackLeft);
    put("tabla1", 5, -340, -60, kBoardDoubleClick);
    // Nine plate places in the same order as Doors(), so plate i carries the text of door i's
    // plateSign.
    const std::pair<double, double> plates[] = {{-855, -235}, {-855, 50}, {-855, 340}, {-1385, -853}, {-1385, -535},
                                                {-1385, -248}, {-1385, 337}, {-1385, 663}, {-1385, 953}};
    for (size_t i = 0; i < std::size(plates); ++i)
      put("tabla1", 5, plates[i].first, plates[i].second, Doors()[i].plateSign);
    put("tabla1", 5, -850, -530, kPlateInfo);
    put("tabla1", 5, -850, 667, kPlateInfoEso);
    return s;
  }();
  return scenery;
}

// Given directly in world coordinates, not passed through DesignToWorld.
const std::array<QPointF, 6>& Torches() {
  static const std::array<QPointF, 6> torches = {
      {{-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950}}};
  return torches;
}

// Holds every text line number that Signs() and BubbleAt() refer to, plus a few more. A number
// used there has to be listed here.
const std::vector<int>& KeptTextLines() {
  static const std::vector<int> lines = {54,  304, 511, 6,   444, 445, 446, 447, 448, 449, 450, 451,
                                         452, 453, 454, 455, 456, 38,  640, 414, 42,  88,  44,  622,
                                         623, 53,  79,  47,  113, 263, 103, 299, 21,  2,   587, 588};
  return lines;
}

// ---------------------------------------------------------------- corridors

// The wall rows (caps over faces) run across the building at y -975 (top), -626, -277 and 71;
// side walls close each floor into rooms: x -833 and 87 and 971 between the first two rows, -513
// and 660 between the second and third, -287 and 267 below the third. Feet keep 14 pixels from
// the side walls and from the edges of a passage, stand at most at the foot of the face above and
// never step onto the cap below. The statues stand outside the rooms, beyond the side walls.
const std::vector<Corridor>& Corridors() {
  // Order matters: CorridorAt returns the first rectangle that holds a point, and passages overlap
  // the corridors they join. For example (40, -95) lies in both "hall" and "passage-hall" and
  // counts as "hall". A non-empty overlap is what CorridorPath treats as a way through.
  static const std::vector<Corridor> corridors = {
      {"hall", QRectF(QPointF(-247, -98), QPointF(253, 72))},              // below the third row
      {"passage-hall", QRectF(QPointF(11, -290), QPointF(75, -90))},       // through the third row
      {"middle", QRectF(QPointF(-473, -447), QPointF(646, -281))},         // between rows two and three
      {"passage-left", QRectF(QPointF(-300, -640), QPointF(-237, -440))},  // through the second row
      {"passage-right", QRectF(QPointF(494, -640), QPointF(558, -440))},
      {"top-left", QRectF(QPointF(-793, -795), QPointF(73, -630))},        // between rows one and two
      {"top-right", QRectF(QPointF(127, -795), QPointF(957, -630))},
  };
  return corridors;
}

// Linear scan with inclusive edges, so a point on a shared border belongs to the earlier
// rectangle.
int CorridorAt(const QPointF& feet) {
  const auto& c = Corridors();
  for (size_t i = 0; i < c.size(); ++i) {
    const QRectF& r = c[i].feet;
    if (feet.x() >= r.left() && feet.x() <= r.right() && feet.y() >= r.top() && feet.y() <= r.bottom())
      return static_cast<int>(i);
  }
  return -1;
}

bool Walkable(const QPointF& feet) { return CorridorAt(feet) >= 0; }

namespace {

// Passages are told apart only by width: they are 63 to 64 wide, while every corridor is over 500.
// -1 (no corridor) is not a passage.
bool IsPassage(int corridor) { return corridor >= 0 && Corridors()[static_cast<size_t>(corridor)].feet.width() < 100; }

// A non-empty intersection is the gate between two corridors; an empty one means they are not
// joined.
QRectF Overlap(int a, int b) {
  return Corridors()[static_cast<size_t>(a)].feet.intersected(Corridors()[static_cast<size_t>(b)].feet);
}

// The corridors from `from` to `to`, both included; empty when there is no way.
std::vector<int> CorridorPath(int from, int to) {
  const int n = static_cast<int>(Corridors().size());
  std::vector<int> previous(static_cast<size_t>(n), -2);
  std::deque<int> queue{from};
  previous[static_cast<size_t>(from)] = -1;
  while (!queue.empty()) {
    const int c = queue.front();
    queue.pop_front();
    if (c == to) break;
    for (int next = 0; next < n; ++next) {
      // Skips rectangles already reached, which includes c itself, so each corridor is queued
      // once.
      if (previous[static_cast<size_t>(next)] != -2 || Overlap(c, next).isEmpty()) continue;
      previous[static_cast<size_t>(next)] = c;
      queue.push_back(next);
    }
  }
  if (previous[static_cast<size_t>(to)] == -2) return {};
  std::vector<int> path;
  for (int c = to; c != -1; c = previous[static_cast<size_t>(c)]) path.push_back(c);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

// ---------------------------------------------------------------- the figure's pictures

const char* FacingStem(Facing f) {
  // The return after the switch only covers values outside the enum.
  switch (f) {
    case Facing::Up: return "manup";
    case Facing::Down: return "mandown";
    case Facing::Right: return "mander";
    case Facing::Left: return "manizq";
    case Facing::UpRight: return "manupder";
    case Facing::UpLeft: return "manupizq";
    case Facing::DownRight: return "mandoder";
    case Facing::DownLeft: return "mandoizq";
  }
  return "mandown";
}

std::string FigurePicture(Facing f, int frame) {
  // The frame is clamped to 0..9 and written 1-based with two digits: frame 0 gives "manup01",
  // frame 9 gives "manup10".
  const int n = std::clamp(frame, 0, kWalkFrames - 1) + 1;
  return std::string(FacingStem(f)) + (n < 10 ? "0" : "") + std::to_string(n);
}

// The angle is atan(|dx|/|dy|) in radians times 57, rounded. For dx 100, dy -100: atan 1 = 0.785,
// times 57 is 45, so both up and right. For dx 10, dy -100 the angle is 6, so only up. With dx and
// dy both 0 the angle is kept, but all flags stay false, so the figure does not move.
Heading HeadingFor(double dx, double dy, int& angle) {
  // Straight across (no vertical offset) is 90 degrees; a click on the figure itself keeps the
  // angle it had.
  if (dy != 0) angle = static_cast<int>(std::lround(std::atan(std::fabs(dx) / std::fabs(dy)) * 57.0));
  else if (dx != 0) angle = 90;
  Heading h;
  // Both flags hold between 20 and 70 degrees, which gives the diagonals.
  const bool vertical = angle <= 70;
  const bool horizontal = angle >= 20;
  if (vertical) {
    h.up = dy < 0;
    h.down = dy > 0;
  }
  if (horizontal) {
    h.right = dx > 0;
    h.left = dx < 0;
  }
  return h;
}

namespace {

// The case with both parts zero falls through to Left. The shown callers only pass a moving
// heading or a non-null move.
Facing FacingOf(double mx, double my) {
  if (my < 0) return mx > 0 ? Facing::UpRight : mx < 0 ? Facing::UpLeft : Facing::Up;
  if (my > 0) return mx > 0 ? Facing::DownRight : mx < 0 ? Facing::DownLeft : Facing::Down;
  return mx > 0 ? Facing::Right : Facing::Left;
}

// Flags become signs; if both flags of an axis were set, right or up would win.
Facing FacingOf(const Heading& h) {
  return FacingOf(h.right ? 1 : h.left ? -1 : 0, h.up ? -1 : h.down ? 1 : 0);
}

}  // namespace

// ---------------------------------------------------------------- zones and the bubble

const std::array<const char*, 4> kLostLines = {"    Estas perdido...", "    ¡¡¡¡  Vuelve  !!!!",
                                               "    Es mejor seguir ", "    estudiando."};

// Tested in order, first match wins: beyond x 1200 the lost lines beat every other zone. Positions
// are the figure's top-left. With no match the lines stay zero, which Shown() reads as no bubble.
BubbleText BubbleAt(const QPointF& f) {
  BubbleText b;
  const double x = f.x(), y = f.y();
  if (x > 1200) b.lost = true;
  else if (y >= -173) b.lines = {38, 448, 449, 640};
  else if (y >= -520 && y < -389 && x >= -70 && x <= 200) b.lines = {450, 451, 452, 453};
  else if (y >= -850 && y < -599 && ((x >= -450 && x < -249) || (x > 399 && x <= 600))) b.lines = {454, 455, 456, 414};
  return b;
}

// ---------------------------------------------------------------- the model

Building::Building(QSizeF figureSize, QSizeF doorSize) : figureSize_(figureSize), doorSize_(doorSize) {
  // Starts at rest: the target is where the feet already stand, so WalkSlice has nothing to do
  // until a click or a door.
  target_ = Feet();
}

// Puts the middle of the figure's picture at the view centre. For an 800x600 view, a figure at
// (20, 10) and size 72x168, the offset is (400-20-36, 300-10-84) = (344, 206).
QPointF Building::ViewOffset(const QSizeF& view) const {
  return {view.width() / 2 - figure_.x() - figureSize_.width() / 2,
          view.height() / 2 - figure_.y() - figureSize_.height() / 2};
}

// A stopped heading leaves facing_ alone, so the figure keeps looking the way it last walked.
void Building::Face(const Heading& h) {
  if (h.Moving()) facing_ = FacingOf(h);
}

// Exact legs use a 0.5-pixel dead zone per axis, so a leg that is straight along one axis sets
// only that axis. Clicks go through HeadingFor and may be diagonal.
void Building::SetTarget(const Waypoint& w) {
  target_ = w.feet;
  targetExact_ = w.exact;
  const QPointF d = w.feet - Feet();
  Heading h;
  if (w.exact) {
    // Route legs are straight along a corridor or through a passage.
    h.up = d.y() < -0.5;
    h.down = d.y() > 0.5;
    h.right = d.x() > 0.5;
    h.left = d.x() < -0.5;
  } else {
    h = HeadingFor(d.x(), d.y(), angle_);
  }
  heading_ = h;
  Face(h);
}

// The click's offset from the view centre is added to the feet rather than to the world point, so
// the walk direction is measured from the figure's middle, the same way HeadingFor does.
void Building::ClickFloor(const QPointF& screen, const QSizeF& view) {
  title_ = false;
  entryWalk_ = false;
  // Leaves before any marker is dropped, so a click during a doorway passage has no effect at all.
  if (phase_ == DoorPhase::Entering || phase_ == DoorPhase::Leaving) return;  // the doorway is not left half-way
  if (phase_ == DoorPhase::Approaching) {
    chosen_.reset();
    phase_ = DoorPhase::None;
  }
  route_.clear();
  const QPointF offset = screen - QPointF(view.width() / 2, view.height() / 2);
  const QPointF world = ToWorld(screen, view);
  // The marker picture is placed up and left of the clicked world point; it is aged and removed in
  // Advance.
  markers_.push_back({world - QPointF(14, 40), 0});
  SetTarget({Feet() + offset, false});
  walkFrame_ = 0;
  walkClock_ = 0;
}

// The front of a door is its horizontal middle, 30 below its bottom. For B1: pos (-123.33,
// -538.67) and size 96x88 give (-75.33, -420.67), which lies in "middle". If the front is in no
// corridor, Route gets -1 and walks straight there.
bool Building::ChooseDoor(DoorId door) {
  if (phase_ == DoorPhase::Entering || phase_ == DoorPhase::Leaving) return false;
  title_ = false;
  entryWalk_ = false;
  chosen_ = door;
  phase_ = DoorPhase::Approaching;
  const DoorInfo& d = Door(door);
  const QPointF front(d.pos.x() + doorSize_.width() / 2, d.pos.y() + doorSize_.height() + 30);
  Route(front, CorridorAt(front));
  return true;
}

// Builds route_ as exact waypoints and starts on the first one; WalkSlice takes the rest one by
// one as each is reached.
void Building::Route(const QPointF& to, int toCorridor) {
  route_.clear();
  const int from = CorridorAt(Feet());
  std::vector<int> path = from >= 0 && toCorridor >= 0 ? CorridorPath(from, toCorridor) : std::vector<int>{};
  QPointF at = Feet();
  // Points within half a pixel of the previous one are dropped, so no empty leg is queued.
  auto leg = [&](const QPointF& p) {
    if (std::fabs(p.x() - at.x()) > 0.5 || std::fabs(p.y() - at.y()) > 0.5) route_.push_back({p, true});
    at = p;
  };
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const QRectF gate = Overlap(path[i], path[i + 1]);
    const QRectF next = Corridors()[static_cast<size_t>(path[i + 1])].feet;
    // Along the corridor to the passage, then across into the next one.
    const double x = IsPassage(path[i]) ? at.x() : gate.center().x();
    leg({x, at.y()});
    // Entering a passage it stops one pixel past the gate, inside the passage. From "middle" up
    // into "passage-left" (gate y -447..-440) that is y -448; leaving a passage it goes to the
    // next corridor's centre y, -712.5 for "top-left".
    const double y = IsPassage(path[i + 1]) ? (next.top() < at.y() ? gate.top() - 1 : gate.bottom() + 1) : next.center().y();
    leg({x, IsPassage(path[i + 1]) ? y : next.center().y()});
  }
  // The last two legs go across to the target's x, then up or down to its y.
  leg({to.x(), at.y()});
  leg({to.x(), to.y()});
  if (route_.empty()) {
    heading_ = {};
    return;
  }
  const Waypoint first = route_.front();
  route_.erase(route_.begin());
  SetTarget(first);
}

// Does nothing without a chosen door. Advance then moves the figure straight down, ignoring walls,
// until it is 100 below the door's top.
void Building::ReturnThroughDoor() {
  if (!chosen_) return;
  phase_ = DoorPhase::Leaving;
  route_.clear();
  heading_ = {};
  heading_.down = true;
  Face(heading_);
}

bool Building::DoorOpen(DoorId door) const {
  return chosen_ == door && (phase_ == DoorPhase::Entering || phase_ == DoorPhase::Leaving);
}

// The clip line is the door's top edge, so the figure seems to pass behind the doorway.
std::optional<double> Building::FigureClipTop() const {
  if (!chosen_ || (phase_ != DoorPhase::Entering && phase_ != DoorPhase::Leaving)) return std::nullopt;
  return Door(*chosen_).pos.y();
}

// periods_ times 0.14, floored, modulo frames: after 50 periods that is 7, so 3 with four frames.
// The guard avoids a modulo by zero.
int Building::TorchFrame(int frames) const {
  if (frames <= 0) return 0;
  return static_cast<int>(std::floor(periods_ * kTorchFramesPerPeriod)) % frames;
}

// The picture's left edge must lie between the door's left and its right minus 50 (a 46-pixel span
// for a 96-wide door). The feet must also be in the same corridor as the door's front point.
bool Building::InDoorSpan(const DoorInfo& d) const {
  const double x = figure_.x();
  return x >= d.pos.x() && x <= d.pos.x() + doorSize_.width() - 50 &&
         CorridorAt(Feet()) == CorridorAt({d.pos.x() + doorSize_.width() / 2, d.pos.y() + doorSize_.height() + 30});
}

// ms is clamped to 0..250 and turned into periods (250 ms is about 7.58), then spent in slices of
// at most one period. Once a door is reached or a zone fires, the loop stops and the remaining
// time is dropped.
Events Building::Advance(double ms) {
  Events events;
  double periods = std::clamp(ms, 0.0, kMaxAdvanceMs) / kFrameMs;
  while (periods > 1e-9 && !events.arrived && events.zone == ZoneAction::None) {
    const double slice = std::min(1.0, periods);
    periods -= slice;
    periods_ += slice;

    markerClock_ += slice;
    // Flips the marker picture every 11 periods; the while catches up if a slice crosses more than
    // one flip.
    while (markerClock_ >= kMarkerPeriods) {
      markerClock_ -= kMarkerPeriods;
      markerSecond_ = !markerSecond_;
    }
    for (auto& m : markers_) m.age += slice;
    // A marker goes once its picture index reaches 6, after 12 periods.
    std::erase_if(markers_, [](const ClickMarker& m) { return m.Picture() >= kClickMarkerFrames; });

    // The entry walk goes straight up 2 px per period, ignoring walls and zones, until y is above
    // -167. Then the target is reset so no old walk resumes.
    if (entryWalk_) {
      facing_ = Facing::Up;
      figure_.ry() -= kEntryStepPerFrame * slice;
      walkClock_ += slice;
      walkFrame_ = static_cast<int>(walkClock_ / kWalkFramePeriods) % kWalkFrames;
      if (figure_.y() < kEntryEndY) {
        entryWalk_ = false;
        walkFrame_ = 0;
        target_ = Feet();
      }
      continue;
    }

    // The passage ignores walls. Entering only reports the arrival, 150 above the door's top, and
    // keeps its phase; Leaving ends by itself 100 below the door's top, clearing the door.
    if (phase_ == DoorPhase::Entering || phase_ == DoorPhase::Leaving) {
      const DoorInfo& d = Door(*chosen_);
      const double step = kStepPerFrame * slice;
      figure_.ry() += phase_ == DoorPhase::Entering ? -step : step;
      walkClock_ += slice;
      walkFrame_ = static_cast<int>(walkClock_ / kWalkFramePeriods) % kWalkFrames;
      if (phase_ == DoorPhase::Entering && figure_.y() < d.pos.y() - 150) {
        events.arrived = d.id;
      } else if (phase_ == DoorPhase::Leaving && figure_.y() > d.pos.y() + 100) {
        phase_ = DoorPhase::None;
        chosen_.reset();
        heading_ = {};
        walkFrame_ = 0;
        target_ = Feet();
      }
      continue;
    }

    WalkSlice(slice);

    // Checked after the step, so the turn into the door happens as soon as the figure is in the
    // span, even in the middle of a route.
    if (phase_ == DoorPhase::Approaching && chosen_ && InDoorSpan(Door(*chosen_))) {
      phase_ = DoorPhase::Entering;
      route_.clear();
      heading_ = {};
      heading_.up = true;
      facing_ = Facing::Up;
      continue;
    }
    // Zones are tested only on plain walking slices, never during the entry walk or a doorway.
    events.zone = Zones();
  }
  return events;
}

// Tolerances are 0.01 for route legs, and 10 across and 30 down for clicks. An axis stops when it
// is within tolerance or has passed the target; once both stop, the next waypoint is loaded, but
// the figure does not move in that slice.
void Building::WalkSlice(double slice) {
  if (!heading_.Moving()) return;
  const double step = kStepPerFrame * slice;
  const QPointF feet = Feet();
  const double tolX = targetExact_ ? 0.01 : 10;
  const double tolY = targetExact_ ? 0.01 : 30;
  const double ex = target_.x() - feet.x();
  const double ey = target_.y() - feet.y();
  // An axis that has arrived stops; a diagonal goes on along the other one.
  if ((heading_.right || heading_.left) && (std::fabs(ex) < tolX || (heading_.right ? ex < 0 : ex > 0)))
    heading_.right = heading_.left = false;
  if ((heading_.up || heading_.down) && (std::fabs(ey) < tolY || (heading_.down ? ey < 0 : ey > 0)))
    heading_.up = heading_.down = false;
  if (!heading_.Moving()) {
    walkFrame_ = 0;
    walkClock_ = 0;
    if (!route_.empty()) {
      const Waypoint next = route_.front();
      route_.erase(route_.begin());
      SetTarget(next);
    }
    return;
  }
  Face(heading_);

  double mx = heading_.right ? step : heading_.left ? -step : 0;
  double my = heading_.down ? step : heading_.up ? -step : 0;
  // Route legs end exactly on their point.
  if (targetExact_) {
    // The step is cut to what is left, so an exact leg lands on its point rather than up to 5.04
    // px past it.
    if (mx != 0 && std::fabs(mx) > std::fabs(ex)) mx = ex;
    if (my != 0 && std::fabs(my) > std::fabs(ey)) my = ey;
  }

  QPointF move(mx, my);
  if (!Walkable(feet + move)) {
    // Along the wall: keep the axis that still fits.
    if (mx != 0 && my != 0 && Walkable(feet + QPointF(mx, 0))) {
      move = {mx, 0};
    } else if (mx != 0 && my != 0 && Walkable(feet + QPointF(0, my))) {
      move = {0, my};
    } else {
      const int here = CorridorAt(feet);
      // Sideways in a passage, the figure leaves it toward the nearer end and aims 40 beyond the
      // edge, with the loose click tolerance.
      if (IsPassage(here) && mx != 0) {
        // Sideways in a passage: out of it, up or down by the side of its middle.
        const QRectF r = Corridors()[static_cast<size_t>(here)].feet;
        const bool up = feet.y() < r.center().y();
        Heading h;
        h.up = up;
        h.down = !up;
        heading_ = h;
        targetExact_ = false;
        target_ = {feet.x(), up ? r.top() - 40 : r.bottom() + 40};
        move = {0, up ? -step : step};
        if (!Walkable(feet + move)) move = {};
      } else {
        // Otherwise the figure stops dead and any route is dropped.
        move = {};
        heading_ = {};
        route_.clear();
      }
    }
  }
  if (move.isNull()) {
    walkFrame_ = 0;
    walkClock_ = 0;
    return;
  }
  figure_ += move;
  // Facing follows the move actually made, so a slide along a wall faces the slide.
  facing_ = FacingOf(move.x(), move.y());
  walkClock_ += slice;
  walkFrame_ = static_cast<int>(walkClock_ / kWalkFramePeriods) % kWalkFrames;
}

// Fires on entry only: a zone counts when the figure is in it now and was not at the last check,
// and at most one fires per call, in the order certificates, exit, classic menu. All three states
// are updated even after one fires. Positions are the picture's top-left.
ZoneAction Building::Zones() {
  const double x = figure_.x(), y = figure_.y();
  const bool in[3] = {x >= 740, x < -120 && y > -100, x > 200 && y > -100};
  const ZoneAction actions[3] = {ZoneAction::Certificates, ZoneAction::Exit, ZoneAction::ClassicMenu};
  ZoneAction fired = ZoneAction::None;
  for (int i = 0; i < 3; ++i) {
    if (in[i] && !inZone_[static_cast<size_t>(i)] && fired == ZoneAction::None) fired = actions[i];
    inZone_[static_cast<size_t>(i)] = in[i];
  }
  if (fired == ZoneAction::Certificates) {
    facing_ = Facing::Left;
    heading_ = {};
    route_.clear();
    walkFrame_ = 0;
  } else if (fired != ZoneAction::None) {
    heading_ = {};
    route_.clear();
    walkFrame_ = 0;
  }
  return fired;
}

// Uses the loaded picture's size from the callback, not the doorSize_ the model walks with.
QRectF DoorRect(const DoorInfo& d, const SizeOf& size) { return QRectF(d.pos, size(d.picture)); }

}  // namespace animacion
