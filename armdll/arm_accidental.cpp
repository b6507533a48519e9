#include "armdll/arm_accidental.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_strength.h"
#include "section/material_tables.h"

namespace {

// SNiP 2.03.01-84*, tables 26 and 27: rows Nl/N 0, 0.5, 1; columns l0/h 6, 8, ... 20.
constexpr double kPhiB[3][8] = {{0.93, 0.92, 0.91, 0.90, 0.89, 0.88, 0.86, 0.84},
                                {0.92, 0.91, 0.90, 0.89, 0.86, 0.82, 0.77, 0.71},
                                {0.92, 0.91, 0.89, 0.86, 0.81, 0.74, 0.63, 0.55}};
// phi_sb with the intermediate bars below a third of As,tot ...
constexpr double kPhiSbFew[3][8] = {{0.93, 0.92, 0.91, 0.90, 0.89, 0.88, 0.86, 0.83},
                                    {0.92, 0.92, 0.91, 0.90, 0.87, 0.84, 0.80, 0.73},
                                    {0.92, 0.91, 0.90, 0.88, 0.86, 0.83, 0.77, 0.68}};
// ... and with a third or more.
constexpr double kPhiSbMany[3][8] = {{0.92, 0.92, 0.91, 0.89, 0.87, 0.84, 0.80, 0.75},
                                     {0.92, 0.91, 0.90, 0.87, 0.83, 0.79, 0.72, 0.65},
                                     {0.92, 0.91, 0.89, 0.86, 0.80, 0.74, 0.66, 0.58}};

// Linear in l0/h (6 ... 20) and in Nl/N (0 ... 1) between the table's entries.
double FromTable(const double (&t)[3][8], double slenderness, double longShare) {
  const double u = (std::min(std::max(slenderness, 6.0), 20.0) - 6.0) / 2.0;
  const int j = std::min(static_cast<int>(u), 6);
  const double fu = u - j;
  const double v = std::min(std::max(longShare, 0.0), 1.0) * 2.0;
  const int i = std::min(static_cast<int>(v), 1);
  const double fv = v - i;
  const double lower = t[i][j] + (t[i][j + 1] - t[i][j]) * fu;
  const double upper = t[i + 1][j] + (t[i + 1][j + 1] - t[i + 1][j]) * fu;
  return lower + (upper - lower) * fv;
}

// SP 52-101-2003, table 6.2 (long-term load) at l0/h 6, 10, 15, 20.
double SpPhiLong(double slenderness) {
  constexpr double kL[4] = {6, 10, 15, 20};
  constexpr double kPhi[4] = {0.92, 0.90, 0.83, 0.76};
  const double s = std::min(std::max(slenderness, 6.0), 20.0);
  int j = 0;
  while (j < 2 && s > kL[j + 1]) ++j;
  return kPhi[j] + (kPhi[j + 1] - kPhi[j]) * (s - kL[j]) / (kL[j + 1] - kL[j]);
}

bool SteelAllowed(DesignCode code, int steel) {
  // A-I ... A-III (A240 ... A400), and A500 under SP.
  if (steel >= 0 && steel <= 2) return true;
  if (steel == 7) return true;
  return code == kCodeSp && steel == 8;
}

// The factor of one plane, 0 where the check does not apply.
double PlaneFactor(const ArmInput& in, int plane, double N, double M, double Nl) {
  const ArmGeometry& g = in.geometry;
  const ArmMaterials& m = in.materials;
  const double absN = -N;
  const double hPlane = plane == 0 ? g.h : g.width;
  const double ea = AccidentalEccentricity(in, plane);
  // The accidental eccentricity alone: the first-order one within it where the larger of
  // the two is taken, none where they add up.
  if (in.determinate ? M != 0 : std::fabs(M) > absN * ea) return 0;
  const double slenderness = in.l0[plane] / hPlane;
  if (slenderness > 20.0) return 0;

  // Symmetric bars in the plane; the intermediate ones lie inside the outermost rows.
  double total = 0, moment = 0, spread = 0, outermost = 0;
  for (int k = 0; k < in.barCount; ++k) {
    const ArmBar& b = in.bars[k];
    const double d = plane == 0 ? b.y - g.yc : b.x - g.xc;
    total += b.area;
    moment += b.area * d;
    spread += b.area * std::fabs(d);
    outermost = std::max(outermost, std::fabs(d));
  }
  if (std::fabs(moment) > 1e-3 * spread) return 0;
  double intermediate = 0;
  for (int k = 0; k < in.barCount; ++k) {
    const ArmBar& b = in.bars[k];
    const double d = plane == 0 ? b.y - g.yc : b.x - g.xc;
    if (std::fabs(d) < outermost - 1e-6) intermediate += in.bars[k].area;
  }

  const double longShare = std::min(std::max(-Nl, 0.0) / absN, 1.0);
  const double concrete = m.Rb * g.area;
  const double steel = m.Rsc * total;
  double phi;
  if (in.code == kCodeSnip) {
    const double phiB = FromTable(kPhiB, slenderness, longShare);
    const double phiSb = FromTable(3 * intermediate < total ? kPhiSbFew : kPhiSbMany,
                                   slenderness, longShare);
    const double alphaS = steel / concrete;
    phi = std::min(phiB + 2 * (phiSb - phiB) * alphaS, phiSb);
  } else {
    // Short-term load by the linear law through 0.9 at l0/h 10 and 0.85 at 20; a load with
    // a long-term part between the two by its share.
    const double s = std::min(std::max(slenderness, 6.0), 20.0);
    const double phiShort = 0.95 - 0.005 * s;
    phi = phiShort + (SpPhiLong(s) - phiShort) * longShare;
  }
  return absN / (phi * (concrete + steel));
}

}  // namespace

void AccidentalCompressionFactors(const ArmInput& in, double* factors) {
  const ArmMaterials& m = in.materials;
  if (in.geometry.type != kSectionRect || m.plainConcrete || !SteelAllowed(in.code, m.steelClass))
    return;
  // SNiP: heavy concrete B15 ... B40.
  if (in.code == kCodeSnip && (m.concreteKind != kConcreteHeavy || m.classValue < 15 ||
                       m.classValue > 40))
    return;
  for (int g = 0; g < in.groupCount; ++g) {
    const ArmForces f = GetArmForces(in, g, 0);
    if (!(f.N < 0)) continue;
    const ArmForces fl = GetArmForces(in, g, 1);
    double M1, M2;
    GetPlaneMoments(in, f, &M1, &M2);
    for (int plane = 0; plane < 2; ++plane) {
      const double k = PlaneFactor(in, plane, f.N, plane == 0 ? M1 : M2, fl.N);
      factors[kCheckAccidental] = std::max(factors[kCheckAccidental], k);
    }
  }
}
