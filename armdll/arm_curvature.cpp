#include "armdll/arm_curvature.h"

#include <algorithm>
#include <cmath>

namespace {

// The section as seen for moments of one sign: compressed face at depth 0.
struct BeamView {
  double b, h, h0, a2;   // web width, height, depth of tension bars, of compressed bars
  double bfc, hfc;       // compressed flange (bfc = b, hfc = 0 without one)
  double As, As2;        // tension and compressed bars, cm2
};

BeamView ViewFor(const ArmInput& in, const ArmBar* bars, int count, bool positive) {
  const ArmGeometry& g = in.geometry;
  BeamView v{};
  v.b = g.b;
  v.h = g.h;
  double bottom = 0, top = 0;
  for (int i = 0; i < count; ++i) {
    if (bars[i].y < 0.5 * g.h) bottom += bars[i].area;
    else top += bars[i].area;
  }
  const bool topFlange = g.type == kSectionTTop || g.type == kSectionI;
  const bool bottomFlange = g.type == kSectionTBottom || g.type == kSectionI;
  if (positive) {
    v.h0 = g.h - in.axisBottom;
    v.a2 = in.axisTop;
    v.As = bottom;
    v.As2 = top;
    if (topFlange) {
      v.bfc = g.type == kSectionI ? g.bf2 : g.bf;
      v.hfc = g.type == kSectionI ? g.hf2 : g.hf;
    }
  } else {
    v.h0 = g.h - in.axisTop;
    v.a2 = in.axisBottom;
    v.As = top;
    v.As2 = bottom;
    if (bottomFlange) {
      v.bfc = g.bf;
      v.hfc = g.hf;
    }
  }
  if (v.hfc <= 0) {
    v.bfc = v.b;
    v.hfc = 0;
  }
  return v;
}

// Uncracked transformed section: second moment about its centroid (cm4).
double ReducedInertia(const ArmInput& in, const ArmBar* bars, int count) {
  const ArmGeometry& g = in.geometry;
  const double alpha = in.materials.Es / in.materials.Eb;
  double area = g.area, moment = g.area * g.yc;
  for (int i = 0; i < count; ++i) {
    area += alpha * bars[i].area;
    moment += alpha * bars[i].area * bars[i].y;
  }
  const double y = moment / area;
  double I = g.Ix + g.area * (g.yc - y) * (g.yc - y);
  for (int i = 0; i < count; ++i) {
    const double d = bars[i].y - y;
    I += alpha * bars[i].area * d * d;
  }
  return I;
}

double ReducedModulusY(const ArmInput& in, const ArmBar* bars, int count, double* yRed) {
  const ArmGeometry& g = in.geometry;
  const double alpha = in.materials.Es / in.materials.Eb;
  double area = g.area, moment = g.area * g.yc;
  for (int i = 0; i < count; ++i) {
    area += alpha * bars[i].area;
    moment += alpha * bars[i].area * bars[i].y;
  }
  *yRed = moment / area;
  return area;
}

// Transformed cracked section, concrete in tension left out: depth x of the compressed
// zone and the second moment about the neutral axis, with the bars' ratios of moduli as1
// (tension) and as2 (compression). A quadratic within the flange and another below it.
void CrackedSection(const BeamView& v, double as1, double as2, double* x, double* I) {
  const double bars = as2 * v.As2 + as1 * v.As;
  const double barMoment = as2 * v.As2 * v.a2 + as1 * v.As * v.h0;
  auto root = [](double a, double b, double c) {  // positive root of a x^2 + b x - c
    const double d = b + std::sqrt(b * b + 4 * a * c);
    return d > 0 ? 2 * c / d : 0.0;
  };
  double depth = root(0.5 * v.bfc, bars, barMoment);
  if (v.hfc > 0 && depth > v.hfc)
    depth = root(0.5 * v.b, (v.bfc - v.b) * v.hfc + bars,
                 (v.bfc - v.b) * v.hfc * v.hfc * 0.5 + barMoment);
  const double flange = std::min(depth, v.hfc);
  double inertia = v.b * depth * depth * depth / 3.0;
  inertia += (v.bfc - v.b) * (flange * flange * flange / 12.0 +
                              flange * (depth - 0.5 * flange) * (depth - 0.5 * flange));
  inertia += as2 * v.As2 * (depth - v.a2) * (depth - v.a2) +
             as1 * v.As * (v.h0 - depth) * (v.h0 - depth);
  *x = depth;
  *I = inertia;
}

// SP 52-101: transformed cracked section with reduced moduli; returns 1/r in 1/cm.
double SpCrackedCurvature(const BeamView& v, const ArmMaterials& m, double M, double Mcrc,
                          double epsRed) {
  if (!(v.As > 0) || !(m.RbSer > 0)) return M / (0.85 * m.Eb * v.b * v.h * v.h * v.h / 12.0);
  const double psi = std::max(0.2, 1.0 - 0.8 * Mcrc / M);
  const double EbRed = m.RbSer / epsRed;
  double x, I;
  CrackedSection(v, m.Es / psi / EbRed, m.Es / EbRed, &x, &I);
  return M / (EbRed * I);
}

// SNiP 2.03.01-84*: lever arm z of the cracked section, formulas (161), (162).
double SnipLeverArm(const BeamView& v, const ArmMaterials& m, double M, double nu, double* xi) {
  const double b = v.b, h0 = v.h0;
  const double alpha = m.Es / m.Eb;
  const double mu = v.As / (b * h0);
  const double phiF = ((v.bfc - b) * v.hfc + alpha * v.As2 / (2.0 * nu)) / (b * h0);
  const double lambda = phiF * (1.0 - v.hfc / (2.0 * h0));
  const double delta = M / (b * h0 * h0 * m.RbSer);
  *xi = std::min(1.0, 1.0 / (1.8 + (1.0 + 5.0 * (delta + lambda)) / (10.0 * mu * alpha)));
  return std::max(0.1 * h0,
                  h0 * (1.0 - (v.hfc / h0 * phiF + *xi * *xi) / (2.0 * (phiF + *xi))));
}

// SNiP 2.03.01-84*, formula (160) for a member in bending; 1/r in 1/cm.
double SnipCrackedCurvature(const BeamView& v, const ArmMaterials& m, double M, double Mcrc,
                            double phiLs, double nu) {
  const double b = v.b, h0 = v.h0;
  const double mu = v.As / (b * h0);
  if (!(mu > 0) || !(m.RbSer > 0)) return M / (0.85 * m.Eb * b * v.h * v.h * v.h / 12.0);
  const double alpha = m.Es / m.Eb;
  const double phiF = ((v.bfc - b) * v.hfc + alpha * v.As2 / (2.0 * nu)) / (b * h0);
  double xi;
  const double z = SnipLeverArm(v, m, M, nu, &xi);
  const double phiM = std::min(1.0, Mcrc / M);
  const double psiS = std::min(1.0, std::max(0.0, 1.25 - phiLs * phiM));
  const double psiB = 0.9;
  return M / (h0 * z) * (psiS / (m.Es * v.As) + psiB / ((phiF + xi) * b * h0 * nu * m.Eb));
}

// SP 52-101 table of the creep factor, humidity 40 to 75 %, scaled for the others.
double SpCreep(const ArmMaterials& m, int humidity) {
  static const double cls[11] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
  static const double phi[11] = {2.8, 2.4, 2.0, 1.8, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0};
  int k = 0;
  while (k < 10 && cls[k + 1] <= m.classValue) ++k;
  double v = phi[k];
  if (humidity == 0) v *= 0.7;
  if (humidity == 2) v *= 1.4;
  return v;
}

}  // namespace

double CrackMoment(const ArmInput& in, const ArmBar* bars, int count, bool positive) {
  const ArmGeometry& g = in.geometry;
  double y;
  ReducedModulusY(in, bars, count, &y);
  const double I = ReducedInertia(in, bars, count);
  const double dist = positive ? y : g.h - y;  // to the stretched face
  const double W = I / dist;
  const double gamma = in.code == 1 ? 1.75 : 1.3;
  return in.materials.RbtSer * gamma * W;
}

ArmCurvatures SectionCurvatures(const ArmInput& in, const ArmForces& full,
                                const ArmForces& longTerm) {
  const ArmBar* bars = in.bars;
  const int count = in.barCount;
  ArmCurvatures r{0, 0, false};
  const ArmMaterials& m = in.materials;
  const double M = full.M1, Ml = longTerm.M1;
  const bool positive = M >= 0;
  const double s = positive ? 1.0 : -1.0;
  const double absM = std::fabs(M), absMl = std::min(absM, std::max(0.0, s * Ml));
  const double Mcrc = CrackMoment(in, bars, count, positive);
  const int humidity = in.airHumidity;
  double k = 0;  // 1/cm
  if (absM <= Mcrc || absM == 0) {
    const double Ired = ReducedInertia(in, bars, count);
    const double EI = 0.85 * m.Eb * Ired;
    if (in.code == 1) {
      const double phiB2 = humidity == 2 ? 3.0 : 2.0;
      k = ((absM - absMl) + absMl * phiB2) / EI;
    } else {
      const double Elong = m.Eb / (1.0 + SpCreep(m, humidity));
      k = (absM - absMl) / EI + absMl / (Elong * Ired);
    }
  } else {
    r.cracked = true;
    const BeamView v = ViewFor(in, bars, count, positive);
    if (in.code == 1) {
      const double nuLong = humidity == 2 ? 0.10 : 0.15;
      k = SnipCrackedCurvature(v, m, absM, Mcrc, 1.1, 0.45);
      if (absMl > 0)
        k += -SnipCrackedCurvature(v, m, absMl, Mcrc, 1.1, 0.45) +
             SnipCrackedCurvature(v, m, absMl, Mcrc, 0.8, nuLong);
    } else {
      const double epsLong = humidity == 0 ? 0.0024 : humidity == 2 ? 0.0034 : 0.0028;
      k = SpCrackedCurvature(v, m, absM, Mcrc, 0.0015);
      if (absMl > 0)
        k += -SpCrackedCurvature(v, m, absMl, Mcrc, 0.0015) +
             SpCrackedCurvature(v, m, absMl, Mcrc, epsLong);
    }
  }
  r.curvature = s * k * 100.0;
  // Shear deformation 1.5 Q phi_b2 phi_crc / (G b h0), G = 0.4 Eb.
  const double h0 = in.geometry.h - (positive ? in.axisBottom : in.axisTop);
  const double G = 0.4 * m.Eb;
  const double phiCrc = r.cracked ? 4.8 : 1.0;
  const double phiB2 = humidity == 2 ? 3.0 : 2.0;
  const double Q = full.Q1, Ql = longTerm.Q1;
  r.shear = 1.5 * ((Q - Ql) + Ql * phiB2) * phiCrc / (G * in.geometry.b * h0);
  return r;
}

ArmCrackWidths NormalCrackWidths(const ArmInput& in, const ArmBar* bars, int count,
                                 const ArmForces& full, const ArmForces& longTerm,
                                 double barDiameter, int surface) {
  ArmCrackWidths w{0, 0, 0, false};
  const ArmMaterials& m = in.materials;
  const double M = full.M1;
  const bool positive = M >= 0;
  const double s = positive ? 1.0 : -1.0;
  const double absM = std::fabs(M), absMl = std::min(absM, std::max(0.0, s * longTerm.M1));
  const double Mcrc = CrackMoment(in, bars, count, positive);
  w.formation = Mcrc > 0 ? absM / Mcrc : (absM > 0 ? 1e6 : 0.0);
  if (!(absM > Mcrc) || !(m.RbSer > 0)) return w;
  const BeamView v = ViewFor(in, bars, count, positive);
  if (!(v.As > 0)) return w;
  w.cracked = true;
  double d = barDiameter;
  if (!std::isfinite(d) || d <= 0 || d > 100) d = 10.0;
  const bool tension = full.N > 0;
  if (in.code == 1) {
    // SNiP 4.14: acrc = delta phi_l eta sigma_s / Es 20 (3.5 - 100 mu) d^(1/3), sigma_s = M / (As z).
    const double mu = std::min(0.02, v.As / (v.b * v.h0));
    const double delta = tension ? 1.2 : 1.0;
    const double eta = surface == 1 ? 1.3 : surface == 2 ? 1.2 : 1.0;
    const double phiLong = 1.6 - 15.0 * mu;
    auto width = [&](double moment, double phiL) {
      if (!(moment > 0)) return 0.0;
      double xi;
      const double z = SnipLeverArm(v, m, moment, 0.45, &xi);
      const double sigma = moment / (v.As * z);
      return delta * phiL * eta * sigma / m.Es * 20.0 * (3.5 - 100.0 * mu) * std::cbrt(d);
    };
    w.longTerm = width(absMl, phiLong);
    w.shortTerm = width(absM, 1.0) - width(absMl, 1.0) + w.longTerm;
  } else {
    // SP 7.2.12-7.2.15: acrc = phi1 phi2 phi3 psi_s sigma_s / Es ls.
    const double EbRed = m.RbSer / 0.0015;
    double x, I;
    CrackedSection(v, m.Es / EbRed, m.Es / EbRed, &x, &I);
    const double phi2 = surface == 1 ? 0.8 : 0.5;
    const double phi3 = tension ? 1.2 : 1.0;
    // Concrete in tension before cracking: 0.9 of the uncracked zone, 2a to h/2.
    double yRed;
    ReducedModulusY(in, bars, count, &yRed);
    const ArmGeometry& g = in.geometry;
    const double a = g.h - v.h0;
    double yt = 0.9 * (positive ? yRed : g.h - yRed);
    yt = std::min(std::max(yt, 2.0 * a), 0.5 * g.h);
    double Abt = 0;
    for (int i = 0; i < g.rectCount; ++i) {
      const ArmRect& r = g.rects[i];
      const double lo = positive ? 0.0 : g.h - yt, hi = positive ? yt : g.h;
      const double overlap = std::min(hi, r.y1) - std::max(lo, r.y0);
      if (overlap > 0) Abt += overlap * (r.x1 - r.x0);
    }
    const double ds = d * 0.1;
    double ls = 0.5 * Abt / v.As * ds;
    ls = std::min(std::max(ls, std::max(10.0 * ds, 10.0)), std::min(40.0 * ds, 40.0));
    auto width = [&](double moment, double phi1) {
      if (!(moment > 0)) return 0.0;
      const double sigma = m.Es / EbRed * moment * (v.h0 - x) / I;
      const double psi = std::min(1.0, std::max(0.0, 1.0 - 0.8 * Mcrc / moment));
      return phi1 * phi2 * phi3 * psi * sigma / m.Es * ls * 10.0;
    };
    w.longTerm = width(absMl, 1.4);
    w.shortTerm = w.longTerm + width(absM, 1.0) - width(absMl, 1.0);
  }
  return w;
}
