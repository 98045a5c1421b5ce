// The generic readers of the data folder. Each fills a table in place and returns the number of
// lines it stored. Readers that test for the file report a missing one with the missing-file
// message and set the start-up failure flag; the others throw DataError, which the screen being
// created reports before skipping the rest of its creation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/reporter.h"
#include "catalog/tables.h"

namespace catalog {

// Why a data file gave no lines.
enum class FileFailure {
  None,
  Missing,     // no such file
  NotAFile,    // a folder, a pipe, a device: never opened, so a pipe cannot stall the start
  ReadError,   // opened but not read to its end
  Damaged,     // holds NUL bytes, which no text data file has
};

struct FileRead {
  std::optional<std::vector<std::string>> lines;
  FileFailure failure = FileFailure::None;
  // Every line of a data file ends in a line break: a last line without one means the file was
  // cut short (it is still read).
  bool cutShort = false;
};

// Lines of a regular text file, without their line breaks (a CR before the LF is dropped too). A
// last line without a line break counts; a file ending in a line break has no extra empty line.
FileRead ReadDataFile(const std::string& path);
// The same, with no value on any failure.
std::optional<std::vector<std::string>> ReadFileLines(const std::string& path);

// The message for a file that cannot be used: the missing-file message, with the reason when the
// file is there but is not a readable file.
QString FileFailureMessage(const std::string& path, FileFailure failure);
// The same message for a file that is there but holds nothing (no line with anything but blanks).
QString EmptyFileMessage(const std::string& path);
// Reports a file that ends in the middle of a line; nothing for a whole one.
void ReportCutShort(Reporter& reporter, const std::string& path, const FileRead& read);
// Whether no line holds anything but blanks.
bool NoContent(const std::vector<std::string>& lines);

class Readers {
 public:
  Readers(Reporter& reporter, bool& abortStart) : reporter_(reporter), abortStart_(abortStart) {}

  // Line n fitted to width w goes to entry n (1..1100); entry 0 = the path.
  std::optional<int> ReadListFile(const std::string& path, FixedTextTable& table, int w);
  // The same with 75-character entries.
  std::optional<int> ReadWideListFile(const std::string& path, FixedTextTable& table, int w);
  // Entry n = the first 60 characters of line n as they stand (no blank-filling).
  std::optional<int> ReadRawListFile(const std::string& path, FixedTextTable& table);
  // As ReadRawListFile with 90-character entries and 250 lines at most.
  std::optional<int> ReadRawWideListFile(const std::string& path, FixedTextTable& table);
  // Lines beginning "-": their line numbers are appended to `lines`, the rest of each (from
  // character 2) fitted to w goes to entries 1, 2, ... Returns the number of headers.
  std::optional<int> ReadHeaderLines(const std::string& path, FixedTextTable& table,
                                     std::vector<int>& lines, int w);
  // Line n fitted to width 60 goes to entry n - 1 (350 lines). Throws DataError when missing.
  int ReadWideRowFile(const std::string& path, FixedTextTable& table);
  // Line n fitted to w goes to entry n - 1 (600 lines).
  std::optional<int> ReadFixedTable(const std::string& path, FixedTextTable& table, int w);
  // Every line whole into the line store (4,400 lines). Throws DataError when missing.
  int ReadLineStore(const std::string& path);

  const LineStore& Store() const { return store_; }

  // Line k of the line store split at ";" and converted to integers. A piece that is not an
  // integer throws DataError naming the file and the line.
  std::vector<int> IntegerFields(int k, const std::string& path) const;

  Reporter& reporter() { return reporter_; }
  bool& abortStart() { return abortStart_; }

  // A file the program cannot work without that was read but holds nothing: reported like a
  // missing one (message and start-up failure flag). Returns whether it had content.
  bool RequireContent(const std::string& path, int count);
  // The same for a table that has already been filled: no content when count is 0 or every entry
  // 1..count is blank.
  bool RequireContent(const std::string& path, const FixedTextTable& table, int first, int count);
  // The number of lines ReadLineStore read last.
  int StoreCount() const { return storeCount_; }

 private:
  std::optional<std::vector<std::string>> Open(const std::string& path);
  void ReportOverflow(const std::string& path, int capacity, size_t lines);
  // Stores up to `capacity` lines, each through `fit`, from entry `first` on; reports the rest.
  int StoreLines(const std::string& path, const std::vector<std::string>& lines, FixedTextTable& table,
                 int first, int capacity, const std::function<std::string(const std::string&)>& fit);

  Reporter& reporter_;
  bool& abortStart_;
  LineStore store_;
  int storeCount_ = 0;
};

}  // namespace catalog
