// The advice questionnaire screen: the student ticks the qualities and the interests that describe
// them; each list is marked against the twelve itinerary groups, then both are averaged. A ranked
// group opens the degrees and FP titles that belong to it; the results print as two sheets or save
// as one text file.
//
// Everything the screen computes lives in formconsejo::AdviceModel; this widget feeds it clicks
// and shows what it says.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "catalog/sheet_text.h"
#include "catalog/tables.h"
#include "formconsejo/advice_model.h"
#include "principal/app_context.h"

class QListWidget;
class QTableWidget;

// What the screen does outside itself; tests replace them.
struct AdviceScreenHooks {
  // The yes/no dialog without its name field; true on yes. Default: the small dialog.
  std::function<bool(const QString&)> ask;
  // The name dialog holding a proposed name; no value when the student answers no. Default: the
  // small dialog with its name field.
  std::function<std::optional<QString>(const QString& prompt, const QString& proposed)> askName;
  // The print dialog; false when cancelled (the bold list is then emptied). Each sheet is a job of
  // its own with its own dialog; `nextSheet` is set for the second, whose file (when printing to
  // one) must not be the first's. Default: the platform's print dialog on the run's printer.
  std::function<bool(catalog::BoldLines&, bool nextSheet)> choosePrinter;
  // Prints entries 1..n with entry 0 as title on the chosen printer: the portrait sheet in fixed
  // pitch at size 12, or (columns) the three-column sheet in the proportional font.
  std::function<bool(catalog::PrintLines&, int n, bool columns, catalog::BoldLines&)> print;
  // The platform's yes/no question box with an empty title; true on yes.
  std::function<bool(const QString&)> question;
  // Saves entries first..last as a text file through the save dialog (default extension TXT,
  // proposed name, overwrite question).
  std::function<catalog::SheetSaveResult(const catalog::PrintLines&, int first, int last, const QString& proposed)> save;
  // Asked when the window is closed; true ends the program. Default: the exit question.
  std::function<bool()> confirmExit;
};

class TFormCon : public QWidget {
  Q_OBJECT
 public:
  using Hooks = AdviceScreenHooks;

  // The statement lists creating this screen reads, missing ones reported (the start-up then ends at
  // the next check).
  struct Statements {
    catalog::ListTable cualidad;
    catalog::ListTable interes;
    int cualidadCount = 0;
    int interesCount = 0;
  };
  static std::shared_ptr<Statements> LoadStatements(AppContext& ctx);

  // `statements`: the lists when they were read already (at the screen's place in the start-up
  // order); nullptr reads them now.
  explicit TFormCon(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr,
                    std::shared_ptr<Statements> statements = nullptr);
  ~TFormCon() override;

  formconsejo::AdviceModel& model() { return *model_; }
  const formconsejo::AdviceModel& model() const { return *model_; }

  // The statement tables this screen reads when it is created.
  const catalog::ListTable& Qualities() const { return cualidad_; }
  const catalog::ListTable& Interests() const { return interes_; }
  int QualityCount() const { return cualidadCount_; }
  int InterestCount() const { return interesCount_; }

  // The help panel's texts as the last set left them (index 1..8).
  const std::array<QString, 9>& HelpTexts() const { return helpTexts_; }

  // ---- controls
  QWidget* degradecon;        // the floor behind everything
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QFrame* PanelMenuCon;
  QPushButton* Menucua;
  QPushButton* MenuGus;
  QPushButton* MenuMedia;
  QPushButton* MenuRetroCon;
  QFrame* PanelListCon;
  QListWidget* ListCua;
  QListWidget* Listint;
  QTableWidget* ListResul;
  QLabel* PanelResCon;
  QPushButton* VerResul;
  QPushButton* revisa;
  QPushButton* acabarCua;
  QPushButton* ImpResul;
  QPushButton* grabar;
  QFrame* PanelResul;
  QListWidget* ListCarreras;
  QPushButton* BotCerrar;
  QFrame* payuda;
  std::array<QLabel*, 9> LabelAyu{};  // 1..8
  QLabel* chica;
  QLabel* LabelAviso;
  QTimer TimerAyuda;

  // Frames of ImageListIconos (30 x 30) and of the help figure.
  std::vector<QPixmap> ImageListIconos;
  std::vector<QPixmap> HelpFrames;

 public slots:
  void FormShow();
  void MenucuaClick();
  void MenuGusClick();
  void MenuMediaClick();
  void MenuRetroConClick();
  void VerResulClick();
  void revisaClick();
  void acabarCuaClick();
  void ListResulClick(int row);
  void ListResulMouseMove(int y);
  void BotCerrarClick();
  void ImpResulClick();
  void grabarClick();
  void TimerAyudaTimer();
  // Moving over the panel or the floor hides the grid's hint.
  void HideAviso();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ApplyCaptions();
  void LoadData();
  void ApplyView();
  void FillList(bool qualities);
  void SyncTicks(bool qualities);
  void ListSelectionChanged(bool qualities);
  void FillGrid();
  void ShowHelp(int set);
  void TakeHelp();
  // The name, then the sheets in the print buffer. False when the student answered no.
  bool AskStudentName();
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  std::shared_ptr<Statements> preloaded_;  // read before the screen was built; taken by LoadData
  catalog::ListTable cualidad_;
  catalog::ListTable interes_;
  int cualidadCount_ = 0;
  int interesCount_ = 0;
  std::unique_ptr<formconsejo::AdviceModel> model_;
  int shownFills_[2] = {-1, -1};  // fill counts the lists were last built for
  std::array<QString, 9> helpTexts_;
  int helpTick_ = 0;
  bool showPending_ = false;
};
