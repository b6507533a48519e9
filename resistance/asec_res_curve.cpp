// The reinforced section's curve: its probes through the library and its fixed-point check.
#include "resistance/asec_res_curve.h"

namespace {

// What the tracer hands back to each probe: the library records are prepared once per curve, and
// only the forces differ between probes.
struct ProbeContext {
  SecResCall call;
  int code;
};

// Sets the two plotted components of diagram `code`.
void SetPlotted(int code, double x, double y, SecResForces* f) {
  switch (code) {
    case 1: case 5: f->N = x; f->Qz = y; break;
    case 3: f->N = x; f->Mz = y; break;
    case 4: f->My = x; f->Mz = y; break;
    case 6: f->N = x; f->Qy = y; break;
    default: f->N = x; f->My = y; break;
  }
}

// Also overwrites ASecRes's largest factor and check id, as every CheckASecResLoad does. A
// negative result means the library failed.
double ProbeASecRes(void* context, double x, double y, bool withFixed) {
  const ProbeContext& p = *static_cast<ProbeContext*>(context);
  const SecResForces f = ASecResProbeForces(ASecRes, p.code, x, y, withFixed);
  return CheckASecResLoad(p.call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
}

// A code outside 0 to 6 falls back to 0, the planar N-My diagram.
int CodeOf(const ASecResState& state) {
  const int code = GetASecResDiagram(state);
  return code >= 0 && code <= 6 ? code : 0;
}

// Records kept between read-outs, so that following the mouse does not prepare them each time.
// They are valid only while ReadoutCallReady is true.
SecResCall ReadoutCall;
bool ReadoutCallReady = false;
bool ReadoutDetailed = false;

}  // namespace

// For code 2 with a fixed My of 5 and Mz of 10, the pair replaces N and My while Mz stays 10. For
// code 0 that Mz is dropped.
SecResForces ASecResProbeForces(const ASecResState& s, int code, double x, double y,
                                bool withFixed) {
  SecResForces f{0, 0, 0, 0, 0, 0};
  if (withFixed) f = {s.FixedN, s.FixedMy, s.FixedQz, s.FixedT, s.FixedMz, s.FixedQy};
  // A planar section that is no ring takes N, My and Qz only.
  if (code <= 1) f.T = f.Mz = f.Qy = 0;
  // The plotted components: 0 until the probe sets them.
  SetPlotted(code, 0, 0, &f);
  SetPlotted(code, x, y, &f);
  return f;
}

FieldProblem CheckASecResFixedPoint(bool detailed, int* libraryMessage) {
  *libraryMessage = 0;
  // The check below overwrites these two results of the last run; they are put back only when the
  // fixed point lies inside.
  const double largest = ASecRes.LargestFactor;
  const int32_t checkId = ASecRes.CheckId;
  RefreshASecResSettings();
  SecResCall call;
  PrepareASecResCall(ASecRes, detailed, &call);
  const SecResForces f = ASecResProbeForces(ASecRes, CodeOf(ASecRes), 0, 0, true);
  const double factor = CheckASecResLoad(call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
  if (factor < 0) *libraryMessage = kMsgLibraryError;
  // A factor of exactly 1 is refused too: the point is then already on the limit and the curve has
  // no inside around it.
  if (factor >= 1.0 || factor < 0) return SecResStop(kMsgFixedPointOutside);
  ASecRes.LargestFactor = largest;
  ASecRes.CheckId = checkId;
  return kSecResNoProblem;
}

CurveTraceOutcome BuildASecResCurve(bool detailed, CurveCancelPoll poll, void* pollContext,
                                    CurveTraceStats* stats) {
  RefreshASecResSettings();
  ProbeContext context;
  PrepareASecResCall(ASecRes, detailed, &context.call);
  context.code = CodeOf(ASecRes);
  // The setup holds a pointer to the local context, which must live until the trace returns.
  const CurveTraceSetup setup{ProbeASecRes, &context, poll, pollContext, kReinforcedMarchSteps};
  TraceRunning = -1;
  const CurveTraceOutcome outcome = TraceInteractionCurve(setup, stats);
  TraceRunning = 0;
  return outcome;
}

void ForgetASecResReadoutCall(bool detailed) {
  ReadoutCallReady = false;
  ReadoutDetailed = detailed;
}

// The fixed components and the diagram are read from ASecRes on every call, but section, materials
// and bars come from the kept records until ForgetASecResReadoutCall is called.
bool CheckASecResPair(double x, double y, double* largest, int* checkId) {
  if (!ReadoutCallReady) {
    RefreshASecResSettings();
    PrepareASecResCall(ASecRes, ReadoutDetailed, &ReadoutCall);
    ReadoutCallReady = true;
  }
  const SecResForces f = ASecResProbeForces(ASecRes, CodeOf(ASecRes), x, y, true);
  const double factor = CheckASecResLoad(ReadoutCall, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
  *largest = ASecRes.LargestFactor;
  *checkId = ASecRes.CheckId;
  // Both outputs are written even when this is false, so the caller must test the result first.
  return factor >= 0;
}
