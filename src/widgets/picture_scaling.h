// Pictures that are bitmaps, on a program enlarged to suit the display.
//
// Every picture the screens are laid out with has its single size; the maps and the image-list
// strips also come at twice that size, in a file named with "@2x" before the extension
// ("icons.png" -> "icons@2x.png", "mapa" -> "mapa@2x"). On a display with more than one device
// pixel per logical pixel the double-size file is drawn instead, with a device pixel ratio of 2: it
// takes the same room on screen and stays sharp.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cmath>

namespace kit {

// At a whole factor (2, 3) a bitmap is drawn with every pixel doubled or tripled, which keeps it
// sharp; at a fractional one (1.25, 1.75) that would make some pixel rows and columns wider than
// others, so the picture is interpolated instead.
inline void SmoothPicturesWhenEnlarged(QPainter& painter) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  if (ratio != std::floor(ratio)) painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The device pixel ratio of what a painter really paints on: the window's backing store, or the
// picture a widget is rendered into.
inline qreal PaintRatio(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
  return device ? device->devicePixelRatioF() : 1.0;
}

// The room a picture takes on screen, whatever its device pixel ratio.
inline QSize LogicalSize(const QPixmap& picture) { return picture.deviceIndependentSize().toSize(); }

// The device pixel ratio of the program's screens (the highest of the displays).
qreal ScreenRatio();

enum class PictureSize { Single, Double };

// The double-size file serves a display whose ratio is above 1, when it exists and is exactly
// twice the single one each way; anything else gets the single file. `doubled` is the double-size
// file's size as its header gives it, empty when the file is missing or unreadable.
PictureSize ChoosePictureSize(qreal devicePixelRatio, QSize single, QSize doubled);

// The name of a picture's double-size file.
QString DoubleSizePath(const QString& path);

// The double-size file of the picture at `path`, whose single size is `single`, decoded with a
// device pixel ratio of 2; a null image when it is missing, is not exactly twice `single` or does
// not decode whole (the last two with a warning on the program's log: the file is optional, the
// single one serves).
QImage LoadDoubleSize(const QString& path, QSize single);

// The picture at `path` for a display of the given ratio: its double-size file when that serves
// (see ChoosePictureSize and LoadDoubleSize), else the single file; null when neither can be read.
// Only the file used is decoded; of the other, at most the header is read.
QImage LoadPictureFor(const QString& path, qreal devicePixelRatio);

}  // namespace kit
