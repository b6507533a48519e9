#include "armdll/arm_inclined_moment.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_shear.h"
#include "armdll/arm_strength.h"

namespace {

// Force Rb Ab of the concrete zone of depth x and its moment about the compressed face.
void ConcreteZone(const ArmPlane& p, double Rb, double x, double* force, double* moment) {
  *force = *moment = 0;
  for (int i = 0; i < p.stripCount; ++i) {
    const double d = std::min(std::max(x - p.stripT0[i], 0.0), p.stripT1[i] - p.stripT0[i]);
    const double f = Rb * p.stripW[i] * d;
    *force += f;
    *moment += f * (p.stripT0[i] + 0.5 * d);
  }
}

// Depth of the concrete zone that carries `force`: the zone's force is piecewise linear in
// its depth, so the piece holding the force is found between the strips' edges. The
// section's depth when the whole concrete does not suffice.
double ZoneDepth(const ArmPlane& p, double Rb, double force) {
  double edges[2 * kMaxStrips];
  int n = 0;
  for (int i = 0; i < p.stripCount; ++i) {
    edges[n++] = p.stripT0[i];
    edges[n++] = p.stripT1[i];
  }
  std::sort(edges, edges + n);
  double low = 0, lowForce = 0;
  for (int i = 0; i < n; ++i) {
    const double high = edges[i];
    if (!(high > low)) continue;
    double highForce, unused;
    ConcreteZone(p, Rb, high, &highForce, &unused);
    if (highForce >= force && highForce > lowForce)
      return low + (high - low) * (force - lowForce) / (highForce - lowForce);
    low = high;
    lowForce = highForce;
  }
  return p.depth;
}

// Utilisation M_e / (Ns zs + Msw) with the resultant of the compressed zone at depth tz:
// M_e the moment of the forces about that resultant, the section's moment with N's about
// it (N at the concrete centroid tc, tension positive), zs = ts - tz.
double Utilisation(double M, double N, double tc, double ts, double Ns, double tz, double Msw) {
  const double Me = std::fabs(M) + N * (tc - tz);
  if (!(Me > 0)) return 0;
  const double resistance = Ns * (ts - tz) + Msw;
  return Me < kFactorCap * resistance ? Me / resistance : kFactorCap;
}

// The inclined section with the longitudinal bars of the stretched half at Rs (fully
// anchored), the compressed zone balancing Rs As - N as in the normal section (x at most
// xiR h0, Ns then what the zone leaves), and the transverse bars' moment Msw. The code's
// ways of counting compressed bars (at Rsc when x >= 2a', else the moment about them, or
// without them) are each admitted: the least utilisation counts. 0 in tension with a
// small eccentricity, where no zone is compressed and the normal section governs.
double InclinedMomentUtilisation(const ArmPlane& p, const ArmMaterials& m, double h0, double M,
                                 double N, double Msw) {
  double As = 0, St = 0, Ac = 0, Sc = 0;
  const double middle = 0.5 * p.depth;
  for (int i = 0; i < p.layerCount; ++i) {
    if (p.layerT[i] > middle) {
      As += p.layerA[i];
      St += p.layerA[i] * p.layerT[i];
    } else if (p.layerT[i] < middle) {
      Ac += p.layerA[i];
      Sc += p.layerA[i] * p.layerT[i];
    }
  }
  if (!(m.Rb > 0)) return 0;
  const double ts = As > 0 ? St / As : h0;
  const double T = m.Rs * As;
  const double C = T - N;  // the compressed zone's force
  if (!(C > 0)) return As > 0 ? 0 : kFactorCap;
  const double aC = Ac > 0 ? Sc / Ac : 0;
  const double xLimit = m.xiR * ts;
  // The zone with the compressed bars carrying `barsForce`.
  auto withZone = [&](double barsForce) {
    const double x = std::min(ZoneDepth(p, m.Rb, C - barsForce), xLimit);
    double force, moment;
    ConcreteZone(p, m.Rb, x, &force, &moment);
    const double zone = force + barsForce;
    if (!(zone > 0)) return kFactorCap;
    const double Ns = std::max(0.0, std::min(T, zone + N));
    return Utilisation(M, N, p.tc, ts, Ns, (moment + barsForce * aC) / zone, Msw);
  };
  double least = withZone(0);
  if (Ac > 0 && m.Rsc > 0 && aC < ts) {
    const double Cs = std::min(m.Rsc * Ac, C);
    if (ZoneDepth(p, m.Rb, C - Cs) >= 2 * aC) least = std::min(least, withZone(Cs));
    else least = std::min(least, Utilisation(M, N, p.tc, ts, T, aC, Msw));
  }
  return least;
}

}  // namespace

void InclinedMomentFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors) {
  const ArmGeometry& g = in.geometry;
  const ArmMaterials& m = in.materials;
  if (g.type == 4 || m.plainConcrete) return;
  // Planes of plane 1 and 2, compressed at the top (side 2) and at the bottom (side 1),
  // built when a force needs them.
  static ArmPlane planes[2][2];
  bool built[2][2] = {{false, false}, {false, false}};
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    double moments[2];
    GetPlaneMoments(in, f, &moments[0], &moments[1]);
    const double shears[2] = {f.Q1, f.Q2};
    for (int direction = 0; direction < 2; ++direction) {
      const double M = moments[direction], Q = shears[direction];
      // Only a shear force makes an inclined section; it has a moment to carry.
      ShearPlane sp;
      if (M == 0 || Q == 0 || !GetShearPlane(in, f, direction, &sp)) continue;
      const int top = M > 0 ? 1 : 0;
      ArmPlane& plane = planes[direction][top];
      if (!built[direction][top]) {
        BuildArmPlane(g, bars, count, direction + 1, top == 1, &plane);
        built[direction][top] = true;
      }
      // Msw = 0.5 qsw c^2 grows with c and the moment at the compressed end is the
      // section's, so the least projection the code admits is the worst: SP 6.2.35 takes c
      // within h0 ... 2h0; SNiP 3.35 takes c from Q = qsw c, at most 2h0 as the shear
      // check's c0.
      double c = sp.h0;
      if (in.code == 1) c = std::fabs(Q) < 2 * sp.h0 * sp.qsw ? std::fabs(Q) / sp.qsw : 2 * sp.h0;
      const double factor =
          InclinedMomentUtilisation(plane, m, sp.h0, M, f.N, 0.5 * sp.qsw * c * c);
      const int k = direction == 0 ? kCheckInclinedMoment1 : kCheckInclinedMoment2;
      factors[k] = std::max(factors[k], factor);
    }
  }
}
