/*
 * Chooses and loads the double-size file of a picture for dense displays, and falls back to the
 * single file whenever the double one is missing, wrongly sized or unreadable. ChoosePictureSize
 * holds the size rule and DoubleSizePath names the file. LoadDoubleSize checks the file's header
 * before decoding, and LoadPictureFor joins these for callers that start from a path.
 */
#include "widgets/picture_scaling.h"

#include "catalog/lazy_picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace kit {

qreal ScreenRatio() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

PictureSize ChoosePictureSize(qreal devicePixelRatio, QSize single, QSize doubled) {
  // Only an exact factor of two qualifies: a single size of 100x80 needs a double size of 200x160,
  // so 200x161 stays single.
  if (devicePixelRatio <= 1.0 || single.isEmpty() || doubled != single * 2) return PictureSize::Single;
  return PictureSize::Double;
}

QString DoubleSizePath(const QString& path) {
  const qsizetype folder = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot <= folder + 1) return path + QLatin1String("@2x");  // no extension (or a hidden file's dot)
  return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

QImage LoadDoubleSize(const QString& path, QSize single) {
  const QString doublePath = DoubleSizePath(path);
  if (single.isEmpty() || !QFile::exists(doublePath)) return {};  // optional: the single file serves
  QImageReader reader(doublePath);
  const QSize size = reader.size();
  // The header size is checked first, so a file of the wrong size is never decoded.
  if (ChoosePictureSize(2.0, single, size) != PictureSize::Double) {
    qWarning("%s: %dx%d, not twice %dx%d of %s; the single-size picture is shown", qPrintable(doublePath),
             size.width(), size.height(), single.width(), single.height(), qPrintable(path));
    return {};
  }
  // When BitmapCutShort reports the file, no decode is tried and the size check below rejects the
  // null image.
  QImage image = catalog::BitmapCutShort(doublePath) ? QImage() : reader.read();
  if (image.size() != single * 2) {
    qWarning("%s cannot be read (%s); the single-size picture is shown", qPrintable(doublePath),
             image.isNull() && reader.error() != QImageReader::UnknownError ? qPrintable(reader.errorString())
                                                                             : "cut short");
    return {};
  }
  image.setDevicePixelRatio(2.0);
  return image;
}

QImage LoadPictureFor(const QString& path, qreal devicePixelRatio) {
  QImageReader reader(path);
  if (devicePixelRatio > 1.0) {
    // The single file's header size is the size the double file must be exactly twice.
    QImage doubled = LoadDoubleSize(path, reader.size());
    if (!doubled.isNull()) return doubled;
  }
  QImage image = reader.read();
  image.setDevicePixelRatio(1.0);
  return image;
}

}  // namespace kit
