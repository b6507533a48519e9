#include "armdll/arm_torsion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "armdll/arm_checks.h"
#include "armdll/arm_shear.h"
#include "armdll/arm_strength.h"

namespace {

enum TorsionFace { kBoxBottom = 0, kBoxTop = 1, kBoxSide1 = 2, kBoxSide2 = 3 };

int OppositeFace(int face) { return face ^ 1; }

// Bars this close to the outermost ones of a face (cm) count as bars at the face.
constexpr double kFaceBand = 0.5;

// The rectangle the spatial sections are cut from (a T- or I-form's web over the whole
// height, its flanges left out on the safe side): the longitudinal bars at each face, a
// corner bar at both of its faces, and the branch of the closed stirrups along each face.
struct TorsionBox {
  double width, height;  // along the bottom face, along the sides (cm)
  double area[4];        // cm2 of the bars at each face
  double axis[4];        // cm from the face to their centroid
  double qsw[4];         // MPa*cm: Rsw Asw / s of the stirrup branch along the face
};

// One branch of the stirrups of a direction (0 vertical legs, 1 horizontal ones): the legs
// area over the legs counted (two, those of a closed stirrup, when not known); the other
// direction's when this one has none, a closed stirrup having one bar all round.
double BranchIntensity(const ArmInput& in, int direction) {
  for (int k : {direction, 1 - direction}) {
    if (!(in.transArea[k] > 0) || !(in.transSpacing[k] > 0)) continue;
    const int legs = in.transLegs[k] >= 2 ? in.transLegs[k] : 2;
    return in.materials.Rsw * in.transArea[k] / legs / in.transSpacing[k];
  }
  return 0;
}

void BuildTorsionBox(const ArmInput& in, const ArmBar* bars, int count, TorsionBox* box) {
  const ArmGeometry& g = in.geometry;
  *box = TorsionBox{};
  const double x0 = 0.5 * (g.width - g.b), x1 = x0 + g.b;
  box->width = g.b;
  box->height = g.h;
  const double across[4] = {g.h, g.h, g.b, g.b};
  double least[4];
  std::fill(least, least + 4, std::numeric_limits<double>::max());
  auto distances = [&](const ArmBar& bar, double* d) {
    d[kBoxBottom] = bar.y;
    d[kBoxTop] = g.h - bar.y;
    d[kBoxSide1] = bar.x - x0;
    d[kBoxSide2] = x1 - bar.x;
  };
  auto inWeb = [&](const ArmBar& bar) {
    return bar.area > 0 && bar.x >= x0 - 1e-9 && bar.x <= x1 + 1e-9;
  };
  for (int i = 0; i < count; ++i) {
    if (!inWeb(bars[i])) continue;
    double d[4];
    distances(bars[i], d);
    for (int f = 0; f < 4; ++f) least[f] = std::min(least[f], d[f]);
  }
  double moment[4] = {0, 0, 0, 0};
  for (int i = 0; i < count; ++i) {
    if (!inWeb(bars[i])) continue;
    double d[4];
    distances(bars[i], d);
    for (int f = 0; f < 4; ++f)
      if (d[f] <= least[f] + kFaceBand && d[f] < 0.5 * across[f]) {
        box->area[f] += bars[i].area;
        moment[f] += bars[i].area * d[f];
      }
  }
  for (int f = 0; f < 4; ++f) {
    box->axis[f] = box->area[f] > 0 ? moment[f] / box->area[f] : 0;
    // The branches along the bottom and top faces are horizontal, along the sides vertical.
    box->qsw[f] = BranchIntensity(in, f < 2 ? 1 : 0);
  }
}

// The spatial section whose stretched bars lie at one face and whose compressed zone lies
// at the opposite face: b the size of the stretched face, h the size across it.
struct SpatialSection {
  double b, h;
  double Ns;         // Rs As of the stretched bars, at most what the compressed zone balances
  double z;          // h0 - x/2
  double phiW;       // Rsw Asw b / (Rs As s), before its limits
  double delta;      // b / (2h + b)
  double lambdaMax;  // the projection c at most 2h + b, over b
};

bool CutSpatialSection(const ArmInput& in, const TorsionBox& box, int face, SpatialSection* s) {
  const ArmMaterials& m = in.materials;
  const bool across = face == kBoxBottom || face == kBoxTop;
  s->b = across ? box.width : box.height;
  s->h = across ? box.height : box.width;
  double Ns = m.Rs * box.area[face];
  const double Nsc = m.Rsc * box.area[OppositeFace(face)];
  const double h0 = s->h - box.axis[face];
  if (!(Ns > 0) || !(h0 > 0) || !(m.Rb > 0)) return false;
  // The zone from Rs As - Rsc A's = Rb b x, within xi_R h0.
  double x = std::max(0.0, (Ns - Nsc) / (m.Rb * s->b));
  if (x > m.xiR * h0) {
    x = m.xiR * h0;
    Ns = m.Rb * s->b * x + Nsc;
  }
  s->Ns = Ns;
  s->z = h0 - 0.5 * x;
  s->phiW = box.qsw[face] * s->b / Ns;
  s->delta = s->b / (2 * s->h + s->b);
  s->lambdaMax = (2 * s->h + s->b) / s->b;
  return s->z > 0;
}

// phi_w within phi_w,min ... phi_w,max for a bending moment of `ratio` Mu (0 without one:
// 0.5 ... 1.5); above the upper limit the transverse bars count up to it, below the lower
// one the longitudinal bars count in proportion. Gives the counted Rs As and phi_w delta.
void LimitPhiW(const SpatialSection& s, double ratio, double* Ns, double* A) {
  const double phiMax = std::max(0.0, 1.5 * (1.0 - ratio));
  const double phiMin = phiMax > 0 ? 0.5 / (1.0 + ratio / (2.0 * phiMax)) : 0.0;
  double phi = std::min(s.phiW, phiMax);
  *Ns = s.Ns;
  if (phi < phiMin) {
    *Ns *= phi / phiMin;
    phi = phiMin;
  }
  *A = phi * s.delta;
}

// The largest over the projections lambda = c/b (up to lambdaMax) of the demand
// Td lambda + m against the resistance Ns (1 + A lambda^2) z.
double WorstRatio(double Td, double m, double Ns, double A, const SpatialSection& s) {
  double lambda = s.lambdaMax;
  if (A > 0 && Td > 0) {
    const double root = std::sqrt(A * A * m * m + A * Td * Td);
    const double stationary = m >= 0 ? Td / (root + A * m) : (root - A * m) / (A * Td);
    lambda = std::min(stationary, s.lambdaMax);
  }
  return (Td * lambda + m) / (Ns * (1.0 + A * lambda * lambda) * s.z);
}

// SNiP: T phi_q lambda + chi T <= Rs As (1 + phi_w delta lambda^2) (h0 - x/2) at the worst
// projection; `m` is chi T (+M, 0 or -M by the scheme), `bending` the moment that narrows
// the limits of phi_w (scheme 1). The factor is the inverse of the load multiplier.
double SnipSchemeFactor(const SpatialSection& s, double T, double phiQ, double m,
                        double bending) {
  const double Mu = s.Ns * s.z;
  auto ratioAt = [&](double t) {
    double Ns, A;
    LimitPhiW(s, t * bending / Mu, &Ns, &A);
    const double demand = t * WorstRatio(T * phiQ, m, 1.0, A, s);  // over Ns
    if (!(Ns > 0)) return demand > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return demand / Ns;
  };
  if (bending == 0) return std::min(kFactorCap, std::max(0.0, ratioAt(1.0)));
  // The limits of phi_w narrow as the load grows: the multiplier by bisection.
  double low = 0, high = 1;
  while (ratioAt(high) < 1) {
    low = high;
    high *= 2;
    if (high > 1e12) return 0;
  }
  if (low == 0) {
    low = high;
    while (ratioAt(low) >= 1) {
      high = low;
      low *= 0.5;
      if (low < 1.0 / kFactorCap) return kFactorCap;
    }
  }
  for (int i = 0; i < 60 && high - low > 1e-12 * high; ++i) {
    const double mid = 0.5 * (low + high);
    if (ratioAt(mid) < 1) low = mid;
    else high = mid;
  }
  return 1.0 / high;
}

// SP: the torsion the spatial section takes alone, T0 = min over c of
// Rs As (1 + phi_w delta lambda^2) (h0 - x/2) / lambda, phi_w within 0.5 ... 1.5.
double SpTorsionAlone(const SpatialSection& s) {
  double Ns, A;
  LimitPhiW(s, 0, &Ns, &A);
  if (!(Ns > 0)) return 0;
  const double lambda = A > 0 ? std::min(1.0 / std::sqrt(A), s.lambdaMax) : s.lambdaMax;
  return Ns * (1.0 + A * lambda * lambda) * s.z / lambda;
}

// One bending plane of the box: the faces it stretches and compresses, the two faces
// parallel to it, the web across it and the shear direction of the plane.
struct TorsionPlane {
  double M, Q;  // magnitudes
  int stretched, compressed, sides[2];
  double web;   // width of the faces the plane is normal to
  int direction;
};

// A scheme whose face has no stretched bars resists nothing: it fails wherever the demand
// T lambda + m is above 0 at the longest projection.
double NoSectionFactor(const TorsionBox& box, int face, double T, double m) {
  const bool across = face == kBoxBottom || face == kBoxTop;
  const double b = across ? box.width : box.height, h = across ? box.height : box.width;
  return T * (2 * h + b) / b + m > 0 ? kFactorCap : 0.0;
}

void PlaneFactors(const ArmInput& in, const TorsionBox& box, const TorsionPlane& p,
                  const ArmForces& f, double T, double* k15, double* k16) {
  SpatialSection s;
  if (in.code == kCodeSnip) {
    // Scheme 1: the zone at the face compressed by bending, chi = M/T; scheme 3: at the
    // stretched face, chi = -M/T; phi_q = 1 in both.
    const int faces[2] = {p.stretched, p.compressed};
    for (int k = 0; k < 2; ++k) {
      const double m = k == 0 ? p.M : -p.M;
      if (CutSpatialSection(in, box, faces[k], &s))
        *k15 = std::max(*k15, SnipSchemeFactor(s, T, 1.0, m, k == 0 ? p.M : 0.0));
      else
        *k15 = std::max(*k15, NoSectionFactor(box, faces[k], T, m));
    }
    // Scheme 2: the zone at a face parallel to the plane, phi_q = 1 + Q h / (2T), chi = 0;
    // under a small torsion (T <= 0.5 Q b) the inclined section with Q + 3T/b instead.
    if (p.Q > 0 && T <= 0.5 * p.Q * p.web) {
      const double q = InclinedShearCapacity(in, f, p.direction);
      if (q > 0) *k16 = std::max(*k16, (p.Q + 3 * T / p.web) / q);
      return;
    }
    for (int side : p.sides) {
      if (CutSpatialSection(in, box, side, &s))
        *k16 = std::max(*k16, SnipSchemeFactor(s, T, 1.0 + p.Q * s.h / (2 * T), 0, 0));
      else
        *k16 = std::max(*k16, kFactorCap);
    }
    return;
  }
  // SP: T <= T0 (1 - (M/M0)^2) with the stretched bars at the face stretched by bending,
  // M0 the normal section's moment; at the face compressed by bending T <= T0, the moment's
  // relief not counted (so the factor does not jump as M goes to 0). T <= T0 (1 - Q/Q0)
  // with the bars at a face parallel to the plane, Q0 that of the inclined section.
  for (int face : {p.stretched, p.compressed}) {
    const double M = face == p.stretched ? p.M : 0.0;
    if (!CutSpatialSection(in, box, face, &s)) {
      *k15 = kFactorCap;
      continue;
    }
    const double T0 = SpTorsionAlone(s);
    if (!(T0 > 0)) {
      *k15 = kFactorCap;
      continue;
    }
    // The load multiplier t of t T / T0 + (t M / M0)^2 = 1.
    const double b = T / T0, a = std::pow(M / (s.Ns * s.z), 2);
    *k15 = std::max(*k15, std::min(kFactorCap, 0.5 * (b + std::sqrt(b * b + 4 * a))));
  }
  const double Q0 = p.Q > 0 ? InclinedShearCapacity(in, f, p.direction) : 0;
  for (int side : p.sides) {
    const double T0 = CutSpatialSection(in, box, side, &s) ? SpTorsionAlone(s) : 0;
    if (!(T0 > 0) || (p.Q > 0 && !(Q0 > 0))) {
      *k16 = kFactorCap;
      continue;
    }
    *k16 = std::max(*k16, std::min(kFactorCap, T / T0 + (p.Q > 0 ? p.Q / Q0 : 0.0)));
  }
}

}  // namespace

void TorsionFactors(const ArmInput& in, const ArmBar* bars, int barCount, double* factors) {
  const ArmGeometry& g = in.geometry;
  if (g.type == kSectionRing || in.materials.plainConcrete || in.rowLength != 6) return;
  bool any = false;
  for (int grp = 0; grp < in.groupCount && !any; ++grp) any = GetArmForces(in, grp, 0).T != 0;
  if (!any) return;
  TorsionBox box;
  BuildTorsionBox(in, bars, barCount, &box);
  double k15 = 0, k16 = 0;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    const double T = std::fabs(f.T);
    if (T == 0) continue;
    // Plane 1: a positive moment stretches the bottom face.
    TorsionPlane p1{std::fabs(f.M1), std::fabs(f.Q1),
                    f.M1 >= 0 ? kBoxBottom : kBoxTop, f.M1 >= 0 ? kBoxTop : kBoxBottom,
                    {kBoxSide1, kBoxSide2}, g.b, 0};
    PlaneFactors(in, box, p1, f, T, &k15, &k16);
    if (g.type == kSectionRect && !in.planar) {
      // Plane 2 of a rectangle: a positive moment compresses side 2.
      TorsionPlane p2{std::fabs(f.M2), std::fabs(f.Q2),
                      f.M2 >= 0 ? kBoxSide1 : kBoxSide2, f.M2 >= 0 ? kBoxSide2 : kBoxSide1,
                      {kBoxBottom, kBoxTop}, g.h, 1};
      PlaneFactors(in, box, p2, f, T, &k15, &k16);
    }
  }
  factors[kCheckTorsionBending] = std::max(factors[kCheckTorsionBending], k15);
  factors[kCheckTorsionShear] = std::max(factors[kCheckTorsionShear], k16);
}
