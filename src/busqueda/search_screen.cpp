#include "busqueda/search_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "catalog/common_lines.h"
#include "catalog/cp1252.h"
#include "catalog/data_notes.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

namespace {

using kit::Arial;
using kit::Q;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLeft = 50;
constexpr int kInner = kWidth - 2 * kLeft;
constexpr int kHeadingRow = 28;
constexpr int kItemRow = 42;

const QColor kSand(255, 239, 206);
const QColor kCream(255, 255, 225);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kHintGrey(90, 90, 90);

constexpr int kHeadingRole = Qt::UserRole + 1;
constexpr int kHintRole = Qt::UserRole + 2;

// Heading rows in the maroon band with white text; a hit in two lines: the name in navy, the hint
// under it in grey.
class ResultDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {option.rect.width(), index.data(kHeadingRole).toBool() ? kHeadingRow : kItemRow};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    const QRect r = option.rect;
    if (index.data(kHeadingRole).toBool()) {
      p->fillRect(r.adjusted(0, 2, 0, 0), kMaroon);
      p->setPen(Qt::white);
      p->setFont(Arial(10, true));
      p->drawText(r.adjusted(8, 2, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
      p->restore();
      return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight().color() : kCream);
    p->setPen(QColor(225, 215, 190));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    const QRect nameRect(r.left() + 14, r.top() + 3, r.width() - 20, 20);
    const QRect hintRect(r.left() + 14, r.top() + 22, r.width() - 20, 17);
    p->setFont(Arial(10, true));
    p->setPen(selected ? option.palette.highlightedText().color() : kNavy);
    p->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(index.data().toString(), Qt::ElideRight, nameRect.width()));
    p->setFont(Arial(9));
    p->setPen(selected ? option.palette.highlightedText().color() : kHintGrey);
    p->drawText(hintRect, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(index.data(kHintRole).toString(), Qt::ElideRight, hintRect.width()));
    p->restore();
  }
};

// The screen that shows a result, for each way of opening one.
ScreenId ScreenOf(catalog::SearchOpen open) {
  switch (open) {
    case catalog::SearchOpen::Degree:
    case catalog::SearchOpen::DoubleDegree:
    case catalog::SearchOpen::Masters:
    case catalog::SearchOpen::ArtsTeaching:
    case catalog::SearchOpen::SportsMenu:
    case catalog::SearchOpen::University: return ScreenId::Degrees;
    case catalog::SearchOpen::GsTitle:
    case catalog::SearchOpen::Town: return ScreenId::GradoSuperior;
    case catalog::SearchOpen::GmTitle: return ScreenId::GradoMedio;
    case catalog::SearchOpen::BasicaTitle: return ScreenId::FpBasica;
    case catalog::SearchOpen::Certificate: return ScreenId::Certificates;
    case catalog::SearchOpen::Profession: return ScreenId::Professions;
  }
  return ScreenId::MainMenu;
}

}  // namespace

SearchKey::SearchKey(AppContext& ctx) : ctx_(ctx) { qApp->installEventFilter(this); }

SearchKey::~SearchKey() {
  if (qApp) qApp->removeEventFilter(this);
}

bool SearchKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Find)) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  QWidget* window = target ? target->window() : QApplication::activeWindow();
  if (!window) return false;
  // The screen made so far, if any: asking the navigator for it would make it on any key.
  TSearchScreen* search = screen_;
  if (!search && ctx_.nav.IsBuilt(ScreenId::Search)) search = ctx_.nav.As<TSearchScreen>(ScreenId::Search);
  if (search && window == search) {
    search->SelectField();
    return true;
  }
  // Only from the program's screens, never from a dialog in front of them.
  const std::optional<ScreenId> id = ctx_.nav.IdOf(window);
  if (!id || *id == ScreenId::Dialog || QApplication::activeModalWidget()) return false;
  if (!search) search = ctx_.nav.As<TSearchScreen>(ScreenId::Search);
  if (!search) return false;
  search->OpenFrom(window);
  return true;
}

TSearchScreen::TSearchScreen(AppContext& ctx, QWidget* parent, std::unique_ptr<SearchKey> key)
    : QWidget(parent),
      ctx_(ctx),
      key_(key ? key.release() : new SearchKey(ctx)),
      model_(index_, [&ctx](int n) { return ctx.data.texts.Raw(n); }) {
  key_->setParent(this);
  key_->SetScreen(this);
  const catalog::SearchText text = [&ctx](int n) { return ctx.data.texts.Raw(n); };
  index_.Build({ctx.data.university, ctx.data.fpMedium, ctx.data.fpBasic, ctx.data.certificates, text});

  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);
  kit::SetBackground(this, kSand);
  setWindowTitle(Text(catalog::searchlines::kTitle));

  LabelTitulo = new QLabel(this);
  LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
  LabelTitulo->setGeometry(kLeft, 18, kInner, 40);
  LabelTitulo->setFont(Arial(18, true));
  kit::SetBackground(LabelTitulo, kSand, kMaroon);
  LabelTitulo->setText(Text(catalog::searchlines::kTitle));

  EditBuscar = new QLineEdit(this);
  EditBuscar->setObjectName(QStringLiteral("EditBuscar"));
  EditBuscar->setGeometry(kLeft, 64, kInner, 38);
  EditBuscar->setFont(Arial(13));
  EditBuscar->setClearButtonEnabled(true);
  EditBuscar->setPlaceholderText(Text(catalog::searchlines::kPlaceholder));
  EditBuscar->installEventFilter(this);
  connect(EditBuscar, &QLineEdit::textChanged, this, &TSearchScreen::EditBuscarChange);

  ListResultados = new QListWidget(this);
  ListResultados->setObjectName(QStringLiteral("ListResultados"));
  ListResultados->setGeometry(kLeft, 112, kInner, 566);
  ListResultados->setItemDelegate(new ResultDelegate(ListResultados));
  ListResultados->setUniformItemSizes(false);
  ListResultados->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  kit::SetBackground(ListResultados, kCream);
  connect(ListResultados, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenRow(ListResultados->row(item)); });
  connect(ListResultados, &QListWidget::currentRowChanged, this, [this](int row) { model_.SetCurrent(row); });

  RichDetalle = new QTextEdit(this);
  RichDetalle->setObjectName(QStringLiteral("RichDetalle"));
  RichDetalle->setGeometry(kLeft, 112, kInner, 566);
  RichDetalle->setReadOnly(true);
  RichDetalle->setFont(Arial(10));
  kit::SetBackground(RichDetalle, kCream);
  RichDetalle->hide();
  RichDetalle->installEventFilter(this);

  LabelEstado = new QLabel(this);
  LabelEstado->setObjectName(QStringLiteral("LabelEstado"));
  LabelEstado->setGeometry(kLeft, 684, kInner, 22);
  LabelEstado->setFont(Arial(10, true));
  kit::SetBackground(LabelEstado, kSand, kMaroon);

  LabelAyuda = new QLabel(this);
  LabelAyuda->setObjectName(QStringLiteral("LabelAyuda"));
  LabelAyuda->setGeometry(kLeft, 712, kInner - 150, 34);
  LabelAyuda->setFont(Arial(9));
  LabelAyuda->setWordWrap(true);
  kit::SetBackground(LabelAyuda, kSand, kNavy);
  LabelAyuda->setText(Text(catalog::searchlines::kOpenHint));

  // Hints show certificate hours and how many FP centres a town has: say what is illustrative.
  LabelNota = kit::MakeNoteLabel(this, "LabelNota", QRect(kLeft, 748, kInner, 18));
  LabelNota->setText(Text(catalog::kAboutDataFirst) + QLatin1Char(' ') + Text(catalog::kAboutDataFirst + 1));

  BotRetroceder = new QPushButton(this);
  BotRetroceder->setObjectName(QStringLiteral("BotRetroceder"));
  BotRetroceder->setGeometry(kWidth - kLeft - 128, 712, 128, 34);
  BotRetroceder->setFont(Arial(9, true));
  BotRetroceder->setCursor(Qt::PointingHandCursor);
  BotRetroceder->setText(Text(82));
  connect(BotRetroceder, &QPushButton::clicked, this, &TSearchScreen::BotRetrocederClick);

  Fill();
}

void TSearchScreen::EnterFromMainMenu(int) {
  cameFrom_.reset();
  notice_.clear();
  Fill();
  EditBuscar->setFocus();
  EditBuscar->selectAll();
}

void TSearchScreen::OpenFrom(QWidget* from) {
  if (from != this) cameFrom_ = ctx_.nav.IdOf(from);
  notice_.clear();
  Fill();
  ctx_.nav.Show(ScreenId::Search, from);
  SelectField();
}

void TSearchScreen::SelectField() {
  EditBuscar->setFocus();
  EditBuscar->selectAll();
}

void TSearchScreen::EditBuscarChange(const QString& text) {
  notice_.clear();
  if (RichDetalle->isVisible()) HideDetail();
  model_.SetQuery(catalog::ToCp1252(text));
  Fill();
}

void TSearchScreen::Fill() {
  const QSignalBlocker block(ListResultados);
  ListResultados->clear();
  for (const busqueda::Row& row : model_.Rows()) {
    auto* item = new QListWidgetItem(Q(row.text), ListResultados);
    item->setData(kHeadingRole, row.heading);
    if (row.heading) {
      item->setFlags(Qt::ItemIsEnabled);
    } else {
      item->setData(kHintRole, Q(row.hint));
      item->setToolTip(Q(row.text) + QStringLiteral("\n") + Q(row.hint));
    }
  }
  QString status = Q(model_.Status());
  if (!notice_.isEmpty()) status = notice_;
  LabelEstado->setText(status);
  ShowCurrent();
  ListResultados->scrollToTop();
  if (model_.Current() >= 0) ListResultados->scrollToItem(ListResultados->item(model_.Current()));
}

void TSearchScreen::ShowCurrent() {
  const QSignalBlocker block(ListResultados);
  ListResultados->setCurrentRow(model_.Current());
  if (model_.Current() >= 0) ListResultados->scrollToItem(ListResultados->item(model_.Current()));
}

bool TSearchScreen::OpenRow(int row) {
  const catalog::SearchEntry* entry = model_.EntryAt(row);
  if (!entry) return false;
  model_.SetCurrent(row);
  const ScreenId target = ScreenOf(entry->open);
  bool shown = false;
  if (entry->open == catalog::SearchOpen::BasicaTitle)
    shown = ctx_.nav.EnterBasicaTitle(entry->item, this, ScreenId::Search);
  else if (entry->open == catalog::SearchOpen::Certificate)
    shown = ctx_.nav.OpenTitle(target, entry->item, this);
  else
    shown = ctx_.nav.ShowAt(target, static_cast<int>(entry->open), entry->item, entry->extra, this);
  if (shown) {
    notice_.clear();
    LabelEstado->setText(Q(model_.Status()));
    return true;
  }
  // Without the FP Básica screen, its titles' jobs and modules show here.
  if (entry->open == catalog::SearchOpen::BasicaTitle && ShowBasicaDetail(*entry)) return true;
  // The screen is not part of this build, or cannot show this item yet.
  notice_ = Q(entry->name) + QStringLiteral(": ") + Text(catalog::common_lines::kNotYetAvailable);
  LabelEstado->setText(notice_);
  return false;
}

bool TSearchScreen::ShowBasicaDetail(const catalog::SearchEntry& entry) {
  const auto lines = busqueda::BasicaTitleDetail(ctx_.data.fpBasic, entry.item, [this](int n) { return ctx_.data.texts.Raw(n); });
  if (lines.empty()) return false;
  QString html = QStringLiteral("<p style='color:#000080; font-size:14pt; font-weight:bold'>%1</p><p style='color:#5a5a5a'>%2</p>")
                     .arg(Q(entry.name).toHtmlEscaped(), Q(entry.hint).toHtmlEscaped());
  bool inList = false;
  for (const auto& line : lines) {
    if (line.heading) {
      if (inList) html += QStringLiteral("</ul>");
      html += QStringLiteral("<p style='color:#800000; font-weight:bold'>%1</p><ul>").arg(Q(line.text).toHtmlEscaped());
      inList = true;
    } else {
      html += QStringLiteral("<li>%1</li>").arg(Q(line.text).toHtmlEscaped());
    }
  }
  if (inList) html += QStringLiteral("</ul>");
  RichDetalle->setHtml(html);
  RichDetalle->show();
  RichDetalle->raise();
  RichDetalle->setFocus();
  ListResultados->hide();
  return true;
}

void TSearchScreen::HideDetail() {
  RichDetalle->hide();
  ListResultados->show();
  EditBuscar->setFocus();
}

void TSearchScreen::BotRetrocederClick() {
  if (RichDetalle->isVisible()) {
    HideDetail();
    return;
  }
  if (cameFrom_ && ctx_.nav.Has(*cameFrom_)) {
    const ScreenId back = *cameFrom_;
    cameFrom_.reset();
    ctx_.nav.Show(back, this);
    return;
  }
  cameFrom_.reset();
  ctx_.nav.Back(this);
}

bool TSearchScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == RichDetalle && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Backspace)) {
    HideDetail();
    return true;
  }
  if (watched != EditBuscar) return QWidget::eventFilter(watched, event);
  switch (key->key()) {
    case Qt::Key_Down: model_.Move(1); break;
    case Qt::Key_Up: model_.Move(-1); break;
    case Qt::Key_PageDown: model_.Move(10); break;
    case Qt::Key_PageUp: model_.Move(-10); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: OpenRow(model_.Current()); return true;
    case Qt::Key_Escape:
      if (EditBuscar->text().isEmpty()) BotRetrocederClick();
      else EditBuscar->clear();
      return true;
    default: return QWidget::eventFilter(watched, event);
  }
  ShowCurrent();
  return true;
}

void TSearchScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  EditBuscar->setFocus();
}

void TSearchScreen::closeEvent(QCloseEvent* event) {
  if (ctx_.data.abortStart) {
    event->accept();
    return;
  }
  // Closing is going back; the screen lives for the whole run.
  event->ignore();
  BotRetrocederClick();
}
