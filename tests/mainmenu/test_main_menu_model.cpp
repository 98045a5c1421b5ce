// The main menu's animation arithmetic and click logic, without widgets.
#include <gtest/gtest.h>

#include "principal/main_menu_model.h"
#include "principal/navigator.h"

using namespace mainmenu;

namespace {

// Every ZoomRect expectation uses this tile size.
constexpr int kTileW = 170;
constexpr int kTileH = 305;

// The greeting starts by default; the animated menu skips it. Every door number is made available.
MainMenuModel OpenMenu(bool animatedMenu = false) {
  MainMenuModel m(animatedMenu);
  m.tileW = kTileW;
  m.tileH = kTileH;
  for (int d : kDoorNumbers) m.SetDoorAvailable(d, true);
  return m;
}

}  // namespace

// The expected values follow this rule: left = column × 170 − step/2, right = left edge + 170 +
// step/2, top = row × 305, bottom = top + 305 + step. For door 1 at step 25 that gives −12, 0, 182
// and 330.
TEST(MainMenuZoom, RectanglesOfDoorsOneAndSevenStepByStep) {
  // left, top, right, bottom for step 15, 25, ..., 105; the halves of odd steps go toward zero.
  const Rect door1[] = {{-7, 0, 177, 320},  {-12, 0, 182, 330}, {-17, 0, 187, 340}, {-22, 0, 192, 350},
                        {-27, 0, 197, 360}, {-32, 0, 202, 370}, {-37, 0, 207, 380}, {-42, 0, 212, 390},
                        {-47, 0, 217, 400}, {-52, 0, 222, 410}};
  const Rect door7[] = {{163, 305, 347, 625}, {158, 305, 352, 635}, {153, 305, 357, 645}, {148, 305, 362, 655},
                        {143, 305, 367, 665}, {138, 305, 372, 675}, {133, 305, 377, 685}, {128, 305, 382, 695},
                        {123, 305, 387, 705}, {118, 305, 392, 715}};
  // The steps are 15, 25 and so on up to 105, the ten zoom frames.
  for (int i = 0; i < 10; ++i) {
    const int step = 15 + 10 * i;
    EXPECT_EQ(ZoomRect(1, step, kTileW, kTileH), door1[i]) << "door 1, step " << step;
    EXPECT_EQ(ZoomRect(7, step, kTileW, kTileH), door7[i]) << "door 7, step " << step;
  }
  // Door 11 sits in the sixth column of the lower row (door 10 does not exist).
  EXPECT_EQ(ZoomRect(11, 15, kTileW, kTileH), (Rect{843, 305, 1027, 625}));
  EXPECT_EQ(ZoomRect(6, 15, kTileW, kTileH), (Rect{843, 0, 1027, 320}));
}

TEST(MainMenuZoom, DoorRisesThroughFiveFramesThenTenZoomFramesOpenTheScreen) {
  MainMenuModel m = OpenMenu();
  // The door's x is the click x plus 4 (188 gives 192). A lower-row door starts at y 510.
  ASSERT_TRUE(m.DoorClick(7, 188, false));
  EXPECT_EQ(m.doorX(), 192);
  EXPECT_EQ(m.doorY(), 510);
  EXPECT_TRUE(m.DoorPeach(7));
  EXPECT_FALSE(m.DoorHintOn(7));

  // The first four ticks show door frames 0 to 3, rising 10 px each, from 510 to 480. The fifth
  // hides the figure, leaves doorTop at 470 and the step at 5, and keeps only the zoom timer
  // running.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(m.timers().puerta);
    m.PuertaTick();
    if (i < 4) {
      EXPECT_TRUE(m.figure().visible);
      EXPECT_EQ(m.figure().picture, FigurePicture::Door);
      EXPECT_EQ(m.figure().frame, i);
      EXPECT_EQ(m.figure().x, 192);
      EXPECT_EQ(m.figure().y, 510 - 10 * i);
    }
  }
  EXPECT_EQ(m.doorTop(), 470);
  EXPECT_EQ(m.step(), 5);
  EXPECT_FALSE(m.figure().visible);  // the fifth frame hands over to the zoom
  EXPECT_EQ(m.timers(), (Timers{.zoom = true}));

  // Each zoom tick adds 10 to the step. The eleventh tick returns the door's number, clears the
  // frame and all timers, and turns the door's hint on.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(m.ZoomTick().has_value());
    ASSERT_TRUE(m.zoomFrame().has_value());
    EXPECT_EQ(m.step(), 15 + 10 * i);
    EXPECT_EQ(m.zoomFrame()->tile, ZoomRect(7, 15 + 10 * i, kTileW, kTileH));
    EXPECT_EQ(m.zoomFrame()->doorX, 192);
    EXPECT_EQ(m.zoomFrame()->doorTop, 470);
  }
  EXPECT_EQ(m.ZoomTick(), 7);
  EXPECT_FALSE(m.zoomFrame().has_value());
  EXPECT_EQ(m.timers(), Timers{});
  EXPECT_TRUE(m.DoorHintOn(7));
  EXPECT_TRUE(m.DoorPeach(7));  // a visited door keeps its peach sign
}

TEST(MainMenuZoom, UpperRowDoorsOpenAtHeight170) {
  MainMenuModel m = OpenMenu();
  // An upper-row door rises from y 170 instead of 510.
  ASSERT_TRUE(m.DoorClick(3, 358, false));
  m.PuertaTick();
  EXPECT_EQ(m.figure().x, 362);
  EXPECT_EQ(m.figure().y, 170);
}

TEST(MainMenuZoom, WithTheAnimatedMenuTheFirstTickOpensWithoutDrawing) {
  // The animated menu starts no greeting, sets the step to 110, and opens on the first zoom tick
  // without a peach sign.
  MainMenuModel m = OpenMenu(/*animatedMenu=*/true);
  EXPECT_FALSE(m.timers().piloto);  // no greeting
  ASSERT_TRUE(m.DoorClick(2, 188, true));
  EXPECT_EQ(m.step(), 110);
  EXPECT_EQ(m.timers(), (Timers{.zoom = true}));
  EXPECT_EQ(m.ZoomTick(), 2);
  EXPECT_FALSE(m.zoomFrame().has_value());
  EXPECT_FALSE(m.figure().visible);
  EXPECT_FALSE(m.DoorPeach(2));
}

TEST(MainMenuGreeting, EightStepsEndSixtyFourPixelsRightThenTheBubbleSpeaks) {
  MainMenuModel m = OpenMenu();
  EXPECT_EQ(m.timers(), (Timers{.piloto = true}));
  // While the figure walks, the hints of doors 1 and 2 are held back.
  EXPECT_FALSE(m.DoorHintOn(1));
  EXPECT_FALSE(m.DoorHintOn(2));
  EXPECT_TRUE(m.DoorHintOn(3));
  // Tick k puts the figure at x = 100 + 8k, ending at 164. The bubble picture appears only on the
  // eighth tick, which also hands over to the texto timer.
  for (int k = 1; k <= 8; ++k) {
    m.PilotoTick();
    EXPECT_EQ(m.figure().x, 100 + 8 * k);
    EXPECT_EQ(m.figure().y, 235);
    EXPECT_EQ(m.figure().frame, k - 1);
    EXPECT_EQ(m.bubble().picture, k == 8) << "tick " << k;
  }
  EXPECT_EQ(m.timers(), (Timers{.texto = true}));
  EXPECT_TRUE(m.bubble().first);
  EXPECT_FALSE(m.bubble().second);
  EXPECT_TRUE(m.DoorHintOn(1));
  EXPECT_TRUE(m.DoorHintOn(2));
  m.PilotoTick();  // a late tick changes nothing
  EXPECT_EQ(m.figure().x, 164);

  // The texto tick swaps the first text for the second and stops every timer.
  m.TextoTick();
  EXPECT_FALSE(m.bubble().first);
  EXPECT_TRUE(m.bubble().second);
  EXPECT_TRUE(m.bubble().picture);
  EXPECT_EQ(m.timers(), Timers{});
}

TEST(MainMenuGreeting, DoorClickDuringTheWalkStopsItAndTheBubbleNeverShows) {
  MainMenuModel m = OpenMenu();
  for (int k = 0; k < 3; ++k) m.PilotoTick();
  ASSERT_TRUE(m.DoorClick(4, 528, false));
  EXPECT_FALSE(m.timers().piloto);
  EXPECT_FALSE(m.timers().texto);
  for (int k = 0; k < 5; ++k) m.PuertaTick();
  while (!m.ZoomTick()) EXPECT_FALSE(m.bubble().picture || m.bubble().first || m.bubble().second);
  // Stray greeting ticks after the click do not bring the bubble back.
  m.PilotoTick();
  m.TextoTick();
  EXPECT_FALSE(m.bubble().picture);
  // The walk was cut short; the hints it was holding back are on again.
  EXPECT_TRUE(m.DoorHintOn(1));
  EXPECT_TRUE(m.DoorHintOn(2));
}

TEST(MainMenuGreeting, ClickAfterTheWalkHidesTheBubbleAndStopsTheSecondText) {
  MainMenuModel m = OpenMenu();
  for (int k = 0; k < 8; ++k) m.PilotoTick();
  // A click after the walk hides the picture already shown and stops the texto timer, so the
  // second text never comes.
  ASSERT_TRUE(m.DoorClick(8, 358, false));
  EXPECT_FALSE(m.bubble().picture);
  EXPECT_FALSE(m.timers().texto);
  m.TextoTick();
  EXPECT_FALSE(m.bubble().second);
}

TEST(MainMenuClicks, IgnoredClicks) {
  MainMenuModel m = OpenMenu();
  m.SetDoorAvailable(5, false);
  // An unavailable door, door 10 and door 0 are refused and leave both the greeting and the peach
  // sign as they were.
  EXPECT_FALSE(m.DoorClick(5, 698, false)) << "its screen is missing";
  EXPECT_FALSE(m.DoorClick(10, 698, false)) << "door 10 does not exist";
  EXPECT_FALSE(m.DoorClick(0, 0, false));
  EXPECT_TRUE(m.timers().piloto) << "an ignored click leaves the greeting alone";
  EXPECT_FALSE(m.DoorPeach(5));

  ASSERT_TRUE(m.DoorClick(1, 18, false));
  // While a door is opening, clicks on other doors are refused and the selected door stays the
  // same.
  EXPECT_FALSE(m.DoorClick(2, 188, false)) << "one door at a time";
  m.PuertaTick();
  EXPECT_EQ(m.selectedDoor(), 1);
  EXPECT_FALSE(m.DoorPeach(2));
}

TEST(MainMenuClicks, MouseOverColours) {
  MainMenuModel m = OpenMenu();
  // Hover marks build up: doors 3 and 11 both turn red, and hovering door 10 clears nothing.
  // Config shows red and the leave button yellow.
  m.HoverDoor(3);
  m.HoverDoor(11);
  m.HoverConfig();
  m.HoverDejar();
  m.HoverDoor(10);  // no such door
  for (int d : kDoorNumbers) EXPECT_EQ(m.DoorInk(d), d == 3 || d == 11 ? Ink::Red : Ink::Navy) << d;
  EXPECT_EQ(m.ConfigInk(), Ink::Red);
  EXPECT_EQ(m.DejarInk(), Ink::Yellow);
  // Hovering the background turns every door, config and the leave button back to navy.
  m.HoverBackground();
  for (int d : kDoorNumbers) EXPECT_EQ(m.DoorInk(d), Ink::Navy) << d;
  EXPECT_EQ(m.ConfigInk(), Ink::Navy);
  EXPECT_EQ(m.DejarInk(), Ink::Navy);
}

TEST(MainMenuClicks, BackFromAScreenNoDoorKeepsTheColoursOfTheVisit) {
  MainMenuModel m = OpenMenu();
  for (int i = 0; i < 8; ++i) m.PilotoTick();
  ASSERT_TRUE(m.DoorClick(4, 100, false));
  while (m.Opening()) {
    if (m.timers().puerta) m.PuertaTick();
    else m.ZoomTick();
  }
  // The door hovered on the way out would keep its colour, since nothing turned it back. Returned
  // clears every peach sign and ink.
  m.HoverDoor(2);  // the pointer crossed a door on the way out: no wall move turned it back
  ASSERT_TRUE(m.DoorPeach(4));
  m.Returned();
  for (int d : kDoorNumbers) {
    EXPECT_FALSE(m.DoorPeach(d)) << d;
    EXPECT_EQ(m.DoorInk(d), Ink::Navy) << d;
  }
}

TEST(MainMenuHelp, FiveLinesOverEightTicksThenStop) {
  struct Tick {
    int label, line, frame;
  } expected[] = {{1, 14, 0}, {2, 15, 1}, {0, 0, 2}, {3, 16, 3}, {0, 0, 4}, {4, 17, 5}, {0, 0, 6}, {5, 18, 7}};
  int tick = 0;
  for (int n = 1; n <= 8; ++n) {
    const HelpStep s = HelpTimerStep(tick);
    const Tick& e = expected[n - 1];
    EXPECT_FALSE(s.stop);
    EXPECT_EQ(tick, n);
    EXPECT_EQ(s.label, e.label) << "tick " << n;
    EXPECT_EQ(s.textLine, e.line) << "tick " << n;
    EXPECT_EQ(s.girlFrame, e.frame) << "tick " << n;
  }
  // The ninth call stops and sets `tick` back to 0.
  const HelpStep last = HelpTimerStep(tick);
  EXPECT_TRUE(last.stop);
  EXPECT_EQ(tick, 0);
  EXPECT_EQ(last.label, 0);
}

TEST(MainMenuHelp, ATickLeftBehindByAnotherScreenCarriesOn) {
  // Starting from 7, the next call is tick 8, which writes label 5; the call after that stops.
  int tick = 7;
  EXPECT_EQ(HelpTimerStep(tick).label, 5);
  EXPECT_TRUE(HelpTimerStep(tick).stop);
}

TEST(MainMenuDoors, TableShape) {
  std::vector<int> numbers;
  for (const auto& d : Doors()) numbers.push_back(d.number);
  // Ten doors: 1 to 9 and 11, with no door 10. Doors 4 and 9 both open the ESO itineraries screen.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(FindDoor(10), nullptr);
  EXPECT_TRUE(FindDoor(11)->hint.empty());
  EXPECT_EQ(FindDoor(4)->target, ScreenId::EsoItineraries);
  EXPECT_EQ(FindDoor(9)->target, ScreenId::EsoItineraries);
  EXPECT_EQ(FindDoor(11)->target, ScreenId::Assistant);
}
