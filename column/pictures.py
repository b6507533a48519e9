"""Pictures of the column reinforcement mode: the legends of its results table, the faces
whose areas the table and the diagrams name AS1 to AS4 on a rectangle (23100) and on an
I-form (23103), and the loads of a column case with their senses for the report (11041).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DOT, INK, LOAD, PAPER, STEEL, FONT_5X7, _glyphs, bitmap, main)

FONT_5X7.update(_glyphs({
    "Q": ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#",
    "q": "...../...../.####/#...#/.####/....#/....#",
    "y": "...../...../#...#/#...#/.####/....#/.###.",
    "z": "...../...../#####/...#./..#../.#.../#####",
}))


def concrete(c, x0, y0, x1, y1):
    c.box(x0, y0, x1, y1, CONCRETE)
    c.dots(x0 + 1, y0 + 1, x1 - 1, y1 - 1, CONCRETE_DOT, 5, 2)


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
    concrete(c, x0, y0, x1, y1)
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
    concrete(c, cx - 36, bottom - flange, cx + 36, bottom)
    concrete(c, cx - 36, top, cx + 36, top + flange)
    concrete(c, cx - web, top + flange, cx + web, bottom - flange)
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


PICTURES = [
    bitmap("bmp_23100.bmp", 140, 120, rectangle_legend),
    bitmap("bmp_23103.bmp", 140, 120, i_form_legend),
    bitmap("bmp_11041.bmp", 140, 130, column_loads),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
