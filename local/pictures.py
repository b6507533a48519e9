"""Pictures of the local-strength modes: the punching-shear scheme (27000), the layout of its
transverse bars (27001) and the icon of the scheme preview button (70); the local-compression
schemes with and without meshes (26000-26006, 26050-26056), their plans (26100-26106), the
load (26020), the mesh in plan and in elevation (26150, 26151) and the mode's icon (25020);
the tear-off schemes (28001-28023), their sections (28100-28103) and the suspension bars
(29200-29205, 29300-29302); the short cantilever's dimensions (25001) and its consoles by
kind, variant and plate load (32000 + kind + 10 x welded + 20 x plate load, every combination
the kind list can ask for); the embedded part's kinds (icons 30000 to 30002) and its loads (30010
kind 0, 30011 the others; the layout of its anchors is drawn as counted, local/zaklad_scheme);
and the plate under its
distributed load on the loads page of the plate mode (22501).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DARK, CONCRETE_DOT, GREY, INK, LOAD, LOAD_LIGHT, PAPER, PLATE, STEEL,
    STEEL_DARK, WHITE,
    FONT_5X7, _glyphs, bitmap, icon, main)

# Letters the labels need beyond the kit's font.
FONT_5X7.update(_glyphs({
    "a": "...../...../.###./....#/.####/#...#/.####",
    "b": "#..../#..../####./#...#/#...#/#...#/####.",
    "h": "#..../#..../####./#...#/#...#/#...#/#...#",
    "q": "...../...../.####/#...#/.####/....#/....#",
    "c": "...../...../.###./#..../#..../#...#/.###.",
    "d": "....#/....#/.####/#...#/#...#/#...#/.####",
    "l": ".##../..#../..#../..#../..#../..#../.###.",
    "n": "...../...../#.##./##..#/#...#/#...#/#...#",
    "s": "...../...../.####/#..../.###./....#/####.",
    "t": "..#../..#../.###./..#../..#../..#.#/...#.",
    "x": "...../...../#...#/.#.#./..#../.#.#./#...#",
    "H": "#...#/#...#/#...#/#####/#...#/#...#/#...#",
    "y": "...../...../#...#/#...#/.####/....#/.###.",
}))


def plate_under_load(c):
    """A plate on two supports under a uniform load q: the arrows and the load's line."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    top, bottom = 46, 58
    c.box(12, top, w - 13, bottom, CONCRETE)
    c.dots(12, top, w - 13, bottom, CONCRETE_DOT, 5, 3)
    c.hline(12, w - 13, 14, LOAD)
    for x in range(16, w - 14, 12):
        c.arrow_down(x, 15, top - 17, LOAD, 1)
    c.text(w // 2 - 2, 2, "q", LOAD)
    for x in (20, w - 21):
        c.line(x, bottom, x - 6, bottom + 10, INK)
        c.line(x, bottom, x + 6, bottom + 10, INK)
        c.hline(x - 8, x + 8, bottom + 10, INK)


def console(c, kind, welded, plate):
    """A column with its short console: kind 0 rectangular, 1 sloped, 2 on a set-back column;
    the main bars, the load, the embedded plate of the welded variant, the support plate."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    col_left, col_right = 20, 80
    top, face = 100, 150            # console's top, its bottom at the column face
    end = 190 if kind != 0 else 150  # console's end (kind 0: short and deep)
    end_bottom = 125 if kind != 0 else face
    if kind == 2:
        c.box(col_left, 0, col_right, h - 1, CONCRETE)
        c.box(col_right - 24, top, col_right, h - 1, CONCRETE_DARK)
    else:
        c.box(col_left, 0, col_right, h - 1, CONCRETE)
    c.fill_polygon([(col_right, top), (end, top), (end, end_bottom), (col_right, face)], CONCRETE,
                   INK)
    c.dots(col_right + 2, top + 2, end - 4, end_bottom - 2, CONCRETE_DOT, 5, kind + 3)
    # Main bars along the top, anchored down into the column.
    c.hline(col_left + 10, end - 6, top + 6, STEEL)
    c.vline(col_left + 10, top + 6, top + 60, STEEL)
    c.vline(end - 6, top + 6, top + 16, STEEL)
    load_x = (col_right + end) // 2 + 10
    if welded:
        c.box(col_right + 20, top - 4, end - 2, top, PLATE)
        for x in range(col_right + 28, end - 4, 18):
            c.vline(x, top, top + 14, STEEL_DARK)
    if plate:
        c.box(load_x - 18, top - 10, load_x + 18, top - 5 if welded else top - 1, PLATE)
    for x in range(load_x - 10, load_x + 11, 10):
        c.arrow_down(x, 58, top - (11 if plate else 5), LOAD, 3)
    c.text(load_x + 16, 60, "Q", LOAD)
    # The height at the face and, sloped, at the end.
    c.vline(col_right + 4, top, face, INK)
    c.text(col_right + 7, (top + face) // 2 - 3, "h", INK)
    if kind != 0:
        c.vline(end + 6, top, end_bottom, INK)
        c.text(end + 9, top + 6, "h1", INK)
    c.text(6, 4, str(kind + 1), INK)


def console_dimensions(c):
    """The dimensions the page asks for on a sloped console: a, l, L1, h, h1, c, C1, C2."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(10, 0, 50, h - 1, CONCRETE)
    top, face, end, end_bottom = 40, 100, 190, 70
    c.fill_polygon([(50, top), (end, top), (end, end_bottom), (50, face)], CONCRETE, INK)
    c.hline(20, end - 5, top + 5, STEEL)
    c.box(90, top - 5, 150, top - 1, PLATE)
    for x in (100, 120, 140):
        c.arrow_down(x, 12, top - 6, LOAD, 2)
    c.text(153, 10, "Q", LOAD)
    y = 24
    c.hline(50, 90, y, INK)
    c.text(66, y - 9, "a", INK)
    c.hline(90, 150, y + 4, INK)
    c.text(118, y - 5, "l", INK)
    y = face + 14
    c.hline(50, end, y, INK)
    c.vline(50, y - 2, y + 2, INK)
    c.vline(end, y - 2, y + 2, INK)
    c.text(112, y + 3, "L1", INK)
    c.vline(56, top, face, INK)
    c.text(59, 62, "h", INK)
    c.vline(end + 6, top, end_bottom, INK)
    c.text(end + 9, 50, "h1", INK)
    c.vline(end - 12, top, top + 5, INK)
    c.text(end - 22, top + 8, "c", INK)
    c.hline(10, 30, h - 18, INK)
    c.text(12, h - 14, "C1", INK)
    c.hline(10, 50, h - 6, INK)
    c.text(32, h - 14, "C2", INK)


def slab_elevation(c):
    """A slab under a column: the force, the pyramid of punching at 45 degrees, h0."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    top, bottom = 58, 92
    c.box(10, top, w - 11, bottom, CONCRETE)
    c.dots(10, top, w - 11, bottom, CONCRETE_DOT, 5, 3)
    cx = w // 2
    c.box(cx - 16, 14, cx + 16, top, CONCRETE_DARK)
    for x in range(cx - 12, cx + 13, 8):
        c.arrow_down(x, 2, 12, LOAD, 2)
    c.text(cx + 22, 2, "P", LOAD)
    # The pyramid: from the column's edges at the top face down at 45 degrees.
    depth = bottom - top - 4
    c.line(cx - 16, top, cx - 16 - depth, bottom - 4, INK, dash=(3, 2))
    c.line(cx + 16, top, cx + 16 + depth, bottom - 4, INK, dash=(3, 2))
    c.hline(cx - 16 - depth, cx + 16 + depth, bottom - 4, STEEL)
    # h0 at the right.
    x = w - 26
    c.vline(x, top, bottom - 4, INK)
    c.hline(x - 2, x + 2, top, INK)
    c.hline(x - 2, x + 2, bottom - 4, INK)
    c.text(x + 4, (top + bottom) // 2 - 8, "h0", INK)
    # a under the column.
    y = 104
    c.hline(cx - 16, cx + 16, y, INK)
    c.vline(cx - 16, y - 2, y + 2, INK)
    c.vline(cx + 16, y - 2, y + 2, INK)
    c.text(cx - 2, y + 3, "a", INK)


def bar_layout(c):
    """The plan: load area, pyramid base, rows of group B beside a and of group A beside b."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(4, 4, w - 5, h - 5, CONCRETE)
    cx, cy = w // 2, h // 2
    c.box(cx - 12, cy - 10, cx + 12, cy + 10, CONCRETE_DARK)
    c.rect(cx - 40, cy - 33, cx + 40, cy + 33, INK)
    for dx in (18, 28):
        for side in (-1, 1):
            for k in range(-2, 3):
                c.fill_circle(cx + side * dx, cy + k * 9, 1, STEEL, STEEL_DARK)
    for dy in (16, 26):
        for side in (-1, 1):
            for k in range(-2, 3):
                c.fill_circle(cx + k * 9, cy + side * dy, 1, STEEL, STEEL_DARK)
    c.text(cx + 44, cy - 4, "B", INK)
    c.text(cx - 3, cy + 35, "A", INK)


def preview_icon(c, size):
    s = size
    c.box(1, 1, s - 2, s - 2, WHITE, INK)
    m = s // 2
    q = max(2, s // 6)
    c.box(m - q, m - q, m + q, m + q, GREY, INK)
    r = max(1, s // 16)
    for k in (-1, 1):
        c.fill_circle(m + k * 2 * q, m, r, STEEL)
        c.fill_circle(m, m + k * 2 * q, r, STEEL)


# -- Local compression -------------------------------------------------------------------

# The loaded area of each scheme in the plan of a member 0..10 x 0..6 (x along the face at
# the top, y into the member): (x0, y0, x1, y1) of the load and of the design area, and
# whether the member is only as wide as the load (scheme 1).
LOCAL1_PLANS = [
    ((4, 0, 6, 2), (2, 0, 8, 2)),     # at a face, spread both ways along it
    ((0, 0, 10, 2), (0, 0, 10, 2)),   # across the whole width at the end
    ((0, 0, 3, 2), (0, 0, 6, 2)),     # on part of a wall's thickness at its end
    ((0, 0, 3, 3), (0, 0, 3, 3)),     # on a corner
    ((4, 1, 6, 3), (2, 0, 8, 4)),     # at a distance d from the face
    ((0, 1, 3, 3), (0, 1, 3, 3)),     # on a corner, at a distance d from the face
    ((4, 2, 6, 4), (3, 0, 7, 6)),     # between two faces, spread both ways
]


def local1_plan(k, meshes, labels):
    load, design = LOCAL1_PLANS[k]

    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        m = 4
        sx, sy = (w - 2 * m) / 10.0, (h - 2 * m) / 6.0

        def at(x, y):
            return int(m + x * sx), int(m + y * sy)

        x0, y0 = at(0, 0)
        x1, y1 = at(10, 6)
        c.box(x0, y0, x1, y1, CONCRETE)
        c.dots(x0, y0, x1, y1, CONCRETE_DOT, 6, 2 + k)
        d0, d1 = at(design[0], design[1]), at(design[2], design[3])
        c.rect(d0[0], d0[1], d1[0], d1[1], INK)
        l0, l1 = at(load[0], load[1]), at(load[2], load[3])
        c.box(l0[0], l0[1], l1[0], l1[1], LOAD_LIGHT, LOAD)
        if meshes:
            for y in range(d0[1] + 2, d1[1], 4):
                c.line(d0[0] + 1, y, d1[0] - 1, y, STEEL, dash=(2, 1))
            for x in range(d0[0] + 2, d1[0], 4):
                c.line(x, d0[1] + 1, x, d1[1] - 1, STEEL, dash=(2, 1))
        if labels:
            # The names of the page's fields: between two faces (6) the load is a x d at
            # c from one face of a member b wide.
            c.text((l0[0] + l1[0]) // 2 - 2, l1[1] + 2, "a", INK)
            across = "b" if k in (0, 1) else ("d" if k == 6 else "c")
            # Beside the load, or inside it when the load reaches the member's far side.
            beside = l1[0] + 3 if l1[0] + 8 < x1 else l1[0] - 8
            c.text(beside, (l0[1] + l1[1]) // 2 - 3, across, INK)
            if k in (4, 5, 6):
                # Left of the gap to the face, or within it when the load is at the corner.
                gap = l0[0] - 7 if l0[0] - 7 > x0 else l0[0] + 3
                c.text(gap, (y0 + l0[1]) // 2 - 3, "c" if k == 6 else "d", INK)
            if k == 6:
                c.vline(x1 - 4, y0 + 2, y1 - 2, INK)
                c.text(x1 - 11, (y0 + y1) // 2 - 3, "b", INK)
            if k in (2, 4):
                c.text(d1[0] + 3, y0 + 2, "l", INK)
    return draw


def local1_load(c):
    """A bearing load on the loaded area: arrows down onto a dark pad."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(6, h - 12, w - 7, h - 4, CONCRETE)
    c.box(w // 2 - 10, h - 16, w // 2 + 10, h - 12, CONCRETE_DARK)
    for x in range(w // 2 - 8, w // 2 + 9, 4):
        c.arrow_down(x, 3, h - 18, LOAD, 2)
    c.text(w // 2 + 13, 4, "P", LOAD)


def mesh_plan(c):
    """A welded mesh in plan: N1 bars at s1 one way, N2 at s2 the other."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    x0, y0, x1, y1 = 16, 12, w - 24, h - 20
    for i in range(5):
        y = y0 + i * (y1 - y0) // 4
        c.hline(x0 - 4, x1 + 4, y, STEEL)
        x = x0 + i * (x1 - x0) // 4
        c.vline(x, y0 - 4, y1 + 4, STEEL)
    c.text(x1 + 8, (y0 + y1) // 2 - 3, "s2", INK)
    c.text((x0 + x1) // 2 - 4, y1 + 8, "s1", INK)


def mesh_elevation(c):
    """The meshes in elevation under the loaded face: t to the first, s between them."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(8, 10, w - 9, h - 6, CONCRETE)
    c.box(w // 2 - 16, 4, w // 2 + 16, 10, CONCRETE_DARK)
    for i in range(4):
        y = 16 + i * 14
        c.hline(20, w - 21, y, STEEL)
    c.text(w - 18, 12, "t", INK)
    c.text(w - 18, 24, "s", INK)


def local1_icon(c, size):
    s = size
    c.box(1, s // 2, s - 2, s - 2, CONCRETE, INK)
    c.box(s // 3, s // 2 - max(2, s // 8), 2 * s // 3, s // 2, LOAD_LIGHT, LOAD)
    c.arrow_down(s // 2, 1, s // 2 - max(2, s // 8) - 1, LOAD, max(1, s // 10))


# -- Tear-off --------------------------------------------------------------------------

def tear_off(scheme, kind, section):
    """A member under a force hung on it (schemes 0-2: a beam on a beam, 3: a hanger),
    with stirrups (kind 0) or bent bars (kind 1), or bare when `kind` is None."""
    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        top, bottom = 8, h - 8
        c.box(6, top, w - 7, bottom, CONCRETE)
        cx = w // 2
        if scheme == 3:
            c.fill_rect(cx - 2, bottom - 14, cx + 2, h - 1, STEEL_DARK)
            c.arrow_down(cx, bottom, h - 1, LOAD, 2)
        else:
            depth = {0: 12, 1: 2, 2: (h - 16) // 2}[scheme]
            lo = bottom - 4 if scheme == 0 else (top + 6 if scheme == 1 else top + 10)
            c.box(cx - 10, lo, cx + 10, min(h - 1, lo + depth + 10), CONCRETE_DARK)
            c.arrow_down(cx, 1, top + 3, LOAD, 2)
        if section:
            c.line(cx - 12, bottom - 2, 10, top + 4, INK, dash=(3, 2))
            c.line(cx + 12, bottom - 2, w - 11, top + 4, INK, dash=(3, 2))
            c.text(w - 18, top + 2, "h" if scheme == 3 else "H", INK)
        if kind == 0:
            for x in (cx - 18, cx - 14, cx + 14, cx + 18):
                c.vline(x, top + 2, bottom - 2, STEEL)
        elif kind == 1:
            c.polyline([(cx - 26, top + 3), (cx - 10, bottom - 3), (cx + 10, bottom - 3),
                        (cx + 26, top + 3)], STEEL)
    return draw


def suspension(scheme, kind, count):
    """The bars of the zone for the page "L3Arm": stirrups beside the load or bent bars."""
    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        c.box(4, 6, w - 5, h - 6, CONCRETE)
        cx = w // 2
        c.box(cx - 8, h - 18 if scheme != 1 else 10, cx + 8, h - 6, CONCRETE_DARK)
        if kind == 0:
            for i in range(count):
                for side in (-1, 1):
                    c.vline(cx + side * (14 + 8 * i), 10, h - 10, STEEL)
            c.text(cx + 12, h - 17, "a", INK)
            if count > 1:
                c.text(cx + 22, 12, "b", INK)
        else:
            lo = h - 10
            c.polyline([(cx - 34, 10), (cx - 14, lo), (cx + 14, lo), (cx + 34, 10)], STEEL)
            c.text(cx - 3, lo - 10, "a", INK)
            c.text(cx + 24, lo - 4, "b", INK)
            c.text(cx + 36, h // 2, "c", INK)
    return draw


LOCAL_PICTURES = (
    [bitmap("bmp_%d.bmp" % (26000 + k), 89, 54, local1_plan(k, True, False)) for k in range(7)]
    + [bitmap("bmp_%d.bmp" % (26050 + k), 89, 54, local1_plan(k, False, False))
       for k in range(7)]
    + [bitmap("bmp_%d.bmp" % (26100 + k), 170, 104, local1_plan(k, False, True))
       for k in range(7)]
    + [bitmap("bmp_26020.bmp", 64, 44, local1_load),
       bitmap("bmp_26150.bmp", 120, 90, mesh_plan),
       bitmap("bmp_26151.bmp", 120, 72, mesh_elevation),
       icon("icon_25020.ico", [16, 32], local1_icon)]
    + [bitmap("bmp_%d.bmp" % (28000 + i + (10 if kind == 0 and i != 3 else 0)
                              + (20 if kind == 1 and i != 1 else 0)), 96, 56,
              tear_off(i, kind, False))
       for i in range(4) for kind in (0, 1)]
    + [bitmap("bmp_%d.bmp" % (28100 + i), 150, 100, tear_off(i, None, True)) for i in range(4)]
    + [bitmap("bmp_%d.bmp" % (29200 + 2 * i + j), 120, 80, suspension(i, 0, 1 if j else 3))
       for i in range(3) for j in range(2)]
    + [bitmap("bmp_%d.bmp" % (29300 + i), 120, 80, suspension(s, 1, 1))
       for i, s in enumerate((0, 2, 3))]
)

def part_icon(c, size, kind):
    """A plate on concrete with its anchors: normal, normal and inclined, or inclined."""
    s = size
    c.box(1, s // 3, s - 2, s - 2, CONCRETE, INK)
    c.box(2, s // 3 - 2, s - 3, s // 3, PLATE, INK)
    top, depth = s // 3 + 1, s - s // 3 - 4
    xs = [s // 4, s // 2, 3 * s // 4]
    for i, x in enumerate(xs):
        inclined = kind == 2 or (kind == 1 and i == 2)
        if inclined:
            c.line(x, top, x - depth // 2, top + depth, STEEL_DARK)
        else:
            c.vline(x, top, top + depth, STEEL_DARK)


def part_loads(c, kind):
    """The plate in elevation with its loads: Q, N and M; kind 0 also Qy, Mx and T."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(10, 60, w - 11, h - 6, CONCRETE)
    c.box(40, 54, w - 41, 60, PLATE)
    for x in (60, 90, 120):
        if kind == 0:
            c.vline(x, 60, 96, STEEL_DARK)
        else:
            c.line(x, 60, x - 18, 96, STEEL_DARK)
    cx = w // 2
    c.arrow_up(cx, 14, 52, LOAD, 3)
    c.text(cx + 4, 10, "N", LOAD)
    c.arrow_right(cx + 10, cx + 50, 46, LOAD, 3)
    c.text(cx + 52, 40, "Qx" if kind == 0 else "Q", LOAD)
    c.circle(cx - 30, 40, 9, LOAD)
    c.text(cx - 60, 30, "My" if kind == 0 else "M", LOAD)
    if kind == 0:
        c.text(8, 8, "Qy, Mx, T", LOAD)


PICTURES = LOCAL_PICTURES + [
    bitmap("bmp_22501.bmp", 160, 80, plate_under_load),
    bitmap("bmp_27000.bmp", 200, 116, slab_elevation),
    bitmap("bmp_27001.bmp", 150, 96, bar_layout),
    icon("icon_70.ico", [16, 32], preview_icon),
    bitmap("bmp_25001.bmp", 210, 140, console_dimensions),
] + [
    bitmap("bmp_%d.bmp" % (32000 + kind + 10 * welded + 20 * plate), 216, 216,
           lambda c, k=kind, wd=welded, p=plate: console(c, k, wd, p))
    for kind in range(3) for welded in range(2) for plate in range(2)
] + [
    icon("icon_%d.ico" % (30000 + kind), [32], lambda c, s, k=kind: part_icon(c, s, k))
    for kind in range(3)
] + [
    bitmap("bmp_30010.bmp", 150, 110, lambda c: part_loads(c, 0)),
    bitmap("bmp_30011.bmp", 150, 110, lambda c: part_loads(c, 1)),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
