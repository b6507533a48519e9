// The concrete section's input check before a run of checks or a trace: the ranges of the
// record's fields with their page and item, then (in the spatial layout) the scan of the
// load cases. CheckBetSecResInput (bet_sec_res_mode.h) shows what these find.
#pragma once

#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// Pages of the concrete-section sheet.
enum BetSecResPage { kBetSRGenPage = 0, kBetSRBetPage = 1, kBetSRLoadPage = 2, kBetSRResPage = 3 };

// The first field of `state` outside its range: message 1 with its page and item; the
// section's own rules follow separately (CheckSection). False when every field is in range.
bool FindBetSecResFieldProblem(const BetSecResState& state, FieldProblem* problem);
// The range of the field `item` on `page` (as the problem names them) by which that check judges it;
// false for an item without one.
bool FindBetSecResItemRange(int page, int item, SecResRange* range);

// The largest size of a fixed component, N or N*m; beyond it the library's floats overflow.
constexpr double kMaxFixedComponent = 1e15;

// What the scan of the spatial layout's cases found: a case with N = 0 while My and Mz are
// both nonzero ends it (warning 54101, the run goes on); the other cases that are not
// empty are each checked once, and a case the library could not check is counted.
struct BetSecResScan {
  bool warnZeroN;
  int libraryErrors;
};
// Nothing is scanned in the planar layout. The record's results are kept.
BetSecResScan ScanBetSecResCases(const BetSecResState& state, const SecResLoadTable& table);
