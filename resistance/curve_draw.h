// The picture of the interaction curve of InteractionCurve, fitted into any box of any
// canvas: the result windows of both section modes and the reports draw it. Also the pair
// of forces under a point of the picture, for the windows' read-out.
#pragma once

#include "output/canvas.h"
#include "output/report_context.h"
#include "resistance/sec_res_records.h"

// How a drawing placed the curve: pixels per N (or N*m) and the pixel of the pair (0, 0).
// Both scales are 0 after the empty picture of a cleared curve.
struct CurveView {
  double scaleX, scaleY;
  double factorX, factorY;  // display factors of the user's units
  int originX, originY;
  int typeX, typeY;         // QuantityType of each axis
};

// The names, quantity types and display factors of the plotted pair's axes.
struct CurveAxes {
  const char* xName;
  const char* yName;
  int xType, yType;
  double xFactor, yFactor;
};

// The smallest and largest components of InteractionCurve's points, N or N*m; all 0 for
// a curve without points.
CurveExtentsRecord GetCurveExtents();

// Draws the curve (or the empty picture of a cleared one) into `box`, with a grid and tick
// labels when `grid` is nonzero and with the extreme values otherwise, and writes the view it
// used into `view`. The texts are in the context's font, units and separator; the curve is
// filled with the context's fill where the context fills regions.
void DrawInteractionCurve(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                          const CurveAxes& axes, int grid, CurveView* view);

// The pair (N or N*m) under the pixel (px, py) of a drawn view; false when the view holds
// no curve (a scale of 0).
bool CurveViewPair(const CurveView& view, int px, int py, double* x, double* y);
