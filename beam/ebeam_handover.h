// The beam checking mode's hand-over to the deflection mode: the whole record with its load
// cases combined into one, each case's loads taken with the case's factor.
#pragma once

#include "beam/beam_state.h"

// Said when the combined case would hold too many loads; nothing is handed over.
constexpr int kMsgEBeamHandOverTooManyLoads = 12105;

enum EBeamHandOverStatus {
  kEBeamHandOverDone,
  kEBeamHandOverTooManyLoads,  // the combined case would hold more loads than a case can
};

// `target` becomes `checking` with one load case: every load of every case whose factor
// (factors[case], caseCount of them) is not 0, in case order, its value times the factor;
// the kind and long-term share of case 0. The self weight acts when the sum over the cases
// taken that have it of factor times the case's own self-weight factor (0 reads as 1) is
// not 0, with that sum as its factor. With too many loads `target` is left untouched.
EBeamHandOverStatus BuildEBeamDeflectionRecord(const BeamState& checking, const double* factors,
                                               BeamState* target);
