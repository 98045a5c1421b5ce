// The animated walk-through menu: the building seen from above, where the student walks a small
// figure by clicking and goes through one of nine doors to open its screen. A panel in the corner
// leads to the classic menu and out of the program.
//
// The building's behaviour is in building.h and its drawing in scene_view.h; this widget feeds
// them the mouse, the keys and the elapsed time, and takes the student where the doors and zones
// say. Doors reach their screens through the navigator, in the mode the main menu's door to the
// same screen gives them (Navigator::EnterAsDoor), so a screen prepares itself the same way
// whichever menu the student came from. A door whose screen this build lacks says so in the
// bubble; it works by itself once the screen is registered.
#pragma once

#include <QElapsedTimer>
#include <QPointF>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "animacion/building.h"
#include "animacion/scene_view.h"
#include "principal/app_context.h"

// What the walk-through asks the user and how it ends the program; tests replace them.
struct WalkThroughHooks {
  std::function<bool(const QString&)> ask;  // a yes/no box with an empty title; true on yes
  std::function<void()> quit;
  int wipeMs = 1300;                        // the wipe before the classic menu
};

class Tform9 : public QWidget {
  Q_OBJECT
 public:
  using Hooks = WalkThroughHooks;

  explicit Tform9(AppContext& ctx, Hooks hooks = {}, QWidget* parent = nullptr);

  // False when the pictures could not be loaded: the message has been shown, the animation is off
  // for this run and the screen must not be used.
  bool Usable() const { return art_.has_value(); }

  const animacion::Building& building() const { return building_; }
  animacion::Building& building() { return building_; }
  const animacion::SceneArt& art() const { return *art_; }
  animacion::FrameState Frame() const;  // what the next paint adds to the model
  QTimer DXTimer;

  // One frame: the time that passed, then what the doors and zones ask for.
  void Tick(double ms);
  // Where the mouse is, in the widget's coordinates (also set by mouse moves).
  void PointAt(const QPointF& screen);
  std::optional<animacion::DoorId> HoveredDoor() const { return hoveredDoor_; }
  bool MenuIconHovered() const { return hoverMenuIcon_; }
  bool ExitDoorHovered() const { return hoverExitDoor_; }

  // The click of the drawing surface, and its double click.
  void DXDrawClick(const QPointF& screen);
  void DXDrawDblClick(const QPointF& screen);

  // The bubble's lines right now.
  std::array<QString, 4> BubbleLines() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void closeEvent(QCloseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DXTimerTimer();
  void UpdateHover();
  void OpenDoorScreen(animacion::DoorId door);
  void ShowCertificates();
  void SwitchToClassicMenu(bool wipe);
  void Unavailable(const QStringList& what);
  QString Text(int line) const { return ctx_.data.Text(line); }
  QSizeF View() const { return QSizeF(size()); }

  AppContext& ctx_;
  Hooks hooks_;
  std::optional<animacion::SceneArt> art_;
  animacion::Building building_;
  QElapsedTimer clock_;
  QPointF mouse_{-1, -1};
  std::optional<animacion::DoorId> hoveredDoor_;
  bool hoverMenuIcon_ = false;
  bool hoverExitDoor_ = false;
  // A door or way out whose screen is missing: what the bubble says instead, for a while.
  std::array<QString, 4> notice_;
  double noticeUntil_ = -1;
  // The wipe before the classic menu.
  QElapsedTimer wipeClock_;
  bool wiping_ = false;
  bool exitConfirmed_ = false;
  bool asking_ = false;
};
