"""Pictures of the local-strength modes: the punching-shear scheme (27000), the layout of its
transverse bars (27001) and the icon of the scheme preview button (70); the short
cantilever's dimensions (25001) and its consoles by kind, variant and plate load (32000 +
kind + 10 x welded + 20 x plate load, every combination the kind list can ask for); the
embedded part's kinds (icons 30000 to 30002), its loads (30010 kind 0, 30011 the others) and
the layouts of its anchors (30100 + the layout index, by kind and end anchorages).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DARK, CONCRETE_DOT, GREY, INK, LOAD, PAPER, PLATE, STEEL, STEEL_DARK, WHITE,
    FONT_5X7, _glyphs, bitmap, icon, main)

# Letters the labels need beyond the kit's font.
FONT_5X7.update(_glyphs({
    "a": "...../...../.###./....#/.####/#...#/.####",
    "b": "#..../#..../####./#...#/#...#/#...#/####.",
    "h": "#..../#..../####./#...#/#...#/#...#/#...#",
    "q": "...../...../.####/#...#/.####/....#/....#",
    "l": ".##../..#../..#../..#../..#../..#../.###.",
    "c": "...../...../.###./#..../#..../#...#/.###.",
    "x": "...../...../#...#/.#.#./..#../.#.#./#...#",
    "y": "...../...../#...#/#...#/.####/....#/.###.",
}))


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


def anchor_layout(c, index):
    """The plan of the anchors with spacings and edge distances; end anchorages as rings."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    c.box(20, 20, w - 21, h - 31, (226, 232, 240), PLATE)
    kind = 0 if index < 2 else (1 if index < 6 else 2)
    end1 = index in (1, 2, 4, 7)
    end2 = index in (2, 5)
    cols = [50, 90, 130] if kind != 1 else [50, 90]
    for x in cols:
        for y in (45, 85):
            c.fill_circle(x, y, 4, STEEL, STEEL_DARK)
            if end1:
                c.circle(x, y, 7, INK)
    if kind == 1:
        for y in (45, 85):
            c.fill_circle(w - 50, y, 4, LOAD, INK)
            if end2:
                c.circle(w - 50, y, 7, INK)
    if kind == 2:
        for x in cols:
            c.line(x, 85, x + 10, 100, STEEL_DARK)
    c.hline(50, 90, h - 20, INK)
    c.text(64, h - 16, "Ax", INK)
    c.hline(20, 50, h - 24, INK)
    c.text(28, h - 16, "Bx", INK)
    c.vline(w - 12, 45, 85, INK)
    c.text(w - 18, 58, "Ay", INK)
    c.text(4, 4, "X", INK)
    c.text(w - 10, h - 10, "Y", INK)


PICTURES = [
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
] + [
    bitmap("bmp_%d.bmp" % (30100 + i), 220, 160, lambda c, i=i: anchor_layout(c, i))
    for i in range(8)
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
