/*
 * Helpers shared by the FP screens: factories that give buttons and lists their common look,
 * hidden until a screen shows them, and refreshers that touch a list or centre grid only when its
 * rows differ, so scrolling and selection survive a repeated refresh. StageSheet copies a sheet
 * into the print buffers.
 */
#include "widgets/fp_widgets.h"

#include <algorithm>

#include "catalog/text_functions.h"
#include "widgets/centre_grid.h"
#include "widgets/screen_kit.h"

namespace kit {

namespace {
const QColor kSand(255, 239, 206);
}  // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QFont& font) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setFont(font);
  b->setCursor(Qt::PointingHandCursor);
  b->hide();
  return b;
}

QListWidget* MakeList(QWidget* parent, const char* name, const QRect& geometry, QStyledItemDelegate* delegate) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  SetBackground(l, kSand);
  l->setItemDelegate(delegate);
  // setItemDelegate does not take ownership, so reparenting the delegate makes the list delete it.
  delegate->setParent(l);
  l->setMouseTracking(true);
  l->setCursor(Qt::PointingHandCursor);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->hide();
  return l;
}

void Fill(QListWidget* list, const std::vector<std::string>& rows) {
  bool same = list->count() == static_cast<int>(rows.size());
  // A different count or any differing converted text makes the whole list rebuild.
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == Q(rows[static_cast<size_t>(i)]);
  if (same) return;
  list->clear();
  for (const auto& r : rows) list->addItem(Q(r));
}

void ShowGridRows(CentreGrid* grid, const std::string& message, const std::vector<catalog::CentreRow>& rows, int top) {
  if (!message.empty() && rows.empty()) {
    grid->SetMessage(Q(message));
    return;
  }
  std::vector<catalog::CentreRow> shown = rows;
  for (auto& r : shown) {
    if (catalog::IsBlank(r.text)) r.text.clear();
    if (catalog::IsBlank(r.second)) r.second.clear();
  }
  // Only the count, the top row and the first row's text are compared: for example, 5 rows at top
  // 0 whose first text matches count as unchanged.
  const bool changed = grid->Rows().size() != shown.size() || grid->TopRow() != top ||
                       (!shown.empty() && grid->Rows().front().text != shown.front().text);
  // Column 0 is cut to 44 characters.
  if (changed) grid->SetRows(shown, top, 44);
}

int StageSheet(const std::string& title, const std::vector<std::string>& sheetLines, const std::vector<int>& sheetBold,
               catalog::PrintLines& lines, catalog::BoldLines& bold) {
  lines.Set(0, title);
  // Lines past PrintLines::kLastEntry are dropped. With 3 sheet lines, entry 0 holds the title,
  // entries 1 to 3 hold the lines, and ClearAfter(3) empties the rest.
  const int n = std::min(static_cast<int>(sheetLines.size()), catalog::PrintLines::kLastEntry);
  for (int k = 1; k <= n; ++k) lines.Set(k, sheetLines[static_cast<size_t>(k - 1)]);
  lines.ClearAfter(n);
  bold.Clear();
  // Bold numbers above n are skipped: with n = 3, a bold 5 is not added.
  for (int b : sheetBold)
    if (b <= n) bold.Add(b);
  return n;
}

}  // namespace kit
