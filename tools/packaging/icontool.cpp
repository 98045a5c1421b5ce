// icontool: draws the program's icon (a signpost on a peach tile: the ways open after compulsory
// school) at the sizes of the desktop's icon theme, and writes them into packaging/icons/.
//
//   icontool [REPO_ROOT]
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // Tile.
  QPainterPath tile;
  tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  QLinearGradient fill(0, 2, 0, 62);
  fill.setColorAt(0, QColor(255, 239, 206));
  fill.setColorAt(1, QColor(249, 209, 183));
  p.fillPath(tile, fill);
  p.setPen(QPen(QColor(128, 0, 0), 2.5));
  p.drawPath(tile);
  // Post.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 0, 0));
  p.drawRoundedRect(QRectF(29.5, 12, 5, 44), 1.5, 1.5);
  p.drawRoundedRect(QRectF(22, 52, 20, 5), 2, 2);
  // Three arrows.
  struct Arrow {
    qreal y;
    bool right;
    QColor colour;
  };
  const Arrow arrows[] = {{12, true, QColor(231, 90, 94)}, {24, false, QColor(0, 169, 251)}, {36, true, QColor(0, 0, 128)}};
  for (const Arrow& a : arrows) {
    QPolygonF poly;
    if (a.right)
      poly << QPointF(30, a.y) << QPointF(50, a.y) << QPointF(56, a.y + 5) << QPointF(50, a.y + 10) << QPointF(30, a.y + 10);
    else
      poly << QPointF(34, a.y) << QPointF(14, a.y) << QPointF(8, a.y + 5) << QPointF(14, a.y + 10) << QPointF(34, a.y + 10);
    p.setBrush(a.colour);
    p.drawPolygon(poly);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(PACKAGING_REPO_ROOT);
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = QStringLiteral("%1/packaging/icons/hicolor/%2x%2/apps").arg(root).arg(size);
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "icontool: cannot create %s\n", qPrintable(folder));
      return 1;
    }
    if (!DrawIcon(size).save(folder + QStringLiteral("/caminal18_19.png"))) {
      std::fprintf(stderr, "icontool: cannot write the %d-pixel icon\n", size);
      return 1;
    }
  }
  std::printf("icontool: icons written under %s/packaging/icons\n", qPrintable(root));
  return 0;
}
