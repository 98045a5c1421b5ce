#include "hintU/mon_hint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QToolTip>
#include <algorithm>

#include "widgets/picture_scaling.h"
#include "widgets/screen_placement.h"

namespace {
constexpr int kWrapWidth = 300;
}

TMonHint::TMonHint(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(QFont(QStringLiteral("Arial"), 9));
}

QSize TMonHint::HintSizeFor(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  const QRect r = fm.boundingRect(QRect(0, 0, kWrapWidth, 10000), Qt::TextWordWrap, text);
  return {r.width() + 2 * kMarginX, r.height() + kTail + 2 * kMarginY};
}

QRect TMonHint::TextArea(const QSize& size, Shape shape) {
  const int top = shape.tailBelow ? 0 : kTail;
  const int bottom = shape.tailBelow ? kTail : 0;
  return QRect(0, 0, size.width(), size.height()).adjusted(kMarginX, top + kMarginY, -kMarginX, -(bottom + kMarginY));
}

namespace {
constexpr int kShortControl = 80;  // a control of a line or two
constexpr int kTipOffset = 23;     // from the bubble's left side, when nothing moves it
}  // namespace

QPoint TMonHint::AnchorFor(const QRect& control, const QPoint& pointer) {
  const int below = pointer.y() + 18;
  const int y = control.height() <= kShortControl ? std::max(below, control.bottom() + 3) : below;
  return {pointer.x() - 20, y};
}

TMonHint::Place TMonHint::PlaceFor(const QRect& control, const QPoint& pointer, const QSize& size,
                                    const QRect& area) {
  Place p;
  const QPoint anchor = AnchorFor(control, pointer);
  const int tipOnDisplay = anchor.x() + kTipOffset;
  p.where = QRect(anchor, size);
  if (area.isValid() && p.where.bottom() > area.bottom()) {
    // No room below: the bubble sits above the control (or above the pointer on a tall one),
    // the tail underneath pointing down at it.
    const int tipY = control.height() <= kShortControl ? std::min(control.top() - 3, pointer.y() - 4)
                                                       : pointer.y() - 4;
    p.where.moveBottom(tipY);
    p.shape.tailBelow = true;
  }
  if (area.isValid()) p.where = kit::KeptInside(p.where, area);
  const int lowest = kTipInset;
  const int highest = std::max(lowest, size.width() - kTipInset);
  p.shape.tipX = std::clamp(tipOnDisplay - p.where.x(), lowest, highest);
  return p;
}

QRegion TMonHint::BubbleRegion(const QSize& size, Shape shape) {
  const int w = size.width();
  const int h = size.height();
  QPainterPath body;
  body.addRoundedRect(QRectF(0, shape.tailBelow ? 0 : kTail, w, h - kTail), 15, 15);
  // The base of the tail leans away from the nearer side, so the tail never reaches a rounded corner.
  const int tip = shape.tipX;
  const bool leftHalf = tip <= w / 2;
  const int baseFrom = leftHalf ? tip - 5 : tip - 10;
  const int baseTo = leftHalf ? tip + 10 : tip + 5;
  const int baseY = shape.tailBelow ? h - kTail - 1 : kTail + 1;
  const int tipY = shape.tailBelow ? h : 0;
  QPainterPath tail;
  tail.moveTo(baseFrom, baseY);
  tail.lineTo(tip, tipY);
  tail.lineTo(baseTo, baseY);
  tail.closeSubpath();
  return QRegion(body.united(tail).toFillPolygon().toPolygon());
}

void TMonHint::ActivateHint(const QPoint& globalPos, const QString& text) {
  // A point control just above: AnchorFor then puts the bubble's corner at globalPos.
  const QPoint pointer = globalPos + QPoint(20, -18);
  ActivateHint(QRect(pointer, QSize(1, 1)), pointer, text);
}

void TMonHint::ActivateHint(const QRect& control, const QPoint& pointer, const QString& text) {
  text_ = text;
  const QSize size = HintSizeFor(text, font());
  resize(size);
  // Never past the edge of the display: near the right or bottom edge the bubble moves in.
  const QScreen* screen = QGuiApplication::screenAt(pointer);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const Place place = PlaceFor(control, pointer, size, screen ? screen->availableGeometry() : QRect());
  shape_ = place.shape;
  move(place.where.topLeft());
  shapePending_ = true;
  show();
  raise();
  update();
}

void TMonHint::paintEvent(QPaintEvent*) {
  if (shapePending_) {
    setMask(BubbleRegion(size(), shape_));
    shapePending_ = false;
    emit FirstPaint();
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRegion region = BubbleRegion(size(), shape_);
  p.setClipRegion(region);
  p.fillRect(rect(), QToolTip::palette().color(QPalette::ToolTipBase));
  p.setClipping(false);
  QPainterPath outline;
  outline.addRegion(region);
  outline = outline.simplified();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(96, 96, 96), 2));
  p.drawPath(outline);
  p.setPen(QPen(QColor(160, 160, 160), 1));
  p.drawPath(outline);
  p.setPen(QToolTip::palette().color(QPalette::ToolTipText));
  p.drawText(TextArea(size(), shape_), Qt::TextWordWrap, text_);
}

// Gives the application's tooltip wake-up delay the program's hint delay, and draws the labels'
// pictures smoothly when the program is enlarged by a fractional factor.
class DelayStyle : public QProxyStyle {
 public:
  int delayMs = 400;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) return delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  // The pictures of labels, on an enlarged program.
  void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment, const QPixmap& pixmap) const override {
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    kit::SmoothPicturesWhenEnlarged(*painter);
    QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  }
};

HintManager::HintManager(QObject* parent) : QObject(parent), bubble_(new TMonHint), style_(new DelayStyle) {
  QApplication::setStyle(style_);  // the application owns the style from here on
  connect(bubble_, &TMonHint::FirstPaint, this, [this] { SetHintDelay(400); });
  qApp->installEventFilter(this);
}

HintManager::~HintManager() {
  if (qApp) qApp->removeEventFilter(this);
  delete bubble_;
}

void HintManager::SetHintDelay(int ms) { style_->delayMs = std::max(0, ms); }

int HintManager::HintDelay() const { return style_->delayMs; }

bool HintManager::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget) break;
      // The inner area of a list, table or text box has no hint of its own: the control's counts.
      QWidget* owner = widget;
      while (owner->toolTip().isEmpty() && !owner->isWindow() && owner->parentWidget())
        owner = owner->parentWidget();
      const QString tip = owner->toolTip();
      if (tip.isEmpty()) {
        bubble_->hide();
        return true;
      }
      if (!(bubble_->isVisible() && shownFor_ == owner)) {
        const QRect control(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        bubble_->ActivateHint(control, static_cast<QHelpEvent*>(event)->globalPos(), tip);
      }
      shownFor_ = owner;
      return true;  // the platform tooltip is never shown
    }
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Hide:
      if (shownFor_ && (watched == shownFor_ || shownFor_->isAncestorOf(qobject_cast<QWidget*>(watched))) &&
          !(event->type() == QEvent::Leave && watched != shownFor_)) {
        bubble_->hide();
        shownFor_ = nullptr;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
