// The language text table (`textos`) and the screen texts cut from it.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "catalog/reporter.h"

namespace catalog {

class TextTable {
 public:
  static constexpr int kLastEntry = 1100;
  static constexpr int kWidth = 75;

  TextTable() : entries_(kLastEntry + 1) {}

  // Entry 0 = the path; entry n = line n without trailing spaces, cut to 75 characters. A missing
  // file shows the missing-file message, sets abortStart and returns false.
  bool Read(const std::string& path, Reporter& reporter, bool& abortStart);

  const std::string& Entry(int n) const;
  // Lines read (at most kLastEntry).
  int Count() const { return count_; }

 private:
  std::vector<std::string> entries_;
  int count_ = 0;
};

// The maximum length of every text line a screen shows, fixed in the program.
struct LineMaximum {
  int line;
  int max;
};
const std::vector<LineMaximum>& ShownLineMaxima();
// The highest line number the screens show: a textos with fewer lines has lost some.
int HighestShownLine();

// The screen texts: text line N cut to the maximum of the screen text it is shown as.
class ScreenTexts {
 public:
  // Copies every shown line from the table (FillScreenTexts).
  void Fill(const TextTable& table);

  // Text line n as the screens show it. Lines no screen shows give the empty text.
  const std::string& Raw(int n) const;
  QString Line(int n) const;

 private:
  std::map<int, std::string> lines_;
};

}  // namespace catalog
