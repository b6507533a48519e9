// The load-table run shared by the concrete and the reinforced section.
#include "resistance/sec_res_run.h"

#include <cstring>

// Turns each filled row of the load table into the components of one check, calls the mode's check
// on them and gathers the factors into the results. GetSecResCaseForces decides both what a row
// gives and whether it counts, and RunSecResCases leaves the results of a skipped row at zero. The
// check reaches its own data through `context`.
bool GetSecResCaseForces(const SecResLoad& load, bool rowsOfThree, SecResForces* forces) {
  if (rowsOfThree) {
    *forces = {load.N, load.My, load.Qz, 0, 0, 0};
    return load.N != 0 || load.My != 0 || load.Qz != 0;
  }
  *forces = {load.N, load.My, load.Qz, load.T, load.Mz, load.Qy};
  return load.N != 0 || load.My != 0 || load.Qz != 0 || load.T != 0 || load.Mz != 0 ||
         load.Qy != 0;
}

FieldProblem RunSecResCases(const SecResLoadTable& table, bool rowsOfThree,
                             SecResCaseCheck check, void* context, SecResResults* results) {
  std::memset(results, 0, sizeof *results);
  int filled = 0;
  for (int i = 0; i < kSecResCaseCount; ++i) {
    const SecResLoad& load = table.Cases[i];
    SecResForces forces;
    if (!GetSecResCaseForces(load, rowsOfThree, &forces)) continue;
    ++filled;
    double* factors = results->CaseFactors[i];
    if (!check(context, forces, load.LongShare, factors)) {
      // A failing check may already have written some factors, so they are cleared.
      std::memset(factors, 0, kSecResFactorCount * sizeof *factors);
      results->CaseNotChecked[i] = 1;
      results->CaseLargest[i] = -1.0;
      ++results->NotCheckedCount;
      continue;
    }
    double largest = 0;
    int id = 0;
    for (int k = 0; k < kSecResFactorCount; ++k) {
      // Factors 0.2, 0, 0, 0.5 raise `largest` to 0.2, then 0.5, and `id` ends at
      // kSecResFirstCheckId + 3.
      if (factors[k] > largest) {
        largest = factors[k];
        id = kSecResFirstCheckId + k;
      }
      if (factors[k] > results->CheckLargest[k]) results->CheckLargest[k] = factors[k];
    }
    results->CaseLargest[i] = largest;
    results->CaseCheckId[i] = id;
    if (largest > results->OverallLargest) {
      results->OverallLargest = largest;
      results->OverallCheckId = id;
    }
  }
  if (filled == 0) return SecResStop(kMsgNoLoadCase);
  if (results->NotCheckedCount > 0) return SecResStop(kMsgLibraryError);
  return kSecResNoProblem;
}
