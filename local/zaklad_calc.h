// The embedded-part calculation: a steel plate cast into concrete and held by welded anchors,
// normal (kind 0), normal and inclined (kind 1) or inclined (kind 2). Nine factors: the
// anchors' cross-sections, the break-out of the concrete, the anchorage lengths and the
// bearing of the end anchorages.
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

// The anchor shear coefficient of an anchor of area A (m2) and strength Rs (Pa) in the
// work record's concrete.
double GetAnchorLambda(const ZakladWork& work, int concreteKind, int densityGrade, double A,
                       double Rs);
// The bearing capacity of one end anchorage: 5 alpha pi d2 Rb (d in m).
double GetEndAnchorCapacity(const ZakladWork& work, double d, double alpha);

// Fills the work record; 1 after refusing a missing basic value.
int PrepareZakladWork(const ZakladState& state, ZakladWork* work, const FieldProblemSink& out);
// The fields' ranges, the preparation and the detailing rules of the kind; 1 when refused.
int CheckZakladInput(const ZakladState& state, ZakladWork* work, WarningLines* warnings,
                     const FieldProblemSink& out);
// Results 3, 4 and 5 into `results` (nine factors, aligned).
void CalcZakladBreakout(const ZakladState& state, const ZakladWork& work, double* results);
// Results 6, 7 and 8 from results 0 to 2.
void CalcZakladAnchorage(const ZakladState& state, const ZakladWork& work, double* results);
// The whole calculation into the record's results and governing factor; 1 when refused
// (the results then stay cleared).
int CalcZaklad(ZakladState* state, ZakladWork* work, WarningLines* warnings,
               const FieldProblemSink& out);
