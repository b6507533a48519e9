// The ranges of the local modes' fields and of their bar diameters, found as field problems.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "output/field_problem.h"
#include "section/bar_lists.h"

// The range a field's value must lie in, in SI units (mm for a bar size), as the validators
// of the local modes list them for their records.
struct LocalFieldRange {
  int field;           // control id
  std::size_t offset;  // of the double in the packed record
  ProblemArgumentKind kind;
  double low, high;
  int name;  // the message of the field's name; 0: none
};

// A problem of a sheet of several pages: MakeFieldProblem's, with the index of the page that
// holds the field.
FieldProblem MakeLocalPageProblem(ProblemKind kind, int message,
                                  std::initializer_list<ProblemArgument> args, int page,
                                  int field = -1);

// When the record's value at the range's offset is not a number or lies outside the range:
// message 46169 with the field's name and the range (46174 for a number without a unit), or
// without a name message 1 (not a number) and 46163 (the range); false when it is usable.
bool FindLocalRangeProblem(const void* record, const LocalFieldRange& range,
                           FieldProblem* problem);

// When a diameter (mm) is none of those the variant's list may offer, message 46170 with
// the field's name, the diameter and the list's least and largest diameter; false when it
// is one of them. A state file may hold any number in a diameter's place.
bool FindLocalDiameterProblem(double diameter, BarListVariant variant, int field, int name,
                              FieldProblem* problem);
