// Controls the FP screens (Grado Medio, Grado Superior, FP Básica) build the same way.
#pragma once

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QStyledItemDelegate>
#include <QWidget>
#include <string>
#include <vector>

#include "catalog/fp_places.h"
#include "catalog/sheet_layout.h"

class CentreGrid;

namespace kit {

// A push button with a pointing-hand cursor, hidden until the screen's state shows it.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QFont& font);

// A list on the sand background drawn by `delegate` (which the list then owns), tracking the mouse
// for hover rows, with no horizontal scroll bar; hidden until the screen's state shows it.
QListWidget* MakeList(QWidget* parent, const char* name, const QRect& geometry, QStyledItemDelegate* delegate);

// Replaces a list's rows (data texts) only when they changed, so a pick survives an unchanged refresh.
void Fill(QListWidget* list, const std::vector<std::string>& rows);

// Shows a centre grid's rows from the top row `top`, or `message` when there are no rows and a
// message. Rows of blanks separate the centres on the sheet; on screen they are plain empty rows.
// The grid is refilled only when its rows changed, so its scroll position and pick survive.
void ShowGridRows(CentreGrid* grid, const std::string& message, const std::vector<catalog::CentreRow>& rows, int top);

// Puts a sheet (title, lines, 1-based bold line numbers) into the print lines, as many lines as
// they hold; bold numbers past the last line are dropped. Returns the number of lines.
int StageSheet(const std::string& title, const std::vector<std::string>& sheetLines, const std::vector<int>& sheetBold,
               catalog::PrintLines& lines, catalog::BoldLines& bold);

}  // namespace kit
