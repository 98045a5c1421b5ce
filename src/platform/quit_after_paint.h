// Leaving a program as soon as a window has been painted once: the end point of the start-up
// benchmark, for the program's first screen and for the bare window it is compared with alike.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace detail {
class QuitOnPaint : public QObject {
 public:
  explicit QuitOnPaint(QWidget& window) : QObject(&window), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Any widget of the window: one covered whole by its children gets no paint event of its own.
    if (event->type() == QEvent::Paint && !done_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      done_ = true;
      // After the paint in progress has reached the screen: the whole window is drawn in one pass.
      // exit(), not quit(): quit() asks every window to close, and one may refuse.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  bool done_ = false;
};
}  // namespace detail

// The event loop ends once `window` has received its first paint event and that pass is over. A
// window never painted ends the loop after ten seconds with exit code 3, so a measurement fails
// instead of waiting for ever.
inline void QuitAfterFirstPaint(QWidget& window) {
  qApp->installEventFilter(new detail::QuitOnPaint(window));
  QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
}

}  // namespace platform
