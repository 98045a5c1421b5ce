/*
 * Decodes pictures on demand. Open reads only the header through QImageReader, and the first Get()
 * decodes the pixels into the State shared by every copy, so they all share one decode. Read()
 * decodes without keeping the result, unless Get() has already done so. Decode marks a failure as
 * done and reports it once; BitmapCutShort catches uncompressed BMPs that Qt would otherwise
 * decode silently with black rows.
 */
#include "catalog/lazy_picture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace catalog {

bool BitmapCutShort(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;  // the reader says why
  const QByteArray head = file.read(34);
  // Thirty-four bytes reach the end of the compression field at offset 30, the last one read.
  if (head.size() < 34 || !head.startsWith("BM")) return false;
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
  if (u32(14) < 40) return false;  // an old OS/2 header: left to the reader
  const quint32 offset = u32(10);
  const qint64 width = static_cast<qint32>(u32(18));
  // The height is taken as absolute because a negative height marks a top-down bitmap.
  const qint64 height = std::llabs(static_cast<qint32>(u32(22)));
  const quint16 bits = u16(28);
  const quint32 compression = u32(30);
  constexpr quint32 kPlain = 0, kBitFields = 3;
  if (compression != kPlain && compression != kBitFields) return false;
  // Rows are padded to four bytes: width 10 at 24 bits is 240 bits, so (240+31)/32*4 gives 28
  // bytes per row.
  const qint64 stride = (width * bits + 31) / 32 * 4;
  return file.size() < static_cast<qint64>(offset) + stride * height;
}

LazyPicture::LazyPicture(QImage decoded) {
  if (decoded.isNull()) return;
  state_ = std::make_shared<State>();
  state_->size = decoded.size();
  state_->image = std::move(decoded);
  state_->done = true;
}

bool LazyPicture::Open(const QString& path, Reporter& reporter) {
  state_.reset();
  QImageReader reader(path);
  if (!reader.canRead()) return false;
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return false;
  auto state = std::make_shared<State>();
  state->path = path;
  state->format = reader.format();
  state->size = size;
  state->reporter = &reporter;
  state_ = std::move(state);
  return true;
}

QImage LazyPicture::Decode(State& s) {
  QImageReader reader(s.path, s.format);
  QImage image;
  QString problem;
  if (!reader.read(&image) || image.isNull())
    problem = reader.errorString();
  else if (s.format == "bmp" && BitmapCutShort(s.path))
    problem = QStringLiteral("el fichero está cortado");
  if (problem.isEmpty()) return image;
  s.done = true;  // nothing to keep, and nothing to tell again
  if (s.reporter)
    s.reporter->Error(QStringLiteral("No se ha podido leer la imagen %1 (%2).\n"
                                     "La pantalla se muestra sin ella; vuelva a instalar el programa.")
                          .arg(s.path, problem));
  return {};
}

const QImage& LazyPicture::Get() const {
  static const QImage kNone;
  if (!state_) return kNone;
  State& s = *state_;
  // The state is shared, so decoding here through a const picture serves every copy at once.
  if (!s.done) {
    s.image = Decode(s);
    s.done = true;
  }
  return s.image;
}

QImage LazyPicture::Read() const {
  if (!state_) return {};
  // An undecoded picture is decoded but not stored; a failure still sets done, so it is reported
  // only once.
  return state_->done ? state_->image : Decode(*state_);
}

QSize LazyPicture::Size() const { return state_ ? state_->size : QSize(); }

}  // namespace catalog
