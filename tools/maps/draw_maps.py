#!/usr/bin/env python3
"""Draws the three clickable map pictures and their region grid file.

  mapa       281 x 196  the 19 communities (region = community number, 1..19)
  mapac      281 x 220  the 41 comarcas of Catalonia (region numbers of places.COMARCAS)
  mapam      281 x 220  the 28 regions of the Community of Madrid (places.MADRID_REGIONS)
  mapa@2x, mapac@2x, mapam@2x
             the same maps at twice the size (562 wide) for enlarged displays: the same
             projections with every coordinate doubled, filled at the finer pixels, borders two
             pixels wide so they keep the weight of the single-size ones; the same colours. Their
             regions differ from the grid only along borders (checked); clicks always go through
             the single-size grid
  puntos3    the region of every pixel of the three pictures: for each pixel column x = 1..281,
             636 little-endian 32-bit integers (196 for "mapa", 220 for "mapac", 220 for
             "mapam"); value (x, y) is the region of the pixel in column x, row y, both counted
             from 1 at the picture's top-left corner; 0 = sea or outside

Regions are filled without anti-aliasing: a pixel belongs to the region whose outline contains
its centre, so the grid is exactly the pictures' regions. Borders are drawn over the fill, one
pixel wide, and keep their pixel's region in the grid.

Input: the boundary files in ../shared/geodata (IGN via es-atlas, CC BY 4.0; comarca
assignment by Idescat, CC BY 4.0). Output: data/root/{mapa,mapac,mapam,puntos3} and the
double-size data/root/{mapa,mapac,mapam}@2x (24-bit uncompressed BMP pictures, bottom-up, named
without extension) and PNG previews (the maps and "mapa" with its 19 star markers) in the folder
given by --preview (default /tmp/caminal_maps). Reruns give the same bytes. Standard library
only.

  draw_maps.py [--geodata DIR] [--out DIR] [--preview DIR]
  draw_maps.py --fit      search the projection of "mapa" that centres the fixed stars best
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from places import COMARCAS, COMMUNITIES, MADRID_REGIONS, MOIANES_FOLD  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
WIDTH = 281
HEIGHTS = {"mapa": 196, "mapac": 220, "mapam": 220}

# ------------------------------------------------------------------------------------ colours
SEA = (190, 222, 240)
OTHER_LAND = (232, 229, 219)      # land outside the map's regions (other countries, provinces)
BORDER = (96, 96, 110)
COAST = (70, 110, 150)
INSET_FRAME = (120, 120, 140)
# soft atlas fills; neighbouring regions get different ones
PALETTE = [
    (246, 214, 160), (199, 228, 170), (247, 190, 180), (203, 205, 238), (250, 238, 160),
    (178, 222, 214), (236, 200, 226), (222, 210, 180), (190, 214, 240), (232, 232, 190),
]
STAR_FILL = (255, 214, 0)
STAR_EDGE = (150, 30, 30)

# -------------------------------------------------------------------- "mapa" projection
# x = X0 + SX * lon, y = Y0 - SY * lat (pixel units; pixel (i, j) covers [i, i+1) x [j, j+1)).
# Equal steps of longitude and latitude (plate carrée), the projection that the fixed star
# positions imply: with it every star of the mainland and the Balearic Islands lies at least two
# pixels inside its community (found with --fit; Mallorca carries the Balearic star).
MAPA_PROJ = (173.0, 16.04, 759.0, 16.57)   # X0, SX, Y0, SY
# The Canaries: an inset at 0.9 of the scale (so that its box clears the coast of Murcia),
# translated so that the star of community 5 falls on Gran Canaria, inside a framed box of sea.
CANARY_SCALE = 0.9
CANARY_ANCHOR = (-15.60, 27.96)           # a point inside Gran Canaria, drawn at the star
CANARY_PADDING = 3
# Ceuta and Melilla: discs of this radius around their star centres.
DISC_RADIUS = 4.5

# Coarse outlines of the neighbouring countries (background only, never regions): the coast of
# Portugal and of France closed through Spain, which is drawn over them.
PORTUGAL = [(-8.87, 41.87), (-8.80, 41.55), (-8.66, 41.15), (-8.75, 40.65), (-8.90, 40.15),
            (-9.05, 39.75), (-9.38, 39.36), (-9.35, 39.00), (-9.49, 38.71), (-9.10, 38.65),
            (-9.22, 38.42), (-8.88, 38.35), (-8.80, 37.95), (-8.80, 37.45), (-8.99, 37.02),
            (-8.60, 37.10), (-7.95, 37.00), (-7.40, 37.17), (-6.0, 37.5), (-6.0, 42.0),
            (-8.2, 42.2)]
FRANCE = [(-1.79, 43.37), (-1.60, 43.42), (-1.45, 43.60), (-1.25, 44.60), (-1.20, 46.0),
          (4.5, 46.0), (4.5, 43.50), (4.00, 43.55), (3.50, 43.28), (3.10, 43.05), (3.04, 42.80),
          (3.05, 42.55), (3.17, 42.44), (1.0, 42.0), (-1.5, 42.8)]
NORTH_AFRICA = [(-7.0, 33.0), (-6.6, 34.3), (-6.15, 35.2), (-6.03, 35.47), (-5.92, 35.79),
                (-5.55, 35.85), (-5.36, 35.87), (-5.32, 35.68), (-5.27, 35.60), (-5.10, 35.45),
                (-4.67, 35.21), (-3.93, 35.25), (-3.40, 35.20), (-2.97, 35.44), (-2.93, 35.17),
                (-2.20, 35.09), (-1.86, 35.10), (-1.30, 35.30), (-0.64, 35.70), (-0.30, 35.86),
                (0.09, 35.93), (1.30, 36.51), (2.00, 36.60), (3.05, 36.78), (4.00, 36.90),
                (5.00, 36.70), (7.00, 37.00), (7.00, 33.00)]


# ---------------------------------------------------------------------------------- geometry
def load(geodata, name):
    with open(os.path.join(geodata, name + ".geojson"), encoding="utf-8") as f:
        return json.load(f)["features"]


def rings_of(geometry):
    """All rings (outer and holes) of a Polygon or MultiPolygon, as lists of (lon, lat)."""
    if geometry["type"] == "Polygon":
        return [list(map(tuple, r)) for r in geometry["coordinates"]]
    return [list(map(tuple, r)) for poly in geometry["coordinates"] for r in poly]


def fill_rings(paint, rings, value, height):
    """Even-odd scanline fill of projected rings: a pixel gets `value` when its centre lies
    inside. Rings are lists of (x, y) in pixel units."""
    edges = []
    for ring in rings:
        n = len(ring)
        for i in range(n):
            x1, y1 = ring[i]
            x2, y2 = ring[(i + 1) % n]
            if y1 != y2:
                edges.append((x1, y1, x2, y2))
    if not edges:
        return
    ymin = max(0, int(math.floor(min(min(e[1], e[3]) for e in edges))))
    ymax = min(height - 1, int(math.ceil(max(max(e[1], e[3]) for e in edges))))
    for j in range(ymin, ymax + 1):
        yc = j + 0.5
        xs = []
        for x1, y1, x2, y2 in edges:
            if (y1 <= yc < y2) or (y2 <= yc < y1):
                xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        row = paint[j]
        for k in range(0, len(xs) - 1, 2):
            # pixels whose centre i + 0.5 lies in [xa, xb)
            i0 = max(0, int(math.ceil(xs[k] - 0.5)))
            i1 = min(len(row) - 1, int(math.ceil(xs[k + 1] - 0.5)) - 1)
            for i in range(i0, i1 + 1):
                row[i] = value


def fill_disc(paint, cx, cy, r, value, height):
    for j in range(height):
        for i in range(len(paint[j])):
            if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                paint[j][i] = value


def blank(height, value, scale=1):
    return [[value] * (WIDTH * scale) for _ in range(height * scale)]


def scaled(f, scale):
    """The projection f with its pixel coordinates multiplied by `scale`."""
    if scale == 1:
        return f
    return lambda lon, lat: tuple(scale * v for v in f(lon, lat))


# ----------------------------------------------------------------------------- projections
def mapa_project(proj):
    x0, sx, y0, sy = proj
    return lambda lon, lat: (x0 + sx * lon, y0 - sy * lat)


def canary_project(proj, star):
    _, sx, _, sy = proj
    ax, ay = CANARY_ANCHOR
    k = CANARY_SCALE
    return lambda lon, lat: (star[0] + k * sx * (lon - ax), star[1] - k * sy * (lat - ay))


def fit_box(rings, height, margin=7):
    """Equirectangular projection (longitudes shrunk by the cosine of the middle latitude) that
    fits the rings into WIDTH x height with a margin, centred."""
    lons = [p[0] for r in rings for p in r]
    lats = [p[1] for r in rings for p in r]
    lat0 = (min(lats) + max(lats)) / 2
    k = math.cos(math.radians(lat0))
    w = (max(lons) - min(lons)) * k
    h = max(lats) - min(lats)
    s = min((WIDTH - 2 * margin) / w, (height - 2 * margin) / h)
    ox = (WIDTH - w * s) / 2
    oy = (height - h * s) / 2
    lon0, lat1 = min(lons), max(lats)
    return lambda lon, lat: (ox + (lon - lon0) * k * s, oy + (lat1 - lat) * s)


def project_rings(rings, f):
    return [[f(lon, lat) for lon, lat in r] for r in rings]


# ----------------------------------------------------------------------------------- maps
# paint values: 0 sea, -1 other land, -2 inset frame, r > 0 region r


def draw_mapa(geodata, proj=MAPA_PROJ, scale=1):
    h = HEIGHTS["mapa"] * scale
    paint = blank(HEIGHTS["mapa"], 0, scale)
    f = scaled(mapa_project(proj), scale)
    for outline in (PORTUGAL, FRANCE, NORTH_AFRICA):
        fill_rings(paint, [[f(*p) for p in outline]], -1, h)
    by_ine = {ft["properties"]["ine"]: ft for ft in load(geodata, "communities")}
    fill_rings(paint, project_rings(rings_of(by_ine["20"]["geometry"]), f), -1, h)  # Gibraltar
    stars = {n: star for n, _, _, star in COMMUNITIES}
    for number, _, ine, star in COMMUNITIES:
        if number in (5, 18, 19):
            continue
        fill_rings(paint, project_rings(rings_of(by_ine[ine]["geometry"]), f), number, h)
    # the Canaries inset: a framed box of sea around the islands, which must not cover the
    # peninsula or the Balearic Islands
    # (the box is placed in single-size pixels, so that both sizes frame the same area)
    canary = canary_project(proj, stars[5])
    single = project_rings(rings_of(by_ine["05"]["geometry"]), canary)
    xs = [x for r in single for x, _ in r]
    ys = [y for r in single for _, y in r]
    x0 = int(min(xs)) - CANARY_PADDING
    y0 = int(min(ys)) - CANARY_PADDING
    x1 = min(WIDTH - 2, int(max(xs)) + CANARY_PADDING)
    y1 = min(HEIGHTS["mapa"] - 2, int(max(ys)) + CANARY_PADDING)
    for j in range(y0 * scale, (y1 + 1) * scale):
        for i in range(x0 * scale, (x1 + 1) * scale):
            if paint[j][i] > 0:
                raise SystemExit(f"the Canaries inset covers region {paint[j][i]} at ({i}, {j})")
            edge = i // scale in (x0, x1) or j // scale in (y0, y1)
            paint[j][i] = -2 if edge else 0
    fill_rings(paint, project_rings(rings_of(by_ine["05"]["geometry"]), scaled(canary, scale)), 5, h)
    for number in (18, 19):
        cx, cy = stars[number]
        fill_disc(paint, cx * scale, cy * scale, DISC_RADIUS * scale, number, h)
    return paint


def draw_mapac(geodata, scale=1):
    h = HEIGHTS["mapac"] * scale
    paint = blank(HEIGHTS["mapac"], 0, scale)
    towns = load(geodata, "catalonia_municipalities")
    region_of_idescat = {idescat: region for region, (_, idescat, _) in COMARCAS.items()}
    fold = {name.lower(): code for name, code in MOIANES_FOLD.items()}
    all_rings = [r for t in towns for r in rings_of(t["geometry"])]
    f = scaled(fit_box(all_rings, HEIGHTS["mapac"]), scale)
    # neighbouring provinces as background land, then France and Andorra north of the border
    for ft in load(geodata, "provinces"):
        if ft["properties"]["ine"] in ("22", "44", "12", "50"):
            fill_rings(paint, project_rings(rings_of(ft["geometry"]), f), -1, h)
    fill_rings(paint, [[f(*p) for p in FRANCE]], -1, h)
    folded = set()
    for t in towns:
        code = t["properties"]["comarca"]
        if code == 42:
            name = t["properties"]["name"].lower()
            code = fold[name]
            folded.add(name)
        fill_rings(paint, project_rings(rings_of(t["geometry"]), f), region_of_idescat[code], h)
    if folded != set(fold):
        raise SystemExit(f"Moianès municipalities not found: {sorted(set(fold) - folded)}")
    return paint


def draw_mapam(geodata, scale=1):
    h = HEIGHTS["mapam"] * scale
    paint = blank(HEIGHTS["mapam"], -1, scale)  # inland: everything around is other provinces
    towns = {t["properties"]["name"]: t for t in load(geodata, "madrid_municipalities")}
    all_rings = [r for t in towns.values() for r in rings_of(t["geometry"])]
    f = scaled(fit_box(all_rings, HEIGHTS["mapam"]), scale)
    seen = set()
    for region, (_, members) in enumerate(MADRID_REGIONS, start=1):
        for name in members:
            fill_rings(paint, project_rings(rings_of(towns[name]["geometry"]), f), region, h)
            seen.add(name)
    if seen != set(towns):
        raise SystemExit(f"municipalities without a region: {sorted(set(towns) - seen)}")
    return paint


# -------------------------------------------------------------------------------- colouring
def colour_regions(paint, count):
    """Greedy colouring in region order: each region takes, among the palette colours that none
    of its already coloured neighbours has, the one used least so far."""
    h = len(paint)
    neighbours = {r: set() for r in range(1, count + 1)}
    for j in range(h):
        for i in range(WIDTH):
            a = paint[j][i]
            for di, dj in ((1, 0), (0, 1), (1, 1), (1, -1)):
                ii, jj = i + di, j + dj
                if 0 <= ii < WIDTH and 0 <= jj < h:
                    b = paint[jj][ii]
                    if a > 0 and b > 0 and a != b:
                        neighbours[a].add(b)
                        neighbours[b].add(a)
    colours, uses = {}, {c: 0 for c in PALETTE}
    for r in range(1, count + 1):
        taken = {colours[n] for n in neighbours[r] if n in colours}
        free = [c for c in PALETTE if c not in taken]
        colours[r] = min(free, key=lambda c: (uses[c], PALETTE.index(c)))
        uses[colours[r]] += 1
    return colours


def render(paint, colours, line=1):
    """RGB rows: region fills, then borders `line` pixels wide where the paint changes to the
    right or below (coast where land meets sea)."""
    h = len(paint)
    width = len(paint[0])
    steps = [(d, 0) for d in range(1, line + 1)] + [(0, d) for d in range(1, line + 1)]
    rows = []
    for j in range(h):
        row = []
        for i in range(width):
            v = paint[j][i]
            c = colours[v] if v > 0 else (SEA if v == 0 else OTHER_LAND if v == -1 else INSET_FRAME)
            for di, dj in steps:
                ii, jj = i + di, j + dj
                if ii < width and jj < h:
                    w = paint[jj][ii]
                    if w != v and v != -2 and w != -2:
                        c = COAST if (v == 0 or w == 0) else BORDER
                        if v == -1 and w == -1:
                            c = OTHER_LAND
            row.append(c)
        rows.append(row)
    return rows


def regions_of(paint):
    return [[v if v > 0 else 0 for v in row] for row in paint]


# ----------------------------------------------------------------------------------- stars
def star_points(cx, cy, r_out=5.0, r_in=2.2):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + 0.5 + r * math.cos(a), cy + 0.5 + r * math.sin(a)))
    return pts


def draw_stars(rgb):
    h = len(rgb)
    marks = [[0] * WIDTH for _ in range(h)]
    for _, _, _, (x, y) in COMMUNITIES:
        fill_rings(marks, [star_points(x, y)], 1, h)
    out = [list(row) for row in rgb]
    for j in range(h):
        for i in range(WIDTH):
            if marks[j][i]:
                edge = any(not (0 <= j + dj < h and 0 <= i + di < WIDTH and marks[j + dj][i + di])
                           for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                out[j][i] = STAR_EDGE if edge else STAR_FILL
    return out


def check_stars(regions):
    """Every star centre must lie in its own community: the four pixels that meet at the centre
    (so the lookup holds whether positions count from 0 or from 1)."""
    bad = []
    for number, name, _, (x, y) in COMMUNITIES:
        for j in (y - 1, y):
            for i in (x - 1, x):
                if regions[j][i] != number:
                    bad.append(f"{name} ({x}, {y}): pixel ({i}, {j}) is region {regions[j][i]}")
    if bad:
        raise SystemExit("star centres outside their community:\n  " + "\n  ".join(bad))


# ------------------------------------------------------------------------------ file output
def bmp_bytes(rgb):
    h = len(rgb)
    width = len(rgb[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(rgb):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - width * 3)
        body += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def png_bytes(rgb):
    h = len(rgb)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rgb)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", len(rgb[0]), h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def reconcile_double(grid, paint, double):
    """Keeps the double-size picture to the grid's regions: a pixel whose region differs from
    the grid pixel under it may only lie on a border, next to a grid pixel of its own region;
    anything else (a sliver too thin to hold a grid pixel) takes the single-size paint under it.
    Returns the number of pixels that differ from the grid and of those repainted."""
    h, w = len(grid), len(grid[0])
    off = repainted = 0
    for j, row in enumerate(double):
        for i, v in enumerate(row):
            x, y = i // 2, j // 2
            if max(v, 0) == grid[y][x]:
                continue
            near = {grid[yy][xx] for yy in range(max(0, y - 1), min(h, y + 2))
                    for xx in range(max(0, x - 1), min(w, x + 2))}
            if max(v, 0) in near:
                off += 1
            else:
                row[i] = paint[y][x]
                repainted += 1
    return off, repainted


def grid_bytes(grids):
    out = bytearray()
    for x in range(WIDTH):
        for name in ("mapa", "mapac", "mapam"):
            g = grids[name]
            for y in range(HEIGHTS[name]):
                out += struct.pack("<i", g[y][x])
    assert len(out) == 714864
    return bytes(out)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ------------------------------------------------------------------------------------- fit
def fit(geodata):
    """Coordinate search over the four projection numbers, maximising the smallest distance
    (in pixels) from a star to the edge of its community; prints the best."""
    by_ine = {ft["properties"]["ine"]: ft for ft in load(geodata, "communities")}
    items = [(star, rings_of(by_ine[ine]["geometry"]))
             for n, _, ine, star in COMMUNITIES if n not in (5, 18, 19)]

    def score(p):
        f = mapa_project(p)
        worst = 1e9
        for (sx, sy), rings in items:
            inside, dmin = False, 1e9
            for ring in project_rings(rings, f):
                n = len(ring)
                for i in range(n):
                    (x1, y1), (x2, y2) = ring[i], ring[(i + 1) % n]
                    if (y1 > sy) != (y2 > sy) and sx < x1 + (sy - y1) * (x2 - x1) / (y2 - y1):
                        inside = not inside
                    dx, dy = x2 - x1, y2 - y1
                    t = max(0.0, min(1.0, ((sx - x1) * dx + (sy - y1) * dy) / (dx * dx + dy * dy or 1)))
                    dmin = min(dmin, math.hypot(x1 + t * dx - sx, y1 + t * dy - sy))
            worst = min(worst, dmin if inside else -dmin)
        return worst

    p = list(MAPA_PROJ)
    best = score(p)
    steps = [2.0, 0.2, 2.0, 0.2]
    for _ in range(6):
        improved = True
        while improved:
            improved = False
            for k in range(4):
                for sign in (1, -1):
                    q = list(p)
                    q[k] += sign * steps[k]
                    s = score(q)
                    if s > best + 1e-9:
                        p, best, improved = q, s, True
        steps = [s / 2 for s in steps]
    print("MAPA_PROJ =", tuple(round(v, 3) for v in p), "smallest star margin", round(best, 2))


# ------------------------------------------------------------------------------------ main
def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--geodata", default=os.path.join(REPO, "..", "shared", "geodata"))
    ap.add_argument("--out", default=os.path.join(REPO, "data", "root"))
    ap.add_argument("--preview", default="/tmp/caminal_maps")
    ap.add_argument("--fit", action="store_true")
    a = ap.parse_args()
    if a.fit:
        fit(a.geodata)
        return
    paints = {"mapa": draw_mapa(a.geodata), "mapac": draw_mapac(a.geodata),
              "mapam": draw_mapam(a.geodata)}
    counts = {"mapa": 19, "mapac": 41, "mapam": 28}
    grids = {name: regions_of(p) for name, p in paints.items()}
    check_stars(grids["mapa"])
    for name, g in grids.items():
        found = {v for row in g for v in row}
        missing = set(range(1, counts[name] + 1)) - found
        if missing:
            raise SystemExit(f"{name}: regions without pixels: {sorted(missing)}")
    doubles = {"mapa": draw_mapa(a.geodata, scale=2), "mapac": draw_mapac(a.geodata, scale=2),
               "mapam": draw_mapam(a.geodata, scale=2)}
    for name, p in paints.items():
        colours = colour_regions(p, counts[name])
        rgb = render(p, colours)
        write(os.path.join(a.out, name), bmp_bytes(rgb))
        write(os.path.join(a.preview, name + ".png"), png_bytes(rgb))
        if name == "mapa":
            write(os.path.join(a.preview, "mapa_stars.png"), png_bytes(draw_stars(rgb)))
        off, repainted = reconcile_double(grids[name], p, doubles[name])
        found = {v for row in doubles[name] for v in row if v > 0}
        if found != set(range(1, counts[name] + 1)):
            raise SystemExit(f"{name}@2x: regions without pixels: {sorted(set(range(1, counts[name] + 1)) - found)}")
        rgb2 = render(doubles[name], colours, line=2)
        write(os.path.join(a.out, name + "@2x"), bmp_bytes(rgb2))
        write(os.path.join(a.preview, name + "@2x.png"), png_bytes(rgb2))
        print(f"{name}@2x: {off} pixels on borders differ from the grid; {repainted} in slivers "
              "thinner than a grid pixel take the single-size paint")
    write(os.path.join(a.out, "puntos3"), grid_bytes(grids))
    print(f"maps written to {a.out}; previews in {a.preview}")


if __name__ == "__main__":
    main()
