// The program's hint window: every control's hint is shown in a speech bubble whose tail points at
// the control, instead of the platform's rectangular tooltip.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Where a bubble's tail is: its tip's distance from the bubble's left side, and which edge it is on.
struct BubbleShape {
  int tipX = 23;
  bool tailBelow = false;
  bool operator==(const BubbleShape&) const = default;
};

// Bubble geometry: the text is wrapped at 300 pixels and sits in the body with a margin on every
// side, clear of the rounded corners. The tail is 20 pixels long: above the body, rising from
// (18, 20)-(33, 20) to its tip at (23, 0), when the bubble hangs below its control; below the body
// when the bubble has to sit above it (near the bottom of the display). Near the right edge the
// bubble moves in and its tip moves along the edge so that it still points at the control.
class TMonHint : public QWidget {
  Q_OBJECT
 public:
  explicit TMonHint(QWidget* parent = nullptr);

  static constexpr int kMarginX = 12;  // between the text and the body's sides
  static constexpr int kMarginY = 7;   // between the text and the body's top and bottom
  static constexpr int kTail = 20;
  static constexpr int kTipInset = 20;  // the tip's least distance from the body's sides
  using Shape = BubbleShape;
  struct Place {
    QRect where;  // the bubble on the display
    Shape shape;
  };
  static QSize HintSizeFor(const QString& text, const QFont& font);
  // Where the text is drawn in a bubble of this size.
  static QRect TextArea(const QSize& size, Shape shape = {});
  // Where a bubble for a control goes (its top-left corner): the tail points up at the pointer,
  // and for a control of a line or two the whole bubble starts below it, so that it never hides
  // the caption the user is reading.
  static QPoint AnchorFor(const QRect& controlOnScreen, const QPoint& pointer);
  // The bubble for a control on a display area: below the control as AnchorFor says when it fits,
  // otherwise above it with the tail underneath; moved in from the edges, its tip still pointing
  // at the pointer (as far as the rounded corners allow).
  static Place PlaceFor(const QRect& controlOnScreen, const QPoint& pointer, const QSize& size, const QRect& area);
  // The bubble's outline in window coordinates.
  static QRegion BubbleRegion(const QSize& size, Shape shape = {});

  // Shows the bubble for a control (both in global coordinates).
  void ActivateHint(const QRect& control, const QPoint& pointer, const QString& text);
  // Shows the bubble with its top-left corner at a point of the display (moved in at the edges).
  void ActivateHint(const QPoint& globalPos, const QString& text);
  Shape shape() const { return shape_; }
  const QString& text() const { return text_; }
  bool shapePending() const { return shapePending_; }

 signals:
  void FirstPaint();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  Shape shape_;
  bool shapePending_ = false;
};

// Installs the bubble for the whole application: watches tooltip events of every widget and
// shows the widget's tooltip text in the bubble. Also holds the program's hint delay (the wait
// before a hint appears), which the first painted bubble sets to 400 ms.
class HintManager : public QObject {
  Q_OBJECT
 public:
  explicit HintManager(QObject* parent = nullptr);
  ~HintManager() override;

  // The wait before a hint appears, applied through the application style.
  void SetHintDelay(int ms);
  int HintDelay() const;
  TMonHint* Bubble() const { return bubble_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMonHint* bubble_;
  QPointer<QWidget> shownFor_;
  class DelayStyle* style_;
};
