/*
 * Builds and runs the professions questionnaire screen: a fixed 1024 by 768 window whose widgets
 * show the state held in a profe::Questionnaire model. Clicks and pointer moves mostly call one
 * model method and then Refresh, which copies the model's fields onto the widgets. Lists are
 * refilled only when the copy last shown (shownSel_, shownActivities_ and similar) differs from
 * the model. Three timers animate what Refresh starts: the phrase card growing back and the
 * headings sliding in from the right. The phrase tables come either preloaded through the
 * constructor or from LoadPhrases; printing, name prompts and yes/no questions go through
 * replaceable hooks.
 */
#include "profeU/profe.h"

#include "catalog/search_index.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <utility>

#include "aviso/form4.h"
#include "catalog/common_lines.h"
#include "catalog/cp1252.h"
#include "catalog/data_error.h"
#include "catalog/questionnaire_files.h"
#include "catalog/sprite_pack.h"
#include "catalog/text_functions.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; its resources must be
// registered by name, or the linker leaves them out.
static void RegisterProfessionImages() { Q_INIT_RESOURCE(images); }

using catalog::FromCp1252;

namespace {

using kit::Arial;
using kit::SetBackground;
using kit::Q;
using kit::TiledPanel;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// 30 px rows match the 30 by 30 phrase icons drawn at each row's left edge.
constexpr int kItemHeight = 30;   // ListCues and ListSel
constexpr int kResultRow = 24;    // ListResulProf, ListResulAct, ListResProf
constexpr int kSlideStep = 4;
constexpr int kSlideEnd = 20;

// Twenty rows plus 4 px for the frame: 20 * 30 + 4 = 604 px high.
const QRect kListCues(40, 62, 690, 20 * kItemHeight + 4);
const QRect kPanelFrase(748, 110, 248, 380);
const QRect kPanelSelTit0(40, 62, 690, 34);
const QRect kListSel(40, 102, 690, 11 * kItemHeight + 4);
const QRect kPanelResul(30, 56, 964, 640);
// Inside PanelResul.
constexpr int kColumnLeft = 20;
constexpr int kColumnWidth = 440;
constexpr int kRightLeft = 484;
constexpr int kRightWidth = 460;
constexpr int kProfListTop = 106;
constexpr int kProfListMax = 290;
// Seven result rows: 7 * 24 + 4 = 172 px high.
const QRect kListResProf(kRightLeft, 440, kRightWidth, 7 * kResultRow + 4);
// Where the sliding headings start: they end at kSlideEnd after a whole number of steps.
constexpr int kTit1Start = kSlideEnd + 60 * kSlideStep;
constexpr int kActiStart = kSlideEnd + 40 * kSlideStep;
// With TimerAyu at 50 ms, 70 ticks hold LabelActi still for about 3.5 seconds before it starts to
// slide.
constexpr int kActiWaitTicks = 70;

const QColor kSand(255, 239, 206);
const QColor kPeach(249, 209, 183);
const QColor kCream(255, 255, 225);
const QColor kLime(216, 249, 153);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kGrey(110, 110, 110);

std::vector<QPixmap> LoadIcons() {
  // The resource must be registered before the ":/img" path can be read.
  RegisterProfessionImages();
  return kit::LoadImageStrip(QStringLiteral(":/img/icons.png"), 30, 30, 44);
}

// The gradient band at the top of the results panel.
class GradientBand : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    platform::FillGradient(p, rect(), kPeach, kCream);
  }
};

// The font, a point smaller at a time (down to 7), until the text fits the width: a row of an
// owner-drawn list holds one line.
QFont FittingFont(QFont font, const QString& text, int width) {
  // For example, text 500 px wide at 10 pt in a 440 px row drops to 9, then 8, then 7, and stops
  // at 7 even if it is still too wide.
  while (font.pointSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPointSize(font.pointSize() - 1);
  return font;
}

// kIconRole holds a picture index in ListCues; the result lists reuse it as the heading-row flag.
constexpr int kTickRole = Qt::UserRole + 1;
constexpr int kIconRole = Qt::UserRole + 2;

// ListCues: the phrase's picture at the left edge, the phrase at (left + 30, top + 5); ticked
// phrases on lime.
class CuesDelegate : public QStyledItemDelegate {
 public:
  // icons_ refers to the screen's own icon vector rather than holding a copy, so it sees the icons
  // loaded before BuildControls.
  CuesDelegate(const std::vector<QPixmap>& icons, QObject* parent) : QStyledItemDelegate(parent), icons_(icons) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kItemHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool ticked = index.data(kTickRole).toBool();
    const bool enabled = option.state & QStyle::State_Enabled;
    p->fillRect(option.rect, ticked ? kLime : kCream);
    const int icon = index.data(kIconRole).toInt();
    // An index outside the icon list, such as -1, draws no picture and leaves the text where it
    // is.
    if (icon >= 0 && icon < static_cast<int>(icons_.size()))
      p->drawPixmap(option.rect.left(), option.rect.top(), icons_[static_cast<size_t>(icon)]);
    // The text starts after the 30 px picture plus a 4 px gap, 5 px below the row top.
    const QRect textRect = option.rect.adjusted(30 + 4, 5, -2, 0);
    p->setFont(FittingFont(option.font, index.data().toString(), textRect.width()));
    p->setPen(enabled ? QColor(Qt::black) : kGrey);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    p->setPen(kSand);
    p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  }

 private:
  const std::vector<QPixmap>& icons_;
};

// ListSel: a tick box and the phrase; ticked phrases on lime, in bold.
class SelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kItemHeight};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool ticked = index.data(kTickRole).toBool();
    p->fillRect(option.rect, ticked ? kLime : kCream);
    // A 14 px box 8 px in from the row corner; the tick is two 2 px lines forming a check mark.
    const QRect box(option.rect.left() + 8, option.rect.top() + 8, 14, 14);
    p->setPen(kNavy);
    p->setBrush(Qt::white);
    p->drawRect(box);
    if (ticked) {
      p->setPen(QPen(kNavy, 2));
      p->drawLine(box.left() + 3, box.center().y(), box.center().x() - 1, box.bottom() - 3);
      p->drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 3);
    }
    QFont font = option.font;
    font.setBold(ticked);
    const QRect textRect = option.rect.adjusted(32, 0, -2, 0);
    p->setFont(FittingFont(font, index.data().toString(), textRect.width()));
    p->setPen(Qt::black);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    p->setPen(kSand);
    p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  }
};

// The result lists: the ticked row on peach; the heading row of the activities maroon and bold.
class ResultDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kResultRow};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool ticked = index.data(kTickRole).toBool();
    // A heading row is never drawn on peach, even when its row is ticked.
    const bool heading = index.data(kIconRole).toBool();
    p->fillRect(option.rect, ticked && !heading ? kPeach : kCream);
    QFont font = option.font;
    font.setBold(heading || ticked);
    const QRect textRect = option.rect.adjusted(6, 0, -2, 0);
    p->setFont(FittingFont(font, index.data().toString(), textRect.width()));
    p->setPen(heading ? kMaroon : kNavy);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
  }
};

// NoSelection leaves the delegate's tick colours as the only highlight. The delegate is reparented
// to the list so it is deleted with it.
QListWidget* MakeList(QWidget* parent, const char* name, const QRect& geometry, QStyledItemDelegate* delegate) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(geometry);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  list->setUniformItemSizes(true);
  delegate->setParent(list);
  list->setItemDelegate(delegate);
  list->setMouseTracking(true);
  SetBackground(list, kCream);
  return list;
}

// Stores each row's tick from the predicate, then repaints the viewport once.
void SetTicks(QListWidget* list, const std::function<bool(int)>& ticked) {
  for (int r = 0; r < list->count(); ++r) list->item(r)->setData(kTickRole, ticked(r));
  list->viewport()->update();
}

}  // namespace

// =================================================================== creation

Tprofe::Tprofe(AppContext& ctx, Hooks hooks, QWidget* parent, std::shared_ptr<Phrases> phrases)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), preloaded_(std::move(phrases)) {
  // Each hook the caller leaves empty is filled with the screen's own version, built on the shared
  // printer and the dialog screen.
  if (!hooks_.print) {
    hooks_.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      QPrinter& printer = platform::SheetPrinter();
      // If the printer dialog is cancelled, nothing is printed and the hook returns false.
      if (!platform::AskPrinter(this, printer, bold)) return false;
      const platform::SheetHeader header{Text(175), ctx_.data.splashPicture.Get(), &ctx_.reporter,
                                         Text(catalog::common_lines::kPrintFailed)};
      return platform::PrintSheet(printer, header, lines, n, fixedPitch, fontSize, bold);
    };
  }
  if (!hooks_.askName) {
    hooks_.askName = [this](const QString& prompt) -> std::optional<QString> {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      // Without a dialog screen there is no name, so BotImpClick prints nothing; the ask hook
      // below answers yes instead, so Leave goes ahead.
      if (!dialog) return std::nullopt;
      return dialog->AskName(prompt);
    };
  }
  if (!hooks_.ask) {
    hooks_.ask = [this](const QString& first, const QString& second) {
      auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog);
      if (!dialog) return true;
      return second.isEmpty() ? dialog->Ask(first) : dialog->AskTwoLines(first, second);
    };
  }
  // model_ is built before LoadData fills studies_; the study lambda reads studies_ only when
  // called, so it sees the loaded data.
  model_ = std::make_unique<profe::Questionnaire>(
      tables_, [this](int line) { return ctx_.data.texts.Raw(line); },
      [this](int p) {
        return profe::StudyLines(studies_, p, ctx_.data.university, ctx_.data.fpMedium.fp2,
                                 [this](int line) { return ctx_.data.texts.Raw(line); });
      });

  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // The order matters: the icons before BuildControls (CuesDelegate reads them), controls before
  // captions, and data before the first Refresh.
  ImageListIconos = LoadIcons();
  BuildControls();
  ApplyCaptions();
  LoadData();
  // The card's designed top and height are recorded before any Refresh shrinks it; TimerFraseTimer
  // grows it back to these values.
  CardTop = PanelFrase->y();
  CardHeight = PanelFrase->height();
  Refresh();
}

Tprofe::~Tprofe() = default;

// Static, so it can run before the screen exists and its result can be passed in as the preloaded
// phrases. The four column files are read in order from the language folder.
std::shared_ptr<Tprofe::Phrases> Tprofe::LoadPhrases(AppContext& ctx) {
  auto phrases = std::make_shared<Phrases>();
  catalog::Readers& readers = ctx.data.readers;
  catalog::ColumnTables& tables = phrases->tables;
  try {
    catalog::ReadColumnFile(readers, ctx.data.LanguagePath("fracortas"), catalog::ColumnKind::ShortPhrases, tables);
    catalog::ReadColumnFile(readers, ctx.data.LanguagePath("fralargas"), catalog::ColumnKind::LongPhrases, tables);
    catalog::ReadColumnFile(readers, ctx.data.LanguagePath("activida"), catalog::ColumnKind::Activities, tables);
    catalog::ReadColumnFile(readers, ctx.data.LanguagePath("profesio"), catalog::ColumnKind::Professions, tables);
    phrases->studies = profe::BuildStudies(ctx.data.university, ctx.data.fpMedium.fp2, ctx.data.fpMedium.datfpmphp);
  } catch (const catalog::DataError& e) {
    // The rest of the creation is skipped; the screen works with what was read.
    ctx.reporter.Error(e.message());
  }
  return phrases;
}

void Tprofe::LoadData() {
  // Moving from preloaded_ leaves it null, so the preloaded tables are used once.
  std::shared_ptr<Phrases> phrases = preloaded_ ? std::move(preloaded_) : LoadPhrases(ctx_);
  tables_ = std::move(phrases->tables);
  studies_ = std::move(phrases->studies);
}

void Tprofe::BuildControls() {
  setPalette(QPalette(kSand));
  setAutoFillBackground(true);
  // fontSizeAdjust is added to every font size on the screen.
  const int adjust = ctx_.data.fontSizeAdjust;
  const QFont label11 = Arial(11 + adjust);
  const QFont button10 = Arial(10 + adjust);

  // The tiled floor covers the whole screen, and every other control is its child.
  Panelinicio = new TiledPanel(ctx_.data.floorTile.Get(), this);
  Panelinicio->setObjectName(QStringLiteral("Panelinicio"));
  Panelinicio->setGeometry(0, 0, kWidth, kHeight);
  const auto bands = kit::MakeFrameBands(Panelinicio, kWidth, kHeight, 50, ctx_.data.sideFrameLeft.Get(),
                                         ctx_.data.sideFrameRight.Get(), ctx_.data.topFrame.Get());
  TilIzq = bands.left;
  TilDer = bands.right;
  TilArr = bands.top;

  auto button = [&](QWidget* parent, const char* name, const QRect& geometry) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(button10);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  auto label = [&](QWidget* parent, const char* name, const QRect& geometry, const QFont& font, const QColor& ink) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ink);
    l->setPalette(p);
    // Labels let the mouse through, so moves over the result headings reach PanelResul and its
    // event filter.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };

  // The review list of the long phrases, and the short phrases with their heading.
  ListCues = MakeList(Panelinicio, "ListCues", kListCues, new CuesDelegate(ImageListIconos, nullptr));
  ListCues->setFont(Arial(9 + adjust));
  ListCues->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ListCues->hide();
  connect(ListCues, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListCuesClick(ListCues->row(item)); });
  PanelSelTit0 = new QFrame(Panelinicio);
  PanelSelTit0->setObjectName(QStringLiteral("PanelSelTit0"));
  PanelSelTit0->setGeometry(kPanelSelTit0);
  PanelSelTit0->setFrameShape(QFrame::Panel);
  PanelSelTit0->setFrameShadow(QFrame::Raised);
  SetBackground(PanelSelTit0, kPeach, kMaroon);
  // LabelTit0 starts at 690 - 80 = 610, the same start Refresh uses when the heading slides again.
  LabelTit0 = label(PanelSelTit0, "LabelTit0", QRect(kPanelSelTit0.width() - 80, 5, kPanelSelTit0.width() - 30, 24),
                    Arial(12 + adjust, true), kMaroon);
  PanelSelTit0->hide();
  ListSel = MakeList(Panelinicio, "ListSel", kListSel, new SelDelegate(nullptr));
  ListSel->setFont(Arial(11 + adjust));
  ListSel->setCursor(Qt::PointingHandCursor);
  ListSel->hide();
  connect(ListSel, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListSelClick(ListSel->row(item)); });

  // The phrase card.
  PanelFrase = new QFrame(Panelinicio);
  PanelFrase->setObjectName(QStringLiteral("PanelFrase"));
  PanelFrase->setGeometry(kPanelFrase);
  PanelFrase->setFrameShape(QFrame::Panel);
  PanelFrase->setFrameShadow(QFrame::Raised);
  PanelFrase->setLineWidth(2);
  SetBackground(PanelFrase, kPeach, kMaroon);
  const int cardInner = kPanelFrase.width() - 20;
  LabelFrase0 = label(PanelFrase, "LabelFrase0", QRect(10, 10, cardInner, 48), Arial(11 + adjust, true), kMaroon);
  LabelFrase0->setWordWrap(true);
  LabelFrase0->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  // Centred on the card: (248 - 30) / 2 = 109.
  imageIcono = label(PanelFrase, "imageIcono", QRect((kPanelFrase.width() - 30) / 2, 64, 30, 30), label11, kNavy);
  LabelFrase = label(PanelFrase, "LabelFrase", QRect(10, 102, cardInner, 214), Arial(12 + adjust), kNavy);
  LabelFrase->setWordWrap(true);
  LabelFrase->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Buttons sit 54 px above the card bottom (top 326), each (228 - 16) / 2 = 106 px wide, BotNo
  // ending 16 px from the right edge.
  const int buttonTop = kPanelFrase.height() - 54;
  BotSi = button(PanelFrase, "BotSi", QRect(16, buttonTop, (cardInner - 16) / 2, 36));
  BotNo = button(PanelFrase, "BotNo", QRect(kPanelFrase.width() - 16 - (cardInner - 16) / 2, buttonTop, (cardInner - 16) / 2, 36));
  BotSi->setFont(Arial(11 + adjust, true));
  BotNo->setFont(Arial(11 + adjust, true));
  PanelFrase->hide();
  connect(BotSi, &QPushButton::clicked, this, &Tprofe::botSiClick);
  connect(BotNo, &QPushButton::clicked, this, &Tprofe::BotNoClick);

  // The results.
  PanelResul = new QFrame(Panelinicio);
  PanelResul->setObjectName(QStringLiteral("PanelResul"));
  PanelResul->setGeometry(kPanelResul);
  PanelResul->setFrameShape(QFrame::Panel);
  PanelResul->setFrameShadow(QFrame::Raised);
  SetBackground(PanelResul, kPeach, kMaroon);
  PanelResul->setMouseTracking(true);
  // The filter passes pointer moves over the panel and the gradient band to the model.
  PanelResul->installEventFilter(this);
  degradeMapa2 = new GradientBand(PanelResul);
  degradeMapa2->setObjectName(QStringLiteral("degradeMapa2"));
  degradeMapa2->setGeometry(2, 2, kPanelResul.width() - 4, 46);
  degradeMapa2->setMouseTracking(true);
  degradeMapa2->installEventFilter(this);
  LabelTitulo = label(degradeMapa2, "LabelTitulo", QRect(10, 6, degradeMapa2->width() - 20, 34), Arial(15 + adjust, true),
                      kMaroon);
  LabelTitulo->setAlignment(Qt::AlignCenter);
  LabelTit1 = label(PanelResul, "LabelTit1", QRect(kTit1Start, 56, kColumnWidth + 20, 24), Arial(11 + adjust, true), kNavy);
  Labeltit2 = label(PanelResul, "Labeltit2", QRect(kColumnLeft, 80, kColumnWidth, 22), label11, kNavy);
  ListResulProf = MakeList(PanelResul, "ListResulProf", QRect(kColumnLeft, kProfListTop, kColumnWidth, kResultRow + 4),
                           new ResultDelegate(nullptr));
  ListResulProf->setFont(label11);
  ListResulProf->setCursor(Qt::PointingHandCursor);
  // Mouse events arrive at the list's viewport, not at the list, so that is where the filter goes.
  ListResulProf->viewport()->installEventFilter(this);
  // Placed first at 106 + 290 + 6 = 402; FillResults then moves it under the list's actual height.
  LabelTitExpli = label(PanelResul, "LabelTitExpli", QRect(kColumnLeft, kProfListTop + kProfListMax + 6, kColumnWidth, 36),
                        Arial(9 + adjust), kMaroon);
  LabelTit3 = label(PanelResul, "LabelTit3", QRect(kRightLeft, 56, kRightWidth, 24), Arial(11 + adjust, true), kMaroon);
  ListTit = new QTextEdit(PanelResul);
  ListTit->setObjectName(QStringLiteral("ListTit"));
  ListTit->setGeometry(kRightLeft, 84, kRightWidth, 340);
  ListTit->setReadOnly(true);
  ListTit->setFont(Arial(10 + adjust));
  ListTit->setLineWrapMode(QTextEdit::WidgetWidth);
  SetBackground(ListTit, Qt::white);
  ListTit->viewport()->installEventFilter(this);
  LabelActi = label(PanelResul, "LabelActi", QRect(kActiStart, 446, kColumnWidth + 20, 24), Arial(11 + adjust, true), kNavy);
  ListResulAct = MakeList(PanelResul, "ListResulAct", QRect(kColumnLeft, 474, kColumnWidth, 3 * kResultRow + 4),
                          new ResultDelegate(nullptr));
  ListResulAct->setFont(label11);
  ListResulAct->setCursor(Qt::PointingHandCursor);
  ListResulAct->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListResulAct->viewport()->installEventFilter(this);
  PanelResul->hide();
  // A child of Panelinicio rather than PanelResul, so it can be raised above the results panel.
  // Its rectangle is shifted by the panel's corner: (484 + 30, 440 + 56) = (514, 496).
  ListResProf = MakeList(Panelinicio, "ListResProf", kListResProf.translated(kPanelResul.topLeft()), new ResultDelegate(nullptr));
  ListResProf->setFont(Arial(10 + adjust));
  ListResProf->hide();

  // The step buttons and the print and leave buttons.
  const int bottom = kPanelResul.bottom() + 8;
  BotFraRet = button(Panelinicio, "BotFraRet", QRect(kListCues.left(), bottom, 80, 40));
  BotFraSig = button(Panelinicio, "BotFraSig", QRect(kListCues.left() + 90, bottom, 80, 40));
  BotFraRet->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  BotFraSig->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  for (QPushButton* b : {BotFraRet, BotFraSig}) b->setIconSize(QSize(28, 28));
  // The panel's right edge is 30 + 964 - 1 = 993, so BotImp starts at 683 and BotAcabar at 843.
  BotImp = button(Panelinicio, "BotImp", QRect(kPanelResul.right() - 310, bottom, 150, 40));
  BotAcabar = button(Panelinicio, "BotAcabar", QRect(kPanelResul.right() - 150, bottom, 150, 40));
  BotImp->hide();
  connect(BotFraSig, &QPushButton::clicked, this, &Tprofe::BotFraSigClick);
  connect(BotFraRet, &QPushButton::clicked, this, &Tprofe::BotFraRetClick);
  connect(BotImp, &QPushButton::clicked, this, &Tprofe::BotImpClick);
  connect(BotAcabar, &QPushButton::clicked, this, &Tprofe::BotAcabarClick);

  // A 1 ms interval grows the card as fast as the event loop allows.
  TimerFrase.setInterval(1);
  TimerAyu.setInterval(50);
  TimerAyu0.setInterval(50);
  connect(&TimerFrase, &QTimer::timeout, this, &Tprofe::TimerFraseTimer);
  connect(&TimerAyu, &QTimer::timeout, this, &Tprofe::TimerAyuTimer);
  connect(&TimerAyu0, &QTimer::timeout, this, &Tprofe::TimerAyu0Timer);
}

void Tprofe::ApplyCaptions() {
  setWindowTitle(Text(338));
  LabelTitulo->setText(Text(648));
  LabelActi->setText(Text(642) + QLatin1Char(' ') + Text(643));
  LabelTit1->setText(Text(644));
  Labeltit2->setText(Text(645));
  BotSi->setText(Text(141));
  BotNo->setText(Text(140));
  BotImp->setText(Text(36));
  BotAcabar->setText(Text(54));
  LabelTitExpli->setText(Text(646) + QLatin1Char('\n') + Text(647));
}

void Tprofe::EnterFromMainMenu(int) {
  // Opened from the main menu, so leaving asks first; the questionnaire starts over.
  openedAtItem_ = false;
  BotCuestioClick();
}

bool Tprofe::EnterAtItem(int what, int item, int extra) {
  (void)extra;
  // Only profession openings are accepted; when the model cannot show the item, the screen is left
  // as it was and false is returned.
  if (static_cast<catalog::SearchOpen>(what) != catalog::SearchOpen::Profession) return false;
  if (!model_->ShowProfession(item)) return false;
  // Clearing the shared heading makes the next print ask for a name.
  ctx_.data.studentHeader.clear();
  Refresh();
  openedAtItem_ = true;
  return true;
}

// =================================================================== showing the state

void Tprofe::FillCues() {
  ListCues->clear();
  for (int i = 0; i < model_->LongPhraseCount(); ++i) {
    // The long-phrase table is 1-based: row i shows entry i + 1.
    auto* item = new QListWidgetItem(Q(catalog::TrimRight(tables_.longPhrases[static_cast<size_t>(i + 1)].text)));
    item->setData(kIconRole, profe::PhraseIcon(i));
    item->setSizeHint(QSize(kListCues.width() - 4, kItemHeight));
    ListCues->addItem(item);
  }
}

void Tprofe::FillSel() {
  const profe::Questionnaire& m = *model_;
  // The list is rebuilt only when the phrase numbers change or the row count disagrees; otherwise
  // only the ticks are updated, so a Refresh on every pointer move does not recreate items.
  if (m.SelPhrases != shownSel_ || ListSel->count() != static_cast<int>(m.SelPhrases.size())) {
    shownSel_ = m.SelPhrases;
    ListSel->clear();
    for (int f : m.SelPhrases) {
      // Numbers outside 1..shortPhraseCount give empty rows, so row positions still match
      // SelPhrases.
      const bool valid = f >= 1 && f <= tables_.shortPhraseCount;
      ListSel->addItem(valid ? Q(catalog::TrimRight(tables_.shortPhrases[static_cast<size_t>(f)].text)) : QString());
    }
  }
  SetTicks(ListSel, [&m](int r) { return r < static_cast<int>(m.SelTicks.size()) && m.SelTicks[static_cast<size_t>(r)]; });
}

void Tprofe::FillResults() {
  const profe::Questionnaire& m = *model_;
  auto fill = [](QListWidget* list, const std::vector<std::string>& rows, std::vector<std::string>& shown, bool headingRow) {
    if (rows == shown && list->count() == static_cast<int>(rows.size())) return;
    shown = rows;
    list->clear();
    for (size_t r = 0; r < rows.size(); ++r) {
      auto* item = new QListWidgetItem(Q(rows[r]));
      // Only the first activity row is marked as the heading.
      item->setData(kIconRole, headingRow && r == 0);
      list->addItem(item);
    }
  };
  fill(ListResulAct, m.ActivityRows, shownActivities_, true);
  fill(ListResulProf, m.ProfessionRows, shownProfessions_, false);
  // One row higher than the professions, as far as the column allows.
  const int rows = static_cast<int>(m.ProfessionRows.size());
  // Five rows give 5 * 24 + 4 = 124 px. Twelve would need 292 > 290, so the list stays 290 high
  // and shows a scroll bar. An empty list keeps one row's height.
  ListResulProf->setFixedHeight(std::min(kProfListMax, std::max(1, rows) * kResultRow + 4));
  ListResulProf->setVerticalScrollBarPolicy(rows * kResultRow + 4 > kProfListMax ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
  LabelTitExpli->move(LabelTitExpli->x(), ListResulProf->geometry().bottom() + 10);
  // The model's ticks are 1-based, so 0 ticks no row.
  SetTicks(ListResulAct, [&m](int r) { return r + 1 == m.ActivityTick; });
  SetTicks(ListResulProf, [&m](int r) { return r + 1 == m.ProfessionTick; });
  LabelTit3->setText(Q(m.DetailTitle).trimmed());
  FillStudies();
  FillActivityProfessions();
}

void Tprofe::FillStudies() {
  const profe::Questionnaire& m = *model_;
  if (m.DetailLines == shownStudies_) return;
  shownStudies_ = m.DetailLines;
  ListTit->clear();
  QTextCursor cursor(ListTit->document());
  QTextCharFormat heading;
  heading.setForeground(kGreen);
  heading.setFontWeight(QFont::Bold);
  QTextCharFormat study;
  study.setForeground(Qt::black);
  bool first = true;
  for (const profe::StudyLine& line : m.DetailLines) {
    // A new block goes before every line but the first, so the text has no empty leading
    // paragraph.
    if (!first) cursor.insertBlock();
    first = false;
    cursor.insertText(Q(line.text), line.heading ? heading : study);
  }
  // The view returns to the top after each rebuild.
  ListTit->moveCursor(QTextCursor::Start);
}

void Tprofe::FillActivityProfessions() {
  const profe::Questionnaire& m = *model_;
  if (m.ActivityProfessions == shownActivityProfessions_ && ListResProf->count() == static_cast<int>(m.ActivityProfessions.size()))
    return;
  shownActivityProfessions_ = m.ActivityProfessions;
  ListResProf->clear();
  for (size_t r = 0; r < m.ActivityProfessions.size(); ++r) {
    auto* item = new QListWidgetItem(Q(m.ActivityProfessions[r]));
    item->setData(kIconRole, r == 0);
    ListResProf->addItem(item);
  }
}

void Tprofe::Refresh() {
  const profe::Questionnaire& m = *model_;

  // The card.
  LabelFrase0->setText(m.CardHeadingLine > 0 ? Text(m.CardHeadingLine) : QString());
  LabelFrase->setText(Q(m.CardText));
  const bool icon = m.CardIcon >= 0 && m.CardIcon < static_cast<int>(ImageListIconos.size());
  if (icon) imageIcono->setPixmap(ImageListIconos[static_cast<size_t>(m.CardIcon)]);
  imageIcono->setVisible(icon);
  BotNo->setVisible(m.NoShown);
  if (!m.CardShown) {
    TimerFrase.stop();
    PanelFrase->hide();
  } else {
    // When CardGrowth changes, the card collapses to a 10 px strip at CardTop + CardHeight / 2 =
    // 110 + 190 = 300, and TimerFrase grows it back.
    if (m.CardGrowth != shownGrowth_) {
      // The card shrinks to a strip across its middle and grows back.
      PanelFrase->setGeometry(PanelFrase->x(), CardTop + CardHeight / 2, PanelFrase->width(), 10);
      TimerFrase.start();
    }
    PanelFrase->show();
    PanelFrase->raise();
  }
  // Recorded even while the card is hidden, so showing it again with the same value does not
  // replay the animation.
  shownGrowth_ = m.CardGrowth;

  // The long phrases.
  if (ListCues->count() != m.LongPhraseCount()) FillCues();
  SetTicks(ListCues, [&m](int r) { return r < static_cast<int>(m.LongTicks.size()) && m.LongTicks[static_cast<size_t>(r)]; });
  ListCues->setEnabled(m.CuesEnabled);
  ListCues->setCursor(m.CuesEnabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
  ListCues->setVisible(m.CuesShown);
  BotFraSig->setEnabled(m.NextEnabled);
  BotFraSig->setVisible(m.NextShown);
  // The back button follows NextEnabled as well; only its visibility stays fixed.
  BotFraRet->setEnabled(m.NextEnabled);
  for (QPushButton* b : {BotFraSig, BotFraRet}) b->setCursor(b->isEnabled() ? Qt::PointingHandCursor : Qt::ForbiddenCursor);

  // The short phrases.
  FillSel();
  ListSel->setVisible(m.SelShown);
  PanelSelTit0->setVisible(m.SelShown);
  LabelTit0->setText(Text(m.SelHeadingLine));
  // The label is resized to its text before it slides, so a long heading is not clipped.
  LabelTit0->adjustSize();
  // A change in HeadingSlides restarts the slide from x = 610.
  if (m.HeadingSlides != shownHeadingSlides_) {
    shownHeadingSlides_ = m.HeadingSlides;
    LabelTit0->move(PanelSelTit0->width() - 80, LabelTit0->y());
    TimerAyu0.start();
  }

  // The results.
  FillResults();
  // Both headings jump back to their start positions, and ayuTicks_ is reset so LabelActi waits
  // its 70 ticks again.
  if (m.ResultSlides != shownResultSlides_) {
    shownResultSlides_ = m.ResultSlides;
    LabelTit1->move(kTit1Start, LabelTit1->y());
    LabelActi->move(kActiStart, LabelActi->y());
    ayuTicks_ = 0;
    TimerAyu.start();
  }
  PanelResul->setVisible(m.ResultsShown);
  BotImp->setVisible(m.ResultsShown);
  ListTit->setVisible(m.StudiesListShown);
  // ListResProf is a sibling of PanelResul, so it must be raised to stay above the panel.
  ListResProf->setVisible(m.ResultsShown && m.ActivityListShown);
  if (ListResProf->isVisible()) ListResProf->raise();
  // Hiding the results stops the slide wherever the headings are.
  if (!m.ResultsShown) TimerAyu.stop();
}

// =================================================================== steps

void Tprofe::BotCuestioClick() {
  // A new questionnaire also drops the shared student heading, so its sheet asks for a name.
  model_->Start();
  ctx_.data.studentHeader.clear();
  Refresh();
}

void Tprofe::botSiClick() {
  model_->Answer(true);
  Refresh();
}

void Tprofe::BotNoClick() {
  model_->Answer(false);
  Refresh();
}

void Tprofe::BotFraSigClick() {
  TimerFrase.stop();
  model_->Next();
  Refresh();
  if (model_->DroppedCandidates > 0) {
    // std::exchange reports the dropped phrases once and resets the count, so the next press does
    // not repeat the message. The capacity shown is kPages * kSlots.
    const int dropped = std::exchange(model_->DroppedCandidates, 0);
    ctx_.reporter.Error(QStringLiteral("Hay %1 frases para elegir; sólo caben %2 y las %3 últimas no se muestran.")
                            .arg(static_cast<int>(model_->CandidatePhrases.size()))
                            .arg(catalog::PhrasePages::kPages * catalog::PhrasePages::kSlots)
                            .arg(dropped));
  }
}

void Tprofe::BotFraRetClick() {
  model_->Previous();
  Refresh();
}

void Tprofe::ListCuesClick(int item) {
  model_->ToggleLongPhrase(item);
  Refresh();
}

void Tprofe::ListSelClick(int item) {
  model_->ClickShortPhrase(item);
  Refresh();
}

void Tprofe::TimerFraseTimer() {
  // Each tick adds 10 px of height and lifts the top by 5. From a 10 px strip at 300, the height
  // reaches 380 after 37 ticks and the top reaches 110 after 38; the timer stops on the first tick
  // where neither moves.
  QRect g = PanelFrase->geometry();
  bool moving = false;
  if (g.height() < CardHeight) {
    g.setHeight(std::min(CardHeight, g.height() + 10));
    moving = true;
  }
  if (g.top() > CardTop) {
    g.moveTop(std::max(CardTop, g.top() - 5));
    moving = true;
  }
  PanelFrase->setGeometry(g);
  if (!moving) TimerFrase.stop();
}

void Tprofe::TimerAyu0Timer() {
  // Moves 4 px a tick and stops once x is at or left of kSlideEnd.
  if (LabelTit0->x() <= kSlideEnd) {
    TimerAyu0.stop();
    return;
  }
  LabelTit0->move(LabelTit0->x() - kSlideStep, LabelTit0->y());
}

void Tprofe::TimerAyuTimer() {
  // LabelTit1 goes from 260 to 20 in 60 ticks. LabelActi starts moving at tick 71, reaches 20 at
  // tick 110, and the timer stops on tick 111.
  ++ayuTicks_;
  if (LabelTit1->x() > kSlideEnd) LabelTit1->move(LabelTit1->x() - kSlideStep, LabelTit1->y());
  if (ayuTicks_ > kActiWaitTicks) {
    if (LabelActi->x() > kSlideEnd) LabelActi->move(LabelActi->x() - kSlideStep, LabelActi->y());
    else TimerAyu.stop();
  }
}

// =================================================================== results under the pointer

int Tprofe::RowAt(QListWidget* list, int y) const {
  // Probes 4 px in from the left, inside the rows. The result is 1-based, with 0 for no row.
  const QModelIndex index = list->indexAt(QPoint(4, y));
  return index.isValid() ? index.row() + 1 : 0;
}

void Tprofe::ListResulProfMouseMove(int y) {
  model_->HoverProfession(RowAt(ListResulProf, y));
  Refresh();
}

void Tprofe::ListResulActMouseMove(int y) {
  model_->HoverActivity(RowAt(ListResulAct, y));
  Refresh();
}

void Tprofe::ListResulProfMouseUp(int y) {
  model_->ClickProfession(RowAt(ListResulProf, y));
  Refresh();
}

void Tprofe::ListResulActMouseUp(int y) {
  model_->ClickActivity(RowAt(ListResulAct, y));
  Refresh();
}

// Only the model is told; nothing on screen changes here, so there is no Refresh.
void Tprofe::PanelResulMouseMove() { model_->PointerOverPanel(); }

void Tprofe::degradeMapa2MouseMove() {
  model_->PointerOverGradient();
  Refresh();
}

// A press on the studies text leaves the screen, as the studies list asks.
void Tprofe::ListTitMouseDown() { Leave(true); }

bool Tprofe::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress) {
    // y is in the watched widget's own coordinates, which is what RowAt expects for the list
    // viewports.
    const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
    if (watched == ListResulProf->viewport()) {
      if (type == QEvent::MouseMove) ListResulProfMouseMove(y);
      else if (type == QEvent::MouseButtonRelease) ListResulProfMouseUp(y);
    } else if (watched == ListResulAct->viewport()) {
      if (type == QEvent::MouseMove) ListResulActMouseMove(y);
      else if (type == QEvent::MouseButtonRelease) ListResulActMouseUp(y);
    } else if (watched == ListTit->viewport() && type == QEvent::MouseButtonPress) {
      ListTitMouseDown();
      // The press is consumed, so the text view does not also act on it once the screen has been
      // left.
      return true;
    } else if (watched == PanelResul && type == QEvent::MouseMove) {
      PanelResulMouseMove();
    } else if (watched == degradeMapa2 && type == QEvent::MouseMove) {
      degradeMapa2MouseMove();
    }
  }
  // Every other event goes on to the default handling.
  return QWidget::eventFilter(watched, event);
}

// =================================================================== printing and leaving

void Tprofe::BotImpClick() {
  profe::Questionnaire& m = *model_;
  // The heading is shared with the other questionnaires' sheets: a name given there is used here.
  if (ctx_.data.studentHeader.empty()) {
    const std::optional<QString> name = hooks_.askName(Text(339));
    // A cancelled prompt or a blank name prints nothing.
    if (!name || name->trimmed().isEmpty()) return;
    // At most 45 characters, stored in Windows-1252 as the shared sheet heading.
    ctx_.data.studentHeader = catalog::ToCp1252(name->left(45));
  }
  m.StudentHeader = ctx_.data.studentHeader;
  const profe::Sheet sheet = m.BuildSheet();
  catalog::PrintLines& lines = ctx_.data.sheets.printLines;
  catalog::BoldLines& bold = ctx_.data.sheets.boldLines;
  // Entry 0 holds the title and entries 1..n the lines, with n capped at kLastEntry; bold line
  // numbers beyond n are dropped below.
  const int n = std::min(static_cast<int>(sheet.lines.size()), catalog::PrintLines::kLastEntry);
  lines.Set(0, sheet.title);
  for (int k = 1; k <= n; ++k) lines.Set(k, sheet.lines[static_cast<size_t>(k - 1)]);
  bold.Clear();
  for (int b : sheet.bold)
    if (b <= n) bold.Add(b);
  // No fixed pitch, 12 pt; the hook's result is not used.
  hooks_.print(lines, n, false, 12, bold);
}

bool Tprofe::Leave(bool fromStudiesList) {
  // Opened at an item by another screen: the first Leave goes straight back to that screen without
  // a question. openedAtItem_ is cleared, so a later Leave takes the normal path.
  if (openedAtItem_) {
    openedAtItem_ = false;
    if (ctx_.nav.OpenedByAnother(this)) {
      ctx_.nav.Back(this);
      model_->Leave();
      Refresh();
      return true;
    }
  }
  // Leaving decides whether to ask at all and whether the question has a second line.
  const auto question = profe::Questionnaire::Leaving(fromStudiesList, ctx_.data.inAssistant);
  if (!question.ask) {
    ctx_.nav.Back(this);
    return true;
  }
  // A "no" keeps the screen open; closeEvent then ignores the close.
  if (!hooks_.ask(Text(649), question.secondLine ? Text(650) : QString())) return false;
  // The animated menu is used only when animation is on and that screen exists.
  const ScreenId menu = ctx_.data.animationOn && ctx_.nav.Has(ScreenId::AnimatedMenu) ? ScreenId::AnimatedMenu
                                                                                      : ScreenId::MainMenu;
  ctx_.nav.Show(menu, this);
  hide();
  model_->Leave();
  Refresh();
  return true;
}

void Tprofe::BotAcabarClick() { Leave(false); }

void Tprofe::closeEvent(QCloseEvent* event) {
  // Closing the window goes through the same Leave as the finish button.
  if (Leave(false)) event->accept();
  else event->ignore();
}
