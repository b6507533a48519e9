// The single-span beam's loads picture and diagrams, drawn with the load symbols every beam
// picture shares (beam/beam_scheme.h).
#include "beam/psbeam_scheme.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_scheme.h"
#include "beam/psbeam_calc.h"
#include "frame/units.h"
#include "output/report_helpers.h"

namespace {

// Turns the loads, force tables and envelopes of one beam into canvas calls and a tip string. The
// whole-diagram function reads M and Q point by point through the value lookup, converts them to
// the context's units, then passes them to the curve drawer, with the load scheme above them when
// a single case is chosen. The tip uses the same lookup, so it reports the numbers that the curves
// show. Values are divided by the unit factors before they are drawn or printed.
constexpr std::uint32_t kRed = 0x0000FF;
// Colours keep red in the lowest byte and blue in the third, so 0xFF0000 is blue here.
constexpr std::uint32_t kBlue = 0xFF0000;
// Compared with stored values while merging and with converted sums while drawing, so the cut-off
// applies in both kinds of units.
constexpr double kTinyLoad = 1e-4;

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

void Pen(Canvas* canvas, int width, std::uint32_t color) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, width, color});
}

double LengthFactor(const ReportContext& context) { return UnitFactor(context.units.length.factor); }
double ForceFactor(const ReportContext& context) { return UnitFactor(context.units.force.factor); }
double MomentFactor(const ReportContext& context) { return UnitFactor(context.units.moment.factor); }

// Adds the later loads of `type` at the same relative position into load i and drops them.
double MergeCoincident(BeamLoad* loads, int count, int i) {
  double sum = loads[i].value;
  for (int j = i + 1; j < count; ++j) {
    if (loads[j].loadType != loads[i].loadType) continue;
    if (std::fabs(loads[j].position - loads[i].position) < 1e-4 &&
        std::fabs(loads[j].value) > kTinyLoad) {
      sum += loads[j].value;
      loads[j].value = 0.0;
    }
  }
  return sum;
}

// One bad number drops the whole load, even a length that its type does not use.
bool Finite(const BeamLoad& l) {
  return std::isfinite(l.value) && std::isfinite(l.position) && std::isfinite(l.length);
}

}  // namespace

void SortLoadsByType(BeamLoad* loads, int count) {
  // A negative count is treated as an empty range, since an end before the start would be invalid
  // for std::sort.
  std::sort(loads, loads + std::max(count, 0),
            [](const BeamLoad& a, const BeamLoad& b) { return a.loadType < b.loadType; });
}

namespace {

// The chosen scheme's two ends: a clamp, a hinge, or nothing at a free end.
void DrawSchemeSupports(Canvas* canvas, int scheme, int left, int right, int ya, int h) {
  enum End { kClamp, kHinge, kFree };
  // Indexed by the scheme number, left end first, so the rows must stay in the order of the scheme
  // constants.
  static const End kEnds[kPSBeamSchemeCount][2] = {
      {kClamp, kClamp}, {kClamp, kHinge}, {kHinge, kClamp},
      {kHinge, kHinge}, {kClamp, kFree},  {kFree, kClamp}};
  if (scheme < 0 || scheme >= kPSBeamSchemeCount) return;
  Pen(canvas, 1, kBeamBlack);
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBeamBlack});
  const int x[2] = {left, right};
  for (int side = 0; side < 2; ++side) {
    if (kEnds[scheme][side] == kClamp) DrawFixedSupport(canvas, x[side], ya, h, side);
    else if (kEnds[scheme][side] == kHinge) DrawHingeSupport(canvas, x[side], ya, h);
  }
}

}  // namespace

void DrawPSBeamScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const BeamLoadCase& loadCase, double spanLength, const PSBeamState& state) {
  ClearBeamPicture(canvas, box);
  // Every position is a share of the span.
  if (!(spanLength > 0) || !std::isfinite(spanLength)) return;
  const FontSpec& font = context.font;
  const int h = BeamPictureTextHeight(font);
  canvas->SetFont(font);
  canvas->SetBackground(false, kBeamWhite);
  const int W = box.right - box.left;
  // A tenth of the width is left free, half on each side: a box 600 wide gives a beam of 540 from
  // 30 to 570. The curves use the same margins, so a point of the beam stands above its ordinate.
  const int drawn = DeviceUnits((W - W / 10) / 240.0 * 240.0);
  const int x0 = box.left + (W - drawn) / 2;
  const int ya = box.top + (box.bottom - box.top) / 2;
  Pen(canvas, 2, kBlue);
  canvas->Line(x0, ya, x0 + drawn, ya);
  DrawSchemeSupports(canvas, state.supportScheme, x0, x0 + drawn, ya, h);

  const int count = UsedLoadCount(loadCase);
  // Sorting and merging rewrite the loads, so they work on a copy and the case stays as it was.
  std::vector<BeamLoad> sorted(loadCase.load, loadCase.load + count);
  BeamLoad* loads = sorted.data();
  SortLoadsByType(loads, count);
  auto xAt = [&](double metres) { return x0 + DeviceUnits(drawn * (metres / spanLength)); };

  double uniform = 0.0;
  for (int i = 0; i < count; ++i)
    if (loads[i].loadType == kUniformLoad && Finite(loads[i])) uniform += loads[i].value;
  // A uniform load is force per length, so its divisor is the force factor over the length factor;
  // the self weight below is converted the same way.
  uniform /= ForceFactor(context) / LengthFactor(context);
  if (loadCase.selfWeight != 0) {
    // A factor of 0 counts as 1, so a self weight that is switched on does not vanish because its
    // factor was left at zero.
    const double factor = loadCase.selfWeightFactor == 0 ? 1.0 : loadCase.selfWeightFactor;
    const double weight =
        GetPSBeamSelfWeight(state) * factor * LengthFactor(context) / ForceFactor(context);
    if (std::isfinite(weight)) uniform += weight;
  }

  // One dimension row per force, moment and partial load off the left end, in sorted order,
  // while the row stays inside the box; the uniform load's value where theirs leave room.
  LoadValueBand band;
  int level = 1;
  for (int i = 0; i < count; ++i) {
    BeamLoad& l = loads[i];
    if (!Finite(l) || l.loadType == kUniformLoad || !(l.position >= 0 && l.position <= spanLength))
      continue;
    // Tests one row further than the current one because the closing line at the left end runs to
    // that depth. With h 12, ya 91 and a bottom of 183, rows are 15 apart: level 5 reaches 181 and
    // is drawn, level 6 would reach 196 and ends the loop for all remaining loads.
    if (ya + DeviceUnits(1.25 * h * (level + 1)) > box.bottom - 1) break;
    LoadSymbolPlace at{x0, xAt(l.position), ya, h, level, box.left, box.right};
    if (l.loadType == kConcentratedForce) {
      const double sum = MergeCoincident(loads, count, i) / ForceFactor(context);
      // Skips loads already merged into an earlier one as well as sums that cancel out, and leaves
      // the row free for the next load.
      if (!(std::fabs(sum) > kTinyLoad)) continue;
      DrawForceSymbol(canvas, context, at, sum, l.position);
      canvas->SetTextColor(kRed);
      const int r = DeviceUnits(1.25 * h);
      DrawForceValue(canvas, context, at, sum, sum > 0 ? ya - r - h / 3 : ya - h / 3, &band);
    } else if (l.loadType == kConcentratedMoment) {
      // A moment at the left end acts on the support alone: not drawn.
      if (!(l.position > 0)) continue;
      const double sum = MergeCoincident(loads, count, i) / MomentFactor(context);
      if (!(std::fabs(sum) > kTinyLoad)) continue;
      DrawMomentSymbol(canvas, context, at, sum, l.position, &band);
    } else if (l.loadType == kPartialLoad) {
      if (!(l.length > 0)) continue;
      // The symbol is cut at the right end of the span: a load at 5.5 with length 1 on a span of 6
      // is drawn up to 6, while the length passed on stays 1.
      DrawPartialLoadSymbol(canvas, context, at, xAt(std::min(l.position + l.length, spanLength)),
                            l.value / (ForceFactor(context) / LengthFactor(context)), l.position,
                            l.length, &band);
    } else {
      continue;
    }
    // A load at position 0 has no distance to dimension, so the next load reuses its row.
    if (l.position > 0) ++level;
  }
  DrawUniformLoadSymbol(canvas, context, x0, x0 + drawn, ya, h, uniform, 11, &band);
  // Level is now one past the last row used, so a value above 1 means that at least one row was
  // drawn and needs its left boundary line.
  if (level > 1) {
    Pen(canvas, 1, kBeamBlack);
    canvas->Line(x0, ya, x0, ya + DeviceUnits(1.25 * h * level));
  }
}

void DrawForceCurves(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const double* moments, const double* shears, int n) {
  ClearBeamPicture(canvas, box);
  // The point spacing divides by n - 1, so a single value cannot be drawn.
  if (n < 2) return;
  const FontSpec& font = context.font;
  const int h = BeamPictureTextHeight(font);
  canvas->SetFont(font);
  canvas->SetBackground(false, kBeamWhite);
  const double W = box.right - box.left, H = box.bottom - box.top;
  // Width 600 and 241 values give a step of 2.25 and a margin o of 30 on each side.
  const double R = (W - static_cast<int>(W) / 10) / (n - 1);
  const double o = (W - (n - 1) * R) * 0.5;
  const int y0 = box.top + static_cast<int>(H) / 2;
  const int axisLeft = box.left + DeviceUnits(o);
  const int axisRight = box.left + DeviceUnits(o + (n - 1) * R);
  Pen(canvas, 1, kBeamBlack);
  canvas->Line(axisLeft, y0, axisRight, y0);
  canvas->Line(axisRight, y0, axisRight - h / 3, y0 - h / 4);
  canvas->Line(axisRight, y0, axisRight - h / 3, y0 + h / 4);
  const int yTop = box.top + DeviceUnits(H / 20), yBottom = box.top + DeviceUnits(H - H / 20);
  canvas->Line(axisLeft, yBottom, axisLeft, yTop);
  canvas->Line(axisLeft, yTop, axisLeft - h / 4, yTop + h / 3);
  canvas->Line(axisLeft, yTop, axisLeft + h / 4, yTop + h / 3);

  const double* curves[2] = {moments, shears};
  const std::uint32_t colours[2] = {kBlue, kRed};
  const int types[2] = {QuantityMoment, QuantityForce};
  // Two extra points tie the ends of the curve to the axis, which shows the jump at each support.
  std::vector<CanvasPoint> points(kPSBeamPoints + 2);
  const int used = std::min(n, kPSBeamPoints);
  for (int c = 0; c < 2; ++c) {
    const double* v = curves[c];
    if (!v) continue;
    double largest = 0, low = v[0], high = v[0];
    int iLow = 0, iHigh = 0;
    for (int i = 0; i < used; ++i) {
      // This leaves the whole function, so a bad M value also suppresses Q, while the axes drawn
      // before stay.
      if (!std::isfinite(v[i])) return;  // never draw what was not computed
      largest = std::max(largest, std::fabs(v[i]));
      // Strict comparisons keep the first of several equal extremes, so a plateau is labelled at
      // its left end.
      if (v[i] < low) low = v[i], iLow = i;
      if (v[i] > high) high = v[i], iHigh = i;
    }
    // Each curve is scaled to its own largest value, which reaches 40% of the box height from the
    // axis: height 300 and a largest value of 5000 give 120 / 5000 = 0.024. M and Q heights are
    // therefore not comparable. A curve of practically zero gets scale 0 and lies on the axis
    // instead of dividing by zero.
    const double scale = largest >= 1e-10 ? (H / 2 - H / 10) / largest : 0.0;
    const int shift = c;  // the Q curve one unit lower
    points[0] = {axisLeft, y0 + shift};
    for (int i = 0; i < used; ++i)
      points[i + 1] = {box.left + DeviceUnits(i * R + o), y0 + shift + DeviceUnits(v[i] * scale)};
    points[used + 1] = {box.right - DeviceUnits(o), y0 + shift};
    Pen(canvas, 1, colours[c]);
    canvas->Polyline(points.data(), used + 2);
    canvas->SetTextColor(colours[c]);
    // Text in the right half is right-aligned so that it runs towards the middle and not out of
    // the box. The formatted string is a temporary that lives until the Text call ends, so its
    // pointer must not be kept beyond it.
    auto label = [&](double value, int index, int y) {
      const int x = box.left + DeviceUnits(index * R + o + h / 4.0);
      canvas->SetTextAlign((x > (box.left + box.right) / 2 ? kAlignRight : kAlignLeft) | kAlignBaseline);
      // The baseline keeps a text height below the top and stays above the bottom.
      Text(canvas, x, std::max(std::min(y, box.bottom - 1), box.top + h),
           value == 0.0 ? "" : FormatDiagramValue(context, value, types[c]).c_str());
    };
    // Canvas y grows downwards, so the maximum is labelled a text height below its point and the
    // minimum directly above its own. A flat curve gets one label only.
    label(high, iHigh, y0 + DeviceUnits(high * scale) + h);
    if (high - low > 1e-5) label(low, iLow, y0 + DeviceUnits(low * scale));
  }
}

void GetPSBeamDiagramValues(double* m, double* q, int index, int loadCase, int choice,
                            const BeamForceRow* forces, const BeamEnvelopeTables& e) {
  *m = *q = 0.0;
  if (index < 0 || index >= kPSBeamPoints) return;
  if (choice == 0) {
    if (loadCase < 0 || loadCase >= kBeamMaxCases) return;
    *m = forces[index][loadCase];
    *q = forces[index][kBeamMaxCases + loadCase];
    return;
  }
  if (choice < 1 || choice >= kPSBeamDiagramChoices) return;
  // Choice 7 gives mode 6 / 4 = 1 and envelope 6 % 4 = 2, the largest Q with its companion M.
  const int mode = (choice - 1) / 4, envelope = (choice - 1) % 4;
  switch (envelope) {
    case 0: *m = e.mMax[index][mode]; *q = e.qAtMMax[index][mode]; break;
    case 1: *m = e.mMin[index][mode]; *q = e.qAtMMin[index][mode]; break;
    case 2: *m = e.mAtQMax[index][mode]; *q = e.qMax[index][mode]; break;
    default: *m = e.mAtQMin[index][mode]; *q = e.qMin[index][mode]; break;
  }
}

void DrawPSBeamDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const PSBeamState& state, int choice, int loadCase,
                       const BeamForceRow* forces, const BeamEnvelopeTables& envelopes) {
  // Clears both halves at once, so the early return for an envelope without cases leaves no older
  // picture behind.
  ClearBeamPicture(canvas, box);
  const int middle = box.top + (box.bottom - box.top) / 2;
  const CanvasRect upper{box.left, box.top, box.right, middle};
  const CanvasRect lower{box.left, middle, box.right, box.bottom};
  std::vector<double> m(kPSBeamPoints), q(kPSBeamPoints);
  const int cases = UsedCaseCount(state.loads);
  if (choice != 0 && cases == 0) return;
  for (int k = 0; k < kPSBeamPoints; ++k) {
    GetPSBeamDiagramValues(&m[k], &q[k], k, loadCase, choice, forces, envelopes);
    m[k] /= MomentFactor(context);
    q[k] /= ForceFactor(context);
  }
  if (choice == 0) {
    if (loadCase >= 0 && loadCase < cases)
      DrawPSBeamScheme(canvas, upper, context, state.loads.cases[loadCase], state.spanLength, state);
    else
      DrawPSBeamScheme(canvas, upper, context, BeamLoadCase{}, state.spanLength, state);
    DrawForceCurves(canvas, lower, context, m.data(), q.data(), kPSBeamPoints);
  } else {
    // The null array leaves out the other curve, so each half holds one quantity with its own
    // axes.
    DrawForceCurves(canvas, upper, context, m.data(), nullptr, kPSBeamPoints);
    DrawForceCurves(canvas, lower, context, nullptr, q.data(), kPSBeamPoints);
  }
}

std::string FormatPSBeamDiagramTip(const ReportContext& context, int left, int right, int x,
                                   const PSBeamState& state, int choice, int loadCase,
                                   const BeamForceRow* forces, const BeamEnvelopeTables& envelopes) {
  const int width = right - left;
  int index = 0;
  double distance = 0.0;
  if (width > 0) {
    // Splits the range into 241 equal strips. For 30..570, x = 300 gives 270 * 241 / 540 = 120,
    // and x = 570 gives 241, which is clamped to 240.
    index = std::min(std::max((x - left) * kPSBeamPoints / width, 0), kPSBeamPoints - 1);
    // The distance comes from x itself and not from the clamped index, so it moves smoothly
    // between points and is not limited to the span. For 30..570 and a span of 6, x = 300 reads 3.
    distance = std::fabs(static_cast<double>(x - left) * state.spanLength / width);
  }
  double m = 0, q = 0;
  GetPSBeamDiagramValues(&m, &q, index, loadCase, choice, forces, envelopes);
  return "L=" + Shown(context, distance / LengthFactor(context), QuantityLength) +
         ",M=" + Shown(context, m / MomentFactor(context), QuantityMoment) +
         ",Q=" + Shown(context, q / ForceFactor(context), QuantityForce);
}
