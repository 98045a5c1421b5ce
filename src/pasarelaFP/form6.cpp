/*
 * Shows three full-screen panels that share the whole form and start hidden: cut-off marks,
 * weighting documents and information pages. Each Open method hides the other panels and shows its
 * own. In the cut-off panel a threshold button fills rows_ from CutOffList and grid L, and a click
 * on a row of L fills listcalc from CutOffPlaces. The weighting panel lists the PDF files of the
 * data folder and opens one through hooks_.open. The information panel loads an HTML page chosen
 * in ComboInfo and rotates a banner on a timer. Close stops the timer, hides every panel and
 * returns to the degree screen.
 */
#include "pasarelaFP/form6.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"
#include "platform/services.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

using kit::Arial;
using kit::Q;

namespace {

// The form has a fixed size, and every panel and gradient image is given this full area.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);

// Builds a read-only table with no headers and two columns of 340 and 70 pixels. Together they
// take 410 of the 440-pixel width, so the horizontal scroll bar can stay off. A click selects one
// whole row.
QTableWidget* MakeGrid(QWidget* parent, const char* name, const QRect& geometry, const QFont& font) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setGeometry(geometry);
  grid->setColumnCount(2);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setColumnWidth(0, 340);
  grid->setColumnWidth(1, 70);
  grid->setShowGrid(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->setFont(font);
  kit::SetBackground(grid, kSand);
  return grid;
}

}  // namespace

TForm6::TForm6(AppContext& ctx, BridgesHooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
  // When the caller passes no open hook, the desktop's default handler is used. Tests pass their
  // own hook to catch the target.
  if (!hooks_.open) hooks_.open = [](const QString& target) { return platform::ShellOpen(target); };
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  kit::SetBackground(this, kSand);
  BuildControls();
  ApplyCaptions();
}

void TForm6::BuildControls() {
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont text10 = Arial(10 + adjust);
  auto label = [&](QWidget* parent, const char* name, const QRect& geometry, const QFont& font, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return l;
  };
  auto button = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(text10);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  // Every panel covers the whole form and starts hidden, so the Open methods decide which one is
  // seen.
  auto panel = [&](const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(0, 0, kWidth, kHeight);
    f->hide();
    return f;
  };

  // ---- cut-off marks
  PanelCorte = panel("PanelCorte");
  Imagecorte = new kit::GradientLabel(Qt::white, kNavy, PanelCorte);
  Imagecorte->setObjectName(QStringLiteral("Imagecorte"));
  Imagecorte->setGeometry(0, 0, kWidth, kHeight);
  LabelCorteSelecti = label(PanelCorte, "LabelCorteSelecti", QRect(40, 24, 940, 34), Arial(18 + adjust, true), kNavy);
  LabelCorte1 = label(PanelCorte, "LabelCorte1", QRect(40, 70, 600, 24), Arial(11 + adjust, true), kMaroon);
  Buttoncorte6 = button(PanelCorte, "Buttoncorte6", QRect(40, 100, 220, 34));
  Buttoncorte7 = button(PanelCorte, "Buttoncorte7", QRect(272, 100, 220, 34));
  ButtonCorte8 = button(PanelCorte, "ButtonCorte8", QRect(504, 100, 220, 34));
  LabelMasde = label(PanelCorte, "LabelMasde", QRect(40, 146, 440, 24), Arial(12 + adjust, true), kNavy);
  LabelTotal = label(PanelCorte, "LabelTotal", QRect(40, 174, 440, 36), Arial(9 + adjust), kNavy);
  LabelTotal->setWordWrap(true);
  LabelTotal->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  L = MakeGrid(PanelCorte, "L", QRect(40, 214, 440, 470), text10);
  LabelCorte3 = label(PanelCorte, "LabelCorte3", QRect(520, 146, 460, 24), Arial(12 + adjust, true), kMaroon);
  LabelCorte2 = label(PanelCorte, "LabelCorte2", QRect(520, 174, 460, 36), Arial(9 + adjust), kNavy);
  LabelCorte2->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  LabelCorte2->setWordWrap(true);
  listcalc = MakeGrid(PanelCorte, "listcalc", QRect(520, 214, 440, 470), text10);
  listcalc->setSelectionMode(QAbstractItemView::NoSelection);
  LabelAvisoCorte = label(PanelCorte, "LabelAvisoCorte", QRect(40, 690, 780, 60), Arial(9 + adjust), Qt::white);
  LabelAvisoCorte->setWordWrap(true);
  BotCerrar3 = button(PanelCorte, "BotCerrar3", QRect(850, 706, 130, 34));
  // The three buttons pass kThresholds in order, and ThresholdClick maps the value back to its
  // button to copy the caption.
  connect(Buttoncorte6, &QPushButton::clicked, this, [this] { ThresholdClick(bridges::kThresholds[0]); });
  connect(Buttoncorte7, &QPushButton::clicked, this, [this] { ThresholdClick(bridges::kThresholds[1]); });
  connect(ButtonCorte8, &QPushButton::clicked, this, [this] { ThresholdClick(bridges::kThresholds[2]); });
  // The row index is used directly on rows_. This holds because L is filled in rows_ order and has
  // no sorting.
  connect(L, &QTableWidget::cellClicked, this, [this](int row, int) { LClick(row); });
  connect(BotCerrar3, &QPushButton::clicked, this, &TForm6::Close);

  // ---- weighting documents
  PanelPonderacion = panel("PanelPonderacion");
  ImagePonderacion = new kit::GradientLabel(Qt::white, kNavy, PanelPonderacion);
  ImagePonderacion->setObjectName(QStringLiteral("ImagePonderacion"));
  ImagePonderacion->setGeometry(0, 0, kWidth, kHeight);
  PanelPonderacion2 = new QFrame(PanelPonderacion);
  PanelPonderacion2->setObjectName(QStringLiteral("PanelPonderacion2"));
  PanelPonderacion2->setGeometry(212, 70, 600, 620);
  PanelPonderacion2->setFrameShape(QFrame::Panel);
  PanelPonderacion2->setFrameShadow(QFrame::Raised);
  kit::SetBackground(PanelPonderacion2, kPeach);
  LabelUnis = label(PanelPonderacion2, "LabelUnis", QRect(20, 14, 560, 30), Arial(15 + adjust, true), kMaroon);
  LabelUnis->setAlignment(Qt::AlignCenter);
  LabelPondera1 = label(PanelPonderacion2, "LabelPondera1", QRect(20, 48, 560, 40), text10, kNavy);
  LabelPondera1->setWordWrap(true);
  LabelPondera1->setAlignment(Qt::AlignCenter);
  ListUnis = new QListWidget(PanelPonderacion2);
  ListUnis->setObjectName(QStringLiteral("ListUnis"));
  ListUnis->setGeometry(20, 94, 560, 420);
  ListUnis->setFont(text10);
  ListUnis->setSortingEnabled(true);
  ListUnis->setCursor(Qt::PointingHandCursor);
  kit::SetBackground(ListUnis, kSand);
  LabelUni2 = label(PanelPonderacion2, "LabelUni2", QRect(20, 520, 560, 44), Arial(9 + adjust), kMaroon);
  LabelUni2->setWordWrap(true);
  Botcerrar4 = button(PanelPonderacion2, "Botcerrar4", QRect(450, 572, 130, 34));
  // The list sorts itself, and row(item) gives the item's sorted position. ListUnisDblClick reads
  // the text back from that same row, so the two agree.
  connect(ListUnis, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ListUnisDblClick(ListUnis->row(item)); });
  connect(Botcerrar4, &QPushButton::clicked, this, &TForm6::Close);

  // ---- information pages
  Panelinfo = panel("Panelinfo");
  kit::SetBackground(Panelinfo, kSand);
  Panelinfotop = new QFrame(Panelinfo);
  Panelinfotop->setObjectName(QStringLiteral("Panelinfotop"));
  Panelinfotop->setGeometry(0, 0, kWidth, 50);
  Panelinfotop->setFrameShape(QFrame::Panel);
  kit::SetBackground(Panelinfotop, kPeach);
  Labelinfo = label(Panelinfotop, "Labelinfo", QRect(12, 12, 520, 26), Arial(11 + adjust, true), kMaroon);
  ComboInfo = new QComboBox(Panelinfotop);
  ComboInfo->setObjectName(QStringLiteral("ComboInfo"));
  ComboInfo->setGeometry(545, 11, 320, 28);
  ComboInfo->setFont(text10);
  ComboInfo->setCursor(Qt::PointingHandCursor);
  ButtonRetroN = button(Panelinfotop, "ButtonRetroN", QRect(878, 9, 130, 32));
  WebBrowser1 = new QTextBrowser(Panelinfo);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setGeometry(0, 50, kWidth, kHeight - 50);
  // The browser never follows links itself. Only http and https addresses go to the open hook, and
  // any other scheme is ignored.
  WebBrowser1->setOpenLinks(false);
  WebBrowser1->setFont(Arial(11 + adjust));
  connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) hooks_.open(url.toString());
  });
  // activated fires only on a user's choice, not on setCurrentIndex. For that reason
  // OpenInformationEntry calls ComboInfoChange itself.
  connect(ComboInfo, &QComboBox::activated, this, &TForm6::ComboInfoChange);
  connect(ButtonRetroN, &QPushButton::clicked, this, &TForm6::Close);
  Timermueve = new QTimer(this);
  // At 100 ms a tick, the banner moves ten characters a second.
  Timermueve->setInterval(100);
  connect(Timermueve, &QTimer::timeout, this, &TForm6::TimermueveTimer);

  for (QWidget* w : findChildren<QPushButton*>()) w->setCursor(Qt::PointingHandCursor);
}

void TForm6::ApplyCaptions() {
  setWindowTitle(Text(338));
  LabelUnis->setText(Text(678) + QLatin1Char(' ') + Text(239));
  LabelPondera1->setText(Text(689));
  Buttoncorte6->setText(Text(690));
  Buttoncorte7->setText(Text(691));
  ButtonCorte8->setText(Text(692));
  LabelTotal->setText(Text(693));
  LabelCorte2->setText(Text(694));
  LabelCorte1->setText(Text(695));
  // The title always carries the fixed season "2018/19" after the translated text.
  LabelCorteSelecti->setText(Text(696) + QStringLiteral("  2018/19"));
  for (QPushButton* b : {BotCerrar3, Botcerrar4, ButtonRetroN}) b->setText(Text(13));
  // The 34 trailing blanks make the gap between the banner's end and its start once RotateBanner
  // moves characters to the end.
  Labelinfo->setText(Text(348) + QString(34, QLatin1Char(' ')));
  LabelAvisoCorte->setText(bridges::kCutOffNoteLine > 0 ? Text(bridges::kCutOffNoteLine) : QString());
  LabelUni2->setText(bridges::kWeightingNoteLine > 0 ? Text(bridges::kWeightingNoteLine) : QString());
}

// ---------------------------------------------------------------- cut-off marks

void TForm6::OpenCutOffPanel() {
  Panelinfo->hide();
  PanelPonderacion->hide();
  // Stopped so the banner does not keep rotating while its panel is hidden.
  Timermueve->stop();
  PanelCorte->show();
}

void TForm6::ThresholdClick(int threshold) {
  // The places grid and its title are emptied, so no places from the previous list remain beside
  // the new one.
  listcalc->clearContents();
  listcalc->setRowCount(0);
  LabelCorte3->clear();
  // Any threshold other than the first two is treated as the third button.
  const QPushButton* chosen = threshold == bridges::kThresholds[0]   ? Buttoncorte6
                              : threshold == bridges::kThresholds[1] ? Buttoncorte7
                                                                     : ButtonCorte8;
  LabelMasde->setText(chosen->text());
  // rows_ is replaced here, and LClick and CutOffRows read this latest list.
  rows_ = bridges::CutOffList(ctx_.data.university, threshold);
  L->show();
  L->clearContents();
  L->setRowCount(static_cast<int>(rows_.size()));
  for (size_t r = 0; r < rows_.size(); ++r) {
    // Names are stored cut to 50 characters, and only the trailing blanks are trimmed for the
    // grid.
    L->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(catalog::TrimRight(rows_[r].name))));
    L->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(rows_[r].count)));
  }
  L->scrollToTop();
}

void TForm6::LClick(int row) {
  // Ignores any row outside the current list, for example a click that arrives after rows_ has
  // been rebuilt.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const bridges::CutOffRow& chosen = rows_[static_cast<size_t>(row)];
  // Here the name is trimmed on both sides, unlike in the grid.
  LabelCorte3->setText(Q(catalog::Trim(chosen.name)));
  const auto places = bridges::CutOffPlaces(ctx_.data.university, chosen);
  listcalc->clearContents();
  listcalc->setRowCount(static_cast<int>(places.size()));
  for (size_t r = 0; r < places.size(); ++r) {
    listcalc->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(places[r].first)));
    auto* mark = new QTableWidgetItem(Q(places[r].second));
    // Marks such as "12,3" are right-aligned so their decimal commas line up.
    mark->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    listcalc->setItem(static_cast<int>(r), 1, mark);
  }
  listcalc->show();
  listcalc->scrollToTop();
}

// ---------------------------------------------------------------- weighting documents

void TForm6::OpenWeightingPanel() {
  PanelCorte->hide();
  Panelinfo->hide();
  Timermueve->stop();
  PanelPonderacion->show();
  // The list is rebuilt from the folder each time the panel opens. The first entry is selected
  // only when there is one.
  ListUnis->clear();
  // dataRoot is joined to "pdf" with no separator, so it must end with one. ListUnisDblClick
  // builds "pdf/" the same way.
  for (const QString& name : bridges::WeightingDocuments(Q(ctx_.data.dataRoot + "pdf"))) ListUnis->addItem(name);
  if (ListUnis->count() > 0) ListUnis->setCurrentRow(0);
}

void TForm6::ListUnisDblClick(int row) {
  if (row < 0 || row >= ListUnis->count()) return;
  // Items keep their file names, and trimming removes any stray blanks before the path is built.
  const QString path = Q(ctx_.data.dataRoot + "pdf/") + ListUnis->item(row)->text().trimmed();
  // A failed open is reported with the full path, and the panel stays as it is.
  if (!hooks_.open(path)) ctx_.reporter.Error(QStringLiteral("No se puede abrir %1").arg(path));
}

// ---------------------------------------------------------------- information pages

void TForm6::OpenInformationEntry(int entry) {
  PanelCorte->hide();
  PanelPonderacion->hide();
  Panelinfo->show();
  WebBrowser1->show();
  // The four items follow the order of kInfoPageFiles, so a combo index is also a page index for
  // InfoPagePath.
  ComboInfo->clear();
  ComboInfo->addItem(Text(111));
  ComboInfo->addItem(Text(178) + QStringLiteral(" - ") + Text(46));
  ComboInfo->addItem(Text(346));
  ComboInfo->addItem(Text(347));
  // The placeholder is shown while no page is selected (index -1).
  ComboInfo->setPlaceholderText(QStringLiteral("Importante"));
  // The banner is reset, so each opening starts the rotation from the original text.
  Labelinfo->setText(Text(348) + QString(34, QLatin1Char(' ')));
  Timermueve->start();
  // An entry outside 0..3 leaves the combo unselected and the browser empty instead of loading a
  // page.
  if (entry >= 0 && entry < bridges::kInfoPages) {
    ComboInfo->setCurrentIndex(entry);
    ComboInfoChange(entry);
  } else {
    ComboInfo->setCurrentIndex(-1);
    WebBrowser1->clear();
  }
}

void TForm6::ComboInfoChange(int item) {
  // An empty path counts as a missing file, as does a file that cannot be opened. Both cases
  // report an error and clear the browser.
  const std::string path = bridges::InfoPagePath(ctx_.data.dataRoot, ctx_.data.languageFolder, item);
  QFile file(Q(path));
  if (path.empty() || !file.open(QIODevice::ReadOnly)) {
    ctx_.reporter.Error(QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa").arg(Q(path)));
    WebBrowser1->clear();
    return;
  }
  // The pages are written in the data folder's single-byte encoding, like every other text.
  WebBrowser1->setHtml(catalog::FromCp1252(file.readAll().toStdString()));
  // A 20-pixel margin is set around the page text.
  WebBrowser1->document()->setDocumentMargin(20);
  WebBrowser1->setFocus();
}

// Each tick rotates the label's current text, so the banner advances one character per timeout.
void TForm6::TimermueveTimer() { Labelinfo->setText(bridges::RotateBanner(Labelinfo->text())); }

// ---------------------------------------------------------------- leaving

void TForm6::Close() {
  // Stopping the timer and hiding all panels means the next Open call starts from a blank form.
  Timermueve->stop();
  PanelCorte->hide();
  PanelPonderacion->hide();
  Panelinfo->hide();
  // Hands control back to the degree screen, naming this form as the one being left.
  ctx_.nav.Show(ScreenId::Degrees, this);
}

void TForm6::closeEvent(QCloseEvent* event) {
  // The window is never really closed. Closing it takes the same path as the close buttons.
  event->ignore();
  Close();
}
