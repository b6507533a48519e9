// The plate cases that the plate's tests start from.
#pragma once

#include <cstring>

#include "local/eplate_state.h"

// A strip 12 cm thick spanning 3 m, fixed at both ends, heavy concrete B15, A-III bars of
// 10 mm at 150 mm at the bottom and over the supports, covers 1.5 cm, 5 kPa permanent load
// with the factor 1.2.
inline EPlateState StripCase() {
  EPlateState s;
  std::memset(&s, 0, sizeof s);
  SetEPlateDefaults(&s);
  s.type = kPlateStrip;
  s.t = 12;
  s.Lx = 1;
  s.Ly = 3;
  s.topCover = s.bottomCover = 1.5;
  s.fLim = 1.5;
  s.classIndex = 1;  // B15
  s.density = 2400;
  s.Fx = {2, 10, 150};  // A-III
  s.Fy = {2, 10, 150};
  for (PlateEdge& e : s.edges) e = {kEdgeFixed, 0, 2, 10, 150, 0};
  s.loadCount = 1;
  s.loadKind[0] = 0;
  s.load[0] = 5000;
  s.loadFactor[0] = 1.2;
  return s;
}

// A square plate 4 x 4 m, 15 cm thick, fixed on its four edges, 8 kPa, otherwise as the
// strip.
inline EPlateState SquareCase() {
  EPlateState s = StripCase();
  s.type = kPlateContour;
  s.t = 15;
  s.Lx = s.Ly = 4;
  s.load[0] = 8000;
  return s;
}
