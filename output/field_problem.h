// What a validator or a check reports: a problem with its message, its arguments in SI units,
// its page and field, and the sink that shows it and hears the user's answer. Every mode's
// validators and checks speak it; the pages show it (output/field_problem_box.h).
#pragma once

#include <cstddef>
#include <initializer_list>

#include "output/warning_lines.h"

// How a problem is shown. An error stops the check; a notice is shown like an error but
// the check goes on; a warning is shown and kept in the warning lines; a question asks the
// user whether the check goes on.
enum ProblemKind { kProblemError = 0, kProblemNotice = 1, kProblemWarning = 2, kProblemQuestion = 3 };

// What the user answers to a problem shown: go on, or stop the check (a warning the user
// does not accept, a question answered no).
enum ProblemAnswer { kProblemGoOn = 0, kProblemStop = 1 };

// An argument of a problem's message, shown in the user's units. A length, a force, a load
// and an area fill two conversions (the value and the unit's name); a count and a letter one.
enum ProblemArgumentKind {
  kArgLength,  // m
  kArgForce,   // N
  kArgLoad,    // N/m2
  kArgBarSize, // mm
  kArgCount,
  kArgLetter,  // a group's letter, "A" or "B"
  kArgArea,    // m2
  kArgMoment,  // N m
  kArgAngle,   // degrees
  kArgStress,  // MPa as entered
  kArgFactor,  // a factor without a unit
  kArgNumber,  // a plain number without unit, such as a ratio in per cent
  kArgSection, // cm, shown in the section unit
  kArgName,    // a field's name: the number of its message in value
};

struct ProblemArgument {
  ProblemArgumentKind kind;
  double value;        // the number, in SI units (mm for a bar size)
  const char* letter;  // kArgLetter only
};

constexpr int kMaxProblemArguments = 4;

// What a validator or a check found: the message, its arguments, the page and the field.
struct FieldProblem {
  ProblemKind kind;
  int message;  // 1: the field holds no usable number
  int argumentCount;
  ProblemArgument arguments[kMaxProblemArguments];
  int page;   // the page of the field, 0 for the first; -1 shows it over the current page
  int field;  // control id of the field, -1 when no field is concerned
};

// Where a check sends what it found, and hears the user's answer.
struct FieldProblemSink {
  void* context;
  ProblemAnswer (*report)(void* context, const FieldProblem& problem);
};

// The arguments of the usual kinds.
ProblemArgument ArgLength(double metres);
ProblemArgument ArgCount(int n);
ProblemArgument ArgLetter(const char* letter);
ProblemArgument ArgNumber(double value);
ProblemArgument ArgName(int message);

// A problem with its message, arguments (the first kMaxProblemArguments are kept) and field.
FieldProblem MakeFieldProblem(ProblemKind kind, int message,
                              std::initializer_list<ProblemArgument> arguments, int field = -1);

// Sends the problem to the sink (a warning goes into the warning lines too) and returns the
// answer; with no sink the check goes on.
ProblemAnswer SayFieldProblem(const FieldProblemSink& out, WarningLines* warnings,
                            const FieldProblem& problem);

// The message of the problem with its arguments shown in the user's units.
void FormatFieldProblem(const FieldProblem& problem, char* text, std::size_t size);
