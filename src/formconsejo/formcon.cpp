#include "formconsejo/formcon.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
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
#include "principal/main_menu.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterAdviceImages() { Q_INIT_RESOURCE(images); }

using catalog::FromCp1252;
using catalog::ToCp1252;

namespace {

using kit::Arial;
using kit::SetBackground;
using kit::Q;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kIconSize = 30;
constexpr int kIconCount = 44;
constexpr int kRowHeight = 32;     // ListResul
constexpr int kItemHeight = 15;    // ListCua, Listint
constexpr int kHelpSlots = 8;

const QRect kPanelMenuCon(40, 66, 392, 222);
const QRect kPanelResul(40, 298, 392, 456);
const QRect kPanelListCon(444, 66, 556, 520);
const QRect kPayuda(444, 594, 556, 164);
const QRect kListArea(8, 44, 540, 420);
const QRect kGridArea(8, 44, 360 + 60 + 4, 12 * kRowHeight + 4);
constexpr int kButtonTop = 474;
constexpr int kFirstButtonWidth = 172;
constexpr int kButtonWidth = 115;
constexpr int kButtonHeight = 36;

const QColor kBackground(255, 239, 206);  // sand: window, work panel, lists, grid, help panel
const QColor kListColour(255, 255, 225);  // cream: the studies list
const QColor kPanelColour(249, 209, 183); // peach: the menu panel
const QColor kTitleColour(231, 90, 94);   // heading red: the title of the grid
const QColor kDone(128, 0, 128);          // purple: a menu entry already chosen
const QColor kMaroon(128, 0, 0);

std::vector<QPixmap> LoadIcons() {
  RegisterAdviceImages();
  return kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), kIconSize, kIconSize, kIconCount);
}

// ListResul: the group's picture at the cell's top-left corner and the name 35 pixels in; the
// mark 5 pixels in; both 6 pixels down.
class ResultDelegate : public QStyledItemDelegate {
 public:
  ResultDelegate(const TFormCon* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? kPanelColour : kBackground);
    p->setFont(option.font);
    p->setPen(Qt::black);
    const QString text = index.data().toString();
    if (index.column() == 0) {
      const int picture = formconsejo::GroupPicture(form_->model().GroupOnRow(index.row()));
      if (picture >= 0 && picture < static_cast<int>(form_->ImageListIconos.size()))
        p->drawPixmap(option.rect.topLeft(), form_->ImageListIconos[static_cast<size_t>(picture)]);
      p->drawText(option.rect.adjusted(35, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    } else {
      p->drawText(option.rect.adjusted(5, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }
  }

 private:
  const TFormCon* form_;
};

}  // namespace

// =================================================================== creation

TFormCon::TFormCon(AppContext& ctx, Hooks hooks, QWidget* parent, std::shared_ptr<Statements> statements)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), preloaded_(std::move(statements)) {
  if (!hooks_.ask) {
    hooks_.ask = [this](const QString& text) {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      return dialog && dialog->Ask(text);
    };
  }
  if (!hooks_.askName) {
    hooks_.askName = [this](const QString& prompt, const QString& proposed) -> std::optional<QString> {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      if (!dialog) return std::nullopt;
      QString name = proposed;
      for (;;) {
        dialog->LabelNombre->setText(prompt);
        dialog->EditNombre->setText(name);
        dialog->EditNombre->show();
        dialog->EditNombre->setFocus();
        if (dialog->exec() != QDialog::Accepted) return std::nullopt;
        // The dialog hides its field again when it closes; the text stays.
        name = dialog->EditNombre->text().trimmed();
        if (!name.isEmpty()) return name.left(45);
      }
    };
  }
  if (!hooks_.choosePrinter)
    hooks_.choosePrinter = [this](catalog::BoldLines& bold, bool nextSheet) {
      if (nextSheet) platform::ProposeNextSheetFile(platform::SheetPrinter());
      return platform::AskPrinter(this, platform::SheetPrinter(), bold);
    };
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold) {
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      QPrinter& printer = platform::SheetPrinter();
      return columns ? platform::PrintSheetColumns(printer, header, lines, n, false, bold)
                     : platform::PrintSheet(printer, header, lines, n, true, 12, bold);
    };
  }
  if (!hooks_.question)
    hooks_.question = [this](const QString& text) {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      if (dialog) return dialog->Ask(text);
      return QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
  if (!hooks_.save)
    hooks_.save = [this](const catalog::PrintLines& lines, int first, int last, const QString& proposed) {
      return platform::SaveSheetWithDialog(this, lines, first, last, proposed, ctx_.reporter);
    };
  if (!hooks_.confirmExit) hooks_.confirmExit = [this] { return ConfirmExitFromScreen(ctx_, this); };

  // Window 1024 x 768 at (0, 0); floor and bands.
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  ImageListIconos = LoadIcons();
  for (const QPixmap& frame : mainmenu::HelpGirlFrames()) HelpFrames.push_back(frame);
  BuildControls();

  // The two statement lists, then the captions.
  LoadData();
  model_ = std::make_unique<formconsejo::AdviceModel>(
      ctx_.data.university, cualidad_, cualidadCount_, interes_, interesCount_,
      [this](int line) { return ctx_.data.texts.Raw(line); });
  ApplyCaptions();
  ApplyView();

  TimerAyuda.setInterval(200);
  connect(&TimerAyuda, &QTimer::timeout, this, &TFormCon::TimerAyudaTimer);
}

TFormCon::~TFormCon() = default;

std::shared_ptr<TFormCon::Statements> TFormCon::LoadStatements(AppContext& ctx) {
  auto lists = std::make_shared<Statements>();
  catalog::Readers& readers = ctx.data.readers;
  try {
    // A missing list file is reported by the reader and ends the start-up at the next check.
    lists->cualidadCount = readers.ReadListFile(ctx.data.LanguagePath("cualidad"), lists->cualidad, formconsejo::kStatementWidth).value_or(0);
    lists->interesCount = readers.ReadListFile(ctx.data.LanguagePath("interes"), lists->interes, formconsejo::kStatementWidth).value_or(0);
  } catch (const catalog::DataError& e) {
    ctx.reporter.Error(e.message());
  }
  return lists;
}

void TFormCon::LoadData() {
  std::shared_ptr<Statements> lists = preloaded_ ? std::move(preloaded_) : LoadStatements(ctx_);
  cualidad_ = std::move(lists->cualidad);
  interes_ = std::move(lists->interes);
  cualidadCount_ = lists->cualidadCount;
  interesCount_ = lists->interesCount;
}

void TFormCon::BuildControls() {
  setPalette(QPalette(kBackground));
  setAutoFillBackground(true);
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont buttonFont = Arial(10 + adjust);

  degradecon = new kit::TiledPanel(ctx_.data.floorTile.Get(), this, kBackground);
  degradecon->setObjectName(QStringLiteral("degradecon"));
  degradecon->setGeometry(0, 0, kWidth, kHeight);
  degradecon->setMouseTracking(true);
  degradecon->installEventFilter(this);

  const auto bands = kit::MakeFrameBands(degradecon, kWidth, kHeight, 50, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  auto button = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(buttonFont);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  auto panel = [&](const char* name, const QRect& geometry, const QColor& colour) {
    auto* f = new QFrame(degradecon);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    SetBackground(f, colour);
    f->setMouseTracking(true);
    return f;
  };

  // The menu.
  PanelMenuCon = panel("PanelMenuCon", kPanelMenuCon, kPanelColour);
  QPushButton** menu[] = {&Menucua, &MenuGus, &MenuMedia, &MenuRetroCon};
  const char* menuNames[] = {"Menucua", "MenuGus", "MenuMedia", "MenuRetroCon"};
  for (int i = 0; i < 4; ++i)
    *menu[i] = button(PanelMenuCon, menuNames[i], QRect(14, 12 + i * 50, kPanelMenuCon.width() - 28, 42));
  connect(Menucua, &QPushButton::clicked, this, &TFormCon::MenucuaClick);
  connect(MenuGus, &QPushButton::clicked, this, &TFormCon::MenuGusClick);
  connect(MenuMedia, &QPushButton::clicked, this, &TFormCon::MenuMediaClick);
  connect(MenuRetroCon, &QPushButton::clicked, this, &TFormCon::MenuRetroConClick);

  // The work panel: the title of the grid, the two lists, the grid and the buttons below.
  PanelListCon = panel("PanelListCon", kPanelListCon, kBackground);
  PanelListCon->installEventFilter(this);
  PanelResCon = new QLabel(PanelListCon);
  PanelResCon->setObjectName(QStringLiteral("PanelResCon"));
  PanelResCon->setGeometry(8, 8, kPanelListCon.width() - 16, 30);
  PanelResCon->setFont(Arial(11 + adjust, true));
  PanelResCon->setAlignment(Qt::AlignCenter);
  PanelResCon->setFrameShape(QFrame::Panel);
  SetBackground(PanelResCon, kTitleColour, Qt::white);

  ListCua = new QListWidget(PanelListCon);
  ListCua->setObjectName(QStringLiteral("ListCua"));
  Listint = new QListWidget(PanelListCon);
  Listint->setObjectName(QStringLiteral("Listint"));
  for (QListWidget* l : {ListCua, Listint}) {
    l->setGeometry(kListArea);
    l->setFont(Arial(10 + adjust));
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    l->setUniformItemSizes(true);
    l->setCursor(Qt::PointingHandCursor);
    l->viewport()->setCursor(Qt::PointingHandCursor);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBackground(l, kBackground);
    l->installEventFilter(this);
  }
  connect(ListCua, &QListWidget::itemSelectionChanged, this, [this] { ListSelectionChanged(true); });
  connect(Listint, &QListWidget::itemSelectionChanged, this, [this] { ListSelectionChanged(false); });

  ListResul = new QTableWidget(PanelListCon);
  ListResul->setObjectName(QStringLiteral("ListResul"));
  ListResul->setGeometry(kGridArea);
  ListResul->setColumnCount(2);
  ListResul->horizontalHeader()->hide();
  ListResul->verticalHeader()->hide();
  ListResul->setColumnWidth(0, 360);
  ListResul->setColumnWidth(1, 60);
  ListResul->verticalHeader()->setDefaultSectionSize(kRowHeight);
  ListResul->setShowGrid(true);
  ListResul->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListResul->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListResul->setSelectionMode(QAbstractItemView::SingleSelection);
  ListResul->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListResul->setItemDelegate(new ResultDelegate(this, ListResul));
  ListResul->setFont(Arial(11 + adjust));
  ListResul->setCursor(Qt::PointingHandCursor);
  ListResul->setMouseTracking(true);
  ListResul->viewport()->setMouseTracking(true);
  ListResul->viewport()->installEventFilter(this);
  SetBackground(ListResul, kBackground);
  connect(ListResul, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ListResulClick(row); });

  // VerResul and revisa share the first place (never shown together); their captions are longer.
  VerResul = button(PanelListCon, "VerResul", QRect(8, kButtonTop, kFirstButtonWidth, kButtonHeight));
  revisa = button(PanelListCon, "revisa", QRect(8, kButtonTop, kFirstButtonWidth, kButtonHeight));
  const int x2 = 8 + kFirstButtonWidth + 8;
  acabarCua = button(PanelListCon, "acabarCua", QRect(x2, kButtonTop, kButtonWidth, kButtonHeight));
  ImpResul = button(PanelListCon, "ImpResul", QRect(x2 + (kButtonWidth + 8), kButtonTop, kButtonWidth, kButtonHeight));
  grabar = button(PanelListCon, "grabar", QRect(x2 + 2 * (kButtonWidth + 8), kButtonTop, kButtonWidth, kButtonHeight));
  connect(VerResul, &QPushButton::clicked, this, &TFormCon::VerResulClick);
  connect(revisa, &QPushButton::clicked, this, &TFormCon::revisaClick);
  connect(acabarCua, &QPushButton::clicked, this, &TFormCon::acabarCuaClick);
  connect(ImpResul, &QPushButton::clicked, this, &TFormCon::ImpResulClick);
  connect(grabar, &QPushButton::clicked, this, &TFormCon::grabarClick);

  // The studies of a group.
  PanelResul = panel("PanelResul", kPanelResul, kPanelColour);
  ListCarreras = new QListWidget(PanelResul);
  ListCarreras->setObjectName(QStringLiteral("ListCarreras"));
  ListCarreras->setGeometry(6, 6, kPanelResul.width() - 12, kPanelResul.height() - 58);
  ListCarreras->setFont(Arial(9 + adjust));
  ListCarreras->setSelectionMode(QAbstractItemView::NoSelection);
  ListCarreras->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetBackground(ListCarreras, kListColour);
  BotCerrar = button(PanelResul, "BotCerrar", QRect(6, kPanelResul.height() - 46, 140, kButtonHeight));
  connect(BotCerrar, &QPushButton::clicked, this, &TFormCon::BotCerrarClick);

  // The help panel: the figure and eight lines.
  payuda = panel("payuda", kPayuda, kBackground);
  payuda->setFrameShape(QFrame::Box);
  chica = new QLabel(payuda);
  chica->setObjectName(QStringLiteral("chica"));
  const QSize girl = HelpFrames.empty() ? QSize(48, 72) : kit::LogicalSize(HelpFrames.front());
  chica->setGeometry(8, (kPayuda.height() - girl.height()) / 2, girl.width(), girl.height());
  const int textLeft = 8 + girl.width() + 12;
  for (int i = 1; i <= kHelpSlots; ++i) {
    LabelAyu[static_cast<size_t>(i)] = new QLabel(payuda);
    QLabel* l = LabelAyu[static_cast<size_t>(i)];
    l->setObjectName(QStringLiteral("LabelAyu%1").arg(i));
    l->setGeometry(textLeft, 5 + 19 * (i - 1), kPayuda.width() - textLeft - 8, 19);
  }
  payuda->hide();

  // The hint that follows the pointer over the grid.
  LabelAviso = new QLabel(degradecon);
  LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
  LabelAviso->setFrameShape(QFrame::Panel);
  LabelAviso->setFrameShadow(QFrame::Raised);
  LabelAviso->setAlignment(Qt::AlignCenter);
  LabelAviso->setFont(Arial(10 + adjust, true));
  LabelAviso->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetBackground(LabelAviso, QColor(255, 255, 204), kMaroon);
  LabelAviso->setGeometry(kPanelMenuCon.left(), 0, kPanelMenuCon.width(), 26);
  LabelAviso->hide();
}

void TFormCon::ApplyCaptions() {
  setWindowTitle(Text(338));
  Menucua->setText(Text(301));
  MenuGus->setText(Text(302));
  MenuMedia->setText(Text(303));
  MenuRetroCon->setText(Text(82));
  acabarCua->setText(Text(511));
  revisa->setText(Text(328));
  VerResul->setText(Text(287));
  BotCerrar->setText(Text(13));
  LabelAviso->setText(Text(283));
  ImpResul->setText(Text(36));
  grabar->setText(Text(330));
}

// =================================================================== what the model says

void TFormCon::ApplyView() {
  const formconsejo::AdviceView& v = model_->View();
  auto mark = [](QPushButton* b, bool done) {
    QFont f = b->font();
    f.setItalic(done);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, done ? kDone : QColor(Qt::black));
    b->setPalette(p);
  };
  Menucua->setVisible(v.Menucua);
  MenuGus->setVisible(v.MenuGus);
  MenuMedia->setVisible(v.MenuMedia);
  MenuRetroCon->setVisible(v.MenuRetroCon);
  mark(Menucua, v.MenucuaDone);
  mark(MenuGus, v.MenuGusDone);
  mark(MenuMedia, v.MenuMediaDone);

  if (v.ListCua) FillList(true);
  if (v.Listint) FillList(false);
  const bool listNewlyShown = (v.ListCua && ListCua->isHidden()) || (v.Listint && Listint->isHidden());
  ListCua->setVisible(v.ListCua);
  Listint->setVisible(v.Listint);
  if (listNewlyShown) (v.ListCua ? ListCua : Listint)->setFocus();

  if (v.ListResul) FillGrid();
  ListResul->setVisible(v.ListResul);
  PanelResCon->setText(Q(model_->GridTitle()));
  PanelResCon->setVisible(v.PanelResCon);
  VerResul->setVisible(v.VerResul);
  revisa->setVisible(v.revisa);
  acabarCua->setVisible(v.acabarCua);
  ImpResul->setVisible(v.ImpResul);
  grabar->setVisible(v.grabar);
  if (!v.ListResul) LabelAviso->hide();

  if (v.PanelResul) {
    ListCarreras->clear();
    for (const std::string& line : model_->Studies()) ListCarreras->addItem(Q(catalog::TrimRight(line)));
    if (QListWidgetItem* name = ListCarreras->item(0)) {  // the group's name
      name->setForeground(kMaroon);
      name->setFont(Arial(10 + ctx_.data.fontSizeAdjust, true));
    }
    ListCarreras->scrollToTop();
  }
  PanelResul->setVisible(v.PanelResul);
  if (v.PanelResul) PanelResul->raise();
}

void TFormCon::FillList(bool qualities) {
  QListWidget* list = qualities ? ListCua : Listint;
  const int fills = model_->FillCount(qualities);
  int& shown = shownFills_[qualities ? 0 : 1];
  if (shown != fills) {
    const QSignalBlocker block(list);
    list->clear();
    for (int i = 1; i <= model_->StatementCount(qualities); ++i) {
      auto* item = new QListWidgetItem(Q(catalog::TrimRight(model_->Statement(qualities, i))));
      item->setSizeHint(QSize(0, kItemHeight));
      list->addItem(item);
    }
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    list->scrollToTop();
    shown = fills;
  }
  SyncTicks(qualities);
}

void TFormCon::SyncTicks(bool qualities) {
  QListWidget* list = qualities ? ListCua : Listint;
  const std::vector<bool>& ticks = model_->Ticks(qualities);
  const QSignalBlocker block(list);
  for (int r = 0; r < list->count(); ++r) {
    const size_t i = static_cast<size_t>(r) + 1;
    list->item(r)->setSelected(i < ticks.size() && ticks[i]);
  }
}

void TFormCon::ListSelectionChanged(bool qualities) {
  if (qualities != model_->QualitiesMode) return;
  QListWidget* list = qualities ? ListCua : Listint;
  for (int r = 0; r < list->count(); ++r) model_->SetTick(r + 1, list->item(r)->isSelected());
}

void TFormCon::FillGrid() {
  const std::vector<std::string>& lines = model_->GridLines();
  ListResul->clearContents();
  ListResul->setRowCount(static_cast<int>(lines.size()));
  for (size_t r = 0; r < lines.size(); ++r) {
    const formconsejo::ResultCells cells = formconsejo::SplitResultLine(lines[r]);
    ListResul->setItem(static_cast<int>(r), 0, new QTableWidgetItem(Q(catalog::TrimRight(cells.name))));
    ListResul->setItem(static_cast<int>(r), 1, new QTableWidgetItem(Q(cells.mark)));
  }
  ListResul->clearSelection();
  ListResul->scrollToTop();
}

// =================================================================== showing and leaving

void TFormCon::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The start-again question waits until the screen is on view.
  if (!showPending_) {
    showPending_ = true;
    QTimer::singleShot(0, this, [this] {
      showPending_ = false;
      if (isVisible()) FormShow();
    });
  }
}

void TFormCon::FormShow() {
  if (model_->Showing() && hooks_.ask(Text(329))) model_->StartAgain(ctx_.data.inAssistant);
  ApplyView();
}

void TFormCon::closeEvent(QCloseEvent* event) {
  if (hooks_.confirmExit()) event->accept();
  else event->ignore();
}

void TFormCon::MenuRetroConClick() {
  TimerAyuda.stop();
  payuda->hide();
  ctx_.nav.Back(this);
}

// =================================================================== lists and marks

void TFormCon::MenucuaClick() {
  model_->ChooseQualities();
  ApplyView();
  TakeHelp();
}

void TFormCon::MenuGusClick() {
  model_->ChooseInterests();
  ApplyView();
  TakeHelp();
}

void TFormCon::MenuMediaClick() {
  model_->ShowAverage();
  ApplyView();
  TakeHelp();
}

void TFormCon::VerResulClick() {
  model_->ShowMarks();
  ApplyView();
  TakeHelp();
}

void TFormCon::revisaClick() {
  model_->Review();
  ApplyView();
}

void TFormCon::acabarCuaClick() {
  model_->End();
  ApplyView();
}

void TFormCon::ListResulClick(int row) {
  if (!model_->OpenStudies(row)) return;
  ApplyView();
}

void TFormCon::BotCerrarClick() {
  model_->CloseStudies();
  ApplyView();
}

void TFormCon::ListResulMouseMove(int y) {
  const int gridTop = PanelListCon->y() + ListResul->y() + ListResul->viewport()->y();
  LabelAviso->move(LabelAviso->x(), gridTop + y - LabelAviso->height() / 2);
  LabelAviso->show();
  LabelAviso->raise();
}

void TFormCon::HideAviso() { LabelAviso->hide(); }

bool TFormCon::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == ListResul->viewport())
      ListResulMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().y());
    else if (watched == PanelListCon || watched == degradecon)
      HideAviso();
  } else if (event->type() == QEvent::KeyPress && (watched == ListCua || watched == Listint)) {
    // The Enter key toggles the tick of the focused item.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      auto* list = static_cast<QListWidget*>(watched);
      if (QListWidgetItem* item = list->currentItem()) item->setSelected(!item->isSelected());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// =================================================================== help panel

void TFormCon::ShowHelp(int set) {
  const std::array<int, 9> lines = formconsejo::HelpSetLines(set);
  for (int i = 1; i <= kHelpSlots; ++i) {
    helpTexts_[static_cast<size_t>(i)] = lines[static_cast<size_t>(i)] ? Text(lines[static_cast<size_t>(i)]) : QString();
    QLabel* l = LabelAyu[static_cast<size_t>(i)];
    l->clear();
    l->setFont(Arial(11 + ctx_.data.fontSizeAdjust));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
  }
  helpTick_ = 0;
  TimerAyuda.start();
  payuda->show();
  payuda->raise();
}

void TFormCon::TakeHelp() {
  if (const int set = model_->TakeHelp()) ShowHelp(set);
}

void TFormCon::TimerAyudaTimer() {
  ++helpTick_;
  if (helpTick_ > kHelpSlots) {
    TimerAyuda.stop();
    helpTick_ = 0;
    return;
  }
  LabelAyu[static_cast<size_t>(helpTick_)]->setText(helpTexts_[static_cast<size_t>(helpTick_)]);
  const size_t frame = static_cast<size_t>(helpTick_ - 1);
  if (frame < HelpFrames.size()) chica->setPixmap(HelpFrames[frame]);
}

// =================================================================== sheets

bool TFormCon::AskStudentName() {
  const std::optional<QString> name = hooks_.askName(Text(339), Q(model_->StudentName));
  if (!name || name->trimmed().isEmpty()) return false;
  model_->StudentName = ToCp1252(name->trimmed());
  return true;
}

void TFormCon::ImpResulClick() {
  if (!AskStudentName()) return;
  model_->SavingMode = false;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  model_->BuildFirstSheet(lines, bold);
  if (!hooks_.choosePrinter(bold, false)) return;
  hooks_.print(lines, formconsejo::kFirstSheetLast, false, bold);
  const int last = model_->BuildSecondSheet(lines, bold, 0);
  if (hooks_.question(Text(274) + QStringLiteral(" ??")) && hooks_.choosePrinter(bold, true))
    hooks_.print(lines, last, true, bold);
  else
    bold.Clear();  // the next sheet of any screen starts without these
  ShowHelp(formconsejo::kHelpPrinted);
}

void TFormCon::grabarClick() {
  if (!AskStudentName()) return;
  model_->SavingMode = true;
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  model_->BuildFirstSheet(lines, bold);
  const int last = model_->BuildSecondSheet(lines, bold, formconsejo::kSecondSheetStartWhenSaving);
  bold.Clear();  // nothing is printed
  const catalog::SheetSaveResult result = hooks_.save(lines, 1, last, Q(model_->StudentName));
  if (result != catalog::SheetSaveResult::Written) return;
  model_->SheetSaved();
  ApplyView();
  ShowHelp(formconsejo::kHelpSaved);
}
