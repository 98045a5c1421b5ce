// The degree screen's loading and lists over the shipped data, in every language.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "catalog/text_functions.h"
#include "catalog/text_table.h"
#include "catalog/university_data.h"
#include "grados/degree_lists.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace data_degree_screen_data {

namespace {

const char* const kLanguages[] = {"cas/", "catVal/", "galego/", "euskera/"};

bool Shipped() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "datgradosphp")); }

}  // namespace

TEST(DegreeScreenData, EveryLanguageLoadsWithoutAReport) {
  if (!Shipped()) GTEST_SKIP() << "the degree files are not in the data folder yet";
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    catalog::RecordingReporter reporter;
    bool abortStart = false;
    catalog::Readers readers(reporter, abortStart);
    auto u = std::make_unique<catalog::UniversityData>();
    ASSERT_NO_THROW({
      catalog::LoadLanguageFiles(readers, std::string(CAMINAL_DATA_DIR) + lang, *u);
      catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *u);
    });
    EXPECT_FALSE(abortStart);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(" | ").toStdString();
    EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(" | ").toStdString();
    EXPECT_GT(u->degreeCount, 100);
    EXPECT_LE(u->degreeCount, catalog::UniversityData::kMaxDegrees);
    for (int d = 1; d <= u->degreeCount; ++d) {
      const auto& r = u->Record(d);
      EXPECT_GE(r.branch, 1) << d;
      EXPECT_LE(r.branch, 5) << d;
      EXPECT_LE(r.group, u->groupCount) << d;
      const auto& places = u->PlacesOf(d);
      for (int i = 1; i <= places.Count(); ++i) {
        EXPECT_GE(places.Place(i), 1) << d;
        EXPECT_LE(places.Place(i), u->placeCount) << d;
        EXPECT_LE(places.Variant(i), u->variantCount) << d;
      }
    }
  }
}

// Every list of the screen builds from the shipped tables and keeps to its widths.
TEST(DegreeScreenData, ListsBuildAndFit) {
  if (!Shipped()) GTEST_SKIP() << "the degree files are not in the data folder yet";
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers(reporter, abortStart);
  auto u = std::make_unique<catalog::UniversityData>();
  catalog::LoadLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *u);
  catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *u);
  catalog::TextTable table;
  ASSERT_TRUE(table.Read(CAMINAL_DATA_DIR "cas/textos", reporter, abortStart));
  catalog::ScreenTexts texts;
  texts.Fill(table);
  const grados::LineText text = [&](int n) { return texts.Raw(n); };

  int listed = 0;
  for (int b = 1; b <= 6; ++b) listed += static_cast<int>(grados::BranchDegrees(*u, b).size());
  EXPECT_GT(listed, u->degreeCount);
  for (const auto& tree : {grados::TreeByGroup(*u), grados::TreeByActivity(*u), grados::TreeByItinerary(*u),
                           grados::TreeAlphabetical(*u, true)})
    EXPECT_FALSE(tree.empty());
  const auto profile = catalog::ReadProfileFile(CAMINAL_DATA_DIR, "cas/");
  ASSERT_TRUE(profile);
  int withProfile = 0;
  for (int d = 1; d <= u->degreeCount; ++d) {
    for (const auto& line : grados::RequirementsSummary(*u, d, text)) EXPECT_LE(line.size(), 60u) << d;
    EXPECT_GE(grados::UniversitiesOfDegree(*u, d, text).entries.size(), 2u);
    if (!grados::ProfileParagraphs(*profile, u->Record(d).code).empty()) ++withProfile;
  }
  EXPECT_EQ(withProfile, u->degreeCount) << "degrees without a profile section in grados.txt";
  for (int c = 1; c <= 19; ++c) EXPECT_LE(grados::UniversitiesOfCommunity(*u, c, text).rows.size(), 40u);
  int teaching = 0;
  for (int p = 1; p <= u->placeCount; ++p) {
    const auto list = grados::DegreesOfUniversity(*u, p, text);
    if (!list.lines.empty()) ++teaching;
    for (const auto& line : list.lines) EXPECT_LE(line.size(), 60u) << p;
  }
  EXPECT_GT(teaching, u->placeCount * 9 / 10);
}

}  // namespace data_degree_screen_data
