"""Pictures of the local-strength modes: the punching-shear scheme (27000), the layout of its
transverse bars (27001) and the icon of the scheme preview button (70); the local-compression
schemes with and without meshes (26000-26006, 26050-26056), their plans (26100-26106), the
load (26020), the mesh in plan and in elevation (26150, 26151) and the mode's icon (25020);
the tear-off schemes (28001-28023), their sections (28100-28103) and the suspension bars
(29200-29205, 29300-29302).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DARK, CONCRETE_DOT, GREY, INK, LOAD, LOAD_LIGHT, PAPER, STEEL, STEEL_DARK,
    WHITE,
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
}))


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
    c.rect(cx - 40, cy - 34, cx + 40, cy + 34, INK)
    for dx in (18, 28):
        for side in (-1, 1):
            for k in range(-2, 3):
                c.fill_circle(cx + side * dx, cy + k * 9, 1, STEEL, STEEL_DARK)
    for dy in (16, 26):
        for side in (-1, 1):
            for k in range(-2, 3):
                c.fill_circle(cx + k * 9, cy + side * dy, 1, STEEL, STEEL_DARK)
    c.text(cx + 44, cy - 4, "B", INK)
    c.text(cx - 3, cy + 36, "A", INK)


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
            c.text((l0[0] + l1[0]) // 2 - 2, l1[1] + 2, "a", INK)
            c.text(l1[0] + 3, (l0[1] + l1[1]) // 2 - 3, "b" if k in (0, 1) else "c", INK)
            if k in (4, 5, 6):
                c.text(l0[0] - 7, (y0 + l0[1]) // 2 - 3, "d", INK)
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

PICTURES = LOCAL_PICTURES + [
    bitmap("bmp_27000.bmp", 200, 116, slab_elevation),
    bitmap("bmp_27001.bmp", 150, 96, bar_layout),
    icon("icon_70.ico", [16, 32], preview_icon),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
