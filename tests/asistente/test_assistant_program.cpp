// The assistant inside the whole program on the shipped data: reached by the main menu's door, its
// buttons open the real screens, and each of those screens' back buttons comes back to it; the
// ESO screen's LOMCE button opens the diagram and the diagram returns to the ESO screen.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "asistente/form5.h"
#include "certifiU/certifica.h"
#include "formconsejo/formcon.h"
#include "formlomce/flomce.h"
#include "grados/form1.h"
#include "itinerarios/form2.h"
#include "principal/form_order.h"
#include "principal/main_menu.h"
#include "profeU/profe.h"
#include "support/fake_platform.h"

using namespace asistente;

namespace {

// Members are built in the order written: data needs reporter, nav needs data, and ctx takes all
// of them, so reordering them would hand ctx members not yet built. The settings file lives in a
// temporary folder, so no run sees another's settings.
struct Program : ::testing::Test {
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  std::vector<std::unique_ptr<QWidget>> screens;
  TForm5* assistant = nullptr;

  void SetUp() override {
    // The second command-line argument picks the language, "0" here. The data is read from the
    // build folder, so it has to be built before the test runs.
    InitSharedData(data, CommandLine{QStringLiteral("N"), QStringLiteral("0")}, QStringLiteral(CAMINAL_BINARY_DIR), store);
    ASSERT_FALSE(data.abortStart) << "build the data folder first";
    // CreateForms makes every screen of the program, and screens owns them. When it fails, the
    // messages the reporter gathered are printed.
    ASSERT_TRUE(CreateForms(ctx, nullptr, screens)) << reporter.messages.join(QLatin1Char('\n')).toStdString();
    assistant = nav.As<TForm5>(ScreenId::Assistant);
    ASSERT_NE(assistant, nullptr);
  }

  // Runs the flight timer's slot by hand kFlightTicks times, so the button of that kind is shown
  // without waiting on the real timer. Kinds of the ESO branch step TimerVuela; all others step
  // TimerVuela2.
  void Reveal(int kind) {
    assistant->ArrowClick(kind);
    for (int i = 0; i < kFlightTicks; ++i)
      BranchOfKind(kind) == Branch::Eso ? assistant->TimerVuelaTimer() : assistant->TimerVuela2Timer();
  }
  // Clicks a button of the assistant and checks the screen it opened; returns that screen.
  QWidget* Open(Btn b, ScreenId expected) {
    // These checks are EXPECTs, so a failure is reported and the test goes on. The screen is
    // returned even when it did not show.
    QPushButton* button = assistant->Button(b);
    EXPECT_TRUE(button->isVisible()) << Info(b).name;
    EXPECT_TRUE(button->isEnabled()) << Info(b).name;
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* screen = nav.Get(expected);
    EXPECT_TRUE(screen->isVisible()) << Info(b).name;
    EXPECT_FALSE(assistant->isVisible()) << Info(b).name;
    return screen;
  }
  void ExpectBackInAssistant(const char* from) {
    EXPECT_TRUE(assistant->isVisible()) << from;
    EXPECT_TRUE(data.inAssistant) << from;
  }
};

}  // namespace

TEST_F(Program, EveryScreenReachedFromTheAssistantComesBackToIt) {
  // No screen has been opened yet, so the delay seen here is the one the assistant left when
  // CreateForms made it.
  EXPECT_EQ(hints.HintDelay(), 0) << "the assistant, created after the menu, sets the hint delay";
  auto* menu = nav.As<Tform0>(ScreenId::MainMenu);
  menu->show();
  menu->DoorClick(11);
  // QTRY keeps processing events while it waits, so a showing that goes through the event loop is
  // waited for, up to 5 s.
  QTRY_VERIFY_WITH_TIMEOUT(assistant->isVisible(), 5000);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(data.inAssistant);
  EXPECT_TRUE(assistant->PInicio->isVisible());

  // ESO branch.
  QTest::mouseClick(assistant->BotEso, Qt::LeftButton);
  Reveal(3);
  // Kind 3 revealed Biti, which opens the ESO screen with no extra mode.
  auto* eso = static_cast<TForm2*>(Open(Btn::Biti, ScreenId::EsoItineraries));
  eso->BitAcabarLogseClick();
  ExpectBackInAssistant("ESO itineraries");

  Reveal(4);
  // BcBachi opens the same ESO screen, this time with its questionnaires. isVisibleTo checks that
  // button against the screen itself.
  Open(Btn::BcBachi, ScreenId::EsoItineraries);
  EXPECT_TRUE(eso->botCuestio->isVisibleTo(eso)) << "the questionnaires are offered";
  eso->BitAcabarLogseClick();
  ExpectBackInAssistant("ESO questionnaires");

  // No Reveal is needed here, because the buttons shown earlier stay shown.
  auto* profe = static_cast<Tprofe*>(Open(Btn::BotProfe, ScreenId::Professions));
  profe->BotAcabarClick();
  ExpectBackInAssistant("professions");

  Reveal(2);
  auto* certifica = static_cast<TCertifica*>(Open(Btn::BDejar, ScreenId::Certificates));
  certifica->BotRetrocederFPClick();
  ExpectBackInAssistant("certificates");

  // Bachillerato branch.
  assistant->Lb1Click();
  // Lb1Click moved to the Bachillerato branch, so kinds 8 and 7 fly on TimerVuela2.
  Reveal(8);
  auto* advice = static_cast<TFormCon*>(Open(Btn::BConsejoAsis, ScreenId::Advice));
  advice->MenuRetroConClick();
  ExpectBackInAssistant("advice");

  Reveal(7);
  auto* degrees = static_cast<TForm1*>(Open(Btn::BiCar, ScreenId::Degrees));
  degrees->BotMenuRetroClick();
  ExpectBackInAssistant("degrees");

  // The buttons whose screens this build has are enabled; the others say why.
  for (int i = 0; i < kButtons; ++i) {
    const ButtonInfo& info = Buttons()[static_cast<size_t>(i)];
    // List buttons open a panel inside the assistant, so whether a screen exists says nothing
    // about them. Every other button is enabled exactly when the navigator has its target.
    if (info.entry == Entry::List) continue;
    EXPECT_EQ(assistant->Button(static_cast<Btn>(i))->isEnabled(), nav.Has(info.target)) << info.name;
  }

  QTest::mouseClick(assistant->BotRetroAsis, Qt::LeftButton);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(data.inAssistant);
  EXPECT_FALSE(assistant->isVisible());
}

TEST_F(Program, TheEsoScreensLomceButtonOpensTheDiagramAndComesBack) {
  auto* eso = nav.As<TForm2>(ScreenId::EsoItineraries);
  auto* lomce = nav.As<TFlomce>(ScreenId::Lomce);
  ASSERT_NE(lomce, nullptr);
  // The asserts below rely on door 4 showing BotLOMCE enabled.
  eso->EnterFromMainMenu(4);
  eso->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(eso));
  ASSERT_TRUE(eso->BotLOMCE->isVisible());
  ASSERT_TRUE(eso->BotLOMCE->isEnabled());
  QTest::mouseClick(eso->BotLOMCE, Qt::LeftButton);
  EXPECT_TRUE(lomce->isVisible());
  EXPECT_FALSE(eso->isVisible());
  EXPECT_EQ(lomce->ListExplica->item(0)->text().trimmed().isEmpty(), false) << "the first step is explained";
  // A step forward is taken before going back, so the return is tested from a diagram that has
  // moved on.
  QTest::mouseClick(lomce->BitFleDe, Qt::LeftButton);
  QTest::mouseClick(lomce->BitRetro, Qt::LeftButton);
  EXPECT_TRUE(eso->isVisible());
  EXPECT_FALSE(lomce->isVisible());
}
