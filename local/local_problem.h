// What the checks of the local modes report: a problem with its message, its arguments in
// SI units, its page and field, the sink that shows it and answers, and the ranges of fields.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "output/warning_lines.h"
#include "section/bar_lists.h"

// How a problem is shown. An error stops the check; a notice is shown like an error but
// the check goes on; a warning is shown and kept in the warning lines; a question asks the
// user whether the check goes on.
enum LocalProblemKind { kLocalError = 0, kLocalNotice = 1, kLocalWarning = 2, kLocalQuestion = 3 };

// What the user answers to a problem shown: go on, or stop the check (a warning the user
// does not accept, a question answered no).
enum LocalAnswer { kLocalGoOn = 0, kLocalStop = 1 };

// An argument of a problem's message, shown in the user's units. A length, a force, a load
// and an area fill two conversions (the value and the unit's name); a count and a letter one.
enum LocalArgumentKind {
  kLocalLength,  // m
  kLocalForce,   // N
  kLocalLoad,    // N/m2
  kLocalBarSize, // mm
  kLocalCount,
  kLocalLetter,  // a group's letter, "A" or "B"
  kLocalArea,    // m2
  kLocalMoment,  // N m
  kLocalAngle,   // degrees
  kLocalStress,  // MPa as entered
  kLocalFactor,  // a factor without a unit
  kLocalNumber,  // a plain number without unit, such as a ratio in per cent
  kLocalSection, // cm, shown in the section unit
  kLocalName,    // a field's name: the number of its message in value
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
  int page;   // the page of the field, 0 for the first; -1 shows it over the current page
  int field;  // control id of the field, -1 when no field is concerned
};

// Where a check sends what it found, and hears the user's answer.
struct LocalProblemSink {
  void* context;
  LocalAnswer (*report)(void* context, const LocalProblem& problem);
};

// The arguments of the usual kinds.
LocalArgument LocalLength(double metres);
LocalArgument LocalCount(int n);
LocalArgument LocalLetter(const char* letter);
LocalArgument LocalNumber(double value);
LocalArgument LocalName(int message);

// A problem with its message, arguments (the first kLocalMaxArguments are kept) and field.
LocalProblem MakeLocalProblem(LocalProblemKind kind, int message,
                              std::initializer_list<LocalArgument> arguments, int field = -1);

// Sends the problem to the sink (a warning goes into the warning lines too) and returns the
// answer; with no sink the check goes on.
LocalAnswer SayLocalProblem(const LocalProblemSink& out, WarningLines* warnings,
                            const LocalProblem& problem);

// The range a field's value must lie in, in SI units (mm for a bar size), as the validators
// of the local modes list them for their records.
struct LocalFieldRange {
  int field;           // control id
  std::size_t offset;  // of the double in the packed record
  LocalArgumentKind kind;
  double low, high;
  int name;  // the message of the field's name; 0: none
};

// When the record's value at the range's offset is not a number or lies outside the range:
// message 46169 with the field's name and the range (46174 for a number without a unit), or
// without a name message 1 (not a number) and 46163 (the range); false when it is usable.
bool FindLocalRangeProblem(const void* record, const LocalFieldRange& range,
                           LocalProblem* problem);

// When a diameter (mm) is none of those the variant's list may offer, message 46170 with
// the field's name, the diameter and the list's least and largest diameter; false when it
// is one of them. A state file may hold any number in a diameter's place.
bool FindLocalDiameterProblem(double diameter, BarListVariant variant, int field, int name,
                              LocalProblem* problem);

// The message of the problem with its arguments shown in the user's units.
void FormatLocalProblem(const LocalProblem& problem, char* text, std::size_t size);
