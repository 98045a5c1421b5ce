// The Grado Medio screen without its widgets: the family groups, families and titles of fp2, a
// chosen title's requirements, jobs and modules, the title sheet, where a title is taught and what
// is taught at a place (provinces, comarcas, Madrid regions, towns, the centre grid at one or all
// levels), the places sheet, the way back, and the three steps of the Grado Medio questionnaire
// with its sheet. Every handler changes the state below; the widget shows what it says.
//
// Texts are Windows-1252 bytes; text lines come through a LineText function.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/fp_places.h"
#include "catalog/tables.h"

namespace medio {

using LineText = std::function<std::string(int)>;

inline constexpr int kGroups = 9;

// A sheet as built: entry 0 the title, lines 1..n, the bold line numbers (1-based).
struct Sheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
};

// A Grado Medio title's access requirements: the informa_l texts tagged "13", "22" or "23" for
// the title's section of fp2 (before the second, inside it, from the third on).
std::vector<std::string> RequirementLines(const catalog::TitleFile& fp2, const catalog::FixedTextTable& informa,
                                          int informaCount, int title);

// What the screen shows; each flag stands for one control or a group of them.
struct Visible {
  bool modeButtons = false;    // botTit2, botLug2, botSalir
  bool back = false;           // BotRetrocederFP
  bool groupList = false;      // ListPreFam
  bool titleList = false;      // ListTit and Labeltitulo
  bool detailButtons = false;  // BotPuesto, BotRequisitos, botAsig
  bool print = false;          // BotImprimir
  bool allLevels = false;      // BotTodoFP
  bool detailArea = false;     // PanelSelec
  bool detailList = false;     // listSelFP
  bool grid = false;           // reja
  bool map = false;            // PanelEstrellas with mapa
  bool comarcaMap = false;     // mapac
  bool madridMap = false;      // mapam
  bool districts = false;      // listBarcelona and BotCerrar
  bool placeList = false;      // ListSelLugFP
  bool panelSelTit = false;
  bool panelCarSel = false;
  bool choicePanel = false;    // PanelImp
};

class MedioModel {
 public:
  MedioModel(catalog::FpTables tables, const catalog::FixedTextTable& informa, int informaCount,
             const catalog::FamilyTable& families, LineText text);

  // ------------------------------------------------------------ start, groups, families, titles

  // The start view: the three mode buttons and nothing else.
  void Reset();
  // botTit2Click: the family groups.
  void StartTitles();
  // The 9 group names (familias lines 31-39, columns 7-60, trimmed) and their three numbers.
  const std::array<std::string, kGroups + 1>& GroupNames() const { return groupNames_; }
  const std::array<std::array<int, 3>, kGroups + 1>& GroupFamilies() const { return groupFamilies_; }
  // ListPreFamMouseDown with row r (0-based).
  void PressPreFam(int r);
  // BotRetroFamiClick: back to the groups.
  void BackToGroups();
  // The rows ListPreFam shows now (groups, or text line 82 and the group's families).
  const std::vector<std::string>& PreFamRows() const { return preFamRows_; }
  // The icon of ListPreFam row r now.
  int PreFamIcon(int r) const;
  // The family header shown in ListPreFam row r at family level (RowFamily), 0 = none.
  int RowFamily(int r) const;
  // The chosen family's titles (title numbers) and the text of Labeltitulo.
  const std::vector<int>& FamilyTitles() const { return familyTitles_; }
  const std::string& TitleLabel() const { return titleLabel_; }
  int PickedFamilyRow() const { return pickedFamilyRow_; }
  // A family header's name as shown (a section marker dropped).
  std::string HeaderShown(int h) const;
  // Family header number → icon of the main menu's icon list.
  static int FamilyIcon(int family);
  static int GroupIcon(int row);

  // ListTitClick on row r (0-based) of ListTit: the title view.
  void PickTitleRow(int r);
  // Chooses a title (from the list, the grid or the questionnaire): the title view with its
  // stars; returns the communities to mark.
  void ChooseTitle(int title, bool fromQuestionnaire = false);
  int SelectedTitle() const { return selectedTitle_; }
  std::string TitleText(int title) const;
  const std::array<bool, 20>& CommunityOffersTitle() const { return offers_; }

  // ------------------------------------------------------------ title details

  enum class Detail { None, Requirements, Jobs, Subjects, Sheet };
  void ShowRequirements();  // BotRequisitosClick
  void ShowJobs();          // BotPuestoClick
  void ShowSubjects();      // botAsigClick
  Detail CurrentDetail() const { return detail_; }
  const std::vector<std::string>& DetailLines() const { return detailLines_; }
  // 1001 a plain list; 100 the subjects list, whose first "-" line is its heading.
  int DetailMarker() const { return detailMarker_; }
  // The requirement texts of a title (informa_l lines tagged by its section).
  std::vector<std::string> RequirementLines(int title) const;
  std::vector<std::string> JobLines(int title) const;
  std::vector<std::string> SubjectLines(int title) const;

  // BotImprimirClick in titles first: the title sheet over every community, or, while a choice is
  // pending, over the chosen ones. No value when the sheet is too long and the student must choose
  // communities first (the choice panel and the map are then shown).
  std::optional<Sheet> TitleSheet(const std::vector<int>* chosen = nullptr);
  // Lines a sheet may hold before the choice is asked for.
  static constexpr int kLongSheet = 150;
  bool ChoosingCommunities() const { return choosing_; }
  // BotAceptarClick: the sheet over the communities picked.
  std::optional<Sheet> AcceptCommunities(const std::vector<int>& communities);

  // ------------------------------------------------------------ places

  // botLug2Click: places first, the map.
  void StartPlaces();
  enum class ClickResult { Nothing, ChoiceAdded, TitleCentres, Provinces, ComarcaMap, MadridMap, Towns };
  // mapaClick on community c (any region number).
  ClickResult ClickCommunity(int c);
  // ListSelLugFPClick with the 1-based entry picked (0 = none); `printing` for the places sheet.
  void PickPlaceEntry(int entry, bool printing = false);
  void ClickComarca(int v);            // mapacClick
  void ClickDistrict(int e);           // listBarcelonaClick, e 0-based
  void CloseDistricts();               // BotCerrarClick
  void ClickMadridRegion(int r);       // mapamClick
  void ToggleAllLevels();              // BotTodoFPClick
  // rejaDblClick on row r: the title it opens, 0 when nothing happens.
  int GridDoubleClick(int r);
  // Opened from outside the screen (the search): title t of fp2 with its menu, as a double-click
  // in a centre grid opens it. False for a line that is not a title.
  bool OpenTitle(int title);
  // BotImprimirClick in places first: the places sheet, or nothing.
  std::optional<Sheet> PlacesSheet();

  // BotRetrocederFPClick.
  void Back();

  // ------------------------------------------------------------ state the widget reads

  const Visible& Show() const { return visible_; }
  bool TitlePath() const { return titlePath_; }
  bool PlacePath() const { return placePath_; }
  bool GroupLevel() const { return groupLevel_; }
  const std::string& PanelSelTit() const { return panelSelTit_; }
  const std::string& PanelCarSel() const { return panelCarSel_; }
  const std::vector<catalog::CentreRow>& GridRows() const { return gridRows_; }
  int GridTop() const { return gridTop_; }
  // The grid shows text line 292 alone (nothing found).
  bool GridMessage() const { return gridMessage_; }
  bool GridDoubleClickAllowed() const { return gridDoubleClick_; }
  const std::vector<std::string>& PlaceListRows() const { return placeListRows_; }
  bool TownStep() const { return townStep_; }
  int ClickedCommunity() const { return clickedCommunity_; }
  bool ComarcaView() const { return comarcaView_; }
  bool MadridView() const { return madridView_; }
  bool AllLevels() const { return allLevels_; }
  // BotTodoFP's caption: text line 390 while all levels show, else 391.
  std::string AllLevelsCaption() const { return allLevels_ ? T(390) : T(391); }
  bool LongTownKey() const { return longTownKey_; }
  const std::string& PlaceName() const { return placeName_; }
  int ChosenComarca() const { return chosenComarca_; }
  int ChosenMadridRegion() const { return chosenMadridRegion_; }
  const catalog::CommunityProvinces& Provinces() const { return provinces_; }
  std::string SavedKey() const { return savedKey_.Text(); }

  // Questionnaire mode: the title centre search also feeds this hook (its rows).
  std::function<void(const std::vector<catalog::CentreRow>&)> onTitleCentres;

 private:
  std::string T(int line) const { return text_ ? text_(line) : std::string(); }
  void HideAll();
  void RunPlaceList(bool printing, std::vector<catalog::CentreRow>* printed);
  void ShowTitleCentres(int community);

  catalog::FpTables t_;
  const catalog::FixedTextTable& informa_;
  int informaCount_;
  LineText text_;

  std::array<std::string, kGroups + 1> groupNames_{};
  std::array<std::array<int, 3>, kGroups + 1> groupFamilies_{};

  Visible visible_;
  bool titlePath_ = false, placePath_ = false, groupLevel_ = false;
  int chosenGroup_ = 0;
  int pickedFamilyRow_ = -1;
  std::vector<std::string> preFamRows_;
  std::vector<int> rowFamily_;  // index r = row r (entry 0 unused)
  int chosenFamily_ = 0;
  std::vector<int> familyTitles_;
  std::string titleLabel_;
  int selectedTitle_ = 0;
  std::array<bool, 20> offers_{};

  Detail detail_ = Detail::None;
  std::vector<std::string> detailLines_;
  int detailMarker_ = 1001;
  bool choosing_ = false;

  std::string panelSelTit_, panelCarSel_;
  std::vector<catalog::CentreRow> gridRows_;
  int gridTop_ = 0;
  bool gridMessage_ = false;
  bool gridDoubleClick_ = false;

  int clickedCommunity_ = 0;
  catalog::CommunityProvinces provinces_;
  bool comarcaView_ = false, madridView_ = false;
  int chosenComarca_ = 0, chosenMadridRegion_ = 0;
  bool townStep_ = false;
  catalog::ProvinceKey savedKey_;
  int chosenTown_ = 0;
  bool longTownKey_ = false;
  bool allLevels_ = false, allLevelsToggled_ = false;
  std::string placeName_, singlePlaceName_;
  std::vector<std::string> placeListRows_;
  int pickedPlaceEntry_ = 0;  // the entry picked in ListSelLugFP (1-based, 0 = none)
};

// ------------------------------------------------------------------ the GM questionnaire

class GmQuestionnaireFlow {
 public:
  GmQuestionnaireFlow(const catalog::GmQuestionnaire& cuesgm, const catalog::FpMediumData& gm, LineText text);

  enum class Next { Beep, Skip, Statements, Titles };

  // Step 1: the 11 entries of the area list.
  void Start();
  // The picture (index of the main menu's icon list) of area row r in steps 1 and 2: each area its
  // own subject, the last entry the search by place.
  static int AreaIcon(int row);
  int Stage() const { return stage_; }
  // The rows of the list in front (areas, statements or titles).
  const std::vector<std::string>& Rows() const { return rows_; }
  // BitFleGMdeClick with the selected rows (0-based) of the list in front.
  Next NextStep(const std::vector<int>& selected);
  // BitFleGMizClick: one step back; returns the rows to select again.
  std::vector<int> BackStep();
  const std::vector<int>& ChosenAreaRows() const { return chosenAreaRows_; }
  const std::vector<int>& StatementOfRow() const { return statementOfRow_; }
  const std::vector<int>& TitleOfRow() const { return titleOfRow_; }
  int TitleAt(int row) const;

  // The centres of the title picked, as the title centre search found them in one community.
  void AddCentres(const std::string& titleName, const std::vector<catalog::CentreRow>& rows);

  // The sheet so far (entry 0 is the student's name, set when printing).
  const std::vector<std::string>& SheetLines() const { return sheet_; }
  const std::vector<int>& SheetBold() const { return bold_; }
  Sheet SheetFor(const std::string& studentName) const;

 private:
  std::string T(int line) const { return text_ ? text_(line) : std::string(); }
  void AddBold(const std::string& line);

  const catalog::GmQuestionnaire& q_;
  const catalog::FpMediumData& gm_;
  LineText text_;
  int stage_ = 1;
  std::vector<std::string> rows_;
  std::vector<int> chosenAreaRows_;
  std::vector<int> chosenStatementRows_;
  std::vector<int> statementOfRow_;
  std::vector<int> titleOfRow_;
  std::vector<std::string> sheet_;
  std::vector<int> bold_;
  size_t sheetAfterAreas_ = 0;  // sheet length when the statements were offered
  size_t boldAfterAreas_ = 0;
};

}  // namespace medio
