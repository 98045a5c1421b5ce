/*
 * Shows centre rows in a two-column table, with a delegate that paints column 0 by the row's kind
 * and an optional italic note under the rows. SetRows keeps a copy of the rows, so RowTitle
 * answers from that data rather than from the cell text. The note is a child label.
 * updateGeometries reserves a bottom viewport margin as tall as the note, and PlaceNote moves the
 * label into that margin on every geometry change or resize.
 */
#include "widgets/centre_grid.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"

namespace {

// Sand fills the non-heading rows and the note's background, and maroon fills the headings and
// colours the note's text.
const QColor kSand(255, 239, 206);
const QColor kMaroon(128, 0, 0);

// Column 0 by the row's kind: headings filled maroon with white text at (2, 2), without their
// "-"; the separator
// drawn as the grid draws any cell; the others filled, a bullet at (0, 3) when the text is not
// blank, and the text at (20, 2).
class CentreCellDelegate : public QStyledItemDelegate {
 public:
  CentreCellDelegate(const CentreGrid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() != 0) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const QString text = index.data().toString();
    const std::string bytes = catalog::ToCp1252(text);
    // The kind is judged on the cell text converted back to Windows-1252 bytes, the same bytes the
    // rows were built from.
    const catalog::CentreRowKind kind = catalog::KindOfRow(bytes);
    p->save();
    p->setFont(option.font);
    const QRect r = option.rect;
    if (kind == catalog::CentreRowKind::Separator) {
      // The painter is restored before the base paint, which keeps save and restore paired on this
      // early return.
      p->restore();
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    if (kind == catalog::CentreRowKind::Heading) {
      p->fillRect(r, kMaroon);
      p->setPen(Qt::white);
      // The "-" that marks a heading is not shown.
      QString shown = text.mid(1);
      // Drops the marker and then at most one space, so "- Madrid" is drawn as "Madrid".
      if (shown.startsWith(QLatin1Char(' '))) shown = shown.mid(1);
      p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, shown);
    } else {
      p->fillRect(r, selected ? option.palette.highlight().color() : kSand);
      // The bullet is drawn only on Item rows, and only when the constructor was given a non-null
      // pixmap; the 20-pixel text indent leaves room for it.
      if (kind == catalog::CentreRowKind::Item && !grid_->Bullet().isNull())
        p->drawPixmap(r.left(), r.top() + 3, grid_->Bullet());
      p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
      p->drawText(r.adjusted(20, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
    p->restore();
  }

 private:
  const CentreGrid* grid_;
};

}  // namespace

CentreGrid::CentreGrid(QWidget* parent, QPixmap bullet) : QTableWidget(parent), bullet_(std::move(bullet)) {
  setObjectName(QStringLiteral("reja"));
  setColumnCount(2);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setColumnWidth(0, 400);
  setColumnWidth(1, 90);
  verticalHeader()->setDefaultSectionSize(20);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  setWordWrap(false);
  setItemDelegate(new CentreCellDelegate(this, this));
  // Only the row is passed on, so a double-click on either column means the same thing.
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { emit RowDoubleClicked(row); });
}

void CentreGrid::SetRows(const std::vector<catalog::CentreRow>& rows, int topRow, int firstColumnMax) {
  rows_ = rows;
  setUpdatesEnabled(false);
  clearContents();
  setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& row = rows[static_cast<size_t>(r)];
    // A firstColumnMax of 0 or less keeps the whole text; a positive value shortens it through
    // catalog::Cut. The second column is never shortened.
    const std::string first = firstColumnMax > 0 ? catalog::Cut(row.text, firstColumnMax) : row.text;
    setItem(r, 0, new QTableWidgetItem(catalog::FromCp1252(first)));
    setItem(r, 1, new QTableWidgetItem(catalog::FromCp1252(row.second)));
  }
  setUpdatesEnabled(true);
  // A new list starts with no selection and no current cell.
  clearSelection();
  setCurrentCell(-1, -1);
  // A topRow of 0, a negative one or one past the last row scrolls to the top.
  if (topRow > 0 && topRow < rowCount()) {
    scrollToBottom();  // so the top row ends up at the top, not merely visible
    scrollTo(model()->index(topRow, 0), QAbstractItemView::PositionAtTop);
  } else {
    scrollToTop();
  }
}

void CentreGrid::SetMessage(const QString& text) {
  // The message becomes a single row with an empty second column and title 0, so RowTitle gives 0
  // for it.
  SetRows({{catalog::ToCp1252(text), {}, 0}});
}

void CentreGrid::ClearRows() {
  rows_.clear();
  clearContents();
  setRowCount(0);
}

int CentreGrid::RowTitle(int r) const {
  return r >= 0 && r < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(r)].title : 0;
}

QString CentreGrid::CellText(int r, int column) const {
  const QTableWidgetItem* it = item(r, column);
  return it ? it->text() : QString();
}

// rowAt(0) is -1 on an empty grid, which this turns into 0.
int CentreGrid::TopRow() const { return rowAt(0) < 0 ? 0 : rowAt(0); }

void CentreGrid::SetNote(const QString& text) {
  // Removing the label makes NoteHeight 0, so the updateGeometries call below gives the rows their
  // bottom margin back.
  if (text.isEmpty()) {
    delete note_;
    note_ = nullptr;
    updateGeometries();
    return;
  }
  if (!note_) {
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("notaCentros"));
    QFont f = font();
    f.setItalic(true);
    // The font is one point smaller, but never under 6: 9 becomes 8, and 6 stays 6.
    f.setPointSize(std::max(6, f.pointSize() - 1));
    note_->setFont(f);
    note_->setAutoFillBackground(true);
    QPalette p = note_->palette();
    p.setColor(QPalette::Window, kSand);
    p.setColor(QPalette::WindowText, kMaroon);
    note_->setPalette(p);
  }
  note_->setText(text);
  updateGeometries();
  note_->show();
}

// The two extra pixels are the gap between the rows and the note.
int CentreGrid::NoteHeight() const { return note_ ? note_->sizeHint().height() + 2 : 0; }

void CentreGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  const QMargins m = viewportMargins();
  // The bottom margin follows NoteHeight so the last rows never scroll under the note; the left,
  // top and right margins are kept.
  if (m.bottom() != NoteHeight()) setViewportMargins(m.left(), m.top(), m.right(), NoteHeight());
  PlaceNote();
}

void CentreGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  PlaceNote();
}

// The note sits in the bottom margin of the viewport, above a horizontal scroll bar if any.
void CentreGrid::PlaceNote() {
  if (!note_) return;
  const QRect area = contentsRect();
  const int h = NoteHeight();
  const int scrollBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
  // The label is inset 2 pixels on each side, and its bottom edge meets the area's bottom or the
  // scroll bar. With the area's bottom at 299, no scroll bar and h = 18, the label spans 282 to
  // 299.
  note_->setGeometry(area.left() + 2, area.bottom() - scrollBar - h + 1, area.width() - 4, h);
}
