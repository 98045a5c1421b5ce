// The shipped tables of one language as the program has them once every screen is created, and
// the search index over them: for the search tests and benchmarks.
#pragma once

#include <QFileInfo>
#include <memory>
#include <string>

#include "catalog/fp_medium_data.h"
#include "catalog/fp_places.h"
#include "catalog/reporter.h"
#include "catalog/search_index.h"
#include "catalog/text_table.h"
#include "catalog/university_data.h"
#include "certifiU/certificate_data.h"

struct ShippedSearchTables {
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  std::unique_ptr<catalog::FpMediumData> gm = std::make_unique<catalog::FpMediumData>();
  std::unique_ptr<catalog::FpGeography> geo = std::make_unique<catalog::FpGeography>();
  std::unique_ptr<catalog::FpBasicData> basic = std::make_unique<catalog::FpBasicData>();
  std::unique_ptr<certifi::CertificateData> certificates = std::make_unique<certifi::CertificateData>();
  catalog::TextTable table;
  catalog::ScreenTexts texts;
  bool ok = false;

  // `root` is the data folder with its trailing separator, `language` a language folder ("cas").
  ShippedSearchTables(const std::string& root, const std::string& language) {
    if (!QFileInfo::exists(QString::fromStdString(root + "datgradosphp"))) return;
    const std::string folder = root + language + "/";
    try {
      catalog::LoadLanguageFiles(readers, folder, *u);
      catalog::LoadRootFiles(readers, root, *u);
      catalog::LoadFpMediumLanguageFiles(readers, folder, *gm);
      catalog::LoadFpMediumRootFiles(readers, root, u->centreCounts, *gm);
      catalog::LoadFpGeography(readers, root, *u, *geo);
      catalog::LoadFpBasicFiles(readers, folder, root, u->centreCounts, *basic);
      certifi::LoadCertificates(readers, folder, *certificates);
    } catch (...) {
      return;
    }
    if (!table.Read(folder + "textos", reporter, abortStart)) return;
    texts.Fill(table);
    ok = !abortStart && u->degreeCount > 0;
  }

  catalog::SearchText Text() const {
    return [this](int n) { return texts.Raw(n); };
  }
  catalog::SearchSources Sources() const { return {*u, *gm, *basic, *certificates, Text()}; }
};
