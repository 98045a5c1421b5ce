// The catalogue of titles: the 26 professional families, and for the family picked every study of
// it across the system in five lists (university degrees, FP Grado Superior, Grado Medio, FP
// Básica, professional certificates), the short summary of an entry, the way to the entry's own
// screen at that study, and the printed sheet of the five lists.
//
// Everything it shows comes from catU/catalogue_model.h; the tables are those the screens created
// before it loaded.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "catU/catalogue_model.h"
#include "principal/app_context.h"

// What the screen does outside itself; tests replace them.
struct CatalogueScreenHooks {
  // Prints a sheet: entries 0..n of `lines` with the bold list, proportional font of the given
  // size. False when nothing was printed. Default: the print dialog and the sheet printer.
  std::function<bool(catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold)> print;
};

class TFormCat : public QWidget {
  Q_OBJECT
 public:
  using Hooks = CatalogueScreenHooks;

  explicit TFormCat(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);

  const catu::CatalogueModel& model() const { return model_; }

  // The list widget of a level (ListCat1..ListCat5).
  QListWidget* ListOf(catu::Level level) const { return ListCat[static_cast<size_t>(level)]; }
  // The screen a level's entries open in.
  static ScreenId ScreenOf(catu::Level level);

  // ---- controls
  QWidget* degradeMapa2;
  QLabel* TilArr;
  QLabel* TilIzq;
  QLabel* TilDer;
  QLabel* LabelAyu0;
  QLabel* LabelFami;
  QListWidget* ListFam;
  std::array<QLabel*, catu::kLevels> LabelCat{};       // Label1..Label5
  std::array<QListWidget*, catu::kLevels> ListCat{};   // ListCat1..ListCat5
  QFrame* panelsel;
  QTextEdit* ListSel;
  QPushButton* botcerrar;
  QPushButton* BotAbrir;  // opens the entry's own screen at it
  QPushButton* BotImprimir;
  QPushButton* BotRetroceder;
  QTimer TimerAyu;  // 50 ms: LabelAyu0 slides in

  // The main menu's icon list, drawn at the family rows.
  std::vector<QPixmap> ImageListIconos;

 public slots:
  void ListFamClick(int row);
  void ListCatClick(catu::Level level, int row);
  // A double click on an entry, or "more information" in its summary: its own screen at it.
  void OpenEntry(catu::Level level, int row);
  void BotAbrirClick();
  void botcerrarClick();
  void degradeMapa2Click();
  void TimerAyuTimer();
  void BotImprimirMouseUp();
  void BotRetrocederMouseUp();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void SetCaptions();
  void FillLists();
  void ShowSummary();
  void Leave();
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  Hooks hooks_;
  catu::CatalogueModel model_;
  bool slid_ = false;
};
