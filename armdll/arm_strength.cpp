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
  if (in.code == kCodeSnip) {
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

// The multiplier lambda at which the member, its moments grown by slenderness at lambda,
// reaches its resistance: the root of multiplierAt(lambda) = lambda, where multiplierAt
// gives the resistance multiplier of the forces with the moments of lambda. Below
// lambdaMax (the first critical force) the growth is finite.
template <class F>
double SolveProportional(double lambdaMax, F multiplierAt) {
  auto h = [&](double lambda) { return multiplierAt(lambda) - lambda; };
  double a = 0, ha = h(0);
  if (!(ha > 0)) return 0;
  if (!(lambdaMax > 0)) return ha;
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
    // Done when the bracket is that narrow, or when the multiplier at x is x to within
    // 1e-10 (the multiplier falls as the moments grow: the root is as near).
    if (hx == 0 || b - a < 1e-11 * b || std::fabs(hx) <= 1e-10 * x) break;
    // False position that scales the end kept twice by how much the other end's value
    // fell (Anderson and Bjoerck), by half where it did not; the two values are of one
    // sign, so the quotient is taken only below 1, where it cannot overflow.
    if ((hx > 0) == (hb > 0)) {
      if (side == -1) {
        ha *= std::fabs(hx) < std::fabs(hb) ? 1 - hx / hb : 0.5;
      }
      b = x;
      hb = hx;
      side = -1;
    } else {
      if (side == 1) {
        hb *= std::fabs(hx) < std::fabs(ha) ? 1 - hx / ha : 0.5;
      }
      a = x;
      ha = hx;
      side = 1;
    }
  }
  return x;
}

// Whether the member of SolveProportional holds up to the multiplier `target`, that is
// whether the root lies at or beyond it: the moments grow with the multiplier, so the
// resistance left at `target` tells, without the root itself.
template <class F>
bool ProportionalHolds(double lambdaMax, double target, F multiplierAt) {
  if (!(lambdaMax > 0)) return multiplierAt(0) >= target;
  if (lambdaMax * (1 - 1e-12) < target) return false;
  return multiplierAt(target) >= target;
}

// A compressed member bent in both planes: each plane's eccentricity and critical force,
// and the load multiplier at which the first critical force is reached (0 when neither
// plane is slender).
struct ObliqueCompression {
  double absN;
  PlaneCompression c1, c2;
  double lambdaMax;
};

ObliqueCompression ObliqueCompressionOf(const ArmInput& in, const ArmPlanes& planes, double N,
                                        double M1, double M2, double Nl, double Ml1,
                                        double Ml2) {
  ObliqueCompression o;
  o.absN = -N;
  o.c1 = CompressionOf(in, planes, 0, N, M1, Nl, Ml1, 1.0);
  o.c2 = CompressionOf(in, planes, 1, N, M2, Nl, Ml2, 1.0);
  o.lambdaMax = 0;
  if (o.c1.Ncr > 0) o.lambdaMax = o.c1.Ncr / o.absN;
  if (o.c2.Ncr > 0)
    o.lambdaMax = o.lambdaMax > 0 ? std::min(o.lambdaMax, o.c2.Ncr / o.absN) : o.c2.Ncr / o.absN;
  return o;
}

// The hint of the latest load on `planes` where (N, M1, M2) points nearly as that load did
// (within about 0.03 of a unit direction), else none: a load turned further may have its
// root at another angle, which the search's scan of the angles finds.
ObliqueHint NearbyHint(const ArmPlanes& planes, double N, double M1, double M2) {
  const ObliqueHint none{0, 0, false, 0, 0, 0};
  if (planes.lastHint.theta == 0) return none;
  const double len = std::sqrt(N * N + M1 * M1 + M2 * M2);
  if (!(len > 0)) return none;
  const double d[3] = {N / len, M1 / len, M2 / len};
  double apart = 0;
  for (int k = 0; k < 3; ++k) {
    const double change = d[k] - planes.lastDirection[k];
    apart += change * change;
  }
  return apart < 1e-3 ? planes.lastHint : none;
}

void KeepHint(const ArmPlanes& planes, const ObliqueHint& hint, double N, double M1,
              double M2) {
  const double len = std::sqrt(N * N + M1 * M1 + M2 * M2);
  if (!(len > 0) || !std::isfinite(hint.theta) || hint.theta == 0) return;
  planes.lastHint = hint;
  planes.lastDirection[0] = N / len;
  planes.lastDirection[1] = M1 / len;
  planes.lastDirection[2] = M2 / len;
}

// The two moments at multiplier lambda, each grown by its plane's eta.
void ObliqueMomentsAt(const ObliqueCompression& o, double lambda, double* M1, double* M2) {
  const double eta1 = o.c1.Ncr > 0 ? 1.0 / (1.0 - lambda * o.absN / o.c1.Ncr) : 1.0;
  const double eta2 = o.c2.Ncr > 0 ? 1.0 / (1.0 - lambda * o.absN / o.c2.Ncr) : 1.0;
  *M1 = o.c1.s * o.absN * o.c1.e0 * eta1;
  *M2 = o.c2.s * o.absN * o.c2.e0 * eta2;
}

}  // namespace

double AccidentalEccentricity(const ArmInput& in, int plane) {
  double ea = in.userEa[plane];
  if (!(ea > 0)) {
    const double hPlane = plane == 0 ? in.geometry.h : in.geometry.width;
    ea = std::max(in.elementLength / 600.0, hPlane / 30.0);
    if (in.code == kCodeSp) ea = std::max(ea, 1.0);
  }
  return ea;
}

PlaneCompression CompressionOf(const ArmInput& in, const ArmPlanes& planes, int plane,
                               double N, double M, double Nl, double Ml, double sense) {
  const PlaneData d = GetPlaneData(in, planes, plane);
  const ArmMaterials& m = in.materials;
  const double ea = AccidentalEccentricity(in, plane);
  const double absN = -N;
  const double e1 = std::fabs(M) / absN;
  PlaneCompression c;
  c.e0 = in.determinate ? e1 + ea : std::max(e1, ea);
  c.s = M > 0 ? 1.0 : M < 0 ? -1.0 : sense;
  c.Ncr = 0;
  if (d.l0 > 0 && d.l0 / d.i > 14.0) {
    // phi_l = 1 + beta M1l / M1, moments about the bars on the tension side.
    const double y = TensionArm(c.s > 0 ? planes.up[plane] : planes.down[plane]);
    const double M1 = absN * (c.e0 + y);
    double M1l = std::max(0.0, -Nl) * y + c.s * Ml;
    if (Nl < 0) M1l += std::max(0.0, -Nl) * (c.e0 - e1);
    double phiL = 1.0 + (M1 > 0 ? m.beta * M1l / M1 : 0.0);
    phiL = std::min(std::max(phiL, 1.0), 1.0 + m.beta);
    c.Ncr = CriticalForce(in, d, c.e0, phiL);
  }
  return c;
}

void BuildArmPlanes(const ArmInput& in, const ArmBar* bars, int barCount, ArmPlanes* p) {
  for (int plane = 0; plane < 2; ++plane) {
    BuildArmPlane(in.geometry, bars, barCount, plane + 1, true, &p->up[plane]);
    BuildArmPlane(in.geometry, bars, barCount, plane + 1, false, &p->down[plane]);
    p->sampled[plane] = false;
    p->bending[plane] = ArmBendingResistance();
  }
  p->materials = in.materials;
  p->obliqueAngles.reset();
  p->lastHint = ObliqueHint{0, 0, false, 0, 0, 0};
}

double PlaneMultiplier(const ArmPlanes& planes, int plane, double N, double M,
                       double* depths) {
  if (!planes.sampled[plane]) {
    SampleArmFamily(planes.up[plane], planes.materials, &planes.upFamily[plane]);
    SampleArmFamily(planes.down[plane], planes.materials, &planes.downFamily[plane]);
    planes.sampled[plane] = true;
  }
  return ResistanceMultiplier(planes.up[plane], planes.upFamily[plane], planes.down[plane],
                              planes.downFamily[plane], planes.materials, N, M, depths,
                              &planes.bending[plane]);
}

NormalResult NormalSectionFactor(const ArmInput& in, const ArmPlanes& planes, int plane,
                                 double N, double M, double Nl, double Ml) {
  NormalResult r{0, 0};
  if (N >= 0) {
    if (N == 0 && M == 0) return r;
    r.factor = Inverse(PlaneMultiplier(planes, plane, N, M));
    return r;
  }
  const double absN = -N;
  const int signs = M == 0 ? 2 : 1;
  for (int k = 0; k < signs; ++k) {
    const PlaneCompression c =
        CompressionOf(in, planes, plane, N, M, Nl, Ml, k == 0 ? 1.0 : -1.0);
    if (c.Ncr > 0) r.critical = std::max(r.critical, absN / c.Ncr);
    const double lambdaMax = c.Ncr > 0 ? c.Ncr / absN : 0.0;
    double depths[2] = {0, 0};  // each multiplier's crossings start the next one's
    const double mult = SolveProportional(lambdaMax, [&](double lambda) {
      const double eta = lambdaMax > 0 ? 1.0 / (1.0 - lambda / lambdaMax) : 1.0;
      return PlaneMultiplier(planes, plane, N, c.s * absN * c.e0 * eta, depths);
    });
    r.factor = std::max(r.factor, Inverse(mult));
  }
  return r;
}

NormalResult ObliqueSectionFactor(const ArmInput& in, const ArmPlanes& planes,
                                  const ArmBar* bars, int barCount, double N, double M1,
                                  double M2, double Nl, double Ml1, double Ml2) {
  NormalResult r{0, 0};
  if (M1 == 0 || M2 == 0 || in.geometry.type == kSectionRing) return r;
  if (N >= 0) {
    r.factor = Inverse(ObliqueMultiplier(in, bars, barCount, N, M1, M2, &planes.obliqueAngles));
    return r;
  }
  const ObliqueCompression o = ObliqueCompressionOf(in, planes, N, M1, M2, Nl, Ml1, Ml2);
  const double lambdaMax = o.lambdaMax;
  // The search without slenderness's growth starts where that of the latest load of
  // nearly this direction ended, and leaves its own end for the next load.
  double m1First, m2First;
  ObliqueMomentsAt(o, 0, &m1First, &m2First);
  ObliqueHint hint = NearbyHint(planes, N, m1First, m2First);
  auto multiplierAt = [&](double lambda, bool checked) {
    double m1, m2;
    ObliqueMomentsAt(o, lambda, &m1, &m2);
    const double r = ObliqueMultiplier(in, bars, barCount, N, m1, m2, &planes.obliqueAngles,
                                       &hint, checked);
    if (lambda == 0) KeepHint(planes, hint, N, m1, m2);
    return r;
  };
  double mult =
      SolveProportional(lambdaMax, [&](double lambda) { return multiplierAt(lambda, false); });
  // The crossings followed from one multiplier to the next are checked once, at the root
  // (at the critical force's bound, that the resistance lies beyond it); where a fresh
  // look there tells otherwise, the root is sought again with each step checked.
  if (mult > 0) {
    const double top = lambdaMax * (1 - 1e-12);
    const double at = multiplierAt(lambdaMax > 0 ? mult : 0, true);
    const bool sound = lambdaMax > 0 && mult == top ? at > mult
                                                    : std::fabs(at - mult) <= 1e-7 * mult;
    if (!sound) {
      planes.lastHint = hint = ObliqueHint{0, 0, false, 0, 0, 0};
      mult = SolveProportional(lambdaMax,
                               [&](double lambda) { return multiplierAt(lambda, true); });
    }
  }
  r.factor = Inverse(mult);
  return r;
}

bool NormalSectionHolds(const ArmInput& in, const ArmPlanes& planes, int plane, double N,
                        double M, double Nl, double Ml, double limit) {
  if (N >= 0) return NormalSectionFactor(in, planes, plane, N, M, Nl, Ml).factor <= limit;
  const double absN = -N;
  const int signs = M == 0 ? 2 : 1;
  for (int k = 0; k < signs; ++k) {
    const PlaneCompression c =
        CompressionOf(in, planes, plane, N, M, Nl, Ml, k == 0 ? 1.0 : -1.0);
    const double lambdaMax = c.Ncr > 0 ? c.Ncr / absN : 0.0;
    const bool holds = ProportionalHolds(lambdaMax, 1.0 / limit, [&](double lambda) {
      const double eta = lambdaMax > 0 ? 1.0 / (1.0 - lambda / lambdaMax) : 1.0;
      return PlaneMultiplier(planes, plane, N, c.s * absN * c.e0 * eta);
    });
    if (!holds) return false;
  }
  return true;
}

bool ObliqueSectionHolds(const ArmInput& in, const ArmPlanes& planes, const ArmBar* bars,
                         int barCount, double N, double M1, double M2, double Nl, double Ml1,
                         double Ml2, double limit) {
  if (M1 == 0 || M2 == 0 || in.geometry.type == kSectionRing || N >= 0)
    return ObliqueSectionFactor(in, planes, bars, barCount, N, M1, M2, Nl, Ml1, Ml2).factor <=
           limit;
  const ObliqueCompression o = ObliqueCompressionOf(in, planes, N, M1, M2, Nl, Ml1, Ml2);
  return ProportionalHolds(o.lambdaMax, 1.0 / limit, [&](double lambda) {
    double m1, m2;
    ObliqueMomentsAt(o, lambda, &m1, &m2);
    return ObliqueMultiplier(in, bars, barCount, N, m1, m2, &planes.obliqueAngles);
  });
}
