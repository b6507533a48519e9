// The punching-shear check of a plate under a load on a rectangular area, with or without
// transverse reinforcement in rows around it.
#pragma once

#include "local/elocal2_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The first field whose value the calculation cannot take: message 1 when it is not a
// number, message 46163 with the field's range when it lies outside. False when every field
// is usable: the rule the page reads by, and the guard of a record restored from a file.
bool FindELocal2FieldProblem(const ELocal2State& state, FieldProblem* problem);

// Validates the record and derives the working values; 0 to go on, 1 after an error.
int CheckELocal2Input(ELocal2State* state, WarningLines* warnings, const FieldProblemSink& out);

// The check and the factors of punching of the concrete alone (slot 3) and with transverse
// bars (slot 4), with the governing one; 1 when the check refused (an input error, or a
// capacity or factor that is not a finite positive number).
int CalcELocal2(ELocal2State* state, WarningLines* warnings, const FieldProblemSink& out);
