// The shipped vocational-training data: title files, module blocks, per-title references, place
// files, professional certificates and the two information tables, checked in the generated
// data folder (Windows-1252, one byte per character) as the screens will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/readers.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace data_fp {

namespace {

const char* const kLanguages[] = {"cas", "catVal", "galego", "euskera"};
const std::string kFamilyChars = "123456789ABCDEFGHIJKLMNOPQ";

std::string RootPath(const std::string& name) { return std::string(CAMINAL_DATA_DIR) + name; }
std::string LangPath(const std::string& lang, const std::string& name) {
  return std::string(CAMINAL_DATA_DIR) + lang + "/" + name;
}

// The file's lines; a missing file is a test failure and gives no lines.
std::vector<std::string> Lines(const std::string& path) {
  auto lines = catalog::ReadFileLines(path);
  if (!lines) {
    ADD_FAILURE() << path << " is missing";
    return {};
  }
  return *lines;
}

std::vector<int> Numbers(const std::string& line) {
  std::vector<int> out;
  std::stringstream ss(line);
  std::string piece;
  while (std::getline(ss, piece, ';')) {
    size_t used = 0;
    int value = 0;
    try {
      value = std::stoi(piece, &used);
    } catch (...) {
      used = 0;
    }
    if (used == 0 || used != piece.size()) {
      ADD_FAILURE() << "not an integer: \"" << piece << "\" in \"" << line << "\"";
      return out;
    }
    out.push_back(value);
  }
  return out;
}

bool IsHeader(const std::string& line) { return !line.empty() && line[0] == '-'; }

// A title file as the screens see it: which lines are headers, which header each line belongs
// to, and the section of every line (1 before the "|" marker, 2 from it, 3 from "!").
struct TitleFile {
  std::vector<std::string> lines;           // entry 0 unused, lines 1..n
  std::vector<int> headerLines;             // line numbers of the headers, in order
  std::vector<int> headerOf;                // per line, the 1-based header position (0 = none)
  int secondSection = 0, thirdSection = 0;  // first line of each marked section (0 = none)

  int Count() const { return static_cast<int>(lines.size()) - 1; }
  bool IsTitle(int n) const { return n >= 1 && n <= Count() && !IsHeader(lines[n]); }
  int Section(int n) const {
    if (thirdSection && n >= thirdSection) return 3;
    if (secondSection && n >= secondSection) return 2;
    return 1;
  }
  int TitlesOfHeader(int h) const {  // lines strictly between header h and header h + 1
    int from = headerLines[h - 1];
    int to = h < static_cast<int>(headerLines.size()) ? headerLines[h] : Count() + 1;
    return to - from - 1;
  }
};

TitleFile ReadTitles(const std::string& path) {
  TitleFile t;
  t.lines.push_back("");
  for (auto& l : Lines(path)) t.lines.push_back(l);
  t.headerOf.assign(t.lines.size(), 0);
  for (int n = 1; n <= t.Count(); ++n) {
    const std::string& l = t.lines[n];
    if (IsHeader(l)) {
      t.headerLines.push_back(n);
      if (l.size() > 1 && l[1] == '|' && !t.secondSection) t.secondSection = n;
      if (l.size() > 1 && l[1] == '!' && !t.thirdSection) t.thirdSection = n;
    }
    t.headerOf[n] = static_cast<int>(t.headerLines.size());
  }
  return t;
}

std::vector<std::string> FamilyNames(const std::string& lang) {
  std::vector<std::string> names;
  auto lines = Lines(LangPath(lang, "familias"));
  for (int i = 0; i < 26 && i < static_cast<int>(lines.size()); ++i) names.push_back(lines[i].substr(1));
  return names;
}

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// ------------------------------------------------------------------------- title files

struct TitleFileCase {
  const char* name;
  bool markers;  // fp2 and fp have the "|" and "!" sections; fpba has none
};

class TitleFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleFiles, ShapeHeadersAndSections) {
  const std::string lang = GetParam();
  const std::vector<std::string> families = FamilyNames(lang);
  const TitleFileCase cases[] = {{"fp2", true}, {"fp", true}, {"fpba", false}};
  for (const TitleFileCase& c : cases) {
    SCOPED_TRACE(lang + "/" + c.name);
    TitleFile t = ReadTitles(LangPath(lang, c.name));
    ASSERT_GT(t.Count(), 26);
    EXPECT_LE(t.Count(), 200) << "the per-title tables hold 200 rows";
    EXPECT_TRUE(IsHeader(t.lines[1])) << "a title before the first family has no family";
    for (int n = 1; n <= t.Count(); ++n) {
      // The statistics screen stops reading at the first empty line.
      EXPECT_FALSE(TrimRight(t.lines[n]).empty()) << "empty line " << n;
      EXPECT_LE(t.lines[n].size(), 60u) << "line " << n;
    }
    // Header h is family h for the 26 families, in the order of `familias`.
    ASSERT_GE(t.headerLines.size(), 26u);
    for (int h = 1; h <= 26 && h <= static_cast<int>(families.size()); ++h)
      EXPECT_EQ(TrimRight(t.lines[t.headerLines[h - 1]].substr(1)), TrimRight(families[h - 1]))
          << "header " << h;
    if (c.markers) {
      ASSERT_NE(t.secondSection, 0) << "no \"|\" section";
      ASSERT_NE(t.thirdSection, 0) << "no \"!\" section";
      EXPECT_EQ(t.secondSection, t.headerLines[26]) << "the arts section follows family 26";
      EXPECT_EQ(t.thirdSection, t.headerLines.back()) << "the \"!\" header is the last header";
      // Every header of the arts section is shown without its marker, so each carries one.
      for (size_t h = 26; h + 1 < t.headerLines.size(); ++h)
        EXPECT_EQ(t.lines[t.headerLines[h]].substr(0, 2), "-|") << "header " << h + 1;
    } else {
      EXPECT_EQ(t.headerLines.size(), 26u) << "header b is family b";
      EXPECT_EQ(t.secondSection, 0);
      EXPECT_EQ(t.thirdSection, 0);
      EXPECT_LE(t.headerLines.back(), 255) << "header lines are kept in one byte";
      // The Básica screen lists a single line after the last header.
      EXPECT_EQ(t.TitlesOfHeader(26), 1) << "family 26 must hold exactly one title";
    }
  }
}

TEST_P(TitleFiles, BlocksFollowTheTitles) {
  const std::string lang = GetParam();
  const std::pair<const char*, const char*> files[] = {
      {"fp2", "asignagm"}, {"fp", "asignafp"}, {"fpba", "asignaba"}};
  for (auto [titles, blocks] : files) {
    SCOPED_TRACE(lang + "/" + blocks);
    TitleFile t = ReadTitles(LangPath(lang, titles));
    std::vector<std::string> b = Lines(LangPath(lang, blocks));
    ASSERT_EQ(b.size(), 26u * t.Count()) << "one 26-line block per line of " << titles;
    EXPECT_LE(b.size(), 5000u);
    for (int n = 1; n <= t.Count(); ++n) {
      auto rec = [&](int r) { return b[(n - 1) * 26 + r]; };
      for (int r = 0; r < 26; ++r) EXPECT_LE(rec(r).size(), 60u) << "block " << n << " record " << r;
      if (!t.IsTitle(n)) continue;
      EXPECT_FALSE(TrimRight(rec(1)).empty()) << "title " << n << " has no jobs";
      EXPECT_TRUE(IsHeader(rec(6))) << "record 6 of title " << n << " is the subjects heading";
      EXPECT_FALSE(TrimRight(rec(7)).empty()) << "title " << n << " has no subjects";
      for (int r : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
        EXPECT_FALSE(IsHeader(rec(r))) << "a \"-\" record would be drawn as a heading: title " << n;
    }
  }
}

// reqfp is read at width 55: a longer requirement would lose its end on screen.
TEST_P(TitleFiles, RequirementTextsFitTheirWidth) {
  const std::string lang = GetParam();
  auto lines = Lines(LangPath(lang, "reqfp"));
  EXPECT_EQ(lines.size(), Lines(LangPath("cas", "reqfp")).size()) << "references are line numbers";
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 55u) << lang << "/reqfp line " << i + 1;
}

TEST_P(TitleFiles, TranslationsKeepTheCastilianStructure) {
  const std::string lang = GetParam();
  if (lang == "cas") GTEST_SKIP() << "reference language";
  for (const char* name : {"fp2", "fp", "fpba", "certifica"}) {
    SCOPED_TRACE(lang + "/" + name);
    auto cas = Lines(LangPath("cas", name));
    auto other = Lines(LangPath(lang, name));
    ASSERT_EQ(other.size(), cas.size()) << "line numbers are the keys of every other table";
    int translated = 0;
    for (size_t i = 0; i < cas.size(); ++i) {
      EXPECT_EQ(IsHeader(other[i]), IsHeader(cas[i])) << "line " << i + 1;
      if (IsHeader(cas[i]) && cas[i].size() > 1 && (cas[i][1] == '|' || cas[i][1] == '!')) {
        EXPECT_EQ(other[i].substr(0, 2), cas[i].substr(0, 2)) << "section marker, line " << i + 1;
      }
      if (other[i] != cas[i]) ++translated;
    }
    if (std::string(name) != "certifica")
      std::cout << "[ translated ] " << lang << "/" << name << ": " << translated << " of "
                << cas.size() << " lines\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleFiles, ::testing::ValuesIn(kLanguages));

// ------------------------------------------------------------------ per-title references

TEST(FpReferences, GradoSuperiorRows) {
  TitleFile fp = ReadTitles(LangPath("cas", "fp"));
  auto rows = Lines(RootPath("datfpsphp"));
  const int reqCount = static_cast<int>(Lines(LangPath("cas", "reqfp")).size());
  const int professions = static_cast<int>(Lines(LangPath("cas", "profesio")).size());
  ASSERT_EQ(static_cast<int>(rows.size()), fp.Count()) << "one row per line of fp";
  for (int n = 1; n <= fp.Count(); ++n) {
    SCOPED_TRACE("fp line " + std::to_string(n));
    std::vector<int> f = Numbers(rows[n - 1]);
    ASSERT_GE(f.size(), 24u);
    if (!fp.IsTitle(n)) {
      // A header with a family or an itinerary would be listed as a title by the catalogue
      // and the questionnaires.
      EXPECT_TRUE(std::all_of(f.begin(), f.begin() + 24, [](int v) { return v == 0; }));
      continue;
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f[i] >= 0 && f[i] <= 12) << "itinerary group " << f[i];
    EXPECT_GT(f[0], 0) << "no itinerary group";
    for (int i = 4; i < 17; ++i) EXPECT_TRUE(f[i] >= 0 && f[i] <= reqCount) << "requirement " << f[i];
    EXPECT_GT(f[4], 0) << "no access requirement";
    for (int i = 17; i < 23; ++i) EXPECT_TRUE(f[i] >= 0 && f[i] <= professions) << "profession " << f[i];
    EXPECT_GT(f[17], 0) << "no profession";
    const int expectedFamily = fp.Section(n) == 1 ? fp.headerOf[n] : 0;
    EXPECT_EQ(f[23], expectedFamily) << "family field disagrees with the title's header";
  }
}

TEST(FpReferences, GradoMedioRows) {
  TitleFile fp2 = ReadTitles(LangPath("cas", "fp2"));
  auto rows = Lines(RootPath("datfpmphp"));
  const int professions = static_cast<int>(Lines(LangPath("cas", "profesio")).size());
  auto cuesgm = catalog::ReadFileLines(LangPath("cas", "cuesgm"));
  const int statements = cuesgm ? static_cast<int>(cuesgm->size()) - 11 : 0;
  ASSERT_EQ(static_cast<int>(rows.size()), fp2.Count()) << "one row per line of fp2";
  for (int n = 1; n <= fp2.Count(); ++n) {
    SCOPED_TRACE("fp2 line " + std::to_string(n));
    std::vector<int> f = Numbers(rows[n - 1]);
    ASSERT_GE(f.size(), 7u);
    if (!fp2.IsTitle(n)) {
      EXPECT_TRUE(std::all_of(f.begin(), f.begin() + 7, [](int v) { return v == 0; }));
      continue;
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f[i] >= 0 && f[i] <= professions) << "profession " << f[i];
    EXPECT_GT(f[0], 0) << "no profession";
    EXPECT_EQ(f[3], fp2.Section(n) == 1 ? fp2.headerOf[n] : 0) << "family field";
    for (int i = 4; i < 7; ++i)
      EXPECT_TRUE(f[i] >= 0 && f[i] <= std::max(statements, 0)) << "GM statement " << f[i];
  }
}

// The GM/GS groups (familias lines 31-39) and the Básica groups (40-48) point at header
// positions; a Básica group pointing at an empty family would offer nothing to pick.
TEST(FpReferences, FamilyGroupsPointAtFamiliesWithTitles) {
  auto familias = Lines(LangPath("cas", "familias"));
  ASSERT_GE(familias.size(), 48u);
  TitleFile fpba = ReadTitles(LangPath("cas", "fpba"));
  TitleFile fp2 = ReadTitles(LangPath("cas", "fp2"));
  TitleFile fp = ReadTitles(LangPath("cas", "fp"));
  for (int line = 31; line <= 48; ++line) {
    const std::string& g = familias[line - 1];
    for (int k = 0; k < 3; ++k) {
      const int h = std::stoi(g.substr(2 * k, 2));
      if (h == 0) continue;
      SCOPED_TRACE("familias line " + std::to_string(line) + ", header " + std::to_string(h));
      ASSERT_LE(h, 26);
      if (line >= 40) {
        EXPECT_GT(fpba.TitlesOfHeader(h), 0);
      } else {
        EXPECT_GT(fp2.TitlesOfHeader(h) + fp.TitlesOfHeader(h), 0);
      }
    }
  }
}

// Most families have titles at both GM and GS level; losing a whole family from a title file
// would show up here.
TEST(FpReferences, FamiliesCoveredPerLevel) {
  struct Level {
    const char* file;
    int minFamilies;
  };
  const Level levels[] = {{"fp2", 24}, {"fp", 24}, {"fpba", 18}};
  for (const Level& lv : levels) {
    TitleFile t = ReadTitles(LangPath("cas", lv.file));
    int covered = 0;
    for (int h = 1; h <= 26; ++h) covered += t.TitlesOfHeader(h) > 0;
    EXPECT_GE(covered, lv.minFamilies) << lv.file;
    std::cout << "[ figures    ] " << lv.file << ": " << t.Count() - static_cast<int>(t.headerLines.size())
              << " titles, " << covered << " of 26 families\n";
  }
}

// Level and family of titles as the official catalogue of 2018/19 gives them (the decree in the
// comment where it is known here): titles a counsellor looks for, titles whose family is easy to
// mistake, and the LOGSE titles still offered that year. A title filed under another family, or
// at the other level, sends a student to the wrong screen and the wrong access rules. Names are
// matched as the Castilian title files write them, so a renamed or dropped title fails here too.
TEST(FpTitles, LevelAndFamilyAgreeWithTheCatalogue) {
  struct Reference {
    const char* name;
    const char* file;  // fp2 Grado Medio, fp Grado Superior, fpba FP Básica
    int family;
  };
  const Reference kCatalogue[] = {
      {"Actividades Ecuestres", "fp2", 1},
      {"Conducci\xf3n de Act. F\xedsico-Deportivas en el Medio Natural", "fp2", 1},  // RD 2049/1995
      {"Cuidados Auxiliares de Enfermer\xed" "a", "fp2", 21},                        // RD 546/1995
      {"Emergencias y Protecci\xf3n Civil", "fp2", 22},
      {"Comercializaci\xf3n de Productos Alimentarios", "fp2", 6},
      {"Joyer\xed" "a", "fp2", 10},
      {"Redes y Estaciones de Tratamiento de Aguas", "fp2", 9},
      {"Instalaci\xf3n y Amueblamiento", "fp2", 18},
      {"Mantenimiento Electromec\xe1nico", "fp2", 17},
      {"Electromec\xe1nica de Maquinaria", "fp2", 25},
      {"V\xed" "deo Disc-Jockey y Sonido", "fp2", 13},
      {"Aceites de Oliva y Vinos", "fp2", 14},
      {"Operaciones Subacu\xe1ticas e Hiperb\xe1ricas", "fp2", 19},
      {"Acondicionamiento F\xedsico", "fp", 1},
      {"Electromedicina Cl\xednica", "fp", 8},                                       // RD 838/2015
      {"Termalismo y Bienestar", "fp", 12},
      {"Diet\xe9tica", "fp", 21},                                                    // RD 536/1995
      {"Salud Ambiental", "fp", 21},                                                 // RD 540/1995
      {"\xd3ptica de Anteojer\xed" "a", "fp", 21},                                    // RD 542/1995
      {"Educaci\xf3n y Control Ambiental", "fp", 22},
      {"Coordinaci\xf3n de Emergencias y Protecci\xf3n Civil", "fp", 22},
      {"Transporte y Log\xedstica", "fp", 6},
      {"Vitivinicultura", "fp", 14},
      {"Artista Fallero y Construcci\xf3n de Escenograf\xed" "as", "fp", 5},
      {"Gesti\xf3n del Agua", "fp", 9},
      {"Mediaci\xf3n Comunicativa", "fp", 23},
      {"Promoci\xf3n de Igualdad de G\xe9nero", "fp", 23},
      {"Animaciones 3D, Juegos y Entornos Interactivos", "fp", 13},
      {"Asesor\xed" "a de Imagen Personal y Corporativa", "fp", 12},
      {"Acceso y Conservaci\xf3n en Instalaciones Deportivas", "fpba", 1},
      {"Alojamiento y Lavander\xed" "a", "fpba", 11},
      {"Tapicer\xed" "a y Cortinaje", "fpba", 24},
      {"Vidrier\xed" "a y Alfarer\xed" "a", "fpba", 26},
  };
  std::map<std::string, TitleFile> files;
  for (const char* name : {"fp2", "fp", "fpba"}) files[name] = ReadTitles(LangPath("cas", name));
  // Where a name stands in a file: its line, or 0.
  auto lineOf = [&](const std::string& file, const std::string& name) {
    const TitleFile& t = files[file];
    for (int n = 1; n <= t.Count(); ++n)
      if (t.IsTitle(n) && TrimRight(t.lines[n]) == name) return n;
    return 0;
  };
  for (const Reference& r : kCatalogue) {
    SCOPED_TRACE(r.name);
    const int n = lineOf(r.file, r.name);
    ASSERT_NE(n, 0) << "not in " << r.file;
    const TitleFile& t = files[r.file];
    EXPECT_EQ(t.Section(n), 1) << "outside the professional families";
    EXPECT_EQ(t.headerOf[n], r.family) << "filed under another family";
    const std::string other = std::string(r.file) == "fp2" ? "fp" : std::string(r.file) == "fp" ? "fp2" : "";
    if (!other.empty()) {
      EXPECT_EQ(lineOf(other, r.name), 0) << "also listed at the other level, in " << other;
    }
  }
}

// ----------------------------------------------------------------------------- places

TEST(FpPlaces, SectionsFollowTheCentreListsAndReferToTitles) {
  std::vector<int> centres;
  for (int s = 1; s <= 4; ++s) centres.push_back(static_cast<int>(Lines(RootPath("lu" + std::to_string(s))).size()));
  const int total = centres[0] + centres[1] + centres[2] + centres[3];
  std::vector<std::set<int>> teaches(total);  // per centre, the levels it teaches
  struct Level {
    const char* places;
    const char* titles;
  };
  const Level levels[] = {{"datluggmphp", "fp2"}, {"datluggsphp", "fp"}, {"datlugbasphp", "fpba"}};
  for (const Level& lv : levels) {
    SCOPED_TRACE(lv.places);
    TitleFile t = ReadTitles(LangPath("cas", lv.titles));
    auto rows = Lines(RootPath(lv.places));
    ASSERT_EQ(static_cast<int>(rows.size()), total) << "one line per centre of lu1..lu4";
    EXPECT_LE(total, 4400);
    std::map<int, int> centresPerTitle;
    int teaching = 0;
    for (int c = 0; c < total; ++c) {
      std::vector<int> f = Numbers(rows[c]);
      ASSERT_FALSE(f.empty()) << "line " << c + 1;
      const int n = f[0];
      ASSERT_TRUE(n >= 0 && n <= 25) << "line " << c + 1 << ": " << n << " titles";
      ASSERT_EQ(static_cast<int>(f.size()), n + 1) << "line " << c + 1;
      std::set<int> seen;
      for (int i = 1; i <= n; ++i) {
        EXPECT_TRUE(t.IsTitle(f[i])) << "line " << c + 1 << " names line " << f[i] << " of " << lv.titles;
        EXPECT_TRUE(seen.insert(f[i]).second) << "line " << c + 1 << " repeats " << f[i];
        ++centresPerTitle[f[i]];
      }
      if (n > 0) {
        teaches[c].insert(0);
        ++teaching;
      }
    }
    for (int n = 1; n <= t.Count(); ++n) {
      if (t.IsTitle(n)) {
        EXPECT_GT(centresPerTitle[n], 0) << "title " << n << " is taught nowhere";
      }
    }
    std::cout << "[ figures    ] " << lv.places << ": " << teaching << " of " << total
              << " centres teach this level\n";
  }
  for (int c = 0; c < total; ++c) EXPECT_FALSE(teaches[c].empty()) << "centre line " << c + 1 << " teaches nothing";
}

// A family the title browser lists at a level must be taught somewhere at that level: otherwise
// its titles lead to an empty map. Catches a title file that grew (or renumbered) without the
// place files being drawn again.
TEST(FpPlaces, EveryFamilyWithTitlesIsTaughtSomewhere) {
  struct Level {
    const char* places;
    const char* titles;
  };
  const Level levels[] = {{"datluggmphp", "fp2"}, {"datluggsphp", "fp"}, {"datlugbasphp", "fpba"}};
  for (const Level& lv : levels) {
    SCOPED_TRACE(lv.places);
    TitleFile t = ReadTitles(LangPath("cas", lv.titles));
    std::map<int, int> placesPerHeader;  // header position -> centres teaching one of its titles
    for (const std::string& row : Lines(RootPath(lv.places))) {
      std::vector<int> f = Numbers(row);
      std::set<int> headers;
      for (size_t i = 1; i < f.size(); ++i)
        if (t.IsTitle(f[i])) headers.insert(t.headerOf[f[i]]);
      for (int h : headers) ++placesPerHeader[h];
    }
    for (int h = 1; h <= static_cast<int>(t.headerLines.size()); ++h) {
      if (t.TitlesOfHeader(h) == 0) continue;
      EXPECT_GT(placesPerHeader[h], 0) << "family " << TrimRight(t.lines[t.headerLines[h - 1]]) << " (header "
                                       << h << ") has titles but no centre teaches any of them";
    }
  }
}

// ------------------------------------------------------------------------ certificates

TEST(FpCertificates, GroupsHeadersAndDetailsAgree) {
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    auto cert = Lines(LangPath(lang, "certifica"));
    auto detail = Lines(LangPath(lang, "certificah"));
    ASSERT_GT(cert.size(), 9u + 26u);
    ASSERT_GT(detail.size(), 9u);
    std::string grouped;
    for (int g = 0; g < 9; ++g) {
      std::string chars = TrimRight(cert[g].substr(0, 8));
      for (char ch : chars) EXPECT_NE(kFamilyChars.find(ch), std::string::npos) << "group " << g + 1;
      grouped += chars;
      EXPECT_FALSE(TrimRight(cert[g].size() > 8 ? cert[g].substr(8) : "").empty()) << "group " << g + 1;
    }
    for (char ch : kFamilyChars) EXPECT_NE(grouped.find(ch), std::string::npos) << "family " << ch << " in no group";

    std::string legend;
    for (int i = 0; i < 9; ++i) legend += detail[i].substr(0, 1);
    // certificah line k after the legend describes certifica line k after the groups.
    ASSERT_EQ(detail.size() - 9, cert.size() - 9);
    EXPECT_LE(detail.size(), 250u);
    std::map<char, int> perFamily;
    std::set<char> headers;
    char family = 0;
    for (size_t k = 9; k < cert.size(); ++k) {
      const std::string& c = cert[k];
      ASSERT_GE(c.size(), 2u);
      EXPECT_LE(c.size(), 60u);
      EXPECT_NE(kFamilyChars.find(c[0]), std::string::npos) << "line " << k + 1;
      if (c[1] == '-') {
        family = c[0];
        EXPECT_TRUE(headers.insert(family).second) << "family " << family << " has two headers";
        continue;
      }
      EXPECT_EQ(c[0], family) << "certificate outside its family: line " << k + 1;
      ++perFamily[c[0]];
      const std::string& d = detail[k];
      ASSERT_GE(d.size(), 8u) << "certificah line " << k + 1;
      EXPECT_LE(d.size(), 90u);
      for (int i = 0; i < 3; ++i) {
        if (d[i] != ' ') {
          EXPECT_NE(legend.find(d[i]), std::string::npos) << "requirement " << d[i];
        }
      }
      EXPECT_NE(d[0], ' ') << "certificate without requirements: line " << k + 1;
      const std::string hours = d.substr(3, 3);
      EXPECT_GT(std::atoi(hours.c_str()), 0) << "hours \"" << hours << "\"";
      EXPECT_FALSE(TrimRight(d.substr(7)).empty()) << "no description: line " << k + 1;
    }
    EXPECT_EQ(headers.size(), 26u);
    int total = 0;
    for (auto [ch, n] : perFamily) {
      EXPECT_LE(n, 15) << "the certificate sheet has room for 15: family " << ch;
      total += n;
    }
    if (std::string(lang) == "cas") std::cout << "[ figures    ] " << total << " certificates\n";
  }
}

// Family and level of certificates as the state repertory gives them (code in the comment). The
// level is read from the requirement characters (level 1 "1", level 2 "246", level 3 "357"); a
// certificate filed under the wrong family, or at the wrong level, gives a student wrong access
// rules. Names are matched as the files write them, so a renamed certificate fails here too.
TEST(FpCertificates, FamilyAndLevelAgreeWithTheRepertory) {
  struct Reference {
    const char* name;
    char family;
    int level;
  };
  const Reference kRepertory[] = {
      {"Socorrismo en instalaciones acu\xe1ticas", '1', 2},                        // AFDP0109
      {"Animaci\xf3n f\xedsico-deportiva y recreativa", '1', 3},                    // AFDA0211
      {"Creaci\xf3n y gesti\xf3n de microempresas", '2', 3},                     // ADGD0210
      {"Actividades de gesti\xf3n administrativa", '2', 2},                         // ADGD0308
      {"Asistencia a la direcci\xf3n", '2', 3},                                     // ADGG0108
      {"Actividades auxiliares en agricultura", '3', 1},                           // AGAX0208
      {"Fruticultura", '3', 2},                                                    // AGAF0108
      {"Actividades auxiliares de comercio", '6', 1},                              // COMT0211
      {"Actividades de venta", '6', 2},                                            // COMV0108
      {"Atenci\xf3n al cliente, consumidor o usuario", '6', 3},                     // COMT0110
      {"Organizaci\xf3n y gesti\xf3n de almacenes", '6', 3},                         // COML0309
      {"Gesti\xf3n comercial de ventas", '6', 3},                                   // COMT0411
      {"F\xe1" "bricas de alba\xf1iler\xed" "a", '7', 2},                              // EOCB0108
      {"Montaje y mant. de instalaciones solares fotovoltaicas", '9', 2},          // ENAE0108
      {"Confecci\xf3n y publicaci\xf3n de p\xe1ginas web", 'G', 2},                   // IFCD0110
      {"Desarrollo de aplicaciones con tecnolog\xed" "as web", 'G', 3},                // IFCD0210
      {"Seguridad inform\xe1tica", 'G', 3},                                         // IFCT0109
      {"An\xe1lisis qu\xedmico", 'K', 3},                                            // QUIL0108
      {"Transporte sanitario", 'L', 2},                                            // SANT0208
      {"Extinci\xf3n de incendios y salvamento", 'M', 2},                           // SEAD0111
      {"Atenci\xf3n sociosanitaria a personas en el domicilio", 'N', 2},            // SSCS0108
      {"Docencia de la formaci\xf3n profesional para el empleo", 'N', 3},           // SSCE0110
      {"Tapizado de muebles", 'O', 2},                                             // TCPP0110
      {"Pintura de veh\xed" "culos", 'P', 2},                                          // TMVL0509
  };
  auto cert = Lines(LangPath("cas", "certifica"));
  auto detail = Lines(LangPath("cas", "certificah"));
  ASSERT_EQ(cert.size(), detail.size());
  ASSERT_GT(cert.size(), 9u);
  for (const Reference& r : kRepertory) {
    SCOPED_TRACE(r.name);
    size_t found = 0;
    for (size_t k = 9; k < cert.size(); ++k)
      if (cert[k].size() > 1 && cert[k][1] != '-' && TrimRight(cert[k].substr(1)) == r.name) found = k;
    ASSERT_NE(found, 0u) << "not in certifica";
    EXPECT_EQ(cert[found][0], r.family) << "filed under the wrong family";
    const std::string requirements = TrimRight(detail[found].substr(0, 3));
    const char* const byLevel[] = {"", "1", "246", "357"};
    EXPECT_EQ(requirements, byLevel[r.level]) << "requirements of another level";
  }
}

// --------------------------------------------------------------------- information tables

TEST(FpInformation, EveryCodeTheScreensReadHasLines) {
  const std::vector<std::string> informaCodes = {
      " 5", " 6", " 8", " 9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22",
      "23", "34", "41", "42", "43", "44", "45", "46", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59"};
  const std::vector<std::string> materiasCodes = {" 1", " 2", " 3", " 4", "10", "11", "12",
                                                  "13", "14", "20", "21", "22", "23", "24", "30"};
  for (const char* lang : kLanguages) {
    SCOPED_TRACE(lang);
    const std::pair<const char*, const std::vector<std::string>*> tables[] = {
        {"informa_l", &informaCodes}, {"materias_l", &materiasCodes}};
    for (auto [name, codes] : tables) {
      auto lines = Lines(LangPath(lang, name));
      EXPECT_LE(lines.size(), 600u) << name;
      std::map<std::string, int> count;
      for (auto& l : lines) {
        EXPECT_LE(l.size(), 60u) << name << ": " << l;
        if (l.size() >= 2) ++count[l.substr(0, 2)];
      }
      for (auto& code : *codes) EXPECT_GT(count[code], 0) << name << " has no line with code \"" << code << "\"";
    }
    // Lines 1-54 are read by position from character 4: hints, captions and the Básica title.
    auto informa = Lines(LangPath(lang, "informa_l"));
    ASSERT_GE(informa.size(), 54u);
    for (int n = 1; n <= 54; ++n) {
      EXPECT_GT(informa[n - 1].size(), 3u) << "informa_l line " << n << " is empty";
      // A positional line must not carry a code that a screen selects.
      EXPECT_EQ(informa[n - 1].substr(0, 2), "00") << "informa_l line " << n;
    }
  }
}

// The build converts to Windows-1252; a file copied without conversion keeps UTF-8 pairs.
TEST(FpEncoding, GeneratedFilesAreSingleByte) {
  std::vector<std::string> paths;
  for (const char* lang : kLanguages)
    for (const char* n : {"fp2", "fp", "fpba", "asignagm", "asignafp", "asignaba", "reqfp", "certifica",
                          "certificah", "informa_l", "materias_l"})
      paths.push_back(LangPath(lang, n));
  for (const char* n : {"datfpmphp", "datfpsphp", "datluggmphp", "datluggsphp", "datlugbasphp"})
    paths.push_back(RootPath(n));
  for (auto& p : paths) {
    auto lines = Lines(p);
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      for (size_t k = 0; k + 1 < l.size(); ++k) {
        const auto a = static_cast<unsigned char>(l[k]), b = static_cast<unsigned char>(l[k + 1]);
        if (a == 0xC3 && b >= 0x80 && b <= 0xBF) {
          ADD_FAILURE() << p << " line " << i + 1 << " still holds UTF-8";
          break;
        }
      }
    }
  }
}

}  // namespace

}  // namespace data_fp
