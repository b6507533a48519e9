// The cases that the local modes' tests, benchmarks and fuzz seeds start from.
#pragma once

#include <cstring>

#include "local/elocal2_state.h"
#include "local/elocal3_state.h"
#include "local/eplate_state.h"
#include "local/eshort_state.h"
#include "local/zaklad_state.h"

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

// A welded short cantilever 0.6 m deep, 0.4 m wide, under 200 kN and 10 kN*m.
inline EShortState WeldedConsole() {
  EShortState s;
  std::memset(&s, 0, sizeof s);
  s.kind = 1;
  s.variant = 1;
  s.h = 0.6;
  s.h1 = 0.3;
  s.c = 0.03;
  s.class1 = s.class2 = 2;
  s.d1 = 16;
  s.d2 = 12;
  s.nmIndex = 2;
  s.naIndex = 1;
  s.b = 0.4;
  s.bs = 0.3;
  s.a = 0.05;
  s.l = 0.3;
  s.L1 = 0.25;
  s.C1 = 0.1;
  s.C2 = 0.2;
  s.Hw = 0.5;
  s.aw = 0.05;
  s.lw = 0.1;
  s.kf = 6;
  s.Rwf = 180;
  s.M = 10e3;
  s.Q = 200e3;
  s.concrete.classIndex = 6;
  s.gammaB2 = 1;
  return s;
}

// An embedded part with two groups of anchors under a shear and a tension.
inline ZakladState TwoGroupPart() {
  ZakladState s;
  std::memset(&s, 0, sizeof s);
  s.kind = 1;
  s.concreteClass = 6;
  s.class1 = 2;
  s.d1 = 16;
  s.d2 = 12;
  s.Ry = 3e8;
  s.t = 0.012;
  s.La = 0.3;
  s.Lan = 0.3;
  s.gamma = 30;
  s.Bx = s.By = s.Bxn = s.Byn = 0.05;
  s.nbIndex = 1;
  s.Ax = 0.2;
  s.Qx = 20e3;
  s.N = 10e3;
  s.cXGiven = 1;
  s.cX = 0.2;
  return s;
}

// 500 kN on a column 0.4 x 0.4 m through a slab 6 x 6 m, 0.25 m deep, of B15, with four rows
// of six bars of 8 mm A-I at 60 mm round it (used when the case switches its bars on).
inline ELocal2State PunchingSlabCase() {
  ELocal2State s;
  std::memset(&s, 0, sizeof s);
  s.P = 500e3;
  s.a = s.b = 0.4;
  s.A = s.B = 6.0;
  s.depth = 0.25;
  s.depthKind = 0;
  s.concrete.classIndex = 6;  // B15
  s.barClass = 0;             // A-I
  s.barDiameter = 8;
  s.a1 = s.b1 = 0.05;
  s.a2 = s.b2 = 0.06;
  s.sA = s.sB = 0.06;
  s.rowsAIndex = s.rowsBIndex = 1;  // 4 rows
  s.barsAIndex = s.barsBIndex = 4;  // 6 bars
  return s;
}

// A secondary beam 0.4 m high hung at a depth of 0.6 m on a main beam by two stirrups of
// 8 mm A-I at 50 mm, P = 100 kN.
inline ELocal3State TearOffCase() {
  ELocal3State s;
  std::memset(&s, 0, sizeof s);
  SetELocal3Defaults(&s);
  s.scheme = 0;
  s.kind = 0;
  s.P = 100e3;
  s.depth = 0.6;
  s.Hn = 0.4;
  s.B = 0.2;
  s.barClass = 0;
  s.diameter = 8;
  s.countIndex = 1;
  s.a = 0.05;
  s.b = 0.05;
  return s;
}

// A short cantilever 0.6 m high, 0.4 m wide, of B15 under Q = 200 kN, bars of 16 mm A-III
// under a cover of 3 cm.
inline EShortState ShortCantileverCase() {
  EShortState s;
  std::memset(&s, 0, sizeof s);
  s.kind = 1;
  s.h = 0.6;
  s.h1 = 0.3;
  s.c = 0.03;
  s.class1 = 2;
  s.d1 = 16;
  s.nmIndex = 2;
  s.b = 0.4;
  s.bs = 0.3;
  s.a = 0.05;
  s.l = 0.2;
  s.L1 = 0.25;
  s.C1 = s.C2 = 0.1;
  s.Q = 200e3;
  s.concrete.classIndex = 6;
  s.gammaB2 = 1;
  s.kf = 6;
  s.Rwf = 180;
  return s;
}

// An embedded part of four anchors of 16 mm A-III, 0.4 m long, in B15 under Q = 40 kN and
// N = 20 kN.
inline ZakladState EmbeddedPartCase() {
  ZakladState s;
  std::memset(&s, 0, sizeof s);
  s.concreteClass = 6;  // B15: Rb 8.5 MPa, Rbt 0.75 MPa
  s.class1 = 2;         // A-III: Rs 365 MPa above 8 mm, group 3
  s.class2 = 0;
  s.d1 = 16;
  s.d2 = 12;
  s.Ry = 3e8;
  s.t = 0.012;
  s.La = 0.4;
  s.naIndex = s.nbIndex = 1;
  s.Ax = s.Ay = 0.2;
  s.Bx = s.By = 0.05;
  s.Qx = 40e3;
  s.N = 20e3;
  return s;
}
