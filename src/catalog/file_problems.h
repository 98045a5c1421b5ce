// What is wrong with a data file, said once. A loader that finds bad lines collects them in a
// FileProblems and the user gets one message naming the file, the first few bad lines and how
// many there are, however many lines are bad. The checks between files (a table that must have
// one line per degree, numbers that must point into another file's table) report through the
// same collector, so every screen that loads data can use them.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/reporter.h"

namespace catalog {

// Bytes of a data file quoted in a message: Windows-1252 letters as they are, the whole value even
// past a NUL byte, control bytes written as \xNN so the message shows what the file holds.
QString QuoteBytes(std::string_view bytes);

class FileProblems {
 public:
  // Bad lines quoted in the message; the rest are only counted.
  static constexpr int kShown = 5;

  // `heading`, when given, opens the message (a fixed text the file's readers have always used).
  FileProblems(Reporter& reporter, std::string path, QString heading = {});
  FileProblems(const FileProblems&) = delete;
  FileProblems& operator=(const FileProblems&) = delete;
  // Reports what was collected and not yet reported.
  ~FileProblems();

  // Line `line` (1-based; 0 = the file as a whole) is wrong for the reason `what`.
  void Add(int line, const QString& what);
  // A number field that must lie in lo..hi: adds a problem naming the field when it does not.
  // Returns whether it did.
  bool CheckRange(int line, const QString& field, int value, int lo, int hi, const QString& table = {});

  bool Any() const { return count_ > 0; }
  int Count() const { return count_; }
  const std::string& path() const { return path_; }
  // The one message: heading, file, the first kShown problems, and how many more there are.
  QString Text() const;
  // Shows the message as an error, once; nothing when there is nothing to say.
  void Report();

 private:
  struct Problem {
    int line;
    QString what;
  };
  Reporter& reporter_;
  std::string path_;
  QString heading_;
  std::vector<Problem> shown_;
  int count_ = 0;
  bool reported_ = false;
};

}  // namespace catalog
