// The picture of a beam with its numbered reinforcement zones and their lengths, which the
// reports of the beam checking and the deflection modes print, in the context's units and
// font. Portable: any canvas.
#pragma once

#include "beam/beam_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

void DrawBeamZones(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                   const BeamState& record);
