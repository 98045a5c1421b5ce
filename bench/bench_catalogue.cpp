// The catalogue of titles on the shipped data: a family's five lists (degrees, Grado Superior,
// Grado Medio, FP Básica, certificates) as a click on the family builds them, for the family that
// lists the most, and for all 26 families one after the other.
#include <benchmark/benchmark.h>

#include "support/shipped_fp.h"

#include <QFileInfo>
#include <memory>

#include "catU/catalogue_model.h"
#include "catalog/fp_places.h"
#include "catalog/text_table.h"
#include "certifiU/certificate_data.h"

namespace {

struct ShippedCatalogue : bench::ShippedFp {
  std::unique_ptr<certifi::CertificateData> certificates = std::make_unique<certifi::CertificateData>();
  std::unique_ptr<catu::CatalogueModel> model;
  int largestRow = 0;  // the ListFam row of the family with the most entries
  bool ok = false;

  ShippedCatalogue() {
    if (!loaded) return;
    certifi::LoadCertificates(readers, CAMINAL_DATA_DIR "cas/", *certificates);
    model = std::make_unique<catu::CatalogueModel>(
        catu::CatalogueTables{*u, *gm, *basic, *certificates, informa, informaCount},
        [this](int n) { return texts.Raw(n); }, [](int) { return std::vector<std::string>{}; });
    size_t most = 0;
    for (int row = 0; row < catu::kFamilies; ++row) {
      model->PickFamily(row);
      size_t n = 0;
      for (const auto& list : model->Lists().lists) n += list.size();
      if (n > most) most = n, largestRow = row;
    }
    ok = !abortStart && most > 0;
  }
};

ShippedCatalogue& Data() {
  static ShippedCatalogue shipped;
  return shipped;
}

void BM_CatalogueLargestFamily(benchmark::State& state) {
  ShippedCatalogue& s = Data();
  if (!s.ok) {
    state.SkipWithError("the shipped FP files are not in the data folder");
    return;
  }
  for (auto _ : state) {
    s.model->PickFamily(s.largestRow);
    benchmark::DoNotOptimize(s.model->Lists().lists[0].size());
  }
}

void BM_CatalogueEveryFamily(benchmark::State& state) {
  ShippedCatalogue& s = Data();
  if (!s.ok) {
    state.SkipWithError("the shipped FP files are not in the data folder");
    return;
  }
  for (auto _ : state)
    for (int row = 0; row < catu::kFamilies; ++row) {
      s.model->PickFamily(row);
      benchmark::DoNotOptimize(s.model->Lists().lists[0].size());
    }
}

}  // namespace

BENCHMARK(BM_CatalogueLargestFamily)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CatalogueEveryFamily)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
