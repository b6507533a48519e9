// The detailing sheet's composition: the steel mass list by class and diameter, the number
// of rows of the bar schedule, the sheet numbers, and where the elevation, the bar schedule,
// the steel table and the bar-shape table go in the frame by paper and A4 sheet.
#pragma once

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

// Rows of the bar schedule: 8 (10 with side bars) for welded cages; for tied bars 5, one
// more for additional and for side bars of their own diameter, one per tie kind.
int CountScheduleRows(const ColumnDetail& detail, int option);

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
