#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QTextEdit>
#include <QScreen>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include "aviso/form4.h"
#include "hintU/mon_hint.h"
#include "principal/shared_data.h"
#include "widgets/screen_placement.h"

namespace {

struct Dialog : ::testing::Test {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  TForm4 dialog{data};

  // Runs `act` once the modal loop of the dialog is running.
  void WhenShown(std::function<void()> act) {
    QTimer::singleShot(0, [this, act] {
      ASSERT_TRUE(dialog.isVisible());
      act();
    });
  }
};

}  // namespace

TEST_F(Dialog, YesAndNoAnswerTheQuestion) {
  WhenShown([this] { dialog.ShadowSi->click(); });
  EXPECT_TRUE(dialog.Ask(QStringLiteral("¿Salir?")));
  EXPECT_EQ(dialog.LabelNombre->text(), QStringLiteral("¿Salir?"));
  WhenShown([this] { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(dialog.Ask(QStringLiteral("¿Salir?")));
  WhenShown([this] { QTest::keyClick(dialog.ShadowSi, Qt::Key_Return); });
  EXPECT_TRUE(dialog.Ask(QStringLiteral("¿Salir?")));
}

TEST_F(Dialog, NameIsAskedAgainUntilGivenAndCutTo45) {
  int shown = 0;
  std::function<void()> answer = [&] {
    ++shown;
    EXPECT_TRUE(dialog.EditNombre->isVisible());
    EXPECT_TRUE(dialog.EditNombre->text().isEmpty());  // emptied every time
    if (shown == 1) {
      dialog.ShadowSi->click();  // empty name: asked again
    } else {
      dialog.EditNombre->setText(QString(60, QLatin1Char('n')));
      dialog.ShadowSi->click();
    }
    if (shown == 1) QTimer::singleShot(0, answer);
  };
  QTimer::singleShot(0, answer);
  auto name = dialog.AskName(QStringLiteral("Escribe tu nombre"));
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(name->size(), 45);
  EXPECT_FALSE(dialog.EditNombre->isVisible());  // the layout is reset after every use
}

TEST_F(Dialog, EscapeInNameModeGivesNoName) {
  WhenShown([this] {
    dialog.EditNombre->setText(QStringLiteral("Ana"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(dialog.AskName(QStringLiteral("Nombre")).has_value());
}

TEST_F(Dialog, SecondLineShowsOnlyForThatUse) {
  WhenShown([this] {
    EXPECT_TRUE(dialog.LabelNombre2->isVisible());
    dialog.ShadowNo->click();
  });
  EXPECT_FALSE(dialog.AskTwoLines(QStringLiteral("Primera"), QStringLiteral("Segunda")));
  WhenShown([this] {
    EXPECT_FALSE(dialog.LabelNombre2->isVisible());
    dialog.ShadowSi->click();
  });
  EXPECT_TRUE(dialog.Ask(QStringLiteral("Otra")));
}

TEST(HintBubble, SizeLeavesRoomForTheTailAndWrapsAt300) {
  const QFont font(QStringLiteral("Arial"), 9);
  const QFontMetrics fm(font);
  const QSize one = TMonHint::HintSizeFor(QStringLiteral("Hola"), font);
  EXPECT_GE(one.height(), fm.height() + 30);
  QString longText;
  for (int i = 0; i < 60; ++i) longText += QStringLiteral("palabra ");
  const QSize big = TMonHint::HintSizeFor(longText, font);
  EXPECT_LE(big.width(), 300 + 2 * TMonHint::kMarginX);
  EXPECT_GT(big.height(), 3 * fm.height());
  // The text has room for itself and never touches the body's edge or its rounded corners.
  for (const QString& text : {QStringLiteral("Hola"), longText}) {
    const QSize size = TMonHint::HintSizeFor(text, font);
    const QRect area = TMonHint::TextArea(size);
    const QRect needed = fm.boundingRect(QRect(0, 0, 300, 10000), Qt::TextWordWrap, text);
    EXPECT_GE(area.width(), needed.width());
    EXPECT_GE(area.height(), needed.height());
    const QRegion body = TMonHint::BubbleRegion(size);
    for (const QPoint& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
      EXPECT_TRUE(body.contains(QRect(corner - QPoint(3, 3), QSize(7, 7)))) << corner.x() << "," << corner.y();
  }
}

TEST(HintBubble, TheBubbleStartsBelowAShortControlAndStaysOnTheDisplay) {
  // A door label of 48 pixels, the pointer on its first line: the bubble starts below the label.
  const QPoint under = TMonHint::AnchorFor(QRect(100, 170, 132, 48), QPoint(150, 180));
  EXPECT_GT(under.y(), 170 + 48);
  EXPECT_EQ(under.x(), 130);
  // A tall list: below the pointer.
  EXPECT_EQ(TMonHint::AnchorFor(QRect(100, 100, 300, 400), QPoint(150, 180)), QPoint(130, 198));
  // Near the right edge of the display the whole bubble is kept on it.
  TMonHint bubble;
  const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
  bubble.ActivateHint(display.bottomRight() - QPoint(5, 5), QStringLiteral("Una pista bastante larga para el borde"));
  EXPECT_TRUE(display.contains(bubble.geometry())) << bubble.geometry().x() << "," << bubble.geometry().y();
  bubble.hide();
}

// Wherever the bubble has to go to stay on the display, its tail points at the control.
TEST(HintBubble, TheTailPointsAtTheControlWhereverTheBubbleIsPlaced) {
  const QRect display(0, 0, 1024, 768);
  const QSize size(200, 60);
  struct Case {
    const char* what;
    QRect control;
    QPoint pointer;
    bool tailBelow;
  } cases[] = {
      {"room everywhere: below, tail at the left", {100, 170, 132, 48}, {150, 180}, false},
      {"pushed back from the right edge", {900, 170, 120, 48}, {1010, 180}, false},
      {"at the bottom: above the control", {100, 700, 132, 48}, {150, 710}, true},
      {"bottom right corner", {880, 700, 140, 48}, {1015, 720}, true},
      {"a tall list near the bottom: above the pointer", {600, 300, 400, 460}, {980, 740}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TMonHint::Place p = TMonHint::PlaceFor(c.control, c.pointer, size, display);
    EXPECT_TRUE(display.contains(p.where));
    EXPECT_EQ(p.shape.tailBelow, c.tailBelow);
    // The tip is within a few pixels of the pointer's column, or as near as the corners allow.
    const int tipX = p.where.x() + p.shape.tipX;
    const bool cornered = p.shape.tipX == TMonHint::kTipInset || p.shape.tipX == size.width() - TMonHint::kTipInset;
    if (!cornered) EXPECT_NEAR(tipX, c.pointer.x(), 5);
    EXPECT_LE(std::abs(tipX - c.pointer.x()), 25);
    // The tip is on the control's side of the bubble and the bubble does not cover the pointer.
    const QRegion region = TMonHint::BubbleRegion(size, p.shape).translated(p.where.topLeft());
    const int tipY = c.tailBelow ? p.where.bottom() - 1 : p.where.top() + 1;
    EXPECT_TRUE(region.contains(QPoint(tipX, tipY)));
    EXPECT_FALSE(p.where.contains(c.pointer));
    if (c.control.height() <= 80) EXPECT_FALSE(p.where.intersects(c.control));
    // The text stays in the body, clear of the tail.
    const QRect text = TMonHint::TextArea(size, p.shape).translated(p.where.topLeft());
    EXPECT_TRUE(c.tailBelow ? text.bottom() < p.where.bottom() - TMonHint::kTail
                            : text.top() > p.where.top() + TMonHint::kTail);
  }
}

TEST(HintBubble, ListsTablesAndTextBoxesShowTheirHintsOverTheirInnerArea) {
  HintManager hints;
  QWidget window;
  window.resize(400, 300);
  auto* list = new QListWidget(&window);
  list->setGeometry(10, 10, 180, 120);
  list->addItem(QStringLiteral("Uno"));
  list->setToolTip(QStringLiteral("Elige una frase"));
  auto* text = new QTextEdit(&window);
  text->setGeometry(200, 10, 180, 120);
  text->setToolTip(QStringLiteral("Descripción"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(list), static_cast<QAbstractScrollArea*>(text)}) {
    QWidget* inner = area->viewport();
    QHelpEvent event(QEvent::ToolTip, QPoint(20, 20), inner->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(inner, &event);
    ASSERT_TRUE(hints.Bubble()->isVisible()) << area->toolTip().toStdString();
    EXPECT_EQ(hints.Bubble()->text(), area->toolTip());
    QTest::mousePress(inner, Qt::LeftButton, {}, QPoint(20, 20));  // a click puts it away
    EXPECT_FALSE(hints.Bubble()->isVisible());
    QTest::mouseRelease(inner, Qt::LeftButton, {}, QPoint(20, 20));
  }
}

TEST(HintBubble, RegionHasTheTailWhereItsShapeSaysAndTheBody) {
  const QRegion r = TMonHint::BubbleRegion(QSize(120, 60));
  EXPECT_TRUE(r.contains(QPoint(23, 3)));    // tip of the tail
  EXPECT_FALSE(r.contains(QPoint(60, 5)));   // above the body, away from the tail
  EXPECT_TRUE(r.contains(QPoint(60, 40)));   // body
  EXPECT_FALSE(r.contains(QPoint(1, 21)));   // rounded corner
  // Tail at the right, underneath: the body is on top and the corners stay round.
  const QRegion below = TMonHint::BubbleRegion(QSize(120, 60), {100, true});
  EXPECT_TRUE(below.contains(QPoint(100, 57)));
  EXPECT_FALSE(below.contains(QPoint(23, 57)));
  EXPECT_TRUE(below.contains(QPoint(60, 20)));
  EXPECT_FALSE(below.contains(QPoint(118, 39)));
}

TEST(HintBubble, ControlHintsUseTheBubbleAndTheFirstPaintSetsTheDelay) {
  HintManager hints;
  hints.SetHintDelay(30000);
  QWidget window;
  window.resize(200, 100);
  auto* button = new QPushButton(QStringLiteral("Puerta"), &window);
  button->setToolTip(QStringLiteral("Grados universitarios"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(button, &event);
  TMonHint* bubble = hints.Bubble();
  ASSERT_TRUE(bubble->isVisible());
  EXPECT_EQ(bubble->text(), QStringLiteral("Grados universitarios"));
  bubble->repaint();
  QApplication::processEvents();
  EXPECT_FALSE(bubble->shapePending());
  EXPECT_EQ(hints.HintDelay(), 400);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(bubble->isVisible());
}

// Where the 1024 x 768 screens go on the user's display.
TEST(ScreenPlacement, FramelessOnASmallDisplayCentredAndWholeOnALargerOne) {
  struct Case {
    const char* what;
    QRect display, available;
    bool frameless;
    QPoint topLeft;
  } cases[] = {
      {"1024 x 768: the whole display, no frame", {0, 0, 1024, 768}, {0, 0, 1024, 768}, true, {0, 0}},
      {"1024 x 768 with a panel: still the whole display", {0, 0, 1024, 768}, {0, 24, 1024, 744}, true, {0, 0}},
      {"800 x 600: from the corner", {0, 0, 800, 600}, {0, 0, 800, 600}, true, {0, 0}},
      {"1280 x 1024: centred, title bar included", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, false, {128, 113}},
      {"1280 x 1024 with a top panel", {0, 0, 1280, 1024}, {0, 30, 1280, 994}, false, {128, 128}},
      {"1280 x 800: too low for the title bar, frameless and centred", {0, 0, 1280, 800}, {0, 0, 1280, 780}, true, {128, 16}},
      {"1920 x 1080 enlarged to its full height: 1365 x 768, centred", {0, 0, 1365, 768}, {0, 0, 1365, 740}, true, {170, 0}},
      {"a second display on the right", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, false, {2048, 113}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const kit::Placement p = kit::PlaceOnDisplay(c.display, c.available);
    EXPECT_EQ(p.frameless, c.frameless);
    EXPECT_EQ(p.topLeft, c.topLeft);
    if (!p.frameless) EXPECT_TRUE(c.available.contains(QRect(p.topLeft, QSize(1024, 768 + 30))));
  }
  EXPECT_EQ(kit::KeptInside(QRect(950, 700, 100, 100), QRect(0, 0, 1024, 768)), QRect(924, 668, 100, 100));
}
