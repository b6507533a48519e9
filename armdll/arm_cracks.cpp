#include "armdll/arm_cracks.h"

#include <algorithm>
#include <cmath>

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

void CrackFactorsPlane2(const ArmInput& in, int g, double* factors) {
  if (!in.crackChecks || in.planar || in.geometry.type != 0 || in.groupFlags[g] == 2) return;
  ArmForces full = GetArmForces(in, g, 2), longTerm = GetArmForces(in, g, 3);
  if (full.M2 == 0) return;
  // The rectangle turned a quarter: its width becomes the height, side 1 the bottom face
  // (a positive Mz stretches side 1 as a positive M stretches the bottom).
  static ArmInput turned;
  turned = in;
  if (!BuildArmGeometry(0, in.geometry.h, in.geometry.width, 0, 0, 0, 0, &turned.geometry)) return;
  const double side = std::min(in.axisBottom, in.axisTop);
  turned.axisBottom = in.axisSide1 > 0 ? in.axisSide1 : side;
  turned.axisTop = in.axisSide2 > 0 ? in.axisSide2 : side;
  for (int i = 0; i < in.barCount; ++i) {
    turned.bars[i].x = in.bars[i].y;
    turned.bars[i].y = in.bars[i].x;
  }
  full.M1 = full.M2;
  longTerm.M1 = longTerm.M2;
  // The stretched side holds the corner bars of both faces: the larger diameter.
  const double d = std::max(in.crackBarDiameter[0], in.crackBarDiameter[1]);
  const ArmCrackWidths w =
      NormalCrackWidths(turned, turned.bars, turned.barCount, full, longTerm, d, in.barSurface);
  if (!std::isfinite(w.formation) || !std::isfinite(w.shortTerm) || !std::isfinite(w.longTerm)) return;
  if (in.crackWidth[0] == 0)
    factors[kCheckCrackForm2] = std::max(factors[kCheckCrackForm2], w.formation);
  if (in.crackWidth[0] > 0)
    factors[kCheckCrackShort2] = std::max(factors[kCheckCrackShort2], w.shortTerm / in.crackWidth[0]);
  if (in.crackWidth[1] > 0)
    factors[kCheckCrackLong2] = std::max(factors[kCheckCrackLong2], w.longTerm / in.crackWidth[1]);
}
