"""A small raster kit for the program's pictures: pixel canvases drawn with plain primitives
and written as Windows BMP (24-bit or 8-bit with a colour table) and ICO files.

Pure Python, no third-party modules. A picture script describes its pictures as functions
that draw on a Canvas and hands them to `build`, which writes them into one folder:

    from picture_kit import Canvas, build, bitmap, icon
    def beam(c): ...
    build(out_dir, [bitmap("bmp_23.bmp", 24, 24, beam)])

The pictures are drawn without smoothing, in the flat style of Windows tool pictures, so that
they stay sharp at their own size and the silver transparency key stays exact.
"""
import os
import struct
import sys

SILVER = (192, 192, 192)  # the transparency key of the pictures drawn transparent

# The common palette of every picture.
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
INK = (40, 44, 56)            # outlines
GREY = (128, 128, 128)
DARK_GREY = (88, 92, 100)
CONCRETE = (214, 210, 200)    # concrete faces
CONCRETE_DARK = (168, 164, 154)
CONCRETE_DOT = (150, 146, 136)
STEEL = (200, 28, 28)         # reinforcing bars
STEEL_DARK = (140, 16, 16)
LOAD = (0, 70, 200)           # loads and forces
LOAD_LIGHT = (110, 150, 230)
DIAGRAM = (250, 196, 64)      # force and deflection diagrams
DIAGRAM_DARK = (196, 132, 0)
GOOD = (0, 150, 60)
PLATE = (70, 110, 150)        # embedded steel plates
PAPER = (255, 255, 250)
HEADER = (30, 70, 140)        # table headers
GRID = (150, 170, 200)
SKY = (236, 242, 250)


class Canvas:
    def __init__(self, width, height, fill=SILVER):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    # -- pixels and areas ---------------------------------------------------------------
    def put(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
        for y in range(max(0, min(y0, y1)), min(self.height, max(y0, y1) + 1)):
            row = self.pixels[y]
            for x in range(max(0, min(x0, x1)), min(self.width, max(x0, x1) + 1)):
                row[x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)

    def box(self, x0, y0, x1, y1, face, outline=INK):
        self.fill_rect(x0, y0, x1, y1, face)
        self.rect(x0, y0, x1, y1, outline)

    def hline(self, x0, x1, y, colour):
        for x in range(min(x0, x1), max(x0, x1) + 1):
            self.put(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, dash=None):
        """Bresenham's line, both ends included; dash=(on, off) draws a dashed line."""
        x0, y0, x1, y1 = int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err, step = dx + dy, 0
        while True:
            if dash is None or step % (dash[0] + dash[1]) < dash[0]:
                self.put(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy
            step += 1

    def polyline(self, points, colour, closed=False, dash=None):
        pts = list(points) + ([points[0]] if closed else [])
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            self.line(xa, ya, xb, yb, colour, dash)

    def fill_polygon(self, points, colour, outline=None):
        """Scan-line fill of a simple polygon (pixel centres inside), then its outline."""
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            n = len(points)
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[::2], xs[1::2]):
                for x in range(int(round(xa)), int(round(xb))):
                    self.put(x, y, colour)
        if outline is not None:
            self.polyline(points, outline, closed=True)

    def fill_circle(self, cx, cy, r, colour, outline=None):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r + r * 0.6:
                    self.put(x, y, colour)
        if outline is not None:
            self.circle(cx, cy, r, outline)

    def circle(self, cx, cy, r, colour):
        """Outline by the midpoint rule; centre may be a half pixel."""
        steps = max(16, int(8 * r))
        import math
        for i in range(steps):
            a = 2 * math.pi * i / steps
            self.put(cx + r * math.cos(a), cy + r * math.sin(a), colour)

    def bar(self, cx, cy, colour=STEEL):
        """A reinforcing bar seen end-on: a 2 x 2 dot, or 3 x 3 with a dark rim."""
        self.fill_rect(cx, cy, cx + 1, cy + 1, colour)

    def big_bar(self, cx, cy, colour=STEEL, rim=STEEL_DARK):
        self.fill_rect(cx - 1, cy - 1, cx + 1, cy + 1, colour)
        self.put(cx - 1, cy - 1, rim)
        self.put(cx + 1, cy - 1, rim)
        self.put(cx - 1, cy + 1, rim)
        self.put(cx + 1, cy + 1, rim)

    def dots(self, x0, y0, x1, y1, colour=CONCRETE_DOT, step=4, seed=1):
        """The aggregate of a concrete face: a sparse regular scatter of single pixels."""
        k = seed
        for y in range(y0 + 1, y1, step // 2 + 1):
            for x in range(x0 + 1 + (k % step), x1, step):
                self.put(x, y, colour)
            k += 3

    def hatch(self, x0, y0, x1, y1, colour, step=3):
        """45-degree hatching inside a rectangle (ground, cut faces)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if (x + y) % step == 0:
                    self.put(x, y, colour)

    def gradient(self, x0, y0, x1, y1, top, bottom, levels=32):
        h = max(1, y1 - y0)
        for y in range(y0, y1 + 1):
            t = round((y - y0) / h * (levels - 1)) / (levels - 1)
            colour = tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
            self.hline(x0, x1, y, colour)

    # -- engineering symbols ------------------------------------------------------------
    def arrow_down(self, x, y0, y1, colour=LOAD, head=2):
        """A force arrow pointing down, its tip at (x, y1)."""
        self.vline(x, y0, y1, colour)
        for k in range(1, head + 1):
            self.hline(x - k, x + k, y1 - k, colour)

    def arrow_up(self, x, y0, y1, colour=LOAD, head=2):
        """An arrow pointing up, its tip at (x, y0)."""
        self.vline(x, y0, y1, colour)
        for k in range(1, head + 1):
            self.hline(x - k, x + k, y0 + k, colour)

    def arrow_right(self, x0, x1, y, colour=LOAD, head=2):
        self.hline(x0, x1, y, colour)
        for k in range(1, head + 1):
            self.vline(x1 - k, y - k, y + k, colour)

    def arrow_left(self, x0, x1, y, colour=LOAD, head=2):
        self.hline(x0, x1, y, colour)
        for k in range(1, head + 1):
            self.vline(x0 + k, y - k, y + k, colour)

    def pin_support(self, x, y, size=3, colour=INK):
        """A triangle support under a beam, its top at (x, y)."""
        for k in range(size + 1):
            self.put(x - k, y + k, colour)
            self.put(x + k, y + k, colour)
        self.hline(x - size - 1, x + size + 1, y + size + 1, colour)

    def fixed_support(self, x0, x1, y, colour=INK):
        """Ground line with hatching under it."""
        self.hline(x0, x1, y, colour)
        for x in range(x0, x1 + 1, 2):
            self.put(x, y + 1, colour)

    def text(self, x, y, text, colour=INK, font=None):
        font = font or FONT_5X7
        for ch in text:
            glyph = font.get(ch)
            if glyph is None:
                x += 3
                continue
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.put(x + col, y + row, colour)
            x += len(glyph[0]) + 1
        return x

    def text_width(self, text, font=None):
        font = font or FONT_5X7
        return sum((len(font[ch][0]) + 1) if ch in font else 3 for ch in text) - 1

    def copy_from(self, other, x, y, key=None):
        for j in range(other.height):
            for i in range(other.width):
                colour = other.pixels[j][i]
                if key is None or colour != key:
                    self.put(x + i, y + j, colour)

    def colours(self):
        return sorted({c for row in self.pixels for c in row})


def _glyphs(spec):
    font = {}
    for ch, rows in spec.items():
        font[ch] = rows.split("/")
    return font


# A 3 x 5 digit face for the tiny texts of the pictures (sizes, code numbers).
FONT_3X5 = _glyphs({
    "0": "###/#.#/#.#/#.#/###", "1": ".#./##./.#./.#./###", "2": "###/..#/###/#../###",
    "3": "###/..#/.##/..#/###", "4": "#.#/#.#/###/..#/..#", "5": "###/#../###/..#/###",
    "6": "###/#../###/#.#/###", "7": "###/..#/.#./.#./.#.", "8": "###/#.#/###/#.#/###",
    "9": "###/#.#/###/..#/###", ".": "././././#", "-": ".../.../###/.../...",
    "+": ".../.#./###/.#./...", "%": "#.#/..#/.#./#../#.#", "*": ".../#.#/.#./#.#/...",
    "=": ".../###/.../###/...", "/": "..#/..#/.#./#../#..",
})

# A 5 x 7 face with the capitals the pictures need.
FONT_5X7 = _glyphs({
    "A": ".###./#...#/#...#/#####/#...#/#...#/#...#",
    "B": "####./#...#/#...#/####./#...#/#...#/####.",
    "C": ".###./#...#/#..../#..../#..../#...#/.###.",
    "E": "#####/#..../#..../####./#..../#..../#####",
    "L": "#..../#..../#..../#..../#..../#..../#####",
    "M": "#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#",
    "N": "#...#/##..#/#.#.#/#..##/#...#/#...#/#...#",
    "O": ".###./#...#/#...#/#...#/#...#/#...#/.###.",
    "P": "####./#...#/#...#/####./#..../#..../#....",
    "S": ".####/#..../#..../.###./....#/....#/####.",
    "T": "#####/..#../..#../..#../..#../..#../..#..",
    "i": "..#../...../.##../..#../..#../..#../.###.",
    "?": ".###./#...#/....#/..##./..#../...../..#..",
    "0": ".###./#...#/#..##/#.#.#/##..#/#...#/.###.",
    "1": "..#../.##../..#../..#../..#../..#../.###.",
    "2": ".###./#...#/....#/...#./..#../.#.../#####",
    "3": "#####/...#./..#../...#./....#/#...#/.###.",
    "4": "...#./..##./.#.#./#..#./#####/...#./...#.",
    "5": "#####/#..../####./....#/....#/#...#/.###.",
    "8": ".###./#...#/#...#/.###./#...#/#...#/.###.",
    "П": "#####/#...#/#...#/#...#/#...#/#...#/#...#",
    "Я": ".####/#...#/#...#/.####/..#.#/.#..#/#...#",
    "Ж": "#.#.#/#.#.#/.###./..#../.###./#.#.#/#.#.#",
    "Б": "#####/#..../#..../####./#...#/#...#/####.",
    "Р": "####./#...#/#...#/####./#..../#..../#....",
    "Ф": "..#../.###./#.#.#/#.#.#/.###./..#../..#..",
    "а": "...../...../.###./....#/.####/#...#/.####",
    "б": "...##/.##../#..../####./#...#/#...#/.###.",
    ".": "/".join(["."] * 6 + ["#"]),
    "-": "...../...../...../.###./...../...../.....",
    " ": "...../...../...../...../...../...../.....",
})


# -- files -------------------------------------------------------------------------------
def _bmp_rows_24(canvas):
    rows = []
    pad = (4 - (canvas.width * 3) % 4) % 4
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for r, g, b in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += b"\0" * pad
        rows.append(bytes(row))
    return b"".join(rows)


def bmp_bytes(canvas, bits=24):
    """A bottom-up Windows BMP: 24-bit, or 8-bit with the picture's own colour table."""
    if bits == 24:
        palette = b""
        data = _bmp_rows_24(canvas)
        colours_used = 0
    elif bits == 8:
        colours = canvas.colours()
        if len(colours) > 256:
            raise ValueError(f"{len(colours)} colours do not fit an 8-bit picture")
        index = {c: i for i, c in enumerate(colours)}
        # A full table of 256 entries: readers that build a palette of 2^bits entries read
        # the whole table whatever the used-colour count says.
        table = colours + [(0, 0, 0)] * (256 - len(colours))
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in table)
        pad = (4 - canvas.width % 4) % 4
        data = b"".join(bytes(index[c] for c in canvas.pixels[y]) + b"\0" * pad
                        for y in range(canvas.height - 1, -1, -1))
        colours_used = 256
    else:
        raise ValueError("bits must be 24 or 8")
    header = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, bits, 0,
                         len(data), 2835, 2835, colours_used, 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return file_header + header + palette + data


def ico_bytes(canvases, key=SILVER):
    """An icon file of 32-bit images with their masks; key-coloured pixels are transparent."""
    images = []
    for c in canvases:
        xor = bytearray()
        and_rows = []
        mask_pad = (4 - ((c.width + 7) // 8) % 4) % 4
        for y in range(c.height - 1, -1, -1):
            bits = 0
            mask = bytearray()
            for x, colour in enumerate(c.pixels[y]):
                clear = colour == key
                r, g, b = colour
                xor += bytes((0, 0, 0, 0)) if clear else bytes((b, g, r, 255))
                bits = (bits << 1) | (1 if clear else 0)
                if x % 8 == 7:
                    mask.append(bits)
                    bits = 0
            if c.width % 8:
                mask.append(bits << (8 - c.width % 8))
            and_rows.append(bytes(mask) + b"\0" * mask_pad)
        header = struct.pack("<IiiHHIIiiII", 40, c.width, c.height * 2, 1, 32, 0,
                             len(xor) + sum(map(len, and_rows)), 0, 0, 0, 0)
        images.append((c, header + bytes(xor) + b"".join(and_rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for c, data in images:
        out += struct.pack("<BBBBHHII", c.width % 256, c.height % 256, 0, 0, 1, 32, len(data),
                           offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


class Picture:
    def __init__(self, name, make, kind):
        self.name, self.make, self.kind = name, make, kind


def bitmap(name, width, height, draw, bits=24, fill=SILVER):
    def make():
        c = Canvas(width, height, fill)
        draw(c)
        return bmp_bytes(c, bits)
    return Picture(name, make, "bitmap")


def icon(name, sizes, draw):
    """`draw(canvas, size)` is called once per size."""
    def make():
        canvases = []
        for s in sizes:
            c = Canvas(s, s, SILVER)
            draw(c, s)
            canvases.append(c)
        return ico_bytes(canvases)
    return Picture(name, make, "icon")


def build(out_dir, pictures):
    """Writes every picture into out_dir."""
    os.makedirs(out_dir, exist_ok=True)
    for p in pictures:
        with open(os.path.join(out_dir, p.name), "wb") as f:
            f.write(p.make())


def main(pictures, argv=None):
    """Command line of a picture script: the folder to write into, or --list for the names
    of the files it writes."""
    argv = sys.argv[1:] if argv is None else argv
    if argv == ["--list"]:
        sys.stdout.write(";".join(p.name for p in pictures))
        return 0
    if len(argv) != 1:
        sys.stderr.write("usage: pictures.py OUTPUT_FOLDER | --list\n")
        return 2
    build(argv[0], pictures)
    return 0
