// The tables of the detailing sheet: the bar schedule (what the column is made of, with
// positions, quantities and unit masses), the steel table (steel mass by class and diameter
// with subtotals and the total) and the bar-shape table (a dimensioned sketch per shape).
// Each draws on a device or, with a null canvas, into the drawing file.
#pragma once

#include <string>
#include <vector>

#include "detailing/column_detailing.h"
#include "detailing/detail_sheet.h"
#include "detailing/sheet_pass.h"
#include "output/canvas.h"

// One row of the bar schedule as it is written: a heading (centred name), a bar callout
// (diameter sign, then the text), or a plain row.
struct ScheduleRow {
  enum Kind { kPlain, kHeading, kBar } kind;
  std::string position, designation, name, quantity, mass, note;
};

// The rows in the order they are written, for the options of the sheet.
std::vector<ScheduleRow> BuildScheduleRows(const ColumnDetail& detail,
                                           const DetailMaterials& materials, int option,
                                           int sectionType, const char* text56);

// The bar schedule in a column 185 mm wide from (left, top); bottom limits the space.
void DrawSpecification(Canvas* canvas, const SheetPass& pass, int left, int top, int bottom,
                       const ColumnDetail& detail, const DetailMaterials& materials, int rows,
                       int sectionType, int option, const char* text56);
// Grid and headings of a bar schedule; the row height in mm.
void DrawSpecificationGrid(Canvas* canvas, const SheetPass& pass, int left, int y,
                           float rowHeight, int rowsAbove, int rows, int noHeader);

// Working record of the steel table, one per class.
struct SteelTableGroup {
  short columns;    // diameter columns
  short classCode;  // 1..9
  char standard[25];
};

// The mass as the steel table prints it: "%5.0f" above 999, "%5.1f" from 100, else "%4.1f".
std::string FormatSteelMass(float mass);

void DrawSteelTable(Canvas* canvas, const SheetPass& pass, const CanvasRect& rect,
                    const DetailMaterials& materials, const ColumnDetail& detail,
                    const SteelMassList& list);
void DrawSteelTableGrid(Canvas* canvas, const SheetPass& pass, int left, int top,
                        const SteelTableGroup* groups, int groupCount, int textHeight);

void DrawShapeTable(Canvas* canvas, const SheetPass& pass, const BarShapeItem* items, int count);
void DrawShapeTableHeader(Canvas* canvas, const SheetPass& pass, int left, int top, int rows,
                          float rowHeight);
void DrawShapeRow(Canvas* canvas, const SheetPass& pass, const BarShapeItem& item, int* row,
                  int top, int left, float rowHeight);
