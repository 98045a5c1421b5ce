#include "principal/update_panel.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>


UpdatePanel::UpdatePanel(AppContext& ctx, QPushButton* button, QLabel* sizeLabel, QProgressBar* bar, QObject* parent)
    : QObject(parent),
      ctx_(ctx),
      button_(button),
      sizeLabel_(sizeLabel),
      bar_(bar),
      caption_(button->text()),
      module_(QString::fromStdString(ctx.data.exeFolder)) {
  connect(button_, &QPushButton::clicked, this, &UpdatePanel::ButActualizarClick);
}

update::UpdateConfig UpdatePanel::ConfigFor(const SharedData& data) {
  update::UpdateConfig config;
  config.server = QUrl(data.settings.updateServer.trimmed());
  config.dataRoot = QString::fromStdString(data.dataRoot);
  const QString exeFolder = QString::fromStdString(data.exeFolder);
  // An installed system copy cannot be written: downloads and the new data go to the user's own
  // data folder, which the program then prefers at start.
  const bool own = update::FolderWritable(exeFolder);
  config.workFolder = own ? exeFolder : QDir::cleanPath(update::UserDataRoot() + QStringLiteral("/.."));
  if (!own) {
    QDir().mkpath(config.workFolder);
    config.dataRoot = update::UserDataRoot();
  }
  config.programPath = QApplication::applicationFilePath();
  config.publicKey = update::PublisherKey();
  return config;
}

void UpdatePanel::ButActualizarClick() {
  if (check_ && check_->Running()) {
    check_->Cancel();
    return;
  }
  // The settings may have changed since the last check.
  auto next = module_.NewCheck(ConfigFor(ctx_.data), *this, ctx_.reporter);
  if (!next) return;
  check_ = std::move(next);
  check_->Start();
}

void UpdatePanel::Message(const QString& text) { ctx_.reporter.Message(text); }

void UpdatePanel::Beep() { QApplication::beep(); }

void UpdatePanel::Busy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // While a download runs the button cancels it; Qt's own translation gives the word in the run's
  // language.
  button_->setText(busy ? QCoreApplication::translate("QPlatformTheme", "Cancel") : caption_);
  button_->setCursor(Qt::ArrowCursor);
}

void UpdatePanel::ShowProgress(bool shown) {
  sizeLabel_->setVisible(shown);
  bar_->setVisible(shown);
}

void UpdatePanel::Progress(const QString& label, int position, int maximum) {
  if (!label.isEmpty()) sizeLabel_->setText(label);
  bar_->setRange(0, std::max(1, maximum));
  bar_->setValue(std::min(position, std::max(1, maximum)));
}

void UpdatePanel::StartUpdater(const QString& program, const QStringList& arguments) {
  if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath())) {
    ctx_.reporter.Message(update::kConnectionFailing);
    return;
  }
  QApplication::quit();
}
