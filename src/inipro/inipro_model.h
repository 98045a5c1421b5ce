// The FP Básica screen without its widgets: the Básica family groups (familias lines 40-48), their
// families and titles in fpba, the explanation shown while a title is hovered, a chosen title with
// its stars, its requirements, modules and jobs, the centres of a community that teach it and the
// title sheet limited to that community, the places path (community, province, town and every
// Básica title of its centres) with its sheet, and the way back. The screen copies View() into its
// widgets after every call.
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

namespace inipro {

using LineText = std::function<std::string(int)>;

inline constexpr int kGroups = catalog::kFamilyGroups;
inline constexpr int kFamilyListHeight = 135;
// The text line that says the centre lists are illustrative (under the grid and on the sheets).
inline constexpr int kCentresNoteLine = 963;
// Keys whose towns are the first 35 characters of a centre's name on this screen (the Madrid
// city's "2H" is not among them).
bool BasicLongTownKey(const std::string& key);
// The icon of the main menu's icon list for a row (0-based) of the group list.
int GroupRowIcon(int row);

struct Sheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;  // 1-based line numbers
};

// Everything the widgets show.
struct View {
  // Start: the groups, the blinking invitation, the places button.
  bool listSelFp = false;
  std::vector<std::string> groupRows;
  int groupSelected = -1;   // the group locked (0-based), -1 none
  int groupHover = -1;      // the row highlighted by hovering
  bool groupLocked = false;
  bool panelSelTit0 = false;
  bool botLug = false;
  // Families and titles.
  bool listPreFam = false;
  std::vector<std::string> preFamRows;
  std::vector<int> preFamIcons;
  int preFamSelected = -1;
  bool listTitFP = false;
  std::vector<std::string> titRows;
  int titHover = -1;
  bool labeltitulo = false;
  std::string labeltituloText;
  bool listFPExpli = false;
  std::vector<std::string> expliRows;
  // The detail area.
  bool panelsel = false;
  bool panelSelTit = false, panelCarSel = false;
  std::string panelSelTitText, panelCarSelText;
  bool listsel = false;
  std::vector<std::string> selRows;
  bool preview = false;          // the title sheet in Courier New
  std::vector<int> previewBold;  // 0-based rows of the preview in bold
  bool reja = false;
  std::vector<catalog::CentreRow> gridRows;
  std::string gridMessage;       // the one row of a search that found nothing
  int gridTop = 0;
  bool listSelLugFP = false;
  std::vector<std::string> lugRows;
  // The map and the buttons.
  bool map = false;
  bool detailButtons = false;    // BotRequisitos, BotAsig, BotTra
  bool botImprimir = false, botRetroceder = false;
  bool titleBlink = false;
};

// What a handler asks the widget to do besides showing the view.
enum class Effect { None, Leave, RestartStars, StopStars, Print, NeedCommunity, Beep };

class IniProModel {
 public:
  IniProModel(const catalog::FpTables& tables, const catalog::FixedTable& informa, const int& informaCount,
              LineText text);

  const View& view() const { return v_; }

  // ---- state of the screen
  bool TitlePath = false, PlacePath = false;
  int ChosenGroup = 0;             // 1..9
  std::array<int, 3> RowFamily{};  // the family headers of ChosenGroup's rows
  int ChosenFamily = 0;            // header whose titles are listed
  int SelectedTitle = 0;
  bool CommunityClicked = false;
  int ClickedCommunity = 0;
  catalog::CommunityProvinces Provinces;
  bool TownStep = false;
  catalog::ProvinceKey SavedKey;
  int ChosenTown = 0;
  bool LongTownKey = false;
  std::string PlaceName;
  std::vector<catalog::TownRun> Towns;
  std::array<bool, 20> CommunityOffersTitle{};
  // The title was opened from outside the screen (another screen's link): back leaves at once.
  bool EnteredAtTitle = false;

  // ---- handlers
  void Enter();                          // the main menu's door: the groups
  bool EnterAtTitle(int title);          // another screen opens a title; false when not a title
  void HoverGroup(int row);              // listSelFPMouseMove
  Effect ListSelFpMouseUp(int row);      // a group: its families, or places first
  void ListPreFamMouseDown(int row);
  void ListTitFPMouseMove(int row);
  Effect ListTitFPMouseUp(int row);      // the title view
  void BotRequisitosClick();
  void BotAsigClick();
  void BotTraClick();
  Effect BotLugClick();                  // places first
  Effect mapaClick(int region);
  void ListSelLugFPClick(int row);       // 0-based entry, -1 none picked
  Effect BotImprimirClick(int pickedRow);
  Effect BotRetrocederFPClick();
  // The blink of the chosen title (200 ms); false when it stops.
  bool TimerParpadeoTick();

  // ---- lists, also for tests
  const std::array<catalog::FamilyGroup, kGroups + 1>& Groups() const { return groups_; }
  // The titles of header h as this screen lists them: the lines up to the next header; for the
  // last header only the line after it.
  std::vector<int> FamilyTitles(int header) const;
  std::vector<std::string> RequirementLines() const;
  std::vector<std::string> SubjectLines(int title) const;
  std::vector<std::string> JobLines(int title) const;
  // The explanation of a hovered title: "    " + text line 271, then records 1-5 of its block.
  std::vector<std::string> Explanation(int title) const;
  // The province number position k (1-based) of the clicked community stands for.
  int ProvinceNumber(int k) const;
  // The sheet last built.
  const Sheet& LastSheet() const { return sheet_; }

 private:
  void HideAll();
  void ShowGroupsStart();
  void ChooseTitle(int title);
  void ShowDetail(std::string heading, std::vector<std::string> rows);
  void RunPlaceList(int row, bool print);
  void AddCentresNote();
  std::string T(int line) const { return text_ ? text_(line) : std::string(); }

  catalog::FpTables t_;
  const catalog::FixedTable& informa_;
  const int& informaCount_;
  LineText text_;
  View v_;
  std::array<catalog::FamilyGroup, kGroups + 1> groups_{};
  std::vector<int> familyHeaders_;  // the headers of the rows of ListPreFam
  std::vector<int> titleLines_;     // the titles listed in ListTitFP
  int blinkCount_ = 0;
  Sheet sheet_;
  std::vector<catalog::CentreRow> placeRows_;
};

}  // namespace inipro
