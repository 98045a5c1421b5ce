#include "catalog/fp_medium_data.h"

#include "catalog/data_checks.h"

namespace catalog {

int FpMediumData::TitleField(int t, int f) const {
  if (t < 1 || t > datfpmphp.count || f < 0 || f >= kTitleFields) return 0;
  return datfpmphp.rows[static_cast<size_t>(t)][static_cast<size_t>(f)];
}

const PlaceSections::Row* FpMediumData::CentreTitles(int s, int x) const {
  if (s < 1 || s > 4 || x < 1 || x > datluggmphp.counts[static_cast<size_t>(s)]) return nullptr;
  return &datluggmphp.RowAt(s, x);
}

void LoadFpMediumLanguageFiles(Readers& readers, const std::string& folder, FpMediumData& gm) {
  if (ReadTitleFile(readers, folder + "fp2", gm.fp2)) readers.RequireContent(folder + "fp2", gm.fp2.lines, 1, gm.fp2.count);
  if (ReadBlockFile(readers, folder + "asignagm", gm.asignagm) && gm.fp2.count > 0)
    CheckBlockFile(readers.reporter(), folder + "asignagm", gm.asignagm, gm.fp2, QStringLiteral("fp2"));
}

void LoadFpMediumRootFiles(Readers& readers, const std::string& root, const std::array<int, 5>& centreCounts,
                           FpMediumData& gm) {
  if (ReadPlaceSections(readers, root + "datluggmphp", centreCounts, gm.datluggmphp) && gm.fp2.count > 0)
    CheckPlaceSections(readers.reporter(), root + "datluggmphp", gm.datluggmphp, centreCounts, gm.fp2);
  if (ReadTitleRows(readers, root + "datfpmphp", gm.datfpmphp, FpMediumData::kTitleFields) && gm.fp2.count > 0)
    CheckTitleRows(readers.reporter(), root + "datfpmphp", gm.datfpmphp, gm.fp2, QStringLiteral("fp2"),
                   {{3, 3, FamilyTable::kFamilies, QStringLiteral("familia")},
                    {4, 6, gm.cuesgm.statementCount > 0 ? gm.cuesgm.statementCount : 100, QStringLiteral("enunciado de cuesgm")}});
}

}  // namespace catalog
