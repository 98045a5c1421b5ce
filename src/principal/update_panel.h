// The settings panel's side of the data update: the update button (a cancel button while a
// download runs), the size label and the progress bar, the messages, and the hand-over to the
// updater. The check itself comes from the update module, loaded on the first press of the button.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "principal/app_context.h"
#include "principal/data_update.h"
#include "principal/update_module.h"

class UpdatePanel : public QObject, public update::UpdateView {
  Q_OBJECT
 public:
  UpdatePanel(AppContext& ctx, QPushButton* button, QLabel* sizeLabel, QProgressBar* bar, QObject* parent = nullptr);

  // `ButActualizarClick`: starts a check, or cancels the one running. When the update module cannot
  // be loaded the user is told which file is missing and nothing else happens.
  void ButActualizarClick();
  // The last check started; null before the first press (or when the module could not be loaded).
  update::Check* check() { return check_.get(); }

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
  update::Module module_;
  std::unique_ptr<update::Check> check_;
};
