// The short-cantilever input: the ranges of the fields the kind, the variant and the switches
// use, the working factor and the ordered rules of the console's geometry.
#pragma once

#include "local/eshort_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The first field whose value the calculation cannot take: message 46169 with the field's
// name and range when it is not a number or lies outside, 48336 for a diameter the
// assortment did not offer, 46170 for one that no list offers. Only the fields the kind, variant and
// switches use are looked at. False when every field is usable.
bool FindEShortFieldProblem(const EShortState& state, FieldProblem* problem);
// The working factor of the concrete page: 0.5 to 1.5, else message 46174 with its name and
// range on the concrete page's field; false when it is usable.
bool FindEShortFactorProblem(double factor, FieldProblem* problem);

// The fields' ranges, then the fourteen ordered rules of the console; stores h0. A question
// answered "stop" refuses as an error does. 0 to go on, 1 when refused.
int CheckEShortInput(EShortState* state, WarningLines* warnings, const FieldProblemSink& out);
