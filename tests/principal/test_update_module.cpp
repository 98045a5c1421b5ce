// The update module: found beside the program and driven through its entry point; a module that is
// missing or cannot be used is reported as missing files through the reporter, and nothing else
// happens; and the program itself does not need the network and TLS libraries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "catalog/settings.h"
#include "hintU/mon_hint.h"
#include "principal/app_context.h"
#include "principal/update_module.h"
#include "principal/update_panel.h"
#include "support/fake_platform.h"
#include "support/temp_files.h"

namespace {

QString ProgramFolder() { return QFileInfo(QStringLiteral(CAMINAL_PROGRAM)).absolutePath(); }

struct RecordingView : update::UpdateView {
  QStringList messages;
  void Message(const QString& text) override { messages << text; }
  void Beep() override {}
  void Busy(bool) override {}
  void ShowProgress(bool) override {}
  void Progress(const QString&, int, int) override {}
  void StartUpdater(const QString&, const QStringList&) override {}
};

void Copy(const QString& from, const QString& to) {
  QFile::remove(to);
  ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(from);
}

}  // namespace

TEST(UpdateModule, UnusableModuleIsReportedAsMissingFiles) {
  struct Case {
    const char* what;
    std::function<void(const QString& modulePath)> place;
  } cases[] = {
      {"no module", [](const QString&) {}},
      {"not a library", [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("esto no es una biblioteca\n");
       }},
      {"a library without the entry point", [](const QString& p) { Copy(CAMINAL_STUB_MODULE_WITHOUT_ENTRY, p); }},
      {"a module of another version", [](const QString& p) { Copy(CAMINAL_STUB_MODULE_OTHER_VERSION, p); }},
  };
  for (const Case& c : cases) {
    FixtureDir dir;
    update::Module module(QString::fromStdString(dir.Root()));
    const QString path = QString::fromStdString(dir.Path(update::kModuleFile));
    EXPECT_EQ(module.Path(), path) << c.what;
    c.place(path);
    catalog::RecordingReporter reporter;
    RecordingView view;
    // Asked twice, told twice: each press of the button gets its answer.
    for (int press = 0; press < 2; ++press) {
      EXPECT_EQ(module.NewCheck(update::UpdateConfig{}, view, reporter), nullptr) << c.what;
      EXPECT_EQ(reporter.messages.size(), press + 1) << c.what;
      EXPECT_EQ(reporter.messages.value(press), catalog::MissingFileMessage(path)) << c.what;
    }
    EXPECT_TRUE(reporter.errors.isEmpty()) << c.what;
    EXPECT_TRUE(view.messages.isEmpty()) << c.what;
  }
}

TEST(UpdateModule, ModuleBesideTheProgramRunsTheCheck) {
  update::Module module(ProgramFolder());
  ASSERT_TRUE(QFileInfo(module.Path()).isFile()) << qPrintable(module.Path());
  catalog::RecordingReporter reporter;
  RecordingView view;
  // Loaded once, used for every check after it.
  for (int press = 0; press < 2; ++press) {
    std::unique_ptr<update::Check> check = module.NewCheck(update::UpdateConfig{}, view, reporter);
    ASSERT_NE(check, nullptr);
    check->Start();  // no server configured: the check stops before any request
    EXPECT_FALSE(check->Running());
  }
  EXPECT_TRUE(reporter.messages.isEmpty()) << qPrintable(reporter.messages.join("|"));
  EXPECT_EQ(view.messages, QStringList({update::kNoServer, update::kNoServer}));
}

TEST(UpdateModule, ProgramDoesNotNeedTheNetworkLibraries) {
  QProcess ldd;
  ldd.start(QStringLiteral("ldd"), {QStringLiteral(CAMINAL_PROGRAM)});
  ASSERT_TRUE(ldd.waitForFinished(30000));
  ASSERT_EQ(ldd.exitCode(), 0);
  const QString needed = QString::fromLocal8Bit(ldd.readAllStandardOutput());
  ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Core"))) << qPrintable(needed);
  for (const char* library : {"libQt6Network", "libcrypto", "libssl"})
    EXPECT_FALSE(needed.contains(QLatin1String(library))) << library;
}

// The settings panel's update button, with and without the module beside the program.
TEST(UpdateModule, UpdateButtonTellsWhenTheModuleIsMissing) {
  FixtureDir dir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  data.exeFolder = dir.Root();
  data.dataRoot = dir.Root() + "caminal18_19/";
  catalog::SettingsStore store(QString::fromStdString(dir.Path("settings.ini")));
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  QWidget panel;
  auto* button = new QPushButton(QStringLiteral("Actualizar datos"), &panel);
  auto* size = new QLabel(&panel);
  auto* bar = new QProgressBar(&panel);
  UpdatePanel updates(ctx, button, size, bar);

  button->click();
  EXPECT_EQ(reporter.messages,
            QStringList{catalog::MissingFileMessage(QString::fromStdString(dir.Path(update::kModuleFile)))});
  EXPECT_EQ(updates.check(), nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("Actualizar datos"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The same panel in a program whose module is there: the check runs.
  data.exeFolder = ProgramFolder().toStdString() + "/";
  UpdatePanel present(ctx, button, size, bar);
  reporter.messages.clear();
  present.ButActualizarClick();
  ASSERT_NE(present.check(), nullptr);
  EXPECT_EQ(reporter.messages, QStringList{update::kNoServer});
  EXPECT_EQ(button->text(), QStringLiteral("Actualizar datos"));
}
