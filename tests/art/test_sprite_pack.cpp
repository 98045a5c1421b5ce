// Sprite packs: writing and reading back, and refusing damaged files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <set>

#include "catalog/sprite_pack.h"

using catalog::SpriteImage;
using catalog::SpritePack;

namespace {

// A strip of `frames` frames, each filled with its own colour, so a wrong slice shows.
QImage Strip(int w, int h, int frames) {
  // Every pixel of frame f gets the colour (40f, 200 - 30f, 90) at full alpha, so each frame
  // differs from the others and a slice taken from the wrong place shows up. For example, frame 2
  // is (80, 140, 90). Full alpha means the premultiplied format keeps those values exactly as
  // written.
  QImage img(w * frames, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  for (int f = 0; f < frames; ++f) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) img.setPixelColor(f * w + x, y, QColor(40 * f, 200 - 30 * f, 90, 255));
    }
  }
  return img;
}

// The strip is exactly frames × w pixels wide and h high, which matches the frame fields. The
// writer therefore accepts the entry as it is, and the writer test spoils one field at a time to
// make it refuse.
SpriteImage Entry(const std::string& name, int w, int h, int frames) {
  SpriteImage e;
  e.name = name;
  e.frameWidth = w;
  e.frameHeight = h;
  e.frameCount = frames;
  e.strip = Strip(w, h, frames);
  return e;
}

// The order matters. Names() is expected back in this stored order, and the byte offsets below
// assume that "puertaB" is the first entry.
std::vector<SpriteImage> Sample() {
  // "puertaB" and "puertab" differ only in case: both must survive.
  return {Entry("puertaB", 12, 10, 1), Entry("puertab", 7, 9, 1), Entry("antorcha", 5, 8, 4)};
}

// Each call writes a new pack from Sample(). If the writer refuses, its error is reported here,
// and the empty bytes then make every load that uses them fail.
QByteArray SampleBytes() {
  QString error;
  QByteArray bytes = catalog::WriteSpritePack(Sample(), &error);
  EXPECT_FALSE(bytes.isEmpty()) << error.toStdString();
  return bytes;
}

// Writes v as two bytes, low byte first. For example, 0xFFFF at offset 8 sets bytes 8 and 9 to
// 0xFF, which makes the entry count far larger than the three entries that are stored.
void PutU16At(QByteArray& b, int at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Offset of the first entry's fields: magic 4 + version 4 + count 4, then name length and name.
constexpr int kFirstName = 13;
// Byte 12 holds the name's length and byte 13 starts the name, so the frame width starts at 13 + 7
// = 20. The frame width and height take two bytes each, so the frame count sits at 24. The count
// takes two bytes, so the picture length sits at 26, and the picture itself starts at 30.
constexpr int kFirstFrameWidth = kFirstName + 7;  // "puertaB" is 7 characters
constexpr int kFirstFrameCount = kFirstFrameWidth + 4;
constexpr int kFirstPngLength = kFirstFrameCount + 2;

}  // namespace

TEST(SpritePack, RoundTripKeepsNamesFramesAndPixels) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The pack goes through a real file so that Load is tested as well as the reading from bytes.
  const QString path = dir.filePath("pack.DXG");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(SampleBytes());
  file.close();

  SpritePack pack;
  QString error;
  ASSERT_TRUE(pack.Load(path, &error)) << error.toStdString();
  ASSERT_EQ(pack.Count(), 3);
  EXPECT_EQ(pack.Names(), (std::vector<std::string>{"puertaB", "puertab", "antorcha"}));

  const std::vector<SpriteImage> original = Sample();
  for (const SpriteImage& want : original) {
    const SpriteImage* got = pack.Find(want.name);
    ASSERT_NE(got, nullptr) << want.name;
    EXPECT_EQ(got->frameWidth, want.frameWidth);
    EXPECT_EQ(got->frameHeight, want.frameHeight);
    EXPECT_EQ(got->frameCount, want.frameCount);
    for (int f = 0; f < want.frameCount; ++f) {
      // Frames are compared pixel by pixel. Since every frame has its own colour, an offset error
      // in the slicing shows up as a mismatch.
      EXPECT_EQ(got->Frame(f), want.Frame(f)) << want.name << " frame " << f;
    }
  }
  // Lookup is case-sensitive and has no entry for an empty name.
  EXPECT_EQ(pack.Find("PUERTAB"), nullptr);
  EXPECT_EQ(pack.Find(""), nullptr);
}

TEST(SpritePack, FramesWrapAroundAndStripSlicesStayInside) {
  SpriteImage torch = Entry("antorcha", 5, 8, 4);
  // Frame() takes the index modulo frameCount. With four frames, 5 gives frame 1 and -1 gives
  // frame 3.
  EXPECT_EQ(torch.Frame(5), torch.Frame(1));   // animation loops
  EXPECT_EQ(torch.Frame(-1), torch.Frame(3));
  EXPECT_EQ(torch.Frame(2).size(), QSize(5, 8));
  EXPECT_EQ(torch.Frame(2).pixelColor(0, 0), QColor(80, 140, 90));

  // StripFrame does not wrap, unlike Frame(). An index outside the strip, or a width of zero,
  // gives a null image.
  EXPECT_TRUE(catalog::StripFrame(torch.strip, 5, 4).isNull());   // one past the last frame
  EXPECT_TRUE(catalog::StripFrame(torch.strip, 5, -1).isNull());
  EXPECT_TRUE(catalog::StripFrame(torch.strip, 0, 0).isNull());
  EXPECT_TRUE(catalog::StripFrame(torch.strip, 6, 3).isNull());   // 24 > 20 pixels
}

// Missing keeps the order of the request and compares names exactly, so "puertab" and "puertaB"
// each count as present.
TEST(SpritePack, MissingListsAbsentNamesInOrder) {
  SpritePack pack;
  ASSERT_TRUE(pack.LoadFromBytes(SampleBytes()));
  EXPECT_EQ(pack.Missing({"zoom", "puertab", "diana", "puertaB"}),
            (std::vector<std::string>{"zoom", "diana"}));
}

TEST(SpritePack, DamagedFilesAreRefusedAndLeaveThePackEmpty) {
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
  };
  // The offsets work as follows. "blank in a name" replaces the third character. "duplicate name"
  // turns the final 'B' into 'b', which repeats the second entry's name. A frame width of 11 times
  // one frame no longer covers the 12-pixel strip. Offset 31 is the second byte of the PNG
  // signature.
  const std::vector<Case> cases = {
      {"empty file", [](QByteArray& b) { b.clear(); }},
      {"wrong magic", [](QByteArray& b) { b[0] = 'X'; }},
      {"unknown version", [](QByteArray& b) { b[4] = 2; }},
      {"more entries than stored", [](QByteArray& b) { b[8] = 4; }},
      {"absurd entry count", [](QByteArray& b) { PutU16At(b, 8, 0xFFFF); }},
      {"cut inside a name", [](QByteArray& b) { b.truncate(kFirstName + 3); }},
      {"cut inside a picture", [](QByteArray& b) { b.truncate(kFirstPngLength + 20); }},
      {"cut at the end", [](QByteArray& b) { b.chop(1); }},
      {"trailing bytes", [](QByteArray& b) { b.append("xx"); }},
      {"empty name", [](QByteArray& b) { b[kFirstName - 1] = 0; }},
      {"blank in a name", [](QByteArray& b) { b[kFirstName + 2] = ' '; }},
      {"duplicate name", [](QByteArray& b) { b[kFirstName + 6] = 'b'; }},  // puertaB -> puertab
      {"zero frames", [](QByteArray& b) { PutU16At(b, kFirstFrameCount, 0); }},
      {"frames do not match the picture", [](QByteArray& b) { PutU16At(b, kFirstFrameWidth, 11); }},
      {"picture bytes damaged", [](QByteArray& b) { b[kFirstPngLength + 4 + 1] = 'Q'; }},  // PNG signature
  };
  // Every kind of damage is tried in both picture modes. So even with decoding put off until first
  // use, all of it, the PNG signature included, must be caught while reading.
  for (const Case& c : cases)
    for (const catalog::Pictures pictures : {catalog::Pictures::WhenRead, catalog::Pictures::OnFirstUse}) {
      const bool later = pictures == catalog::Pictures::OnFirstUse;
      QByteArray bytes = SampleBytes();
      c.damage(bytes);
      SpritePack pack;
      // The pack is filled first so that a count of 0 afterwards proves the failed load emptied
      // it, not just that it was never filled.
      ASSERT_TRUE(pack.LoadFromBytes(SampleBytes()));  // a loaded pack must be cleared by the failure
      QString error;
      EXPECT_FALSE(pack.LoadFromBytes(bytes, &error, pictures)) << c.what << later;
      EXPECT_FALSE(error.isEmpty()) << c.what << later;
      EXPECT_EQ(pack.Count(), 0) << c.what << later;
    }
}

// Read for decoding on first use, a pack keeps each picture as stored; the strip decoded then is
// the one written, and pixels damaged behind a sound header are found then, not when reading.
TEST(SpritePack, PicturesKeptForFirstUseDecodeToTheSameStrips) {
  SpritePack pack;
  QString error;
  ASSERT_TRUE(pack.LoadFromBytes(SampleBytes(), &error, catalog::Pictures::OnFirstUse)) << error.toStdString();
  for (const SpriteImage& want : Sample()) {
    const SpriteImage* got = pack.Find(want.name);
    ASSERT_NE(got, nullptr) << want.name;
    // In this mode reading only stores the picture bytes, so the strip stays null until
    // DecodedStrip is called.
    EXPECT_TRUE(got->strip.isNull()) << want.name << ": nothing decoded when reading";
    EXPECT_EQ(got->DecodedStrip(), want.strip) << want.name;
  }

  QByteArray bytes = SampleBytes();
  // The first "IDAT" in the pack is the chunk of compressed pixels in the first entry's picture,
  // because no header or name bytes before it contain that text.
  const qsizetype data = bytes.indexOf("IDAT");
  ASSERT_GT(data, 0);
  // Flips 20 bytes of the compressed pixels. The signature and the chunks before them stay intact,
  // so the damage is only found when decoding.
  for (qsizetype i = data + 4; i < data + 24; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
  EXPECT_FALSE(pack.LoadFromBytes(bytes)) << "decoding when reading finds it";
  ASSERT_TRUE(pack.LoadFromBytes(bytes, &error, catalog::Pictures::OnFirstUse)) << error.toStdString();
  error.clear();
  // Entry 0 is the one that was damaged. Decoding it gives a null image and fills the error.
  EXPECT_TRUE(pack.At(0).DecodedStrip(&error).isNull());
  EXPECT_FALSE(error.isEmpty());
}

TEST(SpritePack, WriterRefusesWhatTheReaderWouldRefuse) {
  struct Case {
    const char* what;
    std::function<void(std::vector<SpriteImage>&)> spoil;
  };
  const std::vector<Case> cases = {
      {"duplicate name", [](auto& v) { v[1].name = "puertaB"; }},
      {"empty name", [](auto& v) { v[0].name.clear(); }},
      {"name too long", [](auto& v) { v[0].name = std::string(64, 'a'); }},
      {"strip narrower than its frames", [](auto& v) { v[2].frameCount = 5; }},
      {"strip of another height", [](auto& v) { v[0].frameHeight = 11; }},
      {"no picture", [](auto& v) { v[0].strip = QImage(); }},
  };
  for (const Case& c : cases) {
    std::vector<SpriteImage> images = Sample();
    c.spoil(images);
    QString error;
    // An empty result is how the writer reports a refusal. "name too long" shows that 64
    // characters are above the limit, and a frame count of 5 needs 25 pixels from a strip that is
    // only 20 wide.
    EXPECT_TRUE(catalog::WriteSpritePack(images, &error).isEmpty()) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
}

TEST(SpritePack, MissingFileIsAnError) {
  SpritePack pack;
  QString error;
  EXPECT_FALSE(pack.Load("/nonexistent/segdxg1.DXG", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(SpritePack, RequiredNameListsHaveEveryWalkFrameOnce) {
  const auto& figure = catalog::FigurePackNames();
  // 8 × 10 + 6 + 7 = 93 names. Walk frames are numbered with two digits: "manup01" exists but
  // "manup1" does not, and the numbering reaches 10.
  EXPECT_EQ(figure.size(), 8u * 10 + 6 + 7);
  EXPECT_NE(std::find(figure.begin(), figure.end(), "manup01"), figure.end());
  EXPECT_NE(std::find(figure.begin(), figure.end(), "mandoizq10"), figure.end());
  EXPECT_EQ(std::find(figure.begin(), figure.end(), "manup1"), figure.end());
  // A set the same size as the list proves that no name appears twice.
  std::set<std::string> unique(figure.begin(), figure.end());
  EXPECT_EQ(unique.size(), figure.size());
  const auto& scene = catalog::ScenePackNames();
  EXPECT_EQ(std::set<std::string>(scene.begin(), scene.end()).size(), scene.size());
}
