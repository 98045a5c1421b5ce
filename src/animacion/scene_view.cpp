/*
 * Loads the walk-through's pictures from two sprite packs, decodes each one only when it is first
 * drawn, writes the signs' text onto copies of their pictures, and paints one frame of the
 * building. LoadSceneArt reads both packs and BuildSceneArt checks that every required name is
 * present, then fills the name-to-picture map and the sign list. Pic and Sign fill their caches on
 * first use, so const calls change a SceneArt. RenderFrame collects the building's pictures by
 * depth, sorts them and draws them shifted by the building's view offset. It then draws the fixed
 * corner panel, the bubble text, the title and the wipe; PanelFor gives the same panel layout to
 * drawing and to hit testing.
 */
#include "animacion/scene_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace animacion {

namespace {

const QColor kNavy(0, 0, 128);

// The size never goes below 6 points, and the style hint lets font matching fall back to a
// sans-serif face.
QFont ArialFont(int size, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(std::max(6, size));
  f.setBold(bold);
  return f;
}

// The sign's picture with its rows centred on it, black with a navy copy one pixel higher.
QPixmap WriteSign(const QPixmap& sign, const QStringList& rows, int fontSizeAdjust, bool hanging) {
  // Works on a copy, so the shared picture stays without text; with no rows the plain copy comes
  // back.
  QPixmap out = sign.copy();
  if (rows.isEmpty()) return out;
  const double top = hanging ? 10 : 0;  // the hanging sign's cords
  // The face is inset 6 px at each side, 3 px below the cords and 8 px from the bottom: a 100 x 40
  // hanging sign gives the face (6, 13, 88 x 19).
  const QRectF face(6, top + 3, sign.width() - 12, sign.height() - top - 8);
  // The start size is 10 plus the user's adjustment, for example 12 with an adjustment of 2.
  int size = (rows.size() >= 3 ? 10 : 10) + fontSizeAdjust;
  QFont font = ArialFont(size, true);
  // Shrinks one point at a time until the widest row fits the face and all rows fit its height
  // plus 4 px; at 6 points it stops whether or not they fit.
  for (;; --size) {
    font = ArialFont(size, true);
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& r : rows) widest = std::max(widest, fm.horizontalAdvance(r));
    if (size <= 6 || (widest <= face.width() && fm.height() * rows.size() <= face.height() + 4)) break;
  }
  QPainter p(&out);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  const QFontMetrics fm(font);
  // Rows sit one pixel closer than the font's height, and the block is centred on the face.
  const double lineH = fm.height() - 1;
  const double y0 = face.center().y() - lineH * rows.size() / 2.0;
  for (int i = 0; i < rows.size(); ++i) {
    const QRectF line(face.left(), y0 + i * lineH, face.width(), lineH);
    p.setPen(Qt::black);
    p.drawText(line, Qt::AlignCenter, rows[i]);
    // Drawn after the black row and one pixel higher, so the navy row shows on top and the black
    // one is a shadow under it.
    p.setPen(kNavy);
    p.drawText(line.translated(0, -1), Qt::AlignCenter, rows[i]);
  }
  return out;
}

// Every picture of the building, by the pack it must be in.
std::vector<std::string> Required(bool figurePack) {
  return figurePack ? catalog::FigurePackNames() : catalog::ScenePackNames();
}

}  // namespace

const QPixmap& SceneArt::Pic(const std::string& name, int frame) const {
  // A static empty pixmap gives callers a reference that stays valid; RenderFrame skips null
  // pixmaps.
  static const QPixmap none;
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return none;
  const Picture& pic = it->second;
  // Marked done before decoding, so a picture that fails is reported once and is not tried again;
  // its frames stay empty and it draws as nothing from then on.
  if (!pic.done) {
    pic.done = true;
    QString why;
    const QImage strip = pic.image.DecodedStrip(&why);
    if (strip.isNull()) {
      if (reporter)
        reporter->Error(QStringLiteral("%1: no se ha podido leer el dibujo «%2» (%3).\n"
                                       "El menú animado se muestra sin él; vuelva a instalar el programa.")
                            .arg(QLatin1String(pic.file), QString::fromStdString(name), why));
    } else {
      // The strip is cut into frameCount frames, each frameWidth wide.
      for (int f = 0; f < pic.image.frameCount; ++f)
        pic.frames.push_back(QPixmap::fromImage(catalog::StripFrame(strip, pic.image.frameWidth, f)));
    }
  }
  if (pic.frames.empty()) return none;
  const int n = static_cast<int>(pic.frames.size());
  // The frame number wraps both ways: with 4 frames, 5 gives frame 1 and -1 gives frame 3.
  return pic.frames[static_cast<size_t>(((frame % n) + n) % n)];
}

// Read from the pack's frame size, so nothing is decoded; an unknown name gives an empty size.
QSizeF SceneArt::Size(const std::string& name) const {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) return {};
  return QSizeF(it->second.image.frameWidth, it->second.image.frameHeight);
}

int SceneArt::Frames(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? 0 : it->second.image.frameCount;
}

const QPixmap& SceneArt::Sign(size_t index) const {
  static const QPixmap none;
  if (index >= signs_.size()) return none;
  const SignToWrite& sign = signs_[index];
  if (!sign.written) {
    const QPixmap& picture = Pic(sign.picture);
    // A sign whose picture cannot be drawn caches a null pixmap, so the sign is not written again.
    sign.written = picture.isNull() ? QPixmap() : WriteSign(picture, sign.rows, fontSizeAdjust_, sign.hanging);
  }
  return *sign.written;
}

// Counts the pictures decoded and the signs written so far.
int SceneArt::Prepared() const {
  int n = 0;
  for (const auto& [name, pic] : pictures_) n += pic.done ? 1 : 0;
  for (const SignToWrite& sign : signs_) n += sign.written ? 1 : 0;
  return n;
}

QStringList SignRows(const SignText& sign, const std::function<QString(int)>& line) {
  QStringList rows;
  for (const auto& row : sign.rows) {
    QString text;
    for (int piece : row) text += piece == 0 ? QStringLiteral(" ") : line(piece);
    rows << text.trimmed();
  }
  while (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  return rows;
}

std::optional<SceneArt> BuildSceneArt(const catalog::SpritePack& figure, const catalog::SpritePack& scene,
                                      const std::function<QString(int)>& line, int fontSizeAdjust,
                                      const catalog::LazyPicture& menuTile, QString* error) {
  // Both packs are checked before anything is built, and the first missing name is reported with
  // its file.
  for (auto [pack, file, isFigure] : {std::tuple{&figure, "segdxg1.DXG", true}, std::tuple{&scene, "vector.DXG", false}}) {
    const std::vector<std::string> missing = pack->Missing(Required(isFigure));
    if (!missing.empty()) {
      if (error) *error = QStringLiteral("%1: falta el dibujo «%2»").arg(QLatin1String(file), QString::fromStdString(missing.front()));
      return std::nullopt;
    }
  }
  SceneArt art;
  // Both packs go into one map; where a name is in both, the scene pack's entry is written last
  // and wins.
  for (auto [pack, file] : {std::pair{&figure, "segdxg1.DXG"}, std::pair{&scene, "vector.DXG"}})
    for (int i = 0; i < pack->Count(); ++i) {
      SceneArt::Picture& pic = art.pictures_[pack->At(i).name];
      pic.image = pack->At(i);
      pic.file = file;
    }
  art.menuTile = menuTile;
  art.fontSizeAdjust_ = fontSizeAdjust;

  // Each sign gets its own copy of the picture it is written on, with its text.
  art.signs_.resize(Signs().size());
  for (const Placement& p : Scenery()) {
    if (p.sign < 0) continue;
    SceneArt::SignToWrite& sign = art.signs_[static_cast<size_t>(p.sign)];
    sign.picture = p.picture;
    sign.rows = SignRows(Signs()[static_cast<size_t>(p.sign)], line);
    // Pictures named "rotulos" are hanging signs, which WriteSign gives a 10 px top margin for the
    // cords.
    sign.hanging = p.picture == "rotulos";
  }
  return art;
}

std::optional<SceneArt> LoadSceneArt(const std::string& spritePath, const std::string& vectorPath,
                                     const std::function<QString(int)>& line, int fontSizeAdjust,
                                     const catalog::LazyPicture& menuTile, QString* error) {
  catalog::SpritePack figure, scene;
  QString why;
  // With OnFirstUse the pictures are only decoded later, by Pic; a load error comes back prefixed
  // by the file's path.
  if (!figure.Load(QString::fromStdString(spritePath), &why, catalog::Pictures::OnFirstUse)) {
    if (error) *error = QString::fromStdString(spritePath) + QStringLiteral(": ") + why;
    return std::nullopt;
  }
  if (!scene.Load(QString::fromStdString(vectorPath), &why, catalog::Pictures::OnFirstUse)) {
    if (error) *error = QString::fromStdString(vectorPath) + QStringLiteral(": ") + why;
    return std::nullopt;
  }
  return BuildSceneArt(figure, scene, line, fontSizeAdjust, menuTile, error);
}

PanelLayout PanelFor(const SceneArt& art, const QSizeF& view) {
  // The panel sits in the bottom-left corner, the classic-menu icon on its right and the exit
  // door under the icon.
  PanelLayout l;
  const QSizeF panel = art.Size("zoomC");
  const QSizeF icon = art.Size("lupa");
  // With a 768 px view and a 200 x 150 panel, the panel starts at (0, 618) and the icon at (200,
  // 618); the exit door overlaps the icon's bottom by one pixel.
  l.panel = QRectF(QPointF(0, view.height() - panel.height()), panel);
  l.menuIcon = QRectF(QPointF(l.panel.right(), l.panel.top()), icon);
  l.exitDoor = QRectF(QPointF(l.panel.right(), l.panel.top() + icon.height() - 1), art.Size("puertaS"));
  return l;
}

QPointF PanelLayout::MarkerAt(const QPointF& figure) const {
  // Scales the world position down into the plan: a figure at (480, 360) puts the marker 50 px
  // right of and 90 px below the panel's corner.
  return {panel.left() + 30 + figure.x() / 24, panel.top() + 70 + figure.y() / 18};
}

QRectF WipeRect(double progress, const QSizeF& view) {
  // The wipe grows from the bottom-left corner in steps of 13 x 10 px. On a 1024 x 768 view at
  // 0.5, n is about 39.4, giving about 512 x 394 px; at 1.0 the width reaches 1024 and the height
  // is held at 768.
  const double steps = view.width() / 13.0;
  const double n = std::clamp(progress, 0.0, 1.0) * steps;
  const double w = std::min(view.width(), 13 * n);
  const double h = std::min(view.height(), 10 * n);
  return QRectF(0, view.height() - h, w, h);
}

void RenderFrame(QPainter& p, const QSizeF& view, const Building& b, const SceneArt& art, const FrameState& s) {
  const QPointF offset = b.ViewOffset(view);
  // The rectangle of the world that the view shows; a world point plus the offset gives its screen
  // position.
  const QRectF visible(-offset, view);

  // The floor, tiled on the world's grid so it moves with the building.
  const QPixmap& floor = art.Pic("background");
  if (!floor.isNull()) {
    const double tw = floor.width(), th = floor.height();
    // Tiles start at the multiple of the tile size at or before the visible edge, so the floor
    // keeps to the world grid while the view scrolls, also at negative coordinates.
    const double x0 = std::floor(visible.left() / tw) * tw, y0 = std::floor(visible.top() / th) * th;
    for (double y = y0; y < visible.bottom(); y += th)
      for (double x = x0; x < visible.right(); x += tw) p.drawPixmap(QPointF(x, y) + offset, floor);
  } else {
    p.fillRect(QRectF(QPointF(0, 0), view), Qt::black);
  }

  // z is the drawing depth, pos is a world position, and clipTop is a world y above which the
  // picture is cut off.
  struct Item {
    int z;
    const QPixmap* pm;
    QPointF pos;  // world
    std::optional<double> clipTop;
  };
  std::vector<Item> items;
  items.reserve(96);
  // The building's fixed pictures only where the view shows them: the others are not decoded.
  const auto inView = [&](const std::string& picture, const QPointF& pos) {
    return QRectF(pos, art.Size(picture)).intersects(visible);
  };
  for (const Placement& pl : Scenery()) {
    if (!inView(pl.picture, pl.pos)) continue;
    const QPixmap* pm = pl.sign >= 0 ? &art.Sign(static_cast<size_t>(pl.sign)) : &art.Pic(pl.picture);
    items.push_back({pl.z, pm, pl.pos, std::nullopt});
  }
  for (const DoorInfo& d : Doors()) {
    // An open door shows "puer3", a hovered door "puerta22", and otherwise the door's own picture.
    const std::string pic = b.DoorOpen(d.id) ? "puer3" : s.hoveredDoor == d.id ? "puerta22" : d.picture;
    if (inView(pic, d.pos)) items.push_back({2, &art.Pic(pic), d.pos, std::nullopt});
  }
  for (const ClickMarker& m : b.ClickMarkers())
    items.push_back({2, &art.Pic("circ" + std::to_string(std::min(m.Picture(), kClickMarkerFrames - 1) + 1)), m.pos, std::nullopt});
  // The figure after the doors at the same depth: it walks over an open doorway.
  items.push_back({2, &art.Pic(b.FigurePictureName()), b.Figure(), b.FigureClipTop()});
  const int torchFrame = b.TorchFrame(art.Frames("antorcha"));
  for (const QPointF& t : Torches())
    if (inView("antorcha", t)) items.push_back({6, &art.Pic("antorcha", torchFrame), t, std::nullopt});
  const bool bubble = !s.bubble[0].isEmpty();
  if (bubble) items.push_back({8, &art.Pic("bocadillo"), b.Figure() + QPointF(60, -30), std::nullopt});

  // A stable sort keeps the push order within one depth, which is what puts the figure after the
  // doors at depth 2.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& c) { return a.z < c.z; });
  for (const Item& it : items) {
    if (it.pm->isNull()) continue;
    const QRectF r(it.pos, it.pm->size());
    // Checked again with the real pixmap size, which only now is known for markers, the figure and
    // the bubble.
    if (!r.intersects(visible)) continue;
    if (it.clipTop) {
      // Only the part below the doorway's top edge: the rest has gone through.
      const double cut = *it.clipTop - it.pos.y();
      if (cut >= it.pm->height()) continue;
      if (cut > 0) {
        const QRectF src(0, cut, it.pm->width(), it.pm->height() - cut);
        p.drawPixmap(QRectF(it.pos + QPointF(0, cut) + offset, src.size()), *it.pm, src);
        continue;
      }
    }
    p.drawPixmap(it.pos + offset, *it.pm);
  }

  // The corner panel, its icons and the figure's place on the plan stay where they are on the
  // screen.
  const PanelLayout panel = PanelFor(art, view);
  p.drawPixmap(panel.panel.topLeft(), art.Pic("zoomC"));
  p.drawPixmap(panel.menuIcon.topLeft(), art.Pic(s.hoverMenuIcon ? "lupa2" : "lupa"));
  p.drawPixmap(panel.exitDoor.topLeft(), art.Pic(s.hoverExitDoor ? "puertaS2" : "puertaS"));
  p.drawPixmap(panel.MarkerAt(b.Figure()), art.Pic(b.MarkerSecond() ? "diana2" : "diana"));

  if (bubble) {
    // The text starts 31, 15 px inside the bubble picture, which sits 60 px right of and 30 px
    // above the figure; rows are 12 px apart.
    const QPointF at = b.Figure() + QPointF(60, -30) + offset + QPointF(31, 15);
    p.setFont(ArialFont(10 + s.fontSizeAdjust, false));
    p.setPen(Qt::black);
    const QFontMetrics fm(p.font());
    for (int i = 0; i < 4; ++i) p.drawText(at + QPointF(0, 12 * i + fm.ascent() - 2), s.bubble[static_cast<size_t>(i)]);
  }

  if (b.TitleShown()) {
    const QFont title = ArialFont(48 + s.fontSizeAdjust, true);
    p.setFont(title);
    const double ascent = QFontMetrics(title).ascent();
    p.setPen(QColor(192, 192, 192));
    // The silver copy is drawn 2 px right of and 4 px below the navy one, as its shadow.
    p.drawText(QPointF(400, 560 + ascent), QStringLiteral("2018/19"));
    p.setPen(kNavy);
    p.drawText(QPointF(398, 556 + ascent), QStringLiteral("2018/19"));
  }

  // Drawn only while FrameState carries a wipe progress and the menu tile can be had.
  if (s.wipe >= 0 && !art.menuTile.Get().isNull()) {
    const QImage& tile = art.menuTile.Get();
    const QRectF r = WipeRect(s.wipe, view);
    p.save();
    p.setClipRect(r);
    const double tw = tile.width(), th = tile.height();
    // The tile repeats from the screen's origin down the whole height and out to the wipe's right
    // edge; the clip keeps it inside the wipe rectangle.
    for (double y = 0; y < view.height(); y += th)
      for (double x = 0; x < r.right(); x += tw) p.drawImage(QPointF(x, y), tile);
    p.restore();
  }
}

}  // namespace animacion
