// The tear-off input: the ranges of the fields the scheme and the bars use, the ratio of
// "hComp" and the rules of the scheme's geometry and of its bars.
#pragma once

#include "local/elocal3_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The sheet's pages, as problems name them; kELocal3PageInUse: the page the user is on.
enum ELocal3Page : int { kELocal3PageInUse = -1, kELocal3SchemePage = 0, kELocal3BarsPage = 1 };

// The first field whose value the calculation cannot take (every field the scheme and the
// bars use, whatever page was read): message 46169 with the field's name and range when it
// is not a number or lies outside. False when every field is usable.
bool FindELocal3FieldProblem(const ELocal3State& state, FieldProblem* problem);
// The same for the one field of that control id (a page's field as it was read); false when
// it is usable or has no range.
bool FindELocal3RangeProblem(const ELocal3State& state, int field, FieldProblem* problem);

// "hComp": the ratio mu of the longitudinal bars must lie in 0.05 to 3.0 per cent (47103,
// 47104 on the field; 46174 with the field's name and range when it is no number); false
// when it does.
bool FindHCompRatioProblem(double mu, FieldProblem* problem);

// Validates the record and derives h0, x', the bar area and Rs; 0 to go on, 1 after an
// error. x' comes from x, which the calculation sets first.
int CheckELocal3Input(ELocal3State* state, WarningLines* warnings, const FieldProblemSink& out);
