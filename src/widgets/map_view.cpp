#include "widgets/map_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "catalog/cp1252.h"
#include "principal/shared_data.h"
#include "widgets/picture_scaling.h"

namespace {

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
  PanelMapa_->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelMapa_->hide();
  TimerEstrellas_.setInterval(200);
  connect(&TimerEstrellas_, &QTimer::timeout, this, &MapView::PulseStarsTick);
  RestorePicture();
}

const QImage& MapView::SharedPicture() const {
  switch (map_) {
    case catalog::MapId::Catalonia: return data_.mapac;
    case catalog::MapId::Madrid: return data_.mapam;
    case catalog::MapId::Communities: break;
  }
  return data_.mapa;
}

void MapView::RestorePicture() {
  const QImage& shared = SharedPicture();
  if (shared.isNull()) {
    // Start-up refuses to run without the map pictures; an empty map still has the grid's size.
    picture_ = QImage(catalog::RegionGrids::kWidth, catalog::RegionGrids::Height(map_), QImage::Format_RGB32);
    picture_.fill(Qt::white);
  } else {
    picture_ = shared.convertToFormat(QImage::Format_RGB32);
  }
  setMinimumSize(picture_.size());
  update();
}

QSize MapView::sizeHint() const { return picture_.size(); }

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
  const catalog::StarTick tick = catalog::PulseStars(data_.mapState, canvas_);
  if (!tick.markers.empty()) {
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(StarColor(tick.pen), 0));
    painter.setBrush(StarColor(tick.brush));
    // The box's right and bottom edges are outside the marker, as the pixels of the grid count.
    for (const auto& m : tick.markers)
      painter.drawEllipse(QRect(m.left, m.top, m.right - m.left - 1, m.bottom - m.top - 1));
  }
  update();
}

void MapView::HoverAt(QPoint pos) {
  if (!catalog::HoverMap(data_.regions, map_, pos.x(), pos.y(), data_.currentRegion)) return;
  const int region = data_.currentRegion;
  QWidget* host = PanelMapa_->parentWidget();
  const QPoint at = customOffset_ ? pos + offset_ : (host == this ? pos : mapTo(host, pos));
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
  if (const auto region = catalog::ClickedRegion(map_, data_.currentRegion)) emit RegionClicked(*region);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  kit::SmoothPicturesWhenEnlarged(painter);
  painter.drawImage(0, 0, picture_);
}

void MapView::mouseMoveEvent(QMouseEvent* event) { HoverAt(event->position().toPoint()); }

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) ClickCurrent();
}
