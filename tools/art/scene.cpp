#include "scene.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "paint.h"
#include "people.h"

namespace art {
namespace {

// Wall geometry of the walk-through (world pixels). A straight wall is a cap (its top, seen from
// above) of kCapH rows over a face of kFaceH rows; doors stand on the face.
constexpr int kCapH = 87;
constexpr int kFaceH = 88;
constexpr int kBlockW = 172;   // "paredEx"
constexpr int kLongW = 624;    // "paredUp" and "pared"
constexpr int kSideW = 26;     // "lateral1" and "lateral2"
constexpr int kSide1H = 186;
constexpr int kSide2H = 163;
constexpr int kCornerCapW = 58;  // from the first row's west side wall to where its wall starts
constexpr int kPassageLeft = 264;   // opening in the middle of "pared"
constexpr int kPassageRight = 356;
constexpr int kDoorW = 96;
constexpr int kDoorH = 88;

const QColor kCap = QColor(0x2E, 0x3F, 0x55);
const QColor kCapEdge = QColor(0x4A, 0x63, 0x82);
const QColor kFace = QColor(0x8A, 0xA1, 0xB8);
const QColor kBase = QColor(0x5F, 0x78, 0x91);
const QColor kFloorA = QColor(0xEA, 0xE0, 0xCD);
const QColor kFloorB = QColor(0xE6, 0xDB, 0xC6);

catalog::SpriteImage Pic(const std::string& name, const QImage& image) {
  catalog::SpriteImage s;
  s.name = name;
  s.frameWidth = image.width();
  s.frameHeight = image.height();
  s.frameCount = 1;
  s.strip = image;
  return s;
}

catalog::SpriteImage Frames(const std::string& name, const std::vector<QImage>& frames) {
  catalog::SpriteImage s;
  s.name = name;
  s.frameWidth = frames.front().width();
  s.frameHeight = frames.front().height();
  s.frameCount = static_cast<int>(frames.size());
  s.strip = MakeStrip(frames);
  return s;
}

QImage Draw(int w, int h, const std::function<void(QPainter&)>& draw) { return Render(w, h, w, h, draw); }

void Cap(QPainter& p, double x, double y, double w, double h) {
  Fill(p, RoundRect(x, y, w, h, 0), kCap);
  Fill(p, RoundRect(x, y, w, 3, 0), kCapEdge);
  Fill(p, RoundRect(x, y + h - 2, w, 2, 0), Darker(kCap, 25));
}

void Face(QPainter& p, double x, double y, double w, double h) {
  Fill(p, RoundRect(x, y, w, h, 0), kFace);
  Fill(p, RoundRect(x, y, w, 5, 0), Darker(kFace, 12));   // shadow under the cap
  Fill(p, RoundRect(x, y + h - 7, w, 7, 0), kBase);
  for (double px = x + 43; px < x + w; px += 86) Fill(p, RoundRect(px, y + 5, 1.5, h - 12, 0), Darker(kFace, 6));
}

QImage FloorPicture() {
  return Draw(128, 128, [](QPainter& p) {
    Fill(p, RoundRect(0, 0, 128, 128, 0), kFloorA);
    Fill(p, RoundRect(0, 0, 64, 64, 0), kFloorB);
    Fill(p, RoundRect(64, 64, 64, 64, 0), kFloorB);
  });
}

QImage Door(bool twin, const QColor& colour, bool highlighted) {
  return Draw(kDoorW, kDoorH, [=](QPainter& p) {
    Fill(p, RoundRect(0, 0, kDoorW, kDoorH, 4), highlighted ? pal::kMustard : Darker(kFace, 30));
    const double in = highlighted ? 5 : 4;
    QRectF leaf(in, in, kDoorW - 2 * in, kDoorH - in);
    Fill(p, RoundRect(leaf.x(), leaf.y(), leaf.width(), leaf.height(), 2), colour);
    if (twin) {
      Fill(p, RoundRect(kDoorW / 2.0 - 0.75, in, 1.5, kDoorH - in, 0), Darker(colour, 30));
      for (int s = 0; s < 2; ++s) {
        double x0 = s == 0 ? in + 6 : kDoorW / 2.0 + 6;
        double w = kDoorW / 2.0 - in - 12;
        Fill(p, RoundRect(x0, 14, w, 26, 2), Lighter(colour, 14));
        Fill(p, RoundRect(x0, 46, w, 28, 2), Lighter(colour, 14));
      }
      Fill(p, RoundRect(kDoorW / 2.0 - 6, 42, 3, 12, 1.5), pal::kMustard);
      Fill(p, RoundRect(kDoorW / 2.0 + 3, 42, 3, 12, 1.5), pal::kMustard);
    } else {
      Fill(p, RoundRect(18, 12, kDoorW - 36, 28, 3), Lighter(colour, 14));
      Fill(p, RoundRect(18, 46, kDoorW - 36, 30, 3), Lighter(colour, 14));
      Fill(p, Circle(kDoorW - 16, 46, 4), pal::kMustard);
    }
    if (highlighted) {
      QColor glow = QColor(255, 255, 255, 60);
      Fill(p, RoundRect(leaf.x(), leaf.y(), leaf.width(), leaf.height(), 2), glow);
    }
  });
}

QImage OpenDoor() {
  return Draw(kDoorW, kDoorH, [](QPainter& p) {
    Fill(p, RoundRect(0, 0, kDoorW, kDoorH, 4), Darker(kFace, 30));
    QLinearGradient light(0, 4, 0, kDoorH);
    light.setColorAt(0, Lighter(pal::kMustard, 70));
    light.setColorAt(1, pal::kMustard);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(4, 4, kDoorW - 8, kDoorH - 4));
    p.restore();
    Fill(p, Poly({{4, 4}, {14, 0}, {14, kDoorH}, {4, kDoorH}}), Darker(pal::kTeal, 20));
    Fill(p, Poly({{kDoorW - 4.0, 4}, {kDoorW - 14.0, 0}, {kDoorW - 14.0, kDoorH}, {kDoorW - 4.0, kDoorH}}),
         Darker(pal::kTeal, 20));
  });
}

// The hovered look shared by both kinds of door: ajar, with light coming through.
QImage AjarDoor() {
  return Draw(kDoorW, kDoorH, [](QPainter& p) {
    Fill(p, RoundRect(0, 0, kDoorW, kDoorH, 4), pal::kMustard);
    QLinearGradient light(0, 5, 0, kDoorH);
    light.setColorAt(0, Lighter(pal::kMustard, 75));
    light.setColorAt(1, Lighter(pal::kMustard, 20));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(5, 5, kDoorW - 10, kDoorH - 5));
    p.restore();
    Fill(p, Poly({{5, 5}, {58, 1}, {58, kDoorH + 4}, {5, kDoorH}}), Lighter(pal::kNavy, 20));
    Fill(p, Poly({{12, 12}, {50, 10}, {50, 40}, {12, 40}}), Lighter(pal::kNavy, 32));
    Fill(p, Poly({{12, 46}, {50, 46}, {50, 76}, {12, 76}}), Lighter(pal::kNavy, 32));
    Fill(p, Circle(52, 45, 3.5), pal::kMustard);
  });
}

QImage Board(int w, int h, const QColor& border, bool hanging) {
  return Draw(w, h, [=](QPainter& p) {
    double top = hanging ? 10 : 0;
    if (hanging) {
      Line(p, {w * 0.2, 0}, {w * 0.2, top + 2}, pal::kInk, 2);
      Line(p, {w * 0.8, 0}, {w * 0.8, top + 2}, pal::kInk, 2);
    }
    Fill(p, RoundRect(0, top, w, h - top, 6), border);
    Fill(p, RoundRect(3, top + 3, w - 6, h - top - 7, 4), pal::kCream);
    Fill(p, RoundRect(3, h - 6, w - 6, 3, 1.5), Darker(border, 20));
  });
}

QImage Plant() {
  return Draw(70, 120, [](QPainter& p) {
    Fill(p, Ellipse(35, 114, 26, 6), QColor(0, 0, 0, 45));
    const QColor greens[] = {QColor(0x2F, 0x8F, 0x4E), pal::kLeaf, QColor(0x6C, 0xC0, 0x5A)};
    for (int i = 0; i < 9; ++i) {
      double a = -80 + i * 20;
      p.save();
      p.translate(35, 72);
      p.rotate(a);
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      leaf.cubicTo(12, -14, 10, -40, 0, -50);
      leaf.cubicTo(-10, -40, -12, -14, 0, 0);
      Fill(p, leaf, greens[i % 3]);
      p.restore();
    }
    Fill(p, Poly({{16, 78}, {54, 78}, {48, 114}, {22, 114}}), QColor(0xC8, 0x62, 0x3A));
    Fill(p, RoundRect(13, 72, 44, 10, 3), Lighter(QColor(0xC8, 0x62, 0x3A), 12));
  });
}

QImage Sculpture() {
  return Draw(64, 120, [](QPainter& p) {
    Fill(p, Ellipse(32, 114, 26, 6), QColor(0, 0, 0, 45));
    Fill(p, RoundRect(12, 70, 40, 44, 3), pal::kCream);
    Fill(p, RoundRect(12, 70, 40, 6, 2), Darker(pal::kCream, 8));
    Fill(p, RoundRect(12, 106, 40, 8, 2), Darker(pal::kCream, 12));
    // an abstract figure: stacked, leaning shapes
    Fill(p, Ellipse(32, 58, 16, 12), pal::kCoral);
    Fill(p, Ellipse(28, 38, 11, 9), pal::kMustard);
    Fill(p, Ellipse(35, 20, 8, 8), pal::kTeal);
    Fill(p, Circle(35, 20, 3), pal::kCream);
  });
}

std::vector<QImage> TorchFrames() {
  std::vector<QImage> frames;
  const double flicker[] = {1.0, 0.85, 1.1, 0.92};
  for (double f : flicker) {
    frames.push_back(Draw(24, 40, [f](QPainter& p) {
      QRadialGradient glow(12, 14, 12 * f);
      glow.setColorAt(0, QColor(0xFF, 0xD2, 0x6A, 160));
      glow.setColorAt(1, QColor(0xFF, 0xD2, 0x6A, 0));
      p.save();
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawEllipse(QPointF(12, 14), 12 * f, 12 * f);
      p.restore();
      QPainterPath flame;
      flame.moveTo(12, 22);
      flame.cubicTo(6, 20, 7, 12, 12, 4 + (1 - f) * 10);
      flame.cubicTo(17, 12, 18, 20, 12, 22);
      Fill(p, flame, pal::kOrange);
      Fill(p, Ellipse(12, 18, 2.5, 3.5 * f), Lighter(pal::kMustard, 40));
      Fill(p, Poly({{6, 22}, {18, 22}, {15, 30}, {9, 30}}), pal::kInk);
      Fill(p, RoundRect(10, 30, 4, 9, 1.5), pal::kInk);
    }));
  }
  return frames;
}

// The small plan on the corner panel uses the same mapping as the position marker:
// panel point = (30 + x / 24, 70 + y / 18) for the figure's top-left corner at world (x, y).
QPointF PlanPoint(double worldX, double worldY) {
  return {30 + (worldX - kTopW / 2.0) / 24.0, 70 + (worldY - kTopBodyH / 2.0) / 18.0};
}

QImage CornerPanel() {
  return Draw(120, 96, [](QPainter& p) {
    Fill(p, RoundRect(0, 0, 120, 96, 10), pal::kNavy);
    Fill(p, RoundRect(4, 4, 112, 88, 7), Lighter(pal::kNavy, 8));
    // the wall rows and side walls of the building, mapped like the position marker
    const QColor wall = Lighter(pal::kNavy, 45);
    auto row = [&](double x0, double x1, double y) {
      QPointF a = PlanPoint(x0, y), b = PlanPoint(x1, y);
      Fill(p, RoundRect(std::max(4.0, a.x()), a.y() - 1.5, b.x() - std::max(4.0, a.x()), 3, 1.5), wall);
    };
    auto side = [&](double x, double y0, double y1) {
      QPointF a = PlanPoint(x, y0), b = PlanPoint(x, y1);
      if (a.x() >= 4) Fill(p, RoundRect(a.x() - 1, a.y(), 2, b.y() - a.y(), 1), wall);
    };
    row(-750, 1005, -887);
    row(-921, 1183, -539);
    row(-780, 1214, -190);
    row(-856, 686, 158);
    side(-820, -887, -539);
    side(100, -887, -539);
    side(984, -887, -539);
    side(-500, -539, -190);
    side(673, -539, -190);
    side(-274, -190, 158);
    side(280, -190, 158);
    for (double x : {-473, -269, -73, 319, 525, 719}) {
      QPointF d = PlanPoint(x, -860);
      Fill(p, Circle(d.x() + 1.5, d.y() + 3, 1.6), pal::kMustard);
    }
    for (double x : {-75, 121, 321}) {
      QPointF d = PlanPoint(x, -512);
      Fill(p, Circle(d.x() + 1.5, d.y() + 3, 1.6), pal::kCoral);
    }
    // compass needle on the free side
    Fill(p, Poly({{100, 22}, {105, 40}, {100, 36}, {95, 40}}), pal::kCoral);
    Fill(p, Poly({{100, 58}, {105, 40}, {100, 44}, {95, 40}}), Lighter(pal::kNavy, 45));
    Fill(p, RoundRect(88, 70, 24, 4, 2), pal::kMustard);
    Fill(p, RoundRect(88, 78, 16, 4, 2), Lighter(pal::kNavy, 45));
  });
}

QImage PanelIcon(bool exitDoor, bool hovered) {
  return Draw(46, 46, [=](QPainter& p) {
    const QColor base = hovered ? pal::kMustard : pal::kNavy;
    const QColor ink = hovered ? pal::kNavy : pal::kWhite;
    Fill(p, RoundRect(1, 1, 44, 44, 9), base);
    if (exitDoor) {
      Fill(p, RoundRect(12, 8, 18, 30, 2), ink);
      Fill(p, RoundRect(15, 11, 12, 27, 1), base);
      Fill(p, Circle(24, 25, 1.8), ink);
      Fill(p, Poly({{26, 22}, {34, 22}, {34, 17}, {42, 24.5}, {34, 32}, {34, 27}, {26, 27}}), pal::kCoral);
    } else {
      // magnifier over a list: the classic menu
      for (int i = 0; i < 3; ++i) Fill(p, RoundRect(8, 10 + i * 8, 20, 4, 2), ink);
      p.save();
      p.setPen(Stroke(ink, 4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(27, 24), 9, 9);
      p.restore();
      Line(p, {33.5, 30.5}, {40, 37}, ink, 5);
    }
  });
}

QImage Dot(const QColor& c) {
  return Draw(7, 7, [c](QPainter& p) {
    Fill(p, Circle(3.5, 3.5, 3.4), pal::kWhite);
    Fill(p, Circle(3.5, 3.5, 2.4), c);
  });
}

std::vector<QImage> ClickMarker() {
  std::vector<QImage> frames;
  for (int i = 0; i < 6; ++i) {
    frames.push_back(Draw(28, 80, [i](QPainter& p) {
      const double r = 4 + i * 2;
      QColor c = pal::kCoral;
      c.setAlpha(255 - i * 35);
      p.save();
      p.setPen(QPen(c, 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(14, 40), r, r * 0.55);
      p.restore();
      Fill(p, Ellipse(14, 40, 2.5, 1.5), c);
    }));
  }
  return frames;
}

QImage SceneBubble() {
  return Draw(240, 80, [](QPainter& p) {
    QPainterPath bubble = RoundRect(14, 2, 224, 72, 14).united(Poly({{16, 46}, {16, 64}, {0, 74}}));
    p.save();
    p.setPen(QPen(pal::kNavy, 2));
    p.setBrush(pal::kWhite);
    p.drawPath(bubble.simplified());
    p.restore();
  });
}

}  // namespace

std::vector<PackPicture> FigurePack() {
  std::vector<PackPicture> pack;
  const char* directions[] = {"manup", "mandown", "mander", "manizq", "manupder", "manupizq", "mandoder", "mandoizq"};
  for (const char* d : directions) {
    const std::vector<QImage> frames = TopDownFrames(QString::fromLatin1(d));
    for (int f = 0; f < 10; ++f) {
      const std::string name = std::string(d) + (f + 1 < 10 ? "0" : "") + std::to_string(f + 1);
      pack.push_back({Pic(name, frames[static_cast<size_t>(f)]),
                      f == 0 ? QStringLiteral("walking figure, frames 01-10 (the person fills the top 64 rows)")
                             : QString()});
    }
  }
  const std::vector<QImage> circles = ClickMarker();
  for (int i = 0; i < 6; ++i) {
    pack.push_back({Pic("circ" + std::to_string(i + 1), circles[static_cast<size_t>(i)]),
                    i == 0 ? QStringLiteral("click marker, ring centred at (14, 40)") : QString()});
  }
  pack.push_back({Pic("lupa", PanelIcon(false, false)), QStringLiteral("classic-menu icon")});
  pack.push_back({Pic("lupa2", PanelIcon(false, true)), QStringLiteral("classic-menu icon, hovered")});
  pack.push_back({Pic("puertaS", PanelIcon(true, false)), QStringLiteral("exit door icon")});
  pack.push_back({Pic("puertaS2", PanelIcon(true, true)), QStringLiteral("exit door icon, hovered")});
  pack.push_back({Pic("diana", Dot(pal::kCoral)), QStringLiteral("position marker on the panel's plan")});
  pack.push_back({Pic("diana2", Dot(pal::kMustard)), QStringLiteral("position marker, second colour")});
  pack.push_back({Pic("puerta22", AjarDoor()), QStringLiteral("hovered door (either kind): ajar, lit")});
  return pack;
}

std::vector<PackPicture> ScenePack() {
  std::vector<PackPicture> pack;
  auto add = [&](const std::string& name, const QImage& img, const char* note) {
    pack.push_back({Pic(name, img), QString::fromUtf8(note)});
  };
  add("background", FloorPicture(), "floor tile");
  add("paredEx", Draw(kBlockW, kCapH + kFaceH, [](QPainter& p) {
        Cap(p, 0, 0, kBlockW, kCapH);
        Face(p, 0, kCapH, kBlockW, kFaceH);
      }), "wall block: cap 87 rows over face 88 rows");
  add("paredUp", Draw(kLongW, kCapH, [](QPainter& p) { Cap(p, 0, 0, kLongW, kCapH); }), "cap of a long wall");
  add("pared", Draw(kLongW, kFaceH, [](QPainter& p) {
        Face(p, 0, 0, kPassageLeft, kFaceH);
        Face(p, kPassageRight, 0, kLongW - kPassageRight, kFaceH);
        Fill(p, RoundRect(kPassageLeft - 4, 0, 4, kFaceH, 0), Darker(kFace, 25));
        Fill(p, RoundRect(kPassageRight, 0, 4, kFaceH, 0), Darker(kFace, 25));
        Fill(p, RoundRect(kPassageLeft, 0, kPassageRight - kPassageLeft, 10, 0), QColor(0, 0, 0, 50));
      }), "face of a long wall, open in the middle (x 264-356) for a passage");
  // The top wall of the first row starts 57 pixels right of the side wall that closes its west
  // end; the upper part of every side wall therefore carries a piece of wall cap to its right,
  // which closes that corner and lies unseen on the cap of the row it meets everywhere else.
  add("lateral1", Draw(kSideW + kCornerCapW, kSide1H, [](QPainter& p) {
        Fill(p, RoundRect(0, 0, kSideW, kSide1H, 0), kCap);
        Fill(p, RoundRect(0, 0, 3, kSide1H, 0), kCapEdge);
        Fill(p, RoundRect(kSideW - 3, 0, 3, kSide1H, 0), Darker(kCap, 25));
        Cap(p, kSideW - 3, 0, kCornerCapW + 3, kCapH);
        Fill(p, RoundRect(0, 0, kSideW, 3, 0), kCapEdge);
      }), "side wall, upper part (seen from above), with the corner piece of the wall cap at its right");
  add("lateral2", Draw(kSideW, kSide2H, [](QPainter& p) {
        Fill(p, RoundRect(0, 0, kSideW, kSide2H, 0), kCap);
        Fill(p, RoundRect(0, 0, 3, kSide2H, 0), kCapEdge);
        Fill(p, RoundRect(kSideW - 3, 0, 3, kSide2H, 0), Darker(kCap, 25));
      }), "side wall, lower part");
  add("lateralPaso", Draw(kBlockW, kCapH, [](QPainter& p) {
        Cap(p, 0, 0, kBlockW, kCapH);
        Fill(p, RoundRect(41, 0, kSideW, 3, 0), kCap);   // the side wall above joins here
        Fill(p, RoundRect(41, 0, 3, 12, 0), kCapEdge);
      }), "cap where a side wall meets a straight wall");
  add("puertaB", Door(true, pal::kCoral, false), "double door (questionnaires)");
  add("puertab", Door(false, pal::kTeal, false), "single door (studies)");
  add("puer3", OpenDoor(), "open door");
  add("faraon1", Plant(), "statue place 1: large plant");
  add("faraon2", Sculpture(), "statue place 2: sculpture on a plinth");
  add("rotulos", Board(300, 64, pal::kNavy, true), "big hanging sign (three text lines)");
  add("rotulo1", Board(160, 34, pal::kCoral, false), "sign (one text line)");
  add("rotulo2", Board(160, 34, pal::kTeal, false), "sign (one text line)");
  add("tabla1", Board(170, 38, pal::kNavy, false), "plate above a door (two text lines)");
  add("zoomC", CornerPanel(), "corner panel with the small plan");
  add("bocadillo", SceneBubble(), "speech bubble; text lines at (31, 15) + 12 per line");
  add("zoom", Draw(128, 240, [](QPainter& p) { Fill(p, RoundRect(0, 0, 128, 240, 0), kFloorA); }),
      "door mask in the floor colour");
  std::vector<QImage> torch = TorchFrames();
  pack.push_back({Frames("antorcha", torch), QStringLiteral("wall lamp, 4 frames")});
  return pack;
}

QImage ScenePreview(const std::vector<PackPicture>& scene, const std::vector<PackPicture>& figure,
                    double scale) {
  std::map<std::string, QImage> pic;
  for (const auto& s : scene) pic[s.image.name] = s.image.Frame(0);
  for (const auto& s : figure) pic[s.image.name] = s.image.Frame(0);

  struct Sprite {
    std::string name;
    double x, y;
    int z;
  };
  std::vector<Sprite> sprites;
  auto design = [&](const std::string& name, int z, double dy, double dx) {
    sprites.push_back({name, dx * 2 / 3, dy * 2 / 3, z});
  };
  for (double dx : {68, -1125, 1250}) design("paredEx", 0, -1462, dx);
  for (double dx : {68, -1125, -1382, 1261, 1518}) design("paredEx", 0, -939, dx);
  for (double dx : {-1171, -914, -657, 536, 793, 1050, 1307, 1564}) design("paredEx", 3, -416, dx);
  for (double dx : {772, 515, 258, 1, -256, -513, -770, -1027, -1284}) design("paredEx", 4, 107, dx);
  design("lateral1", 5, -1462, 130);
  design("lateral1", 5, -1462, 1457);
  design("lateral1", 5, -1462, -1249);
  design("lateral1", 5, -939, -770);
  design("lateral1", 5, -939, 990);
  design("lateral1", 5, -416, -430);
  design("lateral1", 5, -416, 400);
  design("lateral2", 4, -1183, 130);
  design("lateral2", 5, -1183, 1457);
  for (auto [dy, dx] : std::vector<std::pair<double, double>>{{-1183, -1249}, {-660, -770}, {-660, 990}, {-137, -430}, {-137, 400}}) {
    design("lateral2", -1, dy, dx);
  }
  for (auto [dy, dx] : std::vector<std::pair<double, double>>{{-1462, -868}, {-1462, 325}, {-939, 325}, {-939, -868}, {-416, -400}}) {
    design("paredUp", 4, dy, dx);
  }
  for (auto [dy, dx] : std::vector<std::pair<double, double>>{{-1332, -868}, {-1332, 325}, {-809, -868}, {-809, 325}, {-286, -400}}) {
    design("pared", 0, dy, dx);
  }
  design("lateralPaso", 4, -939, 68);
  design("faraon1", 4, -680, -1070);
  design("faraon1", 4, -150, 600);
  design("faraon2", 4, -750, 1280);
  design("faraon2", 4, -220, -750);
  design("rotulos", 6, -1207, -17);
  design("rotulos", 5, -470, -160);
  design("rotulo1", 5, 70, -340);
  design("rotulo1", 5, -700, 855);
  design("rotulo2", 7, -990, 1090);
  design("rotulo2", 5, 70, 380);
  design("rotulo2", 6, -700, -610);
  design("tabla1", 5, -340, -60);
  for (double dx : {-185, 110, 410}) design("puertaB", 2, -808, dx);
  for (double dx : {-782, -476, -182, 407, 715, 1007}) design(dx == 407 ? "puer3" : "puertab", 2, -1331, dx);
  for (double dx : {-235, 50, 340}) design("tabla1", 5, -855, dx);
  for (double dx : {-853, -535, -248, 337, 663, 953}) design("tabla1", 5, -1385, dx);
  design("tabla1", 5, -850, -530);
  design("tabla1", 5, -850, 667);
  for (auto [x, y] : std::vector<std::pair<double, double>>{{-300, -250}, {370, -250}, {-400, -600}, {410, -600}, {-380, -950}, {410, -950}}) {
    sprites.push_back({"antorcha", x, y, 6});
  }
  sprites.push_back({"mandown01", 20, 10, 2});
  sprites.push_back({"manupder03", -200, -420, 2});
  sprites.push_back({"bocadillo", 20 + 60, 10 - 30, 8});

  const double left = -1000, top = -1060, right = 1300, bottom = 290;
  QImage out(static_cast<int>((right - left) * scale), static_cast<int>((bottom - top) * scale),
             QImage::Format_ARGB32_Premultiplied);
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(scale, scale);
  p.translate(-left, -top);
  const QImage& floor = pic["background"];
  for (double y = top - std::fmod(top, 128.0) - 128; y < bottom; y += 128) {
    for (double x = left - std::fmod(left, 128.0) - 128; x < right; x += 128) p.drawImage(QPointF(x, y), floor);
  }
  std::stable_sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.z < b.z; });
  for (const Sprite& s : sprites) p.drawImage(QPointF(s.x, s.y), pic[s.name]);
  p.end();
  return out;
}

}  // namespace art
