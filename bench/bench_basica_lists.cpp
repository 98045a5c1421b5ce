// The FP Básica screen's clicks on the shipped data, as a student makes them: a town's centres with
// every Básica title they teach (the town of the province with the most Básica centres), the towns
// of that province, the stars of the most widely taught Básica title and its centres in the largest
// community, and its title sheet.
#include <benchmark/benchmark.h>

#include "support/shipped_fp.h"

#include <QFileInfo>
#include <memory>

#include "catalog/fp_places.h"
#include "catalog/text_table.h"
#include "inipro/inipro_model.h"

namespace {

struct ShippedBasica : bench::ShippedFp {
  catalog::ListTable lu2;
  int lu2Count = 0;
  std::unique_ptr<inipro::IniProModel> model;
  bool ok = false;
  int widestTitle = 1;
  int largestCommunity = 1;
  int busiestCommunity = 1;  // the community of the province with the most Básica centres
  int busiestRow = 0;        // that province's entry in the province list
  int busiestTownRow = 0;    // and its town with the most centres

  catalog::FpTables View() const {
    catalog::FpTables t{*u, *gm, *basic, *geo};
    t.ownList2 = &lu2;
    t.ownList2Count = lu2Count;
    return t;
  }

  ShippedBasica() {
    if (!loaded) return;
    lu2Count = catalog::ReadBasicCentreList2(readers, CAMINAL_DATA_DIR "lu2", lu2).value_or(0);
    model = std::make_unique<inipro::IniProModel>(View(), informa, informaCount, [this](int n) { return texts.Raw(n); });
    const catalog::FpTables t = View();
    size_t most = 0;
    for (int title = 1; title <= basic->fpba.count; ++title) {
      size_t n = 0;
      for (int c = 1; c <= 19; ++c) n += catalog::TitleCentreRows(t, catalog::FpLevel::Basica, c, title).size();
      if (n > most) most = n, widestTitle = title;
    }
    size_t biggest = 0, busiest = 0;
    for (int c = 1; c <= 19; ++c) {
      const auto provinces = catalog::ProvincesOf(*u, c);
      size_t centres = 0;
      for (int d = 0; d < provinces.count; ++d) {
        catalog::PlaceSelection sel;
        sel.key = provinces.Key(d);
        const auto found = catalog::PlaceCentres(t, catalog::FpLevel::Basica, sel, false);
        centres += found.size();
        if (found.size() > busiest) {
          busiest = found.size(), busiestCommunity = c, busiestRow = d;
          const auto towns = catalog::TownRuns(t, sel.key.centreList, found, inipro::BasicLongTownKey(sel.key.Text()));
          int widest = 0;
          for (size_t i = 0; i < towns.size(); ++i) {
            const int end = i + 1 < towns.size() ? towns[i + 1].start : static_cast<int>(found.size());
            if (end - towns[i].start > widest) widest = end - towns[i].start, busiestTownRow = static_cast<int>(i);
          }
        }
      }
      if (centres > biggest) biggest = centres, largestCommunity = c;
    }
    ok = !abortStart && basic->fpba.count > 0;
  }

  // The town list of the busiest province, ready for a town to be picked.
  void ToTowns() {
    model->Enter();
    model->BotLugClick();
    model->mapaClick(busiestCommunity);
    if (!model->TownStep) model->ListSelLugFPClick(busiestRow);
  }
};

ShippedBasica& Data() {
  static ShippedBasica shipped;
  return shipped;
}

template <typename F>
void Run(benchmark::State& state, F&& build) {
  ShippedBasica& s = Data();
  if (!s.ok) {
    state.SkipWithError("the shipped FP Básica files are not in the data folder");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(build(s));
}

void BM_BasicaTownCentres(benchmark::State& state) {
  if (Data().ok) Data().ToTowns();
  Run(state, [](ShippedBasica& s) {
    s.model->ListSelLugFPClick(s.busiestTownRow);
    return s.model->view().gridRows.size();
  });
}
void BM_BasicaProvinceTowns(benchmark::State& state) {
  Run(state, [](ShippedBasica& s) {
    s.ToTowns();
    return s.model->view().lugRows.size();
  });
}
void BM_BasicaTitleStars(benchmark::State& state) {
  Run(state, [](ShippedBasica& s) { return catalog::CommunitiesTeaching(s.View(), catalog::FpLevel::Basica, s.widestTitle); });
}
void BM_BasicaTitleSheet(benchmark::State& state) {
  Run(state, [](ShippedBasica& s) {
    s.model->EnterAtTitle(s.widestTitle);
    s.model->mapaClick(s.largestCommunity);
    s.model->BotImprimirClick(-1);
    return s.model->LastSheet().lines.size();
  });
}

}  // namespace

BENCHMARK(BM_BasicaTownCentres)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BasicaProvinceTowns)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BasicaTitleStars)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BasicaTitleSheet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
