// Pictures on an enlarged display: cutting an image list into frames from its single-size strip
// (ratio 1) or its double-size one (ratio 2), and decoding a double-size map the first time a map
// is drawn on such a display.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "widgets/picture_scaling.h"
#include "widgets/screen_kit.h"

static void InitBenchImages() { Q_INIT_RESOURCE(images); }

namespace {

bool EnsureApplication() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
  InitBenchImages();
  return true;
}

// The 45 icons of the FP screens, as each of them loads them.
void BM_ImageListFrames(benchmark::State& state) {
  EnsureApplication();
  const qreal ratio = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    const std::vector<QPixmap> frames = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 45, ratio);
    benchmark::DoNotOptimize(frames.data());
  }
}
BENCHMARK(BM_ImageListFrames)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The community map's double-size picture: header check and decoding.
void BM_MapDoubleSizeDecode(benchmark::State& state) {
  EnsureApplication();
  const QString path = QStringLiteral(CAMINAL_DATA_DIR "mapa");
  for (auto _ : state) {
    const QImage picture = kit::LoadDoubleSize(path, QSize(281, 196));
    if (picture.isNull()) state.SkipWithError("no double-size map in the data folder");
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_MapDoubleSizeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
