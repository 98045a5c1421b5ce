/*
 * Builds and runs the middle-level vocational screen: a fixed 1024x768 widget whose controls
 * mirror a medio::MedioModel, plus a questionnaire run by medio::GmQuestionnaireFlow. Nearly every
 * handler passes the user's action to the model or the flow and then calls ApplyState, which reads
 * model_->Show() and sets each control's visibility and contents from it. The questionnaire_ and
 * titlePicked_ flags hide the normal navigation while the questionnaire owns the screen. Five
 * timers animate a helicopter that delivers the mode buttons, a blinking title, a sliding prompt
 * and a shrinking list. Sheets go to the print hook after being copied into shared print buffers,
 * with the illustrative note added at the end.
 */
#include "medio/form3.h"

#include "catalog/search_index.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "aviso/form4.h"
#include "catalog/common_lines.h"
#include "catalog/data_error.h"
#include "catalog/cp1252.h"
#include "catalog/text_functions.h"
#include "platform/sheet_printer.h"
#include "principal/exit_paths.h"
#include "principal/main_menu.h"
#include "widgets/centre_grid.h"
#include "widgets/community_choice_panel.h"
#include "widgets/fp_widgets.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function; it
// registers the "images" resource so that the ":/img/..." paths below can load.
static void RegisterMedioImages() { Q_INIT_RESOURCE(images); }

namespace {

// setFixedSize uses these, and so does every full-width geometry (the tiled background, the
// sliding prompt's right edge at kWidth - 80).
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Height of the top frame band handed to kit::MakeFrameBands.
constexpr int kTopBand = 50;
// The text line that says the centre lists are illustrative (shown under the grid and at the end
// of every sheet that lists centres); nothing is shown while the line is empty.
constexpr int kIllustrativeLine = 963;

// kSand is the background of the window, the lists and unselected delegate rows; kPeach is used
// for the raised panels and the detail list's heading row.
const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);

// Detail area.
const QRect kPanelSelec(470, 110, 530, 580);
// Left column.
const QRect kPreFam(40, 110, 400, 301);
// kListTit sits below the group list; kMapAt is where all three map views are placed; kPlaceList
// is shared by the place list, the districts list with its close button, and the community choice
// panel.
const QRect kListTit(40, 445, 400, 250);
const QPoint kMapAt(70, 125);
const QRect kMapPanel(55, 110, 311, 250);
const QRect kPlaceList(40, 375, 400, 310);
// Questionnaire.
const QRect kListGM(110, 170, 800, 470);

// The catalog stores text as Windows-1252 bytes; this turns them into QString for display, and Raw
// converts the other way.
QString Q(const std::string& bytes) { return catalog::FromCp1252(bytes); }

// Rows with an icon of a strip at (2, 0) and the text at `textLeft`, `textTop`.
class IconRowDelegate : public QStyledItemDelegate {
 public:
  using IconOf = std::function<int(int row)>;
  // The icon strip is held by reference, so the vector passed in (a TForm3 member) must outlive
  // the delegate. iconOf chooses the strip index for each row, and an index outside the strip
  // draws no icon, only the text.
  IconRowDelegate(const std::vector<QPixmap>& icons, IconOf iconOf, int textLeft, int textTop, int rowHeight,
                  QObject* parent)
      : QStyledItemDelegate(parent), icons_(icons), iconOf_(std::move(iconOf)), left_(textLeft), top_(textTop),
        height_(rowHeight) {}
  // Every row gets the fixed height given at construction and spans the view's width.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), height_};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    // ListPreFam asks the model for each row's icon; ListTit and ListPeque pass a lambda that
    // returns 3, and ListSelLugFP one that returns 5.
    const int icon = iconOf_ ? iconOf_(index.row()) : -1;
    if (icon >= 0 && icon < static_cast<int>(icons_.size()))
      p->drawPixmap(option.rect.left() + 2, option.rect.top(), icons_[static_cast<size_t>(icon)]);
    p->setFont(option.font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->drawText(option.rect.adjusted(left_, top_, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  const std::vector<QPixmap>& icons_;
  IconOf iconOf_;
  int left_, top_, height_;
};

// ListGM: the areas with their icons (GmQuestionnaireFlow::AreaIcon) and the text at 35; the
// results with the bullet and the text at 20.
class GmListDelegate : public QStyledItemDelegate {
 public:
  // results is asked again on every size hint and paint, so once the flow reaches stage 3 the rows
  // shrink from 34 to 24 pixels and switch from area icons to bullets without replacing the
  // delegate.
  GmListDelegate(const std::vector<QPixmap>& icons, const std::vector<QPixmap>& bullets, std::function<bool()> results,
                 QObject* parent)
      : QStyledItemDelegate(parent), icons_(icons), bullets_(bullets), results_(std::move(results)) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), results_() ? 24 : 34};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    const int row = index.row();
    int left = 35;
    if (results_()) {
      // Bullet 3 of the small strip is drawn only if the strip has at least four frames.
      if (bullets_.size() > 3) p->drawPixmap(option.rect.left() + 2, option.rect.top() + 4, bullets_[3]);
      left = 20;
    } else {
      // Area rows take their icon from the flow by row number; an index outside the icon strip
      // leaves the row with text only.
      const int icon = medio::GmQuestionnaireFlow::AreaIcon(row);
      if (icon >= 0 && icon < static_cast<int>(icons_.size())) p->drawPixmap(option.rect.left() + 2, option.rect.top(), icons_[static_cast<size_t>(icon)]);
    }
    p->setFont(option.font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->drawText(option.rect.adjusted(left, 2, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }

 private:
  const std::vector<QPixmap>& icons_;
  const std::vector<QPixmap>& bullets_;
  std::function<bool()> results_;
};

// listSelFP: the heading row (the first "-" row of a subjects list) in the panel colour, a bullet
// on every later row that does not begin with a blank; bold rows for a sheet preview.
class DetailDelegate : public QStyledItemDelegate {
 public:
  // Holds the small icon strip by reference; FillDetailList sets heading and the preview paths
  // fill boldRows before the list is painted.
  DetailDelegate(const std::vector<QPixmap>& icons, QObject* parent) : QStyledItemDelegate(parent), icons_(icons) {}
  // Row painted as the heading; rows after it that have text and do not start with a blank get a
  // bullet. FillDetailList resets it to 1001 before every fill, so unless a heading row is found
  // no row is painted as the heading or bulleted below row 1001.
  int heading = 1001;
  // Zero-based rows drawn bold; the sheet preview paths subtract one from each 1-based sheet line
  // number, because the preview has no title row.
  std::vector<int> boldRows;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    const QString text = index.data().toString();
    p->fillRect(option.rect, row == heading ? kPeach : kSand);
    if (row > heading && !text.startsWith(QLatin1Char(' ')) && !text.isEmpty() && icons_.size() > 3)
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + (option.rect.height() - 16) / 2, icons_[3]);
    QFont f = option.font;
    // A linear search for each painted row.
    f.setBold(std::find(boldRows.begin(), boldRows.end(), row) != boldRows.end());
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(option.rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  const std::vector<QPixmap>& icons_;
};

// Shared set-up for every push button: object name, geometry, pointing cursor and Arial 10;
// callers may override the font later.
QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setCursor(Qt::PointingHandCursor);
  b->setFont(kit::Arial(10));
  return b;
}

// Every list made here has the same font and sand background, and horizontal scrolling switched
// off.
QListWidget* List(QWidget* parent, const char* name, const QRect& geometry) {
  auto* l = new QListWidget(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setFont(kit::Arial(10));
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kit::SetBackground(l, kSand);
  return l;
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(geometry);
  l->setFont(kit::Arial(10));
  return l;
}

// Compares only text, second and title of each row; ApplyState uses it to reload the grid only
// when one of these differs from what the grid already holds.
bool SameRows(const std::vector<catalog::CentreRow>& a, const std::vector<catalog::CentreRow>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].second != b[i].second || a[i].title != b[i].title) return false;
  return true;
}

}  // namespace

// =================================================================== creation

void TForm3::LoadSharedData(AppContext& ctx) {
  // A catalog::DataError from either load is reported and not rethrown, so construction goes on
  // with whatever data was loaded before the error.
  SharedData& data = ctx.data;
  try {
    catalog::LoadFpGeography(data.readers, data.dataRoot, data.university, data.fpGeography);
    catalog::LoadFpBasicFiles(data.readers, data.dataRoot + data.languageFolder, data.dataRoot,
                              data.university.centreCounts, data.fpBasic);
  } catch (const catalog::DataError& e) {
    ctx.reporter.Error(e.message());
  }
}

// Order matters: the shared data is loaded and the hooks are filled before model_ and cues_ are
// built, and both must exist before ApplyState and before any delegate lambda that calls them is
// used.
TForm3::TForm3(AppContext& ctx, Hooks hooks, QWidget* parent) : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)) {
  RegisterMedioImages();
  SharedData& data = ctx_.data;
  LoadSharedData(ctx_);

  // Each hook the caller left empty gets a default here, so later code calls hooks_.print,
  // askName, confirmExit and beep without checking them.
  if (!hooks_.print) {
    // The default print asks for a printer and returns false if that is declined; otherwise it
    // prints either in columns or as a plain sheet, with a header built from a text line, the
    // splash picture and the reporter.
    hooks_.print = [this](catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return columns ? platform::PrintSheetColumns(printer, header, lines, n, true, bold)
                     : platform::PrintSheet(printer, header, lines, n, true, 10, bold);
    };
  }
  if (!hooks_.askName) {
    // Returns nullopt when the dialog screen does not exist, which BotImprimirCuesGMClick treats
    // the same as a cancelled prompt.
    hooks_.askName = [this](const QString& prompt) -> std::optional<QString> {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      if (!dialog) return std::nullopt;
      return dialog->AskName(prompt);
    };
  }
  if (!hooks_.confirmExit) hooks_.confirmExit = [this] { return ConfirmExitFromScreen(ctx_, this); };
  if (!hooks_.beep) hooks_.beep = [] { QApplication::beep(); };

  // Both the model and the questionnaire flow receive text lines in Windows-1252 through this
  // callback.
  const auto text = [this](int line) { return Raw(line); };
  model_ = std::make_unique<medio::MedioModel>(data.FpSearchTables(), data.informa, data.informaCount,
                                               data.university.families, text);
  cues_ = std::make_unique<medio::GmQuestionnaireFlow>(data.fpMedium.cuesgm, data.fpMedium, text);
  // When the model reports a title's centres, they are added to the questionnaire's sheet only
  // while the questionnaire is running and a title has been picked, under the title text the panel
  // shows, and printing of that sheet becomes available.
  model_->onTitleCentres = [this](const std::vector<catalog::CentreRow>& rows) {
    if (!questionnaire_ || !titlePicked_) return;
    cues_->AddCentres(catalog::ToCp1252(PanelCarSel->text()), rows);
    BotImprimirCuesGM->show();
  };

  setWindowTitle(Text(338));
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // Each strip is cut into frames of the given size; later code indexes these vectors directly
  // (icon 3 and 5 of ImageList1, PilotFrames frame by frame).
  ImageListIconos = kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 45);
  ImageList1 = kit::LoadImageStrip(QStringLiteral(":/img/degree_list.png"), 16, 16, 6);
  PilotFrames = kit::LoadImageStrip(QStringLiteral(":/img/pilot.png"), 48, 72, 8);
  BuildControls();
  ApplyCaptions();
  // Intervals in milliseconds: 15 for the helicopter step, 120 per pilot frame, 200 per blink, 100
  // for the prompt slide and for the list shrink.
  heliTimer.setInterval(15);
  pilotoTimer.setInterval(120);
  TimerParpadeo.setInterval(200);
  TimerAyu.setInterval(100);
  TimerReduce.setInterval(100);
  connect(&heliTimer, &QTimer::timeout, this, &TForm3::heliTick);
  connect(&pilotoTimer, &QTimer::timeout, this, &TForm3::pilotoTick);
  connect(&TimerParpadeo, &QTimer::timeout, this, &TForm3::TimerParpadeoTimer);
  connect(&TimerAyu, &QTimer::timeout, this, &TForm3::TimerAyuTimer);
  connect(&TimerReduce, &QTimer::timeout, this, &TForm3::TimerReduceTimer);
  // Makes the controls match the model before the first show.
  ApplyState();
}

TForm3::~TForm3() = default;

// Text line as Windows-1252 bytes, the form the model, the flow and the print buffers use.
std::string TForm3::Raw(int line) const { return catalog::ToCp1252(ctx_.data.Text(line)); }

void TForm3::BuildControls() {
  SharedData& data = ctx_.data;
  kit::SetBackground(this, kSand);
  // The tiled panel covers the whole window behind the controls (showEvent lowers it again); with
  // mouse tracking and this event filter, moving onto it hides the map hover panels.
  degradeMapa2 = new kit::TiledPanel(data.floorTile.Get(), this);
  degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
  degradeMapa2->setGeometry(0, 0, kWidth, kHeight);
  degradeMapa2->setMouseTracking(true);
  degradeMapa2->installEventFilter(this);
  kit::MakeFrameBands(this, kWidth, kHeight, kTopBand, data.sideFrameLeft.Get(), data.sideFrameRight.Get(), data.topFrame.Get());

  // The title banner and the year label share one style: navy text on red with a white border.
  LabelFP1 = Label(this, "LabelFP1", QRect(290, 56, 440, 40));
  LabelAno = Label(this, "LabelAno", QRect(760, 62, 220, 28));
  for (QLabel* l : {LabelFP1, LabelAno}) {
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); background: rgb(255,0,0); border: 2px solid white; }"));
  }
  LabelFP1->setFont(kit::Arial(16, true));
  LabelAno->setFont(kit::Arial(11, true));

  // These are the buttons' resting places; ShowAllModeButtons moves them back to the same
  // coordinates after the helicopter animation.
  botTit2 = Button(this, "botTit2", QRect(240, 130, 230, 44));
  botLug2 = Button(this, "botLug2", QRect(240, 250, 230, 44));
  botSalir = Button(this, "botSalir", QRect(240, 370, 230, 44));
  for (QPushButton* b : {botTit2, botLug2, botSalir}) b->setFont(kit::Arial(12, true));
  heli = new QLabel(this);
  heli->setObjectName(QStringLiteral("heli"));
  // The helicopter picture is scaled to 150 pixels wide; if it is missing the label stays empty
  // and unsized.
  if (const QImage& picture = data.helicopterPicture.Get(); !picture.isNull()) {
    heli->setPixmap(QPixmap::fromImage(picture.scaledToWidth(150, Qt::SmoothTransformation)));
    heli->resize(heli->pixmap().size());
  }
  heli->hide();
  piloto = new QLabel(this);
  piloto->setObjectName(QStringLiteral("piloto"));
  piloto->resize(48, 72);
  // The walking pilot lets clicks through to the controls underneath.
  piloto->setAttribute(Qt::WA_TransparentForMouseEvents);
  piloto->hide();
  SpeechBox = new QLabel(this);
  SpeechBox->setObjectName(QStringLiteral("SpeechBox"));
  // fontSizeAdjust from the shared data shifts the speech box's font size.
  SpeechBox->setFont(kit::Arial(11 + ctx_.data.fontSizeAdjust, true));
  SpeechBox->setStyleSheet(QStringLiteral("QLabel { background: rgb(255,255,0); color: black; border: 1px solid black; padding-left: 6px; }"));
  SpeechBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SpeechBox->hide();

  ListPreFam = List(this, "ListPreFam", kPreFam);
  // Rows are 34 pixels high with text 40 pixels in, clear of the 30-pixel icons.
  ListPreFam->setItemDelegate(new IconRowDelegate(
      ImageListIconos, [this](int row) { return model_->PreFamIcon(row); }, 40, 4, 34, ListPreFam));
  ListPreFam->setCursor(Qt::PointingHandCursor);
  // Reacts on press instead of click, so the model sees the row as soon as the mouse button goes
  // down.
  connect(ListPreFam, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) { ListPreFamMouseDown(ListPreFam->row(it)); });
  // The titles caption sits 25 pixels above the titles list.
  Labeltitulo = Label(this, "Labeltitulo", QRect(kListTit.left(), kListTit.top() - 25, 420, 22));
  Labeltitulo->setFont(kit::Arial(12, true));
  Labeltitulo->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); }"));
  ListTit = List(this, "ListTit", kListTit);
  ListTit->setItemDelegate(new IconRowDelegate(ImageList1, [](int) { return 3; }, 20, 0, 20, ListTit));
  ListTit->setCursor(Qt::PointingHandCursor);
  connect(ListTit, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { ListTitClick(ListTit->row(it)); });

  PanelSelec = new QFrame(this);
  PanelSelec->setObjectName(QStringLiteral("PanelSelec"));
  PanelSelec->setGeometry(kPanelSelec);
  PanelSelec->setFrameShape(QFrame::Panel);
  PanelSelec->setFrameShadow(QFrame::Raised);
  kit::SetBackground(PanelSelec, kPeach);
  // PanelCarSel shows the chosen title (and blinks), PanelSelTit the line under it; both are
  // filled from the model by ApplyState.
  PanelCarSel = Label(PanelSelec, "PanelCarSel", QRect(4, 4, kPanelSelec.width() - 8, 28));
  PanelCarSel->setFont(kit::Arial(12, true));
  PanelSelTit = Label(PanelSelec, "PanelSelTit", QRect(4, 34, kPanelSelec.width() - 8, 24));
  PanelSelTit->setFont(kit::Arial(10, true));
  for (QLabel* l : {PanelCarSel, PanelSelTit}) l->setStyleSheet(QStringLiteral("QLabel { color: rgb(128,0,0); }"));
  // listSelFP and the grid get the same rectangle; ApplyState shows each from its own flag in the
  // model's Visible.
  listSelFP = List(PanelSelec, "listSelFP", QRect(4, 60, kPanelSelec.width() - 8, kPanelSelec.height() - 64));
  listSelFP->setItemDelegate(new DetailDelegate(ImageList1, listSelFP));
  listSelFP->setSelectionMode(QAbstractItemView::NoSelection);
  // The grid gets bullet 3 of the small strip, or an empty pixmap when the strip has fewer than
  // four frames.
  reja = new CentreGrid(PanelSelec, ImageList1.size() > 3 ? ImageList1[3] : QPixmap());
  reja->setGeometry(listSelFP->geometry());
  reja->setFont(kit::Arial(10));
  kit::SetBackground(reja, kSand);
  reja->setMouseTracking(true);
  // Mouse moves in a scroll area arrive at its viewport, so the filter is installed there and not
  // on the grid itself.
  reja->viewport()->installEventFilter(this);
  connect(reja, &CentreGrid::RowDoubleClicked, this, &TForm3::rejaDblClick);
  // The illustrative note runs along the bottom of the detail panel and stays hidden until
  // ApplyState finds a non-blank text for it.
  PanelIlustrativo = Label(PanelSelec, "PanelIlustrativo", QRect(4, kPanelSelec.height() - 22, kPanelSelec.width() - 8, 18));
  PanelIlustrativo->setFont(kit::Arial(8));
  PanelIlustrativo->setStyleSheet(QStringLiteral("QLabel { color: rgb(128,0,0); }"));
  PanelIlustrativo->hide();

  PanelEstrellas = new QFrame(this);
  PanelEstrellas->setObjectName(QStringLiteral("PanelEstrellas"));
  PanelEstrellas->setGeometry(kMapPanel);
  PanelEstrellas->setFrameShape(QFrame::Panel);
  PanelEstrellas->setFrameShadow(QFrame::Sunken);
  kit::SetBackground(PanelEstrellas, kPeach);
  // All three maps are placed at kMapAt inside the map panel; ApplyState decides from the model
  // which of them are visible.
  mapa = new MapView(data, catalog::MapId::Communities, this);
  mapac = new MapView(data, catalog::MapId::Catalonia, this);
  mapam = new MapView(data, catalog::MapId::Madrid, this);
  mapa->setObjectName(QStringLiteral("mapa"));
  mapac->setObjectName(QStringLiteral("mapac"));
  mapam->setObjectName(QStringLiteral("mapam"));
  for (MapView* m : {mapa, mapac, mapam}) {
    m->move(kMapAt);
    m->resize(m->sizeHint());
    m->SetHoverLabelOffset(kMapAt + QPoint(14, 18));
  }
  mapam->SetHoverLabelWidth(250);
  // Hover names: the communities map uses a slice of the community line through catalog::Mid, and
  // the other two ask the geography data.
  mapa->SetRegionNames([this](int c) { return catalog::Mid(ctx_.data.university.communities[c], 3, 45); });
  mapac->SetRegionNames([this](int v) { return ctx_.data.fpGeography.ComarcaName(v); });
  mapam->SetRegionNames([this](int r) { return ctx_.data.fpGeography.MadridRegionLabel(r); });
  connect(mapa, &MapView::RegionClicked, this, &TForm3::mapaClick);
  connect(mapac, &MapView::RegionClicked, this, &TForm3::mapacClick);
  connect(mapam, &MapView::RegionClicked, this, &TForm3::mapamClick);
  // A click outside the communities still opens the detail area, as any click on the map does.
  connect(mapa, &MapView::RegionHovered, this, [](int, const QString&) {});

  // The district list is filled once, here, from the geography data; BotCerrar sits beside it and
  // closes it.
  listBarcelona = List(this, "listBarcelona", QRect(kPlaceList.left(), kPlaceList.top(), 320, 270));
  for (const auto& name : data.fpGeography.DistrictNames()) listBarcelona->addItem(Q(name));
  listBarcelona->setCursor(Qt::PointingHandCursor);
  connect(listBarcelona, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { listBarcelonaClick(listBarcelona->row(it)); });
  BotCerrar = Button(this, "BotCerrar", QRect(kPlaceList.left() + 330, kPlaceList.top(), 70, 30));
  connect(BotCerrar, &QPushButton::clicked, this, &TForm3::BotCerrarClick);
  ListSelLugFP = List(this, "ListSelLugFP", kPlaceList);
  ListSelLugFP->setItemDelegate(new IconRowDelegate(ImageList1, [](int) { return 5; }, 20, 0, 20, ListSelLugFP));
  ListSelLugFP->setCursor(Qt::PointingHandCursor);
  connect(ListSelLugFP, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { ListSelLugFPClick(ListSelLugFP->row(it)); });

  // by is the y of the bottom button row. BotPuesto and BotTodoFP share x 602; ApplyState shows
  // them from separate flags.
  const int by = 705;
  BotRetrocederFP = Button(this, "BotRetrocederFP", QRect(40, by, 160, 36));
  BotRequisitos = Button(this, "BotRequisitos", QRect(470, by, 128, 36));
  BotPuesto = Button(this, "BotPuesto", QRect(602, by, 128, 36));
  botAsig = Button(this, "botAsig", QRect(734, by, 128, 36));
  BotImprimir = Button(this, "BotImprimir", QRect(866, by, 128, 36));
  BotTodoFP = Button(this, "BotTodoFP", QRect(602, by, 260, 36));
  connect(BotRetrocederFP, &QPushButton::clicked, this, &TForm3::BotRetrocederFPClick);
  connect(BotRequisitos, &QPushButton::clicked, this, &TForm3::BotRequisitosClick);
  connect(BotPuesto, &QPushButton::clicked, this, &TForm3::BotPuestoClick);
  connect(botAsig, &QPushButton::clicked, this, &TForm3::botAsigClick);
  connect(BotImprimir, &QPushButton::clicked, this, &TForm3::BotImprimirClick);
  connect(BotTodoFP, &QPushButton::clicked, this, &TForm3::BotTodoFPClick);
  connect(botTit2, &QPushButton::clicked, this, &TForm3::botTit2Click);
  connect(botLug2, &QPushButton::clicked, this, &TForm3::botLug2Click);
  connect(botSalir, &QPushButton::clicked, this, &TForm3::botSalirClick);

  // The community choice panel covers the place list area; its Accepted signal carries the chosen
  // community numbers to BotAceptarClick.
  PanelImp = new CommunityChoicePanel(this);
  PanelImp->setGeometry(kPlaceList);
  kit::SetBackground(PanelImp, kPeach);
  PanelImp->LabelSelCom1->setFont(kit::Arial(9));
  PanelImp->LabelSelCom2->setFont(kit::Arial(9));
  PanelImp->ListImp->setFont(kit::Arial(10));
  PanelImp->ListImp->setCursor(Qt::PointingHandCursor);
  kit::SetBackground(PanelImp->ListImp, kSand);
  PanelImp->BotAceptar->setFont(kit::Arial(10, true));
  connect(PanelImp, &CommunityChoicePanel::Accepted, this, &TForm3::BotAceptarClick);

  // The questionnaire.
  ListGM = List(this, "ListGM", kListGM);
  ListGM->setFont(kit::Arial(12));
  ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
  // The delegate switches to bullet rows while the flow is in stage 3.
  ListGM->setItemDelegate(new GmListDelegate(ImageListIconos, ImageList1, [this] { return cues_->Stage() == 3; }, ListGM));
  connect(ListGM, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { ListGMClick(ListGM->row(it)); });
  ListGM2 = List(this, "ListGM2", kListGM);
  ListGM2->setFont(kit::Arial(12));
  ListGM2->setSelectionMode(QAbstractItemView::MultiSelection);
  ListGM2->setWordWrap(true);
  // The forward arrow sits below the questionnaire's right edge, the back arrow 80 pixels to its
  // left.
  BitFleGMde = Button(this, "BitFleGMde", QRect(kListGM.right() - 70, kListGM.bottom() + 12, 70, 40));
  BitFleGMde->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  BitFleGMde->setIconSize(QSize(28, 28));
  BitFleGMiz = Button(this, "BitFleGMiz", QRect(kListGM.right() - 150, kListGM.bottom() + 12, 70, 40));
  BitFleGMiz->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  BitFleGMiz->setIconSize(QSize(28, 28));
  BotSalirCues = Button(this, "BotSalirCues", QRect(40, by, 160, 36));
  BotImprimirCuesGM = Button(this, "BotImprimirCuesGM", QRect(866, by, 128, 36));
  connect(BitFleGMde, &QPushButton::clicked, this, &TForm3::BitFleGMdeClick);
  connect(BitFleGMiz, &QPushButton::clicked, this, &TForm3::BitFleGMizClick);
  connect(BotSalirCues, &QPushButton::clicked, this, &TForm3::BotSalirCuesClick);
  connect(BotImprimirCuesGM, &QPushButton::clicked, this, &TForm3::BotImprimirCuesGMClick);
  // The prompt starts 10 pixels wide at the right edge; TimerAyuTimer slides it left and widens
  // it.
  LabAyuGM = Label(this, "LabAyuGM", QRect(kWidth - 30, kListGM.top() - 50, 10, 34));
  LabAyuGM->setFont(kit::Arial(12, true));
  LabAyuGM->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); background: rgb(255,239,206); border: 1px solid rgb(0,0,128); padding-left: 4px; }"));
  HeliPeque = new QLabel(this);
  HeliPeque->setObjectName(QStringLiteral("HeliPeque"));
  // The small helicopter picture is loaded for the screen ratio and shown beside the prompt.
  HeliPeque->setPixmap(QPixmap::fromImage(kit::LoadPictureFor(QStringLiteral(":/img/heli_small.png"), kit::ScreenRatio())));
  HeliPeque->resize(64, 32);
  // ListPeque sits under the map panel and holds the questionnaire's results once a title is
  // picked there.
  ListPeque = List(this, "ListPeque", QRect(50, kMapPanel.bottom() + 60, 390, 260));
  ListPeque->setItemDelegate(new IconRowDelegate(ImageList1, [](int) { return 3; }, 20, 0, 20, ListPeque));
  ListPeque->setCursor(Qt::PointingHandCursor);
  ListPeque->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(ListPeque, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { ListPequeClick(ListPeque->row(it)); });
  LabelPeque = Label(this, "LabelPeque", QRect(70, ListPeque->y() - 30, 370, 24));
  LabelPeque->setStyleSheet(QStringLiteral("QLabel { color: rgb(0,0,128); background: rgb(255,239,206); }"));
  // The questionnaire stays hidden until showEvent starts it.
  HideQuestionnaire();
  // Moving over the window or the grid hides the hover labels.
  setMouseTracking(true);
}

void TForm3::ApplyCaptions() {
  // Every caption comes from a numbered text line; BotTodoFP's caption is later replaced by
  // ApplyState from the model.
  LabelFP1->setText(Text(512));
  LabelAno->setText(Text(175) + QStringLiteral("  2018/19"));
  botTit2->setText(Text(190));
  botLug2->setText(Text(276));
  botSalir->setText(Text(54));
  BotSalirCues->setText(Text(54));
  BotImprimir->setText(Text(36));
  BotImprimirCuesGM->setText(Text(36));
  BotRetrocederFP->setText(Text(82));
  BotPuesto->setText(Text(191));
  BotRequisitos->setText(Text(29));
  botAsig->setText(Text(30));
  BotTodoFP->setText(Text(391));
  BotCerrar->setText(Text(13));
  Labeltitulo->setText(Text(307));
  LabelPeque->setText(Text(395));
  // Each of the panel's two prompts joins two text lines with a space.
  PanelImp->SetCaptions(Text(558) + QLatin1Char(' ') + Text(559), Text(560) + QLatin1Char(' ') + Text(561), Text(19));
}

// =================================================================== showing the model

void TForm3::ApplyState() {
  // Every visibility below follows a flag of v; q additionally hides the navigation and detail
  // buttons while the questionnaire is running.
  const medio::Visible& v = model_->Show();
  const bool q = questionnaire_;
  // While the helicopter is bringing the buttons in, it decides which of them show.
  const bool flying = heliTimer.isActive() || pilotoTimer.isActive();
  for (QPushButton* b : {botTit2, botLug2, botSalir})
    if (!flying || !v.modeButtons) b->setVisible(v.modeButtons && !q);
  BotRetrocederFP->setVisible(v.back && !q);
  ListPreFam->setVisible(v.groupList);
  if (v.groupList) {
    kit::Fill(ListPreFam, model_->PreFamRows());
    const int rows = static_cast<int>(model_->PreFamRows().size());
    // 301 pixels at group level or with more than four rows, else 169: for example, three family
    // rows at family level give the shorter list.
    ListPreFam->resize(kPreFam.width(), model_->GroupLevel() || rows > 4 ? 301 : 169);
    ListPreFam->clearSelection();
    // At family level the picked family row (1 or more) is selected again after the refill.
    if (!model_->GroupLevel() && model_->PickedFamilyRow() >= 1) ListPreFam->setCurrentRow(model_->PickedFamilyRow());
  }
  ListTit->setVisible(v.titleList);
  Labeltitulo->setVisible(v.titleList);
  if (v.titleList) {
    std::vector<std::string> titles;
    // The titles list is rebuilt from the family's title numbers each time it is shown.
    for (int t : model_->FamilyTitles()) titles.push_back(model_->TitleText(t));
    kit::Fill(ListTit, titles);
    Labeltitulo->setText(Q(model_->TitleLabel()));
  }
  const bool detailButtons = v.detailButtons && !q;
  BotRequisitos->setVisible(detailButtons);
  BotPuesto->setVisible(detailButtons);
  botAsig->setVisible(detailButtons);
  BotImprimir->setVisible(v.print && !q);
  BotTodoFP->setVisible(v.allLevels && !q);
  BotTodoFP->setText(Q(model_->AllLevelsCaption()));
  PanelSelec->setVisible(v.detailArea);
  PanelSelTit->setVisible(v.panelSelTit);
  PanelCarSel->setVisible(v.panelCarSel);
  PanelSelTit->setText(Q(catalog::TrimRight(model_->PanelSelTit())));
  // A blinking title stops blinking when the panel is to show something else.
  if (TimerParpadeo.isActive() && blinkText_ != model_->PanelCarSel()) TimerParpadeo.stop();
  if (!TimerParpadeo.isActive()) PanelCarSel->setText(Q(model_->PanelCarSel()));
  listSelFP->setVisible(v.detailList);
  reja->setVisible(v.grid);
  if (v.grid && !SameRows(reja->Rows(), model_->GridRows())) {
    // An empty model grid clears the grid instead of loading zero rows.
    if (model_->GridRows().empty()) reja->ClearRows();
    else reja->SetRows(model_->GridRows(), model_->GridTop(), 44);
  }
  // The pointing cursor tells the user a double-click on the grid opens a title.
  reja->setCursor(model_->GridDoubleClickAllowed() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // The centres are invented: say so wherever they are listed.
  const QString note = Text(kIllustrativeLine);
  // The note appears only with the grid, and only when its text line is not blank.
  PanelIlustrativo->setVisible(v.grid && !note.trimmed().isEmpty());
  PanelIlustrativo->setText(note);
  if (PanelIlustrativo->isVisible()) PanelIlustrativo->raise();

  // The communities map shows only when neither the comarca nor the Madrid map is asked for.
  const bool communities = v.map && !v.comarcaMap && !v.madridMap;
  PanelEstrellas->setVisible(v.map || v.comarcaMap || v.madridMap);
  mapa->setVisible(communities);
  mapac->setVisible(v.comarcaMap);
  mapam->setVisible(v.madridMap);
  // Hover panels of maps being hidden are hidden too, so no label is left floating over other
  // controls.
  if (!communities) mapa->PanelMapa()->hide();
  if (!v.comarcaMap) mapac->PanelMapa()->hide();
  if (!v.madridMap) mapam->PanelMapa()->hide();
  listBarcelona->setVisible(v.districts);
  BotCerrar->setVisible(v.districts);
  ListSelLugFP->setVisible(v.placeList && !v.choicePanel);
  // The place list is refilled whenever the model wants it, even while the choice panel hides it.
  if (v.placeList) kit::Fill(ListSelLugFP, model_->PlaceListRows());
  // Keeps the choice panel in step with the model: cancel when it is no longer wanted, begin only
  // when wanted and not already choosing, so repeated ApplyState calls keep a choice in progress.
  if (!v.choicePanel && PanelImp->Choosing()) PanelImp->Cancel();
  if (v.choicePanel && !PanelImp->Choosing()) PanelImp->Begin();
  // The districts list and its button are raised above the other controls sharing the place list
  // area.
  if (v.districts) {
    listBarcelona->raise();
    BotCerrar->raise();
  }
  // The maps are raised last so they sit above everything else in their area.
  for (MapView* m : {mapa, mapac, mapam}) m->raise();
}

// Resets the heading and bold rows, then fills the list; with marker 100 the first line starting
// with '-' becomes the heading. For example lines {"Title", "-Modules", "Maths"} with marker 100
// give heading 1 and a bullet on "Maths"; with marker 1001 (sheet previews) no heading is set.
void TForm3::FillDetailList(const std::vector<std::string>& lines, int marker) {
  auto* delegate = static_cast<DetailDelegate*>(listSelFP->itemDelegate());
  delegate->heading = 1001;
  delegate->boldRows.clear();
  listSelFP->clear();
  // Goes back to Arial 10, since sheet previews switch the list to Courier New.
  listSelFP->setFont(kit::Arial(10));
  for (size_t i = 0; i < lines.size(); ++i) {
    listSelFP->addItem(Q(lines[i]));
    if (marker == 100 && delegate->heading == 1001 && !lines[i].empty() && lines[i][0] == '-')
      delegate->heading = static_cast<int>(i);
  }
  listSelFP->setCursor(Qt::ArrowCursor);
}

void TForm3::StartStars() {
  // Copies the model's per-community flags into the shared starHighlight before the map redraws
  // its picture and starts the stars.
  ctx_.data.starHighlight = model_->CommunityOffersTitle();
  mapa->RestorePicture();
  mapa->StartStars();
}

void TForm3::StopStars() {
  // Stops the stars, then restores the map picture without them.
  mapa->StopStars();
  mapa->RestorePicture();
}

// =================================================================== ways in

void TForm3::EnterFromMainMenu(int) {
  // Entry from the main menu consumes the menu's first-visit flag (clearing it there), so the
  // helicopter animation plays on the next show only.
  openedAtItem_ = false;
  auto* menu = ctx_.nav.As<Tform0>(ScreenId::MainMenu);
  if (menu) {
    // The main menu's first-visit flag, or one set by SetFirstVisit (the assistant's titles button).
    firstVisit_ = firstVisit_ || menu->GradoMedioFirstVisit();
    menu->ClearGradoMedioFirstVisit();
  }
  questionnaire_ = false;
  HideQuestionnaire();
  StopStars();
  // Back to the model's start view, with the questionnaire hidden and the stars off.
  model_->Reset();
  ApplyState();
}

// Jumps straight to the title path without the helicopter, and shows the screen if it is hidden.
void TForm3::EnterTitleList() {
  questionnaire_ = false;
  firstVisit_ = false;
  HideQuestionnaire();
  StopHelicopter();
  botTit2Click();
  if (!isVisible()) ctx_.nav.Show(ScreenId::GradoMedio);
}

bool TForm3::OpenTitle(int title) {
  const catalog::TitleFile& fp2 = ctx_.data.fpMedium.fp2;
  // Accepts only title numbers 1..count whose line is non-empty and does not start with '-';
  // anything else returns false and changes nothing.
  if (title < 1 || title > fp2.count || fp2.lines[title].empty() || fp2.lines[title][0] == '-') return false;
  // Clears a pending questionnaire start so showEvent shows the title rather than the
  // questionnaire.
  ctx_.data.startGMQuestionnaire = false;
  questionnaire_ = false;
  HideQuestionnaire();
  StopHelicopter();
  // botTit2Click puts the model into the title path before the title is chosen.
  botTit2Click();
  model_->ChooseTitle(title);
  listSelFP->clear();
  StartStars();
  ApplyState();
  StartBlink();
  return true;
}

void TForm3::EnterPlaces() {
  questionnaire_ = false;
  firstVisit_ = false;
  HideQuestionnaire();
  StopHelicopter();
  botLug2Click();
  if (!isVisible()) ctx_.nav.Show(ScreenId::GradoMedio);
}

// Sets the flag showEvent reads. If the screen is already visible no new show event will arrive,
// so showEvent is run directly with a null event.
void TForm3::startGMQuestionnaire() {
  ctx_.data.startGMQuestionnaire = true;
  if (isVisible()) {
    showEvent(nullptr);
    return;
  }
  ctx_.nav.Show(ScreenId::GradoMedio);
}

void TForm3::showEvent(QShowEvent* event) {
  // The base handler is called only for a real show event.
  if (event) QWidget::showEvent(event);
  degradeMapa2->show();
  degradeMapa2->lower();
  EraseSpeechBox();
  // The questionnaire replaces the start view: the model is reset and the mode buttons are hidden
  // explicitly after ApplyState.
  if (ctx_.data.startGMQuestionnaire) {
    // The questionnaire instead of the start view.
    StopHelicopter();
    StopStars();
    model_->Reset();
    questionnaire_ = true;
    titlePicked_ = false;
    ApplyState();
    for (QWidget* w : {static_cast<QWidget*>(botTit2), static_cast<QWidget*>(botLug2), static_cast<QWidget*>(botSalir)}) w->hide();
    // Start puts the flow at its first stage; its rows fill ListGM in multiple-selection mode.
    cues_->Start();
    ListGM->clear();
    ListGM->setGeometry(kListGM);
    for (const auto& r : cues_->Rows()) ListGM->addItem(Q(r));
    ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
    ListGM->show();
    ListGM2->hide();
    BotSalirCues->show();
    BitFleGMde->show();
    BitFleGMiz->hide();
    BotImprimirCuesGM->hide();
    LabAyuGM->setText(Text(163));
    // The prompt starts 10 pixels wide at the right edge with the small helicopter above it;
    // TimerAyu slides both left.
    LabAyuGM->setGeometry(kWidth - 30, ListGM->y() - 50, 10, 34);
    HeliPeque->move(kWidth - 30, ListGM->y() - 5 - HeliPeque->height());
    LabAyuGM->show();
    HeliPeque->show();
    TimerAyu.start();
    return;
  }
  // On a first visit to the start view the mode buttons are hidden and the helicopter brings them
  // in one by one, starting with button 1; the flag is cleared so this happens once.
  if (firstVisit_ && model_->Show().modeButtons && !questionnaire_) {
    firstVisit_ = false;
    botTit2->hide();
    botLug2->hide();
    botSalir->hide();
    heliButton_ = 1;
    heliStep_ = 0;
    heliHeight_ = 0;
    pilotFrame_ = 0;
    heliTimer.start();
    return;
  }
  // Other shows reset the counters so a later first-visit flight starts from button 1.
  heliButton_ = 1;
  heliStep_ = 0;
  heliHeight_ = 0;
  ApplyState();
}

// =================================================================== helicopter

void TForm3::heliTick() {
  // Each 15 ms tick moves 15 pixels right; y is 150 + 6 * heliHeight_. For button 1 heliHeight_ is
  // 0, so y is 150; at step 36 x is 540 and the button sits at 540 - 300 = 240, lifted to 130, its
  // resting place. Button 2 flies at heliHeight_ 20, y 270, and lands at 250.
  ++heliStep_;
  heliX_ = 15 * heliStep_;
  heliY_ = 150 + 6 * heliHeight_;
  // Once heliButton_ passes 2 there is nothing to carry, so the timer stops and the helicopter
  // hides.
  QPushButton* carried = heliButton_ == 1 ? botTit2 : heliButton_ == 2 ? botLug2 : nullptr;
  if (!carried) {
    heliTimer.stop();
    heli->hide();
    return;
  }
  // At the start of the second flight the pilot from the first delivery is removed.
  if (heliButton_ == 2 && heliStep_ == 1) piloto->hide();
  carried->move(heliX_ - 300, heliY_);
  carried->show();
  // The helicopter is centred horizontally over the button it carries.
  heli->move(heliX_ - 300 + (carried->width() - heli->width()) / 2, heliY_ - heli->height());
  heli->show();
  heli->raise();
  // The delivery happens at step 36; before that the helicopter keeps flying.
  if (heliStep_ < 36) return;
  carried->move(carried->x(), heliY_ - 20);
  // After botLug2 lands, botSalir appears 120 pixels below it without a flight: 250 + 120 = 370.
  if (heliButton_ == 2) {
    botSalir->move(botLug2->x(), botLug2->y() + 120);
    botSalir->show();
  }
  // The pilot walks 10 pixels lower than the flight line, the next flight is 20 height steps (120
  // pixels) lower, and the step count restarts for the next button.
  heliY_ += 10;
  heliTimer.stop();
  heli->hide();
  pilotFrame_ = 0;
  pilotoTimer.start();
  heliHeight_ += 20;
  heliStep_ = 0;
  ++heliButton_;
}

// Draws the pilot frame by frame, 10 pixels further right each time, from where the helicopter
// stopped.
void TForm3::pilotoTick() {
  if (pilotFrame_ < static_cast<int>(PilotFrames.size())) {
    piloto->setPixmap(PilotFrames[static_cast<size_t>(pilotFrame_)]);
    piloto->move(heliX_ + 10 * pilotFrame_, heliY_);
    piloto->show();
    piloto->raise();
  }
  // The walk ends after eight ticks; if the strip has fewer frames the extra ticks draw nothing.
  if (++pilotFrame_ < 8) return;
  pilotoTimer.stop();
  // The speech box of the button just delivered, at (x, y + 12).
  const int a = heliButton_ - 1;
  const int b = heliX_, c = heliY_ + 12;
  QStringList lines;
  for (int k = 0; k < 3; ++k) lines << Text(154 + 3 * (a - 1) + k).left(25);
  SpeechBox->setText(lines.join(QLatin1Char('\n')));
  // For button 1 (heliX_ 540, heliY_ 160, so c is 172) the box is 208x67 at (566, 96).
  SpeechBox->setGeometry(b - 34 + 60, c - 66 - 10, 118 + 90, 53 + 14);
  SpeechBox->show();
  SpeechBox->raise();
  // After button 1 heliButton_ is 2, so the next flight starts; after button 2 it is 3 and the
  // animation ends here.
  if (heliButton_ <= 2) heliTimer.start();
}

// Hides the speech box and the pilot together.
void TForm3::EraseSpeechBox() {
  SpeechBox->hide();
  piloto->hide();
}

// Stops every part of the animation and puts the mode buttons back; their visibility is left to
// ApplyState.
void TForm3::StopHelicopter() {
  heliTimer.stop();
  pilotoTimer.stop();
  heli->hide();
  EraseSpeechBox();
  ShowAllModeButtons();
}

void TForm3::ShowAllModeButtons() {
  botTit2->move(240, 130);
  botLug2->move(240, 250);
  botSalir->move(240, 370);
}

// =================================================================== titles first

void TForm3::botTit2Click() {
  // Stops the helicopter as StopHelicopter does and cancels any community choice before the model
  // enters the title path.
  EraseSpeechBox();
  heliTimer.stop();
  pilotoTimer.stop();
  heli->hide();
  ShowAllModeButtons();
  PanelImp->Cancel();
  model_->StartTitles();
  listSelFP->clear();
  ApplyState();
}

// The model changes level or picks a family from the pressed row; ApplyState redraws the lists.
void TForm3::ListPreFamMouseDown(int row) {
  model_->PressPreFam(row);
  ApplyState();
}

// Picking a title clears the old detail text, starts the stars on the map and blinks the new
// title.
void TForm3::ListTitClick(int row) {
  EraseSpeechBox();
  model_->PickTitleRow(row);
  listSelFP->clear();
  StartStars();
  ApplyState();
  StartBlink();
}

// Stores the text being blinked so ApplyState can tell when the model moves on to another title.
void TForm3::StartBlink() {
  blink_ = 0;
  blinkText_ = model_->PanelCarSel();
  PanelCarSel->setText(Q(blinkText_));
  TimerParpadeo.start();
}

// Odd ticks show the title, even ones blank it; after tick 9 it stays shown. That is five shows
// and four blanks over about 1.8 seconds.
void TForm3::TimerParpadeoTimer() {
  ++blink_;
  PanelCarSel->setText(blink_ % 2 == 1 ? Q(model_->PanelCarSel()) : QString());
  if (blink_ >= 9) {
    TimerParpadeo.stop();
    blink_ = 0;
    PanelCarSel->setText(Q(model_->PanelCarSel()));
  }
}

// The three detail buttons share this pattern: the model picks the detail, FillDetailList shows it
// with its marker, ApplyState updates the rest.
void TForm3::BotRequisitosClick() {
  model_->ShowRequirements();
  FillDetailList(model_->DetailLines(), model_->DetailMarker());
  ApplyState();
}

void TForm3::BotPuestoClick() {
  model_->ShowJobs();
  FillDetailList(model_->DetailLines(), model_->DetailMarker());
  ApplyState();
}

void TForm3::botAsigClick() {
  model_->ShowSubjects();
  FillDetailList(model_->DetailLines(), model_->DetailMarker());
  ApplyState();
}

bool TForm3::PrintSheet(const medio::Sheet& sheet, bool columns) {
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  lines.Set(0, sheet.title);
  int n = 0;
  for (const auto& l : sheet.lines) {
    if (n == catalog::PrintLines::kLastEntry) break;
    lines.Set(++n, l);
  }
  // The centres on the sheet are invented too: the sheet says so at its end.
  const std::string note = Raw(kIllustrativeLine);
  if (!catalog::IsBlank(note) && n + 2 <= catalog::PrintLines::kLastEntry) {
    lines.Set(++n, "");
    // The note is cut to 65 characters for the printed sheet.
    lines.Set(++n, catalog::Cut(note, 65));
  }
  bold.Clear();
  for (int b : sheet.bold) bold.Add(b);
  return hooks_.print(lines, n, columns, bold);
}

void TForm3::BotImprimirClick() {
  // On the title path the model either gives a sheet or none; none means the student must first
  // choose communities on the map.
  if (model_->TitlePath()) {
    const auto sheet = model_->TitleSheet();
    if (!sheet) {
      // Too long: the student picks communities on the map first.
      ApplyState();
      PanelImp->Begin();
      return;
    }
    // The preview uses Courier New, 8 points when the font is adjusted smaller, and bolds each
    // sheet line b at row b - 1, because the preview has no title row.
    FillDetailList(sheet->lines, 1001);
    listSelFP->setFont(QFont(QStringLiteral("Courier New"), ctx_.data.fontSizeAdjust < 0 ? 8 : 10));
    auto* delegate = static_cast<DetailDelegate*>(listSelFP->itemDelegate());
    for (int b : sheet->bold) delegate->boldRows.push_back(b - 1);
    ApplyState();
    PrintSheet(*sheet, true);
    return;
  }
  // On the places path a sheet is printed only when the model gives one; the view is refreshed
  // either way.
  if (const auto sheet = model_->PlacesSheet()) PrintSheet(*sheet, true);
  ApplyState();
}

void TForm3::BotAceptarClick(const std::vector<int>& communities) {
  // The model builds the sheet for the chosen communities; with no sheet only the view is
  // refreshed.
  const auto sheet = model_->AcceptCommunities(communities);
  if (!sheet) {
    ApplyState();
    return;
  }
  FillDetailList(sheet->lines, 1001);
  listSelFP->setFont(QFont(QStringLiteral("Courier New"), ctx_.data.fontSizeAdjust < 0 ? 8 : 10));
  auto* delegate = static_cast<DetailDelegate*>(listSelFP->itemDelegate());
  for (int b : sheet->bold) delegate->boldRows.push_back(b - 1);
  ApplyState();
  PrintSheet(*sheet, true);
}

// =================================================================== places

void TForm3::botLug2Click() {
  // Stops the helicopter and clears all star flags before the model enters the places path.
  EraseSpeechBox();
  heliTimer.stop();
  pilotoTimer.stop();
  heli->hide();
  ShowAllModeButtons();
  StopStars();
  ctx_.data.starHighlight.fill(false);
  model_->StartPlaces();
  ApplyState();
}

// The hover panel is hidden first so it does not cover the result of the click.
void TForm3::mapaClick(int region) {
  mapa->PanelMapa()->hide();
  const auto result = model_->ClickCommunity(region);
  // While the choice panel is open, a click only adds the community to the panel, with no
  // ApplyState, so the choice in progress stays as it is.
  if (result == medio::MedioModel::ClickResult::ChoiceAdded) {
    PanelImp->Pick(region, Q(catalog::TrimRight(catalog::Mid(ctx_.data.university.communities[region], 3, 55))));
    return;
  }
  ApplyState();
  // After a click that lists towns or provinces the place list starts with nothing selected.
  if (result == medio::MedioModel::ClickResult::Towns || result == medio::MedioModel::ClickResult::Provinces)
    ListSelLugFP->clearSelection();
}

// Comarca and Madrid clicks hide their map's hover panel, forward the region to the model and
// redraw.
void TForm3::mapacClick(int region) {
  mapac->PanelMapa()->hide();
  model_->ClickComarca(region);
  ApplyState();
}

void TForm3::listBarcelonaClick(int entry) {
  model_->ClickDistrict(entry);
  ApplyState();
}

void TForm3::BotCerrarClick() {
  model_->CloseDistricts();
  ApplyState();
}

void TForm3::mapamClick(int region) {
  mapam->PanelMapa()->hide();
  model_->ClickMadridRegion(region);
  ApplyState();
}

void TForm3::ListSelLugFPClick(int row) {
  // The model numbers place entries from 1, hence row + 1.
  model_->PickPlaceEntry(row + 1);
  ApplyState();
  // At the town step, an entry that produced no grid rows is deselected again; outside the
  // assistant, a visible grid takes the keyboard focus.
  if (model_->TownStep() && reja->rowCount() == 0) ListSelLugFP->clearSelection();
  if (!ctx_.data.inAssistant && reja->isVisible()) reja->setFocus();
}

void TForm3::BotTodoFPClick() {
  // Switches between levels in the model and clears the place list selection.
  model_->ToggleAllLevels();
  ApplyState();
  ListSelLugFP->clearSelection();
}

void TForm3::rejaDblClick(int row) {
  // The model returns the title opened by the double-click, or 0 when the row opens none, in which
  // case nothing changes.
  const int title = model_->GridDoubleClick(row);
  if (title == 0) return;
  mapa->PanelMapa()->hide();
  listSelFP->clear();
  StartStars();
  ApplyState();
  StartBlink();
}

// =================================================================== back and leaving

bool TForm3::EnterAtItem(int what, int item, int extra) {
  (void)extra;
  // Only a middle-level title request is handled; extra is not used. A title the model rejects
  // resets the view and returns false; success marks the screen as opened at an item so the back
  // button returns to the opener.
  if (static_cast<catalog::SearchOpen>(what) != catalog::SearchOpen::GmTitle) return false;
  questionnaire_ = false;
  firstVisit_ = false;
  HideQuestionnaire();
  StopHelicopter();
  StopStars();
  if (!model_->OpenTitle(item)) {
    model_->Reset();
    ApplyState();
    return false;
  }
  mapa->PanelMapa()->hide();
  listSelFP->clear();
  StartStars();
  ApplyState();
  StartBlink();
  openedAtItem_ = true;
  return true;
}

void TForm3::BotRetrocederFPClick() {
  // The first back after EnterAtItem returns to the screen that opened this one, if another screen
  // opened it.
  if (openedAtItem_) {
    openedAtItem_ = false;
    if (ctx_.nav.OpenedByAnother(this)) {
      StopStars();
      ctx_.nav.Back(this);
      return;
    }
  }
  degradeMapa2->show();
  // Opened at a title by another screen: from the title (its map, requirements, jobs or modules),
  // back there.
  const auto& shown = model_->Show();
  // Otherwise, from a title's detail view (no grid, no choice panel) on a screen opened by
  // another, back goes to the opener instead of up the model's levels.
  if (model_->TitlePath() && shown.detailButtons && !shown.grid && !shown.choicePanel &&
      ctx_.nav.OpenedByAnother(this)) {
    StopStars();
    TimerParpadeo.stop();
    ctx_.nav.ReturnToOpener(this);
    return;
  }
  // Read before Back, because Back changes what Show() reports.
  const bool titleView = model_->TitlePath() && model_->Show().map;
  model_->Back();
  // Stars stop when leaving a title view or when the new view has no map, and their flags are
  // cleared when there is no map.
  if (titleView || !model_->Show().map) StopStars();
  if (!model_->Show().map) ctx_.data.starHighlight.fill(false);
  ApplyState();
  // The mode buttons get their resting places back whenever the start view returns.
  if (model_->Show().modeButtons) ShowAllModeButtons();
}

void TForm3::botSalirClick() {
  // Stops every animation, resets the model and leaves through the navigator.
  heliTimer.stop();
  pilotoTimer.stop();
  heli->hide();
  EraseSpeechBox();
  StopStars();
  model_->Reset();
  ApplyState();
  ctx_.nav.Back(this);
}

void TForm3::closeEvent(QCloseEvent* event) {
  // Closing goes ahead only when the confirmExit hook agrees.
  if (hooks_.confirmExit()) event->accept();
  else event->ignore();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  // Moving over the background or the grid hides all three maps' hover panels; the event is then
  // passed on unchanged.
  if (event->type() == QEvent::MouseMove && (watched == degradeMapa2 || watched == reja->viewport())) {
    for (MapView* m : {mapa, mapac, mapam}) m->PanelMapa()->hide();
  }
  return QWidget::eventFilter(watched, event);
}

// =================================================================== the questionnaire

void TForm3::HideQuestionnaire() {
  // Hides every questionnaire control and stops its two timers; questionnaire_ and the flow's
  // stage are left as they are.
  for (QWidget* w : {static_cast<QWidget*>(ListGM), static_cast<QWidget*>(ListGM2), static_cast<QWidget*>(BitFleGMde),
                     static_cast<QWidget*>(BitFleGMiz), static_cast<QWidget*>(BotSalirCues),
                     static_cast<QWidget*>(BotImprimirCuesGM), static_cast<QWidget*>(LabAyuGM),
                     static_cast<QWidget*>(HeliPeque), static_cast<QWidget*>(ListPeque),
                     static_cast<QWidget*>(LabelPeque)})
    w->hide();
  TimerAyu.stop();
  TimerReduce.stop();
}

void TForm3::TimerAyuTimer() {
  // Each 100 ms tick moves the prompt 40 pixels left and widens it so its right edge stays at
  // kWidth - 80. From x 994 it stops after 18 ticks at x 274, width 670; the small helicopter
  // stays 85 pixels to its left.
  LabAyuGM->move(LabAyuGM->x() - 40, LabAyuGM->y());
  LabAyuGM->resize(std::max(10, kWidth - 80 - LabAyuGM->x()), LabAyuGM->height());
  HeliPeque->move(LabAyuGM->x() - 85, HeliPeque->y());
  LabAyuGM->show();
  HeliPeque->show();
  LabAyuGM->raise();
  if (LabAyuGM->x() < 300) TimerAyu.stop();
}

void TForm3::BitFleGMdeClick() {
  std::vector<int> selected;
  // In stage 2 the statements list holds the answers; otherwise the first list does.
  QListWidget* list = cues_->Stage() == 2 ? ListGM2 : ListGM;
  for (int r = 0; r < list->count(); ++r)
    if (list->item(r)->isSelected()) selected.push_back(r);
  const auto next = cues_->NextStep(selected);
  // The prompt is re-slid from the right edge only while it is visible; otherwise just its text
  // changes.
  auto slideIn = [this](const QString& text) {
    LabAyuGM->setText(text);
    if (LabAyuGM->isVisible()) {
      LabAyuGM->setGeometry(kWidth - 30, LabAyuGM->y(), 10, LabAyuGM->height());
      TimerAyu.start();
    }
  };
  switch (next) {
    case medio::GmQuestionnaireFlow::Next::Beep:
      // The flow refuses to move on, so only a beep is given.
      hooks_.beep();
      return;
    case medio::GmQuestionnaireFlow::Next::Skip:
      // Leaves the questionnaire for the places path.
      HideQuestionnaire();
      questionnaire_ = false;
      ctx_.data.startGMQuestionnaire = false;
      botLug2Click();
      return;
    case medio::GmQuestionnaireFlow::Next::Statements:
      // Moves to the statements list; the back arrow appears from this stage on.
      BitFleGMiz->show();
      slideIn(Text(164) + QLatin1Char(' ') + Text(165));
      ListGM2->clear();
      for (const auto& r : cues_->Rows()) ListGM2->addItem(Q(r));
      ListGM->hide();
      ListGM2->show();
      return;
    case medio::GmQuestionnaireFlow::Next::Titles:
      slideIn(Text(189));
      ListGM2->hide();
      ListGM->clear();
      // The results allow one selection, and the forward arrow is hidden: clicking a result picks
      // the title.
      ListGM->setSelectionMode(QAbstractItemView::SingleSelection);
      for (const auto& r : cues_->Rows()) ListGM->addItem(Q(r));
      ListGM->show();
      BitFleGMde->hide();
      return;
  }
}

void TForm3::BitFleGMizClick() {
  BotImprimirCuesGM->hide();
  // With a title picked, back returns to the results: the model is reset, the normal controls
  // hidden, the list restored to its full size (TimerReduce shrank it) and the prompt shown full
  // width.
  if (titlePicked_) {
    EraseSpeechBox();
    titlePicked_ = false;
    TimerReduce.stop();
    StopStars();
    model_->Reset();
    ApplyState();
    for (QWidget* w : {static_cast<QWidget*>(botTit2), static_cast<QWidget*>(botLug2), static_cast<QWidget*>(botSalir),
                       static_cast<QWidget*>(BotRetrocederFP), static_cast<QWidget*>(ListPeque),
                       static_cast<QWidget*>(LabelPeque)})
      w->hide();
    ListGM->setGeometry(kListGM);
    ListGM->show();
    BitFleGMiz->move(kListGM.right() - 150, kListGM.bottom() + 12);
    LabAyuGM->setText(Text(189));
    // 290 + 654 puts the prompt's right edge at kWidth - 80, where TimerAyuTimer would stop
    // growing it.
    LabAyuGM->setGeometry(290, kListGM.top() - 50, kWidth - 80 - 290, 34);
    return;
  }
  // The stage is read before BackStep, which changes it; again lists the rows to select again.
  const int stage = cues_->Stage();
  const std::vector<int> again = cues_->BackStep();
  // From the results back to the statements, with the earlier answers selected again; ListGM is
  // emptied.
  if (stage == 3) {
    ListGM->hide();
    ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
    ListGM->clear();
    ListGM2->show();
    for (int r = 0; r < ListGM2->count(); ++r) ListGM2->item(r)->setSelected(std::find(again.begin(), again.end(), r) != again.end());
    BitFleGMde->show();
    LabAyuGM->setText(Text(164) + QLatin1Char(' ') + Text(165));
  } else if (stage == 2) {
    // From the statements back to the first list, rebuilt from the flow's rows with the earlier
    // answers selected.
    BitFleGMiz->hide();
    ListGM2->hide();
    ListGM->clear();
    ListGM->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const auto& r : cues_->Rows()) ListGM->addItem(Q(r));
    for (int r = 0; r < ListGM->count(); ++r) ListGM->item(r)->setSelected(std::find(again.begin(), again.end(), r) != again.end());
    ListGM->show();
    BitFleGMde->show();
    LabAyuGM->setText(Text(163));
  }
}

void TForm3::ChooseFromQuestionnaire(int title) {
  // The model opens the title for the questionnaire; its name replaces the prompt at the bottom,
  // with the back arrow beside it.
  model_->ChooseTitle(title, true);
  // The title's name under the map view, where the prompts were; the back arrow beside it.
  TimerAyu.stop();
  LabAyuGM->setText(Q(model_->TitleText(title)));
  LabAyuGM->setGeometry(210, 705, 570, 36);
  LabAyuGM->show();
  BitFleGMiz->move(790, 703);
  listSelFP->clear();
  StartStars();
  ApplyState();
  StartBlink();
  BotRetrocederFP->hide();
}

void TForm3::ListGMClick(int row) {
  TimerAyu.stop();
  // Only a result row in stage 3 picks a title, and only once until the back arrow clears
  // titlePicked_; TitleAt returns 0 for rows that are not titles.
  if (cues_->Stage() != 3 || titlePicked_) return;
  const int title = cues_->TitleAt(row);
  if (title == 0) return;
  titlePicked_ = true;
  // The title view of the titles-first path, with the map.
  model_->StartTitles();
  BotImprimirCuesGM->show();
  HeliPeque->hide();
  ChooseFromQuestionnaire(title);
  // A copy of the results, shown when the shrink animation ends.
  ListPeque->clear();
  for (const auto& r : cues_->Rows()) ListPeque->addItem(Q(r));
  ListPeque->move(50, kMapPanel.bottom() + 60);
  LabelPeque->move(70, ListPeque->y() - 30);
  reduceStep_ = 0;
  TimerReduce.start();
}

void TForm3::TimerReduceTimer() {
  // Each tick reduceStep_ grows by 2 and the list moves down by it, losing 1.5 times it in width
  // and once in height. The list's top goes 170 + k(k + 1) after k ticks; ListPeque's top is 419,
  // so it stops after 16 ticks, at 442.
  reduceStep_ += 2;
  const int s = reduceStep_;
  ListGM->setGeometry(ListGM->x(), ListGM->y() + s, std::max(40, ListGM->width() - (s + s / 2)), std::max(20, ListGM->height() - s));
  ListGM->raise();
  if (ListPeque->y() >= ListGM->y()) return;
  TimerReduce.stop();
  reduceStep_ = 0;
  ListGM->hide();
  ListPeque->show();
  LabelPeque->show();
  ListPeque->raise();
  LabelPeque->raise();
  // ListGM is reset to the results' rectangle, 34 pixels taller, while hidden.
  ListGM->setGeometry(ListGM2->x(), ListGM2->y(), ListGM2->width(), ListGM2->height() + 34);
}

void TForm3::ListPequeClick(int row) {
  // The print button hides until onTitleCentres shows it again for the new title; rows with no
  // title (0) or out of range are ignored.
  BotImprimirCuesGM->hide();
  reja->ClearRows();
  const int title = row >= 0 && row < static_cast<int>(cues_->TitleOfRow().size()) ? cues_->TitleOfRow()[static_cast<size_t>(row)] : 0;
  if (title == 0) return;
  ChooseFromQuestionnaire(title);
}

void TForm3::BotImprimirCuesGMClick() {
  std::optional<QString> name;
  // Asks again while the name is blank; a cancelled prompt ends without printing.
  do {
    name = hooks_.askName(Text(339));
    if (!name) return;
  } while (name->trimmed().isEmpty());
  // The trimmed name, cut to 45 characters, becomes the sheet header and is kept in the shared
  // data.
  const std::string header = catalog::Cut(catalog::ToCp1252(name->trimmed()), 45);
  ctx_.data.studentHeader = header;
  const medio::Sheet sheet = cues_->SheetFor(header);
  // The questionnaire sheet uses its own print buffer, printLines2, with the same line and note
  // rules as PrintSheet, and prints without columns.
  catalog::PrintLines& lines = ctx_.data.sheets.printLines2;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  lines.Set(0, sheet.title);
  int n = 0;
  for (const auto& l : sheet.lines) {
    if (n == catalog::PrintLines::kLastEntry) break;
    lines.Set(++n, l);
  }
  const std::string note = Raw(kIllustrativeLine);
  if (!catalog::IsBlank(note) && n + 2 <= catalog::PrintLines::kLastEntry) {
    lines.Set(++n, "");
    lines.Set(++n, catalog::Cut(note, 65));
  }
  bold.Clear();
  for (int b : sheet.bold) bold.Add(b);
  hooks_.print(lines, n, false, bold);
}

void TForm3::BotSalirCuesClick() {
  // Leaving clears the questionnaire flags and the student header, then goes to the assistant if
  // inside it, else to the ESO itineraries screen if there is one, else back.
  ctx_.data.startGMQuestionnaire = false;
  ctx_.data.studentHeader.clear();
  questionnaire_ = false;
  titlePicked_ = false;
  HideQuestionnaire();
  StopStars();
  TimerParpadeo.stop();
  model_->Reset();
  ApplyState();
  if (ctx_.data.inAssistant && ctx_.nav.Has(ScreenId::Assistant)) ctx_.nav.Show(ScreenId::Assistant, this);
  else if (ctx_.nav.Has(ScreenId::EsoItineraries)) ctx_.nav.Show(ScreenId::EsoItineraries, this);
  else ctx_.nav.Back(this);
}
