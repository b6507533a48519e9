// The ranges of the local modes' fields and of their bar diameters.
#include "local/local_problem.h"

#include <cmath>
#include <cstring>

#include "local/local_messages.h"

// Checks values of a record and describes the ones a calculation cannot use as a FieldProblem.
// Both finders share one contract: a usable value returns false and leaves *problem untouched,
// while an unusable one fills it as an error and returns true. Neither finder sets a page itself;
// the page helper builds the problem the common way and then puts the page on it.
FieldProblem MakeLocalPageProblem(ProblemKind kind, int message,
                                  std::initializer_list<ProblemArgument> args, int page,
                                  int field) {
  FieldProblem p = MakeFieldProblem(kind, message, args, field);
  p.page = page;
  return p;
}

bool FindLocalRangeProblem(const void* record, const LocalFieldRange& range,
                           FieldProblem* problem) {
  double v;
  // The record is packed, so the double may lie at an unaligned address; copying its bytes avoids
  // reading it through a double pointer.
  std::memcpy(&v, static_cast<const unsigned char*>(record) + range.offset, sizeof v);
  // Both bounds belong to the range. The finite test also refuses an infinity that an infinite
  // bound would let through.
  bool usable = std::isfinite(v) && v >= range.low && v <= range.high;
  if (usable) return false;
  ProblemArgument low = {range.kind, range.low, nullptr}, high = {range.kind, range.high, nullptr};
  bool unitless = range.kind == kArgNumber || range.kind == kArgFactor;
  if (range.name)
    *problem = MakeFieldProblem(kProblemError, unitless ? kMsgNamedNumberRange : kMsgNamedRange,
                                {ArgName(range.name), low, high}, range.field);
  else if (!std::isfinite(v))
    *problem = MakeFieldProblem(kProblemError, kMsgInvalidValue, {}, range.field);
  else
    *problem = MakeFieldProblem(kProblemError, kMsgOutOfRange, {low, high}, range.field);
  return true;
}

bool FindLocalDiameterProblem(double diameter, BarListVariant variant, int field, int name,
                              FieldProblem* problem) {
  // Every diameter of the assortment that the variant's list may hold, whatever the class.
  char all[kSortarmDiameterCount + 1];
  std::memset(all, '1', kSortarmDiameterCount);
  all[kSortarmDiameterCount] = 0;
  int listed[kSortarmDiameterCount];
  int count = ListAllowedDiameters(all, variant, listed);
  // The comparison is exact, so 12.5 does not pass for 12, and a NaN equals no entry and is
  // reported.
  for (int i = 0; i < count; ++i)
    if (diameter == listed[i]) return false;
  ProblemArgument shown = std::isfinite(diameter) ? ArgNumber(diameter) : ArgLetter("?");
  *problem = MakeFieldProblem(kProblemError, kMsgNotListed,
                              {ArgName(name), shown, {kArgBarSize, double(listed[0]), nullptr},
                               {kArgBarSize, double(listed[count - 1]), nullptr}},
                              field);
  return true;
}
