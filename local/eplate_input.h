// The plate input: the ranges of the fields, the bar sets, the loads and the concrete of a
// strip or a contour plate, and the rules of their layout, with the working values they fill.
#pragma once

#include "local/eplate_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// Material values of one bar set or edge, MPa and mm2/mm.
struct PlateBars {
  int steelClass;
  double d, s;
  double area;  // per unit width, mm2/mm
  double Rs, RsSer, Es;  // Rs and Rs,ser already times gamma_s where the text says so
};

// The working values of one calculation, in mm, MPa and N/mm2; overwritten by every
// calculation and valid only after a complete one.
struct PlateWork {
  int scheme;       // contour plate: 0 four hinged edges, 1 three hinged and one free, 2 fixed
  int supportCase;  // strip: 1 both ends fixed, 2 fixed and hinged, 3 a cantilever
  int freeCount, hingedCount, fixedCount;
  int concreteGroup;  // 1..4, by the concrete kind
  double t, Lx, Ly, a, aTop;
  double q, ql, qs;   // design, sustained and total service load
  double wLim;        // mm
  double Rb, RbSer, RbD, Rbt, RbtD, RbtSer, Eb;
  double muMax;
  PlateBars Fx, Fy, edges[kPlateEdgeCount];
  // Contour plate: the shorter span L1 and the set along it (1), lambda = L2 / L1.
  double L1, L2, lambda;
  bool set1IsX;
  double h0, h0_1, h0_2, h0Top;
  double qu;                   // load capacity of the strength check
  double M1, M2, Me[kPlateEdgeCount];
  double Mcrc;                 // cracking moment per unit width
  double qcrc1, qcrc2, qcrc3;  // crack-formation loads of the contour plate
  double results[kPlateResultCount];
};

// The range problem of the one field of that control id (a page's field as it was read):
// 46169 or 46174 with the field's name and range; false when it is usable or has no range.
bool FindEPlateRangeProblem(const EPlateState& state, int field, FieldProblem* problem);
// The same for a load row: its value (N/m2) and its load factor; false when both are usable.
bool FindPlateLoadRowProblem(double load, double factor, FieldProblem* problem);

// The input rules in their order; 1 after the first refusal was reported, 0 when the input
// is accepted. Fills the work's materials, loads and scheme on the way.
int CheckEPlateInput(const EPlateState& state, PlateWork* work, const FieldProblemSink& out);
