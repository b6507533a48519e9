// The beam as an elevation with its supports and part lengths, each picture with its own
// lower half: the sections of every zone with their given bars, a bar per zone as high as
// a result of the selection, or the sections with the reinforcement the library chose.
// They draw on any canvas inside a box, in the context's units and font, on a copy of the
// record, which they never change.
#pragma once

#include "beam/beam_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

// The mark of a zone without a value in DrawABeamParts (any value below -1e18).
constexpr double kNoZoneValue = -1e20;

// Messages of the two sub-columns of DrawABeamElevation.
constexpr int kMsgFirstPlane = 55;
constexpr int kMsgSecondPlane = 56;

// The elevation with, below it, the section of every zone with the zone's bars.
void DrawBeamParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                   const BeamState& state);

// The axis in the middle with one bar per zone, as high as the zone's value (35 values,
// five per part, part-major); `title` (null for none) at the top left.
void DrawABeamParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                    const BeamState& state,
                    const double values[kBeamPartCount * kBeamMaxZones], const char* title);

// The pens of DrawABeamZoneBars: the bars' and the one of zones without a value.
struct ZoneBarPens {
  CanvasPen bar, missing;
};

// The bars of one part's zones from its left end `startX` along the axis `ya`, at s pixels
// per metre and vs pixels per value unit; the last of several zones ends at the part end.
void DrawABeamZoneBars(Canvas* canvas, const ReportContext& context,
                       const double values[kBeamMaxZones], int h, int zoneCount,
                       int startX, int ya, double s, const double zoneLengths[kBeamMaxZones],
                       double vs, double partLength, const ZoneBarPens& pens);

// The elevation with, below it, every zone's section with the areas the selection kept in
// the record (a second picture of the second plane for rectangles and I-forms).
void DrawABeamElevation(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                        const BeamState& state);
