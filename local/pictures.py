"""Pictures of the local-strength modes: the punching-shear scheme (27000), the layout of its
transverse bars (27001), the icon of the scheme preview button (70), and the plate under its
distributed load on the loads page of the plate mode (22501).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DARK, CONCRETE_DOT, GREY, INK, LOAD, PAPER, STEEL, STEEL_DARK, WHITE,
    FONT_5X7, _glyphs, bitmap, icon, main)

# Letters the labels need beyond the kit's font.
FONT_5X7.update(_glyphs({
    "a": "...../...../.###./....#/.####/#...#/.####",
    "b": "#..../#..../####./#...#/#...#/#...#/####.",
    "h": "#..../#..../####./#...#/#...#/#...#/#...#",
    "q": "...../...../.####/#...#/.####/....#/....#",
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


PICTURES = [
    bitmap("bmp_22501.bmp", 160, 80, plate_under_load),
    bitmap("bmp_27000.bmp", 200, 116, slab_elevation),
    bitmap("bmp_27001.bmp", 150, 96, bar_layout),
    icon("icon_70.ico", [16, 32], preview_icon),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
