#include "MapaEstrellas/form7.h"

#include <QGuiApplication>
#include <QScreen>

#include "widgets/map_view.h"
#include "widgets/screen_placement.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>

TForm7::TForm7(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      ctx_(ctx) {
  // A small borderless tool window: no title bar to cover the degree's title, nothing to minimise.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral(" "));
  MapaEstrellas = new MapView(ctx.data, catalog::MapId::Communities, this);
  MapaEstrellas->setObjectName(QStringLiteral("MapaEstrellas"));
  MapaEstrellas->move(0, 0);
  MapaEstrellas->setCursor(Qt::PointingHandCursor);
  const QSize picture = MapaEstrellas->sizeHint();
  MapaEstrellas->resize(picture);
  setFixedSize(picture.width(), picture.height() + 10);
  connect(MapaEstrellas, &MapView::RegionClicked, this, &TForm7::CommunityClicked);
  // The name label shows only over a community, whole and inside the window.
  connect(MapaEstrellas, &MapView::RegionHovered, this, [this](int, const QString& name) {
    QLabel* label = MapaEstrellas->PanelMapa();
    if (name.isEmpty()) {
      label->hide();
      return;
    }
    const int w = std::max(label->width(), label->fontMetrics().horizontalAdvance(name) + 8);
    label->setGeometry(kit::KeptInside(QRect(label->pos(), QSize(w, label->height())), rect()));
  });
  MapaEstrellas->installEventFilter(this);
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MapaEstrellas && event->type() == QEvent::Leave) MapaEstrellas->PanelMapa()->hide();
  return QWidget::eventFilter(watched, event);
}

void TForm7::SetCommunityNames(std::function<std::string(int)> names) {
  MapaEstrellas->SetRegionNames(std::move(names));
}

void TForm7::ShowStars() {
  // Beside the degree screen when the display has room on its right, otherwise in the screen's top
  // right corner, over its frame band and clear of the degree's title; always whole on the display.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QWidget* degrees = ctx_.nav.Get(ScreenId::Degrees);
  const QRect owner = degrees && degrees->isVisible() ? QRect(degrees->mapToGlobal(QPoint(0, 0)), degrees->size())
                                                      : QRect(area.topLeft(), QSize(1024, 768));
  QRect where(QPoint(owner.right() + 1, owner.top()), size());
  if (where.right() > area.right()) where.moveTopRight(owner.topRight());
  move(kit::KeptInside(where, area).topLeft());
  MapaEstrellas->PanelMapa()->hide();
  MapaEstrellas->RestorePicture();
  show();
  raise();
  MapaEstrellas->StartStars();
}

void TForm7::HideStars() {
  hide();
  MapaEstrellas->StopStars();
}

bool TForm7::StarsRunning() const { return MapaEstrellas->StarsRunning(); }
