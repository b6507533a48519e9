// The sheet's frame, the side strip left of it and the two title-block forms in the frame's
// lower right corner (form 3 of the detailing sheet, form 4 of the cage sheet): their lines
// and their user texts, on a device through the canvas and in the drawing file without one.
//
// Block coordinates: a point (a, c) in mm lies a mm left of the frame's right edge and c mm
// above its bottom edge. The block is 185 x 55 mm.
#pragma once

#include "detailing/sheet_pass.h"
#include "detailing/shtamp_texts.h"
#include "output/canvas.h"

// The frame line on a device: 2 units wide on the screen, 4 on a printer.
void DrawSheetBorder(Canvas* canvas, const SheetPass& pass);

// 1 when `text` is too long for `width` device units at text height `textHeight`
// (length x height x 0.4 > width), else 0; the text is copied into `buffer` either way.
int TextOverflowsCell(const char* text, int width, int textHeight, char* buffer, int size);

// The strip left of the frame: its lower part always, the upper part and caption 11173 on the
// detailing sheet only.
void DrawSideStrip(Canvas* canvas, const SheetPass& pass);

// Lines of the block, then the side strip.
void DrawShtamp3Grid(Canvas* canvas, const SheetPass& pass);
void DrawShtamp4Grid(Canvas* canvas, const SheetPass& pass);
// The texts on a device, each cut at its cell.
void DrawShtamp3(Canvas* canvas, const SheetPass& pass, const Shtamp3Texts& texts);
void DrawShtamp4(Canvas* canvas, const SheetPass& pass, const Shtamp4Texts& texts);
// The texts in the drawing file: centred on their anchors, a text too long for its cell
// fitted between the cell's edges.
void PlotShtamp3(const SheetPass& pass, const Shtamp3Texts& texts);
void PlotShtamp4(const SheetPass& pass, const Shtamp4Texts& texts);
