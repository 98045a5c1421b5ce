// The professional certificates screen: the nine groups of professional families, the families of
// a group, the certificates of the family under the mouse (fixed by a click), a certificate's
// requirements, learning hours and description, the printed list of a family's certificates and
// the state employment service's page on certificates. A small help panel with the help figure
// introduces the screen.
//
// The screen loads certifica and certificah when it is created (into SharedData::certificates);
// everything it shows comes from certifiU/certificate_browser.h.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "certifiU/certificate_browser.h"
#include "principal/app_context.h"

// What the screen does outside itself; tests replace them.
struct CertificatesScreenHooks {
  // Prints a sheet: entries 0..n of `lines` with the bold list, proportional font of the given
  // size. False when nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold)> print;
  // Opens a web address with the desktop's default handler.
  std::function<bool(const QString&)> openUrl;
};

class TCertifica : public QWidget {
  Q_OBJECT
 public:
  using Hooks = CertificatesScreenHooks;

  explicit TCertifica(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);
  // What creating this screen loads into the shared data (the certificate files), reporting a
  // damaged file; runs once.
  static void LoadSharedData(AppContext& ctx);

  const certifi::CertificateBrowser& model() const { return model_; }

  // Another screen (the catalogue of titles) opens a certificate (its certifica line): its group,
  // its family fixed and the certificate's details. The back button then returns there. False for
  // a line that is no certificate or that no group lists.
  Q_INVOKABLE bool OpenTitle(int line);

  // ---- controls
  QWidget* degradeMapa2;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QFrame* PanelSelTit0;
  QFrame* PanelSelTit1;
  QFrame* PanelSelTit2;
  QLabel* LabelTit1;
  QLabel* LabelTit2;
  QLabel* LabelTit3;
  QListWidget* ListSelFp;
  QListWidget* ListTitFP;
  QListWidget* ListFPExpli;
  QFrame* PanelResul;
  QLabel* LabelTitulo;
  QLabel* LabelReq;
  QLabel* LabelRequisitos;
  QLabel* LabelHor;
  QLabel* LabelHoras;
  QLabel* LabelHorasNota;  // the hours are approximate
  QLabel* LabelDes;
  QFrame* PanelAyuda;
  QLabel* LabelDatos;  // what is real and what is illustrative
  QLabel* chica;
  std::array<QLabel*, certifi::kHelpLabels> LabelAyu{};
  QPushButton* BotRetrocederFP;
  QPushButton* BotImprimir;
  QPushButton* BotInternet;
  QTimer TimerAyuda;  // 300 ms: the help panel
  QTimer TimerAyu;    // 50 ms: the sliding captions

  // The main menu's icon list (30 x 30) and the help figure's frames.
  std::vector<QPixmap> ImageListIconos;
  std::vector<QPixmap> HelpFrames;

 public slots:
  void FormActivate();
  void ListSelFpMouseMove(int row);
  void ListSelFpMouseUp(int row);
  void ListTitFPMouseMove(int row);
  void ListTitFPMouseUp(int row);
  void ListFPExpliMouseUp(int row);
  void BotRetrocederFPClick();
  void BotImprimirClick();
  void BotInternetMouseUp();
  void TimerAyudaTimer();
  void TimerAyuTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void SetCaptions();
  void ApplyState();
  void FillList(QListWidget* list, const std::vector<std::string>& rows, int rowHeight);
  void PlaceCertificateList();
  void LayOutDetails();
  void Leave();
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  certifi::CertificateBrowser model_;
};
