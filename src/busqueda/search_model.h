// The search screen without its widgets: the query as typed, the rows of the result list (a
// heading per group, then its best hits with their hints), the line under the list and the row to
// open. The screen (busqueda/search_screen.h) copies these into its widgets after every key.
//
// Texts are Windows-1252 bytes; text lines come through a SearchText function.
#pragma once

#include <string>
#include <vector>

#include "catalog/search_index.h"

namespace busqueda {

// How many hits of a group the list shows.
inline constexpr size_t kPerGroup = 12;

struct Row {
  bool heading = false;
  std::string text;  // a heading's text, or the name found
  std::string hint;  // the hit's one-line hint (empty for a heading)
  int entry = -1;    // index of the hit's entry in the index; -1 for a heading
};

class SearchModel {
 public:
  SearchModel(const catalog::SearchIndex& index, catalog::SearchText text);

  // Runs the query and rebuilds the rows; the first hit becomes the current row.
  void SetQuery(const std::string& query);
  const std::string& Query() const { return query_; }

  const std::vector<Row>& Rows() const { return rows_; }
  // Hits found in all, the groups' shown and cut ones together.
  int Total() const { return total_; }
  // The line under the list: empty before anything is typed, the count of results, or the
  // nothing-found line.
  std::string Status() const;

  // The current row (a hit, never a heading); -1 when there is none.
  int Current() const { return current_; }
  // Makes row r current when it is a hit; false otherwise.
  bool SetCurrent(int r);
  // Moves the current row by `step` hits (negative: up), stopping at the first and last hit.
  void Move(int step);

  // The entry of a row, nullptr for a heading or a row outside the list.
  const catalog::SearchEntry* EntryAt(int r) const;

 private:
  const catalog::SearchIndex& index_;
  catalog::SearchText text_;
  std::string query_;
  std::vector<Row> rows_;
  int total_ = 0;
  int current_ = -1;
};

// A line of the detail panel the screen shows for an FP Básica title while the program has no
// screen of its own for those titles.
struct DetailLine {
  bool heading = false;
  std::string text;
};
// The jobs (under text line 199) and the modules of FP Básica title t, from its asignaba block:
// the block's "-" records are headings, blank records are left out. Empty for a line that is not
// a title.
std::vector<DetailLine> BasicaTitleDetail(const catalog::FpBasicData& basic, int title, const catalog::SearchText& text);

}  // namespace busqueda
