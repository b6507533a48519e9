"""Pictures of the drawing-sheet window: the toolbar strip (bitmap 200), seven 20 x 20
pictures for close, original size, zoom in, zoom out, print, drawing file and title block.

Run by the build: pictures.py OUTPUT_FOLDER (or --list).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

from picture_kit import INK, PAPER, STEEL, WHITE, GREY, bitmap, main  # noqa: E402


def close_sheet(c, x):
    for d in range(-5, 6):
        c.put(x + 10 + d, 10 + d, STEEL)
        c.put(x + 10 + d, 10 - d, STEEL)
        c.put(x + 11 + d, 10 + d, STEEL)
        c.put(x + 11 + d, 10 - d, STEEL)


def sheet(c, x):
    c.fill_rect(x + 5, 3, x + 15, 17, WHITE)
    c.rect(x + 5, 3, x + 15, 17, INK)


def lens(c, x, sign):
    c.circle(x + 8, 8, 5, INK)
    c.line(x + 12, 12, x + 17, 17, INK)
    c.line(x + 13, 12, x + 17, 16, INK)
    c.hline(x + 6, x + 10, 8, INK)
    if sign == "+":
        c.vline(x + 8, 6, 10, INK)


def original_size(c, x):
    sheet(c, x)
    c.text(x + 7, 6, "1", INK)


def printer(c, x):
    c.fill_rect(x + 6, 3, x + 14, 8, WHITE)
    c.rect(x + 6, 3, x + 14, 8, INK)
    c.fill_rect(x + 2, 8, x + 18, 14, GREY)
    c.rect(x + 2, 8, x + 18, 14, INK)
    c.fill_rect(x + 6, 12, x + 14, 17, WHITE)
    c.rect(x + 6, 12, x + 14, 17, INK)


def drawing_file(c, x):
    sheet(c, x)
    c.line(x + 7, 14, x + 13, 6, STEEL)
    c.hline(x + 7, x + 13, 14, INK)
    c.vline(x + 13, 6, 14, INK)


def title_block(c, x):
    sheet(c, x)
    c.fill_rect(x + 8, 12, x + 14, 16, PAPER)
    c.rect(x + 8, 12, x + 15, 17, INK)
    c.hline(x + 8, x + 15, 14, INK)


def strip(c):
    close_sheet(c, 0)
    original_size(c, 20)
    lens(c, 40, "+")
    lens(c, 60, "-")
    printer(c, 80)
    drawing_file(c, 100)
    title_block(c, 120)


PICTURES = [bitmap("bmp_200.bmp", 140, 20, strip)]

if __name__ == "__main__":
    sys.exit(main(PICTURES))
