// The beam's static scheme, its M and Q diagrams and the support and load symbols.
#include "beam/beam_scheme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "section/section_data.h"

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;     // RGB 255, 0, 255
constexpr std::uint32_t kGreen = 0x008000;       // RGB 0, 128, 0
constexpr std::uint32_t kOrange = 0x0080FF;      // RGB 255, 128, 0
constexpr std::uint32_t kDarkRed = 0x000080;     // RGB 128, 0, 0

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

void SolidPen(Canvas* canvas, int width, std::uint32_t color) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, width, color});
}

void SolidBrush(Canvas* canvas, std::uint32_t color) {
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, color});
}

// A filled arrowhead with its tip at (x, tipY), `half` wide each side, `length` long toward
// baseY's side.
void ArrowHead(Canvas* canvas, int x, int tipY, int baseY, int half) {
  CanvasPoint head[3] = {{x - half, baseY}, {x + half, baseY}, {x, tipY}};
  canvas->Polygon(head, 3);
}

int ShownWidth(Canvas* canvas, const std::string& text) {
  return canvas->TextExtent(text.c_str(), static_cast<int>(text.size())).width;
}

// Where a dimension's value goes when it does not fit between its extension lines: beside
// the far end of its stretch, or before the near one (a partial load's start, whose
// length is dimensioned on the same row after it).
enum OutsideSide { kOutsideAfter, kOutsideBefore };

// The dimension of one stretch at a stacking level: the line from fromX to toX, an
// extension line and an open arrowhead at toX, and `value` (m as the user reads it) over
// the line when it is above 0.0001: centred where it fits between the extension lines,
// else outside them on the preferred side, or the other where that one leaves the picture.
void LoadDimension(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                   int fromX, int toX, double value, OutsideSide outside = kOutsideAfter) {
  const double h = at.h;
  const int lineY = LoadDimensionLineY(at.ya, at.h, at.level);
  const int below = at.ya + DeviceUnits(1.25 * h * (at.level + 1));
  canvas->Line(fromX, lineY, toX, lineY);
  const int dir = toX >= fromX ? -1 : 1;
  const int len = DeviceUnits(h / 3), rise = DeviceUnits(h / 8);
  // The extension line stops just past the dimension line, clear of the row below.
  canvas->Line(toX, at.ya + DeviceUnits(1.25 * h * at.level + h / 2 + 2), toX, lineY + rise);
  canvas->Line(toX, lineY, toX + dir * len, lineY - rise);
  canvas->Line(toX, lineY, toX + dir * len, lineY + rise);
  if (!(value > 0.0001)) return;
  const std::string text =
      Shown(context, value / UnitFactor(context.units.length.factor), QuantityLength);
  const int width = ShownWidth(canvas, text);
  const int gap = std::max(at.h / 4, 1);
  const int low = std::min(fromX, toX), high = std::max(fromX, toX);
  int x = (fromX + toX) / 2, align = kAlignCenter;
  if (high - low < width + 2 * gap) {
    const bool afterFits = high + gap + width <= at.right;
    const bool beforeFits = low - gap - width >= at.left;
    const bool after = outside == kOutsideAfter ? afterFits || !beforeFits : afterFits && !beforeFits;
    if (after && afterFits) x = high + gap, align = kAlignLeft;
    else if (!after && beforeFits) x = low - gap, align = kAlignRight;
  }
  canvas->SetTextAlign(align | kAlignBaseline);
  Text(canvas, x, below - DeviceUnits(h / 3), text.c_str());
}

// A thin load arrow of a distributed load at x, down for a positive value.
void LoadArrow(Canvas* canvas, int x, int ya, int h, bool positive) {
  const int half = h / 4, length = h / 3;
  if (positive) {
    const int tip = ya - 2;
    canvas->Line(x, ya - DeviceUnits(1.5 * h), x, tip);
    ArrowHead(canvas, x, tip, tip - length, half);
  } else {
    const int tip = ya - DeviceUnits(1.5 * h) + 1;
    canvas->Line(x, ya, x, ya - DeviceUnits(1.3 * h));
    ArrowHead(canvas, x, tip, tip + length, half);
  }
}

// The value of a distributed load written at the start of its stretch.
void DistributedValue(Canvas* canvas, const ReportContext& context, int x, int ya, int h,
                      double value) {
  canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
  Text(canvas, x, LoadValueBaseline(ya, h), Shown(context, value, QuantityForce).c_str());
}

// `text` at `offset` right of the symbol's point, or as far left of it where it would
// leave the picture; with leftFirst left of it wherever it fits there.
TextSpan TextBeside(Canvas* canvas, const LoadSymbolPlace& at, const std::string& text, int offset,
                    int baseline, bool leftFirst = false) {
  const int width = ShownWidth(canvas, text);
  const bool fitsLeft = at.x - offset - width >= at.left;
  const bool right = !(leftFirst && fitsLeft) && at.x + offset + width <= at.right;
  canvas->SetTextAlign((right ? kAlignLeft : kAlignRight) | kAlignBaseline);
  const int x = right ? at.x + offset : at.x - offset;
  Text(canvas, x, baseline, text.c_str());
  return right ? TextSpan{x, x + width} : TextSpan{x - width, x};
}

bool LoadFits(const BeamLoad& load) {
  return std::isfinite(load.value) && std::isfinite(load.position) && std::isfinite(load.length);
}

}  // namespace

int LoadDimensionLineY(int ya, int h, int level) {
  return ya + DeviceUnits(1.25 * h * level + h);
}

int LoadValueBaseline(int ya, int h) { return ya - DeviceUnits(1.7 * h); }

int BeamPictureTextHeight(const FontSpec& font) {
  const int h = std::abs(font.height);
  return h > 0 && h < 1000 ? h : 16;
}

BeamLayout MakeBeamLayout(const CanvasRect& box, const BeamGeometry& geometry) {
  BeamLayout layout;
  std::memset(&layout, 0, sizeof layout);
  layout.geometry = geometry;
  BeamGeometry& g = layout.geometry;
  if (g.lastSpan < 0 || g.lastSpan >= kBeamMaxSpans) g.lastSpan = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = g.partLength[p];
    if (!IsBeamPartPresent(g, p) || !std::isfinite(length) || length < 0) g.partLength[p] = 0;
    layout.total += g.partLength[p];
    if (IsBeamPartPresent(g, p)) ++layout.presentParts;
  }
  const int width = box.right - box.left;
  layout.usable = width > 0 && layout.total > 0 && std::isfinite(layout.total);
  if (!layout.usable) return layout;
  layout.scale = (width - width / 10) / layout.total;
  layout.drawn = DeviceUnits(layout.total * layout.scale);
  layout.x0 = box.left + (width - layout.drawn) / 2;
  double at = layout.x0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    layout.partStart[p] = at;
    at += g.partLength[p] * layout.scale;
  }
  return layout;
}

int BeamPartX(const BeamLayout& layout, int part, double metres) {
  return DeviceUnits(layout.partStart[part] + metres * layout.scale);
}

void ClearBeamPicture(Canvas* canvas, const CanvasRect& box) {
  canvas->SetPen(CanvasPen{PenStyle::kNull, 1, kBeamWhite});
  SolidBrush(canvas, kBeamWhite);
  canvas->Rectangle(box);
}

void DrawHingeSupport(Canvas* canvas, int x, int y, int h) {
  CanvasPoint triangle[3] = {{x, y}, {x - h / 3, y + h}, {x + h / 3, y + h}};
  canvas->Polygon(triangle, 3);
}

void DrawFixedSupport(Canvas* canvas, int x, int y, int h, int side) {
  canvas->Line(x, y - h, x, y + h);
  canvas->Line(x + 1, y - h, x + 1, y + h);
  const int step = h / 2;
  for (int i = 0; i < 4; ++i) {
    if (side == 0) {
      const int from = y - h + i * step;
      canvas->Line(x, from, x - step, from + step);
    } else {
      const int from = y - h + (i + 1) * step;
      canvas->Line(x + 1, from, x + 1 + step, from - step);
    }
  }
}

void DrawBeamSupports(Canvas* canvas, const BeamLayout& layout, int ya, int h) {
  const BeamGeometry& g = layout.geometry;
  const int left = DeviceUnits(layout.partStart[1]);
  if (g.leftFixed == 1)
    DrawFixedSupport(canvas, left, ya, h, 0);
  else
    DrawHingeSupport(canvas, left, ya, h);
  const int last = g.lastSpan + 1;
  for (int p = 1; p <= last; ++p) {
    const int x = BeamPartX(layout, p, g.partLength[p]);
    if (p == last && g.rightFixed == 1)
      DrawFixedSupport(canvas, x, ya, h, 1);
    else
      DrawHingeSupport(canvas, x, ya, h);
  }
}

void DrawBeamLengths(Canvas* canvas, const ReportContext& context, const BeamLayout& layout,
                     int lineY, int tickTop, int tickBottom, int textY) {
  SolidPen(canvas, 1, kBeamBlack);
  canvas->Line(layout.x0, lineY, layout.x0 + layout.drawn, lineY);
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  canvas->SetTextColor(kBeamBlack);
  canvas->SetPen(CanvasPen{PenStyle::kDot, 1, kBeamBlack});
  canvas->Line(layout.x0, tickTop, layout.x0, tickBottom);
  const double lengthFactor = UnitFactor(context.units.length.factor);
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(layout.geometry, p)) continue;
    const double length = layout.geometry.partLength[p];
    const int start = DeviceUnits(layout.partStart[p]), end = BeamPartX(layout, p, length);
    canvas->Line(end, tickTop, end, tickBottom);
    Text(canvas, (start + end) / 2, textY,
         Shown(context, length / lengthFactor, QuantityLength).c_str());
  }
}

void DrawForceSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                     double force, double position) {
  SolidPen(canvas, 3, kBeamRed);
  SolidBrush(canvas, kBeamRed);
  const int h = at.h, x = at.x, ya = at.ya;
  if (force > 0) {
    canvas->Line(x, ya - 2 * h, x, ya - h / 2);
    ArrowHead(canvas, x, ya - 3, ya - h / 2, h / 3);
  } else {
    canvas->Line(x, ya - 3, x, ya - DeviceUnits(1.5 * h));
    ArrowHead(canvas, x, ya - 2 * h, ya - DeviceUnits(1.5 * h), h / 3);
  }
  SolidPen(canvas, 1, kBeamRed);
  LoadDimension(canvas, context, at, at.partX, x, position);
}

bool LoadValueBand::Free(int left, int right) const {
  return std::none_of(spans.begin(), spans.end(),
                      [&](const TextSpan& s) { return left < s.right && s.left < right; });
}

void DrawForceValue(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                    double force, int baseline, LoadValueBand* band) {
  const std::string text = Shown(context, force, QuantityForce);
  const int width = ShownWidth(canvas, text);
  const int gap = at.h / 4;
  const bool rightTaken = !band->Free(at.x + at.h / 3 - gap, at.x + at.h / 3 + width + gap);
  band->spans.push_back({at.x - 2, at.x + 2});  // the arrow's tail
  band->spans.push_back(TextBeside(canvas, at, text, at.h / 3, baseline, rightTaken));
}

void DrawMomentSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                      double moment, double position, LoadValueBand* band) {
  SolidPen(canvas, 1, kGreen);
  SolidBrush(canvas, kGreen);
  const double h = at.h;
  const int x = at.x, ya = at.ya;
  const CanvasRect box{x - DeviceUnits(1.25 * h), ya - 2 * at.h, x + DeviceUnits(1.25 * h),
                       ya + at.h / 2};
  const double cx = x, cy = (box.top + box.bottom) / 2.0, r = 1.25 * h;
  const CanvasPoint start{DeviceUnits(cx + r * std::cos(0.39)), DeviceUnits(cy - r * std::sin(0.39))};
  const CanvasPoint bottom{x, box.bottom};
  canvas->Arc(box, start, bottom);
  const int half = DeviceUnits(h / 8), length = at.h / 2;
  const int tip = moment < 0 ? x + length : x - length;
  CanvasPoint head[3] = {{x, box.bottom - half}, {x, box.bottom + half}, {tip, box.bottom}};
  canvas->Polygon(head, 3);
  // The value beside the arc, level with the other loads' values.
  canvas->SetTextColor(kGreen);
  band->spans.push_back({x - at.h, x + at.h});  // the arc's top
  band->spans.push_back(TextBeside(canvas, at, Shown(context, moment, QuantityMoment),
                                   box.right - x + at.h / 4, LoadValueBaseline(ya, at.h)));
  LoadDimension(canvas, context, at, at.partX, x, position);
}

void DrawPartialLoadSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                           int endX, double value, double position, double length,
                           LoadValueBand* band) {
  SolidPen(canvas, 1, kOrange);
  SolidBrush(canvas, kOrange);
  canvas->SetTextColor(kOrange);
  const int h = at.h, ya = at.ya;
  for (int i = 0; i < 4; ++i) LoadArrow(canvas, at.x + (endX - at.x) * i / 3, ya, h, value > 0);
  const int lineY = ya - DeviceUnits(1.5 * h);
  canvas->Line(at.x, lineY, endX, lineY);
  DistributedValue(canvas, context, at.x, ya, h, value);
  band->spans.push_back({at.x, at.x + ShownWidth(canvas, Shown(context, value, QuantityForce))});
  LoadDimension(canvas, context, at, at.partX, at.x, position, kOutsideBefore);
  LoadDimension(canvas, context, at, at.x, endX, length);
}

void DrawUniformLoadSymbol(Canvas* canvas, const ReportContext& context, int startX, int endX,
                           int ya, int h, double total, int arrows, const LoadValueBand* band) {
  if (!(std::fabs(total) >= 1e-6)) return;
  SolidPen(canvas, 1, kDarkRed);
  SolidBrush(canvas, kDarkRed);
  canvas->SetTextColor(kDarkRed);
  const int gaps = std::max(arrows, 2) - 1;
  for (int i = 0; i <= gaps; ++i)
    LoadArrow(canvas, startX + (endX - startX) * i / gaps, ya, h, total > 0);
  const int lineY = ya - DeviceUnits(1.5 * h);
  canvas->Line(startX, lineY, endX, lineY);
  const std::string text = Shown(context, total, QuantityForce);
  const int width = ShownWidth(canvas, text);
  const int gap = h / 4;  // kept clear of the next value
  // The start, or the first place along the part past a taken stretch where it is free.
  int x = startX;
  if (band && !band->Free(x, x + width + gap)) {
    for (const TextSpan& taken : band->spans) {
      const int after = taken.right + gap;
      if (after > startX && after + width <= endX && (x == startX || after < x) &&
          band->Free(after - gap, after + width + gap))
        x = after;
    }
  }
  DistributedValue(canvas, context, x, ya, h, total);
}

void SortBeamLoads(BeamLoad* loads, int count) {
  if (count <= 1) return;
  std::sort(loads, loads + count,
            [](const BeamLoad& a, const BeamLoad& b) { return a.span < b.span; });
}

namespace {

// Extremes of one diagram over the drawn points, with the first point of each.
struct DiagramExtremes {
  double magnitude, largest, smallest;
  int largestPart, largestPoint, smallestPart, smallestPoint;
};

// Index of point j of part p in the row layout. The last span's end row holds the end
// moment (a clamp's too), but of the shear only the support moments' part: its last point
// takes the shear just left of the support. The start row of span 1 holds nothing without
// a left cantilever: a clamp there shows the moment one point into the span.
int DiagramIndex(const BeamGeometry& g, int part, int j, int count, bool moment) {
  const int index = part * (count - 1) + j;
  if (!moment && part == g.lastSpan + 1 && j == count - 1) return index - 1;
  if (moment && part == 1 && j == 0 && g.leftCantilever != 1 && g.leftFixed == 1)
    return index + 1;
  return index;
}

template <typename Visit>
void ForEachDrawnPart(const BeamGeometry& g, Visit visit) {
  if (g.leftCantilever == 1) visit(0);
  for (int p = 1; p <= g.lastSpan + 1; ++p) visit(p);
  if (g.rightCantilever == 1) visit(6);
}

DiagramExtremes FindExtremes(const double* values, const BeamGeometry& g, int count,
                              bool moment) {
  DiagramExtremes e{0, -HUGE_VAL, HUGE_VAL, -1, 0, -1, 0};
  ForEachDrawnPart(g, [&](int p) {
    for (int j = 0; j < count; ++j) {
      const double v = values[DiagramIndex(g, p, j, count, moment)];
      if (!std::isfinite(v)) continue;
      e.magnitude = std::max(e.magnitude, std::fabs(v));
      if (v > e.largest) e.largest = v, e.largestPart = p, e.largestPoint = j;
      if (v < e.smallest) e.smallest = v, e.smallestPart = p, e.smallestPoint = j;
    }
  });
  return e;
}

CanvasPoint DiagramPoint(const BeamLayout& layout, const double* values, int part, int j,
                         int count, bool moment, int ya, double vs) {
  const BeamGeometry& g = layout.geometry;
  const double v = values[DiagramIndex(g, part, j, count, moment)];
  const int x = DeviceUnits(layout.partStart[part]) +
                DeviceUnits(j * g.partLength[part] * layout.scale / (count - 1));
  return CanvasPoint{x, ya + DeviceUnits(std::isfinite(v) ? v * vs : 0.0)};
}

// Where a diagram's extreme values stand beside their points: centred over a diagram alone;
// with both in one box the moments' left of the point and the shears' right of it, so that
// the two labels of one support never cover each other.
enum LabelSide { kLabelCentred, kLabelLeft, kLabelRight };

// A label as drawn: its left end, its baseline and its width.
struct DiagramLabel {
  int left, y, width;
};

// The baseline keeps a text height below the top and stays above the bottom.
int DiagramLabelBaseline(const CanvasRect& box, int h, int y) {
  return std::max(std::min(y, box.bottom - 1), box.top + h);
}

const DiagramLabel* CoveredLabel(const std::vector<DiagramLabel>& labels, const DiagramLabel& spot,
                                 int h) {
  for (const DiagramLabel& l : labels)
    if (spot.left < l.left + l.width && l.left < spot.left + spot.width && spot.y - h < l.y &&
        l.y - h < spot.y)
      return &l;
  return nullptr;
}

void DrawOneDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                    const BeamLayout& layout, const double* values, int count, int ya, int h,
                    std::uint32_t color, int quantityType, LabelSide side,
                    std::vector<DiagramLabel>* labels,
                    std::string (*format)(const ReportContext&, double) = nullptr) {
  const BeamGeometry& g = layout.geometry;
  const bool moment = quantityType == QuantityMoment;
  const DiagramExtremes e = FindExtremes(values, g, count, moment);
  if (!(e.magnitude >= 1e-10)) return;
  const double vs = ((2 * (box.bottom - box.top)) / 5) / e.magnitude;
  SolidPen(canvas, 1, color);
  canvas->SetTextColor(color);
  std::vector<CanvasPoint> line(count);
  ForEachDrawnPart(g, [&](int p) {
    for (int j = 0; j < count; ++j) line[j] = DiagramPoint(layout, values, p, j, count, moment, ya, vs);
    canvas->Polyline(line.data(), count);
  });
  auto label = [&](double v, int part, int j, int offset) {
    const CanvasPoint at = DiagramPoint(layout, values, part, j, count, moment, ya, vs);
    const std::string text = v == 0                ? ""
                             : format ? format(context, v)
                                      : FormatDiagramValue(context, v, quantityType);
    const int width = ShownWidth(canvas, text);
    const auto leftEnd = [&](LabelSide s) {
      return s == kLabelLeft ? at.x - h / 4 - width : s == kLabelRight ? at.x + h / 4 : at.x - width / 2;
    };
    // A label that would leave the picture stands on the point's inner side instead.
    const LabelSide placed = leftEnd(side) + width > box.right ? kLabelLeft
                             : leftEnd(side) < box.left        ? kLabelRight
                                                               : side;
    DiagramLabel spot{leftEnd(placed), DiagramLabelBaseline(box, h, at.y + offset), width};
    // One that would cover another diagram's label moves to the other side of its point,
    // or else just past the label it would cover.
    bool movedPast = false;
    if (const DiagramLabel* other = CoveredLabel(*labels, spot, h)) {
      DiagramLabel across = spot;
      across.y = DiagramLabelBaseline(box, h, at.y + (offset < 0 ? (h * 3) / 4 : -(h / 4)));
      DiagramLabel past = spot;
      past.left = other->left + other->width + h / 4;
      if (past.left + width > box.right) past.left = other->left - h / 4 - width;
      if (!CoveredLabel(*labels, across, h)) spot = across;
      else if (past.left >= box.left && !CoveredLabel(*labels, past, h)) spot = past, movedPast = true;
    }
    if (!text.empty()) labels->push_back(spot);
    if (!movedPast) {
      const int align = placed == kLabelLeft ? kAlignRight : placed == kLabelRight ? kAlignLeft : kAlignCenter;
      const int shift = placed == kLabelLeft ? -(h / 4) : placed == kLabelRight ? h / 4 : 0;
      canvas->SetTextAlign(align | kAlignBaseline);
      Text(canvas, at.x + shift, spot.y, text.c_str());
      return;
    }
    canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
    Text(canvas, spot.left, spot.y, text.c_str());
  };
  label(e.largest, e.largestPart, e.largestPoint, -(h / 4));
  if (e.smallestPart != e.largestPart || e.smallestPoint != e.largestPoint)
    label(e.smallest, e.smallestPart, e.smallestPoint, (h * 3) / 4);
}

// The white box, the axis and the supports of a diagram; false when nothing more can be
// drawn.
bool StartDiagram(Canvas* canvas, const CanvasRect& box, const BeamLayout& layout, int count,
                  const FontSpec& font, int* ya, int* h) {
  ClearBeamPicture(canvas, box);
  if (!layout.usable || count < 2 || count > kBeamPointsPerPart + 1) return false;
  *h = BeamPictureTextHeight(font);
  canvas->SetFont(font);
  canvas->SetBackground(true, kBeamWhite);
  *ya = box.top + (box.bottom - box.top) / 2;
  SolidPen(canvas, 1, kBeamBlack);
  SolidBrush(canvas, kBeamBlack);
  canvas->Line(layout.x0, *ya, layout.x0 + layout.drawn, *ya);
  DrawBeamSupports(canvas, layout, *ya, *h);
  return true;
}

}  // namespace

std::string FormatDiagramValue(const ReportContext& context, double value, int quantityType) {
  if (!std::isfinite(value) || value == 0 || std::fabs(value) > 1e15)
    return Shown(context, value, quantityType);
  const int figures = 3 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (figures >= 0 && figures < 15) {
    const double scale = std::pow(10.0, figures);
    value = std::round(value * scale) / scale;
  } else if (figures < 0) {
    value = std::round(value);
  }
  return Shown(context, value, quantityType);
}

void DrawBeamDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const double* moments, const double* shears, const BeamGeometry& geometry,
                     int count) {
  const BeamLayout layout = MakeBeamLayout(box, geometry);
  int ya = 0, h = 0;
  if (!StartDiagram(canvas, box, layout, count, context.font, &ya, &h)) return;
  const bool both = moments && shears;
  std::vector<DiagramLabel> labels;
  if (moments)
    DrawOneDiagram(canvas, box, context, layout, moments, count, ya, h, kBeamBlue,
                   QuantityMoment, both ? kLabelLeft : kLabelCentred, &labels);
  if (shears)
    DrawOneDiagram(canvas, box, context, layout, shears, count, ya, h, kBeamRed, QuantityForce,
                   both ? kLabelRight : kLabelCentred, &labels);
}

void DrawBeamLine(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                  const double* values, const BeamGeometry& geometry, int count,
                  std::string (*label)(const ReportContext& context, double value)) {
  const BeamLayout layout = MakeBeamLayout(box, geometry);
  int ya = 0, h = 0;
  if (!StartDiagram(canvas, box, layout, count, context.font, &ya, &h)) return;
  std::vector<DiagramLabel> labels;
  DrawOneDiagram(canvas, box, context, layout, values, count, ya, h, kBeamBlue, QuantityMoment,
                 kLabelCentred, &labels, label);
}

namespace {

// The loads of one case as the scheme draws them: values in display units, sorted.
struct SchemeLoads {
  BeamLoad load[kBeamMaxLoads];
  int count;
};

SchemeLoads ShownLoads(const ReportContext& context, const BeamLoadCase& loadCase) {
  SchemeLoads shown;
  shown.count = UsedLoadCount(loadCase);
  const double length = UnitFactor(context.units.length.factor);
  const double force = UnitFactor(context.units.force.factor);
  const double moment = UnitFactor(context.units.moment.factor);
  for (int i = 0; i < shown.count; ++i) {
    BeamLoad l = loadCase.load[i];
    if (l.loadType == kConcentratedForce) l.value = l.value / force;
    else if (l.loadType == kConcentratedMoment) l.value = l.value / moment;
    else l.value = l.value * length / force;
    shown.load[i] = l;
  }
  SortBeamLoads(shown.load, shown.count);
  return shown;
}

// Adds every later load of the same type and part at the same position into load i.
double MergedValue(SchemeLoads* shown, int i, int groupEnd) {
  BeamLoad& first = shown->load[i];
  double sum = first.value;
  for (int k = i + 1; k < groupEnd; ++k) {
    BeamLoad& other = shown->load[k];
    if (other.loadType != first.loadType || !LoadFits(other)) continue;
    if (std::fabs(other.value) > 0.0001 && std::fabs(other.position - first.position) < 0.0001) {
      sum += other.value;
      other.value = 0;
    }
  }
  return sum;
}

// The row of the part lengths below `rows` rows of load dimensions: 1.5 h above the
// bottom where that leaves it clear of the last load row and of the supports, else just
// below them.
struct LengthsRow {
  int lineY, textY, tickBottom;
};

LengthsRow PartLengthsRow(const CanvasRect& box, int ya, int h, int rows) {
  LengthsRow row{DeviceUnits(box.bottom - 1.5 * h), DeviceUnits(box.bottom - 1.7 * h),
                 box.bottom - h};
  // The lowest thing above: the last row's extension lines, or the supports.
  const int above = rows > 0 ? LoadDimensionLineY(ya, h, rows) + DeviceUnits(h / 8.0) : ya + h + 1;
  const int clearTextY = above + h;
  if (clearTextY > row.textY) {
    row.textY = clearTextY;
    row.lineY = clearTextY + DeviceUnits(0.2 * h);
    row.tickBottom = std::min(row.lineY + h / 2, box.bottom - 1);
  }
  return row;
}

// Whether `rows` rows of load dimensions leave the part lengths' row inside the box.
bool LoadRowsFit(const CanvasRect& box, int ya, int h, int rows) {
  return PartLengthsRow(box, ya, h, rows).lineY <= box.bottom - 1;
}

// Draws the loads of the case; returns the rows of load dimensions used. The values over
// the loads share one band: a force's value goes to the side of its arrow that is free,
// and a uniform load's to the first free place along its part where its start is taken.
int DrawCaseLoads(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                  const BeamLayout& layout, const BeamLoadCase& loadCase, const BeamState& state,
                  int ya, int h) {
  const BeamGeometry& g = layout.geometry;
  SchemeLoads shown = ShownLoads(context, loadCase);
  double total[kBeamPartCount] = {};
  if (loadCase.selfWeight != 0) {
    const double factor = loadCase.selfWeightFactor == 0 ? 1.0 : loadCase.selfWeightFactor;
    const double weight = GetSectionArea(&state.section) *
                          GetConcreteUnitWeight(state.concrete.concreteKind,
                                                state.concrete.densityGrade,
                                                state.concrete.density) *
                          factor * UnitFactor(context.units.length.factor) /
                          UnitFactor(context.units.force.factor);
    for (double& t : total) t = std::isfinite(weight) ? weight : 0.0;
  }
  int rows = 0;
  LoadValueBand band;
  int i = 0;
  while (i < shown.count) {
    const int code = shown.load[i].span;
    int groupEnd = i;
    while (groupEnd < shown.count && shown.load[groupEnd].span == code) ++groupEnd;
    const int part = PartIndexFromCode(code);
    if (part < 0 || !(g.partLength[part] > 0)) {
      i = groupEnd;  // a part that is not drawn, or a code that names none
      continue;
    }
    int level = 1;
    for (; i < groupEnd; ++i) {
      BeamLoad& l = shown.load[i];
      if (!LoadFits(l)) continue;
      const bool fits = LoadRowsFit(box, ya, h, level);
      LoadSymbolPlace at{DeviceUnits(layout.partStart[part]), BeamPartX(layout, part, l.position),
                         ya, h, level, box.left, box.right};
      if (l.loadType == kUniformLoad) {
        total[part] += l.value;
      } else if (l.loadType == kConcentratedForce || l.loadType == kConcentratedMoment) {
        if (code != -1 && !(l.position > 0)) continue;
        const double sum = MergedValue(&shown, i, groupEnd);
        if (!(std::fabs(sum) > 0.0001) || !fits) continue;
        if (l.loadType == kConcentratedForce) {
          DrawForceSymbol(canvas, context, at, sum, l.position);
          canvas->SetTextColor(kBeamRed);
          DrawForceValue(canvas, context, at, sum, LoadValueBaseline(ya, h), &band);
        } else {
          DrawMomentSymbol(canvas, context, at, sum, l.position, &band);
        }
        rows = std::max(rows, level++);
      } else if (l.loadType == kPartialLoad) {
        if (!fits) continue;
        DrawPartialLoadSymbol(canvas, context, at, BeamPartX(layout, part, l.position + l.length),
                              l.value, l.position, l.length, &band);
        rows = std::max(rows, level++);
      }
    }
  }
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!(g.partLength[p] > 0)) continue;
    DrawUniformLoadSymbol(canvas, context, DeviceUnits(layout.partStart[p]),
                          BeamPartX(layout, p, g.partLength[p]), ya, h, total[p], 3, &band);
  }
  return rows;
}

}  // namespace

void DrawBeamScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                    const BeamLoadCase& loadCase, const BeamState& state, int spanCode) {
  ClearBeamPicture(canvas, box);
  const BeamLayout layout = MakeBeamLayout(box, state.geometry);
  if (!layout.usable) return;
  const int h = BeamPictureTextHeight(context.font);
  canvas->SetFont(context.font);
  canvas->SetBackground(false, kBeamWhite);
  // A third of the box down, and low enough that the loads' values keep a text height of
  // room below the top, though never so low that the supports leave a box too small for both.
  const int height = box.bottom - box.top, room = h - LoadValueBaseline(0, h);
  const int ya = box.top + std::max(height / 3, std::min(room, height - h - 1));
  SolidPen(canvas, 2, kBeamBlue);
  canvas->Line(layout.x0, ya, layout.x0 + layout.drawn, ya);
  const int highlighted = spanCode == kSchemeWithoutLoads ? -1 : PartIndexFromCode(spanCode);
  if (highlighted >= 0 && layout.geometry.partLength[highlighted] > 0) {
    SolidPen(canvas, 2, kMagenta);
    canvas->Line(DeviceUnits(layout.partStart[highlighted]), ya,
                 BeamPartX(layout, highlighted, layout.geometry.partLength[highlighted]), ya);
  }
  SolidPen(canvas, 1, kBeamBlue);
  SolidBrush(canvas, kBeamBlue);
  DrawBeamSupports(canvas, layout, ya, h);
  const bool withLoads = spanCode != kSchemeWithoutLoads &&
                         (UsedLoadCount(loadCase) != 0 || loadCase.selfWeight != 0);
  const int rows =
      withLoads ? DrawCaseLoads(canvas, box, context, layout, loadCase, state, ya, h) : 0;
  // The part lengths below the load dimensions, so that the overall dimension stands
  // outermost and no load's dimension runs through it.
  const LengthsRow lengths = PartLengthsRow(box, ya, h, rows);
  DrawBeamLengths(canvas, context, layout, lengths.lineY, DeviceUnits(ya + 1.5 * h),
                  lengths.tickBottom, lengths.textY);
}
