#include "paint.h"

#include <algorithm>

namespace art {

QColor Mix(const QColor& a, const QColor& b, double t) {
  auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

QColor Darker(const QColor& c, int percent) { return Mix(c, QColor(0, 0, 0, c.alpha()), percent / 100.0); }
QColor Lighter(const QColor& c, int percent) {
  return Mix(c, QColor(255, 255, 255, c.alpha()), percent / 100.0);
}

QPainterPath RoundRect(double x, double y, double w, double h, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x, y, w, h), r, r);
  return path;
}

QPainterPath Circle(double cx, double cy, double r) { return Ellipse(cx, cy, r, r); }

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), rx, ry);
  return path;
}

QPainterPath Poly(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPen Stroke(const QColor& c, double width) {
  QPen pen(c, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& c) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
  p.restore();
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double width) {
  p.save();
  p.setPen(Stroke(c, width));
  p.drawLine(a, b);
  p.restore();
}

namespace {
int g_pixelScale = 1;
}  // namespace

void SetPixelScale(int scale) { g_pixelScale = scale; }
int PixelScale() { return g_pixelScale; }

QImage Render(int w, int h, double logicalW, double logicalH,
              const std::function<void(QPainter&)>& draw, const QColor& background) {
  QImage img(w * g_pixelScale, h * g_pixelScale, QImage::Format_ARGB32_Premultiplied);
  img.fill(background);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(img.width() / logicalW, img.height() / logicalH);
  draw(p);
  p.end();
  return img;
}

QImage MakeStrip(const std::vector<QImage>& frames) {
  if (frames.empty()) return {};
  const int w = frames.front().width();
  const int h = frames.front().height();
  QImage strip(w * static_cast<int>(frames.size()), h, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (size_t i = 0; i < frames.size(); ++i) p.drawImage(static_cast<int>(i) * w, 0, frames[i]);
  p.end();
  return strip;
}

QImage Flatten(const QImage& image, const QColor& background) {
  QImage out(image.size(), QImage::Format_RGB888);
  out.fill(background);
  QPainter p(&out);
  p.drawImage(0, 0, image);
  p.end();
  return out;
}

}  // namespace art
