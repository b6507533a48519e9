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
  const double gamma = in.code == kCodeSnip ? 1.75 : 1.3;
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
    if (in.code == kCodeSnip) {
      const double phiB2 = humidity == 2 ? 3.0 : 2.0;
      k = ((absM - absMl) + absMl * phiB2) / EI;
    } else {
      const double Elong = m.Eb / (1.0 + SpCreep(m, humidity));
      k = (absM - absMl) / EI + absMl / (Elong * Ired);
    }
  } else {
    r.cracked = true;
    const BeamView v = ViewFor(in, bars, count, positive);
    if (in.code == kCodeSnip) {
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

namespace {

// The section of one sense of bending under N: what the steel stress of both codes needs.
struct CrackView {
  BeamView v;
  double ys;   // from the section's centroid to the stretched bars, cm
  double r;    // kern distance Wred / Ared of the stretched face, cm
};

CrackView CrackViewFor(const ArmInput& in, const ArmBar* bars, int count, bool positive) {
  CrackView c{};
  c.v = ViewFor(in, bars, count, positive);
  const ArmGeometry& g = in.geometry;
  const double toCompressedFace = positive ? g.h - g.yc : g.yc;
  c.ys = c.v.h0 - toCompressedFace;
  double yRed;
  const double Ared = ReducedModulusY(in, bars, count, &yRed);
  const double W = ReducedInertia(in, bars, count) / (positive ? yRed : g.h - yRed);
  c.r = Ared > 0 ? W / Ared : 0.0;
  return c;
}

// Elastic cracked section under N (tension positive) and M (positive stretches the bars
// As) about the centroid, concrete in tension left out, bars at as1 (tension) and as2
// (compression) times the concrete's modulus: the stress of As in the concrete's units
// times as1, 0 when As is not stretched. Stresses are linear in the depth y from the
// compressed face, sigma = k (x - y); x is found where the inner forces' ratio of moment
// about As to force equals the load's.
double CrackedSteelStress(const CrackView& c, double as1, double as2, double N, double M) {
  const BeamView& v = c.v;
  const double Ms = M - N * c.ys;  // about As
  const double zs = v.h0 - v.a2;
  if (N > 0 && Ms <= 0) {
    // Tension between the bars: the whole section is stretched, the lever rule.
    if (!(v.As > 0) || !(zs > 0)) return 0.0;
    return std::max(0.0, (M + N * (zs - c.ys)) / (v.As * zs));
  }
  if (!(Ms > 0) || !(v.As > 0)) return 0.0;
  struct Inner { double force, moment; };  // compression positive, moment about As
  auto inner = [&](double x) {
    Inner f{0, 0};
    auto strip = [&](double w, double y0, double y1) {
      y1 = std::min(y1, std::min(x, v.h));
      if (!(y1 > y0)) return;
      const double d1 = y1 - y0, d2 = (y1 * y1 - y0 * y0) / 2, d3 = (y1 * y1 * y1 - y0 * y0 * y0) / 3;
      f.force += w * (x * d1 - d2);
      f.moment += w * (x * v.h0 * d1 - (x + v.h0) * d2 + d3);
    };
    strip(v.bfc, 0, v.hfc);
    strip(v.b, v.hfc, v.h);
    f.force += as2 * v.As2 * (x - v.a2) - as1 * v.As * (v.h0 - x);
    f.moment += as2 * v.As2 * (x - v.a2) * zs;
    return f;
  };
  const double Nc = -N;
  auto balance = [&](double x) {
    const Inner f = inner(x);
    return f.force * Ms - f.moment * Nc;
  };
  // The neutral axis under bending alone parts the roots of tension (above it) and of
  // compression (below it); under compression the root may lie below the section.
  // A step that moves neither end would repeat itself to the last of the 200: stop there.
  double lo = 0, hi = v.h0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    double& end = inner(mid).force < 0 ? lo : hi;
    if (end == mid) break;
    end = mid;
  }
  const double neutral = 0.5 * (lo + hi);
  if (N > 0) {
    lo = 0;
    hi = neutral;
  } else if (N < 0) {
    lo = neutral;
    hi = v.h0;
    if (balance(hi) < 0) return 0.0;  // As lies in the compressed zone
  } else {
    lo = hi = neutral;
  }
  for (int i = 0; i < 200 && hi - lo > 1e-12 * v.h; ++i) {
    const double mid = 0.5 * (lo + hi);
    (balance(mid) < 0 ? lo : hi) = mid;
  }
  const double x = 0.5 * (lo + hi);
  const Inner f = inner(x);
  if (!(f.moment > 0) || !(x < v.h0)) return 0.0;
  return as1 * Ms / f.moment * (v.h0 - x);
}

// SNiP 2.03.01-84* 4.15, 4.28: sigma_s = (M + N (z - ys)) / (As z), that is N (es -/+ z) /
// (As z) with es the distance of N from As; z by (161), (162) with delta of Ms = N es and
// the term +/- (1.5 + phi_f) / (11.5 es / h0 -/+ 5), the upper signs in compression, the
// lower in tension; in tension with e0 < 0.8 h0 z = zs, the distance between the bars.
double SnipSteelStress(const CrackView& c, const ArmMaterials& m, double N, double M) {
  const BeamView& v = c.v;
  const double Ms = M - N * c.ys;
  const double zs = v.h0 - v.a2;
  double z;
  if (N > 0 && M < 0.8 * v.h0 * N) {
    z = zs;
  } else {
    if (!(Ms > 0)) return 0.0;
    double xi;
    z = SnipLeverArm(v, m, Ms, 0.45, &xi);
    if (N != 0) {
      const double es = Ms / std::fabs(N), mu = v.As / (v.b * v.h0), alpha = m.Es / m.Eb;
      const double phiF = ((v.bfc - v.b) * v.hfc + alpha * v.As2 / (2.0 * 0.45)) / (v.b * v.h0);
      const double lambda = phiF * (1.0 - v.hfc / (2.0 * v.h0));
      const double delta = Ms / (v.b * v.h0 * v.h0 * m.RbSer);
      const double bending = 1.0 / (1.8 + (1.0 + 5.0 * (delta + lambda)) / (10.0 * mu * alpha));
      if (N < 0) {
        const double denominator = 11.5 * es / v.h0 - 5.0;
        xi = denominator > 0 ? std::min(1.0, bending + (1.5 + phiF) / denominator) : 1.0;
      } else {
        xi = std::max(1e-6, bending - (1.5 + phiF) / (11.5 * es / v.h0 + 5.0));
      }
      z = std::max(0.1 * v.h0,
                   v.h0 * (1.0 - (v.hfc / v.h0 * phiF + xi * xi) / (2.0 * (phiF + xi))));
    }
  }
  if (!(z > 0) || !(v.As > 0)) return 0.0;
  return std::max(0.0, (M + N * (z - c.ys)) / (v.As * z));
}

// The moment about the kern point on the compressed side, Mr = M + N r (SNiP 4.5, SP
// 7.2.10); SNiP takes r = phi Wred / Ared in compression, phi = 1.6 - sigma_b / Rb,ser
// within 0.7 ... 1 with sigma_b the greatest compression of the uncracked section.
double KernMoment(const ArmInput& in, const ArmBar* bars, int count, const CrackView& c,
                  bool positive, double N, double M) {
  double r = c.r;
  if (in.code == kCodeSnip && N < 0) {
    double yRed;
    const double Ared = ReducedModulusY(in, bars, count, &yRed);
    const double I = ReducedInertia(in, bars, count);
    const double toCompressedFace = positive ? in.geometry.h - yRed : yRed;
    const double sigmaB = -N / Ared + M * toCompressedFace / I;
    const double phi = std::min(1.0, std::max(0.7, 1.6 - sigmaB / in.materials.RbSer));
    r *= phi;
  }
  return M + N * r;
}

}  // namespace

ArmCrackWidths NormalCrackWidths(const ArmInput& in, const ArmBar* bars, int count,
                                 const ArmForces& full, const ArmForces& longTerm,
                                 double barDiameter, int surface, bool positive) {
  ArmCrackWidths w{0, 0, 0, false};
  const ArmMaterials& m = in.materials;
  const double s = positive ? 1.0 : -1.0;
  // The bending of this sense and the long-term part within the full forces.
  const double M = s * full.M1, N = full.N;
  const double Ml = std::min(std::fabs(full.M1), std::max(0.0, s * longTerm.M1));
  const double Nl = N != 0 ? N * std::min(1.0, std::max(0.0, longTerm.N / N)) : 0.0;
  const CrackView c = CrackViewFor(in, bars, count, positive);
  const double Mcrc = CrackMoment(in, bars, count, positive);
  const double Mr = KernMoment(in, bars, count, c, positive, N, M);
  w.formation = Mcrc > 0 ? std::max(0.0, Mr) / Mcrc : (Mr > 0 ? 1e6 : 0.0);
  if (!(Mr > Mcrc) || !(m.RbSer > 0)) return w;
  const BeamView& v = c.v;
  if (!(v.As > 0)) return w;
  w.cracked = true;
  double d = barDiameter;
  if (!std::isfinite(d) || d <= 0 || d > 100) d = 10.0;
  const bool tension = N > 0;
  if (in.code == kCodeSnip) {
    // SNiP 4.14: acrc = delta phi_l eta sigma_s / Es 20 (3.5 - 100 mu) d^(1/3).
    const double mu = std::min(0.02, v.As / (v.b * v.h0));
    const double delta = tension ? 1.2 : 1.0;
    const double eta = surface == 1 ? 1.3 : surface == 2 ? 1.2 : 1.0;
    const double phiLong = 1.6 - 15.0 * mu;
    auto width = [&](double axial, double moment, double phiL) {
      if (!(moment > 0) && !(axial > 0)) return 0.0;
      const double sigma = SnipSteelStress(c, m, axial, moment);
      return delta * phiL * eta * sigma / m.Es * 20.0 * (3.5 - 100.0 * mu) * std::cbrt(d);
    };
    w.longTerm = width(Nl, Ml, phiLong);
    w.shortTerm = width(N, M, 1.0) - width(Nl, Ml, 1.0) + w.longTerm;
  } else {
    // SP 7.2.12-7.2.15: acrc = phi1 phi2 phi3 psi_s sigma_s / Es ls.
    const double EbRed = m.RbSer / 0.0015;
    const double as = m.Es / EbRed;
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
    auto width = [&](double axial, double moment, double phi1) {
      if (!(moment > 0) && !(axial > 0)) return 0.0;
      const double sigma = CrackedSteelStress(c, as, as, axial, moment);
      if (!(sigma > 0)) return 0.0;
      // psi_s = 1 - 0.8 sigma_s,crc / sigma_s: the stress grows with N and M together, so
      // the ratio is that of the crack moment to the moment about the kern point.
      const double kern = KernMoment(in, bars, count, c, positive, axial, moment);
      const double psi = kern > 0 ? std::min(1.0, std::max(0.0, 1.0 - 0.8 * Mcrc / kern)) : 0.0;
      return phi1 * phi2 * phi3 * psi * sigma / m.Es * ls * 10.0;
    };
    w.longTerm = width(Nl, Ml, 1.4);
    w.shortTerm = w.longTerm + width(N, M, 1.0) - width(Nl, Ml, 1.0);
  }
  return w;
}
