// The plate checks: the input validation, the reinforcement ratios and working depths, the
// strength in bending (strip, contour plate, limited support moments), shear, crack
// formation, crack width and deflection, with their working values.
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

// The strip's support case from its two end states.
int PlateStripCase(const EPlateState& state);
// Counts the edge states 2, 1 and 0; a null output is skipped.
void CountPlateEdgeStates(const EPlateState& state, int* fixed, int* hinged, int* free);
// 1 for steel class 0, 3 for class 6, 2 for the other classes.
int GetSteelGroup(int steelClass);
int GetConcreteGroup(int kind);
// The largest spacing of any bar set: 200 mm below 15 cm, else 1.5 t.
double PlateMaxSpacing(double thicknessCm);
double PlateMinSpacing(double d);
// The design load in N/m2: the rows times their factors, with the self weight.
double CalcPlateDesignLoad(const EPlateState& state);

// 4 when no edge is free, else 3; a free edge's spacing in the work becomes 1 mm so that
// its area per unit width stays defined (the record is never changed).
int PrepareFreeEdges(const EPlateState& state, PlateWork* work);

// The input rules in their order; 1 after the first refusal was reported, 0 when the input
// is accepted. Fills the work's materials, loads and scheme on the way.
int CheckEPlateInput(const EPlateState& state, PlateWork* work, const FieldProblemSink& out);
// The reinforcement ratios and working depths; 1 refused.
int CheckPlateReinforcement(const EPlateState& state, PlateWork* work,
                            const FieldProblemSink& out);

// The checks on a validated record; each writes its results into the work.
void CalcStripStrength(const EPlateState& state, PlateWork* work);
void CalcPlateStrength(const EPlateState& state, PlateWork* work);
void CalcPlateLimitedStrength(const EPlateState& state, PlateWork* work, WarningLines* warnings,
                              const FieldProblemSink& out);
void CalcPlateShear(const EPlateState& state, PlateWork* work);
void CalcPlateCrackLoad(const EPlateState& state, PlateWork* work);
// Crack width in mm of one bar set of a strip.
double CalcStripCrackWidth(const PlateWork& work, int steelClass, double d, double s, double h0,
                           double RsSer, double qcrc, double Es);
void CalcPlateCrackWidth(const EPlateState& state, PlateWork* work);
void CalcPlateDeflection(const EPlateState& state, PlateWork* work);

// The whole calculation: the results, the governing label and value in the record; every
// input field is kept. 1 when the input was refused or a result was no finite number (the
// results are then 0), 0 when the results stand.
int CalcEPlate(EPlateState* state, PlateWork* work, WarningLines* warnings,
               const FieldProblemSink& out);
