// The embedded-part input: the ranges of the fields the kind and the switches use, the work
// record derived from a valid record and the detailing rules of the anchors.
#pragma once

#include "local/local_problem.h"
#include "local/zaklad_state.h"
#include "output/warning_lines.h"

// The quantities derived from the record for one calculation (SI units, diameters in m).
struct ZakladWork {
  int noPlatePressure, skipAnchorage;
  double cX, cY, cZ;  // 1e30 where not given
  int cXGiven, cYGiven, cZGiven;
  double Rb, Rbt;     // Pa
  int na, nb, nt1, nc, nd, nt2;
  double Ax, Ay, Bx, By, Axn, Ayn, Bxn, Byn;  // a spacing of a single row is 0
  double Lx, Ly;      // plate extents
  int end1, end2;
  double d1, d2, A1, A2;  // m, m2
  double Ry058;       // 0.58 Ry
  double Rs1, Rs2, Rs2058;
  int g1, g2;         // class groups 1..3
  double gamma, La, Lan;
  double Nan, F;      // the anchor force and the force the anchorage step reads
};

constexpr double kZakladNotGiven = 1e30;

// The first field whose value the calculation cannot take: message 1 when it is not a
// number, 46163 with the range when it lies outside, 15033 for a diameter the assortment
// did not offer. Only the fields the kind and the switches use are looked at. False when
// every field is usable. Problems of the second page carry page 1.
bool FindZakladFieldProblem(const ZakladState& state, FieldProblem* problem);

// Fills the work record; 1 after refusing a missing basic value.
int PrepareZakladWork(const ZakladState& state, ZakladWork* work, const FieldProblemSink& out);
// The fields' ranges, the preparation and the detailing rules of the kind; 1 when refused.
int CheckZakladInput(const ZakladState& state, ZakladWork* work, WarningLines* warnings,
                     const FieldProblemSink& out);
