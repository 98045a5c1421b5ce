// The Grado Superior screen: the start panel with its three buttons, the family groups, families
// and titles of fp, the title menu of seven buttons (where to study, requirements, modules,
// access, the title sheet, another title, the charts), the maps of Spain, Catalonia and Madrid
// with the centres of a community, province, town, comarca or Madrid area at one or all levels,
// the places sheet and the way back.
//
// Everything it shows comes from superior/superior_model.h; the place searches are the shared FP
// ones (catalog/fp_places.h) and the charts are the statistics screen's.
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

#include "principal/app_context.h"
#include "superior/superior_model.h"

class CentreGrid;
class CommunityChoicePanel;
class MapView;

// What the screen does outside itself; tests replace them.
struct SuperiorScreenHooks {
  // Prints a sheet of entries 0..n with the bold list in three columns, fixed pitch. False when
  // nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, catalog::BoldLines& bold)> print;
  // Opens a web address with the desktop's default handler.
  std::function<bool(const QString&)> openUrl;
  // Asked when the window is closed; true ends the program. Default: the exit question.
  std::function<bool()> confirmExit;
};

class TForm8 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = SuperiorScreenHooks;

  explicit TForm8(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);
  // What creating this screen loads into the shared data (the comarcas, the Madrid areas and the
  // FP Básica tables, once for every FP screen), reporting a damaged file.
  static void LoadSharedData(AppContext& ctx);
  ~TForm8() override;

  const superior::SuperiorModel& model() const { return model_; }
  int FontAdjust() const { return ctx_.data.fontSizeAdjust; }

  // The main menu's door (and the assistant): the start panel.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // Another screen (the catalogue of titles) opens a title of fp: the title's menu, as a title
  // picked from a centre grid. The back button then returns there. False for a line that is no
  // title.
  Q_INVOKABLE bool OpenTitle(int title);
  // The search: a title with its menu, or a town's centres at every level (`what` a
  // catalog::SearchOpen). False when the item is not one of this screen's. The back button then
  // returns to the search first.
  Q_INVOKABLE bool EnterAtItem(int what, int item, int extra);

  // ---- controls
  QWidget* degradeini;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QLabel* LabelFP1;
  QFrame* PanelFP;
  QPushButton* MenuFP1;
  QPushButton* MenuFP2;
  QPushButton* menuFP3;
  QListWidget* ListPreFam;
  QLabel* Labeltitulo;
  QListWidget* ListTitFP;
  QFrame* PanelFpTit;
  std::array<QPushButton*, superior::kMenuButtons> MenuFpTit{};  // MenuFpTit1..6, MenuFPTitEst
  QFrame* PanelEstadistica;
  QPushButton* ButtonEstad1;
  QPushButton* ButtonEstad2;
  QPushButton* ButtonEstad3;
  QLabel* PanelSelTit;
  QLabel* PanelCarSel;
  QFrame* PanelSel;
  QListWidget* listSelFP;
  CentreGrid* reja;
  QFrame* PanelEstrellas;
  MapView* mapa;
  MapView* mapac;
  MapView* mapam;
  QListWidget* listBarcelona;
  QPushButton* BotCerrar;
  QListWidget* ListSelLugFP;
  CommunityChoicePanel* PanelImp;
  QPushButton* BotRetrocederFP;
  QPushButton* BotImprimir;
  QPushButton* BotInternetC;
  QPushButton* botTodaFP;
  QLabel* PanelIlustrativo;  // the note that the centres are illustrative
  QTimer TimerParpadeo;  // 200 ms: the chosen title blinks

  // The main menu's icon list (30 x 30) and the list icons of the degree screen (16 x 16).
  std::vector<QPixmap> ImageListIconos;
  std::vector<QPixmap> ImageList1;

 public slots:
  void MenuFP1Click();
  void MenuFP2Click();
  void menuFP3Click();
  void ListPreFamMouseDown(int row);
  void ListTitFPClick(int row);
  void MenuFpTitClick(int button);
  void ButtonEstadClick(int button);
  void mapaClick(int region);
  void mapacClick(int comarca);
  void mapamClick(int region);
  void listBarcelonaClick(int entry);
  void BotCerrarClick();
  void ListSelLugFPClick(int row);
  void botTodaFPMouseUp();
  void BotInternetCMouseUp();
  void rejaDblClick(int row);
  void BotImprimirClick();
  void BotRetrocederFPClick();
  void TimerParpadeoTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void Apply();
  void Do(superior::Effect effect);
  void PrintLastSheet();
  int PickedPlace() const;
  QString Text(int line) const { return ctx_.data.Text(line); }
  std::string Raw(int line) const;

  AppContext& ctx_;
  Hooks hooks_;
  superior::SuperiorModel model_;
  bool entered_ = false;
  bool openedAtItem_ = false;  // shown by the search: the back button returns there
};
