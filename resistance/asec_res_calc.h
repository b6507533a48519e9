// The reinforced-section mode's check of its section under one set of forces through the
// reinforcement library, and its run over the load table. The bars are given either as
// areas (the simple input) or bar by bar (the detailed input, GENERAL "Rebar").
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "resistance/sec_res_call.h"
#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// The steel class names of BarClass and TieClass, 0 to 8.
const char* ASecResSteelName(int32_t steelClass);

// The crack page's third choice as the page, the library and the report read it: under
// SNiP (`codeFlag` 1) its list has three entries, so a stored 3 is the last of them, 2.
int32_t ASecResCrackChoice3(const ASecResState& state, int codeFlag);

// The allowed crack widths that the first crack choice gives for the longitudinal steel;
// the user's choice (2) with the classes A5 and A6 keeps what was typed.
void SetASecResCrackWidths(ASecResState* state);

// CodeFlag and ASecResMaxPercent from the configuration, as a run of checks starts.
void RefreshASecResSettings();

// The records of `state` for the library (after RefreshASecResSettings): the common ones,
// the steel, the axis distances, the crack block of a planar section and the present bars;
// `detailed` is the detailed bar input. Bars always go along as Rebar.
void PrepareASecResCall(const ASecResState& state, bool detailed, SecResCall* call);

// Sets d9Char+75, d9Char+0 and ArmPar+424 from the settings and ASecRes, and calls MainArm
// with ASecRes's user value when its flag is set, else 0.0.
void CallMainArmASecRes(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                        float* forces, int16_t* groupFlags, int16_t* error, BarSet* rebar);

// Checks the section of ASecRes under the six components (N, My, Qz, T, Mz, Qy; N, N*m)
// with the call's share: the largest of the 45 factors, its check and all of them into
// ASecRes. -1.0 when the library refused the section or gave a factor that is no number;
// ASecRes then keeps its results.
double CheckASecResLoad(const SecResCall& call, double N, double My, double Qz, double T,
                        double Mz, double Qy);

// The run over SecResLoads for ASecRes into SecResResult; ASecRes is left as before.
// Message 8050 once when the library could not check a case.
FieldProblem CalcASecResAll(bool detailed);
