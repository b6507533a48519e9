#include "armdll/arm_strength.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

double Inverse(double multiplier) {
  if (!(multiplier > 1.0 / kFactorCap)) return kFactorCap;
  return 1.0 / multiplier;
}

struct PlaneData {
  double hPlane, I, Is, l0, i;
};

PlaneData GetPlaneData(const ArmInput& in, const ArmPlanes& planes, int plane) {
  PlaneData d{};
  const ArmGeometry& g = in.geometry;
  d.hPlane = plane == 0 ? g.h : g.width;
  d.I = plane == 0 ? g.Ix : g.Iy;
  const ArmPlane& p = planes.up[plane];
  for (int k = 0; k < p.layerCount; ++k) {
    const double e = p.layerT[k] - p.tc;
    d.Is += p.layerA[k] * e * e;
  }
  d.l0 = in.l0[plane];
  d.i = std::sqrt(d.I / g.area);
  return d;
}

// Distance from the centroid to the farthest bars on the tension side of the plane.
double TensionArm(const ArmPlane& p) {
  double tMax = -1;
  for (int k = 0; k < p.layerCount; ++k) tMax = std::max(tMax, p.layerT[k]);
  if (tMax < 0) return 0.5 * p.depth;
  return std::max(0.0, tMax - p.tc);
}

// Conditional critical force (MPa*cm2) of a compressed member.
double CriticalForce(const ArmInput& in, const PlaneData& d, double e0, double phiL) {
  const ArmMaterials& m = in.materials;
  const double l0 = d.l0;
  double deltaE = e0 / d.hPlane;
  if (in.code == 1) {
    // SNiP 2.03.01-84*, formula (58).
    const double deltaMin = 0.5 - 0.01 * l0 / d.hPlane - 0.01 * m.Rb;
    deltaE = std::max(deltaE, deltaMin);
    const double alpha = m.Es / m.Eb;
    return 6.4 * m.Eb / (l0 * l0) *
           (d.I / phiL * (0.11 / (0.1 + deltaE) + 0.1) + alpha * d.Is);
  }
  // SP 52-101-2003, 6.2.16.
  deltaE = std::min(std::max(deltaE, 0.15), 1.5);
  const double kb = 0.15 / (phiL * (0.3 + deltaE));
  const double D = kb * m.Eb * d.I + 0.7 * m.Es * d.Is;
  return kPi * kPi * D / (l0 * l0);
}

// Multiplier of the compressed member under N < 0 with moment sM of sign s, first-order
// eccentricity e0 and, when slender, its critical force.
double CompressedMultiplier(const ArmPlane& up, const ArmPlane& down, const ArmMaterials& m,
                            double N, double s, double e0, double Ncr) {
  const double absN = -N;
  if (!(Ncr > 0)) return ResistanceMultiplier(up, down, m, N, s * absN * e0);
  const double lambdaMax = Ncr / absN;
  auto h = [&](double lambda) {
    const double eta = 1.0 / (1.0 - lambda / lambdaMax);
    return ResistanceMultiplier(up, down, m, N, s * absN * e0 * eta) - lambda;
  };
  double a = 0, ha = h(0);
  if (!(ha > 0)) return 0;
  double b = std::min(ha, lambdaMax * (1 - 1e-12));
  double hb = h(b);
  if (hb > 0) {
    a = b;
    ha = hb;
    b = lambdaMax * (1 - 1e-12);
    hb = h(b);
    if (hb > 0) return b;
  }
  int side = 0;
  double x = b;
  for (int it = 0; it < 100; ++it) {
    x = (a * hb - b * ha) / (hb - ha);
    if (!(x > a && x < b)) x = 0.5 * (a + b);
    const double hx = h(x);
    if (hx == 0 || b - a < 1e-13 * b) break;
    if ((hx > 0) == (hb > 0)) {
      b = x;
      hb = hx;
      if (side == -1) ha *= 0.5;
      side = -1;
    } else {
      a = x;
      ha = hx;
      if (side == 1) hb *= 0.5;
      side = 1;
    }
  }
  return x;
}

}  // namespace

void BuildArmPlanes(const ArmInput& in, const ArmBar* bars, int barCount, ArmPlanes* p) {
  for (int plane = 0; plane < 2; ++plane) {
    BuildArmPlane(in.geometry, bars, barCount, plane + 1, true, &p->up[plane]);
    BuildArmPlane(in.geometry, bars, barCount, plane + 1, false, &p->down[plane]);
  }
}

NormalResult NormalSectionFactor(const ArmInput& in, const ArmPlanes& planes, int plane,
                                 double N, double M, double Nl, double Ml) {
  NormalResult r{0, 0};
  const ArmPlane& up = planes.up[plane];
  const ArmPlane& down = planes.down[plane];
  const ArmMaterials& m = in.materials;
  if (N >= 0) {
    if (N == 0 && M == 0) return r;
    r.factor = Inverse(ResistanceMultiplier(up, down, m, N, M));
    return r;
  }
  const PlaneData d = GetPlaneData(in, planes, plane);
  double ea = in.userEa[plane];
  if (!(ea > 0)) {
    ea = std::max(in.elementLength / 600.0, d.hPlane / 30.0);
    if (in.code == 0) ea = std::max(ea, 1.0);
  }
  const double absN = -N;
  const double e1 = std::fabs(M) / absN;
  const double e0 = in.determinate ? e1 + ea : std::max(e1, ea);
  const bool slender = d.l0 > 0 && d.l0 / d.i > 14.0;
  const int signs = M == 0 ? 2 : 1;
  for (int k = 0; k < signs; ++k) {
    const double s = M > 0 ? 1.0 : M < 0 ? -1.0 : (k == 0 ? 1.0 : -1.0);
    double Ncr = 0;
    if (slender) {
      // phi_l = 1 + beta M1l / M1, moments about the bars on the tension side.
      const double y = TensionArm(s > 0 ? up : down);
      const double M1 = absN * (e0 + y);
      double M1l = std::max(0.0, -Nl) * y + s * Ml;
      if (Nl < 0) M1l += std::max(0.0, -Nl) * (e0 - e1);
      double phiL = 1.0 + (M1 > 0 ? m.beta * M1l / M1 : 0.0);
      phiL = std::min(std::max(phiL, 1.0), 1.0 + m.beta);
      Ncr = CriticalForce(in, d, e0, phiL);
      r.critical = std::max(r.critical, absN / Ncr);
    }
    const double mult = CompressedMultiplier(up, down, m, N, s, e0, Ncr);
    r.factor = std::max(r.factor, Inverse(mult));
  }
  return r;
}
