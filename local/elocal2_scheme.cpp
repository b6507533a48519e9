#include "local/elocal2_scheme.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLightGrey = 0xD3D3D3;
constexpr std::uint32_t kGrey = 0x808080;

// One row of n bars spaced `spacing` (in pixels) along its direction, centred on `centre`:
// for odd n a bar on the centre and pairs beside it, for even n pairs at half spacings.
void DrawBarRow(Canvas* canvas, bool alongY, int fixed, int centre, int n, double spacing,
                int dot) {
  for (int k = 0; k < n; ++k) {
    int along = DeviceUnits(centre + (k - (n - 1) / 2.0) * spacing);
    if (alongY)
      DrawBarDot(canvas, fixed, along, dot);
    else
      DrawBarDot(canvas, along, fixed, dot);
  }
}

}  // namespace

void DrawBarDot(Canvas* canvas, int x, int y, int d) {
  if (d < 5) d = 5;
  canvas->Ellipse(CanvasRect{x - d / 2, y - d / 2, x - d / 2 + d, y - d / 2 + d});
}

void DrawELocal2Scheme(Canvas* canvas, const CanvasRect& box, const ELocal2State& s) {
  canvas->SetPen(CanvasPen{PenStyle::kNull, 1, kWhite});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kWhite});
  canvas->Rectangle(box);
  canvas->SetBackground(false, kWhite);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});
  double A = s.A, B = s.B, a = s.a, b = s.b;
  int width = box.right - box.left - 10, height = box.bottom - box.top - 10;
  // Nothing to fit into, or no plate to fit: the box stays blank.
  if (width <= 0 || height <= 0 || !(A > 0) || !(B > 0)) return;
  double scale = std::min(width / A, height / B);
  int cx = box.left + 5 + width / 2, cy = box.top + 5 + height / 2;

  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kLightGrey});
  int plateW = DeviceUnits(A * scale), plateH = DeviceUnits(B * scale);
  canvas->Rectangle(CanvasRect{cx - plateW / 2, cy - plateH / 2, cx - plateW / 2 + plateW,
                               cy - plateH / 2 + plateH});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kGrey});
  // Every coordinate is worked out in metres times the scale, then truncated; a load area or
  // a bar far beyond the plate stays within the device range instead of beyond int.
  auto at = [scale](int centre, double metres) { return DeviceUnits(centre + metres * scale); };
  canvas->Rectangle(CanvasRect{at(cx, -a / 2), at(cy, -b / 2), at(cx, a / 2), at(cy, b / 2)});

  double h0 = s.depthKind == 0 ? 0.9 * s.depth : s.depth;
  double dA = std::min(a / 2 + h0, A / 2), dB = std::min(b / 2 + h0, B / 2);
  canvas->SetPen(CanvasPen{PenStyle::kDash, 1, kBlack});
  canvas->SetBrush(CanvasBrush{BrushStyle::kHollow, kBlack});
  canvas->Rectangle(CanvasRect{at(cx, -dA), at(cy, -dB), at(cx, dA), at(cy, dB)});
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      canvas->Line(at(cx, sx * a / 2), at(cy, sy * b / 2), at(cx, sx * dA), at(cy, sy * dB));
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});

  if (!s.hasBars) return;
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBlack});
  int dot = DeviceUnits(scale * s.barDiameter * 0.001);
  int rowsA = RowCounts[std::clamp(s.rowsAIndex, 0, 4)];
  int rowsB = RowCounts[std::clamp(s.rowsBIndex, 0, 4)];
  int barsA = std::clamp(s.barsAIndex, 0, 8) + 2, barsB = std::clamp(s.barsBIndex, 0, 8) + 2;
  // Group B: rows parallel to b, beside the sides b of the load area, bars along y.
  for (int i = 0; i < rowsB / 2; ++i) {
    double x = a / 2 + s.a1 + i * s.a2;
    for (int side : {-1, 1})
      DrawBarRow(canvas, true, at(cx, side * x), cy, barsB, s.sB * scale, dot);
  }
  // Group A: rows parallel to a, beside the sides a, bars along x.
  for (int j = 0; j < rowsA / 2; ++j) {
    double y = b / 2 + s.b1 + j * s.b2;
    for (int side : {-1, 1})
      DrawBarRow(canvas, false, at(cy, side * y), cx, barsA, s.sA * scale, dot);
  }
}
