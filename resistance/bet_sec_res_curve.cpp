// The concrete section's curve: its probes through the library and its fixed-point check.
#include "resistance/bet_sec_res_curve.h"

namespace {

struct ProbeContext {
  BetSecResCall call;
  int plane;
};

// Sets the two components of the pair `plane`.
void SetPlotted(int plane, double x, double y, SecResForces* f) {
  f->N = x;
  switch (plane) {
    case 1: f->Mz = y; break;
    case 2: f->Qz = y; break;
    case 3: f->Qy = y; break;
    default: f->My = y; break;
  }
}

double ProbeBetSecRes(void* context, double x, double y, bool withFixed) {
  const ProbeContext& p = *static_cast<ProbeContext*>(context);
  const SecResForces f = BetSecResProbeForces(BetSecRes, p.plane, x, y, withFixed);
  return CheckBetSecResLoad(p.call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
}

int PlaneOf(const BetSecResState& state) {
  const int plane = GetBetSecResPlane(state);
  return plane >= 0 && plane <= 3 ? plane : 0;
}

}  // namespace

SecResForces BetSecResProbeForces(const BetSecResState& s, int plane, double x, double y,
                                  bool withFixed) {
  SecResForces f{0, 0, 0, 0, 0, 0};
  if (withFixed) f = {s.FixedN, s.FixedMy, s.FixedQz, 0, s.FixedMz, s.FixedQy};
  SetPlotted(plane, x, y, &f);
  return f;
}

SecResForces BetSecResFixedPointForces(const BetSecResState& s, int plane) {
  SecResForces f{0, 0, 0, 0, 0, 0};
  switch (plane) {
    case 2: f.My = s.FixedMy; f.Mz = s.FixedMz; f.Qy = s.FixedQy; break;
    case 3: f.My = s.FixedMy; f.Qz = s.FixedQz; f.Mz = s.FixedMz; break;
    default: f.Qz = s.FixedQz; f.Qy = s.FixedQy; break;
  }
  return f;
}

FieldProblem CheckBetSecResFixedPoint(int* libraryMessage) {
  *libraryMessage = 0;
  const double largest = BetSecRes.LargestFactor;
  const int32_t checkId = BetSecRes.CheckId;
  RefreshBetSecResSettings();
  BetSecResCall call;
  PrepareBetSecResCall(BetSecRes, &call);
  const SecResForces f = BetSecResFixedPointForces(BetSecRes, PlaneOf(BetSecRes));
  const double factor = CheckBetSecResLoad(call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
  if (factor < 0) *libraryMessage = kMsgLibraryError;
  if (factor >= 1.0 || factor < 0) return SecResStop(kMsgFixedPointOutside);
  BetSecRes.LargestFactor = largest;
  BetSecRes.CheckId = checkId;
  return kSecResNoProblem;
}

CurveTraceOutcome BuildBetSecResCurve(CurveCancelPoll poll, void* pollContext,
                                      CurveTraceStats* stats) {
  RefreshBetSecResSettings();
  ProbeContext context;
  PrepareBetSecResCall(BetSecRes, &context.call);
  context.plane = PlaneOf(BetSecRes);
  const CurveTraceSetup setup{ProbeBetSecRes, &context, poll, pollContext, kConcreteMarchSteps};
  TraceRunning = -1;
  const CurveTraceOutcome outcome = TraceInteractionCurve(setup, stats);
  TraceRunning = 0;
  return outcome;
}
