#include "armdll/arm_shear.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_detailing.h"
#include "section/material_tables.h"

namespace {

// Resistance of the strip, Q <= 0.3 phi_w1 phi_b1 Rb b h0 (SNiP 3.30), Q <= 0.3 Rb b h0
// (SP 6.2.33), in MPa*cm2.
double StripResistance(const ArmInput& in, double b, double h0, int direction) {
  const ArmMaterials& m = in.materials;
  if (in.code == kCodeSp) return 0.3 * m.Rb * b * h0;
  double phiW1 = 1.0;
  if (in.transSpacing[direction] > 0) {
    const double muW = in.transArea[direction] / (b * in.transSpacing[direction]);
    phiW1 = std::min(1.3, 1.0 + 5.0 * m.EsW / m.Eb * muW);
  }
  const double beta = in.materials.concreteKind == kConcreteLight ? 0.02 : 0.01;
  const double phiB1 = 1.0 - beta * m.Rb;
  return 0.3 * phiW1 * phiB1 * m.Rb * b * h0;
}

}  // namespace

// Lightweight concrete takes the least values of the code's table (density grade up to
// D1800, porous fine aggregate) since the grade is not known here.
SnipShearFactors GetSnipShearFactors(int kind) {
  if (kind == kConcreteFineA || kind == kConcreteFineB || kind == kConcreteFineC)
    return {1.7, 0.5, 1.2};
  if (kind == kConcreteLight) return {1.5, 0.4, 1.0};
  return {2.0, 0.6, 1.5};
}

double SnipShearMultiplier(const ShearPlane& p, double N, bool flange, double Rbt) {
  const double base = Rbt * p.b * p.h0;
  double phiN = 0;
  if (N < 0) phiN = std::min(0.5, 0.1 * -N / base);
  else if (N > 0) phiN = std::max(-0.8, -0.2 * N / base);
  double phiF = 0;
  if (flange && p.flangeWidth > p.b && p.flangeThickness > 0) {
    const double overhang = std::min(p.flangeWidth - p.b, 3 * p.flangeThickness);
    phiF = std::min(0.5, 0.75 * overhang * p.flangeThickness / (p.b * p.h0));
  }
  return std::min(1.5, 1 + phiF + phiN);
}

namespace {

double SnipShearMultiplier(const ArmInput& in, const ShearPlane& p, double N, bool flange) {
  return SnipShearMultiplier(p, N, flange, in.materials.Rbt);
}

// Least intensity of the transverse bars for which the codes count them.
double LeastQsw(const ArmInput& in, const ShearPlane& p, double N) {
  if (in.code == kCodeSp) return 0.25 * in.materials.Rbt * p.b;
  const double phiB3 = GetSnipShearFactors(in.materials.concreteKind).phiB3;
  return phiB3 * SnipShearMultiplier(in, p, N, false) * in.materials.Rbt * p.b / 2;
}

// Least resistance Qb + Qsw over the projections c of the inclined section, the shear
// force taken constant along it (the worst case a section's force allows). Each piece of
// the resistance is a/c + b c + const, so the least lies at a breakpoint or at a
// stationary point of a piece; all of them are tried.
double InclinedShearResistance(const ArmInput& in, const ShearPlane& p, double N) {
  const double Rbt = in.materials.Rbt, b = p.b, h0 = p.h0;
  double candidates[8];
  int count = 0;
  double (*resistance)(const ArmInput&, const ShearPlane&, double, double) = nullptr;
  double lowest = 0, highest = 0;
  if (in.code == kCodeSp) {
    // SP 6.2.34: Qb = 1.5 Rbt b h0^2 / c within 0.5 ... 2.5 Rbt b h0; Qsw = 0.75 qsw c0,
    // c0 = c within h0 ... 2h0 (not above c).
    resistance = [](const ArmInput& i, const ShearPlane& s, double, double c) {
      const double base = i.materials.Rbt * s.b * s.h0;
      const double qb = std::min(2.5 * base, std::max(0.5 * base, 1.5 * base * s.h0 / c));
      return qb + 0.75 * s.qsw * std::min(c, 2 * s.h0);
    };
    lowest = 0.6 * h0;
    highest = 3 * h0;
    candidates[count++] = h0;
    candidates[count++] = 2 * h0;
    if (p.qsw > 0) candidates[count++] = std::sqrt(1.5 * Rbt * b * h0 * h0 / (0.75 * p.qsw));
  } else {
    // SNiP 3.31*: Qb = phi_b2 (1 + phi_f + phi_n) Rbt b h0^2 / c, at least
    // phi_b3 (1 + phi_f + phi_n) Rbt b h0; Qsw = qsw c0, c0 = sqrt(Mb / qsw) within
    // h0 ... 2h0, not above c.
    resistance = [](const ArmInput& i, const ShearPlane& s, double n, double c) {
      const SnipShearFactors f = GetSnipShearFactors(i.materials.concreteKind);
      const double base = SnipShearMultiplier(i, s, n, true) * i.materials.Rbt * s.b * s.h0;
      const double qb = std::max(f.phiB3 * base, f.phiB2 * base * s.h0 / c);
      double c0 = 0;
      if (s.qsw > 0)
        c0 = std::min(c, std::min(2 * s.h0, std::max(s.h0, std::sqrt(f.phiB2 * base * s.h0 / s.qsw))));
      return qb + s.qsw * c0;
    };
    const SnipShearFactors f = GetSnipShearFactors(in.materials.concreteKind);
    const double mb = f.phiB2 * SnipShearMultiplier(in, p, N, true) * Rbt * b * h0 * h0;
    lowest = 0.25 * h0;
    highest = f.phiB2 / f.phiB3 * h0;
    candidates[count++] = h0;
    candidates[count++] = 2 * h0;
    if (p.qsw > 0) candidates[count++] = std::sqrt(mb / p.qsw);
  }
  double least = std::min(resistance(in, p, N, lowest), resistance(in, p, N, highest));
  for (int i = 0; i < count; ++i)
    if (candidates[i] > lowest && candidates[i] < highest)
      least = std::min(least, resistance(in, p, N, candidates[i]));
  return least;
}

// Member without transverse bars: the least Qb over c, SNiP 3.32 phi_b3 (1 + phi_n) Rbt b
// h0 (the bound of phi_b4 (1 + phi_n) Rbt b h0^2 / c), SP 6.2.34 0.5 Rbt b h0.
double PlainShearResistance(const ArmInput& in, const ShearPlane& p, double N) {
  const double base = in.materials.Rbt * p.b * p.h0;
  if (in.code == kCodeSp) return 0.5 * base;
  const double phiB3 = GetSnipShearFactors(in.materials.concreteKind).phiB3;
  return phiB3 * SnipShearMultiplier(in, p, N, false) * base;
}

// The resistance the inclined section counts on: with transverse bars Qb + Qsw, bars below
// the least intensity not counted (the rule's own factor shows it); without them Qb.
double CountedShearResistance(const ArmInput& in, const ShearPlane& p, double N) {
  if (!(p.qsw > 0)) return PlainShearResistance(in, p, N);
  ShearPlane counted = p;
  if (p.qsw < LeastQsw(in, p, N)) counted.qsw = 0;
  return InclinedShearResistance(in, counted, N);
}

void RaiseShear(const ArmInput& in, const ShearPlane& p, double N, double Q, int withBars,
                int withoutBars, double* factors) {
  if (Q == 0 || !(p.b > 0) || !(p.h0 > 0) || !(in.materials.Rbt > 0)) return;
  const int k = p.qsw > 0 ? withBars : withoutBars;
  if (p.qsw > 0)
    factors[kCheckMinStirrups] = std::max(factors[kCheckMinStirrups], LeastQsw(in, p, N) / p.qsw);
  const double q = CountedShearResistance(in, p, N);
  if (q > 0) factors[k] = std::max(factors[k], std::fabs(Q) / q);
}

double Intensity(const ArmInput& in, int direction) {
  if (!(in.transSpacing[direction] > 0) || !(in.transArea[direction] > 0)) return 0;
  return in.materials.Rsw * in.transArea[direction] / in.transSpacing[direction];
}

}  // namespace

bool GetShearPlane(const ArmInput& in, const ArmForces& f, int direction, ShearPlane* p) {
  const ArmGeometry& g = in.geometry;
  *p = ShearPlane{};
  if (direction == 0) {
    p->b = g.b;
    p->h0 = g.h - (f.M1 >= 0 ? in.axisBottom : in.axisTop);
    // A positive moment compresses the top face: the top flange works in SNiP's phi_f.
    if (f.M1 >= 0 && g.type == kSectionTTop) { p->flangeWidth = g.bf; p->flangeThickness = g.hf; }
    if (f.M1 >= 0 && g.type == kSectionI) { p->flangeWidth = g.bf2; p->flangeThickness = g.hf2; }
    if (f.M1 < 0 && (g.type == kSectionTBottom || g.type == kSectionI)) {
      p->flangeWidth = g.bf;
      p->flangeThickness = g.hf;
    }
  } else {
    if (g.type != kSectionRect) return false;
    const double side = f.M2 >= 0 ? in.axisSide1 : in.axisSide2;
    p->b = g.h;
    p->h0 = g.width - (side > 0 ? side : std::min(in.axisBottom, in.axisTop));
  }
  p->qsw = Intensity(in, direction);
  return p->b > 0 && p->h0 > 0;
}

namespace {

// Least qsw (MPa*cm) for which the inclined section of one row holds; 0 when the concrete
// alone suffices, -1 when no intensity within reach does.
double RequiredQsw(const ArmInput& in, ShearPlane p, double N, double Q) {
  Q = std::fabs(Q);
  if (Q <= PlainShearResistance(in, p, N)) return 0;
  const double least = LeastQsw(in, p, N);
  p.qsw = least;
  if (Q <= InclinedShearResistance(in, p, N)) return least;
  double low = least, high = std::max(least, 1.0);
  for (int i = 0; i < 60; ++i) {
    p.qsw = high;
    if (Q <= InclinedShearResistance(in, p, N)) break;
    low = high;
    high *= 2;
    if (high > 1e9) return -1;
  }
  for (int i = 0; i < 60 && high - low > 1e-9 * high; ++i) {
    const double mid = 0.5 * (low + high);
    p.qsw = mid;
    if (Q <= InclinedShearResistance(in, p, N)) high = mid;
    else low = mid;
  }
  return high;
}

// Spacing of the transverse bars of a choice, cm: the user's, or the greatest the codes
// allow near supports, in whole centimetres.
double ChoiceSpacing(const ArmInput& in, const ShearPlane& p, double h, double user) {
  if (user > 0) return user;
  return std::max(1.0, std::floor(GreatestStirrupSpacing(in, h, p.h0, true)));
}

}  // namespace

double InclinedShearCapacity(const ArmInput& in, const ArmForces& f, int direction) {
  if (in.geometry.type == kSectionRing || in.materials.plainConcrete || !(in.materials.Rbt > 0))
    return 0;
  ShearPlane p;
  if (!GetShearPlane(in, f, direction, &p)) return 0;
  return CountedShearResistance(in, p, f.N);
}

double ConcreteShearResistance(const ArmInput& in, double b, double h) {
  if (!(b > 0) || !(h > 0) || !(in.materials.Rbt > 0)) return 0;
  ShearPlane p{};
  p.b = b;
  p.h0 = h;
  return PlainShearResistance(in, p, 0);
}

void InclinedShearFactors(const ArmInput& in, double* factors) {
  const ArmGeometry& g = in.geometry;
  if (g.type == kSectionRing || in.materials.plainConcrete) return;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    ShearPlane p;
    if (f.Q1 != 0 && GetShearPlane(in, f, 0, &p))
      RaiseShear(in, p, f.N, f.Q1, kCheckShear1, kCheckShearPlain1, factors);
    if (f.Q2 != 0 && GetShearPlane(in, f, 1, &p))
      RaiseShear(in, p, f.N, f.Q2, kCheckShear2, kCheckShearPlain2, factors);
  }
}

ArmTransverse SelectTransverse(const ArmInput& in, double user) {
  ArmTransverse t{};
  const ArmGeometry& g = in.geometry;
  if (g.type == kSectionRing || in.materials.plainConcrete || !(in.materials.Rsw > 0)) return t;
  for (int direction = 0; direction < 2; ++direction) {
    double qsw = 0, spacing = 0;
    for (int grp = 0; grp < in.groupCount; ++grp) {
      const ArmForces f = GetArmForces(in, grp, 0);
      const double Q = direction == 0 ? f.Q1 : f.Q2;
      ShearPlane p;
      if (Q == 0 || !GetShearPlane(in, f, direction, &p)) continue;
      p.qsw = 0;
      const double need = RequiredQsw(in, p, f.N, Q);
      if (need < 0) {
        t.failed = true;
        continue;
      }
      if (need > 0) {
        qsw = std::max(qsw, need);
        const double s = ChoiceSpacing(in, p, direction == 0 ? g.h : g.width, user);
        spacing = spacing > 0 ? std::min(spacing, s) : s;
      }
    }
    if (qsw > 0) {
      t.spacing[direction] = spacing;
      t.area[direction] = qsw * spacing / in.materials.Rsw;
    }
  }
  return t;
}

void ShearStripFactors(const ArmInput& in, double* factors) {
  const ArmGeometry& g = in.geometry;
  if (g.type == kSectionRing) return;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    if (f.Q1 != 0) {
      const double h0 = g.h - (f.M1 >= 0 ? in.axisBottom : in.axisTop);
      const double q = StripResistance(in, g.b, h0, 0);
      if (q > 0) factors[kCheckStrip1] = std::max(factors[kCheckStrip1], std::fabs(f.Q1) / q);
    }
    // Plane 2 of a rectangle: the height is the width of the strip.
    if (f.Q2 != 0 && g.type == kSectionRect) {
      const double side = f.M2 >= 0 ? in.axisSide1 : in.axisSide2;
      const double h0 = g.width - (side > 0 ? side : std::min(in.axisBottom, in.axisTop));
      const double q = StripResistance(in, g.h, h0, 1);
      if (q > 0) factors[kCheckStrip2] = std::max(factors[kCheckStrip2], std::fabs(f.Q2) / q);
    }
  }
}

void TorsionStripFactors(const ArmInput& in, double* factors) {
  // T <= 0.1 Rb b^2 h (SNiP 3.37, SP 6.2.38), b the smaller and h the larger size; a T- or
  // I-form as the sum over its rectangles.
  const ArmGeometry& g = in.geometry;
  if (g.type == kSectionRing) return;
  double sum = 0;
  for (int i = 0; i < g.rectCount; ++i) {
    const ArmRect& r = g.rects[i];
    const double w = r.x1 - r.x0, h = r.y1 - r.y0;
    const double small = std::min(w, h), large = std::max(w, h);
    sum += small * small * large;
  }
  const double resistance = 0.1 * in.materials.Rb * sum;
  if (!(resistance > 0)) return;
  for (int grp = 0; grp < in.groupCount; ++grp) {
    const ArmForces f = GetArmForces(in, grp, 0);
    if (f.T != 0)
      factors[kCheckTorsionStrip] =
          std::max(factors[kCheckTorsionStrip], std::fabs(f.T) / resistance);
  }
}
