"""Pictures of the column pages: the column of the general page (25010), the column with its
end moments, axial force, shears and distributed loads on the loads page (2460, drawn on the
transparency key), and the ring section with its bar groups of the parts page (23404; the
rectangle, the T-form and the I-form are the beam zone pictures 23400 to 23403); of the
reinforcement mode's results, the legends of its table with the faces whose areas the table
and the diagrams name AS1 to AS4 on a rectangle (23100) and on an I-form (23103), and the
loads of a column case with their senses for the report (11041); and the picture of the
symmetric layout's button (31000: bars spaced evenly round a rectangle in its stirrup),
which the parts page and the reinforced section's general page show, drawn on the
transparency key.

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DOT, INK, LOAD, LOAD_LIGHT, PAPER, SILVER, STEEL, STEEL_DARK, GOOD,
    FONT_5X7, _glyphs, bitmap, main)

FONT_5X7.update(_glyphs({
    "Q": ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#",
    "y": "...../...../#...#/#...#/.####/....#/.###.",
    "z": "...../...../#####/...#./..#../.#.../#####",
    "q": "...../...../.####/#...#/.####/....#/....#",
    "x": "...../...../#...#/.#.#./..#../.#.#./#...#",
}))


def column_body(c, x0, y0, x1, y1):
    c.box(x0, y0, x1, y1, CONCRETE)
    c.dots(x0 + 1, y0 + 1, x1 - 1, y1 - 1, CONCRETE_DOT, 5, 3)


def moment_arc(c, cx, cy, r, colour):
    """A half arc with its arrow head: an end moment."""
    points = [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
              for a in range(-80, 81, 10)]
    c.polyline(points, colour)
    x, y = points[-1]
    c.fill_polygon([(x - 3, y - 1), (x + 2, y - 3), (x + 1, y + 2)], colour)


def general_column(c):
    """The column fixed at its base with the axial force at its top and the height H."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    x0, x1, top, base = w // 2 - 7, w // 2 + 7, 22, h - 14
    column_body(c, x0, top, x1, base)
    c.fixed_support(x0 - 8, x1 + 8, base + 1)
    c.arrow_down(w // 2, 2, top - 2, LOAD, 3)
    c.text(w // 2 + 4, 4, "N", LOAD)
    # the height beside the column
    xd = x1 + 12
    c.vline(xd, top, base, INK)
    c.hline(xd - 2, xd + 2, top, INK)
    c.hline(xd - 2, xd + 2, base, INK)
    c.text(xd + 3, (top + base) // 2 - 3, "H", INK)


def load_column(c):
    """The column with the values of one load case: N at the top, the end moments and
    shears of both ends in the plane zx, and the distributed load along the height."""
    w, h = c.width, c.height
    cx, top, base = w // 2, 40, h - 40
    column_body(c, cx - 10, top, cx + 10, base)
    c.fixed_support(cx - 22, cx + 22, base + 1)
    c.arrow_down(cx, 6, top - 3, LOAD, 3)
    c.text(cx + 5, 8, "N", LOAD)
    # end 1 (the top) and end 2 (the base): moments and shears
    moment_arc(c, cx + 10, top + 12, 12, GOOD)
    c.text(cx + 26, top + 2, "My1", GOOD)
    c.arrow_left(cx - 40, cx - 12, top + 10, LOAD, 2)
    c.text(cx - 66, top + 2, "Qz1", LOAD)
    moment_arc(c, cx + 10, base - 12, 12, GOOD)
    c.text(cx + 26, base - 22, "My2", GOOD)
    c.arrow_left(cx - 40, cx - 12, base - 10, LOAD, 2)
    c.text(cx - 66, base - 18, "Qz2", LOAD)
    # the distributed load qz along the height
    for y in range(top + 30, base - 28, 12):
        c.arrow_right(cx - 36, cx - 12, y, LOAD_LIGHT, 2)
    c.vline(cx - 36, top + 30, base - 30, LOAD_LIGHT)
    c.text(cx - 56, (top + base) // 2 - 3, "qz", LOAD_LIGHT)
    # the axes
    c.arrow_right(12, 40, h - 12, INK, 2)
    c.text(42, h - 16, "z", INK)
    c.arrow_up(12, h - 40, h - 12, INK, 2)
    c.text(16, h - 44, "x", INK)


RING_WIDTH, RING_HEIGHT = 90, 110


def ring_section(hollow, second_row):
    """The ring (or the solid circle) with its bars on one circle and the stirrup; with the
    second row, its bars a little inside between those of the first."""
    def draw(c):
        c.fill_rect(0, 0, c.width - 1, c.height - 1, PAPER)
        cx, cy, outer, inner = RING_WIDTH // 2, RING_HEIGHT // 2, 40, 18
        c.fill_circle(cx, cy, outer, CONCRETE, INK)
        if hollow:
            c.fill_circle(cx, cy, inner, PAPER, INK)
        c.circle(cx, cy, outer - 5, STEEL_DARK)
        for k in range(12):
            a = 2 * math.pi * k / 12
            c.big_bar(round(cx + (outer - 9) * math.cos(a)), round(cy + (outer - 9) * math.sin(a)))
        if not second_row:
            return
        for k in range(8):
            a = 2 * math.pi * (k + 0.5) / 8
            c.bar(round(cx + (outer - 16) * math.cos(a)), round(cy + (outer - 16) * math.sin(a)),
                  STEEL_DARK)
    return draw


def face_bars(c, x0, x1, y, count):
    for k in range(count):
        c.bar(x0 + (x1 - x0) * k // max(1, count - 1), y)


def labels(c, cx, top, bottom, left, right, mid):
    """AS1 under the bottom face, AS2 over the top one, AS3 and AS4 beside the sides."""
    c.text(cx - 8, bottom + 5, "AS1", STEEL)
    c.text(cx - 8, top - 12, "AS2", STEEL)
    c.text(left - 22, mid - 3, "AS3", STEEL)
    c.text(right + 5, mid - 3, "AS4", STEEL)


def rectangle_legend(c):
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    cx, cy = w // 2, h // 2
    x0, x1, y0, y1 = cx - 28, cx + 28, cy - 40, cy + 40
    column_body(c, x0, y0, x1, y1)
    face_bars(c, x0 + 6, x1 - 6, y1 - 6, 4)
    face_bars(c, x0 + 6, x1 - 6, y0 + 6, 4)
    for y in (cy - 14, cy + 14):
        c.bar(x0 + 6, y)
        c.bar(x1 - 6, y)
    labels(c, cx, y0, y1, x0, x1, cy)


def i_form_legend(c):
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    cx, cy = w // 2, h // 2
    top, bottom, flange, web = cy - 40, cy + 40, 14, 10
    column_body(c, cx - 36, bottom - flange, cx + 36, bottom)
    column_body(c, cx - 36, top, cx + 36, top + flange)
    column_body(c, cx - web, top + flange, cx + web, bottom - flange)
    face_bars(c, cx - 30, cx + 30, bottom - 6, 4)
    face_bars(c, cx - 30, cx + 30, top + 6, 4)
    c.bar(cx - web + 5, cy)
    c.bar(cx + web - 5, cy)
    labels(c, cx, top, bottom, cx - web, cx + web, cy)


def column_loads(c):
    """The column upright: N and the first end's M and Q at the top, the second end's at the
    base, the distributed load q along it."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    x, top, base = w // 2, 22, h - 16
    c.fill_rect(x - 4, top, x + 4, base, CONCRETE)
    c.rect(x - 4, top, x + 4, base, INK)
    c.fixed_support(x - 14, x + 14, base + 1)
    c.arrow_down(x, 2, top - 2, LOAD, 2)
    c.text(x + 4, 4, "N", LOAD)
    c.arrow_right(x + 8, x + 34, top + 4, LOAD, 2)
    c.text(x + 36, top, "Q1", LOAD)
    c.text(x - 34, top, "M1", LOAD)
    c.arrow_left(x - 30, x - 10, top + 12, LOAD, 2)
    c.arrow_right(x + 8, x + 34, base - 8, LOAD, 2)
    c.text(x + 36, base - 12, "Q2", LOAD)
    c.text(x - 34, base - 20, "M2", LOAD)
    c.arrow_left(x - 30, x - 10, base - 8, LOAD, 2)
    for y in range(top + 24, base - 20, 10):
        c.arrow_right(x - 28, x - 6, y, LOAD, 1)
    c.text(x - 44, (top + base) // 2 - 3, "q", LOAD)


def symmetric_layout(c):
    w, h = c.width, c.height
    x0, x1, y0, y1 = 6, w - 7, 4, h - 5
    column_body(c, x0, y0, x1, y1)
    c.rect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, STEEL_DARK)
    face_bars(c, x0 + 5, x1 - 5, y0 + 5, 5)
    face_bars(c, x0 + 5, x1 - 5, y1 - 5, 5)
    for y in range(y0 + 5 + (y1 - y0 - 10) // 3, y1 - 6, (y1 - y0 - 10) // 3):
        c.bar(x0 + 5, y)
        c.bar(x1 - 5, y)


PICTURES = [
    bitmap("bmp_25010.bmp", 60, 120, general_column),
    bitmap("bmp_2460.bmp", 200, 300, load_column, fill=SILVER),
    bitmap("bmp_23404.bmp", RING_WIDTH, RING_HEIGHT, ring_section(True, False)),
    bitmap("bmp_23405.bmp", RING_WIDTH, RING_HEIGHT, ring_section(False, False)),
    bitmap("bmp_23406.bmp", RING_WIDTH, RING_HEIGHT, ring_section(True, True)),
    bitmap("bmp_23407.bmp", RING_WIDTH, RING_HEIGHT, ring_section(False, True)),
    bitmap("bmp_23100.bmp", 140, 120, rectangle_legend),
    bitmap("bmp_23103.bmp", 140, 120, i_form_legend),
    bitmap("bmp_11041.bmp", 140, 130, column_loads),
    bitmap("bmp_31000.bmp", 44, 32, symmetric_layout, fill=SILVER),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
