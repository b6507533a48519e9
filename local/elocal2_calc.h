// The punching-shear check of a plate under a load on a rectangular area, with or without
// transverse reinforcement in rows around it.
#pragma once

#include <cstddef>

#include "local/elocal2_state.h"
#include "output/warning_lines.h"

// How a problem is shown. An error stops the check; a notice is shown like an error but
// the check goes on; a warning is shown and kept in the warning lines.
enum LocalProblemKind { kLocalError = 0, kLocalNotice = 1, kLocalWarning = 2 };

// An argument of a problem's message, shown in the user's units. A length, a force and a
// load fill two conversions (the value and the unit's name); a count and a letter one.
enum LocalArgumentKind {
  kLocalLength,  // m
  kLocalForce,   // N
  kLocalLoad,    // N/m2
  kLocalBarSize, // mm
  kLocalCount,
  kLocalLetter,  // a group's letter, "A" or "B"
};

struct LocalArgument {
  LocalArgumentKind kind;
  double value;        // the number, in SI units (mm for a bar size)
  const char* letter;  // kLocalLetter only
};

constexpr int kLocalMaxArguments = 4;

// What a validator or a check found: the message, its arguments, the page and the field.
struct LocalProblem {
  LocalProblemKind kind;
  int message;  // 1: the field holds no usable number
  int argumentCount;
  LocalArgument arguments[kLocalMaxArguments];
  int page;   // the page of the field, 0 for the first
  int field;  // control id of the field, -1 when no field is concerned
};

// Where a check sends what it found.
struct LocalProblemSink {
  void* context;
  void (*report)(void* context, const LocalProblem& problem);
};

// The message of the problem with its arguments shown in the user's units.
void FormatLocalProblem(const LocalProblem& problem, char* text, std::size_t size);

// The first field whose value the calculation cannot take: message 1 when it is not a
// number, message 46163 with the field's range when it lies outside. False when every field
// is usable: the rule the page reads by, and the guard of a record restored from a file.
bool FindELocal2FieldProblem(const ELocal2State& state, LocalProblem* problem);

// Validates the record and derives the working values; 0 to go on, 1 after an error.
int CheckELocal2Input(ELocal2State* state, WarningLines* warnings, const LocalProblemSink& out);

// The check and the factors of punching of the concrete alone (slot 3) and with transverse
// bars (slot 4), with the governing one; 1 when the check refused (an input error, or a
// capacity or factor that is not a finite positive number).
int CalcELocal2(ELocal2State* state, WarningLines* warnings, const LocalProblemSink& out);
