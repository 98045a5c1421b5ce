// The shipped interface texts: the text catalogue data/texts/*.tsv, the four generated `textos`
// files and the program's own table of shown lines and their maxima.
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"
#include "catalog/text_table.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace data_texts {

namespace {

// The tests that read translations skip "cas", because the Castilian texts live in the cas column
// of textos.tsv and not in a language file of their own.
const char* const kLanguages[] = {"cas", "catVal", "galego", "euskera"};

// Reads the whole file as raw bytes, with no newline translation, so CR bytes and Windows-1252
// bytes reach the checks unchanged. nullopt means the file could not be opened.
std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits on LF only and keeps any CR inside the line. Every LF ends a line, so "a\n\nb" gives a,
// an empty line and b.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char ch : text) {
    if (ch == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(ch);
    }
  }
  // A final unterminated piece is kept only if it is non-empty, so "a\n" gives one line, not two.
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Splits a row at every tab and keeps the empty fields between tabs: "1\t\tx" gives 1, an empty
// field and x.
std::vector<std::string> SplitTabs(const std::string& row) {
  std::vector<std::string> parts;
  std::stringstream ss(row);
  std::string part;
  while (std::getline(ss, part, '\t')) parts.push_back(part);
  // std::getline yields nothing after a final tab, so "7\t" would give a single part. The empty
  // field is added back so that the row still counts as two columns.
  if (!row.empty() && row.back() == '\t') parts.emplace_back();
  return parts;
}

// Characters as the screens count them: one per Windows-1252 byte, so one per UTF-8 code point.
int Utf8Length(const std::string& s) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "año" is 4
  // bytes and counts as 3.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string SourcePath(const std::string& name) {
  // The catalogue and its translations are read from the source tree under CAMINAL_SOURCE_DIR,
  // while the generated files come from CAMINAL_DATA_DIR.
  return std::string(CAMINAL_SOURCE_DIR) + "/data/texts/" + name;
}

// One textos.tsv row, after its line number: the maximum length, where the text is shown, and the
// Castilian text.
struct CatalogueRow {
  int max = 0;
  std::string where;
  std::string cas;
};

// data/texts/textos.tsv, checked for shape while read. Failures are recorded on the test.
std::map<int, CatalogueRow> ReadCatalogue() {
  std::map<int, CatalogueRow> rows;
  auto bytes = ReadBytes(SourcePath("textos.tsv"));
  if (!bytes) {
    ADD_FAILURE() << "data/texts/textos.tsv is missing";
    return rows;
  }
  auto lines = SplitLines(*bytes);
  // An empty file fails once here and yields an empty map, which leaves the callers' loops nothing
  // to check.
  EXPECT_FALSE(lines.empty());
  if (lines.empty()) return rows;
  // The header must name exactly these four columns, in this order.
  EXPECT_EQ(lines[0], "line\tmax\twhere\tcas");
  // previous starts at 0, so line numbers must be positive and strictly rising. A repeated number
  // fails too, and the later row still overwrites the map entry.
  int previous = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    auto parts = SplitTabs(lines[i]);
    if (parts.size() != 4) {
      ADD_FAILURE() << "textos.tsv row " << i + 1 << " has " << parts.size() << " columns, not 4";
      continue;
    }
    // std::stoi throws on a non-numeric field, which ends the test with an exception instead of a
    // recorded failure.
    int line = std::stoi(parts[0]);
    EXPECT_GT(line, previous) << "textos.tsv rows must ascend (row " << i + 1 << ")";
    previous = line;
    rows[line] = {std::stoi(parts[1]), parts[2], parts[3]};
  }
  return rows;
}

// data/texts/<language>.tsv: line -> own translation (rows with an empty text are left out).
std::map<int, std::string> ReadTranslation(const std::string& language) {
  std::map<int, std::string> rows;
  auto bytes = ReadBytes(SourcePath(language + ".tsv"));
  if (!bytes) return rows;  // no translation yet: everything falls back to Castilian
  auto lines = SplitLines(*bytes);
  if (lines.empty()) return rows;
  EXPECT_EQ(lines[0], "line\ttext") << language;
  int previous = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    auto parts = SplitTabs(lines[i]);
    // A row may be just "line" (one part, no text) or "line<TAB>text". A row with more than one
    // tab is rejected.
    if (parts.empty() || parts.size() > 2) {
      ADD_FAILURE() << language << ".tsv row " << i + 1 << " is not line<TAB>text";
      continue;
    }
    int line = std::stoi(parts[0]);
    EXPECT_GT(line, previous) << language << ".tsv rows must ascend and be unique (row " << i + 1 << ")";
    previous = line;
    // Empty texts are dropped, so such a line counts as untranslated in the share report and is
    // not length-checked.
    if (parts.size() == 2 && !parts[1].empty()) rows[line] = parts[1];
  }
  return rows;
}

// The program's own table of shown lines (the named screen texts and their maxima).
std::map<int, int> ProgramMaxima() {
  std::map<int, int> maxima;
  for (const auto& m : catalog::ShownLineMaxima()) {
    // A duplicate is flagged, and the later entry's maximum then replaces the earlier one.
    EXPECT_FALSE(maxima.count(m.line)) << "line " << m.line << " listed twice in the program's table";
    maxima[m.line] = m.max;
  }
  return maxima;
}

// Checks both directions: every program line has a row with the same maximum, and every row is a
// program line whose maximum lies in 2..70 and whose where column is filled.
TEST(InterfaceTexts, CatalogueMatchesTheProgramsTable) {
  const auto catalogue = ReadCatalogue();
  const auto program = ProgramMaxima();
  // Asserted, because with an empty program table the loop below would find nothing and every line
  // would pass.
  ASSERT_FALSE(program.empty());
  for (const auto& [line, max] : program) {
    auto it = catalogue.find(line);
    if (it == catalogue.end()) {
      ADD_FAILURE() << "line " << line << " is shown by the program but has no row in textos.tsv";
      continue;
    }
    EXPECT_EQ(it->second.max, max) << "line " << line << ": textos.tsv and the program disagree on the maximum";
  }
  for (const auto& [line, row] : catalogue) {
    EXPECT_TRUE(program.count(line)) << "textos.tsv row " << line << " is not a line the program shows";
    EXPECT_GE(row.max, 2) << "line " << line;
    EXPECT_LE(row.max, 70) << "line " << line;
    EXPECT_FALSE(row.where.empty()) << "line " << line << " does not say where it is shown";
  }
}

TEST(InterfaceTexts, TranslationsOnlyCoverShownLines) {
  const auto program = ProgramMaxima();
  for (const char* language : kLanguages) {
    if (std::string(language) == "cas") continue;
    for (const auto& [line, text] : ReadTranslation(language))
      EXPECT_TRUE(program.count(line)) << language << ".tsv translates line " << line
                                       << ", which no screen shows (wrong line number?)";
  }
}

// Castilian must have every line; source texts are checked before conversion so a failure names the
// text as written.
TEST(InterfaceTexts, SourceTextsFitTheirMaxima) {
  const auto catalogue = ReadCatalogue();
  for (const auto& [line, row] : catalogue) {
    // Trailing blanks are trimmed before measuring, so padding does not count toward the maximum.
    // Length is counted in characters, not bytes.
    const std::string cas = catalog::TrimRight(row.cas);
    EXPECT_FALSE(cas.empty()) << "line " << line << " has no Castilian text";
    EXPECT_LE(Utf8Length(cas), row.max) << "line " << line << " (cas) is longer than " << row.max << ": " << cas;
  }
  for (const char* language : kLanguages) {
    if (std::string(language) == "cas") continue;
    for (const auto& [line, text] : ReadTranslation(language)) {
      auto it = catalogue.find(line);
      // A translated line with no catalogue row has no maximum to check against, so it is skipped
      // here.
      if (it == catalogue.end()) continue;
      EXPECT_LE(Utf8Length(catalog::TrimRight(text)), it->second.max)
          << "line " << line << " (" << language << ") is longer than " << it->second.max << ": " << text;
      // The UTF-8 source is turned into a QString first, so FitsCp1252 judges code points rather
      // than bytes.
      EXPECT_TRUE(catalog::FitsCp1252(QString::fromStdString(text)))
          << "line " << line << " (" << language << ") has a character outside Windows-1252";
    }
  }
}

// The generated files, read the way the program reads them: every shown line is present, fits its
// maximum, and contains only assigned Windows-1252 bytes.
TEST(InterfaceTexts, GeneratedFilesHoldEveryShownLine) {
  const auto program = ProgramMaxima();
  for (const char* language : kLanguages) {
    // The macro is joined to the language with no separator, so CAMINAL_DATA_DIR has to end in
    // one.
    const std::string path = std::string(CAMINAL_DATA_DIR) + language + "/textos";
    auto bytes = ReadBytes(path);
    ASSERT_TRUE(bytes) << path << " is missing";
    // Any CR fails, because SplitLines would keep it and it would count toward the line's length.
    EXPECT_EQ(bytes->find('\r'), std::string::npos) << path << " has CR line ends";
    auto lines = SplitLines(*bytes);
    EXPECT_LE(lines.size(), static_cast<size_t>(catalog::TextTable::kLastEntry)) << path;
    for (const auto& [line, max] : program) {
      const std::string text =
          line <= static_cast<int>(lines.size()) ? catalog::TrimRight(lines[static_cast<size_t>(line - 1)]) : "";
      EXPECT_FALSE(text.empty()) << language << ": shown line " << line << " is empty";
      // Measured in bytes, not UTF-8 characters, because the generated files hold one byte per
      // character.
      EXPECT_LE(static_cast<int>(text.size()), max) << language << ": line " << line << " is longer than " << max;
      // The check relies on FromCp1252 decoding a byte that Windows-1252 leaves unassigned as
      // U+FFFD.
      EXPECT_FALSE(catalog::FromCp1252(text).contains(QChar(0xFFFD)))
          << language << ": line " << line << " holds a byte Windows-1252 does not assign";
    }
  }
}

// Report only: prints, per language, how many shown lines have their own text. It fails only
// through the readers' own checks.
TEST(InterfaceTexts, TranslatedShare) {
  const auto program = ProgramMaxima();
  const auto catalogue = ReadCatalogue();
  for (const char* language : kLanguages) {
    int own = 0;
    if (std::string(language) == "cas") {
      // For Castilian, a shown line counts when its catalogue row has a non-empty text; the bool
      // adds as 0 or 1.
      for (const auto& [line, max] : program) own += catalogue.count(line) && !catalogue.at(line).cas.empty();
    } else {
      const auto translation = ReadTranslation(language);
      // For the other languages, a shown line counts when the translation holds a non-empty text
      // for it. For example, 150 of 200 lines prints 75 %.
      for (const auto& [line, max] : program) own += translation.count(line);
    }
    std::cout << "[ texts    ] " << language << ": " << own << " / " << program.size() << " shown lines in own words ("
              << (100.0 * own / static_cast<double>(program.size())) << " %)\n";
  }
}

}  // namespace

}  // namespace data_texts
