/*
 * Builds what the Grado Superior screen shows and does: free functions turn the university tables
 * into requirement, module, access and chart lines, and SuperiorModel keeps a View (v_) of visible
 * parts and texts plus path flags (TitlePath, PlacePath, CommunityChoice, TownStep, AllLevels)
 * that every handler reads and changes. Handlers mirror the screen's slots and return an Effect
 * when the screen must act outside the model: print, leave, restart or stop the stars, or open the
 * community choice. Places go province list, then town list, then centre grid through
 * RunPlaceList, while the comarca and Madrid maps go straight to the grid. Printable sheets are
 * built into sheet_, whose bold list holds 1-based line numbers.
 */
#include "superior/superior_model.h"

#include <algorithm>

#include "catalog/fp_lists.h"
#include "catalog/text_functions.h"

namespace superior {

using catalog::Cut;
using catalog::IsBlank;
using catalog::Mid;
using catalog::ParseInteger;
using catalog::Trim;
using catalog::TrimRight;


// =================================================================== lists

FamilyRows FamiliesOfGroup(const catalog::TitleFile& fp, const FamilyGroup& group, int g, const LineText& text) {
  return catalog::FamilyRowsOfGroup(fp, group, g, text(82));
}

std::vector<std::string> RequirementLines(const catalog::UniversityData& u, const catalog::FixedTable& informa,
                                          int informaCount, int title, const LineText& text) {
  std::vector<std::string> lines;
  // A title outside the row table gets no lines at all, not even the LOMCE part.
  if (title < 1 || title > catalog::TitleRows::kRows) return lines;
  const auto& row = u.fpRows.rows[static_cast<size_t>(title)];
  // Fields 4 to 16 of the title's row are indexes into the requirement texts; zero means the field
  // is unused.
  for (int f = 4; f <= 16; ++f) {
    const int r = row[static_cast<size_t>(f)];
    if (r != 0) lines.push_back(TrimRight(u.requirements[r]));
  }
  // A secondSection of zero puts every title in the first section; otherwise only titles below it
  // get the extra LOMCE block.
  const bool firstSection = u.fp.secondSection == 0 || title < u.fp.secondSection;
  if (firstSection) {
    lines.emplace_back();
    // The inner Cut keeps the text at 20 characters so the 9-character " LOMCE **" still fits
    // inside the outer 29.
    lines.push_back(Cut(Cut("      **  " + text(438), 20) + " LOMCE **", 29));
    for (const auto& l : catalog::TaggedTexts(informa, informaCount, "18")) lines.push_back(" " + l);
  }
  return lines;
}

std::vector<std::string> SubjectLines(const catalog::UniversityData& u, int title, const LineText& text) {
  // The heading line is pushed before the range check, so an unknown title still yields this one
  // line.
  std::vector<std::string> lines;
  lines.push_back("     " + text(271));
  if (title < 1 || title > u.fpSubjects.count) return lines;
  const auto& block = u.fpSubjects.blocks[static_cast<size_t>(title)];
  for (int r = 1; r <= catalog::BlockFile::kRecords; ++r) {
    // A blank line goes before record 6 only when record 5 has text, separating the two groups of
    // records.
    if (r == 6 && !IsBlank(block[5])) lines.emplace_back();
    lines.push_back(TrimRight(block[static_cast<size_t>(r)]));
  }
  while (lines.size() > 14 && IsBlank(lines.back())) lines.pop_back();
  return lines;
}

std::vector<std::string> AccessLines(const LineText& text) {
  std::vector<std::string> lines;
  // Five lines, texts 711 to 715, the same for every title.
  for (int n = 711; n <= 715; ++n) lines.push_back(text(n));
  return lines;
}

// With kPlainList every row stays plain. Otherwise row 0 is a heading; from row 7 on, a row
// starting with "-" becomes a heading and moves the marker to itself; rows after the marker that
// start with a non-space become bullets. The marker is a local copy, so the caller's value never
// changes.
std::vector<DetailRowStyle> DetailStyles(const std::vector<std::string>& rows, int marker) {
  std::vector<DetailRowStyle> out;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const std::string& row = rows[static_cast<size_t>(i)];
    DetailRowStyle s;
    s.text = row;
    if (marker != kPlainList) {
      if (i == 0) s.heading = true;
      if (i > 6 && row.rfind("-", 0) == 0) {
        marker = i;
        s.heading = true;
      }
      if (i > marker && !row.empty() && row[0] != ' ') s.bullet = true;
      // A row like " -Safety" becomes a bullet showing "Safety": its first two characters are
      // dropped.
      if (row.size() >= 2 && row[1] == '-') {
        s.bullet = true;
        s.text = row.substr(2);
      }
    }
    out.push_back(std::move(s));
  }
  return out;
}

int ChartFamily(const catalog::UniversityData& u, int title) {
  // Field 23 of the title's row picks the chart family; 5 stands in when the title is out of range
  // or the field is zero.
  if (title < 1 || title > catalog::TitleRows::kRows) return 5;
  const int f = u.fpRows.rows[static_cast<size_t>(title)][23];
  return f == 0 ? 5 : f;
}

// =================================================================== the screen

SuperiorModel::SuperiorModel(const catalog::FpTables& tables, const catalog::FixedTable& informa,
                             const int& informaCount, LineText text)
    : t_(tables), informa_(informa), informaCount_(informaCount), text_(std::move(text)) {
  // Groups are read once from the families table with the medium layout and indexed 1..kGroups
  // afterwards.
  groups_ = catalog::ReadFamilyGroups(t_.u.families, catalog::kGroupLinesMedium);
}

// Every View field goes back to its default except the visited marks, the family and title lists,
// the title label and the list level, so returning to the lists shows them as they were left.
void SuperiorModel::HideAll() {
  const auto visited = v_.visited;
  const auto preFam = v_.preFamRows;
  const auto preFamIcons = v_.preFamIcons;
  const auto tit = v_.titRows;
  const auto titText = v_.labeltituloText;
  const bool groupLevel = v_.groupLevel;
  v_ = View{};
  v_.visited = visited;  // visited buttons stay marked for the whole run
  v_.preFamRows = preFam;
  v_.preFamIcons = preFamIcons;
  v_.titRows = tit;
  v_.labeltituloText = titText;
  v_.groupLevel = groupLevel;
}

// The start panel only: all path and step flags are cleared so no earlier path affects the next
// handler.
void SuperiorModel::Enter() {
  HideAll();
  TitlePath = PlacePath = false;
  CommunityChoice = false;
  AllLevels = AllLevelsToggled = false;
  TownStep = false;
  GridDoubleClick = false;
  v_.labelFP1 = true;
  v_.panelFP = true;
}

void SuperiorModel::ShowGroups() {
  v_.groupLevel = true;
  v_.listPreFam = true;
  v_.listPreFamHeight = kTallFamilyList;
  v_.preFamRows.clear();
  v_.preFamIcons.clear();
  for (int g = 1; g <= kGroups; ++g) {
    v_.preFamRows.push_back(groups_[static_cast<size_t>(g)].name);
    // Groups are 1-based but GroupIcon takes a 0-based index, hence g - 1.
    v_.preFamIcons.push_back(catalog::GroupIcon(g - 1));
  }
  v_.preFamSelected = -1;
  v_.listTitFP = false;
  v_.labeltitulo = false;
}

// The family rows of the chosen group: the way back (icon 43), its own families with theirs, and
// the rows added after the third with the icon of the first.
void SuperiorModel::ShowFamilies() {
  v_.preFamRows = familyRows_.rows;
  v_.preFamIcons.clear();
  for (size_t r = 0; r < familyRows_.rows.size(); ++r) {
    const int header = r == 0 ? 0 : familyRows_.rowFamily[r <= 3 ? r : 1];
    v_.preFamIcons.push_back(r == 0 ? 43 : catalog::FamilyIcon(header, 43));
  }
  v_.groupLevel = false;
}

// The title path starts at the group list, with heading 595 and no selection; arrowCursor is
// turned off for the list.
void SuperiorModel::MenuFP1Click() {
  GridDoubleClick = false;
  v_.panelFP = false;
  v_.panelSel = true;
  v_.panelSelTit = true;
  CommunityChoice = false;
  PlacePath = false;
  TitlePath = true;
  v_.panelSelTitText = Raw(595);
  v_.listSelFP = false;
  v_.selRows.clear();
  v_.arrowCursor = false;
  ShowGroups();
}

// The place path shows the map of communities; grid double clicks are enabled so a title in a
// centre grid can open its menu, and centre lists begin with AllLevels off.
void SuperiorModel::MenuFP2Click() {
  PlacePath = true;
  TitlePath = false;
  v_.listPreFam = v_.listSelFP = v_.panelFpTit = v_.panelFP = false;
  v_.panelSelTitText.clear();
  v_.panelSelTit = true;
  v_.panelSel = true;
  v_.map = true;
  v_.botRetroceder = true;
  GridDoubleClick = true;
  AllLevels = false;
}

Effect SuperiorModel::menuFP3Click() {
  // Leave only hides the start panel; what leaving does is up to the screen.
  v_.labelFP1 = false;
  v_.panelFP = false;
  return Effect::Leave;
}

void SuperiorModel::ListPreFamMouseDown(int row) {
  // Rows outside the current list are ignored.
  if (row < 0 || row >= static_cast<int>(v_.preFamRows.size())) return;
  if (v_.groupLevel) {
    // At group level, row r picks group r + 1; the family list is tall or short as the builder's
    // tall flag says.
    ChosenGroup = row + 1;
    familyRows_ = FamiliesOfGroup(t_.u.fp, groups_[static_cast<size_t>(ChosenGroup)], ChosenGroup, text_);
    ShowFamilies();
    v_.listPreFamHeight = familyRows_.tall ? kTallFamilyList : kShortFamilyList;
    v_.preFamSelected = -1;
    v_.panelSelTitText = Raw(578);
    return;
  }
  v_.listPreFamHeight = kShortFamilyList;
  // At family level row 0 is the way back, so family rows start at 1.
  if (row == 0) {  // back to the groups, and the start panel comes back beside them
    ShowGroups();
    v_.panelSelTitText = Raw(595);
    v_.panelFP = true;
    return;
  }
  ChosenGroup = row;
  v_.preFamSelected = row;
  // rowFamily maps the list row to the family number whose titles fill the title list; the label
  // says whether any were found, using texts 307 and 292.
  ChosenFamily = familyRows_.rowFamily[static_cast<size_t>(row)];
  titleLines_ = catalog::TitlesOfHeader(t_.u.fp, ChosenFamily);
  v_.titRows = catalog::TitleTexts(t_.u.fp, titleLines_);
  v_.listTitFP = true;
  v_.labeltitulo = true;
  const std::string family = Trim(v_.preFamRows[static_cast<size_t>(row)]);
  v_.labeltituloText = catalog::FamilyTitlesLabel(family, !titleLines_.empty(), Raw(307), Raw(292));
}

// A title opened from a grid or from outside sets FromGrid first; the row is then ignored and the
// flag cleared, so the next list click uses its row again.
void SuperiorModel::ListTitFPClick(int row) {
  int title = 0;
  if (FromGrid) {
    title = FromGridTitle;
    FromGrid = false;
  } else {
    if (row < 0 || row >= static_cast<int>(titleLines_.size())) return;
    title = titleLines_[static_cast<size_t>(row)];
  }
  ChooseTitle(title);
}

void SuperiorModel::ChooseTitle(int title) {
  SelectedTitle = title;
  v_.listPreFam = v_.listTitFP = v_.labeltitulo = false;
  v_.listSelFP = true;
  v_.selRows.clear();
  v_.preview = false;
  v_.botRetroceder = true;
  v_.panelCarSel = true;
  v_.panelCarSelText = TrimRight(t_.u.fp.lines[title]);
  v_.panelSelTitText.clear();
  v_.panelFpTit = true;
  v_.titleBlink = true;
  // Restarting the count at 0 makes every chosen title blink for the full cycle.
  blinkCount_ = 0;
}

// Returns true while the blink must go on. Odd ticks show the title and even ticks clear it; tick
// 9 shows it and stops, so at the 200 ms timer the blink lasts about 1.8 s.
bool SuperiorModel::TimerParpadeoTick() {
  ++blinkCount_;
  const std::string title = TrimRight(t_.u.fp.lines[SelectedTitle]);
  // When the blink was switched off elsewhere, the full title is restored and the count reset.
  if (!v_.titleBlink) {
    v_.panelCarSelText = title;
    blinkCount_ = 0;
    return false;
  }
  v_.panelCarSelText = blinkCount_ % 2 == 1 ? title : std::string();
  if (blinkCount_ >= 9) {
    blinkCount_ = 0;
    v_.panelCarSelText = title;
    v_.titleBlink = false;
    return false;
  }
  return true;
}

// ------------------------------------------------------------------- the title menu

Effect SuperiorModel::MenuFpTit1Click() {
  v_.panelEstadistica = false;
  v_.visited[kWhere] = true;
  v_.selRows.clear();
  v_.preview = false;
  v_.map = true;
  // The stars mark the communities that offer the selected title at the Superior level;
  // RestartStars lets the screen redraw them on the map.
  CommunityOffersTitle = catalog::StarsFor(t_, catalog::FpLevel::Superior, SelectedTitle);
  v_.panelFpTit = false;
  v_.panelFP = false;
  v_.botRetroceder = true;
  return Effect::RestartStars;
}

// Shared by the requirement, module and access buttons: the rows replace the list under the given
// heading, the grid is hidden and any print preview is turned off.
void SuperiorModel::ShowDetail(int marker, std::string heading, std::vector<std::string> rows) {
  v_.panelEstadistica = false;
  v_.detailMarker = marker;
  v_.panelSelTitText = std::move(heading);
  v_.panelSelTit = true;
  v_.reja = false;
  v_.listSelFP = true;
  v_.arrowCursor = true;
  v_.preview = false;
  v_.selRows = std::move(rows);
}

void SuperiorModel::MenuFpTit2Click() {
  v_.visited[kRequirements] = true;
  ShowDetail(kPlainList, Raw(277), RequirementLines(t_.u, informa_, informaCount_, SelectedTitle, text_));
}

void SuperiorModel::MenuFpTit3Click() {
  v_.visited[kSubjects] = true;
  // Only the modules use kSubjectsMarker; requirements and access are shown with kPlainList.
  ShowDetail(kSubjectsMarker, Raw(312), SubjectLines(t_.u, SelectedTitle, text_));
}

void SuperiorModel::MenuFpTit4Click() {
  v_.visited[kAccess] = true;
  ShowDetail(kPlainList, Raw(717), AccessLines(text_));
}

void SuperiorModel::MenuFpTit6Click() {
  v_.panelEstadistica = false;
  v_.visited[kAnotherTitle] = true;
  // A title opened from a grid or from outside has no family rows, so the group list is shown
  // instead of the family list.
  if (familyRows_.rows.empty()) {
    ShowGroups();  // the title came from a centre grid: no family was picked yet
  } else {
    ShowFamilies();
    v_.preFamSelected = -1;
    v_.listPreFam = true;
    v_.listPreFamHeight = kShortFamilyList;
    v_.listTitFP = true;
    v_.labeltitulo = true;
  }
  v_.listSelFP = false;
  v_.panelFpTit = false;
  v_.panelFP = false;
  v_.botRetroceder = true;
}

void SuperiorModel::MenuFPTitEstClick() {
  v_.visited[kStatistics] = true;
  v_.panelEstadistica = true;
}

StatisticsRequest SuperiorModel::ButtonEstadClick(int button) {
  StatisticsRequest r;
  // Button 1 asks for chart 1, button 2 for chart 3 and any other button for chart 4.
  r.chart = button == 1 ? 1 : button == 2 ? 3 : 4;
  r.title = SelectedTitle;
  r.family = ChartFamily(t_.u, SelectedTitle);
  return r;
}

// ------------------------------------------------------------------- the title sheet

Sheet SuperiorModel::TitleSheet(const std::vector<int>& communities) const {
  // Every line is cut to 65 columns. Requirements, modules and access come first, then a rule and
  // the centres of each community; an empty list means communities 1..kCommunities, and
  // communities without centres get no heading.
  Sheet s;
  s.title = TrimRight(t_.u.fp.lines[SelectedTitle]) + " (" + Raw(47) + ")";
  auto add = [&](const std::string& line) { s.lines.push_back(Cut(line, 65)); };
  auto heading = [&](const std::string& line) {
    add(line);
    s.bold.push_back(static_cast<int>(s.lines.size()));
  };
  heading(Cut("- " + Raw(277), 22));
  for (const auto& l : RequirementLines(t_.u, informa_, informaCount_, SelectedTitle, text_)) add(l);
  add("");
  heading(Cut("- " + Raw(312), 32));
  for (const auto& l : SubjectLines(t_.u, SelectedTitle, text_)) add(l);
  add("");
  heading(Cut("- " + Raw(717), 32));
  for (const auto& l : AccessLines(text_)) add(l);
  add("");
  add(std::string(6, ' ') + std::string(24, '_'));
  add("");
  heading("-" + catalog::UpperText(Raw(317)));
  add("");
  std::vector<int> list = communities;
  if (list.empty())
    for (int c = 1; c <= kCommunities; ++c) list.push_back(c);
  for (int c : list) {
    const auto rows =
        catalog::TitleCentreRows(t_, catalog::FpLevel::Superior, c, SelectedTitle, catalog::TitleSearchStyle{true});
    if (rows.empty()) continue;
    add("***  " + catalog::CommunitySheetName(t_.u, c) + "***");
    s.bold.push_back(static_cast<int>(s.lines.size()));
    add("");
    for (const auto& r : rows) add(r.text + r.second);
  }
  return s;
}

// Without a chosen set, a sheet longer than kSheetLimit lines is not printed; the community choice
// opens instead and CommunityChoice stays on, so the next press, after the choice is accepted,
// builds the sheet of the chosen communities only.
Effect SuperiorModel::MenuFpTit5Click() {
  v_.panelEstadistica = false;
  v_.visited[kPrint] = true;
  const bool chosen = CommunityChoice && !ChosenCommunities.empty();
  sheet_ = TitleSheet(chosen ? ChosenCommunities : std::vector<int>{});
  if (!chosen && static_cast<int>(sheet_.lines.size()) > kSheetLimit) {
    v_.panelImp = true;
    v_.panelFpTit = false;
    v_.panelFP = false;
    v_.map = true;
    ChosenCommunities.clear();
    CommunityChoice = true;
    return Effect::ChooseCommunities;
  }
  AddCentresNote();
  v_.reja = false;
  v_.listSelFP = true;
  v_.preview = true;
  v_.arrowCursor = true;
  v_.selRows = sheet_.lines;
  v_.previewBold.clear();
  // The preview rows are 0-based, so each 1-based bold line drops by one.
  for (int b : sheet_.bold) v_.previewBold.push_back(b - 1);
  // Clearing the choice makes the next print start again from all communities.
  CommunityChoice = false;
  return Effect::Print;
}

// Leaving CommunityChoice on with the picked list is what makes the next print use it; an empty
// pick counts as no choice, so the full sheet and its limit apply again.
void SuperiorModel::BotAceptarClick(const std::vector<int>& communities) {
  v_.panelImp = false;
  v_.mapac = v_.mapam = v_.listBarcelona = v_.botCerrar = false;
  v_.map = false;
  v_.panelFpTit = true;
  ChosenCommunities = communities;
  CommunityChoice = true;
}

// ------------------------------------------------------------------- maps and places

void SuperiorModel::mapaClick(int region) {
  // Region numbers outside 1..kCommunities are ignored; the clicked community is kept for
  // InternetAddress even while the choice panel takes the pick.
  if (region < 1 || region > kCommunities) return;
  v_.panelSel = true;
  ClickedCommunity = region;
  if (CommunityChoice) return;  // the widget's choice panel takes the pick
  Provinces = catalog::ProvincesOf(t_.u, region);
  // On the title path a click shows straight away the grid of centres offering the title, with
  // text 292 when there are none.
  if (TitlePath) {
    const auto rows = catalog::TitleCentreRows(t_, catalog::FpLevel::Superior, region, SelectedTitle,
                                               catalog::TitleSearchStyle{true});
    v_.panelSelTitText = Raw(323);
    v_.panelSelTit = true;
    v_.listSelFP = false;
    v_.reja = true;
    v_.gridTop = 0;
    v_.gridRows = rows;
    v_.gridMessage = rows.empty() ? Raw(292) : std::string();
    return;
  }
  // Places first: the province list (always, even for one province), or the comarca or Madrid map.
  TownStep = false;
  v_.map = v_.mapac = v_.mapam = v_.listBarcelona = v_.botCerrar = false;
  ComarcaView = region == 9;
  // Region 9 opens the comarca map and region 13 the Madrid map; every other community gets its
  // province list.
  MadridView = region == 13;
  ChosenComarca = ChosenMadridRegion = 0;
  PlaceName = TrimRight(Mid(t_.u.communities[region], 3, 53));
  v_.botInternetC = true;
  v_.botTodaFP = true;
  // The button always shows the other text of the 391/392 pair from the one the heading shows, as
  // RunPlaceList does too.
  v_.botTodaFPText = Raw(AllLevels ? 392 : 391);
  v_.reja = false;
  v_.gridRows.clear();
  v_.gridMessage.clear();
  if (ComarcaView) {
    v_.mapac = true;
    v_.listSelLugFP = false;
  } else if (MadridView) {
    v_.mapam = true;
    v_.listSelLugFP = false;
  } else {
    v_.listSelLugFP = true;
    v_.lugRows.clear();
    for (const auto& n : Provinces.listNames) v_.lugRows.push_back(TrimRight(n));
  }
}

void SuperiorModel::mapacClick(int comarca) {
  if (comarca < 1 || comarca > catalog::FpGeography::kComarcas) return;
  ChosenComarca = comarca;
  // Comarca 37 opens its own list with a close button instead of listing centres; any other
  // comarca goes straight to the grid.
  if (comarca == 37) {
    v_.listBarcelona = true;
    v_.botCerrar = true;
    return;
  }
  // Row -1 still gets past RunPlaceList's check because ChosenComarca is now above zero.
  ListSelLugFPClick(-1);
}

void SuperiorModel::listBarcelonaClick(int entry) {
  // Entry e stands for comarca e + 42, so entry 0 is 42 and entry 5 is 47; entry 4 and negative
  // entries are ignored.
  if (entry < 0 || entry == 4) return;
  ChosenComarca = entry + 42;
  ListSelLugFPClick(-1);
}

void SuperiorModel::BotCerrarClick() {
  v_.listBarcelona = false;
  v_.botCerrar = false;
}

void SuperiorModel::mapamClick(int region) {
  if (region < 1 || region > catalog::FpGeography::kMadridRegions) return;
  ChosenMadridRegion = region;
  ListSelLugFPClick(-1);
}

catalog::PlaceSelection SuperiorModel::Selection() const {
  catalog::PlaceSelection sel;
  // Comarca and Madrid views select by the chosen number; every other community selects by the
  // saved province key.
  if (ComarcaView) {
    sel.view = catalog::PlaceSelection::View::Comarca;
    sel.comarca = ChosenComarca;
  } else if (MadridView) {
    sel.view = catalog::PlaceSelection::View::Madrid;
    sel.madridRegion = ChosenMadridRegion;
  } else {
    sel.key = SavedKey;
  }
  return sel;
}

void SuperiorModel::ListSelLugFPClick(int row) { RunPlaceList(row, false); }

// One step of the place path. Captions are always set; then, unless a row was picked, a town list
// is printed or a comarca or Madrid area is chosen, nothing else happens. A picked province builds
// its town list; a picked town or a print builds the centre grid.
void SuperiorModel::RunPlaceList(int row, bool print) {
  placeRows_.clear();
  v_.panelSel = true;
  v_.botRetroceder = true;
  v_.botImprimir = true;
  v_.botTodaFP = true;
  v_.panelSelTitText = Raw(AllLevels ? 391 : 392);
  v_.botTodaFPText = Raw(AllLevels ? 392 : 391);
  // A row only counts while the place list is visible, so a stale row from a hidden list is never
  // taken.
  const bool picked = row >= 0 && row < static_cast<int>(v_.lugRows.size()) && v_.listSelLugFP;
  // A printed sheet of an open town list takes every centre of the province.
  if (!picked && !(TownStep && print) && !(ComarcaView && ChosenComarca > 0) && !(MadridView && ChosenMadridRegion > 0))
    return;

  if (!ComarcaView && !MadridView) {
    if (!TownStep) {
      SavedKey = Provinces.Key(row);  // the entry is 0-based: FirstProvince + k
    } else {
      // Towns are numbered from 1; 0 means no town, as when a whole town list is printed.
      ChosenTown = picked ? row + 1 : 0;
    }
  }
  const catalog::PlaceSelection sel = Selection();
  const int list = catalog::SelectionList(sel);
  const std::vector<int> centres = catalog::PlaceCentres(t_, catalog::FpLevel::Superior, sel, AllLevels);

  // A print never rebuilds the town list, so at the town step it goes on to the grid of the
  // province's centres.
  if (!ComarcaView && !MadridView && (!TownStep || AllLevelsToggled) && !print) {
    Towns = catalog::TownRuns(t_, list, centres, catalog::LongTownKey(SavedKey.Text()));
    if (!TownStep && picked) PlaceName = v_.lugRows[static_cast<size_t>(row)];
    v_.panelCarSel = true;
    v_.panelCarSelText = TrimRight(PlaceName);
    v_.reja = true;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.listSelLugFP = true;
    v_.lugRows.clear();
    for (const auto& town : Towns) v_.lugRows.push_back(TrimRight(town.key));
    TownStep = true;
    ChosenTown = 0;
    AllLevelsToggled = false;
    return;
  }

  catalog::PlaceRowOptions options;
  options.allLevels = AllLevels;
  options.basicaLabel = Raw(263);
  const catalog::PlaceRows rows = catalog::PlaceCentreRows(t_, catalog::FpLevel::Superior, list, centres, options);
  placeRows_ = rows.rows;
  // The grid opens scrolled to the chosen town's rows; comarca and Madrid grids start at the top.
  const int top = !ComarcaView && !MadridView ? catalog::TownTopRow(Towns, ChosenTown, rows) : 0;
  GridDoubleClick = true;
  if (ComarcaView) PlaceName = t_.geo.ComarcaName(ChosenComarca);
  if (MadridView) PlaceName = "Madrid";
  v_.panelSelTitText = Raw(190) + " - " + Raw(AllLevels ? 391 : 392);
  v_.panelCarSel = true;
  v_.panelCarSelText = TrimRight(PlaceName);
  v_.panelSelTit = true;
  v_.reja = true;
  v_.gridRows = rows.rows;
  v_.gridMessage = rows.rows.empty() ? Raw(292) : std::string();
  v_.gridTop = top;
}

// Flips between the two level settings. At the town step the town list is rebuilt for the saved
// province with the new setting; otherwise the current place is run again with the picked row.
void SuperiorModel::botTodaFPClick(int pickedRow) {
  AllLevelsToggled = true;
  AllLevels = !AllLevels;
  v_.gridRows.clear();
  v_.gridMessage.clear();
  if (TownStep) {
    // The town list is rebuilt for the province whose towns are showing.
    TownStep = false;
    const catalog::ProvinceKey key = SavedKey;
    v_.panelSel = true;
    v_.panelSelTitText = Raw(AllLevels ? 391 : 392);
    v_.botTodaFPText = Raw(AllLevels ? 392 : 391);
    const catalog::PlaceSelection sel = Selection();
    const std::vector<int> centres = catalog::PlaceCentres(t_, catalog::FpLevel::Superior, sel, AllLevels);
    Towns = catalog::TownRuns(t_, catalog::SelectionList(sel), centres, catalog::LongTownKey(key.Text()));
    v_.lugRows.clear();
    for (const auto& town : Towns) v_.lugRows.push_back(TrimRight(town.key));
    TownStep = true;
    ChosenTown = 0;
    AllLevelsToggled = false;
    return;
  }
  RunPlaceList(pickedRow, false);
}

bool SuperiorModel::rejaDblClick(int row) {
  // Only when grid double clicks are on; rows whose title is 0 open nothing.
  if (!GridDoubleClick || row < 0 || row >= static_cast<int>(v_.gridRows.size())) return false;
  const int title = v_.gridRows[static_cast<size_t>(row)].title;
  if (title == 0) return false;
  TownStep = false;
  ChosenTown = 0;
  v_.listSelLugFP = v_.botImprimir = v_.botTodaFP = v_.botInternetC = false;
  v_.map = v_.mapac = v_.mapam = v_.listBarcelona = v_.botCerrar = false;
  v_.reja = false;
  v_.gridRows.clear();
  v_.panelFP = false;
  v_.panelSel = v_.panelSelTit = v_.listSelFP = true;
  // The place path ends here: the title opens through the same FromGrid route as OpenTitle, and
  // the back button then follows the title path.
  TitlePath = true;
  PlacePath = false;
  GridDoubleClick = false;
  FromGrid = true;
  FromGridTitle = title;
  ListTitFPClick(-1);
  return true;
}

std::string SuperiorModel::InternetAddress() const {
  if (ClickedCommunity < 1 || ClickedCommunity > t_.u.communityWebCount) return {};
  return "http://" + t_.u.communityWebs[static_cast<size_t>(ClickedCommunity)];
}

Effect SuperiorModel::BotImprimirClick(int pickedRow) {
  // Prints nothing until a place is open: a picked province row or a town list, a chosen comarca,
  // or a chosen Madrid area.
  if (!ComarcaView && !MadridView && !TownStep && pickedRow < 0) return Effect::None;
  if (ComarcaView && ChosenComarca == 0) return Effect::None;
  if (MadridView && ChosenMadridRegion == 0) return Effect::None;
  // The print flag fills placeRows_ without rebuilding the town list, so the sheet holds the rows
  // of the current place.
  RunPlaceList(pickedRow, true);
  sheet_ = Sheet{};
  sheet_.title = Raw(289) + ": " + TrimRight(PlaceName);
  for (const auto& row : placeRows_) {
    sheet_.lines.push_back(catalog::SheetLineOfRow(row));
    // Rows starting with "-" are bold, using the same 1-based numbering as the title sheet.
    if (row.text.rfind("-", 0) == 0) sheet_.bold.push_back(static_cast<int>(sheet_.lines.size()));
  }
  AddCentresNote();
  return Effect::Print;
}

void SuperiorModel::AddCentresNote() {
  const std::string note = Raw(kCentresNoteLine);
  // A blank note line adds nothing; otherwise a blank line and the note, cut to 65 columns, close
  // the sheet.
  if (IsBlank(note)) return;
  sheet_.lines.emplace_back();
  sheet_.lines.push_back(Cut(note, 65));
}

// ------------------------------------------------------------------- back

void SuperiorModel::BackToStartPanel() {
  v_.listPreFam = false;
  v_.listPreFamHeight = kTallFamilyList;
  v_.listSelFP = v_.listTitFP = v_.labeltitulo = v_.panelFpTit = v_.botRetroceder = false;
  v_.panelSelTitText.clear();
  v_.panelCarSelText.clear();
  v_.panelFP = true;
}

// Back goes one step at a time: from towns to provinces, from the map of the title path to the
// title menu, from the title path to the start panel, from the place map to the start panel, and
// from a place list or grid to the map.
Effect SuperiorModel::BotRetrocederFPClick(int pickedRow) {
  (void)pickedRow;
  v_.panelSelTitText.clear();
  v_.botImprimir = false;
  if (TownStep) {
    TownStep = false;
    v_.lugRows.clear();
    for (const auto& n : Provinces.listNames) v_.lugRows.push_back(TrimRight(n));
    v_.gridRows.clear();
    v_.gridMessage.clear();
    RunPlaceList(-1, false);  // nothing is picked in the fresh list: it only sets the captions
    return Effect::None;
  }
  if (TitlePath) {
    v_.reja = false;
    v_.panelEstadistica = false;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    // The map on the title path came from the where-to-study button or the community choice;
    // leaving it also drops CommunityChoice so a later print starts from all communities.
    if (v_.map) {
      v_.map = v_.mapac = v_.mapam = v_.listBarcelona = v_.botCerrar = false;
      v_.panelImp = false;
      CommunityChoice = false;
      v_.panelFpTit = true;
      v_.listSelFP = true;
      return Effect::StopStars;
    }
    BackToStartPanel();
    TitlePath = false;
    return Effect::None;
  }
  if (PlacePath && v_.map) {
    GridDoubleClick = false;
    v_.map = v_.mapac = v_.mapam = v_.listBarcelona = v_.botCerrar = v_.listSelLugFP = false;
    v_.panelSel = v_.panelSelTit = v_.panelCarSel = v_.reja = false;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.panelSelTitText.clear();
    v_.panelCarSelText.clear();
    v_.panelFP = true;
    v_.botRetroceder = false;
    PlacePath = false;
    return Effect::StopStars;
  }
  if (PlacePath) {
    v_.reja = false;
    v_.gridRows.clear();
    v_.gridMessage.clear();
    v_.map = true;
    v_.mapac = v_.mapam = v_.listSelLugFP = v_.listBarcelona = v_.botCerrar = false;
    v_.panelSelTitText.clear();
    v_.panelCarSelText.clear();
    v_.botInternetC = v_.botTodaFP = false;
    AllLevels = false;
    ComarcaView = MadridView = false;
    return Effect::None;
  }
  BackToStartPanel();
  return Effect::None;
}

bool SuperiorModel::OpenTitle(int title) {
  // Titles outside the file, empty lines and lines starting with "-" are refused.
  if (title < 1 || title > t_.u.fp.count) return false;
  const std::string& line = t_.u.fp.lines[title];
  if (line.empty() || line[0] == '-') return false;
  Enter();
  v_.labelFP1 = false;
  v_.panelFP = false;
  v_.panelSel = v_.panelSelTit = v_.listSelFP = true;
  TitlePath = true;
  PlacePath = false;
  GridDoubleClick = false;
  FromGrid = true;
  FromGridTitle = title;
  ListTitFPClick(-1);
  return true;
}

// Opens the town of centre x in centre list 1..4, as if the user had clicked through the place
// path with AllLevels on. The province is the first one, over all communities in order, whose key
// has this list and the centre's first character as its code.
bool SuperiorModel::OpenTown(int list, int x) {
  if (list < 1 || list > 4 || x < 1 || x > t_.u.centreCounts[static_cast<size_t>(list)]) return false;
  const std::string& centre = t_.u.centres[static_cast<size_t>(list)][x];
  if (centre.empty()) return false;
  int community = 0;
  int province = -1;
  for (int c = 1; c <= kCommunities && community == 0; ++c) {
    const catalog::CommunityProvinces provinces = catalog::ProvincesOf(t_.u, c);
    for (int d = 0; d < provinces.count; ++d) {
      const catalog::ProvinceKey key = provinces.Key(d);
      if (key.centreList == list && key.code == centre[0]) {
        community = c;
        province = d;
        break;
      }
    }
  }
  if (community == 0) return false;
  Enter();
  MenuFP2Click();
  AllLevels = true;
  const std::string area = t_.geo.CentreArea(list, x);
  mapaClick(community);
  // In the comarca or Madrid view the area code of the centre picks the comarca or Madrid area;
  // when none matches, the map stays open and the call still returns true.
  if (ComarcaView) {
    for (int v = 1; v <= t_.geo.comarcaCount; ++v)
      if (!area.empty() && t_.geo.ComarcaCode(v) == area) {
        if (v <= catalog::FpGeography::kComarcas) {
          mapacClick(v);
        } else {
          // Comarca numbers above kComarcas belong to the Barcelona list; v - 42 reverses the
          // mapping of listBarcelonaClick.
          listBarcelonaClick(v - 42);
        }
        break;
      }
    return true;
  }
  if (MadridView) {
    for (int r = 1; r <= catalog::FpGeography::kMadridRegions; ++r)
      for (int a : t_.geo.regionAreas[static_cast<size_t>(r)])
        if (!area.empty() && t_.geo.madridAreas[static_cast<size_t>(a)].code == area) {
          mapamClick(r);
          return true;
        }
    return true;
  }
  // The province index is the row in the province list that mapaClick just filled, so this call
  // builds that province's towns.
  ListSelLugFPClick(province);  // the province's towns
  // The town whose run holds the centre.
  const catalog::PlaceSelection sel = Selection();
  const std::vector<int> centres = catalog::PlaceCentres(t_, catalog::FpLevel::Superior, sel, AllLevels);
  int town = -1;
  // The town is the last run whose start is at or before the centre's position: with starts 0, 4
  // and 9 a centre at position 6 gives town 1, which the next call opens as town 2.
  for (size_t i = 0; i < centres.size(); ++i)
    if (centres[i] == x) {
      for (size_t k = 0; k < Towns.size(); ++k)
        if (static_cast<size_t>(Towns[k].start) <= i) town = static_cast<int>(k);
      break;
    }
  if (town >= 0) ListSelLugFPClick(town);
  return true;
}

}  // namespace superior
