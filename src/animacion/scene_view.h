// Drawing the walk-through: the pictures of the two sprite packs, the signs with their texts, and
// one frame of the whole scene.
//
// A frame is one QPainter pass over the visible pictures sorted by depth (z, then the order they
// were listed in). A QGraphicsScene holding the same pictures as items was measured against it
// (bench/bench_walkthrough.cpp): the scene costs more per frame, since it keeps its index and
// bounding rectangles up to date for a view that moves with the figure on every frame, and buys
// nothing here — the mouse is tested against nine doors and two icons. The signs' texts never
// change during a run, so they are written onto copies of the sign pictures once, when the art is
// loaded, instead of being laid out on every frame.
#pragma once

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "animacion/building.h"
#include "catalog/lazy_picture.h"
#include "catalog/reporter.h"
#include "catalog/sprite_pack.h"

namespace animacion {

// Every picture of both packs by name (each frame of an animated one separately), and the signs
// with their texts written on.
//
// A frame of the walk-through shows a small part of the building, so nothing is decoded when the
// art is made: sizes come from the packs' headers, a picture is decoded and cut into frames when
// first drawn, and a sign is written when first drawn. A picture that then cannot be decoded is
// told once through `reporter` and left out of the frames.
class SceneArt {
 public:
  const QPixmap& Pic(const std::string& name, int frame = 0) const;
  QSizeF Size(const std::string& name) const;  // of one frame, without decoding
  int Frames(const std::string& name) const;
  // A sign by index into Signs(): its picture with its text.
  const QPixmap& Sign(size_t index) const;
  // How many pictures and signs have been decoded or written so far.
  int Prepared() const;

  catalog::LazyPicture menuTile;  // for the wipe; decoded when the wipe first plays
  catalog::Reporter* reporter = nullptr;

 private:
  friend std::optional<SceneArt> BuildSceneArt(const catalog::SpritePack&, const catalog::SpritePack&,
                                               const std::function<QString(int)>&, int,
                                               const catalog::LazyPicture&, QString*);
  struct Picture {
    catalog::SpriteImage image;
    const char* file = "";
    mutable bool done = false;
    mutable std::vector<QPixmap> frames;
  };
  struct SignToWrite {
    std::string picture;
    QStringList rows;
    bool hanging = false;
    mutable std::optional<QPixmap> written;
  };
  std::map<std::string, Picture> pictures_;
  std::vector<SignToWrite> signs_;
  int fontSizeAdjust_ = 0;
};

// Reads "segdxg1.DXG" and "vector.DXG" from the data folder and checks that every picture the
// building uses is there. `line` gives a text line as the run's language shows it. On failure
// returns nothing and *error says what went wrong.
std::optional<SceneArt> LoadSceneArt(const std::string& spritePath, const std::string& vectorPath,
                                     const std::function<QString(int)>& line, int fontSizeAdjust,
                                     const catalog::LazyPicture& menuTile, QString* error);
// The same from packs already read.
std::optional<SceneArt> BuildSceneArt(const catalog::SpritePack& figure, const catalog::SpritePack& scene,
                                      const std::function<QString(int)>& line, int fontSizeAdjust,
                                      const catalog::LazyPicture& menuTile, QString* error);

// A sign's text: each row its pieces joined (piece 0 is a space).
QStringList SignRows(const SignText& sign, const std::function<QString(int)>& line);

// What the screen adds to the model's state for one frame.
struct FrameState {
  std::optional<DoorId> hoveredDoor;
  bool hoverMenuIcon = false;
  bool hoverExitDoor = false;
  std::array<QString, 4> bubble;  // the bubble's lines; the bubble shows when the first is not empty
  int fontSizeAdjust = 0;
  double wipe = -1;               // the wipe's progress 0..1 while it plays, otherwise negative
};

// Where the corner panel and its icons stand on the screen.
struct PanelLayout {
  QRectF panel, menuIcon, exitDoor;
  QPointF MarkerAt(const QPointF& figure) const;  // the figure's place on the small plan
};
PanelLayout PanelFor(const SceneArt& art, const QSizeF& view);

// Draws one frame of the walk-through on `p`, over a view of the given size.
void RenderFrame(QPainter& p, const QSizeF& view, const Building& building, const SceneArt& art,
                 const FrameState& state);

// The rectangle of the wipe at a given progress: it grows from the bottom-left corner by 13
// pixels across for every 10 up.
QRectF WipeRect(double progress, const QSizeF& view);

}  // namespace animacion
