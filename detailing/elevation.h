// The elevation of the detailed column: the column along its height at a scale from a fixed
// list, its concrete outline, the main bars, the first and last tie, part boundaries, cut
// marks, the tie-zone and height chains, the width dimension, level marks, leader notes and
// the cage callout; and the small pieces the sheet's views share (dimension segments, cut
// marks, level marks, the bar end dot). A null canvas is the drawing file.
#pragma once

#include <string>

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// Scale denominators, tried in order.
constexpr int kElevationScaleCount = 8;
extern const int ElevationScales[kElevationScaleCount];

// The first denominator at which the bars fit in 0.8 of the height and the narrower face in
// half of the half width; 500 when none does.
int ChooseElevationScale(double barLength, double narrowFace, double scale, int height,
                         int halfWidth);

// Where the elevation lies in its area (device units; y relative to the area's top).
struct ElevationLayout {
  int denominator;
  double sf;  // device units per metre
  int xc;     // the column's axis, absolute
  int yBarTop, yBottom, yConcreteTop;
  double hw;  // half the narrower face, m
  int inset;  // the bars' inset from the outline, device units
};
ElevationLayout LayOutElevation(const SheetPass& pass, int x0, int H, int W, const ColumnDetail& detail);

// The tie chain's last piece, mm: from the topmost tie to the column's top, so that the end
// distance, the zones and it add up to the column's height.
double TopOfTieChain(const ColumnDetail& detail, int parts);

// Zone lengths of the parts (whole mm): count x spacing, one spacing fewer for the topmost
// part, the end distance added to part 1; never below 0.
void ElevationZones(const ColumnDetail& detail, int parts, int zones[kColumnMaxParts]);

// The whole elevation in the area with top-left (x0, y0), height H and half width W.
void DrawElevation(Canvas* canvas, const SheetPass& pass, int x0, int y0, int H, int W,
                   const ColumnDetail& detail, const ColumnState& column, int option,
                   double baseLevel);

// Label placement of a dimension segment.
enum : int {
  kDimLabelInside = 0,
  kDimLabelBefore = 1,
  kDimLabelBeyond = 2,
  kDimTickOnly = 3,
};

// One dimension segment from (X0 + x, Y0 + y), up (vertical) or to the right (horizontal),
// L model units long at sf device units per unit. 1, with nothing drawn, when the label does
// not fit inside (placement 0, not forced); else 0. A label inside moves `lift` device units
// down (horizontal) or right (vertical), to the line's other side for a lift of 1.25 text
// heights: a chain's labels alternate sides so that they do not run together.
int DrawDimVertical(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                    double L, double value, double sf, int placement, bool forced = false,
                    int lift = 0);
int DrawDimVerticalText(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                        double L, const char* text, double sf, int placement, bool forced = false);
int DrawDimHorizontal(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x, double y,
                      double L, double value, double sf, int placement, bool forced = false,
                      int lift = 0);
int DrawDimHorizontalText(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double x,
                          double y, double L, const char* text, double sf, int placement,
                          bool forced = false);

// A section cut mark at height y: one half left of xLeft, one right of xRight.
void DrawCutMark(Canvas* canvas, const SheetPass& pass, int X0, int Y0, double xLeft,
                 double xRight, double y, int number);

// "+%6.3f", "-%6.3f" or "0.000".
std::string FormatLevel(double level);
// The level symbol left of (x, y) with its value.
void DrawLevelMark(Canvas* canvas, const SheetPass& pass, int x, int y, double level);
void DrawBarEndDot(Canvas* canvas, const SheetPass& pass, int x, int y);
