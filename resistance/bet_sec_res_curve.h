// The concrete-section mode's interaction curve: the check of the fixed components alone
// and the trace of the plotted pair with the library as its probe.
#pragma once

#include "resistance/bet_sec_res_calc.h"
#include "resistance/curve_trace.h"

// The components of a curve probe of the pair `plane` (0 N-My, 1 N-Mz, 2 N-Qz, 3 N-Qy) at
// (x, y): on the rays the fixed N, My, Qz, Mz, Qy of `state` under the two plotted ones,
// on the axes nothing else; T is always 0.
SecResForces BetSecResProbeForces(const BetSecResState& state, int plane, double x, double y,
                                  bool withFixed);
// The components of the fixed-point check: the plotted pair 0 and the fixed components
// its table names (N-My, N-Mz: Qz, Qy; N-Qz: My, Mz, Qy; N-Qy: My, Qz, Mz).
SecResForces BetSecResFixedPointForces(const BetSecResState& state, int plane);

// Whether a curve can be traced around the fixed components of BetSecRes: none when their
// largest factor is below 1; message 2200 when it is at least 1 or the library could not
// check them (then `libraryMessage` is 8050, else 0). The record keeps LargestFactor and
// CheckId unless 2200 is given; its Factors are those of this check.
FieldProblem CheckBetSecResFixedPoint(int* libraryMessage);

// Traces the curve of BetSecRes's plotted pair into InteractionCurve with one library
// check per probe on records filled once, TraceRunning -1 meanwhile. `poll` (may be null:
// no page, no cancel) is the page's PollCancelBetSecRes.
CurveTraceOutcome BuildBetSecResCurve(CurveCancelPoll poll, void* pollContext,
                                      CurveTraceStats* stats);
