#include "armdll/arm_cracks.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_curvature.h"
#include "armdll/arm_strength.h"
#include "section/material_tables.h"

namespace {

// Raises the factors of one plane's normal cracks: formation where cracks are not allowed,
// else the widths against the allowed ones. Widths that are no numbers raise nothing.
void RaiseNormalCrackFactors(const ArmInput& in, const ArmCrackWidths& w, int formation,
                             int shortTerm, int longTerm, double* factors) {
  if (!std::isfinite(w.formation) || !std::isfinite(w.shortTerm) || !std::isfinite(w.longTerm)) return;
  if (in.crackWidth[0] == 0) factors[formation] = std::max(factors[formation], w.formation);
  if (in.crackWidth[0] > 0)
    factors[shortTerm] = std::max(factors[shortTerm], w.shortTerm / in.crackWidth[0]);
  if (in.crackWidth[1] > 0)
    factors[longTerm] = std::max(factors[longTerm], w.longTerm / in.crackWidth[1]);
}

}  // namespace

void CrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g, double* factors) {
  if (!in.crackChecks || in.geometry.type == kSectionRing ||
      in.groupFlags[g] == kSpecialCombination)
    return;
  const ArmForces full = GetArmForces(in, g, 2), longTerm = GetArmForces(in, g, 3);
  // A tension without moment stretches both faces: each is checked with its own bars.
  if (full.M1 == 0 && !(full.N > 0)) return;
  for (const bool positive : {true, false}) {
    if (full.M1 != 0 && positive != (full.M1 > 0)) continue;
    const double d = in.crackBarDiameter[positive ? 0 : 1];
    const ArmCrackWidths w =
        NormalCrackWidths(in, bars, count, full, longTerm, d, in.barSurface, positive);
    RaiseNormalCrackFactors(in, w, kCheckCrackForm1, kCheckCrackShort1, kCheckCrackLong1, factors);
  }
}

void CrackFactorsPlane2(const ArmInput& in, const ArmBar* bars, int count, int g,
                        double* factors) {
  if (!in.crackChecks || in.planar || in.geometry.type != kSectionRect ||
      in.groupFlags[g] == kSpecialCombination)
    return;
  if (count < 0 || count > kMaxArmBars) return;
  ArmForces full = GetArmForces(in, g, 2), longTerm = GetArmForces(in, g, 3);
  if (full.M2 == 0) return;
  // The rectangle turned a quarter: its width becomes the height, side 1 the bottom face
  // (a positive Mz stretches side 1 as a positive M stretches the bottom).
  ArmInput turned = in;
  if (!BuildArmGeometry(0, in.geometry.h, in.geometry.width, 0, 0, 0, 0, &turned.geometry)) return;
  const double side = std::min(in.axisBottom, in.axisTop);
  turned.axisBottom = in.axisSide1 > 0 ? in.axisSide1 : side;
  turned.axisTop = in.axisSide2 > 0 ? in.axisSide2 : side;
  turned.barCount = count;
  for (int i = 0; i < count; ++i) {
    turned.bars[i] = bars[i];
    turned.bars[i].x = bars[i].y;
    turned.bars[i].y = bars[i].x;
  }
  full.M1 = full.M2;
  longTerm.M1 = longTerm.M2;
  // The stretched side holds the corner bars of both faces: the larger diameter.
  const double d = std::max(in.crackBarDiameter[0], in.crackBarDiameter[1]);
  const ArmCrackWidths w =
      NormalCrackWidths(turned, turned.bars, turned.barCount, full, longTerm, d, in.barSurface,
                        full.M1 > 0);
  RaiseNormalCrackFactors(in, w, kCheckCrackForm2, kCheckCrackShort2, kCheckCrackLong2, factors);
}

double InclinedCrackRatio(const ArmInput& in, const ArmBar* bars, int count,
                          const ArmForces& f) {
  const ArmGeometry& geo = in.geometry;
  const ArmMaterials& m = in.materials;
  if (geo.type == kSectionRing || f.Q1 == 0 || !(m.Eb > 0) || !(m.RbSer > 0) || !(m.RbtSer > 0))
    return 0;
  // Uncracked transformed section: area, centroid, second moment, and the first moment of
  // the part below the centroid, where the shear stress is greatest.
  const double alpha = m.Es / m.Eb;
  double area = geo.area, moment = geo.area * geo.yc;
  for (int i = 0; i < count; ++i) {
    area += alpha * bars[i].area;
    moment += alpha * bars[i].area * bars[i].y;
  }
  if (!(area > 0)) return 0;
  const double y = moment / area;
  double I = 0, S = 0, width = 0;
  for (int i = 0; i < geo.rectCount; ++i) {
    const ArmRect& r = geo.rects[i];
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    I += w * h * h * h / 12 + w * h * std::pow(0.5 * (r.y0 + r.y1) - y, 2);
    const double top = std::min(r.y1, y);
    if (top > r.y0) S += w * (top - r.y0) * (y - 0.5 * (r.y0 + top));
    if (r.y0 <= y && y <= r.y1) width += w;
  }
  for (int i = 0; i < count; ++i) {
    I += alpha * bars[i].area * (bars[i].y - y) * (bars[i].y - y);
    if (bars[i].y < y) S += alpha * bars[i].area * (y - bars[i].y);
  }
  if (!(I > 0) || !(width > 0)) return 0;
  const double tau = std::fabs(f.Q1) * S / (I * width);
  // Principal stresses at the centroid, compression of N positive (sigma_y 0).
  const double sigma = -f.N / area;
  const double radius = std::sqrt(0.25 * sigma * sigma + tau * tau);
  const double tension = radius - 0.5 * sigma, compression = radius + 0.5 * sigma;
  // gamma_b4 = (1 - sigma_mc / Rb,ser) / (0.2 + alpha B) <= 1, alpha B at least 0.3.
  const double a = m.concreteKind == kConcreteHeavy ? 0.01 : 0.02;
  const double gammaB4 =
      std::min(1.0, (1 - compression / m.RbSer) / (0.2 + std::max(0.3, a * m.classValue)));
  // sigma_mt <= gamma_b4 Rbt,ser; principal compression up to Rb,ser leaves no resistance.
  if (!(gammaB4 > 0)) return kFactorCap;
  return std::min(tension / (gammaB4 * m.RbtSer), kFactorCap);
}

void InclinedCrackFormation(const ArmInput& in, const ArmBar* bars, int count, int g,
                            double* factors) {
  // SNiP 4.11 only; checked where cracks are not allowed, as the normal ones (k 20).
  if (in.code != kCodeSnip || !in.crackChecks || in.crackWidth[0] > 0 ||
      in.groupFlags[g] == kSpecialCombination)
    return;
  const double ratio = InclinedCrackRatio(in, bars, count, GetArmForces(in, g, 2));
  factors[kCheckCrackFormInclined] = std::max(factors[kCheckCrackFormInclined], ratio);
}
