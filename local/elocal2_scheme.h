// The plan of the punching-shear case: plate, load area, base of the punching pyramid and
// the transverse bars, fitted into a box of any canvas.
#pragma once

#include "local/elocal2_state.h"
#include "output/canvas.h"

// A filled circle of diameter `d` (at least 5) centred at (x, y), with the current brush.
void DrawBarDot(Canvas* canvas, int x, int y, int d);

void DrawELocal2Scheme(Canvas* canvas, const CanvasRect& box, const ELocal2State& state);
