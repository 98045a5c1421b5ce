// The professions questionnaire screen: the long phrases one by one on a card (yes or no), the
// review of the phrases answered yes, pages of short phrases (two at most on each), the final
// choice of one phrase, then the activities that suit the student best, the professions of the
// chosen phrase and, under the pointer, the studies that lead to each. The result prints as a
// sheet.
//
// The screen loads fracortas, fralargas, activida and profesio when it is created and reads the
// university, Grado Superior and Grado Medio tables earlier screens loaded; everything it shows
// comes from profe::Questionnaire (profeU/professions_model.h).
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

#include "catalog/questionnaire_tables.h"
#include "principal/app_context.h"
#include "profeU/professions_model.h"

class QListWidget;
class QTextEdit;

// What the screen does outside itself; tests replace them.
struct ProfessionsScreenHooks {
  // Prints the sheet (entries 0..n, proportional or fixed pitch, font size, bold list); false when
  // nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold)> print;
  // The name prompt; no value when the student gives up. Default: the small dialog.
  std::function<std::optional<QString>(const QString& prompt)> askName;
  // A yes/no question, with a second line when `second` is not empty. Default: the small dialog.
  std::function<bool(const QString& first, const QString& second)> ask;
};

class Tprofe : public QWidget {
  Q_OBJECT
 public:
  using Hooks = ProfessionsScreenHooks;

  // The phrase columns creating this screen reads, and the studies each profession leads to (from
  // the tables earlier screens loaded); what is missing or damaged is reported.
  struct Phrases {
    catalog::ColumnTables tables;
    profe::ProfessionStudies studies;
  };
  static std::shared_ptr<Phrases> LoadPhrases(AppContext& ctx);

  // `phrases`: the columns when they were read already (at the screen's place in the start-up
  // order); nullptr reads them now.
  explicit Tprofe(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr, std::shared_ptr<Phrases> phrases = nullptr);
  ~Tprofe() override;

  // Called by the main menu before the screen is shown: the questionnaire starts from the top.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // The search: a profession with the studies that lead to it (`what` a catalog::SearchOpen).
  // False when the item is not a profession. Leaving then returns to the search without asking.
  Q_INVOKABLE bool EnterAtItem(int what, int item, int extra);

  const profe::Questionnaire& Model() const { return *model_; }
  const catalog::ColumnTables& Tables() const { return tables_; }
  const profe::ProfessionStudies& Studies() const { return studies_; }

  // ---- controls
  QWidget* Panelinicio;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QFrame* PanelFrase;
  QLabel* LabelFrase0;
  QLabel* LabelFrase;
  QLabel* imageIcono;
  QPushButton* BotSi;
  QPushButton* BotNo;
  QListWidget* ListCues;
  QFrame* PanelSelTit0;
  QLabel* LabelTit0;
  QListWidget* ListSel;
  QPushButton* BotFraSig;
  QPushButton* BotFraRet;
  QFrame* PanelResul;
  QWidget* degradeMapa2;
  QLabel* LabelTitulo;
  QLabel* LabelTit1;
  QLabel* Labeltit2;
  QLabel* LabelTit3;
  QLabel* LabelActi;
  QLabel* LabelTitExpli;
  QListWidget* ListResulProf;
  QListWidget* ListResulAct;
  QTextEdit* ListTit;
  QListWidget* ListResProf;
  QPushButton* BotImp;
  QPushButton* BotAcabar;
  QTimer TimerFrase;
  QTimer TimerAyu;
  QTimer TimerAyu0;

  // The 30 x 30 icon list of the main menu (ImageListIconos).
  std::vector<QPixmap> ImageListIconos;

  // Design positions the animations return to.
  int CardTop = 0;
  int CardHeight = 0;

 public slots:
  void BotCuestioClick();
  void botSiClick();
  void BotNoClick();
  void BotFraSigClick();
  void BotFraRetClick();
  void ListCuesClick(int item);
  void ListSelClick(int item);
  void ListResulProfMouseMove(int y);
  void ListResulActMouseMove(int y);
  void ListResulProfMouseUp(int y);
  void ListResulActMouseUp(int y);
  void ListTitMouseDown();
  void PanelResulMouseMove();
  void degradeMapa2MouseMove();
  void BotImpClick();
  void BotAcabarClick();
  void TimerFraseTimer();
  void TimerAyuTimer();
  void TimerAyu0Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void LoadData();
  void Refresh();
  void FillCues();
  void FillSel();
  void FillResults();
  void FillStudies();
  void FillActivityProfessions();
  // Leaves the screen (BotAcabarClick); `fromStudiesList` when a click in ListTit asked.
  bool Leave(bool fromStudiesList);
  bool openedAtItem_ = false;  // shown by the search: leaving returns there
  int RowAt(QListWidget* list, int y) const;
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  std::shared_ptr<Phrases> preloaded_;  // read before the screen was built; taken by LoadData
  catalog::ColumnTables tables_;
  profe::ProfessionStudies studies_;
  std::unique_ptr<profe::Questionnaire> model_;
  // What the widgets show now, so that lists are only rebuilt when their content changes.
  int shownGrowth_ = 0;
  int shownHeadingSlides_ = 0;
  int shownResultSlides_ = 0;
  std::vector<int> shownSel_;
  std::vector<std::string> shownActivities_, shownProfessions_, shownActivityProfessions_;
  std::vector<profe::StudyLine> shownStudies_;
  int ayuTicks_ = 0;
};
