/*
 * Builds the main menu screen: a tiled wall of doorways whose labels open the program's other
 * screens, a help panel and a settings panel that rolls open. Tform0 builds every widget once,
 * then keeps no drawing state of its own: each mouse move, click and timer tick goes to `model_`,
 * and ApplyState copies the model's figure, bubble, door colours, hints, zoom frame and timer
 * switches onto the widgets. MenuArt opens the animation strips from the compiled-in images,
 * falling back to frames painted in code, and decodes a strip only when its frames are first asked
 * for. MenuWall, ZoomLayer and ShadowLabel are the custom-painted layers it stacks.
 */
#include "principal/main_menu.h"

#include <QStyle>

#include "catalog/search_index.h"

#include "principal/update_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVariantAnimation>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "aviso/form4.h"
#include "catalog/common_lines.h"
#include "catalog/data_notes.h"
#include "catalog/display_scale.h"
#include "catalog/display_switch.h"
#include "catalog/settings.h"
#include "catalog/sprite_pack.h"
#include "principal/form_order.h"
#include "widgets/picture_scaling.h"
#include "widgets/screen_kit.h"
#include "widgets/screen_placement.h"

// The image lists are compiled into the program's static library; a library's resources must be
// registered by name, or the linker leaves them out.
static void RegisterImageResources() { Q_INIT_RESOURCE(images); }

namespace mainmenu {

namespace {

// Layout of the wall: six bays of 171 pixels (one MenuTile each), two rows of doorways. Each door
// label stands in its doorway where the door frames are drawn (y 170 upper, 510 lower; frames at
// label left + 4). The bay of door 10 holds the settings label, the first lower bay the
// leave-studies sign.
constexpr int kBay = 171;
// Labels sit 15 pixels into their 171-pixel bay and are 132 wide, leaving 24 pixels to the bay's
// right edge.
constexpr int kLabelInset = 15;
constexpr int kLabelWidth = 132;
constexpr QRect kUpperLabel{kLabelInset, 170, kLabelWidth, 48};
constexpr QRect kLowerLabel{kLabelInset, 510, kLabelWidth, 72};

// Height of the settings panel without the update section; with it the panel grows by 120 pixels
// to 586.
constexpr int kSettingsHeight = 466;
constexpr int kSettingsHeightWithUpdate = 586;

// Shifts a rectangle given for bay 1 into bay `bay`: bay 3 moves it right by 2 * 171 = 342 pixels.
QRect BayRect(int bay, const QRect& inBay) { return inBay.translated((bay - 1) * kBay, 0); }

// Upper-row doors use their own number as the bay; a lower-row door n uses bay n - 5, so door 8
// would sit in bay 3 at x 357, y 510, 132 x 72.
QRect DoorLabelRect(int door) {
  return UpperRow(door) ? BayRect(door, kUpperLabel) : BayRect(door - 5, kLowerLabel);
}

const QColor kNavy(0, 0, 128);
const QColor kCream(255, 255, 225);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kDisabledInk(120, 120, 120);

// Any ink without a colour of its own, the plain state included, is drawn navy.
QColor InkColour(Ink ink) {
  switch (ink) {
    case Ink::Red: return kRed;
    case Ink::Yellow: return kYellow;
    default: return kNavy;
  }
}

// ---------------------------------------------------------------- stand-in frames

QPixmap Blank(int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  return pm;
}

// Each frame is painted from one swing value: the legs spread by it and the arms by 0.8 of it in
// the opposite sense.
QPixmap WalkFrame(int frame) {
  QPixmap pm = Blank(64, 150);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Frame 0 gives 0, frame 2 gives the full 18 pixels and frame 6 gives -18, so the limbs cross
  // over once per eight frames.
  const double swing = std::sin(frame * M_PI / 4.0) * 18.0;
  p.setPen(QPen(QColor(34, 51, 91), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 100), QPointF(32 + swing, 144));  // legs
  p.drawLine(QPointF(32, 100), QPointF(32 - swing, 144));
  p.setPen(QPen(QColor(240, 138, 36), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 56), QPointF(32 - swing * 0.8, 92));  // arms
  p.drawLine(QPointF(32, 56), QPointF(32 + swing * 0.8, 92));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 138, 36));
  p.drawRoundedRect(QRectF(20, 48, 24, 56), 8, 8);  // body
  p.setBrush(QColor(241, 194, 154));
  p.drawEllipse(QPointF(32, 30), 15, 15);  // head
  p.setBrush(QColor(59, 42, 34));
  p.drawChord(QRectF(17, 14, 30, 28), 0, 180 * 16);  // hair
  return pm;
}

// Frame 0 draws the leaf covering the whole opening; higher frames narrow it to show the light
// behind.
QPixmap DoorFrame(int frame) {
  QPixmap pm = Blank(126, 130);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRect(0, 0, 126, 130), QColor(62, 85, 115));     // jamb
  p.fillRect(QRect(8, 8, 110, 122), QColor(255, 236, 170));   // light behind the door
  // Frame 4 gives open = 1 and a leaf 110 * 0.15 = 16.5 pixels wide; its outer edge also draws in
  // by 14 pixels at top and bottom.
  const double open = frame / 4.0;                             // 0 closed .. 1 open
  const double leaf = 110 * (1.0 - 0.85 * open);
  QPolygonF door;
  door << QPointF(8, 8) << QPointF(8 + leaf, 8 + 14 * open) << QPointF(8 + leaf, 130 - 14 * open)
       << QPointF(8, 130);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 104, 58));
  p.drawPolygon(door);
  p.setBrush(QColor(242, 178, 51));
  p.drawEllipse(QPointF(8 + leaf - 10, 72), 4, 4);  // handle
  return pm;
}

// Only the arm moves between frames; dress, hair and face are the same in every one.
QPixmap GirlFrame(int frame) {
  QPixmap pm = Blank(96, 128);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Frame 1 lifts the hand 14 pixels, frame 3 lowers it 14, and even frames leave it level.
  const double wave = std::sin(frame * M_PI / 2.0) * 14.0;
  p.setPen(QPen(QColor(241, 194, 154), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(62, 70), QPointF(84, 40 + wave));  // waving arm
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(124, 92, 196));
  p.drawRoundedRect(QRectF(30, 62, 36, 66), 12, 12);  // dress
  p.setBrush(QColor(59, 42, 34));
  p.drawEllipse(QPointF(48, 38), 24, 26);  // hair
  p.setBrush(QColor(241, 194, 154));
  p.drawEllipse(QPointF(48, 42), 17, 18);  // face
  p.setBrush(QColor(30, 42, 58));
  p.drawEllipse(QPointF(42, 40), 2.5, 2.5);
  p.drawEllipse(QPointF(54, 40), 2.5, 2.5);
  return pm;
}

// The rounded body and the triangular tail are united into one path, so the outline is stroked
// once around both shapes with no line where they meet.
QPixmap BubblePicture() {
  QPixmap pm = Blank(280, 120);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(18, 2, 258, 114), 22, 22);
  QPainterPath tail;
  tail.moveTo(40, 78);
  tail.lineTo(2, 104);
  tail.lineTo(56, 96);
  tail.closeSubpath();
  path = path.united(tail);
  p.setPen(QPen(QColor(0, 0, 128), 2));
  p.setBrush(Qt::white);
  p.drawPath(path);
  return pm;
}

// The bubble has a single frame, so the frame number is ignored.
QPixmap BubbleFrame(int) { return BubblePicture(); }

}  // namespace

// Reads only the image header, not its pixels, to learn the strip's frame size; decoding is left
// to Frames.
MenuArt::Strip MenuArt::Open(const char* resource, int count, QPixmap (*standIn)(int), bool mirrored) {
  // The function-local static runs the resource registration once, on the first call, before any
  // resource is looked up.
  static const bool registered = (RegisterImageResources(), true);
  (void)registered;
  Strip strip;
  strip.resource = resource;
  strip.count = count;
  strip.standIn = standIn;
  strip.mirrored = mirrored;
  QImageReader reader(QStringLiteral(":/img/%1").arg(QLatin1String(resource)));
  const QSize whole = reader.canRead() ? reader.size() : QSize();
  // A strip counts as present only when each frame is at least one pixel wide: a 512-pixel strip
  // of 8 frames gives 64-pixel frames, while a picture narrower than its frame count gives 0 and
  // falls back to the drawn frames.
  strip.inResources = whole.isValid() && whole.width() / count > 0 && whole.height() > 0;
  strip.frame = strip.inResources ? QSize(whole.width() / count, whole.height()) : standIn(0).size();
  return strip;
}

// Decodes on first use and caches in the strip's shared `decoded` record, so later calls and
// copies of the strip return the same frames.
const std::vector<QPixmap>& MenuArt::Frames(const Strip& strip) {
  Strip::Decoded& d = *strip.decoded;
  if (d.done) return d.frames;
  // Marked done before decoding, so a picture that fails is not decoded again on the next call.
  d.done = true;
  if (strip.inResources) {
    // The double-size picture on an enlarged display; frames are cut at single-size widths.
    QImage picture = kit::LoadPictureFor(QStringLiteral(":/img/%1").arg(QLatin1String(strip.resource)), kit::ScreenRatio());
    if (strip.mirrored) picture = picture.mirrored(false, true);
    // Measured in device-independent pixels, so a double-size picture of 1024 pixels with ratio 2
    // still yields single-size frame widths of 512 / count.
    const int w = qRound(picture.deviceIndependentSize().width()) / strip.count;
    if (!picture.isNull() && w > 0)
      for (int i = 0; i < strip.count; ++i) d.frames.push_back(QPixmap::fromImage(catalog::StripFrame(picture, w, i)));
  }
  // A picture that could not be decoded after all gets the plain frames.
  if (static_cast<int>(d.frames.size()) != strip.count) {
    // Any mismatch in frame count replaces the whole set, so a strip is never a mix of picture
    // frames and drawn frames.
    d.frames.clear();
    for (int i = 0; i < strip.count; ++i) d.frames.push_back(strip.standIn(i));
  }
  return d.frames;
}

// Only the four headers are read here; no strip is decoded until its frames are requested.
MenuArt::MenuArt()
    : walk_(Open("walker.png", kWalkFrames, &WalkFrame)),
      door_(Open("door.png", kDoorFrames, &DoorFrame)),
      girl_(Open("helpgirl.png", kHelpFrames, &GirlFrame)),
      bubble_(Open("bubble.png", 1, &BubbleFrame, true)) {}

// True only when all four strips were found in the resources; one missing strip makes it false.
bool MenuArt::FromResources() const {
  return walk_.inResources && door_.inResources && girl_.inResources && bubble_.inResources;
}

// Reports whether any strip has been decoded yet, the bubble included.
bool MenuArt::AnyDecoded() const {
  return walk_.decoded->done || door_.decoded->done || girl_.decoded->done || bubble_.decoded->done;
}

// Builds a throwaway MenuArt, so each call opens the four strips again and decodes the help-girl
// strip for its own use.
std::vector<QPixmap> HelpGirlFrames() { return MenuArt().Girl(); }

// Makes the picture's wall colour transparent so it stands on the tiled wall; a null picture gives
// a null pixmap and a label of size 0.
QPixmap OnWall(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel is taken as the wall colour; only pixels exactly equal to it are
  // cleared, so blended edge pixels keep their colour.
  const QRgb wall = img.pixel(0, img.height() - 1);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (row[x] == wall) row[x] = qRgba(0, 0, 0, 0);
  }
  return QPixmap::fromImage(img);
}

// Covers the whole 1024 x 768 screen as the bottom layer, being the first child the menu creates.
MenuWall::MenuWall(const catalog::LazyPicture& tile, QWidget* parent) : QWidget(parent), tile_(tile) {
  setObjectName(QStringLiteral("mosaico"));
  setGeometry(0, 0, 1024, 768);
  setMouseTracking(true);
  // Every paint fills the whole area, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Chooses between tiling directly and a cached full-screen bitmap by the display's pixel ratio.
void MenuWall::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  // A ratio of 1.0 or 2.0 takes this path; 1.25 or 1.5 takes the cached one.
  if (ratio == std::floor(ratio)) {
    // At a whole factor every tile lands on whole pixels: tiled straight onto the screen, with no
    // screen-sized bitmap kept.
    p.setClipRegion(event->region());
    p.fillRect(rect(), Qt::black);
    platform::TilePicture(p, width(), height(), tile_.Get());
    return;
  }
  // At a fractional factor separately scaled tiles would show seams: the wall is tiled once into a
  // bitmap, which is scaled whole.
  if (tiled_.isNull()) tiled_ = QPixmap::fromImage(platform::TiledImage(1024, 768, tile_.Get()));
  kit::SmoothPicturesWhenEnlarged(p);
  p.drawPixmap(0, 0, tiled_);
}

// Mouse tracking makes this fire on any move over bare wall, with or without a button held.
void MenuWall::mouseMoveEvent(QMouseEvent*) { emit Hovered(); }

// Draws the zoom into a doorway over the whole screen; it starts hidden and ignores the mouse, so
// clicks still reach the labels beneath it.
ZoomLayer::ZoomLayer(const catalog::LazyPicture& tile, const MenuArt& art, QWidget* parent)
    : QWidget(parent), tile_(tile), art_(art) {
  setObjectName(QStringLiteral("zoom"));
  setGeometry(0, 0, 1024, 768);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// Showing a frame raises the layer above every sibling; an empty optional hides it.
void ZoomLayer::SetFrame(const std::optional<ZoomFrame>& frame) {
  frame_ = frame;
  setVisible(frame.has_value());
  if (frame) {
    raise();
    update();
  }
}

// Stretches the wall tile into the frame's rectangle, then draws the last door frame, the fully
// open one, on top.
void ZoomLayer::paintEvent(QPaintEvent*) {
  if (!frame_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const Rect& r = frame_->tile;
  // The model gives edges, so width and height are right - left and bottom - top.
  p.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), tile_.Get());
  p.drawPixmap(frame_->doorX, frame_->doorTop, art_.Door().back());
}

// Draws the text twice: first shifted one pixel right and down in `shadow`, then in the
// window-text colour over it, so the shadow shows only at the lower-right edges.
void ShadowLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QRect r = contentsRect();
  p.setPen(shadow);
  p.drawText(r.translated(1, 1), static_cast<int>(alignment()), text());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(r, static_cast<int>(alignment()), text());
}

}  // namespace mainmenu

using namespace mainmenu;

// `model_` starts knowing whether the animated menu is active; the hooks default below unless a
// caller supplied its own.
Tform0::Tform0(AppContext& ctx, Hooks hooks, QWidget* parent)
    : QWidget(parent), ctx_(ctx), hooks_(std::move(hooks)), model_(ctx.data.animatedMenuActive) {
  SharedData& data = ctx_.data;
  // The default question uses the program's dialog screen when the navigator holds one, and Qt's
  // message box otherwise.
  if (!hooks_.ask)
    hooks_.ask = [this](const QString& text) {
      // The program's own yes/no dialog, as on every other screen; before it is created (the
      // display question at start-up) the platform's box, in the run's language too.
      if (auto* dialog = ctx_.nav.As<TForm4>(ScreenId::Dialog)) return dialog->Ask(text);
      return QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
  if (!hooks_.quit) hooks_.quit = [] { QApplication::quit(); };

  // 1. Size and background.
  setObjectName(QStringLiteral("form0"));
  // Starts cleared; the picture check below sets it, and showEvent reads it to close the window at
  // once.
  data.abortStart = false;
  setWindowTitle(QStringLiteral("Caminal 2018/19"));
  setFixedSize(1024, 768);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  // 2. The screen's own pictures; a missing one ends the start-up without a message.
  QImage dejar(QString::fromStdString(data.RootPath("rotulon.bmp")));
  QImage faraon(QString::fromStdString(data.RootPath("imagen")));
  // Either picture missing sets the flag; construction still goes on with an empty picture in its
  // place.
  if (dejar.isNull() || faraon.isNull()) data.abortStart = true;
  model_.tileW = data.menuTile.Width();
  model_.tileH = data.menuTile.Height();

  // 8. The wall.
  mosaico = new MenuWall(data.menuTile, this);
  connect(mosaico, &MenuWall::Hovered, this, [this] {
    model_.HoverBackground();
    ApplyState();
  });

  // The decoration and the leave-studies sign.
  Imagefaraon = new QLabel(this);
  Imagefaraon->setObjectName(QStringLiteral("Imagefaraon"));
  {
    // Stands in the bottom-left corner, below the lower row's floor.
    const QPixmap pm = OnWall(faraon.isNull() ? QImage()
                                              : faraon.scaled(faraon.size().boundedTo(QSize(120, 150)),
                                                              Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Imagefaraon->setPixmap(pm);
    // Bottom edge sits on the screen's bottom edge, 24 pixels from the left.
    Imagefaraon->setGeometry(24, 768 - pm.height(), pm.width(), pm.height());
  }
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->hide();

  ImageDejar = new QLabel(this);
  ImageDejar->setObjectName(QStringLiteral("ImageDejar"));
  {
    // Stands on the floor of the first lower doorway (floor at y 590).
    const QPixmap pm = OnWall(dejar.isNull() ? QImage()
                                             : dejar.scaled(dejar.size().boundedTo(QSize(150, 110)),
                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ImageDejar->setPixmap(pm);
    // Centred in bay 1: a 150-pixel picture starts at x (171 - 150) / 2 = 10, and its bottom is at
    // y 590.
    ImageDejar->setGeometry((kBay - pm.width()) / 2, 590 - pm.height(), pm.width(), pm.height());
  }
  ImageDejar->setCursor(Qt::PointingHandCursor);
  ImageDejar->installEventFilter(this);

  // 4-6. Door labels, captions, hints, colours and fonts.
  const auto line = [this](int n) { return Text(n); };
  const QFont labelFont(QStringLiteral("Arial"), 10, QFont::Bold);
  // Each door's label is kept under its number in `doorLabels`, which DoorLabel, the event filter
  // and ApplyState all look up.
  for (const auto& door : Doors()) {
    QLabel* label = MakeLabel(door.label, DoorLabelRect(door.number));
    label->setText(Compose(door.caption, line));
    label->setFont(labelFont);
    doorLabels[door.number] = label;
  }
  // Bay 5 of the lower row puts the settings label at x 15 + 4 * 171 = 699, y 510, 132 x 72.
  LabelConfig = MakeLabel("LabelConfig", BayRect(5, kLowerLabel));
  LabelConfig->setText(Compose(texts::LabelConfigCaption(), line));
  LabelConfig->setFont(labelFont);

  LabelDejar = new QLabel(this);
  LabelDejar->setObjectName(QStringLiteral("LabelDejar"));
  // Bay 1 at y 436, above the leave-studies picture, which stands on the floor at y 590.
  LabelDejar->setGeometry(BayRect(1, QRect(kLabelInset, 436, kLabelWidth, 36)));
  LabelDejar->setAlignment(Qt::AlignCenter);
  LabelDejar->setWordWrap(true);
  LabelDejar->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
  LabelDejar->setText(Compose(texts::LabelDejarCaption(), line));
  LabelDejar->setToolTip(Text(texts::kLabelDejarHint));
  LabelDejar->setMouseTracking(true);
  LabelDejar->setCursor(Qt::PointingHandCursor);
  LabelDejar->installEventFilter(this);
  ImageDejar->setToolTip(Text(texts::kLabelDejarHint));
  {
    // Teal keeps both its navy text and the yellow of the mouse-over readable (about 3.9:1 each).
    QPalette p = LabelDejar->palette();
    p.setColor(QPalette::WindowText, kNavy);
    p.setColor(QPalette::Window, QColor(31, 138, 138));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 200, 200));
    LabelDejar->setPalette(p);
    LabelDejar->setAutoFillBackground(true);
  }

  // Placed 96 pixels from the right edge, at x 928, 80 wide.
  LabelAno = new ShadowLabel(QString::fromLatin1(texts::kCourse), this);
  LabelAno->setObjectName(QStringLiteral("LabelAno"));
  LabelAno->setFont(labelFont);
  LabelAno->setGeometry(1024 - 96, 589, 80, 22);  // on the lower row's floor
  {
    QPalette p = LabelAno->palette();
    p.setColor(QPalette::WindowText, kNavy);
    LabelAno->setPalette(p);
  }

  // The walking figure (later the opening door) and the speech bubble.
  anda = new QLabel(this);
  anda->setObjectName(QStringLiteral("anda"));
  anda->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Starts at the walk's start point at the walk frame size; ApplyState later moves it and resizes
  // it to each frame it shows.
  anda->setGeometry(QRect(QPoint(kWalkStartX, kWalkStartY), art_.WalkSize()));
  anda->hide();

  Bocadillo1 = new QLabel(this);
  Bocadillo1->setObjectName(QStringLiteral("Bocadillo1"));
  // Its picture is set when it first shows (ApplyState).
  // Beside the head of the figure where its walk ends; the tail points at it.
  const QSize bubble = art_.BubbleSize();
  // The figure ends its walk at start plus one step per frame; the bubble starts 26 pixels before
  // the right edge of the figure there so its tail reaches the head.
  const int bubbleX = kWalkStartX + kWalkFrames * kWalkStepPx + art_.WalkSize().width() - 26;
  const int bubbleY = kWalkStartY + 14;
  Bocadillo1->setGeometry(bubbleX, bubbleY, bubble.width(), bubble.height());
  Bocadillo1->setAttribute(Qt::WA_TransparentForMouseEvents);  // a door under it still opens
  Bocadillo1->hide();
  // The text area of the bubble: x 30-265 and (tail on top) y 30-98 of 280 x 110.
  const QRect bubbleText = QRect(bubbleX + 30, bubbleY + 28, bubble.width() - 45, bubble.height() - 38);
  const QFont bubbleFont(QStringLiteral("Arial"), 9, QFont::Bold);
  LabelBocadillo1 = new QLabel(Compose(texts::Bubble1(), line), this);
  LabelBocadillo1->setObjectName(QStringLiteral("LabelBocadillo1"));
  labelBocadillo2 = new QLabel(Compose(texts::Bubble2(), line), this);
  labelBocadillo2->setObjectName(QStringLiteral("labelBocadillo2"));
  // The texts ignore the mouse like the bubble, so a door label under any of them keeps receiving
  // hover and clicks.
  for (QLabel* l : {LabelBocadillo1, labelBocadillo2}) {
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setGeometry(bubbleText);
    l->setFont(bubbleFont);
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kNavy);
    l->setPalette(p);
    l->hide();
  }

  // Back / exit.
  BotRetroce = new QPushButton(this);
  BotRetroce->setObjectName(QStringLiteral("BotRetroce"));
  // Its text is set by UpdateExitButton, which also decides whether it shows.
  BotRetroce->setGeometry(880, 720, 128, 34);
  BotRetroce->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
  BotRetroce->setCursor(Qt::PointingHandCursor);
  connect(BotRetroce, &QPushButton::clicked, this, &Tform0::BotRetroceClick);

  // The search, on the floor of the lower doorways beside the way out.
  BotBuscar = new QPushButton(this);
  BotBuscar->setObjectName(QStringLiteral("BotBuscar"));
  BotBuscar->setGeometry(300, 720, 424, 34);
  BotBuscar->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
  BotBuscar->setCursor(Qt::PointingHandCursor);
  BotBuscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  BotBuscar->setText(Text(catalog::searchlines::kMenuEntry) + QStringLiteral("   (Ctrl+F)"));
  // Stays hidden unless UpdateDoorAvailability finds the search screen registered with the
  // navigator.
  BotBuscar->hide();
  connect(BotBuscar, &QPushButton::clicked, this, &Tform0::BotBuscarClick);

  // Both panels must exist before UpdateExitButton, which reads the help panel's visibility.
  BuildHelpPanel();
  BuildSettingsPanel();
  UpdateExitButton();

  // Created after the labels so it starts above them; SetFrame raises it again on every frame
  // anyway.
  zoomLayer = new ZoomLayer(data.menuTile, art_, this);

  // 7. The display-mode question.
  catalog::OfferDisplaySwitch(
      catalog::SwitchMode::MainMenu, ctx_.display,
      [this] { return Ask(Text(253) + QLatin1Char(' ') + Text(254)); }, data.displaySwitched);

  // 8. Where every screen goes.
  kit::PlaceScreen(this);

  // 10.
  data.inAssistant = false;
  model_.gradoMedioFirstVisit = true;
  // At 96 logical dpi the adjustment is 0; at 120 it is -2.
  data.fontSizeAdjust = logicalDpiX() <= 100 ? 0 : -2;
  // Hints wait 30000 ms, 30 seconds, before showing.
  ctx_.hints.SetHintDelay(30000);

  // Timers, all stopped; the model says when they run.
  const std::pair<QTimer*, int> timers[] = {{&TimerAyuda, kIntervalAyuda}, {&TimerPuerta, kIntervalPuerta},
                                            {&piloto, kIntervalPiloto},   {&TimerZoom, kIntervalZoom},
                                            {&TimerTexto, kIntervalTexto}};
  // Only the intervals are set here; ApplyState starts four of the timers, and showEvent starts
  // the help timer.
  for (const auto& [timer, ms] : timers) timer->setInterval(ms);
  connect(&TimerAyuda, &QTimer::timeout, this, &Tform0::TimerAyudaTimer);
  connect(&TimerPuerta, &QTimer::timeout, this, &Tform0::TimerPuertaTimer);
  connect(&piloto, &QTimer::timeout, this, &Tform0::pilotoTimer);
  connect(&TimerZoom, &QTimer::timeout, this, &Tform0::TimerZoomTimer);
  connect(&TimerTexto, &QTimer::timeout, this, &Tform0::TimerTextoTimer);

  // Needs every label and the search button built, since it enables, disables and hints each of
  // them.
  UpdateDoorAvailability();
  // Installed on the whole application so the filter also sees the application's Quit event,
  // besides the label events it was installed for.
  qApp->installEventFilter(this);
}

// The disabled palette keeps the cream background, so an unavailable door only turns its text
// grey.
QLabel* Tform0::MakeLabel(const char* name, const QRect& geometry) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setAutoFillBackground(true);
  label->setFrameShape(QFrame::Box);
  label->setLineWidth(1);
  label->setMouseTracking(true);
  label->setCursor(Qt::PointingHandCursor);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, kCream);
  p.setColor(QPalette::WindowText, kNavy);
  p.setColor(QPalette::Disabled, QPalette::Window, kCream);
  p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledInk);
  label->setPalette(p);
  label->installEventFilter(this);
  return label;
}

// The help panel sits at the bottom centre of the screen: the girl on its left, five text lines
// and the data note to her right.
void Tform0::BuildHelpPanel() {
  PanelAyuda = new QFrame(this);
  PanelAyuda->setObjectName(QStringLiteral("PanelAyuda"));
  // Five help lines, then what is real and what is illustrative in the data.
  PanelAyuda->setGeometry(292, 588, 440, 172);
  PanelAyuda->setFrameShape(QFrame::Box);
  PanelAyuda->setAutoFillBackground(true);
  QPalette p = PanelAyuda->palette();
  p.setColor(QPalette::Window, ctx_.data.palette.peach);
  p.setColor(QPalette::WindowText, kNavy);
  PanelAyuda->setPalette(p);
  chica = new QLabel(PanelAyuda);
  chica->setObjectName(QStringLiteral("chica"));
  const QSize girl = art_.GirlSize();
  // The girl is at most 128 pixels tall and centred vertically: (172 - 128) / 2 = 22 from the top.
  const int girlH = std::min(128, girl.height());
  chica->setGeometry(12, (172 - girlH) / 2, girl.width(), girlH);
  const int textLeft = 8 + girl.width() + 12;
  for (int i = 0; i < 5; ++i) {
    LabelAyu[i] = new QLabel(PanelAyuda);
    LabelAyu[i]->setObjectName(QStringLiteral("LabelAyu%1").arg(i + 1));
    // Lines are 24 pixels apart at y 10, 34, 58, 82 and 106; the note follows at y 130 and ends at
    // 166, inside the 172-pixel panel.
    LabelAyu[i]->setGeometry(textLeft, 10 + 24 * i, 440 - textLeft - 8, 22);
    LabelAyu[i]->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
  }
  LabelDatos = kit::MakeNoteLabel(PanelAyuda, "LabelDatos", QRect(textLeft, 10 + 24 * 5, 440 - textLeft - 8, 36),
                                  ctx_.data.fontSizeAdjust);
  LabelDatos->setText(kit::Q(catalog::AboutDataText([this](int n) { return ctx_.data.texts.Raw(n); })));
  // The same in one line on the dark band under the lower doorways, for the menu without the
  // animated one (whose help panel never shows).
  LabelDatosMenu = kit::MakeNoteLabel(this, "LabelDatosMenu", QRect(300, 612, 560, 16), ctx_.data.fontSizeAdjust);
  LabelDatosMenu->setWordWrap(false);
  QPalette band = LabelDatosMenu->palette();
  band.setColor(QPalette::WindowText, kCream);
  LabelDatosMenu->setPalette(band);
  // The same note as the help panel's, with its line breaks turned into spaces so it fits one
  // line.
  LabelDatosMenu->setText(LabelDatos->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
  PanelAyuda->hide();
}

// Lays out the settings panel at its full height; LayOutSettingsPanel moves the lower part up when
// the animation choice is hidden.
void Tform0::BuildSettingsPanel() {
  const QFont labelFont(QStringLiteral("Arial"), 10, QFont::Bold);
  const QFont buttonFont(QStringLiteral("Arial"), 9);
  const auto panelPalette = [](QWidget* w, const QColor& bg) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bg);
    p.setColor(QPalette::WindowText, kNavy);
    p.setColor(QPalette::ButtonText, kNavy);
    w->setPalette(p);
  };
  const auto label = [&](QWidget* parent, const char* name, const QRect& g, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(g);
    l->setFont(labelFont);
    l->setWordWrap(true);
    return l;
  };
  const auto radio = [&](QWidget* parent, const char* name, const QRect& g, const QString& text) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setGeometry(g);
    r->setFont(buttonFont);
    return r;
  };
  const auto button = [&](QWidget* parent, const char* name, const QRect& g, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(g);
    b->setFont(buttonFont);
    return b;
  };

  // The roll reveals the panel by growing the plain widget that holds it: the panel itself is never
  // masked, so it draws whole on every display.
  rollClip = new QWidget(this);
  rollClip->setObjectName(QStringLiteral("rollClip"));
  rollClip->setGeometry(312, 170, 400, kSettingsHeight);
  rollClip->hide();
  panelConfigu = new QFrame(rollClip);
  panelConfigu->setObjectName(QStringLiteral("panelConfigu"));
  panelConfigu->setGeometry(0, 0, 400, kSettingsHeight);
  panelConfigu->setFrameShape(QFrame::Box);
  panelConfigu->setLineWidth(2);
  panelPalette(panelConfigu, kCream);

  PanelCofiIdioma = new QFrame(panelConfigu);
  PanelCofiIdioma->setObjectName(QStringLiteral("PanelCofiIdioma"));
  PanelCofiIdioma->setGeometry(20, 16, 360, 146);
  PanelCofiIdioma->setFrameShape(QFrame::Panel);
  panelPalette(PanelCofiIdioma, ctx_.data.palette.sage);
  Labelidioma = label(PanelCofiIdioma, "Labelidioma", QRect(12, 8, 336, 22), Text(texts::kLabelIdioma));
  const char* names[4] = {"cas", "cat", "gal", "eus"};
  QRadioButton* languages[4];
  languageGroup_ = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    languages[i] = radio(PanelCofiIdioma, names[i], QRect(24, 34 + 26 * i, 300, 24),
                         QString::fromUtf8(texts::kLanguageCaptions[i]));
    // The group id is the position 0 to 3, the same index the settings keep as languageIndex.
    languageGroup_->addButton(languages[i], i);
  }
  cas = languages[0];
  cat = languages[1];
  gal = languages[2];
  eus = languages[3];
  // Any language button updates the caption below the group to the chosen language's name.
  connect(languageGroup_, &QButtonGroup::buttonClicked, this, &Tform0::casClick);
  LabelIdiomaSel = label(panelConfigu, "LabelIdiomaSel", QRect(20, 168, 360, 22), QString());
  LabelIdiomaSel->setAlignment(Qt::AlignCenter);

  PanelCofigu2 = new QFrame(panelConfigu);
  PanelCofigu2->setObjectName(QStringLiteral("PanelCofigu2"));
  PanelCofigu2->setGeometry(20, 198, 360, 66);
  PanelCofigu2->setFrameShape(QFrame::Panel);
  panelPalette(PanelCofigu2, ctx_.data.palette.sage);
  LabelAnimacion = label(PanelCofigu2, "LabelAnimacion", QRect(12, 8, 336, 22), Text(texts::kLabelAnimacion));
  si = radio(PanelCofigu2, "si", QRect(24, 34, 140, 24), Text(texts::kYes));
  no = radio(PanelCofigu2, "no", QRect(180, 34, 140, 24), Text(texts::kNo));
  animationGroup_ = new QButtonGroup(this);
  // Ids 1 and 0 stand for yes and no in the animation choice.
  animationGroup_->addButton(si, 1);
  animationGroup_->addButton(no, 0);
  connect(animationGroup_, &QButtonGroup::buttonClicked, this, &Tform0::siClick);
  LabelSINO = label(panelConfigu, "LabelSINO", QRect(20, 270, 360, 22), QString());
  LabelSINO->setAlignment(Qt::AlignCenter);

  // How large the screens are drawn; like the language, it takes effect at the next start.
  PanelTamano = new QFrame(panelConfigu);
  PanelTamano->setObjectName(QStringLiteral("PanelTamano"));
  PanelTamano->setGeometry(20, 298, 360, 66);
  PanelTamano->setFrameShape(QFrame::Panel);
  panelPalette(PanelTamano, ctx_.data.palette.sage);
  LabelTamano = label(PanelTamano, "LabelTamano", QRect(12, 8, 336, 22), Text(texts::kLabelTamano));
  sizeGroup_ = new QButtonGroup(this);
  // The first choice is 104 wide at x 12; the rest are 58 wide from x 116, so choice 1 is at 116
  // and choice 2 at 174.
  for (int i = 0; i < static_cast<int>(catalog::kSizeChoices.size()); ++i) {
    const QRect g = i == 0 ? QRect(12, 34, 104, 24) : QRect(116 + 58 * (i - 1), 34, 58, 24);
    const QString name = i == 0 ? QStringLiteral("sizeAuto") : QStringLiteral("size%1").arg(catalog::kSizeChoices[i]);
    sizeButtons[i] = radio(PanelTamano, name.toLatin1().constData(), g, Text(texts::kSizeFirstChoice + i));
    // Each button's id is its size value, so LabelConfigClick can find the saved size's button by
    // the value itself.
    sizeGroup_->addButton(sizeButtons[i], catalog::kSizeChoices[i]);
  }

  ButtonGrabar = button(panelConfigu, "ButtonGrabar", QRect(40, 372, 150, 32), Text(texts::kButtonGrabar));
  connect(ButtonGrabar, &QPushButton::clicked, this, &Tform0::ButtonGrabarClick);
  ButtonRetroConf = button(panelConfigu, "ButtonRetroConf", QRect(210, 372, 150, 32), Text(texts::kBack));
  connect(ButtonRetroConf, &QPushButton::clicked, this, &Tform0::ButtonRetroConfClick);
  LabelReiniciar = label(panelConfigu, "LabelReiniciar", QRect(20, 414, 360, 44), Text(texts::kRestartNotice));
  LabelReiniciar->setAlignment(Qt::AlignCenter);

  // The data update, below the rest; the panel grows to show it once the update is offered.
  LabelActualizar = label(panelConfigu, "LabelActualizar", QRect(20, 468, 360, 22),
                          Compose(texts::LabelActualizarCaption(), [this](int n) { return Text(n); }));
  LabelActualizar->setAlignment(Qt::AlignCenter);
  ButActualizar = button(panelConfigu, "ButActualizar", QRect(110, 496, 180, 30), Text(texts::kButActualizar));
  lblSize = label(panelConfigu, "lblSize", QRect(20, 534, 360, 22), QString());
  lblSize->setAlignment(Qt::AlignCenter);
  ProgressBar1 = new QProgressBar(panelConfigu);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(40, 560, 320, 14);
  // The update panel works the button, size label and progress bar made just above.
  updatePanel_ = new UpdatePanel(ctx_, ButActualizar, lblSize, ProgressBar1, this);
  // Shows the update section and grows the panel to 586; the size label and progress bar are then
  // hidden again on their own.
  SetUpdateOffered(true);
  lblSize->hide();
  ProgressBar1->hide();

  panelConfigu->hide();
  // Runs from 0.0 to 1.0; RollPanel sets its duration and handlers for each roll.
  roll_ = new QVariantAnimation(this);
  roll_->setStartValue(0.0);
  roll_->setEndValue(1.0);
}

// Returns null for a number with no label.
QLabel* Tform0::DoorLabel(int door) const {
  auto it = doorLabels.find(door);
  return it == doorLabels.end() ? nullptr : it->second;
}

void Tform0::BotBuscarClick() { ctx_.nav.EnterAsDoor(ScreenId::Search, 0, this); }

// Enables each door, the search button and the leave-studies sign according to whether the
// navigator has their screen; re-run each time the menu is shown.
void Tform0::UpdateDoorAvailability() {
  BotBuscar->setVisible(ctx_.nav.Has(ScreenId::Search));
  for (const auto& door : Doors()) {
    const bool available = ctx_.nav.Has(door.target);
    model_.SetDoorAvailable(door.number, available);
    QLabel* label = DoorLabel(door.number);
    label->setEnabled(available);
    label->setCursor(available ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ApplyDoorHint(door.number);
  }
  // Kept so LabelDejarClick can refuse a click without asking the navigator again.
  certificatesAvailable_ = ctx_.nav.Has(ScreenId::Certificates);
  QString dejarHint = Text(texts::kLabelDejarHint);
  // The unavailable notice is appended after a blank line.
  if (!certificatesAvailable_) dejarHint += QStringLiteral("\n\n") + Text(catalog::common_lines::kNotYetAvailable);
  for (QLabel* l : {LabelDejar, ImageDejar}) {
    l->setEnabled(certificatesAvailable_);
    l->setCursor(certificatesAvailable_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    l->setToolTip(dejarHint);
  }
}

// An unavailable door always shows the notice, after its hint when the hint is not blank; an
// available door shows its hint only while the model has the hint on, and otherwise no tooltip.
void Tform0::ApplyDoorHint(int number) {
  const DoorInfo* door = FindDoor(number);
  QLabel* label = DoorLabel(number);
  if (!door || !label) return;
  const QString hint = Compose(door->hint, [this](int n) { return Text(n); });
  QString tip;
  if (!model_.DoorAvailable(number))
    tip = hint.trimmed().isEmpty() ? Text(catalog::common_lines::kNotYetAvailable) : hint.trimmed() + QStringLiteral("\n\n") + Text(catalog::common_lines::kNotYetAvailable);
  else if (model_.DoorHintOn(number))
    tip = hint;
  // Compared first, since ApplyState calls this on every mouse move.
  if (label->toolTip() != tip) label->setToolTip(tip);
}

// Only the active and inactive groups are set, so a disabled label keeps its grey text whatever
// the ink.
void Tform0::ApplyInk(QLabel* label, Ink ink) {
  const QColor colour = InkColour(ink);
  // Skips the palette change when the colour is already set, as this runs on every mouse move.
  if (label->palette().color(QPalette::Active, QPalette::WindowText) == colour) return;
  QPalette p = label->palette();
  p.setColor(QPalette::Active, QPalette::WindowText, colour);
  p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  label->setPalette(p);
}

// Copies the model's whole state onto the widgets; every handler that changes the model calls it
// afterwards.
void Tform0::ApplyState() {
  // Timers run only while the menu is on view.
  const Timers& t = model_.timers();
  const bool onView = isVisible();
  const std::pair<QTimer*, bool> timers[] = {
      {&TimerPuerta, t.puerta}, {&piloto, t.piloto}, {&TimerZoom, t.zoom}, {&TimerTexto, t.texto}};
  for (const auto& [timer, on] : timers) {
    // A hidden menu stops its animation timers even when the model wants them running; the next
    // show starts them again.
    if (on && onView && !timer->isActive()) timer->start();
    if (!(on && onView) && timer->isActive()) timer->stop();
  }

  const Figure& f = model_.figure();
  if (f.visible && f.picture != FigurePicture::None) {
    const auto& frames = f.picture == FigurePicture::Walk ? art_.Walk() : art_.Door();
    // The frame number is clamped to the strip: frame 9 of an 8-frame strip shows frame 7, and -1
    // shows frame 0.
    const QPixmap& pm = frames[static_cast<size_t>(std::clamp(f.frame, 0, static_cast<int>(frames.size()) - 1))];
    anda->setPixmap(pm);
    anda->setGeometry(QRect(QPoint(f.x, f.y), kit::LogicalSize(pm)));
    anda->show();
    anda->raise();
  } else {
    anda->hide();
  }

  const Bubble& b = model_.bubble();
  // The bubble picture is set the first time the bubble shows, so its strip is decoded only then.
  if (b.picture && Bocadillo1->pixmap().isNull()) Bocadillo1->setPixmap(art_.Bubble());
  Bocadillo1->setVisible(b.picture);
  LabelBocadillo1->setVisible(b.first);
  labelBocadillo2->setVisible(b.second);
  if (b.picture) {
    // Raised before the two texts so the texts end up above the bubble picture.
    Bocadillo1->raise();
    LabelBocadillo1->raise();
    labelBocadillo2->raise();
  }

  // Backgrounds and inks are compared before being set, so only labels whose state changed are
  // repainted.
  for (const auto& [number, label] : doorLabels) {
    const QColor bg = model_.DoorPeach(number) ? ctx_.data.palette.peach : kCream;
    if (label->palette().color(QPalette::Active, QPalette::Window) != bg) {
      QPalette p = label->palette();
      p.setColor(QPalette::Window, bg);
      label->setPalette(p);
    }
    ApplyInk(label, model_.DoorInk(number));
    ApplyDoorHint(number);
  }
  ApplyInk(LabelConfig, model_.ConfigInk());
  ApplyInk(LabelDejar, model_.DejarInk());

  zoomLayer->SetFrame(model_.zoomFrame());
  // Last, so an open settings panel stays above the zoom layer that SetFrame has just raised.
  KeepSettingsOnTop();
}

// A hidden panel is not raised, leaving the stacking of the rest as it is.
void Tform0::KeepSettingsOnTop() {
  if (rollClip->isVisible()) rollClip->raise();
}

// True when the menu runs as the animated one, or when the navigator has the animated menu
// registered.
bool Tform0::AnimatedMenuExists() const {
  return ctx_.data.animatedMenuActive || ctx_.nav.Has(ScreenId::AnimatedMenu);
}

// With animation on and an animated menu, the button reads as back and is hidden unless the help
// timer runs or its panel is showing; otherwise it reads as the exit and always shows.
void Tform0::UpdateExitButton() {
  if (ctx_.data.animationOn && AnimatedMenuExists()) {
    BotRetroce->setText(Text(texts::kBack));
    // Only hides; TimerAyudaTimer shows it again on each tick.
    if (!TimerAyuda.isActive() && !PanelAyuda->isVisible()) BotRetroce->hide();
  } else {
    // Whatever the settings say, without the animated menu this is the way out.
    BotRetroce->setText(Text(texts::kTerminar));
    BotRetroce->show();
  }
}

// Turns mouse moves and clicks on the menu's labels into model calls; every event, handled or not,
// is passed on to QWidget's filter.
bool Tform0::eventFilter(QObject* watched, QEvent* event) {
  // The program is ending by another way (another screen's exit, the data update): the windows
  // close without a second question.
  if (event->type() == QEvent::Quit && watched == qApp) exitConfirmed_ = true;
  auto* label = qobject_cast<QLabel*>(watched);
  // Events on anything but a label pass straight through.
  if (!label) return QWidget::eventFilter(watched, event);
  const bool move = event->type() == QEvent::MouseMove;
  bool click = false;
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(event);
    // A click counts only on a left-button release inside the label, so releasing after dragging
    // off it does nothing.
    click = me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint());
  }
  // Other label events, presses included, pass through untouched.
  if (!move && !click) return QWidget::eventFilter(watched, event);

  if (label == LabelConfig) {
    if (move) model_.HoverConfig();
    if (click) LabelConfigClick();
  } else if (label == LabelDejar || label == ImageDejar) {
    if (move && label == LabelDejar) model_.HoverDejar();
    if (click) LabelDejarClick();
  } else {
    // A label that is not among the doors, the settings label or the leave-studies sign matches
    // nothing here.
    for (const auto& [number, doorLabel] : doorLabels)
      if (doorLabel == label) {
        if (move) model_.HoverDoor(number);
        if (click) DoorClick(number);
      }
  }
  // One ApplyState per move covers whatever hover the model just took; a click's handler updates
  // the widgets itself.
  if (move) ApplyState();
  return QWidget::eventFilter(watched, event);
}

// Runs on the first show and each time the menu comes back from another screen.
void Tform0::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A failed start closes the window without asking; the close is queued so it runs after the show
  // has finished.
  if (ctx_.data.abortStart) {
    exitConfirmed_ = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  // Closes any still-visible top-level window named Bienvenida other than this one.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->objectName() == QLatin1String("Bienvenida") && w->isVisible()) w->close();
  raise();
  activateWindow();
  // The model resets for the return before availability, the exit button and the widgets are
  // refreshed.
  model_.Returned();
  UpdateDoorAvailability();
  UpdateExitButton();
  ApplyState();
  // The help timer only ever runs when the animated menu is active.
  if (ctx_.data.animatedMenuActive && !TimerAyuda.isActive()) TimerAyuda.start();
}

// Escape goes through close(), so the exit question in closeEvent still applies.
void Tform0::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool Tform0::Ask(const QString& text) { return hooks_.ask(text); }

// Asks once before leaving; once confirmed, or when the program is already quitting, later close
// events are accepted without a question.
void Tform0::closeEvent(QCloseEvent* event) {
  if (exitConfirmed_) {
    event->accept();
    return;
  }
  // A "no" leaves the window open and the program running.
  if (!Ask(Text(texts::kExitQuestion))) {
    event->ignore();
    return;
  }
  // The display mode is restored before quitting, using the shared flag the start-up switch set.
  catalog::RestoreDisplay(ctx_.display, ctx_.data.displaySwitched);
  ctx_.data.abortStart = true;
  // Set before quit() so the window's own close during quit is not asked about again.
  exitConfirmed_ = true;
  event->accept();
  hooks_.quit();
}

// ---------------------------------------------------------------- doors

void Tform0::DoorClick(int door) {
  // A door whose screen is not registered ignores the click.
  if (!ctx_.nav.Has(FindDoor(door) ? FindDoor(door)->target : ScreenId::MainMenu)) return;
  QLabel* label = DoorLabel(door);
  // The model gets the label's x to start the animation from, and returns false to ignore the
  // click, for example while another door is opening.
  if (!label || !model_.DoorClick(door, label->x(), ctx_.data.animatedMenuActive)) return;
  ApplyState();
}

void Tform0::pilotoTimer() {
  model_.PilotoTick();
  ApplyState();
}

void Tform0::TimerTextoTimer() {
  model_.TextoTick();
  ApplyState();
}

void Tform0::TimerPuertaTimer() {
  model_.PuertaTick();
  ApplyState();
}

// Draws the last zoom state first, then enters the screen of the door number the model returns
// once the zoom is over.
void Tform0::TimerZoomTimer() {
  const std::optional<int> open = model_.ZoomTick();
  ApplyState();
  // Only a tick that ends a zoom returns a door number.
  if (open) OpenDoorScreen(*open);
}

// Unknown doors and doors whose screen the navigator does not return are ignored.
void Tform0::OpenDoorScreen(int door) {
  const DoorInfo* info = FindDoor(door);
  if (!info) return;
  QWidget* screen = ctx_.nav.Get(info->target);
  if (!screen) return;
  // Doors 6 and 11 set shared state before their screen is entered.
  if (door == 6) ctx_.data.helpTick = 0;
  if (door == 11) ctx_.data.inAssistant = true;
  ctx_.nav.EnterAsDoor(info->target, door, this);
}

// Refused while the certificates screen was found unavailable at the last refresh or is not
// registered now.
void Tform0::LabelDejarClick() {
  if (!certificatesAvailable_ || !ctx_.nav.Has(ScreenId::Certificates)) return;
  ctx_.data.helpTick = 0;
  ctx_.nav.Show(ScreenId::Certificates, this);
}

// ---------------------------------------------------------------- help panel and back

void Tform0::TimerAyudaTimer() {
  PanelAyuda->show();
  PanelAyuda->raise();
  BotRetroce->show();
  KeepSettingsOnTop();
  // A stop step ends the timer, leaving the panel and its text as they are.
  const HelpStep s = HelpTimerStep(ctx_.data.helpTick);
  if (s.stop) {
    TimerAyuda.stop();
    return;
  }
  // Label numbers in a step are 1-based: label 1 is LabelAyu[0].
  if (s.label > 0) LabelAyu[s.label - 1]->setText(Text(s.textLine));
  // Frame numbers outside the help strip's range leave the girl's picture as it is.
  if (s.girlFrame >= 0 && s.girlFrame < kHelpFrames) chica->setPixmap(art_.Girl()[static_cast<size_t>(s.girlFrame)]);
}

// In animated mode it hides the help, switches animation on and goes back to the animated menu;
// otherwise it closes, which asks first.
void Tform0::BotRetroceClick() {
  if (ctx_.data.animatedMenuActive && ctx_.nav.Has(ScreenId::AnimatedMenu)) {
    TimerAyuda.stop();
    ctx_.data.helpTick = 0;
    PanelAyuda->hide();
    ctx_.data.animationOn = true;
    ctx_.nav.Show(ScreenId::AnimatedMenu, this);
    return;
  }
  close();
}

// ---------------------------------------------------------------- settings panel

void Tform0::LabelConfigClick() {
  // Loads the saved settings into the panel each time it opens, so unsaved choices from an earlier
  // opening are dropped.
  const catalog::Settings& s = ctx_.data.settings;
  // A saved index of 7 selects the last language, 3; -1 selects the first.
  if (QAbstractButton* b = languageGroup_->button(std::clamp(s.languageIndex, 0, 3))) b->setChecked(true);
  // The animation choice shows only when the program has the animated menu and both of its data
  // files exist.
  const bool choice = ProgramHasAnimatedMenu() &&
                      QFileInfo::exists(QString::fromStdString(ctx_.data.RootPath(SharedData::kSpriteFile))) &&
                      QFileInfo::exists(QString::fromStdString(ctx_.data.RootPath(SharedData::kVectorFile)));
  PanelCofigu2->setVisible(choice);
  LabelSINO->setVisible(choice);
  LayOutSettingsPanel(choice);
  (s.animation ? si : no)->setChecked(true);
  // A saved size with no button of its own falls back to the button with id 0.
  QAbstractButton* size = sizeGroup_->button(s.sizePercent);
  (size ? size : sizeGroup_->button(0))->setChecked(true);
  // Called directly because setChecked does not emit buttonClicked, so the captions would
  // otherwise keep old text.
  casClick();
  siClick();
  RollPanel(true);
}

// With no language checked the caption keeps its previous text.
void Tform0::casClick() {
  if (QAbstractButton* b = languageGroup_->checkedButton()) LabelIdiomaSel->setText(b->text());
}

// Shows the caption of whichever of yes and no is checked.
void Tform0::siClick() { LabelSINO->setText(si->isChecked() ? si->text() : no->text()); }

// Saves the panel's choices and closes the panel at once, without rolling it up.
void Tform0::ButtonGrabarClick() {
  catalog::Settings chosen = ctx_.data.settings;  // keeps what the panel does not show
  // checkedId is -1 when nothing is checked; max turns that into 0.
  chosen.languageIndex = std::max(0, languageGroup_->checkedId());
  chosen.animation = si->isChecked();
  chosen.sizePercent = std::max(0, sizeGroup_->checkedId());
  switch (catalog::SaveSettings(ctx_.settingsStore, ctx_.data.settings, chosen)) {
    case catalog::SaveOutcome::Failed:
      ctx_.reporter.Message(QStringLiteral("Lo siento. No puedo grabar."));
      break;
    case catalog::SaveOutcome::SavedAndChanged:
      ctx_.reporter.Message(Text(texts::kRestartNotice));
      break;
    case catalog::SaveOutcome::Saved:
      break;
  }
  // Stops any roll in progress and drops its handlers, so a pending finish cannot show the panel
  // again after it is hidden.
  roll_->stop();
  roll_->disconnect(this);
  panelConfigu->hide();
  rollClip->hide();
}

// Shows or hides the update section and resizes the panel and its clip to match.
void Tform0::SetUpdateOffered(bool offered) {
  for (QWidget* w : std::initializer_list<QWidget*>{LabelActualizar, ButActualizar, lblSize, ProgressBar1})
    w->setVisible(offered);
  // Without the animation choice the shift is -100: 466 becomes 366, and 586 becomes 486.
  panelConfigu->resize(panelConfigu->width(),
                       (offered ? kSettingsHeightWithUpdate : kSettingsHeight) + settingsShift_);
  rollClip->resize(rollClip->width(), panelConfigu->height());
}

// Hiding the animation choice moves everything below it up 100 pixels: the size section goes from
// y 298 to 198, where the animation section stood.
void Tform0::LayOutSettingsPanel(bool animationChoice) {
  settingsShift_ = animationChoice ? 0 : -100;
  const std::pair<QWidget*, int> below[] = {
      {PanelTamano, 298},     {ButtonGrabar, 372},    {ButtonRetroConf, 372}, {LabelReiniciar, 414},
      {LabelActualizar, 468}, {ButActualizar, 496}, {lblSize, 534},         {ProgressBar1, 560}};
  for (const auto& [w, y] : below) w->move(w->x(), y + settingsShift_);
  // isVisibleTo is used because the panel itself may be hidden, which would make isVisible false
  // for every child.
  const bool updateOffered = LabelActualizar->isVisibleTo(panelConfigu);
  panelConfigu->resize(panelConfigu->width(),
                       (updateOffered ? kSettingsHeightWithUpdate : kSettingsHeight) + settingsShift_);
  rollClip->resize(rollClip->width(), panelConfigu->height());
}

void Tform0::ButtonRetroConfClick() { RollPanel(false); }

// Rolls the panel open or shut over transitionMs, or changes it at once when that is zero or less.
void Tform0::RollPanel(bool show) {
  // Stopping and disconnecting first keeps a previous roll's handlers from resizing or hiding the
  // panel during this one.
  roll_->stop();
  roll_->disconnect(this);
  const int w = panelConfigu->width();
  const int h = panelConfigu->height();
  // Runs at the end of the roll: full height, and both panel and clip shown or hidden together.
  const auto finish = [this, show, w, h] {
    rollClip->resize(w, h);
    panelConfigu->setVisible(show);
    rollClip->setVisible(show);
    KeepSettingsOnTop();
  };
  if (hooks_.transitionMs <= 0) {
    finish();
    return;
  }
  connect(roll_, &QVariantAnimation::valueChanged, this, [this, w, h, show](const QVariant& v) {
    const double t = v.toDouble();
    // For a 466-pixel panel halfway through, t 0.5 gives 233 pixels either way; it never drops
    // below 1 pixel.
    rollClip->resize(w, std::max(1, static_cast<int>(std::lround(h * (show ? t : 1.0 - t)))));
  });
  connect(roll_, &QVariantAnimation::finished, this, finish);
  roll_->setDuration(hooks_.transitionMs);
  if (show) {
    // Opening starts at 1 pixel with both widgets shown, so the first animation step already has
    // something to reveal.
    rollClip->resize(w, 1);
    panelConfigu->show();
    rollClip->show();
    KeepSettingsOnTop();
  }
  roll_->start();
}
