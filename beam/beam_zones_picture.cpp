// The beam with its reinforcement zones.
#include "beam/beam_zones_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "beam/beam_scheme.h"
#include "frame/units.h"
#include "output/report_helpers.h"

namespace {

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

// The supports under the outline: hinges on the axis, clamps across the outline's height.
void DrawSupports(Canvas* canvas, const BeamLayout& layout, int yMid, int fh) {
  const BeamGeometry& g = layout.geometry;
  const int left = DeviceUnits(layout.partStart[1]);
  if (g.leftFixed == 1) DrawFixedSupport(canvas, left - 1, yMid - fh, fh, 0);
  else DrawHingeSupport(canvas, left, yMid, fh);
  const int last = g.lastSpan + 1;
  for (int p = 1; p <= last; ++p) {
    const int x = BeamPartX(layout, p, g.partLength[p]);
    if (p == last && g.rightFixed == 1) DrawFixedSupport(canvas, x - 1, yMid - fh, fh, 1);
    else DrawHingeSupport(canvas, x, yMid, fh);
  }
}

// Walks the zone ends (a part of one zone: its own end) of every present part: `tick` gets
// each end's x, `label` the stretch that ends there with its length and zone number (0 for
// a part of one zone).
template <typename Tick, typename Label>
void WalkZoneEnds(const BeamState& record, const BeamLayout& layout, Tick tick, Label label) {
  double at = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(layout.geometry, p)) continue;
    const int count = std::min(std::max(static_cast<int>(record.zoneCount[p]), 1), kBeamMaxZones);
    if (count == 1) {
      const double length = layout.geometry.partLength[p];
      const int from = DeviceUnits(layout.x0 + at * layout.scale);
      at += length;
      const int to = DeviceUnits(layout.x0 + at * layout.scale);
      tick(to);
      label(from, to, length, 0);
      continue;
    }
    for (int z = 0; z < count; ++z) {
      const double zl = record.zoneLength[p][z];
      const double length = std::isfinite(zl) && zl > 0 ? zl : 0.0;
      const int from = DeviceUnits(layout.x0 + at * layout.scale);
      at += length;
      const int to = DeviceUnits(layout.x0 + at * layout.scale);
      tick(to);
      label(from, to, length, z + 1);
    }
  }
}

}  // namespace

void DrawBeamZones(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                   const BeamState& record) {
  ClearBeamPicture(canvas, box);
  const BeamLayout layout = MakeBeamLayout(box, record.geometry);
  if (!layout.usable) return;
  const FontSpec& font = context.font;
  const int fh = BeamPictureTextHeight(font);
  canvas->SetBackground(false, kBeamWhite);
  canvas->SetFont(font);
  const int yMid = box.top + (box.bottom - box.top) / 2;
  const int x0 = layout.x0, xEnd = layout.x0 + layout.drawn, top = yMid - 2 * fh;

  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBeamBlue});
  canvas->Line(x0, top, xEnd, top);
  canvas->Line(xEnd, top, xEnd, yMid);
  canvas->Line(xEnd, yMid, x0, yMid);
  canvas->Line(x0, yMid, x0, top);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlue});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBeamBlue});
  DrawSupports(canvas, layout, yMid, fh);

  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlack});
  const int lineY = yMid + DeviceUnits(2.5 * fh);
  canvas->Line(x0, lineY, xEnd, lineY);
  canvas->SetTextColor(kBeamBlack);
  canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
  canvas->SetPen(CanvasPen{PenStyle::kDot, 1, kBeamBlack});
  const int tickTop = yMid + DeviceUnits(1.5 * fh), tickBottom = yMid + 3 * fh;
  canvas->Line(x0, tickTop, x0, tickBottom);
  const double lengthFactor = UnitFactor(context.units.length.factor);
  WalkZoneEnds(
      record, layout, [&](int x) { canvas->Line(x, tickTop, x, tickBottom); },
      [&](int from, int to, double length, int zone) {
        const int middle = (from + to) / 2;
        Text(canvas, middle, yMid + DeviceUnits(2.3 * fh),
             Shown(context, length / lengthFactor, QuantityLength).c_str());
        if (zone == 0) return;
        char number[16];
        std::snprintf(number, sizeof number, "%d", zone);
        Text(canvas, middle, yMid - fh / 2, number);
      });
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlue});
  WalkZoneEnds(
      record, layout, [&](int x) { canvas->Line(x, yMid, x, top); },
      [](int, int, double, int) {});
}
