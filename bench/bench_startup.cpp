// Whole-process start-up: from launch to the first screen shown with the event loop idle,
// offscreen, next to a bare Qt widgets window. Peak memory is reported as a counter (MiB).
// The peak a child reports counts the bench process's own size when it was spawned, so run these
// in a bench process that has not grown: `--benchmark_filter=Startup` on its own, not together
// with the in-process benchmarks (BM_FirstShow and the like).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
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

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The program and the bare window launched one after the other in each iteration, so both see the
// same load on a shared machine; the counters are the medians of the pairs' ratios (wall time and
// peak memory) and of each side's own figures. CAMINAL_BENCH_BASELINE may name another build of the
// program (with its own data folder beside it): it is launched in the same iterations and its
// ratios are reported as baseline_*, for a before/after comparison under the same load.
void Paired(benchmark::State& state, const char* animation) {
  QTemporaryDir dir;
  const std::string settings = dir.path().toStdString() + "/settings.ini";
  const char* baseline = std::getenv("CAMINAL_BENCH_BASELINE");
  std::vector<double> bareMs, programMs, bareMiB, programMiB, timeRatio, memoryRatio, baseTime, baseMemory;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    if (baseline && *baseline) {
      const auto b0 = Clock::now();
      const double bare = RunOnce(CAMINAL_BARE_WINDOW, settings, animation);
      const auto b1 = Clock::now();
      const double before = RunOnce(baseline, settings, animation);
      const auto b2 = Clock::now();
      if (bare < 0 || before < 0) {
        state.SkipWithError("the baseline program did not start and end cleanly");
        return;
      }
      baseTime.push_back(std::chrono::duration<double>(b2 - b1).count() / std::chrono::duration<double>(b1 - b0).count());
      baseMemory.push_back(before / bare);
    }
    const auto t0 = Clock::now();
    const double bare = RunOnce(CAMINAL_BARE_WINDOW, settings, animation);
    const auto t1 = Clock::now();
    const double program = RunOnce(CAMINAL_PROGRAM, settings, animation);
    const auto t2 = Clock::now();
    if (bare < 0 || program < 0) {
      state.SkipWithError("the program did not start and end cleanly");
      return;
    }
    bareMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    programMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    bareMiB.push_back(bare);
    programMiB.push_back(program);
    timeRatio.push_back(programMs.back() / bareMs.back());
    memoryRatio.push_back(program / bare);
  }
  state.counters["bare_ms"] = Median(bareMs);
  state.counters["program_ms"] = Median(programMs);
  state.counters["time_ratio"] = Median(timeRatio);
  state.counters["bare_MiB"] = Median(bareMiB);
  state.counters["program_MiB"] = Median(programMiB);
  state.counters["memory_ratio"] = Median(memoryRatio);
  if (!baseTime.empty()) {
    state.counters["baseline_time_ratio"] = Median(baseTime);
    state.counters["baseline_memory_ratio"] = Median(baseMemory);
  }
}

void BM_StartupBareQtWindow(benchmark::State& state) { Launch(state, CAMINAL_BARE_WINDOW); }
void BM_StartupToFirstScreen(benchmark::State& state) { Launch(state, CAMINAL_PROGRAM); }
void BM_StartupToWalkThrough(benchmark::State& state) { Launch(state, CAMINAL_PROGRAM, "S"); }
void BM_StartupPairedWithBareWindow(benchmark::State& state) { Paired(state, "N"); }
void BM_StartupPairedWithBareWindowWalkThrough(benchmark::State& state) { Paired(state, "S"); }

}  // namespace

BENCHMARK(BM_StartupBareQtWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartupToWalkThrough)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK(BM_StartupPairedWithBareWindow)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartupPairedWithBareWindowWalkThrough)->Unit(benchmark::kMillisecond)->Iterations(15);

BENCHMARK_MAIN();
