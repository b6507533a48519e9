// The beam's static scheme with the loads of one load case, its M and Q diagrams, and the
// support and load symbols that every beam picture draws with. The pictures draw on any
// canvas (a page's item, a report picture, the tests' recording) inside a given box, in the
// units, separator and font of the context they are handed, and change none of their inputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "beam/beam_loads.h"
#include "frame/config.h"  // FontSpec
#include "output/canvas.h"
#include "output/report_context.h"

struct BeamState;

// Colours of the beam pictures (0x00BBGGRR).
constexpr std::uint32_t kBeamWhite = 0xFFFFFF;
constexpr std::uint32_t kBeamBlack = 0x000000;
constexpr std::uint32_t kBeamBlue = 0xFF0000;  // RGB 0, 0, 255: the axis and the supports
constexpr std::uint32_t kBeamRed = 0x0000FF;   // RGB 255, 0, 0

// The span code of DrawBeamScheme that draws supports and lengths without loads.
constexpr int kSchemeWithoutLoads = -100;

// The text height h the pictures are measured in (16 when the font gives none). The font
// itself is the context's.
int BeamPictureTextHeight(const FontSpec& font);

// Where a beam lies in a box: the seven part lengths with absent parts (and lengths that
// are no positive number) cleared, s pixels per metre, the drawn length D from x0, and the
// left end of every part in pixels. `usable` is false when the beam has no length to draw.
struct BeamLayout {
  BeamGeometry geometry;
  double total;        // m
  double scale;        // pixels per metre
  int x0, drawn;
  double partStart[kBeamPartCount];  // pixels
  int presentParts;    // span 1, the further spans, each present cantilever
  bool usable;
};

BeamLayout MakeBeamLayout(const CanvasRect& box, const BeamGeometry& geometry);
// Pixel x of a point `metres` from the left end of part `part`.
int BeamPartX(const BeamLayout& layout, int part, double metres);

// Fills the box white without a border.
void ClearBeamPicture(Canvas* canvas, const CanvasRect& box);

// The supports in the current pen and brush: at the left end of span 1 a clamp (side 0)
// when that end is fixed, else a hinge; at the right end of every present span a clamp
// (side 1) when it is the last span and its end is fixed, else a hinge. Size h.
void DrawBeamSupports(Canvas* canvas, const BeamLayout& layout, int ya, int h);
// The dimension line of the part lengths at `lineY`, dotted ticks from `tickTop` to
// `tickBottom` at x0 and at the right end of every present part, each present part's length
// centred over its middle at `textY`.
void DrawBeamLengths(Canvas* canvas, const ReportContext& context, const BeamLayout& layout,
                     int lineY, int tickTop, int tickBottom, int textY);

// A filled triangle with its apex at the axis point (x, y), base h below and 2h/3 wide.
void DrawHingeSupport(Canvas* canvas, int x, int y, int h);
// Two vertical lines at x and x + 1 from y - h to y + h with four hatch strokes pointing
// away from the beam: to the left and down at a left end (side 0), to the right and up at
// a right end (side 1).
void DrawFixedSupport(Canvas* canvas, int x, int y, int h, int side);

// Where a load symbol stands: its part's left end and its own point in pixels, the axis,
// the text height, the stacking level of its dimension lines and the picture's left and
// right edges, which its texts stay within.
struct LoadSymbolPlace {
  int partX, x, ya, h, level;
  int left, right;
};

// The row of dimension `level` below the axis ya: the y of its line. Row 1 stands just
// below the supports; each further row is 1.25 h lower.
int LoadDimensionLineY(int ya, int h, int level);

// The baseline of the values written above the loads (1.7 h above the axis): the
// topmost texts of a scheme, so the axis needs 2.7 h of room above it.
int LoadValueBaseline(int ya, int h);

// A force arrow (down for a positive force) with the dimension of its position (m as the
// user reads it, written only above 0.0001). A dimension's value stands over its line where
// it fits between the extension lines, else beside them, inside the picture.
void DrawForceSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                     double force, double position);
// The left and right x of a text or a symbol's top as drawn.
struct TextSpan {
  int left, right;
};

// The stretches of the band of values above the axis that the symbols drawn so far take
// (an arrow's tail, a moment's arc, a value): a later value goes where the band is free.
struct LoadValueBand {
  std::vector<TextSpan> spans;
  bool Free(int left, int right) const;
};

// The force's value at `baseline` (in the current colour): right of the arrow, or left of
// it where the text would leave the picture or the band is taken on the right; the arrow's
// tail and the value go into the band.
void DrawForceValue(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                    double force, int baseline, LoadValueBand* band);
// A moment's arc with its head on the right (negative) or the left (positive), its value
// beside the arc and the dimension of its position; the arc's top and the value go into
// the band.
void DrawMomentSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                      double moment, double position, LoadValueBand* band);
// A partial load from at.x to endX with its value, its start's position and its length;
// the value goes into the band.
void DrawPartialLoadSymbol(Canvas* canvas, const ReportContext& context, const LoadSymbolPlace& at,
                           int endX, double value, double position, double length,
                           LoadValueBand* band);
// A uniform load over a part from startX to endX with `arrows` arrows evenly spaced from
// end to end (at least 2; the continuous beam draws 3 a part, the single span 11) and its
// value at the start, or where the band (if any) is taken there, at the first free place
// along the part; nothing when |total| < 1e-6.
void DrawUniformLoadSymbol(Canvas* canvas, const ReportContext& context, int startX, int endX,
                           int ya, int h, double total, int arrows = 3,
                           const LoadValueBand* band = nullptr);

// Sorts loads by span code ascending (-1, 0, 1, ..., 5); the order within a part is not kept.
void SortBeamLoads(BeamLoad* loads, int count);

// The M diagram (blue, below the axis for positive values) and the Q diagram (red) of the
// arrays in the row layout of the force table (null leaves a diagram out), `count` points
// per part (the callers pass 241); the geometry head gives parts and supports. A diagram
// whose values are all below 1e-10 in magnitude is left out.
void DrawBeamDiagram(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                     const double* moments, const double* shears, const BeamGeometry& geometry,
                     int count);

// A diagram's value to four significant figures, with no more decimals than the unit's
// format shows: 189223 N*m, not 189222,995.
std::string FormatDiagramValue(const ReportContext& context, double value, int quantityType);

// A line along the beam drawn as the M diagram is (the deflection line), its two extreme
// values labelled by `label` (the value as shown) rather than in the moment's format.
void DrawBeamLine(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                  const double* values, const BeamGeometry& geometry, int count,
                  std::string (*label)(const ReportContext& context, double value));

// The static scheme with the loads of `loadCase` in display units; `spanCode` highlights a
// part (-1 left cantilever, 1..5 spans, 0 right cantilever), kSchemeWithoutLoads draws no
// loads, any other value highlights nothing.
void DrawBeamScheme(Canvas* canvas, const CanvasRect& box, const ReportContext& context,
                    const BeamLoadCase& loadCase, const BeamState& state, int spanCode);
