// The Grado Medio screen: the start view with its three mode buttons brought in by helicopter,
// the family groups, families and titles, a title's requirements, jobs and modules with its
// printed sheet, where it is taught on the maps of Spain, Catalonia and Madrid, what is taught at
// a place, and the Grado Medio questionnaire. The lists and every click's effect are in
// medio/medio_model.h; this widget shows them.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "medio/medio_model.h"
#include "principal/app_context.h"

class QListWidget;
class MapView;
class CentreGrid;
class CommunityChoicePanel;

// What the screen does outside itself; tests replace them.
struct MedioScreenHooks {
  // Prints entries 0..n of `lines` with the bold list: in three columns (PrintSheetColumns) or on
  // one portrait column (PrintSheet, size 10), fixed pitch. False when nothing was printed.
  std::function<bool(catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold)> print;
  // The name dialog (text line 339); no value when it is not answered with yes.
  std::function<std::optional<QString>(const QString& prompt)> askName;
  // Asked when the window is closed; true ends the program.
  std::function<bool()> confirmExit;
  // The warning sound of "next" with nothing selected.
  std::function<void()> beep;
};

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = MedioScreenHooks;

  explicit TForm3(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);
  // What creating this screen loads into the shared data beyond the Grado Medio tables (loaded by
  // the ESO itineraries screen): the comarcas and Madrid areas with their centres' area codes, and
  // the FP Básica tables of the all-levels grid. Whichever FP screen is created first loads them.
  static void LoadSharedData(AppContext& ctx);
  ~TForm3() override;

  // ---- ways in (for the menus, the assistant and the ESO screen)
  // The main menu's door: the start view, with the helicopter on the first visit.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // The search: a Grado Medio title with its menu (`what` a catalog::SearchOpen). False when the
  // item is not one of this screen's. The back button then returns to the search first.
  Q_INVOKABLE bool EnterAtItem(int what, int item, int extra);
  // Straight to the family groups (the assistant's titles button).
  Q_INVOKABLE void EnterTitleList();
  // Another screen (the catalogue of titles) opens a title of fp2: the title with its stars, as
  // picked from the title list. The back button then returns there. False for a line that is no
  // title.
  Q_INVOKABLE bool OpenTitle(int title);
  // Straight to the map of places.
  Q_INVOKABLE void EnterPlaces();
  // The Grado Medio questionnaire (the ESO screen sets StartGMQuestionnaire and shows the screen;
  // calling this shows it too).
  Q_INVOKABLE void startGMQuestionnaire();
  // The helicopter brings the buttons in on the next showing.
  void SetFirstVisit(bool first) { firstVisit_ = first; }

  medio::MedioModel& Model() { return *model_; }
  medio::GmQuestionnaireFlow& Questionnaire() { return *cues_; }

  // ---- controls
  QWidget* degradeMapa2;
  QLabel* LabelFP1;
  QLabel* LabelAno;
  QPushButton* botTit2;
  QPushButton* botLug2;
  QPushButton* botSalir;
  QLabel* heli;        // the helicopter carrying a button
  QLabel* piloto;      // the walking pilot
  QLabel* SpeechBox;   // the pilot's speech box
  QListWidget* ListPreFam;
  QLabel* Labeltitulo;
  QListWidget* ListTit;
  QFrame* PanelSelec;
  QLabel* PanelCarSel;
  QLabel* PanelSelTit;
  QListWidget* listSelFP;
  CentreGrid* reja;
  QFrame* PanelEstrellas;
  MapView* mapa;
  MapView* mapac;
  MapView* mapam;
  QListWidget* listBarcelona;
  QPushButton* BotCerrar;
  QListWidget* ListSelLugFP;
  QPushButton* BotRequisitos;
  QPushButton* BotPuesto;
  QPushButton* botAsig;
  QPushButton* BotImprimir;
  QPushButton* BotTodoFP;
  QPushButton* BotRetrocederFP;
  CommunityChoicePanel* PanelImp;
  QLabel* PanelIlustrativo;  // the note that the centres are illustrative
  // questionnaire
  QListWidget* ListGM;
  QListWidget* ListGM2;
  QPushButton* BitFleGMde;
  QPushButton* BitFleGMiz;
  QPushButton* BotSalirCues;
  QPushButton* BotImprimirCuesGM;
  QLabel* LabAyuGM;
  QLabel* HeliPeque;
  QListWidget* ListPeque;
  QLabel* LabelPeque;

  QTimer heliTimer, pilotoTimer, TimerParpadeo, TimerAyu, TimerReduce;

  std::vector<QPixmap> ImageListIconos;  // 30 x 30
  std::vector<QPixmap> ImageList1;       // 16 x 16: bullet 3, place 5
  std::vector<QPixmap> PilotFrames;      // 48 x 72

 public slots:
  void botTit2Click();
  void botLug2Click();
  void botSalirClick();
  void ListPreFamMouseDown(int row);
  void ListTitClick(int row);
  void BotRequisitosClick();
  void BotPuestoClick();
  void botAsigClick();
  void BotImprimirClick();
  void BotAceptarClick(const std::vector<int>& communities);
  void BotRetrocederFPClick();
  void mapaClick(int region);
  void mapacClick(int region);
  void mapamClick(int region);
  void listBarcelonaClick(int entry);
  void BotCerrarClick();
  void ListSelLugFPClick(int row);
  void BotTodoFPClick();
  void rejaDblClick(int row);
  void heliTick();
  void pilotoTick();
  void TimerParpadeoTimer();
  // questionnaire
  void BitFleGMdeClick();
  void BitFleGMizClick();
  void ListGMClick(int row);
  void ListPequeClick(int row);
  void BotImprimirCuesGMClick();
  void BotSalirCuesClick();
  void TimerAyuTimer();
  void TimerReduceTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void ApplyState();
  void FillDetailList(const std::vector<std::string>& lines, int marker);
  void StartStars();
  void StopStars();
  void StartBlink();
  void EraseSpeechBox();
  void StopHelicopter();
  void HideQuestionnaire();
  void ChooseFromQuestionnaire(int title);
  void ShowAllModeButtons();
  bool PrintSheet(const medio::Sheet& sheet, bool columns);
  QString Text(int line) const { return ctx_.data.Text(line); }
  std::string Raw(int line) const;

  AppContext& ctx_;
  Hooks hooks_;
  std::unique_ptr<medio::MedioModel> model_;
  std::unique_ptr<medio::GmQuestionnaireFlow> cues_;
  bool firstVisit_ = true;
  bool openedAtItem_ = false;  // shown by the search: the back button returns there
  bool questionnaire_ = false;
  bool titlePicked_ = false;
  int blink_ = 0;
  std::string blinkText_;  // the text that blinks
  // helicopter
  int heliButton_ = 1, heliStep_ = 0, heliHeight_ = 0, pilotFrame_ = 0;
  int heliX_ = 0, heliY_ = 0;
  int reduceStep_ = 0;
};
