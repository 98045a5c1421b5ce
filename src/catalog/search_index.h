// The search over everything the program knows, in the run's language: degrees (with the names
// universities give them), double degrees, masters, FP titles at the three levels, professional
// certificates, arts and sports teachings, universities, professions and the towns with FP
// centres. Built once from the loaded tables; a query is a few words in any order, letter case and
// accents ignored, each word matching the start of a word of a name (or, from four letters on, a
// piece inside one).
//
// Texts are Windows-1252 bytes, as the tables hold them. Plain C++: no widgets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/fp_medium_data.h"
#include "catalog/fp_places.h"
#include "catalog/university_data.h"

namespace certifi {
struct CertificateData;
}

namespace catalog {

// The groups of the result list, in the order they are shown when their best matches tie.
enum class SearchKind {
  Degree, DoubleDegree, Master, FpSuperior, FpMedio, FpBasica, Certificate, Arts, Sports, University,
  Profession, Town
};
inline constexpr int kSearchKinds = 12;

// How a result is opened, and what its two numbers mean.
enum class SearchOpen {
  Degree,        // item: degree (line of carreran)
  DoubleDegree,  // item, extra: the two degrees
  Masters,       // the masters text of the degree screen
  ArtsTeaching,  // item: 1 plastic arts and design, 2 music, 3 dance, 4 drama
  SportsMenu,    // the sports and other studies menu of the degree screen
  GsTitle,       // item: line of fp
  GmTitle,       // item: line of fp2
  BasicaTitle,   // item: line of fpba
  Certificate,   // item: entry of certifica
  University,    // item: line of lugar
  Profession,    // item: line of profesio
  Town           // item: centre list 1..4, extra: the town's first centre line there
};

struct SearchEntry {
  SearchKind kind = SearchKind::Degree;
  SearchOpen open = SearchOpen::Degree;
  int item = 0;
  int extra = 0;
  std::string name;  // as shown
  std::string hint;  // one line: level, family or branch, where
  // Further names the entry is found by (a degree's local names); the first matching one is
  // named in the result.
  std::vector<std::string> otherNames;
  // The family or group it belongs to: found by it too, after everything found by its name.
  std::string family;
};

struct SearchHit {
  int entry = 0;        // index into the index's entries
  double score = 0;
  int matchedName = 0;  // 0 the name, n otherNames[n - 1]
};

// A group of the result list: its kind and its hits, best first.
struct SearchGroup {
  SearchKind kind = SearchKind::Degree;
  std::vector<SearchHit> hits;
};

// Text line n of the run's text table (Windows-1252).
using SearchText = std::function<std::string(int)>;

// The text lines of the group headings and hint pieces.
namespace searchlines {
inline constexpr int kTitle = 1040;          // the screen's title
inline constexpr int kPlaceholder = 1041;    // the field's grey text
inline constexpr int kMenuEntry = 1042;      // the main menu's entry
inline constexpr int kOpenHint = 1043;       // under the results
inline constexpr int kNothing = 1044;        // no results
inline constexpr int kDegrees = 1045;
inline constexpr int kCertificates = 1046;
inline constexpr int kSports = 1047;
inline constexpr int kProfessions = 1048;
inline constexpr int kTowns = 1049;
inline constexpr int kAlso = 1050;           // before a degree's local name
inline constexpr int kCentres = 1051;        // after a town's count of centres
inline constexpr int kUniversitiesCount = 1052;  // after a double degree's count of universities
inline constexpr int kMastersHint = 1053;
inline constexpr int kLevelMedio = 1054;     // "grado medio" of arts and sports titles
inline constexpr int kLevelSuperior = 1055;
inline constexpr int kCount = 1056;          // "results" after the count
// Lines the program already has.
inline constexpr int kDoubleDegrees = 242;
inline constexpr int kUniversities = 503;
inline constexpr int kArts = 524;
inline constexpr int kArtsFirst = 525;       // 525..528 plastic arts, music, dance, drama
inline constexpr int kMasters = 551;
inline constexpr int kSportsMenu = 300;
inline constexpr int kFpSuperior = 47;
inline constexpr int kFpMedio = 113;
inline constexpr int kFpBasica = 263;
inline constexpr int kDegree = 522;
inline constexpr int kBranchFirst = 515;     // 515..519 the five branches
}  // namespace searchlines

// The text line of a group's heading.
int SearchKindHeading(SearchKind kind);

// Lower-case ASCII letters and digits of a Windows-1252 text, accents and the Catalan middle dot
// dropped ("Col·legi" -> "collegi", "Ñ" -> "n", "ß" -> "ss"); every other character separates
// words and becomes one blank.
std::string FoldForSearch(std::string_view text);

// The words of a folded text.
std::vector<std::string> SearchWords(std::string_view folded);

struct SearchSources {
  const UniversityData& u;
  const FpMediumData& gm;
  const FpBasicData& basic;
  const certifi::CertificateData& certificates;
  SearchText text;
};

class SearchIndex {
 public:
  // Replaces the index with the entries of the given tables.
  void Build(const SearchSources& sources);

  // The hits of a query grouped by kind; groups ordered by their best hit (ties in kind order),
  // hits by score, then shorter names, then name order. At most `perGroup` hits a group (0: all).
  // A query without letters or digits finds nothing.
  std::vector<SearchGroup> Find(std::string_view query, size_t perGroup = 0) const;

  const std::vector<SearchEntry>& Entries() const { return entries_; }
  const SearchEntry& Entry(int i) const { return entries_[static_cast<size_t>(i)]; }
  bool Empty() const { return entries_.empty(); }

  // The hint of a hit: the entry's hint, and the local name it was found by when that was not the
  // name ("<hint> - also: <name>").
  std::string HintOf(const SearchHit& hit, const SearchText& text) const;

 private:
  struct Key {
    std::string folded;              // the whole name folded
    std::vector<int> wordIds;        // its words, as places in the vocabulary
    int meaningfulWords = 0;         // those that are not fillers
    double penalty = 0;              // taken off the score of a match on this key
    bool other = false;
  };
  void Add(SearchEntry entry);
  // How well query word q matches word w: 3 the same, 2 its start, 1 inside it (four letters or
  // more), 0.8 a near spelling, 0 not at all.
  static double WordScore(const std::string& w, std::uint32_t wMask, const std::string& q, std::uint32_t qMask);
  // The letters a folded word holds, one bit each.
  static std::uint32_t LetterMask(std::string_view word);
  static double Score(const Key& key, const std::vector<std::string>& query,
                      const std::vector<std::vector<float>>& wordScores, const std::string& wholeQuery);

  std::vector<SearchEntry> entries_;
  std::vector<std::vector<Key>> keys_;  // per entry: the name, then the other names
  std::vector<std::string> vocabulary_;  // every word of every name, once
  std::vector<std::uint32_t> masks_;     // the letters of each
  std::unordered_map<std::string, int> wordIds_;
};

}  // namespace catalog
