/*
 * Builds the fixed 1024 x 768 diagram screen and keeps it in step with a LomceModel. The
 * constructor lays out the floor, a right-hand panel holding fourteen gradient bands, and then
 * every entry of Elements() as a label, bar, stretched picture or button. After that it adds the
 * explanation list and a hidden notes panel. Each click, timer tick or show event first changes
 * the model and then calls Apply(), which copies the model's visibility, hints, arrow states,
 * explanation lines and timer state onto the widgets. The diagram buttons open the notes panel
 * with the model's lines. The back button, and closing the window, both hand over to the ESO
 * itineraries screen.
 */
#include "formlomce/flomce.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>

#include "platform/services.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The pictures are compiled into the program's static library; its resources must be registered
// by name, or the linker leaves them out.
static void RegisterLomceImages() { Q_INIT_RESOURCE(images); }

using namespace formlomce;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// The panel sits flush with the right edge and is centred vertically: x = 1024 - 761 = 263 and y =
// (768 - 689) / 2 = 39 by integer division.
const QRect kPaneliti(kWidth - 761, (kHeight - 689) / 2, 761, 689);
const QColor kPanelColour(255, 239, 206);
const QColor kListColour(255, 255, 225);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kRedFill(255, 0, 0);

// The background bands of the diagram.
const QRect kBands[14] = {
    {56, 640, 681, 41},  {8, 48, 41, 633},    {56, 580, 473, 41},  {560, 580, 177, 41}, {56, 516, 473, 41},
    {560, 516, 177, 41}, {56, 272, 65, 205},  {56, 48, 65, 173},   {128, 272, 129, 205}, {264, 272, 145, 205},
    {432, 272, 209, 205}, {128, 48, 129, 173}, {264, 48, 129, 173}, {432, 48, 177, 177},
};

// A band painted white at the top to green at the bottom.
class GradientBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The gradient covers the whole widget on every paint, so a band is just a box whose geometry
  // comes from kBands.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    platform::FillGradient(p, rect(), QColor(255, 255, 255), QColor(0, 128, 0));
  }
};

// A bar of the diagram: red with a white outline.
class ShapeBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Filling white first and then red inset by one pixel on each side leaves a one-pixel white
    // outline.
    p.fillRect(rect().adjusted(1, 1, -1, -1), kRedFill);
  }
};

// The explanation and the notes: items starting with two blanks in red, items starting with "-"
// after the bullet picture.
class ExplanationDelegate : public QStyledItemDelegate {
 public:
  ExplanationDelegate(int itemHeight, QPixmap bullet, QColor ink, QObject* parent)
      : QStyledItemDelegate(parent), itemHeight_(itemHeight), bullet_(std::move(bullet)), ink_(ink) {}
  // Every row gets the same fixed height whatever its text; only the width follows the view.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), itemHeight_};
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    const QString t = index.data().toString();
    p->fillRect(r, option.palette.color(QPalette::Base));
    p->setFont(option.font);
    // The colour test and the bullet test are independent. A line starting with two blanks is
    // drawn as plain text in red.
    p->setPen(t.startsWith(QStringLiteral("  ")) ? QColor(Qt::red) : ink_);
    if (!t.startsWith(QLatin1Char('-'))) {
      p->drawText(r, Qt::AlignLeft | Qt::AlignTop, t);
    } else {
      p->drawPixmap(r.left() + 2, r.top(), bullet_);
      // A "-" line draws the bullet 2 px in and the text from 20 px in, with the dash dropped.
      p->drawText(r.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, t.mid(1));
    }
  }

 private:
  int itemHeight_;
  QPixmap bullet_;
  QColor ink_;
};

// A button picture of the resources, from its double-size file on an enlarged display.
QIcon LomceIcon(const char* resource) {
  return QIcon(QPixmap::fromImage(kit::LoadPictureFor(QString::fromLatin1(resource), kit::ScreenRatio())));
}

QPushButton* PictureButton(QWidget* parent, const char* name, const QRect& g, const QPixmap& picture) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(g);
  b->setCursor(Qt::PointingHandCursor);
  b->setFont(kit::Arial(10));
  // A null picture leaves a text-only button. Otherwise the icon size is the picture's logical
  // size, not its pixel size.
  if (!picture.isNull()) {
    b->setIcon(QIcon(picture));
    b->setIconSize(kit::LogicalSize(picture));
  }
  return b;
}

// The caption comes from a fixed UTF-8 literal, from the shared text line numbered caption.line,
// or from the model's Informa caption for that number. Any other source gives an empty string.
QString CaptionText(const ElementInfo& info, const LomceModel& model, const SharedData& data) {
  switch (info.caption.source) {
    case Caption::Fixed: return QString::fromUtf8(info.caption.fixed);
    case Caption::TextLine: return data.Text(info.caption.line);
    case Caption::Informa: return kit::Q(model.InformaCaption(info.caption.line));
    default: return {};
  }
}

}  // namespace

TFlomce::TFlomce(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      model_(ctx.data.informa, ctx.data.informaCount, ctx.data.materias, ctx.data.materiasCount) {
  // This must run before the first ":/img" load further down.
  RegisterLomceImages();
  SharedData& data = ctx_.data;
  setObjectName(QStringLiteral("Flomce"));
  setWindowTitle(QStringLiteral("Flomce"));
  setFixedSize(kWidth, kHeight);
  kit::PlaceScreen(this);  // the same place as every other screen
  // This move overrides the place PlaceScreen chose: it centres the window in the primary screen's
  // available area. std::max keeps it at the area's corner when the area is smaller, e.g. a 1280 x
  // 1024 area at 0,0 gives move(128, 128).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.x() + std::max(0, (avail.width() - kWidth) / 2), avail.y() + std::max(0, (avail.height() - kHeight) / 2));
  }

  // 1. The floor.
  degradeIti = new kit::TiledLabel(data.floorTile.Get(), this);
  degradeIti->setObjectName(QStringLiteral("degradeIti"));
  degradeIti->setGeometry(0, 0, kWidth, kHeight);

  // 2. The diagram and its bands.
  Paneliti = new QFrame(this);
  Paneliti->setObjectName(QStringLiteral("Paneliti"));
  Paneliti->setGeometry(kPaneliti);
  Paneliti->setFrameShape(QFrame::Panel);
  Paneliti->setFrameShadow(QFrame::Raised);
  kit::SetBackground(Paneliti, kPanelColour);
  Paneliti->setFont(kit::Arial(9));
  // The bands are created before the elements, so sibling stacking draws every element inside
  // Paneliti on top of them.
  for (int i = 0; i < 14; ++i) {
    auto* box = new GradientBox(Paneliti);
    box->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
    box->setGeometry(kBands[i]);
    PaintBoxes.push_back(box);
  }

  // These are fifteen 28 x 28 pictures, picked by each button's info.icon.
  const std::vector<QPixmap> pictures = kit::LoadImageStrip(QStringLiteral(":/img/lomce_buttons.png"), 28, 28, 15);
  const QPixmap wall = QPixmap::fromImage(kit::LoadPictureFor(QStringLiteral(":/img/lomce_wall.png"), kit::ScreenRatio()));
  const QFont labelFont = kit::Arial(9 + data.fontSizeAdjust, true);

  // 4-7. The elements, in creation order.
  for (int i = 0; i < kElements; ++i) {
    const El e = static_cast<El>(i);
    const ElementInfo& info = Elements()[static_cast<size_t>(i)];
    // This relies on Elements() following El order. Entries from LabelLOMCE on are placed in
    // window coordinates, and earlier ones in Paneliti coordinates.
    const bool beside = Index(e) >= Index(El::LabelLOMCE);
    QWidget* parent = beside ? static_cast<QWidget*>(this) : Paneliti;
    QWidget* w = nullptr;
    switch (info.kind) {
      case Kind::Label: {
        auto* l = new QLabel(CaptionText(info, model_, data), parent);
        l->setFont(labelFont);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        // A positive width gives a fixed wrapping box. Otherwise the label shrinks to its text at
        // x,y.
        if (info.w > 0) {
          l->setGeometry(info.x, info.y, info.w, info.h);
          l->setWordWrap(true);
        } else {
          l->move(info.x, info.y);
          l->adjustSize();
        }
        if (e == El::LabelEva1 || e == El::LabelEva2) kit::SetBackground(l, kPanelColour);
        w = l;
        break;
      }
      case Kind::Shape: w = new ShapeBox(parent); w->setGeometry(info.x, info.y, info.w, info.h); break;
      case Kind::Image: {
        auto* l = new QLabel(parent);
        l->setGeometry(info.x, info.y, info.w, info.h);
        // The picture is scaled to the box times the device pixel ratio, and the ratio is
        // restored, so it fills the box at full resolution on an enlarged display.
        QPixmap stretched = wall.scaled(QSize(info.w, info.h) * wall.devicePixelRatio());
        stretched.setDevicePixelRatio(wall.devicePixelRatio());
        l->setPixmap(stretched);
        w = l;
        break;
      }
      case Kind::Button: {
        QPixmap picture;
        // An icon index outside the strip leaves the button without a picture.
        if (info.icon >= 0 && info.icon < static_cast<int>(pictures.size())) picture = pictures[static_cast<size_t>(info.icon)];
        auto* b = PictureButton(parent, info.name, QRect(info.x, info.y, info.w, info.h), picture);
        // All diagram buttons share one slot, which finds the clicked button through sender(). The
        // icon is capped at the strip's 28 px.
        if (IsDiagramButton(e)) {
          b->setFlat(true);
          b->setIconSize(QSize(std::min(28, info.w), std::min(28, info.h)));
          connect(b, &QPushButton::clicked, this, &TFlomce::BitFleESO1Click);
        }
        w = b;
        break;
      }
    }
    w->setObjectName(QString::fromLatin1(info.name));
    elements_[static_cast<size_t>(i)] = w;
  }
  // The labels over the bands stay clear of the buttons' clicks.
  for (int i = 0; i < Index(El::BitESO1); ++i) elements_[static_cast<size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The static casts depend on both entries being Kind::Label in Elements().
  auto* title = static_cast<QLabel*>(Element(El::LabelLOMCE));
  title->setFont(kit::Arial(12 + data.fontSizeAdjust, true));
  title->setAlignment(Qt::AlignCenter);
  auto* prompt = static_cast<QLabel*>(Element(El::LabelFle));
  prompt->setFont(kit::Arial(10 + data.fontSizeAdjust, true));
  prompt->setAlignment(Qt::AlignCenter);
  for (QLabel* l : {title, prompt}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kMaroon);
    l->setPalette(p);
  }

  // Button() uses qobject_cast, so it yields null for an element that is not a push button.
  BitRetro = Button(El::BitRetro);
  BitRetro->setText(data.Text(82));
  BitRetro->setIcon(LomceIcon(":/img/lomce_back.png"));
  BitRetro->setIconSize(QSize(24, 24));
  BitFleIz = Button(El::BitFleIz);
  BitFleIz->setIcon(LomceIcon(":/img/lomce_prev.png"));
  BitFleIz->setIconSize(QSize(40, 32));
  BitFleDe = Button(El::BitFleDe);
  BitFleDe->setIcon(LomceIcon(":/img/lomce_next.png"));
  BitFleDe->setIconSize(QSize(40, 32));
  connect(BitRetro, &QPushButton::clicked, this, &TFlomce::BitRetroClick);
  connect(BitFleIz, &QPushButton::clicked, this, &TFlomce::BitFleIzClick);
  connect(BitFleDe, &QPushButton::clicked, this, &TFlomce::BitFleDeClick);

  const std::vector<QPixmap> listIcons = kit::LoadImageStrip(QStringLiteral(":/img/degree_list.png"), 16, 16, 6);
  // The fourth of six 16 x 16 pictures is the bullet. A short strip leaves a null pixmap, and
  // bullets then draw nothing.
  const QPixmap bullet = listIcons.size() > 3 ? listIcons[3] : QPixmap();
  ListExplica = new QListWidget(this);
  ListExplica->setObjectName(QStringLiteral("ListExplica"));
  // From near the window's edge up to the diagram (x 263), a point smaller than the notes, so the
  // longest explanation lines of every language keep to one line.
  ListExplica->setGeometry(8, 360, 255, 209);
  ListExplica->setFont(kit::Arial(9 + data.fontSizeAdjust));
  kit::SetBackground(ListExplica, kListColour);
  // The delegate is parented to its list and goes away with it. Rows are 20 px here and 18 px in
  // the notes.
  ListExplica->setItemDelegate(new ExplanationDelegate(20, bullet, Qt::black, ListExplica));
  ListExplica->setSelectionMode(QAbstractItemView::NoSelection);
  ListExplica->setFocusPolicy(Qt::NoFocus);
  ListExplica->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  // The notes panel.
  PanelEx = new QFrame(Paneliti);
  PanelEx->setObjectName(QStringLiteral("PanelEx"));
  PanelEx->setGeometry(192, 216, 387, 257);
  PanelEx->setFrameShape(QFrame::Box);
  kit::SetBackground(PanelEx, kPanelColour);
  ListBit = new QListWidget(PanelEx);
  ListBit->setObjectName(QStringLiteral("ListBit"));
  ListBit->setGeometry(2, 2, 383, 226);
  ListBit->setFont(kit::Arial(10 + data.fontSizeAdjust));
  kit::SetBackground(ListBit, kListColour, kNavy);
  ListBit->setItemDelegate(new ExplanationDelegate(18, bullet, kNavy, ListBit));
  ListBit->setSelectionMode(QAbstractItemView::NoSelection);
  ListBit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BotCerrar = PictureButton(PanelEx, "BotCerrar", QRect(299, 231, 84, 24), {});
  BotCerrar->setText(data.Text(13));
  connect(BotCerrar, &QPushButton::clicked, this, &TFlomce::BotCerrarClick);
  // The notes panel stays hidden until a diagram button's click makes the model open it.
  PanelEx->hide();

  // The timer is only configured here. Apply() starts or stops it from model_.timerOn().
  TimerPar.setInterval(kBlinkIntervalMs);
  connect(&TimerPar, &QTimer::timeout, this, &TFlomce::TimerParTimer);
  Apply();
}

QPushButton* TFlomce::Button(El e) const { return qobject_cast<QPushButton*>(Element(e)); }

// All previous items are removed, so the list always matches lines exactly.
void TFlomce::FillList(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const auto& line : lines) list->addItem(kit::Q(line));
}

void TFlomce::Apply() {
  for (int i = 0; i < kElements; ++i) {
    const El e = static_cast<El>(i);
    QWidget* w = elements_[static_cast<size_t>(i)];
    w->setVisible(model_.Visible(e));
    if (Elements()[static_cast<size_t>(i)].kind == Kind::Button) {
      const QString tip = kit::Q(model_.Hint(e));
      // The tooltip is only assigned when the model's hint differs from the current one.
      if (w->toolTip() != tip) w->setToolTip(tip);
    }
  }
  BitFleIz->setEnabled(model_.previousEnabled());
  BitFleDe->setEnabled(model_.nextEnabled());
  QStringList shown;
  for (int i = 0; i < ListExplica->count(); ++i) shown << ListExplica->item(i)->text();
  QStringList wanted;
  for (const auto& line : model_.explanation()) wanted << kit::Q(line);
  // The list is rebuilt only when the wanted lines differ. Each blink tick calls Apply(), and
  // clearing the list every time would reset its scroll position.
  if (shown != wanted) FillList(ListExplica, model_.explanation());
  // The timer starts only on a visible window, so the Apply() in the constructor never starts it.
  if (model_.timerOn() && isVisible() && !TimerPar.isActive()) TimerPar.start();
  if (!model_.timerOn() && TimerPar.isActive()) TimerPar.stop();
  // This keeps the notes panel above the bands and elements that share Paneliti.
  PanelEx->raise();
}

void TFlomce::BitFleDeClick() {
  model_.Next();
  // Stopping here lets the following Apply() restart the timer when the model still wants it, so
  // the interval counts from the click.
  TimerPar.stop();  // a new step starts its ticks from now
  Apply();
}

void TFlomce::BitFleIzClick() {
  model_.Previous();
  TimerPar.stop();
  Apply();
}

void TFlomce::TimerParTimer() {
  model_.BlinkTick();
  Apply();
}

void TFlomce::BitFleESO1Click() {
  // Every element is compared with the sender, and the model decides whether that element opens a
  // panel. If none does, nothing is shown.
  auto* b = qobject_cast<QWidget*>(sender());
  for (int i = 0; i < kElements; ++i)
    if (elements_[static_cast<size_t>(i)] == b) model_.OpenPanel(static_cast<El>(i));
  if (!model_.panelOpen()) return;
  FillList(ListBit, model_.panelLines());
  ListBit->show();
  PanelEx->show();
  PanelEx->raise();
}

void TFlomce::BotCerrarClick() {
  PanelEx->hide();
  // The panel is hidden before the model closes it. The timer is stopped so Apply() restarts it
  // with a fresh interval if needed.
  model_.ClosePanel();
  TimerPar.stop();
  Apply();
}

void TFlomce::BitRetroClick() {
  TimerPar.stop();
  // The target screen is shown before this one hides. The hide is skipped when the window is
  // already invisible.
  ctx_.nav.Show(ScreenId::EsoItineraries, this);
  if (isVisible()) hide();
}

void TFlomce::showEvent(QShowEvent* event) {
  // The model is reactivated on every show, and Apply() then brings all widgets in line with it.
  model_.Activate();
  Apply();
  QWidget::showEvent(event);
}

void TFlomce::closeEvent(QCloseEvent* event) {
  // Closing the window leaves the diagram the way the back button does.
  event->ignore();
  BitRetroClick();
}
