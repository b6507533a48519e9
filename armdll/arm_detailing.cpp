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

// Diameter of a bar from its area, cm.
double BarDiameter(double area) { return area > 0 ? std::sqrt(4 * area / 3.14159265358979323846) : 0; }

// Clear and axis spacing of the bars of one face (each of its rows along the width), and
// the clear cover of its outermost row to the face at `faceY`; cm, 0 when unknown.
struct FaceSpacing {
  double leastClear, leastClearDiameter;  // the tightest pair and the larger diameter there
  double greatestAxis;
  double leastCover, coverDiameter;
  bool hasBars, hasPair;
};

FaceSpacing MeasureFace(const ArmBar* bars, int count, int face, double faceY) {
  FaceSpacing r{};
  bool anyPair = false, anyBar = false;
  for (int i = 0; i < count; ++i) {
    if (bars[i].face != face || !(bars[i].area > 0)) continue;
    const double di = BarDiameter(bars[i].area);
    const double cover = std::fabs(bars[i].y - faceY) - di / 2;
    if (!anyBar || cover < r.leastCover) {
      r.leastCover = cover;
      r.coverDiameter = di;
    }
    anyBar = true;
    // The nearest neighbour on the right in the same row.
    double nearest = -1, nearestD = 0;
    for (int j = 0; j < count; ++j) {
      if (j == i || bars[j].face != face || !(bars[j].area > 0)) continue;
      if (std::fabs(bars[j].y - bars[i].y) > 1e-6 || bars[j].x <= bars[i].x) continue;
      const double dx = bars[j].x - bars[i].x;
      if (nearest < 0 || dx < nearest) {
        nearest = dx;
        nearestD = BarDiameter(bars[j].area);
      }
    }
    if (nearest < 0) continue;
    const double clear = nearest - (di + nearestD) / 2;
    if (!anyPair || clear < r.leastClear) {
      r.leastClear = clear;
      r.leastClearDiameter = std::max(di, nearestD);
    }
    r.greatestAxis = std::max(r.greatestAxis, nearest);
    anyPair = true;
  }
  r.hasBars = anyBar;
  r.hasPair = anyPair;
  return r;
}

}  // namespace

double GreatestStirrupSpacing(const ArmInput& in, double h, double h0, bool support) {
  if (in.code == kCodeSp) return support ? std::min(0.5 * h0, 30.0) : std::min(0.75 * h0, 50.0);
  if (support) return h <= 45 ? std::min(h / 2, 15.0) : std::min(h / 3, 50.0);
  return h > 30 ? std::min(0.75 * h, 50.0) : 0.0;
}

void DetailingFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors) {
  // Without force groups nothing is checked: which faces are stretched is not known.
  if (in.materials.plainConcrete || in.groupCount == 0) return;
  const ArmGeometry& g = in.geometry;
  bool tensionBottom = false, tensionTop = false, compressed = false, stretched = false;
  bool shear = false;
  for (int k = 0; k < in.groupCount; ++k) {
    const ArmForces f = GetArmForces(in, k, 0);
    if (f.M1 > 0) tensionBottom = true;
    if (f.M1 < 0) tensionTop = true;
    if (f.N > 0) tensionBottom = tensionTop = stretched = true;
    if (f.N < 0) compressed = true;
    if (f.Q1 != 0 || f.Q2 != 0) shear = true;
  }
  // A member in tension without shear in any group is a tie: the beam's stirrup spacings
  // (k 39, 40) are those of stirrups that carry a shear force, the ties' 15 d (k 41) holds
  // compressed bars; neither applies to it.
  const bool tie = stretched && !compressed && !shear;
  double bottom = 0, top = 0, total = 0;
  for (int i = 0; i < count; ++i) {
    total += bars[i].area;
    if (bars[i].face == kFaceBottom) bottom += bars[i].area;
    if (bars[i].face == kFaceTop) top += bars[i].area;
  }
  // Least ratios (k 29 stretched faces, k 30 each face of a compressed member).
  double bending = 0, column = 0;
  LeastRatios(in, &bending, &column);
  if (g.type == kSectionRing) {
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
  // Covers, clear spacing and greatest spacing of the face bars (k 34 to 37).
  if (g.type != kSectionRing) {
    // Least cover (SNiP 5.5: 15 mm in members up to 25 cm high, 20 mm above and in columns;
    // SP 8.3.2: 20 mm for closed rooms of normal humidity), never below the bar diameter.
    const double leastCover = in.code == kCodeSp ? 2.0 : (compressed || g.h >= 25 ? 2.0 : 1.5);
    // Clear spacing (SNiP 5.12, SP 8.3.4): the diameter and 25 mm at the bottom, 30 mm at
    // the top as concreted horizontally, 50 mm for the vertical bars of a compressed member.
    // Greatest axis spacing (SNiP 5.17, SP 8.3.6): 40 cm in a compressed member, in a beam
    // 20 cm up to h 15 cm, 1.5 h up to 40 cm above.
    const double greatest = compressed ? 40.0 : (g.h <= 15 ? 20.0 : std::min(1.5 * g.h, 40.0));
    const FaceSpacing faces[2] = {MeasureFace(bars, count, kFaceBottom, 0.0),
                                    MeasureFace(bars, count, kFaceTop, g.h)};
    for (int f = 0; f < 2; ++f) {
      const FaceSpacing& m = faces[f];
      if (m.hasBars) {
        const double need = std::max(leastCover, m.coverDiameter);
        Raise(factors, kCheckCover, Shortfall(need, m.leastCover));
      }
      if (m.hasPair) {
        const double least = compressed ? 5.0 : (f == 0 ? 2.5 : 3.0);
        Raise(factors, f == 0 ? kCheckClearBottom : kCheckClearTop,
              Shortfall(std::max(least, m.leastClearDiameter), m.leastClear));
        Raise(factors, kCheckMaxSpacing, m.greatestAxis / greatest);
      }
    }
  }

  // Side bars of a beam higher than 70 cm (SNiP 5.21, SP 8.3.7): up the side faces at most
  // 40 cm apart, each bar at least 0.1 % of the concrete between its neighbours and half
  // the web (at most 20 cm) (k 38).
  if (!compressed && g.type != kSectionRing && g.h > 70) {
    double ys[kMaxArmBars + 2];
    double areas[kMaxArmBars + 2];
    int n = 0;
    ys[n] = in.axisBottom; areas[n++] = 0;
    for (int i = 0; i < count && n < kMaxArmBars + 1; ++i) {
      const bool side = bars[i].face == kFaceSideLow || bars[i].face == kFaceSideHigh;
      if (side && bars[i].x < g.width / 2) {
        ys[n] = bars[i].y;
        areas[n++] = bars[i].area;
      }
    }
    ys[n] = g.h - in.axisTop; areas[n++] = 0;
    // Sort by height (a handful of bars).
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && ys[j] < ys[j - 1]; --j) {
        std::swap(ys[j], ys[j - 1]);
        std::swap(areas[j], areas[j - 1]);
      }
    const double halfWeb = std::min(0.5 * g.b, 20.0);
    double factor = 0;
    for (int i = 1; i < n; ++i) factor = std::max(factor, (ys[i] - ys[i - 1]) / 40);
    for (int i = 1; i + 1 < n; ++i) {
      const double need = 0.001 * 0.5 * (ys[i + 1] - ys[i - 1]) * halfWeb;
      factor = std::max(factor, Shortfall(need, areas[i]));
    }
    Raise(factors, kCheckSideBars, factor);
  }

  // Total ratio against the program's greatest (k 31).
  if (total > 0 && g.area > 0 && in.maxPercent > 0)
    Raise(factors, kCheckMaxPercent, total / (in.maxPercent * 0.01 * g.area));

  // Slenderness of compressed members, l0/i <= 200 (k 32, 33; a ring in its one plane).
  if (compressed) {
    if (g.type == kSectionRing) {
      Raise(factors, kCheckSlender1, std::max(Slenderness(in, 0), Slenderness(in, 1)) / 200);
    } else {
      Raise(factors, kCheckSlender1, Slenderness(in, 0) / 200);
      Raise(factors, kCheckSlender2, Slenderness(in, 1) / 200);
    }
  }

  // Diameters of the longitudinal bars, mm: those given for the faces and the side bars'
  // (of their areas), every bar of a compressed member being compressed under some load.
  double dMin = 0, dMax = 0;
  auto take = [&](double d) {
    if (!(d > 0)) return;
    dMin = dMin > 0 ? std::min(dMin, d) : d;
    dMax = std::max(dMax, d);
  };
  for (double d : in.crackBarDiameter) take(d);
  for (int i = 0; i < count; ++i)
    if (bars[i].face == kFaceSideLow || bars[i].face == kFaceSideHigh)
      take(10 * BarDiameter(bars[i].area));
  // Longitudinal bars of compressed members at least 12 mm (k 43).
  if (compressed && dMin > 0) Raise(factors, kCheckBarDiameter, 12 / dMin);

  const double s = in.transSpacing[0];
  if (s > 0 && g.type != kSectionRing) {
    if (compressed) {
      // Ties of a compressed member: not above 15 d and 50 cm (k 41).
      double limit = 50;
      if (dMin > 0) limit = std::min(limit, 15 * dMin * 0.1);
      Raise(factors, kCheckStirrupColumn, s / limit);
    } else if (!tie) {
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
