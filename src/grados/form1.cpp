/*
 * The degree screen: it builds its widgets once, reads the shared university data, and copies into
 * its widgets the lists that the grados list functions compute. From the topic menu, control takes
 * one of two paths. The degree browser (branch list, branch grid or one of four tree views) ends
 * in SelectDegree. The community map leads to a community's universities and then a university's
 * degrees. The detail buttons then fill the detail area. View flags shared by the handlers
 * (UniversityView, FromDegreeList, DoublesView, PickedFromUniversity, ArtsView, MastersView,
 * PrintCollect) decide what each click and each back button does, so handlers set them before
 * calling one another.
 */
#include "grados/form1.h"

#include "catalog/search_index.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QListWidget>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QTreeWidget>

#include "MapaEstrellas/form7.h"
#include "catalog/common_lines.h"
#include "catalog/cp1252.h"
#include "catalog/data_error.h"
#include "catalog/sprite_pack.h"
#include "catalog/text_functions.h"
#include "hintU/mon_hint.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/exit_paths.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterDegreeImages() { Q_INIT_RESOURCE(images); }

using catalog::FromCp1252;

namespace {

using kit::Arial;
using kit::SetBackground;
using kit::Q;
using kit::TiledPanel;

// ---------------------------------------------------------------- layout and colours

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Added to the design tops that BuildControls stores, so PlaceDetailArea(kBrowserShift) and
// PlaceDetailArea(0) switch between two fixed positions instead of adding up.
constexpr int kBrowserShift = 60;  // the detail area moves down by this much in the browser

// Seven menu buttons at a 50-pixel pitch plus margins. The last button, index 6, starts at 12 + 6
// * 50 = 312 and ends at 352, which leaves 10 pixels inside the 362-pixel height.
const QRect kPanelMenu(64, 92, 300, 7 * 50 + 12);
// Left: the menu, the browser or the map; right: the detail area. The star map window covers the
// top right corner (x 743 on), beside the detail buttons.
const QRect kPanelTree(36, 60, 424, 644);
// The map panel and the community list share the same top-left corner. mapaClick hides the map and
// shows the list in its place, and the back buttons swap them back.
const QRect kPanelEstrellas(36, 70, 424, 300);
const QRect kListComunidad(36, 70, 424, 620);
// Title bar (150..180), subtitle bar (182..206) and detail panel (208..638) stack 2 pixels apart.
// PlaceDetailArea moves all three by the same offset, so the gaps never change.
const QRect kPanelSelTit(470, 150, 530, 30);
const QRect kPanelCarSel(470, 182, 530, 24);
const QRect kPanelSel(470, 208, 530, 430);
// Left edge of the two columns of detail buttons. Column 1 starts at 470 + 130 + 6 = 606.
constexpr int kDetailLeft = 470;
constexpr int kDetailButtonWidth = 130;
constexpr int kDetailButtonHeight = 30;

// kSand is the background of the screen and its lists. kPeach is the background of the raised
// panels and of a selected GridNotas row.
const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kMaroon(128, 0, 0);
const QColor kHeadingRed(231, 90, 94);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// Frames of an image list strip from the resources, or plain stand-ins when it is not there.
std::vector<QPixmap> LoadImageList(const QString& resource, int size, int count) {
  // The resources are registered before every read, so the :/img paths resolve no matter which
  // screen loads a strip first.
  RegisterDegreeImages();
  return kit::LoadImageStrip(resource, size, size, count);
}

// ---------------------------------------------------------------- owner-drawn lists

// Listramas: 40-pixel rows, the branch icon at 10 pixels, the text at 65 pixels and 10 down.
class BranchDelegate : public QStyledItemDelegate {
 public:
  // icons_ is held by reference. The vector is a member of the form, which is loaded before
  // BuildControls creates this delegate and outlives the list that owns it.
  BranchDelegate(const std::vector<QPixmap>& icons, QObject* parent) : QStyledItemDelegate(parent), icons_(icons) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Every row is 40 pixels high, the size of the branch strip's frames, so each icon fills its
    // row.
    return {option.rect.width(), 40};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    // A frame number past the end of the loaded strip is skipped and not drawn, so a short strip
    // only loses icons.
    const int image = grados::BranchImage(index.row());
    if (image < static_cast<int>(icons_.size())) p->drawPixmap(option.rect.left() + 10, option.rect.top(), icons_[static_cast<size_t>(image)]);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->setFont(option.font);
    p->drawText(option.rect.adjusted(65, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  }

 private:
  const std::vector<QPixmap>& icons_;
};

// listgrados: column 1 blue with a yellow bold "+"; headings white bold on the heading colour;
// degree rows with the list bullet at 2 pixels and the name at 20.
class DegreeGridDelegate : public QStyledItemDelegate {
 public:
  DegreeGridDelegate(const TForm1* form, const std::vector<QPixmap>& icons, QObject* parent)
      : QStyledItemDelegate(parent), form_(form), icons_(icons) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    // Rows at 400 or beyond are never read from HeaderRow and draw as degree rows.
    const bool heading = row >= 0 && row < 400 && form_->HeaderRow[static_cast<size_t>(row)];
    const QString text = index.data().toString();
    QFont font = option.font;
    // Column 1 is painted blue on every row, headings included, because this branch returns before
    // the heading check. An empty mark gives a plain blue cell.
    if (index.column() == 1) {
      p->fillRect(option.rect, kBlue);
      font.setBold(true);
      p->setFont(font);
      p->setPen(Qt::yellow);
      p->drawText(option.rect, Qt::AlignCenter, text);
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    if (heading) {
      p->fillRect(option.rect, kHeadingRed);
      font.setBold(true);
      p->setFont(font);
      p->setPen(Qt::white);
      p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
      return;
    }
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    // Frame 3 of the degree strip is the list bullet. It is centred for 16 pixels, so in a
    // 20-pixel row it sits 2 pixels down.
    if (icons_.size() > 3)
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + (option.rect.height() - 16) / 2, icons_[3]);
    p->setFont(font);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    p->drawText(option.rect.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  const TForm1* form_;
  const std::vector<QPixmap>& icons_;
};

// GridNotas: "-" cells maroon bold; "<" cells the bullet at 2 and the text (without "<") at 20.
class NotesDelegate : public QStyledItemDelegate {
 public:
  NotesDelegate(const std::vector<QPixmap>& icons, QObject* parent) : QStyledItemDelegate(parent), icons_(icons) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    // Selection shows only as the peach fill. The text keeps its own colour.
    p->fillRect(option.rect, selected ? kPeach : kSand);
    QString text = index.data().toString();
    QFont font = option.font;
    p->setPen(Qt::black);
    int left = 2;
    // The title row, the marks-free headings "- community" from UniversitiesOfDegree and any other
    // dash line keep their dash. Place and degree lines lose their leading "<" and are drawn after
    // the bullet instead.
    if (text.startsWith(QLatin1Char('-'))) {
      font.setBold(true);
      p->setPen(kMaroon);
    } else if (text.startsWith(QLatin1Char('<'))) {
      if (icons_.size() > 3)
        p->drawPixmap(option.rect.left() + 2, option.rect.top() + (option.rect.height() - 16) / 2, icons_[3]);
      text = text.mid(1);
      left = 20;
    }
    p->setFont(font);
    p->drawText(option.rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  const std::vector<QPixmap>& icons_;
};

// ListComunidad: "-" rows white on the heading colour; in the university view the map pin at 2
// and the text at 20.
class CommunityDelegate : public QStyledItemDelegate {
 public:
  CommunityDelegate(const TForm1* form, const std::vector<QPixmap>& icons, QObject* parent)
      : QStyledItemDelegate(parent), form_(form), icons_(icons) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QString text = index.data().toString();
    p->setFont(option.font);
    // Dash rows are drawn as headings in every view that fills this list, whatever UniversityView
    // says.
    if (text.startsWith(QLatin1Char('-'))) {
      p->fillRect(option.rect, kHeadingRed);
      p->setPen(Qt::white);
      p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
      return;
    }
    p->fillRect(option.rect, selected ? option.palette.highlight().color() : kSand);
    p->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
    int left = 2;
    // The pin (frame 5) is drawn only while UniversityView is set. BotMenuGradosClick sets it too,
    // so the list drawn from the browser path also carries pins.
    if (form_->UniversityView && icons_.size() > 5) {
      p->drawPixmap(option.rect.left() + 2, option.rect.top() + (option.rect.height() - 16) / 2, icons_[5]);
      left = 20;
    }
    p->drawText(option.rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }

 private:
  const TForm1* form_;
  const std::vector<QPixmap>& icons_;
};

// Tree: a node that is not at level 1 and has children is blue; the others navy, red under the
// pointer; the selected node white.
class TreeDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Any child counts as level 1 and only top-level nodes as 0. So blue means a top-level node
    // with children, such as a group heading "name (count)" in the group view, while its degrees
    // are navy.
    const int level = index.parent().isValid() ? 1 : 0;
    const bool hasChildren = index.model()->rowCount(index) > 0;
    QColor ink = (level != 1 && hasChildren) ? kBlue : kNavy;
    // Hover red wins over both blue and navy. The selected text stays white because
    // HighlightedText is set separately.
    if (option->state & QStyle::State_MouseOver) ink = kRed;
    option->palette.setColor(QPalette::Text, ink);
    option->palette.setColor(QPalette::HighlightedText, Qt::white);
  }
};

// Per-item data of Tree: the degree (0 for headings), the icon shown when the item is not current,
// and the icon shown when it is. currentItemChanged copies one or the other into DecorationRole.
constexpr int kDegreeRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;

}  // namespace

// =================================================================== creation

TForm1::TForm1(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), u_(&ctx.data.university) {
  // The grados builders take raw Windows-1252 text lines. text_ hands them the language table's
  // Raw lines, not converted screen strings.
  text_ = [this](int line) { return Raw(line); };
  // The default print hook is installed only when the caller gave none. It returns false when the
  // printer dialog is declined, before anything is printed.
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, fixedPitch, fontSize, bold);
    };
  }
  if (!hooks_.openUrl) hooks_.openUrl = [](const QString& url) { return platform::ShellOpen(url); };
  if (!hooks_.confirmExit) hooks_.confirmExit = [this] { return ConfirmExitFromScreen(ctx_, this); };

  // 1-2. Place and size, frame strips, pictures.
  setFixedSize(kWidth, kHeight);
  // Same place as every other screen, so switching screens does not move the window.
  kit::PlaceScreen(this);  // the same place as every other screen
  // Frames used from the degree strip: 0 and 2 are selected tree icons, 1 is a degree node, 3 the
  // list bullet, 4 a heading node and 5 the map pin.
  ImageListRamas = LoadImageList(QStringLiteral(":/img/branches.png"), 40, 7);
  ImageList1 = LoadImageList(QStringLiteral(":/img/degree_list.png"), 16, 6);
  // The strips must be loaded first, because the delegates built here hold references to them and
  // FillTree indexes frames 1 and 4.
  BuildControls();

  // 3. Captions, colours, the language folder's files, the title of the degree table.
  ApplyCaptions();
  // LoadData runs after the captions and before UpdateMenuAvailability. UpdateMenuAvailability
  // records each button's current tooltip as its own hint, so the captions must be in place first.
  LoadData();
  UpdateMenuAvailability();
}

TForm1::~TForm1() = default;

std::string TForm1::Raw(int line) const { return ctx_.data.texts.Raw(line); }

// May be null when the program has no star map screen. Every caller in this file checks before
// use.
TForm7* TForm1::StarMap() const { return ctx_.nav.As<TForm7>(ScreenId::StarMap); }

void TForm1::LoadSharedData(AppContext& ctx) {
  catalog::UniversityData& u = ctx.data.university;
  // The flag is set before anything is read. A DataError or an aborted start still leaves it set,
  // so the data is read at most once per context and never retried.
  if (u.loaded) return;
  u.loaded = true;
  catalog::Readers& readers = ctx.data.readers;
  try {
    catalog::LoadLanguageFiles(readers, ctx.data.dataRoot + ctx.data.languageFolder, u);
    u.degrees.Set(0, ctx.data.texts.Raw(48));
    // 5. A missing list file ends the start-up: the root files are not read then.
    if (ctx.data.abortStart) return;
    // 6. The data root's files.
    catalog::LoadRootFiles(readers, ctx.data.dataRoot, u);
  } catch (const catalog::DataError& e) {
    // The rest of the loading is skipped; the screen works with what was read.
    ctx.reporter.Error(e.message());
  }
}

void TForm1::LoadData() {
  LoadSharedData(ctx_);
  if (TForm7* stars = StarMap())
    stars->SetCommunityNames([this](int c) { return catalog::Mid(u_->communities[c], 3, 53); });
}

void TForm1::BuildControls() {
  setPalette(QPalette(kSand));
  setAutoFillBackground(true);
  const int fontAdjust = ctx_.data.fontSizeAdjust;
  const QFont text10 = Arial(10 + fontAdjust);

  // The floor covers the whole window. Its event filter and mouse tracking let any pointer move
  // outside the menus close the sub-menus in eventFilter.
  Panelinicio = new TiledPanel(ctx_.data.floorTile.Get(), this);
  Panelinicio->setObjectName(QStringLiteral("Panelinicio"));
  Panelinicio->setGeometry(0, 0, kWidth, kHeight);
  Panelinicio->setMouseTracking(true);
  Panelinicio->installEventFilter(this);

  // Frame strips: top, left and right.
  const auto bands = kit::MakeFrameBands(Panelinicio, kWidth, kHeight, 50, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  // Mouse tracking on every button lets Enter and MouseMove reach the event filter without a
  // pressed button, which the hover-opened sub-menus rely on.
  auto button = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(text10);
    b->setCursor(Qt::PointingHandCursor);
    b->setMouseTracking(true);
    return b;
  };
  // Every panel starts hidden. Each view shows the panels it needs.
  auto panel = [&](const char* name, const QRect& geometry) {
    auto* f = new QFrame(Panelinicio);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    SetBackground(f, kPeach);
    f->setMouseTracking(true);
    f->hide();
    return f;
  };

  // Topic menu and its two sub-menus.
  PanelMenu = panel("PanelMenu", kPanelMenu);
  QPushButton** menu[] = {&BotMenuGrados, &BotMenuUni, &BotMenuDobles, &BotMenuInfo, &BotMenuArtes, &BotMenuDepor, &BotMenuRetro};
  const char* menuNames[] = {"BotMenuGrados", "BotMenuUni", "BotMenuDobles", "BotMenuInfo", "BotMenuArtes", "BotMenuDepor", "BotMenuRetro"};
  for (int i = 0; i < 7; ++i) {
    *menu[i] = button(PanelMenu, menuNames[i], QRect(12, 12 + i * 50, kPanelMenu.width() - 24, 40));
    (*menu[i])->installEventFilter(this);
  }
  // Five buttons at a 46-pixel pitch: 5 * 46 + 12 = 242 high. Its position is set again by
  // placeBeside each time it opens.
  PanelMenu2 = panel("PanelMenu2", QRect(kPanelMenu.right() + 1, 0, 280, 5 * 46 + 12));
  // The filter on the sub-menu keeps it open while the pointer is over it and hides the other
  // sub-menu.
  PanelMenu2->installEventFilter(this);
  QPushButton** info[] = {&BotMaster, &botinfo1, &ButEstadisticas, &botinfo2, &botinfo3};
  const char* infoNames[] = {"BotMaster", "botinfo1", "ButEstadisticas", "botinfo2", "botinfo3"};
  for (int i = 0; i < 5; ++i) *info[i] = button(PanelMenu2, infoNames[i], QRect(10, 10 + i * 46, 260, 38));
  PanelMenu4 = panel("PanelMenu4", QRect(kPanelMenu.right() + 1, 0, 280, 4 * 46 + 12));
  PanelMenu4->installEventFilter(this);
  QPushButton** arts[] = {&BotArtesPlas, &BotMusica, &BotDanza, &BotDramatico};
  const char* artNames[] = {"BotArtesPlas", "BotMusica", "BotDanza", "BotDramatico"};
  for (int i = 0; i < 4; ++i) *arts[i] = button(PanelMenu4, artNames[i], QRect(10, 10 + i * 46, 260, 38));

  connect(BotMenuGrados, &QPushButton::clicked, this, &TForm1::BotMenuGradosClick);
  connect(BotMenuUni, &QPushButton::clicked, this, &TForm1::BotMenuUniClick);
  connect(BotMenuRetro, &QPushButton::clicked, this, &TForm1::BotMenuRetroClick);
  connect(ButEstadisticas, &QPushButton::clicked, this, [this] {
    if (ctx_.nav.Has(ScreenId::DegreeStatistics)) ctx_.nav.Show(ScreenId::DegreeStatistics, this);
  });
  // OpenInformationEntry(int) is invoked by name only when the bridges screen declares it. The
  // screen is shown either way, so a build without that method still switches screens.
  auto bridges = [this](int entry) {
    QWidget* screen = ctx_.nav.Get(ScreenId::Bridges);
    if (!screen) return;
    if (screen->metaObject()->indexOfMethod("OpenInformationEntry(int)") >= 0)
      QMetaObject::invokeMethod(screen, "OpenInformationEntry", Qt::DirectConnection, Q_ARG(int, entry));
    ctx_.nav.Show(ScreenId::Bridges, this);
  };
  connect(botinfo2, &QPushButton::clicked, this, [bridges] { bridges(0); });
  connect(botinfo3, &QPushButton::clicked, this, [bridges] { bridges(2); });

  // Degree browser.
  PanelTree = panel("PanelTree", kPanelTree);
  Labelgrados = new QLabel(PanelTree);
  Labelgrados->setObjectName(QStringLiteral("Labelgrados"));
  Labelgrados->setGeometry(8, 6, kPanelTree.width() - 16, 26);
  Labelgrados->setFont(Arial(12 + fontAdjust, true));
  Labelgrados->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
  ComboAgru = new QComboBox(PanelTree);
  ComboAgru->setObjectName(QStringLiteral("ComboAgru"));
  ComboAgru->setGeometry(8, 36, kPanelTree.width() - 16, 26);
  ComboAgru->setFont(text10);
  ComboAgru->setCursor(Qt::PointingHandCursor);
  // The list area starts at 68, below the combo (36 + 26 = 62). It is 644 - 68 - 46 = 530 high,
  // leaving room for ButtonRetroN at 604. The branch list, the grid and the tree share it, and one
  // is shown at a time.
  const QRect listArea(8, 68, kPanelTree.width() - 16, kPanelTree.height() - 68 - 46);
  Listramas = new QListWidget(PanelTree);
  Listramas->setObjectName(QStringLiteral("Listramas"));
  Listramas->setGeometry(listArea);
  Listramas->setItemDelegate(new BranchDelegate(ImageListRamas, Listramas));
  Listramas->setFont(Arial(11 + fontAdjust, true));
  Listramas->setCursor(Qt::PointingHandCursor);
  listgrados = new QTableWidget(PanelTree);
  listgrados->setObjectName(QStringLiteral("listgrados"));
  listgrados->setGeometry(listArea);
  listgrados->setColumnCount(2);
  listgrados->horizontalHeader()->hide();
  listgrados->verticalHeader()->hide();
  // 375 + 12 = 387 pixels of columns inside the 408-pixel grid leaves room for the vertical scroll
  // bar.
  listgrados->setColumnWidth(0, 375);
  listgrados->setColumnWidth(1, 12);
  listgrados->setShowGrid(false);
  listgrados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listgrados->setSelectionBehavior(QAbstractItemView::SelectRows);
  listgrados->setSelectionMode(QAbstractItemView::SingleSelection);
  listgrados->setEditTriggers(QAbstractItemView::NoEditTriggers);
  listgrados->setItemDelegate(new DegreeGridDelegate(this, ImageList1, listgrados));
  listgrados->verticalHeader()->setDefaultSectionSize(20);
  listgrados->setMouseTracking(true);
  // Mouse moves over the grid arrive at its viewport, not the table, so the filter goes there to
  // drive ListgradosHover.
  listgrados->viewport()->installEventFilter(this);
  Tree = new QTreeWidget(PanelTree);
  Tree->setObjectName(QStringLiteral("Tree"));
  Tree->setGeometry(listArea);
  Tree->setHeaderHidden(true);
  Tree->setFont(Arial(9 + fontAdjust));
  Tree->setItemDelegate(new TreeDelegate(Tree));
  Tree->setMouseTracking(true);
  Tree->setIconSize(QSize(16, 16));
  ButtonRetroN = button(PanelTree, "ButtonRetroN", QRect(8, kPanelTree.height() - 40, 160, 32));
  for (QWidget* w : {static_cast<QWidget*>(Listramas), static_cast<QWidget*>(listgrados), static_cast<QWidget*>(Tree)}) {
    SetBackground(w, kSand);
    // The loop sets the fonts again: the tree gets 9 points, Listramas keeps its bold 11 and the
    // grid gets text10.
    w->setFont(w == Tree ? Arial(9 + fontAdjust) : w == Listramas ? w->font() : text10);
  }
  // activated fires only on a user choice. BotMenuGradosClick also blocks the combo's signals
  // while refilling it.
  connect(ComboAgru, &QComboBox::activated, this, &TForm1::ComboAgruChange);
  connect(ButtonRetroN, &QPushButton::clicked, this, [this] {
    // A screen that opened this one at an item gets control back first. Only otherwise does the
    // browser step back.
    if (!BackToOpener()) ButtonRetroNClick();
  });
  connect(Listramas, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListramasClick(Listramas->row(item)); });
  connect(listgrados, &QTableWidget::cellClicked, this, [this](int row, int) { listgradosMouseUp(row); });
  connect(Tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { TreeClick(item); });
  connect(Tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) { TreeDblClick(item); });
  connect(Tree, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* now, QTreeWidgetItem* before) {
    if (before) before->setData(0, Qt::DecorationRole, before->data(0, kImageRole));
    // Swapping DecorationRole between the two stored icons shows the selected icon only on the
    // current item.
    if (now) now->setData(0, Qt::DecorationRole, now->data(0, kSelectedImageRole));
  });

  // Map of communities and a community's universities.
  PanelEstrellas = panel("PanelEstrellas", kPanelEstrellas);
  mapa = new MapView(ctx_.data, catalog::MapId::Communities, PanelEstrellas);
  mapa->setObjectName(QStringLiteral("mapa"));
  const QSize mapSize = mapa->sizeHint();
  // The map is centred in its panel at its own preferred size.
  mapa->setGeometry((kPanelEstrellas.width() - mapSize.width()) / 2, (kPanelEstrellas.height() - mapSize.height()) / 2,
                    mapSize.width(), mapSize.height());
  // The map's hover panel is reparented onto the floor so it is not clipped by PanelEstrellas.
  // eventFilter hides it when the pointer reaches the floor itself.
  mapa->PanelMapa()->setParent(Panelinicio);
  mapa->PanelMapa()->hide();
  // The hover label is placed relative to the floor: panel corner plus map position, 20 pixels
  // lower.
  mapa->SetHoverLabelOffset(kPanelEstrellas.topLeft() + mapa->pos() + QPoint(0, 20));
  mapa->SetRegionNames([this](int c) { return catalog::Mid(u_->communities[c], 3, 53); });
  connect(mapa, &MapView::RegionClicked, this, &TForm1::mapaClick);
  ListComunidad = new QListWidget(Panelinicio);
  ListComunidad->setObjectName(QStringLiteral("ListComunidad"));
  ListComunidad->setGeometry(kListComunidad);
  ListComunidad->setItemDelegate(new CommunityDelegate(this, ImageList1, ListComunidad));
  ListComunidad->setFont(text10);
  SetBackground(ListComunidad, kSand);
  ListComunidad->hide();
  connect(ListComunidad, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListComunidadClick(ListComunidad->row(item)); });

  // Detail area: title and subtitle bars, and the panel with its lists.
  PanelSelTit = new QLabel(Panelinicio);
  PanelSelTit->setObjectName(QStringLiteral("PanelSelTit"));
  PanelSelTit->setGeometry(kPanelSelTit);
  PanelSelTit->setFont(Arial(11 + fontAdjust, true));
  PanelSelTit->setAlignment(Qt::AlignCenter);
  PanelSelTit->setFrameShape(QFrame::Panel);
  SetBackground(PanelSelTit, kPeach, kMaroon);
  PanelCarSel = new QLabel(Panelinicio);
  PanelCarSel->setObjectName(QStringLiteral("PanelCarSel"));
  PanelCarSel->setGeometry(kPanelCarSel);
  PanelCarSel->setFont(text10);
  PanelCarSel->setAlignment(Qt::AlignCenter);
  SetBackground(PanelCarSel, kPeach, kMaroon);
  PanelSel = panel("PanelSel", kPanelSel);
  SetBackground(PanelSel, kPeach, kMaroon);
  for (QWidget* w : {static_cast<QWidget*>(PanelSelTit), static_cast<QWidget*>(PanelCarSel)}) w->hide();
  // Tops are stored once, so PlaceDetailArea(60) called twice still leaves PanelSel at 208 + 60 =
  // 268, not 328.
  designTopSelTit_ = kPanelSelTit.top();
  designTopCarSel_ = kPanelCarSel.top();
  designTopSel_ = kPanelSel.top();
  // Inset 3 pixels so the lists sit inside the raised frame of PanelSel.
  const QRect inner(3, 3, kPanelSel.width() - 6, kPanelSel.height() - 6);
  ListSel = new QListWidget(PanelSel);
  ListSel->setObjectName(QStringLiteral("ListSel"));
  listSel2 = new QListWidget(PanelSel);
  listSel2->setObjectName(QStringLiteral("listSel2"));
  for (QListWidget* l : {ListSel, listSel2}) {
    l->setGeometry(inner);
    l->setFont(text10);
    // These two lists only show text, so rows cannot be selected.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    SetBackground(l, kSand);
    l->hide();
  }
  ListSel->setToolTip(QStringLiteral("Clic~Clic - ") + Text(173));
  GridNotas = new QTableWidget(PanelSel);
  GridNotas->setObjectName(QStringLiteral("GridNotas"));
  GridNotas->setGeometry(inner);
  GridNotas->setColumnCount(2);
  GridNotas->horizontalHeader()->hide();
  GridNotas->verticalHeader()->hide();
  GridNotas->setColumnWidth(0, 360);
  GridNotas->setColumnWidth(1, 60);
  GridNotas->setShowGrid(false);
  GridNotas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridNotas->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridNotas->setSelectionMode(QAbstractItemView::SingleSelection);
  GridNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridNotas->verticalHeader()->setDefaultSectionSize(20);
  // Scrolling moves by whole rows, so the heading that StarMapClick puts at the top is shown
  // whole.
  GridNotas->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  GridNotas->setItemDelegate(new NotesDelegate(ImageList1, GridNotas));
  GridNotas->setFont(text10);
  SetBackground(GridNotas, kSand);
  GridNotas->hide();
  connect(GridNotas, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GridNotasDblClick(row); });
  RichSalidas = new QTextEdit(PanelSel);
  RichSalidas->setObjectName(QStringLiteral("RichSalidas"));
  RichSalidas->setGeometry(inner);
  RichSalidas->setReadOnly(true);
  // The scroll bar is always shown, so the text width does not jump when a long profile needs
  // scrolling.
  RichSalidas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetBackground(RichSalidas, QColor(Qt::white));
  RichSalidas->hide();

  // Detail buttons above the detail area (two columns), and the buttons below it.
  QPushButton** details[] = {&BotUni, &BotReq, &BotSal, &BotDoblesCar, &BotPonde, &BotCorte, &BotImprimirN};
  const char* detailNames[] = {"BotUni", "BotReq", "BotSal", "BotDoblesCar", "BotPonde", "BotCorte", "BotImprimirN"};
  for (int i = 0; i < 7; ++i) {
    // Buttons 0..3 fill column 0 and 4..6 fill column 1. For example BotCorte (5) sits at x 470 +
    // 136 = 606, y 60 + 34 = 94.
    const int column = i / 4, row = i % 4;
    *details[i] = button(Panelinicio, detailNames[i],
                         QRect(kDetailLeft + column * (kDetailButtonWidth + 6), 60 + row * (kDetailButtonHeight + 4),
                               kDetailButtonWidth, kDetailButtonHeight));
    (*details[i])->hide();
  }
  // BotIntUni spans both columns: 2 * 130 + 6 = 266 wide.
  BotIntUni = button(Panelinicio, "BotIntUni", QRect(kDetailLeft, 100, 2 * kDetailButtonWidth + 6, 34));
  BotIntUni->hide();
  BotRetroceder = button(Panelinicio, "BotRetroceder", QRect(kDetailLeft, 712, 150, 34));
  // kPanelSel.right() is 999, so this 150-pixel button runs from 850 to 999 and lines up with the
  // panel's right edge.
  BotImprimir = button(Panelinicio, "BotImprimir", QRect(kPanelSel.right() - 149, 712, 150, 34));
  BotRetroceder->hide();
  BotImprimir->hide();
  connect(BotUni, &QPushButton::clicked, this, [this] {
    // Cleared first so that BotUniClick lists the universities of the degree, not the double
    // degrees.
    DoublesView = false;
    BotUniClick();
  });
  connect(BotReq, &QPushButton::clicked, this, &TForm1::BotReqClick);
  connect(BotSal, &QPushButton::clicked, this, &TForm1::BotSalClick);
  connect(BotImprimirN, &QPushButton::clicked, this, &TForm1::BotImprimirNClick);
  connect(BotImprimir, &QPushButton::clicked, this, &TForm1::BotImprimirClick);
  connect(BotRetroceder, &QPushButton::clicked, this, &TForm1::BotRetrocederPressed);
  connect(BotIntUni, &QPushButton::clicked, this, &TForm1::BotIntUniMouseUp);
  connect(BotCorte, &QPushButton::clicked, this, &TForm1::BotCorteMouseUp);
  connect(BotPonde, &QPushButton::clicked, this, &TForm1::BotPondeMouseUp);

  // Star map clicks scroll the university grid or refill the double degrees. They are connected
  // only when the star map screen exists.
  if (TForm7* stars = StarMap()) connect(stars, &TForm7::CommunityClicked, this, &TForm1::StarMapClick);
  BuildStudyControls();
  PanelMenu->show();
}

void TForm1::ApplyCaptions() {
  setWindowTitle(Text(338));
  // The three back buttons share one caption, and the two print buttons share another.
  for (QPushButton* b : {BotRetroceder, BotMenuRetro, ButtonRetroN}) b->setText(Text(82));
  for (QPushButton* b : {BotImprimir, BotImprimirN}) b->setText(Text(36));
  BotMenuGrados->setText(Text(523));
  BotMenuUni->setText(Text(503));
  BotMenuDobles->setText(Text(242));
  BotDoblesCar->setText(Text(242));
  BotMenuInfo->setText(Text(79));
  BotMenuArtes->setText(Text(524));
  BotMenuDepor->setText(Text(300));
  BotArtesPlas->setText(Text(525));
  BotMusica->setText(Text(526));
  BotDanza->setText(Text(527));
  BotDramatico->setText(Text(528));
  BotUni->setText(Text(276));
  BotReq->setText(Text(277));
  BotSal->setText(Text(311));
  BotPonde->setText(Text(719));
  BotCorte->setText(Text(296));
  BotMaster->setText(Text(551));
  botinfo1->setText(Text(553));
  ButEstadisticas->setText(Text(227));
  botinfo2->setText(Text(111) + QStringLiteral("  ") + Text(178));
  botinfo3->setText(Text(346) + QStringLiteral("  ") + Text(347));
  BotIntUni->setText(Text(173));
  BotIntUni->setToolTip(Text(174));
  ComboAgru->setPlaceholderText(Text(373));
  // The title bar starts empty. Each view writes it when it opens.
  PanelSelTit->clear();
  ApplyStudyCaptions();
}

// The entries that lead to other screens are enabled when the program has those screens.
void TForm1::UpdateMenuAvailability() {
  const bool bridges = ctx_.nav.Has(ScreenId::Bridges);
  // These four buttons lead to the bridges screen and the statistics button to its own screen, so
  // each is enabled only when that screen exists.
  for (QPushButton* b : {botinfo2, botinfo3, BotCorte, BotPonde}) b->setEnabled(bridges);
  ButEstadisticas->setEnabled(ctx_.nav.Has(ScreenId::DegreeStatistics));
  // A disabled entry says why, so that nothing invites a click that does nothing.
  const QString notYet = Text(catalog::common_lines::kNotYetAvailable);
  // Buttons not enabled above keep whatever enabled state they already have. Only the cursor and
  // tooltip follow it here.
  for (QPushButton* b : {BotMenuDobles, BotMenuArtes, BotMenuDepor, BotMaster, botinfo1, BotDoblesCar, BotArtesPlas,
                         BotMusica, BotDanza, BotDramatico, botinfo2, botinfo3, BotCorte, BotPonde, ButEstadisticas}) {
    b->setCursor(b->isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The button's own tooltip is saved in "ownHint" on the first call and read back afterwards.
    // Because of that, calling this on every show never appends the notice twice: a button with no
    // tooltip of its own gets just the notice each time.
    QString tip = b->property("ownHint").isValid() ? b->property("ownHint").toString() : b->toolTip();
    b->setProperty("ownHint", tip);
    if (!b->isEnabled()) tip = tip.isEmpty() ? notYet : tip + QStringLiteral("\n\n") + notYet;
    b->setToolTip(tip);
  }
}

void TForm1::EnterFromMainMenu(int) {
  // Resets every view flag and the one-shot return flag, so nothing from an earlier visit steers
  // the back buttons. The parameter is not read.
  openedAtItem_ = false;
  MastersView = ArtsView = DoublesView = OtherStudiesView = false;
  UniversityView = false;
  PrintCollect = false;
  HideStarMap();
  for (QWidget* w : {static_cast<QWidget*>(PanelTree), static_cast<QWidget*>(PanelEstrellas),
                     static_cast<QWidget*>(ListComunidad), static_cast<QWidget*>(PanelSel),
                     static_cast<QWidget*>(PanelSelTit), static_cast<QWidget*>(PanelCarSel),
                     static_cast<QWidget*>(PanelMenu2), static_cast<QWidget*>(PanelMenu4),
                     static_cast<QWidget*>(BotRetroceder), static_cast<QWidget*>(BotImprimir),
                     static_cast<QWidget*>(BotIntUni)})
    w->hide();
  ShowDetailButtons(false);
  // Undoes the browser's 60-pixel shift, so the detail area starts at its design place.
  PlaceDetailArea(0);
  PanelMenu->show();
}

bool TForm1::OpenTitle(int degree) {
  if (!u_->ValidDegree(degree)) return false;
  EnterFromMainMenu(1);
  BotMenuGradosClick();
  const int branch = u_->Record(degree).branch;
  // A branch outside 1..5 leaves the branch list on view. The detail area still shows the degree
  // below.
  if (branch >= 1 && branch <= 5) ListramasClick(branch - 1);
  // Selects and scrolls to the degree's row when the branch grid lists it. The search stops at the
  // first match.
  for (size_t r = 0; r < RowDegree.size(); ++r)
    if (RowDegree[r] == degree) {
      listgrados->selectRow(static_cast<int>(r));
      listgrados->scrollToItem(listgrados->item(static_cast<int>(r), 0));
      break;
    }
  PickedFromUniversity = false;
  DoublesView = false;
  SelectDegree(degree);
  return true;
}

std::vector<std::string> TForm1::CatalogueSummary(int degree) const {
  return grados::RequirementsSummary(*u_, degree, text_, true);
}

void TForm1::showEvent(QShowEvent* event) {
  // Availability is worked out again on each show, so screens registered after construction enable
  // their buttons.
  UpdateMenuAvailability();
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The exit hook decides; when it declines, the window stays open.
  if (hooks_.confirmExit()) event->accept();
  else event->ignore();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // LabelMaster2 gets a click through the filter. The event still goes on to its normal handling.
  if (watched == LabelMaster2 && event->type() == QEvent::MouseButtonRelease) LabelMaster2MouseUp();
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    auto placeBeside = [this](QFrame* sub, QPushButton* b) {
      // The sub-menu opens right of the menu, 30 pixels above its button's top. For Info (index 3,
      // y 162) with the menu at y 92 that is 92 + 162 - 30 = 224.
      sub->move(PanelMenu->geometry().right() + 1, PanelMenu->y() + b->y() - 30);
      sub->show();
      sub->raise();
    };
    if (watched == BotMenuInfo || watched == PanelMenu2) {
      if (watched == BotMenuInfo) placeBeside(PanelMenu2, BotMenuInfo);
      PanelMenu4->hide();
    } else if (watched == BotMenuArtes || watched == PanelMenu4) {
      if (watched == BotMenuArtes) placeBeside(PanelMenu4, BotMenuArtes);
      PanelMenu2->hide();
    } else if (watched == BotMenuUni || watched == BotMenuDobles || watched == BotMenuDepor ||
               watched == Panelinicio) {
      // A move over a menu that the menu's own widgets let through reaches the floor too: only the
      // floor itself closes the sub-menus, or they would close as the pointer goes onto them.
      if (watched == Panelinicio) {
        // Enter carries no position, so the cursor's global position is mapped onto the floor
        // instead.
        const QPoint at = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position().toPoint()
                                                              : Panelinicio->mapFromGlobal(QCursor::pos());
        const QWidget* under = Panelinicio->childAt(at);
        for (const QWidget* menu : {static_cast<QWidget*>(PanelMenu), static_cast<QWidget*>(PanelMenu2),
                                    static_cast<QWidget*>(PanelMenu4)})
          if (under && !menu->isHidden() && (under == menu || menu->isAncestorOf(under)))
            return QWidget::eventFilter(watched, event);
      }
      PanelMenu2->hide();
      PanelMenu4->hide();
      // The map's hover panel is closed only by moves over the floor, not by the menu buttons.
      if (watched == Panelinicio) mapa->PanelMapa()->hide();
    } else if (watched == listgrados->viewport() && event->type() == QEvent::MouseMove) {
      ListgradosHover(listgrados->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
    }
  }
  // The filter never consumes an event. Every watched widget still gets its normal handling.
  return QWidget::eventFilter(watched, event);
}

// =================================================================== helpers

void TForm1::ShowDetailButtons(bool show) {
  for (QPushButton* b : {BotUni, BotReq, BotSal, BotDoblesCar, BotPonde, BotCorte, BotImprimirN}) b->setVisible(show);
}

void TForm1::PlaceDetailArea(int offset) {
  PanelSelTit->move(PanelSelTit->x(), designTopSelTit_ + offset);
  PanelCarSel->move(PanelCarSel->x(), designTopCarSel_ + offset);
  PanelSel->move(PanelSel->x(), designTopSel_ + offset);
}

void TForm1::ShowOnly(QWidget* detail) {
  LabelMarks->hide();  // the views with marks show it again
  for (QWidget* w : {static_cast<QWidget*>(ListSel), static_cast<QWidget*>(listSel2), static_cast<QWidget*>(GridNotas),
                     static_cast<QWidget*>(RichSalidas)})
    w->setVisible(w == detail);
}

void TForm1::ShowStarMap() {
  if (TForm7* stars = StarMap()) stars->ShowStars();
}

void TForm1::HideStarMap() {
  if (TForm7* stars = StarMap()) stars->HideStars();
}

void TForm1::ListgradosHover(int row) {
  // Only a change of row does anything. rowAt gives -1 below the last row, which is handled as "no
  // degree".
  if (row == hoverRow_) return;
  hoverRow_ = row;
  // Moving to another row cancels the hint shown, so that the new one shows at once.
  if (TMonHint* bubble = ctx_.hints.Bubble()) bubble->hide();
  // Heading rows hold degree 0 and get no hint, like rows outside the list.
  const bool degreeRow = row >= 0 && row < static_cast<int>(RowDegree.size()) && RowDegree[static_cast<size_t>(row)] != 0;
  const std::string hint = degreeRow ? grados::VariantHint(*u_, RowDegree[static_cast<size_t>(row)], text_) : std::string();
  // A hint made only of blanks clears the tooltip instead of showing an empty one.
  listgrados->viewport()->setToolTip(Q(hint).trimmed().isEmpty() ? QString() : Q(hint));
}

bool TForm1::PrintSheet(const grados::Sheet& sheet, bool fixedPitch, int fontSize) {
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  // Lines beyond the print buffer's last entry are dropped. n, the number actually copied, is what
  // the hook receives.
  const int n = std::min(static_cast<int>(sheet.lines.size()), catalog::PrintLines::kLastEntry);
  // Entry 0 of the shared print lines is the title and entries 1..n the lines, matching the Sheet
  // layout. Bold numbers are copied as given.
  lines.Set(0, sheet.title);
  for (int k = 1; k <= n; ++k) lines.Set(k, sheet.lines[static_cast<size_t>(k - 1)]);
  bold.Clear();
  for (int b : sheet.bold) bold.Add(b);
  return hooks_.print(lines, n, fixedPitch, fontSize, bold);
}

// =================================================================== topic menu and browser

void TForm1::BotMenuGradosClick() {
  PlaceDetailArea(kBrowserShift);
  // UniversityView is set in the browser too. CommunityDelegate draws pins by it, and
  // BotRetrocederClick uses it with FromDegreeList to leave the browser.
  UniversityView = true;
  FromDegreeList = true;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelMenu4->hide();
  PanelSel->show();
  PanelSelTit->show();
  PanelTree->show();
  Listramas->show();
  listgrados->hide();
  Tree->hide();
  Labelgrados->setText(Text(375));
  {
    // Blocking signals keeps clear() and addItem() from calling ComboAgruChange while the combo is
    // refilled. Index -1 brings back the placeholder.
    const QSignalBlocker block(ComboAgru);
    ComboAgru->clear();
    // This order must match kTitles in ComboAgruChange: item 0 returns to the branch list, items
    // 1..4 choose the tree views.
    for (int line : {375, 374, 377, 376, 372}) ComboAgru->addItem(Text(line));
    ComboAgru->setCurrentIndex(-1);
    ComboAgru->setPlaceholderText(Text(373));
  }
  CurrentView = 0;
  Listramas->clear();
  for (const auto& row : grados::BranchListRows(text_)) Listramas->addItem(Q(row));
  // Read by ButtonRetroNClick: with branches on view its back leaves the browser, otherwise it
  // returns to the branch list.
  BranchesShown = true;
}

bool TForm1::EnterAtItem(int what, int item, int extra) {
  (void)extra;
  using catalog::SearchOpen;
  const auto open = static_cast<SearchOpen>(what);
  const bool degree = open == SearchOpen::Degree || open == SearchOpen::DoubleDegree;
  // Every check comes before any widget changes, so a rejected request leaves the screen as it
  // was. For example, University with item 0 returns false at once.
  if (degree && !u_->ValidDegree(item)) return false;
  if (open == SearchOpen::ArtsTeaching && (item < 1 || item > 4)) return false;
  if (open == SearchOpen::University && (item < 1 || item > u_->placeCount)) return false;
  if (!degree && open != SearchOpen::Masters && open != SearchOpen::ArtsTeaching &&
      open != SearchOpen::SportsMenu && open != SearchOpen::University)
    return false;
  EnterFromMainMenu(0);
  switch (open) {
    case SearchOpen::Degree:
    case SearchOpen::DoubleDegree:
      BotMenuGradosClick();
      PickedFromUniversity = false;
      DoublesView = false;
      SelectDegree(item);
      // The double-degree view opens on top of the degree just selected, which it needs as its
      // SelectedDegree.
      if (open == SearchOpen::DoubleDegree) BotDoblesCarMouseUp();
      break;
    case SearchOpen::Masters: BotMasterClick(); break;
    case SearchOpen::ArtsTeaching: BotArtesClick(static_cast<grados::Art>(item)); break;
    case SearchOpen::SportsMenu: BotMenuDeporClick(); break;
    case SearchOpen::University: {
      BotMenuUniClick();
      // The place's community is listed first. The loop then selects the place's row in that list
      // and opens its degrees.
      mapaClick(u_->CommunityOfPlace(item));
      for (size_t row = 0; row < PlaceOfRow.size(); ++row)
        if (PlaceOfRow[row] == item) {
          ListComunidad->setCurrentRow(static_cast<int>(row));
          ListComunidadClick(static_cast<int>(row));
          break;
        }
      break;
    }
    default: break;
  }
  // Set only after the view opened. BackToOpener reads it once and clears it.
  openedAtItem_ = true;
  return true;
}

bool TForm1::BackToOpener() {
  if (!openedAtItem_) return false;
  // Cleared before the opener check, so only the first back after EnterAtItem can go back to the
  // opener.
  openedAtItem_ = false;
  if (!ctx_.nav.OpenedByAnother(this)) return false;
  BotMenuRetroClick();
  return true;
}

void TForm1::BotRetrocederPressed() {
  if (!BackToOpener()) BotRetrocederClick();
}

void TForm1::BotMenuRetroClick() {
  PanelMenu->hide();
  HideStarMap();
  ctx_.nav.Back(this);
  // The menu is shown again after leaving, so the next visit starts on it.
  PanelMenu->show();  // ready for the next visit
}

void TForm1::ListramasClick(int row) {
  // Rows 0..5 stand for branches 1..6, where 6 is the "all degrees" row.
  if (row < 0 || row > 5) return;
  const auto rows = grados::BranchDegrees(*u_, row + 1);
  HeaderRow.fill(false);
  RowDegree.assign(rows.size(), 0);
  listgrados->clearContents();
  listgrados->setRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    listgrados->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(rows[r].name)));
    listgrados->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(rows[r].mark)));
    RowDegree[r] = rows[r].degree;
    // Rows past HeaderRow's capacity keep heading false, which matches the delegate's own bound.
    if (r < HeaderRow.size()) HeaderRow[r] = rows[r].heading;
  }
  // Resetting the hover row makes the first move over the new list recompute the tooltip, even on
  // the same row index.
  hoverRow_ = -1;
  listgrados->viewport()->setToolTip(QString());
  Listramas->hide();
  listgrados->show();
  listgrados->scrollToTop();
  listgrados->setFocus();
  BranchesShown = false;
}

void TForm1::ComboAgruChange(int item) {
  if (item == 0) {
    BotMenuGradosClick();
    return;
  }
  static constexpr int kTitles[] = {375, 374, 377, 376, 372};
  // Item 0 was handled above, so only the four tree views reach the switch.
  if (item < 1 || item > 4) return;
  Tree->show();
  listgrados->hide();
  Listramas->hide();
  BranchesShown = false;
  Labelgrados->setText(Text(kTitles[item]));
  CurrentView = item;
  switch (item) {
    // Combo items 1..4 are the group, activity, itinerary and alphabetical views, in the order
    // BotMenuGradosClick added them.
    case 1: FillTree(grados::TreeByGroup(*u_)); break;
    case 2: FillTree(grados::TreeByActivity(*u_)); break;
    case 3: FillTree(grados::TreeByItinerary(*u_)); break;
    case 4: FillTree(grados::TreeAlphabetical(*u_, ctx_.data.nonCastilian)); break;
  }
}

void TForm1::FillTree(const grados::DegreeTree& tree) {
  // Blocking signals keeps clear() from firing currentItemChanged on items being deleted.
  const QSignalBlocker block(Tree);
  Tree->clear();
  std::function<void(const grados::TreeNode&, QTreeWidgetItem*)> add = [&](const grados::TreeNode& node,
                                                                            QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree);
    item->setText(0, Q(node.text));
    item->setData(0, kDegreeRole, node.degree);
    // Headings use frame 4 and degrees frame 1, for both icons, until TreeClick gives the clicked
    // item its selected frame.
    const int image = node.heading ? 4 : 1;
    item->setData(0, kImageRole, QIcon(ImageList1[static_cast<size_t>(image)]));
    item->setData(0, kSelectedImageRole, QIcon(ImageList1[static_cast<size_t>(image)]));
    item->setData(0, Qt::DecorationRole, item->data(0, kImageRole));
    for (const auto& child : node.children) add(child, item);
  };
  for (const auto& node : tree) add(node, nullptr);
  // The root branch lines are shown only when some node has children, so the flat alphabetical
  // view has none.
  Tree->setRootIsDecorated(std::any_of(tree.begin(), tree.end(), [](const auto& n) { return !n.children.empty(); }));
  // Depth-first degrees for every node. The click handlers read the degree from kDegreeRole of the
  // item itself.
  RowDegree = grados::NodeDegrees(tree);
  Tree->scrollToTop();
}

void TForm1::ButtonRetroNClick() {
  // Opened at a degree by another screen: the browser's back returns there.
  if (ctx_.nav.OpenedByAnother(this)) {
    HideStarMap();
    ctx_.nav.ReturnToOpener(this);
    return;
  }
  if (!BranchesShown) {
    BotMenuGradosClick();
    return;
  }
  PanelTree->hide();
  HideStarMap();
  BotRetrocederClick();
}

void TForm1::SelectDegree(int degree) {
  // An invalid degree becomes 0. BotUniClick then clears the list and hides the star map instead
  // of listing anything.
  SelectedDegree = u_->ValidDegree(degree) ? degree : 0;
  ShowDetailButtons(true);
  PanelSelTit->setText(Q(catalog::Trim(u_->DegreeName(SelectedDegree))));
  BotUniClick();
}

void TForm1::listgradosMouseUp(int row) {
  PickedFromUniversity = false;
  DoublesView = false;
  // Heading rows and rows outside the list give 0, which SelectDegree turns into an empty detail
  // area.
  const int degree = row >= 0 && row < static_cast<int>(RowDegree.size()) ? RowDegree[static_cast<size_t>(row)] : 0;
  SelectDegree(degree);
}

void TForm1::TreeClick(QTreeWidgetItem* item) {
  if (!item) return;
  // A node with a parent counts as level one. Child nodes get selected frame 2 and top-level nodes
  // frame 0, except that in the group view a top-level node without children (a degree in no
  // group) also gets 2.
  const bool levelOne = item->parent() != nullptr;
  int selectedImage = levelOne ? 2 : 0;
  if (CurrentView == 1 && !levelOne && item->childCount() == 0) selectedImage = 2;
  item->setData(0, kSelectedImageRole, QIcon(ImageList1[static_cast<size_t>(selectedImage)]));
  // The new icon is shown at once only when the item is already current. Otherwise
  // currentItemChanged shows it.
  if (Tree->currentItem() == item) item->setData(0, Qt::DecorationRole, item->data(0, kSelectedImageRole));
  PickedFromUniversity = false;
  // A single click opens the node just like a double click.
  TreeDblClick(item);
}

void TForm1::TreeDblClick(QTreeWidgetItem* item) {
  if (!item) return;
  const int degree = item->data(0, kDegreeRole).toInt();
  // Headings carry degree 0: the detail area is emptied and the star map hidden.
  if (degree == 0) {
    ListSel->clear();
    ListSel->hide();
    RichSalidas->clear();
    RichSalidas->hide();
    GridNotas->hide();
    PanelSelTit->clear();
    HideStarMap();
    return;
  }
  SelectDegree(degree);
}

// =================================================================== where to study

void TForm1::BotUniClick() {
  // A degree picked from a university's list (GridNotasDblClick) replaces the browser's selection
  // for this view.
  if (PickedFromUniversity) SelectedDegree = PickedDegree;
  PanelSelTit->setText(Q(catalog::Trim(u_->DegreeName(SelectedDegree))));
  RichSalidas->hide();
  if (SelectedDegree == 0) {
    ListSel->clear();
    GridNotas->hide();
    HideStarMap();
    return;
  }
  const grados::DegreeUniversities list = grados::UniversitiesOfDegree(*u_, SelectedDegree, text_);
  ItemList = list.entries;
  CommunityHeadingRow = list.headingRow;
  // Only communities 1..19 are copied into the shared highlight table, which the star map reads
  // when it is shown next.
  for (int c = 1; c <= 19; ++c) ctx_.data.starHighlight[static_cast<size_t>(c)] = list.highlight[static_cast<size_t>(c)];
  ShowStarMap();
  // While a print is being collected only ItemList, the heading rows and the star map are
  // refreshed. The grid keeps the rows it had.
  if (PrintCollect) return;
  gridRows_ = grados::UniversityGridRows(list.entries);
  GridNotas->clearContents();
  GridNotas->setRowCount(static_cast<int>(gridRows_.size()));
  for (size_t r = 0; r < gridRows_.size(); ++r) {
    GridNotas->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(gridRows_[r].text)));
    GridNotas->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(gridRows_[r].mark)));
  }
  ShowOnly(GridNotas);
  GridNotas->scrollToTop();
  GridNotas->clearSelection();
  // The grid does not take focus while the assistant is running.
  if (!ctx_.data.inAssistant) GridNotas->setFocus();
}

void TForm1::BotMenuUniClick() {
  UniversityView = true;
  // Entering by the map clears every other view flag, so list clicks open a university's degrees,
  // not the detail of a browser degree.
  FromDegreeList = DoublesView = OtherStudiesView = ArtsView = PickedFromUniversity = false;
  PanelMenu->hide();
  PanelMenu2->hide();
  PanelEstrellas->show();
  PanelSel->show();
  PanelSelTit->show();
  PanelSelTit->clear();
  // Nothing is shown in the detail panel until a university is chosen.
  ShowOnly(nullptr);
  BotRetroceder->show();
}

void TForm1::mapaClick(int region) {
  if (region < 1 || region > 19) return;
  // Regions 18 and 19 list community 1's universities.
  ClickedCommunity = grados::ClickedCommunityFor(region);
  mapa->PanelMapa()->hide();
  // In the plastic arts view a click lists that community's arts entries in ListSel and never
  // reaches the university lists.
  if (ArtsView && CurrentArt == grados::Art::Plastic) {
    PanelSelTit->setText(Q(u_->CommunityName(ClickedCommunity)));
    FillListSel(grados::PlasticArtsByCommunity(Arts, ClickedCommunity), true);
    return;
  }
  if (!UniversityView) return;
  const grados::CommunityUniversities list = grados::UniversitiesOfCommunity(*u_, ClickedCommunity, text_);
  // One place per row, with place 0 for the "none" row, so ListComunidadClick can map a clicked
  // row back to a place.
  PlaceOfRow = list.places;
  PanelSelTit->setText(Q(list.title));
  ListComunidad->clear();
  for (const auto& row : list.rows) ListComunidad->addItem(Q(row));
  PanelEstrellas->hide();
  ListComunidad->show();
}

void TForm1::ListComunidadClick(int row) {
  if (row < 0 || row >= ListComunidad->count()) return;
  // Views handled by StudyListComunidadClick claim the click first.
  if (StudyListComunidadClick(row)) return;
  const QString rowText = ListComunidad->item(row)->text();
  // Coming from the degree browser, a community row only relists the selected degree's
  // universities under the clicked row's name.
  if (UniversityView && FromDegreeList) {
    ShowDetailButtons(true);
    PanelSelTit->setText(rowText);
    BotUniClick();
    return;
  }
  if (!UniversityView) return;
  const int place = row < static_cast<int>(PlaceOfRow.size()) ? PlaceOfRow[static_cast<size_t>(row)] : 0;
  // The "none" row holds place 0 and opens nothing.
  if (place == 0) return;  // the "nothing here" row
  PanelSelTit->setText(rowText);
  const grados::UniversityDegreeList list = grados::DegreesOfUniversity(*u_, place, text_);
  // Degree per grid row, 0 for headings and double-degree rows, read by GridNotasDblClick.
  DegreeOfRow = list.degreeOfRow;
  BotIntUni->show();
  // SelectedPlace is read by BotIntUniMouseUp and BotImprimirClick, and gridRows_ by
  // BotImprimirClick. Both describe the university now on view.
  SelectedPlace = place;
  gridRows_ = grados::UniversityDegreeGridRows(list.lines);
  GridNotas->clearContents();
  GridNotas->setRowCount(static_cast<int>(gridRows_.size()));
  for (size_t r = 0; r < gridRows_.size(); ++r) {
    GridNotas->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(gridRows_[r].text)));
    GridNotas->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(gridRows_[r].mark)));
  }
  ShowOnly(GridNotas);
  GridNotas->scrollToTop();
  BotImprimir->show();
}

void TForm1::GridNotasDblClick(int row) {
  // Double clicks act only on a university's degree list, not on the universities of a degree.
  if (!UniversityView || FromDegreeList) return;
  if (row < 0 || row >= static_cast<int>(DegreeOfRow.size())) return;
  const int degree = DegreeOfRow[static_cast<size_t>(row)];
  if (degree == 0) return;
  PickedDegree = degree;
  PickedFromUniversity = true;
  FromDegreeList = true;
  // With FromDegreeList now set, BotRetrocederClick takes its first university branch: it hides
  // the map and lists and clears UniversityView. BotMenuGradosClick then opens the browser, and
  // BotUniClick lists PickedDegree's universities.
  BotRetrocederClick();
  BotMenuGradosClick();
  ShowDetailButtons(true);
  PanelSelTit->setText(Q(catalog::Trim(u_->DegreeName(degree))));
  BotUniClick();
}

void TForm1::BotIntUniMouseUp() {
  const catalog::Place& place = u_->PlaceAt(SelectedPlace);
  // Nothing happens for place 0 or a place without a web name.
  if (SelectedPlace == 0 || place.web.empty()) return;
  // The place's web name is opened after a fixed scheme-and-host prefix. A failed open is
  // reported, not thrown.
  if (!hooks_.openUrl(QStringLiteral("http://www.") + Q(place.web)))
    ctx_.reporter.Message(Text(catalog::common_lines::kNoBrowser));
}

void TForm1::StarMapClick(int region) {
  if (region < 1 || region > 19) return;
  ClickedCommunity = region;
  // In the double-degree view a star map click lists that community's double degrees instead of
  // scrolling.
  if (DoublesView) {
    ShowDoublesGrid(grados::DoublesAtCommunity(*u_, SelectedDegree, region, text_));
    return;
  }
  // 0 means the community has no heading in the grid. Row 0 is the title row, so only rows above 0
  // scroll.
  const int row = CommunityHeadingRow[static_cast<size_t>(region)];
  if (row > 0 && row < GridNotas->rowCount())
    GridNotas->scrollTo(GridNotas->model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

void TForm1::BotImprimirClick() {
  // Views handled by StudyPrint print their own lists first.
  if (StudyPrint()) return;
  // Printing needs a chosen row in a visible community list and a university whose degrees are on
  // view.
  if (ListComunidad->currentRow() < 0 || ListComunidad->isHidden() || SelectedPlace == 0) return;
  const std::string name = catalog::ToCp1252(ListComunidad->currentItem()->text());
  // Fixed pitch, so the marks in column 1 of gridRows_ line up.
  PrintSheet(grados::UniversityListSheet(name, gridRows_, text_), true);
  PrintCollect = false;
}

// =================================================================== details

void TForm1::BotReqClick() {
  GridNotas->hide();
  DoublesView = false;
  if (PickedFromUniversity) SelectedDegree = PickedDegree;
  HideStarMap();
  RichSalidas->hide();
  PanelSelTit->setText(Q(catalog::Trim(u_->DegreeName(SelectedDegree))));
  if (SelectedDegree == 0) return;
  // The two lines pointing to the weightings button are left out exactly when that button is
  // disabled.
  ItemList = grados::RequirementsSummary(*u_, SelectedDegree, text_, false, BotPonde->isEnabled());
  ListSel->clear();
  for (const auto& line : ItemList) {
    auto* item = new QListWidgetItem(Q(line));
    // Dash lines are the summary's headings and are shown in maroon.
    if (!line.empty() && line[0] == '-') item->setForeground(kMaroon);
    ListSel->addItem(item);
  }
  ShowOnly(ListSel);
}

void TForm1::BotSalClick() {
  GridNotas->hide();
  HideStarMap();
  DoublesView = false;
  // The grid and the star map are already hidden here, so an invalid degree leaves only the
  // previous detail widget on view.
  if (!u_->ValidDegree(SelectedDegree)) return;
  // The profile file is read again on every click. A missing file is reported and the view is not
  // changed.
  auto lines = catalog::ReadProfileFile(ctx_.data.dataRoot, ctx_.data.languageFolder);
  if (!lines) {
    ctx_.reporter.Error(QStringLiteral("No se puede abrir el fichero %1.")
                            .arg(QString::fromStdString(ctx_.data.dataRoot + "grados.txt")));
    return;
  }
  PanelSelTit->setText(Q(catalog::Trim(u_->DegreeName(SelectedDegree))));
  FillProfile(grados::ProfileParagraphs(*lines, u_->Record(SelectedDegree).code));
  ShowOnly(RichSalidas);
}

void TForm1::FillProfile(const std::vector<grados::ProfileParagraph>& paragraphs) {
  RichSalidas->clear();
  QTextDocument* doc = RichSalidas->document();
  doc->setDefaultFont(Arial(10));
  QTextCursor cursor(doc);
  if (paragraphs.empty()) {
    // No section for this degree: an empty page.
    cursor.insertText(QString(QStringLiteral("  \n")).repeated(101));
  }
  bool first = true;
  for (const auto& p : paragraphs) {
    QTextBlockFormat block;
    QTextCharFormat chars;
    chars.setFont(Arial(10));
    chars.setFontWeight(QFont::Bold);
    chars.setForeground(p.colour == grados::ProfileColour::Green ? kGreen : kMaroon);
    // Each paragraph after the first opens a new block, so the document never starts with an empty
    // line.
    if (!first) cursor.insertBlock();
    cursor.setBlockFormat(block);
    if (p.bullet) {
      QTextListFormat list;
      list.setStyle(QTextListFormat::ListDisc);
      // A bullet paragraph becomes its own disc list, started at this block.
      cursor.createList(list);
    }
    const int start = cursor.position();
    cursor.insertText(Q(p.text), chars);
    for (const auto& [at, length] : p.redWords) {
      QTextCursor red(doc);
      // Red word positions count from the paragraph's start. A word at (4, 9) in a paragraph that
      // starts at document position 120 covers 124..133.
      red.setPosition(start + at);
      red.setPosition(start + at + length, QTextCursor::KeepAnchor);
      QTextCharFormat redFormat;
      redFormat.setForeground(kRed);
      // Merging changes only the colour, so the red words stay bold.
      red.mergeCharFormat(redFormat);
    }
    first = false;
  }
  RichSalidas->moveCursor(QTextCursor::Start);
  // The view opens at the top of the profile, not at the end where the cursor stopped.
  RichSalidas->ensureCursorVisible();
}

// Both open the bridges screen on one of its panels, when this program has that screen.
static void OpenBridgesPanel(AppContext& ctx, QWidget* from, const char* method) {
  QWidget* screen = ctx.nav.Get(ScreenId::Bridges);
  if (!screen) return;
  // The panel method is invoked by name only when the bridges screen declares it. The screen is
  // shown either way.
  if (screen->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0)
    QMetaObject::invokeMethod(screen, method, Qt::DirectConnection);
  ctx.nav.Show(ScreenId::Bridges, from);
}

void TForm1::BotCorteMouseUp() {
  GridNotas->hide();
  DoublesView = false;
  HideStarMap();
  // The grid, the doubles flag and the star map are cleared first, so this screen shows no stale
  // detail when the student comes back.
  OpenBridgesPanel(ctx_, this, "OpenCutOffPanel");
}

void TForm1::BotPondeMouseUp() {
  GridNotas->hide();
  DoublesView = false;
  HideStarMap();
  OpenBridgesPanel(ctx_, this, "OpenWeightingPanel");
}

void TForm1::BotImprimirNClick() {
  if (ArtsView) {
    const auto lines = grados::ArtPrintLines(Arts, *u_, catalog::ToCp1252(PanelCarSel->text()));
    FillListSel(lines, false);
    grados::Sheet sheet;
    sheet.title = catalog::ToCp1252(PanelCarSel->text());
    sheet.lines = lines;
    for (size_t i = 0; i < lines.size(); ++i)
      if (!lines[i].empty() && lines[i][0] == '-') sheet.bold.push_back(static_cast<int>(i) + 1);
    // The arts sheet prints at 12 points in proportional type.
    PrintSheet(sheet, false, 12);
    return;
  }
  GridNotas->hide();
  // While PrintCollect is set, BotUniClick only collects data and leaves the grid alone.
  PrintCollect = true;
  if (SelectedDegree > 0) {
    std::vector<grados::ProfileParagraph> profile;
    // Without the profile file the sheet has no profile. BotSalClick below reports the missing
    // file.
    if (auto lines = catalog::ReadProfileFile(ctx_.data.dataRoot, ctx_.data.languageFolder))
      profile = grados::ProfileParagraphs(*lines, u_->Record(SelectedDegree).code);
    // The sheet is built before BotSalClick changes the view. A SelectedDegree of 0 prints
    // nothing.
    const grados::Sheet sheet = grados::DegreeSheet(*u_, SelectedDegree, profile, text_);
    // The screen ends as the three detail buttons leave it: the profile on view.
    BotSalClick();
    // Fixed pitch, so that the marks of the universities stand in one column.
    PrintSheet(sheet, true);
  }
  // Cleared on every path, so later BotUniClick calls fill the grid again.
  PrintCollect = false;
}

// =================================================================== back

void TForm1::BotRetrocederClick() {
  // Opened at a degree by another screen: back there, unless the student went on to masters or
  // the arts, which step back as usual.
  if (!MastersView && !ArtsView && ctx_.nav.OpenedByAnother(this)) {
    // The star map is hidden before control goes back to the screen that opened this one.
    HideStarMap();
    ctx_.nav.ReturnToOpener(this);
    return;
  }
  PanelMenu2->hide();
  PanelMenu4->hide();
  // The marks label is hidden before any branch below, so no view that comes back keeps it.
  ShowMarksLabel(false);
  // Masters returns straight to the menu and puts the detail area back at its design place.
  if (MastersView) {
    MastersView = false;
    LabelMaster->hide();
    LabelMaster2->hide();
    RichSalidas->hide();
    PlaceDetailArea(0);
    for (QWidget* w : {static_cast<QWidget*>(PanelSel), static_cast<QWidget*>(PanelSelTit),
                       static_cast<QWidget*>(BotRetroceder), static_cast<QWidget*>(BotImprimir)})
      w->hide();
    PanelMenu->show();
    return;
  }
  PrintCollect = false;
  PlaceDetailArea(0);
  auto hideDetailArea = [this] {
    for (QWidget* w : {static_cast<QWidget*>(PanelSel), static_cast<QWidget*>(PanelSelTit),
                       static_cast<QWidget*>(PanelCarSel)})
      w->hide();
  };
  // Leaving the arts view resets the current art, so a later map click no longer lists arts.
  if (ArtsView) {
    ArtsView = false;
    CurrentArt = grados::Art::None;
    for (QWidget* w : {static_cast<QWidget*>(BotImprimirN), static_cast<QWidget*>(BotRetroceder),
                       static_cast<QWidget*>(ListComunidad), static_cast<QWidget*>(BotArtesTit),
                       static_cast<QWidget*>(BotArtesEsp), static_cast<QWidget*>(BotArtesLug),
                       static_cast<QWidget*>(PanelEstrellas)})
      w->hide();
    PanelCarSel->clear();
    PanelMenu->show();
    hideDetailArea();
    ListSel->clear();
    RichSalidas->clear();
    return;
  }
  if (UniversityView) {
    // From the browser, or with no community list on view, back leaves for the menu and clears
    // UniversityView.
    if (ListComunidad->isHidden() || FromDegreeList) {
      ShowDetailButtons(false);
      hideDetailArea();
      for (QWidget* w : {static_cast<QWidget*>(ListComunidad), static_cast<QWidget*>(GridNotas),
                         static_cast<QWidget*>(ListSel), static_cast<QWidget*>(RichSalidas),
                         static_cast<QWidget*>(PanelEstrellas), static_cast<QWidget*>(BotRetroceder),
                         static_cast<QWidget*>(BotIntUni), static_cast<QWidget*>(BotImprimir)})
        w->hide();
      mapa->PanelMapa()->hide();
      HideStarMap();
      ListSel->clear();
      PanelMenu->show();
      UniversityView = false;
    } else {
      // A community's or a university's list is on view: back to the map.
      ListComunidad->hide();
      GridNotas->hide();
      BotIntUni->hide();
      BotImprimir->hide();
      PanelSelTit->clear();
      PanelEstrellas->show();
    }
    return;
  }
  // The double-degree and other-studies views.
  if (!DoublesView || ListComunidad->isHidden() || FromDegreeList) {
    hideDetailArea();
    BotIntUni->hide();
    BotImprimir->hide();
    PanelSelTit->clear();
    ListSel->clear();
    if (DoublesView) {
      DoublesView = false;
      PanelEstrellas->hide();
      ListComunidad->hide();
      listSel2->hide();
      BotRetroceder->hide();
      PanelMenu->show();
    } else if (OtherStudiesView) {
      OtherStudiesView = false;
      BotRetroceder->hide();
      PanelMenu->show();
      ListComunidad->hide();
      ListSel->clear();
    } else {
      // With neither flag set, the map and the community list step back one at a time. The menu is
      // shown in both cases.
      if (!PanelEstrellas->isHidden()) {
        PanelEstrellas->hide();
        BotRetroceder->hide();
      }
      if (!ListComunidad->isHidden()) {
        ListComunidad->hide();
        PanelEstrellas->show();
      }
      PanelMenu->show();
    }
    return;
  }
  // Double degrees with a community list on view: back to the map, with the detail area left as it
  // is.
  ListComunidad->hide();
  PanelEstrellas->show();
}
