// The ESO itineraries screen: the menu of questionnaires (the whole questionnaire, its first part,
// the Grado Medio one) and the LOMCE diagram, the questionnaire grid, the result sheet with the
// ranking of itinerary groups, the studies of a ranked group, printing and saving the sheet, and
// the help panel with its figure.
//
// The screen loads, when it is created, the questionnaire files and the Grado Medio tables
// (SharedData::fpMedium). Everything it computes is in itinerarios/eso_questionnaire.h.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "catalog/sheet_text.h"
#include "itinerarios/eso_questionnaire.h"
#include "principal/app_context.h"

class QTableWidget;

// What the screen does outside itself; tests replace them.
struct EsoScreenHooks {
  // Prints entries 1..n of `lines` (entry 0 the title), fixed pitch, at the font size given.
  // False when nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold)> print;
  // Saves entries first..last under a file name chosen from `proposedName`. Default: the save
  // dialog with the overwrite question.
  std::function<catalog::SheetSaveResult(const catalog::PrintLines& lines, int first, int last,
                                         const QString& proposedName)>
      save;
  // The yes/no question of the small dialog. Default: the dialog screen.
  std::function<bool(const QString&)> ask;
  // The name prompt of the small dialog; no value when the user says no. Default: the dialog.
  std::function<std::optional<QString>(const QString&)> askName;
  // Asked when the window is closed; true ends the program. Default: the exit question.
  std::function<bool()> confirmExit;
};

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = EsoScreenHooks;

  // The ESO questionnaire files creating this screen reads into itself; the Grado Medio tables go
  // into the shared data. What is missing or damaged is reported.
  static std::shared_ptr<itinerarios::EsoFiles> LoadFiles(AppContext& ctx);
  // `files`: the questionnaire files when they were read already (at the screen's place in the
  // start-up order); nullptr reads them now.
  explicit TForm2(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr,
                  std::shared_ptr<itinerarios::EsoFiles> files = nullptr);
  ~TForm2() override;

  // Main menu door 4 (itineraries: the LOMCE diagram, no questionnaires) or door 9 (the ESO
  // questionnaires, no LOMCE diagram). The animated menu's labels use the same doors.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // The assistant: its Bachillerato choice shows the questionnaires; the itineraries choice opens
  // the screen without changes.
  Q_INVOKABLE void EnterFromAssistant(bool questionnaires);

  const itinerarios::EsoQuestionnaire& Model() const { return model_; }
  const itinerarios::EsoFiles& Files() const { return files_; }

  // ---- controls
  QWidget* PanelItiner;
  QWidget* degradeIti;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QLabel* LabelAno;
  QFrame* PanelMenu;
  QPushButton* botCuestio;
  QPushButton* BotLOMCE;
  QPushButton* BitAcabarLogse;
  QFrame* PanelMenu2;
  QPushButton* BotCuestio1;
  QPushButton* BotCuestio2;
  QPushButton* BotCuestio3;
  QFrame* PanelCuestio;
  QTableWidget* Gcuestio;
  QListWidget* ListresCues;
  QPushButton* BotResCues;
  QPushButton* AcabarCues;
  QPushButton* ImpResul;
  QPushButton* grabar;
  QPushButton* BotContinuar;
  QFrame* PanelCar;
  QListWidget* ListCar;
  QPushButton* BotCerrar;
  QPushButton* BotImpTit;
  QFrame* payuda;
  QLabel* chica;
  QLabel* LabelAyu[itinerarios::kHelpLabels];
  QLabel* LabelAviso;
  QListWidget* List_Sel;
  QPushButton* BotCerrarV;
  QTimer TimerAyuda;

  // The pictures: ImageListIconos (30 x 30) and the help figure's frames.
  std::vector<QPixmap> ImageListIconos;
  std::vector<QPixmap> ImageList1;

 public slots:
  void BotCuestio1Click();
  void BotCuestio2Click();
  void BotCuestio3Click();
  void botCuestioMouseMove();
  void BitAcabarLogseClick();
  void BitAcabarLogseMouseMove();
  void BotLOMCEClick();
  void GcuestioMouseDown(int row);
  void GcuestioKeyPress(int row);
  void BotResCuesClick();
  void acabarCuesClick();
  void BotContinuarClick();
  void ImpResulClick();
  void grabarClick();
  void ListresCuesMouseMove(int y);
  void ListresCuesClick(int item);
  void ListCarClick();
  void BotCerrarMouseUp();
  void BotImpTitMouseUp();
  void BotCerrarVMouseUp();
  void degradeItiMouseMove();
  void TimerAyudaTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void LoadData();
  void UpdateAvailability();
  void LayoutMenu();
  void StartQuestionnaire();
  void ResetScreen();
  void ShowHelp(int set);
  void FillSheetList(int fontSize);
  bool AskStudentHeader();
  void ShowAssistant();
  QString Text(int line) const { return ctx_.data.Text(line); }
  std::string Raw(int line) const { return ctx_.data.texts.Raw(line); }

  AppContext& ctx_;
  Hooks hooks_;
  std::shared_ptr<itinerarios::EsoFiles> preloaded_;  // read before the screen was built
  itinerarios::EsoFiles files_;
  itinerarios::EsoQuestionnaire model_;
  itinerarios::HelpTimer helpTimer_;
};
