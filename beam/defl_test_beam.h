// The beam the deflection mode's tests start from: a simple span of 6 m, a 30 x 60 cm
// rectangle of B25 with covers of 3 cm, 4 bars of 16 mm at the bottom and 2 of 10 mm at the
// top in every zone, one load case without loads and with a long-term share of 1.
#pragma once

#include <cstring>
#include <memory>

#include "beam/beam_state.h"

inline void SetTestDeflBars(BarSet* bars, double dBottom, int nBottom, double dTop, int nTop) {
  std::memset(bars, 0, sizeof *bars);
  bars->dBottom = dBottom;
  bars->nBottom = nBottom;
  bars->dTop = dTop;
  bars->nTop = nTop;
}

inline std::unique_ptr<BeamState> MakeTestDeflBeam() {
  std::unique_ptr<BeamState> state(new BeamState);
  BeamState& s = *state;
  std::memset(&s, 0, sizeof s);
  SetBeamDefaults(&s, kDeflectionMode);
  s.geometry.partLength[1] = 6;
  s.section.type = 0;
  s.section.b = 30;
  s.section.h = 60;
  s.section.a = s.section.a2 = 3;
  s.concrete.concreteClass = 8;  // B25
  s.loads.cases[0].longTermShare = 1.0;
  for (int p = 0; p < kBeamPartCount; ++p)
    for (BarSet& bars : s.zoneBars[p]) SetTestDeflBars(&bars, 16, 4, 10, 2);
  StartBeamState(&s, kDeflectionMode);
  return state;
}
