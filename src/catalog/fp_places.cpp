#include "catalog/fp_places.h"

#include <algorithm>

#include "catalog/data_checks.h"
#include "catalog/text_functions.h"

namespace catalog {

namespace {

// Windows-1252 upper case: ASCII letters and the accented letters of the upper half.
std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') ch = static_cast<char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) ch = static_cast<char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) ch = static_cast<char>(c - 16);
    else if (c == 0xFF) ch = static_cast<char>(0x9F);
  }
  return out;
}

char At(const std::string& s, int column) {  // 1-based; blank past the end
  return column >= 1 && column <= static_cast<int>(s.size()) ? s[static_cast<size_t>(column - 1)] : ' ';
}

}  // namespace

// ------------------------------------------------------------------ comarcas and Madrid areas

FpGeography::FpGeography() : comarcas(1), madridAreas(1) {
  for (auto& list : centreAreas) list.assign(1101, std::string());
}

std::string FpGeography::ComarcaName(int v) const {
  return v >= 1 && v <= comarcaCount ? TrimRight(comarcas[static_cast<size_t>(v)].name) : std::string();
}

std::string FpGeography::ComarcaCode(int v) const {
  return v >= 1 && v <= comarcaCount ? comarcas[static_cast<size_t>(v)].code : std::string();
}

std::vector<std::string> FpGeography::DistrictNames() const {
  std::vector<std::string> names;
  for (int v = kComarcas + 1; v <= comarcaCount; ++v) names.push_back(ComarcaName(v));
  return names;
}

std::string FpGeography::MadridRegionLabel(int r) const {
  if (r < 1 || r > kMadridRegions) return {};
  std::string label;
  for (int a : regionAreas[static_cast<size_t>(r)]) {
    if (!label.empty()) label += " - ";
    label += TrimRight(madridAreas[static_cast<size_t>(a)].name);
  }
  return label;
}

std::string FpGeography::MadridRegionCode(int r) const {
  if (r < 1 || r > kMadridRegions || regionAreas[static_cast<size_t>(r)].empty()) return {};
  return madridAreas[static_cast<size_t>(regionAreas[static_cast<size_t>(r)].front())].code;
}

std::string FpGeography::CentreArea(int list, int x) const {
  if (list < 1 || list > 4 || x < 1 || x >= static_cast<int>(centreAreas[static_cast<size_t>(list)].size())) return {};
  return centreAreas[static_cast<size_t>(list)][static_cast<size_t>(x)];
}

int ReadComarcas(Readers& readers, const std::string& path, FpGeography& geo) {
  ListTable table;
  auto n = readers.ReadRawListFile(path, table);
  if (!n) return 0;
  geo.comarcas.assign(static_cast<size_t>(std::max(*n, FpGeography::kComarcas)) + 1, ComarcaEntry{});
  geo.comarcaCount = 0;
  for (int i = 1; i <= FpGeography::kComarcas && i <= *n; ++i) {
    const std::string& line = table[i];
    const auto v = ParseInteger(Mid(line, 3, 2));
    if (!v || *v < 1 || *v > FpGeography::kComarcas) {
      readers.reporter().Message(QStringLiteral("mal %1").arg(i));
      return geo.comarcaCount;
    }
    geo.comarcas[static_cast<size_t>(*v)] = {FitWidth(Mid(line, 5, 20), 20), Mid(line, 1, 2)};
    geo.comarcaCount = std::max(geo.comarcaCount, *v);
  }
  if (*n < FpGeography::kComarcas) return geo.comarcaCount;
  geo.comarcaCount = FpGeography::kComarcas;
  for (int i = FpGeography::kComarcas + 1; i <= *n; ++i) {
    const std::string& line = table[i];
    geo.comarcas[static_cast<size_t>(i)] = {FitWidth(Mid(line, 3, 30), 30), Mid(line, 1, 2)};
    geo.comarcaCount = i;
  }
  return geo.comarcaCount;
}

int ReadMadridAreas(Readers& readers, const std::string& path, FpGeography& geo) {
  ListTable table;
  auto n = readers.ReadRawListFile(path, table);
  if (!n) return 0;
  geo.madridAreas.assign(static_cast<size_t>(*n) + 1, MadridArea{});
  geo.madridAreaCount = 0;
  for (auto& areas : geo.regionAreas) areas.clear();
  for (int k = 1; k <= *n; ++k) {
    const std::string& line = table[k];
    const auto r = ParseInteger(Mid(line, 3, 2));
    if (!r || *r < 1 || *r > FpGeography::kMadridRegions) {
      readers.reporter().Message(QStringLiteral("mal %1").arg(k - 1));
      break;
    }
    geo.madridAreas[static_cast<size_t>(k)] = {FitWidth(Mid(line, 5, 25), 25), Mid(line, 1, 2), *r};
    geo.madridAreaCount = k;
  }
  for (int k = 1; k <= geo.madridAreaCount; ++k) {
    auto& areas = geo.regionAreas[static_cast<size_t>(geo.madridAreas[static_cast<size_t>(k)].region)];
    if (static_cast<int>(areas.size()) < FpGeography::kAreasPerRegion) {
      areas.push_back(k);
    } else {
      readers.reporter().Message(QStringLiteral("%1: más de %2 zonas en la región %3; sobra la línea %4")
                                     .arg(QString::fromStdString(path))
                                     .arg(FpGeography::kAreasPerRegion)
                                     .arg(geo.madridAreas[static_cast<size_t>(k)].region)
                                     .arg(k));
    }
  }
  return geo.madridAreaCount;
}

void MakeAreaCodes(UniversityData& u, FpGeography& geo) {
  // One centre list: from the first line of one of `starts` up to (not including) the first
  // later line of code `stop` (none: to the end); `city` is counted as `province`.
  auto make = [&](int list, const std::string& starts, char city, char province, char stop) {
    ListTable& lines = u.centres[static_cast<size_t>(list)];
    const int count = u.centreCounts[static_cast<size_t>(list)];
    auto& areas = geo.centreAreas[static_cast<size_t>(list)];
    int first = 0;
    for (int x = 1; x <= count && first == 0; ++x)
      if (starts.find(At(lines[x], 1)) != std::string::npos) first = x;
    if (first == 0) return;
    for (int x = first; x <= count; ++x) {
      std::string line = lines[x];
      if (stop != 0 && At(line, 1) == stop) break;
      if (line.size() < 45) line.resize(45, ' ');
      const char code = At(line, 1) == city ? province : At(line, 1);
      if (x < static_cast<int>(areas.size())) areas[static_cast<size_t>(x)] = std::string{code, line[44]};
      line[44] = ' ';
      lines.Set(x, line);
    }
  };
  make(4, "5A", 'A', '5', 0);
  make(2, "8H", 'H', '8', 'D');
}

void LoadFpGeography(Readers& readers, const std::string& root, UniversityData& u, FpGeography& geo) {
  if (geo.loaded) return;
  geo.loaded = true;
  ReadComarcas(readers, root + "comarcas", geo);
  MakeAreaCodes(u, geo);
  ReadMadridAreas(readers, root + "comarcasm", geo);
}

void LoadFpBasicFiles(Readers& readers, const std::string& folder, const std::string& root,
                      const std::array<int, 5>& centreCounts, FpBasicData& basic) {
  if (basic.loaded) return;
  basic.loaded = true;
  if (ReadTitleFile(readers, folder + "fpba", basic.fpba)) readers.RequireContent(folder + "fpba", basic.fpba.lines, 1, basic.fpba.count);
  if (ReadBlockFile(readers, folder + "asignaba", basic.asignaba) && basic.fpba.count > 0)
    CheckBlockFile(readers.reporter(), folder + "asignaba", basic.asignaba, basic.fpba, QStringLiteral("fpba"));
  if (ReadPlaceSections(readers, root + "datlugbasphp", centreCounts, basic.datlugbasphp) && basic.fpba.count > 0)
    CheckPlaceSections(readers.reporter(), root + "datlugbasphp", basic.datlugbasphp, centreCounts, basic.fpba);
}

std::optional<int> ReadBasicCentreList2(Readers& readers, const std::string& path, ListTable& lu2) {
  auto n = readers.ReadListFile(path, lu2, 60);
  if (n) BlankBasicAreaColumn(lu2, *n);
  return n;
}

void BlankBasicAreaColumn(ListTable& lu2, int count) {
  int first = 0, end = count + 1;
  for (int x = 1; x <= count; ++x)
    if (At(lu2[x], 1) == '8') {
      first = x;
      break;
    }
  for (int x = 1; x <= count; ++x)
    if (At(lu2[x], 1) == 'D') {
      end = x;
      break;
    }
  if (first == 0) return;
  for (int x = first; x < end; ++x) {
    std::string line = lu2[x];
    if (line.size() >= 45) {
      line[44] = ' ';
      lu2.Set(x, line);
    }
  }
}

// ------------------------------------------------------------------ the tables of a search

const ListTable& FpTables::CentreLines(int list) const {
  if (list == 2 && ownList2) return *ownList2;
  return u.centres[static_cast<size_t>(std::clamp(list, 0, 4))];
}

int FpTables::CentreLineCount(int list) const {
  if (list == 2 && ownList2) return ownList2Count;
  return list >= 1 && list <= 4 ? u.centreCounts[static_cast<size_t>(list)] : 0;
}

const TitleFile& FpTables::Titles(FpLevel level) const {
  switch (level) {
    case FpLevel::Superior: return u.fp;
    case FpLevel::Basica: return basic.fpba;
    default: return gm.fp2;
  }
}

const PlaceSections& FpTables::Places(FpLevel level) const {
  switch (level) {
    case FpLevel::Superior: return u.fpPlaces;
    case FpLevel::Basica: return basic.datlugbasphp;
    default: return gm.datluggmphp;
  }
}

const PlaceSections::Row* FpTables::CentreTitles(FpLevel level, int list, int x) const {
  const PlaceSections& p = Places(level);
  if (list < 1 || list > 4 || x < 1 || x > p.counts[static_cast<size_t>(list)]) return nullptr;
  return &p.RowAt(list, x);
}

int FpTables::CentreCount(FpLevel level, int list, int x) const {
  const auto* row = CentreTitles(level, list, x);
  return row ? std::clamp((*row)[0], 0, PlaceSections::kTitles) : 0;
}

bool FpTables::Teaches(FpLevel level, int list, int x, int title) const {
  const auto* row = CentreTitles(level, list, x);
  if (!row) return false;
  const int n = std::clamp((*row)[0], 0, PlaceSections::kTitles);
  for (int i = 1; i <= n; ++i)
    if ((*row)[static_cast<size_t>(i)] == title) return true;
  return false;
}

std::string FpTables::TitleText(FpLevel level, int title) const {
  const TitleFile& f = Titles(level);
  return title >= 1 && title <= f.count ? TrimRight(f.lines[title]) : std::string();
}

// ------------------------------------------------------------------ provinces of a community

CommunityProvinces ProvincesOf(const UniversityData& u, int community) {
  CommunityProvinces p;
  p.community = community;
  const std::string& own = u.communities[community];
  p.first = ParseInteger(Mid(own, 1, 2)).value_or(0);
  for (int line = UniversityData::kCommunities + 1; line <= u.communityLineCount; ++line) {
    const std::string& l = u.communities[line];
    if (ParseInteger(Mid(l, 1, 2)).value_or(-1) != community) continue;
    p.names.push_back(FitWidth(Mid(l, 3, 35), 35));
    p.listNames.push_back(Mid(l, 3, 55));
  }
  if (p.names.empty()) {
    p.names.push_back(FitWidth(Mid(own, 3, 35), 35));
    p.listNames.push_back(Mid(own, 3, 55));
  }
  p.count = static_cast<int>(p.names.size());
  return p;
}

std::string CommunitySheetName(const UniversityData& u, int community) {
  return UpperCase(Mid(u.communities[community], 3, 30));
}

// ------------------------------------------------------------------ grid rows

CentreRowKind KindOfRow(const std::string& text) {
  if (!text.empty() && text[0] == '-') return CentreRowKind::Heading;
  if (text.size() >= 5 && text.compare(2, 3, "---") == 0) return CentreRowKind::Separator;
  if (IsBlank(text)) return CentreRowKind::Blank;
  return CentreRowKind::Item;
}

namespace {

std::string CentreName(const std::string& line) { return Mid(line, 2, 44); }
std::string CentreSecond(const std::string& line) { return Mid(line, 46, 9); }

}  // namespace

// ------------------------------------------------------------------ title centre search

std::vector<CentreRow> TitleCentreRows(const FpTables& t, FpLevel level, int community, int title,
                                       TitleSearchStyle style) {
  std::vector<CentreRow> rows;
  if (community < 1 || community > UniversityData::kCommunities) return rows;
  const CommunityProvinces provinces = ProvincesOf(t.u, community);
  const int list = ProvinceKeyOf(provinces.first).centreList;
  if (list < 1 || list > 4) return rows;
  const ListTable& centres = t.CentreLines(list);
  const int count = t.CentreLineCount(list);
  const std::string blanks(60, ' ');
  for (int d = 0; d < provinces.count; ++d) {
    const char code = provinces.Key(d).code;
    const size_t before = rows.size();
    if (provinces.count > 1)
      rows.push_back({"- " + FitWidth(provinces.names[static_cast<size_t>(d)], 35) + std::string(7, ' '), {}, 0});
    bool any = false;
    for (int x = 1; x <= count; ++x) {
      const std::string& line = centres[x];
      if (At(line, 1) != code) continue;
      const auto* row = t.CentreTitles(level, list, x);
      if (!row) continue;
      const int n = std::clamp((*row)[0], 0, PlaceSections::kTitles);
      for (int i = 1; i <= n; ++i) {
        if ((*row)[static_cast<size_t>(i)] != title) continue;
        rows.push_back({CentreName(line), CentreSecond(line), 0});
        any = true;
      }
    }
    if (!any) {
      rows.resize(before);
      continue;
    }
    if (style.blanksInBothColumns) rows.push_back({blanks, blanks, 0});
    else rows.push_back({});
  }
  return rows;
}

std::array<bool, 20> CommunitiesTeaching(const FpTables& t, FpLevel level, int title) {
  std::array<bool, 20> marked{};
  for (int c = 1; c <= UniversityData::kCommunities; ++c) {
    const CommunityProvinces provinces = ProvincesOf(t.u, c);
    for (int d = 0; d < provinces.count && !marked[static_cast<size_t>(c)]; ++d) {
      const ProvinceKey key = provinces.Key(d);
      if (key.centreList < 1 || key.centreList > 4) continue;
      const ListTable& centres = t.CentreLines(key.centreList);
      const int count = t.CentreLineCount(key.centreList);
      for (int x = 1; x <= count; ++x) {
        if (At(centres[x], 1) == key.code && t.Teaches(level, key.centreList, x, title)) {
          marked[static_cast<size_t>(c)] = true;
          break;
        }
      }
    }
  }
  return marked;
}

// ------------------------------------------------------------------ place centre list

int SelectionList(const PlaceSelection& sel) {
  switch (sel.view) {
    case PlaceSelection::View::Comarca: return 4;
    case PlaceSelection::View::Madrid: return 2;
    default: return sel.key.centreList;
  }
}

std::vector<int> PlaceCentres(const FpTables& t, FpLevel level, const PlaceSelection& sel, bool allLevels) {
  std::vector<int> out;
  const int list = SelectionList(sel);
  if (list < 1 || list > 4) return out;
  const ListTable& centres = t.CentreLines(list);
  const int count = t.CentreLineCount(list);
  std::string area;
  if (sel.view == PlaceSelection::View::Comarca) area = t.geo.ComarcaCode(sel.comarca);
  if (sel.view == PlaceSelection::View::Madrid) area = t.geo.MadridRegionCode(sel.madridRegion);
  for (int x = 1; x <= count; ++x) {
    if (sel.view == PlaceSelection::View::Province) {
      if (At(centres[x], 1) != sel.key.code) continue;
      if (allLevels || t.CentreCount(level, list, x) > 0) out.push_back(x);
    } else if (!area.empty() && t.geo.CentreArea(list, x) == area) {
      out.push_back(x);
    }
  }
  return out;
}

std::vector<TownRun> TownRuns(const FpTables& t, int list, const std::vector<int>& centres, bool longKey) {
  std::vector<TownRun> towns;
  if (list < 1 || list > 4) return towns;
  const ListTable& lines = t.CentreLines(list);
  const int width = longKey ? 35 : 17;
  for (size_t i = 0; i < centres.size(); ++i) {
    const std::string key = FitWidth(CentreName(lines[centres[i]]), width);
    if (towns.empty() || towns.back().key != key) towns.push_back({key, static_cast<int>(i)});
  }
  return towns;
}

PlaceRows PlaceCentreRows(const FpTables& t, FpLevel level, int list, const std::vector<int>& centres,
                          const PlaceRowOptions& options) {
  PlaceRows out;
  if (list < 1 || list > 4) return out;
  const ListTable& lines = t.CentreLines(list);
  for (int x : centres) {
    const std::string& line = lines[x];
    const size_t heading = out.rows.size();
    out.rows.push_back({"-" + CentreName(line), CentreSecond(line), 0});
    auto addLevel = [&](FpLevel l, const std::string& prefix, bool withTitle, bool separator) {
      const auto* row = t.CentreTitles(l, list, x);
      if (!row) return;
      const int n = std::clamp((*row)[0], 0, PlaceSections::kTitles);
      for (int i = 1; i <= n; ++i) {
        const int title = (*row)[static_cast<size_t>(i)];
        out.rows.push_back({Cut(prefix + TrimRight(t.Titles(l).lines[title]), 60), {}, withTitle ? title : 0});
      }
      if (separator && n > 0) out.rows.push_back({kLevelSeparator, {}, 0});
    };
    if (options.allLevels) {
      addLevel(FpLevel::Superior, "GS ", false, true);
      addLevel(FpLevel::Medio, "GM ", false, true);
      addLevel(FpLevel::Basica, options.basicaLabel + " ", false, false);
    } else {
      addLevel(level, "", true, false);
    }
    if (out.rows.size() == heading + 1) {
      out.rows.pop_back();
      out.headingRow.push_back(-1);
      continue;
    }
    out.headingRow.push_back(static_cast<int>(heading));
    out.rows.push_back({options.blankRowOfBlanks ? std::string(60, ' ') : std::string(), {}, 0});
  }
  return out;
}

std::string SheetLineOfRow(const CentreRow& row) {
  std::string line = Cut(row.text, 44);
  if (row.second.empty()) return line;
  line.resize(44, ' ');
  return Cut(line + row.second, 65);
}

// ------------------------------------------------------------------ communities of a long sheet

bool CommunityChoice::Add(int c) {
  if (c < 1 || c > 19 || flag_[static_cast<size_t>(c)]) return false;
  flag_[static_cast<size_t>(c)] = true;
  picked_.push_back(c);
  return true;
}

bool CommunityChoice::RemoveAt(int i) {
  if (i < 0 || i >= static_cast<int>(picked_.size())) return false;
  flag_[static_cast<size_t>(picked_[static_cast<size_t>(i)])] = false;
  picked_.erase(picked_.begin() + i);
  return true;
}

void CommunityChoice::Clear() {
  picked_.clear();
  flag_.fill(false);
}

}  // namespace catalog
