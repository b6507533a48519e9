#include "armdll/arm_cracks.h"

#include <algorithm>

#include "armdll/arm_checks.h"
#include "armdll/arm_curvature.h"

void CrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g, double* factors) {
  if (!in.crackChecks || in.geometry.type == 4 || in.groupFlags[g] == 2) return;
  const ArmForces full = GetArmForces(in, g, 2), longTerm = GetArmForces(in, g, 3);
  if (full.M1 == 0) return;
  const double d = in.crackBarDiameter[full.M1 > 0 ? 0 : 1];
  const ArmCrackWidths w = NormalCrackWidths(in, bars, count, full, longTerm, d, in.barSurface);
  if (in.crackWidth[0] == 0)
    factors[kCheckCrackForm1] = std::max(factors[kCheckCrackForm1], w.formation);
  if (in.crackWidth[0] > 0)
    factors[kCheckCrackShort1] = std::max(factors[kCheckCrackShort1], w.shortTerm / in.crackWidth[0]);
  if (in.crackWidth[1] > 0)
    factors[kCheckCrackLong1] = std::max(factors[kCheckCrackLong1], w.longTerm / in.crackWidth[1]);
}
