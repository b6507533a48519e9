"""Pictures of the section resistance modes: the section with the forces of the planar layout
(25002; in the report 25003) and of the spatial layout (25006; in the report 25007), the
same for the other section types the pages offer (planar: T-form with the flange at the
bottom 25011, at the top 25012, I-form 25013; spatial: 25014, 25015, 25016 and the ring
25017; a ring is always spatial), the
import button's icon (5150), the curve-grid button's icon (5300), the rows of bars at
a face with their distances that the reinforced section's "MultLine" shows (32200), the
reinforced section's general page pictures of the faces whose areas the page names (25008,
typed areas) and of what its three bar grids hold (25009: the bars at the faces, the second
rows, the stirrups), and the area pickers' icon (60: bars giving an area).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, CONCRETE_DOT, GOOD, GRID, INK, LOAD, PAPER, STEEL, STEEL_DARK, WHITE,
    FONT_5X7, _glyphs, bitmap, icon, main)

FONT_5X7.update(_glyphs({
    "Q": ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#",
    "y": "...../...../#...#/#...#/.####/....#/.###.",
    "z": "...../...../#####/...#./..#../.#.../#####",
    "s": "...../...../.###./#..../.###./....#/###..",
    "w": "...../...../#...#/#...#/#.#.#/#.#.#/.#.#.",
    "'": "..#../..#../.#.../...../...../...../.....",
}))


def moment_arc(c, cx, cy, r, colour, clockwise=True):
    """A three-quarter arc with its arrow head: a bending or twisting moment."""
    import math
    points = []
    for k in range(0, 28):
        a = math.radians(45 + k * 10)
        points.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    c.polyline(points, colour)
    x, y = points[-1] if clockwise else points[0]
    c.fill_polygon([(x - 3, y - 2), (x + 3, y - 2), (x, y + 3)], colour)


def section(c, x0, y0, x1, y1):
    c.box(x0, y0, x1, y1, CONCRETE)
    c.dots(x0 + 1, y0 + 1, x1 - 1, y1 - 1, CONCRETE_DOT, 5, 2)


def flanged(top, bottom):
    """A web with a flange at the top face, at the bottom or at both, drawn in the box: the
    flanges span the box, the web is two fifths of its width."""
    def draw(c, x0, y0, x1, y1):
        cx = (x0 + x1) // 2
        half_web = (x1 - x0) // 5
        thickness = (y1 - y0) // 4
        web_top = y0 + thickness if top else y0
        web_bottom = y1 - thickness if bottom else y1
        section(c, cx - half_web, web_top, cx + half_web, web_bottom)
        # Each flange's face along the web is left open, so the outline runs round one body.
        if top:
            section(c, x0, y0, x1, web_top)
            c.hline(cx - half_web + 1, cx + half_web - 1, web_top, CONCRETE)
        if bottom:
            section(c, x0, web_bottom, x1, y1)
            c.hline(cx - half_web + 1, cx + half_web - 1, web_bottom, CONCRETE)
    return draw


def ring(c, x0, y0, x1, y1):
    """A ring as wide as the box, centred in it."""
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
    r = (x1 - x0) // 2
    c.fill_circle(cx, cy, r, CONCRETE, INK)
    c.fill_circle(cx, cy, r * 2 // 5, PAPER, INK)


# The outlines by section type (section/section_data.h): rectangle, T-form with the flange
# at the bottom, at the top, I-form, ring.
RECTANGLE, T_BOTTOM, T_TOP, I_FORM, RING = (
    section, flanged(False, True), flanged(True, False), flanged(True, True), ring)


def axes_and_n(c, cx, cy, left, right, down, up):
    """The axes y (up) and z (right) through the centre, reaching so far each way, and the
    normal force N at the centre."""
    c.line(cx - left, cy, cx + right, cy, INK, dash=(3, 2))
    c.line(cx, cy + down, cx, cy - up, INK, dash=(3, 2))
    c.text(cx + right + 2, cy - 4, "z", INK)
    c.text(cx + 3, cy - up - 8, "y", INK)
    c.fill_circle(cx, cy, 3, LOAD)
    c.text(cx + 5, cy + 3, "N", LOAD)


def planar_forces(outline):
    """The section in its plane of bending: N along the axis, M bending it, Q across it."""
    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        cx, cy = w // 2, h // 2
        outline(c, cx - 20, cy - 30, cx + 20, cy + 30)
        axes_and_n(c, cx, cy, 34, 40, 40, 40)
        moment_arc(c, cx, cy, 14, LOAD)
        c.text(cx - 30, cy - 24, "M", LOAD)
        c.arrow_down(cx + 28, cy - 26, cy + 10, LOAD, 2)
        c.text(cx + 31, cy + 8, "Q", LOAD)
    return draw


def spatial_forces(outline):
    """The section with the six components: N, the moments My, Mz, T and the shears Qz, Qy."""
    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        cx, cy = w // 2, h // 2 + 4
        outline(c, cx - 22, cy - 30, cx + 22, cy + 30)
        axes_and_n(c, cx, cy, 44, 44, 42, 44)
        moment_arc(c, cx, cy, 12, LOAD)
        c.text(cx - 12, cy - 26, "T", LOAD)
        # My turns about y, Mz about z: double-headed arrows along their axes.
        c.arrow_up(cx - 10, cy + 14, cy + 40, GOOD, 2)
        c.arrow_up(cx - 10, cy + 19, cy + 24, GOOD, 2)
        c.text(cx - 30, cy + 34, "My", GOOD)
        c.arrow_right(cx + 24, cx + 52, cy + 12, GOOD, 2)
        c.arrow_right(cx + 24, cx + 47, cy + 12, GOOD, 2)
        c.text(cx + 30, cy + 16, "Mz", GOOD)
        c.arrow_right(cx - 56, cx - 28, cy - 36, LOAD, 2)
        c.text(cx - 56, cy - 46, "Qz", LOAD)
        c.arrow_down(cx + 34, cy - 44, cy - 14, LOAD, 2)
        c.text(cx + 37, cy - 28, "Qy", LOAD)
    return draw


def import_icon(c, size):
    s = size
    c.box(s // 4, 1, s - 2, s - 2, WHITE, INK)
    for y in range(s // 4, s - 3, max(2, s // 6)):
        c.hline(s // 4 + 2, s - 4, y, GRID)
    m = s // 2
    c.arrow_right(1, m + 1, m, LOAD, max(2, s // 8))
    c.hline(1, m, m + 1, LOAD)


def grid_icon(c, size):
    s = size
    c.box(1, 1, s - 2, s - 2, WHITE, INK)
    step = max(3, s // 4)
    for k in range(1 + step, s - 2, step):
        c.line(k, 2, k, s - 3, GRID, dash=(1, 1))
        c.line(2, k, s - 3, k, GRID, dash=(1, 1))
    m = s // 2
    c.hline(2, s - 3, m, INK)
    c.vline(m, 2, s - 3, INK)
    c.circle(m, m, s // 3, GOOD)


def bar_rows(c):
    """Rows of bars above the bottom face: the clear distance of row 1 from the face and of
    each further row from the one below it."""
    w, h = c.width, c.height
    c.fill_rect(0, 0, w - 1, h - 1, PAPER)
    x0, x1, y_face = 10, w - 30, h - 14
    section(c, x0, 8, x1, y_face)
    rows = [(y_face - 16, 6), (y_face - 36, 5), (y_face - 54, 4)]
    for y, r in rows:
        for k in range(4):
            c.fill_circle(x0 + 14 + k * (x1 - x0 - 28) // 3, y, r, INK)
    # The distances, clear of the bars: face to row 1, row 1 to row 2, row 2 to row 3.
    xd = x1 + 8
    edges = [(y_face, rows[0][0] + rows[0][1]),
             (rows[0][0] - rows[0][1], rows[1][0] + rows[1][1]),
             (rows[1][0] - rows[1][1], rows[2][0] + rows[2][1])]
    for low, high in edges:
        c.arrow_up(xd, low, high, LOAD, 2)
        c.arrow_down(xd, high, low, LOAD, 2)
    c.hline(x0 - 4, x1 + 12, y_face, INK)


def face_row(c, x0, x1, y, count, big=True):
    for k in range(count):
        x = x0 + (x1 - x0) * k // (count - 1)
        if big:
            c.big_bar(x, y)
        else:
            c.bar(x, y, STEEL_DARK)


def reinforced_faces(detailed):
    """The section with its axes y (up) and z (right) and the bars of its four faces: As at
    the bottom, A's at the top, As1 and As2 at the sides; with the grids' bars also the
    second rows inside the bottom and top rows and the stirrup Asw."""
    def draw(c):
        w, h = c.width, c.height
        c.fill_rect(0, 0, w - 1, h - 1, PAPER)
        cx, cy = w // 2, h // 2
        # The room left round the section for the axes and the names.
        half_width, half_height = (w - 40) // 2, (h - 24) // 2
        x0, x1, y0, y1 = cx - half_width, cx + half_width, cy - half_height, cy + half_height
        section(c, x0, y0, x1, y1)
        if detailed:
            c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, STEEL_DARK)
            face_row(c, x0 + 8, x1 - 8, y1 - 15, 3, big=False)
            face_row(c, x0 + 8, x1 - 8, y0 + 15, 3, big=False)
        face_row(c, x0 + 8, x1 - 8, y1 - 8, 4)
        face_row(c, x0 + 8, x1 - 8, y0 + 8, 4)
        for y in (cy - 8, cy + 8):
            c.big_bar(x0 + 8, y)
            c.big_bar(x1 - 8, y)
        c.line(x0 - 6, cy, x1 + 10, cy, INK, dash=(3, 2))
        c.line(cx, y1 + 6, cx, y0 - 8, INK, dash=(3, 2))
        c.arrow_right(x1 + 4, x1 + 12, cy, INK)
        c.arrow_up(cx, y0 - 2, y0 - 10, INK)
        c.text(x1 + 9, cy + 3, "z", INK)
        c.text(cx + 3, y0 - 12, "y", INK)
        c.text(cx - 5, y1 + 4, "As", STEEL)
        c.text(cx - 25, y0 - 10, "A's", STEEL)
        c.text(x0 - 18, cy + 12, "As1", STEEL)
        c.text(x1 + 2, cy + 12, "As2", STEEL)
        if detailed:
            c.text(x1 + 2, y1 - 6, "Asw", STEEL_DARK)
    return draw


def area_pick_icon(c, size):
    """Three bars over the strip of the area they give."""
    k = size / 32.0
    r = 3.5 * k
    y = round(8 * k)
    for x in (round(6 * k), size // 2, size - 1 - round(6 * k)):
        c.fill_circle(x, y, r, STEEL, STEEL_DARK if size > 16 else None)
    c.arrow_down(size // 2, round(y + r + 1), round(20 * k), LOAD, max(1, round(3 * k)))
    c.box(round(2 * k), round(22 * k), size - 1 - round(2 * k), size - 1 - round(2 * k),
          CONCRETE, INK)


PICTURES = [
    bitmap("bmp_25002.bmp", 140, 110, planar_forces(RECTANGLE)),
    bitmap("bmp_25003.bmp", 140, 110, planar_forces(RECTANGLE)),
    bitmap("bmp_25011.bmp", 140, 110, planar_forces(T_BOTTOM)),
    bitmap("bmp_25012.bmp", 140, 110, planar_forces(T_TOP)),
    bitmap("bmp_25013.bmp", 140, 110, planar_forces(I_FORM)),
    bitmap("bmp_25006.bmp", 140, 120, spatial_forces(RECTANGLE)),
    bitmap("bmp_25007.bmp", 140, 120, spatial_forces(RECTANGLE)),
    bitmap("bmp_25014.bmp", 140, 120, spatial_forces(T_BOTTOM)),
    bitmap("bmp_25015.bmp", 140, 120, spatial_forces(T_TOP)),
    bitmap("bmp_25016.bmp", 140, 120, spatial_forces(I_FORM)),
    bitmap("bmp_25017.bmp", 140, 120, spatial_forces(RING)),
    icon("icon_5150.ico", [16, 32], import_icon),
    icon("icon_5300.ico", [16, 32], grid_icon),
    bitmap("bmp_32200.bmp", 120, 150, bar_rows),
    bitmap("bmp_25008.bmp", 88, 88, reinforced_faces(False)),
    bitmap("bmp_25009.bmp", 80, 80, reinforced_faces(True)),
    icon("icon_60.ico", [16, 32], area_pick_icon),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
