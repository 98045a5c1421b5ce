// The Grado Superior screen without its widgets: the start panel, the family groups, families and
// titles of fp, the title menu with its visited buttons, the requirements, subjects and access
// lists, where a title is taught (the map, a community's centres), the places path (community,
// province, town, centres at one or all levels), the title sheet and the places sheet, and the
// way back. The screen copies View() into its widgets after every call.
//
// Texts are Windows-1252 bytes; text lines come through a LineText function.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalog/fp_lists.h"
#include "catalog/fp_places.h"
#include "catalog/tables.h"
#include "catalog/university_data.h"

namespace superior {

using LineText = std::function<std::string(int)>;

inline constexpr int kGroups = 9;
inline constexpr int kCommunities = 19;
inline constexpr int kPlainList = 1001;      // DetailMarker of a list without heading
inline constexpr int kSubjectsMarker = 100;  // DetailMarker of the subjects list
inline constexpr int kTallFamilyList = 301;
inline constexpr int kShortFamilyList = 202;
inline constexpr int kSheetLimit = 150;      // body lines above which a student picks communities
// The text line that says the centre lists are illustrative: under the centre grid and at the end
// of every sheet that lists centres (nothing while the line is empty).
inline constexpr int kCentresNoteLine = 963;

// The buttons of the title menu, in the order of their visited flags.
enum MenuButton { kWhere, kRequirements, kSubjects, kAccess, kPrint, kAnotherTitle, kStatistics, kMenuButtons };

// ---------------------------------------------------------------- lists, as plain functions

// The groups (familias lines 31-39), headers' names and titles, and the icons are the FP screens'
// shared lists (catalog/fp_lists.h).
using catalog::FamilyGroup;
using catalog::HeaderShown;

using catalog::FamilyRows;
// The families of group g (1..9): its headers; group 1 also the last header of fp (the sports
// teachings), group 6 also every header from the first "|" one to the second-to-last.
FamilyRows FamiliesOfGroup(const catalog::TitleFile& fp, const FamilyGroup& group, int g, const LineText& text);


// Title t's requirements: its reqfp lines (datfpsphp fields 4-16), then for a title before the
// second section of fp the LOMCE access block (text line 438 and the informa_l texts tagged "18").
std::vector<std::string> RequirementLines(const catalog::UniversityData& u, const catalog::FixedTable& informa,
                                          int informaCount, int title, const LineText& text);
// Title t's subjects: "     " + text line 271, the records of its asignafp block (an empty line
// before record 6 when record 5 is not blank), trailing blank lines removed while more than 14 lines
// remain.
std::vector<std::string> SubjectLines(const catalog::UniversityData& u, int title, const LineText& text);
// Text lines 711 to 715.
std::vector<std::string> AccessLines(const LineText& text);

// How a row of listSelFP is drawn.
struct DetailRowStyle {
  bool heading = false;  // filled in the panel colour
  bool bullet = false;
  std::string text;      // as written
};
std::vector<DetailRowStyle> DetailStyles(const std::vector<std::string>& rows, int marker);

struct Sheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;  // 1-based line numbers
};

// The family a title's charts open on: datfpsphp field 23, 5 when it is 0.
int ChartFamily(const catalog::UniversityData& u, int title);

// ---------------------------------------------------------------- the screen

// Everything the widgets show.
struct View {
  bool labelFP1 = false, panelFP = false;
  bool panelSel = false, panelSelTit = false, panelCarSel = false;
  std::string panelSelTitText, panelCarSelText;
  bool listPreFam = false;
  int listPreFamHeight = kTallFamilyList;
  bool groupLevel = true;
  std::vector<std::string> preFamRows;
  std::vector<int> preFamIcons;      // icon of each row in the main menu's icon list
  int preFamSelected = -1;
  bool listTitFP = false, labeltitulo = false;
  std::vector<std::string> titRows;
  std::string labeltituloText;
  bool listSelFP = false;
  std::vector<std::string> selRows;
  int detailMarker = kPlainList;
  bool preview = false;              // the title sheet in Courier New with its bold lines
  std::vector<int> previewBold;      // 0-based rows of the preview in bold
  bool arrowCursor = false;
  bool panelFpTit = false;
  std::array<bool, kMenuButtons> visited{};
  bool panelEstadistica = false;
  bool map = false, mapac = false, mapam = false, listBarcelona = false, botCerrar = false;
  bool reja = false;
  std::vector<catalog::CentreRow> gridRows;
  std::string gridMessage;           // the one row of a search that found nothing
  int gridTop = 0;
  bool listSelLugFP = false;
  std::vector<std::string> lugRows;
  bool botRetroceder = false, botImprimir = false, botInternetC = false, botTodaFP = false;
  std::string botTodaFPText;
  bool panelImp = false;
  bool titleBlink = false;
};

// What a handler asks the widget to do besides showing the view.
enum class Effect { None, Leave, RestartStars, StopStars, Print, ChooseCommunities, OpenStatistics, OpenWeb };

struct StatisticsRequest {
  int chart = 0;  // 1 centres per title, 3 students per family, 4 students against jobs
  int title = 0;
  int family = 5;
};

class SuperiorModel {
 public:
  SuperiorModel(const catalog::FpTables& tables, const catalog::FixedTable& informa, const int& informaCount,
                LineText text);

  const View& view() const { return v_; }

  // ---- state of the Part's names
  bool TitlePath = false, PlacePath = false;
  int ChosenGroup = 0;
  int ChosenFamily = 0;          // header number of the family whose titles are listed
  int SelectedTitle = 0;
  bool FromGrid = false;
  int FromGridTitle = 0;
  bool CommunityChoice = false;
  std::vector<int> ChosenCommunities;
  int ClickedCommunity = 0;
  catalog::CommunityProvinces Provinces;
  bool ComarcaView = false, MadridView = false;
  int ChosenComarca = 0, ChosenMadridRegion = 0;
  bool TownStep = false;
  catalog::ProvinceKey SavedKey;
  int ChosenTown = 0;            // 1-based, 0 none
  std::vector<catalog::TownRun> Towns;
  std::string PlaceName;
  bool AllLevels = false, AllLevelsToggled = false;
  bool GridDoubleClick = false;
  std::array<bool, 20> CommunityOffersTitle{};

  // ---- handlers; each returns what the widget must do besides showing the view
  void Enter();                          // the opener: LabelFP1 and the start panel
  void MenuFP1Click();                   // titles first
  void MenuFP2Click();                   // places first
  Effect menuFP3Click();                 // leave
  void ListPreFamMouseDown(int row);
  void ListTitFPClick(int row);
  Effect MenuFpTit1Click();              // where: the map with the stars
  void MenuFpTit2Click();
  void MenuFpTit3Click();
  void MenuFpTit4Click();
  Effect MenuFpTit5Click();              // the title sheet: Print or ChooseCommunities
  void MenuFpTit6Click();
  void MenuFPTitEstClick();
  StatisticsRequest ButtonEstadClick(int button);  // 1, 2, 3
  void mapaClick(int region);
  void mapacClick(int comarca);
  void mapamClick(int region);
  void listBarcelonaClick(int entry);
  void BotCerrarClick();
  void ListSelLugFPClick(int row);       // 0-based entry, -1 none picked
  void botTodaFPClick(int pickedRow);
  bool rejaDblClick(int row);            // true when a title was opened
  std::string InternetAddress() const;   // BotInternetC: "http://" + the community's site
  Effect BotImprimirClick(int pickedRow);  // the places sheet: Print or None
  void BotAceptarClick(const std::vector<int>& communities);  // then MenuFpTit5Click again
  Effect BotRetrocederFPClick(int pickedRow);
  // Opened from outside the screen (the search): title t of fp with its menu, as a double-click in
  // a centre grid opens it. False for a line that is not a title.
  bool OpenTitle(int title);
  // Opened from outside the screen: the centres at every level of the town whose first centre is
  // line x of lu<list> (for Catalonia and Madrid, of its comarca, district or area). False when the
  // centre belongs to no province.
  bool OpenTown(int list, int x);

  // The blink of the chosen title (200 ms); false when it stops.
  bool TimerParpadeoTick();

  // The sheet last built (title sheet or places sheet).
  const Sheet& LastSheet() const { return sheet_; }
  // The title lines listed for the chosen family.
  const std::vector<int>& TitlesOfChosenFamily() const { return titleLines_; }
  // The title sheet for the given communities (all 19 when empty); exposed for tests.
  Sheet TitleSheet(const std::vector<int>& communities) const;

 private:
  void HideAll();
  void ShowGroups();
  void ShowFamilies();
  void ChooseTitle(int title);
  void ShowDetail(int marker, std::string heading, std::vector<std::string> rows);
  void RunPlaceList(int pickedRow, bool print);
  catalog::PlaceSelection Selection() const;
  void BackToStartPanel();
  void AddCentresNote();
  std::string Raw(int line) const { return text_(line); }

  catalog::FpTables t_;
  const catalog::FixedTable& informa_;
  const int& informaCount_;
  LineText text_;
  View v_;
  std::array<FamilyGroup, kGroups + 1> groups_{};
  FamilyRows familyRows_;
  std::vector<int> titleLines_;  // titles of ChosenFamily
  int blinkCount_ = 0;
  Sheet sheet_;
  std::vector<catalog::CentreRow> placeRows_;  // the grid of the place list, for the places sheet
};

}  // namespace superior
