// The image lists compiled into the program: every index the screens draw must be in its strip.
#include <gtest/gtest.h>

#include <QImage>

#include "catalog/sprite_pack.h"

static void InitImages() { Q_INIT_RESOURCE(images); }

TEST(ImageLists, StripsHoldEveryIndexTheScreensUse) {
  InitImages();
  struct Case {
    const char* resource;
    QSize frame;
    int highestIndexUsed;
  };
  const Case cases[] = {
      {":/img/icons.png", {30, 30}, 44},         // family icons 0-42, the back row 43, GM area 6
      {":/img/branches.png", {40, 40}, 6},       // branches 0-5, the neutral chart picture 6
      {":/img/degree_list.png", {16, 16}, 5},    // bullet 3, place 5
      {":/img/door.png", {140, 80}, 4},          // index 4 fully open
      {":/img/walker.png", {48, 72}, 7},         // eight walking frames
      {":/img/helpgirl.png", {48, 72}, 7},
      {":/img/pilot.png", {48, 72}, 7},
      {":/img/lomce_buttons.png", {28, 28}, 14},
  };
  for (const Case& c : cases) {
    const QString resource = QString::fromUtf8(c.resource);
    const QImage strip(resource);
    ASSERT_FALSE(strip.isNull()) << c.resource;
    EXPECT_EQ(strip.height(), c.frame.height()) << c.resource;
    EXPECT_EQ(strip.width() % c.frame.width(), 0) << c.resource << ": not a whole number of frames";
    EXPECT_GE(strip.width() / c.frame.width(), c.highestIndexUsed + 1) << c.resource;

    // The double-size strip for enlarged displays: exactly twice the size, cut into frames of
    // ratio 2 that take the single frame's room.
    const QString doubleName = resource.left(resource.size() - 4) + QStringLiteral("@2x.png");
    QImage doubled(doubleName);
    ASSERT_FALSE(doubled.isNull()) << c.resource << ": no double-size strip";
    EXPECT_EQ(doubled.size(), strip.size() * 2) << c.resource;
    doubled.setDevicePixelRatio(2.0);

    for (const QImage* s : {&strip, static_cast<const QImage*>(&doubled)}) {
      const QImage last = catalog::StripFrame(*s, c.frame.width(), c.highestIndexUsed);
      ASSERT_EQ(last.size(), c.frame * s->devicePixelRatio()) << c.resource;
      EXPECT_EQ(last.deviceIndependentSize(), QSizeF(c.frame)) << c.resource;
      EXPECT_EQ(last.devicePixelRatio(), s->devicePixelRatio()) << c.resource;
      // the last frame is drawn, not an empty slot
      bool painted = false;
      for (int y = 0; y < last.height() && !painted; ++y) {
        for (int x = 0; x < last.width() && !painted; ++x) painted = qAlpha(last.pixel(x, y)) > 0;
      }
      EXPECT_TRUE(painted) << c.resource << " at ratio " << s->devicePixelRatio();
      EXPECT_TRUE(catalog::StripFrame(*s, c.frame.width(), s->width() / last.width()).isNull())
          << c.resource << ": one past the last frame";
    }
  }
}

TEST(ImageLists, SinglePicturesAreCompiledIn) {
  InitImages();
  for (const char* name : {"bubble", "heli_small", "arrow_assistant", "lomce_prev", "lomce_next", "lomce_back",
                           "lomce_wall"}) {
    const QImage single(QStringLiteral(":/img/%1.png").arg(QLatin1String(name)));
    EXPECT_FALSE(single.isNull()) << name;
    EXPECT_EQ(QImage(QStringLiteral(":/img/%1@2x.png").arg(QLatin1String(name))).size(), single.size() * 2)
        << name << ": the double-size file";
  }
}
