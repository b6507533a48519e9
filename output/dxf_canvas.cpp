// The drawing-file back end of the canvas.
#include "output/dxf_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/dxf_file.h"

namespace {

// Angle in degrees, from 0 up, of the ray from the centre to p. Device y grows downwards and the
// file's y upwards, so the y difference is taken as cy - p.y: about the centre (100, 100), the
// point (100, 50) gives 90, and (100, 150) gives -90, returned as 270. A point on the centre has
// no direction and counts as 0.
double RayAngle(double cx, double cy, CanvasPoint p) {
  if (p.x == cx && p.y == cy) return 0;
  double degrees = std::atan2(cy - p.y, p.x - cx) * 180.0 / 3.14159265358979323846;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace

void DxfCanvas::Line(int x1, int y1, int x2, int y2) {
  if (pen_.style == PenStyle::kNull) return;
  // Indexed by the pen style, so the entries must keep the order of PenStyle; the null pen has
  // already returned.
  static const std::int16_t types[] = {0, 1, 1, 2};
  // The pen's line type for this line only: the drawing code's own stays as it set it.
  const std::int16_t kept = GetDxfLineType();
  SetDxfLineType(types[static_cast<int>(pen_.style)]);
  WriteDxfLine(x1, y1, x2, y2);
  SetDxfLineType(kept);
}

void DxfCanvas::Polyline(const CanvasPoint* points, int count) {
  for (int i = 1; i < count; ++i) {
    // A repeated point would give a LINE without length, so it is skipped.
    if (points[i].x != points[i - 1].x || points[i].y != points[i - 1].y)
      Line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  }
}

void DxfCanvas::Polygon(const CanvasPoint* points, int count) {
  // Keeps points[count - 1] below within the array when the count is zero.
  if (count < 2) return;
  Polyline(points, count);
  const CanvasPoint& first = points[0];
  const CanvasPoint& last = points[count - 1];
  // The closing edge is left out when the caller has already repeated the first point at the end.
  if (first.x != last.x || first.y != last.y) Line(last.x, last.y, first.x, first.y);
}

void DxfCanvas::Rectangle(const CanvasRect& b) {
  const CanvasPoint points[] = {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom},
                                {b.left, b.bottom}};
  Polygon(points, 4);
}

void DxfCanvas::Ellipse(const CanvasRect& b) {
  if (pen_.style == PenStyle::kNull) return;
  WriteDxfBoxCircle(b.left, b.top, b.right, b.bottom);
}

void DxfCanvas::Arc(const CanvasRect& b, CanvasPoint start, CanvasPoint end) {
  if (pen_.style == PenStyle::kNull) return;
  double cx = 0.5 * b.left + 0.5 * b.right, cy = 0.5 * b.top + 0.5 * b.bottom;
  // In double: the sides of an arbitrary box may not fit an int.
  double radius = DeviceUnits(std::min(0.0 + b.right - b.left, 0.0 + b.bottom - b.top) / 2);
  double a1 = RayAngle(cx, cy, start), a2 = RayAngle(cx, cy, end);
  // The arc runs counterclockwise from a1, so its end must be the larger angle: 270 to 90 becomes
  // 270 to 450, a sweep of 180. Equal rays become a full turn.
  if (a2 <= a1) a2 += 360.0;
  WriteDxfArc(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(a1),
              static_cast<float>(a2), static_cast<float>(radius));
}

void DxfCanvas::FrameRegion(const CanvasRegion& region, std::uint32_t, int) {
  CanvasPen kept = pen_;
  // The frame is drawn even under a null pen, which would otherwise suppress every outline; the
  // caller's pen comes back at the end.
  pen_.style = PenStyle::kSolid;
  for (const RegionShape& s : region.shapes) {
    if (s.kind == RegionShapeKind::kPolygon) {
      Polygon(s.points.data(), static_cast<int>(s.points.size()));
    } else if (s.points.size() == 2) {
      CanvasRect box{s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y};
      if (s.kind == RegionShapeKind::kRect) Rectangle(box); else Ellipse(box);
    }
  }
  pen_ = kept;
}

void DxfCanvas::TextAt(int x, int y, const char* text, int length, int justification) {
  if (!text || length <= 0) return;
  // The text comes with a length and need not be terminated, while WriteDxfText reads up to a
  // terminator.
  std::string value(text, static_cast<std::size_t>(length));
  const std::int16_t kept_justification = GetDxfTextJustification();
  const std::int16_t kept_angle = GetDxfTextAngle();
  SetDxfTextJustification(static_cast<std::int16_t>(justification));
  // The escapement is in tenths of a degree and the file state in whole degrees, so 455 becomes
  // 45.
  SetDxfTextAngle(static_cast<std::int16_t>(escapement_ / 10));
  WriteDxfText(x, y, value.c_str(), x, y);
  SetDxfTextJustification(kept_justification);
  SetDxfTextAngle(kept_angle);
}

void DxfCanvas::Text(int x, int y, const char* text, int length) {
  // kAlignCenter serves as the mask too, which works only while it contains the bits of
  // kAlignRight.
  int horizontal = align_ & kAlignCenter;
  int justification = horizontal == kAlignCenter ? 1 : horizontal == kAlignRight ? 2 : 0;
  TextAt(x, y, text, length, justification);
}

void DxfCanvas::TextInBox(const CanvasRect& b, const char* text, int length, int placement) {
  // Millimetres to device units of 0.1 mm: a height of 2.5 gives 25.
  int height = DeviceUnits(GetDxfTextHeight() * 10);
  int horizontal = placement & 3;
  // Sums in double: the edges of an arbitrary box may not add up within an int.
  int x = horizontal == kBoxCenter  ? DeviceUnits((0.0 + b.left + b.right) / 2)
          : horizontal == kBoxRight ? b.right
                                    : b.left;
  int vertical = placement & 12;
  // This y is the text's baseline, with y growing downwards. For a box from 100 to 200 and a
  // height of 40, the middle is (100 + 200 + 40) / 2 = 170, so the text spans 130 to 170.
  int y = vertical == kBoxMiddle ? DeviceUnits((0.0 + b.top + b.bottom + height) / 2)
          : vertical == kBoxBottom ? b.bottom : DeviceUnits(0.0 + b.top + height);
  TextAt(x, y, text, length, horizontal == kBoxCenter ? 1 : horizontal == kBoxRight ? 2 : 0);
}

// The characters themselves are not looked at: each counts as height times width factor. Four
// characters at height 2.5 and factor 0.5 give 50 by 25; a negative length gives width 0.
CanvasSize DxfCanvas::TextExtent(const char*, int length) {
  const double height_mm = GetDxfTextHeight();
  int height = DeviceUnits(height_mm * 10);
  int width = DeviceUnits((length > 0 ? length : 0) * height_mm * 10 * GetDxfWidthFactor());
  return CanvasSize{width, height};
}
