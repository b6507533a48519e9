// The rules of the column loads page, apart from its window: which values a case has in the
// second plane, the end shears derived from the end moments and the distributed load, and
// the values as the page shows and takes them (the axial force and the distributed loads
// with the sign opposite to the stored one).
#pragma once

#include "column/column_state.h"
#include "frame/units.h"

// The unit factors the page converts with (stored unit per shown unit).
struct ColumnLoadUnits {
  double force;
  double moment;
  double length;
};

// The case's values as the page's fields hold them, in the user's units.
struct ColumnLoadFields {
  double qz, N, My1, Qz1, My2, Qz2;
  double qy, Mkr, Mz1, Qy1, Mz2, Qy2;
  double LongShare;
};

// The second-plane values and the torsion are used by a spatial column and by a ring.
bool ColumnLoadHasSecondPlane(const ColumnState& record);
// Load kinds whose long-term share the user types (the others keep 1.0).
bool ColumnLoadKindHasShare(int kind);

// The end shears of `load` from its moments and distributed loads over the height: the
// first plane always, the second plane only when the record uses it. A height that is no
// positive number gives no span to divide by: the shears are then 0.
void DeriveColumnLoadShears(const ColumnState& record, ColumnLoad* load);

// The unit factors of `units` (frame/units.h): the page takes the user's, a report those of
// its context.
ColumnLoadUnits GetColumnLoadUnits(const UnitSettingsRecord& units);

// The values the page shows for `load`, in the user's units: N > 0 is compression. The
// reports write the same values.
ColumnLoadFields ShowColumnLoadFields(const ColumnLoad& load, const ColumnLoadUnits& units,
                                      bool secondPlane);
// The typed values into `load`: N and the distributed loads with the sign reversed; without
// the second plane its moments, its load and the torsion become 0. The shears and the share
// are not taken (they are derived, or read on their own).
void StoreColumnLoadFields(const ColumnLoadFields& typed, const ColumnLoadUnits& units,
                           bool secondPlane, ColumnLoad* load);

// Add and Delete of the page on the record: a new case keeps what its slot held apart from
// share 1.0 and no self weight; a deleted case makes the later ones move down (the last slot
// keeps its contents). Return the case to select, -1 when nothing changed.
int AddColumnLoadCase(ColumnState* record);
int DeleteColumnLoadCase(ColumnState* record, int index);
