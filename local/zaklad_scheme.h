// The plan of an embedded part's anchors on any canvas: the page's picture and the report's.
#pragma once

#include "local/zaklad_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

// The plate with its anchors as the record counts them: na rows of nb normal anchors (kinds
// 0 and 1) or of inclined ones (kind 2), and for kind 1 the nc rows of nd inclined anchors
// beside them; end anchorages as rings, the spacings Ax, Ay and the edge distances Bx, By
// marked, in the context's font. Not to scale; everything lies inside the box.
void DrawZakladLayout(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                      const ZakladState& state);
