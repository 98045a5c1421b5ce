/*
 * A fixed-size screen whose state lives entirely in an inipro::IniProModel: each handler passes
 * the user's action to the model, then either calls Apply, which reads model_->view() and sets
 * every widget's rows, texts and visibility from it, or passes the returned inipro::Effect to Do.
 * Do carries out the effect (map stars, a message, a beep, printing or leaving) and then applies
 * the view. The constructor must run in order: hooks, image strips, the FP lists and the model,
 * then BuildControls, ApplyCaptions and Apply, because the last two dereference the widgets and
 * the model. Two 200 ms timers run beside this: TimerAyu blinks the PanelSelTit0 caption, and
 * TimerParpadeo drives the model's title blink.
 */
#include "inipro/fini_pro.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "catalog/common_lines.h"
#include "catalog/data_error.h"
#include "catalog/text_functions.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "widgets/centre_grid.h"
#include "widgets/fp_widgets.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the images resource is registered from
// this free function, which the constructor calls before loading the image strips.
static void RegisterIniProImages() { Q_INIT_RESOURCE(images); }

namespace {

using kit::Arial;
using kit::Fill;
using kit::MakeButton;
using kit::MakeList;
using kit::Q;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Height of the top frame band handed to kit::MakeFrameBands.
constexpr int kTopBand = 50;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kHover(255, 248, 232);

// Left column: the groups, or the map with the detail buttons, or the map with the places;
// right column: the families, titles and explanation, or the detail area.
const QRect kLabelFPIp1(40, 54, 440, 40);
const QRect kPanelSelTit0(40, 100, 420, 28);
// Nine rows of 40 pixels (the group delegate's row height) plus 4, so the list runs from y 132 to
// 495 and BotLug at y 510 sits just below it.
const QRect kListSelFp(40, 132, 420, 9 * 40 + 4);
const QRect kBotLug(40, 510, 420, 40);
const QRect kPanelEstrellas(40, 110, 420, 240);
const QRect kListSelLugFP(40, 360, 420, 330);
const QRect kPanelSelTit(470, 74, 522, 28);
const QRect kPanelCarSel(470, 104, 522, 28);
const QRect kPanelsel(470, 136, 522, 540);
const QRect kListPreFam(480, 146, 502, inipro::kFamilyListHeight);
// Labeltitulo is placed 25 pixels above this list, and ListFPExpli below it inside the panel.
const QRect kListTitFP(480, 316, 502, 150);
const QRect kLabelAno(700, 52, 290, 18);

// A list row with an icon of one of the screen's image lists at (2, top) and its text further on;
// the row the model highlights (hover or pick) in the panel colour.
class IconDelegate : public QStyledItemDelegate {
 public:
  using IconOf = std::function<const QPixmap*(int row)>;
  using Highlight = std::function<bool(int row)>;
  // icon returns the picture for a row or null for none; highlight, when empty, is replaced by the
  // item's own selected state; height is the fixed row height and textLeft the text's x offset in
  // the row.
  IconDelegate(IconOf icon, Highlight highlight, int height, int textLeft)
      : icon_(std::move(icon)), highlight_(std::move(highlight)), height_(height), textLeft_(textLeft) {}
  // Every row gets the same height whatever its text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), height_};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    // A lit row wins over a hovered one, and a hovered one over a plain one, in the fill below.
    const bool lit = highlight_ ? highlight_(row) : bool(option.state & QStyle::State_Selected);
    const bool hovered = option.state & QStyle::State_MouseOver;
    p->fillRect(option.rect, lit ? kPeach : hovered ? kHover : kSand);
    // Centred vertically: a picture with a logical height of 30 in a 40-pixel row is drawn 5
    // pixels below the row's top.
    if (const QPixmap* icon = icon_ ? icon_(row) : nullptr)
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + (height_ - kit::LogicalSize(*icon).height()) / 2, *icon);
    p->setFont(option.font);
    p->setPen(lit ? kMaroon : QColor(Qt::black));
    p->drawText(option.rect.adjusted(textLeft_, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  IconOf icon_;
  Highlight highlight_;
  int height_;
  int textLeft_;
};

// Listsel: a row beginning with a blank in blue, a row beginning with "-" with the bullet and its
// text from the second character; the title sheet's preview in Courier New with its bold lines.
class DetailDelegate : public QStyledItemDelegate {
 public:
  // Reads the form's current view on every call, so rows are drawn from the model's state at paint
  // time, not when they were added.
  explicit DetailDelegate(const TFIniPro* form) : form_(form) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // 16-pixel rows for the print preview, 20 otherwise.
    return {option.rect.width(), form_->model().view().preview ? 16 : 20};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const inipro::View& v = form_->model().view();
    p->fillRect(option.rect, option.palette.base());
    const QString text = index.data().toString();
    if (v.preview) {
      QFont f(QStringLiteral("Courier New"));
      f.setStyleHint(QFont::TypeWriter);
      f.setPointSize(9 + form_->FontAdjust());
      // A row is bold when its index is listed in previewBold.
      f.setBold(std::find(v.previewBold.begin(), v.previewBold.end(), index.row()) != v.previewBold.end());
      p->setFont(f);
      p->setPen(Qt::black);
      p->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
      return;
    }
    p->setFont(option.font);
    QString shown = text;
    if (text.startsWith(QLatin1Char('-'))) {
      // The bullet is drawn only when the strip loaded at least four pictures; a row "- Text" is
      // then shown as "Text".
      if (form_->ImageList1.size() > 3)
        p->drawPixmap(option.rect.left(), option.rect.top() + 2, form_->ImageList1[3]);
      shown = text.mid(1).trimmed();
    }
    // The colour is chosen from the original text, so only a row starting with a blank turns blue.
    p->setPen(text.startsWith(QLatin1Char(' ')) ? QColor(0, 0, 255) : QColor(Qt::black));
    // The text always starts 18 pixels in, leaving room for the bullet even on rows that have
    // none.
    p->drawText(option.rect.adjusted(18, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }

 private:
  const TFIniPro* form_;
};

}  // namespace

// =================================================================== creation

std::shared_ptr<TFIniPro::OwnLists> TFIniPro::LoadLists(AppContext& ctx) {
  // On a DataError the message is reported and the lists are returned as far as they were filled.
  auto lists = std::make_shared<OwnLists>();
  try {
    catalog::LoadFpBasicFiles(ctx.data.readers, ctx.data.dataRoot + ctx.data.languageFolder, ctx.data.dataRoot,
                              ctx.data.university.centreCounts, ctx.data.fpBasic);
    // lu2Count keeps its default unless the read yields a count.
    if (auto n = catalog::ReadBasicCentreList2(ctx.data.readers, ctx.data.RootPath("lu2"), lists->lu2)) lists->lu2Count = *n;
  } catch (const catalog::DataError& e) {
    ctx.reporter.Error(e.message());
  }
  return lists;
}

// hooks that are left empty get defaults here, so hooks_.print and hooks_.beep can be called
// without checks later.
TFIniPro::TFIniPro(AppContext& ctx, Hooks hooks, QWidget* parent, std::shared_ptr<OwnLists> lists)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      // A refused printer dialog ends the print with false before anything is sent.
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, true, 10, bold);
    };
  }
  if (!hooks_.beep) hooks_.beep = [] { QApplication::beep(); };

  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  RegisterIniProImages();
  // 44 icons of 30×30 and 6 pictures of 16×16; later code checks their sizes before using indices
  // 3 and 5.
  ImageListIconos = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 44);
  ImageList1 = kit::LoadImageStrip(QStringLiteral(":/img/degree_list.png"), 16, 16, 6);

  // The FP Básica tables (the first FP screen created loads them for all) and the screen's own
  // copy of lu2.
  if (!lists) lists = LoadLists(ctx_);
  // tables.ownList2 points at this screen's lu2_, so it must be moved in before the model is built
  // from those tables.
  lu2_ = std::move(lists->lu2);
  lu2Count_ = lists->lu2Count;
  catalog::FpTables tables = ctx_.data.FpSearchTables();
  tables.ownList2 = &lu2_;
  tables.ownList2Count = lu2Count_;
  model_ = std::make_unique<inipro::IniProModel>(tables, ctx_.data.informa, ctx_.data.informaCount,
                                                 [&ctx](int n) { return ctx.data.texts.Raw(n); });
  // Controls come first because ApplyCaptions and Apply write into them.
  BuildControls();
  ApplyCaptions();
  Apply();
}

TFIniPro::~TFIniPro() = default;

void TFIniPro::BuildControls() {
  kit::SetBackground(this, kSand);
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont text10 = Arial(10 + adjust);
  setFont(text10);

  // The tiled background covers the whole window and is created first, so later siblings stack
  // above it; mouse tracking with this screen as event filter lets a move over bare background
  // hide the map's hover panel.
  degradeMapa2 = new kit::TiledPanel(ctx_.data.floorTile.Get(), this, kSand);
  degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
  degradeMapa2->setGeometry(0, 0, kWidth, kHeight);
  degradeMapa2->setMouseTracking(true);
  degradeMapa2->installEventFilter(this);
  const auto bands = kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  LabelFPIp1 = new QLabel(this);
  LabelFPIp1->setObjectName(QStringLiteral("LabelFPIp1"));
  LabelFPIp1->setGeometry(kLabelFPIp1);
  LabelFPIp1->setFont(Arial(22 + adjust, true));
  LabelFPIp1->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));
  LabelAno = new QLabel(this);
  LabelAno->setObjectName(QStringLiteral("LabelAno"));
  LabelAno->setGeometry(kLabelAno);
  LabelAno->setFont(Arial(9 + adjust, true));
  LabelAno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelAno->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); }"));

  // Captions are created hidden; Apply decides when they appear.
  auto caption = [&](const char* name, const QRect& geometry, int size) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(Arial(size + adjust, true));
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); background: rgb(249, 209, 183); "
                                    "border: 1px solid rgb(160, 120, 100); padding-left: 6px; }"));
    l->hide();
    return l;
  };
  PanelSelTit0 = caption("PanelSelTit0", kPanelSelTit0, 11);

  // The groups.
  ListSelFp = MakeList(this, "ListSelFp", kListSelFp,
                       new IconDelegate([this](int row) -> const QPixmap* {
                         const int icon = inipro::GroupRowIcon(row);
                         // A negative or out-of-range icon index draws no icon.
                         return icon >= 0 && icon < static_cast<int>(ImageListIconos.size()) ? &ImageListIconos[static_cast<size_t>(icon)] : nullptr;
                       },
                                        [this](int row) {
                                          const inipro::View& v = model_->view();
                                          // While a group is locked the picked row stays lit;
                                          // otherwise the lit row follows the pointer.
                                          return row == (v.groupLocked ? v.groupSelected : v.groupHover);
                                        },
                                        40, 50));
  ListSelFp->setSelectionMode(QAbstractItemView::NoSelection);
  ListSelFp->setFont(Arial(11 + adjust, true));
  connect(ListSelFp, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) { listSelFPMouseMove(ListSelFp->row(item)); });
  connect(ListSelFp, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListSelFpMouseUp(ListSelFp->row(item)); });
  BotLug = MakeButton(this, "BotLug", kBotLug, Arial(12 + adjust, true));
  connect(BotLug, &QPushButton::clicked, this, &TFIniPro::BotLugClick);

  // The detail area, with the families, titles and explanation inside it.
  PanelSelTit = caption("PanelSelTit", kPanelSelTit, 10);
  PanelCarSel = caption("PanelCarSel", kPanelCarSel, 11);
  panelsel = new QFrame(this);
  panelsel->setObjectName(QStringLiteral("panelsel"));
  panelsel->setGeometry(kPanelsel);
  panelsel->setFrameShape(QFrame::Panel);
  panelsel->setFrameShadow(QFrame::Raised);
  kit::SetBackground(panelsel, kPeach);
  panelsel->hide();
  // Inset 4 pixels inside the panel: 514 by 532.
  Listsel = MakeList(panelsel, "Listsel", QRect(4, 4, kPanelsel.width() - 8, kPanelsel.height() - 8), new DetailDelegate(this));
  Listsel->setSelectionMode(QAbstractItemView::NoSelection);
  Listsel->setCursor(Qt::ArrowCursor);
  // Without a fourth picture in the strip the grid is given an empty pixmap.
  reja = new CentreGrid(panelsel, ImageList1.size() > 3 ? ImageList1[3] : QPixmap());
  reja->setObjectName(QStringLiteral("reja"));
  reja->setGeometry(4, 4, kPanelsel.width() - 8, kPanelsel.height() - 8);
  reja->hide();

  ListPreFam = MakeList(this, "ListPreFam", kListPreFam,
                        new IconDelegate([this](int row) -> const QPixmap* {
                          const auto& icons = model_->view().preFamIcons;
                          // Rows beyond the model's icon list use icon 1.
                          const int icon = row < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(row)] : 1;
                          return icon >= 0 && icon < static_cast<int>(ImageListIconos.size()) ? &ImageListIconos[static_cast<size_t>(icon)] : nullptr;
                        },
                                         [this](int row) { return row == model_->view().preFamSelected; }, 38, 40));
  ListPreFam->setSelectionMode(QAbstractItemView::NoSelection);
  connect(ListPreFam, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { ListPreFamMouseDown(ListPreFam->row(item)); });
  Labeltitulo = new QLabel(this);
  Labeltitulo->setObjectName(QStringLiteral("Labeltitulo"));
  Labeltitulo->setGeometry(kListTitFP.left(), kListTitFP.top() - 25, kListTitFP.width(), 22);
  Labeltitulo->setFont(Arial(12 + adjust, true));
  Labeltitulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); }"));
  Labeltitulo->hide();
  ListTitFP = MakeList(this, "ListTitFP", kListTitFP,
                       new IconDelegate([this](int) -> const QPixmap* { return ImageList1.size() > 3 ? &ImageList1[3] : nullptr; },
                                        [this](int row) { return row == model_->view().titHover; }, 22, 22));
  ListTitFP->setSelectionMode(QAbstractItemView::NoSelection);
  connect(ListTitFP, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) { ListTitFPMouseMove(ListTitFP->row(item)); });
  connect(ListTitFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListTitFPMouseUp(ListTitFP->row(item)); });
  // Worked size: kListTitFP.bottom() is 465, so the list starts at y 475; kPanelsel.bottom() is
  // 675, so its height is 675 − 465 − 16 = 194, ending 7 pixels above the panel's last row.
  ListFPExpli = MakeList(this, "ListFPExpli",
                         QRect(kListTitFP.left() + 15, kListTitFP.bottom() + 10, kListTitFP.width() - 15,
                               kPanelsel.bottom() - kListTitFP.bottom() - 16),
                         new DetailDelegate(this));
  ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);
  ListFPExpli->setCursor(Qt::ArrowCursor);
  kit::SetBackground(ListFPExpli, QColor(255, 255, 225));

  // The map and what hangs under it.
  PanelEstrellas = new QFrame(this);
  PanelEstrellas->setObjectName(QStringLiteral("PanelEstrellas"));
  PanelEstrellas->setGeometry(kPanelEstrellas);
  PanelEstrellas->setFrameShape(QFrame::Panel);
  PanelEstrellas->setFrameShadow(QFrame::Raised);
  kit::SetBackground(PanelEstrellas, kPeach);
  PanelEstrellas->hide();
  mapa = new MapView(ctx_.data, catalog::MapId::Communities, PanelEstrellas);
  mapa->setObjectName(QStringLiteral("mapa"));
  const QSize mapSize = mapa->sizeHint();
  // The map is centred in its frame from its own size hint.
  mapa->setGeometry((kPanelEstrellas.width() - mapSize.width()) / 2, (kPanelEstrellas.height() - mapSize.height()) / 2,
                    mapSize.width(), mapSize.height());
  // The hover panel becomes a child of the screen so it can show outside the frame; its offset is
  // therefore given in screen coordinates, 20 pixels under the map's top-left.
  mapa->PanelMapa()->setParent(this);
  mapa->SetHoverLabelOffset(kPanelEstrellas.topLeft() + mapa->pos() + QPoint(0, 20));
  mapa->SetRegionNames([this](int c) { return catalog::Mid(ctx_.data.university.communities[c], 3, 45); });
  connect(mapa, &MapView::RegionClicked, this, &TFIniPro::mapaClick);
  ListSelLugFP = MakeList(this, "ListSelLugFP", kListSelLugFP,
                          new IconDelegate([this](int) -> const QPixmap* { return ImageList1.size() > 5 ? &ImageList1[5] : nullptr; },
                                           {}, 20, 20));
  connect(ListSelLugFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListSelLugFPClick(ListSelLugFP->row(item)); });

  const QFont detailFont = Arial(11 + adjust, true);
  BotRequisitos = MakeButton(this, "BotRequisitos", QRect(40, 370, 420, 40), detailFont);
  BotAsig = MakeButton(this, "BotAsig", QRect(40, 418, 420, 40), detailFont);
  BotTra = MakeButton(this, "BotTra", QRect(40, 466, 420, 40), detailFont);
  connect(BotRequisitos, &QPushButton::clicked, this, &TFIniPro::BotRequisitosClick);
  connect(BotAsig, &QPushButton::clicked, this, &TFIniPro::botAsigClick);
  connect(BotTra, &QPushButton::clicked, this, &TFIniPro::BotTraClick);

  const QFont buttons = Arial(10 + adjust, true);
  BotImprimir = MakeButton(this, "BotImprimir", QRect(470, 700, 130, 36), buttons);
  BotRetrocederFP = MakeButton(this, "BotRetrocederFP", QRect(862, 700, 130, 36), buttons);
  connect(BotImprimir, &QPushButton::clicked, this, &TFIniPro::BotImprimirClick);
  connect(BotRetrocederFP, &QPushButton::clicked, this, &TFIniPro::BotRetrocederFPClick);

  // The centres are invented: the grid says so under its rows.
  PanelIlustrativo = new QLabel(this);
  PanelIlustrativo->setObjectName(QStringLiteral("PanelIlustrativo"));
  PanelIlustrativo->setGeometry(kPanelsel.left(), kPanelsel.bottom() + 2, kPanelsel.width(), 18);
  PanelIlustrativo->setFont(Arial(9 + adjust, true));
  PanelIlustrativo->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); }"));
  PanelIlustrativo->hide();

  // TimerAyu starts at once to blink the caption; TimerParpadeo is started only by the
  // RestartStars effect.
  TimerAyu.setInterval(200);
  connect(&TimerAyu, &QTimer::timeout, this, &TFIniPro::TimerAyuTimer);
  TimerParpadeo.setInterval(200);
  connect(&TimerParpadeo, &QTimer::timeout, this, &TFIniPro::TimerParpadeoTimer);
  TimerAyu.start();
}

void TFIniPro::ApplyCaptions() {
  setWindowTitle(Text(338));
  LabelAno->setText(Text(175) + QStringLiteral("  2018/19"));
  // The heading is a trimmed slice of informa[53].
  LabelFPIp1->setText(Q(catalog::Trim(catalog::Mid(ctx_.data.informa[53], 4, 97))));
  BotRequisitos->setText(Text(277));
  BotAsig->setText(Text(30));
  BotTra->setText(Text(278));
  BotImprimir->setText(Text(36));
  BotLug->setText(Text(584));
  PanelSelTit0->setText(Text(577));
  BotRetrocederFP->setText(Text(82));
}

// =================================================================== the view

void TFIniPro::Apply() {
  // Only reads the view; it never changes the model, so it can be called after any step.
  const inipro::View& v = model_->view();
  Fill(ListSelFp, v.groupRows);
  ListSelFp->setVisible(v.listSelFp);
  ListSelFp->viewport()->update();
  PanelSelTit0->setVisible(v.panelSelTit0);
  BotLug->setVisible(v.botLug);

  // An empty detail area is not worth a blank panel: it appears with its first rows.
  panelsel->setVisible(v.panelsel && (v.listPreFam || v.reja || !v.selRows.empty()));
  Fill(ListPreFam, v.preFamRows);
  ListPreFam->setVisible(v.listPreFam);
  ListPreFam->viewport()->update();
  Fill(ListTitFP, v.titRows);
  ListTitFP->setVisible(v.listTitFP);
  ListTitFP->viewport()->update();
  Labeltitulo->setText(Q(v.labeltituloText));
  Labeltitulo->setVisible(v.labeltitulo);
  Fill(ListFPExpli, v.expliRows);
  ListFPExpli->setVisible(v.listFPExpli);
  // These four lie over panelsel's area but are children of the screen, not of the panel; raising
  // them keeps them above it once it is shown.
  for (QWidget* w : {static_cast<QWidget*>(ListPreFam), static_cast<QWidget*>(Labeltitulo),
                     static_cast<QWidget*>(ListTitFP), static_cast<QWidget*>(ListFPExpli)})
    w->raise();

  PanelSelTit->setText(Q(v.panelSelTitText));
  PanelSelTit->setVisible(v.panelSelTit && !v.panelSelTitText.empty());
  // While the title blinks its text is left to TimerParpadeoTimer.
  if (!v.titleBlink) PanelCarSel->setText(Q(v.panelCarSelText));
  // An empty text hides the caption, except while it blinks.
  PanelCarSel->setVisible(v.panelCarSel && !(v.panelCarSelText.empty() && !v.titleBlink));

  // Listsel is rebuilt on every apply and stays hidden while the family list is up.
  Listsel->clear();
  for (const auto& r : v.selRows) Listsel->addItem(Q(r));
  Listsel->setVisible(v.listsel && !v.listPreFam);

  if (v.reja) {
    kit::ShowGridRows(reja, v.gridMessage, v.gridRows, v.gridTop);
  } else {
    reja->ClearRows();
  }
  reja->setVisible(v.reja);

  PanelEstrellas->setVisible(v.map);
  // The hover panel belongs to the screen, so hiding the frame does not hide it.
  if (!v.map) mapa->PanelMapa()->hide();
  Fill(ListSelLugFP, v.lugRows);
  ListSelLugFP->setVisible(v.listSelLugFP);

  for (QPushButton* b : {BotRequisitos, BotAsig, BotTra}) b->setVisible(v.detailButtons);
  BotImprimir->setVisible(v.botImprimir);
  BotRetrocederFP->setVisible(v.botRetroceder);
  const QString note = Text(inipro::kCentresNoteLine);
  PanelIlustrativo->setText(note);
  // The note appears only under a grid that has rows, and only when its text is not blank.
  PanelIlustrativo->setVisible(v.reja && !v.gridRows.empty() && !note.trimmed().isEmpty());
  // The blink timer stops as soon as the model no longer blinks.
  if (!v.titleBlink && TimerParpadeo.isActive()) TimerParpadeo.stop();
}

// Most effects fall through to the Apply at the end; Leave and Print apply the view themselves
// first and return.
void TFIniPro::Do(inipro::Effect effect) {
  switch (effect) {
    case inipro::Effect::Leave:
      mapa->StopStars();
      mapa->RestorePicture();
      TimerParpadeo.stop();
      Apply();
      // Applied before going back, so the screen is left in its stopped state.
      ctx_.nav.Back(this);
      return;
    case inipro::Effect::RestartStars:
      // Communities 1 to 19 are copied; entry 0 is not touched, so both arrays need at least 20
      // entries.
      for (int c = 1; c <= 19; ++c)
        ctx_.data.starHighlight[static_cast<size_t>(c)] = model_->CommunityOffersTitle[static_cast<size_t>(c)];
      mapa->RestorePicture();
      mapa->StartStars();
      TimerParpadeo.start();
      break;
    case inipro::Effect::StopStars:
      mapa->StopStars();
      mapa->RestorePicture();
      break;
    case inipro::Effect::NeedCommunity:
      ctx_.reporter.Message(Text(585));
      break;
    case inipro::Effect::Beep:
      hooks_.beep();
      break;
    case inipro::Effect::Print:
      Apply();
      // The view is applied first so the screen is up to date behind the printer dialog.
      PrintLastSheet();
      return;
    default: break;
  }
  Apply();
}

// Stages the model's last sheet into the print buffers shared in ctx_.data.sheets; n is the count
// of staged lines and the print hook's result is not used.
void TFIniPro::PrintLastSheet() {
  const inipro::Sheet& sheet = model_->LastSheet();
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  const int n = kit::StageSheet(sheet.title, sheet.lines, sheet.bold, lines, bold);
  hooks_.print(lines, n, bold);
}

// =================================================================== ways in

void TFIniPro::EnterFromMainMenu(int) {
  // Resets the map, the blink and the model, then restarts the caption blink from tick 0.
  mapa->StopStars();
  mapa->RestorePicture();
  TimerParpadeo.stop();
  model_->Enter();
  ayuTicks_ = 0;
  TimerAyu.start();
  Apply();
}

bool TFIniPro::EnterAtTitle(int title) {
  // The caption blink stays stopped even when the model refuses the title and false is returned.
  TimerAyu.stop();
  if (!model_->EnterAtTitle(title)) return false;
  Do(inipro::Effect::RestartStars);
  return true;
}

// =================================================================== handlers

void TFIniPro::listSelFPMouseMove(int row) {
  // Hovering only repaints the group list; no full apply is needed.
  model_->HoverGroup(row);
  ListSelFp->viewport()->update();
}

void TFIniPro::ListSelFpMouseUp(int row) { Do(model_->ListSelFpMouseUp(row)); }

void TFIniPro::ListPreFamMouseDown(int row) {
  model_->ListPreFamMouseDown(row);
  Apply();
}

void TFIniPro::ListTitFPMouseMove(int row) {
  model_->ListTitFPMouseMove(row);
  Apply();
}

void TFIniPro::ListTitFPMouseUp(int row) {
  // Picking a title ends the caption blink.
  TimerAyu.stop();
  Do(model_->ListTitFPMouseUp(row));
}

void TFIniPro::BotRequisitosClick() {
  model_->BotRequisitosClick();
  Apply();
}

void TFIniPro::botAsigClick() {
  model_->BotAsigClick();
  Apply();
}

void TFIniPro::BotTraClick() {
  model_->BotTraClick();
  Apply();
}

void TFIniPro::BotLugClick() {
  TimerAyu.stop();
  Do(model_->BotLugClick());
}

void TFIniPro::mapaClick(int region) {
  // The hover panel is hidden before the click is acted on.
  mapa->PanelMapa()->hide();
  Do(model_->mapaClick(region));
}

int TFIniPro::PickedPlace() const {
  const QListWidgetItem* item = ListSelLugFP->currentItem();
  // −1 when the place list is hidden or has no selected current item.
  return ListSelLugFP->isVisible() && item && item->isSelected() ? ListSelLugFP->row(item) : -1;
}

void TFIniPro::ListSelLugFPClick(int row) {
  model_->ListSelLugFPClick(row);
  Apply();
}

void TFIniPro::BotImprimirClick() { Do(model_->BotImprimirClick(PickedPlace())); }

void TFIniPro::BotRetrocederFPClick() { Do(model_->BotRetrocederFPClick()); }

// Odd ticks show the caption and even ones blank it; at tick 13 (2.6 seconds) the timer stops with
// the caption shown.
void TFIniPro::TimerAyuTimer() {
  ++ayuTicks_;
  PanelSelTit0->setText(ayuTicks_ % 2 == 1 ? Text(577) : QString());
  if (ayuTicks_ >= 13) {
    TimerAyu.stop();
    PanelSelTit0->setText(Text(577));
  }
}

void TFIniPro::TimerParpadeoTimer() {
  // The caption is still updated after the last tick, so it ends on the model's final text.
  if (!model_->TimerParpadeoTick()) TimerParpadeo.stop();
  PanelCarSel->setText(Q(model_->view().panelCarSelText));
}

// =================================================================== events

// Closing the window leaves the screen as its back button would, for the menus (the program goes
// on).
void TFIniPro::closeEvent(QCloseEvent* event) {
  // Only while the start is being aborted does the window really close.
  if (ctx_.data.abortStart) {
    event->accept();
    return;
  }
  // Ignored, so the window stays; the screen is reset like EnterFromMainMenu, without restarting
  // the caption blink, and navigation goes back.
  event->ignore();
  mapa->StopStars();
  mapa->RestorePicture();
  TimerParpadeo.stop();
  model_->Enter();
  Apply();
  ctx_.nav.Back(this);
}

bool TFIniPro::eventFilter(QObject* watched, QEvent* event) {
  // Only background mouse moves are acted on, and the event is always passed on.
  if (watched == degradeMapa2 && event->type() == QEvent::MouseMove) mapa->PanelMapa()->hide();
  return QWidget::eventFilter(watched, event);
}
