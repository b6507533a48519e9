// A column record the column calculation tests start from: a 3 m rectangular column
// 40 x 40 cm of heavy concrete, one permanent load case, one part with 4 bars of 20 mm.
#pragma once

#include <cstring>

#include "column/column_state.h"

inline BarSet FourCornerBars(double d) {
  BarSet bars;
  std::memset(&bars, 0, sizeof bars);
  bars.dBottom = bars.dTop = d;
  bars.nBottom = bars.nTop = 2;
  bars.useTransverse = 1;
  bars.dTrans1 = bars.dTrans2 = 8;
  bars.sTrans1 = bars.sTrans2 = 20;
  bars.legsTrans1 = bars.legsTrans2 = 2;
  return bars;
}

inline void MakeTestColumn(ColumnState* s) {
  std::memset(s, 0, sizeof *s);
  SetEColumnDefaults(s);
  s->Height = 3.0;
  s->PartCount = 1;
  s->PartLengths[0] = 3.0;
  s->LengthFactor1 = s->LengthFactor2 = 1.0;
  s->ResultSet1 = s->ResultSet2 = 1;
  s->Section.type = kSectionRect;
  s->Section.b = s->Section.h = 40;
  s->Section.a = s->Section.a2 = 4;
  s->Concrete.density = 2400;
  s->LoadCount = 1;
  s->Loads[0].Kind = 0;
  s->Loads[0].SelfWeight = 1;
  s->Loads[0].N = -500e3;
  s->Loads[0].My2 = 60e3;
  s->Loads[0].My1 = 30e3;
  s->Loads[0].LongShare = 1;
  for (BarSet& bars : s->PartBars) bars = FourCornerBars(20);
}
