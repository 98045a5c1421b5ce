// The centre grid of the FP screens: two columns (400 and 90 pixels) of centre rows — maroon
// headings with white text for the centres, a bullet before each title, the level separator left
// plain — and the title each row stands for, so a double-click can open it.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <vector>

#include "catalog/fp_places.h"

class CentreGrid : public QTableWidget {
  Q_OBJECT
 public:
  // `bullet` is drawn before every titled row (the list bullet of the FP screens).
  explicit CentreGrid(QWidget* parent = nullptr, QPixmap bullet = {});

  // Replaces the rows (column 0 cut to `firstColumnMax` characters when positive), scrolled to
  // `topRow`, nothing selected. No rows at all leaves the grid empty.
  void SetRows(const std::vector<catalog::CentreRow>& rows, int topRow = 0, int firstColumnMax = 0);
  // One row holding a message (no centres found).
  void SetMessage(const QString& text);
  void ClearRows();

  const std::vector<catalog::CentreRow>& Rows() const { return rows_; }
  // The title of row r (0 outside the rows or where the row has none).
  int RowTitle(int r) const;
  // Column 0 of row r as shown.
  QString CellText(int r, int column = 0) const;
  int TopRow() const;

  // A one-line note kept under the rows, inside the grid's frame, whatever the scrolling (the
  // centres are illustrative: text line catalog::kCentresNote). An empty text removes it.
  void SetNote(const QString& text);
  QString Note() const { return note_ ? note_->text() : QString(); }

  void SetBullet(const QPixmap& bullet) { bullet_ = bullet; }
  const QPixmap& Bullet() const { return bullet_; }

 signals:
  // A double-click on row r (any row; the screen decides what it means).
  void RowDoubleClicked(int r);

 private:
  void resizeEvent(QResizeEvent* event) override;
  // The table sets the viewport's margins for its headers each time it lays itself out: the
  // note's margin is added again after it.
  void updateGeometries() override;
  int NoteHeight() const;
  void PlaceNote();

  std::vector<catalog::CentreRow> rows_;
  QPixmap bullet_;
  QLabel* note_ = nullptr;
};
