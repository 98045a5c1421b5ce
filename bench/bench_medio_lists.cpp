// Building the lists of the Grado Medio screen from the shipped data: a province's towns, a
// province's centres at all levels, the centres of the largest community teaching the widest-taught
// title, and that title's whole sheet over the 19 communities. Each is rebuilt on a click.
#include <benchmark/benchmark.h>

#include "support/shipped_fp.h"

#include <QFileInfo>
#include <memory>

#include "catalog/fp_places.h"
#include "catalog/text_table.h"
#include "medio/medio_model.h"

namespace {

struct Shipped : bench::ShippedFp {
  std::unique_ptr<medio::MedioModel> model;
  bool ok = false;
  int widestTitle = 1;   // taught in the most centres
  int largestCommunity = 1;
  int largestProvince = 1;

  Shipped() {
    if (!loaded) return;
    model = std::make_unique<medio::MedioModel>(View(), informa, informaCount, u->families,
                                                [this](int n) { return texts.Raw(n); });
    const catalog::FpTables t = View();
    size_t most = 0;
    for (int title = 1; title <= gm->fp2.count; ++title) {
      size_t n = 0;
      for (int c = 1; c <= 19; ++c) n += catalog::TitleCentreRows(t, catalog::FpLevel::Medio, c, title).size();
      if (n > most) most = n, widestTitle = title;
    }
    size_t biggest = 0, biggestProvince = 0;
    for (int c = 1; c <= 19; ++c) {
      const auto provinces = catalog::ProvincesOf(*u, c);
      size_t centres = 0;
      for (int d = 0; d < provinces.count; ++d) {
        catalog::PlaceSelection sel;
        sel.key = provinces.Key(d);
        const size_t n = catalog::PlaceCentres(t, catalog::FpLevel::Medio, sel, true).size();
        centres += n;
        if (n > biggestProvince) biggestProvince = n, largestProvince = provinces.first + d;
      }
      if (centres > biggest) biggest = centres, largestCommunity = c;
    }
    ok = !abortStart && gm->fp2.count > 0;
  }
};

Shipped& Data() {
  static Shipped shipped;
  return shipped;
}

template <typename F>
void Run(benchmark::State& state, F&& build) {
  Shipped& s = Data();
  if (!s.ok) {
    state.SkipWithError("the shipped Grado Medio files are not in the data folder");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(build(s));
}

catalog::PlaceSelection Province(const Shipped& s) {
  catalog::PlaceSelection sel;
  sel.key = catalog::ProvinceKeyOf(s.largestProvince);
  return sel;
}

void BM_MedioProvinceTowns(benchmark::State& state) {
  Run(state, [](Shipped& s) {
    const auto sel = Province(s);
    const auto centres = catalog::PlaceCentres(s.View(), catalog::FpLevel::Medio, sel, false);
    return catalog::TownRuns(s.View(), sel.key.centreList, centres, catalog::LongTownKey(sel.key.Text())).size();
  });
}
void BM_MedioCentresAllLevels(benchmark::State& state) {
  Run(state, [](Shipped& s) {
    const auto sel = Province(s);
    catalog::PlaceRowOptions all;
    all.allLevels = true;
    all.basicaLabel = "FP B\xe1sica";
    const auto centres = catalog::PlaceCentres(s.View(), catalog::FpLevel::Medio, sel, true);
    return catalog::PlaceCentreRows(s.View(), catalog::FpLevel::Medio, sel.key.centreList, centres, all).rows.size();
  });
}
void BM_MedioTitleCentreSearch(benchmark::State& state) {
  Run(state, [](Shipped& s) {
    return catalog::TitleCentreRows(s.View(), catalog::FpLevel::Medio, s.largestCommunity, s.widestTitle).size();
  });
}
void BM_MedioTitleStars(benchmark::State& state) {
  Run(state, [](Shipped& s) { return catalog::CommunitiesTeaching(s.View(), catalog::FpLevel::Medio, s.widestTitle); });
}
void BM_MedioFullTitleSheet(benchmark::State& state) {
  static const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  Run(state, [](Shipped& s) {
    s.model->ChooseTitle(s.widestTitle);
    return s.model->AcceptCommunities(all)->lines.size();
  });
}

}  // namespace

BENCHMARK(BM_MedioProvinceTowns)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MedioCentresAllLevels)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MedioTitleCentreSearch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MedioTitleStars)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MedioFullTitleSheet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
