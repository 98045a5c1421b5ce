// The tables the degree screen loads when it is created: the university files (degrees, groups,
// name variants, subjects, places and cut-off marks, communities, universities, double degrees),
// and the FP and questionnaire files it is the first screen to need. Loading runs in two halves,
// the language folder first and the data root second, so that the screen can stop in between
// when a testing reader has set the start-up failure flag.
//
// Texts are Windows-1252 bytes (std::string), one byte per character. Every table has a fixed
// capacity, allocated with the object, and is indexed from 1 like the files' line numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/questionnaire_tables.h"
#include "catalog/readers.h"
#include "catalog/tables.h"

namespace catalog {

// ------------------------------------------------------------------------------------- degrees

// One line of datgradosphp.
struct DegreeRecord {
  int branch = 0;                    // 1..5; its name is text line 514 + branch
  int group = 0;                     // line of carreranb; 0 = no group
  int itinerary1 = 0;                // line of itinerar, 1..12
  int itinerary2 = 0;                // a second itinerary; 0 = none
  std::array<int, 4> professions{};  // lines of profesio; 0 = none
  int family = 0;                    // line of familias
  int code = 0;                      // 1..999, key in grados.txt and dobles
  std::array<int, 4> subjects{};     // lines of materiasp; 0 = none; 50 = no subject of its own
};

// The three datcarnphp rows of a degree: byte 0 of each is its count K (0..100), bytes 1..K the
// values (places, cut-off marks, name variants).
struct DegreePlaces {
  static constexpr int kMaxPlaces = 100;
  using Row = std::array<std::uint8_t, kMaxPlaces + 1>;
  Row places{};
  Row marks{};
  Row variants{};

  // Positions of the place lists and variants (block 1's count).
  int Count() const { return places[0]; }
  // Positions of the cut-off statistics (block 2's count).
  int MarkCount() const { return marks[0]; }
  int Place(int i) const { return At(places, i); }
  int Mark(int i) const { return At(marks, i); }
  int Variant(int i) const { return At(variants, i); }

 private:
  static int At(const Row& row, int i) { return i >= 1 && i <= kMaxPlaces ? row[static_cast<size_t>(i)] : 0; }
};

// The distinct non-zero name variants of a degree, in order of first appearance.
struct VariantSet {
  static constexpr int kCapacity = 15;
  std::array<int, kCapacity + 1> variants{};  // entries 0..count-1
  int count = 0;
  bool Empty() const { return count == 0; }
  bool Contains(int v) const;
};

// ------------------------------------------------------------------------------ places, doubles

// One line of lugar.
struct Place {
  int community = 0;
  std::string name;  // columns 3-37, as read
  std::string web;   // columns 38-137 without trailing blanks, no "http://www." prefix
};

struct DoubleDegree {
  int first = 0;     // degree numbers; 0 when the code matches no degree
  int second = 0;
  std::string mark;  // four characters; " -  " when the file leaves it blank
};

struct DoubleUniversity {
  static constexpr int kCapacity = 50;
  int community = 0;
  std::string name;  // kept to 40 characters
  int count = 0;
  std::array<DoubleDegree, kCapacity + 1> degrees{};  // entries 1..count
};

// The double degrees per university; header h describes the same university as line h of lugar.
struct DoubleDegreeTable {
  static constexpr int kCapacity = 200;
  DoubleDegreeTable() : universities(kCapacity + 1) {}
  std::vector<DoubleUniversity> universities;  // entries 1..count
  int count = 0;
  // The university of header h, or nullptr when there is none.
  const DoubleUniversity* Header(int h) const { return h >= 1 && h <= count ? &universities[static_cast<size_t>(h)] : nullptr; }
};

// ---------------------------------------------------------------------------------- FP tables

// A title file (fp, fp2, fpba) with its family headers and section markers.
struct TitleFile {
  ListTable lines;                 // entries 1..count, 60 characters
  int count = 0;
  ListTable headerNames;           // header h's name (from column 2), entries 1..headerCount
  std::vector<int> headerLines;    // header h at index h - 1, then the sentinel count + 1
  int headerCount = 0;
  int secondSection = 0;           // first line whose second character is "|"; 0 = none
  int thirdSection = 0;            // first line whose second character is "!"; 0 = none
  int headersBeforeSecond = 0;     // family headers before the first "|" header
};

// asignagm, asignafp, asignaba: 26-line blocks, block n for title line n; records 1..25.
struct BlockFile {
  static constexpr int kRecords = 25;
  static constexpr int kBlocks = 200;
  static constexpr int kLines = 5000;
  BlockFile() : blocks(kBlocks + 1) {}
  std::vector<std::array<std::string, kRecords + 1>> blocks;  // [block][record], 60 characters
  int count = 0;
  int lineCount = 0;  // lines of the file
};

// asignaot: 51-line blocks, block n for line n of otros; records 1..50.
struct OtherStudiesFile {
  static constexpr int kRecords = 50;
  static constexpr int kBlocks = 50;
  static constexpr int kLines = 2500;
  OtherStudiesFile() : blocks(kBlocks + 1) {}
  std::vector<std::array<std::string, kRecords + 1>> blocks;
  int count = 0;
};

// activida as the degree screen reads it: the activity's text (columns 6-60) and its code.
struct ActivityTable {
  ListTable names;    // entries 1..count
  ListTable codes;    // four characters each
  int count = 0;
};

// familias: the 26 families and the raw group lines (31-39 GM/GS, 40-48 FP Básica).
struct FamilyTable {
  static constexpr int kFamilies = 26;
  ListTable lines;    // the file as read, first 60 characters of each line
  int lineCount = 0;
  int count = kFamilies;
  // Family k's name (columns 2-60, trailing blanks removed) and its one-character code.
  std::string Name(int k) const;
  char Code(int k) const;
};

// A ";" number file of FP titles (datfpsphp, datfpmphp): row k = line k, fields 0..width-1.
struct TitleRows {
  static constexpr int kRows = 200;
  static constexpr int kFields = 24;
  TitleRows() : rows(kRows + 1) {}
  std::vector<std::array<int, kFields>> rows;
  int count = 0;
  int lineCount = 0;  // lines of the file
};

// A place file (datluggsphp, ...): four sections following lu1..lu4; row x of section s holds a
// count n (0..25) and n title numbers. Each section holds the rows read (kRows at most, the limit
// the reader enforces); a row never stored reads as a row of zeros.
struct PlaceSections {
  static constexpr int kRows = 1100;
  static constexpr int kTitles = 25;
  using Row = std::array<int, kTitles + 1>;
  std::array<std::vector<Row>, 5> sections;  // sections 1..4, entry 0 unused
  // Row x of section s, or a row of zeros.
  const Row& RowAt(int s, int x) const {
    static const Row none{};
    if (s < 1 || s > 4 || x < 1) return none;
    const auto& rows = sections[static_cast<size_t>(s)];
    return x < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(x)] : none;
  }
  // Row x of section s to write, the section grown to it (x up to kRows).
  Row& At(int s, int x) {
    auto& rows = sections[static_cast<size_t>(std::clamp(s, 1, 4))];
    const size_t i = static_cast<size_t>(std::clamp(x, 1, kRows));
    if (i >= rows.size()) rows.resize(i + 1, Row{});
    return rows[i];
  }
  std::array<int, 5> counts{};
  int lineCount = 0;  // lines of the file
};

// ------------------------------------------------------------------------------- the whole lot

struct UniversityData {
  static constexpr int kMaxDegrees = 350;
  static constexpr int kMaxPlaces = 400;
  static constexpr int kCommunities = 19;
  static constexpr int kSubjects = 100;
  static constexpr int kCommunityWebs = 20;

  UniversityData();

  // Set when the degree screen's loading has run (at its place in the start-up order, whether or
  // not its widgets were built then), so that it runs once.
  bool loaded = false;

  // Language folder (steps 1-13).
  std::vector<std::string> subjects;  // materiasp, entries 1..subjectCount, up to 70 characters
  int subjectCount = 0;
  ListTable degrees;                  // carreran; entry 0 is set by the screen to its title
  int degreeCount = 0;                // N
  RowTable variants;                  // carrenue: variant v is entry v - 1
  int variantCount = 0;
  ListTable groups;                   // carreranb
  int groupCount = 0;
  ListTable otherStudies;             // otros, width 55
  int otherStudiesCount = 0;
  ListTable itineraries;              // itinerar, width 60; count fixed at 12
  int itineraryCount = 0;
  TitleFile fp;                       // fp (Grado Superior titles)
  ListTable requirements;             // reqfp, width 55
  int requirementCount = 0;
  BlockFile fpSubjects;               // asignafp
  OtherStudiesFile otherStudiesTexts; // asignaot
  ActivityTable activities;           // activida
  FamilyTable families;               // familias
  ColumnTables columns;               // profesio (names and codes)

  // Data root (steps 14-28).
  ListTable communities;              // comunida, width 55: 1..19 communities, 20.. provinces
  int communityLineCount = 0;
  std::vector<Place> places;          // lugar, entries 1..placeCount
  int placeCount = 0;
  std::vector<std::string> communityWebs;  // comuint, entries 1..communityWebCount
  int communityWebCount = 0;
  std::array<ListTable, 5> centres;   // lu1..lu4 at 1..4
  std::array<int, 5> centreCounts{};
  GroupTable qualityGroups;           // cuestiocua
  GroupTable interestGroups;          // cuestioint
  GroupTable esoGroups;               // cuestioESO
  std::vector<DegreePlaces> degreePlaces;  // datcarnphp, entries 1..350
  int itineraryLineCount = 0;         // lines of itinerar
  std::vector<VariantSet> variantSets;     // entries 1..350
  std::vector<DegreeRecord> records;       // datgradosphp, entries 1..350
  std::vector<int> branchOfDegree;         // copy of each record's branch, entries 1..350
  TitleRows fpRows;                   // datfpsphp
  PlaceSections fpPlaces;             // datluggsphp
  DoubleDegreeTable doubles;          // dobles

  // --- lookups

  bool ValidDegree(int d) const { return d >= 1 && d <= degreeCount; }
  // The catalogue name (60 characters as stored) and the name shown (trimmed).
  const std::string& DegreeName(int d) const { return degrees[d]; }
  std::string DegreeLabel(int d) const;
  const DegreeRecord& Record(int d) const;
  const DegreePlaces& PlacesOf(int d) const;
  const VariantSet& VariantsOf(int d) const;
  // Variant v of carrenue (60 characters), empty outside 1..variantCount.
  const std::string& VariantName(int v) const;
  // The variant under which place p teaches degree d: the block-3 value at the first position
  // where block 1 holds p, 0 when it is 0 or p does not teach d (the catalogue name is used).
  // d must be 1..350; anything else gives 0.
  int VariantAt(int d, int p) const;
  // The name degree d has at place p: the variant when there is one, else the catalogue name.
  const std::string& NameAt(int d, int p) const;
  // The first degree, in degree order, whose Code is the given one; 0 when none.
  int DegreeByCode(int code) const;
  // Places of lugar, in line order, whose community is c; at most `limit` of them.
  std::vector<int> PlacesOfCommunity(int c, int limit = kMaxPlaces) const;
  const Place& PlaceAt(int p) const;
  // Community c's name from column 3 (55-character line), trimmed; empty outside 1..19.
  std::string CommunityName(int c) const;
  // A place's community, 0 outside the table.
  int CommunityOfPlace(int p) const { return PlaceAt(p).community; }
};

// The key of a degree in grados.txt and dobles: the code written in three characters,
// right-aligned with blanks (57 -> " 57").
std::string CodeKey(int code);

// The four characters shown for a cut-off mark in tenths: the byte in three characters,
// right-aligned, with a comma before the last digit (95 -> " 9,5", 123 -> "12,3"); 10, which
// stands for "no cut-off mark", is shown as "  - ".
std::string CutOffText(int mark);

// ------------------------------------------------------------------------------------ loading

// Steps 1-13: materiasp, carreran, carrenue, carreranb, otros, itinerar, fp (list, then its
// headers), reqfp, asignafp, asignaot, activida, familias, profesio, all from `folder` (the data
// root followed by the language folder). Testing readers report a missing file and set the
// start-up failure flag, and loading goes on; the others throw DataError.
void LoadLanguageFiles(Readers& readers, const std::string& folder, UniversityData& u);

// Steps 14-28: comunida, lugar, comuint, lu1-lu4, cuestiocua, cuestioint, cuestioESO, datcarnphp
// (then the variant sets), datgradosphp (then the branch copies), datfpsphp, datluggsphp, dobles,
// all from `root`. Same failure rules.
void LoadRootFiles(Readers& readers, const std::string& root, UniversityData& u);

// --- the small readers, one per file (each also used on its own by the tests)

// materiasp: line s stored as read, up to 70 characters; lines past the capacity are reported.
// Throws DataError when missing.
int ReadSubjects(Readers& readers, const std::string& path, UniversityData& u);
// lugar. Throws DataError when missing or when columns 1-2 of a line are not a number.
int ReadPlaces(Readers& readers, const std::string& path, UniversityData& u);
// comuint: columns 15.. (100 characters) without trailing blanks, at most 20 lines.
int ReadCommunityWebs(Readers& readers, const std::string& path, UniversityData& u);
// datcarnphp into the three blocks, then the variant sets. Throws DataError when missing, when the
// file does not have three lines per degree of carreran (blank lines after the last block aside),
// when a piece is not an integer, a count is outside 0..100 or its values are missing, or a value
// is outside 0..255. Place and variant numbers outside lugar and carrenue, and the three lines of
// a degree with different counts, are reported in one message for the file.
void ReadDegreePlaces(Readers& readers, const std::string& path, UniversityData& u);
// The variant sets from block 3; a degree with more distinct variants than a set holds is reported
// (one message for the file, naming the degrees whose names are dropped).
void DeriveVariantSets(UniversityData& u, Reporter& reporter, const std::string& path = "datcarnphp");
// datgradosphp: fourteen integers per degree. Throws DataError when missing, shorter than the
// degree count, or when one of the fourteen pieces is missing or not an integer.
void ReadDegreeRecords(Readers& readers, const std::string& path, UniversityData& u);
// dobles. False (after the missing-file message and the failure flag) when the file is missing.
bool ReadDoubleDegrees(Readers& readers, const std::string& path, UniversityData& u);
// The list and headers of a title file (two reads of the file).
bool ReadTitleFile(Readers& readers, const std::string& path, TitleFile& file);
// Block files. False (after the missing-file message) when missing.
bool ReadBlockFile(Readers& readers, const std::string& path, BlockFile& file);
bool ReadOtherStudiesFile(Readers& readers, const std::string& path, OtherStudiesFile& file);
// activida: codes into their own table, the text replacing the line.
bool ReadActivities(Readers& readers, const std::string& path, ActivityTable& table);
// A ";" number file of titles: the first `fields` integers of each line (the rest stay 0).
bool ReadTitleRows(Readers& readers, const std::string& path, TitleRows& rows, int fields);
// A place file split into the four sections of the centre lists.
bool ReadPlaceSections(Readers& readers, const std::string& path, const std::array<int, 5>& sectionLines,
                       PlaceSections& sections);

// ------------------------------------------------------------------------------ grados.txt

// The lines of grados.txt: from the language folder, else from the data root. No value when
// neither has it.
std::optional<std::vector<std::string>> ReadProfileFile(const std::string& root, const std::string& languageFolder);

// The text of a degree's section: the title first, then its lines up to the next line holding
// "<<" (lines beginning "<<" skipped). No value when there is no section for the code or it is
// not followed by a line holding "<<".
std::optional<std::vector<std::string>> FindProfileSection(const std::vector<std::string>& lines, int code);

// The ten section headings, compared trimmed and ignoring case.
bool IsProfileHeading(std::string_view line);

}  // namespace catalog
