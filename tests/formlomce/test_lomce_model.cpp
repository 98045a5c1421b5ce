// The diagram's steps: what each step brings on view and how it blinks, the explanation and its
// footer, the hints of the last step, the notes panel and its lists, coming back to the screen.
#include <gtest/gtest.h>

#include <set>

#include "formlomce/lomce_fixture.h"
#include "formlomce/lomce_model.h"

using namespace formlomce;

namespace {

// t is declared before m, so the tables and counts exist when the model is built from them.
struct Lomce : ::testing::Test {
  lomcefix::Tables t;
  LomceModel m{t.informa, t.informaCount, t.materias, t.materiasCount};

  void Blink() {  // a whole blink and more: the timer stops by itself
    for (int i = 0; i < 10 && m.timerOn(); ++i) m.BlinkTick();
  }
  // Moves forward only and finishes each blink, so every step begins with the earlier steps'
  // elements settled on view.
  void GoTo(int step) {
    while (m.step() < step) {
      m.Next();
      Blink();
    }
  }
  std::set<El> OnView() const {
    std::set<El> on;
    for (int i = 0; i < kElements; ++i)
      if (m.Visible(static_cast<El>(i))) on.insert(static_cast<El>(i));
    return on;
  }
  // A step's lines are the informa lines of code 50 + step with their two-character code dropped,
  // so "53paso 3 a" gives "paso 3 a". The blank third line comes from the model itself, as the
  // bare-table test shows. The footer is seven blanks before caption 44.
  static std::vector<std::string> Explanation(int step, bool footer) {
    std::vector<std::string> v = {"paso " + std::to_string(step) + " a", "-paso " + std::to_string(step) + " b", ""};
    if (footer) v.push_back("       Texto 44");
    return v;
  }
};

}  // namespace

TEST_F(Lomce, AtCreationOnlyTheFrameOfTheDiagramIsOnView) {
  const std::set<El> expected = {El::Label7,     El::Label6,     El::Label5,    El::Label8,    El::Label9,
                                 El::Label10,    El::ImageMuro1, El::LabelEva1, El::Label26,   El::Label25,
                                 El::Label29,    El::LabelFPGM,  El::ImageMuro2, El::LabelEva2, El::Label30,
                                 El::LabelFPGS,  El::LabelLOMCE, El::LabelFle,  El::BitFleDe,  El::BitFleIz,
                                 El::BitRetro};
  EXPECT_EQ(OnView(), expected);
  EXPECT_FALSE(m.previousEnabled());
  EXPECT_TRUE(m.nextEnabled());
  EXPECT_EQ(m.explanation(), Explanation(0, true));
  EXPECT_FALSE(m.timerOn());
  for (int k = 1; k <= kDiagramButtons; ++k) EXPECT_TRUE(m.Hint(DiagramButton(k)).empty()) << k;
  // A caption is its line from the fourth character, trimmed: "00 Texto 42" gives "Texto 42".
  EXPECT_EQ(m.InformaCaption(42), "Texto 42");
  EXPECT_EQ(m.stepFooter(), "Texto 44");
  EXPECT_EQ(m.subjectsHeading(), "Texto 45");
}

TEST_F(Lomce, EachStepBringsItsElementsOnView) {
  struct Case {
    int step;
    std::vector<El> arrive;
  };
  const Case cases[] = {
      {1, {El::LabelEnsAca, El::LabelEnsApli, El::BitESO2, El::BitESO3, El::BitESO4, El::BitFleESO1, El::BitFleESO2}},
      {2, {El::LabelMej1, El::LabelMej2, El::BitESO1, El::BitMej1, El::BitMej2}},
      {3, {El::LabelFPB1, El::LabelFPB2, El::BitBas2, El::BitBas3, El::BitBas4, El::BitBas5}},
      {4, {}},
      {5, {El::Shape7, El::Shape8, El::BitGM1, El::BitGM2}},
      {6, {El::LabelBach1, El::LabelBach2, El::LabelBach3, El::Shape1, El::Shape2, El::Shape3, El::Shape4, El::Shape5,
           El::Shape6}},
      {7, {El::BitFleFP, El::BitFleSel}},
      {8, {El::LabelIti1, El::LabelIti2, El::LabelIti3, El::LabelIti4, El::LabelIti5, El::LabelIti6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Taking the set before GoTo makes arrive the exact difference a step adds; step 4 adds
    // nothing.
    std::set<El> before = OnView();
    GoTo(c.step);
    for (El e : c.arrive) before.insert(e);
    EXPECT_EQ(OnView(), before);
    EXPECT_EQ(m.explanation(), Explanation(c.step, true));
    EXPECT_TRUE(m.previousEnabled());
    EXPECT_TRUE(m.nextEnabled());
  }
  // The buttons that only the last step brings.
  for (El e : {El::BitBas1, El::BitFleDejar, El::BitFleGM, El::BitEva1, El::BitEva2, El::BitGS, El::BitArt1,
               El::BitCie2, El::BitSal3})
    EXPECT_FALSE(m.Visible(e)) << Info(e).name;
  // Reaching step 9 puts every element on view at once, including the nine buttons checked just
  // above.
  GoTo(9);
  EXPECT_EQ(OnView().size(), static_cast<size_t>(kElements));
  EXPECT_EQ(m.explanation(), Explanation(9, false)) << "no footer at the last step";
  EXPECT_FALSE(m.nextEnabled());
  // Next at the last step is ignored.
  m.Next();
  EXPECT_EQ(m.step(), 9);
}

TEST_F(Lomce, TheLastStepGivesTheButtonsTheirHintsInCreationOrder) {
  GoTo(9);
  // Button k takes caption line k, so the hints "Texto 1" and "Texto 40" place BitESO1 and BitCie3
  // as buttons 1 and 40.
  for (int k = 1; k <= kDiagramButtons; ++k)
    EXPECT_EQ(m.Hint(DiagramButton(k)), "Texto " + std::to_string(k)) << Info(DiagramButton(k)).name;
  EXPECT_EQ(m.Hint(El::BitESO1), "Texto 1");
  EXPECT_EQ(m.Hint(El::BitCie3), "Texto 40");
  for (El e : {El::BitFleDe, El::BitFleIz, El::BitRetro}) EXPECT_TRUE(m.Hint(e).empty()) << Info(e).name;
}

TEST_F(Lomce, ABlinkLastsSixTicksStartingByTogglingAndEndsOnView) {
  m.Next();
  ASSERT_TRUE(m.timerOn());
  // The new elements start hidden, so ticks 0 to 4 leave them shown, hidden, shown, hidden, shown.
  const bool expected[] = {true, false, true, false, true, false};  // hidden at start: the first tick shows
  for (int tick = 0; tick < 6; ++tick) {
    ASSERT_TRUE(m.timerOn()) << tick;
    m.BlinkTick();
    // The sixth tick ends the blink with everything on view, where plain toggling would hide it,
    // so its state is checked after the loop.
    if (tick == 5) break;
    EXPECT_EQ(m.Visible(El::LabelEnsAca), expected[tick]) << tick;
    EXPECT_FALSE(m.Visible(El::BitFleESO1)) << "the onward arrows come at the end of the blink, tick " << tick;
  }
  EXPECT_FALSE(m.timerOn());
  EXPECT_TRUE(m.Visible(El::LabelEnsAca));
  EXPECT_TRUE(m.Visible(El::BitFleESO1));
  EXPECT_TRUE(m.Visible(El::BitFleESO2));
  EXPECT_EQ(m.blinkTicks(), 6);
}

TEST_F(Lomce, AdvancingDuringABlinkLeavesTheSetAsItWasUntilTheLastStep) {
  m.Next();
  m.BlinkTick();  // shown
  m.BlinkTick();  // hidden
  ASSERT_FALSE(m.Visible(El::BitESO2));
  // Advancing mid-blink leaves step 1's elements as the second tick left them; only step 9, which
  // shows everything, brings BitESO2 back.
  m.Next();
  Blink();
  EXPECT_FALSE(m.Visible(El::BitESO2)) << "step 2 does not touch step 1's elements";
  EXPECT_FALSE(m.Visible(El::BitFleESO1));
  GoTo(9);
  EXPECT_TRUE(m.Visible(El::BitESO2));
}

TEST_F(Lomce, GoingBackBlinksTheStepAgainStartingByHiding) {
  GoTo(3);
  m.Previous();
  EXPECT_EQ(m.step(), 2);
  EXPECT_EQ(m.explanation(), Explanation(2, true));
  // Going back blinks step 2's elements again. They are already on view, so the first tick hides
  // them, while step 3's elements stay shown.
  m.BlinkTick();
  EXPECT_FALSE(m.Visible(El::BitMej1));
  EXPECT_TRUE(m.Visible(El::BitBas3)) << "stepping back hides nothing the later step showed";
  Blink();
  EXPECT_TRUE(m.Visible(El::BitMej1));
  m.Previous();
  m.Previous();
  EXPECT_EQ(m.step(), 0);
  EXPECT_FALSE(m.previousEnabled());
  // Previous at step 0 is ignored.
  m.Previous();
  EXPECT_EQ(m.step(), 0);
}

TEST_F(Lomce, StepSevenBlinksThePreviousArrowWhileTheFpArrowStaysOnView) {
  GoTo(6);
  m.Next();
  EXPECT_TRUE(m.Visible(El::BitFleFP));
  // At step 7 the FP arrow appears at once, while the previous arrow and LabelEva2 blink with the
  // step.
  m.BlinkTick();
  EXPECT_FALSE(m.Visible(El::BitFleIz));
  EXPECT_FALSE(m.Visible(El::LabelEva2)) << "already on view, so the first tick hides it";
  EXPECT_TRUE(m.Visible(El::BitFleFP));
  Blink();
  EXPECT_TRUE(m.Visible(El::BitFleIz));
  EXPECT_TRUE(m.Visible(El::BitFleFP));
}

TEST_F(Lomce, NotesPanelListsTheButtonsNotesOrSubjects) {
  GoTo(9);
  struct Case {
    El button;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {El::BitMej1, {"nota 5", "  nota 5 en rojo"}},
      {El::BitBas1, {"nota 8", "  nota 8 en rojo"}},
      {El::BitBas2, {"nota 8", "  nota 8 en rojo"}},
      {El::BitCie3, {"nota 46", "  nota 46 en rojo"}},
      {El::BitESO1, {" Texto 45", "materia 1"}},
      {El::BitESO3, {" Texto 45", "materia 3", "", "materia 30"}},
      {El::BitArt2, {" Texto 45", "materia 21", "", "materia 20"}},
  };
  for (const Case& c : cases) {
    m.OpenPanel(c.button);
    EXPECT_TRUE(m.panelOpen());
    EXPECT_EQ(m.panelLines(), c.lines) << Info(c.button).name;
  }
}

TEST_F(Lomce, CodesWithoutLinesGiveOnlyTheFixedParts) {
  lomcefix::Tables empty;
  // The rows beyond 53 are still set, but the counts limit the model to the captions and to no
  // materias lines.
  empty.informaCount = 53;  // captions only
  empty.materiasCount = 0;
  LomceModel bare(empty.informa, empty.informaCount, empty.materias, empty.materiasCount);
  EXPECT_EQ(bare.explanation(), (std::vector<std::string>{"", "       Texto 44"}));
  // Next without blinks still reaches step 9, where every button is on view and can open.
  for (int i = 0; i < 9; ++i) bare.Next();
  bare.OpenPanel(El::BitESO3);
  // With no materias lines, BitESO3 keeps only the heading and the blank that separates its two
  // codes.
  EXPECT_EQ(bare.panelLines(), (std::vector<std::string>{" Texto 45", ""}));
  bare.OpenPanel(El::BitESO1);
  EXPECT_EQ(bare.panelLines(), (std::vector<std::string>{" Texto 45"}));
  bare.OpenPanel(El::BitGS);
  EXPECT_TRUE(bare.panelLines().empty());
}

TEST_F(Lomce, AButtonNotOnViewOpensNothing) {
  m.OpenPanel(El::BitGS);
  EXPECT_FALSE(m.panelOpen());
  // LabelFle is on view from the start, yet it opens nothing.
  m.OpenPanel(El::LabelFle);
  EXPECT_FALSE(m.panelOpen());
}

TEST_F(Lomce, ClosingThePanelShowsTheWholeDiagramAndKeepsTheStep) {
  GoTo(3);
  m.OpenPanel(El::BitBas3);
  ASSERT_TRUE(m.panelOpen());
  m.ClosePanel();
  EXPECT_FALSE(m.panelOpen());
  EXPECT_EQ(OnView().size(), static_cast<size_t>(kElements));
  EXPECT_EQ(m.Hint(El::BitGS), "Texto 34");
  // After closing, the explanation is step 9's, with the footer because the step kept is 3.
  EXPECT_EQ(m.explanation(), Explanation(9, true)) << "the step-9 text, with the footer of a step below 9";
  EXPECT_EQ(m.step(), 3);
  EXPECT_TRUE(m.nextEnabled());
  m.Next();
  EXPECT_EQ(m.step(), 4);
  EXPECT_EQ(m.explanation(), Explanation(4, true));
}

TEST_F(Lomce, ComingBackShowsTheFirstExplanationBesideTheDiagramAsItWasLeft) {
  GoTo(5);
  const std::set<El> left = OnView();
  // Activate resets the explanation to step 0's but leaves visibility and step as they were.
  m.Activate();
  EXPECT_EQ(m.explanation(), Explanation(0, true));
  EXPECT_EQ(OnView(), left);
  m.Next();
  EXPECT_EQ(m.step(), 6);
  GoTo(9);
  m.Activate();
  EXPECT_EQ(m.explanation(), Explanation(0, false)) << "at the last step the footer stays away";
}

TEST(LomceTables, LinesOfACodeAreMatchedOnTheirTwoCharacterCode) {
  catalog::FixedTable t;
  const char* lines[] = {" 5uno", "50dos", "5 no", "15tres", " 5  cuatro", " 5"};
  for (int i = 0; i < 6; ++i) t.Set(i, catalog::FitWidth(lines[i], 60));
  // Lines match on their first two characters against the code written in two places (" 5", "50"),
  // so "5 no" matches neither. The text is characters 3-60 with trailing blanks trimmed, which
  // turns " 5" into "".
  EXPECT_EQ(LinesOfCode(t, 6, 5), (std::vector<std::string>{"uno", "  cuatro", ""}));
  EXPECT_EQ(LinesOfCode(t, 6, 50), (std::vector<std::string>{"dos"}));
  // The count bounds the lines read from index 0: with 4, "15tres" at index 3 is seen; with 3 it
  // is not.
  EXPECT_EQ(LinesOfCode(t, 4, 15), (std::vector<std::string>{"tres"}));
  EXPECT_TRUE(LinesOfCode(t, 3, 15).empty()) << "only the lines the table holds";
  t.Set(6, catalog::FitWidth(" 7" + std::string(70, 'x'), 60));
  // FitWidth cut the 72-character line to 60, leaving 58 after the code.
  EXPECT_EQ(LinesOfCode(t, 7, 7).front().size(), 58u) << "characters 3-60";
  EXPECT_EQ(CaptionLine(t, 5), "cuatro") << "from character 4, trimmed";
}
