// The plate's schemes on any canvas: the plan with its supports and spans (variant 0), the
// bottom bars (1) and the top bars over the fixed edges (2), proportional to the box.
#pragma once

#include "local/eplate_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

// Short slanted ticks rising from lower left to upper right: style 0 one tick at (x, y),
// style 1 a row along x over `length`, style 2 a column along y; `size` is the text height.
void DrawSupportHatch(Canvas* canvas, int x, int y, int length, int size, int style);

// Draws the variant into the box with the context's font; a variant other than 0, 1 and 2
// leaves the box white.
void DrawPlateScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const EPlateState& state, int variant);
