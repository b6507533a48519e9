// The cage sheets of a welded detailing: one welded cage of the column drawn in a fixed
// schematic proportion (a virtual frame of 1000 x 1000 units over the content area), its
// cross-section, position callouts, the spacing of the transverse bars or rings per part,
// dimension chains and the cage's small bar schedule. The cage's values are computed from
// the column record on every call, so a cage sheet never depends on what was drawn before.
// A null canvas is the drawing file.
#pragma once

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// The cage sheet of a rectangular (section type 0) or a round column (type 4) in the content
// area (the frame without the title block's 55 mm); nothing when the column cannot be
// detailed.
void DrawRectCageSheet(Canvas* canvas, const SheetPass& pass, const CanvasRect& area,
                       const ColumnState& column);
void DrawRoundCageSheet(Canvas* canvas, const SheetPass& pass, const CanvasRect& area,
                        const ColumnState& column);

// A leader from (x, y) with a shelf carrying the cage sheet's note, `d` the leader's rise,
// `h` the text height; direction 0 up to the right, 1 up to the left, any other nothing.
void DrawLeaderNote(Canvas* canvas, const SheetPass& pass, int x, int y, int d, int h, int direction);

// The cage's chain values: K units of the virtual frame per mm of the cage's height, the
// position of its lowest transverse bar (u1) and the boundaries after parts 1 to 5.
struct CageElevation {
  double K;
  double u1;
  double boundary[kColumnMaxParts];
};
CageElevation LayOutCage(const CageSheetData& cage);
// The height chain's last piece, mm: from the topmost transverse bar or ring to the bar's
// top, so that the end distance, the spaced lengths and it add up to the bar's length.
double CageChainTop(const CageSheetData& cage);
