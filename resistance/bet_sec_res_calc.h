// The concrete-section mode's check of its section under one set of forces through the
// reinforcement library, and its run over the load table.
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "resistance/sec_res_call.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"
#include "resistance/sec_res_run.h"

using BetSecResCall = SecResCall;

// CodeFlag and BetSecResMaxPercent from the configuration, as a run of checks starts.
void RefreshBetSecResSettings();

// The records of `state` for the library (after RefreshBetSecResSettings): the class number
// read from its message, the kind code, the effective lengths, the section.
void PrepareBetSecResCall(const BetSecResState& state, BetSecResCall* call);

// Sets d9Char+75, d9Char+0, ArmPar+424 and ArmPar+432 from the settings and BetSecRes, and
// calls MainArm with the double argument 0.0.
void CallMainArmBetSecRes(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                          float* forces, int16_t* groupFlags, int16_t* error, BarSet* rebar);

// Checks the section of BetSecRes under the six components (N, My, Qz, T, Mz, Qy; N, N*m)
// with the call's share: the largest of the 45 factors, its check and all of them into
// BetSecRes. -1.0 when the library refused the section or gave a factor that is no number;
// BetSecRes then keeps its results.
double CheckBetSecResLoad(const BetSecResCall& call, double N, double My, double Qz, double T,
                          double Mz, double Qy);

// The run over SecResLoads for BetSecRes into SecResResult; BetSecRes is left as before.
// Message 8050 once when the library could not check a case.
FieldProblem CalcBetSecResAll();
