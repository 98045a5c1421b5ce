// The shipped texts of every language fit the assistant: captions of its labels and buttons, the
// statements and the start text in their boxes, and the lines of its two lists.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "asistente/form5.h"
#include "support/fake_platform.h"
#include "support/text_fit.h"

using namespace asistente;

// Each language gets fresh settings, data and navigator. The assistant is made alone, with no
// CreateForms, because only its own texts are measured.
TEST(AssistantTexts, EveryLanguageFitsItsControls) {
  for (const char* language : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(language);
    QTemporaryDir settingsDir;
    catalog::RecordingReporter reporter;
    SharedData data(reporter);
    catalog::SettingsStore store(settingsDir.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, CommandLine{QStringLiteral("N"), QString::fromLatin1(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), store);
    ASSERT_FALSE(data.abortStart) << "build the data folder first";
    Navigator nav(data);
    FakeDisplay display;
    SilentSound sound;
    HintManager hints;
    AppContext ctx{data, nav, reporter, display, sound, store, hints};
    TForm5 screen(ctx);

    for (QLabel* label : screen.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      // A negative indent means QLabel picks its own, so only a positive one is taken off the
      // width.
      const QSize box = label->contentsRect().size() - QSize(label->indent() > 0 ? label->indent() : 0, 0);
      const std::string why = TextOverflow(label->text(), label->font(), box, label->wordWrap());
      EXPECT_TRUE(why.empty()) << label->objectName().toStdString() << ": " << why;
    }
    for (QPushButton* button : screen.findChildren<QPushButton*>()) {
      // 12 px of width and 4 px of height are kept for the button's frame. Captions are measured
      // with no wrapping.
      const std::string why = TextOverflow(button->text(), button->font(), button->size() - QSize(12, 4), false);
      EXPECT_TRUE(why.empty()) << button->objectName().toStdString() << ": " << why;
    }
    // The statements that pass through the moving boxes.
    for (Branch b : {Branch::Eso, Branch::Bachi}) {
      // Each branch's statements are measured, wrapped, in that branch's box label, with its
      // indent taken off the width.
      const TForm5::BranchControls& c = b == Branch::Eso ? screen.Eso : screen.Bachi;
      for (const QString& s : screen.model().statements(b)) {
        const std::string why =
            TextOverflow(s, c.boxLabel->font(), c.boxLabel->size() - QSize(c.boxLabel->indent(), 0), true);
        EXPECT_TRUE(why.empty()) << "statement: " << why;
      }
    }
    // The lists, each line on one line.
    auto lines = [&](QListWidget* list) {
      for (int i = 0; i < list->count(); ++i) {
        // Only width matters: 100 px of height is more than one line needs, and wrapping is off,
        // so any line wider than the list less 8 px fails.
        const std::string why = TextOverflow(list->item(i)->text(), list->font(),
                                             QSize(list->contentsRect().width() - 8, 100), false);
        EXPECT_TRUE(why.empty()) << list->objectName().toStdString() << ": " << why;
      }
    };
    // The lists are filled only by their buttons, so each is clicked before measuring. BotFP2
    // refills ListFP2 with more lines than BotFP does.
    screen.BranchButtonClick(Btn::BotDiversi);
    EXPECT_GT(screen.ListBox1->count(), 0);
    lines(screen.ListBox1);
    screen.BranchButtonClick(Btn::BotFP);
    lines(screen.ListFP2);
    screen.BranchButtonClick(Btn::BotFP2);
    EXPECT_GT(screen.ListFP2->count(), 5);
    lines(screen.ListFP2);
  }
}
