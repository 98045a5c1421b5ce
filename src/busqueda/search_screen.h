// The search screen: one field, and as the student types, everything the program knows that the
// words name, grouped by kind with a hint per row. Enter or a double-click opens the row in its
// own screen; that screen's back button comes back here with the text and the results as they
// were. Ctrl+F opens this screen from any other; its back button returns there.
//
// Ctrl+F is a SearchKey, installed on the application at start-up; the screen itself and its index
// are made the first time the search is opened (the key, or the main menu's button), after every
// table is loaded. The rows come from busqueda/search_model.h.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <memory>
#include <optional>

#include "busqueda/search_model.h"
#include "catalog/search_index.h"
#include "principal/app_context.h"

class TSearchScreen;

// Ctrl+F on every screen of the program, from start-up on: it opens the search screen over the
// screen it was pressed on (asking the navigator for it, which makes it the first time), and on the
// search screen itself selects the field. Never from a dialog in front of the screens.
class SearchKey : public QObject {
  Q_OBJECT
 public:
  explicit SearchKey(AppContext& ctx);
  ~SearchKey() override;

  // The search screen this key opens; until one is set, the navigator's.
  void SetScreen(TSearchScreen* screen) { screen_ = screen; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppContext& ctx_;
  QPointer<TSearchScreen> screen_;
};

class TSearchScreen : public QWidget {
  Q_OBJECT
 public:
  // `key`: the Ctrl+F key installed at start-up, which the screen then owns; without one the
  // screen installs its own.
  explicit TSearchScreen(AppContext& ctx, QWidget* parent = nullptr, std::unique_ptr<SearchKey> key = {});

  const catalog::SearchIndex& Index() const { return index_; }
  const busqueda::SearchModel& model() const { return model_; }

  // The main menu's entry: the field, ready for typing; back leads where a door's screen leads.
  Q_INVOKABLE void EnterFromMainMenu(int door);
  // Ctrl+F on screen `from`: this screen in its place, the last text selected; back returns there.
  void OpenFrom(QWidget* from);
  // Ctrl+F on this screen: the field, its text selected.
  void SelectField();

  // Opens row r in its own screen; false (and a line saying so) when that screen cannot show it.
  bool OpenRow(int row);

  QLabel* LabelTitulo;
  QLineEdit* EditBuscar;
  QListWidget* ListResultados;
  QTextEdit* RichDetalle;  // an FP Básica title's jobs and modules, over the results
  QLabel* LabelEstado;
  QLabel* LabelAyuda;
  QLabel* LabelNota;  // certificate hours and FP centre counts in the hints are illustrative
  QPushButton* BotRetroceder;

 public slots:
  void EditBuscarChange(const QString& text);
  void BotRetrocederClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fill();
  // Shows an FP Básica title in the detail panel (no screen of the program shows one yet).
  bool ShowBasicaDetail(const catalog::SearchEntry& entry);
  void HideDetail();
  void ShowCurrent();
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  SearchKey* key_;  // a child of the screen
  catalog::SearchIndex index_;
  busqueda::SearchModel model_;
  std::optional<ScreenId> cameFrom_;  // the screen Ctrl+F was pressed on
  QString notice_;                    // a line about the last row that could not be opened
};
