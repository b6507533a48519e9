// The rules of the column checking mode's parts page apart from its window: the six options
// of the bar groups (kept alike in every part, read from part 1), what switching a group
// off clears, what a ring cannot have, the part lengths as shown and typed, the grid's
// columns, and the bar areas of the table "SqTable". Portable.
#pragma once

#include "column/column_state.h"
#include "frame/field_range.h"
#include "section/member_ranges.h"

// The options, in the order of their check boxes.
enum ColumnPartOption {
  kPartSideBars,         // side bars (grid columns 11 to 14)
  kPartTransverse,       // transverse bars (19 to 24)
  kPartRow2Bottom,       // second row at the bottom face (15, 16, gap)
  kPartRow2Top,          // second row at the top face (17, 18, gap)
  kPartAddBottom,        // additional bottom bars (5, 6)
  kPartAddTop,           // additional top bars (9, 10)
  kPartOptionCount
};

constexpr int kPartGridColumns = 24;

bool ColumnPartOptionOn(const ColumnState& record, ColumnPartOption option);
// The option's word in all five parts; a second row switched on also switches on the parts'
// second rows as a whole.
void SetColumnPartOption(ColumnState* record, ColumnPartOption option, bool on);
// Clears in all five parts what the options of part 1 switch off: transverse spacings and
// legs, side counts, additional counts, second-row counts with their gaps.
void ClearColumnPartGroups(ColumnState* record);
// A ring has no sides, top face, additional bars or second transverse direction: those
// switches and counts become 0 in all five parts.
void ClearRingPartGroups(ColumnState* record);

// The bitmap of the parts page's section picture: the beam zones' sections 23400 to 23403 by
// type; a ring 23404, a solid circle (inner diameter 0) 23405, each with its second row
// 23406 and 23407.
int ColumnPartsTypePicture(const SectionData& section, bool secondRow);

// Whether grid column 1..24 is shown for the record's section, plane and options.
bool ColumnPartGridColumnShown(const ColumnState& record, int column);
// The heading message of grid column 1..24 (the transverse columns of a spatial column
// that is not a ring name their first direction).
int ColumnPartGridHeading(const ColumnState& record, int column);
// Its unit message in row 1 (column 2 shows the length unit or "%" instead).
int ColumnPartGridUnit(int column);

// A part's length as the grid shows it: in the length unit, or in percent of the height
// (0 when the height is no positive number).
double ShownColumnPartLength(const ColumnState& record, int part, double lengthFactor);
// A typed length in metres.
double TypedColumnPartLength(const ColumnState& record, double typed, double lengthFactor);
// The range of a part's length as stored (m): a member's length, in percent no more than the
// whole `height` (m); shown in the user's length unit (`lengthFactor` m per unit, named
// `lengthUnit`) or in percent of the height.
FieldRange ColumnPartLengthRange(bool percent, double height, double lengthFactor,
                                 const char* lengthUnit);

// One row of "SqTable": the areas of a part's bar groups in cm2.
struct ColumnPartAreas {
  double bottom, top, side1, side2, trans1;
};
ColumnPartAreas SumColumnPartAreas(const ColumnState& record, int part);
// Whether "SqTable" column 1..6 is shown for the section type.
bool ColumnAreaColumnShown(int sectionType, int column);
