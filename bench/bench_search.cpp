// The search over the shipped data of one language: building the index once at start-up, and the
// queries a student types (one to three words, the field searching on every key).
#include <benchmark/benchmark.h>

#include "../tests/support/shipped_search.h"
#include "catalog/cp1252.h"

namespace {

struct Shipped {
  ShippedSearchTables tables{CAMINAL_DATA_DIR, "cas"};
  catalog::SearchIndex index;
  Shipped() {
    if (tables.ok) index.Build(tables.Sources());
  }
};

Shipped& Data() {
  static Shipped shipped;
  return shipped;
}

void BM_SearchIndexBuild(benchmark::State& state) {
  Shipped& s = Data();
  if (!s.tables.ok) {
    state.SkipWithError("the shipped data folder is not built");
    return;
  }
  for (auto _ : state) {
    catalog::SearchIndex index;
    index.Build(s.tables.Sources());
    benchmark::DoNotOptimize(index.Entries().size());
  }
}
BENCHMARK(BM_SearchIndexBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SearchQuery(benchmark::State& state, const char* query) {
  Shipped& s = Data();
  if (!s.tables.ok) {
    state.SkipWithError("the shipped data folder is not built");
    return;
  }
  const std::string bytes = catalog::ToCp1252(QString::fromUtf8(query));
  for (auto _ : state) benchmark::DoNotOptimize(s.index.Find(bytes, 50));
}
BENCHMARK_CAPTURE(BM_SearchQuery, one_word, "enfermeria")
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SearchQuery, one_letter, "a")
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SearchQuery, two_words, "tecnico informatica")
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SearchQuery, three_words, "cuidados auxiliares enfermeria")
    ->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
