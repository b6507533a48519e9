// The interaction curve of a section in the plane of two force components: the closed line
// on which the largest check factor is 1, traced over a probe function. Four rays along the
// axes fix the scale of the two components; then every ray of the curve's point count,
// spread evenly over the turn, is marched outward from the origin in steps of an eighth of
// the radius reached and bisected to its first factor of 1. Both section modes trace
// through it; only their probes and step limits differ.
#pragma once

#include <cstddef>

#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// The largest factor of the section at (x, y) of the plotted pair: with the other
// components 0 on the axes (`withFixed` false), at their fixed values on the rays. A
// negative result: the library could not check the section.
using CurveProbe = double (*)(void* context, double x, double y, bool withFixed);

// Called once per ray with the progress in percent (ray x 100 / rays); 1 when the user
// cancelled the trace. The Resistance pages poll their message queue for Escape here.
using CurveCancelPoll = int (*)(void* context, int percent);

// The reach of a ray in units of twice the axis's crossing.
constexpr int kConcreteMarchSteps = 200;      // t up to 4
constexpr int kReinforcedMarchSteps = 20000;  // t up to 400

struct CurveTraceSetup {
  CurveProbe probe;
  void* probeContext;
  CurveCancelPoll poll;  // null: a trace without a page, which cannot be cancelled
  void* pollContext;
  int marchSteps;
};

enum CurveTraceOutcome {
  kCurveTraced,
  kCurveCancelled,
  kCurveLibraryError,  // a probe the library could not check
  kCurveNoMemory,      // no curve buffer or no working copy
};

struct CurveTraceStats {
  long probes;
  long axisProbes;
  double axisExtents[4];  // +x, +y, -x, -y
};

// The largest radius of the axis stage, N or N*m: a factor of 0 grows the radius 1e10
// times a step, and the probes must stay within what the library's floats hold.
constexpr double kMaxAxisRadius = 1e15;

// Traces into `points` (`count` of them, zeroed first). On a cancel or a library error the
// points are left all zero. `stats` may be null.
CurveTraceOutcome TraceCurvePoints(const CurveTraceSetup& setup, CurvePoint* points,
                                   std::size_t count, CurveTraceStats* stats);

// Traces InteractionCurve on a working copy: the curve is cleared at once and gets the
// traced points at the end, or stays cleared when the trace was cancelled, failed or had
// no memory for its working copy.
CurveTraceOutcome TraceInteractionCurve(const CurveTraceSetup& setup, CurveTraceStats* stats);

// What the page shows after a trace: 8050 after a library error, 36 without memory.
FieldProblem CurveTraceProblem(CurveTraceOutcome outcome);
