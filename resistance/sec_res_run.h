// The load-table run of both section modes: every non-empty case of the load table checked
// once, the factors of each case and their maxima kept in SecResResults.
#pragma once

#include "resistance/sec_res_problem.h"
#include "resistance/sec_res_records.h"

// The six components of one check, in the order of the checks: N, My, Qz, T, Mz, Qy.
struct SecResForces {
  double N, My, Qz, T, Mz, Qy;
};

// One check of the mode's section under `forces` with the case's long-term share: the 45
// factors into `factors`; false when the library could not check the section.
using SecResCaseCheck = bool (*)(void* context, const SecResForces& forces, double longShare,
                                 double* factors);

// The forces a case of the table gives a check. Rows of three (a planar section that is no
// ring) take N, My and Qz only, and a case without them is empty; otherwise a case is
// empty when all six are 0.
bool GetSecResCaseForces(const SecResLoad& load, bool rowsOfThree, SecResForces* forces);

// Checks every case that is not empty and fills `results` whole: per case its factors, the
// largest of them and its check (strictly greater replaces, from 0, so ties keep the lower
// index and the earlier case), then the maxima over the cases. A case the library could
// not check is marked in CaseNotChecked, its CaseLargest -1, and counts in no maximum.
// Returns message 8050 (no page, no field) when any case was not checked, 47315 when no
// case of the table is filled in (nothing was checked).
FieldProblem RunSecResCases(const SecResLoadTable& table, bool rowsOfThree,
                             SecResCaseCheck check, void* context, SecResResults* results);
