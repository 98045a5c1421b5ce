// Where the program's 1024 x 768 screens go on the user's display. Every screen calls PlaceScreen
// once when it is created, so all of them sit in the same place and the user never has to look
// for a title bar.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace kit {

struct Placement {
  bool frameless = false;  // the display is no bigger than a screen: it fills it, without a frame
  QPoint topLeft;          // of the window's frame
};

// The rule: a display of 1024 x 768 (or one too small for a screen and its title bar) shows the
// screen frameless, filling it as the program was designed (centred when the display is wider or
// taller); a larger one shows it centred in the area left free by panels, title bar included,
// never above or left of that area. Sizes are the desktop's logical pixels after the program's
// enlargement (catalog::ChooseScaleFactor), so an enlarged program follows the same rule.
Placement PlaceOnDisplay(const QRect& display, const QRect& available, int titleBarHeight = 30);

// Applies the rule on the display the screen would appear on (the primary one).
void PlaceScreen(QWidget* screen);

// A rectangle of the given size moved, as little as possible, so that it lies inside `area`.
QRect KeptInside(const QRect& rect, const QRect& area);

}  // namespace kit
