// The choice between a picture's single-size file and its double-size ("@2x") one, and the image
// lists cut from either.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "support/temp_files.h"
#include "widgets/picture_scaling.h"
#include "widgets/screen_kit.h"

namespace {

enum class Double { Present, Missing, WrongSize, Damaged };

QByteArray Encoded(QSize size, const QColor& colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A single-size picture of `single` pixels in red and its double-size file as asked, in blue.
std::string WritePicture(const FixtureDir& dir, const std::string& name, QSize single, Double d) {
  const std::string path = dir.Write(name + ".png", Encoded(single, Qt::red).toStdString());
  const QByteArray doubled = Encoded(single * 2, Qt::blue);
  switch (d) {
    case Double::Present: dir.Write(name + "@2x.png", doubled.toStdString()); break;
    case Double::Missing: break;
    case Double::WrongSize: dir.Write(name + "@2x.png", Encoded(single * 2 + QSize(1, 0), Qt::blue).toStdString()); break;
    case Double::Damaged: dir.Write(name + "@2x.png", doubled.left(doubled.size() - 30).toStdString()); break;
  }
  return path;
}

}  // namespace

TEST(DoubleSizePictures, TheDoubleFileServesAnEnlargedDisplayOnlyWhenItFits) {
  struct Case {
    qreal ratio;
    Double file;
    bool doubled;  // expected: the double-size file, else the single one
  };
  const Case cases[] = {
      {1.0, Double::Present, false},    {1.0, Double::Missing, false},    {1.0, Double::WrongSize, false},
      {1.0, Double::Damaged, false},
      {1.25, Double::Present, true},    {1.25, Double::Missing, false},   {1.25, Double::WrongSize, false},
      {1.25, Double::Damaged, false},   {2.0, Double::Present, true},     {2.0, Double::Missing, false},
      {2.0, Double::WrongSize, false},  {2.0, Double::Damaged, false},
  };
  const QSize single(10, 6);
  for (const Case& c : cases) {
    FixtureDir dir;
    const QString path = QString::fromStdString(WritePicture(dir, "pic", single, c.file));
    const QImage image = kit::LoadPictureFor(path, c.ratio);
    const std::string what = "ratio " + std::to_string(c.ratio) + ", double file " + std::to_string(int(c.file));
    ASSERT_FALSE(image.isNull()) << what;
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(single)) << what << ": the same room on screen";
    EXPECT_EQ(image.devicePixelRatio(), c.doubled ? 2.0 : 1.0) << what;
    EXPECT_EQ(image.pixelColor(0, 0), c.doubled ? QColor(Qt::blue) : QColor(Qt::red)) << what;
  }
}

TEST(DoubleSizePictures, WithoutTheSingleFileThereIsNoPicture) {
  FixtureDir dir;
  dir.Write("pic@2x.png", Encoded({20, 12}, Qt::blue).toStdString());
  EXPECT_TRUE(kit::LoadPictureFor(QString::fromStdString(dir.Path("pic.png")), 2.0).isNull())
      << "the double file alone has no single size to be checked against";
  EXPECT_TRUE(kit::LoadDoubleSize(QString::fromStdString(dir.Path("pic.png")), QSize()).isNull());
}

TEST(DoubleSizePictures, DoubleFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {":/img/icons.png", ":/img/icons@2x.png"},
      {"/opt/caminal18_19/mapa", "/opt/caminal18_19/mapa@2x"},   // data pictures have no extension
      {"/home/a.b/caminal18_19/mapac", "/home/a.b/caminal18_19/mapac@2x"},  // a dot in a folder
      {"chica.bmp", "chica@2x.bmp"},
  };
  for (const auto& [single, doubled] : cases)
    EXPECT_EQ(kit::DoubleSizePath(QString::fromUtf8(single)), QString::fromUtf8(doubled)) << single;
}

TEST(DoubleSizePictures, ImageListFramesTakeTheSingleFramesRoomAtEitherSize) {
  for (const Double d : {Double::Present, Double::WrongSize}) {
    FixtureDir dir;
    const QString path = QString::fromStdString(WritePicture(dir, "strip", QSize(3 * 8, 10), d));
    for (const qreal ratio : {1.0, 2.0}) {
      // Three 8 x 10 frames, and a fourth the strip lacks (drawn as a disc at single size).
      const std::vector<QPixmap> frames = kit::LoadImageStrip(path, 8, 10, 4, ratio);
      ASSERT_EQ(frames.size(), 4u);
      const qreal expected = ratio > 1 && d == Double::Present ? 2.0 : 1.0;
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kit::LogicalSize(frames[static_cast<size_t>(i)]), QSize(8, 10)) << "frame " << i;
        EXPECT_EQ(frames[static_cast<size_t>(i)].devicePixelRatio(), expected) << "frame " << i << " at ratio " << ratio;
      }
      EXPECT_EQ(kit::LogicalSize(frames[3]), QSize(8, 10));
    }
  }
}
