// The single-span beam's record: the instance, its concrete and crack fields as the shared
// pages hold them, and its used bar rows.
#include "beam/psbeam_state.h"

#include <cstring>

// Holds the mode's single record and translates between it and the shared concrete structure by
// copying field by field. PSBeamConcreteOf hands out a separate copy, so edits reach the record
// only through SetPSBeamConcrete. The two field lists must stay the same, or a value would be lost
// on the way.
PSBeamState PSBeam;

ConcreteAndCracks PSBeamConcreteOf(const PSBeamState& state) {
  ConcreteAndCracks c;
  // Clears the fields that the assignments below do not set, which would otherwise be
  // indeterminate.
  std::memset(&c, 0, sizeof c);
  c.workFactor = state.workFactor;
  c.rbFactor = state.rbFactor;
  c.longTermBeta = state.longTermBeta;
  c.concreteKind = state.concreteKind;
  c.concreteClass = state.concreteClass;
  c.densityGrade = state.densityGrade;
  c.lightweightVariant = state.lightweightVariant;
  c.hardeningKind = state.hardeningKind;
  c.density = state.density;
  c.crackCheck = state.crackCheck;
  c.crackWidthRule = state.crackWidthRule;
  c.barSurface = state.barSurface;
  c.airHumidity = state.airHumidity;
  c.crackWidth1 = state.crackWidth1;
  c.crackWidth2 = state.crackWidth2;
  return c;
}

// Writes only the shared fields; the rest of the record, such as loads and bar rows, stays
// untouched.
void SetPSBeamConcrete(PSBeamState* state, const ConcreteAndCracks& concrete) {
  state->workFactor = concrete.workFactor;
  state->rbFactor = concrete.rbFactor;
  state->longTermBeta = concrete.longTermBeta;
  state->concreteKind = concrete.concreteKind;
  state->concreteClass = concrete.concreteClass;
  state->densityGrade = concrete.densityGrade;
  state->lightweightVariant = concrete.lightweightVariant;
  state->hardeningKind = concrete.hardeningKind;
  state->density = concrete.density;
  state->crackCheck = concrete.crackCheck;
  state->crackWidthRule = concrete.crackWidthRule;
  state->barSurface = concrete.barSurface;
  state->airHumidity = concrete.airHumidity;
  state->crackWidth1 = concrete.crackWidth1;
  state->crackWidth2 = concrete.crackWidth2;
}

int UsedPSBeamRows(const PSBeamBarRow* rows) {
  int used = 0;
  // The bound is tested before the row is read. An empty row ends the count even if bars follow:
  // counts of 2, 0 and 3 give one used row.
  while (used < kPSBeamRowsPerGroup &&
         (rows[used].secondCount != 0 || rows[used].mainCount != 0))
    ++used;
  return used;
}
