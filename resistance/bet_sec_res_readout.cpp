// The read-out check of the concrete section's result window.
#include "resistance/bet_sec_res_readout.h"

#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_curve.h"

namespace {

BetSecResCall ReadoutCall;
bool ReadoutCallReady = false;

}  // namespace

void ForgetBetSecResReadoutCall() { ReadoutCallReady = false; }

bool CheckBetSecResPair(double x, double y, double* largest, int* checkId) {
  if (!ReadoutCallReady) {
    RefreshBetSecResSettings();
    PrepareBetSecResCall(BetSecRes, &ReadoutCall);
    ReadoutCallReady = true;
  }
  int plane = GetBetSecResPlane(BetSecRes);
  if (plane < 0 || plane > 3) plane = 0;
  const SecResForces f = BetSecResProbeForces(BetSecRes, plane, x, y, true);
  const double factor = CheckBetSecResLoad(ReadoutCall, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy);
  *largest = BetSecRes.LargestFactor;
  *checkId = BetSecRes.CheckId;
  return factor >= 0;
}
