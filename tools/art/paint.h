// Shared palette and drawing helpers of the art tool. Every picture of the program is drawn with
// these flat shapes; nothing is loaded from outside.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>
#include <initializer_list>

namespace art {

// The house palette: a calm navy, warm creams and a few saturated accents.
namespace pal {
inline const QColor kInk{0x1E, 0x2A, 0x3A};
inline const QColor kNavy{0x22, 0x33, 0x5B};
inline const QColor kNavyLight{0x34, 0x4C, 0x7E};
inline const QColor kTeal{0x1F, 0x8A, 0x8A};
inline const QColor kSea{0x2B, 0x7B, 0xB9};
inline const QColor kSky{0x56, 0xA8, 0xE8};
inline const QColor kMint{0x47, 0xB8, 0x81};
inline const QColor kLeaf{0x4C, 0xA6, 0x4F};
inline const QColor kMustard{0xF2, 0xB2, 0x33};
inline const QColor kOrange{0xF0, 0x8A, 0x24};
inline const QColor kCoral{0xEE, 0x5D, 0x4F};
inline const QColor kRose{0xD9, 0x46, 0x7A};
inline const QColor kPlum{0x7C, 0x5C, 0xC4};
inline const QColor kBrown{0xA0, 0x68, 0x3A};
inline const QColor kSlate{0x5D, 0x6D, 0x7E};
inline const QColor kSand{0xEF, 0xE4, 0xD2};
inline const QColor kCream{0xFF, 0xF7, 0xE8};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kSkin{0xF1, 0xC2, 0x9A};
inline const QColor kSkinDark{0xC6, 0x8B, 0x5E};
inline const QColor kHair{0x3B, 0x2A, 0x22};
// The program's own light peach (splash and panels) and floor colour.
inline const QColor kPeach{249, 209, 183};
inline const QColor kFloor{0xF6, 0xEE, 0xDD};
// The main menu wall.
inline const QColor kWall{0x3E, 0x55, 0x73};
}  // namespace pal

QColor Darker(const QColor& c, int percent);   // mix towards black
QColor Lighter(const QColor& c, int percent);  // mix towards white
QColor Mix(const QColor& a, const QColor& b, double t);

QPainterPath RoundRect(double x, double y, double w, double h, double r);
QPainterPath Circle(double cx, double cy, double r);
QPainterPath Ellipse(double cx, double cy, double rx, double ry);
QPainterPath Poly(std::initializer_list<QPointF> points);
QPen Stroke(const QColor& c, double width);

void Fill(QPainter& p, const QPainterPath& path, const QColor& c);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double width);

// A transparent ARGB image of the given size times the pixel scale, painted by `draw` in a logical
// box of logicalW x logicalH units scaled to fit (antialiased).
QImage Render(int w, int h, double logicalW, double logicalH,
              const std::function<void(QPainter&)>& draw, const QColor& background = Qt::transparent);

// The pixel scale of the pictures Render makes: 1 (the default) for the files the screens are
// laid out with, 2 for their "@2x" versions for enlarged displays (the same drawing on twice as
// many pixels each way).
void SetPixelScale(int scale);
int PixelScale();

// Lays frames side by side into one strip.
QImage MakeStrip(const std::vector<QImage>& frames);

// Flattens an image with transparency onto a solid colour (for the 24-bit BMP pictures).
QImage Flatten(const QImage& image, const QColor& background);

}  // namespace art
