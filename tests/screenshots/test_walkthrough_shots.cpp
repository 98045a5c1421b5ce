// Pictures of the walk-through on the shipped data, written to <build>/screenshots/ for a person to
// look at: the start in every language, the figure in front of three doors with one pointed at,
// the bubble in the middle corridor, the panel's marker moved, a door whose screen is missing, the
// whole building, the wipe half-way, and ten frames of a walk through a door.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "animacion/form9.h"
#include "animacion/scene_view.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/fake_platform.h"
#include "support/shots.h"

using namespace animacion;

namespace {

// The walk-through on the shipped data folder, started with "S"; `withScreens` stands every door's
// screen in.
struct ShippedWalkThrough {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  catalog::SettingsStore store{QStringLiteral("/nonexistent/settings.ini")};
  std::unique_ptr<AppContext> ctx;
  std::vector<std::unique_ptr<QWidget>> screens;
  std::unique_ptr<Tform9> menu;

  ShippedWalkThrough(int language, bool withScreens = true) {
    InitSharedData(data, CommandLine{QStringLiteral("S"), QString::number(language)},
                   QStringLiteral(CAMINAL_BINARY_DIR), store);
    if (withScreens) {
      for (const auto& d : Doors()) Stand(d.target);
      Stand(ScreenId::Certificates);
    }
    Stand(ScreenId::MainMenu);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, store, hints});
    Tform9::Hooks hooks;
    hooks.ask = [](const QString&) { return false; };
    hooks.quit = [] {};
    menu = std::make_unique<Tform9>(*ctx, hooks);
    nav.Register(ScreenId::AnimatedMenu, menu.get());
    menu->show();
  }
  void Stand(ScreenId id) {
    if (nav.Has(id)) return;
    screens.push_back(std::make_unique<QWidget>());
    nav.Register(id, screens.back().get());
  }
  void Run(double ms) {
    for (double t = 0; t < ms && menu->isVisible(); t += kFrameMs) menu->Tick(kFrameMs);
  }
  QPointF DoorOnScreen(DoorId id) const {
    return Door(id).pos + QPointF(48, 44) + menu->building().ViewOffset(QSizeF(menu->size()));
  }
  bool Save(const QString& name) const { return menu->grab().save(ShotPath(name)); }
};

}  // namespace

TEST(WalkThroughShots, StartInEveryLanguage) {
  const char* names[] = {"cas", "catVal", "galego", "euskera"};
  for (int language = 0; language < 4; ++language) {
    ShippedWalkThrough w(language);
    ASSERT_TRUE(w.menu->Usable());
    w.Run(4000);
    EXPECT_TRUE(w.Save(QStringLiteral("walkthrough_start_%1.png").arg(QLatin1String(names[language]))));
  }
}

TEST(WalkThroughShots, ThreeDoorsTheBubbleAndTheMarker) {
  ShippedWalkThrough w(0);
  w.Run(4000);
  struct Shot {
    DoorId door;
    const char* file;
  } shots[] = {{DoorId::b1, "walkthrough_door_b1_degrees.png"},
               {DoorId::B2, "walkthrough_door_B2_professions.png"},
               {DoorId::b5, "walkthrough_door_b5_grado_medio.png"}};
  for (const auto& s : shots) {
    // In front of the door, the mouse on it.
    w.menu->building().PlaceFigure(Door(s.door).pos + QPointF(12, 110));
    w.menu->DXDrawClick(QPointF(512, 384));
    w.Run(100);
    w.menu->PointAt(w.DoorOnScreen(s.door));
    EXPECT_EQ(w.menu->HoveredDoor(), s.door);
    EXPECT_TRUE(w.Save(QString::fromLatin1(s.file)));
  }
  // The bubble of the questionnaires' corridor.
  w.menu->PointAt({-1, -1});
  w.menu->building().PlaceFigure({60, -420});
  w.Run(100);
  EXPECT_EQ(w.menu->BubbleLines()[0], w.data.Text(450));
  EXPECT_TRUE(w.Save(QStringLiteral("walkthrough_bubble_questionnaires.png")));
  // Far up and right: the marker on the panel's plan has moved there.
  w.menu->building().PlaceFigure({700, -720});
  w.Run(100);
  EXPECT_TRUE(w.Save(QStringLiteral("walkthrough_marker_top_right.png")));
}

TEST(WalkThroughShots, DoorWhoseScreenIsMissing) {
  ShippedWalkThrough w(0, false);
  w.Run(4000);
  w.menu->building().PlaceFigure(Door(DoorId::b3).pos + QPointF(12, 110));
  w.menu->DXDrawClick(QPointF(512, 384));
  w.Run(100);
  w.menu->PointAt(w.DoorOnScreen(DoorId::b3));
  w.menu->DXDrawDblClick(w.DoorOnScreen(DoorId::b3));
  w.Run(100);
  EXPECT_TRUE(w.Save(QStringLiteral("walkthrough_door_without_screen.png")));
}

TEST(WalkThroughShots, WholeBuildingInEveryLanguage) {
  const char* names[] = {"cas", "catVal", "galego", "euskera"};
  for (int language = 0; language < 4; ++language) {
    ShippedWalkThrough w(language);
    Building b = w.menu->building();
    b.PlaceFigure({150, -504});
    b.ClickFloor({1, 1}, QSizeF(1, 1));  // no title
    const QSizeF view(2300, 1300);
    QImage img(view.toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    RenderFrame(p, view, b, w.menu->art(), FrameState{});
    p.end();
    EXPECT_TRUE(img.save(ShotPath(QStringLiteral("walkthrough_whole_building_%1.png").arg(QLatin1String(names[language])))));
  }
}

TEST(WalkThroughShots, WipeHalfWayToTheClassicMenu) {
  ShippedWalkThrough w(0);
  w.Run(4000);
  FrameState s = w.menu->Frame();
  s.wipe = 0.5;
  QImage img(w.menu->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  RenderFrame(p, QSizeF(w.menu->size()), w.menu->building(), w.menu->art(), s);
  p.end();
  EXPECT_TRUE(img.save(ShotPath(QStringLiteral("walkthrough_wipe_half_way.png"))));
}

TEST(WalkThroughShots, TenFramesOfAWalkThroughADoor) {
  ShippedWalkThrough w(0);
  w.Run(4000);
  // From the hall up to the Cuestionario ESO door and through it: a frame every 0.6 s.
  w.menu->building().ChooseDoor(DoorId::B3);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(w.Save(QStringLiteral("walkthrough_walk_%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    w.Run(i < 9 ? 600 : 250);
  }
}
