// The shipped data as the Grado Medio screen uses it, in the four languages: every title reachable
// from a family row, the stars of every title agreeing with its centres, every comarca, district
// and Madrid region that has centres listing them, every Catalan and Madrid centre reachable from
// its map, the widest-taught title's sheet too long to print whole.
#include <gtest/gtest.h>

#include <set>

#include "catalog/text_functions.h"
#include "medio/medio_shipped.h"

namespace {

// Each value follows "N" on the command line, and each builds its own ShippedMedio.
const char* const kLanguages[] = {"0", "1", "2", "3"};

// For each language, every family row of every group is pressed and its titles are collected. Then
// every title in fp2 not starting with '-' must be among them. Loading must also report no
// messages.
TEST(MedioShippedData, EveryTitleIsReachableFromAFamilyRowInEveryLanguage) {
  for (const char* lang : kLanguages) {
    ShippedMedio s({QStringLiteral("N"), QString::fromLatin1(lang)});
    ASSERT_TRUE(s.reporter.messages.isEmpty()) << lang << ": " << s.reporter.messages.join(QLatin1Char('\n')).toStdString();
    medio::MedioModel& m = s.form->Model();
    std::set<int> reached;
    m.StartTitles();
    for (int g = 0; g < medio::kGroups; ++g) {
      // Going back to the groups first makes PressPreFam(g) a group choice and not a row of the
      // previous group.
      m.BackToGroups();
      m.PressPreFam(g);
      const int rows = static_cast<int>(m.PreFamRows().size());
      // Row 0 is never pressed; only rows from 1 are checked for a blank text.
      for (int r = 1; r < rows; ++r) {
        m.PressPreFam(r);
        EXPECT_FALSE(catalog::IsBlank(m.PreFamRows()[static_cast<size_t>(r)])) << lang << " group " << g + 1 << " row " << r;
        for (int t : m.FamilyTitles()) reached.insert(t);
      }
    }
    const catalog::TitleFile& fp2 = s.data.fpMedium.fp2;
    for (int t = 1; t <= fp2.count; ++t) {
      // Titles whose line starts with '-' need not be reachable.
      if (fp2.lines[t][0] == '-') continue;
      EXPECT_TRUE(reached.count(t)) << lang << ": title " << t << " " << fp2.lines[t] << " is in no family row";
    }
  }
}

// Each test gets a fresh ShippedMedio in the default language.
class MedioData : public ::testing::Test {
 protected:
  ShippedMedio s;
};

// For each community 1 to 19, the star flag of a title must equal whether the title has centre
// rows there. More than half the titles must have at least one such community.
TEST_F(MedioData, StarsAgreeWithTheCentresOfEveryTitle) {
  const catalog::FpTables t = s.data.FpSearchTables();
  const catalog::TitleFile& fp2 = s.data.fpMedium.fp2;
  int taught = 0;
  for (int title = 1; title <= fp2.count; ++title) {
    if (fp2.lines[title][0] == '-') continue;
    const auto stars = catalog::CommunitiesTeaching(t, catalog::FpLevel::Medio, title);
    bool any = false;
    for (int c = 1; c <= 19; ++c) {
      const bool centres = !catalog::TitleCentreRows(t, catalog::FpLevel::Medio, c, title).empty();
      EXPECT_EQ(stars[static_cast<size_t>(c)], centres) << "title " << title << " community " << c;
      any = any || centres;
    }
    taught += any;
  }
  // Integer division: with 101 titles, at least 51 must be taught.
  EXPECT_GT(taught, fp2.count / 2);
}

TEST_F(MedioData, EveryComarcaDistrictAndMadridRegionWithCentresListsThem) {
  const catalog::FpTables t = s.data.FpSearchTables();
  const catalog::FpGeography& geo = s.data.fpGeography;
  ASSERT_GE(geo.comarcaCount, 42);
  std::set<std::string> comarcaCodes, regionCodes;
  catalog::PlaceRowOptions all;
  all.allLevels = true;
  // Each comarca code is kept for the centre check below. A comarca with centres must give rows
  // when all levels are shown.
  for (int v = 1; v <= geo.comarcaCount; ++v) {
    if (v == 37 || v == 46) continue;  // the Barcelonès opens the district list; entry 46 is its separator
    comarcaCodes.insert(geo.ComarcaCode(v));
    catalog::PlaceSelection sel;
    sel.view = catalog::PlaceSelection::View::Comarca;
    sel.comarca = v;
    const auto centres = catalog::PlaceCentres(t, catalog::FpLevel::Medio, sel, true);
    if (centres.empty()) continue;
    // The index 4 matches the one used with centreCounts and CentreArea for the comarca centres
    // below.
    EXPECT_FALSE(catalog::PlaceCentreRows(t, catalog::FpLevel::Medio, 4, centres, all).rows.empty()) << geo.ComarcaName(v);
  }
  for (int r = 1; r <= catalog::FpGeography::kMadridRegions; ++r) {
    // Every Madrid region must have an area, even a region without centres.
    EXPECT_FALSE(geo.regionAreas[static_cast<size_t>(r)].empty()) << "Madrid region " << r << " has no area";
    regionCodes.insert(geo.MadridRegionCode(r));
    catalog::PlaceSelection sel;
    sel.view = catalog::PlaceSelection::View::Madrid;
    sel.madridRegion = r;
    const auto centres = catalog::PlaceCentres(t, catalog::FpLevel::Medio, sel, true);
    if (centres.empty()) continue;
    EXPECT_FALSE(catalog::PlaceCentreRows(t, catalog::FpLevel::Medio, 2, centres, all).rows.empty()) << r;
  }
  // Every centre with an area code can be reached from its map.
  for (int x = 1; x <= s.data.university.centreCounts[4]; ++x) {
    const std::string area = geo.CentreArea(4, x);
    // Comarcas 37 and 46 are not in the set, so a centre carrying either code fails here.
    if (!area.empty()) EXPECT_TRUE(comarcaCodes.count(area)) << "lu4 line " << x << " area " << area;
  }
  for (int x = 1; x <= s.data.university.centreCounts[2]; ++x) {
    const std::string area = geo.CentreArea(2, x);
    if (!area.empty()) EXPECT_TRUE(regionCodes.count(area)) << "lu2 line " << x << " area " << area;
  }
}

// The title with the most centre rows over communities 1 to 19 is found. Ties keep the earlier
// title, and most starts at -1, so title 1 is taken even with no rows.
TEST_F(MedioData, TheWidestTaughtTitlesSheetGoesThroughTheCommunityChoice) {
  const catalog::FpTables t = s.data.FpSearchTables();
  int best = 0, most = -1;
  for (int title = 1; title <= s.data.fpMedium.fp2.count; ++title) {
    int n = 0;
    for (int c = 1; c <= 19; ++c) n += static_cast<int>(catalog::TitleCentreRows(t, catalog::FpLevel::Medio, c, title).size());
    if (n > most) best = title, most = n;
  }
  medio::MedioModel& m = s.form->Model();
  m.StartTitles();
  m.ChooseTitle(best);
  // Its sheet is not printed at once; the model goes to choosing communities instead.
  EXPECT_FALSE(m.TitleSheet());
  EXPECT_TRUE(m.ChoosingCommunities());
}

}  // namespace
