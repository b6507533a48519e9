// The embedded-part calculation: a steel plate cast into concrete and held by welded anchors,
// normal (kind 0), normal and inclined (kind 1) or inclined (kind 2). Nine factors: the
// anchors' cross-sections, the break-out of the concrete, the anchorage lengths and the
// bearing of the end anchorages.
#pragma once

#include "local/zaklad_input.h"

// The anchor shear coefficient of an anchor of area A (m2) and strength Rs (Pa) in the
// work record's concrete.
double GetAnchorLambda(const ZakladWork& work, int concreteKind, int densityGrade, double A,
                       double Rs);
// The bearing capacity of one end anchorage: 5 alpha pi d2 Rb (d in m).
double GetEndAnchorCapacity(const ZakladWork& work, double d, double alpha);

// Results 3, 4 and 5 into `results` (nine factors, aligned).
void CalcZakladBreakout(const ZakladState& state, const ZakladWork& work, double* results);
// Results 6, 7 and 8 from results 0 to 2.
void CalcZakladAnchorage(const ZakladState& state, const ZakladWork& work, double* results);
// The whole calculation into the record's results and governing factor; 1 when refused
// (the results then stay cleared).
int CalcZaklad(ZakladState* state, ZakladWork* work, WarningLines* warnings,
               const FieldProblemSink& out);
