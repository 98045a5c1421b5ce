// The shipped university data and the reference lists other files point into: degrees, places
// and cut-off marks, name variants, double degrees, profile texts, other and artistic studies,
// checked in the generated data folder (Windows-1252) through the program's own loaders.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/cp1252.h"
#include "catalog/data_error.h"
#include "catalog/readers.h"
#include "catalog/text_functions.h"
#include "catalog/university_data.h"

using namespace catalog;

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace data_university {

namespace {

// Every language test loops over these four folders. "cas" also serves as the reference that the
// other languages must match in counts.
const char* const kLanguages[] = {"cas", "catVal", "galego", "euskera"};
// Family k (1..26) is written as the character at index k-1: 1..9, then A..Q.
const std::string kFamilyChars = "123456789ABCDEFGHIJKLMNOPQ";

// CAMINAL_DATA_DIR is joined directly to folder and file names, so it has to end in a path
// separator.
std::string Root() { return CAMINAL_DATA_DIR; }
std::string LangFolder(const std::string& lang) { return Root() + lang + "/"; }

// A missing file records a failure and yields no lines, so the caller's size assertion stops the
// test before any indexing.
std::vector<std::string> Lines(const std::string& path) {
  auto lines = ReadFileLines(path);
  if (!lines) {
    ADD_FAILURE() << path << " is missing";
    return {};
  }
  return *lines;
}

// True only for a non-empty run of decimal digits once surrounding blanks are trimmed: " 07 "
// passes, while "" and "-1" do not.
bool IsNumber(const std::string& text) {
  const std::string t = Trim(text);
  return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// The whole degree screen's data in one language, loaded once per language.
struct LoadedLanguage {
  // Collects the messages and errors that the readers report during loading. Every start-up test
  // requires both lists to be empty.
  RecordingReporter reporter;
  // Passed to Readers by reference, which can set it to signal that start-up would stop.
  bool abortStart = false;
  // Holds the message of a DataError thrown by a loader; it stays empty when loading completes.
  std::string error;
  std::unique_ptr<UniversityData> u = std::make_unique<UniversityData>();
};

// Loads each language once and caches it in a static map for the whole test run, so later tests
// share the same data. The language files are loaded before the root files. A thrown DataError is
// caught and kept in error, leaving u partly filled, and that failed state is cached too.
const LoadedLanguage& Load(const std::string& lang) {
  static std::map<std::string, std::unique_ptr<LoadedLanguage>> cache;
  // operator[] creates an empty slot on the first request for a language, and the null check below
  // decides whether to load.
  auto& slot = cache[lang];
  if (!slot) {
    slot = std::make_unique<LoadedLanguage>();
    Readers readers(slot->reporter, slot->abortStart);
    try {
      LoadLanguageFiles(readers, LangFolder(lang), *slot->u);
      LoadRootFiles(readers, Root(), *slot->u);
    } catch (const DataError& e) {
      slot->error = e.message().toStdString();
    }
  }
  return *slot;
}

// The Castilian data is the reference for the degree checks and for the counts that every other
// language must match.
const UniversityData& Castilian() { return *Load("cas").u; }

// The degrees the by-activity tree lists under some heading (activities 23 and 24 have none).
std::set<int> DegreesReachedByActivity(const UniversityData& u) {
  std::set<int> reached;
  const auto& c = u.columns;
  for (int a = 1; a <= u.activities.count; ++a) {
    if (a == 23 || a == 24) continue;
    const std::string code = u.activities.codes[a];
    for (int p = 1; p <= c.professionCount; ++p) {
      if (c.professions[p].code1 != code && c.professions[p].code2 != code) continue;
      for (int d = 1; d <= u.degreeCount; ++d)
        for (int q : u.Record(d).professions)
          if (q == p) reached.insert(d);
    }
  }
  return reached;
}

}  // namespace

// ------------------------------------------------------------------------------ start-up loads

class UniversityLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(UniversityLanguage, StartUpLoadsEveryFileWithoutAMessage) {
  const LoadedLanguage& l = Load(GetParam());
  // Asserted first, because after a DataError the rest of the data is incomplete.
  ASSERT_EQ(l.error, "");
  EXPECT_FALSE(l.abortStart);
  EXPECT_TRUE(l.reporter.messages.isEmpty()) << l.reporter.messages.join(" | ").toStdString();
  EXPECT_TRUE(l.reporter.errors.isEmpty()) << l.reporter.errors.join(" | ").toStdString();
  const UniversityData& u = *l.u;
  const UniversityData& cas = Castilian();
  // Language files must follow the Castilian line numbers one for one.
  EXPECT_EQ(u.degreeCount, cas.degreeCount);
  EXPECT_EQ(u.groupCount, cas.groupCount);
  EXPECT_EQ(u.variantCount, cas.variantCount);
  EXPECT_EQ(u.otherStudiesCount, cas.otherStudiesCount);
  EXPECT_EQ(u.activities.count, cas.activities.count);
  EXPECT_EQ(u.columns.professionCount, cas.columns.professionCount);
  EXPECT_EQ(u.subjectCount, cas.subjectCount);
  // Every degree must have a non-empty label, since the failure messages below and the browser
  // rely on it.
  for (int d = 1; d <= u.degreeCount; ++d) EXPECT_NE(u.DegreeLabel(d), "") << "degree " << d;
}

// Every degree's section of grados.txt is found by the screen's own search, in every language.
TEST_P(UniversityLanguage, EveryDegreeHasAProfileSectionWithHeadings) {
  const UniversityData& u = *Load(GetParam()).u;
  // The profile file is read for the language folder and searched by degree code, the same route
  // the degree screen takes.
  auto lines = ReadProfileFile(Root(), std::string(GetParam()) + "/");
  ASSERT_TRUE(lines.has_value());
  for (int d = 1; d <= u.degreeCount; ++d) {
    auto section = FindProfileSection(*lines, u.Record(d).code);
    ASSERT_TRUE(section.has_value()) << "no section for " << u.DegreeLabel(d);
    // A section needs at least 4 lines and, below, at least two lines that IsProfileHeading
    // accepts.
    ASSERT_GE(section->size(), 4u) << u.DegreeLabel(d);
    int headings = 0;
    for (const auto& line : *section) headings += IsProfileHeading(line) ? 1 : 0;
    EXPECT_GE(headings, 2) << u.DegreeLabel(d);
    // Lengths are in bytes, which equal characters in the Windows-1252 files.
    for (const auto& line : *section) EXPECT_LE(line.size(), 65u) << "printed lines are cut at 65: " << line;
  }
}

// Runs each UniversityLanguage test once for each of the four languages.
INSTANTIATE_TEST_SUITE_P(AllLanguages, UniversityLanguage, ::testing::ValuesIn(kLanguages));

// ------------------------------------------------------------------------------- the degrees

TEST(UniversityDegrees, PlaceBlocksAgreeWithTheDegreeList) {
  const UniversityData& u = Castilian();
  ASSERT_GE(u.degreeCount, 1);
  ASSERT_LE(u.degreeCount, UniversityData::kMaxDegrees);
  // datcarnphp holds three lines per degree and datgradosphp one line per degree: 40 degrees need
  // 120 and 40 lines.
  EXPECT_EQ(Lines(Root() + "datcarnphp").size(), static_cast<size_t>(3 * u.degreeCount));
  EXPECT_EQ(Lines(Root() + "datgradosphp").size(), static_cast<size_t>(u.degreeCount));
  ASSERT_LE(u.placeCount, 255) << "datcarnphp keeps place numbers in one byte";
  for (int d = 1; d <= u.degreeCount; ++d) {
    const DegreePlaces& p = u.PlacesOf(d);
    const std::string name = u.DegreeLabel(d);
    EXPECT_GE(p.Count(), 1) << name << " is taught nowhere";
    // A degree's place list, mark list and variants[0] must all agree on the number of places.
    EXPECT_EQ(p.Count(), p.MarkCount()) << name;
    EXPECT_EQ(p.Count(), p.variants[0]) << name;
    std::set<int> seen;
    for (int i = 1; i <= p.Count(); ++i) {
      EXPECT_GE(p.Place(i), 1) << name;
      EXPECT_LE(p.Place(i), u.placeCount) << name;
      // std::set::insert returns false in .second for a place already seen, which marks the
      // duplicate.
      EXPECT_TRUE(seen.insert(p.Place(i)).second) << name << " lists place " << p.Place(i) << " twice";
      const int mark = p.Mark(i);
      // A mark is either exactly 10 or in 50..140.
      EXPECT_TRUE(mark == 10 || (mark >= 50 && mark <= 140)) << name << ": mark " << mark;
      EXPECT_LE(p.Variant(i), u.variantCount) << name;
    }
    EXPECT_LE(u.VariantsOf(d).count, VariantSet::kCapacity) << name;
  }
}

// In Castilian the alphabetical view shows carreran in file order, so the file itself must be in
// dictionary order: case and accents ignored, \xf1 after n, punctuation ignored.
TEST(UniversityDegrees, CastilianDegreeListIsInDictionaryOrder) {
  // Builds the comparison key for a degree name: trailing blanks trimmed, capitals lowered,
  // accented letters folded through the parallel from/to strings, and everything except letters,
  // digits and spaces removed.
  auto key = [](const std::string& name) {
    static const std::string from = "\xe1\xe0\xe2\xe4\xe9\xe8\xea\xeb\xed\xec\xee\xef\xf3\xf2\xf4\xf6\xfa\xf9\xfb\xfc\xe7";
    static const std::string to = "aaaaeeeeiiiioooouuuuc";
    std::string out;
    for (char ch : TrimRight(name)) {
      auto c = static_cast<unsigned char>(ch);
      // Bytes 0xC0..0xDE, except 0xD7, are moved up by 0x20 to their lower-case form; for example,
      // 0xC1 becomes 0xE1.
      if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<unsigned char>(c + 0x20);  // Latin-1 capitals
      if (c == 0xF1) {
        // Byte 0x7F sorts above every ASCII letter, digit and space, so "n" followed by 0x7F comes
        // after any "n" plus a letter but still before "o".
        out += "n\x7f";
        continue;
      }
      // The byte at position at in from is replaced by the plain letter at the same position in
      // to.
      const size_t at = from.find(static_cast<char>(c));
      if (at != std::string::npos) c = static_cast<unsigned char>(to[at]);
      // In the default C locale, std::isalnum rejects bytes above 0x7F, so punctuation and any
      // unfolded high byte are dropped from the key.
      if (std::isalnum(c) || c == ' ') out += static_cast<char>(std::tolower(c));
    }
    return out;
  };
  const UniversityData& u = Castilian();
  // The comparison is strict, so two neighbouring degrees whose keys are equal also fail.
  for (int d = 2; d <= u.degreeCount; ++d)
    EXPECT_LT(key(u.DegreeName(d - 1)), key(u.DegreeName(d)))
        << u.DegreeLabel(d - 1) << " comes before " << u.DegreeLabel(d);
}

TEST(UniversityDegrees, RecordsReferToExistingLines) {
  const UniversityData& u = Castilian();
  std::set<int> codes;
  for (int d = 1; d <= u.degreeCount; ++d) {
    const DegreeRecord& r = u.Record(d);
    const std::string name = u.DegreeLabel(d);
    EXPECT_GE(r.branch, 1) << name;
    EXPECT_LE(r.branch, 5) << name;
    // Group 0 would leave the degree out of the grouped branch lists.
    EXPECT_GE(r.group, 1) << name << ": a degree without group is missing from the branch lists";
    EXPECT_LE(r.group, u.groupCount) << name;
    EXPECT_GE(r.itinerary1, 1) << name;
    EXPECT_LE(r.itinerary1, 12) << name;
    EXPECT_GE(r.itinerary2, 0) << name;
    EXPECT_LE(r.itinerary2, 12) << name;
    EXPECT_GE(r.family, 1) << name;
    EXPECT_LE(r.family, 26) << name;
    EXPECT_GE(r.code, 1) << name;
    EXPECT_LE(r.code, 999) << name;
    // Degree codes must be unique, and DegreeByCode must map each code back to its own degree
    // number.
    EXPECT_TRUE(codes.insert(r.code).second) << name << ": code " << r.code << " used twice";
    EXPECT_EQ(u.DegreeByCode(r.code), d) << name;
    // The first profession slot must be filled; later slots may be 0.
    EXPECT_GT(r.professions[0], 0) << name;
    for (int p : r.professions) {
      EXPECT_GE(p, 0) << name;
      EXPECT_LE(p, u.columns.professionCount) << name;
    }
    for (int s : r.subjects) {
      // A subject is 0, the end marker 50, or a materiasp line number from 1 up to both 30 and
      // subjectCount.
      EXPECT_TRUE(s == 0 || s == 50 || (s >= 1 && s <= 30 && s <= u.subjectCount)) << name << ": subject " << s;
      if (s == 50) break;  // the list stops there
    }
  }
}

// Each view of the browser must show every degree somewhere: the branch lists (branches 2 and 5
// flat, the others by group), the group tree, the itinerary tree (itinerary 12 joins 11) and
// the activity tree.
TEST(UniversityDegrees, EveryDegreeIsReachableInEveryView) {
  const UniversityData& u = Castilian();
  const std::set<int> byActivity = DegreesReachedByActivity(u);
  for (int d = 1; d <= u.degreeCount; ++d) {
    const DegreeRecord& r = u.Record(d);
    // Branches 2 and 5 list their degrees flat, so only the other branches need a group.
    const bool inBranchList = r.branch == 2 || r.branch == 5 || r.group != 0;
    EXPECT_TRUE(inBranchList) << u.DegreeLabel(d);
    // Checked separately from the branch lists, because every degree, whatever its branch, appears
    // under its group in the all-degrees list.
    EXPECT_NE(r.group, 0) << u.DegreeLabel(d) << " is missing from the all-degrees list";
    EXPECT_NE(r.itinerary1, 13) << u.DegreeLabel(d);
    EXPECT_TRUE(byActivity.count(d)) << u.DegreeLabel(d) << " is under no activity heading";
  }
  // No group of carreranb is left empty.
  for (int g = 1; g <= u.groupCount; ++g) {
    bool used = false;
    for (int d = 1; d <= u.degreeCount; ++d) used = used || u.Record(d).group == g;
    EXPECT_TRUE(used) << "group " << g << " has no degree";
  }
  // Every place of lugar but the postgraduate-only ones teaches something.
  std::set<int> teaching;
  for (int d = 1; d <= u.degreeCount; ++d)
    for (int i = 1; i <= u.PlacesOf(d).Count(); ++i) teaching.insert(u.PlacesOf(d).Place(i));
  // Tolerates about a tenth of places that teach no listed degree. Integer arithmetic floors the
  // bound: with 87 places, 87 * 9 / 10 = 78 places must teach.
  EXPECT_GE(teaching.size(), static_cast<size_t>(u.placeCount) * 9 / 10);
}

TEST(UniversityDegrees, DoubleDegreesFollowLugarAndPairTaughtDegrees) {
  const UniversityData& u = Castilian();
  const DoubleDegreeTable& t = u.doubles;
  // Header h of dobles describes the same university as line h of lugar, so the two counts must be
  // equal.
  ASSERT_EQ(t.count, u.placeCount) << "dobles needs one header per line of lugar";
  int pairs = 0;
  for (int h = 1; h <= t.count; ++h) {
    const DoubleUniversity& uni = *t.Header(h);
    EXPECT_EQ(uni.community, u.PlaceAt(h).community) << "header " << h;
    EXPECT_EQ(TrimRight(uni.name), TrimRight(u.PlaceAt(h).name)) << "header " << h;
    for (int j = 1; j <= uni.count; ++j) {
      const DoubleDegree& dd = uni.degrees[j];
      ++pairs;
      // Asserted, because an invalid degree number would make PlacesOf below meaningless.
      ASSERT_TRUE(u.ValidDegree(dd.first)) << uni.name << " pair " << j;
      ASSERT_TRUE(u.ValidDegree(dd.second)) << uni.name << " pair " << j;
      EXPECT_NE(dd.first, dd.second);
      for (int d : {dd.first, dd.second}) {
        bool taught = false;
        // The university h must itself appear among the places of each degree in the pair.
        for (int i = 1; i <= u.PlacesOf(d).Count(); ++i) taught = taught || u.PlacesOf(d).Place(i) == h;
        EXPECT_TRUE(taught) << uni.name << " offers a double degree with " << u.DegreeLabel(d)
                            << " but does not teach it";
      }
      const std::string& m = dd.mark;
      // A mark is exactly four characters: " -  " for none, "d,dd" such as "7,25", or "dd,d" such
      // as "12,5".
      ASSERT_EQ(m.size(), 4u);
      const bool blank = m == " -  ";
      const bool small = std::isdigit(static_cast<unsigned char>(m[0])) && m[1] == ',' && IsNumber(m.substr(2));
      const bool large = IsNumber(m.substr(0, 2)) && m[2] == ',' && IsNumber(m.substr(3));
      EXPECT_TRUE(blank || small || large) << uni.name << ": mark \"" << m << "\"";
    }
  }
  // At least one pair must exist, or the loop above would have checked nothing.
  EXPECT_GT(pairs, 0);
}

// The technical universities teach engineering, architecture and a few degrees close to them;
// a shortcut such as "every public university" must not list them for degrees like these (as
// the degree table once did for the Universitat Politècnica de València).
TEST(UniversityDegrees, TechnicalUniversitiesOnlyTeachTheirOwnFields) {
  const UniversityData& u = Castilian();
  const char* const technical[] = {
      "Universitat Polit\u00e8cnica de Val\u00e8ncia", "Universidad Polit\u00e9cnica de Madrid",
      "Universitat Polit\u00e8cnica Catalunya", "Univ. Polit\u00e9cnica de Cartagena"};
  const char* const outsideTheirFields[] = {
      "Derecho", "Psicolog\u00eda", "Educaci\u00f3n Infantil", "Educaci\u00f3n Primaria", "Historia",
      "Historia del Arte", "Biolog\u00eda", "Qu\u00edmica", "Econom\u00eda",
      "Relaciones Laborales y Recursos Humanos", "Trabajo Social", "Medicina", "Enfermer\u00eda",
      "Farmacia", "Veterinaria", "Odontolog\u00eda", "Filosof\u00eda", "Periodismo",
      "Criminolog\u00eda", "Sociolog\u00eda"};
  // Returns the 1-based place number, or 0 when no place has that name.
  auto placeNamed = [&](const std::string& name) {
    for (int p = 1; p <= u.placeCount; ++p)
      if (TrimRight(u.PlaceAt(p).name) == name) return p;
    return 0;
  };
  auto degreeNamed = [&](const std::string& name) {
    for (int d = 1; d <= u.degreeCount; ++d)
      if (TrimRight(u.DegreeName(d)) == name) return d;
    return 0;
  };
  for (const char* uni : technical) {
    // The names are written in UTF-8 and converted to Windows-1252 to match the loaded data. A
    // missing university or degree stops the test, so renaming one in the data fails it visibly.
    const int p = placeNamed(ToCp1252(QString::fromUtf8(uni)));
    ASSERT_NE(p, 0) << uni << " is not in lugar";
    for (const char* degree : outsideTheirFields) {
      const int d = degreeNamed(ToCp1252(QString::fromUtf8(degree)));
      ASSERT_NE(d, 0) << degree << " is not in carreran";
      for (int i = 1; i <= u.PlacesOf(d).Count(); ++i)
        EXPECT_NE(u.PlacesOf(d).Place(i), p) << uni << " is listed for " << degree;
    }
  }
}

// ----------------------------------------------------------------------- the reference lists

TEST(ReferenceLists, FamiliesAndGroupsPointAtFamilyHeaders) {
  for (const char* lang : kLanguages) {
    const auto lines = Lines(LangFolder(lang) + "familias");
    ASSERT_GE(lines.size(), 48u) << lang;
    for (int k = 1; k <= 26; ++k) {
      const std::string& line = lines[static_cast<size_t>(k - 1)];
      ASSERT_GE(line.size(), 2u) << lang << " family " << k;
      // Line k must begin with family k's character from kFamilyChars.
      EXPECT_EQ(line[0], kFamilyChars[static_cast<size_t>(k - 1)]) << lang << " family " << k;
      EXPECT_LE(line.size(), 60u);
    }
    // The statistics screen reads the names up to the first empty line.
    EXPECT_TRUE(lines[26].empty()) << lang;
    // Each group line starts with three two-digit family numbers in columns 0..5, with any zeros
    // after the non-zero ones, followed by a name from column 6.
    for (int g = 31; g <= 48; ++g) {
      const std::string& line = lines[static_cast<size_t>(g - 1)];
      ASSERT_GE(line.size(), 7u) << lang << " line " << g;
      bool zeroSeen = false;
      for (int k = 0; k < 3; ++k) {
        const std::string n = line.substr(static_cast<size_t>(2 * k), 2);
        ASSERT_TRUE(IsNumber(n)) << lang << " line " << g;
        const int family = std::stoi(n);
        EXPECT_LE(family, 26) << lang << " line " << g;
        if (family == 0) zeroSeen = true;
        else EXPECT_FALSE(zeroSeen) << lang << " line " << g << ": non-zero numbers come first";
      }
      EXPECT_NE(Trim(line.substr(6)), "") << lang << " line " << g;
    }
  }
  // Every family belongs to one Grado Medio/Superior group.
  const auto lines = Lines(LangFolder("cas") + "familias");
  std::multiset<int> grouped;
  for (int g = 31; g <= 39; ++g)
    for (int k = 0; k < 3; ++k) {
      const int f = std::stoi(lines[static_cast<size_t>(g - 1)].substr(static_cast<size_t>(2 * k), 2));
      if (f) grouped.insert(f);
    }
  for (int f = 1; f <= 26; ++f) EXPECT_EQ(grouped.count(f), 1u) << "family " << f;
}

TEST(ReferenceLists, ItineraryGroupsAndSheetTexts) {
  for (const char* lang : kLanguages) {
    const auto lines = Lines(LangFolder(lang) + "itinerar");
    ASSERT_GE(lines.size(), 52u) << lang;
    std::set<std::string> starts;
    for (int k = 1; k <= 13; ++k) {
      const std::string& name = lines[static_cast<size_t>(k - 1)];
      EXPECT_NE(Trim(name), "") << lang << " group " << k;
      EXPECT_LE(name.size(), 54u) << lang << " group " << k;
      // The ESO sheet finds the second-part group by its first 20 characters.
      EXPECT_TRUE(starts.insert(FitWidth(name, 20)).second) << lang << " group " << k;
    }
    for (int k : {21, 30, 32, 33, 34, 48, 50})
      EXPECT_NE(Trim(lines[static_cast<size_t>(k - 1)]), "") << lang << " line " << k;
    for (int k = 22; k <= 27; ++k) {
      EXPECT_NE(Trim(lines[static_cast<size_t>(k - 1)]), "") << lang << " line " << k;
      EXPECT_LE(lines[static_cast<size_t>(k - 1)].size(), 35u) << lang << " label " << k;
    }
    for (int k = 35; k <= 52; ++k) EXPECT_LE(lines[static_cast<size_t>(k - 1)].size(), 54u);
  }
}

TEST(ReferenceLists, ActivitiesAndProfessions) {
  const UniversityData& u = Castilian();
  const auto& c = u.columns;
  // At least 24 activities are required, because the activity tree skips 23 and 24 and professions
  // 52 and 53 refer to activity 24.
  ASSERT_GE(u.activities.count, 24);
  ASSERT_LE(u.activities.count, ColumnTables::kActivities);
  std::set<std::string> codes;
  for (int a = 1; a <= u.activities.count; ++a) {
    const std::string code = u.activities.codes[a];
    // Activity codes are exactly four characters with no blanks, since professions refer to them
    // by exact string comparison.
    EXPECT_EQ(code.size(), 4u);
    EXPECT_EQ(code.find(' '), std::string::npos) << "activity " << a;
    EXPECT_TRUE(codes.insert(code).second) << "activity code " << code << " twice";
  }
  ASSERT_GE(c.professionCount, 53) << "the professions screen names professions up to 53";
  ASSERT_LE(c.professionCount, ColumnTables::kProfessions);
  std::map<std::string, int> perActivity;
  for (int p = 1; p <= c.professionCount; ++p) {
    const Profession& prof = c.professions[p];
    EXPECT_NE(Trim(prof.name), "") << "profession " << p;
    EXPECT_TRUE(codes.count(prof.code1)) << "profession " << p << " code " << prof.code1;
    // code2 may be the no-code value, but code1 must always name an existing activity.
    EXPECT_TRUE(IsNoCode(prof.code2) || codes.count(prof.code2)) << "profession " << p;
    ++perActivity[prof.code1];
    if (!IsNoCode(prof.code2)) ++perActivity[prof.code2];
  }
  // The map's operator[] gives 0 for a code that no profession used, so an unused activity fails
  // here.
  for (const auto& code : codes) EXPECT_GT(perActivity[code], 0) << "activity " << code << " has no profession";
  // Professions 32, 33, 35 and 36 lead to the sports studies of otros, 52 and 53 to the
  // military and police texts: they must be sports and security professions.
  const std::string sports = c.professions[35].code1;
  for (int p : {32, 33, 36}) EXPECT_EQ(c.professions[p].code1, sports) << "profession " << p;
  EXPECT_EQ(c.professions[52].code1, u.activities.codes[24]);
  EXPECT_EQ(c.professions[53].code1, u.activities.codes[24]);
}

TEST(ReferenceLists, SubjectsOfTheBranchRules) {
  for (const char* lang : kLanguages) {
    const auto lines = Lines(LangFolder(lang) + "materiasp");
    // Exactly 30 lines, matching the subject numbers 1..30 that degree records may use.
    ASSERT_EQ(lines.size(), 30u) << lang;
    for (const auto& s : lines) {
      EXPECT_NE(Trim(s), "") << lang;
      EXPECT_LE(s.size(), 70u) << lang;
    }
  }
}

// ---------------------------------------------------------------- other and artistic studies

TEST(OtherStudies, EveryEntryHasWhatItsClickOpens) {
  const UniversityData& u = Castilian();
  const auto& texts = u.otherStudiesTexts;
  ASSERT_EQ(texts.count, u.otherStudiesCount) << "one asignaot block per line of otros";
  ASSERT_GE(u.otherStudiesCount, 9) << "the professions screen points at entries 5 to 9";
  for (int i = 1; i <= u.otherStudiesCount; ++i) {
    const std::string label = u.otherStudies[i];
    // A label starting with three blanks is a heading; one starting with two blanks and then 1, 2
    // or 3 links to a web page. Neither one, nor entry 3, opens a description.
    const bool heading = label.rfind("   ", 0) == 0;
    const bool web = label.rfind("  1", 0) == 0 || label.rfind("  2", 0) == 0 || label.rfind("  3", 0) == 0;
    if (heading || web || i == 3) continue;
    // The description ends before the first two consecutive records with 16 leading blanks.
    int length = 0;
    // Counts the records from 1 until the next two consecutive records both begin with 16 blanks.
    // For example, if records 4 and 5 are blank there, length stops at 3.
    while (length < OtherStudiesFile::kRecords - 1 &&
           !(FitWidth(texts.blocks[i][length + 1], 16) == std::string(16, ' ') &&
             FitWidth(texts.blocks[i][length + 2], 16) == std::string(16, ' ')))
      ++length;
    // A description must span at least two records before the blank pair.
    EXPECT_GE(length, 2) << "entry " << i << " (" << Trim(label) << ") has no description";
    EXPECT_LT(length, OtherStudiesFile::kRecords) << "entry " << i << " runs to the end of its block";
  }
  for (int i : {5, 6, 7, 8, 9}) {
    const std::string label = u.otherStudies[i];
    // rfind(..., 0) returns 0 only when the label starts with three blanks.
    EXPECT_NE(label.rfind("   ", 0), 0u) << "entry " << i << " must be a study, not a heading";
  }
}

TEST(ArtisticStudies, FilesFollowTheirLayouts) {
  for (const char* lang : kLanguages) {
    const std::string folder = LangFolder(lang);
    // Returns the index of the first line that starts with marker, or -1 when there is none.
    auto at = [](const std::vector<std::string>& lines, const std::string& marker) {
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(marker, 0) == 0) return static_cast<int>(i);
      return -1;
    };
    for (const char* name : {"artesplas", "musica", "danza", "dramatico"}) {
      const auto lines = Lines(folder + name);
      // f1 must come after at least one title line, so its index must be above 0.
      EXPECT_GT(at(lines, "f1"), 0) << lang << "/" << name << ": no titles before f1";
      if (std::string(name) != "artesplas") EXPECT_GT(at(lines, "f2"), at(lines, "f1")) << lang << "/" << name;
      for (const auto& l : lines) EXPECT_LE(l.size(), 60u) << lang << "/" << name << ": " << l;
    }
    // Plastic arts: 17 speciality lines, then two-line schools with numeric fields.
    const auto plas = Lines(folder + "artesplas");
    const int f1 = at(plas, "f1");
    // Requires at least one school pair after the marker, the 17 speciality lines and the lines up
    // to the first school.
    ASSERT_GT(plas.size(), static_cast<size_t>(f1 + 19));
    // Schools start 18 lines after f1 and take two lines each; only the first line of each pair is
    // checked.
    for (size_t i = static_cast<size_t>(f1 + 18); i + 1 < plas.size(); i += 2) {
      const std::string line = FitWidth(plas[i], 44);
      ASSERT_TRUE(IsNumber(line.substr(0, 2))) << lang << ": " << plas[i];
      const int community = std::stoi(line.substr(0, 2));
      EXPECT_GE(community, 1);
      EXPECT_LE(community, 19);
      int specialities = 0;
      // Columns 34..43 hold up to five two-digit speciality numbers, at k = 34, 36, 38, 40 and 42.
      // Non-numeric slots are skipped, but at least one must be filled.
      for (size_t k = 34; k + 1 < 44; k += 2) {
        const std::string n = line.substr(k, 2);
        if (!IsNumber(n)) continue;
        EXPECT_GE(std::stoi(n), 1) << plas[i];
        EXPECT_LE(std::stoi(n), 16) << plas[i];
        ++specialities;
      }
      EXPECT_GE(specialities, 1) << plas[i];
    }
    // Music: after f2, community lines and school lines with their web address.
    const auto music = Lines(folder + "musica");
    // Each line after f2 is either a community line starting with a number or a school line
    // holding "http" at column 3 or later.
    for (size_t i = static_cast<size_t>(at(music, "f2")) + 1; i < music.size(); ++i) {
      const std::string& l = music[i];
      const bool community = IsNumber(FitWidth(l, 2));
      const size_t http = l.find("http");
      EXPECT_TRUE(community || (http != std::string::npos && http >= 3)) << lang << ": " << l;
    }
    // Dramatic art: eight speciality names, then "-" schools whose digits are 1..7.
    const auto drama = Lines(folder + "dramatico");
    const int f2 = at(drama, "f2");
    int schools = 0;
    // The eight lines after f2 are speciality names. After them, only lines starting with '-' are
    // schools.
    for (size_t i = static_cast<size_t>(f2 + 8); i < drama.size(); ++i) {
      if (drama[i].rfind('-', 0) != 0) continue;
      ++schools;
      // Columns 40..46 hold the school's speciality digits. The first must be a digit, and the
      // trimmed digits must lie in 1..7.
      const std::string digits = FitWidth(drama[i], 47).substr(40, 7);
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digits[0]))) << drama[i];
      for (char ch : Trim(digits)) EXPECT_TRUE(ch >= '1' && ch <= '7') << drama[i];
    }
    EXPECT_GT(schools, 0) << lang;
  }
}

TEST(FamilyStatistics, TwentySixSharesWithDecimalPoints) {
  const auto lines = Lines(Root() + "fami_estad.txt");
  // One line per family, 26 in all. Columns 0..4 hold the share of students and columns 5..9 the
  // share of jobs.
  ASSERT_EQ(lines.size(), 26u);
  double students = 0, jobs = 0;
  for (const auto& l : lines) {
    // std::stod stops at a comma, so the decimal point is required.
    ASSERT_EQ(l.find(','), std::string::npos) << "a comma reads as \"problema decimales\": " << l;
    const std::string line = FitWidth(l, 10);
    students += std::stod(Trim(line.substr(0, 5)));
    jobs += std::stod(Trim(line.substr(5, 5)));
  }
  // Each column must add up to 100 within 1, to allow for rounding of the separate shares.
  EXPECT_NEAR(students, 100.0, 1.0);
  EXPECT_NEAR(jobs, 100.0, 1.0);
}

// ----------------------------------------------------------------------- translated share

// Not a check: how much of each language file differs from the Castilian one.
TEST(UniversityTranslations, ReportTranslatedShare) {
  // Data files compared line by line between Castilian and each other language.
  const char* const files[] = {"familias", "itinerar", "activida", "profesio", "materiasp", "carreran",
                               "carreranb", "carrenue", "otros", "asignaot", "grados.txt", "master.txt",
                               "artesplas", "musica", "danza", "dramatico"};
  for (const char* lang : kLanguages) {
    if (std::string(lang) == "cas") continue;
    std::ostringstream out;
    out << "translated share, " << lang << ":";
    for (const char* f : files) {
      const auto cas = Lines(LangFolder("cas") + f);
      const auto other = Lines(LangFolder(lang) + f);
      size_t nonEmpty = 0, differ = 0;
      // Only the lines both files have are compared, and blank Castilian lines are not counted.
      for (size_t i = 0; i < cas.size() && i < other.size(); ++i) {
        if (Trim(cas[i]).empty()) continue;
        ++nonEmpty;
        differ += cas[i] != other[i] ? 1 : 0;
      }
      // Integer percentage, floored: 7 differing lines out of 9 print 77%. A file with no
      // non-blank lines prints 0%.
      out << " " << f << " " << (nonEmpty ? 100 * differ / nonEmpty : 0) << "%";
    }
    std::cout << out.str() << "\n";
  }
}

}  // namespace data_university
