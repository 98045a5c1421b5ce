// Pictures of the assistant and the LOMCE diagram on the shipped data, for a look by eye: the
// assistant's start, each branch with all its buttons revealed and a list open, the diagram at
// three steps and with a button's notes open, in Castilian and in Galician.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "asistente/form5.h"
#include "formlomce/flomce.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"
#include "support/shots.h"

namespace {

// The members are built in the order they are declared, before the constructor body runs. So the
// reporter exists before data, and data before nav. The store and the context are built in the
// body because InitSharedData needs the store and the context refers to data that has already been
// filled in.
struct Shipped {
  explicit Shipped(const char* language) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, CommandLine{QStringLiteral("N"), QString::fromLatin1(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), *store);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    // A plain widget is registered as the main menu, so navigation from these screens back to the
    // menu has somewhere to land.
    nav.Register(ScreenId::MainMenu, &menu);
  }
  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  QWidget menu;
};

// Pictures are only possible with the Castilian text files present. Without them the test is
// skipped rather than failed.
bool HaveData() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "cas/informa_l")); }

// Clicks the arrow and then calls the flight timer's slot directly, kFlightTicks times, so the
// helicopter lands and its buttons show without any waiting. The ESO branch uses the first flight
// timer and the other branch uses the second.
void Reveal(TForm5& f, int kind) {
  f.ArrowClick(kind);
  for (int i = 0; i < asistente::kFlightTicks; ++i)
    asistente::BranchOfKind(kind) == asistente::Branch::Eso ? f.TimerVuelaTimer() : f.TimerVuela2Timer();
}

// First drains the slide-in timer, then the branch's statement timer. The cap of 300 calls stops
// the loop if that timer never stops.
void Statements(TForm5& f, bool eso) {
  while (f.TimerComienzo.isActive()) f.TimerComienzoTimer();
  for (int i = 0; i < 300 && (eso ? f.TimerMueTexFleESO : f.TimerMueTexFleBACHI).isActive(); ++i)
    eso ? f.TimerMueTexFleESOTimer() : f.TimerMueTexFleBACHITimer();
}

}  // namespace

TEST(AssistantLomceShots, AssistantBranchesAndDiagramSteps) {
  if (!HaveData()) GTEST_SKIP() << "no data folder yet";
  for (const char* language : {"0", "2"}) {
    // Language "0" is tagged "cas" and "2" is tagged "galego" in the picture names, so the two
    // runs do not overwrite each other.
    const QString tag = QString::fromLatin1(language[0] == '0' ? "cas" : "galego");
    Shipped s(language);
    TForm5 assistant(*s.ctx);
    s.nav.Register(ScreenId::Assistant, &assistant);
    assistant.show();
    for (int i = 0; i < 40; ++i) assistant.TimerMueTexBotBACHITimer();
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_start_%1.png").arg(tag))));

    assistant.L41Click();
    Statements(assistant, true);
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_eso_statements_%1.png").arg(tag))));
    // Kinds 2 to 4 are the ESO branch's arrows and kinds 6 to 8 are the other branch's.
    for (int kind : {2, 3, 4}) Reveal(assistant, kind);
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_eso_buttons_%1.png").arg(tag))));
    assistant.BranchButtonClick(asistente::Btn::BotDiversi);
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_eso_pmar_%1.png").arg(tag))));
    // The open list is closed before the next branch is chosen, so it does not appear in that
    // branch's pictures.
    assistant.BotCerrarClick();

    assistant.Lb1Click();
    Statements(assistant, false);
    for (int kind : {6, 7, 8}) Reveal(assistant, kind);
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_bachi_buttons_%1.png").arg(tag))));
    assistant.BranchButtonClick(asistente::Btn::BotFP2);
    EXPECT_TRUE(assistant.grab().save(ShotPath(QStringLiteral("assistant_bachi_fp2_%1.png").arg(tag))));
    assistant.hide();

    TFlomce lomce(*s.ctx);
    lomce.show();
    // Runs the blink timer up to ten times while it is active, so each step's picture shows the
    // step finished rather than mid-blink.
    auto blink = [&lomce] {
      for (int i = 0; i < 10 && lomce.TimerPar.isActive(); ++i) lomce.TimerParTimer();
    };
    // Nine steps forward, with a picture after steps 3, 6 and 9.
    for (int step = 1; step <= 9; ++step) {
      lomce.BitFleDeClick();
      blink();
      if (step == 3 || step == 6 || step == 9)
        EXPECT_TRUE(lomce.grab().save(ShotPath(QStringLiteral("lomce_step%1_%2.png").arg(step).arg(tag))));
    }
    lomce.Button(formlomce::El::BitESO3)->click();
    EXPECT_TRUE(lomce.grab().save(ShotPath(QStringLiteral("lomce_notes_subjects_%1.png").arg(tag))));
    // The first button's notes are closed before the second button is clicked, so only one set of
    // notes shows in each picture.
    lomce.BotCerrarClick();
    lomce.Button(formlomce::El::BitBas3)->click();
    EXPECT_TRUE(lomce.grab().save(ShotPath(QStringLiteral("lomce_notes_%1.png").arg(tag))));
  }
}
