// The punching-shear input: the ranges of the page's fields and the working values a valid
// record gives, with the warnings on its load, plate and bars.
#pragma once

#include "local/elocal2_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The first field whose value the calculation cannot take: message 1 when it is not a
// number, message 46163 with the field's range when it lies outside. False when every field
// is usable: the rule the page reads by, and the guard of a record restored from a file.
bool FindELocal2FieldProblem(const ELocal2State& state, FieldProblem* problem);

// The quantities the calculation derives from the record (SI units), kept in the record's
// working block after every calculation for the report and the state file.
struct ELocal2Working {
  double aUsed, bUsed, AUsed, BUsed;
  double h0;
  double cA, cB;          // from the load area to the pyramid base's edge, along A and B
  double ratioA, ratioB;  // h0/cA, h0/cB
  double Fn;              // net punching force, N
  double Rbt;             // Pa
  double alpha;           // concrete-kind factor
  double barArea;         // m2
  double Rsw;             // Pa, after the cap
  int rowsAInside, rowsBInside;
  int barsBCounted, barsACounted;
};

// Validates the record and derives the working values into `working`; 0 to go on, 1 after
// an error. The record is only read.
int CheckELocal2Input(const ELocal2State& state, ELocal2Working* working, WarningLines* warnings,
                      const FieldProblemSink& out);
