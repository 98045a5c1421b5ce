#include "catalog/text_table.h"

#include <algorithm>

#include "catalog/cp1252.h"
#include "catalog/readers.h"
#include "catalog/text_functions.h"

namespace catalog {

bool TextTable::Read(const std::string& path, Reporter& reporter, bool& abortStart) {
  FileRead read = ReadDataFile(path);
  if (!read.lines || NoContent(*read.lines)) {
    // A table without a line leaves every caption blank: as bad as no file at all.
    reporter.Message(read.lines ? EmptyFileMessage(path) : FileFailureMessage(path, read.failure));
    abortStart = true;
    return false;
  }
  ReportCutShort(reporter, path, read);
  const auto& lines = read.lines;
  for (auto& e : entries_) e.clear();
  entries_[0] = Cut(path, kWidth);
  int n = 0;
  for (const auto& line : *lines) {
    if (n == kLastEntry) {  // the table ends at entry 1100
      reporter.Error(QStringLiteral("El fichero %1 tiene %2 líneas; sólo caben %3 y las demás no se leen.")
                         .arg(QString::fromStdString(path))
                         .arg(lines->size())
                         .arg(kLastEntry));
      break;
    }
    entries_[static_cast<size_t>(++n)] = Cut(TrimRight(line), kWidth);
  }
  count_ = n;
  return true;
}

const std::string& TextTable::Entry(int n) const {
  static const std::string empty;
  return (n >= 0 && n <= kLastEntry) ? entries_[static_cast<size_t>(n)] : empty;
}

const std::vector<LineMaximum>& ShownLineMaxima() {
  static const std::vector<LineMaximum> maxima = {
#include "catalog/named_text_maxima.inc"
  };
  return maxima;
}

int HighestShownLine() {
  int highest = 0;
  for (const auto& m : ShownLineMaxima()) highest = std::max(highest, m.line);
  return highest;
}

void ScreenTexts::Fill(const TextTable& table) {
  lines_.clear();
  for (const auto& m : ShownLineMaxima()) lines_[m.line] = Cut(table.Entry(m.line), m.max);
}

const std::string& ScreenTexts::Raw(int n) const {
  static const std::string empty;
  auto it = lines_.find(n);
  return it == lines_.end() ? empty : it->second;
}

QString ScreenTexts::Line(int n) const { return FromCp1252(Raw(n)); }

}  // namespace catalog
