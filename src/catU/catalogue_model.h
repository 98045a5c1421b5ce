// The catalogue of titles without its widgets: for one of the 26 professional families, every
// study of that family across the system in five lists (university degrees, Grado Superior, Grado
// Medio and FP Básica titles, professional certificates), the short summary of an entry, the
// printed sheet of the five lists, and which screen opens an entry at its own title.
//
// Texts are Windows-1252 bytes; text lines come through a LineText function.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/tables.h"
#include "catalog/university_data.h"
#include "certifiU/certificate_data.h"
#include "catalog/fp_medium_data.h"
#include "catalog/fp_places.h"

namespace catu {

using LineText = std::function<std::string(int)>;
// The degree screen's requirements summary of a degree, cut where the catalogue wants it.
using DegreeSummary = std::function<std::vector<std::string>(int degree)>;

inline constexpr int kFamilies = 26;

// The five lists, in screen order (ListCat1..ListCat5).
enum class Level { Degrees = 0, Superior, Medio, Basica, Certificates };
inline constexpr int kLevels = 5;

// Caption text line of each list's label (also its bold heading on the sheet).
inline constexpr std::array<int, kLevels> kLevelCaptions = {299, 47, 113, 263, 580};

// Text lines of the screen.
inline constexpr int kWindowCaption = 338;
inline constexpr int kFamiliesCaption = 575;   // LabelFami
inline constexpr int kHelpFirst = 578;         // LabelAyu0: 578 + " " + 442, cut to 61
inline constexpr int kHelpSecond = 442;
inline constexpr int kCloseCaption = 13;       // botcerrar
inline constexpr int kBackCaption = 82;
inline constexpr int kPrintCaption = 36;
inline constexpr int kOpenCaption = 407;       // the summary's button that opens the entry's screen
inline constexpr int kSheetTitle = 103;

// The lines that point a family to the artistic or sports teachings, which have no list here.
struct FamilyNote {
  char family;
  int superiorLine;  // added at the end of the Grado Superior list
  int medioLine;     // added at the end of the Grado Medio list
};
inline constexpr std::array<FamilyNote, 2> kFamilyNotes = {{{'1', 181, 182}, {'5', 176, 177}}};

// One row of a list. A note row stands for no title: it is drawn apart and opens nothing.
struct Entry {
  std::string text;   // as shown
  int target = 0;     // degree number, fp / fp2 / fpba title number, certifica line; 0 = none
  bool note = false;
};

// A line of a summary: headings are drawn in navy, the rest in black.
struct SummaryLine {
  std::string text;
  bool heading = false;
};

struct Sheet {
  std::string title;               // entry 0
  std::vector<std::string> lines;  // entries 1..n
  std::vector<int> bold;           // line numbers (1-based) printed bold
};

// The tables the catalogue reads; all loaded by the screens created before it.
struct CatalogueTables {
  const catalog::UniversityData& u;          // familias, carreran with the degrees' families, fp,
                                             // datfpsphp, reqfp, asignafp
  const catalog::FpMediumData& gm;           // fp2, datfpmphp, asignagm
  const catalog::FpBasicData& basic;         // fpba and its family headers, asignaba
  const certifi::CertificateData& certificates;  // certifica, certificah (renumbered)
  const catalog::FixedTable& informa;        // informa_l
  const int& informaCount;
};

// Family k's character: "1".."9" for 1..9, "A".."Q" for 10..26; ' ' outside.
char FamilyChar(int family);
// The family number of a family character; 0 when it names none.
int FamilyNumber(char familyChar);

// The five lists of a family, each in file order. Titles of a level whose title file has no
// family of that number (a short fpba) leave the list empty.
struct FamilyLists {
  int family = 0;
  std::array<std::vector<Entry>, kLevels> lists;
  const std::vector<Entry>& operator[](Level level) const { return lists[static_cast<size_t>(level)]; }
};
FamilyLists BuildFamilyLists(const CatalogueTables& t, int family, const LineText& text);

// What the catalogue shows for an entry; empty for a note row or a row outside the list.
std::vector<SummaryLine> EntrySummary(const CatalogueTables& t, const FamilyLists& lists, Level level, int row,
                                      const LineText& text, const DegreeSummary& degreeSummary);

// The sheet of a family: title text line 103 + ": " + the family's name; for each list with rows
// an empty line, the list's caption (bold) and its rows, titles after " -".
Sheet FamilySheet(const CatalogueTables& t, const FamilyLists& lists, const LineText& text);

// ---------------------------------------------------------------- the screen's state

class CatalogueModel {
 public:
  CatalogueModel(CatalogueTables tables, LineText text, DegreeSummary degreeSummary);

  // The 26 family rows of ListFam (familias lines 1-26 from column 2) and their icons.
  std::vector<std::string> FamilyRows() const;
  static int FamilyIcon(int family);

  // ListFamClick with a 0-based row: the family's five lists; the summary closes.
  void PickFamily(int row);
  int Family() const { return lists_.family; }
  char FamilyCharacter() const { return FamilyChar(lists_.family); }
  const FamilyLists& Lists() const { return lists_; }
  const std::vector<Entry>& List(Level level) const { return lists_[level]; }

  // A click on a row: true when the summary opens (a note row or no row does nothing).
  bool ClickEntry(Level level, int row);
  bool SummaryOpen() const { return summaryOpen_; }
  Level SummaryLevel() const { return summaryLevel_; }
  int SummaryRow() const { return summaryRow_; }
  const std::vector<SummaryLine>& Summary() const { return summary_; }
  // botcerrar, or a click on the background.
  void CloseSummary();

  // The entry whose screen "more information" (or a double click) opens: the level and its
  // title, degree or certificate; nullopt for a note row or no row.
  struct Opening {
    Level level;
    int target;
  };
  std::optional<Opening> EntryToOpen(Level level, int row) const;

  // The sheet of the family on view; nullopt before a family is picked.
  std::optional<Sheet> BuildSheet() const;

 private:
  CatalogueTables t_;
  LineText text_;
  DegreeSummary degreeSummary_;
  FamilyLists lists_;
  bool summaryOpen_ = false;
  Level summaryLevel_ = Level::Degrees;
  int summaryRow_ = -1;
  std::vector<SummaryLine> summary_;
};

}  // namespace catu
