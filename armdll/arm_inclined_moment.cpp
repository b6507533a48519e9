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
// its depth between the strips' edges, so it is interpolated between the deepest edge that
// carries less and the shallowest that carries enough. The section's depth when the whole
// concrete does not suffice.
double ZoneDepth(const ArmPlane& p, double Rb, double force) {
  double low = 0, lowForce = 0, high = p.depth, highForce = -1, unused;
  for (int i = 0; i < 2 * p.stripCount; ++i) {
    const double edge = i % 2 == 0 ? p.stripT0[i / 2] : p.stripT1[i / 2];
    double f;
    ConcreteZone(p, Rb, edge, &f, &unused);
    if (f < force && edge > low) {
      low = edge;
      lowForce = f;
    } else if (f >= force && (highForce < 0 || edge < high)) {
      high = edge;
      highForce = f;
    }
  }
  if (highForce < 0) return p.depth;
  if (!(highForce > lowForce)) return high;
  return low + (high - low) * (force - lowForce) / (highForce - lowForce);
}

// The inclined section with the longitudinal bars of the stretched half at Rs (fully
// anchored) and the compressed zone balancing Rs As - N as in the normal section (x at most
// xiR h0, Ns then what the zone leaves). The code's ways of counting compressed bars (at
// Rsc when x >= 2a', else the moment about them, or without them) are each admitted: the
// resultant's depth tz and Ns of each.
struct InclinedZone {
  double N;         // the longitudinal force it balances
  double ts;        // depth of the stretched bars' centroid
  double Ns[2], tz[2];
  int count;        // 0 in tension with a small eccentricity: no zone is compressed
  bool bare;        // no bars and no compression: nothing resists
};

InclinedZone FindInclinedZone(const ArmPlane& p, const ArmMaterials& m, double h0, double N) {
  InclinedZone z{};
  z.N = N;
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
  z.ts = As > 0 ? St / As : h0;
  const double T = m.Rs * As;
  const double C = T - N;  // the compressed zone's force
  if (!(m.Rb > 0) || !(C > 0)) {
    z.bare = !(As > 0) && m.Rb > 0;
    return z;
  }
  const double aC = Ac > 0 ? Sc / Ac : 0;
  const double xLimit = m.xiR * z.ts;
  // The zone with the compressed bars carrying `barsForce`.
  auto addZone = [&](double barsForce) {
    const double x = std::min(ZoneDepth(p, m.Rb, C - barsForce), xLimit);
    double force, moment;
    ConcreteZone(p, m.Rb, x, &force, &moment);
    const double zone = force + barsForce;
    if (!(zone > 0)) return;
    z.Ns[z.count] = std::max(0.0, std::min(T, zone + N));
    z.tz[z.count] = (moment + barsForce * aC) / zone;
    ++z.count;
  };
  addZone(0);
  if (Ac > 0 && m.Rsc > 0 && aC < z.ts) {
    const double Cs = std::min(m.Rsc * Ac, C);
    if (ZoneDepth(p, m.Rb, C - Cs) >= 2 * aC) {
      addZone(Cs);
    } else {
      z.Ns[z.count] = T;
      z.tz[z.count] = aC;
      ++z.count;
    }
  }
  return z;
}

// The least utilisation M_e / (Ns zs + Msw) over the zone's ways: M_e the moment of the
// forces about the zone's resultant, the section's moment with N's about it (N at the
// concrete centroid tc, tension positive), zs = ts - tz, Msw that of the transverse bars.
double InclinedUtilisation(const InclinedZone& z, double tc, double M, double Msw) {
  if (z.bare) return kFactorCap;
  double least = z.count > 0 ? kFactorCap : 0;
  for (int i = 0; i < z.count; ++i) {
    const double Me = std::fabs(M) + z.N * (tc - z.tz[i]);
    const double resistance = z.Ns[i] * (z.ts - z.tz[i]) + Msw;
    double u = 0;
    if (Me > 0) u = Me < kFactorCap * resistance ? Me / resistance : kFactorCap;
    least = std::min(least, u);
  }
  return least;
}

}  // namespace

void InclinedMomentFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors) {
  const ArmGeometry& g = in.geometry;
  const ArmMaterials& m = in.materials;
  if (g.type == kSectionRing || m.plainConcrete) return;
  // Planes of plane 1 and 2, compressed at the top (side 2) and at the bottom (side 1),
  // built when a force needs them.
  ArmPlane planes[2][2];
  bool built[2][2] = {{false, false}, {false, false}};
  // The zone of the last N of each plane: the groups of a beam share it.
  InclinedZone zones[2][2];
  bool found[2][2] = {{false, false}, {false, false}};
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
      if (in.code == kCodeSnip) c = std::fabs(Q) < 2 * sp.h0 * sp.qsw ? std::fabs(Q) / sp.qsw : 2 * sp.h0;
      InclinedZone& zone = zones[direction][top];
      if (!found[direction][top] || zone.N != f.N) {
        zone = FindInclinedZone(plane, m, sp.h0, f.N);
        found[direction][top] = true;
      }
      const double factor = InclinedUtilisation(zone, plane.tc, M, 0.5 * sp.qsw * c * c);
      const int k = direction == 0 ? kCheckInclinedMoment1 : kCheckInclinedMoment2;
      factors[k] = std::max(factors[k], factor);
    }
  }
}
