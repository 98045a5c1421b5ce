/*
 * The screen for browsing certificates of professionalism by group, family and certificate. It
 * builds fixed-position widgets once, loads the shared certificate tables once per run, and leaves
 * every decision to model_. Mouse moves and left-button releases on the three list viewports reach
 * eventFilter, go to the per-list handlers, change model_, refill or move lists as needed, and end
 * in ApplyState, which copies the model's visibility flags, selected rows, caption positions and
 * details onto the widgets. Two timers take turns: TimerAyuda writes the help lines and figure
 * frames until the model says stop, then TimerAyu slides the captions until the model reports they
 * are done.
 */
#include "certifiU/certifica.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "catalog/common_lines.h"
#include "catalog/cp1252.h"
#include "catalog/data_error.h"
#include "catalog/data_notes.h"
#include "catalog/sprite_pack.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/main_menu.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterCertificateImages() { Q_INIT_RESOURCE(images); }

using catalog::FromCp1252;
using certifi::CertificateBrowser;

namespace {

using kit::Arial;
using kit::Q;

// The screen keeps one fixed size; kTopBand is the height of the top frame strip made by
// MakeFrameBands.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTopBand = 50;

// Left column: the group heading and list, then the families; right column: the certificates
// beside the family under the mouse, then the details. The help panel sits under the lists.
constexpr int kLeft = 50;
constexpr int kLeftWidth = 430;
constexpr int kRight = 500;
constexpr int kRightWidth = 490;
constexpr int kHeadingHeight = 34;
// Lists start 2 pixels below the heading panel: 66 + 34 + 2 = 102.
constexpr int kListTop = 66 + kHeadingHeight + 2;
constexpr int kGroupRowHeight = 32;
constexpr int kRowHeight = 26;
constexpr int kListFrame = 2;  // rows x row height + 4 fills a list exactly
// PanelSelTit0 and PanelSelTit1 share this rectangle; the model's visibility flags decide which of
// the two is shown.
const QRect kPanelSelTit0(kLeft, 66, kLeftWidth, kHeadingHeight);
// The details and help panels sit side by side from y 424 to 638, above the buttons at 704.
const QRect kPanelResul(kRight, 424, kRightWidth, 214);
const QRect kPanelAyuda(kLeft, 424, kLeftWidth, 214);
constexpr int kButtonTop = 704;
constexpr int kButtonWidth = 140;
constexpr int kButtonHeight = 34;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kMaroon(128, 0, 0);

// Window and Base are both set because plain widgets paint Window while list viewports paint Base;
// without autoFill a plain QWidget would not paint its background at all.
void SetColours(QWidget* w, const QColor& background, const QColor& text = Qt::black) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Base, background);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  w->setPalette(p);
}

// The strip is cut into 30-pixel-wide frames, one icon each: a strip 300 logical pixels wide gives
// 10 icons. A null image gives an empty list, and the delegate then draws text only.
std::vector<QPixmap> IconList() {
  RegisterCertificateImages();
  const QImage strip = kit::LoadPictureFor(QStringLiteral(":/img/icons.png"), kit::ScreenRatio());
  std::vector<QPixmap> icons;
  for (int i = 0; !strip.isNull() && i < qRound(strip.deviceIndependentSize().width()) / 30; ++i)
    icons.push_back(QPixmap::fromImage(catalog::StripFrame(strip, 30, i)));
  return icons;
}

// A panel that tiles the floor picture over its whole area.
class FloorPanel : public QWidget {
 public:
  FloorPanel(const QImage& tile, QWidget* parent) : QWidget(parent), tile_(tile) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Sand is painted under the tiles first.
    p.fillRect(rect(), kSand);
    platform::TilePicture(p, width(), height(), tile_);
  }

 private:
  QImage tile_;
};

// The rows of the three lists: fixed heights, the list colour, the selected row highlighted; the
// group list draws its icon at (left + 2, top) and its text from left + 35.
class RowDelegate : public QStyledItemDelegate {
 public:
  // icons is null for the title and certificate lists; when it is non-null, the row is drawn as a
  // group row with its icon.
  RowDelegate(int rowHeight, const std::vector<QPixmap>* icons, QObject* parent)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight), icons_(icons) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), rowHeight_};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    int left = 4;
    if (icons_) {
      // GroupIcon maps the row to an index in the strip; an index past the strip's end draws no
      // icon, but the text still starts at 35 so group rows stay aligned.
      const int icon = certifi::GroupIcon(index.row());
      if (icon < static_cast<int>(icons_->size()))
        p->drawPixmap(option.rect.left() + 2, option.rect.top(), (*icons_)[static_cast<size_t>(icon)]);
      left = 35;
    }
    p->setFont(option.font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->drawText(option.rect.adjusted(left, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  int rowHeight_;
  const std::vector<QPixmap>* icons_;
};

}  // namespace

// =================================================================== creation

void TCertifica::LoadSharedData(AppContext& ctx) {
  certifi::CertificateData& certificates = ctx.data.certificates;
  // loaded is set before the attempt, so a failed load is not retried when the screen is built
  // again; loadFailed records the failure instead.
  if (certificates.loaded) return;
  certificates.loaded = true;
  try {
    certifi::LoadCertificates(ctx.data.readers, ctx.data.dataRoot + ctx.data.languageFolder, certificates);
  } catch (const catalog::DataError& e) {
    certificates.loadFailed = true;
    ctx.reporter.Error(e.message());
  }
}

TCertifica::TCertifica(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), model_(ctx.data.certificates, ctx.data.helpTick) {
  // Tests can pass their own hooks; an empty hook gets the default, which uses the platform
  // printer or shell.
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      // Returns false when the printer dialog is declined; nothing is printed then.
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, false, fontSize, bold);
    };
  }
  if (!hooks_.openUrl) hooks_.openUrl = [](const QString& url) { return platform::ShellOpen(url); };

  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  ImageListIconos = IconList();
  // The help figure comes from the main menu's art when that screen exists, else from the main
  // menu's built-in frames; it may still end up empty.
  if (auto* menu = ctx_.nav.As<Tform0>(ScreenId::MainMenu)) HelpFrames = menu->art().Girl();
  if (HelpFrames.empty()) HelpFrames = mainmenu::HelpGirlFrames();
  // Controls are built before loading, so the screen exists even when the data failed; it then
  // keeps an empty group list and no captions.
  BuildControls();

  LoadSharedData(ctx_);
  // abortStart is the start-up failure flag; nothing is filled once it is set.
  if (ctx_.data.certificates.loadFailed || ctx_.data.abortStart) return;
  try {
    FillList(ListSelFp, model_.GroupRows(), kGroupRowHeight);
    SetCaptions();
  } catch (const catalog::DataError& e) {
    ctx_.reporter.Error(e.message());
  }
}

void TCertifica::BuildControls() {
  setWindowTitle(Text(certifi::kWindowCaption));
  SetColours(this, kSand);
  const QFont text10 = Arial(10 + ctx_.data.fontSizeAdjust);
  setFont(text10);

  // Created first, the floor panel is the lowest sibling, so every widget made later is stacked
  // above it.
  degradeMapa2 = new FloorPanel(ctx_.data.floorTile.Get(), this);
  degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
  degradeMapa2->setGeometry(0, 0, kWidth, kHeight);

  // Frame strips: top, left and right.
  const auto bands = kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  // Panels start hidden; only the help panel is shown here, the rest follow the model's flags.
  auto panel = [&](const char* name, const QRect& geometry) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setFont(text10);
    SetColours(f, kPeach);
    f->hide();
    return f;
  };
  auto label = [&](QWidget* parent, const char* name, const QRect& geometry, const QColor& ink = Qt::black) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(text10);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ink);
    l->setPalette(p);
    return l;
  };
  // The event filter is installed on the viewport, not the list, because item positions from
  // indexAt are viewport coordinates. Mouse tracking on both lets hover arrive without a button
  // pressed.
  auto list = [&](const char* name, int rowHeight, const std::vector<QPixmap>* icons) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(text10);
    SetColours(l, kSand);
    l->setFrameShape(QFrame::Box);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(kListFrame);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setUniformItemSizes(true);
    l->setItemDelegate(new RowDelegate(rowHeight, icons, l));
    l->setMouseTracking(true);
    l->viewport()->setMouseTracking(true);
    l->viewport()->installEventFilter(this);
    l->setCursor(Qt::PointingHandCursor);
    l->hide();
    return l;
  };

  // Headings with their sliding captions.
  PanelSelTit0 = panel("PanelSelTit0", kPanelSelTit0);
  PanelSelTit1 = panel("PanelSelTit1", kPanelSelTit0);
  PanelSelTit2 = panel("PanelSelTit2", QRect(kRight, kListTop, kRightWidth, kHeadingHeight));
  // Each caption starts just past its panel's right edge, out of sight, and ApplyState moves it to
  // the x held in model_.captions so it slides in. LabelTit3 starts at 490 + 250 = 740.
  LabelTit1 = label(PanelSelTit0, "LabelTit1", QRect(kPanelSelTit0.width(), 6, kLeftWidth - 34, 22), kMaroon);
  LabelTit2 = label(PanelSelTit1, "LabelTit2", QRect(kPanelSelTit0.width(), 6, kLeftWidth - 54, 22), kMaroon);
  LabelTit3 = label(PanelSelTit2, "LabelTit3", QRect(kRightWidth + 250, 6, kRightWidth - 84, 22), kMaroon);

  // The three lists.
  ListSelFp = list("ListSelFp", kGroupRowHeight, &ImageListIconos);
  // The group list's height is fixed at kGroups rows of 32 plus the 4-pixel frame; FillList never
  // resizes this list.
  ListSelFp->setGeometry(kLeft, kListTop, kLeftWidth, certifi::kGroups * kGroupRowHeight + 2 * kListFrame);
  ListSelFp->show();
  ListTitFP = list("ListTitFP", kRowHeight, nullptr);
  // The title and certificate lists start only frame-high (4 pixels); FillList sets their height
  // from the rows given.
  ListTitFP->setGeometry(kLeft, kListTop, kLeftWidth, 2 * kListFrame);
  ListFPExpli = list("ListFPExpli", kRowHeight, nullptr);
  ListFPExpli->setGeometry(kRight, kListTop, kRightWidth, 2 * kListFrame);

  // A certificate's details.
  PanelResul = panel("PanelResul", kPanelResul);
  const int inner = kPanelResul.width() - 24;
  LabelTitulo = label(PanelResul, "LabelTitulo", QRect(12, 8, inner, 44), kMaroon);
  LabelTitulo->setWordWrap(true);
  LabelTitulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelReq = label(PanelResul, "LabelReq", QRect(12, 56, inner, 20));
  LabelRequisitos = label(PanelResul, "LabelRequisitos", QRect(32, 78, inner - 20, 62));
  LabelRequisitos->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelHor = label(PanelResul, "LabelHor", QRect(12, 144, inner - 90, 20));
  LabelHoras = label(PanelResul, "LabelHoras", QRect(12 + inner - 80, 144, 80, 20));
  LabelHorasNota = kit::MakeNoteLabel(PanelResul, "LabelHorasNota", QRect(12, 164, inner, 16), ctx_.data.fontSizeAdjust);
  LabelDes = label(PanelResul, "LabelDes", QRect(12, 172, inner, kPanelResul.height() - 180));
  LabelDes->setWordWrap(true);
  LabelDes->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The help panel: the figure and seven lines.
  PanelAyuda = panel("PanelAyuda", kPanelAyuda);
  PanelAyuda->show();
  chica = new QLabel(PanelAyuda);
  chica->setObjectName(QStringLiteral("chica"));
  // With no frames a 48x72 figure is assumed; the figure is centred vertically: a height of 72
  // gives a top of (214 - 72) / 2 = 71.
  const QSize figure = HelpFrames.empty() ? QSize(48, 72) : kit::LogicalSize(HelpFrames.front());
  chica->setGeometry(12, (kPanelAyuda.height() - figure.height()) / 2, figure.width(), figure.height());
  // 12 pixels of margin, the figure, then a 12-pixel gap before the text.
  const int textLeft = 24 + figure.width();
  for (int i = 0; i < certifi::kHelpLabels; ++i) {
    const std::string name = "LabelAyu" + std::to_string(i + 1);
    // Help lines are 24 pixels apart from y 12; label i + 1 is stored at index i, matching the
    // 1-based tick.label used by TimerAyudaTimer.
    LabelAyu[static_cast<size_t>(i)] =
        label(PanelAyuda, name.c_str(), QRect(textLeft, 12 + i * 24, kPanelAyuda.width() - textLeft - 8, 22));
  }
  // What is real and what is illustrative, under the help lines.
  LabelDatos = kit::MakeNoteLabel(PanelAyuda, "LabelDatos",
                                  QRect(textLeft, 12 + certifi::kHelpLabels * 24, kPanelAyuda.width() - textLeft - 8,
                                        kPanelAyuda.height() - 14 - certifi::kHelpLabels * 24),
                                  ctx_.data.fontSizeAdjust);

  // Buttons.
  auto button = [&](const char* name, int left) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    b->setFont(text10);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  // Buttons are 160 pixels apart: x 50, 210 and 370. Print and web page start hidden and follow
  // the model.
  BotRetrocederFP = button("BotRetrocederFP", kLeft);
  BotImprimir = button("BotImprimir", kLeft + kButtonWidth + 20);
  BotImprimir->hide();
  BotInternet = button("BotInternet", kLeft + 2 * (kButtonWidth + 20));
  BotInternet->hide();
  BotInternet->setToolTip(QString::fromLatin1(certifi::kCertificatesWebPage));
  connect(BotRetrocederFP, &QPushButton::clicked, this, &TCertifica::BotRetrocederFPClick);
  connect(BotImprimir, &QPushButton::clicked, this, &TCertifica::BotImprimirClick);
  connect(BotInternet, &QPushButton::clicked, this, &TCertifica::BotInternetMouseUp);

  // The help text advances every 300 ms; the caption slide steps every 50 ms.
  TimerAyuda.setInterval(300);
  TimerAyu.setInterval(50);
  connect(&TimerAyuda, &QTimer::timeout, this, &TCertifica::TimerAyudaTimer);
  connect(&TimerAyu, &QTimer::timeout, this, &TCertifica::TimerAyuTimer);
}

void TCertifica::SetCaptions() {
  LabelTit1->setText(Text(certifi::kCaptionGroups));
  LabelTit2->setText(Text(certifi::kCaptionFamilies));
  LabelTit3->setText(Text(certifi::kCaptionCertificates));
  LabelReq->setText(Text(certifi::kCaptionRequirements));
  LabelHor->setText(Text(certifi::kCaptionHours));
  LabelHorasNota->setText(Text(catalog::kHoursNote));
  // AboutDataText builds its note from raw text lines fetched through the callback.
  LabelDatos->setText(kit::Q(catalog::AboutDataText([this](int n) { return ctx_.data.texts.Raw(n); })));
  BotRetrocederFP->setText(Text(certifi::kCaptionBack));
  BotImprimir->setText(Text(certifi::kCaptionPrint));
  BotInternet->setText(Text(certifi::kCaptionWebPage));
}

// Rows are Windows-1252 bytes and are converted with Q; each item gets the fixed row height as its
// size hint.
void TCertifica::FillList(QListWidget* list, const std::vector<std::string>& rows, int rowHeight) {
  list->clear();
  for (const std::string& row : rows) {
    auto* item = new QListWidgetItem(Q(row), list);
    item->setSizeHint(QSize(list->width(), rowHeight));
  }
  // The list is exactly as high as its rows (the group list keeps its height).
  if (list != ListSelFp) list->resize(list->width(), static_cast<int>(rows.size()) * rowHeight + 2 * kListFrame);
}

// =================================================================== showing the state

void TCertifica::ApplyState() {
  const certifi::Views& v = model_.views;
  // Only widgets whose visibility differs from the model's flag are changed.
  const std::pair<QWidget*, bool> shown[] = {
      {ListSelFp, v.ListSelFp},     {PanelSelTit0, v.PanelSelTit0}, {PanelSelTit1, v.PanelSelTit1},
      {PanelSelTit2, v.PanelSelTit2}, {ListTitFP, v.ListTitFP},     {ListFPExpli, v.ListFPExpli},
      {BotImprimir, v.BotImprimir}, {BotInternet, v.BotInternet},   {PanelResul, v.PanelResul}};
  for (const auto& [w, on] : shown)
    if (w->isVisibleTo(this) != on) w->setVisible(on);

  const std::pair<QListWidget*, int> selections[] = {
      {ListSelFp, model_.groupRow}, {ListTitFP, model_.titleRow}, {ListFPExpli, model_.certificateRow}};
  // A row of -1 or past the list's end means no selection: both the current row and the selection
  // are cleared.
  for (const auto& [list, row] : selections) {
    if (row >= 0 && row < list->count()) {
      // setCurrentRow is also called when the row is already current but not selected, so the
      // highlight matches the model.
      if (list->currentRow() != row || !list->item(row)->isSelected()) list->setCurrentRow(row);
    } else if (list->currentRow() >= 0 || !list->selectedItems().isEmpty()) {
      list->clearSelection();
      list->setCurrentRow(-1);
    }
  }

  // Only x comes from the model; each caption keeps its y while it slides.
  LabelTit1->move(model_.captions.tit1, LabelTit1->y());
  LabelTit2->move(model_.captions.tit2, LabelTit2->y());
  LabelTit3->move(model_.captions.tit3, LabelTit3->y());

  const certifi::CertificateDetails& d = model_.details;
  LabelTitulo->setText(Q(d.title));
  LabelRequisitos->setText(Q(d.requirements));
  LabelHoras->setText(Q(d.hours));
  LabelDes->setText(Q(d.description));
  // The layout runs after the texts are set because the heights depend on them.
  LayOutDetails();
  // PanelSelTit2 overlaps the certificate list's top by one pixel (see PlaceCertificateList), so
  // it is raised to stay drawn above it.
  PanelSelTit2->raise();
}

// The details one under the other: the name (one or two lines), the requirements heading and its
// lines, the hours beside their caption, the description.
void TCertifica::LayOutDetails() {
  const int left = LabelTitulo->x();
  const int inner = PanelResul->width() - 2 * left;
  // Every label is at least one text line high, even when its text is empty.
  auto heightOf = [inner](QLabel* l) { return std::max(l->fontMetrics().height(), l->heightForWidth(inner)); };
  int y = 8;
  LabelTitulo->setGeometry(left, y, inner, heightOf(LabelTitulo));
  y += LabelTitulo->height() + 10;
  LabelReq->setGeometry(left, y, inner, LabelReq->fontMetrics().height() + 2);
  y += LabelReq->height() + 2;
  // One line of height per newline in the text, and at least one: text holding two newlines gets
  // two lines' spacing plus 2 pixels.
  const int lines = std::max<int>(1, static_cast<int>(LabelRequisitos->text().count(QLatin1Char('\n'))));
  LabelRequisitos->setGeometry(left + 20, y, inner - 20, lines * LabelRequisitos->fontMetrics().lineSpacing() + 2);
  y += LabelRequisitos->height() + 10;
  // The caption's width is capped at inner - 80, leaving room for the 70-pixel hours label and the
  // 10-pixel gap after it.
  const int captionWidth = LabelHor->fontMetrics().horizontalAdvance(LabelHor->text()) + 4;
  LabelHor->setGeometry(left, y, std::min(captionWidth, inner - 80), LabelHor->fontMetrics().height() + 2);
  LabelHoras->setGeometry(left + LabelHor->width() + 10, y, 70, LabelHor->height());
  y += LabelHor->height();
  LabelHorasNota->setGeometry(left, y, inner, heightOf(LabelHorasNota));
  y += LabelHorasNota->height() + 8;
  // The description takes what remains of the panel, 8 pixels short of its bottom, and never less
  // than 20 pixels.
  LabelDes->setGeometry(left, y, inner, std::max(20, PanelResul->height() - y - 8));
}

// The certificates stand beside the family under the mouse, their heading just above them; they
// never reach into the details panel (the list scrolls instead).
void TCertifica::PlaceCertificateList() {
  // A HoverTitle of -1 (nothing hovered) places the list at the first row.
  const int row = std::max(model_.HoverTitle, 0);
  QListWidgetItem* item = ListTitFP->item(row);
  const int rowTop = item ? ListTitFP->visualItemRect(item).top() : 0;
  // Screen coordinates: the list's top, plus the viewport's offset inside the list frame, plus the
  // row's top inside the viewport.
  const int top = ListTitFP->y() + ListTitFP->viewport()->y() + rowTop;
  const int wanted = static_cast<int>(model_.CertificateLines.size()) * kRowHeight + 2 * kListFrame;
  // The list may reach 6 pixels above the details panel (y 418). With top 150, 10 certificates
  // want 264 pixels and fit in the 268 of room; 12 want 316 and are cut to 268, so the list
  // scrolls. It is never shorter than one row, 30 pixels.
  const int room = kPanelResul.top() - 6 - top;
  ListFPExpli->setGeometry(kRight, top, kRightWidth, std::max(2 * kListFrame + kRowHeight, std::min(wanted, room)));
  // The heading's bottom overlaps the list's top by one pixel.
  PanelSelTit2->move(kRight, top - PanelSelTit2->height() + 1);
}

// =================================================================== events

void TCertifica::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Every show resets the model and restarts the help animation through FormActivate.
  FormActivate();
}

void TCertifica::hideEvent(QHideEvent* event) {
  // The help tick is shared with the other screens' help panels: nothing runs while hidden.
  TimerAyuda.stop();
  TimerAyu.stop();
  QWidget::hideEvent(event);
}

void TCertifica::FormActivate() {
  // The panel widths give the model the captions' starting x, just out of sight.
  model_.Activate(PanelSelTit0->width(), PanelSelTit1->width(), PanelSelTit2->width());
  // The help lines are cleared and the help timer is restarted, so the text is written again from
  // its first line.
  for (QLabel* l : LabelAyu) l->clear();
  TimerAyu.stop();
  TimerAyuda.start();
  ApplyState();
}

void TCertifica::TimerAyudaTimer() {
  const certifi::HelpTick tick = model_.HelpTimerTick();
  // When the help text has been written, the caption slide takes over from the help timer.
  if (tick.stop) {
    TimerAyuda.stop();
    TimerAyu.start();
    return;
  }
  // tick.label is 1-based; values outside 1..kHelpLabels write no line, and an out-of-range
  // girlFrame keeps the current picture.
  if (tick.label >= 1 && tick.label <= certifi::kHelpLabels)
    LabelAyu[static_cast<size_t>(tick.label - 1)]->setText(Text(tick.textLine));
  if (tick.girlFrame >= 0 && tick.girlFrame < static_cast<int>(HelpFrames.size()))
    chica->setPixmap(HelpFrames[static_cast<size_t>(tick.girlFrame)]);
}

void TCertifica::TimerAyuTimer() {
  // ApplyState still runs on the last step, so the captions reach their final position.
  if (!model_.SlideTick()) TimerAyu.stop();
  ApplyState();
}

void TCertifica::ListSelFpMouseMove(int row) {
  // GroupHover reports whether the model changed; the widgets are updated only then.
  if (model_.GroupHover(row)) ApplyState();
}

void TCertifica::ListSelFpMouseUp(int row) {
  if (row < 0 || row >= certifi::kGroups) return;
  model_.GroupMouseUp(row);
  // Choosing a group refills the family list and empties the certificates until a family is
  // hovered.
  FillList(ListTitFP, model_.TitleRows(), kRowHeight);
  ListFPExpli->clear();
  ApplyState();
}

void TCertifica::ListTitFPMouseMove(int row) {
  // A hover that changes nothing leaves the lists alone; otherwise the hovered family's
  // certificates are listed and the list moved beside that family's row.
  if (!model_.TitleHover(row)) return;
  FillList(ListFPExpli, model_.CertificateRows(), kRowHeight);
  PlaceCertificateList();
  ApplyState();
}

void TCertifica::ListTitFPMouseUp(int row) {
  model_.TitleMouseUp(row);
  ApplyState();
}

void TCertifica::ListFPExpliMouseUp(int row) {
  model_.CertificateMouseUp(row);
  ApplyState();
}

// Only mouse moves and left-button releases are handled; every event still goes on to
// QWidget::eventFilter, whose result is returned.
bool TCertifica::eventFilter(QObject* watched, QEvent* event) {
  const bool move = event->type() == QEvent::MouseMove;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if (!move && !release) return QWidget::eventFilter(watched, event);
  // The position is in viewport coordinates, the same ones indexAt expects.
  const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (release && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    return QWidget::eventFilter(watched, event);
  auto rowAt = [pos](QListWidget* list) {
    const QModelIndex index = list->indexAt(pos);
    return index.isValid() ? index.row() : -1;
  };
  if (watched == ListSelFp->viewport()) {
    const int row = rowAt(ListSelFp);
    if (move) ListSelFpMouseMove(row);
    // A move over empty space passes -1 so the model can drop the hover; a release over empty
    // space is ignored.
    if (release && row >= 0) ListSelFpMouseUp(row);
  } else if (watched == ListTitFP->viewport()) {
    const int row = rowAt(ListTitFP);
    // A release always comes with the pointer over its row, as a mouse would have moved there.
    ListTitFPMouseMove(row);
    if (release && row >= 0) ListTitFPMouseUp(row);
  } else if (watched == ListFPExpli->viewport()) {
    const int row = rowAt(ListFPExpli);
    // The certificate list reacts to releases only, not to hover.
    if (release && row >= 0) ListFPExpliMouseUp(row);
  }
  return QWidget::eventFilter(watched, event);
}

void TCertifica::BotRetrocederFPClick() {
  // Opened at a certificate by another screen: back there.
  if (ctx_.nav.OpenedByAnother(this)) {
    model_.BackClick();
    ApplyState();
    ctx_.nav.ReturnToOpener(this);
    return;
  }
  // Leave means the model was already at its first step; otherwise the screen only steps back.
  if (model_.BackClick() == CertificateBrowser::BackResult::Leave) {
    ApplyState();
    Leave();
    return;
  }
  ApplyState();
}

void TCertifica::Leave() { ctx_.nav.Back(this); }

bool TCertifica::OpenTitle(int line) {
  const certifi::CertificateData& data = ctx_.data.certificates;
  // Only certificate lines of the table can be opened; family headers and lines outside
  // 1..certificaCount give false.
  if (line < 1 || line > data.certificaCount || data.IsHeader(line)) return false;
  const char family = data.FamilyChar(line);
  int group = 0;
  // The group is the first whose code string holds the certificate's family character; a blank
  // family matches no group.
  for (int g = 1; g <= certifi::kGroups && group == 0; ++g)
    if (family != ' ' && data.groupCodes[static_cast<size_t>(g)].find(family) != std::string::npos) group = g;
  if (group == 0) return false;
  // From wherever the screen was: the groups again, then the path a student's clicks take.
  model_.GroupLocked = false;
  ListSelFpMouseUp(group - 1);
  const auto& families = model_.FamilyLines;
  // The family's row is the first header in FamilyLines with the same family character.
  const auto f = std::find_if(families.begin(), families.end(), [&](int h) { return data.FamilyChar(h) == family; });
  if (f == families.end()) return false;
  const int familyRow = static_cast<int>(f - families.begin());
  ListTitFPMouseMove(familyRow);
  if (!model_.GroupLocked) ListTitFPMouseUp(familyRow);
  const auto& certificates = model_.CertificateLines;
  // The certificate's row is its position in the list the model built for that family; it is false
  // when absent.
  const auto c = std::find(certificates.begin(), certificates.end(), line);
  if (c == certificates.end()) return false;
  ListFPExpliMouseUp(static_cast<int>(c - certificates.begin()));
  return true;
}

void TCertifica::closeEvent(QCloseEvent* event) {
  // The program is ending: the window closes with it.
  if (ctx_.data.abortStart) {
    event->accept();
    return;
  }
  // Closing is going back: once, then out of the screen (the screen lives for the whole run).
  event->ignore();
  BotRetrocederFPClick();
  if (isVisible()) {
    model_.BackClick();
    ApplyState();
    Leave();
  }
}

void TCertifica::BotImprimirClick() {
  // The model builds the sheet from raw text lines; a sheet with neither title nor lines prints
  // nothing.
  const certifi::Sheet sheet = model_.BuildSheet([this](int line) { return ctx_.data.texts.Raw(line); });
  if (sheet.title.empty() && sheet.lines.empty()) return;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  lines.Set(0, sheet.title);
  const int n = static_cast<int>(sheet.lines.size());
  for (int k = 1; k <= n; ++k) lines.Set(k, sheet.lines[static_cast<size_t>(k - 1)]);
  lines.ClearAfter(n);
  bold.Clear();
  for (int k : sheet.bold) bold.Add(k);
  hooks_.print(lines, n, 12, bold);
}

void TCertifica::BotInternetMouseUp() {
  // A false answer from openUrl shows the no-browser message.
  if (!hooks_.openUrl(QString::fromLatin1(certifi::kCertificatesWebPage)))
    ctx_.reporter.Message(Text(catalog::common_lines::kNoBrowser));
}
