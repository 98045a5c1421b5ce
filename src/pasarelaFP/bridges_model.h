// What the bridges screen lists: the degrees whose cut-off mark reached a threshold at some
// university, the weighting documents of the data folder, the information pages and the
// scrolling banner. Plain functions over the university tables.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "catalog/university_data.h"

namespace bridges {

inline constexpr int kMaxCutOffRows = 300;
inline constexpr int kMaxCutOffMatches = 80;
// A mark of 10 tenths means "no cut-off mark at that university".
inline constexpr int kNoCutOff = 10;
inline constexpr int kThresholds[3] = {60, 80, 100};

// One degree of the cut-off list.
struct CutOffRow {
  int degree = 0;
  std::string name;                            // the first 50 characters of the name
  std::string count;                           // k in two characters, two blanks, "(", j in two, ")"
  int matches = 0;                             // k: places at or above the threshold
  int marks = 0;                               // j: places with a real mark
  std::vector<std::pair<int, int>> hits;       // (place, mark) per match, at most 80
};

// The degrees with at least one mark at or above `threshold` tenths, in degree order.
std::vector<CutOffRow> CutOffList(const catalog::UniversityData& u, int threshold);

// The rows of the second grid for a degree: the place's name and its mark ("12,3").
std::vector<std::pair<std::string, std::string>> CutOffPlaces(const catalog::UniversityData& u, const CutOffRow& row);

// The names of the files in `folder` whose extension is ".pdf" in any letter case, sorted.
QStringList WeightingDocuments(const QString& folder);

// The text lines that say where the figures of the cut-off and weighting panels are illustrative
// (0: none).
inline constexpr int kCutOffNoteLine = 960;
inline constexpr int kWeightingNoteLine = 0;

// The information pages, in ComboInfo's order: access exams, universities, grants, residences.
inline constexpr int kInfoPages = 4;
inline constexpr const char* kInfoPageFiles[kInfoPages] = {"selectividad.html", "universidad.html", "becas.html",
                                                           "residencias.html"};
// Where page `item` of a language lives: the language folder's "info" folder.
std::string InfoPagePath(const std::string& root, const std::string& languageFolder, int item);

// The banner after one tick: its first character moved to the end.
QString RotateBanner(const QString& text);

}  // namespace bridges
