// The rectangular section view of the detailing sheet: the caption of the cuts it stands
// for, the concrete outline, the bars as circles of one drawn size (one sixteenth of the
// horizontal side) with the starter bars in view 1, the welded cages' cage bars, transverse
// bars and cross ties or the closed ties of the tied detailing, the cover, size and spacing
// chains, the position callouts, the cross ties' spacing and the note on the starter bars.
// A null canvas is the drawing file.
#pragma once

#include <string>

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/section_view_frame.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// One view: X its centre line, Y the top of its band of height H, sfx and sfy device units
// per metre, view 1 or 2, option kDetailWeldedCages or kDetailTiedBars.
void DrawRectSection(Canvas* canvas, const SheetPass& pass, int X, int Y, int H, double sfx,
                     double sfy, const ColumnDetail& detail, const ColumnState& column, int option,
                     int view);

// The view's frame: its layout, steps and gap (shared with the ties).
RectViewFrame MakeRectViewFrame(const SheetPass& pass, int X, int Y, int H, double sf,
                                const ColumnDetail& detail, int view);

// The caption of a view by the column's part count: "1 - 1", "1 - 1    2 - 2", ...
std::string SectionViewCaption(int parts, int view);
// The tie spacings of the parts a view stands for, "шаг %g" ... (code page 1251); the
// one-spacing text of a turned view takes its format from the string library.
std::string SectionSpacingText(const ColumnDetail& detail, int parts, int view, bool turned);
