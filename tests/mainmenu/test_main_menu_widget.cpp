// The main menu screen: texts from the text lines, door clicks through to the target screen,
// the settings panel and its save, the exit confirmation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "catalog/common_lines.h"
#include "catalog/settings.h"
#include "principal/main_menu.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/data_fixture.h"
#include "support/fake_platform.h"

using namespace mainmenu;

namespace {

}  // namespace

// A stand-in for a screen a door leads to; remembers how the menu prepared it.
class DoorTarget : public QWidget {
  Q_OBJECT
 public:
  Q_INVOKABLE void EnterFromMainMenu(int door) { doors.push_back(door); }
  std::vector<int> doors;
};

namespace {

struct MenuTest : ::testing::Test {
  MiniDataFolder folder;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  FixtureDir settingsDir;
  std::unique_ptr<catalog::SettingsStore> store;
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::map<ScreenId, std::unique_ptr<DoorTarget>> targets;
  QStringList questions;
  bool answer = false;
  int quits = 0;
  std::unique_ptr<Tform0> menu;

  void SetUp() override {
    folder.Picture("rotulon.bmp", 120, 90);
    folder.Picture("imagen", 200, 180);
    UseStore(settingsDir.Path("settings.ini"));
  }

  void UseStore(const std::string& path) {
    store = std::make_unique<catalog::SettingsStore>(QString::fromStdString(path));
  }

  void Start() {
    InitSharedData(data, CommandLine{}, folder.ExeFolder(), *store);
    ASSERT_FALSE(data.abortStart);
  }

  Tform0& Make() {
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    Tform0::Hooks hooks;
    hooks.ask = [this](const QString& q) {
      questions << q;
      return answer;
    };
    hooks.quit = [this] { ++quits; };
    hooks.transitionMs = 0;
    menu = std::make_unique<Tform0>(*ctx, hooks);
    nav.Register(ScreenId::MainMenu, menu.get());
    return *menu;
  }

  DoorTarget* Target(ScreenId id) {
    auto& t = targets[id];
    if (!t) {
      t = std::make_unique<DoorTarget>();
      nav.Register(id, t.get());
    }
    return t.get();
  }

  void RegisterEveryScreen() {
    for (const auto& d : Doors()) Target(d.target);
    Target(ScreenId::Certificates);
  }

  // Runs the door and zoom animations by their handlers, without waiting for the timers.
  void OpenDoorNow(int door) {
    menu->DoorClick(door);
    for (int i = 0; i < 5; ++i) menu->TimerPuertaTimer();
    for (int i = 0; i < 11; ++i) menu->TimerZoomTimer();
  }

  QString T(int n) const { return data.Text(n); }
};

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }

}  // namespace

TEST_F(MenuTest, EveryDoorShowsItsCaptionAndHintLines) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  for (int i = 0; i < 8; ++i) m.pilotoTimer();  // the greeting holds back two hints
  struct Door {
    int number;
    const char* label;
    QString caption, hint;
  } doors[] = {
      {1, "LabelCarreras", "cas 84", "cas 306\ncas 551\n"},
      {2, "LabelCat", "cas 103", "cas 224"},
      {3, "LabelFpS", "cas 513", "cas 318\ncas 316\ncas 317"},
      {4, "LabelIti", "cas 21", "cas 179\ncas 180"},
      {5, "LabelFPM", "cas 512", "cas 113\ncas 154\ncas 155\ncas 156\ncas 157\ncas 158\ncas 159"},
      {6, "LabelFPip", "cas 263", "cas 263\ncas 584"},
      {7, "LabelProfe", "cas 622 cas 623", "cas 641"},
      {8, "LabelCuesB", "cas 8\ncas 9\ncas 10\ncas 11", "cas 305\ncas 301\ncas 302"},
      {9, "LabelCuesE", "cas 8\ncas 9\ncas 10\ncas 12", "cas 305\ncas 509 cas 510"},
      {11, "LabelAsistente", "cas 6", ""},
  };
  for (const auto& d : doors) {
    QLabel* label = m.findChild<QLabel*>(QString::fromLatin1(d.label));
    ASSERT_NE(label, nullptr) << d.label;
    EXPECT_EQ(m.DoorLabel(d.number), label);
    EXPECT_EQ(label->text(), d.caption) << d.label;
    EXPECT_EQ(label->toolTip(), d.hint) << d.label;
    EXPECT_TRUE(label->isEnabled()) << d.label;
  }
  EXPECT_EQ(m.LabelDejar->text(), QStringLiteral("cas 587\ncas 588"));
  EXPECT_EQ(m.LabelDejar->toolTip(), T(580));
  EXPECT_EQ(m.ImageDejar->toolTip(), T(580));
  EXPECT_EQ(m.LabelConfig->text(), QStringLiteral("cas 121\ncas 396\ncas 606"));
  EXPECT_EQ(m.LabelBocadillo1->text(), QStringLiteral("cas 264\nCaminal.\ncas 175 2018/19."));
  EXPECT_EQ(m.labelBocadillo2->text(), QStringLiteral("cas 16\ncas 265\ncas 266\ncas 267"));
  EXPECT_EQ(m.LabelActualizar->text(), QStringLiteral("cas 612 2018/19"));
  EXPECT_EQ(m.BotRetroce->text(), T(222));
  EXPECT_TRUE(m.BotRetroce->isVisibleTo(&m));
  EXPECT_EQ(m.ButtonRetroConf->text(), T(82));
  EXPECT_EQ(m.cat->text(), QStringLiteral("Català/Valencià"));
  EXPECT_EQ(m.objectName(), QStringLiteral("form0"));
  EXPECT_EQ(m.size(), QSize(1024, 768));
  EXPECT_EQ(hints.HintDelay(), 30000);
}

TEST_F(MenuTest, HintsOfTheFirstTwoDoorsWaitForTheGreeting) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  EXPECT_TRUE(m.DoorLabel(1)->toolTip().isEmpty());
  EXPECT_TRUE(m.DoorLabel(2)->toolTip().isEmpty());
  EXPECT_FALSE(m.DoorLabel(3)->toolTip().isEmpty());
}

TEST_F(MenuTest, DoorWithoutItsScreenIsDisabledAndSaysSo) {
  Start();
  Target(ScreenId::Catalogue);
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QLabel* grados = m.DoorLabel(1);
  EXPECT_FALSE(grados->isEnabled());
  EXPECT_TRUE(m.DoorLabel(2)->isEnabled());
  EXPECT_TRUE(grados->toolTip().endsWith(T(catalog::common_lines::kNotYetAvailable))) << grados->toolTip().toStdString();
  EXPECT_TRUE(grados->toolTip().startsWith(QStringLiteral("cas 306")));
  EXPECT_EQ(m.DoorLabel(11)->toolTip(), T(catalog::common_lines::kNotYetAvailable));
  EXPECT_FALSE(m.LabelDejar->isEnabled());
  EXPECT_EQ(hints.HintDelay(), 30000) << "the menu keeps its own delay; only the assistant shortens it";

  QTest::mouseClick(grados, Qt::LeftButton);
  m.DoorClick(1);  // even a click that gets through does nothing
  EXPECT_FALSE(m.model().Opening());
  EXPECT_FALSE(m.TimerPuerta.isActive());
  EXPECT_TRUE(m.isVisible());
  m.LabelDejarClick();
  EXPECT_TRUE(m.isVisible());
}

TEST_F(MenuTest, ClickingADoorPlaysTheAnimationAndOpensItsScreen) {
  Start();
  DoorTarget* degrees = Target(ScreenId::Degrees);
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QTest::mouseClick(m.DoorLabel(1), Qt::LeftButton);
  EXPECT_TRUE(m.TimerPuerta.isActive());
  EXPECT_FALSE(m.piloto.isActive());
  QTRY_VERIFY_WITH_TIMEOUT(m.TimerZoom.isActive(), 2000);
  QTRY_VERIFY_WITH_TIMEOUT(m.zoomLayer->isVisible(), 1000);
  QTRY_VERIFY_WITH_TIMEOUT(degrees->isVisible(), 3000);
  EXPECT_FALSE(m.isVisible());
  EXPECT_EQ(degrees->doors, std::vector<int>{1});
  EXPECT_FALSE(m.zoomLayer->isVisibleTo(&m));
  EXPECT_EQ(m.DoorLabel(1)->palette().color(QPalette::Window), data.palette.peach);

  // Back on the menu: the door is cream and navy again.
  nav.Show(ScreenId::MainMenu, degrees);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  EXPECT_EQ(m.DoorLabel(1)->palette().color(QPalette::Window), QColor(255, 255, 225));
  EXPECT_EQ(TextColour(m.DoorLabel(1)), QColor(0, 0, 128));
}

TEST_F(MenuTest, NothingSitsAboveTheOpenSettingsPanel) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  for (int i = 0; i < 8; ++i) m.pilotoTimer();  // the greeting bubble is up
  ASSERT_TRUE(m.Bocadillo1->isVisible());
  m.LabelConfigClick();
  const QRect panel = m.panelConfigu->geometry().translated(m.rollClip->pos());
  const QRect overlap = panel.intersected(m.Bocadillo1->geometry());
  ASSERT_FALSE(overlap.isEmpty()) << "the test needs the bubble to overlap the panel";
  const auto onPanel = [&] {
    QWidget* w = m.childAt(overlap.center());
    return w && (w == m.panelConfigu || m.panelConfigu->isAncestorOf(w));
  };
  EXPECT_TRUE(onPanel());
  // The pointer moves over a door and the second bubble text comes: still the panel on top.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), m.DoorLabel(2)->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m.DoorLabel(2), &move);
  m.TimerTextoTimer();
  EXPECT_TRUE(onPanel());
  // The bubble never takes a click from what lies below it.
  EXPECT_TRUE(m.Bocadillo1->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MenuTest, WithoutTheAnimatedMenuInThisRunTheMenuStillHasAWayOut) {
  store->Write({0, true});  // the settings choose the animated menu, but it was not made this run
  folder.Write("segdxg1.DXG", "x");
  folder.Write("vector.DXG", "x");
  Start();
  {
    Tform0& m = Make();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_TRUE(m.BotRetroce->isVisible());
    EXPECT_EQ(m.BotRetroce->text(), T(222));
    // The choice stays on offer, so the setting can be changed back.
    m.LabelConfigClick();
    EXPECT_TRUE(m.PanelCofigu2->isVisibleTo(&m));
    m.hide();
  }
  // With the animated menu the button leads back to it.
  Target(ScreenId::AnimatedMenu);
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  EXPECT_EQ(m.BotRetroce->text(), T(82));
  EXPECT_FALSE(m.BotRetroce->isVisible());
  m.LabelConfigClick();
  EXPECT_TRUE(m.PanelCofigu2->isVisibleTo(&m));
}

TEST_F(MenuTest, DoorClickDuringTheGreetingStopsTheWalkAndNoBubbleAppears) {
  Start();
  DoorTarget* eso = Target(ScreenId::EsoItineraries);
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  EXPECT_TRUE(m.piloto.isActive());
  QTRY_VERIFY_WITH_TIMEOUT(m.model().figure().x > 100, 1000);
  QTest::mouseClick(m.DoorLabel(4), Qt::LeftButton);
  EXPECT_FALSE(m.piloto.isActive());
  QElapsedTimer clock;
  clock.start();
  bool bubbleSeen = false;
  while (!eso->isVisible() && clock.elapsed() < 4000) {
    QTest::qWait(20);
    bubbleSeen = bubbleSeen || m.Bocadillo1->isVisible() || m.LabelBocadillo1->isVisible();
  }
  EXPECT_TRUE(eso->isVisible());
  EXPECT_FALSE(bubbleSeen);
  EXPECT_EQ(eso->doors, std::vector<int>{4});
}

TEST_F(MenuTest, DoorsThatPrepareTheirScreen) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  data.helpTick = 5;
  OpenDoorNow(6);
  EXPECT_EQ(data.helpTick, 0);
  EXPECT_EQ(targets[ScreenId::FpBasica]->doors, std::vector<int>{6});
  EXPECT_FALSE(data.inAssistant);

  OpenDoorNow(9);
  EXPECT_EQ(targets[ScreenId::EsoItineraries]->doors, std::vector<int>{9});

  OpenDoorNow(11);
  EXPECT_TRUE(data.inAssistant);
  EXPECT_TRUE(targets[ScreenId::Assistant]->isVisible());
}

TEST_F(MenuTest, WithTheAnimatedMenuADoorOpensOnTheFirstZoomTick) {
  Start();
  data.animatedMenuActive = true;
  data.animationOn = true;
  RegisterEveryScreen();
  Tform0& m = Make();
  EXPECT_FALSE(m.BotRetroce->isVisibleTo(&m));
  EXPECT_EQ(m.BotRetroce->text(), T(82));
  m.DoorClick(2);
  EXPECT_FALSE(m.model().timers().puerta);
  m.TimerZoomTimer();
  EXPECT_TRUE(targets[ScreenId::Catalogue]->isVisible());
  EXPECT_FALSE(m.zoomLayer->isVisibleTo(&m));
}

TEST_F(MenuTest, HelpPanelFromTheAnimatedMenuAndBackToIt) {
  Start();
  data.animatedMenuActive = true;
  data.animationOn = true;
  DoorTarget* animated = Target(ScreenId::AnimatedMenu);
  Tform0& m = Make();
  m.show();
  EXPECT_TRUE(m.TimerAyuda.isActive());
  EXPECT_FALSE(m.piloto.isActive());
  m.TimerAyuda.stop();
  for (int i = 0; i < 8; ++i) m.TimerAyudaTimer();
  EXPECT_TRUE(m.PanelAyuda->isVisible());
  EXPECT_TRUE(m.BotRetroce->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(m.LabelAyu[i]->text(), T(14 + i)) << i;
  EXPECT_EQ(data.helpTick, 8);
  m.TimerAyudaTimer();
  EXPECT_EQ(data.helpTick, 0);

  data.helpTick = 3;
  data.animationOn = false;
  QTest::mouseClick(m.BotRetroce, Qt::LeftButton);
  EXPECT_TRUE(animated->isVisible());
  EXPECT_FALSE(m.isVisible());
  EXPECT_FALSE(m.PanelAyuda->isVisibleTo(&m));
  EXPECT_EQ(data.helpTick, 0);
  EXPECT_TRUE(data.animationOn);
  EXPECT_TRUE(questions.isEmpty());
}

TEST_F(MenuTest, LeavingStudiesOpensTheCertificatesAtOnce) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  data.helpTick = 4;
  QTest::mouseClick(m.ImageDejar, Qt::LeftButton);
  EXPECT_TRUE(targets[ScreenId::Certificates]->isVisible());
  EXPECT_FALSE(m.isVisible());
  EXPECT_EQ(data.helpTick, 0);
}

TEST_F(MenuTest, MouseOverTurnsTheLabelRedAndTheWallTurnsItBack) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QTest::mouseMove(m.DoorLabel(3));
  QTRY_COMPARE(TextColour(m.DoorLabel(3)), QColor(255, 0, 0));
  QTest::mouseMove(m.LabelDejar);
  QTRY_COMPARE(TextColour(m.LabelDejar), QColor(255, 255, 0));
  EXPECT_EQ(TextColour(m.DoorLabel(3)), QColor(255, 0, 0));
  QTest::mouseMove(m.mosaico, QPoint(600, 360));
  QTRY_COMPARE(TextColour(m.DoorLabel(3)), QColor(0, 0, 128));
  EXPECT_EQ(TextColour(m.LabelDejar), QColor(0, 0, 128));
}

TEST_F(MenuTest, EscapeAsksAndNoKeepsTheMenu) {
  Start();
  RegisterEveryScreen();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  data.displaySwitched = true;
  answer = false;
  QTest::keyClick(&m, Qt::Key_Escape);
  EXPECT_EQ(questions, QStringList{T(49)});
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(data.abortStart);
  EXPECT_EQ(display.restores, 0);
  EXPECT_TRUE(data.displaySwitched);
  EXPECT_TRUE(m.piloto.isActive()) << "the greeting goes on";

  answer = true;
  QTest::keyClick(&m, Qt::Key_Escape);
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(data.abortStart);
  EXPECT_EQ(display.restores, 1);
  EXPECT_FALSE(m.isVisible());
}

TEST_F(MenuTest, AProgramEndingElsewhereClosesTheMenuWithoutAsking) {
  Start();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_FALSE(m.isVisible());
}

TEST_F(MenuTest, TheExitButtonAsksTooWithoutTheAnimatedMenu) {
  Start();
  Tform0& m = Make();
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  answer = false;
  QTest::mouseClick(m.BotRetroce, Qt::LeftButton);
  EXPECT_EQ(questions, QStringList{T(49)});
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(display.restores, 0);  // nothing was switched
}

TEST_F(MenuTest, SettingsSave) {
  // 0: the same values again; 1: a new language; 2: a new language with nowhere to write;
  // 3: a new size of the screens.
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    FixtureDir dir;
    if (c != 2) {
      UseStore(dir.Path("settings.ini"));
      ASSERT_TRUE(store->Write({0, false}));
    } else {
      // A store inside a plain file can never be written.
      dir.Write("plainfile", "x");
      UseStore(dir.Path("plainfile/settings.ini"));
    }
    catalog::RecordingReporter r;
    SharedData d(r);
    InitSharedData(d, CommandLine{}, folder.ExeFolder(), *store);
    Navigator n(d);
    AppContext context{d, n, r, display, sound, *store, hints};
    Tform0::Hooks hooks;
    hooks.transitionMs = 0;
    hooks.ask = [](const QString&) { return false; };
    Tform0 m(context, hooks);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));

    QTest::mouseClick(m.LabelConfig, Qt::LeftButton);
    ASSERT_TRUE(m.panelConfigu->isVisible());
    EXPECT_TRUE(m.cas->isChecked());
    EXPECT_EQ(m.LabelIdiomaSel->text(), QStringLiteral("Castellano"));
    EXPECT_TRUE(m.no->isChecked());
    EXPECT_TRUE(m.sizeButtons[0]->isChecked()) << "automatic when the store says nothing";
    if (c == 3) {
      QTest::mouseClick(m.sizeButtons[3], Qt::LeftButton, {}, QPoint(8, m.sizeButtons[3]->height() / 2));
    } else if (c != 0) {
      QTest::mouseClick(m.cat, Qt::LeftButton, {}, QPoint(8, m.cat->height() / 2));
      EXPECT_EQ(m.LabelIdiomaSel->text(), QStringLiteral("Català/Valencià"));
    }
    QTest::mouseClick(m.ButtonGrabar, Qt::LeftButton);

    EXPECT_FALSE(m.panelConfigu->isVisible());
    switch (c) {
      case 0:  // the same values again: written, no notice
        EXPECT_TRUE(r.messages.isEmpty()) << r.messages.join('|').toStdString();
        EXPECT_EQ(store->Read(), (catalog::Settings{0, false}));
        break;
      case 1:  // a new language: written, the restart notice
        EXPECT_EQ(r.messages, QStringList{d.Text(607)});
        EXPECT_EQ(store->Read(), (catalog::Settings{1, false}));
        EXPECT_EQ(d.languageFolder, "cas/") << "the running program keeps its language";
        break;
      case 2:  // nowhere to write
        EXPECT_EQ(r.messages, QStringList{QStringLiteral("Lo siento. No puedo grabar.")});
        EXPECT_EQ(d.settings.languageIndex, 1) << "the choice is kept for the rest of the run";
        break;
      case 3: {  // the size: written, the restart notice, shown checked next time
        EXPECT_EQ(r.messages, QStringList{d.Text(607)});
        catalog::Settings expected{0, false};
        expected.sizePercent = 150;
        EXPECT_EQ(store->Read(), expected);
        QTest::mouseClick(m.LabelConfig, Qt::LeftButton);
        EXPECT_TRUE(m.sizeButtons[3]->isChecked());
        EXPECT_EQ(m.sizeButtons[3]->text(), d.Text(974));
        m.ButtonRetroConfClick();
        break;
      }
    }
    EXPECT_TRUE(m.isVisible());
  }
}

TEST_F(MenuTest, SettingsPanelOffersTheAnimationOnlyWithBothGraphicsFiles) {
  struct Case {
    bool sprites, vectors, offered;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  store->Write({2, true});
  Start();
  Tform0& m = Make();
  for (const auto& c : cases) {
    folder.Remove("segdxg1.DXG");
    folder.Remove("vector.DXG");
    if (c.sprites) folder.Write("segdxg1.DXG", "x");
    if (c.vectors) folder.Write("vector.DXG", "x");
    m.LabelConfigClick();
    EXPECT_TRUE(m.panelConfigu->isVisibleTo(&m));
    EXPECT_EQ(m.PanelCofigu2->isVisibleTo(&m), c.offered) << c.sprites << c.vectors;
    EXPECT_EQ(m.LabelSINO->isVisibleTo(&m), c.offered) << c.sprites << c.vectors;
    EXPECT_TRUE(m.gal->isChecked());
    EXPECT_EQ(m.LabelIdiomaSel->text(), QStringLiteral("Galego"));
    EXPECT_TRUE(m.si->isChecked());
    EXPECT_EQ(m.LabelSINO->text(), T(141));
    // The size choice takes the animation's place when that is not offered; nothing overlaps.
    if (c.offered)
      EXPECT_GT(m.PanelTamano->y(), m.LabelSINO->geometry().bottom());
    else
      EXPECT_EQ(m.PanelTamano->y(), m.PanelCofigu2->y());
    EXPECT_LT(m.PanelTamano->geometry().bottom(), m.ButtonGrabar->y());
    EXPECT_LE(m.ProgressBar1->geometry().bottom(), m.panelConfigu->height());
    EXPECT_LE(m.rollClip->geometry().bottom(), m.height());
    m.ButtonRetroConfClick();
    EXPECT_FALSE(m.panelConfigu->isVisibleTo(&m));
  }
  // The update button is offered; the progress shows only while the updater downloads (also after
  // the panel was laid out again for the animation choice).
  m.LabelConfigClick();
  EXPECT_TRUE(m.ButActualizar->isVisibleTo(&m));
  EXPECT_FALSE(m.ProgressBar1->isVisibleTo(&m));
  EXPECT_FALSE(m.lblSize->isVisibleTo(&m));
}

TEST_F(MenuTest, MissingSignOrDecorationEndsTheStartUpQuietly) {
  for (const char* picture : {"rotulon.bmp", "imagen"}) {
    MiniDataFolder f;
    f.Picture("rotulon.bmp", 120, 90);
    f.Picture("imagen", 200, 180);
    f.Remove(picture);
    catalog::RecordingReporter r;
    SharedData d(r);
    InitSharedData(d, CommandLine{}, f.ExeFolder(), *store);
    ASSERT_FALSE(d.abortStart);
    Navigator n(d);
    AppContext context{d, n, r, display, sound, *store, hints};
    Tform0 m(context);
    EXPECT_TRUE(d.abortStart) << picture;
    EXPECT_TRUE(r.messages.isEmpty()) << picture;
  }
}

#include "test_main_menu_widget.moc"
