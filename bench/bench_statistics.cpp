// The studies-versus-jobs charts on the shipped data: opening each chart (for the centres chart,
// counting every centre's titles across the four centre lists) and repainting a chart as each
// animation tick does.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "catalog/university_data.h"
#include "estadistica/charts_model.h"
#include "estadistica/estadisticas.h"

namespace {

struct ShippedCharts {
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  std::unique_ptr<catalog::UniversityData> u = std::make_unique<catalog::UniversityData>();
  estadistica::ChartFiles files;
  std::vector<QPixmap> icons;
  bool ok = false;

  ShippedCharts() {
    const std::string root = CAMINAL_DATA_DIR;
    if (!QFileInfo::exists(QString::fromStdString(root + "fami_estad.txt"))) return;
    for (int s = 1; s <= 4; ++s)
      if (auto n = readers.ReadListFile(root + "lu" + std::to_string(s), u->centres[static_cast<size_t>(s)], 60))
        u->centreCounts[static_cast<size_t>(s)] = *n;
    try {
      catalog::ReadPlaceSections(readers, root + "datluggsphp", u->centreCounts, u->fpPlaces);
    } catch (...) {
      return;
    }
    ok = estadistica::ReadChartFiles(root + "cas/", root, reporter, abortStart, files) && !abortStart;
    for (int i = 0; i < 44; ++i) {
      QPixmap icon(30, 30);
      icon.fill(QColor::fromHsv(i * 8, 160, 200));
      icons.push_back(icon);
    }
  }
};

// Painting needs a GUI application (offscreen is enough); a widgets one, since other benchmarks of
// the same run draw through widget classes.
void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

ShippedCharts& Data() {
  EnsureApplication();
  static ShippedCharts shipped;
  return shipped;
}

void BM_OpenCentresChart(benchmark::State& state) {
  ShippedCharts& s = Data();
  if (!s.ok) return state.SkipWithError("the shipped chart files are not in the data folder");
  estadistica::ChartsModel m(s.files);
  for (auto _ : state) {
    m.OpenCentres(61, s.u->fpPlaces);
    benchmark::DoNotOptimize(m.Value(61));
  }
}
BENCHMARK(BM_OpenCentresChart)->Unit(benchmark::kMicrosecond);

void BM_OpenStudentsChart(benchmark::State& state) {
  ShippedCharts& s = Data();
  if (!s.ok) return state.SkipWithError("the shipped chart files are not in the data folder");
  estadistica::ChartsModel m(s.files);
  for (auto _ : state) benchmark::DoNotOptimize(m.OpenStudents(16));
}
BENCHMARK(BM_OpenStudentsChart)->Unit(benchmark::kMicrosecond);

void BM_OpenComparisonChart(benchmark::State& state) {
  ShippedCharts& s = Data();
  if (!s.ok) return state.SkipWithError("the shipped chart files are not in the data folder");
  estadistica::ChartsModel m(s.files);
  for (auto _ : state) benchmark::DoNotOptimize(m.OpenComparison(16));
}
BENCHMARK(BM_OpenComparisonChart)->Unit(benchmark::kMicrosecond);

// One repaint of a chart's paint box, as on every scroll and animation tick.
void Repaint(benchmark::State& state, estadistica::Chart chart) {
  ShippedCharts& s = Data();
  if (!s.ok) return state.SkipWithError("the shipped chart files are not in the data folder");
  estadistica::ChartsModel m(s.files);
  QSize size(790, 484);
  if (chart == estadistica::Chart::Centres) m.OpenCentres(61, s.u->fpPlaces);
  else if (chart == estadistica::Chart::Students) m.OpenStudents(16);
  else {
    m.OpenComparison(16);
    size = QSize(830, 512);
  }
  m.Tick();
  QImage box(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter p(&box);
    estadistica::PaintChart(p, m, s.icons, size);
  }
}
void BM_RepaintCentresChart(benchmark::State& state) { Repaint(state, estadistica::Chart::Centres); }
void BM_RepaintStudentsChart(benchmark::State& state) { Repaint(state, estadistica::Chart::Students); }
void BM_RepaintComparisonChart(benchmark::State& state) { Repaint(state, estadistica::Chart::Comparison); }
BENCHMARK(BM_RepaintCentresChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintStudentsChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintComparisonChart)->Unit(benchmark::kMicrosecond);

}  // namespace
