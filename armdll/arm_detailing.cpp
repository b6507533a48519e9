#include "armdll/arm_detailing.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_select.h"
#include "armdll/arm_strength.h"

namespace {

// Limit over the value present: above 1 the rule is broken; no value at all is the cap.
double Shortfall(double required, double present) {
  if (!(required > 0)) return 0;
  return present > 0 ? std::min(kFactorCap, required / present) : kFactorCap;
}

void Raise(double* factors, int k, double value) { factors[k] = std::max(factors[k], value); }

// Least diameter of transverse bars welded to longitudinal ones of diameter d (SNiP annex 9,
// used by SP 8.3 as well), mm.
double WeldedTransverseDiameter(double d) {
  if (d <= 12) return 3;
  if (d <= 16) return 4;
  if (d <= 20) return 5;
  if (d <= 22) return 6;
  if (d <= 32) return 8;
  return 10;
}

double Slenderness(const ArmInput& in, int plane) {
  const ArmGeometry& g = in.geometry;
  const double I = plane == 0 ? g.Ix : g.Iy;
  if (!(in.l0[plane] > 0) || !(I > 0) || !(g.area > 0)) return 0;
  return in.l0[plane] / std::sqrt(I / g.area);
}

}  // namespace

double GreatestStirrupSpacing(const ArmInput& in, double h, double h0, bool support) {
  if (in.code == 0) return support ? std::min(0.5 * h0, 30.0) : std::min(0.75 * h0, 50.0);
  if (support) return h <= 45 ? std::min(h / 2, 15.0) : std::min(h / 3, 50.0);
  return h > 30 ? std::min(0.75 * h, 50.0) : 0.0;
}

void DetailingFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors) {
  // Without force groups nothing is checked: which faces are stretched is not known.
  if (in.materials.plainConcrete || in.groupCount == 0) return;
  const ArmGeometry& g = in.geometry;
  bool tensionBottom = false, tensionTop = false, compressed = false;
  for (int k = 0; k < in.groupCount; ++k) {
    const ArmForces f = GetArmForces(in, k, 0);
    if (f.M1 > 0) tensionBottom = true;
    if (f.M1 < 0) tensionTop = true;
    if (f.N > 0) tensionBottom = tensionTop = true;
    if (f.N < 0) compressed = true;
  }
  double bottom = 0, top = 0, total = 0;
  for (int i = 0; i < count; ++i) {
    total += bars[i].area;
    if (bars[i].face == 1) bottom += bars[i].area;
    if (bars[i].face == 2) top += bars[i].area;
  }
  // Least ratios (k 29 stretched faces, k 30 each face of a compressed member).
  double bending = 0, column = 0;
  LeastRatios(in, &bending, &column);
  if (g.type == 4) {
    if (tensionBottom || tensionTop) Raise(factors, kCheckMinTension, Shortfall(bending * 0.01 * g.area, total));
    if (compressed) Raise(factors, kCheckMinCompressed, Shortfall(column * 0.01 * g.area, total));
  } else {
    const double h0Bottom = g.h - in.axisTop, h0Top = g.h - in.axisBottom;
    if (tensionBottom) Raise(factors, kCheckMinTension, Shortfall(bending * 0.01 * g.b * h0Bottom, bottom));
    if (tensionTop) Raise(factors, kCheckMinTension, Shortfall(bending * 0.01 * g.b * h0Top, top));
    if (compressed) {
      Raise(factors, kCheckMinCompressed, Shortfall(column * 0.01 * g.b * h0Bottom, bottom));
      Raise(factors, kCheckMinCompressed, Shortfall(column * 0.01 * g.b * h0Top, top));
    }
  }
  // Total ratio against the program's greatest (k 31).
  if (total > 0 && g.area > 0 && in.maxPercent > 0)
    Raise(factors, kCheckMaxPercent, total / (in.maxPercent * 0.01 * g.area));

  // Slenderness of compressed members, l0/i <= 200 (k 32, 33; a ring in its one plane).
  if (compressed) {
    if (g.type == 4) {
      Raise(factors, kCheckSlender1, std::max(Slenderness(in, 0), Slenderness(in, 1)) / 200);
    } else {
      Raise(factors, kCheckSlender1, Slenderness(in, 0) / 200);
      Raise(factors, kCheckSlender2, Slenderness(in, 1) / 200);
    }
  }

  // Diameters of the longitudinal bars given.
  double dMin = 0, dMax = 0;
  for (double d : in.crackBarDiameter) {
    if (!(d > 0)) continue;
    dMin = dMin > 0 ? std::min(dMin, d) : d;
    dMax = std::max(dMax, d);
  }
  // Longitudinal bars of compressed members at least 12 mm (k 43).
  if (compressed && dMin > 0) Raise(factors, kCheckBarDiameter, 12 / dMin);

  const double s = in.transSpacing[0];
  if (s > 0 && g.type != 4) {
    if (compressed) {
      // Ties of a compressed member: not above 15 d and 50 cm (k 41).
      double limit = 50;
      if (dMin > 0) limit = std::min(limit, 15 * dMin * 0.1);
      Raise(factors, kCheckStirrupColumn, s / limit);
    } else {
      const double h0 = g.h - std::min(in.axisBottom, in.axisTop);
      const double support = GreatestStirrupSpacing(in, g.h, h0, true);
      const double span = GreatestStirrupSpacing(in, g.h, h0, false);
      if (support > 0) Raise(factors, kCheckStirrupSupport, s / support);
      if (span > 0) Raise(factors, kCheckStirrupSpan, s / span);
    }
    // Diameter of the transverse bars: the welding conditions, in a compressed member at
    // least a quarter of the largest longitudinal bar (k 42).
    if (in.transBarDiameter > 0 && dMax > 0) {
      double least = WeldedTransverseDiameter(dMax);
      if (compressed) least = std::max(least, 0.25 * dMax);
      Raise(factors, kCheckStirrupWelding, least / in.transBarDiameter);
    }
  }
}
