// The statistics screen opened from the Grado Superior screen: how many centres teach each Grado
// Superior title, the students' share of each professional family, and each family's share of
// students against its share of jobs. Each chart scrolls (scroll bar and wheel), puts the
// student's title or family in view and grows its bar.
//
// The screen reads fp, familias and fami_estad.txt when it is created; the charts themselves are
// estadistica/charts_model.h.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "estadistica/charts_model.h"
#include "principal/app_context.h"

class QPainter;

// What the screen does outside itself; tests replace it.
struct StatisticsScreenHooks {
  // Opens a web address with the desktop's default handler.
  std::function<bool(const QString&)> openUrl;
};

namespace estadistica {

// The address of the observatory page the link opens.
inline constexpr const char* kObservatoryPage = "https://www.sepe.es/HomeSepe/que-es-el-sepe/observatorio.html";

// Paints the active chart of `model` on a box of the given size: the panel colour, then the rows
// with their names, icons, bars, lines, boxes and values.
void PaintChart(QPainter& p, const ChartsModel& model, const std::vector<QPixmap>& icons, QSize size);

}  // namespace estadistica

class TEstadisticas : public QWidget {
  Q_OBJECT
 public:
  using Hooks = StatisticsScreenHooks;

  // The chart files creating this screen reads, missing ones reported (the start-up then ends at
  // the next check).
  static std::shared_ptr<estadistica::ChartFiles> LoadChartFiles(AppContext& ctx);
  // `files`: the chart files when they were read already (at the screen's place in the start-up
  // order); nullptr reads them now.
  explicit TEstadisticas(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr,
                         std::shared_ptr<estadistica::ChartFiles> files = nullptr);

  const estadistica::ChartsModel& model() const { return model_; }
  const estadistica::ChartFiles& files() const { return files_; }

  // Set by the Grado Superior screen before it opens a chart: the title's line in fp and its
  // family (5 when the title has none).
  int CurrentTitle = 2;
  int CurrentFamily = 5;

  // ---- controls
  QWidget* degradeEst;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QLabel* LabelEst1;
  QLabel* LabelEst2;
  QFrame* PanelEst1;
  QWidget* chart1;
  QScrollBar* ScrollBar1;
  QFrame* PanelEst2;
  QWidget* Chart2;
  QScrollBar* ScrollBar2;
  QLabel* LabelVerde;
  QLabel* LabelRojo;
  QLabel* LabelExplica1;
  QLabel* LabelExplica2;
  QLabel* LabelExplica3;
  QLabel* LabelIlustrativo;
  QLabel* LabelInfo2;
  QPushButton* ButtonRetroEsta;
  QTimer Timer1;  // 200 ms: the growing bar of chart1
  QTimer Timer2;  // 100 ms: the growing bar of Chart2

  // The main menu's icon list (30 x 30): the family icons.
  std::vector<QPixmap> ImageListIconos;

 public slots:
  // The three charts, on the current title or family.
  void labelEstad1Click();
  void labelEstad3Click();
  void labelEstad4Click();
  void ButtonRetroEstaClick();
  void LabelInfo2Click();
  void Timer1Timer();
  void Timer2Timer();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowPanel(bool first);
  void SyncScrollBar();
  void ReportBadFigures(const std::vector<estadistica::BadFigure>& bad);
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  std::shared_ptr<estadistica::ChartFiles> preloaded_;  // read before the screen was built
  estadistica::ChartFiles files_;
  estadistica::ChartsModel model_;
  bool syncing_ = false;
};
