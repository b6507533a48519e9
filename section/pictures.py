"""Pictures of the section types that the general pages and the reports show beside the
section's fields: the shape with the dimensions the user types (b, h, bf, hf, b'f, h'f; D and
d of a ring) and the covers a and a'.

  23001 to 23006  the reinforcement modes: covers measured to the axis of the bars sought
  23000, 23004    the beam reinforcement mode with the symmetric choice alone: equal bars
                  sought at both faces of a rectangle and an I-form
  23301 to 23306  the beam checking and deflection modes: the bars at the bottom and top faces
  23311, 23315, 23316  the column checking mode: the bars at every face
                  (both take the covers as clear covers: a and a' end at the bars' faces)
  32500 to 32504  the concrete section: the shape and its dimensions alone

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import BLACK, WHITE, _glyphs, bitmap, main  # noqa: E402

WIDTH, HEIGHT = 140, 120

SECTION = (200, 200, 200)   # the concrete
OUTLINE = (0, 0, 128)       # the section's contour
DIMENSION = BLACK           # dimension and extension lines, letters
AXIS = (0, 0, 128)          # the axis of the bars sought

# Letters of the labels: the main letter, a prime, and a lowered small subscript.
LETTERS = _glyphs({
    "a": "...../...../.###./....#/.####/#...#/.####",
    "b": "#..../#..../####./#...#/#...#/#...#/####.",
    "d": "....#/....#/.####/#...#/#...#/#...#/.####",
    "h": "#..../#..../####./#...#/#...#/#...#/#...#",
    "D": "####./#...#/#...#/#...#/#...#/#...#/####.",
    "'": "#/#/././././.",
})
SUBSCRIPTS = _glyphs({"f": "..#/.#./###/.#./.#."})


# -- labels ------------------------------------------------------------------------------
def label_parts(name):
    """'b\'f' -> [('b', main), ("'", main), ('f', sub)]: letters, then the subscript."""
    parts = []
    for i, ch in enumerate(name):
        sub = ch == "f" and i > 0
        parts.append((ch, SUBSCRIPTS if sub else LETTERS))
    return parts


def label_width(name):
    return sum(len(font[ch][0]) + 1 for ch, font in label_parts(name)) - 1


def label(c, x, y, name):
    """The label with its main letters' top left at (x, y); subscripts sit 4 rows lower."""
    for ch, font in label_parts(name):
        glyph = font[ch]
        dy = 4 if font is SUBSCRIPTS else 0
        for row, bits in enumerate(glyph):
            for col, bit in enumerate(bits):
                if bit == "#":
                    c.put(x + col, y + dy + row, DIMENSION)
        x += len(glyph[0]) + 1


def label_height(name):
    return 9 if "f" in name[1:] else 7


# -- dimension lines ---------------------------------------------------------------------
def arrow(c, x, y, dx, dy):
    """A filled arrowhead with its tip at (x, y), pointing along (dx, dy)."""
    for k in range(4):
        half = (k + 1) // 2
        for s in range(-half, half + 1):
            if dx:
                c.put(x - dx * k, y + s, DIMENSION)
            else:
                c.put(x + s, y - dy * k, DIMENSION)


def dim_h(c, x0, x1, y, edge_y, name, side="below"):
    """A horizontal dimension of x0..x1 on line y, extension lines from edge_y; the label
    below or above the line's middle, or to the right of its end."""
    step = 1 if y > edge_y else -1
    for x in (x0, x1):
        c.vline(x, edge_y + 2 * step, y + 2 * step, DIMENSION)
    if x1 - x0 >= 12:
        c.hline(x0, x1, y, DIMENSION)
        arrow(c, x0, y, -1, 0)
        arrow(c, x1, y, 1, 0)
    else:
        # Too short for arrows inside: they point in from outside.
        c.hline(x0 - 5, x1 + 5, y, DIMENSION)
        arrow(c, x0, y, 1, 0)
        arrow(c, x1, y, -1, 0)
    w = label_width(name)
    if side == "below":
        label(c, (x0 + x1 + 1 - w) // 2, y + 3, name)
    elif side == "above":
        label(c, (x0 + x1 + 1 - w) // 2, y - 2 - label_height(name), name)
    else:
        label(c, x1 + (7 if x1 - x0 < 12 else 3), y - 3, name)


def dim_v(c, x, y0, y1, edge_x, name, side="right", edge_x1=None):
    """A vertical dimension of y0..y1 on line x, extension lines from edge_x (at y1 from
    edge_x1 when the section's edge there is elsewhere); the label beside the line."""
    step = 1 if x > edge_x else -1
    for y, edge in ((y0, edge_x), (y1, edge_x if edge_x1 is None else edge_x1)):
        c.hline(edge + 2 * step, x + 2 * step, y, DIMENSION)
    if y1 - y0 >= 12:
        c.vline(x, y0, y1, DIMENSION)
        arrow(c, x, y0, 0, -1)
        arrow(c, x, y1, 0, 1)
    else:
        c.vline(x, y0 - 5, y1 + 5, DIMENSION)
        arrow(c, x, y0, 0, 1)
        arrow(c, x, y1, 0, -1)
    w = label_width(name)
    top = (y0 + y1 + 1) // 2 - 3
    if side == "right":
        label(c, x + 3, top, name)
    else:
        label(c, x - 2 - w, top, name)


# -- shapes ------------------------------------------------------------------------------
class Shape:
    """A section of stacked centred rectangles (x0, y0, x1, y1 included) or a ring."""

    def __init__(self, parts=None, ring=None):
        self.parts = parts or []
        self.ring = ring  # (cx, cy, outer radius, inner radius)

    def inside(self, x, y):
        if self.ring:
            cx, cy, ro, ri = self.ring
            d = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
            return ri * ri <= d <= ro * ro
        return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in self.parts)

    def edge(self, x, y):
        """Within the 2-pixel contour: by the distance to the circles on a ring, by the
        pixels two steps around on the rectangles (square corners)."""
        if self.ring:
            cx, cy, ro, ri = self.ring
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            return ro - d < 2 or (ri > 0 and d - ri < 2)
        return any(not self.inside(x + dx, y + dy)
                   for dx in range(-2, 3) for dy in range(-2, 3))

    def draw(self, c):
        """Grey inside a 2-pixel dark-blue contour."""
        for y in range(c.height):
            for x in range(c.width):
                if self.inside(x, y):
                    c.put(x, y, OUTLINE if self.edge(x, y) else SECTION)


def bars(c, points, r=2):
    for x, y in points:
        c.fill_circle(x, y, r, BLACK)


# The given bars of the checking modes: bigger, their near faces on the cover lines, so that
# the covers' dimensions end at the bars' faces, not at their centres.
GIVEN = 3


def given_bars(c, points):
    bars(c, points, GIVEN)


def spread(x0, x1, count):
    """count positions from x0 to x1, both ends included."""
    if count == 1:
        return [(x0 + x1) // 2]
    return [x0 + (x1 - x0) * i // (count - 1) for i in range(count)]


def axis(c, x0, x1, y):
    """The axis of the bars sought: a dashed line across the section."""
    c.line(x0, y, x1, y, AXIS, dash=(3, 2))


TOP = 18
BOTTOM = 88
CX = 56
COVER = 8


def covers(c, right, y_top, y_bottom, top_edge_right=None):
    """Cover dimensions a (bottom) and a' (top) on the right of the section."""
    x = right + 6
    dim_v(c, x, y_bottom - COVER, y_bottom, right, "a")
    top_right = right if top_edge_right is None else top_edge_right
    dim_v(c, top_right + 6, y_top, y_top + COVER, top_right, "a'")


# Each drawer takes the picture's variant: "sought" (covers to the axis of the bars to be
# chosen), "symmetric" (the same with equal bars at both faces), "beam" (bars at the bottom and top faces), "column" (bars at every face) or
# "concrete" (no covers, no bars).
def rectangle(c, variant):
    x0, x1 = CX - 20, CX + 20
    Shape([(x0, TOP, x1, BOTTOM)]).draw(c)
    dim_h(c, x0, x1, BOTTOM + 8, BOTTOM, "b", "below")
    dim_v(c, x1 + 26, TOP, BOTTOM, x1, "h")
    if variant == "concrete":
        return
    yb, yt = BOTTOM - COVER, TOP + COVER
    if variant == "sought":
        axis(c, x0 + 3, x1 - 3, yb)
        axis(c, x0 + 3, x1 - 3, yt)
    elif variant == "symmetric":
        axis(c, x0 + 3, x1 - 3, yb)
        axis(c, x0 + 3, x1 - 3, yt)
        bars(c, [(x, y) for y in (yb, yt) for x in spread(x0 + COVER, x1 - COVER, 3)])
    else:
        g0, g1, gb, gt = x0 + COVER + GIVEN, x1 - COVER - GIVEN, yb - GIVEN, yt + GIVEN
        if variant == "beam":
            given_bars(c, [(x, gb) for x in spread(g0, g1, 3)])
            given_bars(c, [(x, gt) for x in spread(g0, g1, 2)])
        else:
            given_bars(c, [(x, y) for y in (gb, gt) for x in spread(g0, g1, 3)])
            given_bars(c, [(g0, (TOP + BOTTOM) // 2), (g1, (TOP + BOTTOM) // 2)])
    covers(c, x1, TOP, BOTTOM)


def t_bottom(c, variant):
    """The flange at the bottom face."""
    w0, w1 = CX - 13, CX + 13
    f0, f1 = CX - 35, CX + 35
    yf = BOTTOM - 16
    Shape([(w0, TOP, w1, yf), (f0, yf, f1, BOTTOM)]).draw(c)
    dim_h(c, w0, w1, TOP - 8, TOP, "b", "above")
    dim_h(c, f0, f1, BOTTOM + 8, BOTTOM, "bf", "below")
    dim_v(c, f0 - 6, yf, BOTTOM, f0, "hf", "left")
    dim_v(c, f1 + 22, TOP, BOTTOM, w1, "h", edge_x1=f1)
    if variant == "concrete":
        return
    yb, yt = BOTTOM - COVER, TOP + COVER
    if variant == "sought":
        axis(c, f0 + 3, f1 - 3, yb)
        axis(c, w0 + 3, w1 - 3, yt)
    else:
        given_bars(c, [(x, yb - GIVEN) for x in spread(f0 + COVER + GIVEN, f1 - COVER - GIVEN, 4)])
        given_bars(c, [(x, yt + GIVEN) for x in spread(w0 + COVER + GIVEN, w1 - COVER - GIVEN, 2)])
    covers(c, f1, TOP, BOTTOM, top_edge_right=w1)


def t_top(c, variant):
    """The flange at the top face."""
    w0, w1 = CX - 13, CX + 13
    f0, f1 = CX - 35, CX + 35
    yf = TOP + 16
    Shape([(f0, TOP, f1, yf), (w0, yf, w1, BOTTOM)]).draw(c)
    dim_h(c, f0, f1, TOP - 8, TOP, "bf", "above")
    dim_h(c, w0, w1, BOTTOM + 8, BOTTOM, "b", "below")
    dim_v(c, f0 - 6, TOP, yf, f0, "hf", "left")
    dim_v(c, f1 + 22, TOP, BOTTOM, f1, "h", edge_x1=w1)
    if variant == "concrete":
        return
    yb, yt = BOTTOM - COVER, TOP + COVER
    if variant == "sought":
        axis(c, w0 + 3, w1 - 3, yb)
        axis(c, f0 + 3, f1 - 3, yt)
    else:
        given_bars(c, [(x, yb - GIVEN) for x in spread(w0 + COVER + GIVEN, w1 - COVER - GIVEN, 2)])
        given_bars(c, [(x, yt + GIVEN) for x in spread(f0 + COVER + GIVEN, f1 - COVER - GIVEN, 4)])
    # a beside the web at the bottom, a' beside the flange at the top
    dim_v(c, w1 + 6, BOTTOM - COVER, BOTTOM, w1, "a")
    dim_v(c, f1 + 6, TOP, TOP + COVER, f1, "a'")


def i_form(c, variant):
    """The wider top flange b'f, h'f and the bottom flange bf, hf."""
    w0, w1 = CX - 10, CX + 10
    t0, t1 = CX - 35, CX + 35
    b0, b1 = CX - 27, CX + 27
    yt, yb = TOP + 14, BOTTOM - 14
    Shape([(t0, TOP, t1, yt), (w0, yt, w1, yb), (b0, yb, b1, BOTTOM)]).draw(c)
    dim_h(c, t0, t1, TOP - 8, TOP, "b'f", "above")
    dim_h(c, b0, b1, BOTTOM + 8, BOTTOM, "bf", "below")
    dim_v(c, t0 - 6, TOP, yt, t0, "h'f", "left")
    dim_v(c, b0 - 6, yb, BOTTOM, b0, "hf", "left")
    dim_v(c, t1 + 22, TOP, BOTTOM, t1, "h", edge_x1=b1)
    # the web's width across its middle, the letter beside it
    mid = (yt + yb) // 2
    c.hline(w0 - 5, w1 + 5, mid, DIMENSION)
    arrow(c, w0 + 1, mid, 1, 0)
    arrow(c, w1 - 1, mid, -1, 0)
    label(c, w1 + 7, mid - 3, "b")
    if variant == "concrete":
        return
    ya, yc = BOTTOM - COVER, TOP + COVER
    if variant == "sought":
        axis(c, b0 + 3, b1 - 3, ya)
        axis(c, t0 + 3, t1 - 3, yc)
    elif variant == "symmetric":
        axis(c, b0 + 3, b1 - 3, ya)
        axis(c, t0 + 3, t1 - 3, yc)
        bars(c, [(x, y) for y in (ya, yc) for x in spread(b0 + COVER, b1 - COVER, 3)])
    else:
        bottom = spread(b0 + COVER + GIVEN, b1 - COVER - GIVEN, 3 if variant == "beam" else 4)
        given_bars(c, [(x, ya - GIVEN) for x in bottom])
        given_bars(c, [(x, yc + GIVEN) for x in spread(t0 + COVER + GIVEN, t1 - COVER - GIVEN, 4)])
    dim_v(c, b1 + 6, BOTTOM - COVER, BOTTOM, b1, "a")
    dim_v(c, t1 + 6, TOP, TOP + COVER, t1, "a'")


def ring(c, variant):
    cx, cy, ro, ri = CX, (TOP + BOTTOM) // 2 - 2, 36, 20
    Shape(ring=(cx + 0.5, cy + 0.5, ro, ri)).draw(c)
    dim_h(c, cx - ro, cx + ro, cy + ro + 9, cy, "D", "below")
    # the inner diameter across the hole, its letter above the line
    c.hline(cx - ri + 2, cx + ri - 2, cy, DIMENSION)
    arrow(c, cx - ri + 2, cy, -1, 0)
    arrow(c, cx + ri - 2, cy, 1, 0)
    label(c, cx - 2, cy - 9, "d")
    if variant == "concrete":
        return
    rb = ro - COVER
    points = []
    for i in range(8):
        # clear of the cover's dimension on the horizontal axis
        angle = math.pi / 8 + i * math.pi / 4
        points.append((cx + 0.5 + rb * math.cos(angle), cy + 0.5 - rb * math.sin(angle)))
    if variant == "sought":
        for i in range(96):
            if i % 4 < 3:
                angle = 2 * math.pi * i / 96
                c.put(cx + 0.5 + rb * math.cos(angle), cy + 0.5 + rb * math.sin(angle), AXIS)
    else:
        given_bars(c, [(round(x - 0.5), round(y - 0.5)) for x, y in points])
    # the cover on the right, from the outer edge in to the bars' circle (to their outer
    # faces for the given bars)
    x0, x1 = cx + rb + (0 if variant == "sought" else GIVEN), cx + ro
    c.hline(x0 - 5, x1 + 5, cy, DIMENSION)
    arrow(c, x0, cy, 1, 0)
    arrow(c, x1, cy, -1, 0)
    label(c, x1 + 7, cy - 3, "a")


def picture(number, draw, variant):
    def paint(c):
        c.fill_rect(0, 0, c.width - 1, c.height - 1, WHITE)
        draw(c, variant)
    return bitmap("bmp_%d.bmp" % number, WIDTH, HEIGHT, paint, bits=8)


PICTURES = [
    picture(23000, rectangle, "symmetric"),
    picture(23001, rectangle, "sought"),
    picture(23002, t_bottom, "sought"),
    picture(23003, t_top, "sought"),
    picture(23004, i_form, "symmetric"),
    picture(23005, i_form, "sought"),
    picture(23006, ring, "sought"),
    picture(23301, rectangle, "beam"),
    picture(23302, t_bottom, "beam"),
    picture(23303, t_top, "beam"),
    picture(23305, i_form, "beam"),
    picture(23306, ring, "beam"),
    picture(23311, rectangle, "column"),
    picture(23315, i_form, "column"),
    picture(23316, ring, "column"),
    picture(32500, rectangle, "concrete"),
    picture(32501, t_bottom, "concrete"),
    picture(32502, t_top, "concrete"),
    picture(32503, i_form, "concrete"),
    picture(32504, ring, "concrete"),
]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
