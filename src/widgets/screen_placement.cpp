/*
 * Chooses where a fixed 1024 x 768 screen window goes on a display. PlaceOnDisplay turns the
 * display's geometry and its free area into a frameless flag and a frame top-left point.
 * PlaceScreen feeds it the primary screen's geometry and applies the result to a widget.
 * KeptInside shifts a rectangle into an area without resizing it.
 */
#include "widgets/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kit {

namespace {
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
}  // namespace

Placement PlaceOnDisplay(const QRect& display, const QRect& available, int titleBarHeight) {
  Placement p;
  // An invalid free area falls back to the whole display.
  const QRect area = available.isValid() ? available : display;
  if (display.width() <= kScreenWidth || display.height() <= kScreenHeight ||
      area.width() < kScreenWidth || area.height() < kScreenHeight + titleBarHeight) {
    // Frameless, centred where the display is larger than a screen in one direction (a wide
    // display, or one the program is enlarged to fill).
    p.frameless = true;
    // A 1366 x 768 display is frameless through its height alone, at offset ((1366 - 1024) / 2, 0)
    // = (171, 0) from its corner.
    p.topLeft = display.topLeft() + QPoint(std::max(0, (display.width() - kScreenWidth) / 2),
                                           std::max(0, (display.height() - kScreenHeight) / 2));
    return p;
  }
  // With 1280 x 984 free at (0, 0) and a 30 title bar, the frame goes to ((1280 - 1024) / 2, (984
  // - 768 - 30) / 2) = (128, 93).
  p.topLeft = QPoint(area.x() + (area.width() - kScreenWidth) / 2,
                     area.y() + (area.height() - kScreenHeight - titleBarHeight) / 2);
  return p;
}

void PlaceScreen(QWidget* screen) {
  const QScreen* display = QGuiApplication::primaryScreen();
  if (!screen || !display) return;
  const Placement p = PlaceOnDisplay(display->geometry(), display->availableGeometry());
  if (p.frameless) screen->setWindowFlag(Qt::FramelessWindowHint, true);
  screen->move(p.topLeft);
}

QRect KeptInside(const QRect& rect, const QRect& area) {
  QRect r = rect;
  if (r.right() > area.right()) r.moveRight(area.right());
  if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
  // Right and bottom are moved first, then left and top, so a rectangle larger than the area ends
  // up against its top-left. For example, one 200 wide in an area from x 0 to 99 first goes to
  // left -100, then back to 0.
  if (r.left() < area.left()) r.moveLeft(area.left());
  if (r.top() < area.top()) r.moveTop(area.top());
  return r;
}

}  // namespace kit
