// The axes of the plotted pairs: one table of the five pairs, reached from each mode's code.
#include "resistance/sec_res_axes.h"

#include <cstdio>

#include "frame/units.h"
#include "output/report_context.h"
#include "resistance/sec_res_records.h"

namespace {

// One plotted pair. Names, quantity types and unit factors are all derived from the same row, so
// they cannot disagree; a flag that is true makes its axis a moment, false a force.
struct PairAxes {
  const char* xName;
  const char* yName;
  bool xMoment, yMoment;
};

const PairAxes kNMy = {"N", "My", false, true};
const PairAxes kNMz = {"N", "Mz", false, true};
const PairAxes kNQz = {"N", "Qz", false, false};
const PairAxes kNQy = {"N", "Qy", false, false};
const PairAxes kMyMz = {"My", "Mz", true, true};

// The index is the plane code, so the order of the table is fixed by GetBetSecResPlane. Null for a
// code outside 0..3.
const PairAxes* ConcretePair(int plane) {
  static const PairAxes* const pairs[4] = {&kNMy, &kNMz, &kNQz, &kNQy};
  return plane >= 0 && plane < 4 ? pairs[plane] : nullptr;
}

// Codes 0 and 1 are the planar diagrams, 2 to 6 the spatial ones, which is why N-My and N-Qz
// appear twice. Code 4, for example, gives My-Mz. Null for a code outside 0..6.
const PairAxes* ReinforcedPair(int code) {
  static const PairAxes* const pairs[7] = {&kNMy, &kNQz, &kNMy, &kNMz, &kMyMz, &kNQz, &kNQy};
  return code >= 0 && code < 7 ? pairs[code] : nullptr;
}

// `size` holds for each of the two buffers; a longer name is cut to fit and still terminated.
void Names(const PairAxes* p, char* x, char* y, std::size_t size) {
  if (!p) return;
  std::snprintf(x, size, "%s", p->xName);
  std::snprintf(y, size, "%s", p->yName);
}

void Units(const PairAxes* p, int* x, int* y) {
  if (!p) return;
  *x = p->xMoment ? QuantityMoment : QuantityForce;
  *y = p->yMoment ? QuantityMoment : QuantityForce;
}

// With a force factor of 1000, an N of 5000 is plotted as 5.
void Factors(const UnitSettingsRecord& units, const PairAxes* p, double* x, double* y) {
  if (!p) return;
  *x = p->xMoment ? units.moment.factor : units.force.factor;
  *y = p->yMoment ? units.moment.factor : units.force.factor;
}

}  // namespace

// The pair is looked up from the global record at each call, so names, types and factors belong
// together only if the record does not change between the calls.
void GetBetSecResAxisNames(char* xName, char* yName, std::size_t size) {
  Names(ConcretePair(GetBetSecResPlane(BetSecRes)), xName, yName, size);
}
void GetBetSecResAxisUnits(int* xType, int* yType) {
  Units(ConcretePair(GetBetSecResPlane(BetSecRes)), xType, yType);
}
// The units come from the caller's context, not from the global settings.
void GetBetSecResAxisFactors(const ReportContext& context, double* xFactor, double* yFactor) {
  Factors(context.units, ConcretePair(GetBetSecResPlane(BetSecRes)), xFactor, yFactor);
}
void GetASecResAxisNames(char* xName, char* yName, std::size_t size) {
  Names(ReinforcedPair(GetASecResDiagram(ASecRes)), xName, yName, size);
}
void GetASecResAxisUnits(int* xType, int* yType) {
  Units(ReinforcedPair(GetASecResDiagram(ASecRes)), xType, yType);
}
void GetASecResAxisFactors(const ReportContext& context, double* xFactor, double* yFactor) {
  Factors(context.units, ReinforcedPair(GetASecResDiagram(ASecRes)), xFactor, yFactor);
}
