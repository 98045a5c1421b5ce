// The shipped data's university and FP tables with the Castilian texts, loaded once for the FP
// screens' benchmarks (untimed). `loaded` is false when the data folder lacks the FP files.
#pragma once

#include <QFileInfo>
#include <memory>

#include "catalog/fp_places.h"
#include "catalog/text_table.h"

namespace bench {

struct ShippedFp {
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  std::unique_ptr<catalog::FpMediumData> gm = std::make_unique<catalog::FpMediumData>();
  std::unique_ptr<catalog::FpBasicData> basic = std::make_unique<catalog::FpBasicData>();
  std::unique_ptr<catalog::FpGeography> geo = std::make_unique<catalog::FpGeography>();
  catalog::FixedTable informa;
  int informaCount = 0;
  catalog::TextTable table;
  catalog::ScreenTexts texts;
  bool loaded = false;

  catalog::FpTables View() const { return {*u, *gm, *basic, *geo}; }

  ShippedFp() {
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "datlugbasphp"))) return;
    try {
      catalog::LoadLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *u);
      catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *u);
    } catch (...) {
      return;
    }
    catalog::LoadFpMediumLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *gm);
    catalog::LoadFpMediumRootFiles(readers, CAMINAL_DATA_DIR, u->centreCounts, *gm);
    catalog::LoadFpGeography(readers, CAMINAL_DATA_DIR, *u, *geo);
    catalog::LoadFpBasicFiles(readers, CAMINAL_DATA_DIR "cas/", CAMINAL_DATA_DIR, u->centreCounts, *basic);
    informaCount = readers.ReadFixedTable(CAMINAL_DATA_DIR "cas/informa_l", informa, 60).value_or(0);
    if (!table.Read(CAMINAL_DATA_DIR "cas/textos", reporter, abortStart)) return;
    texts.Fill(table);
    loaded = true;
  }
};

}  // namespace bench
