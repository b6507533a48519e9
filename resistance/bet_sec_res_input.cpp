// The ranges of the concrete section's fields and the scan of its load cases.
#include "resistance/bet_sec_res_input.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "resistance/bet_sec_res_calc.h"
#include "resistance/resistance_ids.h"

namespace {

struct FieldRange {
  std::size_t offset;  // of the field: the record is packed, its doubles are copied
  double low, high;
  bool lowIncluded;
  int page, item;
};

// In the order the user meets them: the concrete page's factors first (as the pages' own
// rules have always been reported), then the general page's fields, then the fixed values.
const FieldRange kRanges[] = {
    {offsetof(BetSecResState, ConcreteSafetyFactor), 0, 10, false, kBetSRBetPage, IDC_BETSR_FACTOR2},
    {offsetof(BetSecResState, ConcreteWorkFactor), 0, 10, false, kBetSRBetPage, IDC_BETSR_FACTOR1},
    {offsetof(BetSecResState, ConcreteHardeningFactor), 0, 2, true, kBetSRBetPage, IDC_BETSR_FACTOR3},
    {offsetof(BetSecResState, Eccentricity1), 0, 1e4, true, kBetSRGenPage, IDC_BETSR_ECC1},
    {offsetof(BetSecResState, Eccentricity2), 0, 1e4, true, kBetSRGenPage, IDC_BETSR_ECC2},
    {offsetof(BetSecResState, ElementLength), 0, 1000, false, kBetSRGenPage, IDC_BETSR_LENGTH},
    {offsetof(BetSecResState, LengthFactor1), 0, 10, false, kBetSRGenPage, IDC_BETSR_LFACTOR1},
    {offsetof(BetSecResState, LengthFactor2), 0, 10, false, kBetSRGenPage, IDC_BETSR_LFACTOR2},
    {offsetof(BetSecResState, NormDivisor), 0, 10, false, kBetSRGenPage, IDC_BETSR_DIVISOR},
    {offsetof(BetSecResState, LongShare), 0, 1, true, kBetSRGenPage, IDC_BETSR_SHARE},
    {offsetof(BetSecResState, FixedN), -kMaxFixedComponent, kMaxFixedComponent, true, kBetSRResPage, IDC_RES_FIXED_N},
    {offsetof(BetSecResState, FixedMy), -kMaxFixedComponent, kMaxFixedComponent, true, kBetSRResPage, IDC_RES_FIXED_MY},
    {offsetof(BetSecResState, FixedQz), -kMaxFixedComponent, kMaxFixedComponent, true, kBetSRResPage, IDC_RES_FIXED_QZ},
    {offsetof(BetSecResState, FixedMz), -kMaxFixedComponent, kMaxFixedComponent, true, kBetSRResPage, IDC_RES_FIXED_MZ},
    {offsetof(BetSecResState, FixedQy), -kMaxFixedComponent, kMaxFixedComponent, true, kBetSRResPage, IDC_RES_FIXED_QY},
};

bool InRange(double v, const FieldRange& r) {
  // A value that is no number fails both comparisons.
  return (r.lowIncluded ? v >= r.low : v > r.low) && v <= r.high;
}

}  // namespace

bool FindBetSecResFieldProblem(const BetSecResState& s, FieldProblem* problem) {
  for (const FieldRange& r : kRanges) {
    double v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&s) + r.offset, sizeof v);
    if (!InRange(v, r)) {
      *problem = SecResStop(1, r.page, r.item);
      return true;
    }
  }
  return false;
}

bool FindBetSecResItemRange(int page, int item, SecResRange* range) {
  for (const FieldRange& r : kRanges)
    if (r.page == page && r.item == item) {
      *range = {r.low, r.high, r.lowIncluded};
      return true;
    }
  return false;
}

BetSecResScan ScanBetSecResCases(const BetSecResState& s, const SecResLoadTable& table) {
  BetSecResScan scan{false, 0};
  if (SecResRowsOfThree(s.Planar, s.Section)) return scan;
  RefreshBetSecResSettings();
  const BetSecResState saved = BetSecRes;
  BetSecResCall call;
  PrepareBetSecResCall(s, &call);
  for (const SecResLoad& c : table.Cases) {
    if (c.N == 0 && c.My == 0 && c.Qz == 0 && c.Mz == 0 && c.Qy == 0 && c.T == 0) continue;
    if (c.N == 0 && c.My != 0 && c.Mz != 0) {
      scan.warnZeroN = true;
      break;
    }
    if (CheckBetSecResLoad(call, c.N, c.My, c.Qz, c.T, c.Mz, c.Qy) < 0) ++scan.libraryErrors;
  }
  BetSecRes = saved;
  return scan;
}
