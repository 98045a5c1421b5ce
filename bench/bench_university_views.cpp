// The degree screen's other lists and the companion screens' lists, on the shipped data: the
// cut-off list at each threshold, the doubles of the degree in most double degrees, the
// double-degree menu and each statistics chart. Each is rebuilt on a click.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <map>
#include <memory>

#include "catalog/text_table.h"
#include "catalog/university_data.h"
#include "est_grados/degree_stats.h"
#include "grados/study_views.h"
#include "pasarelaFP/bridges_model.h"

namespace {

struct ShippedViews {
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  catalog::TextTable table;
  catalog::ScreenTexts texts;
  grados::LineText text;
  bool ok = false;
  int mostDoubles = 1;

  ShippedViews() {
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "dobles"))) return;
    try {
      catalog::LoadLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *u);
      catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *u);
    } catch (...) {
      return;
    }
    if (!table.Read(CAMINAL_DATA_DIR "cas/textos", reporter, abortStart)) return;
    texts.Fill(table);
    text = [this](int n) { return texts.Raw(n); };
    std::map<int, int> count;
    for (int h = 1; h <= u->doubles.count; ++h)
      for (int j = 1; j <= u->doubles.universities[static_cast<size_t>(h)].count; ++j) {
        const auto& dd = u->doubles.universities[static_cast<size_t>(h)].degrees[static_cast<size_t>(j)];
        if (++count[dd.first] > count[mostDoubles]) mostDoubles = dd.first;
        if (++count[dd.second] > count[mostDoubles]) mostDoubles = dd.second;
      }
    ok = !abortStart && u->degreeCount > 0;
  }
};

ShippedViews& Views() {
  static ShippedViews shipped;
  return shipped;
}

template <typename F>
void Run(benchmark::State& state, F&& build) {
  ShippedViews& s = Views();
  if (!s.ok) {
    state.SkipWithError("the shipped degree files are not in the data folder");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(build(s));
}

void BM_CutOffList(benchmark::State& state) {
  const int threshold = static_cast<int>(state.range(0));
  Run(state, [threshold](ShippedViews& s) { return bridges::CutOffList(*s.u, threshold); });
}
void BM_DoubleDegreeMenu(benchmark::State& state) {
  Run(state, [](ShippedViews& s) { return grados::DoubleDegreeMenu(*s.u, s.text); });
}
void BM_DoublesOfListedDegree(benchmark::State& state) {
  Run(state, [](ShippedViews& s) { return grados::DoublesOfListedDegree(*s.u, s.mostDoubles); });
}
void BM_DoublesOfSelectedDegree(benchmark::State& state) {
  Run(state, [](ShippedViews& s) { return grados::DoublesOfSelectedDegree(*s.u, s.mostDoubles, s.text); });
}
void BM_DegreeStatisticsChart(benchmark::State& state) {
  const auto chart = static_cast<estgra::Chart>(state.range(0));
  Run(state, [chart](ShippedViews& s) {
    return estgra::BuildChart(chart, [&s](int n) { return s.texts.Raw(n); });
  });
}

}  // namespace

BENCHMARK(BM_CutOffList)->Arg(60)->Arg(80)->Arg(100)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoubleDegreeMenu)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoublesOfListedDegree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DoublesOfSelectedDegree)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DegreeStatisticsChart)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
