"""The labels of the local pictures: each names a field of its page, lies whole inside its
picture and is crossed by no line."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lang"))

import pictures  # noqa: E402
from picture_kit import Canvas  # noqa: E402


class Recorder(Canvas):
    """A canvas that keeps the box of every text and the pixels of every line."""

    def __init__(self, width, height):
        super().__init__(width, height)
        self.texts, self.lines, self.in_text, self.in_line = [], set(), False, False

    def text(self, x, y, text, colour=None, font=None):
        self.in_text = True
        end = super().text(x, y, text, *(a for a in (colour, font) if a is not None))
        self.in_text = False
        self.texts.append((text, x, y, end - 2, y + 6))
        return end

    def _line(self, draw, *args, **kwargs):
        before = self.in_line
        self.in_line = True
        draw(*args, **kwargs)
        self.in_line = before

    def hline(self, *args, **kwargs):
        self._line(super().hline, *args, **kwargs)

    def vline(self, *args, **kwargs):
        self._line(super().vline, *args, **kwargs)

    def line(self, *args, **kwargs):
        self._line(super().line, *args, **kwargs)

    def put(self, x, y, colour):
        if self.in_line and not self.in_text:
            self.lines.add((int(round(x)), int(round(y))))
        super().put(x, y, colour)


def draw(width, height, painter):
    c = Recorder(width, height)
    painter(c)
    return c


class LabelsTest(unittest.TestCase):
    def assert_clear(self, c, name):
        for text, x0, y0, x1, y1 in c.texts:
            self.assertTrue(0 <= x0 and x1 < c.width and 0 <= y0 and y1 < c.height,
                            "%s: %r leaves the picture" % (name, text))
            crossing = [(x, y) for (x, y) in c.lines if x0 <= x <= x1 and y0 <= y <= y1]
            self.assertEqual(crossing, [], "%s: a line crosses %r" % (name, text))

    def test_local_compression_plans_name_the_fields_of_their_scheme(self):
        # The fields each scheme's page shows besides a: b always, c from scheme 2, d in
        # schemes 4 to 6 (l is an option of schemes 2 and 4).
        fields = {0: "ab", 1: "ab", 2: "acl", 3: "ac", 4: "acdl", 5: "acd", 6: "abcd"}
        for k, names in fields.items():
            c = draw(170, 104, pictures.local1_plan(k, False, True))
            self.assertEqual("".join(sorted(t[0] for t in c.texts)), names, "scheme %d" % k)
            self.assert_clear(c, "scheme %d" % k)

    def test_punching_pictures_keep_their_labels_clear(self):
        self.assert_clear(draw(150, 96, pictures.bar_layout), "stirrup plan")
        self.assert_clear(draw(200, 116, pictures.slab_elevation), "slab elevation")


if __name__ == "__main__":
    unittest.main()
