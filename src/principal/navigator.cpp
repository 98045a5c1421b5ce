#include "principal/navigator.h"

#include "principal/shared_data.h"

#include <QMetaObject>

void Navigator::Show(ScreenId id, QWidget* from) {
  QWidget* screen = Get(id);
  if (!screen) return;
  screen->show();
  screen->raise();
  screen->activateWindow();
  if (from && from != screen) from->hide();
}

bool Navigator::EnterAsDoor(ScreenId id, int door, QWidget* from) {
  QWidget* screen = Get(id);
  if (!screen) return false;
  if (screen->metaObject()->indexOfMethod("EnterFromMainMenu(int)") >= 0)
    QMetaObject::invokeMethod(screen, "EnterFromMainMenu", Qt::DirectConnection, Q_ARG(int, door));
  Show(id, from);
  return true;
}

ScreenId Navigator::BackTarget() const {
  if (data_.inAssistant && Has(ScreenId::Assistant)) return ScreenId::Assistant;
  if (data_.animationOn && Has(ScreenId::AnimatedMenu)) return ScreenId::AnimatedMenu;
  return ScreenId::MainMenu;
}

void Navigator::Back(QWidget* from) { Show(BackTarget(), from); }
