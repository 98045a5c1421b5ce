// A seeded random user: every screen created over the shipped data (and over copies with damaged
// files that still start), then thousands of clicks and keys on whatever is in front — buttons,
// list rows, the maps, the dialogs that pop up — from a fixed seed, so a failure can be replayed.
// Run in the ordinary suite and under the sanitizers; it must never crash or trip a sanitizer.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <random>

#include "catalog/settings.h"
#include "principal/app_context.h"
#include "principal/form_order.h"
#include "support/fake_platform.h"
#include "support/temp_files.h"

namespace {

// Web pages and documents the screens open go nowhere.
class SwallowUrls : public QObject {
  Q_OBJECT
 public:
  SwallowUrls() {
    for (const char* scheme : {"http", "https", "file", "mailto"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~SwallowUrls() override {
    for (const char* scheme : {"http", "https", "file", "mailto"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  int opened = 0;
 public slots:
  void open(const QUrl&) { ++opened; }
};

struct Monkey {
  explicit Monkey(unsigned seed) : rng(seed) {}

  // The visible windows in front, and a visible, enabled widget inside one of them.
  QWidget* Target() {
    QWidgetList windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) windows << w;
    if (QWidget* modal = QApplication::activeModalWidget()) windows = {modal};
    if (windows.isEmpty()) return nullptr;
    QWidget* window = windows[Pick(windows.size())];
    QList<QWidget*> inside = window->findChildren<QWidget*>();
    inside.removeIf([](QWidget* w) { return !w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0; });
    inside << window;
    return inside[Pick(inside.size())];
  }

  void Step() {
    QWidget* w = Target();
    if (!w) return;
    const int kind = Pick(10);
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model() && view->model()->rowCount() > 0 && kind < 5) {
      const QModelIndex index = view->model()->index(Pick(view->model()->rowCount()), 0);
      view->scrollTo(index);
      const QRect r = view->visualRect(index);
      if (r.isValid()) {
        if (kind == 0) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
        else QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        return;
      }
    }
    const QPoint at(Pick(w->width()), Pick(w->height()));
    if (kind < 6) {
      QTest::mouseClick(w, kind == 5 ? Qt::RightButton : Qt::LeftButton, {}, at);
    } else if (kind < 8) {
      QTest::mouseMove(w, at);
    } else {
      static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                     Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Home,
                                     Qt::Key_A, Qt::Key_M, Qt::Key_1, Qt::Key_F1};
      QTest::keyClick(w, keys[Pick(static_cast<int>(std::size(keys)))]);
    }
  }

  int Pick(qsizetype n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(rng); }
  std::mt19937 rng;
};

class MonkeyRun : public ::testing::TestWithParam<std::tuple<unsigned, const char*>> {};

}  // namespace

// Over the shipped data and over copies where one file is damaged but the start goes on (after
// its message): several thousand events from a fixed seed, and every screen shown once in turn.
TEST_P(MonkeyRun, ThousandsOfRandomEventsNeverCrash) {
  const auto [seed, damaged] = GetParam();
  QTemporaryDir exe;
  const QString root = exe.path() + QStringLiteral("/caminal18_19/");
  ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), root));
  if (std::string(damaged) == "datcarnphp") {
    // A place number past lugar: reported, and the screens must still cope with it.
    QFile f(root + QStringLiteral("datcarnphp"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace(bytes.indexOf(';'), 1, ";250;");
    f.resize(0);
    f.write(bytes);
  } else if (std::string(damaged) == "dobles") {
    QFile f(root + QStringLiteral("dobles"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    for (int i = 0; i < 300; ++i) f.write("    zzqq  junk\n");
  }

  catalog::RecordingReporter reporter;
  auto data = std::make_unique<SharedData>(reporter);
  Navigator nav(*data);
  FakeDisplay display;
  SilentSound sound;
  catalog::SettingsStore store(exe.path() + QStringLiteral("/settings.ini"));
  HintManager hints;
  AppContext ctx{*data, nav, reporter, display, sound, store, hints};
  std::vector<std::unique_ptr<QWidget>> screens;
  SwallowUrls urls;

  InitSharedData(*data, CommandLine{QStringLiteral("N"), {}}, exe.path(), store);
  ASSERT_FALSE(data->abortStart) << reporter.messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(CreateForms(ctx, nullptr, screens)) << (reporter.messages + reporter.errors).join(QLatin1Char('\n')).toStdString();

  // Any dialog that opens (questions, the name dialog, print and save dialogs) is answered or
  // closed a moment later, so the run never waits for a person.
  Monkey monkey(seed);
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    // Queued, so the answer never runs inside this timer's own call (a dialog it opens would wait
    // for a timer that cannot fire).
    if (QWidget* popup = QApplication::activePopupWidget()) QMetaObject::invokeMethod(popup, "close", Qt::QueuedConnection);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      // Print and save dialogs are always declined: nothing is printed or written.
      const bool system = dialog->inherits("QPrintDialog") || dialog->inherits("QFileDialog") ||
                          dialog->inherits("QPageSetupDialog");
      QMetaObject::invokeMethod(dialog, !system && monkey.Pick(2) == 0 ? "accept" : "reject", Qt::QueuedConnection);
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
      QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
    }
  });
  closer.start();

  std::vector<ScreenId> ids;
  for (const auto& entry : FormOrder(*data))
    if (nav.Has(entry.id) && entry.id != ScreenId::Dialog) ids.push_back(entry.id);
  constexpr int kEvents = 2500;
  for (int i = 0; i < kEvents; ++i) {
    // Now and then bring another screen in front, as the menu doors do.
    if (i % 250 == 0) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !QApplication::activeModalWidget()) w->hide();
      nav.Show(ids[static_cast<size_t>(i / 250) % ids.size()]);
    }
    monkey.Step();
    if (i % 10 == 0) QApplication::processEvents();
    data->abortStart = false;  // an exit answered with yes only ends the loop the program is not running here
  }
  closer.stop();
  QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun,
                         ::testing::Values(std::tuple{1u, "none"}, std::tuple{2u, "none"}, std::tuple{3u, "none"},
                                           std::tuple{4u, "datcarnphp"}, std::tuple{5u, "dobles"}),
                         [](const auto& info) {
                           return "seed" + std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

#include "test_monkey.moc"
