// The reinforced section the mode's tests under Wine and the Wine benchmark start from.
#pragma once

#include <cstring>

#include "resistance/sec_res_records.h"

// A rectangle 30 x 50 cm of B25 with A400, 1 m long, planar, with 6.28 cm2 (two bars of
// 20 mm) at each face typed as areas.
inline ASecResState ReinforcedRectangle() {
  ASecResState s;
  std::memset(&s, 0, sizeof s);
  SetASecResDefaults(&s);
  s.ElementLength = 1.0;
  s.LengthFactor1 = s.LengthFactor2 = 1.0;
  s.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
  s.ConcreteClass = 8;
  s.BarClass = 7;
  s.TieClass = 7;
  s.Areas.areaBottom = 6.28;
  s.Areas.areaTop = 6.28;
  s.CrackBarDistance = 5;
  return s;
}

// Two load cases for that rectangle: N = -500 kN (compression) with My = 50 kN*m and
// Qz = 10 kN, all of it long-term; N = 200 kN (tension) with My = 20 kN*m and Mz = 10 kN*m,
// half of it long-term.
inline void SetTwoLoadCases(SecResLoadTable* table) {
  SetSecResLoadDefaults(table);
  table->Cases[0] = {-5e5, 5e4, 1e4, 0, 0, 0, 1};
  table->Cases[1] = {2e5, 2e4, 0, 1e4, 0, 0, 0.5};
}
