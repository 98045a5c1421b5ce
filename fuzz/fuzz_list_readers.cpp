// The line readers on any bytes: never a crash, never a write past a table.
#include <cstddef>
#include <cstdint>

#include "catalog/data_error.h"
#include "catalog/readers.h"
#include "catalog/text_table.h"
#include "fuzz_support.h"

static int ReadAllShapes(const uint8_t* data, size_t size) {
  const std::string path = FuzzFile(data, size);
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers(reporter, abortStart);
  const int width = size > 0 ? data[0] % 130 : 60;
  catalog::ListTable list;
  readers.ReadListFile(path, list, width);
  readers.ReadRawListFile(path, list);
  catalog::RawWideListTable rawWide;
  readers.ReadRawWideListFile(path, rawWide);
  std::vector<int> headers;
  readers.ReadHeaderLines(path, list, headers, width);
  catalog::FixedTable fixed;
  readers.ReadFixedTable(path, fixed, width);
  catalog::RowTable rows;
  try {
    readers.ReadWideRowFile(path, rows);  // refuses a damaged file with DataError, as it should
  } catch (const catalog::DataError&) {
  }
  const int n = readers.ReadLineStore(path);
  for (int k = 1; k <= n && k <= 50; ++k) {
    try {
      readers.IntegerFields(k, path);
    } catch (const catalog::DataError&) {
    }
  }
  catalog::TextTable texts;
  texts.Read(path, reporter, abortStart);
  catalog::ScreenTexts screen;
  screen.Fill(texts);
  return 0;
}

// Readers refuse a damaged file with DataError: that is a correct answer, not a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    return ReadAllShapes(data, size);
  } catch (const catalog::DataError&) {
    return 0;
  }
}
