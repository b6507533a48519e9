// The detailing sheet's composition (see detail_sheet.h).
#include "detailing/detail_sheet.h"

#include <algorithm>
#include <cmath>

#include "detailing/elevation.h"
#include "detailing/sheet_draw.h"
#include "detailing/sheet_tables.h"

namespace {

// Composes one detailing sheet: ComposeDetailSheet turns the calculated detailing into a steel
// mass list, a schedule row count and a layout, then draws the blocks the layout has switched on.
// The three functions it calls for this only calculate and touch no canvas, so they can be checked
// by numbers alone. Positions come from the pass's frame in device units, and sizes in millimetres
// are multiplied by the pass's scale first. A mass at or below the threshold here counts as no
// steel, and its diameter gets no entry.
constexpr float kEmptyMass = 0.0001f;
constexpr double kTitleBlockHeight = 55;  // mm at the frame's bottom
constexpr double kTablesWidth = 185;      // mm: the column of the tables on A3

// Dropping the fraction lets the row count compare diameters as whole millimetres, so 20.0 and
// 20.4 count as one.
int Whole(float d) { return static_cast<int>(std::trunc(d)); }

}  // namespace

SteelMassList BuildSteelMassList(const ColumnDetail& detail, const DetailMaterials& materials) {
  SteelMassList list = {};
  // The index addresses both the source arrays and one group of the list, so the counts are capped
  // at the group length; beyond it a write would land in the other group or past the end.
  const int mainCount = std::min<int>(materials.mainDiameterCount, kSteelGroupLength);
  const int tieCount = std::min<int>(materials.tieDiameterCount, kSteelGroupLength);
  if (detail.mainClass != detail.tieClass) {
    list.groups = 2;
    // The lower class takes entries 0 to 24 and the other 25 to 49: with bars of class 2 and ties
    // of class 0, the ties start at 0 and the bars at 25.
    const bool mainFirst = detail.mainClass < detail.tieClass;
    SteelMassEntry* mainGroup = list.entries + (mainFirst ? 0 : kSteelGroupLength);
    SteelMassEntry* tieGroup = list.entries + (mainFirst ? kSteelGroupLength : 0);
    for (int i = 0; i < mainCount; ++i) {
      // Skipping keeps the index, so an unused diameter leaves a zero entry at its own place
      // instead of moving the later ones up.
      if (detail.mainMasses[i] <= kEmptyMass) continue;
      mainGroup[i].diameter = materials.mainDiameters[i];
      mainGroup[i].mass += detail.mainMasses[i];
    }
    for (int i = 0; i < tieCount; ++i) {
      if (detail.tieMasses[i] <= kEmptyMass) continue;
      tieGroup[i].diameter = materials.tieDiameters[i];
      tieGroup[i].mass += detail.tieMasses[i];
    }
    return list;
  }
  list.groups = 1;
  for (int i = 0; i < mainCount; ++i) {
    if (detail.mainMasses[i] <= kEmptyMass) continue;
    list.entries[i].diameter = materials.mainDiameters[i];
    list.entries[i].mass += detail.mainMasses[i];
  }
  for (int i = 0; i < tieCount; ++i) {
    if (detail.tieMasses[i] <= kEmptyMass) continue;
    short diameter = materials.tieDiameters[i];
    // The whole group is searched for an equal diameter before a free entry is considered. A
    // single combined search could stop at a gap ahead of the match and split one diameter over
    // two entries.
    SteelMassEntry* target = nullptr;
    for (int k = 0; k < kSteelGroupLength && !target; ++k)
      if (list.entries[k].diameter == diameter) target = &list.entries[k];
    for (int k = 0; k < kSteelGroupLength && !target; ++k)
      if (list.entries[k].diameter == 0 || list.entries[k].mass <= kEmptyMass) target = &list.entries[k];
    if (!target) continue;
    target->diameter = diameter;
    target->mass += detail.tieMasses[i];
  }
  return list;
}

int CountScheduleRows(const ColumnDetail& c, int option, int sectionType) {
  if (option == kDetailWeldedCages && sectionType == kSectionRing) return 6;
  if (option == kDetailWeldedCages) return c.sideCount > 0 ? 10 : 8;
  // For tied bars of 25 with additional bars of 20, side bars of 16, closed ties and a diamond tie
  // the count is 5 + 1 + 1 + 2 = 9. If the side bars were also of 20, they would add no row.
  int rows = 5;
  const int d = Whole(c.faceDiameter), da = Whole(c.addDiameter), ds = Whole(c.sideDiameter);
  if (c.addCount > 0 && da != d) ++rows;
  if (c.sideCount > 0 && ds != d && ds != da) ++rows;
  for (int perLevel : {c.closedTiesPerLevel, c.diamondTiesPerLevel, c.linksPerLevel, c.innerTiesPerLevel})
    if (perLevel > 0) ++rows;
  return rows;
}

DetailSheetLayout PlaceDetailSheet(const SheetPass& pass, int a4Variant) {
  DetailSheetLayout layout = {};
  const CanvasRect& F = pass.frame;
  // The lowest usable height above the title block: at 10 units per mm and a frame bottom of 2920
  // it is 2920 - 550 = 2370.
  const int titleTop = F.bottom - DeviceUnits(kTitleBlockHeight * pass.scale);
  if (pass.paper.paper == kSheetPaperA4) {
    layout.sheetCount = 2;
    layout.firstSheet = 1;
    // Any variant other than 2 gives the first sheet. Blocks not set in a branch stay absent
    // because the layout starts zeroed.
    if (a4Variant == 2) {
      layout.tables = true;
      layout.scheduleLeft = F.left;
      layout.scheduleTop = F.top;
      layout.scheduleBottom = titleTop;
      layout.steelRect = {F.left, F.top, F.right, titleTop};
    } else {
      layout.elevation = true;
      layout.elevationLeft = F.left;
      layout.elevationTop = F.top;
      layout.elevationHeight = titleTop - F.top;
      layout.elevationHalfWidth = (F.right - F.left) / 2;
      layout.shapeTable = true;
    }
    return layout;
  }
  layout.sheetCount = 1;
  layout.firstSheet = 1;
  layout.elevation = true;
  layout.elevationLeft = F.left;
  layout.elevationTop = F.top;
  // Unlike on A4, the elevation runs to the frame's bottom here, and only the tables' column stops
  // at the title block.
  layout.elevationHeight = F.bottom - F.top;
  layout.elevationHalfWidth = (F.right - F.left) / 2;
  layout.tables = true;
  layout.scheduleLeft = F.right - DeviceUnits(kTablesWidth * pass.scale);
  layout.scheduleTop = F.top;
  layout.scheduleBottom = titleTop;
  layout.steelRect = {layout.scheduleLeft, F.top, F.right, titleTop};
  layout.shapeTable = true;
  return layout;
}

void ComposeDetailSheet(Canvas* canvas, const SheetPass& pass, const DetailSheetContent& content,
                        ColumnDetailing detailing) {
  if (!content.column || !detailing.detail.valid) return;
  const ColumnState& column = *content.column;
  const ColumnDetail& detail = detailing.detail;
  const SteelMassList steel = BuildSteelMassList(detail, detailing.materials);
  const int rows = CountScheduleRows(detail, content.option, column.Section.type);
  const DetailSheetLayout layout = PlaceDetailSheet(pass, content.a4Variant);
  // The detailing was passed by value, so the sheet numbers written here stay in this call's copy.
  // They must be set before the tables are drawn, since both tables receive these materials.
  DetailMaterials& materials = detailing.materials;
  materials.sheetCount = layout.sheetCount;
  materials.firstSheet = layout.firstSheet;
  if (layout.elevation) {
    DrawElevation(canvas, pass, layout.elevationLeft, layout.elevationTop, layout.elevationHeight,
                  layout.elevationHalfWidth, detail, column, content.option, content.baseLevel);
  }
  if (layout.tables) {
    DrawSpecification(canvas, pass, layout.scheduleLeft, layout.scheduleTop, layout.scheduleBottom,
                      detail, materials, rows, column.Section.type, content.option, content.text56);
    DrawSteelTable(canvas, pass, layout.steelRect, materials, detail, steel);
  }
  if (layout.shapeTable && !pass.cage)
    DrawShapeTable(canvas, pass, detailing.shapes, detailing.shapeCount);
}
