// A small map of FP centres in memory for the place searches: four communities (one of two
// provinces, one of a single province, Catalonia and Madrid with their cities), their centres in
// the centre lists and which titles of each level the centres teach.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/fp_places.h"
#include "catalog/text_functions.h"

namespace fpfix {

// A centre line: code, the name (town first) in columns 2-45, the second column in 46-54.
inline std::string Centre(char code, const std::string& town, const std::string& name, const std::string& second,
                          char area = ' ') {
  std::string line(1, code);
  std::string body = town;
  body.resize(17, ' ');
  body += name;
  body.resize(43, ' ');
  body += area;
  line += body;
  std::string sec = second;
  sec.resize(9, ' ');
  return line + sec;
}

struct Tables {
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  std::unique_ptr<catalog::FpMediumData> gm = std::make_unique<catalog::FpMediumData>();
  std::unique_ptr<catalog::FpBasicData> basic = std::make_unique<catalog::FpBasicData>();
  std::unique_ptr<catalog::FpGeography> geo = std::make_unique<catalog::FpGeography>();

  catalog::FpTables View() const { return {*u, *gm, *basic, *geo}; }

  void Communities(const std::vector<std::string>& communityLines, const std::vector<std::string>& provinceLines) {
    for (int c = 1; c <= 19; ++c)
      u->communities.Set(c, c <= static_cast<int>(communityLines.size()) ? communityLines[static_cast<size_t>(c - 1)]
                                                                          : "00Nowhere " + std::to_string(c));
    int line = 19;
    for (const auto& p : provinceLines) u->communities.Set(++line, p);
    u->communityLineCount = line;
  }
  // Appends a centre to lu<list>; returns its line.
  int Add(int list, const std::string& centre) {
    const int x = ++u->centreCounts[static_cast<size_t>(list)];
    u->centres[static_cast<size_t>(list)].Set(x, centre);
    for (auto* p : {&gm->datluggmphp, &u->fpPlaces, &basic->datlugbasphp}) p->counts[static_cast<size_t>(list)] = x;
    return x;
  }
  static void Teach(catalog::PlaceSections& p, int list, int x, std::vector<int> titles) {
    auto& row = p.At(list, x);
    row.fill(0);
    row[0] = static_cast<int>(titles.size());
    for (size_t i = 0; i < titles.size(); ++i) row[i + 1] = titles[i];
  }
  void TeachGM(int list, int x, std::vector<int> titles) { Teach(gm->datluggmphp, list, x, std::move(titles)); }
  void TeachGS(int list, int x, std::vector<int> titles) { Teach(u->fpPlaces, list, x, std::move(titles)); }
  void TeachBasica(int list, int x, std::vector<int> titles) { Teach(basic->datlugbasphp, list, x, std::move(titles)); }

  static void Titles(catalog::TitleFile& f, const std::vector<std::string>& lines) {
    f.count = 0;
    for (const auto& l : lines) f.lines.Set(++f.count, catalog::FitWidth(l, 60));
  }
};

}  // namespace fpfix
