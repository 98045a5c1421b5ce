// The bridges screen, a companion of the degree screen with three panels: the degrees whose
// cut-off mark reached a chosen level at some university, the weighting documents of the public
// universities, and the information pages (access exams, universities, grants, residences) with a
// scrolling banner. Each panel returns to the degree screen.
#pragma once

#include <QWidget>
#include <functional>

#include "pasarelaFP/bridges_model.h"
#include "principal/app_context.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QTimer;

// What the screen does outside itself; tests replace it.
struct BridgesHooks {
  // Opens a document or a web address with the desktop's default handler.
  std::function<bool(const QString&)> open;
};

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(AppContext& ctx, BridgesHooks hooks = {}, QWidget* parent = nullptr);

  // Called by the degree screen before it shows this one.
  Q_INVOKABLE void OpenCutOffPanel();
  Q_INVOKABLE void OpenWeightingPanel();
  Q_INVOKABLE void OpenInformationEntry(int entry);

  // The rows of the cut-off grid L, as last built.
  const std::vector<bridges::CutOffRow>& CutOffRows() const { return rows_; }

  QFrame* PanelCorte;
  QLabel* Imagecorte;
  QLabel* LabelCorteSelecti;
  QLabel* LabelCorte1;
  QLabel* LabelCorte2;
  QLabel* LabelCorte3;
  QLabel* LabelTotal;
  QLabel* LabelMasde;
  QLabel* LabelAvisoCorte;  // says the marks are illustrative
  QPushButton* Buttoncorte6;
  QPushButton* Buttoncorte7;
  QPushButton* ButtonCorte8;
  QPushButton* BotCerrar3;
  QTableWidget* L;
  QTableWidget* listcalc;

  QFrame* PanelPonderacion;
  QLabel* ImagePonderacion;
  QFrame* PanelPonderacion2;
  QLabel* LabelPondera1;
  QLabel* LabelUni2;
  QLabel* LabelUnis;
  QPushButton* Botcerrar4;
  QListWidget* ListUnis;

  QFrame* Panelinfo;
  QFrame* Panelinfotop;
  QLabel* Labelinfo;
  QComboBox* ComboInfo;
  QPushButton* ButtonRetroN;
  QTextBrowser* WebBrowser1;
  QTimer* Timermueve;

 public slots:
  void ThresholdClick(int threshold);
  void LClick(int row);
  void ListUnisDblClick(int row);
  void ComboInfoChange(int item);
  void TimermueveTimer();
  void Close();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  BridgesHooks hooks_;
  std::vector<bridges::CutOffRow> rows_;
};
