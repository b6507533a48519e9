// The single-span beam's record defaults and the check of its state file, which brings
// what a raw file may hold back into the pages' ranges.
#include "beam/psbeam_state.h"

#include "beam/beam_state.h"
#include "frame/state_file.h"
#include "section/member_ranges.h"
#include "section/stored_records.h"

namespace {

constexpr ValueRange kFactorScaleRange = {0.0, 1e6};

// Mends one group of bar rows in place. The pointer must lead to kPSBeamRowsPerGroup rows, since
// the loop relies on that count. A row {inf, -1, 1e300, -2, -4.0} comes out as {0, 0, 100, 0, 0}.
void MendRows(PSBeamBarRow* rows) {
  for (int i = 0; i < kPSBeamRowsPerGroup; ++i) {
    PSBeamBarRow& row = rows[i];
    ClampPackedPositive(&row.secondDiameter, kBarDiameterRange, 0.0);
    ClampPackedInt(&row.secondCount, 0, kPSBeamMaxSecondCount);
    ClampPackedPositive(&row.mainDiameter, kBarDiameterRange, 0.0);
    ClampPackedInt(&row.mainCount, 0, kPSBeamMaxMainCount);
    ClampPackedValue(&row.rowDistance, kRowDistanceRange, 0.0);
  }
}

}  // namespace

// Sets only the fields whose default is not zero, so the caller clears the record first; a field
// such as spanLength otherwise keeps its old value.
void SetPSBeamDefaults(PSBeamState* s) {
  s->longSteelFactor = s->transSteelFactor = s->extraSteelFactor = 1.0;
  s->workFactor = s->rbFactor = s->longTermBeta = 1.0;
  s->section.a = s->section.a2 = 1.0;
  s->longSteelClass = s->secondSteelClass = s->transSteelClass = 2;
  s->concreteClass = 6;
  s->crackWidth1 = 0.4;
  s->crackWidth2 = 0.3;
  s->density = 2200.0;
  s->userValue = 10.0;
  s->stress102 = s->stress108 = 1.0e8;
}

// Mends the record in place and returns 0 even when values were changed, so bad values never make
// it refuse a file. The pointer must be to a whole PSBeamState.
int CheckPSBeamRecord(void* record) {
  PSBeamState& s = *static_cast<PSBeamState*>(record);
  MendStoredSection(s.section, kSectionI);  // no ring in this mode
  ClampPackedPositive(&s.spanLength, kMemberLengthRange, 0.0);
  ClampPackedInt(&s.supportScheme, 0, kPSBeamSchemeCount - 1);
  ClampPackedPositive(&s.longSteelFactor, kSteelFactorRange, 1.0);
  ClampPackedPositive(&s.transSteelFactor, kSteelFactorRange, 1.0);
  ClampPackedPositive(&s.extraSteelFactor, kSteelFactorRange, 1.0);
  ClampPackedInt(&s.longSteelClass, 0, kPSBeamLongClassCount - 1);
  ClampPackedInt(&s.secondSteelClass, 0, kPSBeamClassCount - 1);
  ClampPackedInt(&s.transSteelClass, 0, kPSBeamClassCount - 1);
  ClampPackedValue(&s.stress102, kStressRange, 1.0e8);
  ClampPackedValue(&s.stress108, kStressRange, 1.0e8);
  // The fallback is 0.0, as in a cleared record, while the two stresses above fall back to the
  // 1.0e8 that SetPSBeamDefaults gives them.
  ClampPackedValue(&s.stress106, kStressRange, 0.0);
  ClampPackedValue(&s.stress109, kStressRange, 0.0);

  // The mending works on a separate struct, so its results reach the record only through the copy
  // back that follows.
  ConcreteAndCracks concrete = PSBeamConcreteOf(s);
  MendStoredConcreteAndCracks(concrete);
  SetPSBeamConcrete(&s, concrete);

  MendStoredBeamLoads(s.loads);
  MendRows(s.barRows1);
  MendRows(s.barRows2);
  ClampPackedPositive(&s.transDiameter, kBarDiameterRange, 0.0);
  ClampPackedValue(&s.transSpacing, kTransSpacingRange, 0.0);
  ClampPackedInt(&s.transLegs, 0, kPSBeamMaxLegs);
  ClampPackedValue(&s.userValue, kUserSpacingRange, 10.0);
  for (int k = 0; k < kCheckFactorCount; ++k) MendPackedDouble(&s.checkFactors[k], 0.0);
  ClampPackedValue(&s.maxFactor, kFactorScaleRange, 0.0);
  return 0;
}
