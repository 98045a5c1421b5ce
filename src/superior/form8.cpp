/*
 * Qt screen for the FP titles that forwards each user action to model_ and then calls Apply, which
 * copies the model's View into the visibility and contents of every widget. Model steps that
 * return an Effect go through Do, which handles leaving, the star animation on the communities
 * map, the community-choice panel and printing. The three row delegates paint directly from the
 * form's view and image strips. Print, URL opening and exit confirmation come from hooks, with
 * platform defaults when none are given. The shared geography and FP Básica data are loaded before
 * the controls are built, because the maps and the Barcelona list read them.
 */
#include "superior/form8.h"

#include "catalog/search_index.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "catalog/common_lines.h"
#include "catalog/data_error.h"
#include "catalog/text_functions.h"
#include "estadistica/estadisticas.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/exit_paths.h"
#include "widgets/centre_grid.h"
#include "widgets/community_choice_panel.h"
#include "widgets/fp_widgets.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// Qt's resource-init macro cannot be used inside a namespace, hence this free function. The
// constructor calls it before loading the ":/img" strips.
static void RegisterSuperiorImages() { Q_INIT_RESOURCE(images); }

namespace {

using kit::Arial;
using kit::Fill;
using kit::MakeButton;
using kit::MakeList;
using kit::Q;

// The screen has a fixed size; kTopBand is the height of the top frame band.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTopBand = 50;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);

// Left column: the families and titles, the title menu, the maps; right: the detail area.
const QRect kLabelFP1(40, 56, 420, 40);
// The start panel stands in the detail area, so it never covers the family groups it comes back
// beside (row 0 of a group's families shows both).
const QRect kPanelFP(585, 250, 300, 196);
// The initial height is replaced on every Apply by the view's listPreFamHeight.
const QRect kListPreFam(40, 110, 420, 301);
const QRect kListTitFP(40, 360, 420, 330);
// Room for seven buttons placed 44 pixels apart from y 12, as BuildControls lays them out.
const QRect kPanelFpTit(40, 110, 420, 7 * 44 + 12);
// Room for the three chart buttons placed 42 pixels apart.
const QRect kPanelEstadistica(40, 450, 420, 3 * 42 + 12);
const QRect kPanelEstrellas(40, 110, 420, 240);
const QRect kOtherMaps(40, 110, 420, 240);
const QRect kListSelLugFP(40, 110, 420, 580);
const QRect kListBarcelona(470, 420, 230, 200);
const QRect kPanelSelTit(480, 70, 510, 28);
const QRect kPanelCarSel(480, 100, 510, 28);
const QRect kPanelSel(480, 132, 510, 544);
const QRect kPanelImp(480, 132, 510, 330);

// Every panel starts hidden; only Apply shows it.
QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setGeometry(geometry);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  kit::SetBackground(f, colour);
  f->hide();
  return f;
}

// ListPreFam: the icon of each row at (2, 0) and its text at (40, 4).
class FamilyDelegate : public QStyledItemDelegate {
 public:
  // Each row is 33 pixels high so a 30-pixel icon fits. The icon number per row comes from the
  // view's preFamIcons; a row without one, or with a number past the strip, draws only text.
  FamilyDelegate(const TForm8* form) : form_(form) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override { return {option.rect.width(), 33}; }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? kPeach : kSand);
    const auto& icons = form_->model().view().preFamIcons;
    const int row = index.row();
    const int icon = row < static_cast<int>(icons.size()) ? icons[static_cast<size_t>(row)] : -1;
    if (icon >= 0 && icon < static_cast<int>(form_->ImageListIconos.size()))
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + 1, form_->ImageListIconos[static_cast<size_t>(icon)]);
    p->setFont(option.font);
    p->setPen(Qt::black);
    p->drawText(option.rect.adjusted(40, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  const TForm8* form_;
};

// ListTitFP and ListSelLugFP: an icon of the degree screen's list at (2, top), the text at 20.
class IconRowDelegate : public QStyledItemDelegate {
 public:
  // icon_ is a fixed picture of the degree-list strip for every row: 3 for the titles list, 5 for
  // the place lists.
  IconRowDelegate(const TForm8* form, int icon) : form_(form), icon_(icon) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override { return {option.rect.width(), 20}; }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    p->fillRect(option.rect, selected ? kPeach : hovered ? QColor(255, 248, 232) : kSand);
    if (icon_ < static_cast<int>(form_->ImageList1.size()))
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + 2, form_->ImageList1[static_cast<size_t>(icon_)]);
    p->setFont(option.font);
    p->setPen(Qt::black);
    p->drawText(option.rect.adjusted(20, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  const TForm8* form_;
  int icon_;
};

// listSelFP: headings in the panel colour, bullets after the heading; the title sheet's preview in
// Courier New with its bold lines.
class DetailDelegate : public QStyledItemDelegate {
 public:
  explicit DetailDelegate(const TForm8* form) : form_(form) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Preview rows are 17 pixels, other rows 20.
    return {option.rect.width(), form_->model().view().preview ? 17 : 20};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const superior::View& v = form_->model().view();
    const int row = index.row();
    // In preview mode a row is bold when its 0-based index appears in previewBold.
    if (v.preview) {
      p->fillRect(option.rect, kSand);
      QFont f(QStringLiteral("Courier New"));
      f.setStyleHint(QFont::TypeWriter);
      f.setPointSize(10 + form_->FontAdjust());
      f.setBold(std::find(v.previewBold.begin(), v.previewBold.end(), row) != v.previewBold.end());
      p->setFont(f);
      p->setPen(Qt::black);
      p->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
      return;
    }
    // Styles are cached across paint calls and rebuilt when the rows vector's address, its size or
    // the detail marker change. Apply calls Reset before refilling, because new rows can arrive in
    // the same vector with the same size.
    if (styles_.size() != v.selRows.size() || stylesFor_ != &v.selRows || markerFor_ != v.detailMarker) {
      styles_ = superior::DetailStyles(v.selRows, v.detailMarker);
      stylesFor_ = &v.selRows;
      markerFor_ = v.detailMarker;
    }
    // Rows past the cached styles paint with a default style.
    const superior::DetailRowStyle s =
        row < static_cast<int>(styles_.size()) ? styles_[static_cast<size_t>(row)] : superior::DetailRowStyle{};
    p->fillRect(option.rect, s.heading ? kPeach : kSand);
    // The bullet is picture 3 of the degree-list strip, drawn only if the strip loaded that far.
    if (s.bullet && form_->ImageList1.size() > 3)
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + 2, form_->ImageList1[3]);
    QFont f = option.font;
    f.setBold(s.heading);
    p->setFont(f);
    p->setPen(s.heading ? kMaroon : QColor(Qt::black));
    p->drawText(option.rect.adjusted(20, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(s.text));
  }
  void Reset() { stylesFor_ = nullptr; }

 private:
  const TForm8* form_;
  // Mutable because paint is const yet fills the cache.
  mutable std::vector<superior::DetailRowStyle> styles_;
  mutable const std::vector<std::string>* stylesFor_ = nullptr;
  mutable int markerFor_ = 0;
};

}  // namespace

// =================================================================== creation

void TForm8::LoadSharedData(AppContext& ctx) {
  // The comarcas, the Madrid areas and the area codes of their centres, once for every FP screen;
  // the FP Básica tables for the all-levels grid.
  SharedData& data = ctx.data;
  // A data error is reported and construction goes on with whatever was loaded.
  try {
    catalog::LoadFpGeography(data.readers, data.dataRoot, data.university, data.fpGeography);
    catalog::LoadFpBasicFiles(data.readers, data.dataRoot + data.languageFolder, data.dataRoot,
                              data.university.centreCounts, data.fpBasic);
  } catch (const catalog::DataError& e) {
    ctx.reporter.Error(e.message());
  }
}

// The model gets the search tables, the informa entries and a raw text lookup. Missing hooks get
// defaults, then the controls are built, captioned and synced once with Apply.
TForm8::TForm8(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      hooks_(std::move(hooks)),
      model_(ctx.data.FpSearchTables(), ctx.data.informa, ctx.data.informaCount,
             [&ctx](int n) { return ctx.data.texts.Raw(n); }) {
  if (!hooks_.print) {
    // Returns false when the printer dialog is cancelled; otherwise prints the staged lines in
    // columns under a header.
    hooks_.print = [this](catalog::PrintLines& lines, int n, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheetColumns(printer, header, lines, n, true, bold);
    };
  }
  if (!hooks_.openUrl) hooks_.openUrl = [](const QString& url) { return platform::ShellOpen(url); };
  if (!hooks_.confirmExit) hooks_.confirmExit = [this] { return ConfirmExitFromScreen(ctx_, this); };

  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  RegisterSuperiorImages();
  // Strips of 44 icons at 30×30 and 6 icons at 16×16, read after the resources are registered.
  ImageListIconos = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 44);
  ImageList1 = kit::LoadImageStrip(QStringLiteral(":/img/degree_list.png"), 16, 16, 6);

  LoadSharedData(ctx_);
  BuildControls();
  ApplyCaptions();
  Apply();
}

TForm8::~TForm8() = default;

std::string TForm8::Raw(int line) const { return ctx_.data.texts.Raw(line); }

void TForm8::BuildControls() {
  kit::SetBackground(this, kSand);
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont text10 = Arial(10 + adjust);
  setFont(text10);

  // A full-screen background with mouse tracking and this form as event filter, so pointer moves
  // over it hide the maps' hover panels.
  degradeini = new kit::TiledPanel(ctx_.data.floorTile.Get(), this, kSand);
  degradeini->setObjectName(QStringLiteral("degradeini"));
  degradeini->setGeometry(0, 0, kWidth, kHeight);
  degradeini->setMouseTracking(true);
  degradeini->installEventFilter(this);
  const auto bands = kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  LabelFP1 = new QLabel(this);
  LabelFP1->setObjectName(QStringLiteral("LabelFP1"));
  LabelFP1->setGeometry(kLabelFP1);
  LabelFP1->setFont(Arial(20 + adjust, true));
  LabelFP1->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 128); background: rgb(255, 0, 0); "
                                         "border: 2px solid white; padding-left: 10px; }"));
  LabelFP1->hide();

  // The start panel.
  PanelFP = MakePanel(this, "PanelFP", kPanelFP, kPeach);
  const QFont menuFont = Arial(12 + adjust, true);
  MenuFP1 = MakeButton(PanelFP, "MenuFP1", QRect(30, 24, 240, 40), menuFont);
  MenuFP2 = MakeButton(PanelFP, "MenuFP2", QRect(30, 78, 240, 40), menuFont);
  menuFP3 = MakeButton(PanelFP, "menuFP3", QRect(30, 132, 240, 40), menuFont);
  // The buttons are shown themselves, so they appear whenever their panel does.
  for (QPushButton* b : {MenuFP1, MenuFP2, menuFP3}) b->show();
  connect(MenuFP1, &QPushButton::clicked, this, &TForm8::MenuFP1Click);
  connect(MenuFP2, &QPushButton::clicked, this, &TForm8::MenuFP2Click);
  connect(menuFP3, &QPushButton::clicked, this, &TForm8::menuFP3Click);

  // Families and titles.
  ListPreFam = MakeList(this, "ListPreFam", kListPreFam, new FamilyDelegate(this));
  // Uses itemPressed, so the family reacts on mouse press rather than on release.
  connect(ListPreFam, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    ListPreFamMouseDown(ListPreFam->row(item));
  });
  Labeltitulo = new QLabel(this);
  Labeltitulo->setObjectName(QStringLiteral("Labeltitulo"));
  // The caption sits 25 pixels above the titles list, over the same width.
  Labeltitulo->setGeometry(kListTitFP.left(), kListTitFP.top() - 25, kListTitFP.width(), 22);
  Labeltitulo->setFont(Arial(10 + adjust, true));
  Labeltitulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); }"));
  Labeltitulo->hide();
  ListTitFP = MakeList(this, "ListTitFP", kListTitFP, new IconRowDelegate(this, 3));
  connect(ListTitFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListTitFPClick(ListTitFP->row(item)); });

  // The title menu and the chart buttons.
  PanelFpTit = MakePanel(this, "PanelFpTit", kPanelFpTit, kPeach);
  static const char* const kMenuNames[] = {"MenuFpTit1", "MenuFpTit2", "MenuFpTit3", "MenuFpTit4",
                                           "MenuFpTit5", "MenuFpTit6", "MenuFPTitEst"};
  // The button order must match the superior constants that MenuFpTitClick switches on and the
  // view's visited flags.
  for (int b = 0; b < superior::kMenuButtons; ++b) {
    MenuFpTit[static_cast<size_t>(b)] =
        MakeButton(PanelFpTit, kMenuNames[b], QRect(20, 12 + 44 * b, 380, 36), Arial(11 + adjust, true));
    MenuFpTit[static_cast<size_t>(b)]->show();
    connect(MenuFpTit[static_cast<size_t>(b)], &QPushButton::clicked, this, [this, b] { MenuFpTitClick(b); });
  }
  PanelEstadistica = MakePanel(this, "PanelEstadistica", kPanelEstadistica, kPeach);
  ButtonEstad1 = MakeButton(PanelEstadistica, "ButtonEstad1", QRect(20, 10, 380, 34), Arial(9 + adjust, true));
  ButtonEstad2 = MakeButton(PanelEstadistica, "ButtonEstad2", QRect(20, 52, 380, 34), Arial(9 + adjust, true));
  ButtonEstad3 = MakeButton(PanelEstadistica, "ButtonEstad3", QRect(20, 94, 380, 34), Arial(9 + adjust, true));
  // Chart buttons are numbered 1 to 3, captured by value for each connection.
  int button = 1;
  for (QPushButton* b : {ButtonEstad1, ButtonEstad2, ButtonEstad3}) {
    b->show();
    connect(b, &QPushButton::clicked, this, [this, button] { ButtonEstadClick(button); });
    ++button;
  }

  // The detail area.
  auto caption = [&](const char* name, const QRect& geometry) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(Arial(10 + adjust, true));
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); background: rgb(249, 209, 183); "
                                    "border: 1px solid rgb(160, 120, 100); padding-left: 6px; }"));
    l->hide();
    return l;
  };
  PanelSelTit = caption("PanelSelTit", kPanelSelTit);
  PanelCarSel = caption("PanelCarSel", kPanelCarSel);
  PanelCarSel->setFont(Arial(11 + adjust, true));
  PanelSel = MakePanel(this, "PanelSel", kPanelSel, kPeach);
  // The list and the centre grid share the same rectangle inset 4 pixels in PanelSel; the view
  // chooses which is visible.
  listSelFP = MakeList(PanelSel, "listSelFP", QRect(4, 4, kPanelSel.width() - 8, kPanelSel.height() - 8),
                       new DetailDelegate(this));
  // Rows are never selected; the delegate does all the highlighting.
  listSelFP->setSelectionMode(QAbstractItemView::NoSelection);
  reja = new CentreGrid(PanelSel, ImageList1.size() > 3 ? ImageList1[3] : QPixmap());
  reja->setObjectName(QStringLiteral("reja"));
  reja->setGeometry(4, 4, kPanelSel.width() - 8, kPanelSel.height() - 8);
  reja->hide();
  connect(reja, &CentreGrid::RowDoubleClicked, this, &TForm8::rejaDblClick);

  // The maps.
  PanelEstrellas = MakePanel(this, "PanelEstrellas", kPanelEstrellas, kPeach);
  mapa = new MapView(ctx_.data, catalog::MapId::Communities, PanelEstrellas);
  mapa->setObjectName(QStringLiteral("mapa"));
  const QSize mapSize = mapa->sizeHint();
  mapa->setGeometry((kPanelEstrellas.width() - mapSize.width()) / 2, (kPanelEstrellas.height() - mapSize.height()) / 2,
                    mapSize.width(), mapSize.height());
  // The hover panel is reparented to the form so it can reach past PanelEstrellas. Its offset adds
  // the panel's position to convert to form coordinates.
  mapa->PanelMapa()->setParent(this);
  mapa->SetHoverLabelOffset(kPanelEstrellas.topLeft() + mapa->pos() + QPoint(0, 20));
  // Community names are characters 3 to 45 of each community line.
  mapa->SetRegionNames([this](int c) { return catalog::Mid(ctx_.data.university.communities[c], 3, 45); });
  connect(mapa, &MapView::RegionClicked, this, &TForm8::mapaClick);
  auto otherMap = [&](catalog::MapId id, const char* name) {
    auto* m = new MapView(ctx_.data, id, this);
    m->setObjectName(QString::fromLatin1(name));
    const QSize size = m->sizeHint();
    m->setGeometry(kOtherMaps.left() + (kOtherMaps.width() - size.width()) / 2, kOtherMaps.top(), size.width(),
                   size.height());
    m->PanelMapa()->setParent(this);
    // These maps are children of the form, so their position is already in form coordinates.
    m->SetHoverLabelOffset(m->pos() + QPoint(0, 20));
    m->hide();
    return m;
  };
  mapac = otherMap(catalog::MapId::Catalonia, "mapac");
  mapac->SetRegionNames([this](int v) { return ctx_.data.fpGeography.ComarcaName(v); });
  connect(mapac, &MapView::RegionClicked, this, &TForm8::mapacClick);
  mapam = otherMap(catalog::MapId::Madrid, "mapam");
  mapam->SetHoverLabelWidth(250);
  mapam->SetRegionNames([this](int r) { return ctx_.data.fpGeography.MadridRegionLabel(r); });
  connect(mapam, &MapView::RegionClicked, this, &TForm8::mapamClick);
  listBarcelona = MakeList(this, "listBarcelona", kListBarcelona, new IconRowDelegate(this, 5));
  for (const auto& d : ctx_.data.fpGeography.DistrictNames()) listBarcelona->addItem(Q(d));
  connect(listBarcelona, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { listBarcelonaClick(listBarcelona->row(item)); });
  // Placed 4 pixels below the Barcelona list.
  BotCerrar = MakeButton(this, "BotCerrar", QRect(kListBarcelona.left(), kListBarcelona.bottom() + 4, 120, 30), text10);
  connect(BotCerrar, &QPushButton::clicked, this, &TForm8::BotCerrarClick);

  ListSelLugFP = MakeList(this, "ListSelLugFP", kListSelLugFP, new IconRowDelegate(this, 5));
  connect(ListSelLugFP, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListSelLugFPClick(ListSelLugFP->row(item)); });

  PanelImp = new CommunityChoicePanel(this);
  PanelImp->setObjectName(QStringLiteral("PanelImp"));
  PanelImp->setGeometry(kPanelImp);
  PanelImp->hide();
  // The model records the chosen communities and the stars stop. Then it runs the same step as the
  // print menu button (MenuFpTit5Click), with its effect.
  connect(PanelImp, &CommunityChoicePanel::Accepted, this, [this](const std::vector<int>& communities) {
    model_.BotAceptarClick(communities);
    mapa->StopStars();
    mapa->RestorePicture();
    Do(model_.MenuFpTit5Click());
  });

  // The buttons along the bottom.
  const QFont buttons = Arial(10 + adjust, true);
  BotImprimir = MakeButton(this, "BotImprimir", QRect(480, 700, 130, 36), buttons);
  BotInternetC = MakeButton(this, "BotInternetC", QRect(620, 700, 110, 36), buttons);
  botTodaFP = MakeButton(this, "botTodaFP", QRect(40, 700, 200, 36), buttons);
  BotRetrocederFP = MakeButton(this, "BotRetrocederFP", QRect(860, 700, 130, 36), buttons);
  connect(BotImprimir, &QPushButton::clicked, this, &TForm8::BotImprimirClick);
  connect(BotInternetC, &QPushButton::clicked, this, &TForm8::BotInternetCMouseUp);
  connect(botTodaFP, &QPushButton::clicked, this, &TForm8::botTodaFPMouseUp);
  connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm8::BotRetrocederFPClick);

  // The centres are invented: the grid says so under its rows.
  PanelIlustrativo = new QLabel(this);
  PanelIlustrativo->setObjectName(QStringLiteral("PanelIlustrativo"));
  PanelIlustrativo->setGeometry(kPanelSel.left(), kPanelSel.bottom() + 2, kPanelSel.width(), 18);
  PanelIlustrativo->setFont(Arial(9 + adjust, true));
  PanelIlustrativo->setStyleSheet(QStringLiteral("QLabel { color: rgb(128, 0, 0); }"));
  PanelIlustrativo->hide();

  // Ticks every 200 ms; TimerParpadeoTimer decides when it stops.
  TimerParpadeo.setInterval(200);
  connect(&TimerParpadeo, &QTimer::timeout, this, &TForm8::TimerParpadeoTimer);
}

void TForm8::ApplyCaptions() {
  // Every caption comes from the text table except the fixed "Internet".
  setWindowTitle(Text(338));
  LabelFP1->setText(Text(513));
  MenuFP1->setText(Text(316));
  MenuFP2->setText(Text(317));
  menuFP3->setText(Text(82));
  BotRetrocederFP->setText(Text(82));
  BotImprimir->setText(Text(36));
  BotCerrar->setText(Text(13));
  BotInternetC->setText(QStringLiteral("Internet"));
  PanelImp->SetCaptions(Text(558) + QLatin1Char(' ') + Text(559), Text(560) + QLatin1Char(' ') + Text(561), Text(19));
  Labeltitulo->setText(Text(307));
  ButtonEstad1->setText(Text(228));
  ButtonEstad2->setText(Text(231));
  ButtonEstad3->setText(Text(232));
  // Seven captions in button order, one of them joined from two text lines.
  const QString menu[superior::kMenuButtons] = {Text(317), Text(277), Text(319), Text(298) + QLatin1Char(' ') + Text(46),
                                                Text(321), Text(322), Text(227)};
  for (int b = 0; b < superior::kMenuButtons; ++b) MenuFpTit[static_cast<size_t>(b)]->setText(menu[b]);
}

// =================================================================== the view

void TForm8::Apply() {
  // Called after each model change; it only reads the view, so any visibility set elsewhere is
  // overwritten here.
  const superior::View& v = model_.view();
  LabelFP1->setVisible(v.labelFP1);
  PanelFP->setVisible(v.panelFP);
  // Raised so the start panel stays above the lists it overlaps.
  if (v.panelFP) PanelFP->raise();

  Fill(ListPreFam, v.preFamRows);
  ListPreFam->resize(ListPreFam->width(), v.listPreFamHeight);
  // A selection outside the rows clears it instead.
  if (v.preFamSelected >= 0 && v.preFamSelected < ListPreFam->count()) ListPreFam->setCurrentRow(v.preFamSelected);
  else ListPreFam->clearSelection();
  ListPreFam->setVisible(v.listPreFam);
  Fill(ListTitFP, v.titRows);
  ListTitFP->setVisible(v.listTitFP);
  Labeltitulo->setText(Q(v.labeltituloText));
  Labeltitulo->setVisible(v.labeltitulo);

  PanelFpTit->setVisible(v.panelFpTit);
  for (int b = 0; b < superior::kMenuButtons; ++b) {
    QPushButton* button = MenuFpTit[static_cast<size_t>(b)];
    QFont f = button->font();
    // Visited menu entries show in italic purple.
    f.setItalic(v.visited[static_cast<size_t>(b)]);
    button->setFont(f);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, v.visited[static_cast<size_t>(b)] ? kPurple : QColor(Qt::black));
    button->setPalette(pal);
  }
  PanelEstadistica->setVisible(v.panelEstadistica);

  PanelSelTit->setText(Q(v.panelSelTitText));
  PanelSelTit->setVisible(v.panelSelTit && !v.panelSelTitText.empty());
  PanelCarSel->setText(Q(v.panelCarSelText));
  PanelCarSel->setVisible(v.panelCarSel);
  // An empty detail list is not worth a blank panel: it appears with its first rows.
  PanelSel->setVisible(v.panelSel && ((v.listSelFP && !v.selRows.empty()) || v.reja));

  // The delegate cache is dropped before the list is refilled.
  static_cast<DetailDelegate*>(listSelFP->itemDelegate())->Reset();
  listSelFP->clear();
  for (const auto& r : v.selRows) listSelFP->addItem(Q(r));
  listSelFP->setCursor(v.arrowCursor ? Qt::ArrowCursor : Qt::PointingHandCursor);
  listSelFP->setVisible(v.listSelFP);

  // When the grid is shown its rows are reloaded; when it is hidden with no rows it is emptied;
  // when it is hidden with rows, the old rows stay.
  if (v.reja) {
    kit::ShowGridRows(reja, v.gridMessage, v.gridRows, v.gridTop);
  } else if (v.gridRows.empty()) {
    reja->ClearRows();
  }
  reja->setCursor(model_.GridDoubleClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
  reja->setVisible(v.reja);

  PanelEstrellas->setVisible(v.map);
  mapac->setVisible(v.mapac);
  mapam->setVisible(v.mapam);
  // The hover panels are not children of their maps, so each must be hidden with its map.
  if (!v.map) mapa->PanelMapa()->hide();
  if (!v.mapac) mapac->PanelMapa()->hide();
  if (!v.mapam) mapam->PanelMapa()->hide();
  listBarcelona->setVisible(v.listBarcelona);
  BotCerrar->setVisible(v.botCerrar);
  Fill(ListSelLugFP, v.lugRows);
  ListSelLugFP->setVisible(v.listSelLugFP);
  PanelImp->setVisible(v.panelImp);

  BotRetrocederFP->setVisible(v.botRetroceder);
  BotImprimir->setVisible(v.botImprimir);
  BotInternetC->setVisible(v.botInternetC);
  botTodaFP->setText(Q(v.botTodaFPText));
  botTodaFP->setVisible(v.botTodaFP);
  const QString note = Text(superior::kCentresNoteLine);
  PanelIlustrativo->setText(note);
  // The note appears only under a non-empty grid and only when its text line is not blank.
  PanelIlustrativo->setVisible(v.reja && !v.gridRows.empty() && !note.trimmed().isEmpty());
  // Apply only stops the blink; handlers that open a title start it.
  if (!v.titleBlink && TimerParpadeo.isActive()) TimerParpadeo.stop();
}

// Leave and Print apply the view before navigating or printing and return. Every other effect acts
// first and then applies once at the end.
void TForm8::Do(superior::Effect effect) {
  switch (effect) {
    case superior::Effect::Leave:
      Apply();
      ctx_.nav.Back(this);
      return;
    case superior::Effect::RestartStars:
      // Copies communities 1 to 19 from the model into the shared star highlights before the stars
      // restart.
      for (int c = 1; c <= 19; ++c)
        ctx_.data.starHighlight[static_cast<size_t>(c)] = model_.CommunityOffersTitle[static_cast<size_t>(c)];
      mapa->RestorePicture();
      mapa->StartStars();
      break;
    case superior::Effect::StopStars:
      mapa->StopStars();
      mapa->RestorePicture();
      break;
    case superior::Effect::ChooseCommunities:
      PanelImp->Begin();
      break;
    case superior::Effect::Print:
      Apply();
      PrintLastSheet();
      return;
    default: break;
  }
  Apply();
}

// Stages the model's last sheet into the shared print buffers and passes the count StageSheet
// returns to the print hook.
void TForm8::PrintLastSheet() {
  const superior::Sheet& sheet = model_.LastSheet();
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  const int n = kit::StageSheet(sheet.title, sheet.lines, sheet.bold, lines, bold);
  hooks_.print(lines, n, bold);
}

// =================================================================== handlers

void TForm8::EnterFromMainMenu(int) {
  // entered_ tells showEvent the screen is set up; openedAtItem_ is cleared so the back button
  // takes the model's path.
  entered_ = true;
  openedAtItem_ = false;
  mapa->StopStars();
  mapa->RestorePicture();
  PanelImp->Cancel();
  model_.Enter();
  Apply();
}

void TForm8::MenuFP1Click() {
  model_.MenuFP1Click();
  Apply();
}

// Rejects titles outside the file, empty ones or ones whose text starts with '-'. It then enters
// fresh and sets the model's grid-origin fields before the title click, so that click sees them.
bool TForm8::OpenTitle(int title) {
  const catalog::TitleFile& fp = ctx_.data.university.fp;
  if (title < 1 || title > fp.count || fp.lines[title].empty() || fp.lines[title][0] == '-') return false;
  EnterFromMainMenu(3);
  model_.MenuFP1Click();
  model_.FromGrid = true;
  model_.FromGridTitle = title;
  ListTitFPClick(-1);
  return true;
}

void TForm8::MenuFP2Click() {
  model_.MenuFP2Click();
  mapa->RestorePicture();
  Apply();
}

void TForm8::menuFP3Click() { Do(model_.menuFP3Click()); }

void TForm8::ListPreFamMouseDown(int row) {
  model_.ListPreFamMouseDown(row);
  Apply();
}

void TForm8::ListTitFPClick(int row) {
  model_.ListTitFPClick(row);
  // The blink restarts on every title click; Apply stops it when the view no longer asks for it.
  TimerParpadeo.start();
  Apply();
}

void TForm8::MenuFpTitClick(int button) {
  switch (button) {
    // Where and print return effects and go through Do; the others only need Apply.
    case superior::kWhere: Do(model_.MenuFpTit1Click()); return;
    case superior::kRequirements: model_.MenuFpTit2Click(); break;
    case superior::kSubjects: model_.MenuFpTit3Click(); break;
    case superior::kAccess: model_.MenuFpTit4Click(); break;
    case superior::kPrint: Do(model_.MenuFpTit5Click()); return;
    case superior::kAnotherTitle: model_.MenuFpTit6Click(); break;
    case superior::kStatistics: model_.MenuFPTitEstClick(); break;
    default: return;
  }
  Apply();
}

void TForm8::ButtonEstadClick(int button) {
  const superior::StatisticsRequest r = model_.ButtonEstadClick(button);
  // Without a statistics screen the request is dropped. Chart 1 and 3 choose their own label; any
  // other value takes chart 4.
  auto* charts = ctx_.nav.As<TEstadisticas>(ScreenId::Statistics);
  if (!charts) return;
  charts->CurrentTitle = r.title;
  charts->CurrentFamily = r.family;
  if (r.chart == 1) charts->labelEstad1Click();
  else if (r.chart == 3) charts->labelEstad3Click();
  else charts->labelEstad4Click();
  ctx_.nav.Show(ScreenId::Statistics, this);
}

void TForm8::mapaClick(int region) {
  // While the choice panel is picking, a map click only adds the community to the panel (name from
  // characters 3 to 53, trimmed), with no Apply.
  if (model_.CommunityChoice && PanelImp->Choosing()) {
    model_.mapaClick(region);
    PanelImp->Pick(region, Q(catalog::TrimRight(catalog::Mid(ctx_.data.university.communities[region], 3, 53))));
    return;
  }
  mapa->PanelMapa()->hide();
  model_.mapaClick(region);
  Apply();
}

void TForm8::mapacClick(int comarca) {
  mapac->PanelMapa()->hide();
  model_.mapacClick(comarca);
  Apply();
}

void TForm8::mapamClick(int region) {
  mapam->PanelMapa()->hide();
  model_.mapamClick(region);
  Apply();
}

void TForm8::listBarcelonaClick(int entry) {
  model_.listBarcelonaClick(entry);
  Apply();
}

void TForm8::BotCerrarClick() {
  model_.BotCerrarClick();
  Apply();
}

// -1 when the place list is hidden or nothing in it is selected.
int TForm8::PickedPlace() const {
  const QListWidgetItem* item = ListSelLugFP->currentItem();
  return ListSelLugFP->isVisible() && item && item->isSelected() ? ListSelLugFP->row(item) : -1;
}

void TForm8::ListSelLugFPClick(int row) {
  model_.ListSelLugFPClick(row);
  Apply();
  // The grid takes keyboard focus only when it has rows and the assistant is not running.
  if (model_.view().reja && !model_.view().gridRows.empty() && !ctx_.data.inAssistant) reja->setFocus();
}

void TForm8::botTodaFPMouseUp() {
  model_.botTodaFPClick(PickedPlace());
  Apply();
}

void TForm8::BotInternetCMouseUp() {
  const std::string address = model_.InternetAddress();
  // An empty address does nothing; if opening fails, a message is reported.
  if (!address.empty() && !hooks_.openUrl(Q(address))) ctx_.reporter.Message(Text(catalog::common_lines::kNoBrowser));
}

void TForm8::rejaDblClick(int row) {
  // False from the model means the row is ignored and nothing changes.
  if (!model_.rejaDblClick(row)) return;
  mapa->StopStars();
  mapa->RestorePicture();
  TimerParpadeo.start();
  Apply();
}

void TForm8::BotImprimirClick() { Do(model_.BotImprimirClick(PickedPlace())); }

// Only GS titles and towns are handled; anything else returns false untouched. If the model cannot
// open the item, the start panel is shown and false returned; openedAtItem_ is set only on
// success.
bool TForm8::EnterAtItem(int what, int item, int extra) {
  const auto open = static_cast<catalog::SearchOpen>(what);
  if (open != catalog::SearchOpen::GsTitle && open != catalog::SearchOpen::Town) return false;
  entered_ = true;
  mapa->StopStars();
  mapa->RestorePicture();
  PanelImp->Cancel();
  const bool shown = open == catalog::SearchOpen::GsTitle ? model_.OpenTitle(item) : model_.OpenTown(item, extra);
  if (!shown) {
    model_.Enter();
    Apply();
    return false;
  }
  if (open == catalog::SearchOpen::GsTitle) TimerParpadeo.start();
  Apply();
  openedAtItem_ = true;
  return true;
}

void TForm8::BotRetrocederFPClick() {
  // The flag is cleared either way, so a second press after a failed direct return follows the
  // normal path.
  if (openedAtItem_) {
    openedAtItem_ = false;
    if (ctx_.nav.OpenedByAnother(this)) {
      PanelImp->Cancel();
      mapa->StopStars();
      ctx_.nav.Back(this);
      return;
    }
  }
  PanelImp->Cancel();
  // Opened at a title by another screen: from the title's menu, back there.
  const superior::View& v = model_.view();
  // At a title's menu with no map, grid or place list open, the button returns to the screen that
  // opened this one.
  if (v.panelFpTit && !v.map && !v.reja && !v.listSelLugFP && ctx_.nav.OpenedByAnother(this)) {
    TimerParpadeo.stop();
    ctx_.nav.ReturnToOpener(this);
    return;
  }
  Do(model_.BotRetrocederFPClick(PickedPlace()));
}

void TForm8::TimerParpadeoTimer() {
  // The timer stops itself when the model reports the blink over; the caption is refreshed on
  // every tick, the last one included.
  if (!model_.TimerParpadeoTick()) TimerParpadeo.stop();
  PanelCarSel->setText(Q(model_.view().panelCarSelText));
}

// =================================================================== events

void TForm8::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown by a way that did not go through the opener (the assistant, the animated menu): the
  // start panel, unless the screen is in the middle of something (back from the charts).
  const superior::View& v = model_.view();
  // Enters afresh when never entered or when none of the main parts is visible.
  if (!entered_ || !(v.panelFP || v.listPreFam || v.panelFpTit || v.map || v.listSelFP || v.reja || v.mapac ||
                     v.mapam || v.listSelLugFP || v.listTitFP))
    EnterFromMainMenu(3);
}

void TForm8::closeEvent(QCloseEvent* event) {
  // While startup is being aborted, the window closes without asking.
  if (ctx_.data.abortStart) {
    event->accept();
    return;
  }
  if (hooks_.confirmExit()) event->accept();
  else event->ignore();
}

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
  if (watched == degradeini && event->type() == QEvent::MouseMove) {
    // The event still goes on to the base filter, which handles it as usual.
    for (MapView* m : {mapa, mapac, mapam}) m->PanelMapa()->hide();
  }
  return QWidget::eventFilter(watched, event);
}
