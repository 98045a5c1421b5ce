/*
 * Builds the assistant's window once and lets AssistantModel decide what it shows. Each click or
 * timer tick calls one model method and then ApplyState, which copies the model's visibility,
 * positions, texts and lists onto the widgets. ApplyState also starts or stops the six QTimers to
 * match the model's Timers flags, and only while the window is visible. As a result, a tick method
 * that clears its flag ends its own timer, and hiding the window stops them all. Labels and panels
 * that act as buttons are registered through Clickable and served by eventFilter. Buttons that
 * open other screens go through ctx_.nav.
 */
#include "asistente/form5.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>

#include "catalog/common_lines.h"
#include "medio/form3.h"
#include "principal/main_menu.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The pictures are compiled into the program's static library; its resources must be registered
// by name, or the linker leaves them out.
static void RegisterAssistantImages() { Q_INIT_RESOURCE(images); }

using namespace asistente;

namespace {

// The window's fixed size in pixels; the start and branch panels are centred from these numbers.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
const QSize kBranchPanel(960, 600);
const QSize kStartPanel(600, 440);
constexpr int kButtonHeight = 34;
constexpr int kButtonPitch = 40;
constexpr int kButtonWidth = 320;
const QRect kDiversifi(410, 0, 280, 200);
constexpr int kFP2Width = 480;
constexpr int kFP2Height = 190;

const QColor kTan(241, 217, 192);
const QColor kPaleYellow(255, 255, 157);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

// Labels made here wrap their text unless a caller turns wrapping off afterwards.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& g, const QString& text, const QFont& font) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(g);
  l->setFont(font);
  l->setWordWrap(true);
  return l;
}

// A raised panel filled with the given colour, used for every coloured box on this screen.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& g, const QColor& colour) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setGeometry(g);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  kit::SetBackground(f, colour);
  return f;
}

}  // namespace

// The model reads each text line through ctx.data.Text only when it asks for it, so texts it
// recomposes on activation come from the data as it is at that time.
TForm5::TForm5(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      model_([&ctx](int n) { return ctx.data.Text(n); }, ctx.data.informa, ctx.data.informaCount) {
  RegisterAssistantImages();
  SharedData& data = ctx_.data;
  const Layout& lay = model_.layout();
  setObjectName(QStringLiteral("Form5"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(Text(texts::kWindow));
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // After the shared placement, the window is centred on the primary screen's free area, pinned to
  // the left or top edge when that area is smaller. For example, 1280 by 720 free gives offsets of
  // 128 across and 0 down.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.x() + std::max(0, (avail.width() - kWidth) / 2), avail.y() + std::max(0, (avail.height() - kHeight) / 2));
  }
  // Hints appear at once on this screen.
  ctx_.hints.SetHintDelay(0);
  // While this screen shows, each first paint of the hint bubble puts the delay back to 0.
  connect(ctx_.hints.Bubble(), &TMonHint::FirstPaint, this, [this] {
    if (isVisible()) ctx_.hints.SetHintDelay(0);
  });

  // Every font on the screen grows by data.fontSizeAdjust.
  const QFont labelFont = kit::Arial(11 + data.fontSizeAdjust);
  const QFont buttonFont = kit::Arial(10 + data.fontSizeAdjust);

  Fondo = new kit::TiledLabel(data.floorTile.Get(), this);
  Fondo->setObjectName(QStringLiteral("Fondo"));
  Fondo->setGeometry(0, 0, kWidth, kHeight);

  // The start panel: the scrolling greeting and the two choices.
  PInicio = MakePanel(this, "PInicio",
                      QRect(QPoint((kWidth - kStartPanel.width()) / 2, (kHeight - kStartPanel.height()) / 2), kStartPanel),
                      kTan);
  // The start panel is centred at (1024 - 600) / 2 = 212 across and (768 - 440) / 2 = 164 down.
  // Its tiled floor leaves an 8 px border of the panel's colour.
  auto* tiled8 = new kit::TiledPanel(data.floorTile.Get(), PInicio);
  tiled8->setObjectName(QStringLiteral("TiledBitmap8"));
  tiled8->setGeometry(8, 8, kStartPanel.width() - 16, kStartPanel.height() - 16);
  Panel9 = MakePanel(PInicio, "Panel9", QRect(100, 24, 400, lay.startWindowHeight), kPaleYellow);
  // The greeting starts below its window, out of sight, until ApplyState moves it to the model's
  // top. It does not wrap, so its rows stay as composed.
  Textoinicio = MakeLabel(Panel9, "Textoinicio", QRect(10, lay.startWindowHeight, 380, lay.startTextHeight),
                          model_.startText(), labelFont);
  Textoinicio->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Textoinicio->setWordWrap(false);
  Panel2 = MakePanel(PInicio, "Panel2", QRect(40, 316, 240, 90), kPaleYellow);
  Panel3 = MakePanel(PInicio, "Panel3", QRect(320, 316, 240, 90), kPaleYellow);
  for (auto [panel, line] : {std::pair{Panel2, texts::kEsoHeading}, std::pair{Panel3, texts::kBachiHeading}}) {
    QFont f = kit::Arial(12 + data.fontSizeAdjust, true);
    auto* caption = MakeLabel(panel, panel == Panel2 ? "LabelPanel2" : "LabelPanel3", QRect(6, 6, 228, 78),
                              Text(line), f);
    caption->setAlignment(Qt::AlignCenter);
    // The caption lets clicks pass through to its panel, whose event filter handles them.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setCursor(Qt::PointingHandCursor);
  }
  Clickable(Panel2, [this] { L41Click(); });
  Clickable(Panel3, [this] { Lb1Click(); });

  Eso = BuildBranch(Branch::Eso);
  Bachi = BuildBranch(Branch::Bachi);

  // The two small lists.
  PanelDiversifi = MakePanel(Eso.panel, "PanelDiversifi", kDiversifi, kPaleYellow);
  // Each list sits in the branch panel it belongs to, diversifi in ESO and FP in Bachillerato, so
  // each list can show only together with its branch.
  ListBox1 = new QListWidget(PanelDiversifi);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(0, 0, kDiversifi.width(), kDiversifi.height());
  BotCerrar = new QPushButton(Text(texts::kClose), PanelDiversifi);
  BotCerrar->setObjectName(QStringLiteral("BotCerrar"));
  BotCerrar->setGeometry(208, 174, 70, 24);
  PanelFP2 = MakePanel(Bachi.panel, "PanelFP2", QRect(360, 0, kFP2Width, kFP2Height), kPaleYellow);
  ListFP2 = new QListWidget(PanelFP2);
  ListFP2->setObjectName(QStringLiteral("ListFP2"));
  ListFP2->setGeometry(0, 0, kFP2Width, kFP2Height);
  BotCerrar2 = new QPushButton(Text(texts::kClose), PanelFP2);
  BotCerrar2->setObjectName(QStringLiteral("BotCerrar2"));
  BotCerrar2->setGeometry(kFP2Width - 72, kFP2Height - 26, 70, 24);
  for (QListWidget* l : {ListBox1, ListFP2}) {
    l->setFont(buttonFont);
    kit::SetBackground(l, QColor(255, 255, 225), kNavy);
    // The lists only display lines: they allow no selection and take no focus.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setFocusPolicy(Qt::NoFocus);
  }
  for (QPushButton* b : {BotCerrar, BotCerrar2}) {
    b->setFont(buttonFont);
    b->setCursor(Qt::PointingHandCursor);
    // Raised so the close buttons stay above the lists that fill their panels.
    b->raise();
  }
  connect(BotCerrar, &QPushButton::clicked, this, &TForm5::BotCerrarClick);
  connect(BotCerrar2, &QPushButton::clicked, this, &TForm5::BotCerrar2Click);
  PanelDiversifi->hide();
  PanelFP2->hide();

  // The bottom buttons.
  auto bottom = [&](const char* name, const QRect& g, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(g);
    b->setFont(buttonFont);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  BotEso = bottom("BotEso", QRect(292, 716, 200, 36), Text(texts::kEso));
  BotBachi = bottom("BotBachi", QRect(532, 716, 200, 36), Text(texts::kBachi));
  BotRetroAsis = bottom("BotRetroAsis", QRect(844, 716, 160, 36), Text(texts::kLeave));
  BotRetroAsis->setFont(kit::Arial(10 + data.fontSizeAdjust, true));
  connect(BotEso, &QPushButton::clicked, this, &TForm5::L41Click);
  connect(BotBachi, &QPushButton::clicked, this, &TForm5::Lb1Click);
  connect(BotRetroAsis, &QPushButton::clicked, this, &TForm5::BotRetroAsisClick);

  // Intervals are in milliseconds; the timers are started and stopped only by ApplyState.
  const std::pair<QTimer*, int> timers[] = {
      {&TimerComienzo, kIntervalComienzo},       {&TimerMueTexFleESO, kIntervalStatements},
      {&TimerMueTexFleBACHI, kIntervalStatements}, {&TimerMueTexBotBACHI, kIntervalStartText},
      {&TimerVuela, kIntervalVuela},             {&TimerVuela2, kIntervalVuela}};
  for (const auto& [timer, ms] : timers) {
    timer->setInterval(ms);
    timer->setTimerType(Qt::PreciseTimer);
  }
  connect(&TimerComienzo, &QTimer::timeout, this, &TForm5::TimerComienzoTimer);
  connect(&TimerMueTexFleESO, &QTimer::timeout, this, &TForm5::TimerMueTexFleESOTimer);
  connect(&TimerMueTexFleBACHI, &QTimer::timeout, this, &TForm5::TimerMueTexFleBACHITimer);
  connect(&TimerMueTexBotBACHI, &QTimer::timeout, this, &TForm5::TimerMueTexBotBACHITimer);
  connect(&TimerVuela, &QTimer::timeout, this, &TForm5::TimerVuelaTimer);
  connect(&TimerVuela2, &QTimer::timeout, this, &TForm5::TimerVuela2Timer);

  // The start panel shows only when the model asks for it on activation. The first ApplyState runs
  // before the window is visible, so it starts no timer.
  PInicio->hide();
  ApplyState();
  UpdateAvailability();
}

// Builds one branch's panel with all its widgets, hidden; ApplyBranch later shows them as the
// model says. The panel is centred across at 32 and raised 30 px: (768 - 600) / 2 - 30 = 54 down.
TForm5::BranchControls TForm5::BuildBranch(Branch b) {
  const SharedData& data = ctx_.data;
  const Layout& lay = model_.layout();
  const bool eso = b == Branch::Eso;
  const QFont labelFont = kit::Arial(11 + data.fontSizeAdjust);
  const QFont buttonFont = kit::Arial(10 + data.fontSizeAdjust);
  BranchControls c{};
  c.panel = MakePanel(this, eso ? "PanelEso" : "PanelBachi",
                      QRect(QPoint((kWidth - kBranchPanel.width()) / 2, (kHeight - kBranchPanel.height()) / 2 - 30),
                            kBranchPanel),
                      kTan);
  QFont headingFont = kit::Arial(11 + data.fontSizeAdjust, true);
  c.heading = MakeLabel(c.panel, eso ? "L41" : "Lb1", QRect(0, 4, lay.backWidth, 34),
                        Text(eso ? texts::kEsoHeading : texts::kBachiHeading), headingFont);
  c.heading->setAlignment(Qt::AlignCenter);
  c.heading->setCursor(Qt::PointingHandCursor);
  {
    QPalette p = c.heading->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    c.heading->setPalette(p);
  }
  // Clicking the heading chooses the branch again, just as the start panel and the bottom buttons
  // do.
  Clickable(c.heading, [this, eso] { eso ? L41Click() : Lb1Click(); });
  c.centre = MakeLabel(c.panel, eso ? "LabelCentro" : "LabelCentroB",
                       QRect(lay.buttonLeft, 4, kButtonWidth, 34), Text(texts::kClickAnArrow), labelFont);
  c.centre->setAlignment(Qt::AlignCenter);
  c.centre->setFrameShape(QFrame::Box);
  kit::SetBackground(c.centre, kPaleYellow);

  auto* back = new kit::TiledPanel(data.floorTile.Get(), c.panel);
  back->setObjectName(QString::fromLatin1(eso ? "p4" : "Pb"));
  back->setGeometry(0, lay.backTop, lay.backWidth, lay.backHeight);
  c.back = back;
  // The statement labels sit at rest where the box stops for each step, listed in step order from
  // the bottom up.
  const char* statementNames[2][3] = {{"LabelT1", "LabelT2", "LabelT3"}, {"LabelT5", "LabelT6", "LabelT7"}};
  for (int s = 0; s < 3; ++s) {
    QLabel* l = MakeLabel(back, statementNames[eso ? 0 : 1][s],
                          QRect(lay.boxRestLeft, lay.statementTop[static_cast<size_t>(s)], lay.boxWidth, lay.boxHeight),
                          model_.statements(b)[s], labelFont);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(0);
    l->setIndent(6);
    kit::SetBackground(l, kPaleYellow);
    c.statement[static_cast<size_t>(s)] = l;
  }
  // The box is made after the statements so it covers them; ApplyBranch raises it again on every
  // apply.
  c.box = MakePanel(back, eso ? "Panel1" : "Panel5", QRect(lay.boxRestLeft, lay.statementTop[0], lay.boxWidth, lay.boxHeight),
                    kPaleYellow);
  c.box->setFrameShape(QFrame::NoFrame);
  // Its label starts one box height down, below the box's visible area, and the model raises it
  // from there.
  c.boxLabel = MakeLabel(c.box, eso ? "texto4" : "TextoBa", QRect(0, lay.boxHeight, lay.boxWidth, lay.boxHeight),
                         model_.statements(b)[0], labelFont);
  c.boxLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  c.boxLabel->setIndent(6);

  const QPixmap arrow = QPixmap::fromImage(kit::LoadPictureFor(QStringLiteral(":/img/arrow_assistant.png"), kit::ScreenRatio()));
  // Arrow s shows step s + 1. For ESO, Image4 is step 1, kind 4, at top 446, the lowest of the
  // three.
  const char* arrowNames[2][3] = {{"Image4", "Image3", "Image2"}, {"Image8", "Image7", "Image6"}};
  for (int s = 0; s < 3; ++s) {
    const int kind = ArrowKind(b, s + 1);
    QLabel* a = MakeLabel(c.panel, arrowNames[eso ? 0 : 1][s], QRect(lay.arrowLeft, lay.arrowTop[static_cast<size_t>(s)], 64, 40),
                          QString(), labelFont);
    a->setPixmap(arrow);
    a->setCursor(Qt::PointingHandCursor);
    a->setToolTip(model_.ArrowHint(kind));
    Clickable(a, [this, kind] { ArrowClick(kind); });
    c.arrow[static_cast<size_t>(s)] = a;
  }

  c.heli = new QLabel(c.panel);
  c.heli->setObjectName(QString::fromLatin1(eso ? "he" : "HeB"));
  const QImage& shared = data.helicopterPicture.Get();
  // A missing helicopter picture gives an empty pixmap instead of a scaled null image.
  const QImage heli = shared.isNull() ? QImage()
                                      : shared.scaled(lay.heliWidth, lay.heliHeight, Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
  c.heli->setPixmap(mainmenu::OnWall(heli));
  c.heli->resize(lay.heliWidth, lay.heliHeight);
  c.heli->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Only this branch's buttons are made here. Every kind in the table is 2-4 or 6-8, so the two
  // calls together fill each entry of buttons_, and UpdateAvailability and ApplyState dereference
  // every entry.
  for (int i = 0; i < kButtons; ++i) {
    const Btn btn = static_cast<Btn>(i);
    const ButtonInfo& info = Info(btn);
    if (BranchOfKind(info.kind) != b) continue;
    const std::vector<Btn> group = ButtonsOfKind(info.kind);
    const int pos = static_cast<int>(std::find(group.begin(), group.end(), btn) - group.begin());
    auto* button = new QPushButton(model_.ButtonCaption(btn), c.panel);
    button->setObjectName(QString::fromLatin1(info.name));
    // A kind's buttons stack 40 px apart from their step's top. BotDiversi, the third button of
    // kind 2 (step 3, top 44), goes to 44 + 2 * 40 = 124.
    button->setGeometry(lay.buttonLeft, lay.buttonsTop[static_cast<size_t>(StepOfKind(info.kind) - 1)] + pos * kButtonPitch,
                        kButtonWidth, kButtonHeight);
    button->setFont(buttonFont);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, [this, btn] { BranchButtonClick(btn); });
    buttons_[static_cast<size_t>(i)] = button;
  }
  c.panel->hide();
  return c;
}

// Maps an arrow kind to its label. For example, kind 6 gives the Bachillerato arrow of step 3, at
// index 2.
QLabel* TForm5::Arrow(int kind) const {
  const BranchControls& c = BranchOfKind(kind) == Branch::Eso ? Eso : Bachi;
  return c.arrow[static_cast<size_t>(StepOfKind(kind) - 1)];
}

// A second call for the same widget replaces its action.
void TForm5::Clickable(QWidget* w, std::function<void()> action) {
  clicks_[w] = std::move(action);
  w->installEventFilter(this);
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto it = clicks_.find(watched);
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = qobject_cast<QWidget*>(watched);
    // Acts on a left-button release that is still inside the widget, so pressing and dragging off
    // cancels the click; a handled click is consumed.
    if (it != clicks_.end() && w && me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint())) {
      const auto action = it->second;  // the click may change the map's owner's state
      action();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm5::UpdateAvailability() {
  for (int i = 0; i < kButtons; ++i) {
    const Btn b = static_cast<Btn>(i);
    const ButtonInfo& info = Info(b);
    QPushButton* button = buttons_[static_cast<size_t>(i)];
    // List buttons never need another screen; the others are enabled only when the navigator has
    // their target.
    const bool available = info.entry == Entry::List || ctx_.nav.Has(info.target);
    button->setEnabled(available);
    button->setCursor(available ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QString hint = model_.ButtonHint(b);
    // The not-yet-available line follows the hint after a blank line, or stands alone when there
    // is no hint.
    if (!available) hint = hint.isEmpty() ? Text(catalog::common_lines::kNotYetAvailable) : hint + QStringLiteral("\n\n") + Text(catalog::common_lines::kNotYetAvailable);
    button->setToolTip(hint);
  }
}

void TForm5::ApplyBranch(const BranchControls& c, const BranchView& v, Branch b) {
  c.panel->setVisible(v.panel);
  c.back->setVisible(v.back);
  for (size_t s = 0; s < 3; ++s) {
    c.statement[s]->setVisible(v.statement[s]);
    c.arrow[s]->setVisible(v.arrow[s]);
  }
  // The box is moved and raised above the statements on every apply.
  c.box->move(v.boxLeft, v.boxTop);
  c.box->setVisible(v.box);
  c.box->raise();
  // boxText is clamped to 0..2 before it indexes the three statements, and the label's text is set
  // only when it changed.
  const QString text = model_.statements(b)[std::clamp(v.boxText, 0, 2)];
  if (c.boxLabel->text() != text) c.boxLabel->setText(text);
  c.boxLabel->move(0, v.boxLabelTop);
  c.boxLabel->setVisible(v.boxLabel);
  c.heli->move(v.heliX, v.heliY);
  c.heli->setVisible(v.heli);
  // Raised so the helicopter flies over the arrows and the statements' panel.
  c.heli->raise();
}

void TForm5::ApplyState() {
  PInicio->setVisible(model_.startPanel());
  Textoinicio->move(Textoinicio->x(), model_.startTextTop());
  ApplyBranch(Eso, model_.View(Branch::Eso), Branch::Eso);
  ApplyBranch(Bachi, model_.View(Branch::Bachi), Branch::Bachi);
  for (int i = 0; i < kButtons; ++i) buttons_[static_cast<size_t>(i)]->setVisible(model_.ButtonVisible(static_cast<Btn>(i)));

  PanelDiversifi->setVisible(model_.diversifi());
  if (model_.diversifi()) {
    // The diversifi list always comes from the one information code, so a change in count is
    // enough to trigger a refill.
    if (ListBox1->count() != model_.diversifiLines().size()) {
      ListBox1->clear();
      ListBox1->addItems(model_.diversifiLines());
    }
    PanelDiversifi->raise();
  }
  PanelFP2->setVisible(model_.fp2());
  if (model_.fp2()) {
    QStringList shown;
    // The FP panel holds either of two lists, and these can have the same length, so the whole
    // contents are compared before refilling.
    for (int i = 0; i < ListFP2->count(); ++i) shown << ListFP2->item(i)->text();
    if (shown != model_.fp2Lines()) {
      ListFP2->clear();
      ListFP2->addItems(model_.fp2Lines());
    }
    PanelFP2->move(model_.fp2Left(), 0);
    PanelFP2->raise();
  }

  // Timers run only while the assistant is on view.
  const Timers& t = model_.timers();
  // isVisible is false inside hideEvent, so the call made there stops every timer; the call in
  // showEvent starts the ones the model wants.
  const bool onView = isVisible();
  const std::pair<QTimer*, bool> timers[] = {{&TimerComienzo, t.comienzo},   {&TimerMueTexFleESO, t.fleEso},
                                             {&TimerMueTexFleBACHI, t.fleBachi}, {&TimerMueTexBotBACHI, t.startText},
                                             {&TimerVuela, t.vuela},         {&TimerVuela2, t.vuela2}};
  for (const auto& [timer, on] : timers) {
    // A timer is started only when it is not already active, because start on a running QTimer
    // would restart its interval on every apply.
    if (on && onView && !timer->isActive()) timer->start();
    if (!(on && onView) && timer->isActive()) timer->stop();
  }
}

// ------------------------------------------------------------------ events

void TForm5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Whatever way the student came in, the screens opened from here come back here.
  ctx_.data.inAssistant = true;
  // The delay is saved only once until the next hide, so a second show does not store this
  // screen's 0 over the delay that was in use before.
  if (savedHintDelay_ < 0) savedHintDelay_ = ctx_.hints.HintDelay();
  ctx_.hints.SetHintDelay(0);
  // ApplyState comes last, once the window is visible, so the start-text timer that Activate may
  // ask for actually starts.
  model_.Activate();
  UpdateAvailability();
  ApplyState();
}

void TForm5::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ApplyState();  // stops the timers
  // The delay in use before the show is restored, and the saved value is cleared for the next
  // show.
  if (savedHintDelay_ >= 0) ctx_.hints.SetHintDelay(savedHintDelay_);
  savedHintDelay_ = -1;
}

void TForm5::closeEvent(QCloseEvent* event) {
  // The window has no frame; a close asked of it (a key of the window manager) leaves as the
  // leave button does.
  event->ignore();
  BotRetroAsisClick();
}

void TForm5::L41Click() {
  model_.Choose(Branch::Eso);
  ApplyState();
}

void TForm5::Lb1Click() {
  model_.Choose(Branch::Bachi);
  ApplyState();
}

void TForm5::ArrowClick(int kind) {
  // The engine sound plays only for the six arrow kinds the model accepts.
  if (model_.ArrowClick(kind)) ctx_.sound.PlayEngineSound(true);
  ApplyState();
}

void TForm5::BranchButtonClick(Btn b) {
  const std::optional<Opening> open = model_.ButtonClick(b);
  // The state is applied first, so an information list opens and the stopped timers stop even when
  // no screen follows.
  ApplyState();
  // Nothing opens for a list button, or for a target the navigator does not have.
  if (!open || !ctx_.nav.Has(open->target)) return;
  SharedData& data = ctx_.data;
  data.inAssistant = true;
  switch (b) {
    case Btn::BGarantia:
    case Btn::BDejar: data.helpTick = 0; break;
    case Btn::BtGM:
      // The title browser, not the questionnaire, with the buttons arriving by helicopter.
      data.startGMQuestionnaire = false;
      if (auto* medio = ctx_.nav.As<TForm3>(ScreenId::GradoMedio)) medio->SetFirstVisit(true);
      break;
    default: break;
  }
  switch (open->entry) {
    // Door entries open the screen in the mode of main-menu door `door`; BtGM, for example, opens
    // as door 5.
    case Entry::Door: ctx_.nav.EnterAsDoor(open->target, open->door, this); break;
    case Entry::EsoQuestionnaires: {
      QWidget* screen = ctx_.nav.Get(open->target);
      // The screen is asked to show its questionnaires only if it declares
      // EnterFromAssistant(bool); a screen without that method is simply shown.
      if (screen->metaObject()->indexOfMethod("EnterFromAssistant(bool)") >= 0)
        QMetaObject::invokeMethod(screen, "EnterFromAssistant", Qt::DirectConnection, Q_ARG(bool, true));
      ctx_.nav.Show(open->target, this);
      break;
    }
    default: ctx_.nav.Show(open->target, this); break;
  }
}

void TForm5::BotCerrarClick() {
  model_.CloseDiversifi();
  ApplyState();
}

void TForm5::BotCerrar2Click() {
  model_.CloseFP2();
  ApplyState();
}

void TForm5::BotRetroAsisClick() {
  // Timers stop and inAssistant is cleared before the navigator goes back; the window then hides
  // itself if Back left it visible.
  model_.Leave();
  ctx_.data.inAssistant = false;
  ApplyState();
  ctx_.nav.Back(this);
  if (isVisible()) hide();
}

// Each timer handler advances the model by one tick and applies the result. The apply stops this
// timer once the model has cleared its flag.
void TForm5::TimerComienzoTimer() {
  model_.ComienzoTick();
  ApplyState();
}

void TForm5::TimerMueTexFleESOTimer() {
  model_.StatementTick(Branch::Eso);
  ApplyState();
}

void TForm5::TimerMueTexFleBACHITimer() {
  model_.StatementTick(Branch::Bachi);
  ApplyState();
}

void TForm5::TimerMueTexBotBACHITimer() {
  model_.StartTextTick();
  ApplyState();
}

void TForm5::TimerVuelaTimer() {
  model_.FlyTick(Branch::Eso);
  ApplyState();
}

void TForm5::TimerVuela2Timer() {
  model_.FlyTick(Branch::Bachi);
  ApplyState();
}
