// The shipped geography: the three map pictures and their region grid, communities and
// provinces, universities, FP portals, the FP centre lists and the Catalan and Madrid areas,
// checked in the generated data folder (Windows-1252) as the program reads them.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/cp1252.h"
#include "catalog/map_regions.h"
#include "catalog/province_keys.h"
#include "catalog/readers.h"
#include "catalog/region_grid.h"
#include "catalog/reporter.h"
#include "catalog/tables.h"
#include "catalog/text_functions.h"

using namespace catalog;

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace data_geography {

namespace {

std::string Root() { return CAMINAL_DATA_DIR; }

std::vector<std::string> Lines(const std::string& name) {
  auto lines = ReadFileLines(Root() + name);
  if (!lines) ADD_FAILURE() << name << " is missing";
  return lines ? *lines : std::vector<std::string>{};
}

// A list file as ReadListFile stores it: entries 1..count fitted to the width.
struct ListFile {
  ListTable table;
  int count = 0;
};

const ListFile& List(const std::string& name, int width) {
  static std::map<std::string, ListFile> cache;
  auto [it, fresh] = cache.try_emplace(name);
  if (fresh) {
    RecordingReporter reporter;
    bool abortStart = false;
    Readers readers(reporter, abortStart);
    auto count = readers.ReadListFile(Root() + name, it->second.table, width);
    EXPECT_TRUE(count.has_value()) << name;
    EXPECT_FALSE(abortStart) << name;
    it->second.count = count.value_or(0);
  }
  return it->second;
}

int Number(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(t);
}

std::string Cp(const char* utf8) { return ToCp1252(QString::fromUtf8(utf8)); }

const RegionGrids& Grids() {
  static RegionGrids grids;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    auto problem = BuildRegionGrids(Root() + "puntos3", grids);
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->toStdString() : "");
  }
  return grids;
}

struct MapCase {
  MapId map;
  const char* picture;
  int height;
};
const MapCase kMaps[] = {
    {MapId::Communities, "mapa", 196},
    {MapId::Catalonia, "mapac", 220},
    {MapId::Madrid, "mapam", 220},
};

// ------------------------------------------------------------------ centre lists and areas

// Centre lines of lu1..lu4 (width 60), index 1..4.
const ListFile& Centres(int list) { return List("lu" + std::to_string(list), 60); }

// The area code of every centre line, made as the Grado Superior screen makes it: in lu4 an "A"
// province code counts as "5" and every line from the first "5" to the end has an area code; in
// lu2 "H" counts as "8" and the lines from the first "8" up to the first "D" have one.
std::vector<std::string> AreaCodes(int list) {
  const ListFile& f = Centres(list);
  std::vector<std::string> codes(static_cast<size_t>(f.count) + 1);
  if (list != 2 && list != 4) return codes;
  const char renamed = list == 4 ? 'A' : 'H', first = list == 4 ? '5' : '8';
  bool inside = false;
  for (int i = 1; i <= f.count; ++i) {
    char code = f.table[i][0];
    if (code == renamed) code = first;
    if (code == first) inside = true;
    if (list == 2 && code == 'D') inside = false;
    if (inside) codes[static_cast<size_t>(i)] = std::string{code, f.table[i][44]};
  }
  return codes;
}

struct Comarca {
  std::string code;
  std::string name;
};

// comarcas: the 41 comarcas by region number (1..41), then the Barcelonès entries 42...
std::map<int, Comarca> Comarcas() {
  std::map<int, Comarca> out;
  auto lines = Lines("comarcas");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = FitWidth(lines[i], 60);
    if (i < 41) {
      const int v = Number(line.substr(2, 2));
      EXPECT_TRUE(v >= 1 && v <= 41) << "comarcas line " << i + 1;
      EXPECT_EQ(out.count(v), 0u) << "comarca " << v << " twice";
      out[v] = {line.substr(0, 2), TrimRight(line.substr(4, 20))};
    } else {
      out[static_cast<int>(i) + 1] = {line.substr(0, 2), TrimRight(line.substr(2, 30))};
    }
  }
  return out;
}

struct MadridArea {
  std::string code;
  int region = 0;
  std::string name;
};

std::vector<MadridArea> MadridAreas() {
  std::vector<MadridArea> out;
  for (const std::string& raw : Lines("comarcasm")) {
    const std::string line = FitWidth(raw, 60);
    out.push_back({line.substr(0, 2), Number(line.substr(2, 2)), TrimRight(line.substr(4, 25))});
  }
  return out;
}

// The fifth entry of the Barcelonès list divides it and opens nothing.
constexpr int kBarcelonesSeparator = 46;
constexpr int kBarcelones = 37;

}  // namespace

// ------------------------------------------------------------------------------------ maps

TEST(GeographyMaps, EveryRegionIsDrawnAndNoValueIsOutOfRange) {
  for (const MapCase& m : kMaps) {
    std::set<int> seen;
    for (int x = 1; x <= RegionGrids::kWidth; ++x)
      for (int y = 1; y <= m.height; ++y) seen.insert(Grids().RegionAt(m.map, x, y).value_or(-1));
    for (int r = 1; r <= RegionCount(m.map); ++r) EXPECT_TRUE(seen.count(r)) << m.picture << " region " << r;
    EXPECT_TRUE(seen.count(0)) << m.picture << " has no sea or outside";
    EXPECT_LE(*seen.rbegin(), RegionCount(m.map)) << m.picture;
    EXPECT_GE(*seen.begin(), 0) << m.picture;
  }
}

TEST(GeographyMaps, EveryStarCentreReadsItsCommunity) {
  const auto& stars = StarCentres();
  for (int c = 1; c <= 19; ++c) {
    const StarCentre s = stars[static_cast<size_t>(c)];
    // the pixel the program looks up, and its neighbours towards the star's drawing origin
    for (int dx = 0; dx <= 1; ++dx)
      for (int dy = 0; dy <= 1; ++dy)
        EXPECT_EQ(Grids().RegionAt(MapId::Communities, s.x + dx, s.y + dy), c)
            << "star of community " << c << " at (" << s.x << ", " << s.y << ") offset " << dx << "," << dy;
  }
}

// The grid must be the pictures' regions: every pixel inside a region (not on a border) has the
// colour of its region and no other region's colour; a grid shifted by a pixel, or a picture
// redrawn without its grid, breaks this along every border.
TEST(GeographyMaps, PicturesMatchTheirGrid) {
  for (const MapCase& m : kMaps) {
    QImage picture(QString::fromStdString(Root() + m.picture));
    ASSERT_FALSE(picture.isNull()) << m.picture << " does not load as a picture";
    EXPECT_EQ(picture.width(), RegionGrids::kWidth) << m.picture;
    EXPECT_EQ(picture.height(), m.height) << m.picture;
    if (picture.width() != RegionGrids::kWidth || picture.height() != m.height) continue;
    auto region = [&](int x, int y) {  // 1-based, as the grid
      return Grids().RegionAt(m.map, x, y).value_or(-1);
    };
    std::map<int, std::set<QRgb>> colours;
    for (int x = 2; x < RegionGrids::kWidth; ++x)
      for (int y = 2; y < m.height; ++y) {
        const int r = region(x, y);
        if (region(x - 1, y) != r || region(x + 1, y) != r || region(x, y - 1) != r || region(x, y + 1) != r)
          continue;
        colours[r].insert(picture.pixel(x - 1, y - 1));
      }
    for (int r = 1; r <= RegionCount(m.map); ++r) {
      ASSERT_TRUE(colours.count(r)) << m.picture << " region " << r << " has no inner pixel";
      EXPECT_EQ(colours[r].size(), 1u) << m.picture << " region " << r << " is not one fill";
      for (QRgb c : colours[r]) EXPECT_FALSE(colours[0].count(c)) << m.picture << " region " << r << " coloured like the sea";
    }
  }
}

// ------------------------------------------------------------------ communities and provinces

TEST(GeographyCommunities, ProvincesAreConsecutiveAndShareOneCentreList) {
  const ListFile& f = List("comunida", 55);
  ASSERT_EQ(f.count, 19 + 64) << "19 communities and one line per province number 1..64";
  std::set<int> claimed;
  for (int c = 1; c <= 19; ++c) {
    const int first = Number(f.table[c].substr(0, 2));
    std::vector<int> provinces;
    for (int line = 20; line <= f.count; ++line)
      if (Number(f.table[line].substr(0, 2)) == c) provinces.push_back(line - 19);
    ASSERT_FALSE(provinces.empty()) << "community " << c << " has no province line";
    EXPECT_EQ(provinces.front(), first) << "community " << c << ": first province";
    for (size_t k = 0; k < provinces.size(); ++k) {
      EXPECT_EQ(provinces[k], first + static_cast<int>(k)) << "community " << c << " provinces not consecutive";
      EXPECT_EQ(ProvinceKeyOf(provinces[k]).centreList, ProvinceKeyOf(first).centreList)
          << "community " << c << " spans two centre lists";
      claimed.insert(provinces[k]);
    }
    EXPECT_FALSE(IsBlank(f.table[c].substr(2))) << "community " << c << " has no name";
  }
  for (int p = 1; p <= 64; ++p)
    if (!claimed.count(p)) EXPECT_EQ(Number(f.table[p + 19].substr(0, 2)), 0) << "free province line " << p;
  EXPECT_EQ(TrimRight(f.table[9].substr(2)), Cp("Cataluña"));
  EXPECT_EQ(TrimRight(f.table[13].substr(2)), "Madrid");
}

// Every province of a community has centres in its list, and every centre belongs to a province.
TEST(GeographyCentres, ProvinceKeysAndCentreCodesAgree) {
  const ListFile& f = List("comunida", 55);
  std::map<int, std::set<char>> provinceCodes;  // centre list -> codes of provinces in use
  for (int p = 1; p <= 64; ++p) {
    if (Number(f.table[p + 19].substr(0, 2)) <= 0) continue;
    const ProvinceKey& key = ProvinceKeyOf(p);
    provinceCodes[key.centreList].insert(key.code);
    int centres = 0;
    const ListFile& lu = Centres(key.centreList);
    for (int i = 1; i <= lu.count; ++i) centres += lu.table[i][0] == key.code;
    EXPECT_GE(centres, 3) << "province " << p << " (" << key.Text() << ") has too few centres";
  }
  for (int list = 1; list <= 4; ++list) {
    const ListFile& lu = Centres(list);
    EXPECT_GT(lu.count, 0);
    EXPECT_LE(lu.count, 1100);
    for (int i = 1; i <= lu.count; ++i)
      EXPECT_TRUE(provinceCodes[list].count(lu.table[i][0]))
          << "lu" << list << " line " << i << " has code " << lu.table[i][0] << " of no province";
  }
}

// A town is one run of lines, and its key (17 or 35 characters) never reaches into the centre's
// own name: the key ends in a blank or a blank follows it.
TEST(GeographyCentres, TownsAreGroupedAndKeysEndBeforeTheCentreName) {
  for (int list = 1; list <= 4; ++list) {
    const ListFile& lu = Centres(list);
    std::set<std::string> finished;  // code + town key of runs already closed
    std::string current;
    for (int i = 1; i <= lu.count; ++i) {
      const std::string& line = lu.table[i];
      const std::string key = std::string{static_cast<char>('0' + list), line[0]};
      const size_t width = LongTownKey(key) ? 35 : 17;
      const std::string town = line.substr(0, 1) + line.substr(1, width);
      EXPECT_TRUE(line[width] == ' ' || line[1 + width] == ' ')
          << "lu" << list << " line " << i << ": town key runs into the name";
      EXPECT_FALSE(IsBlank(line.substr(1, width))) << "lu" << list << " line " << i << ": no town";
      EXPECT_FALSE(IsBlank(line.substr(1 + width, 44 - width))) << "lu" << list << " line " << i << ": no centre";
      if (town != current) {
        if (!current.empty()) finished.insert(current);
        EXPECT_FALSE(finished.count(town)) << "lu" << list << " line " << i << ": town appears twice";
        current = town;
      }
    }
  }
}

// The centres are illustrative, so none may pass for a real school: a name shared by centres in
// two towns (as "IES Antonio Machado" once was, in a dozen) reads like a real school put in the
// wrong place. Every centre's own name, without its town and area character, is used once.
TEST(GeographyCentres, NoCentreNameIsUsedInTwoTowns) {
  std::map<std::string, std::string> townOf;  // centre name -> "lu<n> <code><town>" first seen
  for (int list = 1; list <= 4; ++list) {
    const ListFile& lu = Centres(list);
    const std::vector<std::string> areas = AreaCodes(list);
    for (int i = 1; i <= lu.count; ++i) {
      const std::string& line = lu.table[i];
      const std::string key = std::string{static_cast<char>('0' + list), line[0]};
      const size_t width = LongTownKey(key) ? 35 : 17;
      std::string name = line.substr(1 + width, 44 - width - (areas[static_cast<size_t>(i)].empty() ? 0 : 1));
      name = Trim(name);
      const std::string town = "lu" + std::to_string(list) + " " + line[0] + Trim(line.substr(1, width));
      auto [it, fresh] = townOf.emplace(name, town);
      EXPECT_TRUE(fresh || it->second == town) << "\"" << name << "\" in " << it->second << " and " << town;
    }
  }
}

// ------------------------------------------------------------------ Catalan and Madrid areas

TEST(GeographyAreas, ComarcasMatchTheCentresOfLu4) {
  const auto comarcas = Comarcas();
  ASSERT_GE(comarcas.size(), 41u + 5u);
  for (int v = 1; v <= 41; ++v) ASSERT_TRUE(comarcas.count(v)) << "comarca " << v << " missing";
  EXPECT_EQ(comarcas.at(kBarcelones).name, Cp("Barcelonès")) << "region 37 opens the Barcelona list";

  std::map<std::string, int> centresOfCode;
  for (const std::string& code : AreaCodes(4))
    if (!code.empty()) ++centresOfCode[code];
  std::set<std::string> reachable;
  for (const auto& [v, c] : comarcas) {
    if (v == kBarcelonesSeparator) {
      EXPECT_EQ(centresOfCode.count(c.code), 0u) << "the separator entry must open nothing";
      continue;
    }
    EXPECT_GT(centresOfCode[c.code], 0) << "comarca entry " << v << " (" << c.name << ") has no centres";
    if (v != kBarcelones) reachable.insert(c.code);  // 37 opens the list instead of centres
  }
  for (const auto& [code, n] : centresOfCode)
    EXPECT_TRUE(reachable.count(code)) << n << " centres with area code " << code << " belong to no comarca";
}

TEST(GeographyAreas, MadridAreasMatchTheCentresOfLu2) {
  const auto areas = MadridAreas();
  std::map<int, std::vector<const MadridArea*>> byRegion;
  for (const MadridArea& a : areas) {
    ASSERT_TRUE(a.region >= 1 && a.region <= 28) << "comarcasm: region " << a.region;
    byRegion[a.region].push_back(&a);
    EXPECT_FALSE(a.name.empty());
  }
  std::map<std::string, int> centresOfCode;
  for (const std::string& code : AreaCodes(2))
    if (!code.empty()) ++centresOfCode[code];
  std::set<std::string> reachable;  // a region lists the centres of its first area's code
  for (int r = 1; r <= 28; ++r) {
    ASSERT_TRUE(byRegion.count(r)) << "Madrid region " << r << " has no area";
    EXPECT_LE(byRegion[r].size(), 3u) << "Madrid region " << r;
    reachable.insert(byRegion[r].front()->code);
    for (const MadridArea* a : byRegion[r])
      EXPECT_GT(centresOfCode[a->code], 0) << "Madrid area " << a->name << " has no centres";
  }
  for (const auto& [code, n] : centresOfCode)
    EXPECT_TRUE(reachable.count(code)) << n << " Madrid centres with area code " << code << " no region opens";
}

// ------------------------------------------------------------------ universities and portals

TEST(GeographyPlaces, UniversitiesAndPortals) {
  const auto places = Lines("lugar");
  EXPECT_GE(places.size(), 80u);
  EXPECT_LE(places.size(), 255u) << "place numbers are kept in one byte";
  std::set<std::string> names;
  for (size_t p = 0; p < places.size(); ++p) {
    const std::string line = FitWidth(places[p], 137);
    const int c = Number(line.substr(0, 2));
    EXPECT_TRUE(c >= 1 && c <= 19) << "lugar line " << p + 1;
    const std::string name = TrimRight(line.substr(2, 35));
    const std::string web = TrimRight(line.substr(37));
    EXPECT_FALSE(name.empty()) << "lugar line " << p + 1;
    EXPECT_TRUE(names.insert(name).second) << "lugar line " << p + 1 << " repeats " << name;
    EXPECT_FALSE(web.empty() || web.find(' ') != std::string::npos || web.rfind("http", 0) == 0 ||
                 web.rfind("www.", 0) == 0)
        << "lugar line " << p + 1 << ": address " << web;
  }
  const auto portals = Lines("comuint");
  EXPECT_EQ(portals.size(), 19u);
  for (size_t c = 0; c < portals.size(); ++c) {
    const std::string address = portals[c].size() > 14 ? TrimRight(portals[c].substr(14)) : "";
    EXPECT_FALSE(address.empty() || address.find(' ') != std::string::npos || address.rfind("http", 0) == 0)
        << "comuint line " << c + 1 << ": " << address;
  }
}

}  // namespace data_geography
