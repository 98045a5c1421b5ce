// Where FP titles are taught, as the three FP screens (Grado Medio, Grado Superior, FP Básica)
// ask it: the comarcas of Catalonia and the areas of Madrid with the area codes of their centres,
// the FP Básica tables, the provinces of a community, the centres of a community that teach one
// title, the centres of a province, comarca or Madrid region with their towns, the rows of the
// centre grid and the communities that get a star for a title.
//
// Texts are Windows-1252 bytes, one byte per character. Plain C++: no widgets.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalog/fp_medium_data.h"
#include "catalog/province_keys.h"
#include "catalog/readers.h"
#include "catalog/university_data.h"

namespace catalog {

// ------------------------------------------------------------------ comarcas and Madrid areas

struct ComarcaEntry {
  std::string name;  // comarcas 1..41: 20 characters; districts 42..: 30 characters
  std::string code;  // two-character area code
};

struct MadridArea {
  std::string name;  // 25 characters
  std::string code;  // two-character area code
  int region = 0;    // 1..28, the region of the Madrid map
};

struct FpGeography {
  static constexpr int kComarcas = 41;
  static constexpr int kMadridRegions = 28;
  static constexpr int kAreasPerRegion = 3;

  FpGeography();

  std::vector<ComarcaEntry> comarcas;  // entries 1..comarcaCount (41 comarcas, then the districts)
  int comarcaCount = 0;
  std::vector<MadridArea> madridAreas;  // entries 1..madridAreaCount
  int madridAreaCount = 0;
  // For each Madrid region 1..28 its area numbers in file order (at most three).
  std::array<std::vector<int>, kMadridRegions + 1> regionAreas;
  // Area code of each centre line of lu2 (Madrid) and lu4 (Catalonia); empty where there is none.
  std::array<std::vector<std::string>, 5> centreAreas;
  bool loaded = false;

  // Comarca or district entry v: its name without trailing blanks, and its code ("" outside).
  std::string ComarcaName(int v) const;
  std::string ComarcaCode(int v) const;
  // The district entries (42 onward) as the district list shows them, trailing blanks removed.
  std::vector<std::string> DistrictNames() const;
  // Region r of the Madrid map: its areas' names joined by " - " (trailing blanks removed), and
  // the code of its first area; both empty for a region without areas.
  std::string MadridRegionLabel(int r) const;
  std::string MadridRegionCode(int r) const;
  // The area code of centre line x of lu<list>; empty where it has none.
  std::string CentreArea(int list, int x) const;
};

// comarcas: 41 comarca lines (columns 3-4 the comarca number; letters there report "mal " + the
// line number and stop the reading), then the districts. Returns the entry count.
int ReadComarcas(Readers& readers, const std::string& path, FpGeography& geo);
// comarcasm: every line's columns 3-4 are its region (a bad one reports "mal " + the lines read
// before it and stops the reading); at most three areas are kept per region, more are reported.
int ReadMadridAreas(Readers& readers, const std::string& path, FpGeography& geo);
// The area codes of the Catalan centres of lu4 (from its first line of code "5" or "A" to the end)
// and of the Madrid centres of lu2 (from its first line of code "8" or "H" to the line before the
// first of code "D"): column 1 followed by column 45, with the city codes "A" and "H" counted as
// the province codes "5" and "8". Column 45 of those lines is blanked, so names show without it;
// column 1 is left as it is, so every province keeps its own centres.
void MakeAreaCodes(UniversityData& u, FpGeography& geo);
// The three above from `root`, once per run (later calls do nothing). A missing file gets the
// missing-file message and sets the start-up failure flag.
void LoadFpGeography(Readers& readers, const std::string& root, UniversityData& u, FpGeography& geo);

// ------------------------------------------------------------------ FP Básica tables

struct FpBasicData {
  TitleFile fpba;             // titles and family headers
  BlockFile asignaba;         // block n for line n of fpba
  PlaceSections datlugbasphp; // Básica titles taught at each centre of lu1..lu4
  bool loaded = false;
};
// fpba and asignaba from `folder` (data root + language folder), datlugbasphp from `root`; once
// per run. Missing files as above.
void LoadFpBasicFiles(Readers& readers, const std::string& folder, const std::string& root,
                      const std::array<int, 5>& centreCounts, FpBasicData& basic);

// The FP Básica screen's own copy of lu2: the file read again (width 60), with column 45 blanked
// from its first line beginning "8" up to the line before its first line beginning "D" (no other
// change: the Madrid city's centres keep their code "H"). Returns the line count; a missing file
// gets the missing-file message.
std::optional<int> ReadBasicCentreList2(Readers& readers, const std::string& path, ListTable& lu2);
// The blanking above on a list already read.
void BlankBasicAreaColumn(ListTable& lu2, int count);

// ------------------------------------------------------------------ the tables of a search

enum class FpLevel { Medio, Superior, Basica };

struct FpTables {
  const UniversityData& u;   // comunida, lu1..lu4, fp and the GS place table
  const FpMediumData& gm;    // fp2 and the GM place table
  const FpBasicData& basic;  // fpba and the Básica place table
  const FpGeography& geo;
  // A screen's own copy of centre list 2 (lu2), read in place of u's wherever a search reads list
  // 2; nullptr: u's.
  const ListTable* ownList2 = nullptr;
  int ownList2Count = 0;

  // Centre list 1..4 as the searches read it, and its line count.
  const ListTable& CentreLines(int list) const;
  int CentreLineCount(int list) const;
  const TitleFile& Titles(FpLevel level) const;
  const PlaceSections& Places(FpLevel level) const;
  // The titles of `level` taught at centre line x of lu<list>: count at 0, titles at 1..count;
  // nullptr outside the table.
  const PlaceSections::Row* CentreTitles(FpLevel level, int list, int x) const;
  // How many titles of `level` centre line x of lu<list> teaches.
  int CentreCount(FpLevel level, int list, int x) const;
  // Whether that centre teaches title t of `level`.
  bool Teaches(FpLevel level, int list, int x, int t) const;
  // A title's text without trailing blanks.
  std::string TitleText(FpLevel level, int t) const;
};

// ------------------------------------------------------------------ provinces of a community

struct CommunityProvinces {
  int community = 0;
  int first = 0;                        // province number in columns 1-2 of the community's line
  int count = 0;                        // at least 1
  std::vector<std::string> names;       // first 35 characters of each province's name
  std::vector<std::string> listNames;   // the same from column 3, cut to 55 (the province list)
  // The key of the d-th province (0-based).
  ProvinceKey Key(int d) const { return ProvinceKeyOf(first + d); }
};
// The provinces of community c (1..19): the province lines of `comunida` whose columns 1-2 are c,
// in file order; a community without any is its own single province.
CommunityProvinces ProvincesOf(const UniversityData& u, int community);

// The community's name as the sheets head it: columns 3-32 in upper case.
std::string CommunitySheetName(const UniversityData& u, int community);

// ------------------------------------------------------------------ grid rows

// One row of the centre grid: column 0 (at most 60 characters), column 1 (at most 65) and the
// title the row stands for (0 = none; a double-click opens it).
struct CentreRow {
  std::string text;
  std::string second;
  int title = 0;
};

// How the grid draws column 0 of a row.
enum class CentreRowKind { Heading, Separator, Item, Blank };
// "-" first: heading (maroon, white text); characters 3-5 "---": the separator rule (left to the
// grid); blank or empty: a plain row; anything else: a bullet and the text.
CentreRowKind KindOfRow(const std::string& text);

// The separator row between two levels of one centre.
inline const char* const kLevelSeparator = " -----";

// ------------------------------------------------------------------ title centre search

struct TitleSearchStyle {
  // The row after a province's centres: the GM screen leaves it empty, the GS screen puts 60
  // blanks in both columns.
  bool blanksInBothColumns = false;
};

// The centres of community `community` that teach title `title` of `level`, province by province
// (the provinces' centres in lu<first province's list>, in file order): with several provinces a
// heading "- " + name (padded to 35, then 7 blanks) before each province that has some, one row per
// centre (its name, columns 2-45, and its second column, 46-54) and a blank row after each province.
std::vector<CentreRow> TitleCentreRows(const FpTables& t, FpLevel level, int community, int title,
                                       TitleSearchStyle style = {});

// The communities with at least one centre teaching title `title` of `level` (index 1..19).
std::array<bool, 20> CommunitiesTeaching(const FpTables& t, FpLevel level, int title);

// ------------------------------------------------------------------ place centre list

struct PlaceSelection {
  enum class View { Province, Comarca, Madrid };
  View view = View::Province;
  ProvinceKey key;        // Province: the province's centre list and code
  int comarca = 0;        // Comarca: 1..41, or a district entry 42..
  int madridRegion = 0;   // Madrid: 1..28
};

// The centre list a selection reads: lu4 for a comarca, lu2 for Madrid, else the key's.
int SelectionList(const PlaceSelection& sel);

// The centres of a selection, as centre lines of SelectionList, in file order. A province keeps the
// centres with at least one title of `level`, or every centre with `allLevels`; a comarca or Madrid
// region keeps every centre of its area code (the grid then leaves out those with nothing to show).
std::vector<int> PlaceCentres(const FpTables& t, FpLevel level, const PlaceSelection& sel, bool allLevels);

// A town of a province: the run of consecutive centres with the same town key (the first 35
// characters of the name with a long key, else 17), and the index in the centres where it starts.
struct TownRun {
  std::string key;
  int start = 0;
};
std::vector<TownRun> TownRuns(const FpTables& t, int list, const std::vector<int>& centres, bool longKey);

struct PlaceRowOptions {
  bool allLevels = false;
  // Text line 263 (the FP Básica label of its rows in the all-levels grid).
  std::string basicaLabel;
  // The row after a centre: 60 blanks in column 0 (the Básica screen) or empty.
  bool blankRowOfBlanks = false;
};

struct PlaceRows {
  std::vector<CentreRow> rows;
  // For each centre of the input, the row of its heading (-1 when it was left out).
  std::vector<int> headingRow;
};
// The grid of a place: per centre a heading "-" + name with its second column, then its titles —
// one row per title of `level` carrying its title number; with allLevels "GS " + each GS title,
// the separator when there were any, the same with "GM ", then basicaLabel + " " + each Básica
// title, none carrying a title number — and a blank row. A centre with nothing under its heading is
// left out.
PlaceRows PlaceCentreRows(const FpTables& t, FpLevel level, int list, const std::vector<int>& centres,
                          const PlaceRowOptions& options);

// A grid row as a sheet line: the first 44 characters of column 0 followed by column 1, cut to 65.
std::string SheetLineOfRow(const CentreRow& row);

// ------------------------------------------------------------------ communities of a long sheet

// The communities a student picks for a sheet too long to print whole, in picking order, each
// once.
class CommunityChoice {
 public:
  // Adds community c (1..19); false when it was already picked or is outside 1..19.
  bool Add(int c);
  // Removes the i-th pick (0-based); false outside the list.
  bool RemoveAt(int i);
  void Clear();
  const std::vector<int>& Picked() const { return picked_; }
  bool Contains(int c) const { return c >= 1 && c <= 19 && flag_[static_cast<size_t>(c)]; }

 private:
  std::vector<int> picked_;
  std::array<bool, 20> flag_{};
};

}  // namespace catalog
