// The beam the checking mode's tests start from.
#pragma once

#include <cstring>
#include <memory>

#include "beam/beam_state.h"

// A simple span of 6 m, 30 x 60 cm with covers of 3 cm, two bars of 20 mm at the bottom
// and two of 12 at the top, stirrups of 8 mm at 15 cm with two legs; one permanent case of
// a uniform load q over the span; one zone.
inline std::unique_ptr<BeamState> MakeTestEBeam(double q) {
  std::unique_ptr<BeamState> state(new BeamState);
  BeamState& s = *state;
  std::memset(&s, 0, sizeof s);
  SetBeamDefaults(&s, kBeamCheckingMode);
  s.geometry.partLength[1] = 6;
  s.section.type = 0;
  s.section.b = 30;
  s.section.h = 60;
  s.section.a = s.section.a2 = 3;
  s.concrete.concreteClass = 8;  // В25
  s.steel.longClass = s.steel.transClass = 7;  // A400
  s.loads.caseCount = 1;
  s.loads.cases[0].loadCount = 1;
  s.loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, q, 0, 0};
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (int z = 0; z < kBeamMaxZones; ++z) {
      BarSet& b = s.zoneBars[p][z];
      b.dBottom = 20;
      b.nBottom = 2;
      b.dTop = 12;
      b.nTop = 2;
      b.useTransverse = 1;
      b.dTrans1 = 8;
      b.sTrans1 = 15;
      b.legsTrans1 = 2;
    }
  }
  StartBeamState(&s, kBeamCheckingMode);
  return state;
}

