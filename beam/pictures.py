"""Pictures of the continuous-beam pages: the load types of the loads page (2613, 2623, 2633,
2643, 2653: a uniform load over the part, a force, a moment, a partial uniform load, the
self weight), drawn on the transparency key, and the beam of the beam reinforcement
mode's general page with its cantilevers and spans and its parts divided into zones (25000),
and the section types of the checking mode's zone page with the bar groups its grid names
(23400 rectangle, 23401 T with the flange at the bottom, 23402 T with the flange at the top,
23403 I): the bottom and top bars, the second rows, the side bars and a stirrup; the beam of
the checking and deflection modes' general page without zones (25004) and the icons of the
section types on the general pages' buttons (2100 rectangle, 2101 T with the flange at the
bottom, 2102 T with the flange at the top, 2103 I, 2104 ring or circle, which the column and
section pages offer), the icons of the loads page's load
types (2001 uniform, 2003 force, 2005 moment, 2007 partial, 2009 self weight) and the legend
of its diagrams (4999: M in the diagrams' blue, Q in their red, in the icon's left half),
and the zone page's icons of the help on bar input (22500) and of the interchange file
(32100); and the
six support schemes of the single-span beam (icons 2030 to 2035: both ends fixed, fixed and
hinged, hinged and fixed, both hinged, fixed and free, free and fixed).

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    CONCRETE, FONT_3X5, INK, LOAD, LOAD_LIGHT, PAPER, SILVER, STEEL, STEEL_DARK, _glyphs,
    bitmap, icon, main)

LOAD_WIDTH, LOAD_HEIGHT = 64, 40
BEAM_Y = 30  # the beam's axis in the load pictures

DIGITS = dict(FONT_3X5)
DIGITS.update(_glyphs({"l": "#../#../#../#../##."}))


def beam_on_supports(c):
    """A span on two pin supports, as every load picture shows it."""
    c.fill_rect(6, BEAM_Y - 1, LOAD_WIDTH - 7, BEAM_Y + 1, INK)
    c.pin_support(8, BEAM_Y + 2)
    c.pin_support(LOAD_WIDTH - 9, BEAM_Y + 2)


def uniform(c, x0, x1, top=12, colour=LOAD):
    c.fill_rect(x0, top, x1, top, colour)
    count = max(1, (x1 - x0) // 6)
    for k in range(count + 1):
        c.arrow_down(x0 + k * (x1 - x0) // count, top, BEAM_Y - 3, colour)


def uniform_load(c):
    uniform(c, 8, LOAD_WIDTH - 9)
    beam_on_supports(c)


def force(c):
    c.arrow_down(LOAD_WIDTH // 2 - 6, 4, BEAM_Y - 3, LOAD, 3)
    beam_on_supports(c)


def moment(c):
    cx, cy, r = LOAD_WIDTH // 2, BEAM_Y - 12, 9
    # an arc over the point of action turning clockwise, its head at the right end
    for step in range(0, 241):
        a = math.radians(210 - step)
        c.put(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), LOAD)
    end_x, end_y = round(cx + r * math.cos(math.radians(-30))), round(cy - r * math.sin(math.radians(-30)))
    c.arrow_down(end_x, end_y - 3, end_y + 1, LOAD, 2)
    c.fill_circle(cx, BEAM_Y - 3, 1, LOAD)
    beam_on_supports(c)


def partial_load(c):
    uniform(c, 22, 46)
    beam_on_supports(c)


def self_weight(c):
    c.box(6, BEAM_Y - 5, LOAD_WIDTH - 7, BEAM_Y + 1, CONCRETE)
    uniform(c, 8, LOAD_WIDTH - 9, 8, LOAD_LIGHT)
    c.pin_support(8, BEAM_Y + 2)
    c.pin_support(LOAD_WIDTH - 9, BEAM_Y + 2)


BEAM_WIDTH, BEAM_HEIGHT = 300, 56


def continuous_beam(zones):
    """A left cantilever, five spans, a right cantilever, each with its length's label, and
    with `zones` a division of each span into zones."""
    def draw(c):
        c.fill_rect(0, 0, c.width - 1, c.height - 1, PAPER)
        y = 18
        left, right = 10, BEAM_WIDTH - 11
        cantilever = 24
        supports = [left + cantilever + k * (right - left - 2 * cantilever) // 5 for k in range(6)]
        c.fill_rect(left, y - 2, right, y + 2, CONCRETE)
        c.rect(left, y - 2, right, y + 2, INK)
        for x in supports:
            c.pin_support(x, y + 3, 4)
        ends = [left] + supports + [right]
        for part in range(7):
            x0, x1 = ends[part], ends[part + 1]
            c.hline(x0, x1, y + 18, INK)
            c.vline(x0, y + 15, y + 21, INK)
            c.vline(x1, y + 15, y + 21, INK)
            label = "l%d" % part
            c.text((x0 + x1) // 2 - 3, y + 23, label, INK, DIGITS)
            if zones and 1 <= part <= 5:
                for k in (1, 2):
                    xz = x0 + k * (x1 - x0) // 3
                    c.vline(xz, y - 8, y + 8, LOAD)
    return draw


ZONE_WIDTH, ZONE_HEIGHT = 90, 110


def flange_widths(shape, web, flange):
    """The half widths at the bottom and the top face of a shape."""
    w0 = flange if shape in ("t_bottom", "i_form") else web
    w1 = flange if shape in ("t_top", "i_form") else web
    return w0, w1


def outline(cx, top, bottom, web, w0, w1, depth):
    """The section's outline around its axis cx: a web of half width `web` with flanges of
    half widths w0 (bottom) and w1 (top) where they are wider, `depth` thick."""
    points = [(cx - w1, top), (cx + w1, top)]
    if w1 > web:
        points += [(cx + w1, top + depth), (cx + web, top + depth)]
    if w0 > web:
        points += [(cx + web, bottom - depth), (cx + w0, bottom - depth)]
    points += [(cx + w0, bottom), (cx - w0, bottom)]
    if w0 > web:
        points += [(cx - w0, bottom - depth), (cx - web, bottom - depth)]
    if w1 > web:
        points += [(cx - web, top + depth), (cx - w1, top + depth)]
    return points


def zone_section(shape):
    """The outline of the shape with its bars: both faces' first rows, the second rows a
    little inside, the side bars of the web, and the stirrup around the web's bars."""
    def draw(c):
        c.fill_rect(0, 0, c.width - 1, c.height - 1, PAPER)
        cx, top, bottom, flange, depth = ZONE_WIDTH // 2, 8, 100, 38, 16
        web = 26 if shape == "rectangle" else 17
        w0, w1 = flange_widths(shape, web, flange)
        c.fill_polygon(outline(cx, top, bottom, web, w0, w1, depth), CONCRETE, INK)
        inner = web - 4
        c.rect(cx - inner, top + 5, cx + inner, bottom - 5, STEEL_DARK)
        for y, half in ((bottom - 8, w0 - 8), (top + 8, w1 - 8)):
            count = 4 if half > 12 else 3
            for k in range(count):
                c.big_bar(cx - half + k * 2 * half // (count - 1), y)
        for y in (bottom - 15, top + 15):
            for k in (-1, 0, 1):
                c.bar(cx + k * (web - 9), y, STEEL_DARK)
        for y in range(top + 30, bottom - 26, 14):
            c.bar(cx - inner + 3, y)
            c.bar(cx + inner - 3, y)
    return draw


def section_type_icon(shape):
    """The outline of a section type, filled, as small as a button's icon."""
    def draw(c, size):
        k = size / 32.0
        cx = size // 2
        if shape == "ring":
            # A ring as thick as the other outlines' webs; its hole in the button's face.
            outer = size // 2 - 1 - round(2 * k)
            c.fill_circle(cx, cx, outer, CONCRETE, INK)
            c.fill_circle(cx, cx, outer - max(3, round(6 * k)), SILVER, INK)
            return
        top, bottom = round(3 * k), size - 1 - round(3 * k)
        web, flange, depth = round(6 * k), round(13 * k), max(2, round(6 * k))
        if shape == "rectangle":
            web = flange = round(9 * k)
        w0, w1 = flange_widths(shape, web, flange)
        c.fill_polygon(outline(cx, top, bottom, web, w0, w1, depth), CONCRETE, INK)
    return draw


def load_type_icon(kind):
    """The load picture's symbol over a short beam, as small as a button's icon."""
    def draw(c, size):
        k = size / 32.0
        y = round(22 * k)
        x0, x1 = round(3 * k), size - 1 - round(3 * k)
        c.fill_rect(x0, y, x1, y + max(1, round(2 * k)), INK if kind != "self" else CONCRETE)
        top = round(6 * k)
        if kind in ("uniform", "self", "partial"):
            a, b = (x0, x1) if kind != "partial" else (round(11 * k), round(22 * k))
            colour = LOAD if kind != "self" else LOAD_LIGHT
            c.hline(a, b, top, colour)
            steps = max(1, (b - a) // max(3, round(5 * k)))
            for n in range(steps + 1):
                c.arrow_down(a + n * (b - a) // steps, top, y - 2, colour, max(1, round(2 * k)))
        elif kind == "force":
            c.arrow_down(size // 2, round(2 * k), y - 2, LOAD, max(1, round(3 * k)))
        else:
            cx, cy, r = size // 2, round(12 * k), max(3, round(7 * k))
            for step in range(0, 241, 2):
                a = math.radians(210 - step)
                c.put(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), LOAD)
            ex = round(cx + r * math.cos(math.radians(-30)))
            ey = round(cy - r * math.sin(math.radians(-30)))
            c.arrow_down(ex, ey - 2, ey + 1, LOAD, max(1, round(2 * k)))
            c.fill_circle(cx, y - 1, 1, LOAD)
        if kind == "self":
            c.rect(x0, y - round(3 * k), x1, y + max(1, round(2 * k)), INK)
    return draw


LEGEND_FONT = _glyphs({"M": "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#",
                       "Q": ".###./#...#/#...#/#...#/#.#.#/#..#./.##.#"})


def diagram_legend(c, size):
    """M over a blue bulge and Q over a red step, in the icon's left half."""
    half = size // 2
    m_colour, q_colour = (0, 0, 255), (255, 0, 0)
    c.fill_rect(0, 0, half - 1, size - 1, PAPER)
    c.text(1, 1, "M", m_colour, LEGEND_FONT)
    c.hline(1, half - 2, 9, INK)
    for x in range(1, half - 1):
        depth = round(4 * math.sin(math.pi * (x - 1) / (half - 3)))
        c.vline(x, 9, 9 + depth, m_colour)
    c.text(1, half + 1, "Q", q_colour, LEGEND_FONT)
    c.hline(1, half - 2, half + 12, INK)
    c.fill_rect(1, half + 9, half // 2 - 1, half + 12, q_colour)
    c.fill_rect(half // 2, half + 12, half - 2, half + 15, q_colour)


def bar_help_icon(c, size):
    """A section's bars with a question mark."""
    k = size / 32.0
    c.box(round(2 * k), round(6 * k), round(20 * k), size - 1 - round(2 * k), CONCRETE, INK)
    for x in (round(6 * k), round(11 * k), round(16 * k)):
        c.fill_circle(x, size - 1 - round(6 * k), max(1, round(2 * k)), STEEL, STEEL_DARK)
    c.text(size - 1 - round(10 * k), round(2 * k), "?", LOAD)


def export_icon(c, size):
    """A sheet of text with an arrow leaving it."""
    k = size / 32.0
    c.box(round(3 * k), round(2 * k), round(20 * k), size - 1 - round(2 * k), PAPER, INK)
    for y in range(round(8 * k), size - round(6 * k), max(2, round(4 * k))):
        c.hline(round(6 * k), round(17 * k), y, INK)
    c.arrow_right(round(14 * k), size - 1 - round(2 * k), size // 2, LOAD, max(1, round(3 * k)))


def clamp(c, x, y, side, size):
    """A clamped end at x: a wall line with hatching away from the span (side -1 left)."""
    half = size // 3
    c.vline(x, y - half, y + half, INK)
    for k in range(-half, half + 1, 3):
        c.line(x, y + k, x + side * 3, y + k + 3, INK)


def support_scheme(left, right):
    """One span with its two ends: "fixed", "hinged" or "free"."""
    def draw(c, size):
        y = size // 2
        x0, x1 = size // 6, size - 1 - size // 6
        c.fill_rect(x0, y - 1, x1, y, LOAD if size > 16 else INK)
        for end, x, side in ((left, x0, -1), (right, x1, 1)):
            if end == "fixed":
                clamp(c, x, y, side, size)
            elif end == "hinged":
                c.pin_support(x, y + 1, max(2, size // 10))
    return draw


SCHEMES = [("fixed", "fixed"), ("fixed", "hinged"), ("hinged", "fixed"), ("hinged", "hinged"),
           ("fixed", "free"), ("free", "fixed")]


PICTURES = [
    bitmap("bmp_2613.bmp", LOAD_WIDTH, LOAD_HEIGHT, uniform_load, fill=SILVER),
    bitmap("bmp_2623.bmp", LOAD_WIDTH, LOAD_HEIGHT, force, fill=SILVER),
    bitmap("bmp_2633.bmp", LOAD_WIDTH, LOAD_HEIGHT, moment, fill=SILVER),
    bitmap("bmp_2643.bmp", LOAD_WIDTH, LOAD_HEIGHT, partial_load, fill=SILVER),
    bitmap("bmp_2653.bmp", LOAD_WIDTH, LOAD_HEIGHT, self_weight, fill=SILVER),
    bitmap("bmp_25000.bmp", BEAM_WIDTH, BEAM_HEIGHT, continuous_beam(True)),
    bitmap("bmp_25004.bmp", BEAM_WIDTH, BEAM_HEIGHT, continuous_beam(False)),
    icon("icon_2100.ico", [16, 32], section_type_icon("rectangle")),
    icon("icon_2101.ico", [16, 32], section_type_icon("t_bottom")),
    icon("icon_2102.ico", [16, 32], section_type_icon("t_top")),
    icon("icon_2103.ico", [16, 32], section_type_icon("i_form")),
    icon("icon_2104.ico", [16, 32], section_type_icon("ring")),
    icon("icon_2001.ico", [16, 32], load_type_icon("uniform")),
    icon("icon_2003.ico", [16, 32], load_type_icon("force")),
    icon("icon_2005.ico", [16, 32], load_type_icon("moment")),
    icon("icon_2007.ico", [16, 32], load_type_icon("partial")),
    icon("icon_2009.ico", [16, 32], load_type_icon("self")),
    icon("icon_4999.ico", [32], diagram_legend),
    icon("icon_22500.ico", [16, 32], bar_help_icon),
    icon("icon_32100.ico", [16, 32], export_icon),
    bitmap("bmp_23400.bmp", ZONE_WIDTH, ZONE_HEIGHT, zone_section("rectangle")),
    bitmap("bmp_23401.bmp", ZONE_WIDTH, ZONE_HEIGHT, zone_section("t_bottom")),
    bitmap("bmp_23402.bmp", ZONE_WIDTH, ZONE_HEIGHT, zone_section("t_top")),
    bitmap("bmp_23403.bmp", ZONE_WIDTH, ZONE_HEIGHT, zone_section("i_form")),
] + [icon("icon_%d.ico" % (2030 + k), [16, 32], support_scheme(*ends))
     for k, ends in enumerate(SCHEMES)]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
