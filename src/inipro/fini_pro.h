// The FP Básica screen: the Básica family groups, families and titles of fpba with a title's
// explanation on hover, a chosen title's requirements, modules and jobs, the communities that teach
// it on the map of Spain with the centres of the community clicked and its sheet, the centres of a
// province or town with every Básica title they teach and its sheet, and the way back.
//
// Everything it shows comes from inipro/inipro_model.h; the place searches are the shared FP ones
// (catalog/fp_places.h), read through the screen's own copy of the centre list lu2.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/tables.h"
#include "inipro/inipro_model.h"
#include "principal/app_context.h"

class CentreGrid;
class MapView;

// What the screen does outside itself; tests replace them.
struct IniProScreenHooks {
  // Prints entries 0..n of a sheet with its bold list on one portrait column, fixed pitch, size 10.
  // False when nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, catalog::BoldLines& bold)> print;
  // The warning sound of a community without centres.
  std::function<void()> beep;
};

class TFIniPro : public QWidget {
  Q_OBJECT
 public:
  using Hooks = IniProScreenHooks;

  // What creating this screen reads: the FP Básica tables into the shared data (the first FP screen
  // created loads them for all) and the screen's own copy of lu2. Damage is reported.
  struct OwnLists {
    catalog::ListTable lu2;
    int lu2Count = 0;
  };
  static std::shared_ptr<OwnLists> LoadLists(AppContext& ctx);

  // `lists`: what LoadLists read, when it ran already (at the screen's place in the start-up
  // order); nullptr reads it now.
  explicit TFIniPro(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr, std::shared_ptr<OwnLists> lists = nullptr);
  ~TFIniPro() override;

  const inipro::IniProModel& model() const { return *model_; }
  int FontAdjust() const { return ctx_.data.fontSizeAdjust; }

  // ---- ways in
  // The main menu's door (and the assistant's, and the walk-through's): the list of groups.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // Straight to title `title` of fpba (its title view with the stars), for another screen's link;
  // back from it leaves the screen. False when the number is not a title.
  Q_INVOKABLE bool EnterAtTitle(int title);

  // ---- controls
  QWidget* degradeMapa2;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QLabel* LabelFPIp1;
  QLabel* LabelAno;
  QLabel* PanelSelTit0;
  QListWidget* ListSelFp;
  QPushButton* BotLug;
  QListWidget* ListPreFam;
  QLabel* Labeltitulo;
  QListWidget* ListTitFP;
  QListWidget* ListFPExpli;
  QLabel* PanelSelTit;
  QLabel* PanelCarSel;
  QFrame* panelsel;
  QListWidget* Listsel;
  CentreGrid* reja;
  QFrame* PanelEstrellas;
  MapView* mapa;
  QListWidget* ListSelLugFP;
  QPushButton* BotRequisitos;
  QPushButton* BotAsig;
  QPushButton* BotTra;
  QPushButton* BotImprimir;
  QPushButton* BotRetrocederFP;
  QLabel* PanelIlustrativo;  // the note that the centres are illustrative
  QTimer TimerAyu;           // 200 ms: the invitation over the groups blinks 13 times
  QTimer TimerParpadeo;      // 200 ms: the chosen title blinks

  // The main menu's icon list (30 x 30) and the list icons of the degree screen (16 x 16).
  std::vector<QPixmap> ImageListIconos;
  std::vector<QPixmap> ImageList1;

 public slots:
  void listSelFPMouseMove(int row);
  void ListSelFpMouseUp(int row);
  void ListPreFamMouseDown(int row);
  void ListTitFPMouseMove(int row);
  void ListTitFPMouseUp(int row);
  void BotRequisitosClick();
  void botAsigClick();
  void BotTraClick();
  void BotLugClick();
  void mapaClick(int region);
  void ListSelLugFPClick(int row);
  void BotImprimirClick();
  void BotRetrocederFPClick();
  void TimerAyuTimer();
  void TimerParpadeoTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void Apply();
  void Do(inipro::Effect effect);
  void PrintLastSheet();
  int PickedPlace() const;
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  // The screen's own copy of lu2 (the searches read it for centre list 2).
  catalog::ListTable lu2_;
  int lu2Count_ = 0;
  std::unique_ptr<inipro::IniProModel> model_;
  int ayuTicks_ = 0;
};
