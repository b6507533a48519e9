// The short-cantilever check of a console projecting from a column face under a vertical
// force: the inclined compressed strip, the main (top) bars and the bearing under the load,
// in the plain calculation or the welded variant with a support moment.
#pragma once

#include "local/eshort_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The first field whose value the calculation cannot take: message 1 when it is not a
// number or (M excepted) not above 0, 46163 with the field's range when it lies outside,
// 48336 for a diameter the assortment did not offer. Only the fields the kind, variant and
// switches use are looked at. False when every field is usable.
bool FindEShortFieldProblem(const EShortState& state, LocalProblem* problem);

// The fields' ranges, then the fourteen ordered rules of the console; stores h0. A question
// answered "stop" refuses as an error does. 0 to go on, 1 when refused.
int CheckEShortInput(EShortState* state, WarningLines* warnings, const LocalProblemSink& out);

// The check, the three factors and the governing one; 1 when refused. A refused check
// leaves the results as they were; a strength or factor refused after it leaves them cleared.
int CalcEShort(EShortState* state, WarningLines* warnings, const LocalProblemSink& out);
