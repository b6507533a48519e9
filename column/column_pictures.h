// The column pictures on any canvas: the diagrams of one load case along the height, the
// checking mode's column with each part's section and bars, and the reinforcement mode's
// column with each segment's required areas. All three draw the column as a vertical axis
// scaled to the box with a dimension line per part; a height that is no positive number,
// or no parts, draws only the white box. Their numbers are in the context's units and their
// texts in its font.
#pragma once

#include "column/column_state.h"
#include "output/canvas.h"
#include "output/report_context.h"

// The vertical layout every column picture shares: the height scaled to nine tenths of
// the box, centred in it.
struct ColumnAxis {
  double scale;  // device units per metre
  int yBottom, yTop;
  int t;         // text height
};
ColumnAxis MakeColumnAxis(const CanvasRect& box, double height, int t);
// The blue axis at x with its end ticks, and a dimension per part `dimensionX` right of it,
// its length in the context's length unit.
void DrawColumnAxisAndParts(Canvas* canvas, const ReportContext& context, const ColumnAxis& axis,
                            int x, int dimensionX, int partCount, const double* lengths);

// Diagram numbers of DrawColumnLoadScheme and their titles.
enum ColumnScheme {
  kColumnSchemeMy = 0,
  kColumnSchemeQz = 1,
  kColumnSchemeMz = 2,
  kColumnSchemeQy = 3,
  kColumnSchemeN = 4,
};

// One diagram in `box`: moments M(x) = M - Q x + q x^2 / 2 (schemes 0, 2), shears Q - q x
// (1, 3) or the axial force from Nbase at the base to N at the top (4); x from the base.
void DrawColumnLoadScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                          double M, double Q, double q, double N, double Nbase, int partCount,
                          double height, const double* partLengths, int scheme);

// The diagrams of `load` side by side in `box`, as the load-scheme dialog paints them: the
// planar column (not round) My and Qz, otherwise also Mz and Qy; with the self weight the
// axial force first.
void DrawColumnLoadSchemes(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                           const ColumnState& record, const ColumnLoad& load);

// The checking mode's column: each part's section with its bars.
void DrawColumnParts(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const ColumnState& record);

// The reinforcement mode's column: each segment's section with the library's areas, in
// both planes for a rectangle or an I-form.
void DrawColumnPreview(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                       const ColumnState& record);
