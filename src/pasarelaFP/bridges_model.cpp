/*
 * Builds the text a bridges screen shows: degrees whose cut-off marks reach a threshold, with the
 * places behind each match, the sorted PDF weighting documents of a folder, an info page path, and
 * one scroll step of a banner. CutOffList keeps each row's hits, and CutOffPlaces formats them.
 */
#include "pasarelaFP/bridges_model.h"

#include <QDir>
#include <cstdio>

#include "catalog/text_functions.h"

namespace bridges {

namespace {

// Right-aligns n in two characters, e.g. 7 gives " 7"; wider numbers print in full.
std::string TwoCharacters(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%2d", n);
  return buffer;
}

}  // namespace

std::vector<CutOffRow> CutOffList(const catalog::UniversityData& u, int threshold) {
  std::vector<CutOffRow> rows;
  // Stops taking degrees once kMaxCutOffRows rows are kept.
  for (int d = 1; d <= u.degreeCount && static_cast<int>(rows.size()) < kMaxCutOffRows; ++d) {
    const catalog::DegreePlaces& dp = u.PlacesOf(d);
    CutOffRow row;
    // The marks are counted over block 2's count; the place at the same position is block 1's.
    for (int i = 1; i <= dp.MarkCount(); ++i) {
      const int mark = dp.Mark(i);
      // Such entries count neither as marks nor as matches.
      if (mark == kNoCutOff) continue;
      ++row.marks;
      if (mark >= threshold) {
        ++row.matches;
        // Matches past kMaxCutOffMatches still count, but their places are not kept.
        if (static_cast<int>(row.hits.size()) < kMaxCutOffMatches) row.hits.emplace_back(dp.Place(i), mark);
      }
    }
    // A degree with no mark at or over the threshold gets no row.
    if (row.matches == 0) continue;
    row.degree = d;
    row.name = catalog::Cut(u.DegreeName(d), 50);
    // E.g. 3 matches out of 12 marks gives " 3  (12)".
    row.count = TwoCharacters(row.matches) + "  (" + TwoCharacters(row.marks) + ")";
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> CutOffPlaces(const catalog::UniversityData& u, const CutOffRow& row) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [place, mark] : row.hits) {
    // The mark in three characters with a comma before the last digit.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%3d", mark);
    std::string text = buffer;
    // E.g. 75 prints " 75" and becomes " 7,5"; 5 becomes "  ,5".
    text.insert(text.size() - 1, ",");
    out.emplace_back(catalog::TrimRight(u.PlaceAt(place).name), text);
  }
  return out;
}

QStringList WeightingDocuments(const QString& folder) {
  QStringList names;
  const QDir dir(folder);
  if (!dir.exists()) return names;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) names << name;
  // Sorts again so that upper and lower case are ordered together.
  names.sort(Qt::CaseInsensitive);
  return names;
}

std::string InfoPagePath(const std::string& root, const std::string& languageFolder, int item) {
  // An item outside 0..kInfoPages-1 gives an empty path.
  if (item < 0 || item >= kInfoPages) return {};
  return root + languageFolder + "info/" + kInfoPageFiles[item];
}

QString RotateBanner(const QString& text) {
  if (text.isEmpty()) return text;
  // Moves the first character to the end, e.g. "abc" becomes "bca", so repeated calls scroll the
  // text.
  return text.mid(1) + text.at(0);
}

}  // namespace bridges
