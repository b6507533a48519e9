// The picture of a beam with its numbered reinforcement zones and their lengths, which the
// reports of the beam checking and the deflection modes print. Portable: any canvas.
#pragma once

#include "beam/beam_state.h"
#include "output/canvas.h"

void DrawBeamZones(Canvas* canvas, const CanvasRect& box, const BeamState& record);
