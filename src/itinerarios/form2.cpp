/*
 * The Qt screen of the ESO itineraries: a menu with a questionnaire sub-menu, a help panel with an
 * animated figure, the questions grid, the result sheet list and the titles panel of a ranked
 * group. TForm2 holds an EsoQuestionnaire, model_. It turns each button, click, hover and key into
 * a model call and shows what comes back: grid plans, answer cells, sheet lines and pictures, and
 * help texts. Printing, saving and questions go through hooks_, which get defaults when none are
 * given. State shared with other screens lives in ctx_.data: the student heading, the print lines
 * and the flag that starts the Grado Medio questionnaire.
 */
#include "itinerarios/form2.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "aviso/form4.h"
#include "catalog/common_lines.h"
#include "catalog/cp1252.h"
#include "catalog/data_error.h"
#include "catalog/sprite_pack.h"
#include "catalog/text_functions.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/exit_paths.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterEsoImages() { Q_INIT_RESOURCE(images); }

using catalog::FromCp1252;

namespace {

using kit::Arial;
using kit::SetBackground;
using kit::Q;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// SheetDelegate gives every item this height, and ListresCuesMouseMove hands the same value to
// HintAt. A different real height would move the hint away from the ranking lines.
constexpr int kSheetItemHeight = 20;

// Left column: the menu, the help panel and the course label; right: the questionnaire.
const QRect kPanelMenu(50, 90, 250, 186);
// Only the sub-menu's size is fixed; its place follows the menu (BuildControls) and the
// questionnaire button (LayoutMenu).
const QSize kPanelMenu2(320, 186);
const QRect kPayuda(36, 296, 270, 336);
const QRect kLabelAno(36, 642, 270, 110);
const QRect kPanelCuestio(316, 60, 680, 698);
const QRect kPanelCar(336, 104, 640, 540);
// LayoutMenu stacks the visible menu buttons with these two values.
constexpr int kMenuButtonHeight = 48;
constexpr int kMenuButtonGap = 8;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kCream(255, 255, 225);

// A fixed-pitch face keeps the sheet's columns in line, since names are cut to 45 characters
// before their marks. A negative font adjustment cannot go below 6 points.
QFont CourierBold(int size) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSize(std::max(6, size));
  f.setBold(true);
  return f;
}

// Resources are registered before each load, so the strip can be found whichever list is loaded
// first; it is cut into count pictures of width by height.
std::vector<QPixmap> LoadImageList(const QString& resource, int width, int height, int count) {
  RegisterEsoImages();
  return kit::LoadImageStrip(resource, width, height, count);
}

// The result sheet: items at (24, 2) in black, or maroon when they start with two blanks; the
// group pictures beside the recommendation and the ranking; a maroon frame round the heading
// while the list is at its top.
class SheetList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QListWidget::paintEvent(event);
    // The frame surrounds the heading at a fixed pixel place, so it is drawn only while the list
    // is scrolled to its top.
    if (verticalScrollBar()->value() != 0) return;
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMaroon, 3));
    p.setBrush(Qt::NoBrush);
    // The rectangle spans y 20 to 140, items 1 to 6 at 20 pixels each, so the heading lines sit
    // inside the frame.
    p.drawRoundedRect(QRectF(1.5, 20, width() - 22 - 1.5, 120), 15, 15);
  }
};

class SheetDelegate : public QStyledItemDelegate {
 public:
  SheetDelegate(const itinerarios::EsoQuestionnaire& model, const std::vector<QPixmap>& icons, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), icons_(icons) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // A fixed item height keeps the delegate in step with HintAt and with the frame drawn by
    // SheetList.
    return {option.rect.width(), kSheetItemHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->fillRect(r, kSand);
    const QString text = index.data().toString();
    p->setFont(option.font);
    p->setPen(text.startsWith(QStringLiteral("  ")) ? kMaroon : QColor(Qt::black));
    // The text starts 24 pixels in, leaving room for the ranking pictures drawn from x 0 to 20.
    p->drawText(QRect(r.left() + 24, r.top() + 2, r.width() - 24, r.height() - 2), Qt::AlignLeft | Qt::AlignTop,
                text);
    // The picture is drawn after the text, inside the item's row. An index outside the loaded
    // icons is skipped.
    if (auto picture = model_.PictureOfItem(index.row())) {
      if (picture->icon >= 0 && picture->icon < static_cast<int>(icons_.size()))
        p->drawPixmap(QRect(picture->left, r.top(), picture->right - picture->left, r.height()),
                      icons_[static_cast<size_t>(picture->icon)]);
    }
  }

 private:
  // Both references point into the form, which also owns the list this delegate belongs to.
  const itinerarios::EsoQuestionnaire& model_;
  const std::vector<QPixmap>& icons_;
};

// The titles panel and the selection list: headings ("-") in maroon bold.
class HeadingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString text = index.data().toString();
    // Lines starting with '-' or a blank turn maroon. Those starting with '-' or three blanks are
    // also bold: StudiesOfGroup's section headings and its group name.
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char(' '))) {
      option->palette.setColor(QPalette::Text, kMaroon);
      option->font.setBold(text.startsWith(QLatin1Char('-')) || text.startsWith(QStringLiteral("   ")));
    }
  }
};

}  // namespace

// =================================================================== creation

TForm2::TForm2(AppContext& ctx, Hooks hooks, QWidget* parent, std::shared_ptr<itinerarios::EsoFiles> files)
    : QWidget(parent),
      ctx_(ctx),
      hooks_(std::move(hooks)),
      preloaded_(std::move(files)),
      model_(files_, ctx.data.university.esoGroups, [this](int line) { return Raw(line); }, ctx.data.studentHeader) {
  // Each hook is defaulted only when the caller left it empty, so any of them can be replaced.
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      // A cancelled printer dialog prints nothing and reports false.
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, true, fontSize, bold);
    };
  }
  if (!hooks_.save) {
    hooks_.save = [this](const catalog::PrintLines& lines, int first, int last, const QString& name) {
      return platform::SaveSheetWithDialog(this, lines, first, last, name, ctx_.reporter);
    };
  }
  if (!hooks_.ask) {
    hooks_.ask = [this](const QString& question) {
      // With no dialog screen registered the question counts as answered no, and the name request
      // below gives no name.
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      return dialog && dialog->Ask(question);
    };
  }
  if (!hooks_.askName) {
    hooks_.askName = [this](const QString& prompt) -> std::optional<QString> {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      if (!dialog) return std::nullopt;
      return dialog->AskName(prompt);
    };
  }
  if (!hooks_.confirmExit) hooks_.confirmExit = [this] { return ConfirmExitFromScreen(ctx_, this); };

  // 1-3. Window, controls, pictures.
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // 44 pictures of 30 by 30 for the groups; PictureOfItem's icon numbers index this list.
  ImageListIconos = LoadImageList(QStringLiteral(":/img/icons.png"), 30, 30, 44);
  // Eight frames of 48 by 72, one for each of the help timer's frames 0..7.
  ImageList1 = LoadImageList(QStringLiteral(":/img/helpgirl.png"), 48, 72, 8);
  BuildControls();
  LayoutMenu();
  // 4-6. Captions, the flags, the files.
  ApplyCaptions();
  // model_ was constructed with a reference to files_, so the files assigned here are the ones the
  // model reads.
  LoadData();
  // Availability is checked again on every show, since the screens available can differ later.
  UpdateAvailability();
}

TForm2::~TForm2() = default;

std::shared_ptr<itinerarios::EsoFiles> TForm2::LoadFiles(AppContext& ctx) {
  auto files = std::make_shared<itinerarios::EsoFiles>();
  // A DataError stops the loading where it was thrown; the files read so far are kept and
  // returned.
  try {
    itinerarios::LoadEsoFiles(ctx.data.readers, ctx.data.dataRoot + ctx.data.languageFolder, ctx.data.dataRoot,
                              ctx.data.university.centreCounts, *files, ctx.data.fpMedium);
  } catch (const catalog::DataError& e) {
    // The rest of the loading is skipped; the screen works with what was read.
    ctx.reporter.Error(e.message());
  }
  return files;
}

void TForm2::LoadData() {
  // Preloaded files are used once and moved out; otherwise they are read now.
  std::shared_ptr<itinerarios::EsoFiles> files = preloaded_ ? std::move(preloaded_) : LoadFiles(ctx_);
  files_ = std::move(*files);
}

void TForm2::BuildControls() {
  setPalette(QPalette(kSand));
  setAutoFillBackground(true);
  // One adjustment shifts every font of the screen by the same number of points.
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont text10 = Arial(10 + adjust);
  const QFont list11 = Arial(11 + adjust);

  PanelItiner = new QWidget(this);
  PanelItiner->setObjectName(QStringLiteral("PanelItiner"));
  PanelItiner->setGeometry(0, 0, kWidth, kHeight);
  degradeIti = new kit::TiledPanel(ctx_.data.floorTile.Get(), PanelItiner);
  degradeIti->setObjectName(QStringLiteral("degradeIti"));
  degradeIti->setGeometry(0, 0, kWidth, kHeight);
  // Pointer moves over the background reach eventFilter, which hides the ranking hint once the
  // pointer leaves the sheet.
  degradeIti->setMouseTracking(true);
  degradeIti->installEventFilter(this);

  const auto bands = kit::MakeFrameBands(PanelItiner, kWidth, kHeight, 50, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  LabelAno = new QLabel(PanelItiner);
  LabelAno->setObjectName(QStringLiteral("LabelAno"));
  LabelAno->setGeometry(kLabelAno);
  LabelAno->setFont(Arial(33 + adjust, true));
  LabelAno->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  LabelAno->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

  auto button = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(text10);
    b->setCursor(Qt::PointingHandCursor);
    // Mouse tracking lets hover moves without a pressed button reach eventFilter, which opens or
    // closes the sub-menu.
    b->setMouseTracking(true);
    return b;
  };
  auto panel = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setFont(text10);
    SetBackground(f, kPeach);
    f->setMouseTracking(true);
    return f;
  };
  const int menuButtonWidth = kPanelMenu.width() - 24;

  // The menu and its questionnaire sub-menu.
  PanelMenu = panel(PanelItiner, "PanelMenu", kPanelMenu);
  botCuestio = button(PanelMenu, "botCuestio", QRect(12, 12, menuButtonWidth, kMenuButtonHeight));
  BotLOMCE = button(PanelMenu, "BotLOMCE", QRect(12, 68, menuButtonWidth, kMenuButtonHeight));
  BitAcabarLogse = button(PanelMenu, "BitAcabarLogse", QRect(12, 124, menuButtonWidth, kMenuButtonHeight));
  // Hovering the questionnaire button opens the sub-menu; hovering the leave button closes it.
  botCuestio->installEventFilter(this);
  BitAcabarLogse->installEventFilter(this);
  // LoadScreen 1: the sub-menu opens 20 pixels inside the menu's right edge.
  PanelMenu2 = panel(PanelItiner, "PanelMenu2",
                     QRect(kPanelMenu.x() + kPanelMenu.width() - 20, kPanelMenu.y(), kPanelMenu2.width(),
                           kPanelMenu2.height()));
  BotCuestio1 = button(PanelMenu2, "BotCuestio1", QRect(12, 12, kPanelMenu2.width() - 24, kMenuButtonHeight));
  BotCuestio2 = button(PanelMenu2, "BotCuestio2", QRect(12, 68, kPanelMenu2.width() - 24, kMenuButtonHeight));
  BotCuestio3 = button(PanelMenu2, "BotCuestio3", QRect(12, 124, kPanelMenu2.width() - 24, kMenuButtonHeight));
  PanelMenu2->hide();
  // A click opens the sub-menu too, for pointers that give no hover.
  connect(botCuestio, &QPushButton::clicked, this, &TForm2::botCuestioMouseMove);
  connect(BotLOMCE, &QPushButton::clicked, this, &TForm2::BotLOMCEClick);
  connect(BitAcabarLogse, &QPushButton::clicked, this, &TForm2::BitAcabarLogseClick);
  connect(BotCuestio1, &QPushButton::clicked, this, &TForm2::BotCuestio1Click);
  connect(BotCuestio2, &QPushButton::clicked, this, &TForm2::BotCuestio2Click);
  connect(BotCuestio3, &QPushButton::clicked, this, &TForm2::BotCuestio3Click);

  // The help panel: the figure, then its eight labels.
  payuda = panel(PanelItiner, "payuda", kPayuda);
  chica = new QLabel(payuda);
  chica->setObjectName(QStringLiteral("chica"));
  chica->setGeometry(8, 8, 48, 72);
  // The figure starts on its first frame until the help timer changes it.
  if (!ImageList1.empty()) chica->setPixmap(ImageList1.front());
  for (int i = 0; i < itinerarios::kHelpLabels; ++i) {
    LabelAyu[i] = new QLabel(payuda);
    LabelAyu[i]->setObjectName(QStringLiteral("LabelAyu%1").arg(i + 1));
    // The labels stand 30 pixels apart from y 88 under the figure, in the order the timer fills
    // them.
    LabelAyu[i]->setGeometry(10, 88 + i * 30, kPayuda.width() - 16, 28);
    LabelAyu[i]->setFont(list11);
    LabelAyu[i]->setStyleSheet(QStringLiteral("color: black;"));
  }
  payuda->hide();
  // One tick every 200 ms: the eighth label appears after 1.6 s, and the ninth tick, at 1.8 s,
  // stops the timer.
  TimerAyuda.setInterval(200);
  connect(&TimerAyuda, &QTimer::timeout, this, &TForm2::TimerAyudaTimer);

  // The questionnaire: the grid, the sheet and their buttons.
  PanelCuestio = panel(PanelItiner, "PanelCuestio", kPanelCuestio);
  // The grid and the sheet share this rectangle, which leaves 60 pixels at the bottom for the
  // buttons.
  const QRect inner(8, 8, kPanelCuestio.width() - 16, kPanelCuestio.height() - 68);
  Gcuestio = new QTableWidget(PanelCuestio);
  Gcuestio->setObjectName(QStringLiteral("Gcuestio"));
  Gcuestio->setGeometry(inner);
  Gcuestio->setColumnCount(3);
  Gcuestio->verticalHeader()->hide();
  // Column 0 takes what the answer (95) and star (35) columns leave, less 20 pixels.
  Gcuestio->setColumnWidth(0, inner.width() - 95 - 35 - 20);
  Gcuestio->setColumnWidth(1, 95);
  Gcuestio->setColumnWidth(2, 35);
  Gcuestio->horizontalHeader()->setStretchLastSection(true);
  Gcuestio->horizontalHeader()->setSectionsClickable(false);
  Gcuestio->horizontalHeader()->setFont(Arial(11 + adjust, true));
  Gcuestio->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Gcuestio->setSelectionBehavior(QAbstractItemView::SelectRows);
  Gcuestio->setSelectionMode(QAbstractItemView::SingleSelection);
  // The cells are never edited; answers change only through clicks and Enter.
  Gcuestio->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Gcuestio->setFont(list11);
  Gcuestio->verticalHeader()->setDefaultSectionSize(24);
  Gcuestio->setCursor(Qt::PointingHandCursor);
  Gcuestio->setWordWrap(false);
  Gcuestio->installEventFilter(this);
  SetBackground(Gcuestio, kSand);
  // Every click advances the answer, however fast it follows the last one: the grid counts button
  // releases, since the second press of a quick pair arrives as a double click.
  Gcuestio->viewport()->installEventFilter(this);

  ListresCues = new SheetList(PanelCuestio);
  ListresCues->setObjectName(QStringLiteral("ListresCues"));
  ListresCues->setGeometry(inner);
  // The delegate asks model_ for each item's picture, so the pictures follow the latest sheet.
  ListresCues->setItemDelegate(new SheetDelegate(model_, ImageListIconos, ListresCues));
  ListresCues->setFont(CourierBold(11 + adjust));
  ListresCues->setUniformItemSizes(true);
  ListresCues->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);  // the top index counts items
  ListresCues->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListresCues->setSelectionMode(QAbstractItemView::SingleSelection);
  ListresCues->setMouseTracking(true);
  // Moves over the list viewport feed the ranking hint; leaving it hides the hint.
  ListresCues->viewport()->installEventFilter(this);
  SetBackground(ListresCues, kSand);
  ListresCues->hide();
  // The clicked item's row is passed on as the 0-based sheet item.
  connect(ListresCues, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListresCuesClick(ListresCues->row(item)); });

  const int buttonsTop = kPanelCuestio.height() - 52;
  BotResCues = button(PanelCuestio, "BotResCues", QRect(8, buttonsTop, 170, 40));
  AcabarCues = button(PanelCuestio, "AcabarCues", QRect(186, buttonsTop, 130, 40));
  ImpResul = button(PanelCuestio, "ImpResul", QRect(330, buttonsTop, 190, 40));
  grabar = button(PanelCuestio, "grabar", QRect(528, buttonsTop, 144, 40));
  // The continue button gets its real place beside AcabarCues when a short sheet is shown.
  BotContinuar = button(PanelCuestio, "BotContinuar", QRect(0, 0, 64, 48));
  {
    // A picture button: an arrow pointing on.
    QPixmap arrow(40, 32);
    arrow.fill(Qt::transparent);
    QPainter p(&arrow);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kMaroon.darker(120), 1.5));
    p.setBrush(QColor(0, 150, 70));
    QPolygonF shape;
    // An arrow whose shaft runs from x 2 to 22 and whose head reaches x 38 at mid-height.
    shape << QPointF(2, 10) << QPointF(22, 10) << QPointF(22, 2) << QPointF(38, 16) << QPointF(22, 30)
          << QPointF(22, 22) << QPointF(2, 22);
    p.drawPolygon(shape);
    BotContinuar->setIcon(QIcon(arrow));
    BotContinuar->setIconSize(arrow.size());
  }
  for (QWidget* w : {static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                     static_cast<QWidget*>(BotContinuar), static_cast<QWidget*>(AcabarCues),
                     static_cast<QWidget*>(BotResCues)})
    w->hide();
  PanelCuestio->hide();
  connect(BotResCues, &QPushButton::clicked, this, &TForm2::BotResCuesClick);
  connect(AcabarCues, &QPushButton::clicked, this, &TForm2::acabarCuesClick);
  connect(BotContinuar, &QPushButton::clicked, this, &TForm2::BotContinuarClick);
  connect(ImpResul, &QPushButton::clicked, this, &TForm2::ImpResulClick);
  connect(grabar, &QPushButton::clicked, this, &TForm2::grabarClick);

  // The studies of a ranked group.
  PanelCar = panel(PanelItiner, "PanelCar", kPanelCar);
  ListCar = new QListWidget(PanelCar);
  ListCar->setObjectName(QStringLiteral("ListCar"));
  ListCar->setGeometry(8, 8, kPanelCar.width() - 16, kPanelCar.height() - 66);
  ListCar->setFont(list11);
  ListCar->setItemDelegate(new HeadingDelegate(ListCar));
  ListCar->setSelectionMode(QAbstractItemView::NoSelection);
  ListCar->setCursor(Qt::PointingHandCursor);
  SetBackground(ListCar, kSand);
  BotCerrar = button(PanelCar, "BotCerrar", QRect(8, kPanelCar.height() - 50, 150, 40));
  BotImpTit = button(PanelCar, "BotImpTit", QRect(166, kPanelCar.height() - 50, 320, 40));
  PanelCar->hide();
  // A click anywhere in the titles list closes the panel.
  connect(ListCar, &QListWidget::itemClicked, this, [this] { ListCarClick(); });
  connect(BotCerrar, &QPushButton::clicked, this, &TForm2::BotCerrarMouseUp);
  connect(BotImpTit, &QPushButton::clicked, this, &TForm2::BotImpTitMouseUp);

  // The hint that follows the pointer over the ranking.
  LabelAviso = new QLabel(PanelItiner);
  LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
  LabelAviso->setGeometry(kPanelCuestio.x() + 300, 0, 360, 26);
  LabelAviso->setFont(text10);
  LabelAviso->setAlignment(Qt::AlignCenter);
  LabelAviso->setFrameShape(QFrame::Box);
  SetBackground(LabelAviso, kCream, kNavy);
  // The hint lets mouse events through, so the pointer under it still reaches the sheet's
  // viewport.
  LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
  LabelAviso->hide();

  // Present on the form, never filled or shown here.
  List_Sel = new QListWidget(PanelItiner);
  List_Sel->setObjectName(QStringLiteral("List_Sel"));
  List_Sel->setGeometry(340, 120, 400, 300);
  List_Sel->setItemDelegate(new HeadingDelegate(List_Sel));
  List_Sel->hide();
  BotCerrarV = button(PanelItiner, "BotCerrarV", QRect(340, 424, 120, 32));
  BotCerrarV->hide();
  connect(BotCerrarV, &QPushButton::clicked, this, &TForm2::BotCerrarVMouseUp);

  for (QListWidget* l : {ListCar, List_Sel}) l->setFont(list11);
}

void TForm2::ApplyCaptions() {
  setWindowTitle(Text(338));
  LabelAno->setText(Text(175) + QLatin1Char('\n') + QStringLiteral("2018/19"));
  BotLOMCE->setText(Text(437));
  botCuestio->setText(Text(52));
  BitAcabarLogse->setText(Text(82));
  BotCuestio1->setText(Text(76));
  BotCuestio2->setText(Text(77));
  BotCuestio3->setText(Text(91));
  BotCuestio1->setToolTip(Text(3));
  BotCuestio2->setToolTip(Text(4));
  BotCuestio3->setToolTip(Text(75));
  LabelAviso->setText(Text(283));
  BotCerrarV->setText(Text(13));
}

void TForm2::UpdateAvailability() {
  // Screens not in this program yet keep their buttons disabled.
  BotLOMCE->setEnabled(ctx_.nav.Has(ScreenId::Lomce));
  BotCuestio2->setEnabled(ctx_.nav.Has(ScreenId::GradoMedio));
  // A disabled button says why.
  const QString notYet = Text(catalog::common_lines::kNotYetAvailable);
  BotLOMCE->setToolTip(BotLOMCE->isEnabled() ? QString() : notYet);
  BotCuestio2->setToolTip(BotCuestio2->isEnabled() ? Text(4) : Text(4) + QStringLiteral("\n\n") + notYet);
}

// Availability is refreshed before the screen appears, so the buttons follow the navigation's
// current screens.
void TForm2::showEvent(QShowEvent* event) {
  UpdateAvailability();
  QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The window closes only when the exit hook confirms.
  if (hooks_.confirmExit()) event->accept();
  else event->ignore();
}

// =================================================================== entering and leaving

void TForm2::EnterFromMainMenu(int door) {
  PanelMenu2->hide();
  // Door 4 shows the LOMCE button in place of the questionnaire button and door 9 the reverse;
  // other doors change only the layout.
  if (door == 4) {
    BotLOMCE->show();
    botCuestio->hide();
  } else if (door == 9) {
    BotLOMCE->hide();
    botCuestio->show();
    degradeIti->setGeometry(0, 0, PanelItiner->width(), PanelItiner->height());
  }
  LayoutMenu();
}

void TForm2::EnterFromAssistant(bool questionnaires) {
  if (questionnaires) botCuestio->show();
  LayoutMenu();
}

void TForm2::LayoutMenu() {
  // The buttons on show stand one under the other; the sub-menu opens beside the questionnaire
  // button.
  int y = 12;
  // With all three buttons on show they land at y 12, 68 and 124 and the menu becomes 184 high.
  // With one hidden they land at 12 and 68 and the menu becomes 128 high.
  for (QPushButton* b : {botCuestio, BotLOMCE, BitAcabarLogse}) {
    if (b->isHidden()) continue;
    b->move(b->x(), y);
    y += kMenuButtonHeight + kMenuButtonGap;
  }
  PanelMenu->resize(PanelMenu->width(), y + 4);
  // The sub-menu's top lines up with the questionnaire button: a button at y 12 puts it level with
  // the menu's top.
  PanelMenu2->move(PanelMenu2->x(), PanelMenu->y() + botCuestio->y() - 12);
}

void TForm2::ShowAssistant() {
  if (ctx_.nav.Has(ScreenId::Assistant)) ctx_.nav.Show(ScreenId::Assistant, this);
}

void TForm2::BitAcabarLogseClick() {
  TilArr->show();
  // Restores the frame and the full panel before going back to the previous screen.
  PanelItiner->setGeometry(0, 0, kWidth, kHeight);
  PanelMenu2->hide();
  ctx_.nav.Back(this);
}

void TForm2::BitAcabarLogseMouseMove() { PanelMenu2->hide(); }

void TForm2::botCuestioMouseMove() {
  // During a questionnaire the button is disabled, so hovering it no longer opens the sub-menu.
  if (!botCuestio->isVisible() || !botCuestio->isEnabled()) return;
  PanelMenu2->show();
  PanelMenu2->raise();
}

void TForm2::BotLOMCEClick() {
  if (ctx_.nav.Has(ScreenId::Lomce)) ctx_.nav.Show(ScreenId::Lomce, this);
}

void TForm2::ResetScreen() {
  botCuestio->setEnabled(true);
  botCuestio->show();
  BitAcabarLogse->show();
  PanelMenu2->show();
  PanelMenu->show();
  LayoutMenu();
  for (QWidget* w : {static_cast<QWidget*>(BotContinuar), static_cast<QWidget*>(PanelCar),
                     static_cast<QWidget*>(PanelCuestio), static_cast<QWidget*>(ListresCues),
                     static_cast<QWidget*>(BotResCues), static_cast<QWidget*>(AcabarCues),
                     static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                     static_cast<QWidget*>(LabelAviso)})
    w->hide();
  // The help panel speaks about the questionnaire; it goes with it.
  TimerAyuda.stop();
  payuda->hide();
  // The model's Reset marks the questionnaire left, so the next start asks whether to restart. It
  // also says when the assistant takes over.
  if (model_.Reset(ctx_.data.inAssistant)) ShowAssistant();
}

void TForm2::acabarCuesClick() {
  ResetScreen();
  // In the assistant the assistant screen is shown here as well, whatever Reset returned.
  if (ctx_.data.inAssistant) ShowAssistant();
}

// =================================================================== the questionnaire

void TForm2::BotCuestio1Click() {
  model_.Begin(false);
  // Disabling the button keeps hovers from reopening the sub-menu while answering.
  botCuestio->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(BotLOMCE), static_cast<QWidget*>(PanelMenu2),
                     static_cast<QWidget*>(BitAcabarLogse)})
    w->hide();
  LayoutMenu();
  PanelItiner->show();
  PanelCuestio->show();
  StartQuestionnaire();
}

void TForm2::BotCuestio3Click() {
  model_.Begin(true);
  botCuestio->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(BotLOMCE), static_cast<QWidget*>(PanelMenu2),
                     static_cast<QWidget*>(BitAcabarLogse)})
    w->hide();
  LayoutMenu();
  PanelItiner->show();
  PanelCuestio->show();
  StartQuestionnaire();
}

void TForm2::BotCuestio2Click() {
  if (!ctx_.nav.Has(ScreenId::GradoMedio)) return;
  // The Grado Medio screen starts with no student heading and opens its questionnaire because of
  // the flag set next.
  ctx_.data.studentHeader.clear();
  ctx_.data.startGMQuestionnaire = true;
  PanelMenu2->hide();
  ctx_.nav.Show(ScreenId::GradoMedio, this);
}

void TForm2::StartQuestionnaire() {
  ListresCues->hide();
  PanelCuestio->show();
  Gcuestio->show();
  BotResCues->setText(Text(45));
  BotResCues->show();
  grabar->setText(Text(20));
  BotCerrar->setText(Text(13));
  BotImpTit->setText(Text(274));
  AcabarCues->setText(Text(222));
  AcabarCues->show();
  BotContinuar->hide();

  const auto plan = model_.Start([this] { return hooks_.ask(Text(329)); });
  ShowHelp(plan.helpSet);
  // The plan counts the heading as row 0, while the table's header stands outside its rows. The
  // table therefore gets one row fewer, and question q sits at table row q - 1.
  Gcuestio->setRowCount(plan.rowCount - 1);
  if (plan.freshGrid) {
    // Focus goes to the grid only outside the assistant.
    if (!ctx_.data.inAssistant) Gcuestio->setFocus();
    Gcuestio->setHorizontalHeaderLabels({Text(52), Text(37), QStringLiteral("Not")});
  }
  // Only the planned rows get new items, so rows kept from a first-part grid keep the answers they
  // show.
  for (int q = plan.fillFrom; q <= plan.fillTo; ++q) {
    Gcuestio->setItem(q - 1, 0, new QTableWidgetItem(Q(model_.QuestionText(q))));
    Gcuestio->setItem(q - 1, 1, new QTableWidgetItem(QString()));
    auto* stars = new QTableWidgetItem(QString());
    stars->setForeground(kMaroon);
    Gcuestio->setItem(q - 1, 2, stars);
  }
  // The default top row is the first; after a passed first part it is the first second-part
  // question, scrolled to the top.
  if (plan.topRow >= 1 && plan.topRow <= Gcuestio->rowCount()) {
    Gcuestio->setCurrentCell(plan.topRow - 1, 0);
    Gcuestio->scrollToItem(Gcuestio->item(plan.topRow - 1, 0), QAbstractItemView::PositionAtTop);
  }
}

void TForm2::GcuestioMouseDown(int row) {
  // Rows come 1-based; a row the model rejects leaves the grid untouched.
  const auto cells = model_.Advance(row, true);
  if (!cells) return;
  Gcuestio->setItem(row - 1, 1, new QTableWidgetItem(Q(cells->option)));
  auto* stars = new QTableWidgetItem(Q(cells->stars));
  stars->setForeground(kMaroon);
  Gcuestio->setItem(row - 1, 2, stars);
}

void TForm2::GcuestioKeyPress(int row) {
  const auto cells = model_.Advance(row, false);
  if (!cells) return;
  Gcuestio->setItem(row - 1, 1, new QTableWidgetItem(Q(cells->option)));
  // The Enter key leaves the stars as they were.
}

void TForm2::BotResCuesClick() {
  const auto view = model_.ToggleResults();
  if (view == itinerarios::EsoQuestionnaire::View::Grid) {
    PanelCuestio->show();
    for (QWidget* w : {static_cast<QWidget*>(PanelCar), static_cast<QWidget*>(ListresCues),
                       static_cast<QWidget*>(ImpResul), static_cast<QWidget*>(grabar),
                       static_cast<QWidget*>(LabelAviso)})
      w->hide();
    Gcuestio->show();
    BotResCues->setText(Text(45));
    return;
  }
  // The full sheet brings help set 32; a short sheet leaves the help as it was.
  if (!model_.ShortQuestionnaire) ShowHelp(32);
  for (QWidget* w : {static_cast<QWidget*>(PanelCar), static_cast<QWidget*>(PanelMenu),
                     static_cast<QWidget*>(Gcuestio)})
    w->hide();
  ListresCues->show();
  BotResCues->setText(Text(328));
  ImpResul->setText(Text(273));
  const int adjust = ctx_.data.fontSizeAdjust;
  if (view == itinerarios::EsoQuestionnaire::View::ShortSheet) {
    // Placed 10 pixels right of AcabarCues and 4 pixels higher.
    BotContinuar->move(AcabarCues->x() + AcabarCues->width() + 10, AcabarCues->y() - 4);
    // Where it leads: the second part, or the Grado Medio questionnaire (when that screen exists).
    BotContinuar->setEnabled(model_.FirstPartPassed || ctx_.nav.Has(ScreenId::GradoMedio));
    BotContinuar->setToolTip(Text(model_.FirstPartPassed ? 201 : 202) +
                             (BotContinuar->isEnabled() ? QString()
                                                        : QStringLiteral("\n\n") +
                                                              Text(catalog::common_lines::kNotYetAvailable)));
    BotContinuar->show();
    // The 13-line short sheet uses a larger font than the full sheet.
    FillSheetList(13 + adjust);
  } else {
    grabar->show();
    ImpResul->show();
    FillSheetList(11 + adjust);
  }
}

void TForm2::FillSheetList(int fontSize) {
  ListresCues->setFont(CourierBold(fontSize));
  ListresCues->clear();
  for (const auto& line : model_.ShownLines) ListresCues->addItem(Q(line));
  ListresCues->scrollToTop();
}

void TForm2::BotContinuarClick() {
  // A passed first part leads on to the second part in the same grid.
  if (model_.FirstPartPassed) {
    if (!model_.Continue()) return;
    BotContinuar->hide();
    StartQuestionnaire();
    return;
  }
  if (!ctx_.nav.Has(ScreenId::GradoMedio)) return;
  // The screen is reset before the flag is set and the Grado Medio screen is shown.
  ResetScreen();
  ctx_.data.startGMQuestionnaire = true;
  BotContinuar->hide();
  ctx_.nav.Show(ScreenId::GradoMedio, this);
}

// =================================================================== the sheet

void TForm2::ListresCuesMouseMove(int y) {
  // The list scrolls per item, so this value is the top item's index, the t that HintAt expects.
  const int top = ListresCues->verticalScrollBar()->value();
  if (model_.HintAt(y, kSheetItemHeight, top)) {
    const QPoint listTop = ListresCues->mapTo(PanelItiner, QPoint(0, 0));
    // The hint goes 17 pixels below the pointer, in PanelItiner coordinates.
    LabelAviso->move(LabelAviso->x(), listTop.y() + y + 17);
    LabelAviso->show();
    LabelAviso->raise();
  } else {
    LabelAviso->hide();
  }
}

void TForm2::degradeItiMouseMove() { LabelAviso->hide(); }

void TForm2::ListresCuesClick(int item) {
  const int group = model_.GroupAtItem(item);
  if (group == 0) return;
  model_.OpenStudies(group, ctx_.data.university);
  ListCar->clear();
  // Only trailing blanks are trimmed; the leading ones decide HeadingDelegate's colours.
  for (const auto& line : model_.TitleLines) ListCar->addItem(Q(catalog::TrimRight(line)));
  LabelAviso->hide();
  PanelCar->show();
  PanelCar->raise();
}

void TForm2::ListCarClick() { PanelCar->hide(); }

void TForm2::BotCerrarMouseUp() { PanelCar->hide(); }

void TForm2::BotImpTitMouseUp() {
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  const int n = model_.FillTitlesSheet(lines);
  if (n == 0) return;
  // The titles sheet prints at size 10 with no bold lines.
  bold.Clear();
  hooks_.print(lines, n, 10, bold);
}

bool TForm2::AskStudentHeader() {
  // The heading is asked once and reused by printing and saving, until a restart or the Grado
  // Medio button clears it.
  if (!ctx_.data.studentHeader.empty()) return true;
  const auto name = hooks_.askName(Text(339));
  // A cancelled or blank name stops the print or save.
  if (!name || name->trimmed().isEmpty()) return false;
  // The name is converted to Windows-1252 bytes before it is cut into the heading.
  ctx_.data.studentHeader = itinerarios::StudentHeaderFor(catalog::ToCp1252(name->trimmed()));
  return true;
}

void TForm2::ImpResulClick() {
  if (!AskStudentHeader()) return;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  // No value comes back unless a questionnaire is active, and then nothing is printed.
  const auto n = model_.FillSheet(lines, bold);
  if (!n) return;
  hooks_.print(lines, *n, 12, bold);
}

void TForm2::grabarClick() {
  if (!AskStudentHeader()) return;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  const auto n = model_.FillSheet(lines, bold);
  if (!n) return;
  // Entries after the last one written are cleared before saving, since the print lines are
  // shared.
  lines.ClearAfter(*n);
  const auto result = hooks_.save(lines, 0, *n, Q(ctx_.data.studentHeader));
  // A declined save changes nothing on screen; a written one also replays help set 20.
  if (result == catalog::SheetSaveResult::Declined) return;
  PanelCar->hide();
  if (result == catalog::SheetSaveResult::Written) ShowHelp(20);
}

// =================================================================== help panel

void TForm2::ShowHelp(int set) {
  const QFont font = Arial(11 + ctx_.data.fontSizeAdjust);
  // The labels are emptied and given the current font, so the timer reveals the texts one by one
  // again.
  for (QLabel* l : LabelAyu) {
    l->clear();
    l->setFont(font);
  }
  model_.ShowHelp(set);
  // Rewinding the timer's counters before starting makes the reveal begin at label 1 and frame 0.
  helpTimer_.Reset();
  TimerAyuda.start();
  payuda->show();
  payuda->raise();
}

void TForm2::TimerAyudaTimer() {
  const auto step = helpTimer_.Tick();
  if (step.stop) {
    TimerAyuda.stop();
    return;
  }
  // step.label is 1-based, while LabelAyu is 0-based.
  if (step.label >= 1 && step.label <= itinerarios::kHelpLabels)
    LabelAyu[step.label - 1]->setText(Q(model_.HelpTexts[static_cast<size_t>(step.text)]));
  if (step.frame >= 0 && step.frame < static_cast<int>(ImageList1.size()))
    chica->setPixmap(ImageList1[static_cast<size_t>(step.frame)]);
}

// =================================================================== keys and the pointer

void TForm2::BotCerrarVMouseUp() {
  List_Sel->hide();
  BotCerrarV->hide();
}

void TForm2::mousePressEvent(QMouseEvent* event) {
  // Any press on the form closes the selection list and its button.
  BotCerrarVMouseUp();
  QWidget::mousePressEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Escape closes the titles panel first; otherwise it ends the questionnaire on show.
  if (PanelCar->isVisible()) {
    BotCerrarMouseUp();
    return;
  }
  if (List_Sel->isVisible()) {
    BotCerrarVMouseUp();
    return;
  }
  if (AcabarCues->isVisible()) acabarCuesClick();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  // Hover routing. The sheet's viewport reacts only to MouseMove, because the hint needs the
  // pointer's y.
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
    if (watched == botCuestio) botCuestioMouseMove();
    else if (watched == BitAcabarLogse) BitAcabarLogseMouseMove();
    else if (watched == degradeIti) degradeItiMouseMove();
    else if (watched == ListresCues->viewport() && event->type() == QEvent::MouseMove)
      ListresCuesMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
  } else if (event->type() == QEvent::Leave && watched == ListresCues->viewport()) {
    LabelAviso->hide();
  } else if (event->type() == QEvent::MouseButtonRelease && watched == Gcuestio->viewport()) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // rowAt gives -1 below the last row, and such releases are ignored. Grid rows are passed on
    // 1-based.
    const int row = Gcuestio->rowAt(at.y());
    if (mouse->button() == Qt::LeftButton && row >= 0 && Gcuestio->viewport()->rect().contains(at))
      GcuestioMouseDown(row + 1);
  } else if (event->type() == QEvent::KeyPress && watched == Gcuestio) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The Enter key is consumed, so the table does not handle it as well. It advances the
      // current row without touching its stars.
      GcuestioKeyPress(Gcuestio->currentRow() + 1);
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      // Escape is consumed in the grid and handed to the form's own key handling.
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
