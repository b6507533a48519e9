// The limit-moment diagram: the beam's design moment envelope with the limit moments of its
// zones as bars over it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "beam/beam_limit_moments.h"
#include "beam/beam_scheme.h"
#include "beam/ebeam_calc.h"
#include "frame/units.h"
#include "output/report_helpers.h"

namespace {

// Draws a beam's design moment envelope with the limit moments of its zones as bars over it.
// DrawLimitMomentDiagram recomputes the forces, finds the largest real limit magnitude and hands
// it to DrawMomentEnvelope. The scale that call returns then sizes the bars, so curves and bars
// can be compared by eye. Positive moments plot downwards: the envelope adds its values to the
// axis y, while the bars subtract theirs because the tables store limits negated.
constexpr std::uint32_t kTeal = 0x808000;  // RGB 0, 128, 128: the limit moments
constexpr int kRowsPerPart = kBeamPointsPerPart;

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

void SolidPen(Canvas* canvas, int width, std::uint32_t color) {
  canvas->SetPen(CanvasPen{PenStyle::kSolid, width, color});
}

int AxisY(const CanvasRect& box) { return box.top + (box.bottom - box.top) / 2; }

// Tests the magnitude, so kNoLimitMoment counts as none with either sign. NaN fails the comparison
// and counts as none too.
bool HasLimit(double v) { return std::fabs(v) < kNoLimitMomentAbove; }

// The bars of one part for one table.
struct PartBars {
  const double* values;
  int zoneCount;
  const double* zoneLengths;
  double partLength;
  int x;  // the part's start
};

void DrawZoneLimitMoments(Canvas* canvas, const ReportContext& context, const PartBars& part,
                          int yMid, double s, double scale, int fh, const CanvasPen& noCapacity) {
  const CanvasPen bar{PenStyle::kSolid, 1, kTeal};
  const double momentFactor = UnitFactor(context.units.moment.factor);
  double sum = 0;
  for (int i = 0; i < part.zoneCount; ++i) {
    // Positions come from the running length, not from added pixel widths, so a zone starts on the
    // very pixel where the one before it ended and rounding does not build up. At 90 px per metre
    // from x = 30, zones of 3 and 2.97 m in a 6 m part give 30..300 and 300..570.
    const int start = part.x + DeviceUnits(s * sum);
    sum += part.zoneLengths[i];
    const bool lastOfMany = part.zoneCount > 1 && i == part.zoneCount - 1;
    // The last of several zones ends at the part's end even when the zones fall short.
    const int end = part.x + DeviceUnits(s * (lastOfMany ? part.partLength : sum));
    const double v = part.values[i];
    if (!HasLimit(v)) {
      canvas->SetPen(noCapacity);
      canvas->Line(start, yMid, end, yMid);
      continue;
    }
    canvas->SetPen(bar);
    // A stored -180e3 at 75 px per 180e3 puts the tip 75 px below the axis; a stored positive
    // value rises above it.
    const int tip = yMid - DeviceUnits(scale * v);
    const CanvasPoint outline[4] = {{start, yMid}, {start, tip}, {end, tip}, {end, yMid}};
    canvas->Polyline(outline, 4);
    const int middle = (start + end) / 2 + fh / 2;
    // The small tolerance lets a zero limit count as an upward bar. The label's baseline lies 0.3
    // of the text height beyond an upward tip, but 1.2 beyond a downward one, since the letters
    // stand on the baseline and would otherwise cross the bar.
    const bool above = v > (lastOfMany ? -0.0001 : -0.00001);
    const int y = above ? yMid - DeviceUnits(scale * v + 0.3 * fh)
                        : yMid - DeviceUnits(scale * v - 1.2 * fh);
    // The minus undoes the stored negation: -180e3 with a factor of 1000 is shown as 180.
    Text(canvas, middle, y, Shown(context, -v / momentFactor, QuantityMoment).c_str());
  }
}

// The rows of part p's 241 points in the force table.
int PartRow(int part, int point) { return kRowsPerPart * part + point; }

}  // namespace

double DrawMomentEnvelope(Canvas* canvas, const CanvasRect& box, const double* largest,
                          const double* smallest, const BeamGeometry& geometry, double limit) {
  canvas->SetBackground(true, kBeamWhite);
  double m = 0;
  for (int r = 0; r < kBeamForceRows; ++r) {
    if (std::isfinite(largest[r])) m = std::max(m, std::fabs(largest[r]));
    if (std::isfinite(smallest[r])) m = std::max(m, std::fabs(smallest[r]));
  }
  // A negative `limit` means there is no limit to fit; m is at least 0 and wins.
  const double c = std::max(m, limit);
  // Leaves before dividing by almost nothing. The caller still gets a usable scale, and its zero
  // bars lie flat on the axis.
  if (!(c >= 1e-10)) return 1.0;
  const double scale = ((box.bottom - box.top) / 4) / c;
  const BeamLayout layout = MakeBeamLayout(box, geometry);
  if (!layout.usable) return scale;
  SolidPen(canvas, 1, kBeamBlue);
  const int yMid = AxisY(box);
  std::vector<CanvasPoint> points(kRowsPerPart + 1);
  for (const double* table : {largest, smallest}) {
    for (int p = 0; p < kBeamPartCount; ++p) {
      if (!IsBeamPartPresent(layout.geometry, p)) continue;
      const double length = layout.geometry.partLength[p];
      // The end is inclusive, so a part's last point reads the row at which the next part's rows
      // begin. The tables must therefore hold one row beyond the last present part's own.
      for (int l = 0; l <= kRowsPerPart; ++l) {
        const double v = table[PartRow(p, l)];
        // A value that is not finite is drawn on the axis, just as it was left out of the maximum
        // above.
        points[l] = {BeamPartX(layout, p, l * length / kRowsPerPart),
                     yMid + DeviceUnits(scale * (std::isfinite(v) ? v : 0.0))};
      }
      canvas->Polyline(points.data(), kRowsPerPart + 1);
    }
  }
  return scale;
}

void DrawLimitMomentDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                            const BeamState& record,
                            const BeamLimitMomentTables& tables, BeamForceRow* forces,
                            BeamEnvelopeTables* envelopes) {
  ClearBeamPicture(canvas, box);
  // Must run before the copy below, which reads the envelopes it fills. The caller's `forces` and
  // `envelopes` are overwritten.
  CalcBeamForces(record, record.loads, forces, envelopes);
  std::vector<double> largest(kBeamForceRows), smallest(kBeamForceRows);
  for (int r = 0; r < kBeamForceRows; ++r) {
    largest[r] = envelopes->mMax[r][0];
    smallest[r] = envelopes->mMin[r][0];
  }
  // Starts below zero so that, without any real limit, the envelope alone sets the scale. Values
  // marking no limit are skipped, as 1e20 would flatten everything else to the axis.
  double limit = -100.0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (int z = 0; z < kBeamMaxZones; ++z)
      for (double v : {tables.positive[p][z], tables.negative[p][z]})
        if (HasLimit(v)) limit = std::max(limit, std::fabs(v));
  // Drawn first, so that the axis, supports and bars lie on top of the curves.
  const double scale =
      DrawMomentEnvelope(canvas, box, largest.data(), smallest.data(), record.geometry, limit);

  const BeamLayout layout = MakeBeamLayout(box, record.geometry);
  if (!layout.usable) return;
  const FontSpec& font = context.font;
  const int fh = BeamPictureTextHeight(font);
  canvas->SetBackground(false, kBeamWhite);
  canvas->SetFont(font);
  const int yMid = AxisY(box);
  SolidPen(canvas, 2, kBeamBlue);
  canvas->Line(layout.x0, yMid, layout.x0 + layout.drawn, yMid);
  SolidPen(canvas, 1, kBeamBlue);
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBeamBlue});
  DrawBeamSupports(canvas, layout, yMid, fh);
  DrawBeamLengths(canvas, context, layout, box.bottom - DeviceUnits(1.5 * fh),
                  yMid + DeviceUnits(1.5 * fh),
                  box.bottom - fh, box.bottom - DeviceUnits(1.7 * fh));

  canvas->SetTextColor(kTeal);
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  const CanvasPen noCapacity{PenStyle::kSolid, 2, kBeamRed};
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = layout.geometry.partLength[p];
    // Written as a negation so that a NaN length is skipped as well.
    if (!(length > 0)) continue;
    // The same clamp as in the search: a count of 0 is one zone, and a count too large stays
    // within the arrays.
    const int count = std::min(std::max(static_cast<int>(record.zoneCount[p]), 1), kBeamMaxZones);
    double zoneLengths[kBeamMaxZones];
    for (int z = 0; z < kBeamMaxZones; ++z) {
      const double zl = record.zoneLength[p][z];
      // One length that is not finite would spoil the running sum and with it the position of the
      // zones after it.
      zoneLengths[z] = std::isfinite(zl) ? zl : 0.0;
    }
    const int x = DeviceUnits(layout.partStart[p]);
    for (const auto* values : {tables.positive[p], tables.negative[p]}) {
      const PartBars bars{values, count, zoneLengths, length, x};
      DrawZoneLimitMoments(canvas, context, bars, yMid, layout.scale, scale, fh, noCapacity);
    }
  }
}
