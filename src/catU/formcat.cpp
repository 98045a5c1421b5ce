/*
 * Builds and runs the catalogue screen: a family list on the left, the five level lists on the
 * right, a summary panel that floats over them, and back and print buttons along the bottom. The
 * widgets only pass events on to CatalogueModel. A family click calls PickFamily and refills the
 * five lists. A row click asks ClickEntry for a summary and draws it into the panel. A double
 * click or the open button asks EntryToOpen and gives the target to the navigator. Printing copies
 * the model's sheet into the shared print lines and hands them to the print hook. Leaving hides
 * the screen rather than closing it, and a help line slides in the first time the screen is shown.
 */
#include "catU/formcat.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "catalog/common_lines.h"
#include "catalog/text_functions.h"
#include "grados/degree_lists.h"
#include "grados/form1.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterCatalogueImages() { Q_INIT_RESOURCE(images); }

using catu::Level;
using kit::Arial;
using kit::Q;

namespace {

// The screen's fixed size; kTopBand is the height of the top frame band, and ShowSummary keeps the
// summary panel below it.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTopBand = 50;

// Left: the families; right: the five lists one under the other; buttons along the bottom.
constexpr int kFamLeft = 36;
constexpr int kFamWidth = 338;
constexpr int kFamRowHeight = 22;
constexpr int kIconSize = 21;
constexpr int kListsLeft = 390;
constexpr int kListsWidth = 598;
constexpr int kLabelTop = 90;
constexpr int kLabelHeight = 22;
constexpr int kListsTop = kLabelTop;
constexpr int kListsBottom = 690;
// Row heights are fixed: the delegates and each item's size hint both use these values.
constexpr int kCatRowHeight = 18;
constexpr int kSummaryHeight = 250;
constexpr int kButtonTop = 706;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 34;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kSky(0, 169, 251);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kNoteInk(110, 70, 40);
const QColor kNoteFill(255, 248, 232);

// Item data roles: each list item carries its entry's target and note flag, which EntryDelegate
// and eventFilter read.
constexpr int kTargetRole = Qt::UserRole + 1;
constexpr int kNoteRole = Qt::UserRole + 2;

// A panel that tiles the floor picture over its whole area; a click on it is reported.
class FloorPanel : public QWidget {
 public:
  // The tile is kept by value, and paintEvent repeats it across the whole panel.
  FloorPanel(const QImage& tile, QWidget* parent) : QWidget(parent), tile_(tile) {}
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The panel is filled with sand first, so any area the tiling leaves open is still painted.
    p.fillRect(rect(), kSand);
    platform::TilePicture(p, width(), height(), tile_);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Only a left-button release counts; the screen uses this to close the summary when the
    // background is clicked.
    if (e->button() == Qt::LeftButton && clicked) clicked();
  }

 private:
  QImage tile_;
};

// The family rows: the family's icon at the left, its name beside it.
class FamilyDelegate : public QStyledItemDelegate {
 public:
  // icons_ points at the screen's ImageListIconos, which the constructor loads before
  // BuildControls installs this delegate.
  FamilyDelegate(const std::vector<QPixmap>* icons, QObject* parent) : QStyledItemDelegate(parent), icons_(icons) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kFamRowHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    // The family number is row + 1; an icon index outside the loaded strip draws no icon, only the
    // name.
    const int icon = catu::CatalogueModel::FamilyIcon(index.row() + 1);
    if (icon >= 0 && icon < static_cast<int>(icons_->size()))
      p->drawPixmap(QRect(option.rect.left() + 1, option.rect.top(), kIconSize, kIconSize),
                    (*icons_)[static_cast<size_t>(icon)]);
    p->setFont(option.font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    // The name starts after the icon plus an 8-pixel gap and is vertically centred in the 22-pixel
    // row.
    p->drawText(option.rect.adjusted(kIconSize + 8, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                index.data().toString());
  }

 private:
  const std::vector<QPixmap>* icons_;
};

// The rows of the five lists. A note row (a pointer to teachings listed elsewhere) is set apart:
// italic, in brown on a paler ground, after an arrow, never highlighted.
class EntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kCatRowHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool note = index.data(kNoteRole).toBool();
    // A note row is never drawn as selected, even if its state says so.
    const bool selected = !note && (option.state & QStyle::State_Selected);
    QFont font = option.font;
    if (note) {
      p->fillRect(option.rect, kNoteFill);
      font.setItalic(true);
      p->setFont(font);
      p->setPen(kNoteInk);
      p->drawText(option.rect.adjusted(6, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("\u2192 ") + index.data().toString());
      return;
    }
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    p->setFont(font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->drawText(option.rect.adjusted(6, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }
};

void SetColours(QWidget* w, const QColor& background, const QColor& text = Qt::black) {
  kit::SetBackground(w, background, text);
}

}  // namespace

// =================================================================== creation

TFormCat::TFormCat(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      hooks_(std::move(hooks)),
      model_(catu::CatalogueTables{ctx.data.university, ctx.data.fpMedium, ctx.data.fpBasic,
                                   ctx.data.certificates, ctx.data.informa, ctx.data.informaCount},
             [&data = ctx.data](int line) { return data.texts.Raw(line); },
             [this](int degree) {
               // The degree screen's requirements summary, cut where the catalogue wants it.
               if (auto* degrees = ctx_.nav.As<TForm1>(ScreenId::Degrees)) return degrees->CatalogueSummary(degree);
               // When the navigator returns no degree screen, the summary is built directly from
               // the university data with the same text source.
               return grados::RequirementsSummary(ctx_.data.university, degree,
                                                  [this](int line) { return ctx_.data.texts.Raw(line); }, true);
             }) {
  // A print hook passed in by the caller is kept; otherwise this default asks for a printer and
  // returns false when the student cancels.
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, false, fontSize, bold);
    };
  }
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // The resources must be registered before LoadImageStrip reads the icon strip from them.
  RegisterCatalogueImages();
  // FamilyDelegate indexes the resulting vector with the value of CatalogueModel::FamilyIcon.
  ImageListIconos = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 44);
  BuildControls();
  SetCaptions();
  // The family rows are filled once; only the five lists are refilled when a family is picked.
  ListFam->clear();
  for (const std::string& row : model_.FamilyRows()) {
    auto* item = new QListWidgetItem(Q(row), ListFam);
    item->setSizeHint(QSize(ListFam->width(), kFamRowHeight));
  }
  // The timer starts at creation, while the screen is still hidden; showEvent puts the label back
  // at the right edge on the first showing.
  TimerAyu.start();
}

void TFormCat::BuildControls() {
  setWindowTitle(Text(catu::kWindowCaption));
  SetColours(this, kSand);
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont text11 = Arial(11 + adjust);
  setFont(text11);

  // The floor panel is created first, so every widget created later is stacked above it and it is
  // clicked only where nothing else covers it.
  auto* floor = new FloorPanel(ctx_.data.floorTile.Get(), this);
  floor->clicked = [this] { degradeMapa2Click(); };
  degradeMapa2 = floor;
  degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
  degradeMapa2->setGeometry(0, 0, kWidth, kHeight);

  const auto bands = kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  // Every caption label is bold maroon on sky blue, with the family label and the five list labels
  // sharing one style.
  auto label = [&](const char* name, const QRect& geometry) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(Arial(11 + adjust, true));
    SetColours(l, kSky, kMaroon);
    l->setContentsMargins(6, 0, 6, 0);
    return l;
  };

  LabelAyu0 = new QLabel(this);
  LabelAyu0->setObjectName(QStringLiteral("LabelAyu0"));
  // The help line starts at x = kWidth, just outside the right edge; TimerAyuTimer slides it left.
  LabelAyu0->setGeometry(kWidth, 56, 620, 28);
  LabelAyu0->setFont(Arial(12 + adjust, true));
  {
    QPalette p = LabelAyu0->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    LabelAyu0->setPalette(p);
  }

  LabelFami = label("LabelFami", QRect(kFamLeft, kLabelTop, kFamWidth, kLabelHeight));
  ListFam = new QListWidget(this);
  ListFam->setObjectName(QStringLiteral("ListFam"));
  ListFam->setFont(Arial(11 + adjust));
  SetColours(ListFam, kSand);
  // Height = 26 rows × 22 px + 6 for the 2-px box frame, so all families fit and both scrollbars
  // stay off.
  ListFam->setGeometry(kFamLeft, kLabelTop + kLabelHeight, kFamWidth, catu::kFamilies * kFamRowHeight + 6);
  ListFam->setFrameShape(QFrame::Box);
  ListFam->setLineWidth(2);
  ListFam->setUniformItemSizes(true);
  ListFam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListFam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // all 26 rows fit
  ListFam->setItemDelegate(new FamilyDelegate(&ImageListIconos, ListFam));
  ListFam->setCursor(Qt::PointingHandCursor);
  // itemClicked passes the item; its row is the 0-based row that ListFamClick expects.
  connect(ListFam, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListFamClick(ListFam->row(item)); });

  // The five lists share the height between the labels and the buttons.
  const int slot = (kListsBottom - kListsTop) / catu::kLevels;
  static const char* const kLabelNames[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
  static const char* const kListNames[] = {"ListCat1", "ListCat2", "ListCat3", "ListCat4", "ListCat5"};
  for (int l = 0; l < catu::kLevels; ++l) {
    const int top = kListsTop + l * slot;
    LabelCat[static_cast<size_t>(l)] = label(kLabelNames[l], QRect(kListsLeft, top, kListsWidth, kLabelHeight));
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(kListNames[l]));
    list->setFont(Arial(9 + adjust));
    SetColours(list, kSand);
    list->setGeometry(kListsLeft, top + kLabelHeight, kListsWidth, slot - kLabelHeight - 4);
    list->setFrameShape(QFrame::Box);
    list->setLineWidth(1);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new EntryDelegate(list));
    list->setMouseTracking(true);
    // The viewport filter lets eventFilter change the pointer over note rows.
    list->viewport()->installEventFilter(this);
    const Level level = static_cast<Level>(l);
    // A single click opens the summary; a double click opens the entry's own screen directly.
    connect(list, &QListWidget::itemClicked, this,
            [this, list, level](QListWidgetItem* item) { ListCatClick(level, list->row(item)); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this, list, level](QListWidgetItem* item) { OpenEntry(level, list->row(item)); });
    ListCat[static_cast<size_t>(l)] = list;
  }

  // The summary of an entry, over the lists.
  panelsel = new QFrame(this);
  panelsel->setObjectName(QStringLiteral("panelsel"));
  panelsel->setFrameShape(QFrame::Panel);
  panelsel->setFrameShadow(QFrame::Raised);
  SetColours(panelsel, kPeach);
  // The panel has the same width as the lists; ShowSummary moves it vertically each time it is
  // shown.
  panelsel->setGeometry(kListsLeft, kListsTop, kListsWidth, kSummaryHeight);
  ListSel = new QTextEdit(panelsel);
  ListSel->setObjectName(QStringLiteral("ListSel"));
  ListSel->setReadOnly(true);
  ListSel->setFont(Arial(10 + adjust));
  SetColours(ListSel, kSand);
  // The text area leaves 50 px at the bottom of the panel for the close and open buttons.
  ListSel->setGeometry(6, 6, kListsWidth - 12, kSummaryHeight - 50);
  botcerrar = new QPushButton(panelsel);
  botcerrar->setObjectName(QStringLiteral("botcerrar"));
  botcerrar->setFont(text11);
  botcerrar->setGeometry(kListsWidth - 6 - 130, kSummaryHeight - 40, 130, 32);
  botcerrar->setCursor(Qt::PointingHandCursor);
  BotAbrir = new QPushButton(panelsel);
  BotAbrir->setObjectName(QStringLiteral("BotAbrir"));
  BotAbrir->setFont(text11);
  BotAbrir->setGeometry(6, kSummaryHeight - 40, 200, 32);
  BotAbrir->setCursor(Qt::PointingHandCursor);
  connect(botcerrar, &QPushButton::clicked, this, &TFormCat::botcerrarClick);
  connect(BotAbrir, &QPushButton::clicked, this, &TFormCat::BotAbrirClick);
  panelsel->hide();

  auto button = [&](const char* name, int left) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    b->setFont(text11);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  BotRetroceder = button("BotRetroceder", kFamLeft);
  BotImprimir = button("BotImprimir", kFamLeft + kButtonWidth + 18);
  // Printing stays disabled until a family is picked, since BuildSheet has nothing before that.
  BotImprimir->setEnabled(false);
  connect(BotRetroceder, &QPushButton::clicked, this, &TFormCat::BotRetrocederMouseUp);
  connect(BotImprimir, &QPushButton::clicked, this, &TFormCat::BotImprimirMouseUp);

  // The help line moves 4 px every 50 ms: from 1024 to 100 takes 924 / 4 = 231 ticks, about 11.5
  // s.
  TimerAyu.setInterval(50);
  connect(&TimerAyu, &QTimer::timeout, this, &TFormCat::TimerAyuTimer);
}

void TFormCat::SetCaptions() {
  // Two text lines joined by a space, then cut with Cut(…, 61) so the result fits the label.
  const std::string help = catalog::Cut(ctx_.data.texts.Raw(catu::kHelpFirst) + " " +
                                            ctx_.data.texts.Raw(catu::kHelpSecond), 61);
  LabelAyu0->setText(Q(help));
  LabelFami->setText(Text(catu::kFamiliesCaption));
  for (int l = 0; l < catu::kLevels; ++l)
    LabelCat[static_cast<size_t>(l)]->setText(Text(catu::kLevelCaptions[static_cast<size_t>(l)]));
  botcerrar->setText(Text(catu::kCloseCaption));
  BotAbrir->setText(Text(catu::kOpenCaption));
  BotImprimir->setText(Text(catu::kPrintCaption));
  BotRetroceder->setText(Text(catu::kBackCaption));
}

// Each level maps to the screen that shows its titles; the value after the switch covers values
// outside the enum.
ScreenId TFormCat::ScreenOf(Level level) {
  switch (level) {
    case Level::Degrees: return ScreenId::Degrees;
    case Level::Superior: return ScreenId::GradoSuperior;
    case Level::Medio: return ScreenId::GradoMedio;
    case Level::Basica: return ScreenId::FpBasica;
    case Level::Certificates: return ScreenId::Certificates;
  }
  return ScreenId::MainMenu;
}

// =================================================================== families and lists

void TFormCat::ListFamClick(int row) {
  // Rows outside 0..25 are ignored before the model changes.
  if (row < 0 || row >= catu::kFamilies) return;
  model_.PickFamily(row);
  // Highlights the row when the call did not come from a click on that row.
  if (ListFam->currentRow() != row) ListFam->setCurrentRow(row);
  // PickFamily has already cleared the model's summary, so the panel is hidden to match.
  panelsel->hide();
  FillLists();
  BotImprimir->setEnabled(true);
}

void TFormCat::FillLists() {
  for (int l = 0; l < catu::kLevels; ++l) {
    QListWidget* list = ListCat[static_cast<size_t>(l)];
    // Asked once per list: only rows of a level whose screen can open a title get the open
    // tooltip.
    const bool openable = ctx_.nav.CanOpenTitle(ScreenOf(static_cast<Level>(l)));
    list->clear();
    for (const catu::Entry& e : model_.List(static_cast<Level>(l))) {
      auto* item = new QListWidgetItem(Q(e.text), list);
      item->setSizeHint(QSize(list->width(), kCatRowHeight));
      item->setData(kTargetRole, e.target);
      item->setData(kNoteRole, e.note);
      // A note item is enabled but not selectable, so clicking it highlights nothing; ClickEntry
      // also rejects it.
      if (e.note) item->setFlags(Qt::ItemIsEnabled);  // not selectable: it opens nothing
      else if (openable) item->setToolTip(Text(catu::kOpenCaption));
    }
    list->scrollToTop();
  }
}

void TFormCat::ListCatClick(Level level, int row) {
  // A rejected click changes nothing, and any open summary stays.
  if (!model_.ClickEntry(level, row)) return;
  // One entry picked at a time: the summary is of the row highlighted.
  for (QListWidget* list : ListCat)
    if (list != ListOf(level)) list->clearSelection();
  // Other lists lose their selection so that only the summarised row is highlighted.
  ShowSummary();
}

void TFormCat::ShowSummary() {
  const Level level = model_.SummaryLevel();
  QListWidget* list = ListOf(level);
  // Below the first three lists, above the last two, two pixels apart; always inside the window.
  const int l = static_cast<int>(level);
  // Example: Superior (l = 1) sits in the list at y 232, 94 tall, so bottom 325 and panel top 327;
  // Basica (l = 3) has its label at 450, so 450 - 2 - 250 = 198.
  int top = l <= static_cast<int>(Level::Medio) ? list->geometry().bottom() + 2
                                                  : LabelCat[static_cast<size_t>(l)]->geometry().top() - 2 - kSummaryHeight;
  // The clamp keeps the panel between y 52 and 706 - 4 - 250 = 452, clear of the top band and the
  // buttons.
  top = std::clamp(top, kTopBand + 2, kButtonTop - 4 - kSummaryHeight);
  panelsel->move(kListsLeft, top);

  ListSel->clear();
  QTextCursor cursor(ListSel->document());
  QTextCharFormat plain;
  plain.setForeground(Qt::black);
  plain.setFont(Arial(10 + ctx_.data.fontSizeAdjust));
  QTextCharFormat heading = plain;
  heading.setForeground(kNavy);
  heading.setFontWeight(QFont::Bold);
  bool first = true;
  for (const catu::SummaryLine& line : model_.Summary()) {
    std::string text = line.text;
    while (!text.empty() && text.back() == '\n') text.pop_back();  // a block of lines ends with a break
    // A heading's leading dash marks it in the degree screen's lists; here the colour does.
    if (line.heading && !text.empty() && text[0] == '-') text = catalog::Trim(text.substr(1));
    // Lines are separated by new blocks, so the document never starts with an empty block.
    if (!first) cursor.insertBlock();
    first = false;
    cursor.insertText(Q(text), line.heading ? heading : plain);
  }
  ListSel->moveCursor(QTextCursor::Start);
  ListSel->verticalScrollBar()->setValue(0);
  // The open button shows only when the navigator can open a title on that level's screen.
  BotAbrir->setVisible(ctx_.nav.CanOpenTitle(ScreenOf(level)));
  panelsel->show();
  panelsel->raise();
}

void TFormCat::botcerrarClick() {
  model_.CloseSummary();
  panelsel->hide();
}

void TFormCat::degradeMapa2Click() {
  // A background click only closes an open summary; otherwise it does nothing.
  if (panelsel->isVisible()) botcerrarClick();
}

void TFormCat::BotAbrirClick() {
  // The stored level and row are used, which refer to the row the summary was built for.
  if (!model_.SummaryOpen()) return;
  OpenEntry(model_.SummaryLevel(), model_.SummaryRow());
}

void TFormCat::OpenEntry(Level level, int row) {
  // Note rows and out-of-range rows give no opening, so a double click on them does nothing.
  const auto opening = model_.EntryToOpen(level, row);
  if (!opening) return;
  if (ctx_.nav.OpenTitle(ScreenOf(opening->level), opening->target, this)) return;
}

// =================================================================== sliding help line

void TFormCat::TimerAyuTimer() {
  // Once the label reaches x 100 the timer stops; std::max below makes the last step land exactly
  // on 100.
  if (LabelAyu0->x() <= 100) {
    TimerAyu.stop();
    return;
  }
  LabelAyu0->move(std::max(100, LabelAyu0->x() - 4), LabelAyu0->y());
}

void TFormCat::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The line slides in when the student first comes here (the timer ran while the screen was
  // hidden since its creation); later visits find it in place.
  if (!slid_) {
    slid_ = true;
    LabelAyu0->move(kWidth, LabelAyu0->y());
  }
  // Restarted on every showing; when the label is already in place, the first tick stops it.
  TimerAyu.start();
}

// =================================================================== sheet

void TFormCat::BotImprimirMouseUp() {
  const auto sheet = model_.BuildSheet();
  // No family picked means no sheet and no printing.
  if (!sheet) return;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  lines.Set(0, sheet->title);
  // Entry 0 holds the title and entries 1..n the sheet lines; lines past PrintLines::kLastEntry
  // are dropped.
  const int n = std::min(static_cast<int>(sheet->lines.size()), catalog::PrintLines::kLastEntry);
  for (int k = 1; k <= n; ++k) lines.Set(k, sheet->lines[static_cast<size_t>(k - 1)]);
  // Clearing the entries after n and the bold marks keeps a previous family's sheet from printing
  // with this one.
  lines.ClearAfter(n);
  bold.Clear();
  // The bold marks are the sheet's 1-based line numbers, which match the print entry numbers set
  // above.
  for (int k : sheet->bold) bold.Add(k);
  // Font size 12; the hook's result is not used here.
  hooks_.print(lines, n, 12, bold);
}

// =================================================================== leaving

void TFormCat::BotRetrocederMouseUp() { Leave(); }

void TFormCat::Leave() {
  // The order is: stop the timer, close the summary in model and panel, then ask the navigator to
  // go back.
  TimerAyu.stop();
  botcerrarClick();
  ctx_.nav.Back(this);
}

void TFormCat::closeEvent(QCloseEvent* event) {
  // The program is ending: the window closes with it.
  if (ctx_.data.abortStart) {
    // Accepting lets the window close only when the program is ending.
    event->accept();
    return;
  }
  // Closing is going back (the screen lives for the whole run).
  event->ignore();
  // Otherwise the close is refused and handled like the back button.
  Leave();
}

bool TFormCat::eventFilter(QObject* watched, QEvent* event) {
  // Over a note row the pointer stays an arrow; over a title it shows the row can be clicked.
  if (event->type() == QEvent::MouseMove) {
    for (QListWidget* list : ListCat) {
      if (watched != list->viewport()) continue;
      // The mouse position is in viewport coordinates, which is what indexAt expects.
      const QModelIndex index = list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      const bool clickable = index.isValid() && !index.data(kNoteRole).toBool();
      list->viewport()->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
  }
  // The event is always passed on, so the lists still get their own mouse handling.
  return QWidget::eventFilter(watched, event);
}
