// The search index over the shipped tables of each language: what a query finds first, which
// groups it reaches, and how texts are folded for comparison.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "catalog/cp1252.h"
#include "catalog/search_index.h"
#include "support/shipped_search.h"

namespace {

using catalog::SearchKind;

std::string Bytes(const char* utf8) { return catalog::ToCp1252(QString::fromUtf8(utf8)); }

// The tables and index of one language, loaded once for all the tests.
struct Language {
  std::unique_ptr<ShippedSearchTables> tables;
  catalog::SearchIndex index;
};

Language& Shipped(const std::string& language) {
  static std::map<std::string, std::unique_ptr<Language>> cache;
  auto& slot = cache[language];
  if (!slot) {
    slot = std::make_unique<Language>();
    slot->tables = std::make_unique<ShippedSearchTables>(CAMINAL_DATA_DIR, language);
    if (slot->tables->ok) slot->index.Build(slot->tables->Sources());
  }
  return *slot;
}

// The first hits of every group, for failure messages.
std::string Describe(const catalog::SearchIndex& index, const std::vector<catalog::SearchGroup>& groups) {
  std::string out;
  for (const auto& g : groups) {
    out += "  [" + std::to_string(static_cast<int>(g.kind)) + "]";
    for (size_t i = 0; i < g.hits.size() && i < 4; ++i)
      out += " | " + catalog::FromCp1252(index.Entry(g.hits[i].entry).name).toStdString();
    out += "\n";
  }
  return out;
}

TEST(SearchFolding, LettersAccentsAndSeparators) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Enfermería", "enfermeria"},
      {"INFORMÀTICA", "informatica"},
      {"Instal·lacions Electrotècniques", "installacions electrotecniques"},
      {"Cures Auxiliars d'Infermeria", "cures auxiliars d infermeria"},
      {"Enxeñaría  Mecánica", "enxenaria mecanica"},
      {"  Médico/a, 1.º ", "medico a 1 o"},
      {"Straße Œuvre Ÿ", "strasse oeuvre y"},
      {"-- ¿? --", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(catalog::FoldForSearch(Bytes(c.text)), c.folded) << c.text;
  EXPECT_EQ(catalog::SearchWords("  a bc  d "), (std::vector<std::string>{"a", "bc", "d"}));
}

// A query and what it must find first: the first group and its first name. `also` lists groups
// that must be among the results too (a query that reaches several levels).
struct QueryCase {
  const char* language;
  const char* query;
  SearchKind firstKind;
  const char* firstName;
  std::vector<SearchKind> also;
};

class SearchQueries : public ::testing::TestWithParam<QueryCase> {};

TEST_P(SearchQueries, FindsTheExpectedFirstResult) {
  const QueryCase& c = GetParam();
  Language& lang = Shipped(c.language);
  if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
  const auto groups = lang.index.Find(Bytes(c.query));
  ASSERT_FALSE(groups.empty()) << c.query;
  const std::string found = Describe(lang.index, groups);
  EXPECT_EQ(groups.front().kind, c.firstKind) << c.query << "\n" << found;
  EXPECT_EQ(catalog::FromCp1252(lang.index.Entry(groups.front().hits.front().entry).name),
            QString::fromUtf8(c.firstName))
      << c.query << "\n" << found;
  for (SearchKind k : c.also)
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [k](const auto& g) { return g.kind == k; }))
        << c.query << " lacks group " << static_cast<int>(k) << "\n" << found;
}

using K = SearchKind;
INSTANTIATE_TEST_SUITE_P(
    AllLanguages, SearchQueries,
    ::testing::Values(
        // Castilian
        QueryCase{"cas", "enfermeria", K::Degree, "Enfermería", {K::FpMedio, K::Profession}},
        QueryCase{"cas", "ENFERMERÍA", K::Degree, "Enfermería", {}},
        QueryCase{"cas", "enfermria", K::Degree, "Enfermería", {}},  // a letter missing
        QueryCase{"cas", "veterinario", K::Profession, "Veterinario/a", {K::Degree}},
        QueryCase{"cas", "infermeria", K::Degree, "Enfermería", {}},  // a university's own name
        QueryCase{"cas", "informatica", K::FpBasica, "Informática de Oficina", {K::Degree, K::FpSuperior, K::FpMedio}},
        QueryCase{"cas", "ingenieria informatica", K::Degree, "Ingeniería Informática", {K::DoubleDegree}},
        QueryCase{"cas", "mecanica", K::Degree, "Ingeniería Mecánica", {K::FpSuperior, K::FpMedio, K::FpBasica}},
        QueryCase{"cas", "auxiliares cuidados", K::FpMedio, "Cuidados Auxiliares de Enfermería", {}},
        QueryCase{"cas", "cuidados de enfermeria", K::FpMedio, "Cuidados Auxiliares de Enfermería", {}},
        QueryCase{"cas", "granada", K::Town, "Granada", {K::University}},
        QueryCase{"cas", "universidad granada", K::University, "Universidad de Granada", {}},
        QueryCase{"cas", "medico", K::Profession, "Médico/a", {}},
        QueryCase{"cas", "futbol", K::Sports, "Técnico Deportivo en Fútbol", {}},
        QueryCase{"cas", "musica", K::Arts, "Música", {}},
        QueryCase{"cas", "master", K::Master, "Másteres", {}},
        QueryCase{"cas", "socorrismo espacios", K::Certificate, "Socorrismo en espacios acuáticos naturales", {}},
        // Catalan / Valencian
        QueryCase{"catVal", "infermeria", K::Degree, "Infermeria", {K::FpMedio}},
        QueryCase{"catVal", "enfermeria", K::Degree, "Infermeria", {K::FpMedio}},  // another language's spelling
        QueryCase{"catVal", "informatica", K::FpBasica, "Informàtica d'Oficina", {K::Degree, K::FpSuperior, K::FpMedio}},
        QueryCase{"catVal", "mecanica", K::Degree, "Enginyeria Mecànica", {K::FpSuperior, K::FpMedio, K::FpBasica}},
        QueryCase{"catVal", "installacions electrotecniques", K::FpBasica, "Instal·lacions Electrotècniques i Mecànica", {}},
        QueryCase{"catVal", "auxiliars infermeria", K::FpMedio, "Cures Auxiliars d'Infermeria", {}},
        // Galician
        QueryCase{"galego", "enfermaria", K::Degree, "Enfermaría", {K::FpMedio}},
        QueryCase{"galego", "enxenaria informatica", K::Degree, "Enxeñaría Informática", {}},
        QueryCase{"galego", "mecanica", K::Degree, "Enxeñaría Mecánica", {K::FpSuperior, K::FpMedio}},
        // Basque
        QueryCase{"euskera", "erizaintza", K::Degree, "Erizaintza", {K::FpMedio}},
        QueryCase{"euskera", "informatika ingeniaritza", K::Degree, "Informatika Ingeniaritza", {}},
        QueryCase{"euskera", "informatika", K::Degree, "Informatika Ingeniaritza", {K::FpSuperior, K::FpMedio, K::FpBasica}}));

TEST(SearchIndexShipped, QueriesWithoutWordsFindNothing) {
  Language& lang = Shipped("cas");
  if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
  for (const char* q : {"", "   ", "¿?", "-- , --"}) EXPECT_TRUE(lang.index.Find(Bytes(q)).empty()) << q;
  EXPECT_TRUE(lang.index.Find(Bytes("zzzqqq")).empty());
  // Words that only join others still find something when they are all there is.
  EXPECT_FALSE(lang.index.Find(Bytes("de")).empty());
}

TEST(SearchIndexShipped, GroupsAreCutAndOrderedByScore) {
  Language& lang = Shipped("cas");
  if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
  const auto all = lang.index.Find(Bytes("tecnico"));
  const auto cut = lang.index.Find(Bytes("tecnico"), 3);
  ASSERT_EQ(all.size(), cut.size());
  for (size_t g = 0; g < all.size(); ++g) {
    EXPECT_LE(cut[g].hits.size(), 3u);
    for (size_t i = 0; i < cut[g].hits.size(); ++i) EXPECT_EQ(cut[g].hits[i].entry, all[g].hits[i].entry);
    for (size_t i = 1; i < all[g].hits.size(); ++i) EXPECT_GE(all[g].hits[i - 1].score, all[g].hits[i].score);
    if (g > 0) EXPECT_GE(all[g - 1].hits.front().score, all[g].hits.front().score);
  }
}

TEST(SearchIndexShipped, EveryKindIsIndexedWithAHint) {
  for (const char* language : {"cas", "catVal", "galego", "euskera"}) {
    Language& lang = Shipped(language);
    if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
    std::array<int, catalog::kSearchKinds> count{};
    for (const auto& e : lang.index.Entries()) {
      ++count[static_cast<size_t>(e.kind)];
      EXPECT_FALSE(e.hint.empty()) << language << ": " << e.name;
    }
    for (int k = 0; k < catalog::kSearchKinds; ++k) EXPECT_GT(count[static_cast<size_t>(k)], 0) << language << " kind " << k;
  }
}

TEST(SearchIndexShipped, ALocalNameIsNamedInTheHint) {
  Language& lang = Shipped("cas");
  if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
  const auto groups = lang.index.Find(Bytes("infermeria mar"));
  ASSERT_FALSE(groups.empty());
  const auto& hit = groups.front().hits.front();
  EXPECT_GT(hit.matchedName, 0);
  const QString hint = catalog::FromCp1252(lang.index.HintOf(hit, lang.tables->Text()));
  EXPECT_TRUE(hint.contains(QStringLiteral("Escola Superior d'Infermeria del Mar"))) << hint.toStdString();
}

// A town listed by districts is one town, and the centres of all its districts count.
TEST(SearchIndexShipped, CityListedByDistrictsIsOneTown) {
  Language& lang = Shipped("cas");
  if (!lang.tables->ok) GTEST_SKIP() << "the shipped data folder is not built";
  int barcelona = 0;
  for (const auto& e : lang.index.Entries())
    if (e.kind == SearchKind::Town && e.name == "Barcelona") ++barcelona;
  EXPECT_EQ(barcelona, 1);
}

}  // namespace
