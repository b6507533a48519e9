#include "armdll/arm_inclined_cracks.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_cracks.h"
#include "armdll/arm_shear.h"

namespace {

// Steel labels of smooth bars and of periodic-profile wire (indices of FindSteelClass).
constexpr int kSmoothBars = 0;   // "A1"
constexpr int kProfiledWire = 6; // "BP1"

}  // namespace

ArmInclinedCrackWidths InclinedCrackWidths(const ArmInput& in, const ArmBar* bars, int count,
                                           const ArmForces& full, const ArmForces& longTerm) {
  ArmInclinedCrackWidths w{0, 0};
  const ArmMaterials& m = in.materials;
  const double dw = in.transBarDiameter;  // mm
  const double Asw = in.transArea[0], s = in.transSpacing[0];
  ShearPlane p;
  if (full.Q1 == 0 || !(dw > 0) || !(Asw > 0) || !(s > 0) || !(m.EsW > 0) || !(m.Eb > 0) ||
      !(m.RbtSer > 0) || !GetShearPlane(in, full, 0, &p))
    return w;
  if (!(InclinedCrackRatio(in, bars, count, full) > 1)) return w;
  // SNiP 4.17, formula (153): acrc = phi_l 0.6 sigma_sw dw eta / (Es dw / h0 + 0.15 Eb
  // (1 + 2 alpha mu_w)); dw in mm over h0 in cm.
  const double alpha = m.EsW / m.Eb;
  const double muW = Asw / (p.b * s);
  const double denominator = m.EsW * dw / (10.0 * p.h0) + 0.15 * m.Eb * (1 + 2 * alpha * muW);
  const double eta = m.transSteelClass == kSmoothBars ? 1.3
                     : m.transSteelClass == kProfiledWire ? 1.2 : 1.0;
  // Formula (154): sigma_sw = (Q - Qb1) s / (Asw h0) <= Rs,ser, Qb1 that of formula (84)
  // with Rbt,ser and 0.8: 0.8 phi_b4 (1 + phi_n) Rbt,ser b h0^2 / c, taken at the worst
  // projection, the code's bound 0.8 phi_b3 (1 + phi_n) Rbt,ser b h0, as the shear check
  // takes the worst c for a shear force constant along the section.
  const double phiB3 = GetSnipShearFactors(m.concreteKind).phiB3;
  auto width = [&](const ArmForces& f, double Q, double phiL) {
    const double Qb1 =
        0.8 * phiB3 * SnipShearMultiplier(p, f.N, false, m.RbtSer) * m.RbtSer * p.b * p.h0;
    if (!(Q > Qb1)) return 0.0;
    double sigma = (Q - Qb1) * s / (Asw * p.h0);
    if (m.RsSerW > 0) sigma = std::min(sigma, m.RsSerW);
    return phiL * 0.6 * sigma * dw * eta / denominator;
  };
  // The long-term part of the same sense, at most the whole; the width of not long-lasting
  // opening adds the short-term increment (phi_l 1) to the long-lasting one. phi_l of the
  // long-lasting action 1.5 (heavy concrete of natural moisture; the kinds are not told apart,
  // as for normal cracks).
  const double Q = std::fabs(full.Q1);
  const double Ql = std::min(Q, std::max(0.0, full.Q1 > 0 ? longTerm.Q1 : -longTerm.Q1));
  w.longTerm = width(longTerm, Ql, 1.5);
  w.shortTerm = width(full, Q, 1.0) - width(longTerm, Ql, 1.0) + w.longTerm;
  return w;
}

void InclinedCrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g,
                          double* factors) {
  if (in.code != kCodeSnip || !in.crackChecks || in.geometry.type == kSectionRing ||
      in.materials.plainConcrete || in.groupFlags[g] == kSpecialCombination ||
      !(in.crackWidth[0] > 0 || in.crackWidth[1] > 0))
    return;
  const ArmInclinedCrackWidths w =
      InclinedCrackWidths(in, bars, count, GetArmForces(in, g, 2), GetArmForces(in, g, 3));
  if (in.crackWidth[0] > 0)
    factors[kCheckCrackInclinedShort] =
        std::max(factors[kCheckCrackInclinedShort], w.shortTerm / in.crackWidth[0]);
  if (in.crackWidth[1] > 0)
    factors[kCheckCrackInclinedLong] =
        std::max(factors[kCheckCrackInclinedLong], w.longTerm / in.crackWidth[1]);
}
