// The detailing sheet's composition: the steel mass list by class and diameter, the number
// of rows of the bar schedule, the sheet numbers, and where the elevation, the bar schedule,
// the steel table and the bar-shape table go in the frame by paper and A4 sheet.
#pragma once

#include "column/column_state.h"
#include "detailing/column_detailing.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

constexpr int kSteelGroupLength = 25;

struct SteelMassEntry {
  short diameter;  // mm; 0: empty
  float mass;      // kg; 0.0001 or less: empty
};

// Two groups of 25 entries, one per steel class, the lower class first; one group when the
// main bars and the ties are of one class.
struct SteelMassList {
  SteelMassEntry entries[2 * kSteelGroupLength];
  int groups;
};

SteelMassList BuildSteelMassList(const ColumnDetail& detail, const DetailMaterials& materials);

// Rows of the bar schedule: 8 (10 with side bars) for welded flat cages, 6 for the round
// spatial cage; for tied bars 5, one more for additional and for side bars of their own
// diameter, one per tie kind.
int CountScheduleRows(const ColumnDetail& detail, int option, int sectionType);

// Where the blocks go in the frame (device units); a block not on the sheet is absent.
struct DetailSheetLayout {
  bool elevation;
  int elevationLeft, elevationTop, elevationHeight, elevationHalfWidth;
  bool tables;  // the bar schedule and the steel table
  int scheduleLeft, scheduleTop, scheduleBottom;
  CanvasRect steelRect;
  bool shapeTable;
  int sheetCount, firstSheet;
};

// The layout of the sheet by paper and A4 sheet (1 or 2).
DetailSheetLayout PlaceDetailSheet(const SheetPass& pass, int a4Variant);

// What the sheet shows of the column and how.
struct DetailSheetContent {
  const ColumnState* column;  // the column checking record, read only
  int option;                 // kDetailWeldedCages or kDetailTiedBars
  int a4Variant;              // 1 or 2: the first or the second A4 sheet
  double baseLevel;           // m, the level of the column's bottom
  const char* text56;         // the title block's document designation
};

// Draws the sheet's content in the pass's frame (the bottom 55 mm belong to the title
// block): the A3 sheet carries everything, the first A4 sheet the elevation and the
// bar-shape table, the second the bar schedule and the steel table. `detailing` is the
// column's detailing, computed for this render.
void ComposeDetailSheet(Canvas* canvas, const SheetPass& pass, const DetailSheetContent& content,
                        ColumnDetailing detailing);
