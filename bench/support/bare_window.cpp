// The yardstick of the start-up benchmark: a bare Qt widgets window of the program's size, shown,
// painted once and left, the end point the program is measured to as well.
#include <QApplication>
#include <QWidget>

#include "platform/quit_after_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(1024, 768);
  w.show();
  platform::QuitAfterFirstPaint(w);
  return QApplication::exec();
}
