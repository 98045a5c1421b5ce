// The settings panel's side of the data update: the update button (a cancel button while a
// download runs), the size label and the progress bar, the messages, and the hand-over to the
// updater.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "principal/app_context.h"
#include "principal/data_update.h"

class UpdatePanel : public QObject, public update::UpdateView {
  Q_OBJECT
 public:
  UpdatePanel(AppContext& ctx, QPushButton* button, QLabel* sizeLabel, QProgressBar* bar, QObject* parent = nullptr);

  // `ButActualizarClick`: starts a check, or cancels the one running.
  void ButActualizarClick();
  update::UpdateCheck& check() { return *check_; }

  // Where this run's update files go (see data_update.h).
  static update::UpdateConfig ConfigFor(const SharedData& data);

  void Message(const QString& text) override;
  void Beep() override;
  void Busy(bool busy) override;
  void ShowProgress(bool shown) override;
  void Progress(const QString& label, int position, int maximum) override;
  void StartUpdater(const QString& program, const QStringList& arguments) override;

 private:
  AppContext& ctx_;
  QPushButton* button_;
  QLabel* sizeLabel_;
  QProgressBar* bar_;
  QString caption_;
  std::unique_ptr<update::UpdateCheck> check_;
};
