// Sprite packs: the two picture files of the animated menu ("segdxg1.DXG" and "vector.DXG").
//
// A pack is a small indexed file of named pictures. Each entry is one PNG holding a strip of
// equally sized frames laid side by side (most entries have one frame; the torch is animated).
//
// File layout (all integers little-endian):
//   magic "CSPK" | u32 version (1) | u32 entry count
//   per entry: u8 name length | name (ASCII 0x21..0x7E) | u16 frame width | u16 frame height |
//              u16 frame count | u32 PNG length | PNG bytes (frame width x count by frame height)
// Names are case-sensitive ("puertaB" and "puertab" are different pictures) and unique.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

struct SpriteImage {
  std::string name;
  int frameWidth = 0;
  int frameHeight = 0;
  int frameCount = 1;
  QImage strip;  // frameWidth * frameCount wide, frameHeight high, ARGB32 premultiplied
  // The picture as stored, kept instead of `strip` by a pack read with Pictures::OnFirstUse.
  QByteArray png;

  // Frame i of the strip (i is taken modulo the frame count); a null image for an empty entry.
  QImage Frame(int i) const;
  // The strip, decoded from `png` when the pack kept it undecoded; a null image when those bytes
  // do not decode to a picture of the entry's size (*error says why).
  QImage DecodedStrip(QString* error = nullptr) const;
};

// When a pack's pictures are decoded: all of them when it is read (every picture checked), or
// each when first asked for (reading checks the structure and every picture's header and size).
enum class Pictures { WhenRead, OnFirstUse };

class SpritePack {
 public:
  // Reads a pack; on failure the pack is left empty and *error (when given) says why.
  bool Load(const QString& path, QString* error = nullptr, Pictures pictures = Pictures::WhenRead);
  bool LoadFromBytes(const QByteArray& bytes, QString* error = nullptr, Pictures pictures = Pictures::WhenRead);

  const SpriteImage* Find(std::string_view name) const;
  int Count() const { return static_cast<int>(images_.size()); }
  const SpriteImage& At(int i) const { return images_[static_cast<size_t>(i)]; }
  std::vector<std::string> Names() const;

  // The names in `required` that this pack lacks, in the order given.
  std::vector<std::string> Missing(const std::vector<std::string>& required) const;

 private:
  std::vector<SpriteImage> images_;
};

// Builds the bytes of a pack from finished pictures (used by the art tool). Every strip must be
// frameWidth * frameCount by frameHeight, names must be valid and unique; otherwise the result is
// empty and *error says why.
QByteArray WriteSpritePack(const std::vector<SpriteImage>& images, QString* error = nullptr);

// Frame i of a strip of frames of the given width laid side by side (image lists of the screens
// are stored this way too). The width is in the strip's logical pixels: a strip of device pixel
// ratio 2 (a double-size one) has frames twice as many pixels wide, and they keep its ratio.
// Returns a null image when i is outside the strip.
QImage StripFrame(const QImage& strip, int frameWidth, int index);

// The pictures the animated menu looks up by name in each file.
const std::vector<std::string>& FigurePackNames();  // "segdxg1.DXG"
const std::vector<std::string>& ScenePackNames();   // "vector.DXG"

}  // namespace catalog
