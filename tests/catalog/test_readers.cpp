#include <gtest/gtest.h>

#include <sys/stat.h>

#include "catalog/data_error.h"
#include "catalog/file_problems.h"
#include "catalog/readers.h"
#include "catalog/text_table.h"
#include "support/temp_files.h"

using namespace catalog;

namespace {

struct ReaderFixture : ::testing::Test {
  FixtureDir dir;
  RecordingReporter reporter;
  bool abortStart = false;
  Readers readers{reporter, abortStart};
};

std::string ManyLines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\n";
  return s;
}

}  // namespace

TEST_F(ReaderFixture, ListFileFitsEveryLineToWidthAndKeepsThePathInEntryZero) {
  const auto path = dir.Write("carreran", "Medicina\nDerecho de la Universidad de Salamanca muy largo\n\n");
  ListTable t;
  auto n = readers.ReadListFile(path, t, 20);
  ASSERT_EQ(n, 3);  // the empty last line counts
  EXPECT_EQ(t[0], path.substr(0, 60));
  EXPECT_EQ(t[1], "Medicina            ");
  EXPECT_EQ(t[2], "Derecho de la Univer");
  EXPECT_EQ(t[3], std::string(19, ' '));
  EXPECT_FALSE(abortStart);
}

TEST_F(ReaderFixture, ListFileWiderThanTheTableKeepsTheTableWidth) {
  const auto path = dir.Write("f", std::string(100, 'x') + "\n");
  ListTable t;
  readers.ReadListFile(path, t, 90);
  EXPECT_EQ(t[1].size(), 60u);
}

TEST_F(ReaderFixture, EmptyFileGivesZeroAndLeavesOnlyThePath) {
  const auto path = dir.Write("empty", "");
  ListTable t;
  t.Set(1, "old");
  EXPECT_EQ(readers.ReadListFile(path, t, 60), 0);
  EXPECT_EQ(t[0], path.substr(0, 60));
  EXPECT_EQ(t[1], "old");  // entries past the count are left as they were
}

TEST_F(ReaderFixture, CrLfLineBreaksAreNotPartOfTheLine) {
  const auto path = dir.Write("crlf", "ab\r\ncd\r\n");
  ListTable t;
  EXPECT_EQ(readers.ReadRawListFile(path, t), 2);
  EXPECT_EQ(t[1], "ab");
  EXPECT_EQ(t[2], "cd");
}

TEST_F(ReaderFixture, MissingFileReportsItAndSetsTheFailureFlag) {
  ListTable t;
  t.Set(0, "previous");
  const std::string path = dir.Path("nothere");
  EXPECT_FALSE(readers.ReadListFile(path, t, 60).has_value());
  EXPECT_TRUE(abortStart);
  ASSERT_EQ(reporter.messages.size(), 1);
  EXPECT_EQ(reporter.messages[0],
            QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa").arg(QString::fromStdString(path)));
  EXPECT_EQ(t[0], "previous");  // untouched
}

TEST_F(ReaderFixture, EveryTestingReaderReportsAMissingFile) {
  ListTable list;
  RawWideListTable raw;
  FixedTable fixed;
  std::vector<int> headers;
  const std::string p = dir.Path("missing");
  EXPECT_FALSE(readers.ReadWideListFile(p, list, 60));
  EXPECT_FALSE(readers.ReadRawListFile(p, list));
  EXPECT_FALSE(readers.ReadRawWideListFile(p, raw));
  EXPECT_FALSE(readers.ReadHeaderLines(p, list, headers, 60));
  EXPECT_FALSE(readers.ReadFixedTable(p, fixed, 60));
  EXPECT_EQ(reporter.messages.size(), 5);
  EXPECT_THROW(readers.ReadLineStore(p), DataError);
  RowTable rows;
  EXPECT_THROW(readers.ReadWideRowFile(p, rows), DataError);
}

TEST_F(ReaderFixture, RawListKeepsTrailingBlanksAndCutsAt60) {
  const auto path = dir.Write("activida", "ABCD trailing   \n" + std::string(70, 'y') + "\n");
  ListTable t;
  EXPECT_EQ(readers.ReadRawListFile(path, t), 2);
  EXPECT_EQ(t[1], "ABCD trailing   ");
  EXPECT_EQ(t[2], std::string(60, 'y'));
}

TEST_F(ReaderFixture, CapacitiesAreNeverPassedAndTheOverflowIsReportedOnce) {
  struct Case {
    const char* name;
    int lines;
    int expected;
  } cases[] = {{"list", 1105, 1100}, {"rawwide", 260, 250}, {"rows", 360, 350}, {"fixed", 610, 600}, {"store", 4410, 4400}};
  for (const auto& c : cases) {
    reporter.errors.clear();
    const auto path = dir.Write(c.name, ManyLines(c.lines));
    int n = 0;
    if (std::string(c.name) == "list") {
      ListTable t;
      n = *readers.ReadListFile(path, t, 60);
      EXPECT_EQ(t[1100].substr(0, 9), "line 1100");
    } else if (std::string(c.name) == "rawwide") {
      RawWideListTable t;
      n = *readers.ReadRawWideListFile(path, t);
      EXPECT_EQ(t[250], "line 250");
    } else if (std::string(c.name) == "rows") {
      RowTable t;
      n = readers.ReadWideRowFile(path, t);
      EXPECT_EQ(t[349].substr(0, 8), "line 350");
    } else if (std::string(c.name) == "fixed") {
      FixedTable t;
      n = *readers.ReadFixedTable(path, t, 60);
      EXPECT_EQ(t[599].substr(0, 8), "line 600");
    } else {
      n = readers.ReadLineStore(path);
      EXPECT_EQ(readers.Store()[4400], "line 4400");
    }
    EXPECT_EQ(n, c.expected) << c.name;
    EXPECT_EQ(reporter.errors.size(), 1) << c.name;
  }
}

TEST_F(ReaderFixture, HeaderLinesRecordsLineNumbersAndTheRestOfTheLine) {
  const auto path = dir.Write("fp2", "-Agraria\nTítulo 1\nTítulo 2\n-\n-|Sanidad\nTítulo 3\n");
  ListTable t;
  std::vector<int> lines;
  auto n = readers.ReadHeaderLines(path, t, lines, 10);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(lines, (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(t[1], "Agraria   ");
  EXPECT_EQ(t[2], std::string(9, ' '));  // "-" alone: w - 1 blanks
  EXPECT_EQ(t[3], "|Sanidad  ");
  EXPECT_EQ(t[0], "");  // entry 0 is not written
}

TEST_F(ReaderFixture, FixedTableStartsAtEntryZeroAndKeepsTheCountOnFailure) {
  const auto path = dir.Write("informa_l", " 8Primera\n 9Segunda\n");
  FixedTable t;
  EXPECT_EQ(readers.ReadFixedTable(path, t, 60), 2);
  EXPECT_EQ(t[0].substr(0, 9), " 8Primera");
  EXPECT_EQ(t[1].size(), 60u);
}

TEST_F(ReaderFixture, LineStoreFieldsConvertOrNameTheFileAndLine) {
  const auto path = dir.Write("datcarnphp", "1;2;3\n4;x;6\n7;8;\n\n");
  EXPECT_EQ(readers.ReadLineStore(path), 4);
  EXPECT_EQ(readers.IntegerFields(1, path), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(readers.IntegerFields(3, path), (std::vector<int>{7, 8}));  // closing separator
  try {
    readers.IntegerFields(2, path);
    FAIL() << "a letter must not convert";
  } catch (const DataError& e) {
    EXPECT_TRUE(e.message().contains(QString::fromStdString(path)));
    EXPECT_TRUE(e.message().contains(QStringLiteral("línea 2")));
  }
  EXPECT_THROW(readers.IntegerFields(4, path), DataError);  // an empty line has no number
}

TEST_F(ReaderFixture, TextTableTrimsSpacesKeepsTabsAndCutsAt75) {
  const auto path = dir.Write("textos", "uno  \n   \ntab\t\n" + std::string(80, 'z') + "\n");
  TextTable table;
  ASSERT_TRUE(table.Read(path, reporter, abortStart));
  EXPECT_EQ(table.Entry(0), path.substr(0, 75));
  EXPECT_EQ(table.Entry(1), "uno");
  EXPECT_EQ(table.Entry(2), "");
  EXPECT_EQ(table.Entry(3), "tab\t");
  EXPECT_EQ(table.Entry(4), std::string(75, 'z'));
  EXPECT_EQ(table.Entry(5), "");
  EXPECT_EQ(table.Entry(5000), "");
}

TEST_F(ReaderFixture, TextTableNeverReadsPastEntry1100) {
  const auto path = dir.Write("textos", ManyLines(1200));
  TextTable table;
  ASSERT_TRUE(table.Read(path, reporter, abortStart));
  EXPECT_EQ(table.Entry(1100), "line 1100");
  EXPECT_EQ(table.Entry(1101), "");
  ASSERT_EQ(reporter.errors.size(), 1);  // the lines left out are said
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("1200 líneas")));
}

TEST_F(ReaderFixture, ScreenTextsAreCutToTheirMaximum) {
  // Line 49 (the exit question) is at most 25 characters.
  std::string text;
  for (int i = 1; i <= 49; ++i) text += (i == 49 ? std::string(40, 'q') : std::string("l")) + "\n";
  const auto path = dir.Write("textos", text);
  TextTable table;
  ASSERT_TRUE(table.Read(path, reporter, abortStart));
  ScreenTexts texts;
  texts.Fill(table);
  int max49 = 0;
  for (const auto& m : ShownLineMaxima())
    if (m.line == 49) max49 = m.max;
  ASSERT_GT(max49, 0);
  EXPECT_EQ(texts.Raw(49), std::string(static_cast<size_t>(max49), 'q'));
  EXPECT_EQ(texts.Raw(1), "");  // line 1 is never shown
}

TEST_F(ReaderFixture, MissingTextTableIsReported) {
  TextTable table;
  EXPECT_FALSE(table.Read(dir.Path("textos"), reporter, abortStart));
  EXPECT_TRUE(abortStart);
  EXPECT_EQ(reporter.messages.size(), 1);
}

// A folder, a pipe or a missing name where a data file should be: never opened (a pipe would stall
// the start), never taken for an empty file, and the message says which it is.
TEST_F(ReaderFixture, OnlyRegularFilesAreReadAndEveryOtherKindIsReportedAsSuch) {
  QDir().mkpath(QString::fromStdString(dir.Path("afolder")));
  const std::string fifo = dir.Path("apipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string regular = dir.Write("afile", "uno\ndos");
  struct Case {
    std::string path;
    FileFailure failure;
    const char* reason;  // added to the missing-file message
  };
  const Case cases[] = {{dir.Path("afolder"), FileFailure::NotAFile, ": no es un fichero"},
                        {fifo, FileFailure::NotAFile, ": no es un fichero"},
                        {dir.Path("nothere"), FileFailure::Missing, ""},
                        {dir.Path("afile/below"), FileFailure::Missing, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const FileRead read = ReadDataFile(c.path);
    EXPECT_FALSE(read.lines.has_value());
    EXPECT_EQ(read.failure, c.failure);
    reporter.messages.clear();
    abortStart = false;
    ListTable t;
    EXPECT_FALSE(readers.ReadListFile(c.path, t, 60).has_value());
    EXPECT_TRUE(abortStart);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0], QStringLiteral("Faltan ficheros (%1%2). Vuelva a instalar el programa")
                                        .arg(QString::fromStdString(c.path), QString::fromUtf8(c.reason)));
    try {
      readers.ReadLineStore(c.path);
      ADD_FAILURE() << "the line store must not read it";
    } catch (const DataError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromStdString(c.path)));
    }
    TextTable texts;
    EXPECT_FALSE(texts.Read(c.path, reporter, abortStart));
  }
  const FileRead ok = ReadDataFile(regular);
  ASSERT_TRUE(ok.lines.has_value());
  EXPECT_EQ(*ok.lines, (std::vector<std::string>{"uno", "dos"}));
  EXPECT_EQ(ok.failure, FileFailure::None);
}

// A file that is there but holds nothing a table needs counts as missing for the files the
// program cannot do without; textos checks it itself.
TEST_F(ReaderFixture, EmptyRequiredFilesAreReportedLikeMissingOnes) {
  for (const char* bytes : {"", "\n\n", "   \n \n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bytes)));
    reporter.messages.clear();
    abortStart = false;
    const auto path = dir.Write("textos", bytes);
    TextTable texts;
    EXPECT_FALSE(texts.Read(path, reporter, abortStart));
    EXPECT_TRUE(abortStart);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0],
              QStringLiteral("Faltan ficheros (%1: está vacío). Vuelva a instalar el programa").arg(QString::fromStdString(path)));

    ListTable t;
    const auto list = dir.Write("carreran", bytes);
    const int n = *readers.ReadListFile(list, t, 60);
    abortStart = false;
    EXPECT_FALSE(readers.RequireContent(list, t, 1, n));
    EXPECT_TRUE(abortStart);
  }
  ListTable t;
  const auto list = dir.Write("carreran", "\nMedicina\n");
  abortStart = false;
  EXPECT_TRUE(readers.RequireContent(list, t, 1, *readers.ReadListFile(list, t, 60)));
  EXPECT_FALSE(abortStart);
}

TEST(QuoteBytes, ShowsEveryByteOfTheValue) {
  struct Case {
    std::string bytes;
    const char* shown;
  };
  const Case cases[] = {
      {std::string("12\0" "34", 5), "12\\x0034"},      // a NUL no longer cuts the value
      {"a\tb\x1b", "a\\x09b\\x1b"},                   // control bytes written out
      {"Le\xf3n \xff", "León ÿ"},                     // Windows-1252 letters as they are
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteBytes(c.bytes), QString::fromUtf8(c.shown)) << c.shown;
}

// A control byte in a number is quoted as it is; a NUL byte, which no text data file holds, marks
// the whole file as damaged.
TEST_F(ReaderFixture, ControlBytesAreQuotedAndNulBytesMarkADamagedFile) {
  const auto path = dir.Write("datgradosphp", "1;2\x01" "7;3\n");
  readers.ReadLineStore(path);
  try {
    readers.IntegerFields(1, path);
    FAIL() << "a control byte must not convert";
  } catch (const DataError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("«2\\x017»"))) << e.message().toStdString();
  }
  const auto nul = dir.Write("datcarnphp", std::string("1;2\0" "7;3\n", 8));
  EXPECT_EQ(ReadDataFile(nul).failure, FileFailure::Damaged);
  try {
    readers.ReadLineStore(nul);
    FAIL() << "a file with NUL bytes must not be read";
  } catch (const DataError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("El fichero %1 está dañado: tiene bytes nulos.").arg(QString::fromStdString(nul)));
  }
  ListTable t;
  EXPECT_FALSE(readers.ReadListFile(nul, t, 60));
  EXPECT_TRUE(abortStart);
}

TEST_F(ReaderFixture, AFileCutInTheMiddleOfALineIsReportedAndStillRead) {
  const auto path = dir.Write("carreran", "Medicina\nDerec");
  ListTable t;
  EXPECT_EQ(readers.ReadListFile(path, t, 60), 2);
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_EQ(reporter.errors[0], QStringLiteral("El fichero %1 termina a mitad de la línea 2 (le falta el salto de línea): "
                                               "puede estar cortado.")
                                    .arg(QString::fromStdString(path)));
  EXPECT_FALSE(abortStart);
}

TEST(FileProblems, ManyBadLinesMakeOneMessageWithTheFirstFewAndTheCount) {
  RecordingReporter reporter;
  {
    FileProblems problems(reporter, "/datos/dobles", QStringLiteral("ERROR en fichero de dobles"));
    for (int line = 1; line <= 101; ++line) problems.Add(line, QStringLiteral("malo."));
    EXPECT_TRUE(reporter.errors.isEmpty());  // said when the file is done
  }
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_EQ(reporter.errors[0], QStringLiteral("ERROR en fichero de dobles\nEl fichero /datos/dobles tiene 101 errores:\n"
                                               "línea 1: malo.\nlínea 2: malo.\nlínea 3: malo.\nlínea 4: malo.\n"
                                               "línea 5: malo.\n... y 96 más."));
  {
    FileProblems clean(reporter, "/datos/lugar");
    EXPECT_TRUE(clean.CheckRange(1, QStringLiteral("la comunidad"), 19, 1, 19));
  }
  {
    FileProblems whole(reporter, "/datos/datfpsphp");
    whole.Add(0, QStringLiteral("tiene 5 líneas y debe tener 6."));
    whole.Report();
    whole.Report();  // once only
  }
  ASSERT_EQ(reporter.errors.size(), 2);
  EXPECT_EQ(reporter.errors[1], QStringLiteral("Fichero /datos/datfpsphp: tiene 5 líneas y debe tener 6."));
  EXPECT_TRUE(reporter.messages.isEmpty());
}
