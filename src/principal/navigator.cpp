#include "principal/navigator.h"

#include "principal/shared_data.h"

#include <QMetaObject>

QWidget* Navigator::Get(ScreenId id) const {
  if (auto it = screens_.find(id); it != screens_.end()) return it->second;
  auto pending = pending_.find(id);
  if (pending == pending_.end()) return nullptr;
  // Taken out first: a screen whose building asks for itself gets nullptr instead of recursing.
  const std::function<QWidget*()> build = std::move(pending->second);
  pending_.erase(pending);
  QWidget* screen = build ? build() : nullptr;
  if (screen) screens_[id] = screen;
  return screen;
}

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
  returns_.erase(id);  // a door starts afresh
  if (screen->metaObject()->indexOfMethod("EnterFromMainMenu(int)") >= 0)
    QMetaObject::invokeMethod(screen, "EnterFromMainMenu", Qt::DirectConnection, Q_ARG(int, door));
  Show(id, from);
  return true;
}

bool Navigator::ShowAt(ScreenId id, int what, int item, int extra, QWidget* from) {
  QWidget* screen = Get(id);
  if (!screen || screen->metaObject()->indexOfMethod("EnterAtItem(int,int,int)") < 0) return false;
  bool shown = false;
  QMetaObject::invokeMethod(screen, "EnterAtItem", Qt::DirectConnection, Q_RETURN_ARG(bool, shown), Q_ARG(int, what),
                            Q_ARG(int, item), Q_ARG(int, extra));
  if (!shown) return false;
  const std::optional<ScreenId> opener = IdOf(from);
  if (opener && *opener != id) returns_[id] = *opener;
  else returns_.erase(id);
  Show(id, from);
  return true;
}

ScreenId Navigator::BackTarget() const {
  if (data_.inAssistant && Has(ScreenId::Assistant)) return ScreenId::Assistant;
  if (data_.animationOn && Has(ScreenId::AnimatedMenu)) return ScreenId::AnimatedMenu;
  return ScreenId::MainMenu;
}

std::optional<ScreenId> Navigator::IdOf(const QWidget* screen) const {
  for (const auto& [id, widget] : screens_)
    if (screen && widget == screen) return id;
  return std::nullopt;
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

namespace {
// The invokable a screen offers to be opened at one of its studies.
const char* TitleEntry(const QWidget* screen) {
  if (!screen) return nullptr;
  if (screen->metaObject()->indexOfMethod("OpenTitle(int)") >= 0) return "OpenTitle";
  if (screen->metaObject()->indexOfMethod("EnterAtTitle(int)") >= 0) return "EnterAtTitle";
  return nullptr;
}
}  // namespace

bool Navigator::CanOpenTitle(ScreenId id) const { return TitleEntry(Get(id)) != nullptr; }

bool Navigator::OpenTitle(ScreenId id, int number, QWidget* from) {
  QWidget* screen = Get(id);
  const char* entry = TitleEntry(screen);
  if (!entry) return false;
  bool opened = false;
  QMetaObject::invokeMethod(screen, entry, Qt::DirectConnection, Q_RETURN_ARG(bool, opened), Q_ARG(int, number));
  if (!opened) return false;
  const auto opener = IdOf(from);
  if (opener && *opener != id) returns_[id] = *opener;
  else returns_.erase(id);
  Show(id, from);
  return true;
}

bool Navigator::OpenedByAnother(const QWidget* screen) const {
  const auto id = IdOf(screen);
  return id && returns_.count(*id) != 0;
}

bool Navigator::ReturnToOpener(QWidget* from) {
  const auto id = IdOf(from);
  if (!id) return false;
  auto r = returns_.find(*id);
  if (r == returns_.end()) return false;
  const ScreenId target = r->second;
  returns_.erase(r);
  if (!Has(target)) return false;
  Show(target, from);
  return true;
}

void Navigator::Back(QWidget* from) {
  if (ReturnToOpener(from)) return;
  Show(BackTarget(), from);
}
