/*
 * Builds the statistics screen in code and drives its three charts, which are held by an
 * estadistica::ChartsModel. A chart click opens the chart in the model, sets the panel's titles,
 * shows one of the two panels and starts that panel's timer. Each timer tick calls Tick() and
 * repaints until the growing bar is full. Scroll-bar moves and wheel turns go to the model, and
 * SyncScrollBar pushes the model's range and position back to the bar. The syncing_ flag stops
 * that push from coming back as a second move. PaintChart draws whatever Rows() returns, on each
 * repaint.
 */
#include "estadistica/estadisticas.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "catalog/cp1252.h"
#include "platform/services.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// Kept at file scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void RegisterStatisticsImages() { Q_INIT_RESOURCE(images); }

namespace {

using kit::Arial;

// The screen's fixed size; kTopBand is the height of the top frame band passed to MakeFrameBands.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTopBand = 50;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kHeadingRed(255, 0, 0);
const QColor kGreenBar(0, 160, 0);
const QColor kRedBar(225, 0, 0);
const QColor kBox(255, 255, 0);

// The chart areas: a paint box and its scroll bar inside each panel.
const QRect kPanelEst1(96, 72, 834, 624);
// Chart boxes are placed relative to their panel, and each scroll bar sits 3 pixels to the right
// of its box.
const QRect kChart1(12, 66, 790, 484);
const QRect kPanelEst2(72, 72, 880, 624);
const QRect kChart2(12, 66, 830, 512);

// A plain paint box; its owner paints it.
class PaintBox : public QWidget {
 public:
  // Forwards painting to the given callback with the box's current size, so the screen draws the
  // chart without subclassing per chart.
  PaintBox(std::function<void(QPainter&, QSize)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paint_(p, size());
  }

 private:
  std::function<void(QPainter&, QSize)> paint_;
};

// A small filled square with a black outline, beside a legend label.
class Swatch : public QWidget {
 public:
  Swatch(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(colour_);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }

 private:
  QColor colour_;
};

// The rectangle of a drawing from (x1, y1) to (x2, y2), the right and bottom edges left out.
QRect Box(int x1, int y1, int x2, int y2) { return QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)); }

}  // namespace

// =================================================================== painting

namespace estadistica {

// Asks the model for Rows() on every paint, so the animation and the scroll position are read
// fresh each time; nothing is cached here.
void PaintChart(QPainter& p, const ChartsModel& model, const std::vector<QPixmap>& icons, QSize size) {
  p.fillRect(QRect(QPoint(0, 0), size), kPeach);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont font = Arial(10, true);
  p.setFont(font);
  const QFontMetrics fm(font);
  const int textHeight = fm.height();

  for (const ChartRow& row : model.Rows()) {
    // The name, right-aligned against the bars; a heading is drawn without its "-" marker.
    QString name = kit::Q(row.name);
    if (row.heading && name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
    // With an icon, 40 pixels are kept free left of the name: the 30-pixel icon sits 33 pixels
    // before it. Without an icon, 6 are kept. The elided width never drops below 20.
    const int room = row.nameRight - (row.icon >= 0 ? 40 : 6);
    name = fm.elidedText(name, Qt::ElideRight, std::max(20, room));
    const int nameWidth = fm.horizontalAdvance(name);
    // Right-aligns the name. For example, nameRight 300 and a width of 120 give nameLeft 180, and
    // the icon goes at x 147.
    const int nameLeft = row.nameRight - nameWidth;
    p.setPen(row.heading ? kHeadingRed : kNavy);
    p.drawText(QRect(nameLeft, row.nameTop, nameWidth + 2, textHeight), Qt::AlignLeft | Qt::AlignTop, name);
    // Draws an icon only when its index exists in the loaded strip; -1 draws none.
    if (row.icon >= 0 && row.icon < static_cast<int>(icons.size()))
      p.drawPixmap(nameLeft - 33, row.iconTop, icons[static_cast<size_t>(row.icon)]);

    for (const Bar& bar : row.bars) {
      p.setPen(Qt::black);
      p.setBrush(bar.jobs ? kRedBar : kGreenBar);
      // Box trims one pixel because an outlined QRect is drawn one pixel wider and taller than its
      // size. Box(10, 0, 30, 20) becomes QRect(10, 0, 19, 19), whose outline covers x 10..29. A
      // zero-length bar is drawn as a vertical line instead.
      if (bar.right > bar.left) p.drawRect(Box(bar.left, bar.top, bar.right, bar.bottom));
      else p.drawLine(bar.left, bar.top, bar.left, bar.bottom - 1);
      // The 15-pixel connector from the bar's end towards its value box.
      p.drawLine(bar.right, bar.lineY, bar.right + 15, bar.lineY);
      p.setBrush(kBox);
      p.drawRect(Box(bar.boxLeft, bar.boxTop, bar.boxLeft + 50, bar.boxTop + 20));
      p.setPen(Qt::black);
      p.drawText(QRect(bar.textX, bar.textY, 50, textHeight), Qt::AlignLeft | Qt::AlignTop, kit::Q(bar.text));
    }
  }
}

}  // namespace estadistica

// =================================================================== creation

std::shared_ptr<estadistica::ChartFiles> TEstadisticas::LoadChartFiles(AppContext& ctx) {
  // The result of ReadChartFiles is ignored here: missing files are already reported, and
  // abortStart is set in the context.
  auto files = std::make_shared<estadistica::ChartFiles>();
  estadistica::ReadChartFiles(ctx.data.dataRoot + ctx.data.languageFolder, ctx.data.dataRoot, ctx.reporter,
                              ctx.data.abortStart, *files);
  return files;
}

TEstadisticas::TEstadisticas(AppContext& ctx, Hooks hooks, QWidget* parent, std::shared_ptr<estadistica::ChartFiles> files)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), preloaded_(std::move(files)), model_(files_) {
  // With no openUrl hook given, links open through the platform shell.
  if (!hooks_.openUrl) hooks_.openUrl = [](const QString& url) { return platform::ShellOpen(url); };
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  RegisterStatisticsImages();
  // The icon strip is cut into 44 images of 30 x 30, indexed by FamilyIcon.
  ImageListIconos = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 44);
  BuildControls();
  // Takes over the preloaded files if there are any; otherwise reads them now. The shared pointer
  // is released either way.
  if (preloaded_) files_ = std::move(*preloaded_);
  else estadistica::ReadChartFiles(ctx_.data.dataRoot + ctx_.data.languageFolder, ctx_.data.dataRoot, ctx_.reporter,
                                   ctx_.data.abortStart, files_);
  preloaded_.reset();
}

void TEstadisticas::BuildControls() {
  // Text(n) is line n of the current language's texts.
  setWindowTitle(Text(338));
  kit::SetBackground(this, kSand);
  const int adjust = ctx_.data.fontSizeAdjust;
  setFont(Arial(11 + adjust));

  degradeEst = new kit::TiledPanel(ctx_.data.floorTile.Get(), this, kSand);
  degradeEst->setObjectName(QStringLiteral("degradeEst"));
  degradeEst->setGeometry(0, 0, kWidth, kHeight);
  const auto bands = kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  // Panels start hidden; ShowPanel shows exactly one.
  auto panel = [&](const char* name, const QRect& geometry) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    kit::SetBackground(f, kPeach);
    f->hide();
    return f;
  };
  auto label = [&](QWidget* parent, const char* name, const QRect& geometry, const QFont& font, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
  };
  auto scrollBar = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* s = new QScrollBar(Qt::Vertical, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(geometry);
    // The filter reroutes wheel events over the bar through wheelEvent, so the model's notch
    // remainder stays the only scroll state.
    s->installEventFilter(this);
    // While SyncScrollBar is writing range and value, changes are ignored so they are not sent
    // back to the model. Both boxes are repainted because either panel may be the one showing.
    connect(s, &QScrollBar::valueChanged, this, [this](int value) {
      if (syncing_) return;
      model_.SetScrollPos(value);
      chart1->update();
      Chart2->update();
    });
    return s;
  };
  auto paintBox = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = new PaintBox(
        [this](QPainter& p, QSize size) { estadistica::PaintChart(p, model_, ImageListIconos, size); }, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->installEventFilter(this);
    return box;
  };

  PanelEst1 = panel("PanelEst1", kPanelEst1);
  chart1 = paintBox(PanelEst1, "chart1", kChart1);
  // 18 pixels wide, the same height as the chart box.
  ScrollBar1 = scrollBar(PanelEst1, "ScrollBar1", QRect(kChart1.right() + 3, kChart1.top(), 18, kChart1.height()));

  PanelEst2 = panel("PanelEst2", kPanelEst2);
  // Mouse tracking lets a move over the panel reach eventFilter, which takes the underline off the
  // link.
  PanelEst2->setMouseTracking(true);
  PanelEst2->installEventFilter(this);
  Chart2 = paintBox(PanelEst2, "Chart2", kChart2);
  ScrollBar2 = scrollBar(PanelEst2, "ScrollBar2", QRect(kChart2.right() + 3, kChart2.top(), 18, kChart2.height()));
  const QFont legend = Arial(11 + adjust);
  (new Swatch(kGreenBar, PanelEst2))->setGeometry(16, 42, 16, 16);
  LabelVerde = label(PanelEst2, "LabelVerde", QRect(38, 40, 230, 22), legend, Qt::black);
  (new Swatch(kRedBar, PanelEst2))->setGeometry(290, 42, 16, 16);
  LabelRojo = label(PanelEst2, "LabelRojo", QRect(312, 40, 230, 22), legend, Qt::black);
  const QFont small = Arial(9 + adjust);
  LabelExplica1 = label(PanelEst2, "LabelExplica1", QRect(16, 582, 850, 18), small, Qt::black);
  LabelExplica2 = label(PanelEst2, "LabelExplica2", QRect(16, 600, 850, 18), small, Qt::black);

  // The chart's title and subtitle sit at the top of whichever panel is showing.
  LabelEst1 = label(PanelEst1, "LabelEst1", QRect(16, 8, 790, 26), Arial(11 + adjust, true), kNavy);
  // Both title labels start in PanelEst1; ShowPanel moves them to whichever panel is shown.
  LabelEst2 = label(PanelEst1, "LabelEst2", QRect(16, 36, 790, 24), Arial(11 + adjust), kMaroon);

  LabelExplica3 = label(this, "LabelExplica3", QRect(96, 738, 700, 20), small, kMaroon);
  // The centre lists behind the first chart are illustrative: it says so under its rows.
  LabelIlustrativo = label(PanelEst1, "LabelIlustrativo", QRect(16, kChart1.bottom() + 8, 790, 20), small, kMaroon);
  LabelInfo2 = label(this, "LabelInfo2", QRect(96, 708, 420, 24), Arial(11 + adjust), Qt::blue);
  LabelInfo2->setCursor(Qt::PointingHandCursor);
  LabelInfo2->setMouseTracking(true);
  LabelInfo2->installEventFilter(this);

  ButtonRetroEsta = new QPushButton(this);
  ButtonRetroEsta->setObjectName(QStringLiteral("ButtonRetroEsta"));
  ButtonRetroEsta->setGeometry(852, 710, 130, 36);
  ButtonRetroEsta->setFont(Arial(11 + adjust));
  ButtonRetroEsta->setCursor(Qt::PointingHandCursor);
  connect(ButtonRetroEsta, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);

  ButtonRetroEsta->setText(Text(82));
  LabelExplica3->setText(Text(233));
  LabelExplica1->setText(Text(234) + QLatin1Char(' ') + Text(235));
  LabelExplica2->setText(Text(236) + QLatin1Char(' ') + Text(237));
  LabelInfo2->setText(Text(43));
  LabelVerde->setText(Text(400));
  LabelRojo->setText(Text(401));

  // These intervals match the model's TickInterval: 200 ms for the first panel, 100 ms for the
  // comparison.
  Timer1.setInterval(200);
  Timer2.setInterval(100);
  connect(&Timer1, &QTimer::timeout, this, &TEstadisticas::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &TEstadisticas::Timer2Timer);
}

// =================================================================== the charts

void TEstadisticas::ShowPanel(bool first) {
  // Stops both timers first so a previous chart's animation cannot tick against the newly opened
  // one.
  Timer1.stop();
  Timer2.stop();
  QFrame* shown = first ? PanelEst1 : PanelEst2;
  (first ? PanelEst2 : PanelEst1)->hide();
  for (QLabel* l : {LabelEst1, LabelEst2}) {
    // setParent hides a widget, so each label is shown again after it is moved.
    if (l->parentWidget() != shown) l->setParent(shown);
    l->show();
  }
  // Only the first panel has a subtitle.
  LabelEst2->setVisible(first);
  shown->show();
  LabelExplica3->setVisible(model_.Active() != estadistica::Chart::Centres);
  LabelIlustrativo->setText(Text(963));
  // The illustrative note appears only under the centres chart, and only when text 963 is not
  // blank.
  LabelIlustrativo->setVisible(model_.Active() == estadistica::Chart::Centres && !Text(963).trimmed().isEmpty());
  SyncScrollBar();
  (first ? chart1 : Chart2)->update();
  (first ? Timer1 : Timer2).start();
}

void TEstadisticas::SyncScrollBar() {
  // The comparison chart scrolls with ScrollBar2; the centres and students charts use ScrollBar1.
  QScrollBar* bar = model_.Active() == estadistica::Chart::Comparison ? ScrollBar2 : ScrollBar1;
  syncing_ = true;
  bar->setRange(1, model_.ScrollMax());
  bar->setPageStep(model_.Active() == estadistica::Chart::Comparison ? 10 : estadistica::ChartsModel::kRowsPerPage);
  bar->setSingleStep(1);
  bar->setValue(model_.ScrollPos());
  syncing_ = false;
}

// Collects every bad field into one message. Each field gives its file line (the family number)
// and its columns: 6-10 for jobs, 1-5 for studies.
void TEstadisticas::ReportBadFigures(const std::vector<estadistica::BadFigure>& bad) {
  if (bad.empty()) return;
  QString details;
  for (const auto& b : bad)
    details += QStringLiteral("\nfami_estad.txt, línea %1, %2: «%3»")
                   .arg(b.family)
                   .arg(b.jobs ? QStringLiteral("columnas 6-10") : QStringLiteral("columnas 1-5"))
                   .arg(kit::Q(b.text));
  ctx_.reporter.Message(QStringLiteral("problema decimales") + details);
}

void TEstadisticas::labelEstad1Click() {
  model_.OpenCentres(CurrentTitle, ctx_.data.university.fpPlaces);
  LabelEst1->setText(Text(228));
  LabelEst2->setText(Text(325) + QStringLiteral(": ") +
                     kit::Q(files_.titles[static_cast<size_t>(model_.Current())]));
  ShowPanel(true);
}

void TEstadisticas::labelEstad3Click() {
  const auto bad = model_.OpenStudents(CurrentFamily);
  LabelEst1->setText(Text(231));
  LabelEst2->setText(Text(583) + QStringLiteral(": ") +
                     kit::Q(files_.familyNames[static_cast<size_t>(model_.Current())]));
  ShowPanel(true);
  // Reported after the panel is shown; the bad fields keep their earlier values in the chart.
  ReportBadFigures(bad);
}

void TEstadisticas::labelEstad4Click() {
  const auto bad = model_.OpenComparison(CurrentFamily);
  // The comparison panel has no subtitle, so only the title is set.
  LabelEst1->setText(Text(232));
  ShowPanel(false);
  ReportBadFigures(bad);
}

void TEstadisticas::Timer1Timer() {
  // The box is repainted even on the last tick so the full-length bar is drawn before the timer
  // stops.
  const bool running = model_.Tick();
  chart1->update();
  if (!running) Timer1.stop();
}

void TEstadisticas::Timer2Timer() {
  const bool running = model_.Tick();
  Chart2->update();
  if (!running) Timer2.stop();
}

void TEstadisticas::ButtonRetroEstaClick() {
  Timer1.stop();
  Timer2.stop();
  // Returns to the Grado Superior screen when navigation has it; otherwise goes back to the
  // previous screen.
  if (ctx_.nav.Has(ScreenId::GradoSuperior)) ctx_.nav.Show(ScreenId::GradoSuperior, this);
  else ctx_.nav.Back(this);
}

void TEstadisticas::LabelInfo2Click() { hooks_.openUrl(QString::fromLatin1(estadistica::kObservatoryPage)); }

// =================================================================== events

void TEstadisticas::wheelEvent(QWheelEvent* event) {
  // Wheel turns do nothing before any chart is open.
  if (model_.Active() == estadistica::Chart::None) return;
  // The model keeps any part of a notch, so small touchpad deltas add up until they reach a full
  // 120.
  model_.Wheel(event->angleDelta().y());
  SyncScrollBar();
  chart1->update();
  Chart2->update();
  event->accept();
}

bool TEstadisticas::eventFilter(QObject* watched, QEvent* event) {
  // The link is underlined on enter or mouse move, and opens on button release.
  if (watched == LabelInfo2) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
      QFont f = LabelInfo2->font();
      f.setUnderline(true);
      LabelInfo2->setFont(f);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      LabelInfo2Click();
      return true;
    }
  } else if (watched == PanelEst2 && event->type() == QEvent::MouseMove) {
    QFont f = LabelInfo2->font();
    f.setUnderline(false);
    LabelInfo2->setFont(f);
  } else if ((watched == ScrollBar1 || watched == ScrollBar2 || watched == chart1 || watched == Chart2) &&
             event->type() == QEvent::Wheel) {
    // Returns true so the scroll bar's own wheel handling does not scroll a second time.
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TEstadisticas::hideEvent(QHideEvent* event) {
  // Stops both timers so no animation ticks while the screen is hidden.
  Timer1.stop();
  Timer2.stop();
  QWidget::hideEvent(event);
}

void TEstadisticas::closeEvent(QCloseEvent* event) {
  // While start-up is being aborted, the close is allowed so the run can end.
  if (ctx_.data.abortStart) {
    event->accept();
    return;
  }
  // The screen lives for the whole run: closing it is going back.
  event->ignore();
  ButtonRetroEstaClick();
}
