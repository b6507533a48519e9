#include "armdll/arm_plain_concrete.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_shear.h"
#include "armdll/arm_strength.h"

namespace {

// gamma of Wpl = gamma W for the stretched face of a plane (bottom or side 1 when
// `first`). SNiP: 1.75 for the rectangle and a flange in the compressed zone; a stretched
// flange wider than 2b takes 1.5 (hf/h at least 0.2) or 1.25; the ring 2 - 0.4 d1/d2.
// SP: 1.3 for the rectangle and the T-forms whose stretched flange is at most 2b; the
// elastic W for the rest, which the code's simplified value does not cover.
double PlasticFactor(const ArmInput& in, int plane, bool first) {
  const ArmGeometry& g = in.geometry;
  const bool snip = in.code == kCodeSnip;
  if (g.type == kSectionRing) return snip ? 2.0 - 0.4 * g.inner / g.outer : 1.0;
  double flange = 0, thickness = 0;  // the stretched flange, if any
  if (plane == 0) {
    if (first && (g.type == kSectionTBottom || g.type == kSectionI)) {
      flange = g.bf;
      thickness = g.hf;
    }
    if (!first && g.type == kSectionTTop) { flange = g.bf; thickness = g.hf; }
    if (!first && g.type == kSectionI) { flange = g.bf2; thickness = g.hf2; }
  }
  if (!(flange > 2 * g.b)) return snip ? 1.75 : 1.3;
  if (!snip) return 1.0;
  return thickness >= 0.2 * g.h ? 1.5 : 1.25;
}

// The moment of resistance of the stretched face and the section's area.
struct Resistance {
  double Wpl;  // cm3, elastic-plastic
  double r;    // W / A, cm
};

Resistance FaceResistance(const ArmInput& in, int plane, bool first) {
  const ArmGeometry& g = in.geometry;
  const double I = plane == 0 ? g.Ix : g.Iy;
  const double toFace = plane == 0 ? (first ? g.yc : g.h - g.yc)
                                   : (first ? g.xc : g.width - g.xc);
  Resistance r{0, 0};
  if (!(toFace > 0) || !(g.area > 0)) return r;
  const double W = I / toFace;
  r.Wpl = PlasticFactor(in, plane, first) * W;
  r.r = W / g.area;
  return r;
}

// One plane: bending M ≤ Rbt Wpl; compression N (e0 eta - r) ≤ Rbt Wpl; tension
// M + N r ≤ Rbt Wpl and N ≤ Rbt A. The factor is the inverse of the load multiplier.
double PlaneFactor(const ArmInput& in, const ArmPlanes& planes, int plane, double N, double M,
                   double Nl, double Ml) {
  const ArmMaterials& m = in.materials;
  double factor = 0;
  const int senses = M == 0 ? 2 : 1;
  for (int k = 0; k < senses; ++k) {
    const double sense = M > 0 ? 1.0 : M < 0 ? -1.0 : (k == 0 ? 1.0 : -1.0);
    if (N >= 0) {
      // A positive moment stretches the bottom face (side 1 in plane 2).
      const Resistance r = FaceResistance(in, plane, sense > 0);
      const double K = m.Rbt * r.Wpl;
      if (!(K > 0)) continue;
      factor = std::max(factor, (std::fabs(M) + N * r.r) / K);
      factor = std::max(factor, N / (m.Rbt * in.geometry.area));
      continue;
    }
    const PlaneCompression c = CompressionOf(in, planes, plane, N, M, Nl, Ml, sense);
    const Resistance r = FaceResistance(in, plane, c.s > 0);
    const double K = m.Rbt * r.Wpl;
    if (!(K > 0)) continue;
    // u (e0 / (1 - u/Ncr) - r) = K for the compression u = t |N| at the multiplier t:
    // (r/Ncr) u^2 + (e0 - r + K/Ncr) u - K = 0.
    const double A = c.Ncr > 0 ? r.r / c.Ncr : 0.0;
    const double B = c.e0 - r.r + (c.Ncr > 0 ? K / c.Ncr : 0.0);
    const double D = B + std::sqrt(B * B + 4 * A * K);
    if (!(D > 0)) continue;  // the whole section stays compressed: no tension to check
    factor = std::max(factor, -N * D / (2 * K));
  }
  return std::min(factor, kFactorCap);
}

}  // namespace

bool IsUnresistedTension(const ArmInput& in, double N) {
  return !in.concreteTension && N > 1e-9 * in.materials.Rbt * in.geometry.area;
}

void ConcreteTensionFactors(const ArmInput& in, double* factors) {
  if (!in.materials.plainConcrete || !(in.materials.Rbt > 0)) return;
  ArmPlanes planes;
  BuildArmPlanes(in, in.bars, 0, &planes);
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    // Without the option only bending counts the tensile resistance (k 17 fails a tension).
    if ((f.N < 0 && !in.concreteTension) || IsUnresistedTension(in, f.N)) continue;
    const ArmForces fl = GetArmForces(in, grp, 1);
    double M1, M2, Ml1, Ml2;
    GetPlaneMoments(in, f, &M1, &M2);
    GetPlaneMoments(in, fl, &Ml1, &Ml2);
    double worst = 0;
    if (f.N != 0 || M1 != 0) worst = PlaneFactor(in, planes, 0, f.N, M1, fl.N, Ml1);
    // Plane 2, as the other normal sections: with its moment, or in compression with the
    // accidental eccentricity alone.
    if (in.geometry.type != kSectionRing && (f.N < 0 || M2 != 0))
      worst = std::max(worst, PlaneFactor(in, planes, 1, f.N, M2, fl.N, Ml2));
    factors[kCheckConcreteTension] = std::max(factors[kCheckConcreteTension], worst);
  }
}

void ConcreteShearFactors(const ArmInput& in, double* factors) {
  const ArmGeometry& g = in.geometry;
  if (!in.materials.plainConcrete || g.type == kSectionRing) return;
  const double q1 = ConcreteShearResistance(in, g.b, g.h);
  const double q2 = ConcreteShearResistance(in, g.h, g.width);
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    double& k = factors[kCheckConcreteShear];
    if (f.Q1 != 0 && q1 > 0) k = std::max(k, std::fabs(f.Q1) / q1);
    // Plane 2 of a rectangle with rows of six.
    if (f.Q2 != 0 && q2 > 0 && g.type == kSectionRect && !in.planar)
      k = std::max(k, std::fabs(f.Q2) / q2);
  }
}
