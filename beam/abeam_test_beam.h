// The beam the reinforcement mode's tests start from: a simple span of 6 m, a 30 x 60 cm
// rectangle with covers of 4 cm, one permanent case of a uniform load `q` (N/m) over it,
// the record's defaults otherwise, one zone over the span.
#pragma once

#include <cstring>
#include <memory>

#include "beam/beam_state.h"

inline std::unique_ptr<BeamState> MakeTestABeam(double q) {
  std::unique_ptr<BeamState> state(new BeamState);
  BeamState& s = *state;
  std::memset(&s, 0, sizeof s);
  SetBeamDefaults(&s, kBeamReinforcementMode);
  s.geometry.partLength[1] = 6;
  s.section.type = 0;
  s.section.b = 30;
  s.section.h = 60;
  s.section.a = s.section.a2 = 4;
  s.loads.caseCount = 1;
  s.loads.cases[0].loadCount = 1;
  s.loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, q, 0, 0};
  StartBeamState(&s, kBeamReinforcementMode);
  return state;
}
