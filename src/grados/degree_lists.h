// Every list the degree screen shows, built from the university tables by plain functions: the
// branch list, the degrees of a branch, the four tree views, the universities of a degree, the
// universities of a community, the degrees of a university, the requirements summary, the profile
// and outlets, and the printed sheets. The screen only copies these into its widgets.
//
// Texts are Windows-1252 bytes. Text lines come through a LineText function (the screen passes
// its screen texts; tests pass whatever they like).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalog/data_notes.h"
#include "catalog/university_data.h"

namespace grados {

// Text line n of the language's text table, in Windows-1252.
using LineText = std::function<std::string(int)>;

// Bullet of the requirements summary: the bullet character and two blanks.
inline constexpr const char* kBullet = "\x95  ";

// ------------------------------------------------------------------------------ branches

inline constexpr int kBranches = 5;
inline constexpr int kAllDegrees = 6;  // the last row of the branch list

// The name of branch b (text line 514 + b), kept as a 60-character copy.
std::string BranchName(const LineText& text, int b);

// The rows of the branch list: the five branch names, then "all degrees" (text line 523).
std::vector<std::string> BranchListRows(const LineText& text);

// The icon drawn beside row r of the branch list.
int BranchImage(int row);

// One row of the degrees-of-a-branch grid.
struct DegreeRow {
  std::string name;   // the catalogue name (headings: the group's trimmed name)
  std::string mark;   // "+" when the degree has name variants
  int degree = 0;     // 0 for a heading
  bool heading = false;
};

// The degrees of branch b (1..5, 6 = all). Branches 1, 3, 4 and all degrees are grouped under
// the group names of carreranb (groups without such degrees get no heading, degrees without a
// group are left out); branches 2 and 5 are flat lists in degree order.
std::vector<DegreeRow> BranchDegrees(const catalog::UniversityData& u, int branch);

// The hint of a degree row with name variants: four blanks, text line 538 and a line break, then
// "-" and each variant's name with a line break. Empty when the degree has no variants.
std::string VariantHint(const catalog::UniversityData& u, int degree, const LineText& text);

// ------------------------------------------------------------------------------ trees

struct TreeNode {
  std::string text;
  int degree = 0;       // 0 for a heading
  bool heading = false;
  std::vector<TreeNode> children;
};
using DegreeTree = std::vector<TreeNode>;

// Top-level degrees without a group; a heading per group ("name (count)") with its degrees.
DegreeTree TreeByGroup(const catalog::UniversityData& u);
// Every degree at the top level; with nonCastilian, stably sorted on the first 10 characters.
DegreeTree TreeAlphabetical(const catalog::UniversityData& u, bool nonCastilian);
// A heading per itinerary 1..11 (itinerary 12's degrees join the node of 11): the degrees whose
// first itinerary is it, then those whose second itinerary is it.
DegreeTree TreeByItinerary(const catalog::UniversityData& u);
// A heading per activity (but 23 and 24): the degrees leading to a profession of that activity.
DegreeTree TreeByActivity(const catalog::UniversityData& u);

// The degree of every node by its absolute index (depth first, as the tree shows them).
std::vector<int> NodeDegrees(const DegreeTree& tree);

// The sort key of the alphabetical view: the first 10 characters, letter case and accents folded.
std::string AlphabeticalKey(const std::string& name);

// ------------------------------------------------------------------------------ detail grid

// A two-column row of the detail grid.
struct GridRow {
  std::string text;  // column 0
  std::string mark;  // column 1
};

// Splits a line whose last four characters are a mark: column 0 is the line without them (cut to
// col0Max characters when positive), column 1 a blank and the four characters.
GridRow SplitMarkLine(const std::string& line, int col0Max = 0);

// ------------------------------------------------------------------------------ where to study

inline constexpr int kCommunities = 19;

// The cut-off marks are illustrative: every list and sheet that shows them says so in one line
// (catalog::kMarksNote, catalog::kDoubleMarksNote).
using catalog::kDoubleMarksNote;
using catalog::kMarksNote;
// The marks' heading row: the note, then "Not." over the marks column.
std::string MarksHeading(const LineText& text);

// The universities of a degree, grouped by community.
struct DegreeUniversities {
  // The list entries 1..n (index 0 is entry 1): the title row ("-" and 17 blanks followed by text
  // line 593), the marks' heading row (the note that the marks are illustrative, text line
  // kMarksNote, then "Not."), then per community with places a heading "- " + name and its places
  // as "<" + name + the four-character mark.
  std::vector<std::string> entries;
  std::array<int, kCommunities + 1> headingRow{};  // grid row of community c's heading, 0 = none
  std::array<bool, kCommunities + 1> highlight{};  // communities marked on the star map
};
DegreeUniversities UniversitiesOfDegree(const catalog::UniversityData& u, int degree, const LineText& text);

// The rows of the detail grid for those entries.
std::vector<GridRow> UniversityGridRows(const std::vector<std::string>& entries);

// The community a map click stands for: 18 and 19 are taken as 1.
int ClickedCommunityFor(int region);

inline constexpr int kMaxCommunityPlaces = 40;

// The universities of a community (at most 40), or text line 292 alone (place 0) when none.
struct CommunityUniversities {
  std::string title;              // the community's name
  std::vector<std::string> rows;  // names (trailing blanks removed)
  std::vector<int> places;        // place of each row
};
CommunityUniversities UniversitiesOfCommunity(const catalog::UniversityData& u, int community, const LineText& text);

inline constexpr int kRegroupAbove = 15;

// The degrees of a university: the marks note first, then "<" + name at that university (55
// characters) + mark, in degree order, regrouped under branch headings when there are more than
// 15; then its double degrees under their heading and their own note.
struct UniversityDegreeList {
  std::vector<std::string> lines;
  std::vector<int> degreeOfRow;  // 0 for headings and double-degree rows
};
UniversityDegreeList DegreesOfUniversity(const catalog::UniversityData& u, int place, const LineText& text);

// The grid rows of a university's list: column 0 the first 55 characters of the line.
std::vector<GridRow> UniversityDegreeGridRows(const std::vector<std::string>& lines);

// ------------------------------------------------------------------------------ details

struct CutOffSummary {
  int count = 0;         // real marks (above 11)
  double average = 0;    // in tenths
  bool highAverage = false;
  bool lowAverage = false;
  bool someHigh = false;
};
CutOffSummary ComputeCutOffSummary(const catalog::DegreePlaces& places);

// The average as the summary writes it: divided by 10, one decimal, three characters ("6.7").
std::string AverageText(double averageTenths);

// The requirements summary of a degree (each line at most 60 characters). With `catalogue`, the
// summary stops after text line 730, as the catalogue of titles wants it. Without
// `weightingsButton` (the screen cannot show the weighting tables yet) the two lines that send the
// student to that button are left out.
std::vector<std::string> RequirementsSummary(const catalog::UniversityData& u, int degree, const LineText& text,
                                             bool catalogue = false, bool weightingsButton = true);

enum class ProfileColour { Maroon, Green };

struct ProfileParagraph {
  std::string text;
  bool title = false;
  bool heading = false;
  bool bullet = false;
  ProfileColour colour = ProfileColour::Maroon;  // the colour current when it is added (always bold)
  std::vector<std::pair<int, int>> redWords;     // (start, length) of the words shown in red
};

// The profile and outlets of a degree from the lines of grados.txt: the section's title, then its
// paragraphs. Empty when the degree has no (closed) section.
std::vector<ProfileParagraph> ProfileParagraphs(const std::vector<std::string>& lines, int code);

// Whole-word, case-insensitive occurrences of "profesiones", "ocupación" and "trabajar".
std::vector<std::pair<int, int>> RedWords(const std::string& text);

// ------------------------------------------------------------------------------ sheets

struct Sheet {
  std::string title;               // entry 0
  std::vector<std::string> lines;  // entries 1..n
  std::vector<int> bold;           // line numbers (1-based) printed bold
};

// The printed list of a university's degrees: title text line 289 + ": " + the university; a
// column heading; one line per grid row, column 0 padded to 50 followed by column 1.
Sheet UniversityListSheet(const std::string& universityName, const std::vector<GridRow>& rows, const LineText& text);

// The degree sheet: the universities, the requirements summary, and the profile wrapped to the
// sheet's 65 characters.
Sheet DegreeSheet(const catalog::UniversityData& u, int degree, const std::vector<ProfileParagraph>& profile,
                  const LineText& text);

// Wraps a text at blanks into lines of at most `width` characters.
std::vector<std::string> WrapText(const std::string& text, int width);

}  // namespace grados
