// The dual-path drawing primitives.
#include "output/plot.h"

#include <cmath>
#include <cstring>

namespace {

bool ToFile(const Canvas* canvas) {
  return canvas == nullptr || canvas->Kind() == CanvasKind::kDrawingFile;
}

void DeviceArc(Canvas* canvas, float cx, float cy, float start, float end, float radius) {
  const double to_radians = 3.14159265358979323846 / 180.0;
  double a1 = start * to_radians, a2 = end * to_radians;
  CanvasRect box{DeviceUnits(cx - radius), DeviceUnits(cy - radius), DeviceUnits(cx + radius),
                 DeviceUnits(cy + radius)};
  CanvasPoint from{DeviceUnits(cx + radius * std::cos(a1)), DeviceUnits(cy - radius * std::sin(a1))};
  CanvasPoint to{DeviceUnits(cx + radius * std::cos(a2)), DeviceUnits(cy - radius * std::sin(a2))};
  canvas->Arc(box, from, to);
}

}  // namespace

void PlotLine(Canvas* canvas, int x1, int y1, int x2, int y2) {
  if (ToFile(canvas)) {
    WriteDxfLine(x1, y1, x2, y2);
  } else if (x1 != x2 || y1 != y2) {
    canvas->Line(x1, y1, x2, y2);
  }
}

void PlotPolyline(Canvas* canvas, int x1, int y1, int x2, int y2) {
  if (ToFile(canvas)) {
    WriteDxfPolyline(x1, y1, x2, y2);
  } else if (x1 != x2 || y1 != y2) {
    canvas->Line(x1, y1, x2, y2);
  }
}

void PlotText(Canvas* canvas, int x, int y, const char* text) {
  if (!text || !*text) return;
  if (ToFile(canvas)) {
    WriteDxfText(x, y, text, x, y);
  } else {
    canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
  }
}

void PlotTextAligned(Canvas* canvas, int x, int y, const char* text, int ax, int ay) {
  if (ToFile(canvas)) {
    WriteDxfText(x, y, text, ax, ay);
  } else if (text && *text) {
    canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
  }
}

void PlotRect(Canvas* canvas, int x1, int y1, int x2, int y2) {
  if (ToFile(canvas)) {
    WriteDxfLine(x1, y1, x2, y1);
    WriteDxfLine(x2, y1, x2, y2);
    WriteDxfLine(x2, y2, x1, y2);
    WriteDxfLine(x1, y2, x1, y1);
  } else {
    const CanvasPoint points[] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    canvas->Polygon(points, 5);
  }
}

void PlotEllipse(Canvas* canvas, int left, int top, int right, int bottom) {
  if (ToFile(canvas)) {
    WriteDxfBoxCircle(left, top, right, bottom);
  } else {
    canvas->Ellipse(CanvasRect{left, top, right, bottom});
  }
}

void PlotArc(Canvas* canvas, float cx, float cy, float start, float end, float radius) {
  if (ToFile(canvas)) {
    WriteDxfArc(cx, cy, start, end, radius);
  } else {
    DeviceArc(canvas, cx, cy, start, end, radius);
  }
}

void PlotCircle(Canvas* canvas, float cx, float cy, float start, float end, float radius) {
  if (ToFile(canvas)) {
    WriteDxfCircle(cx, cy, radius);
  } else {
    DeviceArc(canvas, cx, cy, start, end, radius);
  }
}
