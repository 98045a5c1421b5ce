/*
 * Builds the installer's window and connects its three buttons to browsing, installing and
 * closing. The constructor lays out a title row between two emblems, a note, the folder field
 * seeded by ProposedFolder, a hidden progress bar and the action buttons. Every question or
 * message goes through the InstallerDialogs held in setup_, so the window itself opens no box.
 * BotSiguienteClick locks the controls and runs Install with a callback that moves the bar. On
 * failure it restores the controls and reports; on success it records the install and closes.
 */
#include "instalador/fm_main.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

namespace instalador {

namespace {

// A small drawn emblem for the window's corners: a signpost of four arrows, one per path after
// compulsory school.
class Emblem : public QWidget {
 public:
  // Every coordinate in paintEvent is laid out for this fixed 72-pixel square.
  explicit Emblem(bool mirrored, QWidget* parent) : QWidget(parent), mirrored_(mirrored) { setFixedSize(72, 72); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (mirrored_) {
      // Mirroring reflects x about the right edge, so a point drawn at x=68 lands at 72-68=4 and
      // the arrows face the other way.
      p.translate(width(), 0);
      p.scale(-1, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 0, 0));
    // The post is 6 wide, spanning x 33..39 around the centre line x=36, and runs from y=8 to
    // y=68.
    p.drawRoundedRect(QRectF(33, 8, 6, 60), 2, 2);
    const QColor colours[] = {QColor(231, 90, 94), QColor(0, 169, 251), QColor(0, 0, 128), QColor(216, 160, 40)};
    for (int i = 0; i < 4; ++i) {
      // Arrows are 10 tall and 13 apart, at y = 10, 23, 36, 49, so the last ends at 59, inside the
      // post.
      const qreal y = 10 + i * 13;
      // Even indices point right and odd ones left, so the arrows alternate.
      const bool right = (i % 2) == 0;
      QPolygonF arrow;
      // Each arrow starts on the post's centre line at x=36, and its tip reaches 32 pixels out, to
      // x=68 or x=4.
      if (right)
        arrow << QPointF(36, y) << QPointF(62, y) << QPointF(68, y + 5) << QPointF(62, y + 10) << QPointF(36, y + 10);
      else
        arrow << QPointF(36, y) << QPointF(10, y) << QPointF(4, y + 5) << QPointF(10, y + 10) << QPointF(36, y + 10);
      p.setBrush(colours[i]);
      p.drawPolygon(arrow);
    }
  }

 private:
  bool mirrored_;
};

}  // namespace

// getExistingDirectory returns an empty string on cancel, which is what browseFolder promises. The
// message boxes are given no title.
InstallerDialogs StandardDialogs() {
  InstallerDialogs d;
  d.browseFolder = [](QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
  };
  d.information = [](QWidget* parent, const QString& text) { QMessageBox::information(parent, QString(), text); };
  d.error = [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, QString(), text); };
  return d;
}

// setup_ is moved in and its dialog functions are called later from the click handlers. An empty
// std::function there would throw when called, so each one must be set.
TfmMain::TfmMain(InstallerSetup setup, QWidget* parent) : QWidget(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QStringLiteral("El Caminal"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(243, 215, 156));
  setPalette(pal);
  setMinimumWidth(520);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(20, 16, 20, 16);
  root->setSpacing(10);

  auto* top = new QHBoxLayout;
  top->addWidget(new Emblem(false, this));
  auto* titles = new QVBoxLayout;
  label2_ = new QLabel(QStringLiteral("Programa Caminal Instalación"), this);
  label2_->setObjectName(QStringLiteral("Label2"));
  QFont big = label2_->font();
  big.setPointSize(16);
  big.setBold(true);
  label2_->setFont(big);
  label2_->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
  label1_ = new QLabel(QStringLiteral("Curso 2018/19"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  QFont mid = label1_->font();
  mid.setPointSize(12);
  label1_->setFont(mid);
  titles->addWidget(label2_, 0, Qt::AlignHCenter);
  titles->addWidget(label1_, 0, Qt::AlignHCenter);
  top->addLayout(titles, 1);
  top->addWidget(new Emblem(true, this));
  root->addLayout(top);

  label3_ = new QLabel(QStringLiteral("Caminal se instalará en Mis Documentos.") + QLatin1Char('\n') +
                           QStringLiteral("Pero puede elegir otro lugar ..."),
                       this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setWordWrap(true);
  root->addWidget(label3_);

  auto* folderRow = new QHBoxLayout;
  // The field starts at the proposed folder. BotSiguienteClick later installs to whatever text it
  // holds, unchecked here.
  editFiche_ = new QLineEdit(ProposedFolder(setup_.documentsFolder), this);
  editFiche_->setObjectName(QStringLiteral("EditFiche"));
  button2_ = new QPushButton(QStringLiteral("Examinar..."), this);
  button2_->setObjectName(QStringLiteral("button2"));
  folderRow->addWidget(editFiche_, 1);
  folderRow->addWidget(button2_);
  root->addLayout(folderRow);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressBar"));
  // A 0..1 range holds until the first progress callback sets the real total.
  progress_->setRange(0, 1);
  progress_->setValue(0);
  progress_->setTextVisible(true);
  QSizePolicy keep = progress_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);  // the window keeps its size when the bar appears
  progress_->setSizePolicy(keep);
  progress_->setVisible(false);
  root->addWidget(progress_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  botSiguiente_ = new QPushButton(QStringLiteral("Instalar"), this);
  botSiguiente_->setObjectName(QStringLiteral("BotSiguiente"));
  botSiguiente_->setDefault(true);
  botCancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
  botCancelar_->setObjectName(QStringLiteral("BotCancelar"));
  buttons->addWidget(botSiguiente_);
  buttons->addWidget(botCancelar_);
  root->addLayout(buttons);

  connect(button2_, &QPushButton::clicked, this, &TfmMain::button2Click);
  connect(botSiguiente_, &QPushButton::clicked, this, &TfmMain::BotSiguienteClick);
  connect(botCancelar_, &QPushButton::clicked, this, &TfmMain::BotCancelarClick);
}

void TfmMain::button2Click() {
  const QString chosen = setup_.dialogs.browseFolder(this, QStringLiteral("Seleccionar Carpeta ..."));
  // A cancelled choice leaves the field as it was. A chosen path is shown with the platform's
  // separators.
  if (!chosen.isEmpty()) editFiche_->setText(QDir::toNativeSeparators(chosen));
}

void TfmMain::BotSiguienteClick() {
  const QString folder = editFiche_->text();
  // The inputs are disabled before the install runs, because the callback keeps processing events
  // while the window is drawn.
  button2_->setEnabled(false);
  botSiguiente_->setEnabled(false);
  botCancelar_->setEnabled(false);
  editFiche_->setEnabled(false);
  progress_->setVisible(true);
  const InstallOutcome outcome =
      Install(folder, setup_.archivePath, setup_.span, setup_.places, [this](int done, int total) {
        // A total of 0 would give a 0..0 range, which QProgressBar shows as a busy indicator, so
        // the maximum is kept at 1 or more.
        progress_->setRange(0, total > 0 ? total : 1);
        progress_->setValue(done);
        // This repaints the bar during the blocking extraction while keys and clicks stay queued.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      });
  // On failure the window returns to its starting state, so the user can pick another folder and
  // try again.
  if (outcome.kind != InstallOutcome::Done) {
    progress_->setVisible(false);
    button2_->setEnabled(true);
    botSiguiente_->setEnabled(true);
    botCancelar_->setEnabled(true);
    editFiche_->setEnabled(true);
    // A folder that cannot be made is reported as information; archive failures are reported as
    // errors.
    if (outcome.kind == InstallOutcome::FolderNotCreated)
      setup_.dialogs.information(this, outcome.message);
    else
      setup_.dialogs.error(this, outcome.message);
    return;
  }
  // installed_ is set before the success message and the close, so Installed() is already true
  // when the window shuts.
  installed_ = true;
  setup_.dialogs.information(this, outcome.message);
  close();
}

void TfmMain::BotCancelarClick() { close(); }

}  // namespace instalador
