#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "catalog/cp1252.h"
#include "maps/map_fixture.h"
#include "support/temp_files.h"
#include "principal/shared_data.h"
#include "widgets/map_view.h"

namespace {

struct MapViewTest : ::testing::Test {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  QWidget screen;

  void SetUp() override {
    // Region 2 (Aragón) at (10, 10) and (281, 196); nothing at (11, 10).
    ASSERT_FALSE(data.regions.Build(CommunityGridFile({{10, 10, 2}, {281, 196, 2}, {12, 10, 25}})));
    QImage sea(281, 196, QImage::Format_RGB32);
    sea.fill(QColor(0, 169, 251));
    data.mapa = sea;
    screen.resize(500, 400);
  }

  std::unique_ptr<MapView> Make() {
    auto view = std::make_unique<MapView>(data, catalog::MapId::Communities, &screen);
    view->move(20, 30);
    view->SetRegionNames([](int region) {
      return region == 2 ? catalog::ToCp1252(QStringLiteral("Aragón     ")) : std::string("Otra");
    });
    return view;
  }

  // The regions a view signals as clicked.
  static std::shared_ptr<std::vector<int>> Clicks(MapView* view) {
    auto clicks = std::make_shared<std::vector<int>>();
    QObject::connect(view, &MapView::RegionClicked, [clicks](int r) { clicks->push_back(r); });
    return clicks;
  }

  static void Move(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  static void Click(QWidget* w, QPoint p) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

}  // namespace

TEST_F(MapViewTest, HoverNamesTheRegionAndIgnoresPositionsOutsideTheGrid) {
  auto view = Make();
  QLabel* label = view->PanelMapa();
  EXPECT_EQ(label->parentWidget(), &screen) << "the label lives on the screen, so it can pass the map's edge";

  Move(view.get(), {10, 10});
  EXPECT_EQ(data.currentRegion, 2);
  EXPECT_EQ(label->text(), QStringLiteral("Aragón"));
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->geometry().topLeft(), QPoint(30, 40));
  EXPECT_EQ(label->width(), 115);
  EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);

  // (0, y) and positions past the picture leave everything as it was, even the label's place.
  for (QPoint p : {QPoint(0, 50), QPoint(50, 0), QPoint(282, 50), QPoint(50, 197)}) {
    Move(view.get(), p);
    EXPECT_EQ(data.currentRegion, 2);
    EXPECT_EQ(label->text(), QStringLiteral("Aragón"));
    EXPECT_EQ(label->geometry().topLeft(), QPoint(30, 40));
  }

  // The largest accepted position reads the last value of the last row.
  Move(view.get(), {281, 196});
  EXPECT_EQ(data.currentRegion, 2);
  EXPECT_EQ(label->geometry().topLeft(), QPoint(301, 226));

  // A pixel without region, or a number the map does not have: empty label, default cursor.
  for (QPoint p : {QPoint(11, 10), QPoint(12, 10)}) {
    Move(view.get(), p);
    EXPECT_EQ(label->text(), QString());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
  }
  EXPECT_EQ(data.currentRegion, 25);
}

TEST_F(MapViewTest, LabelWidthAndOffsetFollowTheScreen) {
  auto view = Make();
  view->SetHoverLabelOffset({0, 130});
  data.hoverLabelWidth = 250;
  Move(view.get(), {10, 10});
  EXPECT_EQ(view->PanelMapa()->geometry().topLeft(), QPoint(10, 140));
  EXPECT_EQ(view->PanelMapa()->width(), 250);
}

TEST_F(MapViewTest, ClickSignalsTheRegionOfTheLastAcceptedHoverOnly) {
  auto view = Make();
  auto clicked = Clicks(view.get());

  Move(view.get(), {10, 10});
  Click(view.get(), {10, 10});
  EXPECT_EQ(*clicked, std::vector<int>{2});

  // From a region onto a pixel without region: nothing happens.
  Move(view.get(), {11, 10});
  Click(view.get(), {11, 10});
  EXPECT_EQ(*clicked, std::vector<int>{2});

  // A click where the hover was ignored acts on the last accepted region.
  Move(view.get(), {10, 10});
  Move(view.get(), {0, 10});
  Click(view.get(), {0, 10});
  EXPECT_EQ(*clicked, (std::vector<int>{2, 2}));

  // Another map widget reads the same shared region.
  auto other = Make();
  auto otherClicked = Clicks(other.get());
  Click(other.get(), {200, 100});
  EXPECT_EQ(*otherClicked, std::vector<int>{2});
}

TEST_F(MapViewTest, StarsAreDrawnIntoThePictureAndThePulseContinuesOnAnotherMap) {
  const QColor sea(0, 169, 251);
  const QColor navy(0, 0, 128);
  data.starHighlight[7] = true;  // Castilla-La Mancha (128, 108)
  auto first = Make();
  auto second = Make();
  first->PulseStarsTick();
  first->PulseStarsTick();
  EXPECT_EQ(data.pulseX, 2);
  EXPECT_NE(first->Picture().pixelColor(128, 108), sea) << "the marker is drawn into the picture";
  EXPECT_EQ(first->Picture().pixelColor(128, 112), sea);

  // The second map goes on from radius 2: its first tick draws radius 3, a box of 6 pixels.
  second->PulseStarsTick();
  EXPECT_EQ(data.pulseX, 0);
  EXPECT_EQ(second->Picture().pixelColor(128, 110), QColor(Qt::black)) << "fresh canvas: black pen";
  EXPECT_EQ(second->Picture().pixelColor(128, 112), sea);
  EXPECT_EQ(second->Picture().pixelColor(128, 104), sea);

  // Once round: radius 3 comes out navy with a white rim.
  second->PulseStarsTick();
  second->PulseStarsTick();
  second->PulseStarsTick();
  EXPECT_EQ(data.pulseX, 0);
  EXPECT_EQ(second->Picture().pixelColor(128, 108), navy);
  EXPECT_EQ(second->Picture().pixelColor(128, 105), QColor(Qt::white));

  second->RestorePicture();
  EXPECT_EQ(second->Picture().pixelColor(128, 108), sea) << "a clean copy erases the markers";
}

TEST_F(MapViewTest, TheStarTimerTicksEvery200Milliseconds) {
  auto view = Make();
  data.starHighlight[1] = true;
  QEventLoop loop;
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  // Watches the shared counter until the second tick has run.
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (data.pulseX == 2) loop.quit();
  });
  QElapsedTimer clock;
  clock.start();
  view->StartStars();
  watch.start();
  EXPECT_TRUE(view->StarsRunning());
  loop.exec();
  view->StopStars();
  EXPECT_FALSE(view->StarsRunning());
  EXPECT_EQ(data.pulseX, 2);
  EXPECT_GE(clock.elapsed(), 380) << "two ticks take at least 400 ms";
}

namespace {

// The community map on an enlarged display: a double-size picture (or none, or one that does not
// fit) in a data folder of its own, and the map drawn into a picture of device pixel ratio 2, as
// the window's backing store is there.
struct EnlargedMapTest : MapViewTest {
  FixtureDir folder;
  const QColor land{200, 120, 40};

  // The single-size map is a file of the folder, as start-up opens it: its double-size file is
  // looked for beside it.
  void SetUp() override {
    MapViewTest::SetUp();
    const QString single = QString::fromStdString(folder.Path("mapa"));
    ASSERT_TRUE(data.mapa.Get().save(single, "BMP"));
    ASSERT_TRUE(data.mapa.Open(single, reporter));
    data.dataRoot = folder.Root();
  }

  void WriteDoubleSize(QSize size) {
    QImage doubled(size, QImage::Format_RGB32);
    doubled.fill(land);
    ASSERT_TRUE(doubled.save(QString::fromStdString(folder.Path("mapa@2x")), "BMP"));
  }

  // What the screen shows of the map, in device pixels.
  static QImage Shown(MapView* view, qreal ratio) {
    QImage target(view->size() * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::black);
    view->render(&target);
    return target;
  }
};

}  // namespace

TEST_F(EnlargedMapTest, TheDoubleSizePictureIsDrawnOnlyWhenItFits) {
  struct Case {
    const char* what;
    QSize file;  // empty: no file
    qreal ratio;
    bool doubled;
    bool cutShort = false;  // the file loses its second half
  };
  const Case cases[] = {
      {"fitting file, ratio 2", {562, 392}, 2.0, true},
      {"fitting file, ratio 1.25", {562, 392}, 1.25, true},
      {"fitting file, ratio 1", {562, 392}, 1.0, false},
      {"no file", {}, 2.0, false},
      {"one pixel short", {561, 392}, 2.0, false},
      {"the single size", {281, 196}, 2.0, false},
      {"cut short after its header", {562, 392}, 2.0, false, true},
  };
  for (const Case& c : cases) {
    const QString file = QString::fromStdString(folder.Path("mapa@2x"));
    QFile::remove(file);
    if (!c.file.isEmpty()) WriteDoubleSize(c.file);
    if (c.cutShort) QFile(file).resize(QFileInfo(file).size() / 2);
    data.dataRoot = folder.Root();
    auto view = Make();
    view->resize(view->sizeHint());
    EXPECT_EQ(view->sizeHint(), QSize(281, 196)) << c.what;
    const QImage shown = Shown(view.get(), c.ratio);
    EXPECT_EQ(view->Picture().devicePixelRatio(), c.doubled ? 2.0 : 1.0) << c.what;
    EXPECT_EQ(view->Picture().deviceIndependentSize(), QSizeF(281, 196)) << c.what;
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.doubled ? land : QColor(0, 169, 251)) << c.what;
  }
}

TEST_F(EnlargedMapTest, MarkersAndClicksKeepToTheRegionGridOnTheDoubleSizePicture) {
  WriteDoubleSize({562, 392});
  data.dataRoot = folder.Root();
  auto view = Make();
  view->resize(view->sizeHint());
  Shown(view.get(), 2.0);
  ASSERT_EQ(view->Picture().devicePixelRatio(), 2.0);

  // Clicks come in screen (single-size) positions and go through the grid as before: (10, 10) is
  // Aragón, and the grid value at the double picture's pixel of it, (20, 20), would be Asturias.
  ASSERT_FALSE(data.regions.Build(CommunityGridFile({{10, 10, 2}, {20, 20, 3}, {5, 5, 4}})));
  auto clicked = Clicks(view.get());
  for (QPoint p : {QPoint(10, 10), QPoint(11, 10), QPoint(5, 5), QPoint(20, 20)}) {
    Move(view.get(), p);
    Click(view.get(), p);
  }
  EXPECT_EQ(*clicked, (std::vector<int>{2, 4, 3}));

  // A star marker lands at its single-size place, drawn at the double size: Castilla-La Mancha's
  // star at (128, 108) is the double picture's (256, 216).
  data.starHighlight[7] = true;
  view->PulseStarsTick();
  view->PulseStarsTick();
  const QImage& picture = view->Picture();
  EXPECT_NE(picture.pixelColor(256, 216), land) << "the marker";
  EXPECT_EQ(picture.pixelColor(256, 226), land) << "outside the marker";
  EXPECT_EQ(picture.pixelColor(128, 108), land) << "not at the single-size position";
  view->RestorePicture();
  Shown(view.get(), 2.0);
  EXPECT_EQ(view->Picture().pixelColor(256, 216), land) << "a restore erases the markers";
}
