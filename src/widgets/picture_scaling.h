// Pictures that are bitmaps, on a program enlarged to suit the display.
#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace kit {

// At a whole factor (2, 3) a bitmap is drawn with every pixel doubled or tripled, which keeps it
// sharp; at a fractional one (1.25, 1.75) that would make some pixel rows and columns wider than
// others, so the picture is interpolated instead.
inline void SmoothPicturesWhenEnlarged(QPainter& painter) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  if (ratio != std::floor(ratio)) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace kit
