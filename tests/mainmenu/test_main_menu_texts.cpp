// The shipped texts of every language fit the main menu's labels: no caption is cut, no word is
// split because it is wider than its label.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "principal/main_menu.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/fake_platform.h"

namespace {

// Why a text does not fit a box of the given size, or empty when it fits. Wrapped texts may break
// between words only; the others keep their own lines.
std::string Overflow(const QString& text, const QFont& font, const QSize& box, bool wraps) {
  const QFontMetrics fm(font);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (!wraps && fm.horizontalAdvance(line) > box.width())
      return "line \"" + line.toStdString() + "\" is " + std::to_string(fm.horizontalAdvance(line)) + " px wide";
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      if (fm.horizontalAdvance(word) > box.width())
        return "word \"" + word.toStdString() + "\" is " + std::to_string(fm.horizontalAdvance(word)) + " px wide";
  }
  const int flags = wraps ? Qt::TextWordWrap : 0;
  const int h = fm.boundingRect(QRect(0, 0, box.width(), 10000), flags, text).height();
  if (h > box.height()) return "text is " + std::to_string(h) + " px high";
  return {};
}

}  // namespace

TEST(MainMenuTexts, EveryLanguageFitsTheLabels) {
  for (const char* language : {"cas/", "catVal/", "galego/", "euskera/"}) {
    SCOPED_TRACE(language);
    catalog::RecordingReporter reporter;
    SharedData data(reporter);
    data.dataRoot = CAMINAL_DATA_DIR;
    data.languageFolder = language;
    bool abort = false;
    ASSERT_TRUE(data.textTable.Read(data.LanguagePath("textos"), reporter, abort))
        << "build the data folder first: " << data.LanguagePath("textos");
    data.texts.Fill(data.textTable);
    data.menuTile.Open(QString::fromStdString(data.RootPath("parte")), reporter);
    Navigator nav(data);
    FakeDisplay display;
    SilentSound sound;
    HintManager hints;
    catalog::SettingsStore store(QStringLiteral("/nonexistent/settings.ini"));
    AppContext ctx{data, nav, reporter, display, sound, store, hints};
    Tform0 menu(ctx);
    // The help panel's lines are set by its timer.
    for (int i = 0; i < 5; ++i) menu.LabelAyu[i]->setText(data.Text(14 + i));
    menu.LabelIdiomaSel->setText(QString::fromUtf8(mainmenu::texts::kLanguageCaptions[1]));

    for (QLabel* label : menu.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      const QSize box = label->contentsRect().size();
      const std::string why = Overflow(label->text(), label->font(), box, label->wordWrap());
      EXPECT_TRUE(why.empty()) << label->objectName().toStdString() << ": " << why;
    }
    for (QAbstractButton* button : menu.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      // Room for the frame of a push button or the indicator of a radio button.
      const int room = qobject_cast<QRadioButton*>(button) ? 24 : 12;
      const std::string why =
          Overflow(button->text(), button->font(), button->size() - QSize(room, 4), /*wraps=*/false);
      EXPECT_TRUE(why.empty()) << button->objectName().toStdString() << ": " << why;
    }
  }
}
