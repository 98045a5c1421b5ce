// The diagram screen clicked through: the arrows to the last step with the blink's timer, a
// button's notes panel, the explanation drawn with its red footer and bullets, and both ways back
// to the ESO itineraries screen.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QImage>
#include <QTest>

#include "formlomce/flomce.h"
#include "formlomce/lomce_fixture.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"

using namespace formlomce;

namespace {

// Members are built in declaration order, so reporter, data and nav exist before ctx is given
// them, and screen, declared last, is destroyed first.
struct LomceScreen : ::testing::Test {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  catalog::SettingsStore store{QStringLiteral("/nonexistent/settings.ini")};
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  QWidget eso;
  std::unique_ptr<TFlomce> screen;

  // Rows are copied and the counts set before TFlomce is created from ctx, so the screen starts
  // from filled tables.
  void SetUp() override {
    lomcefix::Tables t;
    for (int i = 0; i < t.informaCount; ++i) data.informa.Set(i, t.informa[i]);
    for (int i = 0; i < t.materiasCount; ++i) data.materias.Set(i, t.materias[i]);
    data.informaCount = t.informaCount;
    data.materiasCount = t.materiasCount;
    screen = std::make_unique<TFlomce>(ctx);
    // Both screens are registered so that showing Lomce from eso, and leaving it again, can find
    // the ESO widget.
    nav.Register(ScreenId::EsoItineraries, &eso);
    nav.Register(ScreenId::Lomce, screen.get());
  }

  // Calls the timer slot directly rather than waiting 500 ms per tick. A blink takes six ticks, so
  // ten calls leave room, and the loop stops as soon as the timer does.
  void FinishBlink() {
    for (int i = 0; i < 10 && screen->TimerPar.isActive(); ++i) screen->TimerParTimer();
  }
};

// Counts strongly red pixels in area, clipped to the image. For example (220, 30, 30) counts,
// while black or white does not.
int RedPixels(const QImage& img, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom() && y < img.height(); ++y)
    for (int x = area.left(); x <= area.right() && x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
    }
  return n;
}

}  // namespace

TEST_F(LomceScreen, WalksToTheLastStepOpensANoteAndShowsTheWholeDiagram) {
  nav.Show(ScreenId::Lomce, &eso);
  TFlomce& s = *screen;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  EXPECT_EQ(s.objectName(), QStringLiteral("Flomce"));
  EXPECT_FALSE(s.BitFleIz->isEnabled());
  EXPECT_FALSE(s.Element(El::BitESO2)->isVisible());
  EXPECT_EQ(s.ListExplica->count(), 4);

  QTest::mouseClick(s.BitFleDe, Qt::LeftButton);
  EXPECT_EQ(s.model().step(), 1);
  EXPECT_TRUE(s.TimerPar.isActive());
  EXPECT_EQ(s.TimerPar.interval(), 500);
  EXPECT_TRUE(s.BitFleIz->isEnabled());
  FinishBlink();
  EXPECT_FALSE(s.TimerPar.isActive());
  EXPECT_TRUE(s.Element(El::BitESO2)->isVisible());
  EXPECT_TRUE(s.Element(El::BitFleESO1)->isVisible());

  QTest::mouseClick(s.Element(El::BitESO2), Qt::LeftButton, {}, QPoint(14, 14));
  ASSERT_TRUE(s.PanelEx->isVisible()) << "a button on view opens its notes at any step";
  // The panel opens with caption 45 behind one blank, then the materias line of the clicked
  // button.
  EXPECT_EQ(s.ListBit->item(0)->text(), QStringLiteral(" Texto 45"));
  EXPECT_EQ(s.ListBit->item(1)->text(), QStringLiteral("materia 2"));
  QTest::mouseClick(s.BotCerrar, Qt::LeftButton);
  EXPECT_FALSE(s.PanelEx->isVisible());
  // Closing the panel puts the whole diagram on view and gives the buttons their hints, yet the
  // step stays 1.
  EXPECT_TRUE(s.Element(El::BitGS)->isVisible());
  EXPECT_EQ(s.Element(El::BitGS)->toolTip(), QStringLiteral("Texto 34"));
  EXPECT_EQ(s.model().step(), 1);

  // Each click is followed by a whole blink; the loop ends when the next arrow is disabled at step
  // 9.
  while (s.BitFleDe->isEnabled()) {
    QTest::mouseClick(s.BitFleDe, Qt::LeftButton);
    FinishBlink();
  }
  EXPECT_EQ(s.model().step(), 9);
  for (int i = 0; i < kElements; ++i) EXPECT_TRUE(s.Element(static_cast<El>(i))->isVisible()) << Elements()[i].name;
  EXPECT_EQ(s.ListExplica->item(0)->text(), QStringLiteral("paso 9 a"));
}

TEST_F(LomceScreen, ExplanationShowsItsFooterInRedAndBulletsWithoutTheDash) {
  nav.Show(ScreenId::Lomce, &eso);
  TFlomce& s = *screen;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  // Item rects are in viewport coordinates, so they index the grabbed viewport image directly.
  const QImage list = s.ListExplica->viewport()->grab().toImage();
  const QRect footer = s.ListExplica->visualItemRect(s.ListExplica->item(3));
  const QRect first = s.ListExplica->visualItemRect(s.ListExplica->item(0));
  EXPECT_GT(RedPixels(list, footer), 10) << "the footer starts with blanks: red";
  EXPECT_EQ(RedPixels(list, first), 0);
  EXPECT_EQ(footer.height(), 20);
}

TEST_F(LomceScreen, BackAndClosingReturnToTheEsoScreenAndKeepTheStep) {
  nav.Show(ScreenId::Lomce, &eso);
  TFlomce& s = *screen;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
  QTest::mouseClick(s.BitFleDe, Qt::LeftButton);
  QTest::mouseClick(s.BitRetro, Qt::LeftButton);
  EXPECT_FALSE(s.isVisible());
  EXPECT_TRUE(eso.isVisible());
  // Leaving stops the timer even though step 1's blink was unfinished.
  EXPECT_FALSE(s.TimerPar.isActive()) << "nothing blinks behind the other screen";

  nav.Show(ScreenId::Lomce, &eso);
  // Coming back restarts the timer, while the explanation returns to the step-0 text and the step
  // stays 1.
  EXPECT_TRUE(s.TimerPar.isActive()) << "the blink goes on where it was";
  EXPECT_EQ(s.ListExplica->item(0)->text(), QStringLiteral("paso 0 a"));
  EXPECT_EQ(s.model().step(), 1);
  s.close();
  EXPECT_FALSE(s.isVisible());
  EXPECT_TRUE(eso.isVisible());
}
