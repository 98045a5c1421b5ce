// Whole-process start-up: from launch to the first screen shown with the event loop idle,
// offscreen, next to a bare Qt widgets window. Peak memory is reported as a counter (MiB).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; returns the peak resident size in MiB, or -1 on failure.
double RunOnce(const std::string& program, const std::string& settings, const char* animation) {
  std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "CAMINAL_QUIT_WHEN_SHOWN=1",
                                  "CAMINAL_SETTINGS_FILE=" + settings};
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string arg0 = program, arg1 = animation;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// `animation`: "N" starts on the main menu, "S" on the animated walk-through.
void Launch(benchmark::State& state, const char* program, const char* animation = "N") {
  QTemporaryDir dir;
  const std::string settings = dir.path().toStdString() + "/settings.ini";
  double peak = 0;
  for (auto _ : state) {
    const double mib = RunOnce(program, settings, animation);
    if (mib < 0) {
      state.SkipWithError("the program did not start and end cleanly");
      return;
    }
    peak = std::max(peak, mib);
  }
  state.counters["peak_MiB"] = peak;
}

void BM_StartupBareQtWindow(benchmark::State& state) { Launch(state, CAMINAL_BARE_WINDOW); }
void BM_StartupToFirstScreen(benchmark::State& state) { Launch(state, CAMINAL_PROGRAM); }
void BM_StartupToWalkThrough(benchmark::State& state) { Launch(state, CAMINAL_PROGRAM, "S"); }

}  // namespace

BENCHMARK(BM_StartupBareQtWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToWalkThrough)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
