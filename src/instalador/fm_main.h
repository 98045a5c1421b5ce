// The installer's one window: the proposed folder, "Examinar...", "Instalar" and "Cancelar", and a
// progress bar while the files are unpacked.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "instalador/install_model.h"

namespace instalador {

// The questions and messages the window puts to the user; tests answer them without boxes.
struct InstallerDialogs {
  std::function<QString(QWidget*, const QString& title)> browseFolder;  // empty when cancelled
  std::function<void(QWidget*, const QString& text)> information;
  std::function<void(QWidget*, const QString& text)> error;
};
InstallerDialogs StandardDialogs();

struct InstallerSetup {
  QString archivePath;                   // the installer's own file in real use
  std::optional<ArchiveSpan> span;
  ShortcutPlaces places;
  QString documentsFolder;
  InstallerDialogs dialogs;
};

class TfmMain : public QWidget {
  Q_OBJECT
 public:
  explicit TfmMain(InstallerSetup setup, QWidget* parent = nullptr);

  QLineEdit* EditFiche() const { return editFiche_; }
  QPushButton* Button2() const { return button2_; }
  QPushButton* BotSiguiente() const { return botSiguiente_; }
  QPushButton* BotCancelar() const { return botCancelar_; }
  QProgressBar* Progress() const { return progress_; }
  // True once an installation has finished (the program then ends).
  bool Installed() const { return installed_; }

  void button2Click();
  void BotSiguienteClick();
  void BotCancelarClick();

 private:
  InstallerSetup setup_;
  QLabel* label1_;
  QLabel* label2_;
  QLabel* label3_;
  QLineEdit* editFiche_;
  QPushButton* button2_;
  QPushButton* botSiguiente_;
  QPushButton* botCancelar_;
  QProgressBar* progress_;
  bool installed_ = false;
};

}  // namespace instalador
