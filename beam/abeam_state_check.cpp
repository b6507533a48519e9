// The beam reinforcement mode's record check and defaults, with the steps of every start.
#include "beam/abeam_state_check.h"

#include "beam/beam_state.h"

int CheckABeamRecord(void* record) {
  const int result = CheckBeamStateRecord(record);
  StartBeamState(static_cast<BeamState*>(record), kBeamReinforcementMode);
  return result;
}

void SetABeamDefaults() { PrepareBeamState(kBeamReinforcementMode, false); }
