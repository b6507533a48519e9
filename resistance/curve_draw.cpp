// The interaction curve's picture: axes, the filled curve, its grid with tick labels or its
// extreme values, and the empty picture of a cleared curve.
#include "resistance/curve_draw.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/units.h"
#include "output/plot.h"
#include "output/report_context.h"
#include "resistance/sec_res_records.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// The red component sits in the lowest byte, which is why pure red is 0x0000FF.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kCurveGreen = 0x008000;  // red 0, green 128, blue 0
// Serves twice: a span below it counts as no span, so that it never becomes a divisor, and a point
// this close to an extreme value counts as having it.
constexpr double kTiny = 1e-10;

// A pixel coordinate from a double; the picture never needs more than a screen's worth, and
// a value outside an int's range must not reach the conversion.
int Pixel(double v) {
  // Written as a negated comparison so that NaN, which fails every comparison, also leaves here
  // and not through the cast.
  if (!(v > -1e7)) return -10000000;
  if (v > 1e7) return 10000000;
  return static_cast<int>(v);
}

void Label(Canvas* canvas, int x, int y, int align, const char* text) {
  canvas->SetTextAlign(align);
  PlotText(canvas, x, y, text);
}
void Label(Canvas* canvas, int x, int y, int align, const std::string& text) {
  Label(canvas, x, y, align, text.c_str());
}

// Uses the same margins and six-part division as a real picture, but with the axes crossing in the
// middle. In a box of 600 x 300 they meet at (300, 150), with columns at 60, 140, 220, 380, 460
// and 540.
void DrawEmptyPicture(Canvas* canvas, const CanvasRect& b, const CurveAxes& axes, int F) {
  const double w = b.right - b.left, h = b.bottom - b.top;
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBlack});
  PlotLine(canvas, Pixel(b.left + 0.05 * w), Pixel(b.top + 0.5 * h), Pixel(b.right - 0.05 * w),
           Pixel(b.top + 0.5 * h));
  PlotLine(canvas, Pixel(b.left + 0.5 * w), Pixel(b.top + 0.05 * h), Pixel(b.left + 0.5 * w),
           Pixel(b.bottom - 0.05 * h));
  canvas->SetPen(CanvasPen{PenStyle::kDot, 1, kBlack});
  for (int i = 0; i <= 6; ++i) {
    // Step 3 falls at 0.1 + 0.4 = 0.5 of the width, where the solid axis already stands.
    if (i == 3) continue;
    const int x = Pixel(b.left + 0.1 * w + i * 0.8 * w / 6);
    PlotLine(canvas, x, b.top, x, b.bottom);
  }
  canvas->SetBackground(false, kWhite);
  Label(canvas, Pixel(b.right - 1.5 * F), Pixel(b.top + 0.5 * h - F / 3), kAlignLeft | kAlignBaseline,
        axes.xName);
  for (int i = 0; i <= 6; ++i) {
    if (i == 3) continue;
    const int y = Pixel(b.top + 0.1 * h + i * 0.8 * h / 6);
    PlotLine(canvas, b.left, y, b.right, y);
  }
  Label(canvas, Pixel(b.left + 0.5 * w - 1.5 * F), b.top + F, kAlignRight | kAlignBaseline,
        axes.yName);
}

// The grid's lines from the origin outwards, each way until the first beyond its bound;
// `positions` gets (step number with its sign, pixel) of each line drawn.
struct GridLine {
  // Negative towards smaller pixels, that is left or up; one step stands for a sixth of the axis's
  // span.
  int step;
  int pixel;
};
// Gives the negative steps first and then the positive ones, both from the origin outwards; the
// labelling relies on that order. With origin 220, step 80 and bounds 30 to 570, the steps are -1,
// -2, 1, 2, 3, 4 at pixels 140, 60, 300, 380, 460, 540.
std::vector<GridLine> GridPositions(int origin, double step, double low, double high) {
  std::vector<GridLine> lines;
  // A box without width or height would otherwise stack all the lines on the origin.
  if (!(step > 0)) return lines;
  for (int i = 1; i <= 6; ++i) {
    const double p = origin - i * step;
    if (p < low) break;
    lines.push_back({-i, Pixel(p)});
  }
  for (int i = 1; i <= 6; ++i) {
    const double p = origin + i * step;
    if (p > high) break;
    lines.push_back({i, Pixel(p)});
  }
  return lines;
}

// As the negative steps lead the list, this count is also the index of the first positive one.
std::size_t CountNegative(const std::vector<GridLine>& lines) {
  std::size_t n = 0;
  for (const GridLine& l : lines) n += l.step < 0;
  return n;
}

}  // namespace

// Inverts the placement made by DrawInteractionCurve, with y turned over because pixels grow
// downwards. With origin (220, 141) and scales 32 and 30, pixel (380, 81) gives x = 160 / 32 = 5
// and y = 60 / 30 = 2.
bool CurveViewPair(const CurveView& view, int px, int py, double* x, double* y) {
  // Guards both divisions; on false the outputs are left untouched.
  if (view.scaleX == 0 || view.scaleY == 0) return false;
  *x = (px - view.originX) / view.scaleX;
  *y = (view.originY - py) / view.scaleY;
  return true;
}

CurveExtentsRecord GetCurveExtents() {
  const CurvePoint* points = InteractionCurve.CurvePoints;
  const std::size_t count = points ? InteractionCurve.CurvePointCount : 0;
  CurveExtentsRecord e = {0, 0, 0, 0};
  for (std::size_t i = 0; i < count; ++i) {
    // The first point seeds all four values, so a curve lying wholly on one side of an axis keeps
    // its true near edge and not 0.
    if (i == 0 || points[i].x < e.MinX) e.MinX = points[i].x;
    if (i == 0 || points[i].x > e.MaxX) e.MaxX = points[i].x;
    if (i == 0 || points[i].y < e.MinY) e.MinY = points[i].y;
    if (i == 0 || points[i].y > e.MaxY) e.MaxY = points[i].y;
  }
  return e;
}

// Works in layers, as later strokes cover earlier ones: fill and outline first, then the axes, the
// grid and the texts. The view is completed before the curve is drawn, and the same origin and
// scales place every point.
void DrawInteractionCurve(Canvas* canvas, const CanvasRect& b, const ReportContext& context,
                          const CurveAxes& given, int grid, CurveView* view) {
  const double w = b.right - b.left, h = b.bottom - b.top;
  CurveAxes axes = given;
  if (!(axes.xFactor != 0) || !std::isfinite(axes.xFactor)) axes.xFactor = 1.0;  // a divisor
  if (!(axes.yFactor != 0) || !std::isfinite(axes.yFactor)) axes.yFactor = 1.0;
  view->factorX = axes.xFactor;
  view->factorY = axes.yFactor;
  view->typeX = axes.xType;
  view->typeY = axes.yType;

  canvas->SetFont(context.font);
  // The font height may carry a sign; only its size matters here, as the unit for text gaps.
  int F = std::abs(context.font.height);
  if (F == 0) F = 16;
  canvas->SetBackground(true, kWhite);
  canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBlack});

  const CurvePoint* points = InteractionCurve.CurvePoints;
  const std::size_t count = points ? InteractionCurve.CurvePointCount : 0;
  const CurveExtentsRecord extents = GetCurveExtents();
  const double minX = extents.MinX, maxX = extents.MaxX;
  const double minY = extents.MinY, maxY = extents.MaxY;
  // Adding the magnitudes keeps the origin in the picture even when the curve lies to one side.
  // For x from 5 to 10 the span is 15, so a width of 600 gives 480 / 15 = 32 pixels per unit.
  const double Sx = std::fabs(maxX) + std::fabs(minX), Sy = std::fabs(maxY) + std::fabs(minY);
  const double scaleX = Sx < kTiny ? 1.0 : 0.8 * w / Sx;
  const double scaleY = Sy < kTiny ? 1.0 : 0.8 * h / Sy;

  // Zero scales tell CurveViewPair that there is nothing to read; the origin is not written on
  // this path.
  if (Sx + Sy < kTiny) {
    view->scaleX = view->scaleY = 0;
    DrawEmptyPicture(canvas, b, axes, F);
    return;
  }
  view->scaleX = scaleX;
  view->scaleY = scaleY;
  const int ox = Pixel(b.left + 0.1 * w + std::fabs(minX) * scaleX);
  // The top margin is 0.07 of the height, so at least 0.13 remains below the curve, where the
  // column labels go.
  const int oy = Sy < kTiny ? Pixel(h / 2) : Pixel(b.top + 0.07 * h + std::fabs(maxY) * scaleY);
  view->originX = ox;
  view->originY = oy;
  // Points are placed from the whole-pixel origin stored in the view, so the drawing and the
  // read-out agree.
  auto px = [&](double x) { return Pixel(ox + x * scaleX); };
  auto py = [&](double y) { return Pixel(oy - y * scaleY); };

  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kCurveGreen});
  // With all points on the x axis the outline would enclose no area, so upright lines mark its two
  // ends instead.
  if (Sy < kTiny) {
    PlotLine(canvas, px(minX), Pixel(b.top + 0.05 * h), px(minX), Pixel(b.bottom - 0.05 * h));
    PlotLine(canvas, px(maxX), Pixel(b.top + 0.05 * h), px(maxX), Pixel(b.bottom - 0.05 * h));
  } else {
    // The extra point closes the polyline; the region takes only the first `count`. At least one
    // point exists here, since a nonzero span needs one.
    std::vector<CanvasPoint> outline(count + 1);
    for (std::size_t i = 0; i < count; ++i) outline[i] = {px(points[i].x), py(points[i].y)};
    outline[count] = outline[0];
    if (context.fillsRegions) {
      CanvasRegion region;
      AddRegionPolygon(&region, outline.data(), static_cast<int>(count), true, RegionOp::kUnion);
      canvas->FillRegion(region, context.curveFill);
    }
    canvas->Polyline(outline.data(), static_cast<int>(count + 1));
  }

  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBlack});
  PlotLine(canvas, Pixel(b.left + 0.05 * w), oy, Pixel(b.right - 0.05 * w), oy);
  PlotLine(canvas, ox, Pixel(b.top + 0.05 * h), ox, Pixel(b.bottom - 0.05 * h));

  const double stepX = 0.8 * w / 6, stepY = 0.8 * h / 6;
  const std::vector<GridLine> columns =
      GridPositions(ox, stepX, b.left + 0.05 * w, b.right - 0.05 * w);
  const std::vector<GridLine> rows =
      GridPositions(oy, stepY, b.top + 0.05 * h, b.bottom - 0.05 * h);
  if (grid) {
    canvas->SetPen(CanvasPen{PenStyle::kDot, 1, kBlack});
    for (const GridLine& c : columns) PlotLine(canvas, c.pixel, b.top, c.pixel, b.bottom);
    if (Sy > kTiny)
      for (const GridLine& r : rows) PlotLine(canvas, b.left, r.pixel, b.right, r.pixel);
  }

  canvas->SetBackground(false, kWhite);
  Label(canvas, ox - F, b.top + F, kAlignRight | kAlignBaseline, axes.yName);
  Label(canvas, Pixel(b.right - 1.5 * F), oy - F / 3, kAlignLeft | kAlignBaseline, axes.xName);

  if (grid) {
    // Left to right; a label that would run into the one before it or past the picture's
    // right edge is left out.
    std::vector<GridLine> sorted(columns.rbegin() + (columns.size() - CountNegative(columns)),
                                 columns.rend());
    // The constructor above took the negative columns in reverse, farthest first; adding the
    // positive ones gives pixel order, for example -2, -1, 1, 2, 3, 4, which the overlap test
    // needs.
    sorted.insert(sorted.end(), columns.begin() + CountNegative(columns), columns.end());
    canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
    int freeFrom = b.left;
    for (const GridLine& c : sorted) {
      const std::string text = Shown(context, c.step * Sx / 6 / axes.xFactor, axes.xType);
      const int x = c.pixel + F / 4;
      const int width = canvas->TextExtent(text.c_str(), static_cast<int>(text.size())).width;
      // A skipped label leaves freeFrom alone, so the next one is measured against the last label
      // really written.
      if (x < freeFrom || x + width > b.right) continue;
      PlotText(canvas, x, b.bottom - F / 4, text.c_str());
      freeFrom = x + width + F / 2;
    }
    // Upward on the screen is the positive direction of y; beside the axis, on its left
    // where the right side has no room, and there left out where it would run into the
    // axis's name.
    for (const GridLine& r : rows) {
      // The sign is turned because negative steps lie above the origin. With a span of 8, step -1
      // reads 8 / 6 = 1.33.
      const std::string text = Shown(context, -r.step * Sy / 6 / axes.yFactor, axes.yType);
      const int width = canvas->TextExtent(text.c_str(), static_cast<int>(text.size())).width;
      const bool left = ox + F / 4 + width > b.right;
      if (left && r.pixel - F / 4 < b.top + 2 * F) continue;
      canvas->SetTextAlign((left ? kAlignRight : kAlignLeft) | kAlignBaseline);
      PlotText(canvas, left ? ox - F / 4 : ox + F / 4, r.pixel - F / 4, text.c_str());
    }
  }

  // A grid of 0 gives the extreme values alone, 1 the grid alone, and any other value both.
  if (grid != 1) {
    canvas->SetBackground(true, kWhite);
    canvas->SetTextColor(kRed);
    // A flat curve starts with both y labels marked as done, so only its x ends are labelled.
    bool doneMinX = false, doneMaxX = false, doneMinY = Sy < kTiny, doneMaxY = Sy < kTiny;
    for (std::size_t i = 0; i < count; ++i) {
      const CurvePoint& p = points[i];
      const int x = px(p.x), y = py(p.y);
      // The flag keeps the label to the first point that reaches the extreme, however many share
      // it. The extreme was copied from one of these points, so a match is found.
      if (!doneMinX && std::fabs(p.x - minX) < kTiny) {
        Label(canvas, x, y, kAlignRight | kAlignBaseline,
              Shown(context, p.x / axes.xFactor, QuantityForce));
        doneMinX = true;
      }
      if (!doneMaxX && std::fabs(p.x - maxX) < kTiny) {
        Label(canvas, x, y, kAlignLeft | kAlignTop,
              Shown(context, p.x / axes.xFactor, QuantityForce));
        doneMaxX = true;
      }
      if (!doneMinY && std::fabs(p.y - minY) < kTiny) {
        Label(canvas, x, y, kAlignRight | kAlignTop,
              Shown(context, p.y / axes.yFactor, QuantityForce));
        doneMinY = true;
      }
      if (!doneMaxY && std::fabs(p.y - maxY) < kTiny) {
        Label(canvas, x, y, kAlignRight | kAlignBaseline,
              Shown(context, p.y / axes.yFactor, QuantityForce));
        doneMaxY = true;
      }
    }
    // The canvas keeps its text colour between calls, so red must not leak into whatever is drawn
    // next.
    canvas->SetTextColor(kBlack);
  }
}
