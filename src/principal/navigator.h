// How screens reach one another: every screen is registered here once, at creation, and screens
// ask the navigator to show another one or to go back, instead of touching each other. A screen
// may be registered with a builder instead of its widget: it counts as there (Has) from then on and
// is built the first time anyone asks for it (Get, As, Show, EnterAsDoor).
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <optional>

class SharedData;

enum class ScreenId {
  AnimatedMenu, MainMenu, Bridges, Statistics, DegreeStatistics, StarMap, Degrees, GradoSuperior,
  Advice, EsoItineraries, Assistant, GradoMedio, Dialog, FpBasica, Certificates, Professions,
  Catalogue, Lomce, Search
};

class Navigator {
 public:
  explicit Navigator(SharedData& data) : data_(data) {}

  void Register(ScreenId id, QWidget* screen) {
    pending_.erase(id);
    screens_[id] = screen;
  }
  // Registers a screen whose widget `build` makes when it is first asked for; a builder that
  // returns nullptr leaves the screen out from then on.
  void RegisterBuilder(ScreenId id, std::function<QWidget*()> build) {
    screens_.erase(id);
    pending_[id] = std::move(build);
  }
  bool Has(ScreenId id) const { return screens_.count(id) != 0 || pending_.count(id) != 0; }
  // Whether the screen's widget exists already (it was created eagerly or has been asked for).
  bool IsBuilt(ScreenId id) const { return screens_.count(id) != 0; }
  // The screen, built now if it was registered with a builder.
  QWidget* Get(ScreenId id) const;
  template <typename T>
  T* As(ScreenId id) const { return qobject_cast<T*>(Get(id)); }

  // Shows a screen in front; `from`, when given, is hidden.
  void Show(ScreenId id, QWidget* from = nullptr);

  // Shows a screen in the mode a main-menu door gives it. A screen with modes offers an invokable
  // `void EnterFromMainMenu(int door)`; it is called just before the screen is shown. The main menu
  // and the assistant open their screens this way (the assistant's buttons name the door whose
  // mode they want: 1 degrees' topic menu, 3 Grado Superior with its FP panel, 5 Grado Medio's
  // title browser, 6 FP Básica's title list, 7 professions started...). False when the screen
  // is not there.
  bool EnterAsDoor(ScreenId id, int door, QWidget* from = nullptr);

  // Opens the FP Básica screen at title `titleNumber` of fpba (its title view, with the stars on
  // the communities that teach it). The screen's back action from that view then returns to
  // `returnTo` (say, the catalogue of titles); without one, to the usual back target. False when
  // the screen is not there or the number is not a title.
  bool EnterBasicaTitle(int titleNumber, QWidget* from = nullptr, std::optional<ScreenId> returnTo = {});

  // The next back action of screen `id` leads to `target` instead of the usual back target (once;
  // entering the screen through a door forgets it). For screens opened at one entry by another
  // screen, so that back returns there.
  void SetReturn(ScreenId id, ScreenId target);
  // The return set for `id`, if any (not consumed).
  std::optional<ScreenId> ReturnOf(ScreenId id) const;

  // Opens a screen at one of its studies for another screen (the catalogue of titles opens a
  // degree, a Grado Superior, Grado Medio or FP Básica title or a certificate this way). A screen
  // that can be opened so offers an invokable `bool OpenTitle(int number)` (the degree, title or
  // certificate number of its own tables). The screen's way back then returns to `from`, once.
  // False, and nothing shown, when the screen is missing, offers no such way or refuses the number.
  bool OpenTitle(ScreenId id, int number, QWidget* from);
  // Whether a screen is there and can be opened at a study.
  bool CanOpenTitle(ScreenId id) const;
  // A screen opened at a study by another one: shows that one again, hides `from` and forgets the
  // link. False (nothing done) when `from` was not opened that way. Screens whose back button
  // steps through levels call it first, so the student returns where the study was picked.
  bool ReturnToOpener(QWidget* from);
  // Whether `screen` was opened at a study and its way back leads to the opener.
  bool OpenedByAnother(const QWidget* screen) const;
  // Shows a screen at one of its items (the search opens its results this way). A screen that can
  // offers an invokable `bool EnterAtItem(int what, int item, int extra)`, `what` being the
  // catalog::SearchOpen of the item; it is called before the screen is shown, and the screen's
  // next back action then leads to the screen `from` is (SetReturn). False, and nothing shown,
  // when the screen is not there, cannot show items or does not know this one.
  bool ShowAt(ScreenId id, int what, int item, int extra, QWidget* from);

  // Where a screen's back action leads: the assistant when the screen was reached from it, the
  // animated menu when it is on, otherwise the main menu.
  ScreenId BackTarget() const;
  // Hides `from` and shows the back target (or the return set for `from`, which is then used up:
  // the opener, for a screen opened at a study).
  void Back(QWidget* from);

  // The id a screen is registered under; nullopt for a widget that is no screen.
  std::optional<ScreenId> IdOf(const QWidget* screen) const;

 private:
  SharedData& data_;
  // Built screens, and those waiting for their first use. Asking for a screen is a const look-up
  // for the callers, whether or not it builds the widget.
  mutable std::map<ScreenId, QWidget*> screens_;
  mutable std::map<ScreenId, std::function<QWidget*()>> pending_;
  std::map<ScreenId, ScreenId> returns_;  // opened screen -> the screen its back action returns to
};
