// The walk-through's building without widgets: where the scenery stands, walking by elapsed time,
// the walls, the doors, the zones and the bubble.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "animacion/building.h"
#include "catalog/sprite_pack.h"

using namespace animacion;

namespace {

// The view size every click and offset below is computed against; kCentre is its middle, and
// clicks are given as offsets from it.
const QSizeF kView(1024, 768);
const QPointF kCentre(512, 384);

// Walks for `ms` of the building's time in frames of `frameMs`; stops early on an event.
Events Walk(Building& b, double ms, double frameMs = kFrameMs) {
  Events e;
  // Every frame rate used below divides the requested time exactly, so a run covers exactly `ms`.
  // For example, 990 / 247.5 is 4 frames.
  for (double t = 0; t < ms; t += frameMs) {
    e = b.Advance(frameMs);
    // Returning at once keeps the frame's event; a later frame would overwrite it with an empty
    // one.
    if (e.arrived || e.zone != ZoneAction::None) break;
  }
  return e;
}

// A building whose entry walk is over, the figure standing with its top-left corner at `at`.
Building StandingAt(const QPointF& at) {
  Building b;
  b.ClickFloor(kCentre, kView);  // the first click ends the entry walk; a click on the figure goes nowhere
  b.PlaceFigure(at);
  b.ClickFloor(kCentre, kView);
  return b;
}

}  // namespace

TEST(BuildingLayout, DesignCoordinatesBecomeWorldCoordinates) {
  struct Case {
    double dy, dx, x, y;
  } cases[] = {{-1462, 68, 45.333, -974.667}, {107, -1284, -856, 71.333}, {0, 0, 0, 0}, {-1331, 715, 476.667, -887.333}};
  for (const auto& c : cases) {
    const QPointF p = DesignToWorld(c.dy, c.dx);
    EXPECT_NEAR(p.x(), c.x, 1e-3) << c.dy << "," << c.dx;
    EXPECT_NEAR(p.y(), c.y, 1e-3) << c.dy << "," << c.dx;
  }
  EXPECT_NEAR(Door(DoorId::b6).pos.x(), 671.333, 1e-3);
  EXPECT_NEAR(Door(DoorId::B1).pos.y(), -538.667, 1e-3);
}

TEST(BuildingLayout, EveryPictureIsOneTheSceneFileHoldsAndEveryDoorHasItsPlate) {
  const auto& names = catalog::ScenePackNames();
  const std::set<std::string> scene(names.begin(), names.end());
  std::multiset<std::string> counts;
  // Each scenery picture must exist in the scene pack; the multiset also counts how often each one
  // is placed.
  for (const Placement& p : Scenery()) {
    EXPECT_TRUE(scene.count(p.picture)) << p.picture;
    counts.insert(p.picture);
  }
  EXPECT_EQ(counts.count("paredEx"), 25u);
  EXPECT_EQ(counts.count("lateral1"), 7u);
  EXPECT_EQ(counts.count("lateral2"), 7u);
  EXPECT_EQ(counts.count("tabla1"), 12u);  // the double-click board, nine door plates, two information plates
  std::set<int> plates;
  for (const DoorInfo& d : Doors()) {
    EXPECT_TRUE(scene.count(d.picture)) << d.name;
    // The plate hangs over its door.
    bool placed = false;
    // A door passes only if some scenery placement carries its plate sign, above it and
    // horizontally within 60 of it.
    for (const Placement& p : Scenery())
      if (p.sign == d.plateSign) {
        placed = true;
        EXPECT_LT(p.pos.y(), d.pos.y()) << d.name;
        EXPECT_LT(std::fabs(p.pos.x() + 85 - (d.pos.x() + 48)), 60) << d.name;
      }
    EXPECT_TRUE(placed) << d.name;
    plates.insert(d.plateSign);
  }
  // Nine distinct plate signs, so no two doors share a plate.
  EXPECT_EQ(plates.size(), 9u);
}

TEST(BuildingLayout, DoorsLeadToTheMainMenuDoorOfTheSameScreen) {
  struct Case {
    DoorId door;
    ScreenId screen;
    int menuDoor;
  } cases[] = {{DoorId::B1, ScreenId::Advice, 8},        {DoorId::B2, ScreenId::Professions, 7},
               {DoorId::B3, ScreenId::EsoItineraries, 9}, {DoorId::b1, ScreenId::Degrees, 1},
               {DoorId::b2, ScreenId::Catalogue, 2},      {DoorId::b3, ScreenId::GradoSuperior, 3},
               {DoorId::b4, ScreenId::EsoItineraries, 4}, {DoorId::b5, ScreenId::GradoMedio, 5},
               {DoorId::b6, ScreenId::FpBasica, 6}};
  // B3 and b4 both lead to the ESO itineraries screen but with menu doors 9 and 4, so the door,
  // not the screen, fixes the mode.
  for (const auto& c : cases) {
    EXPECT_EQ(Door(c.door).target, c.screen) << Door(c.door).name;
    EXPECT_EQ(Door(c.door).menuDoor, c.menuDoor) << Door(c.door).name;
  }
}

TEST(BuildingLayout, TheFigureIsAlwaysInTheMiddleOfTheView) {
  Building b;
  b.PlaceFigure({-300, -620});
  // ViewOffset turns world points into view points, and the figure's point (36, 84) always lands
  // on the view's centre. ToWorld undoes the offset.
  const QPointF screen = b.Figure() + b.ViewOffset(kView);
  EXPECT_DOUBLE_EQ(screen.x() + 36, 512);
  EXPECT_DOUBLE_EQ(screen.y() + 84, 384);
  EXPECT_EQ(b.ToWorld(QPointF(100, 50), kView) + b.ViewOffset(kView), QPointF(100, 50));
}

TEST(Heading, TheAngleChoosesStraightOrDiagonal) {
  struct Case {
    double dx, dy;
    Heading want;
  } cases[] = {
      {0, -100, {.up = true}},
      {30, -100, {.up = true}},                  // 17 degrees: still straight up
      {40, -100, {.up = true, .right = true}},   // 22 degrees: diagonal
      {-100, 100, {.down = true, .left = true}},
      {100, 30, {.right = true}},                // 73 degrees: straight across
      {-100, -36, {.up = true, .left = true}},   // 69.9: rounds to 70, still diagonal
      {-100, -34, {.left = true}},               // 70.9: rounds to 71, straight across
  };
  for (const auto& c : cases) {
    // The angle is both input and output; it is reset for each case and printed when a case fails.
    int angle = 0;
    EXPECT_EQ(HeadingFor(c.dx, c.dy, angle), c.want) << c.dx << "," << c.dy << " angle " << angle;
  }
  // Straight across, whatever the angle was before (a click level with the figure walks).
  int angle = 10;
  EXPECT_EQ(HeadingFor(100, 0, angle), (Heading{.right = true}));
  EXPECT_EQ(angle, 90);
  // A click on the figure itself goes nowhere and keeps the angle.
  angle = 10;
  EXPECT_EQ(HeadingFor(0, 0, angle), Heading{});
  EXPECT_EQ(angle, 10);
}

TEST(Walking, SpeedDependsOnElapsedTimeNotOnTheFrameRate) {
  // One second of walking straight across the hall, whatever the timer's rate or lag.
  for (double frameMs : {5.0, 16.5, 33.0, 49.5, 99.0, 247.5}) {
    // Whatever the frame length, the walk must cover 5.04 per 33 ms, about 151 across in 990 ms,
    // within 6. Since the click is level with the figure, y never changes.
    Building b = StandingAt({-280, -100});
    b.ClickFloor(kCentre + QPointF(480, 0), kView);
    const double x0 = b.Figure().x();
    Walk(b, 990, frameMs);
    EXPECT_NEAR(b.Figure().x() - x0, 5.04 * 990 / 33, 6) << frameMs;
    EXPECT_DOUBLE_EQ(b.Figure().y(), -100) << frameMs;
  }
}

TEST(Walking, AStallIsWalkedAsAQuarterSecondAtMost) {
  Building b = StandingAt({-280, -100});
  b.ClickFloor(kCentre + QPointF(480, 0), kView);
  const double x0 = b.Figure().x();
  // One 5000 ms frame moves only as far as 250 ms would: 5.04 x 250 / 33 = 38.18.
  b.Advance(5000);
  EXPECT_NEAR(b.Figure().x() - x0, 5.04 * 250 / 33, 0.01);
}

TEST(Walking, FramesTurnEveryThreePeriodsAndTheFigureFacesItsWay) {
  Building b = StandingAt({-100, -150});
  b.ClickFloor(kCentre + QPointF(300, 300), kView);  // down and right
  EXPECT_EQ(b.FigurePictureName(), "mandoder01");
  // Two periods leave frame 0 and a third turns it to 1. Twenty-seven more make thirty in all, ten
  // frames of three periods, so it is back at 0.
  b.Advance(kFrameMs * 2);
  EXPECT_EQ(b.WalkFrame(), 0);
  b.Advance(kFrameMs);
  EXPECT_EQ(b.WalkFrame(), 1);
  EXPECT_EQ(b.FigurePictureName(), "mandoder02");
  Walk(b, kFrameMs * 27);
  EXPECT_EQ(b.WalkFrame(), 0);  // all ten frames, and round again
  EXPECT_EQ(b.Facing_(), Facing::DownRight);
}

TEST(Walking, ClickStopsWithinTenAcrossAndThirtyUpOrDown) {
  Building b = StandingAt({-100, -150});
  // The figure's top-left moves by the click's offset: from x -100 with a click 200 right it stops
  // near 100, and from y -150 with a click 100 down near -50.
  b.ClickFloor(kCentre + QPointF(200, 0), kView);
  Walk(b, 3000);
  EXPECT_FALSE(b.Walking());
  EXPECT_LT(std::fabs(b.Figure().x() - 100), 10);

  b.ClickFloor(kCentre + QPointF(0, 100), kView);
  Walk(b, 3000);
  EXPECT_FALSE(b.Walking());
  EXPECT_LT(std::fabs(b.Figure().y() - -50), 30);
}

TEST(Walking, TheEntryWalkGoesUpTwoPixelsAPeriodAndAClickEndsIt) {
  Building b;
  EXPECT_TRUE(b.EntryWalk());
  // The entry walk starts at (20, 10) and climbs 2 per period, so ten periods reach y -10. It ends
  // between -170 and -167.
  EXPECT_EQ(b.Figure(), QPointF(20, 10));
  Walk(b, kFrameMs * 10);
  EXPECT_DOUBLE_EQ(b.Figure().y(), -10);
  EXPECT_EQ(b.Facing_(), Facing::Up);
  Walk(b, 10000);
  EXPECT_FALSE(b.EntryWalk());
  EXPECT_LT(b.Figure().y(), -167);
  EXPECT_GT(b.Figure().y(), -170);

  Building c;
  Walk(c, kFrameMs * 5);
  EXPECT_TRUE(c.TitleShown());
  c.ClickFloor(kCentre + QPointF(-100, 0), kView);
  EXPECT_FALSE(c.EntryWalk());
  EXPECT_FALSE(c.TitleShown());
  ASSERT_EQ(c.ClickMarkers().size(), 1u);
  // The marker's ring (centred 14, 40 in its picture) sits where the mouse was.
  EXPECT_EQ(c.ClickMarkers()[0].pos + QPointF(14, 40), c.ToWorld(kCentre + QPointF(-100, 0), kView));
  // A marker lives for its frame count times its periods per frame, then is removed.
  Walk(c, kFrameMs * kClickMarkerFrames * kClickMarkerPeriods);
  EXPECT_TRUE(c.ClickMarkers().empty());
}

TEST(Walls, TheFigureStaysInTheCorridors) {
  struct Case {
    const char* what;
    QPointF from;  // figure's top-left
    QPointF click; // offset from the screen centre
  } cases[] = {
      {"up from the hall beside the passage", {-200, -120}, {0, -400}},
      {"down into the bottom wall", {-100, -120}, {0, 400}},
      {"left into the hall's side wall", {-100, -120}, {-500, 0}},
      {"up out of the top-right room", {300, -700}, {0, -500}},
      {"up into the first row", {-600, -700}, {0, -500}},
      {"diagonally into a corner", {-400, -400}, {-300, 300}},
  };
  for (const auto& c : cases) {
    Building b = StandingAt(c.from);
    // Checking the start first means a later failure comes from the walk, not from a bad starting
    // point.
    ASSERT_TRUE(Walkable(b.Feet())) << c.what;
    b.ClickFloor(kCentre + c.click, kView);
    // Two hundred frames, with the feet checked after every one, so the figure never passes
    // through a wall even briefly.
    for (int i = 0; i < 200; ++i) {
      b.Advance(kFrameMs);
      ASSERT_TRUE(Walkable(b.Feet())) << c.what << " at " << b.Feet().x() << "," << b.Feet().y();
    }
  }
}

TEST(Walls, ADiagonalSlidesAlongTheWallAndFindsThePassage) {
  // From the hall's left, up and to the right: along the third row's face until the passage,
  // then up through it into the middle corridor.
  Building b = StandingAt({-200, -130});
  b.ClickFloor(kCentre + QPointF(260, -260), kView);
  Walk(b, 6000);
  EXPECT_LT(b.Feet().y(), -281) << "reached the middle corridor";
  EXPECT_GE(CorridorAt(b.Feet()), 0);
}

TEST(Walls, SidewaysInAPassageTurnsOutOfItByTheNearerEnd) {
  Building b = StandingAt({7, -280});  // feet in the passage, nearer its upper end
  ASSERT_EQ(std::string(Corridors()[static_cast<size_t>(CorridorAt(b.Feet()))].name), "passage-hall");
  b.ClickFloor(kCentre + QPointF(-300, 0), kView);
  Walk(b, 3000);
  // Feet at y -280 in the passage, clicked left: they must leave through the upper end.
  EXPECT_LT(b.Feet().y(), -281);
}

TEST(Doors, EveryDoorIsReachedFromTheStartAndGoneThrough) {
  for (const DoorInfo& d : Doors()) {
    Building b;
    // A fresh building for each door. After 4000 ms the entry walk is over, so the door is chosen
    // from the same starting place every time.
    Walk(b, 4000);  // the entry walk
    ASSERT_TRUE(b.ChooseDoor(d.id));
    Events e;
    for (int i = 0; i < 2000 && !e.arrived; ++i) {
      e = b.Advance(kFrameMs);
      // While entering, the figure goes into the doorway and off the walkable floor, so only the
      // other phases are checked. No zone may fire on the way.
      if (b.Phase() != DoorPhase::Entering) ASSERT_TRUE(Walkable(b.Feet())) << d.name;
      ASSERT_EQ(e.zone, ZoneAction::None) << d.name;
    }
    ASSERT_TRUE(e.arrived) << d.name;
    EXPECT_EQ(*e.arrived, d.id);
    EXPECT_TRUE(b.DoorOpen(d.id));
    // On arrival the figure is more than 150 above the door's y and clipped at exactly that y.
    EXPECT_LT(b.Figure().y(), d.pos.y() - 150) << d.name;
    ASSERT_TRUE(b.FigureClipTop());
    EXPECT_DOUBLE_EQ(*b.FigureClipTop(), d.pos.y());

    // Back: the figure comes down out of the door, which closes behind it.
    b.ReturnThroughDoor();
    EXPECT_EQ(b.Phase(), DoorPhase::Leaving);
    Walk(b, 3000);
    EXPECT_EQ(b.Phase(), DoorPhase::None) << d.name;
    EXPECT_FALSE(b.DoorOpen(d.id));
    EXPECT_FALSE(b.ChosenDoor());
    EXPECT_TRUE(Walkable(b.Feet())) << d.name;
    // Coming back, it stops between 100 and 110 below the door's y, on walkable floor, with the
    // door closed and no door chosen.
    EXPECT_GT(b.Figure().y(), d.pos.y() + 100);
    EXPECT_LT(b.Figure().y(), d.pos.y() + 110);
  }
}

TEST(Doors, AClickOnTheWayGivesTheDoorUpButNotOnceInTheDoorway) {
  Building b;
  Walk(b, 4000);
  b.ChooseDoor(DoorId::b1);
  Walk(b, 500);
  // A floor click during the approach drops the chosen door.
  b.ClickFloor(kCentre + QPointF(0, 50), kView);
  EXPECT_FALSE(b.ChosenDoor());
  EXPECT_EQ(b.Phase(), DoorPhase::None);

  // Placed just in front of B2, the figure is already entering after 300 ms; from then on clicks
  // and other doors are refused.
  Building c = StandingAt(Door(DoorId::B2).pos + QPointF(12, 100));
  c.ChooseDoor(DoorId::B2);
  Walk(c, 300);
  ASSERT_EQ(c.Phase(), DoorPhase::Entering);
  c.ClickFloor(kCentre + QPointF(300, 100), kView);
  EXPECT_EQ(c.Phase(), DoorPhase::Entering);
  EXPECT_FALSE(c.ChooseDoor(DoorId::B1));
}

TEST(Zones, EachFiresOnceUntilTheFigureLeavesIt) {
  struct Case {
    QPointF outside, inside;
    ZoneAction action;
  } cases[] = {
      {{600, -700}, {760, -700}, ZoneAction::Certificates},
      {{-100, -80}, {-140, -80}, ZoneAction::Exit},
      {{180, -80}, {210, -80}, ZoneAction::ClassicMenu},
  };
  for (const auto& c : cases) {
    // Each zone fires on the first frame inside, stops the walk, stays silent while the figure
    // remains, and fires again after one frame outside.
    Building b = StandingAt(c.outside);
    EXPECT_EQ(b.Advance(kFrameMs).zone, ZoneAction::None);
    b.PlaceFigure(c.inside);
    EXPECT_EQ(b.Advance(kFrameMs).zone, c.action);
    EXPECT_FALSE(b.Walking());
    EXPECT_EQ(b.Advance(kFrameMs).zone, ZoneAction::None) << "only once while inside";
    b.PlaceFigure(c.outside);
    b.Advance(kFrameMs);
    b.PlaceFigure(c.inside);
    EXPECT_EQ(b.Advance(kFrameMs).zone, c.action) << "again after leaving";
  }
  Building b = StandingAt({600, -700});
  b.PlaceFigure({760, -700});
  b.Advance(kFrameMs);
  // Entering the certificates zone turns the figure to face left.
  EXPECT_EQ(b.Facing_(), Facing::Left);
}

TEST(Zones, NothingFiresDuringTheEntryWalk) {
  Building b;
  b.PlaceFigure({250, 0});
  EXPECT_EQ(b.Advance(kFrameMs).zone, ZoneAction::None);
}

TEST(Bubble, LinesFollowThePlace) {
  struct Case {
    QPointF figure;
    std::array<int, 4> lines;
    bool lost;
  } cases[] = {
      {{20, 10}, {38, 448, 449, 640}, false},
      {{20, -173}, {38, 448, 449, 640}, false},
      {{20, -174}, {0, 0, 0, 0}, false},
      {{0, -400}, {450, 451, 452, 453}, false},
      {{-71, -400}, {0, 0, 0, 0}, false},
      {{0, -520}, {450, 451, 452, 453}, false},
      {{-300, -700}, {454, 455, 456, 414}, false},
      {{-249, -700}, {0, 0, 0, 0}, false},
      {{500, -850}, {454, 455, 456, 414}, false},
      {{500, -599}, {0, 0, 0, 0}, false},
      {{1201, 0}, {0, 0, 0, 0}, true},
  };
  for (const auto& c : cases) {
    // Boundaries in the table: the entry lines stop between y -173 and -174, and x 1201 counts as
    // lost. Shown() is true when lost or when there is a first line.
    const BubbleText b = BubbleAt(c.figure);
    EXPECT_EQ(b.lines, c.lines) << c.figure.x() << "," << c.figure.y();
    EXPECT_EQ(b.lost, c.lost) << c.figure.x() << "," << c.figure.y();
    EXPECT_EQ(b.Shown(), c.lost || c.lines[0] != 0);
  }
}

TEST(Timing, TorchesAndThePositionMarkerRunOnElapsedTime) {
  Building b;
  EXPECT_EQ(b.TorchFrame(4), 0);
  // Torches advance 0.14 of a frame per period: 0.98 after seven, 1.12 after eight. TorchFrame(0)
  // stays at 0.
  Walk(b, kFrameMs * 7);  // 7 x 0.14 = 0.98 frames
  EXPECT_EQ(b.TorchFrame(4), 0);
  b.Advance(kFrameMs);
  EXPECT_EQ(b.TorchFrame(4), 1);
  EXPECT_EQ(b.TorchFrame(0), 0);

  Building c;
  EXPECT_FALSE(c.MarkerSecond());
  // The position marker switches to its second state after eleven periods and back after eleven
  // more.
  Walk(c, kFrameMs * 10);
  EXPECT_FALSE(c.MarkerSecond());
  c.Advance(kFrameMs);
  EXPECT_TRUE(c.MarkerSecond());
  Walk(c, kFrameMs * 11);
  EXPECT_FALSE(c.MarkerSecond());
}
