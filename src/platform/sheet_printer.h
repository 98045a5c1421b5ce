// Printing result sheets through QPainter on a QPrinter (a printer, a PDF file or the preview all
// take the same drawing), and the platform dialogs around printing and saving sheets.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include "catalog/reporter.h"
#include "catalog/sheet_layout.h"
#include "catalog/sheet_text.h"

class QPainter;
class QPrinter;
class QWidget;

namespace platform {

// What the header box of every sheet shows besides the title.
struct SheetHeader {
  QString courseLabel;  // text line 175
  QImage picture;       // the splash picture
  // Where a job that cannot start (no printer, a file that cannot be written) is told, and in
  // which words; no reporter, nothing is told.
  catalog::Reporter* reporter = nullptr;
  QString failureText;
};

inline constexpr const char* kSheetJobTitle = "el Caminal";
inline constexpr const char* kSheetCourse = "2018/19";
inline constexpr const char* kFixedPitchFont = "Courier New";
inline constexpr const char* kProportionalFont = "Arial";

// The measuring functions of one print job, drawing with a painter that is active on the printer.
// Positions in inches count from the top-left corner of the printable area.
class SheetPainter {
 public:
  explicit SheetPainter(QPainter& painter);

  // Reads the printable area and the resolution of the painter's device and lays the text grid
  // over it; the cursor goes to (0, 0).
  void SetPrintGrid(int columns, int rows, double unit = 1.0);
  QPoint InchesToPixels(double x, double y) const;
  void MoveToInches(double x, double y);
  void MoveToCell(int column, int row);
  QRect InchRect(double x1, double y1, double x2, double y2) const;
  // Both draw with the current pen and brush and leave the cursor at (x1, y1).
  void InchRectangle(double x1, double y1, double x2, double y2);
  void InchEllipse(double x1, double y1, double x2, double y2);
  // Text with its top-left corner at the cursor; centred on it; ending at it.
  void PrintText(const QString& text);
  void PrintTextCentred(const QString& text);
  void PrintTextRight(const QString& text);
  // Copies the picture, stretched, into the rectangle (of the corners given, right and bottom
  // excluded); an empty picture draws nothing.
  void StretchBitmapToPrinter(const QRect& rect, const QImage& picture);

  // The job's font: the family by the fixed-pitch flag, a size in points, bold or regular.
  void SetFont(bool fixedPitch, int pointSize, bool bold);
  // The pen of the job: black, about one screen pixel wide; the brush white.
  void ResetPenAndBrush();

  const catalog::PrintGrid& Grid() const { return grid_; }
  QPainter& Painter() { return painter_; }

 private:
  void DrawTextAt(int left, const QString& text);

  QPainter& painter_;
  catalog::PrintGrid grid_;
};

// Draws a laid-out sheet as one print job: job title, orientation, every page with its header and
// lines. False when the printer cannot start the job; the header's reporter is then told.
bool DrawSheet(QPrinter& printer, const catalog::SheetLayout& layout, const SheetHeader& header);

// The print routines of the screens: entries n + 1..1500 are emptied, the sheet is laid out and
// drawn, and the bold list is emptied, whether the job started or not.
// Portrait, one column; fontSize 10 or 12.
bool PrintSheet(QPrinter& printer, const SheetHeader& header, catalog::PrintLines& lines, int n, bool fixedPitch,
                int fontSize, catalog::BoldLines& bold);
// Landscape, three columns (portrait, fixed pitch, size 10 for n <= 74).
bool PrintSheetColumns(QPrinter& printer, const SheetHeader& header, catalog::PrintLines& lines, int n,
                       bool fixedPitch, catalog::BoldLines& bold);

// The printer every sheet of the run goes to, kept so the print dialog remembers the choice.
// Needs the application object.
QPrinter& SheetPrinter();

// The platform print dialog (a printer, or a PDF file). False when the user cancels; the bold list
// is then emptied, as a print would have done, so that the next sheet starts clean.
bool AskPrinter(QWidget* parent, QPrinter& printer, catalog::BoldLines& bold);

// Sets a printer up to write a PDF file: A4, 600 dots per inch, margins of 4.2 mm (a common
// printer's unprintable edge), so the sheet looks as it would on paper.
void SetUpPdfPrinter(QPrinter& printer, const QString& path);

// Prints straight to a PDF file, without any dialog (tests and screenshots).
bool PrintSheetToPdf(const QString& path, const SheetHeader& header, catalog::PrintLines& lines, int n,
                     bool fixedPitch, int fontSize, catalog::BoldLines& bold);
bool PrintSheetColumnsToPdf(const QString& path, const SheetHeader& header, catalog::PrintLines& lines, int n,
                            bool fixedPitch, catalog::BoldLines& bold);

// Shows the platform's print preview of a laid-out sheet; the preview can print it as well.
void PreviewSheet(QWidget* parent, const catalog::SheetLayout& layout, const SheetHeader& header);

// A second sheet printed to a file must not replace the first: the printer's file name gets the
// next free "-2", "-3"... before its extension. A printer that prints to paper is left alone.
QString NextSheetFileName(const QString& path);
void ProposeNextSheetFile(QPrinter& printer);

// Where the save dialog opens: the folder of the last sheet saved in this run, else the user's
// documents folder.
QString SaveStartFolder();
void RememberSaveFolder(const QString& savedFile);

// Saving a sheet as text through the platform's save dialog: default extension "TXT", the proposed
// file name filled in, the overwrite question asked before an existing file is replaced. Entries
// first..last are written (catalog::SaveSheetText); a failure is reported as an error.
catalog::SheetSaveResult SaveSheetWithDialog(QWidget* parent, const catalog::PrintLines& lines, int first, int last,
                                             const QString& proposedName, catalog::Reporter& reporter);
// The overwrite question alone ("yes" replaces the file).
bool AskOverwrite(QWidget* parent, const QString& path);

}  // namespace platform
