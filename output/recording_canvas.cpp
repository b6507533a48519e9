// The recording back end of the canvas.
#include "output/recording_canvas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string Rgb(std::uint32_t color) {
  char text[32];
  std::snprintf(text, sizeof text, "%u,%u,%u", color & 0xFFu, (color >> 8) & 0xFFu,
                (color >> 16) & 0xFFu);
  return text;
}

std::string Ints(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) {
    if (!out.empty()) out += ' ';
    out += std::to_string(v);
  }
  return out;
}

std::string Points(const CanvasPoint* points, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ' ';
    out += std::to_string(points[i].x) + "," + std::to_string(points[i].y);
  }
  return out;
}

std::string Shapes(const CanvasRegion& region) {
  static const char ops[] = {'+', '-', '&', '^'};
  std::string out;
  for (const RegionShape& s : region.shapes) {
    out += ' ';
    out += ops[static_cast<int>(s.op)];
    const int count = static_cast<int>(s.points.size());
    if (s.kind == RegionShapeKind::kPolygon) {
      out += s.winding ? "polygonw(" : "polygon(";
      out += Points(s.points.data(), count) + ")";
    } else {
      out += s.kind == RegionShapeKind::kRect ? "rect(" : "ellipse(";
      if (count == 2)
        out += Ints({s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y});
      out += ")";
    }
  }
  return out;
}

std::string Quoted(const char* text, int length) {
  return "\"" + std::string(text ? text : "", text && length > 0 ? length : 0) + "\"";
}

}  // namespace

std::vector<std::string> RecordingCanvas::Take() {
  std::vector<std::string> out;
  out.swap(calls_);
  return out;
}

void RecordingCanvas::SetPen(const CanvasPen& pen) {
  static const char* const styles[] = {"solid", "dash", "dot", "dashdot", "null"};
  calls_.push_back(std::string("pen ") + styles[static_cast<int>(pen.style)] + " " +
                   std::to_string(pen.width) + " " + Rgb(pen.color));
}

void RecordingCanvas::SetBrush(const CanvasBrush& brush) {
  static const char* const styles[] = {"solid", "hollow", "hatchdiag", "hatchcross"};
  calls_.push_back(std::string("brush ") + styles[static_cast<int>(brush.style)] + " " +
                   Rgb(brush.color));
}

void RecordingCanvas::SetFont(const FontSpec& font) {
  font_height_ = font.height == 0 ? 16 : std::abs(font.height);
  calls_.push_back("font " + Ints({font.height, font.weight, font.escapement}) + " " +
                   std::string(font.face_name, strnlen(font.face_name, sizeof font.face_name)));
}

void RecordingCanvas::SetTextColor(std::uint32_t color) {
  calls_.push_back("textcolor " + Rgb(color));
}

void RecordingCanvas::SetBackground(bool opaque, std::uint32_t color) {
  calls_.push_back(opaque ? "background opaque " + Rgb(color) : "background transparent");
}

void RecordingCanvas::SetTextAlign(int align) { calls_.push_back("align " + std::to_string(align)); }

void RecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  calls_.push_back("line " + Ints({x1, y1, x2, y2}));
}

void RecordingCanvas::Polyline(const CanvasPoint* points, int count) {
  calls_.push_back("polyline " + Points(points, count));
}

void RecordingCanvas::Polygon(const CanvasPoint* points, int count) {
  calls_.push_back("polygon " + Points(points, count));
}

void RecordingCanvas::Rectangle(const CanvasRect& b) {
  calls_.push_back("rect " + Ints({b.left, b.top, b.right, b.bottom}));
}

void RecordingCanvas::Ellipse(const CanvasRect& b) {
  calls_.push_back("ellipse " + Ints({b.left, b.top, b.right, b.bottom}));
}

void RecordingCanvas::Arc(const CanvasRect& b, CanvasPoint s, CanvasPoint e) {
  calls_.push_back("arc " + Ints({b.left, b.top, b.right, b.bottom, s.x, s.y, e.x, e.y}));
}

void RecordingCanvas::FillRegion(const CanvasRegion& region, std::uint32_t color) {
  calls_.push_back("fillregion " + Rgb(color) + Shapes(region));
}

void RecordingCanvas::FrameRegion(const CanvasRegion& region, std::uint32_t color, int thickness) {
  calls_.push_back("frameregion " + Rgb(color) + " " + std::to_string(thickness) + Shapes(region));
}

void RecordingCanvas::Text(int x, int y, const char* text, int length) {
  calls_.push_back("text " + Ints({x, y}) + " " + Quoted(text, length));
}

void RecordingCanvas::TextInBox(const CanvasRect& b, const char* text, int length, int placement) {
  calls_.push_back("textbox " + Ints({b.left, b.top, b.right, b.bottom, placement}) + " " +
                   Quoted(text, length));
}

CanvasSize RecordingCanvas::TextExtent(const char*, int length) {
  return CanvasSize{(length > 0 ? length : 0) * font_height_ * 3 / 5, font_height_};
}
