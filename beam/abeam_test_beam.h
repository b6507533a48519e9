// The beam the reinforcement mode's tests start from: a simple span of 6 m, a 30 x 60 cm
// rectangle with covers of 4 cm, one permanent case of a uniform load `q` (N/m) over it,
// the record's defaults otherwise, one zone over the span.
#pragma once

#include <cstring>
#include <memory>

#include "beam/beam_loads.h"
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

// Five spans and two cantilevers (1.5, 6, 5, 7, 5.5, 6.5 and 2 m) of five equal zones each,
// under a permanent case with the beam's weight and a live case, each of 15 kN/m on every
// part: the beam the benchmarks of both beam modes calculate.
inline void SetFiveSpansTwoCantilevers(BeamState* s) {
  const double lengths[kBeamPartCount] = {1.5, 6.0, 5.0, 7.0, 5.5, 6.5, 2.0};
  s->geometry.lastSpan = 4;
  s->geometry.leftCantilever = s->geometry.rightCantilever = 1;
  s->loads.caseCount = 2;
  for (int c = 0; c < 2; ++c) {
    BeamLoadCase& lc = s->loads.cases[c];
    lc.caseKind = c == 0 ? 0 : 2;
    lc.longTermShare = 0.5;
    lc.selfWeight = c == 0;
    lc.loadCount = 0;
    for (int p = 0; p < kBeamPartCount; ++p)
      lc.load[lc.loadCount++] = BeamLoad{kUniformLoad, PartCodeFromIndex(p), 15e3, 0, 0};
  }
  for (int p = 0; p < kBeamPartCount; ++p) {
    s->geometry.partLength[p] = lengths[p];
    s->zoneCount[p] = 5;
    for (int z = 0; z < 5; ++z) s->zoneLength[p][z] = lengths[p] / 5;
  }
}

// The reinforcement mode's record of that beam: a 30 x 60 cm rectangle with covers of 4 cm,
// the record's defaults otherwise.
inline std::unique_ptr<BeamState> MakeFiveSpanABeam() {
  std::unique_ptr<BeamState> s(new BeamState);
  std::memset(s.get(), 0, sizeof *s);
  SetBeamDefaults(s.get(), kBeamReinforcementMode);
  s->section.type = 0;
  s->section.b = 30;
  s->section.h = 60;
  s->section.a = s->section.a2 = 4;
  SetFiveSpansTwoCantilevers(s.get());
  return s;
}
