// What the drawers of the detailing sheet share: millimetres of paper from an origin, pens,
// fonts and text alignment on a device or their drawing-file counterparts, text widths by
// the sheet's rules, and the bar callout with its diameter sign. A null canvas is the
// drawing file.
#pragma once

#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// origin + trunc(mm x scale).
int SheetAt(const SheetPass& pass, int origin, double mm);

// Text alignment on the baseline: kAlignLeft, kAlignCenter or kAlignRight; in the drawing
// file the justification 0, 1 or 2 and the angle.
void SetSheetTextAlign(Canvas* canvas, int horizontal, int fileAngle = 0);

// A solid pen of the width by device (screen or printer); in the drawing file the layer's
// line type 0 and `thickness`.
void SetSheetPen(Canvas* canvas, const SheetPass& pass, int screenWidth, int printerWidth,
                 float thickness, PenStyle style = PenStyle::kSolid, int fileLineType = 0);

// The caption font at a height, turned by `escapement` tenths of a degree; nothing in the
// drawing file.
void SetSheetFont(Canvas* canvas, const SheetPass& pass, int height, int escapement = 0);

// The height at which `text` in the caption font takes at most `room` device units on a
// device: `height`, or less for a text that would touch its cell's borders. The drawing file
// keeps its heights.
int FittedTextHeight(Canvas* canvas, const SheetPass& pass, const char* text, int height, int room);

// Width of a text plus one character: on a device measured on the selected font, in the
// drawing file trunc((characters + 1) x textHeight x 0.4).
int SheetTextWidth(Canvas* canvas, const char* text, int textHeight);

// The diameter sign at (x, y), left-aligned, then `rest` right after it: on a device the
// sign drawn as high as the digits of a font of `symbolHeight` (with a pen of its own), the
// rest in the caption font at `textHeight`; in the drawing file one text, the sign's control
// code before `rest`. Returns the sign's width. The alignment is left afterwards.
int DrawDiameterText(Canvas* canvas, const SheetPass& pass, int x, int y, const char* rest,
                     int textHeight, int symbolHeight);
// DrawDiameterText within `room` device units: on a device both heights shrink together for
// a callout that would run over its cell's border.
int DrawFittedDiameterText(Canvas* canvas, const SheetPass& pass, int x, int y, const char* rest,
                           int textHeight, int symbolHeight, int room);
// Room of a schedule's name column for a text starting 3 mm into it, mm: up to 1 mm before
// its right border.
constexpr double kScheduleNameRoom = 61;
// The width the sign and `rest` take together.
int DiameterTextWidth(Canvas* canvas, const SheetPass& pass, const char* rest, int textHeight,
                      int symbolHeight);
