// The walk-through on the shipped data folder, with the screens its doors lead to stood in for.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <memory>

#include "animacion/form9.h"
#include "catalog/settings.h"
#include "principal/app_context.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/fake_platform.h"

// A stand-in for a screen a door leads to; remembers the modes it was asked for.
class DoorScreen : public QWidget {
  Q_OBJECT
 public:
  Q_INVOKABLE void EnterFromMainMenu(int door) { doors.push_back(door); }
  std::vector<int> doors;
};

struct WalkThroughTest : ::testing::Test {
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  std::map<ScreenId, std::unique_ptr<DoorScreen>> screens;
  std::unique_ptr<Tform9> menu;
  QStringList questions;
  bool answer = false;
  int quits = 0;

  // Start-up on the shipped data with "S" and a language.
  void Start(int language = 0) {
    InitSharedData(data, CommandLine{QStringLiteral("S"), QString::number(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), store);
    ASSERT_FALSE(data.abortStart) << reporter.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(data.animationOn);
  }

  Tform9& Make() {
    Tform9::Hooks hooks;
    hooks.ask = [this](const QString& q) {
      questions << q;
      return answer;
    };
    hooks.quit = [this] { ++quits; };
    hooks.wipeMs = 0;
    menu = std::make_unique<Tform9>(ctx, hooks);
    if (menu->Usable()) nav.Register(ScreenId::AnimatedMenu, menu.get());
    return *menu;
  }

  DoorScreen* Screen(ScreenId id) {
    auto& s = screens[id];
    if (!s) {
      s = std::make_unique<DoorScreen>();
      nav.Register(id, s.get());
    }
    return s.get();
  }

  void RegisterEveryScreen() {
    for (const auto& d : animacion::Doors()) Screen(d.target);
    Screen(ScreenId::Certificates);
    Screen(ScreenId::MainMenu);
  }

  // Runs the walk-through's frames for a while of its own time, without waiting.
  void Run(double ms, double frameMs = animacion::kFrameMs) {
    for (double t = 0; t < ms && menu->isVisible(); t += frameMs) menu->Tick(frameMs);
  }
};
