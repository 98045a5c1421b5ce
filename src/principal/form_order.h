// The fixed creation order of the screens: each screen loads, when created, the data it is the
// first to need, so the order is part of the program's behaviour.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "principal/app_context.h"

class TBienvenida;

// When a screen's widget is built.
enum class Build {
  AtStart,      // at its place in the order, like every screen before
  OnFirstShow,  // when the screen is first asked for; at its place only `prepare` runs
};

struct FormEntry {
  int number;            // position in the order
  int progressBefore;    // splash progress set before creating it; 0 = unchanged
  ScreenId id;
  const char* objectName;
  std::function<QWidget*(AppContext&)> create;
  bool checkAfter;       // test the start-up failure flag after creating it
  Build build = Build::AtStart;
  // For a screen built on first show: everything its creation must do at its place in the order
  // (loading and checking the data it is the first to need, setting flags other screens read).
  // Empty when creation has no effect beyond the widgets.
  std::function<void(AppContext&)> prepare = {};
};

// The screens of the program in creation order. Screens that need the animated menu are left out
// when it is off.
std::vector<FormEntry> FormOrder(const SharedData& data);

// Creates every screen of the order, hidden, registering each with the navigator; `screens` owns
// them for the rest of the run (screens built on first show are added to it then, so it must live
// as long as the navigator is used). Returns false when a check found the start-up failure flag set
// (the program must end without showing a screen).
bool CreateForms(AppContext& ctx, TBienvenida* splash, std::vector<std::unique_ptr<QWidget>>& screens);

// Whether the walk-through menu is part of this program (it is created only in runs that use it,
// so the settings panel cannot ask the navigator).
bool ProgramHasAnimatedMenu();

// The first screen created: the application's main window.
QWidget* FirstScreen(const AppContext& ctx);
