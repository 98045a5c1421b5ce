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
  returns_.erase(id);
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

bool Navigator::EnterBasicaTitle(int titleNumber, QWidget* from, std::optional<ScreenId> returnTo) {
  QWidget* screen = Get(ScreenId::FpBasica);
  if (!screen || screen->metaObject()->indexOfMethod("EnterAtTitle(int)") < 0) return false;
  bool opened = false;
  QMetaObject::invokeMethod(screen, "EnterAtTitle", Qt::DirectConnection, Q_RETURN_ARG(bool, opened),
                            Q_ARG(int, titleNumber));
  if (!opened) return false;
  if (returnTo) returns_[ScreenId::FpBasica] = *returnTo;
  else returns_.erase(ScreenId::FpBasica);
  Show(ScreenId::FpBasica, from);
  return true;
}

void Navigator::SetReturn(ScreenId id, ScreenId target) { returns_[id] = target; }

std::optional<ScreenId> Navigator::ReturnOf(ScreenId id) const {
  auto it = returns_.find(id);
  if (it == returns_.end()) return std::nullopt;
  return it->second;
}

void Navigator::Back(QWidget* from) {
  for (auto it = screens_.begin(); from && it != screens_.end(); ++it) {
    if (it->second != from) continue;
    auto r = returns_.find(it->first);
    if (r == returns_.end()) break;
    const ScreenId target = r->second;
    returns_.erase(r);
    if (Has(target)) {
      Show(target, from);
      return;
    }
    break;
  }
  Show(BackTarget(), from);
}
