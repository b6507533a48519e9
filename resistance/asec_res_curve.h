// The reinforced-section mode's interaction curve: the components of its probes for its
// seven diagram codes, the check of the fixed components alone, the trace with the library
// as its probe, and the check of the pair under the mouse of its result window.
#pragma once

#include "resistance/asec_res_calc.h"
#include "resistance/curve_trace.h"

// The components of a probe of diagram `code` (0 N-My and 1 N-Qz of a planar section; 2
// N-My, 3 N-Mz, 4 My-Mz, 5 N-Qz, 6 N-Qy) at (x, y): on the rays and in the fixed-point
// check the fixed components of `state` that the pair does not plot (T among them), on the
// axes nothing else.
SecResForces ASecResProbeForces(const ASecResState& state, int code, double x, double y,
                                bool withFixed);

// Whether a curve can be traced around the fixed components of ASecRes: none when their
// largest factor is below 1; message 2200 when it is at least 1 or the library could not
// check them (then `libraryMessage` is 8050, else 0).
FieldProblem CheckASecResFixedPoint(bool detailed, int* libraryMessage);

// Traces the curve of ASecRes's diagram into InteractionCurve, TraceRunning -1 meanwhile.
// `poll` (may be null: no page, no cancel) is the page's poll.
CurveTraceOutcome BuildASecResCurve(bool detailed, CurveCancelPoll poll, void* pollContext,
                                    CurveTraceStats* stats);

// The read-out of the result window: ASecRes under the pair (x, y) of its diagram with the
// fixed components; false when the library could not check it.
bool CheckASecResPair(double x, double y, double* largest, int* checkId);
// The record or the input may have changed: the next read-out fills its records anew.
void ForgetASecResReadoutCall(bool detailed);
