// One frame of the walk-through at 1024 x 768, drawn offscreen with the figure walking: the
// screen's own QPainter pass over the sorted pictures, against the same pictures held as items
// of a QGraphicsScene and rendered through it. The frame timer fires every 33 ms; a frame should
// take a small part of that.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <memory>

#include "animacion/scene_view.h"
#include "catalog/text_table.h"

using namespace animacion;

namespace {

struct ShippedArt {
  catalog::RecordingReporter reporter;
  catalog::TextTable table;
  catalog::ScreenTexts texts;
  std::optional<SceneArt> art;

  ShippedArt() {
    bool abort = false;
    if (!table.Read(CAMINAL_DATA_DIR "cas/textos", reporter, abort)) return;
    texts.Fill(table);
    QImage tile(QStringLiteral(CAMINAL_DATA_DIR "parte"));
    art = LoadSceneArt(CAMINAL_DATA_DIR "segdxg1.DXG", CAMINAL_DATA_DIR "vector.DXG",
                       [this](int n) { return texts.Line(n); }, 0, tile, nullptr);
  }
};

// Widgets (for the graphics scene) need a QApplication; offscreen is enough.
bool EnsureApplication() {
  if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  return true;
}

ShippedArt& Shipped() {
  static ShippedArt shipped;
  return shipped;
}

// The figure walking to and fro along the middle corridor, in front of the doors.
void Walk(Building& b, int& n) {
  if (n++ % 90 == 0) b.ClickFloor(QPointF(n % 180 < 90 ? 900 : 120, 384), QSizeF(1024, 768));
  b.Advance(kFrameMs);
}

Building Walker() {
  Building b;
  b.ClickFloor(QPointF(512, 384), QSizeF(1024, 768));
  b.PlaceFigure({-200, -400});
  return b;
}

void BM_WalkThroughFramePainter(benchmark::State& state) {
  EnsureApplication();
  const ShippedArt& shipped = Shipped();
  if (!shipped.art) {
    state.SkipWithError("the shipped sprite files did not load");
    return;
  }
  QImage frame(1024, 768, QImage::Format_ARGB32_Premultiplied);
  Building b = Walker();
  FrameState s;
  s.bubble = {QStringLiteral("Estas puertas abren los"), QStringLiteral("cuestionarios: conoce"),
              QStringLiteral("tus cualidades, intereses"), QStringLiteral("y profesiones.")};
  int n = 0;
  for (auto _ : state) {
    Walk(b, n);
    QPainter p(&frame);
    RenderFrame(p, QSizeF(1024, 768), b, *shipped.art, s);
    p.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}

void BM_WalkThroughFrameGraphicsScene(benchmark::State& state) {
  if (!EnsureApplication()) {
    state.SkipWithError("a QGuiApplication without widgets is already running");
    return;
  }
  const ShippedArt& shipped = Shipped();
  if (!shipped.art) {
    state.SkipWithError("the shipped sprite files did not load");
    return;
  }
  const SceneArt& art = *shipped.art;
  QGraphicsScene scene;
  scene.setItemIndexMethod(QGraphicsScene::NoIndex);
  auto add = [&](const QPixmap& pm, const QPointF& at, int z) {
    auto* item = scene.addPixmap(pm);
    item->setPos(at);
    item->setZValue(z);
    return item;
  };
  QGraphicsRectItem* floor = scene.addRect(QRectF(-2000, -2000, 5000, 5000), Qt::NoPen, QBrush(art.Pic("background")));
  floor->setZValue(-2);
  for (const Placement& p : Scenery())
    add(p.sign >= 0 ? art.Sign(static_cast<size_t>(p.sign)) : art.Pic(p.picture), p.pos, p.z);
  std::vector<QGraphicsPixmapItem*> doors, torches;
  for (const DoorInfo& d : Doors()) doors.push_back(add(art.Pic(d.picture), d.pos, 2));
  for (const QPointF& t : Torches()) torches.push_back(add(art.Pic("antorcha"), t, 6));
  QGraphicsPixmapItem* figure = add(art.Pic("mandown01"), {0, 0}, 2);
  QGraphicsPixmapItem* bubble = add(art.Pic("bocadillo"), {0, 0}, 8);

  QImage frame(1024, 768, QImage::Format_ARGB32_Premultiplied);
  Building b = Walker();
  int n = 0;
  for (auto _ : state) {
    Walk(b, n);
    figure->setPixmap(art.Pic(b.FigurePictureName()));
    figure->setPos(b.Figure());
    bubble->setPos(b.Figure() + QPointF(60, -30));
    const int torch = b.TorchFrame(art.Frames("antorcha"));
    for (auto* t : torches) t->setPixmap(art.Pic("antorcha", torch));
    QPainter p(&frame);
    const QPointF offset = b.ViewOffset(QSizeF(1024, 768));
    scene.render(&p, QRectF(0, 0, 1024, 768), QRectF(-offset, QSizeF(1024, 768)));
    p.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}

}  // namespace

BENCHMARK(BM_WalkThroughFramePainter)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WalkThroughFrameGraphicsScene)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
