/*
 * Lays out the degree statistics screen and draws its charts. The constructor builds the panel,
 * labels, chart box and buttons and shows the initial view. Each chart button calls ShowChart,
 * which rebuilds view_ through BuildChart, sets the labels, shows only that chart's document
 * buttons and repaints. Paint events of the chart box are caught by eventFilter and drawn by
 * PaintChart from view_; the same filter underlines the web label and opens its address. Closing
 * and the back button both return to the degree screen, and showing the screen again restores the
 * last chart.
 */
#include "est_grados/form_est_gra.h"

#include <QCloseEvent>
#include <algorithm>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "catalog/cp1252.h"
#include "platform/services.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

using kit::Arial;
using kit::Q;

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is called from this free function; the
// images resource must be registered before the image strip is loaded from it.
static void RegisterStatsImages() { Q_INIT_RESOURCE(images); }

namespace {

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kNavy(0, 0, 128);

constexpr estgra::Doc kDocs[] = {estgra::Doc::Mas1,  estgra::Doc::Mas2,  estgra::Doc::Mas3, estgra::Doc::Mas21,
                                 estgra::Doc::Mas22, estgra::Doc::Mas31, estgra::Doc::Mas32};

}  // namespace

TFormEstGra::TFormEstGra(AppContext& ctx, DegreeStatsHooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
  // With no opener supplied, the platform's shell opener is used, so every open below goes through
  // hooks_.open.
  if (!hooks_.open) hooks_.open = [](const QString& target) { return platform::ShellOpen(target); };
  RegisterStatsImages();
  // The strip is cut into seven 40×40 pictures, indices 0-6, which covers every picture
  // IconPicture can return.
  Icons = kit::LoadImageStrip(QStringLiteral(":/img/branches.png"), 40, 40, 7);
  setGeometry(0, 0, 1024, 768);
  setFixedSize(1024, 768);
  kit::PlaceScreen(this);  // the same place as every other screen
  setWindowTitle(ctx.data.Text(338));
  kit::SetBackground(this, kSand);
  // fontSizeAdjust is added to every font size on this screen.
  const int adjust = ctx.data.fontSizeAdjust;
  const QFont button10 = Arial(10 + adjust);
  // Buttons are parented to the screen, so the widget tree owns them; the text comes from the
  // given text line.
  auto button = [&](const char* name, const QRect& geometry, int line) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(button10);
    b->setCursor(Qt::PointingHandCursor);
    b->setText(ctx.data.Text(line));
    return b;
  };
  PanelEst1 = new QFrame(this);
  PanelEst1->setObjectName(QStringLiteral("PanelEst1"));
  PanelEst1->setGeometry(96, 72, 745, 620);
  PanelEst1->setFrameShape(QFrame::Panel);
  PanelEst1->setFrameShadow(QFrame::Raised);
  kit::SetBackground(PanelEst1, kPeach);
  LabelEst1 = new QLabel(PanelEst1);
  LabelEst1->setObjectName(QStringLiteral("LabelEst1"));
  LabelEst1->setGeometry(16, 10, 713, 24);
  LabelEst1->setFont(Arial(12 + adjust, true));
  LabelEst1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
  LabelEst2 = new QLabel(PanelEst1);
  LabelEst2->setObjectName(QStringLiteral("LabelEst2"));
  LabelEst2->setGeometry(16, 35, 713, 70);
  LabelEst2->setFont(Arial(11 + adjust));
  LabelEst2->setWordWrap(true);
  LabelEst2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // chart1 paints nothing of its own: this screen's event filter takes its paint events and calls
  // PaintChart.
  chart1 = new QWidget(PanelEst1);
  chart1->setObjectName(QStringLiteral("chart1"));
  chart1->setGeometry(0, 110, 745, 505);
  chart1->setFont(Arial(10 + adjust, true));
  // Mouse tracking lets moves over the chart reach the filter without a button held, which clears
  // the web label's underline.
  chart1->setMouseTracking(true);
  chart1->installEventFilter(this);

  ButtonMatricula = button("ButtonMatricula", QRect(860, 90, 140, 40), 406);
  ButtonDific = button("ButtonDific", QRect(860, 140, 140, 40), 651);
  ButtonTrabajo = button("ButtonTrabajo", QRect(860, 190, 140, 40), 404);
  ButtonRetroEsta = button("ButtonRetroEsta", QRect(860, 700, 140, 40), 82);
  connect(ButtonMatricula, &QPushButton::clicked, this, [this] { ShowChart(estgra::Chart::Enrolment); });
  connect(ButtonDific, &QPushButton::clicked, this, [this] { ShowChart(estgra::Chart::Performance); });
  connect(ButtonTrabajo, &QPushButton::clicked, this, [this] { ShowChart(estgra::Chart::Employment); });
  connect(ButtonRetroEsta, &QPushButton::clicked, this, &TFormEstGra::ButtonRetroEstaClick);

  LabelPDF = new QLabel(this);
  LabelPDF->setObjectName(QStringLiteral("LabelPDF"));
  LabelPDF->setGeometry(96, 700, 40, 40);
  LabelPDF->hide();
  // The document buttons share one row under the chart; each chart shows its own.
  ButtonMas1 = button("ButtonMas1", QRect(140, 702, 200, 36), 603);
  ButtonMas2 = button("ButtonMas2", QRect(346, 702, 200, 36), 604);
  ButtonMas3 = button("ButtonMas3", QRect(552, 702, 200, 36), 605);
  // Buttons of different charts share positions, and Mas21, Mas31 and Mas32 share one text line.
  // ShowChart makes only the current chart's set visible, so buttons never overlap on screen.
  ButtonMas21 = button("ButtonMas21", QRect(140, 702, 200, 36), 407);
  ButtonMas22 = button("ButtonMas22", QRect(346, 702, 200, 36), 346);
  ButtonMas31 = button("ButtonMas31", QRect(140, 702, 200, 36), 407);
  ButtonMas32 = button("ButtonMas32", QRect(346, 702, 200, 36), 407);
  // All document buttons start hidden, and each click passes its own Doc to OpenDocument.
  for (estgra::Doc d : kDocs) {
    DocButton(d)->hide();
    connect(DocButton(d), &QPushButton::clicked, this, [this, d] { OpenDocument(d); });
  }
  LabelWeb = new QLabel(this);
  LabelWeb->setObjectName(QStringLiteral("LabelWeb"));
  LabelWeb->setGeometry(860, 250, 150, 24);
  LabelWeb->setFont(Arial(11 + adjust));
  LabelWeb->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
  LabelWeb->setCursor(Qt::PointingHandCursor);
  LabelWeb->setText(ctx.data.Text(173));
  LabelWeb->setToolTip(ctx.data.Text(174));
  LabelWeb->setMouseTracking(true);
  LabelWeb->installEventFilter(this);
  setMouseTracking(true);

  // The text source reads lines through ctx_ only when called.
  view_ = estgra::InitialView([this](int line) { return ctx_.data.texts.Raw(line); });
  LabelEst1->setText(Q(view_.title));
  LabelEst2->setText(Q(view_.explanation));
}

// The fallback return covers values outside the enum.
QPushButton* TFormEstGra::DocButton(estgra::Doc doc) const {
  switch (doc) {
    case estgra::Doc::Mas1: return ButtonMas1;
    case estgra::Doc::Mas2: return ButtonMas2;
    case estgra::Doc::Mas3: return ButtonMas3;
    case estgra::Doc::Mas21: return ButtonMas21;
    case estgra::Doc::Mas22: return ButtonMas22;
    case estgra::Doc::Mas31: return ButtonMas31;
    case estgra::Doc::Mas32: return ButtonMas32;
  }
  return ButtonMas1;
}

void TFormEstGra::ShowChart(estgra::Chart chart) {
  // chart_ is set before the view is built, because PaintChart and showEvent both rely on it.
  chart_ = chart;
  view_ = estgra::BuildChart(chart, [this](int line) { return ctx_.data.texts.Raw(line); });
  LabelEst1->setText(Q(view_.title));
  LabelEst2->setText(Q(view_.explanation));
  LabelPDF->setVisible(view_.showPdfLabel);
  // A button is visible only when its Doc is in the view's list, which also hides the previous
  // chart's buttons.
  for (estgra::Doc d : kDocs)
    DocButton(d)->setVisible(std::find(view_.documents.begin(), view_.documents.end(), d) != view_.documents.end());
  // This only schedules a repaint; the bars are drawn by PaintChart on the next paint event.
  chart1->update();
}

// A Doc without a file opens the indicators web page. Otherwise the file under the data folder's
// pdf/est/ is opened, and a missing file or a failed open is reported as an error.
void TFormEstGra::OpenDocument(estgra::Doc doc) {
  const char* file = estgra::DocumentFile(doc);
  if (!file) {
    hooks_.open(QString::fromLatin1(estgra::kIndicatorsUrl));
    return;
  }
  const QString path = Q(ctx_.data.dataRoot + "pdf/est/" + file);
  // The existence test comes first, so no open is attempted for a file that is not there.
  if (!QFile::exists(path) || !hooks_.open(path))
    ctx_.reporter.Error(QStringLiteral("No se puede abrir el documento %1").arg(path));
}

// The document controls are hidden before leaving; showEvent brings them back for the current
// chart.
void TFormEstGra::ButtonRetroEstaClick() {
  LabelPDF->hide();
  for (estgra::Doc d : kDocs) DocButton(d)->hide();
  ctx_.nav.Show(ScreenId::Degrees, this);
}

void TFormEstGra::showEvent(QShowEvent* event) {
  // Back on the screen: the chart last shown, with its title, explanation and documents.
  if (chart_ != estgra::Chart::None) ShowChart(chart_);
  QWidget::showEvent(event);
}

// The close is ignored and treated as the back button, so the window stays alive and can be shown
// again.
void TFormEstGra::closeEvent(QCloseEvent* event) {
  event->ignore();
  ButtonRetroEstaClick();
}

bool TFormEstGra::eventFilter(QObject* watched, QEvent* event) {
  // Returning true stops chart1 from handling the paint event after PaintChart has drawn it.
  if (watched == chart1 && event->type() == QEvent::Paint) {
    PaintChart(chart1);
    return true;
  }
  if (watched == LabelWeb) {
    // The underline is set on entering or moving over the label, and only a mouse move over the
    // chart box removes it.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
      QFont f = LabelWeb->font();
      f.setUnderline(true);
      LabelWeb->setFont(f);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      hooks_.open(QString::fromLatin1(estgra::kUniversityStatisticsUrl));
    }
  } else if ((watched == chart1 && event->type() == QEvent::MouseMove)) {
    QFont f = LabelWeb->font();
    f.setUnderline(false);
    LabelWeb->setFont(f);
  }
  // Every other event, including label events that were acted on, goes on to the default handling.
  return QWidget::eventFilter(watched, event);
}

// Rows are drawn in view_ order and numbered from 1 for RowTop. The label is right-aligned to
// kLabelRight, the icon sits 42 pixels left of the label text, and the bar body starts at
// kBarLeft.
void TFormEstGra::PaintChart(QWidget* box) {
  QPainter p(box);
  p.fillRect(box->rect(), kPeach);
  // Until a chart is chosen, only the background is filled.
  if (chart_ == estgra::Chart::None) return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(box->font());
  const QFontMetrics metrics(box->font());
  const QColor green(0, 160, 60), darkGreen(0, 110, 40), yellow(255, 240, 120);
  int r = 0;
  for (const estgra::ChartRow& row : view_.rows) {
    ++r;
    const int y = estgra::RowTop(r);
    const QString label = Q(row.label);
    const int labelWidth = metrics.horizontalAdvance(label);
    const int labelLeft = estgra::kLabelRight - labelWidth;
    const QRect labelRect(labelLeft, y + 2, labelWidth, metrics.height());
    if (row.Heading()) {
      p.setPen(kNavy);
      p.drawText(QRect(0, y + 2, estgra::kLabelRight, metrics.height()), Qt::AlignRight | Qt::AlignTop, label);
      // A rule under the heading, across the bars' side.
      p.setPen(QPen(QColor(0, 0, 128, 90), 1));
      p.drawLine(estgra::kBarLeft, y + 12, box->width() - 20, y + 12);
      continue;
    }
    p.setPen(Qt::black);
    p.drawText(labelRect, Qt::AlignRight | Qt::AlignTop, label);
    // Headings have already moved on, so the picture here is 0 to 6; the size test skips the icon
    // if the strip holds fewer pictures.
    const int picture = estgra::IconPicture(row.icon);
    if (picture >= 0 && picture < static_cast<int>(Icons.size()))
      p.drawPixmap(QRect(labelLeft - 42, y - 10, 40, 40), Icons[static_cast<size_t>(picture)]);
    // The bar's end is counted from kLabelRight, not kBarLeft, so the first 10 pixels of every
    // length fall in the gap. Example: 46.6 with extra 20 gives length 114, end 454 and a visible
    // body 104 wide.
    const int xEnd = estgra::kLabelRight + estgra::BarLength(row.figure, view_.extra);
    // A length of 10 pixels or less draws no body, but the connector line and value box are still
    // drawn at xEnd.
    if (xEnd > estgra::kBarLeft) {
      QLinearGradient fill(0, y, 0, y + estgra::kRowHeight);
      fill.setColorAt(0, green.lighter(130));
      fill.setColorAt(1, green);
      QPainterPath bar;
      bar.addRoundedRect(QRectF(estgra::kBarLeft, y, xEnd - estgra::kBarLeft, estgra::kRowHeight), 3, 3);
      p.fillPath(bar, fill);
      p.setPen(QPen(darkGreen, 1));
      p.drawPath(bar);
    }
    p.setPen(QPen(Qt::black, 1));
    // A 15-pixel line joins the bar's end to a 60-pixel yellow box that holds the figure text.
    p.drawLine(xEnd, y + 10, xEnd + 15, y + 10);
    p.fillRect(QRect(xEnd + 15, y, 60, estgra::kRowHeight), yellow);
    p.setPen(QPen(QColor(160, 140, 0), 1));
    p.drawRect(QRect(xEnd + 15, y, 60, estgra::kRowHeight));
    p.setPen(Qt::red);
    p.drawText(QRect(xEnd + 18, y + 2, 56, metrics.height()), Qt::AlignLeft | Qt::AlignTop, Q(row.figureText));
  }
}
