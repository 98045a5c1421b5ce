#include "catalog/search_index.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <map>
#include <tuple>

#include "catalog/province_keys.h"
#include "catalog/text_functions.h"
#include "certifiU/certificate_data.h"

namespace catalog {

namespace {

// What each Windows-1252 byte folds to: "" for a separator, letters otherwise.
const std::array<std::string, 256>& FoldTable() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t{};
    for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>(c));
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>(c));
    for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = std::string(1, static_cast<char>(c - 'A' + 'a'));
    auto set = [&t](std::initializer_list<int> bytes, const char* to) {
      for (int b : bytes) t[static_cast<size_t>(b)] = to;
    };
    set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xAA}, "a");
    set({0xC6, 0xE6}, "ae");
    set({0xC7, 0xE7}, "c");
    set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "e");
    set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "i");
    set({0xD0, 0xF0}, "d");
    set({0xD1, 0xF1}, "n");
    set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8, 0xBA}, "o");
    set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "u");
    set({0xDD, 0xFD, 0xFF, 0x9F}, "y");
    set({0xDF}, "ss");
    set({0x8A, 0x9A}, "s");
    set({0x8E, 0x9E}, "z");
    set({0x8C, 0x9C}, "oe");
    return t;
  }();
  return table;
}

constexpr unsigned char kMiddleDot = 0xB7;  // Catalan "l·l": the letters join

// Words a query may hold that say nothing about what is looked for (articles, prepositions and
// conjunctions of the four languages); dropped unless the query has nothing else.
bool IsQueryFiller(const std::string& w) {
  static const char* const kFillers[] = {"de", "del", "la", "las", "el", "los", "y", "e", "en", "a", "i",
                                         "d", "l", "les", "els", "da", "do", "das", "dos", "o", "as", "os",
                                         "eta", "al", "per", "para", "con", "amb", "por"};
  for (const char* f : kFillers)
    if (w == f) return true;
  return false;
}

std::string Joined(const std::string& a, const std::string& b, const char* sep = " - ") {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + sep + b;
}

// A family header of a title file: its name without the "-" and the section marker.
std::string HeaderName(const std::string& line) {
  std::string name = Trim(Mid(line, 2, 60));
  if (!name.empty() && (name[0] == '|' || name[0] == '!')) name.erase(0, 1);
  return Trim(name);
}

// Whether two words are at most `limit` edits (a letter changed, added or dropped) apart; words
// longer than 31 letters never are.
bool WithinEdits(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (n > 31 || m > 31 || std::abs(n - m) > limit) return false;
  std::array<int, 32> previous{};
  std::array<int, 32> current{};
  for (int j = 0; j <= m; ++j) previous[static_cast<size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    current[0] = i;
    int best = current[0];
    for (int j = 1; j <= m; ++j) {
      const int cost = a[static_cast<size_t>(i - 1)] == b[static_cast<size_t>(j - 1)] ? 0 : 1;
      current[static_cast<size_t>(j)] = std::min({previous[static_cast<size_t>(j)] + 1, current[static_cast<size_t>(j - 1)] + 1,
                                                  previous[static_cast<size_t>(j - 1)] + cost});
      best = std::min(best, current[static_cast<size_t>(j)]);
    }
    if (best > limit) return false;
    previous = current;
  }
  return previous[static_cast<size_t>(m)] <= limit;
}

// The edits a query word may be away from a word of a name: none below five letters, one up to
// eight, two from nine ("enfermeria" finds "Infermeria" and "Enfermaría").
int EditsAllowed(size_t letters) { return letters < 5 ? 0 : letters < 9 ? 1 : 2; }

}  // namespace

int SearchKindHeading(SearchKind kind) {
  using namespace searchlines;
  switch (kind) {
    case SearchKind::Degree: return kDegrees;
    case SearchKind::DoubleDegree: return kDoubleDegrees;
    case SearchKind::Master: return kMasters;
    case SearchKind::FpSuperior: return kFpSuperior;
    case SearchKind::FpMedio: return kFpMedio;
    case SearchKind::FpBasica: return kFpBasica;
    case SearchKind::Certificate: return kCertificates;
    case SearchKind::Arts: return kArts;
    case SearchKind::Sports: return kSports;
    case SearchKind::University: return kUniversities;
    case SearchKind::Profession: return kProfessions;
    case SearchKind::Town: return kTowns;
  }
  return kDegrees;
}

std::string FoldForSearch(std::string_view text) {
  const auto& table = FoldTable();
  std::string out;
  out.reserve(text.size());
  bool blank = true;  // no leading blank, one blank between words
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == kMiddleDot) continue;
    const std::string& to = table[c];
    if (to.empty()) {
      if (!blank) out += ' ';
      blank = true;
      continue;
    }
    out += to;
    blank = false;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> SearchWords(std::string_view folded) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < folded.size()) {
    size_t end = folded.find(' ', start);
    if (end == std::string_view::npos) end = folded.size();
    if (end > start) words.emplace_back(folded.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// ------------------------------------------------------------------------------------ building

void SearchIndex::Add(SearchEntry entry) {
  std::vector<Key> keys;
  auto key = [this, &keys](const std::string& name, bool other, double penalty) {
    Key k;
    k.folded = FoldForSearch(name);
    for (const auto& w : SearchWords(k.folded)) {
      k.meaningfulWords += IsQueryFiller(w) ? 0 : 1;
      auto [it, fresh] = wordIds_.try_emplace(w, static_cast<int>(vocabulary_.size()));
      if (fresh) {
        vocabulary_.push_back(w);
        masks_.push_back(LetterMask(w));
      }
      k.wordIds.push_back(it->second);
    }
    k.other = other;
    k.penalty = penalty;
    keys.push_back(std::move(k));  // kept even when empty, so that key n is other name n
  };
  key(entry.name, false, 0);
  for (const auto& n : entry.otherNames) key(n, true, 0.5);
  if (!entry.family.empty()) key(entry.family, true, 4);
  if (keys.front().wordIds.empty()) return;  // a nameless entry cannot be found
  entries_.push_back(std::move(entry));
  keys_.push_back(std::move(keys));
}

void SearchIndex::Build(const SearchSources& s) {
  using namespace searchlines;
  entries_.clear();
  keys_.clear();
  vocabulary_.clear();
  masks_.clear();
  wordIds_.clear();
  const UniversityData& u = s.u;
  const SearchText& text = s.text;
  auto line = [&text](int n) { return text ? Trim(text(n)) : std::string(); };
  entries_.reserve(1500);
  keys_.reserve(1500);

  // Degrees, with the names universities give them.
  for (int d = 1; d <= u.degreeCount; ++d) {
    SearchEntry e;
    e.kind = SearchKind::Degree;
    e.open = SearchOpen::Degree;
    e.item = d;
    e.name = u.DegreeLabel(d);
    const int branch = u.Record(d).branch;
    e.hint = Joined(line(kDegree), branch >= 1 && branch <= 5 ? line(kBranchFirst + branch - 1) : std::string());
    const VariantSet& variants = u.VariantsOf(d);
    for (int i = 0; i < variants.count; ++i) {
      const std::string v = Trim(u.VariantName(variants.variants[static_cast<size_t>(i)]));
      if (!v.empty() && v != e.name) e.otherNames.push_back(v);
    }
    Add(std::move(e));
  }

  // Double degrees: one entry per pair, however many universities teach it.
  struct Pair {
    int universities = 0;
    std::string firstUniversity;
  };
  std::map<std::pair<int, int>, Pair> pairs;
  for (int h = 1; h <= u.doubles.count; ++h) {
    const DoubleUniversity* uni = u.doubles.Header(h);
    if (!uni) continue;
    for (int i = 1; i <= uni->count && i <= DoubleUniversity::kCapacity; ++i) {
      const DoubleDegree& dd = uni->degrees[static_cast<size_t>(i)];
      if (!u.ValidDegree(dd.first) || !u.ValidDegree(dd.second)) continue;
      Pair& p = pairs[{dd.first, dd.second}];
      if (p.universities++ == 0) p.firstUniversity = Trim(uni->name);
    }
  }
  for (const auto& [degrees, p] : pairs) {
    SearchEntry e;
    e.kind = SearchKind::DoubleDegree;
    e.open = SearchOpen::DoubleDegree;
    e.item = degrees.first;
    e.extra = degrees.second;
    e.name = u.DegreeLabel(degrees.first) + " + " + u.DegreeLabel(degrees.second);
    e.hint = p.universities == 1 ? p.firstUniversity : std::to_string(p.universities) + " " + line(kUniversitiesCount);
    Add(std::move(e));
  }

  // Masters, arts teachings and the sports menu of the degree screen.
  {
    SearchEntry e;
    e.kind = SearchKind::Master;
    e.open = SearchOpen::Masters;
    e.name = line(kMasters);
    e.hint = line(kMastersHint);
    e.otherNames.push_back(e.hint);
    Add(std::move(e));
  }
  for (int a = 1; a <= 4; ++a) {
    SearchEntry e;
    e.kind = SearchKind::Arts;
    e.open = SearchOpen::ArtsTeaching;
    e.item = a;
    e.name = line(kArtsFirst + a - 1);
    e.hint = line(kArts);
    e.otherNames.push_back(e.hint + " " + e.name);
    Add(std::move(e));
  }
  {
    SearchEntry e;
    e.kind = SearchKind::Sports;
    e.open = SearchOpen::SportsMenu;
    e.name = line(kSportsMenu);
    e.hint = line(kSports);
    e.otherNames.push_back(e.hint);
    Add(std::move(e));
  }

  // FP titles at the three levels; the arts and sports sections of a title file are teachings of
  // their own.
  struct Level {
    const TitleFile& file;
    SearchKind kind;
    SearchOpen open;
    int levelLine;      // heading of the level
    int levelWordLine;  // "grado medio" / "grado superior"; 0 for FP Básica
  };
  const Level levels[] = {{u.fp, SearchKind::FpSuperior, SearchOpen::GsTitle, kFpSuperior, kLevelSuperior},
                          {s.gm.fp2, SearchKind::FpMedio, SearchOpen::GmTitle, kFpMedio, kLevelMedio},
                          {s.basic.fpba, SearchKind::FpBasica, SearchOpen::BasicaTitle, kFpBasica, 0}};
  for (const Level& level : levels) {
    std::string family;
    char section = ' ';
    for (int t = 1; t <= level.file.count; ++t) {
      const std::string& raw = level.file.lines[t];
      if (!raw.empty() && raw[0] == '-') {
        family = HeaderName(raw);
        section = raw.size() > 1 && (raw[1] == '|' || raw[1] == '!') ? raw[1] : ' ';
        continue;
      }
      SearchEntry e;
      e.open = level.open;
      e.item = t;
      e.name = Trim(raw);
      e.family = family;
      if (section == '|' && level.levelWordLine) {
        e.kind = SearchKind::Arts;
        e.hint = Joined(line(kArtsFirst) + ", " + line(level.levelWordLine), family);
      } else if (section == '!' && level.levelWordLine) {
        e.kind = SearchKind::Sports;
        e.hint = line(kSports) + ", " + line(level.levelWordLine);
      } else {
        e.kind = level.kind;
        e.hint = Joined(line(level.levelLine), family);
      }
      Add(std::move(e));
    }
  }

  // Professional certificates under their families.
  {
    const certifi::CertificateData& c = s.certificates;
    std::string family;
    for (int k = 1; k <= c.certificaCount; ++k) {
      if (c.IsHeader(k)) {
        family = Trim(c.Label(k));
        if (!family.empty() && family[0] == '-') family = Trim(family.substr(1));
        continue;
      }
      SearchEntry e;
      e.kind = SearchKind::Certificate;
      e.open = SearchOpen::Certificate;
      e.item = k;
      e.name = Trim(c.Label(k));
      e.family = family;
      const std::string hours = Trim(c.Hours(k));
      e.hint = Joined(family, hours.empty() ? std::string() : hours + " h");
      Add(std::move(e));
    }
  }

  // Universities.
  for (int p = 1; p <= u.placeCount; ++p) {
    const Place& place = u.PlaceAt(p);
    SearchEntry e;
    e.kind = SearchKind::University;
    e.open = SearchOpen::University;
    e.item = p;
    e.name = Trim(place.name);
    e.hint = Joined(u.CommunityName(place.community), place.web);
    Add(std::move(e));
  }

  // Professions, with the activity they belong to.
  for (int p = 1; p <= u.columns.professionCount; ++p) {
    const Profession& prof = u.columns.professions[static_cast<size_t>(p)];
    SearchEntry e;
    e.kind = SearchKind::Profession;
    e.open = SearchOpen::Profession;
    e.item = p;
    e.name = Trim(prof.name);
    for (int a = 1; a <= u.activities.count; ++a)
      if (Trim(u.activities.codes[a]) == Trim(prof.code1) && !Trim(prof.code1).empty()) {
        e.hint = Trim(u.activities.names[a]);
        break;
      }
    Add(std::move(e));
  }

  // Towns with FP centres: the town of a centre line is its name before the centre's own (a city
  // listed by districts, "Barcelona - Eixample", is one town), per province.
  struct ProvinceOf {
    std::string province;
    std::string community;
  };
  std::map<std::pair<int, char>, ProvinceOf> provinceOfKey;
  for (int c = 1; c <= 19; ++c) {
    const CommunityProvinces provinces = ProvincesOf(u, c);
    for (int d = 0; d < provinces.count && d < static_cast<int>(provinces.names.size()); ++d) {
      const ProvinceKey key = provinces.Key(d);
      provinceOfKey[{key.centreList, key.code}] = {Trim(provinces.names[static_cast<size_t>(d)]), u.CommunityName(c)};
    }
  }
  struct Town {
    std::string name;
    int list = 0;
    int firstLine = 0;
    int centres = 0;
    char code = ' ';
  };
  std::vector<Town> towns;
  std::map<std::tuple<int, char, std::string>, size_t> townOf;
  for (int list = 1; list <= 4; ++list) {
    for (int x = 1; x <= u.centreCounts[static_cast<size_t>(list)]; ++x) {
      const std::string& centre = u.centres[static_cast<size_t>(list)][x];
      if (centre.size() < 2) continue;
      const char code = centre[0];
      std::string name = Mid(centre, 2, 35);
      const bool longKey = LongTownKey(ProvinceKey{list, code}.Text());
      if (!longKey) name = Mid(centre, 2, 17);
      const size_t dash = name.find(" - ");
      if (dash != std::string::npos) name.resize(dash);
      name = Trim(name);
      if (name.empty()) continue;
      const auto key = std::make_tuple(list, code, FoldForSearch(name));
      auto [it, fresh] = townOf.try_emplace(key, towns.size());
      if (fresh) towns.push_back({name, list, x, 0, code});
      ++towns[it->second].centres;
    }
  }
  for (const Town& town : towns) {
    SearchEntry e;
    e.kind = SearchKind::Town;
    e.open = SearchOpen::Town;
    e.item = town.list;
    e.extra = town.firstLine;
    e.name = town.name;
    std::string where;
    auto it = provinceOfKey.find({town.list, town.code});
    if (it != provinceOfKey.end()) {
      where = it->second.province;
      if (FoldForSearch(it->second.community) != FoldForSearch(where))
        where = Joined(where, it->second.community, ", ");
    }
    e.hint = Joined(where, std::to_string(town.centres) + " " + line(kCentres));
    Add(std::move(e));
  }
}

// ------------------------------------------------------------------------------------ finding

std::uint32_t SearchIndex::LetterMask(std::string_view word) {
  std::uint32_t mask = 0;
  for (char c : word) mask |= 1u << ((c >= 'a' && c <= 'z') ? c - 'a' : 26 + (c - '0') % 6);
  return mask;
}

double SearchIndex::WordScore(const std::string& w, std::uint32_t wMask, const std::string& q, std::uint32_t qMask) {
  if (w == q) return 3;
  if (w.size() > q.size() && w.compare(0, q.size(), q) == 0) return 2;
  if (q.size() >= 4 && w.find(q) != std::string::npos) return 1;
  const int edits = EditsAllowed(q.size());
  // Every letter of the query the word lacks costs an edit at least.
  if (edits > 0 && std::popcount(qMask & ~wMask) <= edits && (WithinEdits(q, w, edits) ||
                    (w.size() > q.size() && WithinEdits(q, std::string_view(w).substr(0, q.size()), edits))))
    return 0.8;  // a near spelling, or another language's
  return 0;
}

double SearchIndex::Score(const Key& key, const std::vector<std::string>& query,
                          const std::vector<std::vector<float>>& wordScores, const std::string& wholeQuery) {
  if (key.wordIds.empty()) return 0;
  double score = 0;
  int previous = -1;
  bool inOrder = true;
  for (size_t qi = 0; qi < query.size(); ++qi) {
    const std::vector<float>& table = wordScores[qi];
    double best = 0;
    int at = -1;
    for (size_t i = 0; i < key.wordIds.size(); ++i) {
      const double s = table[static_cast<size_t>(key.wordIds[i])];
      if (s > best) best = s, at = static_cast<int>(i);
    }
    if (best == 0) return 0;
    score += best;
    if (at < previous) inOrder = false;
    previous = at;
  }
  if (key.folded == wholeQuery) score += 6;
  else if (key.folded.compare(0, wholeQuery.size(), wholeQuery) == 0) score += 3;
  if (key.folded.compare(0, query.front().size(), query.front()) == 0) score += 1.5;
  if (inOrder && query.size() > 1) score += 0.5;
  // Names that are mostly the query come first.
  score += 2.0 * std::min(1.0, static_cast<double>(query.size()) / std::max(1, key.meaningfulWords));
  return std::max(score - key.penalty, 0.01);
}

std::vector<SearchGroup> SearchIndex::Find(std::string_view query, size_t perGroup) const {
  const std::string folded = FoldForSearch(query);
  std::vector<std::string> words = SearchWords(folded);
  if (words.empty()) return {};
  std::vector<std::string> meaningful;
  for (const auto& w : words)
    if (!IsQueryFiller(w)) meaningful.push_back(w);
  if (!meaningful.empty()) words = std::move(meaningful);
  std::string whole;
  for (const auto& w : words) whole += (whole.empty() ? "" : " ") + w;

  // How well each query word matches each word the names use, worked out once per query.
  std::vector<std::vector<float>> wordScores(words.size(), std::vector<float>(vocabulary_.size(), 0.0f));
  for (size_t qi = 0; qi < words.size(); ++qi) {
    const std::uint32_t qMask = LetterMask(words[qi]);
    for (size_t v = 0; v < vocabulary_.size(); ++v)
      wordScores[qi][v] = static_cast<float>(WordScore(vocabulary_[v], masks_[v], words[qi], qMask));
  }

  std::array<std::vector<SearchHit>, kSearchKinds> byKind;
  for (size_t e = 0; e < entries_.size(); ++e) {
    SearchHit hit;
    const auto& keys = keys_[e];
    for (size_t k = 0; k < keys.size(); ++k) {
      const double s = Score(keys[k], words, wordScores, whole);
      if (s > hit.score) {
        hit.score = s;
        hit.matchedName = static_cast<int>(k);
      }
    }
    if (hit.score <= 0) continue;
    hit.entry = static_cast<int>(e);
    byKind[static_cast<size_t>(entries_[e].kind)].push_back(hit);
  }

  std::vector<SearchGroup> groups;
  for (int k = 0; k < kSearchKinds; ++k) {
    auto& hits = byKind[static_cast<size_t>(k)];
    if (hits.empty()) continue;
    std::sort(hits.begin(), hits.end(), [this](const SearchHit& a, const SearchHit& b) {
      if (a.score != b.score) return a.score > b.score;
      const std::string& na = entries_[static_cast<size_t>(a.entry)].name;
      const std::string& nb = entries_[static_cast<size_t>(b.entry)].name;
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      return a.entry < b.entry;
    });
    if (perGroup > 0 && hits.size() > perGroup) hits.resize(perGroup);
    groups.push_back({static_cast<SearchKind>(k), std::move(hits)});
  }
  std::stable_sort(groups.begin(), groups.end(), [](const SearchGroup& a, const SearchGroup& b) {
    return a.hits.front().score > b.hits.front().score;
  });
  return groups;
}

std::string SearchIndex::HintOf(const SearchHit& hit, const SearchText& text) const {
  const SearchEntry& e = Entry(hit.entry);
  if (hit.matchedName <= 0 || hit.matchedName > static_cast<int>(e.otherNames.size()) ||
      e.kind != SearchKind::Degree)
    return e.hint;
  const std::string also = text ? Trim(text(searchlines::kAlso)) : std::string();
  return Joined(e.hint, Joined(also, e.otherNames[static_cast<size_t>(hit.matchedName - 1)], ": "));
}

}  // namespace catalog
