#include "bienvenidaU/bienvenida.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include "principal/shared_data.h"

#include <algorithm>

namespace {

class PictureLabel : public QLabel {
 public:
  PictureLabel(const QImage& picture, QWidget* parent) : QLabel(parent), picture_(picture) {
    setMinimumSize(picture_.size());
  }
  QSize sizeHint() const override { return picture_.size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2), picture_);
  }

 private:
  QImage picture_;
};

}  // namespace

TBienvenida::TBienvenida(const SharedData& data, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Bienvenida"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, data.palette.peach);
  setPalette(pal);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 18);
  layout->setSpacing(12);

  Label1 = new QLabel(QStringLiteral("Caminal 2018/19"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
  Label1->setAlignment(Qt::AlignCenter);
  QPalette labelPal = Label1->palette();
  labelPal.setColor(QPalette::WindowText, data.palette.navy);
  Label1->setPalette(labelPal);
  layout->addWidget(Label1);

  // The picture is drawn as it is, centred. It is decoded for the splash alone and goes with it:
  // the sheets that print it later decode it again.
  Image1 = new PictureLabel(data.splashPicture.Read(), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  layout->addWidget(Image1, 1);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(5);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(14);
  layout->addWidget(ProgressBar1);

  adjustSize();
  setMinimumWidth(360);
  resize(std::max(width(), 360), height());
  // In the middle of the display.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TBienvenida::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shown_.isValid()) shown_.start();
}

void TBienvenida::closeEvent(QCloseEvent* event) {
  const qint64 left = shown_.isValid() ? kMinimumShownMs - shown_.elapsed() : 0;
  if (left > 0) {
    event->ignore();
    QTimer::singleShot(static_cast<int>(left), this, &QWidget::close);
    return;
  }
  QWidget::closeEvent(event);
}

void TBienvenida::SetProgress(int value) {
  ProgressBar1->setValue(value);
  ProgressBar1->repaint();
}

int TBienvenida::Progress() const { return ProgressBar1->value(); }
