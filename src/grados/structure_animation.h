// The step-by-step explanation of university studies (degree, master, doctorate, the certificate
// after 120 credits and the way to work), shown over the degree screen from its information
// sub-menu. White masks hide parts of the diagram and slide away one step at a time while the
// step's sentence is uncovered from left to right.
//
// StructureAnimation is the plain model: the step, the masks and the two timers' states, advanced
// one 10 ms tick at a time. TGradosAnimation draws it and drives it from the clock, so the reveal
// takes the same time on a slow machine as on a fast one.
#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "principal/app_context.h"

class QPushButton;
class QTimer;

namespace grados {

class StructureAnimation {
 public:
  static constexpr int kLastStep = 9;
  static constexpr int kMasks = 7;          // PanelMueve1, panelmueve2, Panelmueve3 .. Panelmueve7
  static constexpr int kTickMs = 10;        // both timers
  static constexpr int kSentenceGrowth = 2; // pixels per sentence tick
  static constexpr int kSentenceFull = 600;

  struct Mask {
    int left = 0;
    int width = 0;
  };

  // The masks' design positions (they keep their reduced sizes between openings).
  explicit StructureAnimation(std::array<Mask, kMasks> design);

  // Opening: step 0, its sentence set and the diagram timer running.
  void Open();
  // BotAvanza: the diagram timer starts, then the step advances.
  void Advance();
  // One tick of each timer (only the running ones do anything).
  void DiagramTick();
  void SentenceTick();
  // BotAcabarG.
  void Finish();

  int Step() const { return step_; }
  bool DiagramRunning() const { return diagramRunning_; }
  bool SentenceRunning() const { return sentenceRunning_; }
  bool AdvanceEnabled() const { return advanceEnabled_; }
  int SentenceWidth() const { return sentenceWidth_; }
  // The text lines of the sentence on view (joined with a blank), empty before the first.
  const std::vector<int>& SentenceLines() const { return sentence_; }
  const std::array<Mask, kMasks>& Masks() const { return masks_; }

  // The text lines of step s's sentence; empty for step 9.
  static std::vector<int> StepSentence(int s);
  // The mask step s uncovers (index into Masks()), -1 for the sentence-only steps and step 9.
  static int StepMask(int s);
  // Pixels the step's mask moves per tick.
  static int StepReveal(int s);

 private:
  void ShowSentence();

  std::array<Mask, kMasks> masks_;
  int step_ = 0;
  bool diagramRunning_ = false;
  bool sentenceRunning_ = false;
  bool advanceEnabled_ = true;
  int sentenceWidth_ = 0;
  std::vector<int> sentence_;
};

}  // namespace grados

// The panel PanelGradosT: the diagram, its masks, the sentence and the two buttons.
class TGradosAnimation : public QWidget {
  Q_OBJECT
 public:
  TGradosAnimation(AppContext& ctx, QWidget* parent);

  void ApplyCaptions();
  // Shows the panel over the whole screen and starts from step 0.
  void Open();

  const grados::StructureAnimation& Model() const { return model_; }
  // Runs the model as if `ms` milliseconds had passed (tests and the clock use it).
  void Elapse(int ms);

  QPushButton* BotAvanza;
  QPushButton* BotAcabarG;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Tick();
  void SyncTimer();
  QString Sentence() const;

  AppContext& ctx_;
  grados::StructureAnimation model_;
  QTimer* timer_;
  QElapsedTimer clock_;
  qint64 pendingMs_ = 0;
  std::array<QString, 13> labels_;  // LabelG0 .. LabelG12
  QString verticalTitle_;           // LabelGT
  QImage background_;               // the gradient, drawn once per size
};
