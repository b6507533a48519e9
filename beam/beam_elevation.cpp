// The beam elevations: zone sections with bars, zone bars of a result, zone sections with
// the selected areas.
#include "beam/beam_elevation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "beam/beam_scheme.h"
#include "frame/messages.h"
#include "frame/units.h"
#include "section/section_drawing.h"
#include "section/section_outline.h"
#include "section/section_result.h"

namespace {

constexpr std::uint32_t kTeal = 0x808000;   // RGB 0, 128, 128

void Text(Canvas* canvas, int x, int y, const char* text) {
  canvas->Text(x, y, text, static_cast<int>(std::strlen(text)));
}

// A sub-column's heading, left out where it is wider than the sub-column (it would run into
// its neighbour's).
void PlaneLabel(Canvas* canvas, int x, int y, int width, int message) {
  const char* text = GetMsg(message);
  const int length = static_cast<int>(std::strlen(text));
  if (canvas->TextExtent(text, length).width < width) canvas->Text(x, y, text, length);
}

// The record as the pictures draw it: absent parts without length and without zones.
std::unique_ptr<BeamState> DrawnCopy(const BeamState& state) {
  std::unique_ptr<BeamState> copy(new BeamState(state));
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(copy->geometry, p)) {
      copy->geometry.partLength[p] = 0;
      copy->zoneCount[p] = 0;
    } else {
      copy->zoneCount[p] = std::min(std::max(static_cast<int>(copy->zoneCount[p]), 0), kBeamMaxZones);
    }
  }
  return copy;
}

int LargestZoneCount(const BeamState& copy) {
  int m = 0;
  for (int p = 0; p < kBeamPartCount; ++p) m = std::max(m, static_cast<int>(copy.zoneCount[p]));
  return m;
}

// Axis, supports and part lengths of the two section elevations; returns the axis height.
int DrawElevationHead(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const BeamLayout& layout, int h) {
  const int ya = box.top + (box.bottom - box.top) / 10;
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBeamBlue});
  canvas->Line(layout.x0, ya, layout.x0 + layout.drawn, ya);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlue});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBeamBlue});
  DrawBeamSupports(canvas, layout, ya, h);
  DrawBeamLengths(canvas, context, layout, DeviceUnits(ya + 2.5 * h), DeviceUnits(ya + 1.5 * h),
                  ya + 3 * h, DeviceUnits(ya + 2.3 * h));
  return ya;
}

// The font, the white box and the layout every picture starts with; false when the beam
// has no length to draw (the box stays white).
bool StartPicture(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                  const BeamState& copy, double fontScale, FontSpec* font, int* h,
                  BeamLayout* layout) {
  ClearBeamPicture(canvas, box);
  *layout = MakeBeamLayout(box, copy.geometry);
  if (!layout->usable) return false;
  *font = context.font;
  if (fontScale != 1.0) font->height = static_cast<int32_t>(font->height * fontScale);
  *h = BeamPictureTextHeight(*font);
  canvas->SetFont(*font);
  canvas->SetBackground(false, kBeamWhite);
  return true;
}

}  // namespace

void DrawBeamParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                   const BeamState& state) {
  const std::unique_ptr<BeamState> copy = DrawnCopy(state);
  FontSpec font;
  int h = 0;
  BeamLayout layout;
  if (!StartPicture(canvas, box, context, *copy, 1.0, &font, &h, &layout)) return;
  const int ya = DrawElevationHead(canvas, box, context, layout, h);
  const int m = LargestZoneCount(*copy);
  if (m == 0 || layout.presentParts == 0) return;
  const int cw = layout.drawn / layout.presentParts;
  const int ch = DeviceUnits(box.bottom - ya - 3.5 * h) / m;
  const int side = std::min(cw, ch);
  if (side <= 0) return;  // no room for a section
  const int top = ya + DeviceUnits(3.5 * h);
  int column = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (copy->zoneCount[p] == 0) continue;
    for (int z = 0; z < copy->zoneCount[p]; ++z) {
      const int left = layout.x0 + cw * column, y = top + ch * z;
      const BarSet bars = copy->zoneBars[p][z];
      DrawSection(canvas, CanvasRect{left, y, left + side, y + side}, context, &copy->section,
                  &bars, 0);
    }
    ++column;
  }
}

void DrawABeamZoneBars(Canvas* canvas, const ReportContext& context,
                       const double values[kBeamMaxZones], int h, int zoneCount,
                       int startX, int ya, double s, const double zoneLengths[kBeamMaxZones],
                       double vs, double partLength, const ZoneBarPens& pens) {
  const int count = std::min(std::max(zoneCount, 0), kBeamMaxZones);
  double from = 0;
  for (int i = 0; i < count; ++i) {
    const double length = std::isfinite(zoneLengths[i]) && zoneLengths[i] > 0 ? zoneLengths[i] : 0;
    const bool lastOfSeveral = count > 1 && i == count - 1;
    const double to = lastOfSeveral ? partLength : from + length;
    const int xa = startX + DeviceUnits(from * s), xb = startX + DeviceUnits(to * s);
    from += length;
    const double v = values[i];
    if (!(v >= -1e18) || !std::isfinite(v)) {
      canvas->SetPen(pens.missing);
      canvas->Line(xa, ya, xb, ya);
      continue;
    }
    canvas->SetPen(pens.bar);
    const int top = ya - DeviceUnits(vs * v);
    const CanvasPoint bar[4] = {{xa, ya}, {xa, top}, {xb, top}, {xb, ya}};
    canvas->Polyline(bar, 4);
    const int x = (xa + xb) / 2 + h / 2;
    const std::string shown = Shown(context, v, QuantityOther);
    const char* text = shown.c_str();
    if (v > (lastOfSeveral ? -0.0001 : -0.00001)) {
      canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
      Text(canvas, x, ya - DeviceUnits(vs * v + h / 2.0), text);
    } else {
      canvas->SetTextAlign(kAlignRight | kAlignBaseline);
      Text(canvas, x, ya - DeviceUnits(vs * v - h / 2.0), text);
    }
  }
}

void DrawABeamParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                    const BeamState& state,
                    const double values[kBeamPartCount * kBeamMaxZones], const char* title) {
  const std::unique_ptr<BeamState> copy = DrawnCopy(state);
  FontSpec font;
  int h = 0;
  BeamLayout layout;
  if (!StartPicture(canvas, box, context, *copy, 1.0, &font, &h, &layout)) return;
  const int ya = box.top + (box.bottom - box.top) / 2;
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 2, kBeamBlue});
  canvas->Line(layout.x0, ya, layout.x0 + layout.drawn, ya);
  canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlue});
  canvas->SetBrush(CanvasBrush{BrushStyle::kSolid, kBeamBlue});
  DrawBeamSupports(canvas, layout, ya, h);
  DrawBeamLengths(canvas, context, layout, DeviceUnits(box.bottom - 1.5 * h),
                  DeviceUnits(ya + 1.5 * h), box.bottom - h, DeviceUnits(box.bottom - 1.7 * h));
  if (title) {
    canvas->SetTextColor(kTeal);
    canvas->SetTextAlign(kAlignLeft | kAlignBaseline);
    Text(canvas, box.left + h, box.top + h, title);
  }
  double vmax = 0;
  for (int i = 0; i < kBeamPartCount * kBeamMaxZones; ++i)
    if (values[i] >= -1e18 && std::isfinite(values[i])) vmax = std::max(vmax, std::fabs(values[i]));
  const double vs = vmax >= 1e-10 ? ((box.bottom - box.top) / 4) / vmax : 1.0;
  FontSpec turned = font;
  turned.escapement = 900;
  turned.orientation = 900;
  canvas->SetFont(turned);
  canvas->SetTextColor(kTeal);
  const ZoneBarPens pens{CanvasPen{PenStyle::kSolid, 1, kTeal}, CanvasPen{PenStyle::kSolid, 2, kBeamRed}};
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = copy->geometry.partLength[p];
    if (!(length > 0)) continue;
    double zoneValues[kBeamMaxZones], zoneLengths[kBeamMaxZones];
    for (int z = 0; z < kBeamMaxZones; ++z) {
      zoneValues[z] = values[p * kBeamMaxZones + z];
      zoneLengths[z] = copy->zoneLength[p][z];
    }
    DrawABeamZoneBars(canvas, context, zoneValues, h, copy->zoneCount[p],
                      DeviceUnits(layout.partStart[p]), ya, layout.scale, zoneLengths, vs, length,
                      pens);
  }
  canvas->SetFont(font);
}

void DrawABeamElevation(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                        const BeamState& state) {
  const std::unique_ptr<BeamState> copy = DrawnCopy(state);
  FontSpec font;
  int h = 0;
  BeamLayout layout;
  if (!StartPicture(canvas, box, context, *copy, 0.9, &font, &h, &layout)) return;
  const int ya = DrawElevationHead(canvas, box, context, layout, h);
  const int m = LargestZoneCount(*copy);
  if (m == 0 || layout.presentParts == 0) return;
  const int cw2 = (layout.drawn / layout.presentParts) / 2;
  const int ch = DeviceUnits(box.bottom - ya - 3.5 * h) / m;
  const int side = std::min(cw2, ch);
  const int inner = side - 2 * h;
  const int y0 = ya + DeviceUnits(3.5 * h);
  const int type = copy->section.type;
  const bool twoPlanes = type == 0 || type == 3;
  canvas->SetBackground(true, kBeamWhite);
  int column = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (copy->zoneCount[p] == 0) continue;
    const int left = layout.x0 + 2 * cw2 * column;
    for (int z = 0; z < copy->zoneCount[p] && inner > 0; ++z) {
      const int x = left + h, y = y0 + ch * z + h;
      const ArmPar result = copy->zoneArm[p][z];
      DrawBeamSectionResult(canvas, CanvasRect{x, y, x + inner, y + inner}, context,
                            &copy->section, &result, h, 0);
      if (twoPlanes)
        DrawBeamSectionResult(canvas, CanvasRect{x + cw2, y, x + cw2 + inner, y + inner}, context,
                              &copy->section, &result, h, 1);
    }
    if (twoPlanes) {
      canvas->SetFont(font);
      canvas->SetTextColor(kBeamBlack);
      canvas->SetBackground(true, kBeamWhite);
      canvas->SetTextAlign(kAlignCenter | kAlignBaseline);
      const int labelY = y0 + h / 2;
      PlaneLabel(canvas, left + cw2 / 2, labelY, cw2, kMsgFirstPlane);
      PlaneLabel(canvas, left + cw2 + cw2 / 2, labelY, cw2, kMsgSecondPlane);
      canvas->SetPen(CanvasPen{PenStyle::kDot, 1, kBeamBlack});
      canvas->Line(left + cw2, y0, left + cw2, box.bottom - h);
      if (column > 0) {
        canvas->SetPen(CanvasPen{PenStyle::kSolid, 1, kBeamBlack});
        canvas->Line(left, y0, left, box.bottom - h);
      }
    }
    ++column;
  }
  canvas->SetFont(font);
}
