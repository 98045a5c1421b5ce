#include "animacion/form9.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "aviso/form4.h"
#include "catalog/common_lines.h"
#include "catalog/display_switch.h"
#include "principal/main_menu_model.h"
#include "widgets/screen_placement.h"

using namespace animacion;

namespace {

constexpr int kExitQuestion = 49;
constexpr int kSwitchQuestion1 = 253, kSwitchQuestion2 = 254;
constexpr double kNoticePeriods = 120;  // about four seconds
constexpr int kBubbleWidth = 25;        // characters of a bubble line

// Words of a text laid into lines of at most `width` characters.
QStringList Wrap(const QString& text, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
      lines << line;
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

}  // namespace

Tform9::Tform9(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
  SharedData& data = ctx_.data;
  if (!hooks_.ask)
    hooks_.ask = [this](const QString& text) {
      // The program's own yes/no dialog once it exists (the exit question); before that (the
      // display question at start-up) the platform's box, in the run's language too.
      if (auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog)) return dialog->Ask(text);
      return QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
  if (!hooks_.quit) hooks_.quit = [] { QApplication::quit(); };

  setObjectName(QStringLiteral("form9"));
  data.abortStart = false;
  setWindowTitle(QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Caminal 2018/19")
                                                                  : QApplication::applicationDisplayName());
  setFixedSize(1024, 768);
  kit::PlaceScreen(this);  // the same place as every other screen
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  QString error;
  art_ = LoadSceneArt(data.RootPath(SharedData::kSpriteFile), data.RootPath(SharedData::kVectorFile),
                      [this](int n) { return Text(n); }, data.fontSizeAdjust, data.menuTile, &error);
  if (!art_) {
    // Without its pictures the walk-through cannot be drawn: say so once and let the classic
    // menu be the program's first screen.
    ctx_.reporter.Message(QStringLiteral("No funcionará la animación."));
    data.animationOn = false;
    data.animatedMenuActive = false;
    return;
  }
  art_->reporter = &ctx_.reporter;  // a picture of the packs that cannot be decoded when first drawn
  data.animatedMenuActive = true;
  building_ = Building(art_->Size("mandown01"), art_->Size("puertab"));

  // The switch to 1024 x 768 is offered only where the display can make it: on a desktop that
  // lists no such mode the question would come at every start and "yes" could do nothing.
  bool switchable = false;
  for (const catalog::DisplayMode& mode : ctx_.display.Modes())
    switchable = switchable || mode == catalog::DisplayMode{1024, 768, 16};
  if (switchable)
    catalog::OfferDisplaySwitch(
        catalog::SwitchMode::AnimatedMenu, ctx_.display,
        [this] { return hooks_.ask(Text(kSwitchQuestion1) + QStringLiteral(" ") + Text(kSwitchQuestion2)); },
        data.displaySwitched);

  DXTimer.setInterval(static_cast<int>(kFrameMs));
  DXTimer.setTimerType(Qt::PreciseTimer);
  connect(&DXTimer, &QTimer::timeout, this, &Tform9::DXTimerTimer);
  qApp->installEventFilter(this);
}

bool Tform9::eventFilter(QObject* watched, QEvent* event) {
  // The program is ending by another way (another screen's exit, the data update): the window
  // closes without a second question.
  if (event->type() == QEvent::Quit && watched == qApp) exitConfirmed_ = true;
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- frames

void Tform9::DXTimerTimer() {
  double ms = kFrameMs;
  if (clock_.isValid()) ms = static_cast<double>(clock_.restart());
  else clock_.start();
  Tick(ms);
}

void Tform9::Tick(double ms) {
  if (!art_) return;
  if (wiping_) {
    const double progress = hooks_.wipeMs > 0 ? wipeClock_.elapsed() / static_cast<double>(hooks_.wipeMs) : 1.0;
    if (progress >= 1.0) {
      wiping_ = false;
      SwitchToClassicMenu(false);
      return;
    }
    update();
    return;
  }
  const Events events = building_.Advance(ms);
  UpdateHover();
  update();
  if (events.arrived) {
    OpenDoorScreen(*events.arrived);
  } else if (events.zone == ZoneAction::Certificates) {
    ShowCertificates();
  } else if (events.zone == ZoneAction::Exit) {
    close();
  } else if (events.zone == ZoneAction::ClassicMenu) {
    SwitchToClassicMenu(false);
  }
}

FrameState Tform9::Frame() const {
  FrameState s;
  s.hoveredDoor = hoveredDoor_;
  s.hoverMenuIcon = hoverMenuIcon_;
  s.hoverExitDoor = hoverExitDoor_;
  s.bubble = BubbleLines();
  s.fontSizeAdjust = ctx_.data.fontSizeAdjust;
  if (wiping_) s.wipe = hooks_.wipeMs > 0 ? std::min(1.0, wipeClock_.elapsed() / static_cast<double>(hooks_.wipeMs)) : 1.0;
  return s;
}

std::array<QString, 4> Tform9::BubbleLines() const {
  if (noticeUntil_ >= building_.ElapsedPeriods()) return notice_;
  std::array<QString, 4> lines;
  const BubbleText b = building_.Bubble();
  for (size_t i = 0; i < 4; ++i) {
    if (b.lost) lines[i] = QString::fromUtf8(kLostLines[i]);
    else if (b.lines[i] != 0) lines[i] = Text(b.lines[i]);
  }
  // A bubble whose first line is empty would not show: keep it open with a blank.
  if (b.Shown() && lines[0].isEmpty()) lines[0] = QStringLiteral(" ");
  return lines;
}

void Tform9::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!art_) {
    p.fillRect(rect(), Qt::black);
    return;
  }
  RenderFrame(p, View(), building_, *art_, Frame());
}

// ---------------------------------------------------------------- showing and hiding

void Tform9::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (ctx_.data.abortStart) {
    exitConfirmed_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->objectName() == QLatin1String("Bienvenida") && w->isVisible()) w->close();
  raise();
  activateWindow();
  setFocus();
  ctx_.data.animatedMenuActive = true;
  // Back from a door's screen: the figure comes out of the door it went in by.
  if (building_.Phase() == DoorPhase::Entering) building_.ReturnThroughDoor();
  // The mouse has moved while another screen was in front: take it where it is now, or nothing
  // stays lit from before.
  const QPointF cursor = mapFromGlobal(QCursor::pos());
  PointAt(rect().contains(cursor.toPoint()) ? cursor : QPointF(-1, -1));
  if (art_) {
    clock_.start();
    DXTimer.start();
  }
}

void Tform9::hideEvent(QHideEvent* event) {
  DXTimer.stop();
  clock_.invalidate();
  QWidget::hideEvent(event);
}

// ---------------------------------------------------------------- the mouse

void Tform9::PointAt(const QPointF& screen) {
  mouse_ = screen;
  UpdateHover();
}

void Tform9::UpdateHover() {
  if (!art_) return;
  const bool before = hoverMenuIcon_ || hoverExitDoor_ || hoveredDoor_.has_value();
  hoveredDoor_.reset();
  hoverMenuIcon_ = hoverExitDoor_ = false;
  if (wiping_ || mouse_.x() < 0) {
    if (before) unsetCursor();
    return;
  }
  // The panel answers from the start; the doors once the entry walk is over.
  const PanelLayout panel = PanelFor(*art_, View());
  hoverMenuIcon_ = panel.menuIcon.contains(mouse_);
  hoverExitDoor_ = !hoverMenuIcon_ && panel.exitDoor.contains(mouse_);
  if (!building_.EntryWalk() && !hoverMenuIcon_ && !hoverExitDoor_ && !panel.panel.contains(mouse_)) {
    const QPointF world = building_.ToWorld(mouse_, View());
    const SizeOf size = [this](const std::string& n) { return art_->Size(n); };
    for (const DoorInfo& d : Doors())
      if (DoorRect(d, size).contains(world)) hoveredDoor_ = d.id;
  }
  const bool hovered = hoverMenuIcon_ || hoverExitDoor_ || hoveredDoor_.has_value();
  if (hovered) setCursor(Qt::PointingHandCursor);
  else if (before) unsetCursor();
}

void Tform9::DXDrawClick(const QPointF& screen) {
  if (!art_ || wiping_) return;
  PointAt(screen);
  const PanelLayout panel = PanelFor(*art_, View());
  if (hoverExitDoor_) {
    building_.EndTitle();
    close();
    return;
  }
  const bool onPanel = screen.x() < panel.menuIcon.left() && screen.y() >= panel.panel.top();
  if (hoverMenuIcon_ || onPanel) {
    SwitchToClassicMenu(true);
    return;
  }
  building_.ClickFloor(screen, View());
  update();
}

void Tform9::DXDrawDblClick(const QPointF& screen) {
  if (!art_ || wiping_) return;
  PointAt(screen);
  if (!hoveredDoor_) return;
  const DoorInfo& d = Door(*hoveredDoor_);
  if (!ctx_.nav.Has(d.target)) {
    Unavailable(SignRows(Signs()[static_cast<size_t>(d.plateSign)], [this](int n) { return Text(n); }));
    return;
  }
  building_.ChooseDoor(d.id);
  update();
}

void Tform9::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) DXDrawClick(event->position());
}

void Tform9::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) DXDrawDblClick(event->position());
}

void Tform9::mouseMoveEvent(QMouseEvent* event) { PointAt(event->position()); }

void Tform9::wheelEvent(QWheelEvent* event) {
  PointAt(event->position());
  if (!hoverMenuIcon_ && !hoverExitDoor_) DXDrawClick(event->position());
  event->accept();
}

void Tform9::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- where the doors lead

void Tform9::Unavailable(const QStringList& what) {
  QStringList lines = what;
  lines += Wrap(Text(catalog::common_lines::kNotYetAvailable), kBubbleWidth);
  notice_ = {};
  for (int i = 0; i < 4 && i < lines.size(); ++i) notice_[static_cast<size_t>(i)] = lines[i];
  noticeUntil_ = building_.ElapsedPeriods() + kNoticePeriods;
  update();
}

void Tform9::OpenDoorScreen(DoorId id) {
  const DoorInfo& d = Door(id);
  if (!ctx_.nav.Has(d.target)) {
    // Checked again on arrival: say so and come back out.
    Unavailable(SignRows(Signs()[static_cast<size_t>(d.plateSign)], [this](int n) { return Text(n); }));
    building_.ReturnThroughDoor();
    return;
  }
  DXTimer.stop();
  if (d.menuDoor == 6) ctx_.data.helpTick = 0;
  ctx_.nav.EnterAsDoor(d.target, d.menuDoor, this);
}

void Tform9::ShowCertificates() {
  if (!ctx_.nav.Has(ScreenId::Certificates)) {
    Unavailable({Text(587) + QStringLiteral(" ") + Text(588)});
    return;
  }
  DXTimer.stop();
  ctx_.data.helpTick = 0;
  ctx_.nav.Show(ScreenId::Certificates, this);
}

void Tform9::SwitchToClassicMenu(bool wipe) {
  if (wipe && hooks_.wipeMs > 0) {
    wiping_ = true;
    wipeClock_.start();
    hoveredDoor_.reset();
    hoverMenuIcon_ = hoverExitDoor_ = false;
    unsetCursor();
    update();
    return;
  }
  DXTimer.stop();
  unsetCursor();
  ctx_.data.animationOn = false;
  ctx_.nav.Show(ScreenId::MainMenu, this);
}

// ---------------------------------------------------------------- leaving the program

void Tform9::closeEvent(QCloseEvent* event) {
  if (exitConfirmed_) {
    DXTimer.stop();
    event->accept();
    return;
  }
  if (asking_) {
    event->ignore();
    return;
  }
  asking_ = true;
  const bool yes = hooks_.ask(Text(kExitQuestion));
  asking_ = false;
  if (!yes) {
    event->ignore();
    clock_.start();  // the time the question took is not walked
    return;
  }
  DXTimer.stop();
  catalog::RestoreDisplay(ctx_.display, ctx_.data.displaySwitched);
  ctx_.data.abortStart = true;
  exitConfirmed_ = true;
  event->accept();
  hooks_.quit();
}
