// The assistant: for a student who does not know where to start. It asks whether the student is in
// ESO or in Bachillerato, shows three statements one after another with blinking arrows, and a
// click on an arrow brings a small helicopter with the buttons of that branch, each of which opens
// one of the program's screens. Those screens come back here when left (SharedData::inAssistant).
//
// The animations and what each button opens live in asistente/assistant_model.h.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "asistente/assistant_model.h"
#include "principal/app_context.h"

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm5(AppContext& ctx, QWidget* parent = nullptr);

  const asistente::AssistantModel& model() const { return model_; }
  QPushButton* Button(asistente::Btn b) const { return buttons_[static_cast<size_t>(b)]; }
  QLabel* Arrow(int kind) const;

  // Rechecks which buttons lead somewhere (also done whenever the assistant is shown).
  void UpdateAvailability();

  // ---- controls
  QLabel* Fondo;
  QFrame* PInicio;
  QFrame* Panel9;
  QLabel* Textoinicio;
  QFrame* Panel2;
  QFrame* Panel3;
  QPushButton* BotEso;
  QPushButton* BotBachi;
  QPushButton* BotRetroAsis;

  struct BranchControls {
    QFrame* panel;        // PanelEso / PanelBachi
    QLabel* heading;      // L41 / Lb1
    QLabel* centre;       // LabelCentro / LabelCentroB
    QWidget* back;        // p4 / Pb
    std::array<QLabel*, 3> statement;  // by step: LabelT1, T2, T3 / LabelT5, T6, T7
    QFrame* box;          // Panel1 / Panel5
    QLabel* boxLabel;     // texto4 / TextoBa
    std::array<QLabel*, 3> arrow;      // by step: Image4, 3, 2 / Image8, 7, 6
    QLabel* heli;         // he / HeB
  };
  BranchControls Eso, Bachi;

  QFrame* PanelDiversifi;
  QListWidget* ListBox1;
  QPushButton* BotCerrar;
  QFrame* PanelFP2;
  QListWidget* ListFP2;
  QPushButton* BotCerrar2;

  QTimer TimerComienzo, TimerMueTexFleESO, TimerMueTexFleBACHI, TimerMueTexBotBACHI, TimerVuela, TimerVuela2;

 public slots:
  void L41Click();
  void Lb1Click();
  void ArrowClick(int kind);
  void BranchButtonClick(asistente::Btn b);
  void BotCerrarClick();
  void BotCerrar2Click();
  void BotRetroAsisClick();
  void TimerComienzoTimer();
  void TimerMueTexFleESOTimer();
  void TimerMueTexFleBACHITimer();
  void TimerMueTexBotBACHITimer();
  void TimerVuelaTimer();
  void TimerVuela2Timer();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BranchControls BuildBranch(asistente::Branch b);
  void ApplyState();
  void ApplyBranch(const BranchControls& c, const asistente::BranchView& v, asistente::Branch b);
  void Clickable(QWidget* w, std::function<void()> action);
  QString Text(int line) const { return ctx_.data.Text(line); }

  AppContext& ctx_;
  asistente::AssistantModel model_;
  std::array<QPushButton*, asistente::kButtons> buttons_{};
  std::map<QObject*, std::function<void()>> clicks_;
  int savedHintDelay_ = -1;
};
