/*
 * Turns a section record into a stack of centred rectangles and draws that stack, or a ring, in
 * device units. GetSectionParts gives the rectangles in cm and their count, which the caller
 * passes on with a SectionLocal that places each corner on the canvas. A ring has no parts and is
 * drawn straight from the record. The canvas carries pen and text alignment between calls, so a
 * routine that sets one leaves it set for whatever is drawn next.
 */
#include "section/section_outline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "output/plot.h"

SectionTextStyle MakeSectionTextStyle(const ReportContext& context) {
  // The style keeps the address of the context, not a copy, so the context must outlive it.
  SectionTextStyle style{&context, context.font, context.font};
  // Angles are in tenths of a degree: 900 is a quarter turn.
  style.turned.escapement = 900;
  style.turned.orientation = 900;
  return style;
}

namespace {

// By value: the section's fields are packed and may not be bound to references.
double Max(double x, double y) { return x > y ? x : y; }

// The outline of the stacked parts: down the right side from the top, back up the left.
std::vector<CanvasPoint> PartsOutline(const SectionLocal& at, const SectionPart* parts,
                                      int count) {
  std::vector<CanvasPoint> points;
  points.push_back(CanvasPoint{at.X(-parts[0].halfWidth), at.Y(parts[0].yTop)});
  for (int i = 0; i < count; ++i) {
    points.push_back(CanvasPoint{at.X(parts[i].halfWidth), at.Y(parts[i].yTop)});
    points.push_back(CanvasPoint{at.X(parts[i].halfWidth), at.Y(parts[i].yBottom)});
  }
  for (int i = count - 1; i >= 0; --i) {
    points.push_back(CanvasPoint{at.X(-parts[i].halfWidth), at.Y(parts[i].yBottom)});
    // The top part's upper left corner already opened the list, so it is not added again. This
    // gives four points a part: 4 for a rectangle, 8 for a T, 12 for an I.
    if (i > 0) points.push_back(CanvasPoint{at.X(-parts[i].halfWidth), at.Y(parts[i].yTop)});
  }
  return points;
}

}  // namespace

int GetSectionParts(const SectionData* s, SectionPart parts[kMaxSectionParts]) {
  switch (s->type) {
    case kSectionRect:
      parts[0] = SectionPart{s->b / 2, 0, s->h};
      return 1;
    case kSectionTBottom:
      // The flange height counts up from the bottom edge: with h 60 and hf 12 the web spans 0 to
      // 48 and the flange 48 to 60.
      parts[0] = SectionPart{s->b / 2, 0, s->h - s->hf};
      parts[1] = SectionPart{s->bf / 2, s->h - s->hf, s->h};
      return 2;
    case kSectionTTop:
      parts[0] = SectionPart{s->bf / 2, 0, s->hf};
      parts[1] = SectionPart{s->b / 2, s->hf, s->h};
      return 2;
    case kSectionI:
      parts[0] = SectionPart{s->bf2 / 2, 0, s->hf2};
      parts[1] = SectionPart{s->b / 2, s->hf2, s->h - s->hf};
      parts[2] = SectionPart{s->bf / 2, s->h - s->hf, s->h};
      return 3;
    default:
      return 0;
  }
}

bool GetSectionExtent(const SectionData* s, double* across, double* down) {
  *across = s->b;
  *down = s->h;
  if (s->type == kSectionTBottom || s->type == kSectionTTop) *across = s->bf;
  if (s->type == kSectionI) *across = Max(s->bf, s->bf2);
  if (s->type == kSectionRing) *down = s->b;
  // Infinity would pass the comparison with zero, hence the finite test. Both outputs are written
  // even when the answer is false.
  return std::isfinite(*across) && std::isfinite(*down) && *across > 0.0 && *down > 0.0;
}

void SetSectionOutlinePen(Canvas* canvas) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kSectionOutline});
}

void SetSectionThinPen(Canvas* canvas) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kSectionBlack});
}

void FillAndOutlineParts(Canvas* canvas, const SectionLocal& at, const SectionPart* parts,
                         int count, std::uint32_t fill) {
  // PartsOutline reads the first part unconditionally, so a count of 0, as for a ring, must stop
  // here.
  if (count <= 0) return;
  const std::vector<CanvasPoint> points = PartsOutline(at, parts, count);
  const int n = static_cast<int>(points.size());
  CanvasRegion region;
  AddRegionPolygon(&region, points.data(), n, false, RegionOp::kUnion);
  canvas->FillRegion(region, fill);
  SetSectionOutlinePen(canvas);
  for (int i = 0; i < n; ++i) {
    const CanvasPoint& p = points[i];
    // The modulo joins the last point back to the first and closes the outline.
    const CanvasPoint& q = points[(i + 1) % n];
    PlotLine(canvas, p.x, p.y, q.x, q.y);
  }
}

void FillPartsInset(Canvas* canvas, const SectionLocal& at, const SectionPart* parts, int count,
                    int inset, std::uint32_t fill) {
  // Each part inset at its sides; across a joint it reaches into its neighbour, so the
  // union has no seam between the parts.
  CanvasRegion region;
  for (int i = 0; i < count; ++i) {
    const int top = at.Y(parts[i].yTop) + (i == 0 ? inset : -inset);
    const int bottom = at.Y(parts[i].yBottom) + (i == count - 1 ? -inset : inset);
    const int left = at.X(-parts[i].halfWidth) + inset;
    const int right = at.X(parts[i].halfWidth) - inset;
    // A part no wider than twice the inset has nothing left to fill and is skipped; the others are
    // still drawn.
    if (left >= right || top >= bottom) continue;
    AddRegionRect(&region, CanvasRect{left, top, right, bottom}, RegionOp::kUnion);
  }
  if (!region.shapes.empty()) canvas->FillRegion(region, fill);
}

void FillAndOutlineRing(Canvas* canvas, const SectionLocal& at, const SectionData* s,
                        std::uint32_t fill) {
  // The record holds diameters: b 50 and h 30 at 4 units per cm give radii of 100 and 60. The
  // origin must be the ring's centre here, not its top edge.
  const int ro = DeviceUnits(s->b / 2 * at.k);
  const int ri = DeviceUnits(s->h / 2 * at.k);
  CanvasRegion region;
  AddRegionEllipse(&region, CanvasRect{at.ox - ro, at.oy - ro, at.ox + ro, at.oy + ro},
                   RegionOp::kUnion);
  if (ri > 0)
    AddRegionEllipse(&region, CanvasRect{at.ox - ri, at.oy - ri, at.ox + ri, at.oy + ri},
                     RegionOp::kDifference);
  canvas->FillRegion(region, fill);
  SetSectionOutlinePen(canvas);
  const float cx = static_cast<float>(at.ox);
  const float cy = static_cast<float>(at.oy);
  PlotCircle(canvas, cx, cy, 0.0f, 360.0f, static_cast<float>(ro));
  if (ri > 0) PlotCircle(canvas, cx, cy, 0.0f, 360.0f, static_cast<float>(ri));
}

void DrawRingLeader(Canvas* canvas, const SectionLocal& at, double innerRadius,
                    double outerRadius, const char* text, int th) {
  // An outer radius of 100 puts the leader's end about 71 units left of the centre and 71 above
  // it, as device y grows downward.
  const double c = std::sqrt(0.5);  // 45 degrees
  const int x1 = at.ox - DeviceUnits(innerRadius * c);
  const int y1 = at.oy - DeviceUnits(innerRadius * c);
  const int x2 = at.ox - DeviceUnits(outerRadius * c);
  const int y2 = at.oy - DeviceUnits(outerRadius * c);
  const int width = SectionTextWidth(canvas, text);
  PlotLine(canvas, x1, y1, x2, y2);
  PlotLine(canvas, x2, y2, x2 - width, y2);
  WriteSectionText(canvas, x2 - width / 2, y2 - DeviceUnits(0.3 * th),
                   kAlignCenter | kAlignBaseline, text);
}

int SectionTextWidth(Canvas* canvas, const char* text) {
  return canvas->TextExtent(text, static_cast<int>(std::strlen(text))).width;
}

void WriteSectionText(Canvas* canvas, int x, int y, int align, const char* text) {
  canvas->SetTextAlign(align);
  PlotText(canvas, x, y, text);
}
