// Pictures of the main menu on the shipped data, written to <build>/screenshots/ for a person to
// look at: the greeting bubble, the second bubble text, the settings panel, a door opening, the
// zoom, the help panel, and the greeting in Catalan/Valencian.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <memory>

#include "principal/main_menu.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"
#include "support/fake_platform.h"

namespace {

QString ShotDir() {
  const QString dir = QStringLiteral(CAMINAL_BINARY_DIR "/screenshots/");
  QDir().mkpath(dir);
  return dir;
}

// The main menu on the shipped data folder, with every door leading somewhere (stand-in screens),
// as it looks once all screens exist.
struct ShippedMenu {
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  catalog::SettingsStore store{QStringLiteral("/nonexistent/settings.ini")};
  std::unique_ptr<AppContext> ctx;
  std::vector<std::unique_ptr<QWidget>> screens;
  std::unique_ptr<Tform0> menu;
  QString missing;

  explicit ShippedMenu(const std::string& languageFolder, bool animatedMenu = false) {
    data.dataRoot = CAMINAL_DATA_DIR;
    data.languageFolder = languageFolder;
    for (const char* file : {"parte", "rotulon.bmp", "imagen"})
      if (!QFileInfo::exists(QString::fromStdString(data.RootPath(file)))) missing += QString::fromLatin1(file) + ' ';
    if (!missing.isEmpty()) return;
    bool abort = false;
    if (!data.textTable.Read(data.LanguagePath("textos"), reporter, abort)) {
      missing = QStringLiteral("textos");
      return;
    }
    data.texts.Fill(data.textTable);
    data.menuTile.Open(QString::fromStdString(data.RootPath("parte")), reporter);
    data.animatedMenuActive = data.animationOn = animatedMenu;
    for (const auto& d : mainmenu::Doors()) Stand(d.target);
    Stand(ScreenId::Certificates);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, store, hints});
    Tform0::Hooks hooks;
    hooks.transitionMs = 0;
    hooks.ask = [](const QString&) { return false; };
    menu = std::make_unique<Tform0>(*ctx, hooks);
  }

  void Stand(ScreenId id) {
    if (nav.Has(id)) return;
    screens.push_back(std::make_unique<QWidget>());
    nav.Register(id, screens.back().get());
  }

  void Save(const char* name) {
    const QString path = ShotDir() + QLatin1String(name);
    ASSERT_TRUE(menu->grab().save(path)) << path.toStdString();
  }
};

#define SKIP_WITHOUT_PICTURES(m)                                                                     \
  if (!(m).missing.isEmpty())                                                                         \
  GTEST_SKIP() << "the shipped data folder lacks " << (m).missing.toStdString()                      \
               << "- build the data folder with the pictures of the art tool first"

}  // namespace

TEST(MainMenuShots, GreetingSettingsDoorAndZoom) {
  ShippedMenu m("cas/");
  SKIP_WITHOUT_PICTURES(m);
  Tform0& menu = *m.menu;
  for (int i = 0; i < 8; ++i) menu.pilotoTimer();
  ASSERT_TRUE(menu.Bocadillo1->isVisibleTo(&menu));
  m.Save("main_menu_bubble.png");
  menu.TimerTextoTimer();
  m.Save("main_menu_bubble2.png");

  menu.LabelConfigClick();
  ASSERT_TRUE(menu.panelConfigu->isVisibleTo(&menu));
  m.Save("main_menu_settings.png");
  menu.ButtonRetroConfClick();

  // Mouse-over colours: a door label red, the leave-studies label yellow.
  for (QWidget* w : {static_cast<QWidget*>(menu.DoorLabel(3)), static_cast<QWidget*>(menu.LabelDejar)}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }
  m.Save("main_menu_hover.png");

  menu.DoorClick(7);
  for (int i = 0; i < 3; ++i) menu.TimerPuertaTimer();
  m.Save("main_menu_door.png");
  for (int i = 0; i < 2; ++i) menu.TimerPuertaTimer();
  for (int i = 0; i < 6; ++i) menu.TimerZoomTimer();
  m.Save("main_menu_zoom.png");
}

TEST(MainMenuShots, HelpPanelFromTheAnimatedMenu) {
  ShippedMenu m("cas/", /*animatedMenu=*/true);
  SKIP_WITHOUT_PICTURES(m);
  for (int i = 0; i < 8; ++i) m.menu->TimerAyudaTimer();
  m.Save("main_menu_help.png");
}

TEST(MainMenuShots, GreetingInCatalan) {
  ShippedMenu m("catVal/");
  SKIP_WITHOUT_PICTURES(m);
  for (int i = 0; i < 8; ++i) m.menu->pilotoTimer();
  m.menu->TimerTextoTimer();
  m.Save("main_menu_catval.png");
}
