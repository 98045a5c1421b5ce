// The degree statistics screen: three bar charts about university studies by branch of knowledge
// (enrolment, academic performance, employment), with buttons to documents of the data folder and
// a link to the ministry's statistics. Opened from the degree screen and back to it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "est_grados/degree_stats.h"
#include "principal/app_context.h"

class QFrame;
class QLabel;
class QPushButton;

struct DegreeStatsHooks {
  // Opens a document or a web address with the desktop's default handler.
  std::function<bool(const QString&)> open;
};

class TFormEstGra : public QWidget {
  Q_OBJECT
 public:
  explicit TFormEstGra(AppContext& ctx, DegreeStatsHooks hooks = {}, QWidget* parent = nullptr);

  estgra::Chart CurrentChart() const { return chart_; }
  const estgra::ChartView& View() const { return view_; }

  QPushButton* ButtonRetroEsta;
  QPushButton* ButtonMatricula;
  QPushButton* ButtonDific;
  QPushButton* ButtonTrabajo;
  QFrame* PanelEst1;
  QWidget* chart1;
  QLabel* LabelEst1;
  QLabel* LabelEst2;
  QLabel* LabelWeb;
  QLabel* LabelPDF;
  QPushButton* ButtonMas1;
  QPushButton* ButtonMas2;
  QPushButton* ButtonMas3;
  QPushButton* ButtonMas21;
  QPushButton* ButtonMas22;
  QPushButton* ButtonMas31;
  QPushButton* ButtonMas32;

  // The icons beside the rows (the degree screen's branch pictures and the neutral one).
  std::vector<QPixmap> Icons;

 public slots:
  void ShowChart(estgra::Chart chart);
  void ButtonRetroEstaClick();
  void OpenDocument(estgra::Doc doc);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintChart(QWidget* box);
  QPushButton* DocButton(estgra::Doc doc) const;

  AppContext& ctx_;
  DegreeStatsHooks hooks_;
  estgra::Chart chart_ = estgra::Chart::None;
  estgra::ChartView view_;
};
