// The shipped texts of every language fit the LOMCE diagram: its captions, the explanation of
// every step in its list without scrolling, and every line of every button's notes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "formlomce/flomce.h"
#include "support/fake_platform.h"
#include "support/text_fit.h"

using namespace formlomce;

TEST(LomceTexts, EveryLanguageFitsItsControls) {
  // Each language gets its own settings file in a fresh temporary folder and its own shared data.
  for (const char* language : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(language);
    QTemporaryDir settingsDir;
    catalog::RecordingReporter reporter;
    SharedData data(reporter);
    catalog::SettingsStore store(settingsDir.path() + QStringLiteral("/s.ini"));
    // Loads the language's shipped data from the folder given by CAMINAL_BINARY_DIR; abortStart
    // set means it could not.
    InitSharedData(data, CommandLine{QStringLiteral("N"), QString::fromLatin1(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), store);
    ASSERT_FALSE(data.abortStart) << "build the data folder first";
    Navigator nav(data);
    FakeDisplay display;
    SilentSound sound;
    HintManager hints;
    AppContext ctx{data, nav, reporter, display, sound, store, hints};
    TFlomce screen(ctx);

    // Labels that fit their caption must stay inside the diagram (or beside it).
    for (QLabel* label : screen.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      const std::string why = TextOverflow(label->text(), label->font(), label->contentsRect().size(), label->wordWrap());
      EXPECT_TRUE(why.empty()) << label->objectName().toStdString() << ": " << why;
      const QRect room = label->parentWidget()->rect();
      // A label must also lie inside its parent's rectangle, not only fit its own.
      EXPECT_TRUE(room.contains(label->geometry())) << label->objectName().toStdString() << " leaves its panel";
    }
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
      if (button->text().isEmpty()) continue;
      // Room for a button's text is its width less 12, and less the icon width plus 4 when it has
      // an icon: a 100-wide button with a 16-pixel icon leaves 68.
      const int room = button->width() - 12 - (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
      const std::string why = TextOverflow(button->text(), button->font(), QSize(room, button->height() - 4), false);
      EXPECT_TRUE(why.empty()) << button->objectName().toStdString() << ": " << why;
    }
    EXPECT_FALSE(static_cast<QLabel*>(screen.Element(El::LabelLOMCE))->text().isEmpty());

    auto fits = [&](QListWidget* list, int rows, const char* what) {
      EXPECT_LE(list->count(), rows) << what << " scrolls";
      for (int i = 0; i < list->count(); ++i) {
        const QString t = list->item(i)->text();
        // Rows starting with '-' are measured without the dash and with 20 pixels less width,
        // matching bullets drawn indented without their dash.
        const int indent = t.startsWith(QLatin1Char('-')) ? 20 : 0;
        const std::string why = TextOverflow(t.startsWith(QLatin1Char('-')) ? t.mid(1) : t, list->font(),
                                             QSize(list->contentsRect().width() - 4 - indent, 100), false);
        EXPECT_TRUE(why.empty()) << what << ": " << why;
      }
    };
    screen.show();
    for (int step = 0; step <= kLastStep; ++step) {
      // Calls the next-arrow slot directly; the explanation is checked at once, without waiting
      // for the blink.
      if (step > 0) screen.BitFleDeClick();
      EXPECT_GT(screen.ListExplica->count(), 2) << "step " << step;
      // Rows are 20 pixels high, so the rows that fit without scrolling are the contents height
      // divided by 20; for example 170 gives 8.
      fits(screen.ListExplica, screen.ListExplica->contentsRect().height() / 20, "explanation");
    }
    for (int k = 1; k <= kDiagramButtons; ++k) {
      QPushButton* b = screen.Button(DiagramButton(k));
      // At the last step every diagram button must carry a hint.
      EXPECT_FALSE(b->toolTip().isEmpty()) << Info(DiagramButton(k)).name;
      b->click();
      ASSERT_TRUE(screen.PanelEx->isVisible());
      EXPECT_GT(screen.ListBit->count(), 0) << Info(DiagramButton(k)).name;
      // A limit of 1000 rows lets the notes scroll; only each line's width is checked.
      fits(screen.ListBit, 1000, Info(DiagramButton(k)).name);
      screen.BotCerrarClick();
    }
    screen.hide();
  }
}
