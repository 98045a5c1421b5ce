// Small pieces every screen widget uses: fonts, background colours, data texts as QString, and
// the floor picture tiled under a screen.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include <QLabel>
#include <QPixmap>

#include "catalog/cp1252.h"
#include "catalog/sprite_pack.h"
#include "platform/services.h"
#include "widgets/picture_scaling.h"

namespace kit {

// A data text (Windows-1252 bytes) as shown on screen.
inline QString Q(const std::string& bytes) { return catalog::FromCp1252(bytes); }

// "Arial" at a point size (never below 6, so a negative font adjustment stays readable).
inline QFont Arial(int size, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(std::max(6, size));
  f.setBold(bold);
  return f;
}

// Background (also of list and edit areas) and text colour of a widget.
inline void SetBackground(QWidget* w, const QColor& colour, const QColor& text = Qt::black) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
}

// The frames of an image-list strip from the resources (frame i at x = i * width), from its
// double-size strip on an enlarged display (see picture_scaling.h). A frame the strip lacks is a
// coloured disc, so a screen never draws from an empty picture.
inline std::vector<QPixmap> LoadImageStrip(const QString& resource, int width, int height, int count,
                                           qreal devicePixelRatio = ScreenRatio()) {
  const QImage strip = LoadPictureFor(resource, devicePixelRatio);
  std::vector<QPixmap> frames;
  for (int i = 0; i < count; ++i) {
    QImage frame = strip.isNull() ? QImage() : catalog::StripFrame(strip, width, i);
    if (frame.isNull()) {
      frame = QImage(width, height, QImage::Format_ARGB32);
      frame.fill(Qt::transparent);
      QPainter p(&frame);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor::fromHsv((i * 53) % 360, 160, 200));
      p.drawEllipse(QRectF(1, 1, width - 2, height - 2));
    }
    frames.push_back(QPixmap::fromImage(frame));
  }
  return frames;
}

// A label showing a picture tiled over its whole area (black where the picture leaves a gap). The
// tiled bitmap is made when the label is first painted, not when it is created, so a screen that is
// never shown costs no screen-sized bitmap; it is drawn as a label draws its pixmap.
class TiledLabel : public QLabel {
 public:
  TiledLabel(const QImage& tile, QWidget* parent) : QLabel(parent), tile_(tile) {}
  const QImage& Tile() const { return tile_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (tiled_.size() != size()) tiled_ = QPixmap::fromImage(platform::TiledImage(width(), height(), tile_));
    QPainter p(this);
    p.drawPixmap(0, 0, tiled_);
  }

 private:
  QImage tile_;
  QPixmap tiled_;
};

// A label showing a top-to-bottom colour gradient over its own height, made when it is first
// painted.
class GradientLabel : public QLabel {
 public:
  GradientLabel(const QColor& top, const QColor& bottom, QWidget* parent) : QLabel(parent), top_(top), bottom_(bottom) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.size() != size()) {
      picture_ = QPixmap(size());
      QPainter g(&picture_);
      platform::FillGradient(g, QRect(QPoint(0, 0), size()), top_, bottom_);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
  }

 private:
  QColor top_, bottom_;
  QPixmap picture_;
};

// The frame bands of a screen: the side picture tiled down the left and right edges and the top
// band across the top, as labels named TilIzq, TilDer and TilArr on `parent`.
struct FrameBands {
  QLabel* left;
  QLabel* right;
  QLabel* top;
};
inline FrameBands MakeFrameBands(QWidget* parent, int width, int height, int topHeight, const QImage& leftSide,
                                 const QImage& rightSide, const QImage& topBand) {
  const int side = leftSide.isNull() ? 24 : leftSide.width();
  auto band = [parent](const char* name, const QRect& geometry, const QImage& picture) {
    QLabel* l = new TiledLabel(picture, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    return l;
  };
  return {band("TilIzq", QRect(0, 0, side, height), leftSide),
          band("TilDer", QRect(width - side, 0, side, height), rightSide),
          band("TilArr", QRect(0, 0, width, topHeight), topBand)};
}

// A note that some figures shown nearby are illustrative: a small italic label in dark red, word
// wrapped, always visible (no hover needed).
inline QLabel* MakeNoteLabel(QWidget* parent, const char* name, const QRect& geometry, int fontAdjust = 0) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  QFont f = Arial(8 + fontAdjust);
  f.setItalic(true);
  l->setFont(f);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(128, 0, 0));
  l->setPalette(p);
  return l;
}

// A panel with a picture tiled over a plain colour (the screens' floor).
class TiledPanel : public QWidget {
 public:
  TiledPanel(const QImage& tile, QWidget* parent, const QColor& fill = QColor(255, 239, 206))
      : QWidget(parent), tile_(tile), fill_(fill) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    platform::TilePicture(p, width(), height(), tile_);
  }

 private:
  QImage tile_;
  QColor fill_;
};

}  // namespace kit
