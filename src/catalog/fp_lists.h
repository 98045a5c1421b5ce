// The lists the three FP title screens (Grado Medio, Grado Superior, FP Básica) build the same
// way: the family groups of `familias`, a family header's name and titles, the icons of group and
// family rows, the tagged requirement texts of informa_l, a title's block records, the headings of
// a title sheet and the row a town's centres start at in the grid.
//
// Texts are Windows-1252 bytes. Plain C++: no widgets.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/fp_places.h"
#include "catalog/tables.h"
#include "catalog/university_data.h"

namespace catalog {

inline constexpr int kFamilyGroups = 9;
// The first line of the groups in familias: Grado Medio and Superior, and FP Básica.
inline constexpr int kGroupLinesMedium = 31;
inline constexpr int kGroupLinesBasic = 40;

struct FamilyGroup {
  std::string name;              // columns 7-60, trimmed at both ends
  std::array<int, 3> headers{};  // family-header numbers of the screen's title file; 0 = none
};
// The nine groups of familias from line `firstLine` on (entry 0 unused); a number that is not
// numeric reads as 0.
std::array<FamilyGroup, kFamilyGroups + 1> ReadFamilyGroups(const FamilyTable& families, int firstLine);

// Header h's name as shown: from column 2, a section marker ("|" or "!") dropped, trailing blanks
// removed; empty outside the headers.
std::string HeaderShown(const TitleFile& file, int header);

// The rows of a group's family list: row 0 the way back (`backRow`), then the group's families;
// group 1 also the last header of the file (the sports teachings), group 6 also every header from
// the first "|" one to the second-to-last (the arts). `rowFamily` is each row's header (0 for row
// 0); `tall` says the list needs its full height (groups 1 and 6).
struct FamilyRows {
  std::vector<std::string> rows;
  std::vector<int> rowFamily;
  bool tall = false;
};
FamilyRows FamilyRowsOfGroup(const TitleFile& file, const FamilyGroup& group, int g, const std::string& backRow);

// The title lines of header h: the lines strictly between it and the next header (the last
// header's run to the end of the file).
std::vector<int> TitlesOfHeader(const TitleFile& file, int header);

// The titles' texts without trailing blanks.
std::vector<std::string> TitleTexts(const TitleFile& file, const std::vector<int>& titles);

// The icon of the main menu's icon list for a family header 1..26; `outside` for any other number.
int FamilyIcon(int family, int outside);
// The icon of a group row (0-based) of the Grado Medio and Superior groups; 1 outside.
int GroupIcon(int row);

// Labeltitulo over a family's titles: the family's name + " - " + `titlesWord` + "..." when the
// family has titles, else the name + " - " + `noneWord`.
std::string FamilyTitlesLabel(const std::string& familyName, bool hasTitles, const std::string& titlesWord,
                              const std::string& noneWord);

// The texts of informa_l (columns 3-60, trailing blanks removed) whose two-character tag is `tag`,
// in file order.
std::vector<std::string> TaggedTexts(const FixedTextTable& informa, int count, std::string_view tag);

// Records from..to of block `title` of a block file, trailing blanks removed; nothing outside the
// blocks read.
std::vector<std::string> BlockRecords(const BlockFile& file, int title, int from, int to);
// The same with the blank records at its end dropped.
std::vector<std::string> BlockRecordsTrimmed(const BlockFile& file, int title, int from, int to);

// A sheet's section heading: "** " + the text (trailing blanks removed, cut to `textMax`) + " **".
std::string SheetHeading(const std::string& text, int textMax);

// Windows-1252 upper case (ASCII and the accented letters of the upper half).
std::string UpperText(std::string_view text);

// The grid row a town's centres start at: the heading of the first centre of town `chosenTown`
// (1-based) that has one in the grid; 0 when there is none.
int TownTopRow(const std::vector<TownRun>& towns, int chosenTown, const PlaceRows& rows);

// The communities that get a star for a title of `level`: the highlight flags 1..19.
inline std::array<bool, 20> StarsFor(const FpTables& t, FpLevel level, int title) {
  return CommunitiesTeaching(t, level, title);
}

}  // namespace catalog
