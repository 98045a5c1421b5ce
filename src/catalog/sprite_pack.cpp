#include "catalog/sprite_pack.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <unordered_set>

namespace catalog {
namespace {

constexpr char kMagic[4] = {'C', 'S', 'P', 'K'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxEntries = 1000;
constexpr int kMaxNameLength = 63;
constexpr int kMaxSide = 4096;
constexpr int kMaxFrames = 256;

bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char c : name) {
    if (c < 0x21 || c > 0x7E) return false;
  }
  return true;
}

// Bounds-checked little-endian reader over a byte array.
class Cursor {
 public:
  explicit Cursor(const QByteArray& bytes) : bytes_(bytes) {}
  bool Has(qsizetype n) const { return n >= 0 && bytes_.size() - pos_ >= n; }
  uint32_t U8() { return static_cast<uint8_t>(bytes_[pos_++]); }
  uint32_t U16() {
    uint32_t v = U8();
    return v | (U8() << 8);
  }
  uint32_t U32() {
    uint32_t v = U16();
    return v | (U16() << 16);
  }
  QByteArray Take(qsizetype n) {
    QByteArray out = bytes_.mid(pos_, n);
    pos_ += n;
    return out;
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  const QByteArray& bytes_;
  qsizetype pos_ = 0;
};

void PutU8(QByteArray& out, uint32_t v) { out.append(static_cast<char>(v & 0xFF)); }
void PutU16(QByteArray& out, uint32_t v) {
  PutU8(out, v);
  PutU8(out, v >> 8);
}
void PutU32(QByteArray& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

bool Fail(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

}  // namespace

QImage SpriteImage::Frame(int i) const {
  if (frameCount <= 0 || strip.isNull()) return {};
  int k = ((i % frameCount) + frameCount) % frameCount;
  return StripFrame(strip, frameWidth, k);
}

QImage SpriteImage::DecodedStrip(QString* error) const {
  if (!strip.isNull() || png.isEmpty()) return strip;
  QByteArray bytes = png;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  QImage decoded;
  if (!reader.read(&decoded) || decoded.isNull()) {
    if (error) *error = reader.errorString();
    return {};
  }
  if (decoded.width() != frameWidth * frameCount || decoded.height() != frameHeight) {
    if (error) *error = QStringLiteral("picture size does not match its frames");
    return {};
  }
  return decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage StripFrame(const QImage& strip, int frameWidth, int index) {
  const int w = qRound(frameWidth * strip.devicePixelRatio());  // in the strip's own pixels
  if (w <= 0 || index < 0 || (index + 1) * w > strip.width()) return {};
  QImage frame = strip.copy(index * w, 0, w, strip.height());
  frame.setDevicePixelRatio(strip.devicePixelRatio());
  return frame;
}

bool SpritePack::Load(const QString& path, QString* error, Pictures pictures) {
  images_.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(error, QStringLiteral("cannot open %1").arg(path));
  return LoadFromBytes(file.readAll(), error, pictures);
}

bool SpritePack::LoadFromBytes(const QByteArray& bytes, QString* error, Pictures pictures) {
  images_.clear();
  Cursor in(bytes);
  if (!in.Has(12) || !bytes.startsWith(QByteArray(kMagic, 4))) {
    return Fail(error, QStringLiteral("not a sprite pack"));
  }
  in.Take(4);
  uint32_t version = in.U32();
  if (version != kVersion) return Fail(error, QStringLiteral("unknown sprite pack version %1").arg(version));
  uint32_t count = in.U32();
  if (count > kMaxEntries) return Fail(error, QStringLiteral("too many entries (%1)").arg(count));

  std::vector<SpriteImage> images;
  std::unordered_set<std::string> seen;
  for (uint32_t e = 0; e < count; ++e) {
    const QString where = QStringLiteral("entry %1: ").arg(e + 1);
    if (!in.Has(1)) return Fail(error, where + QStringLiteral("truncated"));
    int nameLength = static_cast<int>(in.U8());
    if (!in.Has(nameLength + 10)) return Fail(error, where + QStringLiteral("truncated"));
    QByteArray rawName = in.Take(nameLength);
    std::string name(rawName.constData(), static_cast<size_t>(rawName.size()));
    if (!ValidName(name)) return Fail(error, where + QStringLiteral("bad name"));
    if (!seen.insert(name).second) {
      return Fail(error, where + QStringLiteral("duplicate name %1").arg(QString::fromStdString(name)));
    }
    SpriteImage image;
    image.name = name;
    image.frameWidth = static_cast<int>(in.U16());
    image.frameHeight = static_cast<int>(in.U16());
    image.frameCount = static_cast<int>(in.U16());
    uint32_t pngLength = in.U32();
    if (image.frameWidth < 1 || image.frameHeight < 1 || image.frameWidth > kMaxSide ||
        image.frameHeight > kMaxSide || image.frameCount < 1 || image.frameCount > kMaxFrames) {
      return Fail(error, where + QStringLiteral("bad frame size"));
    }
    if (!in.Has(static_cast<qsizetype>(pngLength))) return Fail(error, where + QStringLiteral("truncated"));
    QByteArray png = in.Take(static_cast<qsizetype>(pngLength));
    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize expected(image.frameWidth * image.frameCount, image.frameHeight);
    if (pictures == Pictures::OnFirstUse) {
      const QSize size = reader.canRead() ? reader.size() : QSize();
      if (!size.isValid()) return Fail(error, where + QStringLiteral("unreadable picture"));
      if (size != expected) return Fail(error, where + QStringLiteral("picture size does not match its frames"));
      image.png = png;
      images.push_back(std::move(image));
      continue;
    }
    QImage strip = reader.read();
    if (strip.isNull()) return Fail(error, where + QStringLiteral("unreadable picture"));
    if (strip.size() != expected) return Fail(error, where + QStringLiteral("picture size does not match its frames"));
    image.strip = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    images.push_back(std::move(image));
  }
  if (!in.AtEnd()) return Fail(error, QStringLiteral("trailing bytes after the last entry"));
  images_ = std::move(images);
  return true;
}

const SpriteImage* SpritePack::Find(std::string_view name) const {
  for (const SpriteImage& image : images_) {
    if (image.name == name) return &image;
  }
  return nullptr;
}

std::vector<std::string> SpritePack::Names() const {
  std::vector<std::string> names;
  names.reserve(images_.size());
  for (const SpriteImage& image : images_) names.push_back(image.name);
  return names;
}

std::vector<std::string> SpritePack::Missing(const std::vector<std::string>& required) const {
  std::vector<std::string> missing;
  for (const std::string& name : required) {
    if (!Find(name)) missing.push_back(name);
  }
  return missing;
}

QByteArray WriteSpritePack(const std::vector<SpriteImage>& images, QString* error) {
  if (images.size() > kMaxEntries) {
    Fail(error, QStringLiteral("too many entries"));
    return {};
  }
  QByteArray out(kMagic, 4);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(images.size()));
  std::unordered_set<std::string> seen;
  for (const SpriteImage& image : images) {
    const QString what = QString::fromStdString(image.name);
    if (!ValidName(image.name) || !seen.insert(image.name).second) {
      Fail(error, QStringLiteral("bad or duplicate name %1").arg(what));
      return {};
    }
    if (image.frameWidth < 1 || image.frameHeight < 1 || image.frameWidth > kMaxSide ||
        image.frameHeight > kMaxSide || image.frameCount < 1 || image.frameCount > kMaxFrames ||
        image.strip.width() != image.frameWidth * image.frameCount ||
        image.strip.height() != image.frameHeight) {
      Fail(error, QStringLiteral("%1: picture size does not match its frames").arg(what));
      return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.strip.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
      Fail(error, QStringLiteral("%1: cannot encode picture").arg(what));
      return {};
    }
    PutU8(out, static_cast<uint32_t>(image.name.size()));
    out.append(image.name.data(), static_cast<qsizetype>(image.name.size()));
    PutU16(out, static_cast<uint32_t>(image.frameWidth));
    PutU16(out, static_cast<uint32_t>(image.frameHeight));
    PutU16(out, static_cast<uint32_t>(image.frameCount));
    PutU32(out, static_cast<uint32_t>(png.size()));
    out.append(png);
  }
  return out;
}

const std::vector<std::string>& FigurePackNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* walk : {"manup", "mandown", "mander", "manizq", "manupder", "manupizq",
                             "mandoder", "mandoizq"}) {
      for (int f = 1; f <= 10; ++f) n.push_back(walk + std::string(f < 10 ? "0" : "") + std::to_string(f));
    }
    for (int c = 1; c <= 6; ++c) n.push_back("circ" + std::to_string(c));
    for (const char* icon : {"lupa", "lupa2", "puertaS", "puertaS2", "diana", "diana2", "puerta22"}) {
      n.push_back(icon);
    }
    return n;
  }();
  return names;
}

const std::vector<std::string>& ScenePackNames() {
  static const std::vector<std::string> names = {
      "background", "paredEx", "lateral1", "lateral2", "paredUp", "pared",   "lateralPaso",
      "puertaB",    "puertab", "puer3",    "faraon1",  "faraon2", "rotulos", "rotulo1",
      "rotulo2",    "tabla1",  "zoomC",    "bocadillo", "zoom",   "antorcha"};
  return names;
}

}  // namespace catalog
