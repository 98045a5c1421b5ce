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

QRect TMonHint::TextArea(const QSize& size) {
  return QRect(0, 0, size.width(), size.height()).adjusted(kMarginX, kTail + kMarginY, -kMarginX, -kMarginY);
}

QPoint TMonHint::AnchorFor(const QRect& control, const QPoint& pointer) {
  constexpr int kShortControl = 80;
  const int below = pointer.y() + 18;
  const int y = control.height() <= kShortControl ? std::max(below, control.bottom() + 3) : below;
  return {pointer.x() - 20, y};
}

QRegion TMonHint::BubbleRegion(const QSize& size) {
  QPainterPath body;
  body.addRoundedRect(QRectF(0, 20, size.width(), size.height() - 20), 15, 15);
  QPainterPath tail;
  tail.moveTo(18, 21);
  tail.lineTo(23, 0);
  tail.lineTo(33, 21);
  tail.closeSubpath();
  return QRegion(body.united(tail).toFillPolygon().toPolygon());
}

void TMonHint::ActivateHint(const QPoint& globalPos, const QString& text) {
  text_ = text;
  const QSize size = HintSizeFor(text, font());
  resize(size);
  // Never past the edge of the display: near the right or bottom edge the bubble moves in.
  QRect where(globalPos, size);
  if (const QScreen* screen = QGuiApplication::screenAt(globalPos) ? QGuiApplication::screenAt(globalPos)
                                                                    : QGuiApplication::primaryScreen())
    where = kit::KeptInside(where, screen->availableGeometry());
  move(where.topLeft());
  shapePending_ = true;
  show();
  raise();
  update();
}

void TMonHint::paintEvent(QPaintEvent*) {
  if (shapePending_) {
    setMask(BubbleRegion(size()));
    shapePending_ = false;
    emit FirstPaint();
  }
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRegion region = BubbleRegion(size());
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
  p.drawText(TextArea(size()), Qt::TextWordWrap, text_);
}

// Gives the application's tooltip wake-up delay the program's hint delay.
class DelayStyle : public QProxyStyle {
 public:
  int delayMs = 400;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) return delayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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
        bubble_->ActivateHint(TMonHint::AnchorFor(control, static_cast<QHelpEvent*>(event)->globalPos()), tip);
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
