/*
 * Draws the program's icon artwork with Qt painter paths. Each glyph function paints white and
 * accent shapes into a 100 by 100 design box, and scales or rotates either the painter or its own
 * coordinates where needed. An IconDef pairs a glyph with a badge colour and a meaning label.
 * SquareBadge or RoundBadge paints the coloured badge, shrinks the painter about the centre and
 * calls the glyph with the badge colour, so the glyph can tint its details to match. MakeSet turns
 * a list of definitions into an IconSet whose meanings and frames line up by index, and the
 * remaining exported functions render standalone images at fixed sizes. Shapes are painted in call
 * order, so later fills cover earlier ones.
 */
#include "icons.h"

#include <QTransform>
#include <cmath>
#include <functional>

#include "paint.h"

namespace art {
namespace {

using Glyph = std::function<void(QPainter&, const QColor& badge)>;
// Shorthand for the palette white used as the main glyph colour. Most glyphs draw their body in W
// and keep the badge colour, lightened or darkened, for cut-outs and details.
const QColor W = pal::kWhite;

// ---------------------------------------------------------------- glyphs (100 x 100 box)

void Gear(QPainter& p, const QColor& badge, double cx = 50, double cy = 50, double s = 1.0) {
  // Builds one outline by uniting a hub circle of radius 25*s with eight teeth, then subtracting a
  // centre hole of radius 10*s. Each tooth spans cy-37*s to cy-21*s, so it reaches 4*s into the
  // hub and the union joins them into one shape. At s = 1 the tooth tips lie 37 units from the
  // centre, between 13 and 87 in the box. cx, cy and s let other glyphs place a smaller gear, as
  // GearRuler does at (40, 44) with s = 0.85.
  QPainterPath gear = Circle(cx, cy, 25 * s);
  for (int i = 0; i < 8; ++i) {
    QPainterPath tooth = RoundRect(cx - 7 * s, cy - 37 * s, 14 * s, 16 * s, 3 * s);
    // The three steps compose a rotation about (cx, cy): a point is moved so the centre sits at
    // the origin, rotated by i*45 degrees and moved back, so the teeth land at 0, 45, ..., 315
    // degrees.
    QTransform t;
    t.translate(cx, cy);
    t.rotate(i * 45.0);
    t.translate(-cx, -cy);
    gear = gear.united(t.map(tooth));
  }
  // The hole is cut after all eight teeth are united, so it goes through the finished outline.
  gear = gear.subtracted(Circle(cx, cy, 10 * s));
  Fill(p, gear, W);
  (void)badge;
}

void Sprout(QPainter& p, const QColor& badge) {
  // The stem is drawn first so that the two leaves cover its upper part; each leaf is closed by a
  // second cubic that returns to its start point on the stem. The pot bar at y 78 to 88 comes
  // last, over the stem's foot, in a lighter badge tint.
  Line(p, {50, 80}, {50, 42}, W, 7);
  QPainterPath left;
  left.moveTo(50, 60);
  left.cubicTo(40, 40, 24, 38, 16, 42);
  left.cubicTo(22, 58, 38, 64, 50, 60);
  Fill(p, left, W);
  QPainterPath right;
  right.moveTo(50, 46);
  right.cubicTo(58, 24, 74, 18, 86, 20);
  right.cubicTo(82, 38, 66, 50, 50, 46);
  Fill(p, right, W);
  Fill(p, RoundRect(28, 78, 44, 10, 5), Lighter(badge, 55));
}

void Clipboard(QPainter& p, const QColor& badge) {
  Fill(p, RoundRect(24, 18, 52, 68, 7), W);
  Fill(p, RoundRect(36, 12, 28, 14, 5), Darker(badge, 30));
  // Three checklist rows sit at y = 42, 56 and 70. Each row draws a check mark as two strokes
  // meeting at (38, y+4) and a text line to its right, all in badge tints so they read as marks on
  // the white board.
  for (int i = 0; i < 3; ++i) {
    double y = 42 + i * 14;
    Line(p, {34, y}, {38, y + 4}, badge, 5);
    Line(p, {38, y + 4}, {44, y - 3}, badge, 5);
    Line(p, {52, y}, {66, y}, Lighter(badge, 30), 5);
  }
}

void Cart(QPainter& p, const QColor& badge) {
  QPainter& q = p;
  // The handle and frame form an open path that is stroked, not filled. Pen and brush are
  // therefore set inside save/restore, so the changed state does not carry into the Fill calls
  // that follow.
  q.save();
  q.setPen(Stroke(W, 7));
  q.setBrush(Qt::NoBrush);
  QPainterPath handle;
  handle.moveTo(10, 22);
  handle.lineTo(22, 22);
  handle.lineTo(32, 64);
  handle.lineTo(76, 64);
  q.drawPath(handle);
  q.restore();
  // The basket is filled after the stroked frame. Its two badge-coloured slats near x 45 and 60 go
  // on top of it, then the wheels below.
  Fill(p, Poly({{22, 30}, {86, 30}, {78, 56}, {30, 56}}), W);
  Line(p, {44, 36}, {46, 50}, badge, 4);
  Line(p, {60, 36}, {60, 50}, badge, 4);
  Fill(p, Circle(36, 78, 8), W);
  Fill(p, Circle(70, 78, 8), W);
}

void Chip(QPainter& p, const QColor& badge) {
  // Three pins each way, at 38, 50 and 62, run across the whole 16..84 span. The body square drawn
  // next hides their middles, so only the ends show as pins; swapping the order would draw the
  // lines over the chip.
  for (int i = 0; i < 3; ++i) {
    double v = 38 + i * 12;
    Line(p, {v, 16}, {v, 84}, W, 6);
    Line(p, {16, v}, {84, v}, W, 6);
  }
  Fill(p, RoundRect(26, 26, 48, 48, 8), W);
  // The inner square in the badge colour reads as a hole in the white body.
  Fill(p, RoundRect(38, 38, 24, 24, 4), badge);
}

void Atom(QPainter& p, const QColor& badge, double cx = 50, double cy = 50, double s = 1.0) {
  // The outer save holds the stroke pen for all three orbits. Each inner save/restore resets the
  // rotation, so the ellipses sit at 0, 60 and 120 degrees about (cx, cy) instead of accumulating.
  // Every size, pen width included, is multiplied by s.
  p.save();
  p.setPen(Stroke(W, 6 * s));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(cx, cy);
    p.rotate(i * 60.0);
    p.drawEllipse(QPointF(0, 0), 38 * s, 14 * s);
    p.restore();
  }
  p.restore();
  // The nucleus is filled after the outer restore, in the untransformed frame, so it is centred on
  // (cx, cy) on top of the orbits.
  Fill(p, Circle(cx, cy, 8 * s), pal::kMustard);
  (void)badge;
}

void Pickaxe(QPainter& p, const QColor& badge) {
  // The rubble polygon is drawn before the painter is rotated, so it stays in box coordinates at
  // the lower left.
  Fill(p, Poly({{14, 84}, {30, 70}, {44, 78}, {36, 90}, {18, 92}}), Lighter(badge, 35));
  p.save();
  // From here the handle and head are laid out around the origin, and the painter turns them 35
  // degrees about the box centre (50, 50); the restore at the end undoes this for the caller.
  p.translate(50, 50);
  p.rotate(35);
  Fill(p, RoundRect(-5, -26, 10, 66, 5), pal::kMustard);
  QPainterPath head;
  head.moveTo(-40, -10);
  // The head is a crescent. The first quad bulges up to control y -40 and the second returns along
  // a shallower curve with control y -28, so the area between them is filled.
  head.quadTo(0, -40, 40, -10);
  head.quadTo(0, -28, -40, -10);
  Fill(p, head, W);
  Fill(p, RoundRect(-8, -32, 16, 14, 4), W);
  p.restore();
}

void Car(QPainter& p, const QColor& badge) {
  // The cabin and its two badge-coloured windows come first. The body rectangle from y 44 covers
  // the cabin's lower edge, and the wheels at y 72 with radius 11 overlap the body's bottom; each
  // wheel gets a white hub of radius 4, drawn last.
  Fill(p, Poly({{26, 48}, {36, 28}, {66, 28}, {78, 48}}), W);
  Fill(p, Poly({{35, 46}, {41, 33}, {49, 33}, {49, 46}}), badge);
  Fill(p, Poly({{54, 46}, {54, 33}, {63, 33}, {70, 46}}), badge);
  Fill(p, RoundRect(10, 44, 80, 26, 9), W);
  Fill(p, RoundRect(12, 52, 8, 6, 3), pal::kMustard);
  Fill(p, Circle(30, 72, 11), Darker(badge, 45));
  Fill(p, Circle(70, 72, 11), Darker(badge, 45));
  Fill(p, Circle(30, 72, 4), W);
  Fill(p, Circle(70, 72, 4), W);
}

void Palette(QPainter& p, const QColor& badge) {
  QPainterPath pal;
  // Five cubics trace a closed outline that returns to its start (50, 16); the inward curve near
  // (62, 70) forms the thumb notch.
  pal.moveTo(50, 16);
  pal.cubicTo(78, 16, 90, 36, 86, 52);
  pal.cubicTo(82, 66, 66, 60, 62, 70);
  pal.cubicTo(58, 80, 66, 86, 54, 86);
  pal.cubicTo(28, 86, 12, 68, 14, 48);
  pal.cubicTo(16, 28, 32, 16, 50, 16);
  pal = pal.subtracted(Circle(64, 42, 0.1));
  Fill(p, pal, W);
  // Four paint dots use fixed palette colours, and the fifth, slightly smaller one takes the badge
  // colour.
  Fill(p, Circle(34, 38, 7), pal::kCoral);
  Fill(p, Circle(52, 30, 7), pal::kMustard);
  Fill(p, Circle(70, 38, 7), pal::kSea);
  Fill(p, Circle(30, 58, 7), pal::kLeaf);
  Fill(p, Circle(46, 68, 6), badge);
}

void MapPin(QPainter& p, const QColor& badge) {
  // The folded map is one eight-point polygon, and its middle panel is painted again in a light
  // badge tint to suggest the folds. The pin is a circle of radius 16 united with a triangle
  // pointing down to y 72, with a hole of radius 6 cut from the head.
  Fill(p, Poly({{12, 34}, {36, 24}, {62, 34}, {88, 24}, {88, 78}, {62, 88}, {36, 78}, {12, 88}}), W);
  Fill(p, Poly({{36, 24}, {62, 34}, {62, 88}, {36, 78}}), Lighter(badge, 70));
  QPainterPath pin = Circle(50, 40, 16);
  pin = pin.united(Poly({{36, 46}, {64, 46}, {50, 72}}));
  pin = pin.subtracted(Circle(50, 40, 6));
  Fill(p, pin, pal::kCoral);
}


void Laptop(QPainter& p, const QColor& badge) {
  // Screen frame, then a badge-tinted display, then a code sign: two angle brackets of two strokes
  // each around (36, 42) and (64, 42) with a mustard slash between them. A keyboard trapezoid,
  // wider at the bottom, goes below.
  Fill(p, RoundRect(20, 20, 60, 44, 6), W);
  Fill(p, RoundRect(26, 26, 48, 32, 3), Darker(badge, 30));
  Line(p, {42, 36}, {36, 42}, W, 4);
  Line(p, {36, 42}, {42, 48}, W, 4);
  Line(p, {58, 36}, {64, 42}, W, 4);
  Line(p, {64, 42}, {58, 48}, W, 4);
  Line(p, {53, 34}, {47, 50}, pal::kMustard, 4);
  Fill(p, Poly({{16, 68}, {84, 68}, {92, 80}, {8, 80}}), W);
}

QPainterPath Heart(double cx, double cy, double s) {
  QPainterPath h;
  h.moveTo(cx, cy + 30 * s);
  h.cubicTo(cx - 44 * s, cy + 2 * s, cx - 34 * s, cy - 34 * s, cx, cy - 14 * s);
  h.cubicTo(cx + 34 * s, cy - 34 * s, cx + 44 * s, cy + 2 * s, cx, cy + 30 * s);
  return h;
}

void HeartPulse(QPainter& p, const QColor& badge) {
  Fill(p, Heart(50, 48, 1.0), W);
  p.save();
  // The pulse is an open polyline stroked in the badge colour over the white heart. It runs from x
  // 14 to 86 with peaks at y 36 and 64, and save/restore keeps the pen local.
  p.setPen(Stroke(badge, 6));
  p.setBrush(Qt::NoBrush);
  QPainterPath pulse;
  pulse.moveTo(14, 50);
  pulse.lineTo(34, 50);
  pulse.lineTo(41, 36);
  pulse.lineTo(50, 64);
  pulse.lineTo(57, 44);
  pulse.lineTo(62, 50);
  pulse.lineTo(86, 50);
  p.drawPath(pulse);
  p.restore();
}

void Person(QPainter& p, double cx, double top, double s, const QColor& c) {
  // Draws one figure whose parts scale from top by s: a head circle centred 11*s below top with
  // radius 11*s, shoulders rounding at top+26*s and a flat base at top+56*s. With top 18 and s
  // 1.25, as PersonGlyph uses, the head centre is at y 31.75 and the base at y 88.
  Fill(p, Circle(cx, top + 11 * s, 11 * s), c);
  QPainterPath body;
  body.moveTo(cx - 18 * s, top + 56 * s);
  body.lineTo(cx - 18 * s, top + 42 * s);
  body.cubicTo(cx - 18 * s, top + 30 * s, cx - 10 * s, top + 26 * s, cx, top + 26 * s);
  body.cubicTo(cx + 10 * s, top + 26 * s, cx + 18 * s, top + 30 * s, cx + 18 * s, top + 42 * s);
  body.lineTo(cx + 18 * s, top + 56 * s);
  body.closeSubpath();
  Fill(p, body, c);
}

void People(QPainter& p, const QColor& badge) {
  // The back figure is drawn first in a light badge tint. The larger white front figure comes
  // second, lower and to the left, so it overlaps the one behind.
  Person(p, 64, 18, 0.95, Lighter(badge, 55));
  Person(p, 38, 28, 1.05, W);
}

void Stethoscope(QPainter& p, const QColor& badge) {
  // The ear-tube U and the lower tube are both open paths stroked under one pen. The ear tips, the
  // chest piece and its badge-coloured centre are filled after the restore, so they sit on top of
  // the tube ends.
  p.save();
  p.setPen(Stroke(W, 7));
  p.setBrush(Qt::NoBrush);
  QPainterPath u;
  u.moveTo(28, 18);
  u.lineTo(28, 42);
  u.cubicTo(28, 62, 58, 62, 58, 42);
  u.lineTo(58, 18);
  p.drawPath(u);
  QPainterPath tube;
  tube.moveTo(43, 57);
  tube.cubicTo(43, 88, 70, 90, 72, 70);
  p.drawPath(tube);
  p.restore();
  Fill(p, Circle(28, 16, 5), W);
  Fill(p, Circle(58, 16, 5), W);
  Fill(p, Circle(72, 62, 13), W);
  Fill(p, Circle(72, 62, 6), badge);
}

void Megaphone(QPainter& p, const QColor& badge) {
  Fill(p, Poly({{24, 40}, {64, 20}, {64, 80}, {24, 60}}), W);
  Fill(p, RoundRect(12, 38, 16, 24, 4), W);
  Line(p, {34, 62}, {40, 80}, W, 8);
  p.save();
  p.setPen(Stroke(pal::kMustard, 5));
  p.setBrush(Qt::NoBrush);
  // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock. A
  // start of -60*16 with a span of 120*16 therefore draws each ellipse from -60 to +60 degrees,
  // the side facing right, away from the horn. The two rectangles give a small and a large sound
  // wave.
  p.drawArc(QRectF(62, 34, 18, 32), -60 * 16, 120 * 16);
  p.drawArc(QRectF(66, 24, 26, 52), -60 * 16, 120 * 16);
  p.restore();
  (void)badge;
}

void ChefHat(QPainter& p, const QColor& badge) {
  // Three overlapping circles make the puffed top. Uniting the rectangle fills the gaps between
  // them down to y 66, where the band starts.
  QPainterPath top = Circle(32, 42, 17).united(Circle(50, 32, 20)).united(Circle(68, 42, 17));
  top = top.united(RoundRect(28, 40, 44, 26, 2));
  Fill(p, top, W);
  Fill(p, RoundRect(28, 66, 44, 18, 4), W);
  // The seam line at y 66 and the two pleats are drawn over the white shapes in badge tints, so
  // they must come after both fills.
  Line(p, {30, 66}, {70, 66}, Lighter(badge, 20), 4);
  Line(p, {42, 52}, {42, 62}, Lighter(badge, 45), 4);
  Line(p, {58, 52}, {58, 62}, Lighter(badge, 45), 4);
}

void Bread(QPainter& p, const QColor& badge) {
  QPainterPath loaf;
  loaf.moveTo(14, 70);
  loaf.cubicTo(10, 40, 30, 28, 50, 28);
  loaf.cubicTo(70, 28, 90, 40, 86, 70);
  loaf.closeSubpath();
  Fill(p, loaf, pal::kCream);
  // The crust strip is drawn over the bottom of the loaf. The three slashes at x = 32, 48 and 64
  // each rise 12 units to the right, in a slightly darker badge colour.
  Fill(p, RoundRect(14, 64, 72, 12, 6), Lighter(pal::kMustard, 30));
  for (int i = 0; i < 3; ++i) {
    double x = 32 + i * 16;
    Line(p, {x, 50}, {x + 10, 38}, Darker(badge, 10), 5);
  }
  // two ears of wheat beside the loaf
  Line(p, {84, 88}, {84, 78}, pal::kMustard, 3);
}


void Flask(QPainter& p, const QColor& badge) {
  // The glass outline runs from the neck at y 14 down to a base whose corners are rounded by the
  // two quad curves. The liquid path follows the same slopes, inset from the glass, from y 62
  // down, so a white rim stays visible around it. The bubbles and the cap at y 10 are drawn on top
  // last.
  QPainterPath flask;
  flask.moveTo(40, 14);
  flask.lineTo(60, 14);
  flask.lineTo(60, 38);
  flask.lineTo(84, 78);
  flask.quadTo(88, 88, 76, 88);
  flask.lineTo(24, 88);
  flask.quadTo(12, 88, 16, 78);
  flask.lineTo(40, 38);
  flask.closeSubpath();
  Fill(p, flask, W);
  QPainterPath liquid;
  liquid.moveTo(29, 62);
  liquid.lineTo(71, 62);
  liquid.lineTo(81, 79);
  liquid.quadTo(83, 83, 77, 83);
  liquid.lineTo(23, 83);
  liquid.quadTo(17, 83, 19, 79);
  liquid.closeSubpath();
  Fill(p, liquid, pal::kMint);
  Fill(p, Circle(44, 72, 4), W);
  Fill(p, Circle(58, 68, 3), W);
  Fill(p, RoundRect(36, 10, 28, 7, 3), W);
  (void)badge;
}


void Column(QPainter& p, const QColor& badge, double cx = 50, double top = 14, double s = 1.0) {
  // All coordinates scale from cx and top by s, so a caller can move or shrink the column. At s =
  // 1 the three shafts start at cx-26, cx-7 and cx+12 and are 14 wide, spanning 24 to 76 when cx
  // is 50, centred between the capital slab and the base slab.
  Fill(p, Poly({{cx - 34 * s, top + 14 * s}, {cx, top}, {cx + 34 * s, top + 14 * s}}), W);
  Fill(p, RoundRect(cx - 32 * s, top + 16 * s, 64 * s, 8 * s, 2 * s), W);
  for (int i = 0; i < 3; ++i) {
    Fill(p, RoundRect(cx - 26 * s + i * 19 * s, top + 28 * s, 14 * s, 38 * s, 3 * s), W);
  }
  Fill(p, RoundRect(cx - 34 * s, top + 68 * s, 68 * s, 10 * s, 2 * s), W);
  (void)badge;
}

void BarChart(QPainter& p, const QColor& badge) {
  // Axes, then three bars of rising height (22, 36 and 50), then a mustard trend line stroked over
  // them and an arrowhead at the line's end near (80, 16).
  Line(p, {16, 16}, {16, 84}, W, 5);
  Line(p, {16, 84}, {86, 84}, W, 5);
  Fill(p, RoundRect(26, 58, 14, 22, 2), W);
  Fill(p, RoundRect(46, 44, 14, 36, 2), W);
  Fill(p, RoundRect(66, 30, 14, 50, 2), W);
  p.save();
  p.setPen(Stroke(pal::kMustard, 6));
  p.setBrush(Qt::NoBrush);
  QPainterPath rise;
  rise.moveTo(24, 48);
  rise.lineTo(44, 34);
  rise.lineTo(56, 38);
  rise.lineTo(80, 16);
  p.drawPath(rise);
  p.restore();
  Fill(p, Poly({{84, 10}, {86, 26}, {70, 14}}), pal::kMustard);
  (void)badge;
}

void MusicNotes(QPainter& p, const QColor& badge) {
  // The beam is a slanted polygon joining the tops of the two stems.
  Fill(p, Poly({{36, 30}, {80, 18}, {80, 30}, {36, 42}}), W);
  Fill(p, RoundRect(34, 32, 7, 46, 3), W);
  Fill(p, RoundRect(73, 20, 7, 48, 3), W);
  p.save();
  // Translating to the note position before rotating tilts each head by -20 degrees about its own
  // centre, so the ellipse sits at the foot of its stem. Save/restore returns to the box frame
  // between the two heads.
  p.translate(28, 78);
  p.rotate(-20);
  Fill(p, Ellipse(0, 0, 12, 9), W);
  p.restore();
  p.save();
  p.translate(67, 68);
  p.rotate(-20);
  Fill(p, Ellipse(0, 0, 12, 9), W);
  p.restore();
  (void)badge;
}

void PenNib(QPainter& p, const QColor& badge) {
  // The nib is modelled pointing down in a frame centred on the origin and turned -35 degrees
  // about the box centre. The slit and the hole in the badge colour read as cut-outs, and the
  // mustard grip sits above, at y -40 to -26.
  p.save();
  p.translate(50, 50);
  p.rotate(-35);
  QPainterPath nib;
  nib.moveTo(0, 40);
  nib.lineTo(-22, 4);
  nib.lineTo(-14, -22);
  nib.lineTo(14, -22);
  nib.lineTo(22, 4);
  nib.closeSubpath();
  Fill(p, nib, W);
  Line(p, {0, 38}, {0, 6}, badge, 4);
  Fill(p, Circle(0, 2, 6), badge);
  Fill(p, RoundRect(-16, -40, 32, 14, 4), pal::kMustard);
  p.restore();
}

void Crane(QPainter& p, const QColor& badge) {
  // The building is drawn first so it sits behind the tower. The tower braces are four short
  // diagonals at y = 30, 44, 58 and 72. The jib across the top, the darker block under its left
  // end, the cables from the mast top at (35, 10) and the hook hanging from x 74 are layered after
  // it.
  Fill(p, RoundRect(54, 58, 28, 28, 2), Lighter(badge, 55));
  Fill(p, RoundRect(60, 64, 6, 6, 1), badge);
  Fill(p, RoundRect(70, 64, 6, 6, 1), badge);
  Fill(p, RoundRect(60, 74, 6, 6, 1), badge);
  Fill(p, RoundRect(30, 22, 10, 64, 2), W);
  for (int i = 0; i < 4; ++i) Line(p, {31, 30.0 + i * 14}, {39, 38.0 + i * 14}, badge, 2.5);
  Fill(p, RoundRect(12, 20, 78, 9, 3), W);
  Fill(p, RoundRect(12, 29, 14, 12, 2), Darker(badge, 25));
  Line(p, {35, 10}, {35, 22}, W, 4);
  Line(p, {35, 10}, {80, 21}, W, 2.5);
  Line(p, {35, 10}, {16, 21}, W, 2.5);
  Line(p, {74, 29}, {74, 48}, W, 2.5);
  Fill(p, RoundRect(69, 46, 10, 8, 2), W);
  Fill(p, RoundRect(20, 84, 30, 6, 2), W);
}

void Scales(QPainter& p, const QColor& badge, double s = 1.0, double cx = 50, double cy = 50) {
  // P maps a point given in the 100-unit design box into the scaled, recentred frame: P(x, y) =
  // (cx + (x-50)*s, cy + (y-50)*s). With the defaults it is the identity; with s 0.5 and centre
  // (50, 50), P(16, 26) becomes (33, 38). The parameter order is s, cx, cy, unlike Column's cx,
  // top, s.
  auto P = [&](double x, double y) { return QPointF(cx + (x - 50) * s, cy + (y - 50) * s); };
  Fill(p, RoundRect(cx - 3 * s, cy - 30 * s, 6 * s, 58 * s, 3 * s), W);
  Fill(p, RoundRect(cx - 18 * s, cy + 28 * s, 36 * s, 8 * s, 3 * s), W);
  Fill(p, Circle(cx, cy - 32 * s, 5 * s), pal::kMustard);
  Line(p, P(16, 26), P(84, 26), W, 5 * s);
  // Each pan hangs on two chains from one end of the beam, at x 20 and 80. It is closed as a bowl:
  // a straight rim from x-16 to x+16, then a quad curve through control (x, 72) back to the rim's
  // start.
  for (double x : {20.0, 80.0}) {
    Line(p, P(x, 26), P(x - 13, 56), W, 3 * s);
    Line(p, P(x, 26), P(x + 13, 56), W, 3 * s);
    QPainterPath pan;
    pan.moveTo(P(x - 16, 56));
    pan.lineTo(P(x + 16, 56));
    pan.quadTo(P(x, 72), P(x - 16, 56));
    Fill(p, pan, W);
  }
  (void)badge;
}

void Runner(QPainter& p, const QColor& badge) {
  Fill(p, Circle(62, 18, 10), W);
  p.save();
  // Every limb is an open path stroked with an 11-wide pen, so the joints are the path corners;
  // only the head is filled.
  p.setPen(Stroke(W, 11));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(56, 34), QPointF(46, 58));       // torso
  QPainterPath armBack;
  armBack.moveTo(54, 38);
  armBack.lineTo(36, 40);
  armBack.lineTo(28, 52);
  p.drawPath(armBack);
  QPainterPath armFront;
  armFront.moveTo(56, 40);
  armFront.lineTo(68, 52);
  armFront.lineTo(82, 46);
  p.drawPath(armFront);
  QPainterPath legFront;
  legFront.moveTo(46, 58);
  legFront.lineTo(62, 70);
  legFront.lineTo(60, 88);
  p.drawPath(legFront);
  QPainterPath legBack;
  legBack.moveTo(46, 58);
  legBack.lineTo(34, 74);
  legBack.lineTo(16, 74);
  p.drawPath(legBack);
  p.restore();
  (void)badge;
}

void Printer(QPainter& p, const QColor& badge) {
  // The paper tray, body and slot come first. The printed sheet, from y 58 down to 88, then
  // overlaps the front of the body, carrying three colour squares and a text line.
  Fill(p, RoundRect(28, 12, 44, 26, 3), W);
  Fill(p, RoundRect(12, 34, 76, 34, 8), W);
  Fill(p, RoundRect(24, 54, 52, 6, 3), Darker(badge, 30));
  Fill(p, Circle(76, 44, 3.5), pal::kMint);
  Fill(p, RoundRect(28, 58, 44, 30, 3), W);
  Fill(p, RoundRect(34, 66, 8, 8, 2), QColor(0x00, 0xB4, 0xD8));
  Fill(p, RoundRect(46, 66, 8, 8, 2), QColor(0xE6, 0x3C, 0x8C));
  Fill(p, RoundRect(58, 66, 8, 8, 2), pal::kMustard);
  Line(p, {34, 80}, {66, 80}, Lighter(badge, 30), 3);
}

void Bolt(QPainter& p, const QColor& badge) {
  // A single seven-point polygon in mustard; this glyph does not use the badge colour.
  Fill(p, Poly({{58, 8}, {22, 56}, {46, 56}, {38, 92}, {78, 40}, {54, 40}, {66, 8}}), pal::kMustard);
  (void)badge;
}

void Turbine(QPainter& p, const QColor& badge) {
  Fill(p, Poly({{46, 42}, {54, 42}, {58, 90}, {42, 90}}), W);
  // Three blades are built at the origin pointing up and rotated to 15, 135 and 255 degrees about
  // the hub at (50, 38). The hub circle drawn after them covers the blade roots.
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(50, 38);
    p.rotate(i * 120.0 + 15);
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(8, -6, 6, -30, 0, -36);
    blade.cubicTo(-4, -26, -5, -8, 0, 0);
    Fill(p, blade, W);
    p.restore();
  }
  Fill(p, Circle(50, 38, 6), pal::kMustard);
  QPainterPath drop;
  // A water drop made of four cubics running from the tip (78, 56), round the bulb near (78, 78)
  // and back to the tip.
  drop.moveTo(78, 56);
  drop.cubicTo(86, 68, 90, 74, 90, 78);
  drop.cubicTo(90, 86, 84, 90, 78, 90);
  drop.cubicTo(72, 90, 66, 86, 66, 78);
  drop.cubicTo(66, 74, 70, 68, 78, 56);
  Fill(p, drop, Lighter(pal::kSky, 45));
  (void)badge;
}

void WrenchScrewdriver(QPainter& p, const QColor& badge) {
  // screwdriver
  p.save();
  // Both tools are drawn in a frame centred on (50, 50), the screwdriver turned +45 degrees and
  // the wrench -45, so they cross in an X. The wrench comes second and lies on top.
  p.translate(50, 50);
  p.rotate(45);
  Fill(p, RoundRect(-3.5, -44, 7, 46, 2), W);
  Fill(p, RoundRect(-9, 2, 18, 40, 8), pal::kMustard);
  p.restore();
  // wrench
  p.save();
  p.translate(50, 50);
  p.rotate(-45);
  QPainterPath wrench = RoundRect(-6, -22, 12, 62, 6);
  wrench = wrench.united(Circle(0, -30, 15));
  // The cut rectangle runs from y -52 to -28, through the head circle (centre -30, radius 15,
  // reaching -45 to -15). It removes the top of the head and leaves an open jaw 12 wide.
  wrench = wrench.subtracted(RoundRect(-6, -52, 12, 24, 2));
  Fill(p, wrench, W);
  p.restore();
  (void)badge;
}

void Clapperboard(QPainter& p, const QColor& badge) {
  Fill(p, RoundRect(14, 40, 72, 46, 5), W);
  Line(p, {24, 56}, {76, 56}, Lighter(badge, 40), 4);
  Line(p, {24, 68}, {56, 68}, Lighter(badge, 40), 4);
  p.save();
  // The hinged top is laid out in a frame whose origin is the hinge point (14, 36), tilted -16
  // degrees so it opens upward. The four stripes are parallelograms 18 apart, at x offsets 0, 18,
  // 36 and 54.
  p.translate(14, 36);
  p.rotate(-16);
  QPainterPath top = RoundRect(0, -12, 72, 13, 3);
  Fill(p, top, W);
  for (int i = 0; i < 4; ++i) {
    Fill(p, Poly({{6.0 + i * 18, -12}, {14.0 + i * 18, -12}, {8.0 + i * 18, 1}, {0.0 + i * 18, 1}}), badge);
  }
  p.restore();
}

void Scissors(QPainter& p, const QColor& badge) {
  // The two blades are thin quadrilaterals crossing near the pivot at (50, 45), which is drawn
  // last. The finger rings are stroked circles of radius 11, and two short strokes join them to
  // the blade roots.
  Fill(p, Poly({{40, 58}, {46, 58}, {66, 12}, {62, 10}}), W);
  Fill(p, Poly({{54, 58}, {60, 58}, {38, 10}, {34, 12}}), W);
  p.save();
  p.setPen(Stroke(W, 7));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(34, 72), 11, 11);
  p.drawEllipse(QPointF(66, 72), 11, 11);
  p.restore();
  Line(p, {42, 62}, {46, 56}, W, 7);
  Line(p, {58, 62}, {54, 56}, W, 7);
  Fill(p, Circle(50, 45, 4), pal::kMustard);
  (void)badge;
}

void Saw(QPainter& p, const QColor& badge) {
  QPainterPath blade;
  blade.moveTo(12, 46);
  blade.lineTo(68, 30);
  blade.lineTo(68, 62);
  blade.lineTo(12, 64);
  blade.closeSubpath();
  // Seven triangular teeth at x = 14, 22, ..., 62, each 8 wide and pointing down to y 71, are
  // united into the blade path before it is filled.
  for (int i = 0; i < 7; ++i) {
    double x = 14 + i * 8;
    blade = blade.united(Poly({{x, 63.5}, {x + 8, 63.2}, {x + 4, 71}}));
  }
  Fill(p, blade, W);
  Fill(p, Circle(22, 54, 3), Lighter(badge, 30));
  QPainterPath handle = RoundRect(64, 26, 26, 42, 10);
  // Cutting the hole makes the hand grip. The handle is drawn after the blade, so it covers the
  // blade's right end at x 64 to 68.
  handle = handle.subtracted(RoundRect(72, 36, 10, 20, 4));
  Fill(p, handle, pal::kMustard);
}

void Fish(QPainter& p, const QColor& badge) {
  // The tail is filled before the body, so the body's pointed rear at x 72 covers the tail root at
  // x 66.
  Fill(p, Poly({{66, 50}, {90, 30}, {86, 50}, {90, 70}}), W);
  QPainterPath body;
  body.moveTo(10, 50);
  body.cubicTo(24, 26, 56, 24, 72, 50);
  body.cubicTo(56, 76, 24, 74, 10, 50);
  Fill(p, body, W);
  Fill(p, Circle(28, 46, 4.5), Darker(badge, 20));
  p.save();
  p.setPen(Stroke(Lighter(badge, 25), 3.5));
  p.setBrush(Qt::NoBrush);
  // The gill line: with Qt's sixteenth-of-a-degree angles this draws the ellipse from -60 to +60
  // degrees, the side nearer the tail.
  p.drawArc(QRectF(30, 36, 16, 28), -60 * 16, 120 * 16);
  p.restore();
  Fill(p, Circle(60, 24, 4), Lighter(badge, 55));
  Fill(p, Circle(70, 14, 3), Lighter(badge, 55));
}

void ShieldLeaf(QPainter& p, const QColor& badge) {
  // The shield runs from the top point to the right shoulder, down a cubic to the bottom tip at
  // (50, 90) and back up a mirrored cubic; ShieldStar uses the same outline.
  QPainterPath shield;
  shield.moveTo(50, 10);
  shield.lineTo(84, 22);
  shield.cubicTo(84, 56, 70, 78, 50, 90);
  shield.cubicTo(30, 78, 16, 56, 16, 22);
  shield.closeSubpath();
  Fill(p, shield, W);
  QPainterPath leaf;
  leaf.moveTo(36, 66);
  // The leaf is two cubics between (36, 66) and the tip (66, 30), filled in the badge colour. The
  // white vein line is drawn over it.
  leaf.cubicTo(30, 44, 46, 30, 66, 30);
  leaf.cubicTo(68, 52, 56, 68, 36, 66);
  Fill(p, leaf, badge);
  Line(p, {38, 64}, {58, 40}, W, 3);
}

void TShirt(QPainter& p, const QColor& badge) {
  QPainterPath shirt;
  shirt.moveTo(36, 16);
  shirt.quadTo(50, 30, 64, 16);
  shirt.lineTo(88, 30);
  shirt.lineTo(78, 48);
  shirt.lineTo(70, 44);
  shirt.lineTo(70, 86);
  shirt.lineTo(30, 86);
  shirt.lineTo(30, 44);
  shirt.lineTo(22, 48);
  shirt.lineTo(12, 30);
  shirt.closeSubpath();
  Fill(p, shirt, W);
  QPen dash = Stroke(Lighter(badge, 20), 3);
  // Qt measures dash patterns in multiples of the pen width, so {2, 2} at width 3 gives 6-unit
  // dashes and 6-unit gaps for the stitch line.
  dash.setDashPattern({2.0, 2.0});
  p.save();
  p.setPen(dash);
  p.drawLine(QPointF(34, 78), QPointF(66, 78));
  p.restore();
  Fill(p, Circle(50, 52, 6), pal::kMustard);
}

void Vase(QPainter& p, const QColor& badge) {
  QPainterPath vase;
  // The neck is 36..64 wide at the rim and narrows to 40..60. The body then bulges out to x 20..80
  // at y 60 before closing at the base (50, 88). The band and the three dots are badge tints drawn
  // over it.
  vase.moveTo(36, 12);
  vase.lineTo(64, 12);
  vase.lineTo(60, 20);
  vase.cubicTo(58, 30, 82, 40, 80, 60);
  vase.cubicTo(78, 80, 64, 88, 50, 88);
  vase.cubicTo(36, 88, 22, 80, 20, 60);
  vase.cubicTo(18, 40, 42, 30, 40, 20);
  vase.closeSubpath();
  Fill(p, vase, W);
  Fill(p, RoundRect(24, 54, 52, 8, 2), Lighter(badge, 20));
  Fill(p, Circle(38, 70, 3.5), Lighter(badge, 40));
  Fill(p, Circle(50, 72, 3.5), Lighter(badge, 40));
  Fill(p, Circle(62, 70, 3.5), Lighter(badge, 40));
}

void BackArrow(QPainter& p, const QColor& badge) {
  p.save();
  // The shaft is a U-turn stroked 11 wide: straight from x 34 to 60 along y 38, round the right
  // side and back to x 44 along y 78. The head triangle drawn afterward points left to x 14 and
  // overlaps the shaft's start.
  p.setPen(Stroke(W, 11));
  p.setBrush(Qt::NoBrush);
  QPainterPath curve;
  curve.moveTo(34, 38);
  curve.lineTo(60, 38);
  curve.cubicTo(78, 38, 84, 50, 84, 58);
  curve.cubicTo(84, 68, 76, 78, 60, 78);
  curve.lineTo(44, 78);
  p.drawPath(curve);
  p.restore();
  Fill(p, Poly({{14, 38}, {38, 18}, {38, 58}}), W);
  (void)badge;
}

void Mortarboard(QPainter& p, const QColor& badge, double s = 1.0, double cx = 50, double cy = 50) {
  // Coordinates use the same P mapping as Scales. The cap body is filled first and the diamond
  // board over it. The tassel then runs from the board centre P(50, 40) to P(80, 50), hangs down
  // to y 70 and ends in a knot of radius 4*s.
  auto P = [&](double x, double y) { return QPointF(cx + (x - 50) * s, cy + (y - 50) * s); };
  QPainterPath cap;
  cap.moveTo(P(30, 50));
  cap.lineTo(P(30, 66));
  cap.quadTo(P(50, 78), P(70, 66));
  cap.lineTo(P(70, 50));
  cap.closeSubpath();
  Fill(p, cap, W);
  QPainterPath board;
  board.moveTo(P(50, 22));
  board.lineTo(P(92, 40));
  board.lineTo(P(50, 58));
  board.lineTo(P(8, 40));
  board.closeSubpath();
  Fill(p, board, W);
  Line(p, P(50, 40), P(80, 50), pal::kMustard, 3 * s);
  Line(p, P(80, 50), P(80, 70), pal::kMustard, 3 * s);
  Fill(p, Circle(P(80, 72).x(), P(80, 72).y(), 4 * s), pal::kMustard);
  (void)badge;
}

void SetSquare(QPainter& p, const QColor& badge) {
  // Cutting a smaller similar triangle from the large one gives the open set square. The pencil is
  // drawn in a frame at (64, 40) turned 45 degrees, with a cream tip below its mustard body.
  QPainterPath tri = Poly({{16, 84}, {16, 20}, {80, 84}});
  tri = tri.subtracted(Poly({{28, 72}, {28, 48}, {52, 72}}));
  Fill(p, tri, W);
  p.save();
  p.translate(64, 40);
  p.rotate(45);
  Fill(p, RoundRect(-6, -30, 12, 48, 2), pal::kMustard);
  Fill(p, Poly({{-6, 18}, {6, 18}, {0, 30}}), pal::kCream);
  p.restore();
  (void)badge;
}

void GearRuler(QPainter& p, const QColor& badge) {
  // The gear is placed off centre at (40, 44) with s 0.85, so its tooth tips reach 31.45 units
  // out. The ruler overlaps its lower right and gets five tick marks from x 54 to 86, 8 apart.
  Gear(p, badge, 40, 44, 0.85);
  Fill(p, RoundRect(48, 62, 42, 14, 2), pal::kMustard);
  for (int i = 0; i < 5; ++i) Line(p, {54.0 + i * 8, 62}, {54.0 + i * 8, 68}, Darker(pal::kMustard, 40), 2);
}

void InfoGlyph(QPainter& p, const QColor& badge) {
  // An 'i' sign: a dot, a stem, a serif on the left of the stem top and a foot bar.
  Fill(p, Circle(50, 24, 9), W);
  Fill(p, RoundRect(41, 40, 18, 42, 5), W);
  Fill(p, RoundRect(34, 40, 14, 8, 3), W);
  Fill(p, RoundRect(34, 76, 32, 8, 3), W);
  (void)badge;
}

void Books(QPainter& p, const QColor& badge) {
  // Three books stacked from the bottom up with 2-unit gaps between them; each gets one spine
  // line.
  Fill(p, RoundRect(14, 64, 72, 16, 3), W);
  Fill(p, RoundRect(20, 46, 62, 16, 3), pal::kMustard);
  Fill(p, RoundRect(16, 28, 66, 16, 3), Lighter(badge, 50));
  Line(p, {70, 68}, {70, 76}, badge, 3);
  Line(p, {28, 50}, {28, 58}, Darker(pal::kMustard, 35), 3);
  (void)badge;
}

void Steps(QPainter& p, const QColor& badge) {
  // A staircase polygon rising from left to right in three steps, with a mustard arrow made of a
  // shaft from (20, 54) toward (40, 30) and a triangular head near (46, 18).
  Fill(p, Poly({{14, 86}, {14, 66}, {34, 66}, {34, 48}, {54, 48}, {54, 30}, {86, 30}, {86, 86}}), W);
  Fill(p, Poly({{26, 40}, {46, 18}, {48, 34}}), pal::kMustard);
  Line(p, {20, 54}, {40, 30}, pal::kMustard, 5);
  (void)badge;
}

void Wrench(QPainter& p, const QColor& badge) {
  // A larger version of the wrench in WrenchScrewdriver. The cut from y -50 to -22 removes the top
  // of the head circle (centre -24, radius 18) and leaves a jaw 14 wide.
  p.save();
  p.translate(50, 50);
  p.rotate(-45);
  QPainterPath wrench = RoundRect(-7, -16, 14, 56, 7);
  wrench = wrench.united(Circle(0, -24, 18));
  wrench = wrench.subtracted(RoundRect(-7, -50, 14, 28, 2));
  Fill(p, wrench, W);
  p.restore();
  (void)badge;
}

void ArrowUp(QPainter& p, const QColor& badge) {
  // A single seven-point polygon: the head spans x 14 to 86 at y 48, and the shaft runs 38 to 62
  // down to y 88.
  Fill(p, Poly({{50, 10}, {86, 48}, {62, 48}, {62, 88}, {38, 88}, {38, 48}, {14, 48}}), W);
  (void)badge;
}

void Briefcase(QPainter& p, const QColor& badge) {
  // The handle is a ring made by subtracting the inner rectangle. The inner cut runs to y 39, past
  // the handle's bottom at 36, so the ring is open below, and the case body from y 30 covers its
  // lower part.
  QPainterPath handle = RoundRect(34, 16, 32, 20, 6).subtracted(RoundRect(41, 23, 18, 16, 3));
  Fill(p, handle, W);
  Fill(p, RoundRect(10, 30, 80, 54, 8), W);
  Fill(p, RoundRect(10, 50, 80, 6, 0), Lighter(badge, 30));
  Fill(p, RoundRect(43, 46, 14, 14, 3), pal::kMustard);
}

void CheckSheet(QPainter& p, const QColor& badge) {
  // Rows sit at y = 30, 50 and 70, each with a green check mark whose corner is at (36, y+6) and a
  // text line in a badge tint.
  Fill(p, RoundRect(18, 10, 64, 80, 8), W);
  for (int i = 0; i < 3; ++i) {
    double y = 30 + i * 20;
    Line(p, {30, y}, {36, y + 6}, pal::kLeaf, 6);
    Line(p, {36, y + 6}, {46, y - 6}, pal::kLeaf, 6);
    Line(p, {54, y}, {70, y}, Lighter(badge, 30), 5);
  }
}

void GearStar(QPainter& p, const QColor& badge) {
  Gear(p, badge, 44, 54, 0.9);
  // The star alternates an outer radius of 17 and an inner radius of 7 over ten points, 36 degrees
  // apart, starting straight up; y subtracts the sine because screen y grows downward. The first
  // point is (76, 7), and the second is about (71.9, 18.3), at 126 degrees and radius 7.
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    double r = (i % 2 == 0) ? 17 : 7;
    double a = M_PI / 2 + i * M_PI / 5;
    QPointF pt(76 + r * std::cos(a), 24 - r * std::sin(a));
    // The first point starts the path and the rest extend it; closeSubpath then joins the last
    // inner point back to the top.
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  Fill(p, star, pal::kMustard);
}

void PersonGlyph(QPainter& p, const QColor& badge) {
  Person(p, 50, 18, 1.25, W);
  (void)badge;
}

void CareHands(QPainter& p, const QColor& badge) {
  // The coral heart sits above the cupped hands. The hands are one closed path with fingertips at
  // x 10 and 90, curving down to a flat palm line at y 70 and a rounded base at y 86; the heart's
  // tip at y 52.6 stays clear of the palm.
  Fill(p, Heart(50, 34, 0.62), pal::kCoral);
  QPainterPath hands;
  hands.moveTo(10, 52);
  hands.cubicTo(14, 50, 20, 54, 24, 62);
  hands.lineTo(30, 70);
  hands.lineTo(70, 70);
  hands.lineTo(76, 62);
  hands.cubicTo(80, 54, 86, 50, 90, 52);
  hands.lineTo(84, 74);
  hands.cubicTo(80, 82, 74, 86, 66, 86);
  hands.lineTo(34, 86);
  hands.cubicTo(26, 86, 20, 82, 16, 74);
  hands.closeSubpath();
  Fill(p, hands, W);
  Line(p, {50, 72}, {50, 84}, Lighter(badge, 35), 3);
}

void ShieldStar(QPainter& p, const QColor& badge) {
  QPainterPath shield;
  // The star is built the same way as in GearStar, with radii 20 and 8.5 centred at (50, 48), so
  // its top point is at (50, 28).
  shield.moveTo(50, 10);
  shield.lineTo(84, 22);
  shield.cubicTo(84, 56, 70, 78, 50, 90);
  shield.cubicTo(30, 78, 16, 56, 16, 22);
  shield.closeSubpath();
  Fill(p, shield, W);
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    double r = (i % 2 == 0) ? 20 : 8.5;
    double a = M_PI / 2 + i * M_PI / 5;
    QPointF pt(50 + r * std::cos(a), 48 - r * std::sin(a));
    if (i == 0) star.moveTo(pt);
    else star.lineTo(pt);
  }
  star.closeSubpath();
  Fill(p, star, pal::kMustard);
  (void)badge;
}

void Ball(QPainter& p, const QColor& badge) {
  // The seams go over the orange disc: a cross through the centre and two arcs. The first arc
  // covers -70 to +70 degrees of an ellipse centred at x 19, bulging right to x 40; the second
  // covers 110 to 250 degrees of one centred at x 81, bulging left to x 60. The white ring (the
  // disc minus a radius-33 circle) is painted last, framing the ball and covering the seam ends.
  Fill(p, Circle(50, 50, 36), pal::kOrange);
  p.save();
  p.setPen(Stroke(Darker(pal::kOrange, 45), 4));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(50, 14), QPointF(50, 86));
  p.drawLine(QPointF(14, 50), QPointF(86, 50));
  p.drawArc(QRectF(-2, 22, 42, 56), -70 * 16, 140 * 16);
  p.drawArc(QRectF(60, 22, 42, 56), 110 * 16, 140 * 16);
  p.restore();
  Fill(p, Circle(50, 50, 36).subtracted(Circle(50, 50, 33)), W);
  (void)badge;
}

// Mathematics, physics and exact sciences: a pi sign with a small atom beside it.
void PiAtom(QPainter& p, const QColor& badge) {
  // The pi sign is a rounded top bar with two legs stroked 11 wide: the left leg curves out to the
  // lower left and the right leg ends in a hook at (66, 80).
  Fill(p, RoundRect(10, 34, 58, 11, 5.5), W);
  QPainterPath leftLeg;
  leftLeg.moveTo(24, 42);
  leftLeg.cubicTo(26, 60, 22, 74, 14, 84);
  p.save();
  p.setPen(Stroke(W, 11));
  p.setBrush(Qt::NoBrush);
  p.drawPath(leftLeg);
  QPainterPath rightLeg;
  rightLeg.moveTo(52, 42);
  rightLeg.lineTo(52, 74);
  rightLeg.cubicTo(52, 84, 60, 86, 66, 80);
  p.drawPath(rightLeg);
  p.restore();
  // The small atom repeats Atom's construction by hand at (74, 28), with orbit radii 19 and 7 and
  // a thinner mustard pen; its white nucleus is drawn after the orbits.
  p.save();
  p.setPen(Stroke(pal::kMustard, 4.5));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(74, 28);
    p.rotate(i * 60.0);
    p.drawEllipse(QPointF(0, 0), 19, 7);
    p.restore();
  }
  p.restore();
  Fill(p, Circle(74, 28, 4.5), W);
  (void)badge;
}

// Engineering, architecture and technology: a set square with a gear in its corner.
void SquareGear(QPainter& p, const QColor& badge) {
  // The hollow triangle gets four ruler ticks on its left edge, at y = 34, 46, 58 and 70. The gear
  // at (68, 32) with s 0.62 has a hole of radius 6.2, which the mustard disc of radius 6.5 drawn
  // afterward covers completely.
  QPainterPath tri = Poly({{12, 88}, {12, 24}, {76, 88}});
  tri = tri.subtracted(Poly({{24, 77}, {24, 52}, {49, 77}}));
  Fill(p, tri, W);
  for (int i = 0; i < 4; ++i) Line(p, {12, 34.0 + i * 12}, {19, 34.0 + i * 12}, badge, 3);
  Gear(p, badge, 68, 32, 0.62);
  Fill(p, Circle(68, 32, 6.5), pal::kMustard);
}

// Applied arts, crafts and creative trades: a paintbrush crossed with a mallet.
void BrushMallet(QPainter& p, const QColor& badge) {
  // mallet
  p.save();
  // Both tools pivot on the box centre, the mallet turned -40 degrees and the brush +40. Each is
  // laid out vertically around the origin, and the brush is drawn second so it crosses over the
  // mallet.
  p.translate(50, 50);
  p.rotate(-40);
  Fill(p, RoundRect(-5, -18, 10, 60, 5), pal::kMustard);
  Fill(p, RoundRect(-20, -40, 40, 24, 6), W);
  Fill(p, RoundRect(-20, -30, 40, 4, 0), Lighter(badge, 35));
  p.restore();
  // paintbrush
  p.save();
  p.translate(50, 50);
  p.rotate(40);
  Fill(p, RoundRect(-5, -4, 10, 46, 5), W);
  Fill(p, RoundRect(-7, -18, 14, 16, 2), Lighter(badge, 55));
  // The ferrule comes before the bristle tip, so the coral tip runs from y -18 up to its point at
  // -46, above the ferrule.
  QPainterPath tip;
  tip.moveTo(-7, -18);
  tip.cubicTo(-8, -30, -3, -40, 0, -46);
  tip.cubicTo(3, -40, 8, -30, 7, -18);
  tip.closeSubpath();
  Fill(p, tip, pal::kCoral);
  p.restore();
}

QPainterPath MaskShape() {
  // Returns a mask outline centred near the origin, from the brow curve at y -24 to the chin at y
  // 28. Each caller positions it with its own translate and rotate.
  QPainterPath m;
  m.moveTo(-22, -24);
  m.cubicTo(-8, -18, 8, -18, 22, -24);
  m.cubicTo(26, 2, 16, 26, 0, 28);
  m.cubicTo(-16, 26, -26, 2, -22, -24);
  m.closeSubpath();
  return m;
}

// Music, dance and theatre: the two theatre masks, laughing and crying.
void Masks(QPainter& p, const QColor& badge) {
  // The back mask, translated to (64, 44) and tilted 14 degrees, is drawn first, so the front mask
  // at (38, 56), tilted -14, overlaps it. Each mask's eyes and mouth use a darker shade of its own
  // fill colour.
  const QColor cut = Darker(badge, 25);
  // the crying mask behind, to the right
  p.save();
  p.translate(64, 44);
  p.rotate(14);
  Fill(p, MaskShape(), pal::kMustard);
  const QColor cutBack = Darker(pal::kMustard, 50);
  Fill(p, Ellipse(-10, -8, 6, 3.5), cutBack);
  Fill(p, Ellipse(10, -8, 6, 3.5), cutBack);
  // The pen set here lives inside this save block and is dropped by the next restore. The arc from
  // 20 to 160 degrees is the top of its ellipse, which gives a downturned mouth.
  p.setPen(Stroke(cutBack, 4.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-10, 8, 20, 14), 20 * 16, 140 * 16);
  p.restore();
  // the laughing mask in front, to the left
  p.save();
  p.translate(38, 56);
  p.rotate(-14);
  Fill(p, MaskShape().united(Circle(0, 0, 0.1)), W);
  Fill(p, Ellipse(-10, -8, 6, 3.5), cut);
  Fill(p, Ellipse(10, -8, 6, 3.5), cut);
  // The laughing mouth is a filled crescent: the first quad is the flat upper lip, and the second
  // dips to control y 24 and returns to the corner.
  QPainterPath mouth;
  mouth.moveTo(-11, 6);
  mouth.quadTo(0, 10, 11, 6);
  mouth.quadTo(0, 24, -11, 6);
  Fill(p, mouth, cut);
  p.restore();
}

// Languages, literature and translation: an open book with a speech bubble over it.
void BookBubble(QPainter& p, const QColor& badge) {
  // Both pages start at the spine top (50, 52) and end at the spine foot (50, 92), with outer
  // edges at x 8 and 92. The right page is a light badge tint so the two pages read as separate,
  // and each page gets three text lines at y 60, 69 and 78.
  QPainterPath left;
  left.moveTo(50, 52);
  left.cubicTo(38, 44, 22, 44, 8, 48);
  left.lineTo(8, 88);
  left.cubicTo(22, 84, 38, 84, 50, 92);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(50, 52);
  right.cubicTo(62, 44, 78, 44, 92, 48);
  right.lineTo(92, 88);
  right.cubicTo(78, 84, 62, 84, 50, 92);
  right.closeSubpath();
  Fill(p, left, W);
  Fill(p, right, Lighter(badge, 75));
  for (int i = 0; i < 3; ++i) {
    const double y = 60 + i * 9;
    Line(p, {16, y}, {42, y + 1}, Lighter(badge, 25), 3.5);
    Line(p, {58, y + 1}, {84, y}, Lighter(badge, 25), 3.5);
  }
  // The bubble's tail polygon overlaps the rounded body at y 32 and points down-left to (38, 44).
  // The three dots at x 42, 52 and 62 sit on the body's centre line, y 21.
  QPainterPath bubble = RoundRect(30, 6, 44, 30, 9).united(Poly({{40, 32}, {52, 32}, {38, 44}}));
  Fill(p, bubble, pal::kMustard);
  const QColor dot = Darker(pal::kMustard, 45);
  for (int i = 0; i < 3; ++i) Fill(p, Circle(42 + i * 10, 21, 3.5), dot);
}

// Cooking, hospitality, hairdressing and beauty: a chef's hat with scissors.
void HatScissors(QPainter& p, const QColor& badge) {
  // Painter calls apply to points in reverse order: a ChefHat point (x, y) is shifted by (6, 4),
  // scaled by 0.8, then shifted by (-10, -8). The hat's centre (50, 50) therefore lands at (34.8,
  // 35.2), in the upper left.
  p.save();
  p.translate(-10, -8);
  p.scale(0.8, 0.8);
  p.translate(6, 4);
  ChefHat(p, badge);
  p.restore();
  p.save();
  // The scissors are drawn about their own design centre (50, 50), shrunk to 0.62, turned -30
  // degrees and placed at (68, 64) in the lower right. They are a bolder mustard variant of
  // Scissors with pen width 10, and save/restore keeps the pen and transform local.
  p.translate(68, 64);
  p.rotate(-30);
  p.scale(0.62, 0.62);
  p.translate(-50, -50);
  Fill(p, Poly({{40, 58}, {48, 58}, {68, 8}, {62, 6}}), pal::kMustard);
  Fill(p, Poly({{52, 58}, {60, 58}, {38, 6}, {32, 8}}), pal::kMustard);
  p.setPen(Stroke(pal::kMustard, 10));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(34, 74), 12, 12);
  p.drawEllipse(QPointF(66, 74), 12, 12);
  p.drawLine(QPointF(42, 64), QPointF(46, 56));
  p.drawLine(QPointF(58, 64), QPointF(54, 56));
  p.restore();
}

// ---------------------------------------------------------------- badges

struct IconDef {
  // Label stored in the icon set alongside the rendered frame.
  const char* meaning;
  // Badge background colour; it is also passed to the glyph, which may use it for tints.
  QColor badge;
  // Draws the figure on top of the badge in the 100-unit design box.
  Glyph glyph;
};

// A rounded square badge in the icon's colour with the glyph inset a little.
QImage SquareBadge(int size, const IconDef& icon) {
  // Render is called with the pixel size and a 100 by 100 design box. The badge is a rounded
  // square with corner radius 22, and the second fill intersects a bottom strip from y 86 with
  // that same square so the darker band follows the corners. The glyph is then scaled by 0.84
  // about the centre, mapping design 0..100 to 8..92, which leaves an 8-unit margin.
  return Render(size, size, 100, 100, [&](QPainter& p) {
    Fill(p, RoundRect(0, 0, 100, 100, 22), icon.badge);
    Fill(p, RoundRect(0, 86, 100, 14, 0).intersected(RoundRect(0, 0, 100, 100, 22)), Darker(icon.badge, 10));
    p.translate(50, 50);
    p.scale(0.84, 0.84);
    p.translate(-50, -50);
    icon.glyph(p, icon.badge);
  });
}

QImage RoundBadge(int size, const IconDef& icon) {
  // The badge disc fills the whole box. Subtracting a copy moved up by 4 leaves a crescent along
  // the bottom edge, 4 units thick at its lowest point, which is painted darker. The glyph is
  // shrunk more than in SquareBadge, by 0.72, to 14..86, so it stays inside the circle.
  return Render(size, size, 100, 100, [&](QPainter& p) {
    Fill(p, Circle(50, 50, 50), icon.badge);
    Fill(p, Circle(50, 50, 50).subtracted(Circle(50, 46, 50)), Darker(icon.badge, 12));
    p.translate(50, 50);
    p.scale(0.72, 0.72);
    p.translate(-50, -50);
    icon.glyph(p, icon.badge);
  });
}

IconSet MakeSet(const QString& heading, const std::vector<IconDef>& defs,
                const std::function<QImage(const IconDef&)>& render) {
  // Calls render once per definition in list order and appends the label and the image together,
  // so meanings[i] and frames[i] describe the same icon. An empty list yields a set holding only
  // the heading.
  IconSet set;
  set.meaningHeading = heading;
  for (const IconDef& d : defs) {
    set.meanings.push_back(QString::fromUtf8(d.meaning));
    set.frames.push_back(render(d));
  }
  return set;
}

}  // namespace

IconSet MainIcons(int size) {
  // The order of this list fixes each icon's index in the returned set. Gear, Column and Scales
  // take extra defaulted parameters, and default arguments are not part of a function's type, so
  // these three are wrapped in lambdas that fit the two-argument Glyph signature; two-argument
  // glyphs are passed directly.
  const std::vector<IconDef> defs = {
      {"family 10 Fabricación Mecánica (gear); GM area 1; phrase 10", QColor(0x4F, 0x6D, 0x8F), [](QPainter& p, const QColor& c) { Gear(p, c); }},
      {"family 3 Agraria (sprout); itinerary group 1; GM area 2; phrase 6", QColor(0x4C, 0xA6, 0x4F), Sprout},
      {"family 2 Administración y Gestión (clipboard); GM area 3; phrase 0", QColor(0x3F, 0x5A, 0xA8), Clipboard},
      {"family 6 Comercio y Marketing (shopping cart); GM area 4; phrase 9", QColor(0xF0, 0x8A, 0x24), Cart},
      {"technology, computing and electricity (microchip); GM area 5", QColor(0x1F, 0x8A, 0x8A), Chip},
      {"care and services to people (hands holding a heart); certificates group 6; phrase 11", QColor(0x2A, 0xA1, 0x98), CareHands},
      {"mathematics, physics and exact sciences (pi and atom); itinerary group 3; phrase 15", QColor(0x4A, 0x4F, 0xB5), PiAtom},
      {"family 15 Industrias Extractivas (pickaxe)", QColor(0x9A, 0x6A, 0x3A), Pickaxe},
      {"family 25 Transporte y Mantenimiento de Vehículos (car); GM area 9; phrase 19", QColor(0xE5, 0x53, 0x3D), Car},
      {"family 5 Artes y Artesanías (palette); GM area code 0; phrase 2", QColor(0xD9, 0x46, 0x7A), Palette},
      {"search by place (map and pin): GM skip entry, FP Básica group 9", QColor(0x2B, 0x7B, 0xB9), MapPin},
      {"protection, safety and justice (shield and star); phrase 12", QColor(0x34, 0x46, 0x6E), ShieldStar},
      {"family 16 Informática y Comunicaciones (laptop); phrase 14", QColor(0x2F, 0x4A, 0x7A), Laptop},
      {"health sciences (heart and pulse); itinerary group 4; phrase 13", QColor(0xE2, 0x4B, 0x5B), HeartPulse},
      {"family 23 Servicios Socioculturales y a la Comunidad (people); itinerary group 10; phrase 5", QColor(0xEE, 0x7A, 0x3B), People},
      {"music, dance and theatre (theatre masks); phrase 8", QColor(0xA8, 0x3A, 0x5E), Masks},
      {"family 21 Sanidad (stethoscope); GM area 7", QColor(0x1F, 0xA3, 0x8A), Stethoscope},
      {"communication, information and tourism (megaphone); itinerary group 7; phrase 3", QColor(0xC2, 0x41, 0x7F), Megaphone},
      {"family 11 Hostelería y Turismo (chef's hat); phrase 7", QColor(0xE8, 0x89, 0x3A), ChefHat},
      {"family 14 Industrias Alimentarias (loaf of bread)", QColor(0xC9, 0x8A, 0x2E), Bread},
      {"sport and coaching (ball); phrase 1", QColor(0x2E, 0x8B, 0x6E), Ball},
      {"family 20 Química (flask); GM area 8; phrase 4", QColor(0x8A, 0x4F, 0xC4), Flask},
      {"applied arts, crafts and creative trades (paintbrush and mallet); itinerary group 13", QColor(0xB5, 0x65, 0x2D), BrushMallet},
      {"languages, literature and translation (open book and speech bubble); itinerary group 8; phrase 16", QColor(0x1F, 0x9B, 0xB5), BookBubble},
      {"history, geography, philosophy and art (column); itinerary group 9", QColor(0x8C, 0x7A, 0x62), [](QPainter& p, const QColor& c) { Column(p, c); }},
      {"economics and business (rising bar chart); itinerary group 5", QColor(0x3B, 0x9C, 0x5A), BarChart},
      {"music, dance and performing arts (notes); itinerary group 12", QColor(0x6D, 0x4B, 0xC0), MusicNotes},
      {"fine arts, design and image (pen nib); itinerary group 11", QColor(0xD1, 0x4B, 0x8F), PenNib},
      {"family 7 Edificación y Obra Civil (crane)", QColor(0xE0, 0x9A, 0x16), Crane},
      {"law, politics and social sciences (scales); itinerary group 6", QColor(0x5A, 0x4A, 0x8A), [](QPainter& p, const QColor& c) { Scales(p, c); }},
      {"engineering, architecture and technology (set square and gear); itinerary group 2", QColor(0x2F, 0x6F, 0xB0), SquareGear},
      {"family 1 Actividades Físicas y Deportivas (runner)", QColor(0xF2, 0x6B, 0x2E), Runner},
      {"family 4 Artes Gráficas (printer)", QColor(0x2C, 0x7F, 0xB8), Printer},
      {"family 8 Electricidad y Electrónica (lightning bolt)", QColor(0x37, 0x47, 0x4F), Bolt},
      {"family 9 Energía y Agua (wind turbine and drop)", QColor(0x2E, 0x9C, 0xCA), Turbine},
      {"family 17 Instalación y Mantenimiento (wrench and screwdriver); phrase 17", QColor(0x5B, 0x70, 0x83), WrenchScrewdriver},
      {"family 13 Imagen y Sonido (clapperboard)", QColor(0x3A, 0x3F, 0x4A), Clapperboard},
      {"family 12 Imagen Personal (scissors); phrase 18", QColor(0xE0, 0x57, 0x8A), Scissors},
      {"family 18 Madera, Mueble y Corcho (saw)", QColor(0x8D, 0x5A, 0x2B), Saw},
      {"family 19 Marítimo-Pesquera (fish)", QColor(0x1D, 0x6F, 0xA5), Fish},
      {"family 22 Seguridad y Medio Ambiente (shield and leaf)", QColor(0x2F, 0x8F, 0x4E), ShieldLeaf},
      {"family 24 Textil, Confección y Piel (T-shirt)", QColor(0xB0, 0x48, 0x9E), TShirt},
      {"family 26 Vidrio y Cerámica (vase)", QColor(0xC8, 0x62, 0x3A), Vase},
      {"back (the 'back' row of the family lists)", QColor(0x6B, 0x77, 0x85), BackArrow},
      {"cooking, hospitality, hairdressing and beauty (chef's hat and scissors); GM area 6", QColor(0xD9, 0x6A, 0x3B), HatScissors},
  };
  // size is captured by value, and every icon in this set gets a square badge.
  return MakeSet(QStringLiteral("meaning"), defs, [size](const IconDef& d) { return SquareBadge(size, d); });
}

IconSet BranchIcons(int size) {
  // These seven icons use round badges. Column, Scales, Mortarboard and Atom go through lambdas
  // for the same reason as in MainIcons.
  const std::vector<IconDef> defs = {
      {"branch 1 Artes y Humanidades (column)", QColor(0x8C, 0x5B, 0xB5), [](QPainter& p, const QColor& c) { Column(p, c); }},
      {"branch 3 Ciencias Sociales y Jurídicas (scales)", QColor(0xE0, 0x7A, 0x2E), [](QPainter& p, const QColor& c) { Scales(p, c); }},
      {"branch 5 Ciencias de la Salud (heart and pulse)", QColor(0x1F, 0xA3, 0x8A), HeartPulse},
      {"all degrees (mortarboard)", QColor(0x22, 0x33, 0x5B), [](QPainter& p, const QColor& c) { Mortarboard(p, c); }},
      {"branch 4 Ingeniería y Arquitectura (gear and ruler)", QColor(0x2B, 0x7B, 0xB9), GearRuler},
      {"branch 2 Ciencias (atom)", QColor(0x4C, 0xA6, 0x4F), [](QPainter& p, const QColor& c) { Atom(p, c); }},
      {"neutral row of the statistics charts (person)", QColor(0x8A, 0x96, 0xA3), PersonGlyph},
  };
  return MakeSet(QStringLiteral("meaning"), defs, [size](const IconDef& d) { return RoundBadge(size, d); });
}

IconSet DegreeListIcons() {
  IconSet set;
  set.meaningHeading = QStringLiteral("meaning");
  // add appends a meaning and a frame together on each call, so the calls below fix the index
  // order. Render gets a 16 by 16 output and a 16 by 16 design box, so the coordinates here match
  // the output size.
  auto add = [&](const char* meaning, const std::function<void(QPainter&)>& draw) {
    set.meanings.push_back(QString::fromUtf8(meaning));
    set.frames.push_back(Render(16, 16, 16, 16, draw));
  };
  const QColor folder = pal::kMustard;
  // The open folder: the tab and the back panel in a darker mustard, then a front flap over them,
  // slanted to reach x 15.5 at the top and 13.5 at the bottom.
  add("selected heading node (open folder)", [&](QPainter& p) {
    Fill(p, RoundRect(1, 3, 6, 3, 1), Darker(folder, 15));
    Fill(p, RoundRect(1, 4, 13, 9, 1.5), Darker(folder, 15));
    Fill(p, Poly({{3, 7}, {15.5, 7}, {13.5, 13}, {1, 13}}), folder);
  });
  add("degree node (mortarboard)", [&](QPainter& p) {
    Fill(p, Poly({{8, 2.5}, {15.5, 6}, {8, 9.5}, {0.5, 6}}), pal::kNavy);
    Fill(p, Poly({{4, 8}, {12, 8}, {12, 11.5}, {8, 13.5}, {4, 11.5}}), pal::kNavy);
    Line(p, {13.5, 7}, {13.5, 11}, pal::kMustard, 1.2);
  });
  add("selected degree node (arrow)", [&](QPainter& p) {
    Fill(p, Circle(8, 8, 7.5), pal::kCoral);
    Fill(p, Poly({{6, 4.5}, {11, 8}, {6, 11.5}}), pal::kWhite);
  });
  add("bullet of list rows", [&](QPainter& p) {
    Fill(p, RoundRect(3, 3, 10, 10, 3), pal::kTeal);
    Fill(p, Poly({{6.5, 5.5}, {10, 8}, {6.5, 10.5}}), pal::kWhite);
  });
  // The closed folder shares the open folder's tab, with a single full-colour body from y 4.5.
  add("heading node (folder)", [&](QPainter& p) {
    Fill(p, RoundRect(1, 3, 6, 3, 1), Darker(folder, 15));
    Fill(p, RoundRect(1, 4.5, 14, 9, 1.5), folder);
  });
  add("place rows (map pin)", [&](QPainter& p) {
    // The same pin construction as MapPin at 16-pixel scale: a head of radius 5 with a hole of
    // radius 2, and a tail down to y 15.
    QPainterPath pin = Circle(8, 6, 5).united(Poly({{3.6, 8}, {12.4, 8}, {8, 15}}));
    pin = pin.subtracted(Circle(8, 6, 2));
    Fill(p, pin, pal::kCoral);
  });
  return set;
}

IconSet LomceButtons(int size) {
  // Square badges like MainIcons, listed under a different heading; several glyphs and colours are
  // shared with the other sets.
  const std::vector<IconDef> defs = {
      {"subjects of an ESO year (books): BitESO1-4", QColor(0x3F, 0x5A, 0xA8), Books},
      {"notes (information)", QColor(0x2B, 0x7B, 0xB9), InfoGlyph},
      {"learning-improvement programmes (steps): BitMej1-2", QColor(0x2E, 0x8B, 0x6E), Steps},
      {"FP Básica (wrench): BitBas1-5", QColor(0x5B, 0x70, 0x83), Wrench},
      {"path onwards (arrow up): BitFleESO1-2, BitFleFP, BitFleGM, BitFleSel", QColor(0xEE, 0x5D, 0x4F), ArrowUp},
      {"leaving studies for work (briefcase): BitFleDejar", QColor(0x8D, 0x5A, 0x2B), Briefcase},
      {"final evaluation (checked sheet): BitEva1-2", QColor(0x4C, 0xA6, 0x4F), CheckSheet},
      {"FP Grado Medio (gear): BitGM1-2", QColor(0x4F, 0x6D, 0x8F), [](QPainter& p, const QColor& c) { Gear(p, c); }},
      {"FP Grado Superior (gear and star): BitGS", QColor(0x22, 0x33, 0x5B), GearStar},
      {"arts (palette): BitArt1-3", QColor(0xD9, 0x46, 0x7A), Palette},
      {"humanities (column): BitHu1-3", QColor(0x8C, 0x5B, 0xB5), [](QPainter& p, const QColor& c) { Column(p, c); }},
      {"social sciences (scales): BitSoc1-3", QColor(0xE0, 0x7A, 0x2E), [](QPainter& p, const QColor& c) { Scales(p, c); }},
      {"engineering and architecture (set square): BitIng1-3", QColor(0x2B, 0x7B, 0xB9), SetSquare},
      {"health sciences (heart and pulse): BitSal1-3", QColor(0x1F, 0xA3, 0x8A), HeartPulse},
      {"sciences (atom): BitCie1-3", QColor(0x4C, 0xA6, 0x4F), [](QPainter& p, const QColor& c) { Atom(p, c); }},
  };
  return MakeSet(QStringLiteral("kind and buttons"), defs, [size](const IconDef& d) { return SquareBadge(size, d); });
}

QImage LomceArrow(bool right) {
  return Render(40, 32, 40, 32, [right](QPainter& p) {
    // For a left arrow the painter mirrors the 40-unit width: translating by 40 and then scaling x
    // by -1 maps x to 40 - x, so the tip at x 33 lands at 7. The rounded background is symmetric
    // and looks the same either way.
    if (!right) {
      p.translate(40, 0);
      p.scale(-1, 1);
    }
    Fill(p, RoundRect(0, 0, 40, 32, 8), pal::kNavy);
    Fill(p, Poly({{8, 12}, {20, 12}, {20, 5}, {33, 16}, {20, 27}, {20, 20}, {8, 20}}), pal::kMustard);
  });
}

QImage BackGlyph() {
  return Render(24, 24, 100, 100, [](QPainter& p) {
    // A navy disc with BackArrow scaled by 0.7 about the centre, so the arrow spans 15..85. The
    // navy passed as the badge colour is not used by BackArrow.
    Fill(p, Circle(50, 50, 50), pal::kNavy);
    p.translate(50, 50);
    p.scale(0.7, 0.7);
    p.translate(-50, -50);
    BackArrow(p, pal::kNavy);
  });
}

QImage WallStrip() {
  return Render(400, 20, 400, 20, [](QPainter& p) {
    // Two courses of bricks, each cell 40 by 10 with its brick inset by 1, leaving 2-unit joints
    // where the lighter background shows through.
    const QColor brick = QColor(0xC8, 0x62, 0x3A);
    Fill(p, RoundRect(0, 0, 400, 20, 0), Lighter(brick, 55));
    for (int row = 0; row < 2; ++row) {
      // The second course starts 20 to the left, half a brick, so the joints are staggered. Its
      // first brick lies partly outside the image, and the row holds 11 bricks to the first row's
      // 10.
      double offset = row == 0 ? 0 : -20;
      for (double x = offset; x < 400; x += 40) {
        // Every third brick is darker, chosen by x/40 plus the row, truncated. In row 0, x = 0
        // gives 0 (dark) and x = 40 gives 1. In row 1, x = -20 gives 0.5, truncated to 0 (dark),
        // and x = 100 gives 3.5, truncated to 3 (dark).
        QColor c = (static_cast<int>(x / 40 + row) % 3 == 0) ? Darker(brick, 8) : brick;
        Fill(p, RoundRect(x + 1, row * 10 + 1, 38, 8, 1.5), c);
      }
    }
  });
}

QImage AssistantArrow() {
  // The first polygon is the arrow shifted by (2, 2) in a darker coral and is drawn first as a
  // drop shadow. The arrow itself follows, then a light highlight bar on its shaft.
  return Render(64, 40, 64, 40, [](QPainter& p) {
    Fill(p, Poly({{4, 14}, {36, 14}, {36, 4}, {60, 20}, {36, 36}, {36, 26}, {4, 26}}), Darker(pal::kCoral, 25));
    Fill(p, Poly({{2, 12}, {34, 12}, {34, 2}, {58, 18}, {34, 34}, {34, 24}, {2, 24}}), pal::kCoral);
    Fill(p, RoundRect(6, 16, 24, 4, 2), Lighter(pal::kCoral, 35));
  });
}

}  // namespace art
