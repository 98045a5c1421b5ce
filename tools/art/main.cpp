// arttool: draws every picture, icon list, sprite pack and the engine sound of the program and
// writes them into the source tree, plus a contact sheet to look at.
//
//   arttool [--out REPO_ROOT] [--sheet CONTACT_SHEET.png]
//
// Outputs (all committed except the contact sheet):
//   data/root/    chica.bmp parte heli.bmp suelo marco marcoar rotulon.bmp imagen
//                 segdxg1.DXG vector.DXG motor.wav
//   resources/    images/*.png (each also as <name>@2x.png, drawn at twice the size),
//                 images.qrc, README.md
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "catalog/sprite_pack.h"
#include "icons.h"
#include "paint.h"
#include "people.h"
#include "pictures.h"
#include "scene.h"
#include "sound.h"

using namespace art;

namespace {

// Both defaults can be replaced on the command line: `root` starts at the compile-time
// `ART_REPO_ROOT`, and `sheet` is a file in the current working directory.
struct Options {
  QString root = QStringLiteral(ART_REPO_ROOT);
  QString sheet = QDir::current().filePath(QStringLiteral("art_contact_sheet.png"));
};

// A list of equally sized frames stored as one strip in resources/images.
struct ListOut {
  QString file;
  QString title;
  QString usedBy;
  QString meaningHeading;
  std::vector<QString> meanings;
  // `ContactSheet` reads `meanings[i]` for every frame of a list that has more than eight frames,
  // so such a list needs at least one meaning per frame.
  std::vector<QImage> frames;
};

struct SingleOut {
  QString file;
  QString usedBy;
  QImage image;
};

// Before it is saved as BMP into `data/root`, the picture is flattened onto `background`; the
// README prints that colour as hex beside the file.
struct DataPicture {
  QString file;
  QString usedBy;
  QImage image;
  QColor background;  // the colour the picture is flattened onto
};

// Prints the message only on failure and returns `ok` unchanged, so callers can write `ok &=
// Check(...)`, keep going and report every failed step in one run.
bool Check(bool ok, const QString& what) {
  if (!ok) std::fprintf(stderr, "arttool: %s\n", qPrintable(what));
  return ok;
}

// Truncates any existing file. A failed open and a write that returns fewer bytes than given
// (including the -1 error result) are both reported and give false.
bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Check(false, "cannot write " + path);
  return Check(f.write(bytes) == bytes.size(), "short write " + path);
}

// The text is encoded as UTF-8 before writing, so the README's non-ASCII letters (such as the
// accent in "Básica") are kept.
bool WriteText(const QString& path, const QString& text) { return WriteBytes(path, text.toUtf8()); }

// `what` must contain a `%1` placeholder. For example, `Numbered("wave and talk %1", 3)` gives
// "wave and talk 0", "wave and talk 1" and "wave and talk 2"; n of zero or less gives an empty
// list.
std::vector<QString> Numbered(const QString& what, int n) {
  std::vector<QString> out;
  for (int i = 0; i < n; ++i) out.push_back(what.arg(i));
  return out;
}

// `main` calls this twice, at pixel scale 1 and 2, and pairs the results by index. The order and
// count of lists must therefore not depend on the scale.
std::vector<ListOut> Lists() {
  std::vector<ListOut> lists;
  // Copies the set's heading, meanings and frames into a new `ListOut` appended to `lists`.
  auto fromSet = [&](const QString& file, const QString& title, const QString& usedBy, const IconSet& set) {
    lists.push_back({file, title, usedBy, set.meaningHeading, set.meanings, set.frames});
  };
  fromSet("icons.png", "ImageListIconos (main menu), 30 x 30",
          "family, group, area and phrase pictures of the FP screens, the questionnaires, the catalogue "
          "and the statistics charts",
          MainIcons());
  fromSet("branches.png", "ImageListRamas (degree screen), 40 x 40",
          "branch rows of the degree browser and the degree statistics charts", BranchIcons());
  fromSet("degree_list.png", "ImageList1 of the degree screen, 16 x 16",
          "tree nodes and list rows of the degree screen; bullet 3 and place 5 in the FP lists and the "
          "LOMCE explanation",
          DegreeListIcons());
  fromSet("lomce_buttons.png", "LOMCE diagram buttons, 28 x 28",
          "the 40 picture buttons of the LOMCE diagram (BitFleFP is 25 x 29 and BitBas2 29 x 28: draw "
          "the picture centred)",
          LomceButtons());
  // Lists not built from an `IconSet` get the heading "meaning" and generated or hand-written
  // meanings.
  lists.push_back({"walker.png", "ImageList1 (main menu), 48 x 72",
                   "greeting walk of the main menu; the same eight frames are shown by the help panels "
                   "(`chica`) and may stand in for the pilot",
                   "meaning", Numbered("walking step %1 (to the right)", 8), WalkerFrames()});
  lists.push_back({"helpgirl.png", "help girl, 48 x 72",
                   "alternative frames for the help panels' `chica` picture: facing the viewer, waving "
                   "and talking (same size and count as ImageList1)",
                   "meaning", Numbered("wave and talk %1", 8), HelpGirlFrames()});
  lists.push_back({"pilot.png", "pilot, 48 x 72",
                   "alternative frames for the Grado Medio helicopter arrival: the pilot walking out "
                   "(same size and count as ImageList1)",
                   "meaning", Numbered("walking step %1 (to the right)", 8), PilotFrames()});
  // The README prints one table row per entry here, while its frame count comes from
  // `DoorFrames().size()`.
  std::vector<QString> door = {"closed", "opening", "opening", "almost open", "fully open"};
  lists.push_back({"door.png", "ImageListPuerta (main menu), 140 x 80",
                   "the door rising and opening over a clicked door label", "meaning", door, DoorFrames()});
  return lists;
}

// Like `Lists`, this is called at both pixel scales, and `main` matches the two results by index,
// so the order must stay fixed.
std::vector<SingleOut> Singles() {
  return {
      {"bubble.png", "main menu greeting bubble `Bocadillo1` (280 x 110; text area x 30-265, y 12-80)",
       SpeechBubble()},
      {"heli_small.png", "`HeliPeque` of the Grado Medio questionnaire (64 x 32, facing left)",
       SmallHelicopter()},
      {"arrow_assistant.png", "the assistant's blinking arrows `Image2`-`Image4`, `Image6`-`Image8` (64 x 40)",
       AssistantArrow()},
      {"lomce_prev.png", "LOMCE `BitFleIz`, previous step (40 x 32)", LomceArrow(false)},
      {"lomce_next.png", "LOMCE `BitFleDe`, next step (40 x 32)", LomceArrow(true)},
      {"lomce_back.png", "LOMCE `BitRetro`, back (24 x 24, beside the caption)", BackGlyph()},
      {"lomce_wall.png", "LOMCE `ImageMuro1` and `ImageMuro2`, stretched to 473 x 20 and 329 x 20 (400 x 20)",
       WallStrip()},
  };
}

// Each background is the colour handed to `Flatten` before saving, and it is also the value
// printed in the README's background column.
std::vector<DataPicture> DataPictures() {
  return {
      {"chica.bmp", "splash picture; also printed in the corner of result sheets (320 x 500)", SplashPicture(),
       pal::kPeach},
      {"parte", "main menu wall, one door bay tiled over 1024 x 768 (171 x 305)", MenuTile(), pal::kWall},
      {"heli.bmp", "helicopter of the FP screens and the assistant (120 x 60, facing right)", HelicopterPicture(),
       pal::kFloor},
      {"suelo", "floor tiled behind every screen (64 x 64)", FloorTile(), pal::kFloor},
      {"marco", "left and right bands, tiled downwards (24 x 64)", SideFrame(), pal::kNavy},
      {"marcoar", "top band of every screen (1024 x 50)", TopFrame(), pal::kNavy},
      {"rotulon.bmp", "main menu sign for leaving studies (150 x 110)", LeaveStudiesSign(), pal::kWall},
      {"imagen", "main menu decoration (110 x 200)", MenuDecoration(), pal::kWall},
  };
}

// Drops the notes and keeps only the sprite images, which is what `catalog::WriteSpritePack`
// takes.
std::vector<catalog::SpriteImage> Images(const std::vector<PackPicture>& pack) {
  std::vector<catalog::SpriteImage> out;
  for (const PackPicture& p : pack) out.push_back(p.image);
  return out;
}

// Gives "#RRGGBB" in upper case with alpha dropped; for example, QColor(255, 128, 0) gives
// "#FF8000".
QString Hex(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }

// Builds the whole markdown file in one string through a `QTextStream`. Its tables come from the
// same vectors that `main` writes, so the listed files, sizes and meanings follow the drawings.
QString Readme(const std::vector<ListOut>& lists, const std::vector<SingleOut>& singles,
               const std::vector<DataPicture>& data, const std::vector<PackPicture>& figure,
               const std::vector<PackPicture>& scene) {
  QString md;
  QTextStream s(&md);
  s << "# Images\n\n"
       "Every picture of the program is drawn by the art tool in `tools/art/` (flat shapes painted "
       "with QPainter from code in this repository; no outside artwork and no embedded fonts) and "
       "written here and into `data/root/`. This file is written by the tool too: change the "
       "drawings or their tables in `tools/art/` and run it again instead of editing the outputs.\n\n"
       "    cmake --build build --target arttool\n"
       "    QT_QPA_PLATFORM=offscreen build/tools/art/arttool --sheet /tmp/art_contact_sheet.png\n\n"
       "The contact sheet shows every picture and icon with its name and index; it is not committed.\n\n"
       "## Image lists\n\n"
       "Each list is one PNG strip in `resources/images/`, compiled in through `resources/images.qrc` "
       "under the prefix `/img` (for example `:/img/icons.png`). Frame i is the square (or frame) at "
       "x = i times the frame width; `catalog::StripFrame(strip, frameWidth, i)` cuts it out. The pictures have "
       "transparent corners and draw well on the list colours of the screens.\n\n"
       "Each list also has a double-size strip beside it, `<name>@2x.png` (the same drawings on twice "
       "as many pixels each way, so frame i is at x = 2 i times the frame width). On an enlarged "
       "display (device pixel ratio above 1) the screens load that strip instead and cut it into "
       "frames of device pixel ratio 2, which take the same room on screen and stay sharp; a missing "
       "double-size strip, or one not exactly twice the size of the single one, falls back to the "
       "single one (`kit::LoadPictureFor`).\n\n";
  // Writes one section per list: the frame count comes from `frames`, and there is one table row
  // per entry of `meanings`.
  for (const ListOut& l : lists) {
    s << "### " << l.title << " - `" << l.file << "`\n\n";
    s << l.frames.size() << " frames. Used by: " << l.usedBy << ".\n\n";
    s << "| index | " << l.meaningHeading << " |\n|---|---|\n";
    for (size_t i = 0; i < l.meanings.size(); ++i) s << "| " << i << " | " << l.meanings[i] << " |\n";
    s << "\n";
  }
  // These notes are fixed text, not computed from the icon sets; they must be edited here whenever
  // the index tables they quote change.
  s << "Notes on the 30 x 30 icon list:\n\n"
       "- The family icons follow the family icon table (family 1-26 -> icon 31, 2, 1, 32, 9, 3, 28, 33, "
       "34, 0, 18, 37, 36, 19, 7, 12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42). The group tables of the "
       "Grado Medio/Superior, FP Básica and certificate screens use the icon of a family of the group.\n"
       "- The other users: the itinerary groups of `itinerar` (group 1-13 -> 1, 30, 6, 13, 25, 29, 17, "
       "23, 24, 14, 27, 26, 22; `catalog::ItineraryGroupIcon`), the GM questionnaire areas (area 1-9 -> "
       "0, 1, 2, 3, 4, 44, 16, 21, 8; area code 0 -> 9; the skip entry -> 10; "
       "`GmQuestionnaireFlow::AreaIcon`) and the professions questionnaire's long phrases (phrase 0-19 "
       "-> 2, 20, 9, 17, 21, 14, 1, 18, 15, 3, 0, 5, 11, 13, 12, 6, 23, 35, 37, 8; `profe::PhraseIcon`).\n"
       "- One picture serves several of these lists, so each must read right in all of them: an "
       "itinerary group shares a family's picture only where both are about the same subject (group 1 "
       "and Agraria, group 10 and Servicios Socioculturales), the groups, the areas and the phrases "
       "each have a picture of their own within their list, and the meanings above name every user. "
       "Change a picture only together with every table that points at it.\n"
       "- Index 44 comes after the back row; a screen that draws it loads 45 frames.\n\n";
  s << "## Single pictures\n\nEach also has a double-size file, `<name>@2x.png`, loaded in the same way on "
       "an enlarged display.\n\n| file | use |\n|---|---|\n";
  for (const SingleOut& o : singles) s << "| `" << o.file << "` | " << o.usedBy << " |\n";
  s << "\n## Pictures of the data folder\n\n"
       "Written to `data/root/` as 24-bit BMP (the names without an extension are BMP files too; "
       "Qt recognises them by their content).\n\n| file | use | background |\n|---|---|---|\n";
  // The background column shows the colour that `main` flattens each picture onto.
  for (const DataPicture& d : data) s << "| `" << d.file << "` | " << d.usedBy << " | " << Hex(d.background) << " |\n";
  // Palette colours are put into the text through `Hex`, so a palette change shows up in the
  // README without editing this paragraph.
  s << "\n"
       "- `rotulon.bmp` and `imagen` stand on the main menu wall: their background is the plain wall "
       "colour " << Hex(pal::kWall) << " (also their bottom-left pixel). Draw them with that colour "
       "made transparent so the wall's doorways show around them. `heli.bmp` has the floor colour "
       << Hex(pal::kFloor) << " of `suelo` around it in the same way.\n"
       "- `parte` is one door bay: 171 pixels wide (six bays across; the sixth loses 2 pixels at the "
       "right edge) and 305 high, matching the zoom of the door animation (door column c at "
       "(c - 1) x 171, rows at y 0 and 305). Its doorway is the dark arch from x 14 to 157 and y 96 "
       "to 285; the floor strip is y 285-305. Door labels sit best with their left at "
       "(column - 1) x 171 + 15 and a width of 132, so that the door frames (drawn at label left + 4, "
       "140 x 80) fill the doorway; labels up to 80 pixels high fit both rows (y 170 and 510).\n\n";
  // Writes one table per sprite pack, with a row per picture: its name (converted from
  // std::string), frame size, frame count and note.
  auto packTable = [&](const char* file, const std::vector<PackPicture>& pack) {
    s << "### `" << file << "`\n\n| name | size | frames | note |\n|---|---|---|---|\n";
    for (const PackPicture& p : pack) {
      const auto& im = p.image;
      s << "| `" << QString::fromStdString(im.name) << "` | " << im.frameWidth << " x " << im.frameHeight
        << " | " << im.frameCount << " | " << p.note << " |\n";
    }
    s << "\n";
  };
  s << "## Sprite packs of the animated menu\n\n"
       "`data/root/segdxg1.DXG` and `data/root/vector.DXG` are sprite packs read by "
       "`catalog::SpritePack` (`src/catalog/sprite_pack.h` gives the format): named PNG pictures, "
       "names case-sensitive. Sizes are chosen to fit the scenery placements of the walk-through: "
       "walls are a cap of 87 rows (the wall top seen from above) over a face of 88 rows, so a "
       "\"paredEx\" block is 172 x 175, a long wall is a \"paredUp\" cap and a \"pared\" face of 624 "
       "pixels with a passage in the middle of the face (x 264-356), and the doors (96 x 88) stand on "
       "the face. The figure frames are 72 x 168 with the person in the top 64 rows, so that the "
       "mouse, panel and bubble offsets of the walk-through land where they should.\n\n";
  packTable("segdxg1.DXG", figure);
  packTable("vector.DXG", scene);
  // Duration and rate are printed from `kSoundSeconds` and `kSoundRate`, the same constants the
  // sound is built from.
  s << "## Sound\n\n`data/root/motor.wav`: the assistant's helicopter engine, synthesised by the tool "
       "(hum, rotor chop and filtered noise; "
    << kSoundSeconds << " s, " << kSoundRate << " Hz, mono, 16-bit PCM).\n";
  return md;
}

QString DoubleSizeName(const QString& file) { return file.section('.', 0, 0) + "@2x." + file.section('.', 1); }

QString Qrc(const std::vector<ListOut>& lists, const std::vector<SingleOut>& singles) {
  QString xml = "<!DOCTYPE RCC>\n<!-- Written by tools/art (arttool). -->\n<RCC version=\"1.0\">\n  <qresource prefix=\"/img\">\n";
  auto line = [&](const QString& file) {
    xml += QStringLiteral("    <file alias=\"%1\">images/%1</file>\n").arg(file);
  };
  for (const ListOut& l : lists) {
    line(l.file);
    line(DoubleSizeName(l.file));
  }
  for (const SingleOut& o : singles) {
    line(o.file);
    line(DoubleSizeName(o.file));
  }
  xml += "  </qresource>\n</RCC>\n";
  return xml;
}

// ------------------------------------------------------------------ contact sheet

class Sheet {
 public:
  // A flow layout: `Heading` and `Cell` only record rectangles and advance the cursor, and
  // `Render` paints everything once the total height is known.
  explicit Sheet(int width) : width_(width) {}

  // Ends the current row, leaves a 10-pixel gap, records a full-width band 22 pixels high and
  // moves the cursor 26 pixels down.
  void Heading(const QString& text) {
    NewRow();
    y_ += 10;
    items_.push_back({{}, text, QRect(margin_, y_, width_ - 2 * margin_, 22), true});
    y_ += 26;
  }

  // A picture cell; the picture is shown at `zoom` (and at 1:1 beside it when zoomed).
  void Cell(const QImage& img, const QString& label, double zoom = 1.0, int minWidth = 0) {
    // The shown size is truncated to whole pixels, and the column is at least 40 pixels wide and
    // at least `minWidth`. For example, a 30x30 frame at zoom 2 with minWidth 70 takes 60x60,
    // advances x by 84 and makes the row at least 90 high, leaving 30 pixels for the label. A cell
    // that does not fit wraps, unless it is the first in its row, so an over-wide picture still
    // gets a row of its own.
    const QSize shown(static_cast<int>(img.width() * zoom), static_cast<int>(img.height() * zoom));
    const int w = std::max({shown.width(), minWidth, 40});
    if (x_ + w > width_ - margin_ && x_ > margin_) NewRow();
    items_.push_back({img, label, QRect(QPoint(x_, y_), shown), false});
    rowH_ = std::max(rowH_, shown.height() + 30);
    x_ += w + 14;
  }

  // The row height is added only when the row holds something (`x_` past the margin). A new row
  // right after a heading therefore adds no gap.
  void NewRow() {
    if (x_ > margin_) y_ += rowH_;
    x_ = margin_;
    rowH_ = 0;
  }

  // Closes the last row so that `y_` covers it. The image is `y_` plus 20 high. Smooth scaling is
  // turned off so that zoomed pictures keep hard pixel edges.
  QImage Render() {
    NewRow();
    QImage out(width_, y_ + 20, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QFont bold = font;
    bold.setPixelSize(15);
    bold.setBold(true);
    for (const Item& it : items_) {
      if (it.heading) {
        p.setFont(bold);
        p.setPen(pal::kNavy);
        p.drawText(it.rect, Qt::AlignLeft | Qt::AlignVCenter, it.label);
        p.fillRect(QRect(it.rect.left(), it.rect.bottom(), it.rect.width(), 2), pal::kMustard);
        continue;
      }
      // checkerboard under transparent pictures
      for (int cy = it.rect.top(); cy < it.rect.bottom(); cy += 8) {
        for (int cx = it.rect.left(); cx < it.rect.right(); cx += 8) {
          const bool dark = ((cx - it.rect.left()) / 8 + (cy - it.rect.top()) / 8) % 2;
          p.fillRect(QRect(cx, cy, std::min(8, it.rect.right() - cx + 1), std::min(8, it.rect.bottom() - cy + 1)),
                     dark ? QColor(0xDD, 0xDD, 0xDD) : QColor(0xFF, 0xFF, 0xFF));
        }
      }
      // `drawImage` into the rectangle scales the picture to its zoomed size.
      p.drawImage(it.rect, it.image);
      p.setFont(font);
      p.setPen(pal::kInk);
      // The label box starts 4 pixels left of the picture, is at least 60 wide and 26 high, and
      // wraps words. It fits inside the 30 extra pixels of row height that `Cell` reserves.
      p.drawText(QRect(it.rect.left() - 4, it.rect.bottom() + 3, std::max(it.rect.width() + 8, 60), 26),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, it.label);
    }
    p.end();
    return out;
  }

 private:
  // Heading items carry a null image and use `label` as their title.
  struct Item {
    QImage image;
    QString label;
    QRect rect;
    bool heading;
  };
  std::vector<Item> items_;
  int width_;
  // `x_` starts equal to `margin_`, and that equality is how `NewRow` and `Cell` recognise an
  // empty row.
  int margin_ = 16;
  int x_ = 16;
  int y_ = 10;
  int rowH_ = 0;
};

// Tiles the wall over 1024x768 and puts the labels where the README suggests: column c at (c - 1)
// x kTileW + 15, 132 wide, at y 170 or 510. Doors 1-6 take the top row, and doors 7-11 (without
// 10) map to columns d - 5; for example, door 8 goes to column 3 at y 510.
QImage MainMenuMock() {
  QImage menu(1024, 768, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&menu);
  const QImage tile = MenuTile();
  for (int y = 0; y < 768; y += tile.height()) {
    for (int x = 0; x < 1024; x += tile.width()) p.drawImage(x, y, tile);
  }
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  for (int d = 1; d <= 11; ++d) {
    if (d == 10) continue;
    const int c = d <= 6 ? d : d - 5;
    const QRect r((c - 1) * kTileW + 15, d <= 6 ? 170 : 510, 132, 50);
    p.fillRect(r, QColor(255, 255, 225));
    p.setPen(QColor(0, 0, 128));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("door %1").arg(d));
  }
  // Takes the bottom-left pixel as the background and makes every pixel of exactly that colour
  // transparent, which is the keying the README describes for the wall pictures.
  auto keyed = [](QImage img) {
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    const QRgb bg = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
      for (int x = 0; x < out.width(); ++x) {
        if (out.pixel(x, y) == bg) out.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
    return out;
  };
  p.drawImage(12, 400, keyed(Flatten(LeaveStudiesSign(), pal::kWall)));
  p.drawImage(900, 560, keyed(Flatten(MenuDecoration(), pal::kWall)));
  p.drawImage(164, 235, WalkerFrames()[7]);
  p.drawImage(190, 125, SpeechBubble());
  // The door frame goes at label left + 4 (2 x kTileW + 15 + 4 for column 3) and 20 pixels above
  // the label top, following the README's door placement.
  p.drawImage(2 * kTileW + 19, 170 - 20, DoorFrames()[2]);
  p.end();
  return menu;
}

// The sheet is 1500 pixels wide and shows the sections in a fixed order: data pictures, lists,
// singles, both packs, the scene preview and the menu mock-up.
QImage ContactSheet(const std::vector<ListOut>& lists, const std::vector<SingleOut>& singles,
                    const std::vector<DataPicture>& data, const std::vector<PackPicture>& figure,
                    const std::vector<PackPicture>& scene) {
  Sheet sheet(1500);
  sheet.Heading("Data folder pictures (data/root)");
  for (const DataPicture& d : data) {
    // Pictures under 100 pixels wide are doubled and all others are shown 1:1; for example,
    // `suelo` at 64 is shown x2 and `marcoar` at 1024 is shown x1.
    const double zoom = d.image.width() > 600 ? 1.0 : (d.image.width() < 100 ? 2.0 : 1.0);
    sheet.Cell(d.image, d.file + (zoom != 1.0 ? QStringLiteral(" (x2)") : QString()), zoom);
  }
  for (const ListOut& l : lists) {
    // The zoom depends on the first frame's width, so every list must have at least one frame.
    // Widths of 30 or less are doubled, 48 or less are enlarged by 1.5, and wider frames are shown
    // 1:1; for example, a 16-pixel degree icon is shown at 32.
    const double zoom = l.frames.front().width() <= 30 ? 2.0 : (l.frames.front().width() <= 48 ? 1.5 : 1.0);
    sheet.Heading(l.title + "  -  " + l.file + (zoom != 1.0 ? QStringLiteral("  (shown x%1)").arg(zoom) : QString()));
    for (size_t i = 0; i < l.frames.size(); ++i) {
      QString label = QString::number(i);
      // Only lists of more than eight frames show meanings. The label keeps the first three words
      // and cuts at the first '('; for example, "walking step 3 (to the right)" would give
      // "walking step 3".
      if (l.frames.size() > 8) label += ": " + l.meanings[i].section(' ', 0, 2).section('(', 0, 0);
      // Cells narrower than 70 pixels on screen are widened to 70 so their labels have room.
      sheet.Cell(l.frames[i], label, zoom, zoom * l.frames[i].width() < 70 ? 70 : 0);
    }
  }
  sheet.Heading("Single pictures (resources/images)");
  for (const SingleOut& o : singles) sheet.Cell(o.image, o.file, o.image.width() < 100 ? 2.0 : 1.0);
  sheet.Heading("segdxg1.DXG");
  for (const PackPicture& pic : figure) {
    const auto& im = pic.image;
    // `rfind(..., 0) == 0` tests for the "man" prefix, which also guarantees at least three
    // characters for the two-character suffix test. Of those pictures, only names ending in "01"
    // or "04" are shown.
    if (im.name.rfind("man", 0) == 0 && im.name.substr(im.name.size() - 2) != "01" &&
        im.name.substr(im.name.size() - 2) != "04") {
      continue;  // two frames of each walk are enough to look at
    }
    // The whole strip is shown, tripled when its frames are narrower than 30 pixels.
    sheet.Cell(im.strip, QString::fromStdString(im.name), im.frameWidth < 30 ? 3.0 : 1.0);
  }
  sheet.Heading("vector.DXG");
  for (const PackPicture& pic : scene) {
    const auto& im = pic.image;
    // Strips wider than 400 pixels are halved so long walls fit within the 1500-pixel sheet.
    const double zoom = im.strip.width() > 400 ? 0.5 : 1.0;
    sheet.Cell(im.strip, QString::fromStdString(im.name) + (zoom != 1.0 ? QStringLiteral(" (x0.5)") : QString()), zoom);
  }
  sheet.Heading("The walk-through assembled from the scenery placements (x0.5)");
  sheet.Cell(ScenePreview(scene, figure, 0.5), QString());
  sheet.Heading("Main menu mock-up: wall tiles, labels where suggested, sign, plant, walker, bubble, a door");
  sheet.Cell(MainMenuMock(), QString());
  return sheet.Render();
}

}  // namespace

// Any unknown argument, or a flag without a value after it, prints the usage and exits with 2
// before anything is written.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  Options opt;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      opt.root = args[++i];
    } else if (args[i] == "--sheet" && i + 1 < args.size()) {
      opt.sheet = args[++i];
    } else {
      std::fprintf(stderr, "usage: arttool [--out REPO_ROOT] [--sheet CONTACT_SHEET.png]\n");
      return 2;
    }
  }
  const QDir root(opt.root);
  const QString dataDir = root.filePath("data/root");
  const QString resDir = root.filePath("resources");
  const QString imgDir = root.filePath("resources/images");
  // `mkpath` creates missing parent folders too, so creating `imgDir` also creates `resDir`.
  if (!Check(QDir().mkpath(dataDir) && QDir().mkpath(imgDir), "cannot create the output folders")) return 1;

  // Every step below runs even after an earlier one fails; `ok` collects the failures, and the
  // exit code is 1 if any step failed.
  bool ok = true;
  const std::vector<DataPicture> data = DataPictures();
  for (const DataPicture& d : data) {
    // The format is named explicitly because several of these file names have no extension.
    ok &= Check(Flatten(d.image, d.background).save(QDir(dataDir).filePath(d.file), "BMP"), "cannot write " + d.file);
  }
  const std::vector<PackPicture> figure = FigurePack();
  const std::vector<PackPicture> scene = ScenePack();
  // Each tuple holds a file name, a pointer to the pack and a pointer to the names the catalogue
  // requires. Each pack is serialised, read back through `SpritePack` and checked against those
  // names. A failed check is reported, but the bytes are still written.
  for (auto [file, pack, required] : {std::tuple{"segdxg1.DXG", &figure, &catalog::FigurePackNames()},
                                      std::tuple{"vector.DXG", &scene, &catalog::ScenePackNames()}}) {
    QString error;
    const QByteArray bytes = catalog::WriteSpritePack(Images(*pack), &error);
    ok &= Check(!bytes.isEmpty(), QString(file) + ": " + error);
    catalog::SpritePack check;
    ok &= Check(check.LoadFromBytes(bytes, &error), QString(file) + " does not read back: " + error);
    ok &= Check(check.Missing(*required).empty(), QString(file) + " lacks required pictures");
    ok &= WriteBytes(QDir(dataDir).filePath(file), bytes);
  }
  // The sound bytes are written to the file unchanged.
  ok &= WriteBytes(QDir(dataDir).filePath("motor.wav"), EngineSound());

  const std::vector<ListOut> lists = Lists();
  const std::vector<SingleOut> singles = Singles();
  for (const ListOut& l : lists) {
    // The single-size strips are written first, from pictures drawn at pixel scale 1.
    ok &= Check(MakeStrip(l.frames).save(QDir(imgDir).filePath(l.file), "PNG"), "cannot write " + l.file);
  }
  // Everything drawn between these two calls comes out at twice the size. The scale is reset to 1
  // before anything else is drawn, because the contact sheet and menu mock-up redraw pictures
  // later and expect single size.
  SetPixelScale(2);
  const std::vector<ListOut> doubles = Lists();
  const std::vector<SingleOut> doubleSingles = Singles();
  SetPixelScale(1);
  for (size_t i = 0; i < doubleSingles.size(); ++i) {
    const QString file = DoubleSizeName(doubleSingles[i].file);
    // A size mismatch is reported, but the double-size file is still saved.
    ok &= Check(doubleSingles[i].image.size() == singles[i].image.size() * 2,
                file + " is not twice the size of " + singles[i].file);
    ok &= Check(doubleSingles[i].image.save(QDir(imgDir).filePath(file), "PNG"), "cannot write " + file);
  }
  // Both strips are rebuilt here only to compare sizes. `doubles[i]` is paired with `lists[i]`,
  // which relies on `Lists` keeping the same order at both scales.
  for (size_t i = 0; i < doubles.size(); ++i) {
    const QImage strip = MakeStrip(doubles[i].frames);
    const QImage single = MakeStrip(lists[i].frames);
    const QString file = DoubleSizeName(doubles[i].file);
    ok &= Check(strip.size() == single.size() * 2, file + " is not twice the size of " + lists[i].file);
    ok &= Check(strip.save(QDir(imgDir).filePath(file), "PNG"), "cannot write " + file);
  }
  for (const SingleOut& o : singles) {
    ok &= Check(o.image.save(QDir(imgDir).filePath(o.file), "PNG"), "cannot write " + o.file);
  }
  // The resource file and README are built from the single-size vectors; the double-size names are
  // derived inside `Qrc`.
  ok &= WriteText(QDir(resDir).filePath("images.qrc"), Qrc(lists, singles));
  ok &= WriteText(QDir(resDir).filePath("README.md"), Readme(lists, singles, data, figure, scene));

  // The contact sheet goes to `opt.sheet`, outside the repository root, but a failure to write it
  // still makes the exit code 1.
  ok &= Check(ContactSheet(lists, singles, data, figure, scene).save(opt.sheet, "PNG"), "cannot write " + opt.sheet);
  if (ok) std::printf("arttool: wrote data/root, resources/ under %s; contact sheet %s\n", qPrintable(opt.root), qPrintable(opt.sheet));
  return ok ? 0 : 1;
}
