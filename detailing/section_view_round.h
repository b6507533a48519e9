// The round section view of the detailing sheet: the caption of the cuts it stands for, the
// concrete circle, the bars evenly on their circle (the first at the top, the others
// clockwise) with the starter bars in view 1, the ring tie with its lap and hooks, the
// centre lines and bar axes, the angle between two bars, the cover, the callouts of the bars
// and of the ring tie with its spacing, the note on the starter bars and the diameter.
// A null canvas is the drawing file.
#pragma once

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// One view: X its centre line, Y the top of its band of height H, sfx and sfy device units
// per metre, view 1 or 2, option kDetailWeldedCages or kDetailTiedBars.
void DrawRoundSection(Canvas* canvas, const SheetPass& pass, int X, int Y, int H, double sfx,
                      double sfy, const ColumnDetail& detail, const ColumnState& column,
                      int option, int view);
