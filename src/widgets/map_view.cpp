/*
 * Draws a map from its shared picture, follows the region under the pointer and paints pulsing
 * star markers into a private copy of the picture. MakePicture creates that copy, picture_,
 * lazily: at single size from the shared picture, or at double size from the file beside it. Both
 * painting and the star ticks use this same copy, and RestorePicture discards it so the next use
 * starts clean. A hover stores the region in SharedData's currentRegion, and a click reads it from
 * there, so a click acts on the region of the last accepted hover.
 */
#include "widgets/map_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "catalog/cp1252.h"
#include "principal/shared_data.h"
#include "widgets/picture_scaling.h"

namespace {

// The trailing return covers a value outside the listed enumerators.
QColor StarColor(catalog::StarColour c) {
  switch (c) {
    case catalog::StarColour::Black: return QColor(0, 0, 0);
    case catalog::StarColour::White: return QColor(255, 255, 255);
    case catalog::StarColour::Yellow: return QColor(255, 255, 0);
    case catalog::StarColour::Navy: return QColor(0, 0, 128);
    case catalog::StarColour::Maroon: return QColor(128, 0, 0);
  }
  return Qt::black;
}

}  // namespace

MapView::MapView(SharedData& data, catalog::MapId map, QWidget* parent)
    : QWidget(parent), data_(data), map_(map) {
  setMouseTracking(true);
  PanelMapa_ = new QLabel(parent ? parent : this);
  PanelMapa_->setObjectName(QStringLiteral("PanelMapa"));
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSize(10);
  font.setBold(true);
  PanelMapa_->setFont(font);
  PanelMapa_->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 0); color: black; "
                                           "border: 1px solid rgb(128, 128, 128); padding-left: 2px; }"));
  // Transparent to the mouse, so a label under the pointer never takes the move and release events
  // away from the map.
  PanelMapa_->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelMapa_->hide();
  TimerEstrellas_.setInterval(200);
  connect(&TimerEstrellas_, &QTimer::timeout, this, &MapView::PulseStarsTick);
  RestorePicture();
}

const catalog::LazyPicture& MapView::SharedPicture() const {
  // The Communities map, and any value not listed, uses mapa.
  switch (map_) {
    case catalog::MapId::Catalonia: return data_.mapac;
    case catalog::MapId::Madrid: return data_.mapam;
    case catalog::MapId::Communities: break;
  }
  return data_.mapa;
}

void MapView::RestorePicture() {
  // The size from the picture's header: on an enlarged display the single-size picture is never
  // decoded. Start-up refuses to run without the map pictures; an empty map still has the grid's size.
  const QSize shared = SharedPicture().Size();
  size_ = shared.isEmpty() ? QSize(catalog::RegionGrids::kWidth, catalog::RegionGrids::Height(map_)) : shared;
  picture_ = QImage();
  // Clearing markersDrawn_ lets the next paint choose the picture size again for the display's
  // ratio.
  markersDrawn_ = false;
  setMinimumSize(size_);
  update();
}

const QImage& MapView::DoubleSizePicture() const {
  if (!doubleSizeRead_) {
    // Set before loading, so a missing or unfitting double-size file is tried only once; later
    // calls return the null image.
    doubleSizeRead_ = true;
    doubleSize_ = kit::LoadDoubleSize(SharedPicture().Path(), size_);
    if (!doubleSize_.isNull()) doubleSize_ = doubleSize_.convertToFormat(QImage::Format_RGB32);
  }
  return doubleSize_;
}

void MapView::MakePicture(qreal devicePixelRatio, bool followRatio) const {
  // An existing picture is kept when the caller does not follow the ratio or markers are on it,
  // since remaking it would lose them.
  if (!picture_.isNull() && (!followRatio || markersDrawn_)) return;
  const bool wantDouble = devicePixelRatio > 1.0 && !SharedPicture().IsNull() && !DoubleSizePicture().isNull();
  if (!picture_.isNull() && wantDouble == (picture_.devicePixelRatio() > 1.0)) return;
  if (wantDouble) {
    // QImage shares its data and detaches on the first paint into picture_, so doubleSize_ stays
    // clean for the next restore.
    picture_ = DoubleSizePicture();
    return;
  }
  const QImage& shared = SharedPicture().Get();
  if (shared.isNull()) {
    // With no shared picture, the map is plain white at the single size, so the markers still have
    // a surface to be drawn on.
    picture_ = QImage(size_, QImage::Format_RGB32);
    picture_.fill(Qt::white);
  } else {
    picture_ = shared.convertToFormat(QImage::Format_RGB32);
  }
}

const QImage& MapView::Picture() const {
  MakePicture(devicePixelRatioF(), false);
  return picture_;
}

QSize MapView::sizeHint() const { return size_; }

void MapView::SetHoverLabelOffset(QPoint offset) {
  customOffset_ = true;
  offset_ = offset;
}

void MapView::StartStars(int intervalMs) {
  TimerEstrellas_.setInterval(intervalMs);
  TimerEstrellas_.start();
}

void MapView::StopStars() { TimerEstrellas_.stop(); }

void MapView::PulseStarsTick() {
  // Only the markers PulseStars returns are drawn; when it returns none, the tick only schedules a
  // repaint.
  const catalog::StarTick tick = catalog::PulseStars(data_.mapState, canvas_);
  if (!tick.markers.empty()) {
    MakePicture(devicePixelRatioF(), false);
    // Marking the picture stops paintEvent from swapping it for the other size, which would lose
    // the markers.
    markersDrawn_ = true;
    QPainter painter(&picture_);  // in single-size pixels whatever the picture's size
    painter.setBrush(StarColor(tick.brush));
    if (picture_.devicePixelRatio() > 1.0) {
      // A smooth ring one single-size pixel wide whose outer edge is the marker's box.
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(QPen(StarColor(tick.pen), 1));
      // Example: with left 10 and right 20, the ellipse spans 10.5 to 19.5, and the 1-wide pen
      // reaches from 10 to 20 in single-size units, which is 20 to 40 device pixels.
      for (const auto& m : tick.markers)
        painter.drawEllipse(QRectF(m.left + 0.5, m.top + 0.5, m.right - m.left - 1, m.bottom - m.top - 1));
    } else {
      painter.setRenderHint(QPainter::Antialiasing, false);
      // Pen width 0 is Qt's cosmetic one-pixel pen. For a box from 10 to 20, QRect(10, top, 9, …)
      // outlines pixels 10 to 19.
      painter.setPen(QPen(StarColor(tick.pen), 0));
      // The box's right and bottom edges are outside the marker, as the pixels of the grid count.
      for (const auto& m : tick.markers)
        painter.drawEllipse(QRect(m.left, m.top, m.right - m.left - 1, m.bottom - m.top - 1));
    }
  }
  update();
}

void MapView::HoverAt(QPoint pos) {
  // When HoverMap returns false, the label, the cursor and the signal are all left untouched.
  if (!catalog::HoverMap(data_.regions, map_, pos.x(), pos.y(), data_.currentRegion)) return;
  const int region = data_.currentRegion;
  QWidget* host = PanelMapa_->parentWidget();
  // Without a custom offset, the pointer is mapped into the label's parent: a map at (30, 40) in
  // its parent puts pointer (5, 5) at (35, 45).
  const QPoint at = customOffset_ ? pos + offset_ : (host == this ? pos : mapTo(host, pos));
  // The label is one text line plus 4 pixels high. Its width is this map's own when one is set,
  // otherwise the shared width.
  PanelMapa_->setGeometry(at.x(), at.y(), labelWidth_ > 0 ? labelWidth_ : data_.hoverLabelWidth, PanelMapa_->fontMetrics().height() + 4);
  QString name;
  if (catalog::RegionValid(map_, region)) {
    if (names_) name = catalog::FromCp1252(catalog::RegionLabel(names_(region)));
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
  PanelMapa_->setText(name);
  PanelMapa_->show();
  PanelMapa_->raise();
  emit RegionHovered(region, name);
}

void MapView::ClickCurrent() {
  // A signal goes out only when ClickedRegion yields a region for the stored one.
  if (const auto region = catalog::ClickedRegion(map_, data_.currentRegion)) emit RegionClicked(*region);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Follows the real paint device's ratio, so moving to another display swaps a picture without
  // markers for the other size.
  MakePicture(kit::PaintRatio(painter), true);
  kit::SmoothPicturesWhenEnlarged(painter);
  painter.drawImage(0, 0, picture_);
}

void MapView::mouseMoveEvent(QMouseEvent* event) { HoverAt(event->position().toPoint()); }

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the widget counts as a click; a release after dragging
  // outside it is ignored.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) ClickCurrent();
}
