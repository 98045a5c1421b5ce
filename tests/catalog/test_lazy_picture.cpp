#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <functional>

#include "catalog/lazy_picture.h"
#include "support/temp_files.h"

using catalog::LazyPicture;

namespace {

struct LazyPictureTest : ::testing::Test {
  FixtureDir dir;
  catalog::RecordingReporter reporter;

  // A 20 x 10 picture in the given format; returns its path.
  QString Picture(const std::string& name, const char* format) const {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    const QString path = QString::fromStdString(dir.Path(name));
    EXPECT_TRUE(img.save(path, format));
    return path;
  }
  static QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void Rewrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

}  // namespace

TEST_F(LazyPictureTest, OpeningReadsTheHeaderAndTheFirstUseDecodesOnceForEveryCopy) {
  const QString path = Picture("suelo", "BMP");  // no extension, as in the data folder
  LazyPicture picture;
  ASSERT_TRUE(picture.Open(path, reporter));
  EXPECT_EQ(picture.Size(), QSize(20, 10));
  EXPECT_FALSE(picture.Decoded());

  const QImage once = picture.Read();
  EXPECT_EQ(once.size(), QSize(20, 10));
  EXPECT_FALSE(picture.Decoded()) << "a picture read for one use is not kept";

  const LazyPicture copy = picture;
  const QImage& pixels = picture.Get();
  ASSERT_FALSE(pixels.isNull());
  EXPECT_EQ(pixels.pixelColor(19, 9), QColor(10, 120, 200));
  EXPECT_TRUE(copy.Decoded());
  EXPECT_EQ(copy.Get().cacheKey(), pixels.cacheKey());
  EXPECT_TRUE(reporter.errors.isEmpty());
}

// What start-up must refuse: the file is missing or its header is not a picture's. The caller
// says what is missing, so nothing is reported here.
TEST_F(LazyPictureTest, AFileWithoutAPictureHeaderIsNotOpened) {
  const QByteArray bmp = Bytes(Picture("good.bmp", "BMP"));
  const QByteArray png = Bytes(Picture("good.png", "PNG"));
  struct Case {
    const char* what;
    std::function<QByteArray()> bytes;  // nothing: the file is not there
  } cases[] = {
      {"missing", nullptr},
      {"empty", [] { return QByteArray(); }},
      {"text", [] { return QByteArray("Requisitos de acceso\n"); }},
      {"BMP header with a bit depth that does not exist", [&] {
         QByteArray b = bmp;
         b[28] = 7;
         return b;
       }},
      {"PNG cut inside its header", [&] { return png.left(20); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = QString::fromStdString(dir.Path("damaged"));
    QFile::remove(path);
    if (c.bytes) Rewrite(path, c.bytes());
    LazyPicture picture;
    EXPECT_FALSE(picture.Open(path, reporter));
    EXPECT_TRUE(picture.IsNull());
    EXPECT_TRUE(picture.Get().isNull());
  }
  EXPECT_TRUE(reporter.errors.isEmpty());
  EXPECT_TRUE(reporter.messages.isEmpty());
}

// A header that reads but pixels that do not: told once, naming the file, when first drawn; the
// screen gets an empty picture.
TEST_F(LazyPictureTest, DamageBehindTheHeaderIsReportedOnceOnFirstUse) {
  struct Case {
    const char* what;
    const char* format;
    std::function<void(const QString&)> damage;
  } cases[] = {
      {"BMP cut in its pixel rows", "BMP", [](const QString& p) { Rewrite(p, Bytes(p).left(54 + 80 * 4)); }},
      {"PNG with its pixel data garbled", "PNG",
       [](const QString& p) {
         QByteArray b = Bytes(p);
         const qsizetype at = b.indexOf("IDAT");
         ASSERT_GT(at, 0);
         for (qsizetype i = at + 4; i < b.size() - 12; ++i) b[i] = static_cast<char>(b[i] ^ 0x5a);
         Rewrite(p, b);
       }},
      {"removed after start-up", "BMP", [](const QString& p) { QFile::remove(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reporter.errors.clear();
    const QString path = Picture("mapa", c.format);
    LazyPicture picture;
    ASSERT_TRUE(picture.Open(path, reporter));
    c.damage(path);
    EXPECT_TRUE(reporter.errors.isEmpty()) << "nothing is decoded before the first use";

    EXPECT_TRUE(picture.Read().isNull());
    ASSERT_EQ(reporter.errors.size(), 1);
    EXPECT_TRUE(picture.Get().isNull());
    EXPECT_TRUE(reporter.errors[0].contains(path)) << reporter.errors[0].toStdString();
    EXPECT_TRUE(picture.Get().isNull());
    EXPECT_EQ(reporter.errors.size(), 1) << "told once, not on every paint";
    EXPECT_FALSE(picture.IsNull()) << "its header was fine";
  }
}
