// The deflection mode's record check and defaults, with the steps of every start.
#include "beam/defl_state_check.h"

#include "beam/beam_state.h"

int CheckDeflRecord(void* record) {
  const int result = CheckBeamStateRecord(record);
  StartBeamState(static_cast<BeamState*>(record), kDeflectionMode);
  return result;
}

void SetDeflDefaults() {
  SetBeamDefaults(&Defl, kDeflectionMode);
  StartBeamState(&Defl, kDeflectionMode);
}
