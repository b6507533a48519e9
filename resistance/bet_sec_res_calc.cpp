// The concrete-section mode's single check and its load-table run.
#include "resistance/bet_sec_res_calc.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/config.h"
#include "frame/messages.h"
#include "section/section_arm.h"

namespace {

// One case of the load-table run; `context` is the run's BetSecResCall.
bool CheckCase(void* context, const SecResForces& f, double longShare, double* factors) {
  BetSecResCall call = *static_cast<const BetSecResCall*>(context);
  call.longShare = longShare;
  BetSecRes.LongShare = longShare;
  if (CheckBetSecResLoad(call, f.N, f.My, f.Qz, f.T, f.Mz, f.Qy) < 0) return false;
  std::memcpy(factors, reinterpret_cast<const unsigned char*>(&BetSecRes) +
                           offsetof(BetSecResState, Factors),
              kSecResFactorCount * sizeof(double));
  return true;
}

}  // namespace

void RefreshBetSecResSettings() {
  CodeFlag = static_cast<int16_t>(GetCodeFlag());
  BetSecResMaxPercent = GetMaxPercent();
}

void PrepareBetSecResCall(const BetSecResState& s, BetSecResCall* call) {
  PrepareSecResCommon(s, call);
  call->cracks.crackMode = s.Planar == 1 ? 1 : 0;
}

void CallMainArmBetSecRes(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                          float* forces, int16_t* groupFlags, int16_t* error, BarSet* rebar) {
  chars->maxPercent = static_cast<float>(BetSecResMaxPercent);
  chars->rowKind = SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section) ? 1 : 2;
  arm->codeFlag = CodeFlag;
  arm->sectionModeFlag = BetSecRes.ArmParFlag == 1 ? 1 : 0;
  double user = 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
}

double CheckBetSecResLoad(const BetSecResCall& call, double N, double My, double Qz, double T,
                          double Mz, double Qy) {
  ArmPar arm = call.arm;
  d9Char chars = call.chars;
  d10Tr cracks = call.cracks;
  d11PA present = call.present;
  float forces[24];
  int16_t flag = 1;
  int16_t error = 0;
  if (!PackSecResForces(call, {N, My, Qz, T, Mz, Qy}, forces)) return -1.0;
  CallMainArmBetSecRes(&arm, &chars, &cracks, &present, forces, &flag, &error, nullptr);
  if (error != 0) return -1.0;
  double factors[kSecResFactorCount];
  double largest = 0;
  int32_t id = 0;
  if (!ScanSecResFactors(arm, factors, &largest, &id)) return -1.0;
  BetSecRes.CheckId = id;
  BetSecRes.LargestFactor = largest;
  std::memcpy(reinterpret_cast<unsigned char*>(&BetSecRes) + offsetof(BetSecResState, Factors),
              factors, sizeof factors);
  return largest;
}

FieldProblem CalcBetSecResAll() {
  const double share = BetSecRes.LongShare;
  RefreshBetSecResSettings();
  const BetSecResState saved = BetSecRes;
  BetSecResCall call;
  PrepareBetSecResCall(BetSecRes, &call);
  const FieldProblem problem =
      RunSecResCases(SecResLoads, call.rowsOfThree, CheckCase, &call, &SecResResult);
  BetSecRes = saved;
  BetSecRes.LongShare = share;
  return problem;
}
