// The program's hint window: every control's hint is shown in a speech bubble with its tail at
// the top left, instead of the platform's rectangular tooltip.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>


// Bubble geometry: the text is wrapped at 300 pixels and sits in the body with a margin on every
// side, clear of the rounded corners; the body starts 20 pixels down, the tail rises from
// (18, 20)-(33, 20) to (23, 0).
class TMonHint : public QWidget {
  Q_OBJECT
 public:
  explicit TMonHint(QWidget* parent = nullptr);

  static constexpr int kMarginX = 12;  // between the text and the body's sides
  static constexpr int kMarginY = 7;   // between the text and the body's top and bottom
  static constexpr int kTail = 20;
  static QSize HintSizeFor(const QString& text, const QFont& font);
  // Where the text is drawn in a bubble of this size.
  static QRect TextArea(const QSize& size);
  // Where a bubble for a control goes (its top-left corner): the tail points up at the pointer,
  // and for a control of a line or two the whole bubble starts below it, so that it never hides
  // the caption the user is reading.
  static QPoint AnchorFor(const QRect& controlOnScreen, const QPoint& pointer);
  // The bubble's outline in window coordinates.
  static QRegion BubbleRegion(const QSize& size);

  void ActivateHint(const QPoint& globalPos, const QString& text);
  const QString& text() const { return text_; }
  bool shapePending() const { return shapePending_; }

 signals:
  void FirstPaint();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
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
