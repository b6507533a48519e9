"""The frame's pictures: mode pictures of the main menu and the menus, menu item pictures, the
title, the logo frames, the background tile, the preferences pictures and the icons.

Run by the build: pictures.py OUTPUT_FOLDER (or --list). Silver RGB(192, 192, 192) is the
transparency key of every picture the program draws transparent.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import (  # noqa: E402
    BLACK, CONCRETE, CONCRETE_DARK, CONCRETE_DOT, DARK_GREY, DIAGRAM, DIAGRAM_DARK, FONT_3X5,
    GOOD, GREY, GRID, HEADER, INK, LOAD, LOAD_LIGHT, PAPER, PLATE, SILVER, SKY, STEEL,
    STEEL_DARK, WHITE, Canvas, bitmap, icon, main)

MODE = 24   # mode pictures: buttons of the main menu and items of the mode menus
ITEM = 16   # pictures of the other menu items


# -- common pieces -----------------------------------------------------------------------
def concrete(c, x0, y0, x1, y1, seed=1, outline=INK):
    c.box(x0, y0, x1, y1, CONCRETE, outline)
    c.dots(x0, y0, x1, y1, CONCRETE_DOT, 4, seed)


def table(c, x0, y0, x1, y1, columns, rows, header=HEADER):
    c.box(x0, y0, x1, y1, PAPER)
    c.fill_rect(x0 + 1, y0 + 1, x1 - 1, y0 + 3, header)
    for k in range(1, columns):
        x = x0 + (x1 - x0) * k // columns
        c.vline(x, y0 + 4, y1 - 1, GRID)
    for k in range(1, rows):
        y = y0 + 3 + (y1 - y0 - 3) * k // rows
        c.hline(x0 + 1, x1 - 1, y, GRID)
    c.rect(x0, y0, x1, y1, INK)


def beam(c, x0, x1, y, depth=3, seed=1):
    concrete(c, x0, y, x1, y + depth, seed)


def bottom_bar(c, x0, x1, y):
    c.hline(x0, x1, y, STEEL)


def load_arrows(c, x0, x1, y_top, y_tip, step=3):
    c.hline(x0, x1, y_top, LOAD)
    for x in range(x0, x1 + 1, step):
        c.vline(x, y_top, y_tip, LOAD)
        c.put(x - 1, y_tip - 1, LOAD)
        c.put(x + 1, y_tip - 1, LOAD)


def section(c, x0, y0, x1, y1, bars_bottom, bars_top=(), seed=2):
    concrete(c, x0, y0, x1, y1, seed)
    for x in bars_bottom:
        c.bar(x, y1 - 3)
    for x in bars_top:
        c.bar(x, y0 + 2)


def column(c, x0, x1, y0, y1, seed=3):
    concrete(c, x0, y0, x1, y1, seed)
    c.vline(x0 + 2, y0 + 1, y1 - 1, STEEL)
    c.vline(x1 - 2, y0 + 1, y1 - 1, STEEL)


def check_mark(c, x, y, colour=GOOD):
    """A tick 7 pixels wide, its lower tip at (x + 2, y + 4)."""
    for dx, dy in ((0, 2), (1, 3), (2, 4), (3, 3), (4, 2), (5, 1), (6, 0)):
        c.put(x + dx, y + dy, colour)
        c.put(x + dx, y + dy + 1, colour)


# -- mode pictures (24 x 24) -------------------------------------------------------------
def mode_concrete_table(c):             # 20: concrete, characteristics
    table(c, 2, 2, 21, 17, 3, 4)
    concrete(c, 11, 12, 22, 22, seed=2)
    c.hline(12, 21, 12, WHITE)


def mode_bars(c):                       # 21: reinforcement, assortment
    for k, (y, thick) in enumerate(((5, 1), (10, 2), (16, 3))):
        c.fill_rect(2, y, 21, y + thick - 1, STEEL)
        for x in range(3 + k, 21, 3):       # ribs
            c.vline(x, y - 1, y + thick, STEEL_DARK)
    c.text(2, 19, "12", INK, FONT_3X5)
    c.text(14, 19, "40", INK, FONT_3X5)


def mode_coefficients(c):               # 22: coefficients
    table(c, 2, 2, 21, 21, 1, 1, header=GOOD)
    c.vline(7, 6, 20, GRID)
    c.hline(3, 20, 13, GRID)
    for y, text in ((7, "1.0"), (15, "0.9")):
        c.fill_rect(4, y + 1, 5, y + 2, INK)
        c.text(10, y, text, INK, FONT_3X5)


def mode_beam_reinforcement(c):         # 23: beam, selection of reinforcement
    load_arrows(c, 2, 21, 4, 8, 3)
    beam(c, 1, 22, 10, 5)
    bottom_bar(c, 2, 21, 14)
    c.hline(2, 21, 11, STEEL)
    c.pin_support(4, 16, 3)
    c.pin_support(19, 16, 3)


def mode_column_reinforcement(c):       # 24: column, selection of reinforcement
    c.arrow_down(11, 0, 3, LOAD, 2)
    column(c, 7, 15, 4, 18)
    for y in range(7, 18, 3):
        c.hline(8, 14, y, STEEL_DARK)
    concrete(c, 3, 19, 19, 22, seed=4)
    c.hatch(1, 23, 22, 23, DARK_GREY, 2)


def mode_section(c):                    # 25: strength of a section
    section(c, 5, 2, 18, 21, (7, 11, 15), (7, 15))
    c.rect(5, 2, 18, 21, INK)
    # the interaction curve of the section's resistance
    for t in range(0, 19):
        a = math.pi * t / 18
        c.put(19 + 3 * math.sin(a), 3 + 9 * (1 - math.cos(a)), LOAD)


def mode_deflections(c):                # 26: beam deflections
    beam(c, 1, 22, 5, 3)
    c.pin_support(3, 9, 3)
    c.pin_support(20, 9, 3)
    pts = [(x, 15 + round(5 * math.sin(math.pi * (x - 3) / 17))) for x in range(3, 21)]
    c.polyline(pts, LOAD, dash=(2, 1))
    c.arrow_down(11, 13, 20, STEEL, 2)


def mode_limit_deflections(c):          # 27: limit deflections
    table(c, 2, 2, 21, 12, 2, 2)
    beam(c, 1, 22, 14, 2)
    c.pin_support(3, 17, 2)
    c.pin_support(20, 17, 2)
    pts = [(x, 18 + round(3 * math.sin(math.pi * (x - 3) / 17))) for x in range(3, 21)]
    c.polyline(pts, LOAD, dash=(2, 1))


def mode_more_concrete(c):              # 28: concrete, further tables
    table(c, 6, 2, 22, 15, 2, 3)
    table(c, 2, 6, 17, 19, 3, 3, header=DARK_GREY)
    concrete(c, 12, 14, 21, 22, seed=5)


def mode_column_check(c):               # 29: column checking
    c.arrow_down(9, 0, 3, LOAD, 2)
    column(c, 5, 13, 4, 19)
    concrete(c, 1, 20, 17, 22, seed=6)
    check_mark(c, 15, 8)


def mode_plate(c):                      # 30: plate checking
    top = [(2, 11), (14, 5), (22, 9), (10, 15)]
    c.fill_polygon(top, CONCRETE, INK)
    c.fill_polygon([(2, 11), (10, 15), (10, 18), (2, 14)], CONCRETE_DARK, INK)
    c.fill_polygon([(10, 15), (22, 9), (22, 12), (10, 18)], CONCRETE_DOT, INK)
    for k in range(1, 4):      # the mesh on the top face
        c.line(2 + 3 * k, 11 - 1.5 * k, 10 + 3 * k, 15 - 1.5 * k, STEEL)
        c.line(2 + 2 * k, 11 + k, 14 + 2 * k, 5 + k, STEEL)
    c.polyline(top, INK, closed=True)
    for x in (6, 12, 18):
        c.arrow_down(x, 0, 4 if x != 12 else 2, LOAD, 1)


def mode_spare(c):                      # 31: spare mode
    c.box(4, 2, 19, 21, PAPER)
    c.fill_rect(15, 2, 19, 6, SILVER)
    c.line(15, 2, 19, 6, INK)
    c.vline(15, 2, 6, INK)
    c.hline(15, 19, 6, INK)
    for y in (9, 12, 15, 18):
        c.hline(7, 16, y, GRID)


def mode_beam_check(c):                 # 32: beam checking (continuous beam)
    load_arrows(c, 1, 22, 2, 5, 3)
    beam(c, 0, 23, 7, 3)
    c.hline(1, 22, 9, STEEL)
    for x in (2, 11, 21):
        c.pin_support(x, 11, 2)
    # the bending moment diagram of two equal spans under a uniform load, drawn on the
    # tensioned side: sagging below the axis in the spans, hogging above it at the support
    for x in range(2, 22):
        t = (x - 2) / 9 if x <= 11 else (21 - x) / 10
        m = 3 / 8 * t - t * t / 2
        y1 = 19 + round(m / 0.125 * 4)
        c.vline(x, min(19, y1), max(19, y1), DIAGRAM)
        c.put(x, y1, DIAGRAM_DARK)
    c.hline(2, 21, 19, DIAGRAM_DARK)


def tool_kalde(c):                      # 33: the tool of the foundation drawings
    concrete(c, 3, 13, 20, 18, seed=7)
    concrete(c, 8, 5, 15, 13, seed=8)
    c.hatch(0, 19, 23, 22, DARK_GREY, 3)
    c.hline(0, 23, 19, INK)
    c.arrow_down(11, 0, 4, LOAD, 2)


def mode_local_compression(c):          # 34: local compression with welded meshes
    concrete(c, 2, 7, 21, 21, seed=9)
    c.box(8, 5, 15, 7, PLATE)
    c.arrow_down(11, 0, 4, LOAD, 2)
    for y in (10, 13, 16):
        c.hline(4, 19, y, STEEL)
    for x in (6, 9, 12, 15, 18):
        c.put(x, 10, STEEL_DARK)
        c.put(x, 13, STEEL_DARK)
        c.put(x, 16, STEEL_DARK)


def mode_punching(c):                   # 35: punching shear
    concrete(c, 0, 10, 23, 15, seed=10)
    concrete(c, 8, 16, 15, 23, seed=11)
    c.hline(8, 15, 15, CONCRETE)
    c.hline(0, 7, 15, INK)
    c.hline(16, 23, 15, INK)
    # the pyramid of punching, at 45 degrees from the column's edges
    c.line(8, 15, 3, 10, STEEL)
    c.line(15, 15, 20, 10, STEEL)
    c.arrow_up(11, 1, 8, LOAD, 2)


def mode_tear_off(c):                   # 36: tear-off (a beam hung under another)
    concrete(c, 0, 3, 23, 10, seed=12)
    concrete(c, 7, 10, 16, 18, seed=13)
    c.hline(8, 15, 10, CONCRETE)
    c.vline(9, 4, 16, STEEL)
    c.vline(14, 4, 16, STEEL)
    c.hline(9, 14, 4, STEEL)
    c.arrow_down(11, 18, 23, LOAD, 2)


def mode_embedded(c):                   # 37: embedded parts
    concrete(c, 6, 1, 22, 22, seed=14)
    c.box(3, 7, 6, 16, PLATE)
    for y in (9, 14):
        c.hline(7, 17, y, STEEL)
        c.vline(17, y - 1, y + 1, STEEL)
    c.arrow_down(1, 1, 11, LOAD, 1)


def corbel(c, loaded):
    concrete(c, 3, 0, 10, 23, seed=15)
    c.fill_polygon([(10, 9), (19, 9), (19, 12), (11, 18), (10, 18)], CONCRETE, INK)
    c.dots(11, 10, 18, 14, CONCRETE_DOT, 4, 3)
    c.hline(5, 18, 10, STEEL)
    c.vline(5, 1, 22, STEEL)
    if loaded:
        c.box(14, 7, 18, 8, PLATE)
        c.arrow_down(16, 0, 6, LOAD, 2)


def menu_corbel(c):                     # 38: short cantilevers in the menus
    corbel(c, False)


def mode_corbel(c):                     # 39: short cantilevers on the main menu
    corbel(c, True)


# -- menu item pictures (16 x 16) --------------------------------------------------------
def item_about(c):                      # 22000: about
    c.fill_circle(7.5, 7.5, 7, LOAD, INK)
    c.fill_rect(7, 3, 8, 4, WHITE)
    c.fill_rect(7, 6, 8, 12, WHITE)
    c.hline(6, 7, 6, WHITE)
    c.hline(6, 9, 12, WHITE)


def item_help(c):                       # 22001: help
    c.box(2, 1, 13, 14, (40, 110, 60))
    c.vline(4, 2, 13, (20, 70, 30))
    c.fill_rect(12, 2, 13, 13, PAPER)
    c.rect(2, 1, 13, 14, INK)
    c.text(6, 4, "?", WHITE, {"?": ["###", "..#", ".##", "...", ".#."]})


def item_preferences(c):                # 22002: preferences (sliders)
    c.box(1, 1, 14, 14, PAPER)
    for y, x in ((4, 9), (8, 5), (12, 10)):
        c.hline(3, 12, y, DARK_GREY)
        c.box(x - 1, y - 2, x + 1, y + 2, LOAD, INK)


def item_calculator(c):                 # 22200: calculator
    c.box(2, 0, 13, 15, DARK_GREY)
    c.box(4, 2, 11, 5, (200, 230, 200))
    for row in range(3):
        for col in range(3):
            x, y = 4 + 3 * col, 7 + 3 * row
            c.fill_rect(x, y, x + 1, y + 1, WHITE if col < 2 else DIAGRAM)


def item_frame_tool(c):                 # 22201: the tool of frame analysis
    c.hline(0, 15, 14, INK)
    for x in (2, 13):
        c.fill_rect(x, 4, x + 1, 13, CONCRETE_DARK)
        c.vline(x, 4, 13, INK)
    c.fill_rect(2, 3, 13, 5, CONCRETE_DARK)
    c.rect(2, 3, 13, 5, INK)
    c.arrow_down(8, 0, 2, LOAD, 1)
    pts = [(x, 9 + round(2 * math.sin(math.pi * (x - 3) / 9))) for x in range(3, 13)]
    c.polyline(pts, DIAGRAM_DARK)


def item_table_tool(c):                 # 22202: the tool of tables
    table(c, 0, 1, 15, 14, 3, 3)


# -- title, logo, background -------------------------------------------------------------
TITLE_W, TITLE_H = 600, 62


def title(c):                           # 10: the main menu's title
    c.gradient(0, 0, TITLE_W - 1, TITLE_H - 1, (250, 252, 255), (208, 222, 240), 48)
    # a blueprint grid behind the drawing
    for x in range(0, 236, 8):
        c.vline(x, 0, TITLE_H - 1, (224, 232, 244))
    for y in range(0, TITLE_H, 8):
        c.hline(0, 235, y, (224, 232, 244))
    # a continuous beam of two spans with its load, supports and moment diagram
    x0, x1, y = 12, 168, 22
    c.hline(x0, x1, 8, LOAD)
    for x in range(x0, x1 + 1, 8):
        c.arrow_down(x, 8, 19, LOAD, 2)
    concrete(c, x0 - 4, y, x1 + 4, y + 7, seed=3)
    c.hline(x0 - 2, x1 + 2, y + 5, STEEL)
    c.hline(x0 + 70, x1 - 60, y + 2, STEEL)
    for x in (x0, (x0 + x1) // 2, x1):
        c.pin_support(x, y + 8, 4)
    mid = (x0 + x1) // 2
    for x in range(x0, x1 + 1):
        if x <= mid:
            t = (x - x0) / (mid - x0)
        else:
            t = (x - mid) / (x1 - mid)
        m = 12 * 4 * t * (1 - t) - 9 * (t if x <= mid else 1 - t) ** 2
        ya, yb = 47, 47 + round(m)
        c.vline(x, min(ya, yb), max(ya, yb), DIAGRAM)
    c.hline(x0, x1, 47, DIAGRAM_DARK)
    # the cross-section with its bars
    sx0, sy0, sx1, sy1 = 190, 12, 218, 52
    concrete(c, sx0, sy0, sx1, sy1, seed=4)
    c.rect(sx0 + 3, sy0 + 3, sx1 - 3, sy1 - 3, STEEL_DARK)
    for x in (sx0 + 5, sx0 + 13, sx1 - 6):
        c.big_bar(x, sy1 - 6)
    for x in (sx0 + 5, sx1 - 6):
        c.big_bar(x, sy0 + 6)
    # dimension line of the section height
    c.vline(226, sy0, sy1, INK)
    c.hline(223, 229, sy0, INK)
    c.hline(223, 229, sy1, INK)
    # a rule between drawing and texts, and the band under them
    c.vline(240, 4, TITLE_H - 5, (150, 170, 200))
    c.fill_rect(0, TITLE_H - 3, TITLE_W - 1, TITLE_H - 1, HEADER)


LOGO = 40


def logo_frame(p):
    """Frame p (0 to 14) of the logo: a beam is loaded and bends (0 to 5), cracks (5 to 10),
    is reinforced and straightens (10 to 14), and passes its check (14)."""
    def draw(c):
        load = min(p, 5) / 5.0
        sag = round(4 * load) if p < 10 else round(4 * max(0.0, (12 - p) / 2) * 0.5)
        for x in range(5, 36, 6):
            c.arrow_down(x, 8 - round(6 * load), 9, LOAD, 2)
        c.hline(5, 35, 8 - round(6 * load), LOAD)
        offsets = []
        for x in range(2, 38):
            dy = round(sag * math.sin(math.pi * (x - 2) / 35))
            c.fill_rect(x, 13 + dy, x, 20 + dy, CONCRETE)
            c.put(x, 13 + dy, INK)
            c.put(x, 20 + dy, INK)
            if (x * 7) % 5 == 0:
                c.put(x, 16 + dy, CONCRETE_DOT)
            if p >= 10:
                c.put(x, 18 + dy, STEEL)
            offsets.append(dy)
        c.vline(2, 13, 20, INK)
        c.vline(37, 13, 20, INK)
        if 5 <= p < 10:
            cracks = int(1 + (p - 5) * 0.8)
            for x in (20, 14, 26, 9, 31)[:cracks]:
                c.vline(x, 17 + offsets[x - 2], 20 + offsets[x - 2], BLACK)
        c.pin_support(4, 21, 3)
        c.pin_support(35, 21, 3)
        c.hatch(0, 26, 39, 27, DARK_GREY, 2)
        if p >= 14:
            check_mark(c, 16, 30)
    return draw


def background(c):                      # 15000: the tile of the indicator's background
    c.fill_rect(0, 0, 15, 15, (236, 236, 232))
    for k in range(0, 16, 4):
        c.hline(0, 15, k, (226, 228, 232))
        c.vline(k, 0, 15, (226, 228, 232))


# -- preferences pictures (32 x 32) ------------------------------------------------------
def pref_language(c):                   # 22300: language
    c.fill_circle(15.5, 15.5, 13, (120, 170, 230), INK)
    c.circle(15.5, 15.5, 6, INK)
    c.vline(15, 3, 28, INK)
    c.vline(16, 3, 28, INK)
    c.hline(3, 28, 15, INK)
    c.hline(5, 26, 9, INK)
    c.hline(5, 26, 22, INK)
    c.box(17, 17, 30, 29, PAPER)
    c.text(19, 19, "Я", INK)


def pref_printer(c):                    # 22301: printing the report
    c.box(8, 2, 23, 12, PAPER)
    c.box(2, 11, 29, 23, DARK_GREY)
    c.box(8, 19, 23, 29, PAPER)
    for y in (22, 25):
        c.hline(10, 21, y, GRID)
    c.fill_rect(24, 14, 26, 15, GOOD)


def pref_font(c):                       # 22302: fonts
    c.box(2, 2, 29, 29, PAPER)
    c.fill_polygon([(6, 25), (14, 5), (17, 5), (25, 25), (21, 25), (19, 19), (12, 19), (10, 25)],
                   INK)
    c.fill_polygon([(13, 16), (18, 16), (15.5, 9)], PAPER)


def pref_report(c):                     # 22303: the report and its pictures
    c.box(5, 1, 26, 30, PAPER)
    c.fill_rect(8, 4, 23, 6, HEADER)
    for y in (9, 11, 13):
        c.hline(8, 23, y, GRID)
    concrete(c, 8, 16, 17, 27, seed=5)
    for x in (10, 14):
        c.bar(x, 24)
    for y in (17, 20, 23, 26):
        c.hline(19, 23, y, GRID)


def pref_state(c):                      # 22304: keeping the last input (a disk)
    c.box(3, 3, 28, 28, HEADER)
    c.box(8, 3, 23, 12, (220, 224, 232))
    c.fill_rect(18, 5, 20, 10, HEADER)
    c.box(7, 17, 24, 28, PAPER)
    for y in (20, 23, 26):
        c.hline(9, 22, y, GRID)


# -- icons -------------------------------------------------------------------------------
def program_icon(c, s):                 # 1: the program
    k = s / 32.0

    def r(v):
        return int(round(v * k))
    c.box(r(3), r(3), r(28), r(28), CONCRETE, INK)
    c.dots(r(3), r(3), r(28), r(28), CONCRETE_DOT, 4 if s >= 32 else 3, 2)
    c.rect(r(6), r(6), r(25), r(25), STEEL_DARK)
    for x in (r(9), r(15.5), r(22)):
        c.big_bar(x, r(22)) if s >= 24 else c.put(x, r(22), STEEL)
    for x in (r(9), r(22)):
        c.big_bar(x, r(9)) if s >= 24 else c.put(x, r(9), STEEL)
    if s >= 32:
        c.fill_rect(r(11), r(12), r(20), r(18), HEADER)
        c.text(r(11) + 1, r(12) + 1, "P", WHITE, {"P": ["###", "#.#", "###", "#..", "#.."]})
        c.text(r(11) + 5, r(12) + 1, "M", WHITE, {"M": ["#...#", "##.##", "#.#.#", "#...#",
                                                          "#...#"]})


def code_icon(cover, digits):
    def draw(c, s):
        c.box(4, 2, 26, 29, cover, INK)
        c.vline(7, 3, 28, tuple(max(0, v - 60) for v in cover))
        c.fill_rect(25, 4, 27, 29, PAPER)
        c.rect(4, 2, 27, 29, INK)
        c.fill_rect(10, 7, 23, 15, PAPER)
        c.text(11, 9, digits, INK, FONT_3X5)
        c.hline(10, 23, 19, WHITE)
        c.hline(10, 20, 22, WHITE)
    return draw


PICTURES = [
    bitmap("bmp_20.bmp", MODE, MODE, mode_concrete_table),
    bitmap("bmp_21.bmp", MODE, MODE, mode_bars),
    bitmap("bmp_22.bmp", MODE, MODE, mode_coefficients),
    bitmap("bmp_23.bmp", MODE, MODE, mode_beam_reinforcement),
    bitmap("bmp_24.bmp", MODE, MODE, mode_column_reinforcement),
    bitmap("bmp_25.bmp", MODE, MODE, mode_section),
    bitmap("bmp_26.bmp", MODE, MODE, mode_deflections),
    bitmap("bmp_27.bmp", MODE, MODE, mode_limit_deflections),
    bitmap("bmp_28.bmp", MODE, MODE, mode_more_concrete),
    bitmap("bmp_29.bmp", MODE, MODE, mode_column_check),
    bitmap("bmp_30.bmp", MODE, MODE, mode_plate),
    bitmap("bmp_31.bmp", MODE, MODE, mode_spare),
    bitmap("bmp_32.bmp", MODE, MODE, mode_beam_check),
    bitmap("bmp_33.bmp", MODE, MODE, tool_kalde),
    bitmap("bmp_34.bmp", MODE, MODE, mode_local_compression),
    bitmap("bmp_35.bmp", MODE, MODE, mode_punching),
    bitmap("bmp_36.bmp", MODE, MODE, mode_tear_off),
    bitmap("bmp_37.bmp", MODE, MODE, mode_embedded),
    bitmap("bmp_38.bmp", MODE, MODE, menu_corbel),
    bitmap("bmp_39.bmp", MODE, MODE, mode_corbel),
    bitmap("bmp_22000.bmp", ITEM, ITEM, item_about),
    bitmap("bmp_22001.bmp", ITEM, ITEM, item_help),
    bitmap("bmp_22002.bmp", ITEM, ITEM, item_preferences),
    bitmap("bmp_22200.bmp", ITEM, ITEM, item_calculator),
    bitmap("bmp_22201.bmp", ITEM, ITEM, item_frame_tool),
    bitmap("bmp_22202.bmp", ITEM, ITEM, item_table_tool),
    # The title is drawn with its own palette: an 8-bit picture with a colour table.
    bitmap("bmp_10.bmp", TITLE_W, TITLE_H, title, bits=8),
    bitmap("bmp_15000.bmp", 16, 16, background),
    bitmap("bmp_22300.bmp", 32, 32, pref_language),
    bitmap("bmp_22301.bmp", 32, 32, pref_printer),
    bitmap("bmp_22302.bmp", 32, 32, pref_font),
    bitmap("bmp_22303.bmp", 32, 32, pref_report),
    bitmap("bmp_22304.bmp", 32, 32, pref_state),
    icon("icon_1.ico", (32, 16), program_icon),
    icon("icon_31001.ico", (32,), code_icon((170, 40, 40), "84")),
    icon("icon_31002.ico", (32,), code_icon((30, 70, 140), "52")),
]
# The logo frames 20001 to 20021: frames 1 to 15 the main cycle, 16 to 21 in-between steps.
_LOGO_STEPS = list(range(0, 15)) + [4.25, 4.5, 4.75, 9.25, 9.5, 9.75]
for _n, _step in enumerate(_LOGO_STEPS, 20001):
    PICTURES.append(bitmap(f"bmp_{_n}.bmp", LOGO, LOGO, logo_frame(_step)))

if __name__ == "__main__":
    sys.exit(main(PICTURES))
