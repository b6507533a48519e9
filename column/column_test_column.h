// A column record the column calculation tests start from: a 3 m rectangular column
// 40 x 40 cm of heavy concrete, one permanent load case, one part with 4 bars of 20 mm.
#pragma once

#include <cstring>

#include "column/column_forces.h"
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

// A spatial rectangle 40 x 60 cm, 4 m high in five segments, bent in both planes: the column
// reinforcement's results under Wine and its Calculate in the Wine benchmark.
inline void MakeFiveSegmentColumn(ColumnState* s) {
  MakeTestColumn(s);
  s->Planar = 0;
  s->Concrete.concreteClass = 8;
  s->Concrete.crackCheck = 0;
  s->Steel.longClass = s->Steel.transClass = 7;
  s->Section.h = 60;
  s->Height = 4.0;
  s->PartCount = 5;
  for (int k = 0; k < 5; ++k) s->PartLengths[k] = 0.8;
  ColumnLoad& load = s->Loads[0];
  load.SelfWeight = 0;
  load.N = -900e3;
  load.My1 = 120e3;
  load.My2 = 200e3;
  load.Mz1 = 60e3;
  load.Mz2 = 90e3;
  load.LongShare = 0.8;
  DeriveColumnLoadShears(&load, s->Height, true);
}
