// The parts page's rules on the checking record.
#include "column/column_parts_rules.h"

#include <algorithm>
#include <cmath>

#include "frame/units.h"
#include "section/bar_set_services.h"

namespace {

// The option's word of a part's bars (the record is packed: no member pointers).
bool OptionWord(const BarSet& bars, ColumnPartOption option) {
  // kPartOptionCount is only the bound for loops over the options; it and any value outside the
  // enum read as switched off.
  switch (option) {
    case kPartSideBars: return bars.useSide != 0;
    case kPartTransverse: return bars.useTransverse != 0;
    case kPartRow2Bottom: return bars.useRow2Bottom != 0;
    case kPartRow2Top: return bars.useRow2Top != 0;
    case kPartAddBottom: return bars.useAddBottom != 0;
    case kPartAddTop: return bars.useAddTop != 0;
    case kPartOptionCount: break;
  }
  return false;
}

// Stores `on` unchanged in the one word of the option. The cases must pair options and words
// exactly as OptionWord does, or a switch would read back differently from how it was set.
void SetOptionWord(BarSet* bars, ColumnPartOption option, int32_t on) {
  switch (option) {
    case kPartSideBars: bars->useSide = on; break;
    case kPartTransverse: bars->useTransverse = on; break;
    case kPartRow2Bottom: bars->useRow2Bottom = on; break;
    case kPartRow2Top: bars->useRow2Top = on; break;
    case kPartAddBottom: bars->useAddBottom = on; break;
    case kPartAddTop: bars->useAddTop = on; break;
    case kPartOptionCount: break;
  }
}

}  // namespace

// Part 1 speaks for the whole column, so whoever changes a switch has to change it in every part,
// as SetColumnPartOption does.
bool ColumnPartOptionOn(const ColumnState& record, ColumnPartOption option) {
  return OptionWord(record.PartBars[0], option);
}

// Goes through the whole array, also past PartCount, so a part that comes into use when the count
// is raised already has the same switches.
void SetColumnPartOption(ColumnState* record, ColumnPartOption option, bool on) {
  for (BarSet& bars : record->PartBars) {
    SetOptionWord(&bars, option, on ? 1 : 0);
    // secondRows is only ever set here, not reset: switching one second row off must not take away
    // the other, which may still be on.
    if (on && (option == kPartRow2Bottom || option == kPartRow2Top)) bars.secondRows = 1;
  }
}

// Zeroes counts, spacings, legs and gaps but leaves the diameters, so a group switched on again
// still has its old diameter. The switches themselves are not changed.
void ClearColumnPartGroups(ColumnState* record) {
  const ColumnState& r = *record;
  const bool transverse = ColumnPartOptionOn(r, kPartTransverse);
  const bool side = ColumnPartOptionOn(r, kPartSideBars);
  const bool addBottom = ColumnPartOptionOn(r, kPartAddBottom);
  const bool addTop = ColumnPartOptionOn(r, kPartAddTop);
  const bool row2Bottom = ColumnPartOptionOn(r, kPartRow2Bottom);
  const bool row2Top = ColumnPartOptionOn(r, kPartRow2Top);
  for (BarSet& bars : record->PartBars) {
    if (!transverse) {
      bars.sTrans1 = bars.sTrans2 = 0;
      bars.legsTrans1 = bars.legsTrans2 = 0;
    }
    if (!side) bars.nSide1 = bars.nSide2 = bars.nAddSide1 = bars.nAddSide2 = 0;
    if (!addBottom) bars.nAddBottom = 0;
    if (!addTop) bars.nAddTop = 0;
    if (!row2Bottom) {
      bars.nRow2Bottom = 0;
      bars.gapBottom = 0;
    }
    if (!row2Top) {
      bars.nRow2Top = 0;
      bars.gapTop = 0;
    }
    if (row2Bottom || row2Top) bars.secondRows = 1;
  }
}

// The bottom bars, the bottom second row and the first transverse direction stay. Followed by
// ClearColumnPartGroups, it also gets the side counts and nRow2Top zeroed, because their switches
// are 0 by then.
void ClearRingPartGroups(ColumnState* record) {
  for (BarSet& bars : record->PartBars) {
    bars.useSide = bars.useRow2Top = bars.useAddBottom = bars.useAddTop = 0;
    bars.gapTop = 0;
    bars.nAddBottom = bars.nTop = bars.nAddTop = 0;
    bars.sTrans2 = 0;
    bars.legsTrans2 = 0;
  }
}

// With every option on, a spatial ring shows 1 to 4, 15, 16 and 19 to 21, while a rectangle in one
// plane shows 1 to 12 and 15 to 21. A number outside 1 to 24 is not shown.
bool ColumnPartGridColumnShown(const ColumnState& r, int column) {
  const bool ring = IsRing(r), rectangle = r.Section.type == kSectionRect;
  const bool transverse = ColumnPartOptionOn(r, kPartTransverse);
  const bool side = ColumnPartOptionOn(r, kPartSideBars);
  switch (column) {
    case 1: case 2: case 3: case 4: return true;
    case 5: case 6: return ColumnPartOptionOn(r, kPartAddBottom) && !ring;
    case 7: case 8: return !ring;
    case 9: case 10: return ColumnPartOptionOn(r, kPartAddTop) && !ring;
    case 11: case 12: return side && !ring;
    case 13: case 14: return side && !ring && !rectangle;
    case 15: case 16: return ColumnPartOptionOn(r, kPartRow2Bottom);
    case 17: case 18: return ColumnPartOptionOn(r, kPartRow2Top) && !ring;
    case 19: case 20: case 21: return transverse;
    case 22: case 23: case 24: return transverse && r.Planar != 1 && !ring;
  }
  return false;
}

// The tests run from the highest column down, so their order matters. Column 19 gives 11590 when
// there are two transverse directions and otherwise falls to the last line, 11500 + 18 = 11518.
int ColumnPartGridHeading(const ColumnState& r, int column) {
  if (column >= 22) return 11593 + column - 22;
  if (column >= 19 && r.Planar != 1 && !IsRing(r)) return 11590 + column - 19;
  // The first column names the parts as the results page does.
  if (column == 1) return 11596;
  return 11500 + column - 1;
}

// The second transverse direction shares the units of the first: column 22 gives 11568, and so
// does column 19 with 11550 + 18.
int ColumnPartGridUnit(int column) {
  if (column >= 22) return 11568 + column - 22;
  return 11550 + column - 1;
}

double ShownColumnPartLength(const ColumnState& r, int part, double lengthFactor) {
  const double length = r.PartLengths[part];
  if (r.LengthsInPercent != 1) return length / lengthFactor;
  // Written as a negated comparison so that a NaN height is caught together with zero and negative
  // ones before the division.
  if (!(r.Height > 0) || !std::isfinite(r.Height)) return 0.0;
  return length / r.Height * 100.0;
}

// The inverse of ShownColumnPartLength: 25 % of a 6 m height gives 1.5 m, and 250 cm with the
// factor 0.01 gives 2.5 m. Nothing is checked here; the limits come from ColumnPartLengthRange.
double TypedColumnPartLength(const ColumnState& r, double typed, double lengthFactor) {
  if (r.LengthsInPercent == 1) return r.Height * typed * 0.01;
  return typed * lengthFactor;
}

FieldRange ColumnPartLengthRange(bool percent, double height, double lengthFactor,
                                 const char* lengthUnit) {
  if (!percent)
    return {kMemberLengthRange.low, kMemberLengthRange.high, lengthFactor, QuantityLength,
            lengthUnit};
  // Without a usable height no percentage gives a length: the factor 0 refuses every one.
  const bool usable = height > 0 && std::isfinite(height);
  // The limits stay in metres even for percentages, as the typed number is multiplied by the
  // factor before comparing. At a height of 200 m the upper limit is 100 m, so 50 % is taken and
  // 60 %, which is 120 m, is refused.
  return {kMemberLengthRange.low, usable ? std::min(height, kMemberLengthRange.high) : 0.0,
          usable ? height * 0.01 : 0.0, QuantityCoefficient, "%"};
}

ColumnPartAreas SumColumnPartAreas(const ColumnState& r, int part) {
  BarSetAreas areas = {};
  double bottomDiameter = 0, transDiameter = 0;
  const BarSet bars = r.PartBars[part];
  SumBarSetAreas(r.Section.type, &bars, &areas, &bottomDiameter, &transDiameter);
  // The sums give half of a rectangle's side group, one side's share, so it is doubled back to the
  // whole group: one 12 mm bar comes as 0.565 cm2 and leaves as 1.131 cm2.
  const double sides = r.Section.type == 0 ? 2.0 : 1.0;
  return {areas.areaBottom, areas.areaTop, areas.areaSide1 * sides, areas.areaSide2,
          areas.areaTrans1};
}

bool ColumnAreaColumnShown(int sectionType, int column) {
  if (sectionType == kSectionRing) return column < 3 || column > 5;
  if (sectionType == kSectionRect) return column != 5;
  return true;
}

int ColumnPartsTypePicture(const SectionData& section, bool secondRow) {
  // A type outside the known sections falls back to the rectangle's picture 23400 rather than to a
  // bitmap number that may not exist.
  if (section.type != kSectionRing) return 23400 + (section.type < 0 || section.type > 3 ? 0 : section.type);
  // For a ring, h holds the inner diameter. With h = 0 and a second row the result is 23406 + 1 =
  // 23407.
  const bool solid = !(section.h > 0);
  return (secondRow ? 23406 : 23404) + (solid ? 1 : 0);
}
