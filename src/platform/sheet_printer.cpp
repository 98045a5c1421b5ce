#include "platform/sheet_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "catalog/cp1252.h"

namespace platform {

using catalog::PixelPoint;
using catalog::PixelRect;

SheetPainter::SheetPainter(QPainter& painter) : painter_(painter) {}

void SheetPainter::SetPrintGrid(int columns, int rows, double unit) {
  const QPaintDevice* device = painter_.device();
  grid_.Set(device->width(), device->height(), device->logicalDpiX(), device->logicalDpiY(), columns, rows, unit);
}

QPoint SheetPainter::InchesToPixels(double x, double y) const {
  const PixelPoint p = grid_.InchesToPixels(x, y);
  return {p.x, p.y};
}

void SheetPainter::MoveToInches(double x, double y) { grid_.MoveToInches(x, y); }

void SheetPainter::MoveToCell(int column, int row) { grid_.MoveToCell(column, row); }

QRect SheetPainter::InchRect(double x1, double y1, double x2, double y2) const {
  const PixelRect r = grid_.InchRect(x1, y1, x2, y2);
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void SheetPainter::InchRectangle(double x1, double y1, double x2, double y2) {
  painter_.drawRect(InchRect(x1, y1, x2, y2));
  MoveToInches(x1, y1);
}

void SheetPainter::InchEllipse(double x1, double y1, double x2, double y2) {
  painter_.drawEllipse(InchRect(x1, y1, x2, y2));
  MoveToInches(x1, y1);
}

void SheetPainter::DrawTextAt(int left, const QString& text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  painter_.drawText(QPoint(left, grid_.Cursor().y + metrics.ascent()), text);
}

void SheetPainter::PrintText(const QString& text) { DrawTextAt(grid_.Cursor().x, text); }

void SheetPainter::PrintTextCentred(const QString& text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  DrawTextAt(grid_.CentredLeft(metrics.horizontalAdvance(text)), text);
}

void SheetPainter::PrintTextRight(const QString& text) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  DrawTextAt(grid_.RightLeft(metrics.horizontalAdvance(text)), text);
}

void SheetPainter::StretchBitmapToPrinter(const QRect& rect, const QImage& picture) {
  if (picture.isNull()) return;
  // Always as plain 32-bit pixels, whatever the picture was loaded as.
  painter_.drawImage(rect, picture.convertToFormat(QImage::Format_RGB32));
}

void SheetPainter::SetFont(bool fixedPitch, int pointSize, bool bold) {
  QFont font(QString::fromLatin1(fixedPitch ? kFixedPitchFont : kProportionalFont));
  font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
  font.setFixedPitch(fixedPitch);
  font.setPointSize(pointSize);
  font.setBold(bold);
  painter_.setFont(font);
}

void SheetPainter::ResetPenAndBrush() {
  const int width = std::max(1, painter_.device()->logicalDpiX() / 96);
  painter_.setPen(QPen(Qt::black, width));
  painter_.setBrush(Qt::white);
}

namespace {

QString FromData(const std::string& text) { return catalog::FromCp1252(text); }

// The header box of a portrait sheet (first page only).
void PortraitHeader(SheetPainter& sp, const catalog::SheetLayout& layout, const SheetHeader& header) {
  const double x0 = 0.5, y0 = 0.1, x1 = 7.3;
  sp.SetFont(layout.fixedPitch, 10, true);
  sp.InchRectangle(x0, y0, x1, y0 + 0.7);
  sp.StretchBitmapToPrinter(sp.InchRect(x0 + 0.1, y0 + 0.03, x0 + 0.45, y0 + 0.58), header.picture);
  sp.Painter().setBrush(Qt::white);
  sp.MoveToInches(x1 - 0.05, y0 + 0.1);
  sp.PrintTextRight(header.courseLabel);
  sp.MoveToInches(x1 - 0.05, y0 + 0.4);
  sp.PrintTextRight(QString::fromLatin1(kSheetCourse));
  sp.SetFont(layout.fixedPitch, 12, true);
  sp.MoveToInches(x0 + 0.5, y0 + 0.4);
  sp.PrintText(FromData(layout.title));
}

// The header box of a three-column sheet, with the page number in a circle (none for 0).
void LandscapeHeader(SheetPainter& sp, const catalog::SheetLayout& layout, const SheetHeader& header, int page) {
  const double x0 = 0.5, y0 = 0.1, x1 = 10.2;
  sp.SetFont(layout.fixedPitch, 10, true);
  sp.InchRectangle(x0, y0, x1, y0 + 0.7);
  sp.StretchBitmapToPrinter(sp.InchRect(0.6, 0.13, 0.95, 0.68), header.picture);
  sp.Painter().setBrush(Qt::white);
  sp.MoveToInches(x1 - 0.05, 0.2);
  sp.PrintTextRight(header.courseLabel);
  sp.MoveToInches(x1 - 0.05, 0.5);
  sp.PrintTextRight(QString::fromLatin1(kSheetCourse));
  sp.InchEllipse(x1 + 0.2, y0, x1 + 0.9, y0 + 0.7);
  if (page != 0) {
    sp.SetFont(layout.fixedPitch, 16, true);
    sp.MoveToInches(x1 + 0.5, y0 + 0.2);
    sp.PrintText(QString::number(page));
  }
  sp.SetFont(layout.fixedPitch, 11, true);
  sp.MoveToInches(x0 + 0.5, y0 + 0.4);
  sp.PrintText(FromData(layout.title));
}

}  // namespace

bool DrawSheet(QPrinter& printer, const catalog::SheetLayout& layout, const SheetHeader& header) {
  const bool portrait = layout.orientation == catalog::SheetOrientation::Portrait;
  printer.setDocName(QString::fromLatin1(kSheetJobTitle));
  printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (header.reporter) header.reporter->Error(header.failureText);
    return false;
  }
  SheetPainter sp(painter);
  sp.ResetPenAndBrush();
  sp.SetPrintGrid(layout.gridColumns, layout.gridRows, 1.0);
  bool first = true;
  for (const auto& page : layout.pages) {
    if (!first) printer.newPage();
    first = false;
    sp.ResetPenAndBrush();
    if (page.header) {
      if (portrait) PortraitHeader(sp, layout, header);
      else LandscapeHeader(sp, layout, header, page.number);
    }
    for (const auto& cell : page.cells) {
      sp.SetFont(layout.fixedPitch, layout.fontSize, cell.bold);
      sp.MoveToCell(cell.column, cell.row);
      sp.PrintText(FromData(cell.text));
    }
  }
  if (painter.end()) return true;
  if (header.reporter) header.reporter->Error(header.failureText);
  return false;
}

bool PrintSheet(QPrinter& printer, const SheetHeader& header, catalog::PrintLines& lines, int n, bool fixedPitch,
                int fontSize, catalog::BoldLines& bold) {
  lines.ClearAfter(n);
  const auto layout = catalog::LayoutSheet(lines, n, fixedPitch, fontSize, bold);
  const bool ok = DrawSheet(printer, layout, header);
  bold.Clear();
  return ok;
}

bool PrintSheetColumns(QPrinter& printer, const SheetHeader& header, catalog::PrintLines& lines, int n,
                       bool fixedPitch, catalog::BoldLines& bold) {
  lines.ClearAfter(n);
  const auto layout = catalog::LayoutSheetColumns(lines, n, fixedPitch, bold);
  const bool ok = DrawSheet(printer, layout, header);
  bold.Clear();
  return ok;
}

QPrinter& SheetPrinter() {
  static auto* printer = new QPrinter(QPrinter::HighResolution);  // lives for the whole run
  return *printer;
}

bool AskPrinter(QWidget* parent, QPrinter& printer, catalog::BoldLines& bold) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() == QDialog::Accepted) return true;
  bold.Clear();
  return false;
}

void SetUpPdfPrinter(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageMargins(QMarginsF(4.2, 4.2, 4.2, 4.2), QPageLayout::Millimeter);
}

bool PrintSheetToPdf(const QString& path, const SheetHeader& header, catalog::PrintLines& lines, int n,
                     bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdfPrinter(printer, path);
  return PrintSheet(printer, header, lines, n, fixedPitch, fontSize, bold);
}

bool PrintSheetColumnsToPdf(const QString& path, const SheetHeader& header, catalog::PrintLines& lines, int n,
                            bool fixedPitch, catalog::BoldLines& bold) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPdfPrinter(printer, path);
  return PrintSheetColumns(printer, header, lines, n, fixedPitch, bold);
}

void PreviewSheet(QWidget* parent, const catalog::SheetLayout& layout, const SheetHeader& header) {
  QPrintPreviewDialog dialog(&SheetPrinter(), parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* printer) { DrawSheet(*printer, layout, header); });
  dialog.exec();
}

bool AskOverwrite(QWidget* parent, const QString& path) {
  const QString text = QStringLiteral("El fichero %1 ya existe.\n¿Desea reemplazarlo?").arg(QFileInfo(path).fileName());
  return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

QString NextSheetFileName(const QString& path) {
  if (path.isEmpty()) return path;
  const QFileInfo info(path);
  QString base = info.completeBaseName();
  const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  int number = 2;
  // "hoja-2" goes on to "hoja-3".
  const int dash = base.lastIndexOf(QLatin1Char('-'));
  bool isNumber = false;
  const int previous = dash > 0 ? base.mid(dash + 1).toInt(&isNumber) : 0;
  if (isNumber && previous >= 2) {
    number = previous + 1;
    base.truncate(dash);
  }
  for (;; ++number) {
    const QString candidate = info.dir().filePath(base + QStringLiteral("-%1").arg(number) + suffix);
    if (!QFileInfo::exists(candidate)) return candidate;
  }
}

void ProposeNextSheetFile(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
  printer.setOutputFileName(NextSheetFileName(printer.outputFileName()));
}

namespace {
QString& LastSaveFolder() {
  static QString folder;  // for the rest of the run
  return folder;
}
}  // namespace

QString SaveStartFolder() {
  if (!LastSaveFolder().isEmpty() && QFileInfo(LastSaveFolder()).isDir()) return LastSaveFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberSaveFolder(const QString& savedFile) { LastSaveFolder() = QFileInfo(savedFile).absolutePath(); }

catalog::SheetSaveResult SaveSheetWithDialog(QWidget* parent, const catalog::PrintLines& lines, int first, int last,
                                             const QString& proposedName, catalog::Reporter& reporter) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("TXT"));
  dialog.setNameFilters({QStringLiteral("Texto (*.txt *.TXT)"), QStringLiteral("Todos los ficheros (*)")});
  // The overwrite question is ours, so that it is asked once and the same way on every platform.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setDirectory(SaveStartFolder());
  dialog.selectFile(proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return catalog::SheetSaveResult::Declined;
  QString error;
  const auto result = catalog::SaveSheetText(
      dialog.selectedFiles().first(), lines, first, last,
      [parent](const QString& path) { return AskOverwrite(parent, path); }, &error);
  if (result == catalog::SheetSaveResult::Failed) reporter.Error(error);
  if (result == catalog::SheetSaveResult::Written) RememberSaveFolder(dialog.selectedFiles().first());
  return result;
}

}  // namespace platform
