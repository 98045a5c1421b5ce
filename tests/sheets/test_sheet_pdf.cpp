// Prints sheets to PDF files and reads them back with the poppler tools.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "catalog/cp1252.h"
#include "platform/sheet_printer.h"
#include "support/temp_files.h"

using namespace catalog;

namespace {

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct SheetPdf : ::testing::Test {
  FixtureDir dir;
  PrintLines lines;
  BoldLines bold;
  platform::SheetHeader header{QStringLiteral("Curso"), QImage()};
  QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));

  void SetUp() override {
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
      GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are needed to read the printed sheets back";
    QImage picture(30, 40, QImage::Format_RGB32);
    picture.fill(QColor(249, 209, 183));
    header.picture = picture;
  }

  // Line i reads "Línea 001" ... with three digits, so no line's text contains another's.
  void Fill(int n, const QString& title) {
    lines.Set(0, ToCp1252(title));
    for (int i = 1; i <= n; ++i) lines.Set(i, ToCp1252(QStringLiteral("Línea %1").arg(i, 3, 10, QChar('0'))));
  }

  // The text of each page.
  QStringList Pages(const QString& pdf) {
    QStringList pages = RunTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }
  QString Info(const QString& pdf) { return RunTool(pdfinfo, {pdf}); }
};

bool Landscape(const QString& info) {
  // "Page size:      841.89 x 595.276 pts (A4)"
  const int at = info.indexOf(QStringLiteral("Page size:"));
  const QStringList parts = info.mid(at + 10).simplified().split(QChar(' '));
  return parts.size() >= 3 && parts[0].toDouble() > parts[2].toDouble();
}

}  // namespace

TEST_F(SheetPdf, PortraitSheetOf52LinesAtSize12FillsOnePageAndOpensASecond) {
  Fill(52, QStringLiteral("  Centros de Formación Profesional  "));
  lines.Set(60, "left over from an earlier sheet");
  bold.Add(1);
  bold.Add(500);
  const QString pdf = QString::fromStdString(dir.Path("hoja.pdf"));
  ASSERT_TRUE(platform::PrintSheetToPdf(pdf, header, lines, 52, true, 12, bold));

  EXPECT_EQ(bold.Count(), 0) << "printing empties the bold list";
  EXPECT_TRUE(lines[60].empty()) << "entries after n are emptied";

  const QString info = Info(pdf);
  EXPECT_TRUE(info.contains(QStringLiteral("el Caminal"))) << info.toStdString();
  EXPECT_FALSE(Landscape(info));

  const QStringList pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Centros de Formación Profesional")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Curso")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("2018/19")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Línea 001")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Línea 051")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Línea 052")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Línea 052")));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("2018/19"))) << "the header is on the first page only";
  // Lines come out in order, one under the other.
  EXPECT_LT(pages[0].indexOf(QStringLiteral("Línea 010")), pages[0].indexOf(QStringLiteral("Línea 011")));
}

TEST_F(SheetPdf, EmptyPortraitSheetPrintsOnlyItsHeader) {
  Fill(0, QStringLiteral("Sin resultados"));
  lines.Set(1, "stale");
  const QString pdf = QString::fromStdString(dir.Path("vacia.pdf"));
  ASSERT_TRUE(platform::PrintSheetToPdf(pdf, header, lines, 0, false, 10, bold));
  const QStringList pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Sin resultados")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("stale")));
}

TEST_F(SheetPdf, ThreeColumnSheetOf151LinesPrintsTwoNumberedLandscapePages) {
  Fill(151, QStringLiteral("Catálogo de títulos"));
  bold.Add(3);
  const QString pdf = QString::fromStdString(dir.Path("columnas.pdf"));
  ASSERT_TRUE(platform::PrintSheetColumnsToPdf(pdf, header, lines, 151, true, bold));
  EXPECT_EQ(bold.Count(), 0);
  EXPECT_TRUE(Landscape(Info(pdf)));

  const QStringList pages = Pages(pdf);
  ASSERT_EQ(pages.size(), 2);
  for (const auto& page : pages) {
    EXPECT_TRUE(page.contains(QStringLiteral("Catálogo de títulos")));
    EXPECT_TRUE(page.contains(QStringLiteral("2018/19")));
  }
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Línea 150")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Línea 151")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Línea 151")));
  // Rows of page 1 read across the three columns: lines 1, 51 and 101 share the first row.
  const QString firstRow = pages[0].split(QChar('\n')).filter(QStringLiteral("Línea 001")).value(0);
  EXPECT_TRUE(firstRow.contains(QStringLiteral("Línea 051"))) << firstRow.toStdString();
  EXPECT_TRUE(firstRow.contains(QStringLiteral("Línea 101"))) << firstRow.toStdString();
  // The page numbers in the circles.
  EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("\\b1\\s*\\n"))));
  EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("\\b2\\s*\\n"))));
}

TEST_F(SheetPdf, NoPrintStillEmptiesTheBoldList) {
  Fill(3, QStringLiteral("x"));
  bold.Add(2);
  // A printer that cannot start the job (its file cannot be created).
  const QString pdf = QString::fromStdString(dir.Path("no/such/folder/x.pdf"));
  EXPECT_FALSE(platform::PrintSheetToPdf(pdf, header, lines, 3, true, 10, bold));
  EXPECT_EQ(bold.Count(), 0);
}

// A job that cannot start is told in the header's words; one that prints tells nothing.
TEST(SheetJob, AFileThatCannotBeWrittenIsToldAndAGoodOneIsNot) {
  FixtureDir dir;
  PrintLines lines;
  BoldLines bold;
  lines.Set(0, "Hoja");
  lines.Set(1, "Una l\xednea");
  RecordingReporter reporter;
  platform::SheetHeader header{QStringLiteral("Curso"), QImage(), &reporter, QStringLiteral("No se ha podido imprimir")};
  const QString blocked = QString::fromStdString(dir.Write("plain_file", "x")) + QStringLiteral("/hoja.pdf");
  EXPECT_FALSE(platform::PrintSheetToPdf(blocked, header, lines, 1, true, 12, bold));
  EXPECT_EQ(reporter.errors, QStringList{QStringLiteral("No se ha podido imprimir")});

  reporter.errors.clear();
  EXPECT_TRUE(platform::PrintSheetToPdf(QString::fromStdString(dir.Path("hoja.pdf")), header, lines, 1, true, 12, bold));
  EXPECT_TRUE(reporter.errors.isEmpty());
}

TEST(SheetJob, TheSecondSheetOfAFileGoesToTheNextFreeName) {
  FixtureDir dir;
  const QString first = QString::fromStdString(dir.Path("consejo.pdf"));
  struct Case {
    QString path;
    QString expected;
  } cases[] = {
      {first, QString::fromStdString(dir.Path("consejo-2.pdf"))},
      {QString::fromStdString(dir.Path("consejo-2.pdf")), QString::fromStdString(dir.Path("consejo-3.pdf"))},
      {QString::fromStdString(dir.Path("sin")), QString::fromStdString(dir.Path("sin-2"))},
      {QString::fromStdString(dir.Path("a-b.pdf")), QString::fromStdString(dir.Path("a-b-2.pdf"))},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NextSheetFileName(c.path), c.expected) << c.path.toStdString();
  // A name already taken is passed over.
  dir.Write("consejo-2.pdf", "%PDF");
  EXPECT_EQ(platform::NextSheetFileName(first), QString::fromStdString(dir.Path("consejo-3.pdf")));

  QPrinter printer(QPrinter::HighResolution);
  platform::SetUpPdfPrinter(printer, first);
  platform::ProposeNextSheetFile(printer);
  EXPECT_EQ(printer.outputFileName(), QString::fromStdString(dir.Path("consejo-3.pdf")));
}

TEST(SheetJob, TheSaveDialogOpensInTheDocumentsThenTheLastFolderUsed) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (QFileInfo(documents).isDir()) EXPECT_EQ(platform::SaveStartFolder(), documents);
  EXPECT_NE(platform::SaveStartFolder(), QCoreApplication::applicationDirPath());
  FixtureDir dir;
  platform::RememberSaveFolder(QString::fromStdString(dir.Path("hoja.TXT")));
  EXPECT_EQ(QDir(platform::SaveStartFolder()), QDir(QString::fromStdString(dir.Root())));
}
