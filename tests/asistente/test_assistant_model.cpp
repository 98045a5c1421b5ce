// The assistant's animations and buttons: the start text, the statements with their arrows, the
// helicopter and the buttons it brings, what each button opens, the two lists and leaving.
#include <gtest/gtest.h>

#include <set>

#include "asistente/assistant_model.h"
#include "catalog/text_functions.h"

using namespace asistente;

namespace {

// The text lookup returns "T<n>", so every expected string shows which numbered text ended up
// where. In the information lines, the two leading characters are a code: lines coded " 5" feed
// the diversification list and lines coded "17" feed the FP list, with any leading spaces that
// remain kept.
struct Assistant : ::testing::Test {
  catalog::FixedTable informa;
  int informaCount = 0;
  std::unique_ptr<AssistantModel> model;

  void SetUp() override {
    for (const char* line : {"00 cabecera", " 5PMAR uno", "17FP dos", " 5-PMAR tres", "50 otra", "17  FP cuatro"})
      informa.Set(informaCount++, catalog::FitWidth(line, 60));
    model = std::make_unique<AssistantModel>([](int n) { return QStringLiteral("T%1").arg(n); }, informa, informaCount);
  }
  AssistantModel& m() { return *model; }

  // Runs the statements of a branch to the end; returns the ticks it took.
  int RunStatements(Branch b) {
    int n = 0;
    while (m().timers().comienzo && n < 1000) {
      m().ComienzoTick();
      ++n;
    }
    while ((b == Branch::Eso ? m().timers().fleEso : m().timers().fleBachi) && n < 2000) {
      m().StatementTick(b);
      ++n;
    }
    return n;
  }
  void Fly(Branch b) {
    for (int i = 0; i < 100 && (m().timers().vuela || m().timers().vuela2); ++i) m().FlyTick(b);
  }
  // Checks every one of the kButtons buttons for visibility.
  std::set<Btn> Shown() {
    std::set<Btn> s;
    for (int i = 0; i < kButtons; ++i)
      if (m().ButtonVisible(static_cast<Btn>(i))) s.insert(static_cast<Btn>(i));
    return s;
  }
};

}  // namespace

TEST_F(Assistant, FirstActivationScrollsTheStartTextUntilABranchIsChosen) {
  EXPECT_FALSE(m().startPanel());
  m().Activate();
  EXPECT_TRUE(m().startPanel());
  // Only the fourth timer, the one that scrolls the start text, runs after the first activation.
  EXPECT_EQ(m().timers(), (Timers{false, false, false, true, false, false}));
  EXPECT_EQ(m().step(), 6);
  EXPECT_EQ(m().kind(), 9);
  EXPECT_EQ(m().startText(), QStringLiteral("T457\n\nT458\nT459\nT460\n\nT461\nT462\nT463\nT464\nT465"));
  const int top = m().startTextTop();
  // The start text rises 2 px per tick.
  m().StartTextTick();
  EXPECT_EQ(m().startTextTop(), top - 2);
  // Gone above the panel by its own height: back at the bottom of its window.
  const Layout& lay = m().layout();
  int previous = m().startTextTop();
  for (int i = 0; i < 1000; ++i) {
    m().StartTextTick();
    if (m().startTextTop() > previous) break;
    previous = m().startTextTop();
  }
  // The last top before the jump was still at or above minus the text's height, and one more 2 px
  // step would have taken it below. At that point the text goes back to the bottom of its window.
  EXPECT_LT(previous - 2, -lay.startTextHeight);
  EXPECT_GE(previous, -lay.startTextHeight);
  EXPECT_EQ(m().startTextTop(), lay.startWindowHeight);

  m().Choose(Branch::Eso);
  EXPECT_FALSE(m().startPanel());
  EXPECT_FALSE(m().startFlag());
  EXPECT_FALSE(m().timers().startText);
  m().Activate();
  // Choosing a branch clears the start flag, so activating again shows the chosen branch and not
  // the start text.
  EXPECT_FALSE(m().startPanel()) << "afterwards the assistant comes back as it was left";
  EXPECT_TRUE(m().View(Branch::Eso).panel);
}

TEST_F(Assistant, ChoosingABranchSlidesTheBoxInThenTheStatementsAppearBottomToTop) {
  m().Activate();
  m().Choose(Branch::Bachi);
  const BranchView& v = m().View(Branch::Bachi);
  EXPECT_TRUE(v.panel);
  EXPECT_FALSE(m().View(Branch::Eso).panel);
  // Only the first timer, the box's slide-in, runs after choosing a branch.
  EXPECT_EQ(m().timers(), (Timers{true, false, false, false, false, false}));
  EXPECT_TRUE(v.box);
  EXPECT_FALSE(v.back) << "the statements' panel comes with the first tick";
  m().ComienzoTick();
  EXPECT_TRUE(v.back);
  // The box moves 4 px to the left on each slide-in tick and stops left of its resting position.
  EXPECT_EQ(v.boxLeft, m().layout().boxStartLeft - 4);
  while (m().timers().comienzo) m().ComienzoTick();
  EXPECT_LT(v.boxLeft, m().layout().boxRestLeft);
  EXPECT_TRUE(v.boxLabel);
  EXPECT_TRUE(m().timers().fleBachi);
  EXPECT_EQ(m().step(), 1);

  // Each statement: its label shows under the box, the box text waits 5 ticks and rises 2 px a
  // tick, the step's arrow blinks every third tick and stays on view when the text is out.
  const int boxHeight = m().layout().boxHeight;
  // A statement takes a 5-tick wait, then boxHeight / 2 ticks rising 2 px each, then one more
  // tick. For a box 40 px high that would be 5 + 20 + 1 = 26 ticks.
  const int ticksPerStatement = 5 + boxHeight / 2 + 1;
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    const size_t s = static_cast<size_t>(step - 1);
    EXPECT_EQ(v.boxText, step - 1);
    m().StatementTick(Branch::Bachi);
    EXPECT_TRUE(v.statement[s]);
    if (step < 3) EXPECT_FALSE(v.statement[s + 1]);
    EXPECT_EQ(v.boxTop, m().layout().statementTop[s]);
    EXPECT_EQ(v.boxLabelTop, boxHeight);
    m().StatementTick(Branch::Bachi);
    EXPECT_FALSE(v.arrow[s]);
    m().StatementTick(Branch::Bachi);
    EXPECT_TRUE(v.arrow[s]) << "third tick: the arrow blinks";
    for (int t = 3; t < ticksPerStatement - 1; ++t) m().StatementTick(Branch::Bachi);
    EXPECT_EQ(m().step(), step) << "not out yet";
    m().StatementTick(Branch::Bachi);
    EXPECT_TRUE(v.arrow[s]);
  }
  EXPECT_FALSE(m().timers().fleBachi);
  EXPECT_EQ(m().step(), 0);
  EXPECT_FALSE(v.box);
  // Both branches share their first two statements and differ only in the third.
  EXPECT_EQ(m().statements(Branch::Bachi), (QStringList{"T498\nT499", "T492", "T484"}));
  EXPECT_EQ(m().statements(Branch::Eso), (QStringList{"T498\nT499", "T492", "T485\nT486"}));
}

TEST_F(Assistant, ClickingAnArrowDuringTheStatementsStopsThem) {
  m().Activate();
  m().Choose(Branch::Eso);
  while (m().timers().comienzo) m().ComienzoTick();
  m().StatementTick(Branch::Eso);
  EXPECT_TRUE(m().ArrowClick(2)) << "the engine sound plays";
  const BranchView& v = m().View(Branch::Eso);
  // The arrow click stops the statements and starts only the fifth timer, the first flight timer.
  EXPECT_EQ(m().timers(), (Timers{false, false, false, false, true, false}));
  EXPECT_TRUE(v.statement[0]);
  EXPECT_FALSE(v.statement[1]);
  EXPECT_FALSE(v.statement[2]) << "the remaining statements stay hidden";
  EXPECT_EQ(v.arrow, (std::array<bool, 3>{true, true, true})) << "all three arrows on view";
  EXPECT_FALSE(v.box);
  // With the statement timer stopped, further statement ticks show nothing new.
  for (int i = 0; i < 50; ++i) m().StatementTick(Branch::Eso);
  EXPECT_FALSE(v.statement[1]);
}

TEST_F(Assistant, TheHelicopterFlies26TicksAndBringsTheButtonsOfItsArrow) {
  const Layout lay;
  struct Case {
    int kind;
    int startTop;
    int dy;
    std::set<Btn> buttons;
  };
  const Case cases[] = {
      {2, lay.backTop, 0, {Btn::BGarantia, Btn::BDejar, Btn::BotDiversi}},
      {3, lay.backTop + lay.backHeight / 2, 0, {Btn::BtGM, Btn::Biti, Btn::CatTit}},
      {4, lay.backTop + lay.backHeight - 25, 2, {Btn::BcBachi, Btn::BotProfe}},
      {6, lay.arrowTop[2] + 10, 0, {Btn::BotFP, Btn::BotFP2}},
      {7, lay.arrowTop[1], 2, {Btn::BFpTitGsAsis, Btn::BiCar, Btn::CatTitB, Btn::BitiB}},
      {8, lay.arrowTop[0], 2, {Btn::BConsejoAsis, Btn::BotProfeB}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Called again for each case, so every arrow starts from a new model.
    SetUp();
    m().Activate();
    const Branch b = BranchOfKind(c.kind);
    m().Choose(b);
    ASSERT_TRUE(m().ArrowClick(c.kind));
    const BranchView& v = m().View(b);
    EXPECT_EQ(m().kind(), c.kind);
    EXPECT_EQ(v.heliX, lay.backWidth);
    EXPECT_EQ(v.heliY, c.startTop);
    EXPECT_FALSE(v.heli);
    for (int t = 1; t < kFlightTicks; ++t) m().FlyTick(b);
    EXPECT_TRUE(v.heli);
    EXPECT_TRUE(Shown().empty()) << "the buttons wait for the landing";
    m().FlyTick(b);
    EXPECT_FALSE(m().timers().Any());
    // The helicopter moves 4 px to the right per tick, 26 × 4 = 104, and dy px down per tick. Its
    // buttons appear only on the final tick.
    EXPECT_EQ(v.heliX, lay.backWidth + 104);
    EXPECT_EQ(v.heliY, c.startTop + 26 * c.dy);
    EXPECT_EQ(Shown(), c.buttons);
    // A tick after landing leaves the helicopter where it is.
    m().FlyTick(b);
    EXPECT_EQ(v.heliX, lay.backWidth + 104) << "it stays where it landed";
  }
}

TEST_F(Assistant, ButtonsOfEarlierArrowsStayAndEveryButtonStopsTheAnimations) {
  m().Activate();
  m().Choose(Branch::Eso);
  m().ArrowClick(2);
  Fly(Branch::Eso);
  m().ArrowClick(4);
  Fly(Branch::Eso);
  // The buttons brought by earlier arrows stay shown when a later arrow brings its own.
  EXPECT_EQ(Shown(), (std::set<Btn>{Btn::BGarantia, Btn::BDejar, Btn::BotDiversi, Btn::BcBachi, Btn::BotProfe}));
  m().ArrowClick(3);
  m().FlyTick(Branch::Eso);
  // Clicking a button in mid-flight stops every timer.
  EXPECT_TRUE(m().ButtonClick(Btn::BDejar).has_value());
  EXPECT_FALSE(m().timers().Any());
}

TEST_F(Assistant, EachButtonOpensItsScreenInTheRightMode) {
  struct Case {
    Btn button;
    ScreenId target;
    Entry entry;
    int door;
  };
  const Case cases[] = {
      {Btn::BGarantia, ScreenId::FpBasica, Entry::Door, 6},
      {Btn::BDejar, ScreenId::Certificates, Entry::Plain, 0},
      {Btn::BtGM, ScreenId::GradoMedio, Entry::Door, 5},
      {Btn::Biti, ScreenId::EsoItineraries, Entry::Plain, 0},
      {Btn::BitiB, ScreenId::EsoItineraries, Entry::Plain, 0},
      {Btn::CatTit, ScreenId::Catalogue, Entry::Door, 2},
      {Btn::CatTitB, ScreenId::Catalogue, Entry::Door, 2},
      {Btn::BcBachi, ScreenId::EsoItineraries, Entry::EsoQuestionnaires, 0},
      {Btn::BotProfe, ScreenId::Professions, Entry::Door, 7},
      {Btn::BotProfeB, ScreenId::Professions, Entry::Door, 7},
      {Btn::BFpTitGsAsis, ScreenId::GradoSuperior, Entry::Door, 3},
      {Btn::BiCar, ScreenId::Degrees, Entry::Door, 1},
      {Btn::BConsejoAsis, ScreenId::Advice, Entry::Door, 8},
  };
  for (const Case& c : cases) {
    const auto open = m().ButtonClick(c.button);
    ASSERT_TRUE(open.has_value()) << Info(c.button).name;
    EXPECT_EQ(open->target, c.target) << Info(c.button).name;
    EXPECT_EQ(open->entry, c.entry) << Info(c.button).name;
    // Only door entries carry a door number, so the number is checked only for those.
    if (c.entry == Entry::Door) EXPECT_EQ(open->door, c.door) << Info(c.button).name;
  }
  // These three buttons open lists inside the assistant, so they return no screen to open.
  for (Btn b : {Btn::BotDiversi, Btn::BotFP, Btn::BotFP2}) EXPECT_FALSE(m().ButtonClick(b).has_value()) << Info(b).name;
}

TEST_F(Assistant, TheInformationListsShowTheirLines) {
  m().ButtonClick(Btn::BotDiversi);
  EXPECT_TRUE(m().diversifi());
  // Only the lines coded " 5" appear, with their code removed.
  EXPECT_EQ(m().diversifiLines(), (QStringList{"PMAR uno", "-PMAR tres"}));
  m().CloseDiversifi();
  EXPECT_FALSE(m().diversifi());

  m().ButtonClick(Btn::BotFP);
  EXPECT_TRUE(m().fp2());
  // Both FP buttons share one list panel, placed at 360 px or 400 px with different lines. The
  // second button's list is four numbered texts, a blank line, another text and then the lines
  // coded "17".
  EXPECT_EQ(m().fp2Left(), 360);
  EXPECT_EQ(m().fp2Lines(), (QStringList{"T711", "T712", "T713", "T714", "T715"}));
  m().ButtonClick(Btn::BotFP2);
  EXPECT_EQ(m().fp2Left(), 400);
  EXPECT_EQ(m().fp2Lines(), (QStringList{"T480", "T481", "T482", "", "T483", "FP dos", "  FP cuatro"}));
  m().ButtonClick(Btn::BotDiversi);
  m().Activate();
  // Activating again closes both lists, even though one was just opened.
  EXPECT_FALSE(m().fp2()) << "coming back closes both lists";
  EXPECT_FALSE(m().diversifi());
}

TEST_F(Assistant, CaptionsAndHintsAreComposedFromTheirLines) {
  EXPECT_EQ(m().ButtonCaption(Btn::BDejar), QStringLiteral("T587 T588"));
  // Some captions are fixed text rather than looked-up lines, and some combine two numbered texts
  // with a space between them.
  EXPECT_EQ(m().ButtonCaption(Btn::BotFP), QStringLiteral("de FP_GS a T46"));
  EXPECT_EQ(m().ButtonCaption(Btn::BotFP2), QStringLiteral("de FP_GM a FP_GS"));
  EXPECT_EQ(m().ButtonHint(Btn::BtGM), QStringLiteral("T494\nT495\nT496\nT497"));
  EXPECT_EQ(m().ButtonHint(Btn::BcBachi), QStringLiteral("T509\nT510"));
  EXPECT_EQ(m().ButtonHint(Btn::BConsejoAsis), QStringLiteral("T557"));
  EXPECT_TRUE(m().ButtonHint(Btn::BGarantia).isEmpty());
  EXPECT_EQ(m().ArrowHint(2), QStringLiteral("T587 T588\nT263\nT555"));
  EXPECT_EQ(m().ArrowHint(3), QStringLiteral("T21\nT113\nT103"));
  EXPECT_EQ(m().ArrowHint(4), QStringLiteral("T466\nT467\nT468\nT469\nT470\nT471"));
  EXPECT_EQ(m().ArrowHint(6), QStringLiteral("T484"));
  EXPECT_EQ(m().ArrowHint(7), QStringLiteral("T46\nT47\nT21\nT103"));
  EXPECT_EQ(m().ArrowHint(8), QStringLiteral("T52"));
}

TEST_F(Assistant, LeavingStopsEverythingAtAnyMoment) {
  m().Activate();
  m().Choose(Branch::Eso);
  m().ComienzoTick();
  m().Leave();
  EXPECT_FALSE(m().timers().Any());
  m().ArrowClick(3);
  m().Leave();
  EXPECT_FALSE(m().timers().Any());
  // Leaving stops every timer at any stage, and an arrow kind the assistant does not have is
  // refused.
  EXPECT_FALSE(m().ArrowClick(5)) << "no arrow of kind 5";
}
