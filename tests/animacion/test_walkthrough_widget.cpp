// The walk-through screen on the shipped data: started with "S", walked to a door whose screen
// opens in its door's mode and back, the panel's classic-menu icon and exit door, a door whose
// screen is missing, texts in every language.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <map>
#include <memory>

#include "animacion/form9.h"
#include "animacion/scene_view.h"
#include "catalog/common_lines.h"
#include "catalog/settings.h"
#include "principal/app_context.h"
#include "principal/main_menu_model.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/fake_platform.h"

using namespace animacion;

// A stand-in for a screen a door leads to; remembers the modes it was asked for.
class DoorScreen : public QWidget {
  Q_OBJECT
 public:
  // Q_INVOKABLE makes the method reachable by name through Qt's meta-object system. Each call
  // appends the door number, which the tests compare with a door's menuDoor.
  Q_INVOKABLE void EnterFromMainMenu(int door) { doors.push_back(door); }
  std::vector<int> doors;
};

// Members are built in declaration order, so data, store and the services exist before ctx. They
// are destroyed in reverse, so the walk-through goes before the door screens and ctx.
struct WalkThroughTest : ::testing::Test {
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  // The settings file lives in the temporary directory and goes with it.
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  std::map<ScreenId, std::unique_ptr<DoorScreen>> screens;
  std::unique_ptr<Tform9> menu;
  QStringList questions;
  bool answer = false;
  int quits = 0;

  // Start-up on the shipped data with "S" and a language.
  void Start(int language = 0) {
    InitSharedData(data, CommandLine{QStringLiteral("S"), QString::number(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), store);
    // On failure, the reporter's messages are joined into the test's output.
    ASSERT_FALSE(data.abortStart) << reporter.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(data.animationOn);
  }

  Tform9& Make() {
    Tform9::Hooks hooks;
    // Every question is recorded, and the answer is whatever the test set beforehand.
    hooks.ask = [this](const QString& q) {
      questions << q;
      return answer;
    };
    hooks.quit = [this] { ++quits; };
    hooks.wipeMs = 0;
    menu = std::make_unique<Tform9>(ctx, hooks);
    // Only a usable walk-through is registered with the navigator.
    if (menu->Usable()) nav.Register(ScreenId::AnimatedMenu, menu.get());
    return *menu;
  }

  DoorScreen* Screen(ScreenId id) {
    // operator[] makes an empty slot, so the first request for an id creates and registers its
    // screen; later requests return the same one.
    auto& s = screens[id];
    if (!s) {
      s = std::make_unique<DoorScreen>();
      nav.Register(id, s.get());
    }
    return s.get();
  }

  void RegisterEveryScreen() {
    // B3 and b4 share a target, and the map keeps that screen registered once.
    for (const auto& d : animacion::Doors()) Screen(d.target);
    Screen(ScreenId::Certificates);
    Screen(ScreenId::MainMenu);
  }

  // Runs the walk-through's frames for a while of its own time, without waiting.
  void Run(double ms, double frameMs = animacion::kFrameMs) {
    // Frames advance by hand with no real waiting. The loop stops once the walk-through is hidden,
    // for example when a door's screen opens.
    for (double t = 0; t < ms && menu->isVisible(); t += frameMs) menu->Tick(frameMs);
  }
};

namespace {

// Where a door is on the screen right now.
QPointF DoorOnScreen(const Tform9& m, DoorId id) {
  const Building& b = m.building();
  // The door's point (48, 44) in world coordinates, shifted by the current view offset.
  return Door(id).pos + QPointF(48, 44) + b.ViewOffset(QSizeF(m.size()));
}

}  // namespace

TEST_F(WalkThroughTest, StartsWithTheFigureInItsCorridorAndTheTitle) {
  Start();
  Tform9& m = Make();
  ASSERT_TRUE(m.Usable());
  EXPECT_TRUE(reporter.messages.isEmpty());
  EXPECT_TRUE(data.animatedMenuActive);
  EXPECT_EQ(m.objectName(), QStringLiteral("form9"));
  EXPECT_EQ(m.size(), QSize(1024, 768));
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  EXPECT_TRUE(m.DXTimer.isActive());
  EXPECT_TRUE(m.building().EntryWalk());
  EXPECT_TRUE(m.building().TitleShown());
  const auto bubble = m.BubbleLines();
  EXPECT_EQ(bubble[0], data.Text(38));
  EXPECT_EQ(bubble[3], data.Text(640));
  Run(4000);
  EXPECT_FALSE(m.building().EntryWalk());
  // The entry walk ends, but the title stays until the first click.
  EXPECT_TRUE(m.building().TitleShown()) << "the title stays until the first click";
  m.DXDrawClick(QPointF(512, 300));
  EXPECT_FALSE(m.building().TitleShown());
}

// Nothing is decoded when the walk-through is made; its first frame decodes what it shows, a small
// part of the building.
TEST_F(WalkThroughTest, TheFirstFrameDecodesOnlyThePicturesItShows) {
  Start();
  Tform9& m = Make();
  ASSERT_TRUE(m.Usable());
  // Prepared counts decoded pictures: none after construction. grab() renders one frame, which
  // must decode fewer than half of every figure, scene and sign picture.
  EXPECT_EQ(m.art().Prepared(), 0);
  m.grab();
  const int shown = m.art().Prepared();
  EXPECT_GT(shown, 0);
  const size_t all = catalog::FigurePackNames().size() + catalog::ScenePackNames().size() + Signs().size();
  EXPECT_LT(static_cast<size_t>(shown), all / 2);
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WalkThroughTest, WalksToADoorOpensItsScreenInItsModeAndComesBack) {
  Start();
  RegisterEveryScreen();
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  Run(4000);

  // Up through the passage into the middle corridor, with a real click.
  QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(530, 150));
  Run(2500);
  EXPECT_LT(m.building().Feet().y(), -281);

  // Double click on the Grado Medio door, two floors up.
  const QPoint door = DoorOnScreen(m, DoorId::b5).toPoint();
  QTest::mouseMove(&m, door);
  // The door is pointed at as well as moved over, and its hover is checked before the double
  // click.
  m.PointAt(door);
  EXPECT_EQ(m.HoveredDoor(), DoorId::b5);
  QTest::mouseDClick(&m, Qt::LeftButton, {}, door);
  EXPECT_EQ(m.building().ChosenDoor(), DoorId::b5);
  DoorScreen* gm = screens[ScreenId::GradoMedio].get();
  // The 15000 ms is an upper bound; Run stops as soon as the door's screen hides the walk-through.
  Run(15000);
  ASSERT_TRUE(gm->isVisible());
  EXPECT_FALSE(m.isVisible());
  EXPECT_FALSE(m.DXTimer.isActive());
  EXPECT_EQ(gm->doors, std::vector<int>{5}) << "the Grado Medio screen is set up as its main-menu door does";

  // The screen's back action returns to the building; the figure comes out of the door.
  nav.Back(gm);
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(gm->isVisible());
  EXPECT_TRUE(m.DXTimer.isActive());
  EXPECT_EQ(m.building().Phase(), DoorPhase::Leaving);
  Run(3000);
  EXPECT_EQ(m.building().Phase(), DoorPhase::None);
  EXPECT_TRUE(Walkable(m.building().Feet()));
  // The figure's centre (x + 36) ends within 12 of the door's centre (x + 48).
  EXPECT_NEAR(m.building().Figure().x() + 36, Door(DoorId::b5).pos.x() + 48, 12) << "in front of the door";
}

TEST_F(WalkThroughTest, DoorsThatPrepareTheirScreen) {
  Start();
  RegisterEveryScreen();
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  // The help tick is set before the doors, so the check after the loop shows one of them reset it.
  data.helpTick = 4;
  for (DoorId id : {DoorId::b6, DoorId::B3, DoorId::b4}) {
    // Each door is chosen from wherever the previous return left the figure.
    m.building().ChooseDoor(id);
    Run(20000);
    DoorScreen* s = screens[Door(id).target].get();
    ASSERT_TRUE(s->isVisible()) << Door(id).name;
    EXPECT_EQ(s->doors.back(), Door(id).menuDoor);
    nav.Back(s);
    Run(3000);
  }
  EXPECT_EQ(data.helpTick, 0) << "FP Básica's door resets the help tick";
  // B3 then b4 both opened the ESO itineraries screen, once with each menu door.
  EXPECT_EQ(screens[ScreenId::EsoItineraries]->doors, (std::vector<int>{9, 4}));
}

TEST_F(WalkThroughTest, ADoorWithoutItsScreenSaysSoAndWorksOnceTheScreenIsThere) {
  Start();
  Screen(ScreenId::MainMenu);
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  Run(4000);
  // Placed just in front of B1, with no Advice screen registered yet.
  m.building().PlaceFigure(Door(DoorId::B1).pos + QPointF(12, 100));
  const QPoint door = DoorOnScreen(m, DoorId::B1).toPoint();
  m.DXDrawClick(door);
  m.DXDrawDblClick(door);
  EXPECT_FALSE(m.building().ChosenDoor());
  const auto bubble = m.BubbleLines();
  EXPECT_EQ(bubble[0], data.Text(53));
  EXPECT_EQ(bubble[1], data.Text(88));
  // The notice's last two lines, joined, make the "not yet available" text.
  EXPECT_EQ((bubble[2] + QStringLiteral(" ") + bubble[3]).trimmed(), data.Text(catalog::common_lines::kNotYetAvailable));
  Run(6000);
  EXPECT_NE(m.BubbleLines()[0], data.Text(53)) << "the notice goes after a while";

  // Registering the screen later is enough for the same double click to choose the door.
  DoorScreen* advice = Screen(ScreenId::Advice);
  m.PointAt(DoorOnScreen(m, DoorId::B1));
  m.DXDrawDblClick(DoorOnScreen(m, DoorId::B1));
  EXPECT_EQ(m.building().ChosenDoor(), DoorId::B1);
  Run(5000);
  EXPECT_TRUE(advice->isVisible());
  EXPECT_EQ(advice->doors, std::vector<int>{8});
}

TEST_F(WalkThroughTest, ClassicMenuIconAndPanelOpenTheMainMenu) {
  Start();
  DoorScreen* menu0 = Screen(ScreenId::MainMenu);
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  // PanelFor lays the panel out for the loaded art at the widget's size; its rectangles are the
  // targets below.
  const PanelLayout panel = PanelFor(m.art(), QSizeF(m.size()));
  m.PointAt(panel.menuIcon.center());
  EXPECT_TRUE(m.MenuIconHovered());
  QTest::mouseClick(&m, Qt::LeftButton, {}, panel.menuIcon.center().toPoint());
  EXPECT_TRUE(menu0->isVisible());
  EXPECT_FALSE(m.isVisible());
  // Opening the classic menu switches the animation off.
  EXPECT_FALSE(data.animationOn);

  // The main menu's back button sets the animation on again and shows the walk-through.
  data.animationOn = true;
  nav.Show(ScreenId::AnimatedMenu, menu0);
  EXPECT_TRUE(m.isVisible());
  EXPECT_TRUE(m.DXTimer.isActive());
  // A click anywhere on the panel also opens the main menu.
  m.DXDrawClick(panel.panel.center());
  EXPECT_TRUE(menu0->isVisible());
}

TEST_F(WalkThroughTest, TheWheelWalksLikeAClickExceptOverThePanelIcons) {
  Start();
  DoorScreen* menu0 = Screen(ScreenId::MainMenu);
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  Run(4000);
  auto wheel = [&m](const QPointF& at) {
    // An angle delta of (0, 120) is one wheel notch.
    QWheelEvent e(at, m.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(&m, &e);
  };
  const PanelLayout panel = PanelFor(m.art(), QSizeF(m.size()));
  wheel(panel.menuIcon.center());
  wheel(panel.exitDoor.center());
  // Over the menu icon and the exit door the wheel does nothing: no menu, no question, no walk.
  EXPECT_FALSE(menu0->isVisible());
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_FALSE(m.building().Walking());

  wheel(QPointF(512, 150));
  EXPECT_TRUE(m.building().Walking());
  EXPECT_FALSE(m.building().TitleShown());
}

TEST_F(WalkThroughTest, ExitDoorAsksBeforeLeaving) {
  Start();
  Screen(ScreenId::MainMenu);
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  const PanelLayout panel = PanelFor(m.art(), QSizeF(m.size()));
  answer = false;
  QTest::mouseClick(&m, Qt::LeftButton, {}, panel.exitDoor.center().toPoint());
  // With the answer no, the walk-through stays visible and its timer keeps running.
  ASSERT_EQ(questions, QStringList{data.Text(49)});
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(quits, 0);
  Run(500);
  EXPECT_TRUE(m.DXTimer.isActive()) << "the walk-through goes on";

  // Escape asks the same question again.
  QTest::keyClick(&m, Qt::Key_Escape);
  EXPECT_EQ(questions.size(), 2);
  answer = true;
  m.close();
  // Answering yes when closing calls the quit hook once, marks the start aborted and leaves the
  // display untouched.
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(data.abortStart);
  EXPECT_FALSE(m.isVisible());
  EXPECT_EQ(display.restores, 0) << "the display was never switched";
}

TEST_F(WalkThroughTest, WalkingIntoTheZonesOfTheHall) {
  Start();
  DoorScreen* menu0 = Screen(ScreenId::MainMenu);
  DoorScreen* certificates = Screen(ScreenId::Certificates);
  Tform9& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  Run(4000);
  // Left along the bottom of the hall: the exit question, once.
  m.building().PlaceFigure({-60, -60});
  m.DXDrawClick(QPointF(512 - 150, 384));
  Run(2000);
  EXPECT_EQ(questions, QStringList{data.Text(49)});
  // Right along the bottom of the hall: the classic menu.
  m.DXDrawClick(QPointF(512 + 500, 384));
  Run(4000);
  EXPECT_TRUE(menu0->isVisible());
  EXPECT_FALSE(data.animationOn);

  data.animationOn = true;
  nav.Show(ScreenId::AnimatedMenu, menu0);
  m.building().PlaceFigure({700, -700});
  // Entering the certificates zone resets the help tick and turns the figure to face left.
  data.helpTick = 3;
  m.DXDrawClick(QPointF(512 + 200, 384));
  Run(2000);
  EXPECT_TRUE(certificates->isVisible());
  EXPECT_EQ(data.helpTick, 0);
  EXPECT_EQ(m.building().Facing_(), Facing::Left);
}

TEST_F(WalkThroughTest, SignsAndBubbleHaveTheirTextsInEveryLanguage) {
  // Four languages, each with fresh shared data and its own reporter. Every sign must give as many
  // non-empty rows as it declares, and every bubble line used in the building must be non-empty.
  for (int language = 0; language < 4; ++language) {
    catalog::RecordingReporter r;
    SharedData d(r);
    InitSharedData(d, CommandLine{QStringLiteral("S"), QString::number(language)}, QStringLiteral(CAMINAL_BINARY_DIR),
                   store);
    ASSERT_FALSE(d.abortStart);
    const auto line = [&d](int n) { return d.Text(n); };
    for (size_t i = 0; i < Signs().size(); ++i) {
      const QStringList rows = SignRows(Signs()[i], line);
      EXPECT_EQ(rows.size(), static_cast<int>(Signs()[i].rows.size())) << "language " << language << " sign " << i;
      for (const QString& row : rows) EXPECT_FALSE(row.isEmpty()) << "language " << language << " sign " << i;
    }
    for (int n : {38, 448, 449, 640, 450, 451, 452, 453, 454, 455, 456, 414})
      EXPECT_FALSE(d.Text(n).isEmpty()) << "language " << language << " line " << n;
  }
}

namespace {

// A large desktop that may or may not offer 1024 x 768 at 16 bits.
class WideDisplay : public catalog::DisplayService {
 public:
  explicit WideDisplay(bool offers) : offers_(offers) {}
  // The current mode is 1280 x 1024 at 32 bits. `offers` decides whether 1024 x 768 at 16 bits is
  // also listed.
  catalog::DisplayMode Current() const override { return {1280, 1024, 32}; }
  std::vector<catalog::DisplayMode> Modes() const override {
    if (offers_) return {{1280, 1024, 32}, {1024, 768, 16}};
    return {Current()};
  }
  // Every change succeeds and is recorded; restores are counted.
  bool Change(const catalog::DisplayMode& m) override {
    changed = m;
    return true;
  }
  void Restore() override { ++restores; }
  catalog::DisplayMode changed;
  int restores = 0;

 private:
  bool offers_;
};

}  // namespace

TEST_F(WalkThroughTest, TheDisplaySwitchIsOfferedOnlyWhereItCanBeMade) {
  Start();
  for (bool offers : {false, true}) {
    WideDisplay wide(offers);
    AppContext c{data, nav, reporter, wide, sound, store, hints};
    QStringList asked;
    Tform9::Hooks hooks;
    hooks.ask = [&asked](const QString& q) {
      asked << q;
      return true;
    };
    hooks.quit = [] {};
    data.displaySwitched = false;
    Tform9 m(c, hooks);
    // Without the smaller mode, nothing is asked and nothing is switched.
    if (!offers) {
      EXPECT_TRUE(asked.isEmpty());
      EXPECT_FALSE(data.displaySwitched);
      continue;
    }
    ASSERT_EQ(asked, QStringList{data.Text(253) + QStringLiteral(" ") + data.Text(254)});
    EXPECT_TRUE(data.displaySwitched);
    // The switch keeps the current 32-bit depth rather than the listed 16.
    EXPECT_EQ(wide.changed, (catalog::DisplayMode{1024, 768, 32})) << "only the resolution changes";
    // The ask hook answers yes, so closing proceeds and restores the display once.
    m.close();  // yes to the exit question: the display goes back
    EXPECT_EQ(wide.restores, 1);
  }
}

#include "test_walkthrough_widget.moc"
