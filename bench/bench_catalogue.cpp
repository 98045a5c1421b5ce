// The catalogue of titles on the shipped data: a family's five lists (degrees, Grado Superior,
// Grado Medio, FP Básica, certificates) as a click on the family builds them, for the family that
// lists the most, and for all 26 families one after the other.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <memory>

#include "catU/catalogue_model.h"
#include "catalog/fp_places.h"
#include "catalog/text_table.h"
#include "certifiU/certificate_data.h"

namespace {

struct ShippedCatalogue {
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  std::unique_ptr<catalog::FpMediumData> gm = std::make_unique<catalog::FpMediumData>();
  std::unique_ptr<catalog::FpBasicData> basic = std::make_unique<catalog::FpBasicData>();
  std::unique_ptr<certifi::CertificateData> certificates = std::make_unique<certifi::CertificateData>();
  catalog::FixedTable informa;
  int informaCount = 0;
  catalog::TextTable table;
  catalog::ScreenTexts texts;
  std::unique_ptr<catu::CatalogueModel> model;
  int largestRow = 0;  // the ListFam row of the family with the most entries
  bool ok = false;

  ShippedCatalogue() {
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "datlugbasphp"))) return;
    try {
      catalog::LoadLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *u);
      catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *u);
    } catch (...) {
      return;
    }
    catalog::LoadFpMediumLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *gm);
    catalog::LoadFpMediumRootFiles(readers, CAMINAL_DATA_DIR, u->centreCounts, *gm);
    catalog::LoadFpBasicFiles(readers, CAMINAL_DATA_DIR "cas/", CAMINAL_DATA_DIR, u->centreCounts, *basic);
    certifi::LoadCertificates(readers, CAMINAL_DATA_DIR "cas/", *certificates);
    informaCount = readers.ReadFixedTable(CAMINAL_DATA_DIR "cas/informa_l", informa, 60).value_or(0);
    if (!table.Read(CAMINAL_DATA_DIR "cas/textos", reporter, abortStart)) return;
    texts.Fill(table);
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
