// What a recorded beam picture covers, for the tests of its layout: every non-empty text's
// box as the recording canvas measures it (3/5 of the font's height a character, the height
// high, above its baseline when aligned to it) and every straight line; and the faults a
// reader would see: a text leaving the picture, two texts over each other, a line through
// a text.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/canvas.h"

struct DrawnText {
  CanvasRect box;
  std::string text;
};

struct DrawnLine {
  int x1, y1, x2, y2;
};

struct DrawnLayout {
  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
};

inline DrawnLayout ReadDrawnLayout(const std::vector<std::string>& calls) {
  DrawnLayout layout;
  int height = 16, align = kAlignLeft | kAlignTop;
  for (const std::string& call : calls) {
    int a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(call.c_str(), "font %d", &a) == 1) {
      height = a == 0 ? 16 : std::abs(a);
    } else if (std::sscanf(call.c_str(), "align %d", &a) == 1) {
      align = a;
    } else if (std::sscanf(call.c_str(), "line %d %d %d %d", &a, &b, &c, &d) == 4) {
      layout.lines.push_back({a, b, c, d});
    } else if (call.rfind("text ", 0) == 0 && std::sscanf(call.c_str(), "text %d %d", &a, &b) == 2) {
      const std::size_t open = call.find('"');
      const std::string text = call.substr(open + 1, call.size() - open - 2);
      if (text.empty()) continue;
      const int width = static_cast<int>(text.size()) * height * 3 / 5;
      const int horizontal = align & kAlignCenter;
      const int left = horizontal == kAlignCenter ? a - width / 2
                       : horizontal == kAlignRight ? a - width
                                                   : a;
      const int top = (align & kAlignBottom) ? b - height : b;  // baseline or bottom: above y
      layout.texts.push_back({{left, top, left + width, top + height}, text});
    }
  }
  return layout;
}

inline bool InteriorsMeet(const CanvasRect& a, const CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment passes through the inside of the box (touching its edge is not).
inline bool LineThrough(const DrawnLine& line, const CanvasRect& box) {
  const int steps = 2 * std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double x = line.x1 + (line.x2 - line.x1) * double(i) / steps;
    const double y = line.y1 + (line.y2 - line.y1) * double(i) / steps;
    if (x > box.left && x < box.right && y > box.top && y < box.bottom) return true;
  }
  return false;
}

// The faults of the layout in the picture's box, one a line; empty when there is none.
inline std::string DrawnLayoutFaults(const DrawnLayout& layout, const CanvasRect& box) {
  std::string faults;
  const auto name = [](const DrawnText& t) {
    return "\"" + t.text + "\" at " + std::to_string(t.box.left) + "," + std::to_string(t.box.top);
  };
  for (std::size_t i = 0; i < layout.texts.size(); ++i) {
    const DrawnText& t = layout.texts[i];
    if (t.box.left < box.left || t.box.right > box.right || t.box.top < box.top ||
        t.box.bottom > box.bottom)
      faults += name(t) + " leaves the picture\n";
    for (std::size_t k = i + 1; k < layout.texts.size(); ++k)
      if (InteriorsMeet(t.box, layout.texts[k].box))
        faults += name(t) + " covers " + name(layout.texts[k]) + "\n";
    for (const DrawnLine& l : layout.lines)
      if (LineThrough(l, t.box))
        faults += name(t) + " is crossed by the line " + std::to_string(l.x1) + "," +
                  std::to_string(l.y1) + " " + std::to_string(l.x2) + "," + std::to_string(l.y2) +
                  "\n";
  }
  return faults;
}
