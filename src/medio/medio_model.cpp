/*
 * Holds the state of the Grado Medio screen (which parts are visible, the rows of each list and
 * the current selection) and changes it for each click, while the widget only reads it back. The
 * title path runs StartTitles, then PressPreFam for a group and then a family, then PickTitleRow
 * or ChooseTitle, then the detail views and TitleSheet. The place path runs StartPlaces, then
 * ClickCommunity, then PickPlaceEntry and RunPlaceList, going from province to towns to a grid of
 * centres, with separate comarca and Madrid views. GridDoubleClick moves from the place grid to
 * the title path, and Back unwinds either path one level at a time. GmQuestionnaireFlow steps
 * through areas, statements and titles, building a printable sheet and its bold line numbers as it
 * goes.
 */
#include "medio/medio_model.h"

#include <algorithm>
#include <iterator>

#include "catalog/fp_lists.h"
#include "catalog/questionnaire_professions.h"
#include "catalog/text_functions.h"

namespace medio {


// Family groups are read once; the arrays are indexed from 1 to kGroups, so slot 0 stays empty.
// Reset then leaves the model on the start view.
MedioModel::MedioModel(catalog::FpTables tables, const catalog::FixedTextTable& informa, int informaCount,
                       const catalog::FamilyTable& families, LineText text)
    : t_(tables), informa_(informa), informaCount_(informaCount), text_(std::move(text)) {
  const auto groups = catalog::ReadFamilyGroups(families, catalog::kGroupLinesMedium);
  for (int g = 1; g <= kGroups; ++g) {
    groupNames_[static_cast<size_t>(g)] = groups[static_cast<size_t>(g)].name;
    groupFamilies_[static_cast<size_t>(g)] = groups[static_cast<size_t>(g)].headers;
  }
  Reset();
}

// Every visibility flag goes back to the default-constructed Visible.
void MedioModel::HideAll() { visible_ = Visible{}; }

// Returns to the start view with only the mode buttons shown. It leaves selectedTitle_,
// chosenGroup_, chosenFamily_, chosenComarca_, chosenMadridRegion_, clickedCommunity_, provinces_
// and savedKey_ untouched.
void MedioModel::Reset() {
  HideAll();
  visible_.modeButtons = true;
  titlePath_ = placePath_ = groupLevel_ = false;
  preFamRows_.clear();
  rowFamily_.clear();
  familyTitles_.clear();
  pickedFamilyRow_ = -1;
  detail_ = Detail::None;
  detailLines_.clear();
  choosing_ = false;
  panelSelTit_.clear();
  panelCarSel_.clear();
  gridRows_.clear();
  gridMessage_ = false;
  gridDoubleClick_ = false;
  townStep_ = false;
  allLevels_ = allLevelsToggled_ = false;
  comarcaView_ = madridView_ = false;
  placeListRows_.clear();
  pickedPlaceEntry_ = 0;
  offers_.fill(false);
}

// ------------------------------------------------------------------ groups, families, titles

void MedioModel::StartTitles() {
  // Reset must come first, because it clears the path flags that are set next; BackToGroups then
  // fills the group rows.
  Reset();
  visible_.modeButtons = false;
  visible_.detailArea = true;
  visible_.panelSelTit = true;
  visible_.back = true;
  visible_.groupList = true;
  titlePath_ = true;
  placePath_ = false;
  gridDoubleClick_ = false;
  panelSelTit_ = T(595);
  BackToGroups();
}

// Row r of the list is group r+1, an offset that PressPreFam relies on when a group is pressed.
void MedioModel::BackToGroups() {
  groupLevel_ = true;
  visible_.titleList = false;
  pickedFamilyRow_ = -1;
  familyTitles_.clear();
  preFamRows_.clear();
  for (int g = 1; g <= kGroups; ++g) preFamRows_.push_back(groupNames_[static_cast<size_t>(g)]);
  panelSelTit_ = T(595);
}

std::string MedioModel::HeaderShown(int h) const { return catalog::HeaderShown(t_.gm.fp2, h); }

int MedioModel::FamilyIcon(int family) {
  static int last = 0;  // a number outside 1..26 repeats the previous lookup
  // Because last is static, the fallback for an out-of-range number is whatever any earlier call
  // returned, across all instances.
  last = catalog::FamilyIcon(family, last);
  return last;
}

// Rows are zero-based; a row outside the groups gets icon 0.
int MedioModel::GroupIcon(int row) { return row >= 0 && row < kGroups ? catalog::GroupIcon(row) : 0; }

int GmQuestionnaireFlow::AreaIcon(int row) {
  // construction and mechanics: gear; countryside: sprout; office: clipboard; commerce: cart;
  // computing: chip; cooking, hospitality and hairdressing: chef's hat and scissors; health: stethoscope;
  // chemistry: flask; vehicles: car; art: palette; search by place: map and pin.
  static constexpr int kIcons[] = {0, 1, 2, 3, 4, 44, 16, 21, 8, 9, 10};
  // The table has 11 entries, so rows 0..10 get an icon and anything else gets -1. Row 10 is the
  // search by place, which NextStep treats as a skip.
  return row >= 0 && row < static_cast<int>(std::size(kIcons)) ? kIcons[row] : -1;
}

// At family level, row 0 is the back row (PressPreFam returns to the groups on it). Rows 1..3 use
// their own family, and any later row reuses row 1's family: for example, r = 5 looks up
// RowFamily(1).
int MedioModel::PreFamIcon(int r) const {
  if (groupLevel_) return GroupIcon(r);
  if (r == 0) return 43;
  return FamilyIcon(RowFamily(r <= 3 ? r : 1));
}

// Row 0 and rows out of range map to family 0.
int MedioModel::RowFamily(int r) const {
  return r >= 1 && r < static_cast<int>(rowFamily_.size()) ? rowFamily_[static_cast<size_t>(r)] : 0;
}

// Works at two levels. At group level, row r picks group r+1 and replaces the rows with that
// group's families. At family level, row 0 goes back to the groups and any other row lists that
// family's titles.
void MedioModel::PressPreFam(int r) {
  if (r < 0 || r >= static_cast<int>(preFamRows_.size())) return;
  if (groupLevel_) {
    chosenGroup_ = r + 1;
    catalog::FamilyGroup group;
    group.headers = groupFamilies_[static_cast<size_t>(chosenGroup_)];
    // The rows come back together with rowFamily, which maps each row to its family number for
    // RowFamily and PreFamIcon.
    const catalog::FamilyRows rows = catalog::FamilyRowsOfGroup(t_.gm.fp2, group, chosenGroup_, T(82));
    preFamRows_ = rows.rows;
    rowFamily_ = rows.rowFamily;
    groupLevel_ = false;
    pickedFamilyRow_ = -1;
    panelSelTit_ = T(578);
    return;
  }
  if (r == 0) {
    BackToGroups();
    return;
  }
  pickedFamilyRow_ = r;
  chosenFamily_ = RowFamily(r);
  const std::string familyName = catalog::Trim(preFamRows_[static_cast<size_t>(r)]);
  familyTitles_ = catalog::TitlesOfHeader(t_.gm.fp2, chosenFamily_);
  // The label text depends on whether the family has any titles: T(307) or T(292) is passed along
  // accordingly.
  titleLabel_ = catalog::FamilyTitlesLabel(familyName, !familyTitles_.empty(), T(307), T(292));
  visible_.titleList = true;
}

std::string MedioModel::TitleText(int title) const { return t_.TitleText(catalog::FpLevel::Medio, title); }

void MedioModel::PickTitleRow(int r) {
  // The row indexes familyTitles_; a row out of range is ignored.
  if (r < 0 || r >= static_cast<int>(familyTitles_.size())) return;
  ChooseTitle(familyTitles_[static_cast<size_t>(r)]);
}

// Moves from the lists to the title's view. When called from the questionnaire, the detail
// buttons, print and back flags are not set, so they keep whatever value they had before. offers_
// receives the per-community stars that are drawn on the map.
void MedioModel::ChooseTitle(int title, bool fromQuestionnaire) {
  visible_.groupList = false;
  visible_.titleList = false;
  visible_.detailList = true;
  visible_.panelSelTit = true;
  visible_.panelCarSel = true;
  visible_.detailArea = true;
  visible_.grid = false;
  selectedTitle_ = title;
  if (!fromQuestionnaire) {
    visible_.detailButtons = true;
    visible_.print = true;
    visible_.back = true;
  }
  panelSelTit_.clear();
  panelCarSel_ = TitleText(title);
  detail_ = Detail::None;
  detailLines_.clear();
  offers_ = catalog::StarsFor(t_, catalog::FpLevel::Medio, title);
  visible_.map = true;
}

// ------------------------------------------------------------------ title details

std::vector<std::string> MedioModel::RequirementLines(int title) const {
  return medio::RequirementLines(t_.gm.fp2, informa_, informaCount_, title);
}

// The requirement tag is chosen by section boundary, where a zero boundary means that section is
// absent. Example: secondSection 20 and thirdSection 40 give "22" for title 25, "23" for title 45
// and "13" for title 7.
std::vector<std::string> RequirementLines(const catalog::TitleFile& f, const catalog::FixedTextTable& informa,
                                          int informaCount, int title) {
  const char* tag = "13";
  if (f.thirdSection != 0 && title >= f.thirdSection) tag = "23";
  else if (f.secondSection != 0 && title >= f.secondSection) tag = "22";
  return catalog::TaggedTexts(informa, informaCount, tag);
}

std::vector<std::string> MedioModel::JobLines(int title) const {
  // The jobs are records 1..5 of the title's block in asignagm; the modules come from records
  // 6..25 of the same block.
  return catalog::BlockRecords(t_.gm.asignagm, title, 1, 5);
}

std::vector<std::string> MedioModel::SubjectLines(int title) const {
  std::vector<std::string> lines = catalog::BlockRecords(t_.gm.asignagm, title, 6, 25);
  // An empty line between the heading (record 6) and the first module, when there is one.
  if (lines.size() > 1 && !catalog::IsBlank(lines[1])) lines.insert(lines.begin() + 1, std::string());
  return lines;
}

void MedioModel::ShowRequirements() {
  detail_ = Detail::Requirements;
  // The marker is kept with the lines for the widget to read; jobs and the sheet use 1001 and
  // modules use 100.
  detailMarker_ = 1001;
  panelSelTit_.clear();
  detailLines_ = RequirementLines(selectedTitle_);
  visible_.grid = false;
  visible_.detailList = true;
  visible_.detailArea = true;
}

void MedioModel::ShowJobs() {
  detail_ = Detail::Jobs;
  detailMarker_ = 1001;
  panelSelTit_ = T(199);
  detailLines_ = JobLines(selectedTitle_);
  visible_.grid = false;
  visible_.detailList = true;
  visible_.detailArea = true;
}

void MedioModel::ShowSubjects() {
  detail_ = Detail::Subjects;
  detailMarker_ = 100;
  panelSelTit_ = T(312);
  detailLines_ = SubjectLines(selectedTitle_);
  visible_.grid = false;
  visible_.detailList = true;
  visible_.detailArea = true;
}

// The bold list holds 1-based line numbers: right after a heading is pushed, lines.size() is that
// heading's number, so the first heading gets 1. Every line is cut to 65 characters. The modules
// are added without the blank line that SubjectLines inserts.
std::optional<Sheet> MedioModel::TitleSheet(const std::vector<int>* chosen) {
  Sheet sheet;
  sheet.title = panelCarSel_ + " (" + T(113) + ")";
  auto add = [&sheet](const std::string& line) { sheet.lines.push_back(catalog::Cut(line, 65)); };
  // Requirements, jobs, modules.
  add(catalog::SheetHeading(T(29), 32));
  sheet.bold.push_back(static_cast<int>(sheet.lines.size()));
  for (const auto& l : RequirementLines(selectedTitle_)) add(l);
  add("");
  add(catalog::SheetHeading(T(199), 25));
  sheet.bold.push_back(static_cast<int>(sheet.lines.size()));
  for (const auto& l : JobLines(selectedTitle_)) add(l);
  add("");
  add(catalog::SheetHeading(T(312), 30));
  sheet.bold.push_back(static_cast<int>(sheet.lines.size()));
  for (const auto& l : catalog::BlockRecords(t_.gm.asignagm, selectedTitle_, 6, 25)) add(l);
  // Drops at most 11 trailing blank lines before the separator is added.
  for (int k = 0; k < 11 && !sheet.lines.empty() && catalog::IsBlank(sheet.lines.back()); ++k) sheet.lines.pop_back();
  // Where it is taught.
  add(std::string(34, '_'));
  add("");
  add("-" + catalog::UpperText(catalog::TrimRight(T(317))));
  add("");
  std::vector<int> communities;
  if (chosen) communities = *chosen;
  else for (int c = 1; c <= 19; ++c) communities.push_back(c);
  for (int c : communities) {
    const auto rows = catalog::TitleCentreRows(t_, catalog::FpLevel::Medio, c, selectedTitle_);
    if (rows.empty()) continue;
    add("***  " + catalog::CommunitySheetName(t_.u, c) + "  ***");
    add("");
    for (const auto& row : rows) add(row.text + row.second);
  }
  // The length check only applies when no list was given. The model then switches to choosing mode
  // and shows the choice panel, and AcceptCommunities later builds the sheet from the chosen
  // communities, however long the result is.
  if (!chosen && static_cast<int>(sheet.lines.size()) > kLongSheet) {
    choosing_ = true;
    visible_.choicePanel = true;
    visible_.map = true;
    return std::nullopt;
  }
  for (size_t i = 0; i < sheet.lines.size(); ++i)
    if (sheet.lines[i].compare(0, 3, "***") == 0) sheet.bold.push_back(static_cast<int>(i + 1));
  choosing_ = false;
  detail_ = Detail::Sheet;
  detailMarker_ = 1001;
  detailLines_ = sheet.lines;
  visible_.grid = false;
  visible_.detailList = true;
  return sheet;
}

std::optional<Sheet> MedioModel::AcceptCommunities(const std::vector<int>& communities) {
  visible_.choicePanel = false;
  // The panel is hidden before TitleSheet runs with the list, so it returns a sheet instead of
  // asking again.
  return TitleSheet(&communities);
}

// ------------------------------------------------------------------ places

void MedioModel::StartPlaces() {
  // Enables the place path; the grid double click is switched on so that a centre row can open its
  // title.
  Reset();
  placePath_ = true;
  titlePath_ = false;
  visible_.modeButtons = false;
  visible_.detailArea = true;
  visible_.map = true;
  visible_.panelCarSel = true;
  visible_.panelSelTit = true;
  visible_.grid = true;
  visible_.back = true;
  panelSelTit_ = T(190) + " - " + T(390);
  panelCarSel_.clear();
  gridRows_.clear();
  gridDoubleClick_ = true;
  allLevels_ = false;
  offers_.fill(false);
}

// Only communities 1..19 count. In choosing mode the click is only recorded. On the title path it
// shows the selected title's centres in that community. On the place path, 9 opens the comarca
// map, 13 opens the Madrid map, a single province goes straight to its towns, and any other
// community lists its provinces.
MedioModel::ClickResult MedioModel::ClickCommunity(int c) {
  visible_.detailArea = true;
  if (c < 1 || c > 19) return ClickResult::Nothing;
  clickedCommunity_ = c;
  if (choosing_) return ClickResult::ChoiceAdded;
  provinces_ = catalog::ProvincesOf(t_.u, c);
  if (titlePath_) {
    panelSelTit_ = T(323);
    ShowTitleCentres(c);
    return ClickResult::TitleCentres;
  }
  if (!placePath_) return ClickResult::Nothing;
  townStep_ = false;
  pickedPlaceEntry_ = 0;
  visible_.districts = false;
  comarcaView_ = c == 9;
  madridView_ = c == 13;
  visible_.comarcaMap = comarcaView_;
  visible_.madridMap = madridView_;
  visible_.map = !(comarcaView_ || madridView_);
  // With one province, PickPlaceEntry(1) takes that province at once, so RunPlaceList builds its
  // town list without a province step.
  if (provinces_.count == 1 && !comarcaView_ && !madridView_) {
    singlePlaceName_ = catalog::TrimRight(provinces_.listNames[0]);
    PickPlaceEntry(1);
    return ClickResult::Towns;
  }
  placeListRows_.clear();
  for (const auto& n : provinces_.listNames) placeListRows_.push_back(catalog::TrimRight(n));
  visible_.placeList = !(comarcaView_ || madridView_);
  if (comarcaView_) return ClickResult::ComarcaMap;
  if (madridView_) return ClickResult::MadridMap;
  return ClickResult::Provinces;
}

// With no centres, the grid holds one message row whose title is 0, so a double click on it does
// nothing. onTitleCentres is only called when real rows exist.
void MedioModel::ShowTitleCentres(int community) {
  const auto rows = catalog::TitleCentreRows(t_, catalog::FpLevel::Medio, community, selectedTitle_);
  visible_.detailList = false;
  visible_.grid = true;
  if (rows.empty()) {
    gridRows_ = {{T(292), {}, 0}};
    gridMessage_ = true;
  } else {
    gridRows_ = rows;
    gridMessage_ = false;
    if (onTitleCentres) onTitleCentres(rows);
  }
  gridTop_ = 0;
}

// Works in two steps chosen by townStep_. First a 1-based province entry sets savedKey_; once
// towns are listed, the entry is recorded as the town. Example: with three provinces, entry 2
// takes key index 1 and the name placeListRows_[1]. With a single province, k is always 1.
void MedioModel::PickPlaceEntry(int entry, bool printing) {
  visible_.detailArea = true;
  visible_.back = true;
  visible_.print = true;
  visible_.allLevels = true;
  panelSelTit_ = allLevels_ ? T(391) : T(390);
  // Outside the comarca and Madrid views, entry 0 or below stops here, after the buttons have been
  // shown.
  if (entry <= 0 && !comarcaView_ && !madridView_) return;
  if (!townStep_) {
    const int k = provinces_.count >= 2 ? entry : 1;
    if (!comarcaView_ && !madridView_ && k > provinces_.count) return;  // not one of its provinces
    savedKey_ = provinces_.Key(std::max(k, 1) - 1);
    if (provinces_.count == 1) placeName_ = singlePlaceName_;
    else if (k >= 1 && k <= static_cast<int>(placeListRows_.size())) placeName_ = placeListRows_[static_cast<size_t>(k - 1)];
  } else {
    chosenTown_ = entry;
    pickedPlaceEntry_ = entry;
  }
  longTownKey_ = catalog::LongTownKey(savedKey_.Text());
  RunPlaceList(printing, nullptr);
}

// Builds the selection from the current view. For a province that is not yet at the town step (or
// just after a level toggle), and when not printing, it lists the towns and stops with an empty
// grid until a town is picked. Otherwise it builds the centre rows for the grid.
void MedioModel::RunPlaceList(bool printing, std::vector<catalog::CentreRow>* printed) {
  catalog::PlaceSelection sel;
  if (comarcaView_) {
    sel.view = catalog::PlaceSelection::View::Comarca;
    sel.comarca = chosenComarca_;
    placeName_ = t_.geo.ComarcaName(chosenComarca_);
  } else if (madridView_) {
    sel.view = catalog::PlaceSelection::View::Madrid;
    sel.madridRegion = chosenMadridRegion_;
    placeName_ = "Madrid";
  } else {
    sel.key = savedKey_;
  }
  const int list = catalog::SelectionList(sel);
  const auto centres = catalog::PlaceCentres(t_, catalog::FpLevel::Medio, sel, allLevels_);
  if (!comarcaView_ && !madridView_ && (!townStep_ || allLevelsToggled_) && !printing) {
    const auto towns = catalog::TownRuns(t_, list, centres, longTownKey_);
    placeListRows_.clear();
    for (const auto& town : towns) placeListRows_.push_back(catalog::TrimRight(town.key));
    townStep_ = true;
    allLevelsToggled_ = false;
    pickedPlaceEntry_ = 0;
    chosenTown_ = 0;
    panelCarSel_ = catalog::TrimRight(placeName_);
    visible_.placeList = true;
    visible_.grid = true;
    visible_.panelCarSel = true;
    gridRows_.clear();
    gridMessage_ = false;
    return;
  }
  catalog::PlaceRowOptions options;
  options.allLevels = allLevels_;
  options.basicaLabel = catalog::TrimRight(T(263));
  const auto rows = catalog::PlaceCentreRows(t_, catalog::FpLevel::Medio, list, centres, options);
  panelSelTit_ = T(190) + " - " + (allLevels_ ? T(391) : T(390));
  gridDoubleClick_ = true;
  // When printing, the rows only go to printed and to the grid; the panels and the scroll position
  // stay as they were.
  if (printing) {
    if (printed) *printed = rows.rows;
    gridRows_ = rows.rows;
    return;
  }
  gridTop_ = 0;
  // Scrolls the grid to the picked town's first row; the comarca and Madrid views always start at
  // row 0.
  if (!comarcaView_ && !madridView_ && chosenTown_ >= 1)
    gridTop_ = catalog::TownTopRow(catalog::TownRuns(t_, list, centres, longTownKey_), chosenTown_, rows);
  gridRows_ = rows.rows;
  gridMessage_ = false;
  panelCarSel_ = catalog::TrimRight(placeName_);
  visible_.panelCarSel = true;
  visible_.panelSelTit = true;
  visible_.grid = true;
}

void MedioModel::ClickComarca(int v) {
  if (v < 1 || v > catalog::FpGeography::kComarcas) return;
  chosenComarca_ = v;
  // Comarca 37 opens the district list instead of a grid; a district then picks its comarca
  // through ClickDistrict.
  if (v == 37) {
    visible_.districts = true;
    return;
  }
  PickPlaceEntry(0);
}

void MedioModel::ClickDistrict(int e) {
  // District entry e maps to comarca e + 42: for example, 0 gives 42 and 5 gives 47. Entry 4 and
  // negative entries are ignored.
  if (e == 4 || e < 0) return;
  chosenComarca_ = e + 42;
  PickPlaceEntry(0);
}

void MedioModel::CloseDistricts() { visible_.districts = false; }

void MedioModel::ClickMadridRegion(int r) {
  if (r < 1 || r > catalog::FpGeography::kMadridRegions) return;
  chosenMadridRegion_ = r;
  PickPlaceEntry(0);
}

// The grid is cleared and the list built again with the new filter. allLevelsToggled_ makes
// RunPlaceList rebuild the town list even at the town step.
void MedioModel::ToggleAllLevels() {
  allLevels_ = !allLevels_;
  gridRows_.clear();
  panelSelTit_ = allLevels_ ? T(391) : T(390);
  // A province's town list is built again with the new filter, and a town must be picked again;
  // a comarca or Madrid region shows its grid again.
  allLevelsToggled_ = !(comarcaView_ || madridView_);
  RunPlaceList(false, nullptr);
}

// Accepts titles 1..count whose line is not empty and does not start with '-'. It then puts a
// single row carrying the title into the grid and reuses GridDoubleClick, so the view matches a
// title picked from the place grid.
bool MedioModel::OpenTitle(int title) {
  if (title < 1 || title > t_.gm.fp2.count) return false;
  const std::string& line = t_.gm.fp2.lines[title];
  if (line.empty() || line[0] == '-') return false;
  Reset();
  gridDoubleClick_ = true;
  gridRows_.assign(1, catalog::CentreRow{std::string(), std::string(), title});
  return GridDoubleClick(0) == title;
}

// Only works while double clicks are enabled, and rows with title 0 (message rows) are ignored. It
// clears every place-path state, switches to the title path and chooses the title.
int MedioModel::GridDoubleClick(int r) {
  if (!gridDoubleClick_) return 0;
  const int title = r >= 0 && r < static_cast<int>(gridRows_.size()) ? gridRows_[static_cast<size_t>(r)].title : 0;
  if (title == 0) return 0;
  townStep_ = false;
  chosenTown_ = 0;
  visible_.placeList = false;
  visible_.print = false;
  visible_.allLevels = false;
  gridRows_.clear();
  visible_.comarcaMap = visible_.madridMap = visible_.districts = false;
  comarcaView_ = madridView_ = false;
  titlePath_ = true;
  placePath_ = false;
  gridDoubleClick_ = false;
  ChooseTitle(title);
  // From the grid, back returns to the start view (no family was browsed).
  pickedFamilyRow_ = -1;
  // With no family rows, Back's title branch falls through to Reset, which is the start view.
  preFamRows_.clear();
  return title;
}

std::optional<Sheet> MedioModel::PlacesSheet() {
  // A sheet needs either a picked town at province level or a chosen comarca or Madrid region;
  // otherwise there is nothing to print.
  if (!comarcaView_ && !madridView_ && (!townStep_ || pickedPlaceEntry_ <= 0)) return std::nullopt;
  if (comarcaView_) placeName_ = t_.geo.ComarcaName(chosenComarca_);
  if (comarcaView_ && chosenComarca_ == 0) return std::nullopt;
  if (madridView_ && chosenMadridRegion_ == 0) return std::nullopt;
  const std::vector<catalog::CentreRow> shown = gridRows_;
  std::vector<catalog::CentreRow> rows;
  // The whole province (or area) goes on the sheet, whatever town is picked.
  catalog::PlaceSelection sel;
  if (comarcaView_) {
    sel.view = catalog::PlaceSelection::View::Comarca;
    sel.comarca = chosenComarca_;
  } else if (madridView_) {
    sel.view = catalog::PlaceSelection::View::Madrid;
    sel.madridRegion = chosenMadridRegion_;
  } else {
    sel.key = savedKey_;
  }
  const int list = catalog::SelectionList(sel);
  catalog::PlaceRowOptions options;
  options.allLevels = allLevels_;
  options.basicaLabel = catalog::TrimRight(T(263));
  rows = catalog::PlaceCentreRows(t_, catalog::FpLevel::Medio, list, catalog::PlaceCentres(t_, catalog::FpLevel::Medio, sel, allLevels_), options).rows;
  Sheet sheet;
  // The title is cut to 65 characters, like the sheet's lines.
  sheet.title = catalog::Cut(T(289) + ": " + catalog::TrimRight(placeName_) + " - " + T(113), 65);
  for (const auto& row : rows) sheet.lines.push_back(catalog::SheetLineOfRow(row));
  (void)shown;
  return sheet;
}

// ------------------------------------------------------------------ back

void MedioModel::Back() {
  // 1. From a town list of a several-province community: the province list again.
  if (placePath_ && townStep_ && provinces_.count > 1 && !comarcaView_ && !madridView_) {
    // Leaving the town step also turns the all-levels filter off, so the province list starts
    // unfiltered again.
    townStep_ = false;
    pickedPlaceEntry_ = 0;
    placeListRows_.clear();
    for (const auto& n : provinces_.listNames) placeListRows_.push_back(catalog::TrimRight(n));
    gridRows_.clear();
    visible_.print = false;
    visible_.allLevels = false;
    allLevels_ = false;
    panelSelTit_.clear();
    panelCarSel_.clear();
    return;
  }
  // 2. With a single province, the town list is simply closed.
  if (provinces_.count == 1) townStep_ = false;
  if (placePath_) {
    // onMap means only the community map is showing; one more back from there leaves for the start
    // view.
    const bool onMap = visible_.map && !visible_.placeList && !visible_.comarcaMap && !visible_.madridMap;
    if (onMap) {
      Reset();
      return;
    }
    // Back to the map of communities.
    visible_.placeList = visible_.print = visible_.allLevels = false;
    visible_.detailArea = visible_.grid = visible_.detailList = false;
    visible_.panelSelTit = visible_.panelCarSel = false;
    visible_.comarcaMap = visible_.madridMap = visible_.districts = false;
    visible_.map = true;
    visible_.detailArea = true;
    visible_.grid = true;
    panelSelTit_.clear();
    panelCarSel_.clear();
    gridRows_.clear();
    allLevels_ = false;
    comarcaView_ = madridView_ = false;
    townStep_ = false;
    pickedPlaceEntry_ = 0;
    return;
  }
  if (titlePath_) {
    // The family list only comes back when the title was reached by browsing families. From the
    // grid, OpenTitle, the group level or the questionnaire, preFamRows_ is empty and Reset runs
    // instead.
    if (visible_.map && !preFamRows_.empty()) {
      // Title view → the family level, as it was.
      visible_.grid = visible_.detailButtons = visible_.print = visible_.allLevels = false;
      visible_.comarcaMap = visible_.madridMap = visible_.districts = false;
      visible_.map = false;
      visible_.detailList = false;
      visible_.choicePanel = false;
      choosing_ = false;
      visible_.groupList = true;
      // The title list reappears only when a family row had been picked.
      visible_.titleList = pickedFamilyRow_ >= 1;
      visible_.panelCarSel = false;
      groupLevel_ = false;
      panelSelTit_ = T(578);
      panelCarSel_.clear();
      gridRows_.clear();
      offers_.fill(false);
      return;
    }
    Reset();
  }
}

// ------------------------------------------------------------------ the GM questionnaire

GmQuestionnaireFlow::GmQuestionnaireFlow(const catalog::GmQuestionnaire& cuesgm, const catalog::FpMediumData& gm,
                                         LineText text)
    : q_(cuesgm), gm_(gm), text_(std::move(text)) {}

// Stage 1 shows the area rows, numbered from 1 in q_.areas, and clears the sheet and every earlier
// choice.
void GmQuestionnaireFlow::Start() {
  stage_ = 1;
  rows_.clear();
  for (int a = 1; a <= catalog::GmQuestionnaire::kAreas; ++a) rows_.push_back(catalog::TrimRight(q_.areas[static_cast<size_t>(a)]));
  chosenAreaRows_.clear();
  chosenStatementRows_.clear();
  statementOfRow_.clear();
  titleOfRow_.clear();
  sheet_.clear();
  bold_.clear();
}

// The bold entry is the 1-based number of the line just added.
void GmQuestionnaireFlow::AddBold(const std::string& line) {
  sheet_.push_back(catalog::Cut(line, 65));
  bold_.push_back(static_cast<int>(sheet_.size()));
}

// At stage 1, row 10 (the search by place) returns Skip before anything else. An empty selection,
// or any call at stage 3, gives Beep.
GmQuestionnaireFlow::Next GmQuestionnaireFlow::NextStep(const std::vector<int>& selectedIn) {
  titleOfRow_.clear();
  std::vector<int> selected = selectedIn;
  // Sorting makes the sheet follow list order, whatever order the rows were clicked in.
  std::sort(selected.begin(), selected.end());
  if (stage_ == 1 && std::find(selected.begin(), selected.end(), 10) != selected.end()) return Next::Skip;
  if (selected.empty() || stage_ == 3) return Next::Beep;
  if (stage_ == 1) {
    sheet_.clear();
    bold_.clear();
    AddBold(T(594));
    sheet_.push_back("");
    chosenAreaRows_ = selected;
    std::vector<int> codes;
    for (int r : selected) {
      // Only area rows 0..9 add a line and an area code, GmAreaCode(r + 1).
      if (r < 0 || r >= 10) continue;
      sheet_.push_back(catalog::Cut(rows_[static_cast<size_t>(r)], 65));
      codes.push_back(catalog::GmAreaCode(r + 1));
    }
    statementOfRow_ = catalog::OfferedStatements(q_, codes);
    rows_.clear();
    for (int s : statementOfRow_) rows_.push_back(catalog::TrimRight(q_.StatementText(s)));
    // These sizes mark where the statements part of the sheet begins, so that it can be truncated
    // back to this point.
    sheetAfterAreas_ = sheet_.size();
    boldAfterAreas_ = bold_.size();
    stage_ = 2;
    return Next::Statements;
  }
  // Step 2 → 3. Going back and on again replaces what the statements added before.
  sheet_.resize(sheetAfterAreas_);
  bold_.resize(boldAfterAreas_);
  chosenStatementRows_ = selected;
  sheet_.push_back("");
  AddBold(T(595));
  sheet_.push_back("");
  std::vector<int> statements;
  for (int r : selected) {
    if (r < 0 || r >= static_cast<int>(statementOfRow_.size())) continue;
    sheet_.push_back(catalog::Cut(rows_[static_cast<size_t>(r)], 65));
    statements.push_back(statementOfRow_[static_cast<size_t>(r)]);
  }
  // Indexed by title number with slot 0 unused; each title gives its fields 4, 5 and 6 for
  // matching against the statements.
  std::vector<std::array<int, 3>> ofTitle(static_cast<size_t>(gm_.fp2.count) + 1);
  for (int t = 1; t <= gm_.fp2.count; ++t)
    ofTitle[static_cast<size_t>(t)] = {gm_.TitleField(t, 4), gm_.TitleField(t, 5), gm_.TitleField(t, 6)};
  titleOfRow_ = catalog::TitlesOfStatements(statements, ofTitle);
  sheet_.push_back("");
  AddBold(T(190));
  rows_.clear();
  for (int t : titleOfRow_) {
    const std::string name = catalog::TrimRight(gm_.fp2.lines[t]);
    rows_.push_back(name);
    sheet_.push_back(catalog::Cut(name, 65));
  }
  stage_ = 3;
  return Next::Titles;
}

// Returns the rows chosen earlier so the widget can select them again. Stage 1 returns an empty
// list. The sheet is not touched: NextStep truncates or clears it on the way forward.
std::vector<int> GmQuestionnaireFlow::BackStep() {
  if (stage_ == 3) {
    stage_ = 2;
    titleOfRow_.clear();
    rows_.clear();
    for (int s : statementOfRow_) rows_.push_back(catalog::TrimRight(q_.StatementText(s)));
    return chosenStatementRows_;
  }
  if (stage_ == 2) {
    stage_ = 1;
    rows_.clear();
    for (int a = 1; a <= catalog::GmQuestionnaire::kAreas; ++a) rows_.push_back(catalog::TrimRight(q_.areas[static_cast<size_t>(a)]));
    return chosenAreaRows_;
  }
  return {};
}

int GmQuestionnaireFlow::TitleAt(int row) const {
  // Outside stage 3, and for rows out of range, the result is 0.
  return stage_ == 3 && row >= 0 && row < static_cast<int>(titleOfRow_.size()) ? titleOfRow_[static_cast<size_t>(row)] : 0;
}

void GmQuestionnaireFlow::AddCentres(const std::string& titleName, const std::vector<catalog::CentreRow>& rows) {
  if (rows.empty()) return;
  sheet_.push_back("");
  // After NextStep there are three bold entries, so only the first title given centres gets its
  // T(592) line in bold; later ones are plain.
  if (bold_.size() < 4) AddBold(T(592));
  else sheet_.push_back(catalog::Cut(T(592), 65));
  sheet_.push_back(catalog::Cut(titleName, 65));
  sheet_.push_back("");
  sheet_.push_back(catalog::Cut(catalog::TrimRight(T(593)) + ":", 65));
  sheet_.push_back("");
  for (const auto& row : rows) sheet_.push_back(catalog::SheetLineOfRow(row));
}

Sheet GmQuestionnaireFlow::SheetFor(const std::string& studentName) const {
  Sheet sheet;
  // The student's name, cut to 45 characters, becomes the title; the lines and bold numbers are
  // copied from the flow's current sheet.
  sheet.title = catalog::Cut(studentName, 45);
  sheet.lines = sheet_;
  sheet.bold = bold_;
  return sheet;
}

}  // namespace medio
