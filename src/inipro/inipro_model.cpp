/*
 * Keeps the state of the FP Básica screen and rebuilds the View that the widgets copy after every
 * call. The constructor reads the Básica family groups and opens the group list. From there one of
 * two paths runs. On the title path the user picks group, family, title and then a community on
 * the map. On the places path the user picks community, province and town. Handlers change the
 * View and return an Effect for the widget to carry out. BotImprimirClick builds the sheet of
 * either path, and BotRetrocederFPClick steps back one level or asks to leave.
 */
#include "inipro/inipro_model.h"

#include <algorithm>

#include "catalog/text_functions.h"

namespace inipro {

using catalog::Cut;
using catalog::IsBlank;
using catalog::Trim;
using catalog::TrimRight;

// Only an exact match with one of these seven keys counts; any other key, the empty one included,
// gives false and so selects the ordinary town split in TownRuns.
bool BasicLongTownKey(const std::string& key) {
  for (const char* k : {"1J", "2G", "3G", "3E", "41", "45", "4A"})
    if (key == k) return true;
  return false;
}

int GroupRowIcon(int row) {
  static constexpr int kIcons[kGroups] = {1, 2, 37, 33, 8, 19, 0, 42, 10};
  // Rows outside 0..kGroups-1 get icon 1, the same as row 0; for example row 2 gives 37.
  return row >= 0 && row < kGroups ? kIcons[row] : 1;
}

IniProModel::IniProModel(const catalog::FpTables& tables, const catalog::FixedTable& informa, const int& informaCount,
                         LineText text)
    : t_(tables), informa_(informa), informaCount_(informaCount), text_(std::move(text)) {
  // groups_ is used from index 1 (ShowGroupsStart and ListSelFpMouseUp read 1..kGroups), so index
  // 0 stays unused; it must be filled before Enter copies the names.
  groups_ = catalog::ReadFamilyGroups(t_.u.families, catalog::kGroupLinesBasic);
  Enter();
}

void IniProModel::HideAll() {
  // Every View field goes back to its default except the group names, so the group list keeps its
  // text after any reset.
  const auto groupRows = v_.groupRows;
  v_ = View{};
  v_.groupRows = groupRows;
}

// ------------------------------------------------------------------- start, groups, families

void IniProModel::ShowGroupsStart() {
  v_.listSelFp = true;
  v_.groupRows.clear();
  // Group g lands on row g-1; ListSelFpMouseUp maps the row back with row + 1.
  for (int g = 1; g <= kGroups; ++g) v_.groupRows.push_back(groups_[static_cast<size_t>(g)].name);
  v_.panelSelTit0 = true;
  v_.botLug = true;
  v_.botRetroceder = true;
}

// Resets the title path but not the places state (Provinces, SavedKey, PlaceName, Towns,
// ClickedCommunity); BotLugClick and mapaClick set those before they read them.
void IniProModel::Enter() {
  HideAll();
  TitlePath = true;
  PlacePath = false;
  TownStep = false;
  ChosenGroup = 0;
  ChosenFamily = 0;
  SelectedTitle = 0;
  CommunityClicked = false;
  EnteredAtTitle = false;
  CommunityOffersTitle.fill(false);
  familyHeaders_.clear();
  titleLines_.clear();
  ShowGroupsStart();
}

bool IniProModel::EnterAtTitle(int title) {
  const catalog::TitleFile& f = t_.basic.fpba;
  // A line starting with "-" is a family header, not a title, so it is refused like 0 or a number
  // past the file's count.
  if (title < 1 || title > f.count || f.lines[title].rfind("-", 0) == 0) return false;
  Enter();
  // Set before ChooseTitle so the first back from this title view returns Leave instead of the
  // group list.
  EnteredAtTitle = true;
  ChooseTitle(title);
  return true;
}

void IniProModel::HoverGroup(int row) {
  // While a group is locked by a click, hovering no longer moves the highlight; rows outside the
  // list clear it to -1.
  if (v_.groupLocked) return;
  v_.groupHover = row >= 0 && row < kGroups ? row : -1;
}

Effect IniProModel::ListSelFpMouseUp(int row) {
  if (row < 0 || row >= kGroups) return Effect::None;
  v_.panelsel = true;
  v_.listPreFam = true;
  v_.panelSelTit = true;
  v_.panelSelTitText = T(578);
  v_.listTitFP = v_.listFPExpli = v_.labeltitulo = false;
  v_.titRows.clear();
  v_.groupLocked = true;
  // The row is 0-based and ChosenGroup 1-based: row 4 gives group 5.
  ChosenGroup = row + 1;
  v_.groupSelected = row;
  v_.groupHover = row;
  const catalog::FamilyGroup& group = groups_[static_cast<size_t>(ChosenGroup)];
  RowFamily = group.headers;
  // A group whose first header is 0 has no families and goes straight to the places path,
  // returning BotLugClick's StopStars.
  if (group.headers[0] == 0) return BotLugClick();
  familyHeaders_.clear();
  v_.preFamRows.clear();
  v_.preFamIcons.clear();
  // Headers of 0 or less are skipped, so familyHeaders_ and preFamRows stay parallel and row r of
  // ListPreFam stands for familyHeaders_[r].
  for (int h : group.headers) {
    if (h <= 0) continue;
    familyHeaders_.push_back(h);
    v_.preFamRows.push_back(TrimRight(t_.basic.fpba.headerNames[h]));
    v_.preFamIcons.push_back(catalog::FamilyIcon(h, 1));
  }
  v_.preFamSelected = -1;
  return Effect::None;
}

std::vector<int> IniProModel::FamilyTitles(int header) const {
  const catalog::TitleFile& f = t_.basic.fpba;
  if (header < 1 || header > f.headerCount) return {};
  // Every header but the last takes its titles from TitlesOfHeader.
  if (header < f.headerCount) return catalog::TitlesOfHeader(f, header);
  // The last family lists the one line after its header.
  const int line = f.headerLines[static_cast<size_t>(header - 1)] + 1;
  if (line > f.count || f.lines[line].rfind("-", 0) == 0) return {};
  return {line};
}

void IniProModel::ListPreFamMouseDown(int row) {
  if (row < 0 || row >= static_cast<int>(familyHeaders_.size())) return;
  v_.preFamSelected = row;
  ChosenFamily = familyHeaders_[static_cast<size_t>(row)];
  // titleLines_ stays parallel to titRows, so hover and click rows index it directly.
  titleLines_ = FamilyTitles(ChosenFamily);
  v_.titRows = catalog::TitleTexts(t_.basic.fpba, titleLines_);
  v_.titHover = -1;
  v_.listTitFP = true;
  v_.labeltitulo = true;
  v_.listFPExpli = false;
  // An empty family shows its own name plus text 292, the same text the grid shows for an empty
  // search; otherwise the label is a 26-space indent, text 307 and "...".
  v_.labeltituloText = titleLines_.empty() ? Trim(v_.preFamRows[static_cast<size_t>(row)]) + " - " + T(292)
                                           : std::string(26, ' ') + T(307) + "...";
}

std::vector<std::string> IniProModel::Explanation(int title) const {
  std::vector<std::string> rows{"    " + T(271)};
  // Records 1-5 of the title's asignaba block; JobLines lists the same records under the jobs
  // heading.
  for (auto& r : catalog::BlockRecords(t_.basic.asignaba, title, 1, 5)) rows.push_back(std::move(r));
  return rows;
}

void IniProModel::ListTitFPMouseMove(int row) {
  if (row < 0 || row >= static_cast<int>(titleLines_.size())) return;
  v_.titHover = row;
  const int title = titleLines_[static_cast<size_t>(row)];
  // A header row moves the hover mark but keeps the explanation already shown.
  if (t_.basic.fpba.lines[title].rfind("-", 0) == 0) return;
  v_.listFPExpli = true;
  v_.expliRows = Explanation(title);
}

Effect IniProModel::ListTitFPMouseUp(int row) {
  if (row < 0 || row >= static_cast<int>(titleLines_.size())) return Effect::None;
  ChooseTitle(titleLines_[static_cast<size_t>(row)]);
  // The widget restarts the stars for the newly chosen title.
  return Effect::RestartStars;
}

void IniProModel::ChooseTitle(int title) {
  SelectedTitle = title;
  TitlePath = true;
  PlacePath = false;
  v_.groupLocked = false;
  // A new title forgets the clicked community, so printing returns NeedCommunity until the map is
  // clicked again.
  CommunityClicked = false;
  ClickedCommunity = 0;
  // Hides the group, family and title lists and the places list; the map, the empty detail list
  // and the three detail buttons take their place.
  v_.panelSelTit0 = v_.listSelFp = v_.listPreFam = v_.listTitFP = v_.listFPExpli = v_.labeltitulo = v_.botLug = false;
  v_.listSelLugFP = false;
  v_.reja = false;
  v_.gridRows.clear();
  v_.gridMessage.clear();
  v_.map = true;
  v_.panelSelTit = true;
  v_.panelSelTitText.clear();
  v_.panelCarSel = true;
  v_.panelCarSelText = t_.TitleText(catalog::FpLevel::Basica, title);
  v_.panelsel = true;
  v_.listsel = true;
  v_.selRows.clear();
  v_.preview = false;
  v_.detailButtons = v_.botImprimir = v_.botRetroceder = true;
  v_.titleBlink = true;
  // Starts the blink that TimerParpadeoTick counts.
  blinkCount_ = 0;
  CommunityOffersTitle = catalog::StarsFor(t_, catalog::FpLevel::Basica, title);
}

bool IniProModel::TimerParpadeoTick() {
  ++blinkCount_;
  const std::string title = t_.TitleText(catalog::FpLevel::Basica, SelectedTitle);
  // Ticks 1 to 8 alternate between showing the title (odd) and blank (even); tick 9, or a blink
  // switched off elsewhere, restores the title, resets the count and returns false to stop the
  // timer.
  if (!v_.titleBlink || blinkCount_ >= 9) {
    v_.panelCarSelText = title;
    v_.titleBlink = false;
    blinkCount_ = 0;
    return false;
  }
  v_.panelCarSelText = blinkCount_ % 2 == 1 ? title : std::string();
  return true;
}

// ------------------------------------------------------------------- details

std::vector<std::string> IniProModel::RequirementLines() const {
  return catalog::TaggedTexts(informa_, informaCount_, " 8");
}

std::vector<std::string> IniProModel::SubjectLines(int title) const {
  // The module list is informa's texts tagged " 9", a blank row, then records 6-25 of the title's
  // block.
  std::vector<std::string> rows = catalog::TaggedTexts(informa_, informaCount_, " 9");
  rows.emplace_back();
  // Records 6-25; the blank ones at the end would only make the list scroll.
  for (auto& r : catalog::BlockRecordsTrimmed(t_.basic.asignaba, title, 6, 25)) rows.push_back(std::move(r));
  return rows;
}

std::vector<std::string> IniProModel::JobLines(int title) const {
  // Starts with a blank row and the heading from text 199 indented by two spaces, before the
  // records and informa's "10" texts.
  std::vector<std::string> rows{std::string(), "  " + T(199)};
  for (auto& r : catalog::BlockRecords(t_.basic.asignaba, title, 1, 5)) rows.push_back(std::move(r));
  rows.emplace_back();
  for (auto& r : catalog::TaggedTexts(informa_, informaCount_, "10")) rows.push_back(std::move(r));
  return rows;
}

// Shared by the three detail buttons: the rows replace the grid or a sheet preview in the detail
// list, while the map and its stars stay as they are.
void IniProModel::ShowDetail(std::string heading, std::vector<std::string> rows) {
  v_.panelSelTitText = std::move(heading);
  v_.panelSelTit = true;
  v_.reja = false;
  v_.listsel = true;
  v_.panelsel = true;
  v_.preview = false;
  v_.selRows = std::move(rows);
}

void IniProModel::BotRequisitosClick() { ShowDetail(T(29), RequirementLines()); }
void IniProModel::BotAsigClick() { ShowDetail(T(312), SubjectLines(SelectedTitle)); }
// The jobs list is headed by its own button's caption.
void IniProModel::BotTraClick() { ShowDetail(T(278), JobLines(SelectedTitle)); }

// ------------------------------------------------------------------- the map and places

Effect IniProModel::BotLugClick() {
  // Leaving the title path clears EnteredAtTitle, so back from here never leaves the screen at
  // once; SelectedTitle is kept but TitlePath is false, so mapaClick takes the places branch.
  PlacePath = true;
  TitlePath = false;
  EnteredAtTitle = false;
  TownStep = false;
  ChosenTown = 0;
  v_.map = true;
  v_.panelSelTit = true;
  v_.panelSelTitText = T(190);
  v_.listSelFp = v_.listPreFam = v_.listTitFP = v_.labeltitulo = v_.listFPExpli = v_.listsel = false;
  v_.panelSelTit0 = v_.botLug = v_.detailButtons = false;
  v_.groupLocked = false;
  v_.panelsel = true;
  v_.reja = true;
  v_.gridRows.clear();
  v_.gridMessage.clear();
  v_.listSelLugFP = false;
  v_.lugRows.clear();
  v_.botRetroceder = true;
  v_.botImprimir = false;
  v_.panelCarSel = true;
  v_.panelCarSelText.clear();
  CommunityOffersTitle.fill(false);
  return Effect::StopStars;
}

// Positions count from the community's first province: with first 8, k=3 gives province 10.
int IniProModel::ProvinceNumber(int k) const { return Provinces.first + k - 1; }

Effect IniProModel::mapaClick(int region) {
  // Set before the range check, so the detail frame is shown even for a click outside every
  // community.
  v_.panelsel = true;
  if (region < 1 || region > catalog::UniversityData::kCommunities) return Effect::None;
  ClickedCommunity = region;
  // Both paths update ClickedCommunity and Provinces; printing and back read them later.
  Provinces = catalog::ProvincesOf(t_.u, region);
  if (TitlePath && SelectedTitle > 0) {
    CommunityClicked = true;
    v_.panelSelTit = true;
    v_.panelSelTitText = T(323);
    const auto rows = catalog::TitleCentreRows(t_, catalog::FpLevel::Basica, region, SelectedTitle);
    v_.listsel = false;
    v_.preview = false;
    v_.reja = true;
    v_.gridTop = 0;
    v_.gridRows = rows;
    // An empty result shows text 292 as the grid's single row and asks the widget to beep.
    v_.gridMessage = rows.empty() ? T(292) : std::string();
    return rows.empty() ? Effect::Beep : Effect::None;
  }
  if (!PlacePath) return Effect::None;
  TownStep = false;
  ChosenTown = 0;
  v_.gridRows.clear();
  v_.gridMessage.clear();
  v_.panelCarSelText.clear();
  v_.botImprimir = false;
  v_.lugRows.clear();
  for (const auto& n : Provinces.listNames) v_.lugRows.push_back(TrimRight(n));
  v_.listSelLugFP = true;
  // With a single province the province list is skipped and its towns are listed at once.
  if (Provinces.count == 1) RunPlaceList(0, false);  // straight to its towns
  return Effect::None;
}

void IniProModel::ListSelLugFPClick(int row) { RunPlaceList(row, false); }

// Works in two stages chosen by TownStep. The first turns the picked province into SavedKey and
// lists its town runs. The second records the picked town and fills the grid with every centre of
// the province, scrolled to that town's run. With print set, the View is left alone and the rows
// go to placeRows_.
void IniProModel::RunPlaceList(int row, bool print) {
  v_.botRetroceder = true;
  v_.botImprimir = true;
  const bool picked = row >= 0 && row < static_cast<int>(v_.lugRows.size());
  if (!TownStep) {
    // With one province the row is ignored and position 1 is used.
    if (!picked && Provinces.count != 1) return;
    const int k = Provinces.count == 1 ? 1 : row + 1;
    if (k > Provinces.count) return;
    // Each province keeps its own centres: the Barcelona city (35) lists its own, not those of
    // the rest of its province (34).
    SavedKey = catalog::ProvinceKeyOf(ProvinceNumber(k));
    // In print mode PlaceName is not touched; BotImprimirClick sets it itself.
    if (!print) PlaceName = Provinces.count == 1 ? TrimRight(Provinces.listNames[0]) : v_.lugRows[static_cast<size_t>(row)];
  } else if (!print) {
    if (!picked) return;
    ChosenTown = row + 1;
  }
  // The key decides how TownRuns cuts town names from centre names, as BasicLongTownKey describes.
  LongTownKey = BasicLongTownKey(SavedKey.Text());
  catalog::PlaceSelection sel;
  sel.key = SavedKey;
  const int list = catalog::SelectionList(sel);
  const std::vector<int> centres = catalog::PlaceCentres(t_, catalog::FpLevel::Basica, sel, false);
  if (!TownStep && !print) {
    Towns = catalog::TownRuns(t_, list, centres, LongTownKey);
    v_.panelCarSel = true;
    v_.panelCarSelText = TrimRight(PlaceName);
    v_.reja = true;
    v_.gridRows.clear();
    v_.gridMessage = Towns.empty() ? T(292) : std::string();
    v_.listSelLugFP = true;
    v_.lugRows.clear();
    for (const auto& town : Towns) v_.lugRows.push_back(TrimRight(town.key));
    TownStep = true;
    ChosenTown = 0;
    return;
  }
  catalog::PlaceRowOptions options;
  options.blankRowOfBlanks = true;
  catalog::PlaceRows rows = catalog::PlaceCentreRows(t_, catalog::FpLevel::Basica, list, centres, options);
  for (auto& r : rows.rows) r.title = 0;  // the grid of this screen opens nothing
  if (print) {
    placeRows_ = rows.rows;
    return;
  }
  v_.panelSelTitText = T(190);
  v_.panelCarSelText = TrimRight(PlaceName);
  v_.reja = true;
  v_.gridRows = rows.rows;
  v_.gridMessage = rows.rows.empty() ? T(292) : std::string();
  // ChosenTown picks which town's run TownTopRow puts at the top of the grid.
  v_.gridTop = catalog::TownTopRow(Towns, ChosenTown, rows);
}

// ------------------------------------------------------------------- sheets

void IniProModel::AddCentresNote() {
  const std::string note = T(kCentresNoteLine);
  // A blank note line adds nothing; otherwise a blank line and the note cut to 65 characters
  // follow the list.
  if (IsBlank(note)) return;
  sheet_.lines.emplace_back();
  sheet_.lines.push_back(Cut(note, 65));
}

Effect IniProModel::BotImprimirClick(int pickedRow) {
  if (TitlePath && SelectedTitle > 0) {
    // The title sheet is limited to one community, so a map click must come first.
    if (!CommunityClicked) return Effect::NeedCommunity;
    sheet_ = Sheet{};
    sheet_.title = Cut(t_.TitleText(catalog::FpLevel::Basica, SelectedTitle) + " (" + T(263) + ")", 65);
    auto add = [this](const std::string& line) { sheet_.lines.push_back(Cut(line, 65)); };
    auto heading = [&](const std::string& line) {
      add(line);
      // Read after the push, the size is the heading's 1-based line number: the first heading gets
      // 1.
      sheet_.bold.push_back(static_cast<int>(sheet_.lines.size()));
    };
    heading(catalog::SheetHeading(T(29), 32));
    for (const auto& l : RequirementLines()) add(l);
    add("");
    heading(catalog::SheetHeading(T(312), 30));
    for (const auto& l : catalog::TaggedTexts(informa_, informaCount_, " 9")) add(l);
    add("");
    for (const auto& l : catalog::BlockRecordsTrimmed(t_.basic.asignaba, SelectedTitle, 6, 25)) add(l);
    add("");
    heading(catalog::SheetHeading(T(199), 25));
    for (const auto& l : catalog::BlockRecordsTrimmed(t_.basic.asignaba, SelectedTitle, 1, 5)) add(l);
    add("");
    for (const auto& l : catalog::TaggedTexts(informa_, informaCount_, "10")) add(l);
    add("");
    heading(T(323));
    // The community's name goes in bold framed by asterisks under the bold text 323.
    heading("***  " + TrimRight(catalog::CommunitySheetName(t_.u, ClickedCommunity)) + "  ***");
    const auto rows = catalog::TitleCentreRows(t_, catalog::FpLevel::Basica, ClickedCommunity, SelectedTitle);
    if (rows.empty()) add(T(292));
    for (const auto& r : rows) add(r.text + "  " + r.second);
    AddCentresNote();
    v_.reja = false;
    v_.listsel = true;
    v_.preview = true;
    v_.selRows = sheet_.lines;
    v_.previewBold.clear();
    // The preview list counts rows from 0, so each bold line number drops by one.
    for (int b : sheet_.bold) v_.previewBold.push_back(b - 1);
    return Effect::Print;
  }
  if (!PlacePath) return Effect::None;
  // Printing a place needs the place list to be shown and a row of it picked; otherwise nothing is
  // printed.
  const bool picked = v_.listSelLugFP && pickedRow >= 0 && pickedRow < static_cast<int>(v_.lugRows.size());
  if (!picked) return Effect::None;
  if (!TownStep) {
    // A province picked but its towns not listed yet: that province goes on the sheet.
    const catalog::ProvinceKey key = catalog::ProvinceKeyOf(ProvinceNumber(pickedRow + 1));
    SavedKey = key;
    PlaceName = v_.lugRows[static_cast<size_t>(pickedRow)];
  }
  // Cleared so a refused row in RunPlaceList leaves the sheet with only its title and note.
  placeRows_.clear();
  RunPlaceList(pickedRow, true);
  sheet_ = Sheet{};
  sheet_.title = Cut(T(289) + ": " + TrimRight(PlaceName) + " - " + T(263), 65);
  // The places sheet has no bold lines.
  for (const auto& row : placeRows_) sheet_.lines.push_back(catalog::SheetLineOfRow(row));
  AddCentresNote();
  return Effect::Print;
}

// ------------------------------------------------------------------- back

Effect IniProModel::BotRetrocederFPClick() {
  // From the town list of a several-province community: its province list.
  if (PlacePath && TownStep && Provinces.count > 1) {
    // A single-province community skips this step, because its province list was never shown.
    TownStep = false;
    ChosenTown = 0;
    v_.lugRows.clear();
    for (const auto& n : Provinces.listNames) v_.lugRows.push_back(TrimRight(n));
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.panelCarSelText.clear();
    v_.botImprimir = false;
    return Effect::None;
  }
  if (PlacePath) {
    // With no place list and no town step the user is still on the bare map, so back leaves the
    // screen; otherwise it returns to the bare map with an empty grid.
    const bool onBareMap = !v_.listSelLugFP && !TownStep;
    v_.reja = false;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.panelSelTit = v_.panelCarSel = v_.botImprimir = v_.listSelFp = v_.panelSelTit0 = false;
    v_.listFPExpli = v_.listSelLugFP = v_.panelsel = v_.listsel = false;
    v_.lugRows.clear();
    TownStep = false;
    ChosenTown = 0;
    if (onBareMap) {
      HideAll();
      PlacePath = false;
      return Effect::Leave;
    }
    v_.map = true;
    v_.panelSelTit = true;
    v_.panelSelTitText = T(190);
    v_.panelsel = true;
    v_.reja = true;
    return Effect::StopStars;
  }
  if (TitlePath && SelectedTitle > 0 && v_.map) {
    // A title opened from another screen goes straight back out.
    if (EnteredAtTitle) {
      HideAll();
      EnteredAtTitle = false;
      SelectedTitle = 0;
      return Effect::Leave;
    }
    v_.listsel = v_.reja = v_.map = v_.detailButtons = v_.botImprimir = v_.preview = false;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.selRows.clear();
    v_.titleBlink = false;
    v_.listSelFp = v_.panelSelTit0 = v_.botLug = true;
    v_.panelSelTit = true;
    v_.panelSelTitText = T(578);
    v_.panelCarSel = true;
    v_.panelCarSelText = t_.TitleText(catalog::FpLevel::Basica, SelectedTitle);
    v_.panelsel = true;
    // familyHeaders_ and titRows were kept, so the family and title lists come back as they were.
    // The title list also reappears for a picked family with no titles, so that its label shows.
    v_.listPreFam = !familyHeaders_.empty();
    v_.listTitFP = v_.labeltitulo = !v_.titRows.empty() || v_.preFamSelected >= 0;
    v_.groupSelected = ChosenGroup - 1;
    SelectedTitle = 0;
    CommunityClicked = false;
    CommunityOffersTitle.fill(false);
    return Effect::StopStars;
  }
  // From the group and family lists, or with no path set, back leaves the screen.
  HideAll();
  TitlePath = false;
  return Effect::Leave;
}

}  // namespace inipro
