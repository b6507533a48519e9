// The ties of a rectangular section view in the tied detailing: the closed tie round all
// bars with its hook, the second closed tie of a level with two, the diamond tie (through
// the middle bars of five-bar faces, a hexagon with flats on longer faces), the links
// through the middle side bars and the inner ties (a V or a trapezoid through the face row),
// in the numbers per level of the detailing; and their position callouts of view 2.
// A null canvas is the drawing file.
#pragma once

#include "detailing/column_detailing.h"
#include "detailing/section_view_frame.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// The ties' pieces on the device, as DrawRectTies plots them.
TieSketch TraceRectTies(const RectViewFrame& f, const ColumnDetail& detail);
void DrawRectTies(Canvas* canvas, const SheetPass& pass, const RectViewFrame& frame,
                  const ColumnDetail& detail);
void DrawRectTieCallouts(Canvas* canvas, const SheetPass& pass, const RectViewFrame& frame,
                         const ColumnDetail& detail);
