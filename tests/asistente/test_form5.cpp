// The assistant screen with stand-in screens: buttons whose screen is missing are disabled and
// say why until the screen is registered; a door-mode screen is told its door before it shows;
// the ESO screen gets its questionnaires; the hint delay is 0 only while the assistant is open;
// leaving goes to the menu.
#include <gtest/gtest.h>

#include <QTest>

#include "asistente/form5.h"
#include "catalog/common_lines.h"
#include "principal/main_menu_model.h"
#include "support/fake_platform.h"

using namespace asistente;

namespace {

// A screen that records how it was entered.
class StandIn : public QWidget {
  Q_OBJECT
 public:
  // Q_INVOKABLE lets the assistant call these by name through Qt's meta-object system. Each call
  // is appended, so both order and count can be checked.
  Q_INVOKABLE void EnterFromMainMenu(int door) { doors.push_back(door); }
  Q_INVOKABLE void EnterFromAssistant(bool questionnaires) { assistantEntries.push_back(questionnaires); }
  std::vector<int> doors;
  std::vector<bool> assistantEntries;
};

class CountingSound : public platform::SoundPlayer {
 public:
  // Only calls that turn the sound on are counted.
  void PlayEngineSound(bool on) override { plays += on ? 1 : 0; }
  int plays = 0;
};

// Only the menu, ESO and advice screens are registered. Every other target is missing, and the
// buttons that lead to them start disabled.
struct AssistantScreen : ::testing::Test {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  CountingSound sound;
  catalog::SettingsStore store{QStringLiteral("/nonexistent/settings.ini")};
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  QWidget menu;
  StandIn eso, advice, basica;
  std::unique_ptr<TForm5> screen;

  void SetUp() override {
    nav.Register(ScreenId::MainMenu, &menu);
    nav.Register(ScreenId::EsoItineraries, &eso);
    nav.Register(ScreenId::Advice, &advice);
    // The delay is set before the assistant is made, so the tests can see that making it sets the
    // delay to 0.
    hints.SetHintDelay(30000);  // the main menu's
    screen = std::make_unique<TForm5>(ctx);
    nav.Register(ScreenId::Assistant, screen.get());
  }
  void Open() {
    // The flag is set here because nothing else in this fixture sets it before showing the
    // assistant.
    data.inAssistant = true;
    nav.Show(ScreenId::Assistant, &menu);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
  }
  void Reveal(int kind) {
    screen->ArrowClick(kind);
    for (int i = 0; i < kFlightTicks; ++i) BranchOfKind(kind) == Branch::Eso ? screen->TimerVuelaTimer() : screen->TimerVuela2Timer();
  }
};

}  // namespace

TEST_F(AssistantScreen, AButtonWithoutItsScreenIsDisabledAndSaysWhyUntilTheScreenArrives) {
  Open();
  // L41Click chooses a branch, and Reveal(2) then shows BGarantia, whose FpBasica screen is not
  // registered yet.
  screen->L41Click();
  Reveal(2);
  QPushButton* garantia = screen->Button(Btn::BGarantia);
  ASSERT_TRUE(garantia->isVisible());
  EXPECT_FALSE(garantia->isEnabled());
  EXPECT_EQ(garantia->toolTip(), data.Text(catalog::common_lines::kNotYetAvailable));
  EXPECT_TRUE(screen->Button(Btn::BotDiversi)->isEnabled()) << "a list needs no other screen";
  Reveal(3);
  EXPECT_TRUE(screen->Button(Btn::Biti)->isEnabled());
  // Biti's tooltip is the texts 504 to 508, joined by newlines.
  EXPECT_EQ(screen->Button(Btn::Biti)->toolTip(), data.Text(504) + "\n" + data.Text(505) + "\n" + data.Text(506) + "\n" +
                                                      data.Text(507) + "\n" + data.Text(508));
  // A disabled button whose tooltip has its own lines gets the not-yet-available text as its last
  // part.
  EXPECT_TRUE(screen->Button(Btn::BtGM)->toolTip().endsWith(data.Text(catalog::common_lines::kNotYetAvailable)));

  // The screen lands: the next showing enables the button, with no change here.
  nav.Register(ScreenId::FpBasica, &basica);
  // Availability is worked out again each time the assistant is shown, so it is hidden and opened
  // again after the registration.
  screen->hide();
  Open();
  EXPECT_TRUE(garantia->isEnabled());
  EXPECT_TRUE(garantia->toolTip().isEmpty());
  // A nonzero value is set so the check below shows that opening a screen resets it to 0.
  data.helpTick = 5;
  QTest::mouseClick(garantia, Qt::LeftButton);
  EXPECT_TRUE(basica.isVisible());
  EXPECT_FALSE(screen->isVisible());
  EXPECT_EQ(basica.doors, std::vector<int>{6}) << "FP Básica in the title-list mode of its door";
  EXPECT_EQ(data.helpTick, 0);
  EXPECT_TRUE(data.inAssistant);
  EXPECT_EQ(nav.BackTarget(), ScreenId::Assistant);
}

TEST_F(AssistantScreen, TheEsoButtonsOpenTheEsoScreenPlainOrWithItsQuestionnaires) {
  Open();
  screen->L41Click();
  Reveal(3);
  QTest::mouseClick(screen->Button(Btn::Biti), Qt::LeftButton);
  EXPECT_TRUE(eso.isVisible());
  EXPECT_TRUE(eso.doors.empty());
  EXPECT_TRUE(eso.assistantEntries.empty()) << "opened without changes";
  // Going back from the ESO screen shows the assistant again with its revealed buttons kept.
  nav.Back(&eso);
  EXPECT_TRUE(screen->isVisible()) << "back comes to the assistant";
  EXPECT_TRUE(screen->Button(Btn::Biti)->isVisible()) << "as it was left";

  Reveal(4);
  QTest::mouseClick(screen->Button(Btn::BcBachi), Qt::LeftButton);
  // BcBachi enters the ESO screen through EnterFromAssistant(true), not through a door.
  EXPECT_EQ(eso.assistantEntries, std::vector<bool>{true});
  nav.Back(&eso);
  screen->Lb1Click();
  Reveal(8);
  QTest::mouseClick(screen->Button(Btn::BConsejoAsis), Qt::LeftButton);
  EXPECT_EQ(advice.doors, std::vector<int>{8});
  EXPECT_TRUE(advice.isVisible());
}

TEST_F(AssistantScreen, ArrowsPlayTheEngineAndTheTimersRunOnlyWhileOnView) {
  Open();
  EXPECT_TRUE(screen->PInicio->isVisible());
  EXPECT_TRUE(screen->TimerMueTexBotBACHI.isActive());
  // The Bachillerato text timer ticks every 70 ms; after the branch is chosen, the start timer
  // ticks every 50 ms.
  EXPECT_EQ(screen->TimerMueTexBotBACHI.interval(), 70);
  QTest::mouseClick(screen->BotBachi, Qt::LeftButton);
  EXPECT_FALSE(screen->PInicio->isVisible());
  EXPECT_TRUE(screen->Bachi.panel->isVisible());
  EXPECT_TRUE(screen->TimerComienzo.isActive());
  EXPECT_EQ(screen->TimerComienzo.interval(), 50);
  while (screen->TimerComienzo.isActive()) screen->TimerComienzoTimer();
  EXPECT_TRUE(screen->TimerMueTexFleBACHI.isActive());
  screen->TimerMueTexFleBACHITimer();
  EXPECT_TRUE(screen->Bachi.statement[0]->isVisible());
  EXPECT_FALSE(screen->Bachi.statement[1]->isVisible());
  // Arrow 7 belongs to the Bachillerato branch: it plays the engine once, starts the second flight
  // timer and stops the statement timer.
  screen->ArrowClick(7);
  EXPECT_EQ(sound.plays, 1);
  EXPECT_TRUE(screen->TimerVuela2.isActive());
  EXPECT_FALSE(screen->TimerMueTexFleBACHI.isActive());
  screen->hide();
  EXPECT_FALSE(screen->TimerVuela2.isActive()) << "nothing runs behind another screen";
  Open();
  EXPECT_TRUE(screen->TimerVuela2.isActive()) << "the flight goes on when the assistant is back";
}

TEST_F(AssistantScreen, HintsAppearAtOnceOnlyWhileTheAssistantIsOpen) {
  EXPECT_EQ(hints.HintDelay(), 0) << "set when the assistant is created";
  // This stands for a bubble the menu showed, which changed the delay while the assistant was
  // closed.
  hints.SetHintDelay(400);  // a bubble has been shown on the menu since
  Open();
  EXPECT_EQ(hints.HintDelay(), 0);
  // A bubble's first paint while the assistant is open leaves the delay at 0.
  emit hints.Bubble()->FirstPaint();
  EXPECT_EQ(hints.HintDelay(), 0) << "a bubble shown here keeps the assistant's delay";
  screen->BotRetroAsisClick();
  EXPECT_EQ(hints.HintDelay(), 400) << "the menu's delay comes back";
}

TEST_F(AssistantScreen, LeavingClearsTheAssistantFlagAndShowsTheMenu) {
  Open();
  screen->L41Click();
  // One tick starts the animation, so the checks below show that leaving stops its timer.
  screen->TimerComienzoTimer();
  QTest::mouseClick(screen->BotRetroAsis, Qt::LeftButton);
  EXPECT_FALSE(screen->isVisible());
  EXPECT_TRUE(menu.isVisible());
  EXPECT_FALSE(data.inAssistant);
  EXPECT_FALSE(screen->TimerComienzo.isActive());
  EXPECT_EQ(nav.BackTarget(), ScreenId::MainMenu);

  QWidget animated;
  nav.Register(ScreenId::AnimatedMenu, &animated);
  // With the animation on and AnimatedMenu registered, leaving goes to the animated menu instead
  // of the plain one. Closing the window takes the same path.
  data.animationOn = true;
  Open();
  screen->close();
  EXPECT_FALSE(screen->isVisible()) << "closing the window leaves the same way";
  EXPECT_TRUE(animated.isVisible());
}

TEST_F(AssistantScreen, TheListsOpenInPlaceAndClose) {
  Open();
  screen->L41Click();
  Reveal(2);
  QTest::mouseClick(screen->Button(Btn::BotDiversi), Qt::LeftButton);
  EXPECT_TRUE(screen->PanelDiversifi->isVisible());
  // The diversification panel opens in place, in the rectangle that starts at x 410.
  EXPECT_EQ(screen->PanelDiversifi->geometry(), QRect(410, 0, 280, 200));
  QTest::mouseClick(screen->BotCerrar, Qt::LeftButton);
  EXPECT_FALSE(screen->PanelDiversifi->isVisible());
  screen->Lb1Click();
  Reveal(6);
  QTest::mouseClick(screen->Button(Btn::BotFP2), Qt::LeftButton);
  EXPECT_TRUE(screen->PanelFP2->isVisible());
  EXPECT_EQ(screen->PanelFP2->x(), 400);
  // The BotFP2 list starts with text 480.
  EXPECT_EQ(screen->ListFP2->item(0)->text(), data.Text(480));
  QTest::mouseClick(screen->BotCerrar2, Qt::LeftButton);
  EXPECT_FALSE(screen->PanelFP2->isVisible());
}

#include "test_form5.moc"
