// The LOMCE itinerary diagram: the paths through secondary school drawn as bands, bars, walls and
// small picture buttons. Two arrows walk the student through ten steps; each step writes its
// explanation beside the diagram and brings its elements on view, most of them blinking. From the
// last step on, every button opens a panel of notes or subjects. Opened from the ESO itineraries
// screen, and back there when left.
//
// What is on view at each step lives in formlomce/lomce_model.h; this widget shows it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "formlomce/lomce_model.h"
#include "principal/app_context.h"

class TFlomce : public QWidget {
  Q_OBJECT
 public:
  explicit TFlomce(AppContext& ctx, QWidget* parent = nullptr);

  const formlomce::LomceModel& model() const { return model_; }
  QWidget* Element(formlomce::El e) const { return elements_[static_cast<size_t>(formlomce::Index(e))]; }
  QPushButton* Button(formlomce::El e) const;

  // ---- controls
  QLabel* degradeIti;
  QFrame* Paneliti;
  std::vector<QWidget*> PaintBoxes;  // PaintBox1..PaintBox14
  QPushButton* BitRetro;
  QPushButton* BitFleIz;
  QPushButton* BitFleDe;
  QListWidget* ListExplica;
  QFrame* PanelEx;
  QListWidget* ListBit;
  QPushButton* BotCerrar;
  QTimer TimerPar;

 public slots:
  void BitFleDeClick();
  void BitFleIzClick();
  void BitRetroClick();
  void BitFleESO1Click();  // every diagram button
  void BotCerrarClick();
  void TimerParTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Apply();
  static void FillList(QListWidget* list, const std::vector<std::string>& lines);

  AppContext& ctx_;
  formlomce::LomceModel model_;
  std::array<QWidget*, formlomce::kElements> elements_{};
};
