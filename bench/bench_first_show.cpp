// Opening each screen for the first time, offscreen: the whole start-up (shared data, every screen
// of the order) runs untimed on the shipped data folder, then the time is that of asking the
// navigator for the screen (which builds it when it is built on first show), showing it and
// letting it paint. Each iteration starts a fresh program, so every figure is a first opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "catalog/reporter.h"
#include "catalog/settings.h"
#include "hintU/mon_hint.h"
#include "platform/services.h"
#include "principal/app_context.h"
#include "principal/form_order.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"

namespace {

bool EnsureApplication() {
  if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  return true;
}

// The program as main builds it, on the data folder of the build, started on the main menu.
struct Program {
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  platform::QtDisplayService display;
  std::unique_ptr<platform::SoundPlayer> sound;
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::vector<std::unique_ptr<QWidget>> screens;
  bool started = false;

  Program() {
    QString exe = QStringLiteral(CAMINAL_DATA_DIR);  // <build>/caminal18_19/
    exe.chop(static_cast<int>(sizeof("caminal18_19/")) - 1);
    InitSharedData(data, CommandLine{QStringLiteral("N"), {}}, exe, store);
    if (data.abortStart) return;
    sound = platform::MakeSoundPlayer(QString::fromStdString(data.dataRoot));
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, *sound, store, hints});
    started = CreateForms(*ctx, nullptr, screens);
  }
};

void BM_FirstShow(benchmark::State& state, ScreenId id) {
  if (!EnsureApplication()) {
    state.SkipWithError("no widget application");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>();
    if (!program->started) {
      state.SkipWithError("the program does not start on the build's data folder");
      return;
    }
    if (!program->nav.Has(id)) {
      state.SkipWithError("this screen is not part of the program");
      return;
    }
    QApplication::processEvents();
    state.ResumeTiming();
    QWidget* screen = program->nav.Get(id);
    if (screen) {
      screen->show();
      QApplication::processEvents();
    }
    state.PauseTiming();
    if (!screen) {
      state.SkipWithError("the screen could not be built");
      return;
    }
    screen->hide();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// Every screen the navigator knows, new ones included (those the program lacks are skipped).
const struct {
  ScreenId id;
  const char* name;
} kScreens[] = {
    {ScreenId::MainMenu, "MainMenu"},         {ScreenId::Bridges, "Bridges"},
    {ScreenId::Statistics, "Statistics"},     {ScreenId::DegreeStatistics, "DegreeStatistics"},
    {ScreenId::StarMap, "StarMap"},           {ScreenId::Degrees, "Degrees"},
    {ScreenId::GradoSuperior, "GradoSuperior"}, {ScreenId::Advice, "Advice"},
    {ScreenId::EsoItineraries, "EsoItineraries"}, {ScreenId::Assistant, "Assistant"},
    {ScreenId::GradoMedio, "GradoMedio"},     {ScreenId::Dialog, "Dialog"},
    {ScreenId::FpBasica, "FpBasica"},         {ScreenId::Certificates, "Certificates"},
    {ScreenId::Professions, "Professions"},   {ScreenId::Catalogue, "Catalogue"},
    {ScreenId::Lomce, "Lomce"},               {ScreenId::Search, "Search"},
};

const bool kRegistered = [] {
  for (const auto& s : kScreens)
    benchmark::RegisterBenchmark((std::string("BM_FirstShow/") + s.name).c_str(), BM_FirstShow, s.id)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  return true;
}();

}  // namespace
