// The column loads page's rules on the record.
#include "column/column_load_rules.h"

#include <cmath>

#include "frame/units.h"
#include "output/report_helpers.h"

// Works on a column record without touching a window: signs and units on the way in and out, end
// shears by equilibrium, and the list of cases. Stored values are in base units, and the
// second-plane test decides which of them count.
bool ColumnLoadHasSecondPlane(const ColumnState& record) {
  return record.Planar == 0 || IsRing(record);
}

bool ColumnLoadKindHasShare(int kind) { return kind == 2 || kind == 4; }

void DeriveColumnLoadShears(const ColumnState& record, ColumnLoad* load) {
  const double L = record.Height;
  // The finite test also catches NaN and infinity.
  const bool span = std::isfinite(L) && L > 0;
  const bool second = ColumnLoadHasSecondPlane(record);
  if (!span) {
    load->Qz1 = load->Qz2 = 0;
    if (second) load->Qy1 = load->Qy2 = 0;
    return;
  }
  // Moment equilibrium over the height. With L = 4, qz = 10 and no moments, Qz1 = -80 / 4 = -20
  // and Qz2 = 40 - 20 = 20.
  load->Qz1 = ((load->My2 - load->My1) - load->qz * L * L * 0.5) / L;
  load->Qz2 = load->qz * L + load->Qz1;
  if (!second) return;
  load->Qy1 = ((load->Mz2 - load->Mz1) - load->qy * L * L * 0.5) / L;
  load->Qy2 = load->qy * L + load->Qy1;
}

namespace {

// The opposite sign; an empty value stays +0 (a negated 0 would be shown "-0,0").
double Opposite(double value) { return 0.0 - value; }

}  // namespace

ColumnLoadUnits GetColumnLoadUnits(const UnitSettingsRecord& units) {
  return {UnitFactor(units.force.factor), UnitFactor(units.moment.factor),
          UnitFactor(units.length.factor)};
}

ColumnLoadFields ShowColumnLoadFields(const ColumnLoad& load, const ColumnLoadUnits& u,
                                      bool secondPlane) {
  // With kN and cm the factor is 1000 / 0.01 = 100000, so a stored qz of -500000 is shown as 5.
  const double distributed = u.force / u.length;
  ColumnLoadFields f = {};
  f.qz = Opposite(load.qz / distributed);
  f.N = Opposite(load.N / u.force);
  f.My1 = load.My1 / u.moment;
  f.Qz1 = load.Qz1 / u.force;
  f.My2 = load.My2 / u.moment;
  f.Qz2 = load.Qz2 / u.force;
  f.LongShare = load.LongShare;
  if (secondPlane) {
    f.qy = Opposite(load.qy / distributed);
    f.Mkr = load.Mkr / u.moment;
    f.Mz1 = load.Mz1 / u.moment;
    f.Qy1 = load.Qy1 / u.force;
    f.Mz2 = load.Mz2 / u.moment;
    f.Qy2 = load.Qy2 / u.force;
  }
  return f;
}

void StoreColumnLoadFields(const ColumnLoadFields& typed, const ColumnLoadUnits& u,
                           bool secondPlane, ColumnLoad* load) {
  const double distributed = u.force / u.length;
  // A typed 0 is stored as -0, which Opposite turns back to +0 when shown.
  load->N = -typed.N * u.force;
  load->My1 = typed.My1 * u.moment;
  load->My2 = typed.My2 * u.moment;
  load->qz = -typed.qz * distributed;
  if (secondPlane) {
    load->Mkr = typed.Mkr * u.moment;
    load->Mz1 = typed.Mz1 * u.moment;
    load->Mz2 = typed.Mz2 * u.moment;
    load->qy = -typed.qy * distributed;
  } else {
    load->qy = load->Mkr = load->Mz1 = load->Mz2 = 0;
  }
}

int AddColumnLoadCase(ColumnState* record) {
  if (record->LoadCount >= kColumnMaxLoads) return -1;
  if (record->LoadCount < 0) record->LoadCount = 0;
  ColumnLoad& added = record->Loads[record->LoadCount];
  added.LongShare = 1.0;
  added.SelfWeight = 0;
  // Returns the old count, which is the new case's index.
  return record->LoadCount++;
}

int DeleteColumnLoadCase(ColumnState* record, int index) {
  if (index < 0 || index >= record->LoadCount) return -1;
  // Deleting index 3 of ten cases copies 4 to 9 into 3 to 8 and returns 2, the case before it.
  for (int k = index; k + 1 < record->LoadCount; ++k) record->Loads[k] = record->Loads[k + 1];
  --record->LoadCount;
  return index > 0 ? index - 1 : 0;
}
