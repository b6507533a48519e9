// The plate checks on a validated record: ratios and depths, strength, shear, crack
// formation, crack width and deflection of a strip or a plate supported on its contour.
#include "local/eplate_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "local/eplate_ids.h"
#include "local/eplate_messages.h"
#include "local/eplate_tables.h"
#include "section/material_tables.h"

namespace {

constexpr double kMuMin = 0.0005;
constexpr double kPi = 3.14159265358979323846;
constexpr double kNoLimit = 1e30;
const char* const kEdgeLetters[] = {"A", "B", "C", "D"};
const char* const kEdgeSmall[] = {"a", "b", "c", "d"};

int Refuse(const FieldProblemSink& out, int message, std::initializer_list<ProblemArgument> args,
           int page = PLATE_PAGE_GEN, int field = -1) {
  SayFieldProblem(out, nullptr, MakeLocalPageProblem(kProblemError, message, args, page, field));
  return 1;
}

ProblemArgument Mm(double mm) { return {kArgBarSize, mm, nullptr}; }
ProblemArgument Percent(double mu) { return ArgNumber(mu * 100); }

bool IsFree(const EPlateState& s, int e) { return s.edges[e].state == kEdgeFree; }
bool IsFixed(const EPlateState& s, int e) { return s.edges[e].state == kEdgeFixed; }
bool StripHasFreeEnd(const EPlateState& s) { return IsFree(s, 0) || IsFree(s, 1); }

// The moment capacity per unit width of bars of area A (mm2/mm) and strength Rs at depth h0.
double MomentCapacity(double area, double Rs, double h0, double RbD) {
  return area * Rs * (h0 - area * Rs / (2 * RbD));
}

// The detailing rules of covers and thickness.
int CheckDetailing(const EPlateState& s, const PlateWork& w, const FieldProblemSink& out) {
  double cMin = s.t > 10 ? 15 : 10;
  if (s.type == kPlateStrip) {
    if (w.a < cMin || w.a < s.Fx.d)
      return Refuse(out, kMsgEPlateBottomCover, {Mm(std::max(cMin, +s.Fx.d))});
    if (!StripHasFreeEnd(s)) {
      double dTop = s.edges[0].d;
      if (w.aTop < cMin || w.aTop < dTop)
        return Refuse(out, kMsgEPlateTopCover, {Mm(std::max(cMin, dTop))});
      if (w.aTop + w.a + 2 * dTop + 2 * s.Fx.d > w.t) return Refuse(out, kMsgEPlateTooThin, {});
    }
    return 0;
  }
  double dBottom = std::max(+s.Fx.d, +s.Fy.d);
  if (w.scheme != 2) {
    if (w.a + 2 * dBottom > w.t) return Refuse(out, kMsgEPlateTooThin, {});
    return 0;
  }
  if (w.a < s.Fx.d || w.a < s.Fy.d || w.a < cMin)
    return Refuse(out, kMsgEPlateBottomCover, {Mm(std::max(dBottom, cMin))});
  double dTop = 0;
  for (int e = 0; e < kPlateEdgeCount; ++e)
    if (!IsFree(s, e)) dTop = std::max(dTop, +s.edges[e].d);
  if (w.aTop < dTop) return Refuse(out, kMsgEPlateTopCover, {Mm(dTop)});
  if (w.aTop + w.a + 2 * dTop + 2 * dBottom > w.t) return Refuse(out, kMsgEPlateTooThin, {});
  return 0;
}

// The ratio of one set against its limits; 1 refused.
int CheckRatio(double mu, double muMax, int low, int high, const char* letter,
               const FieldProblemSink& out) {
  if (mu < kMuMin)
    return letter ? Refuse(out, low, {ArgLetter(letter), Percent(mu)})
                  : Refuse(out, low, {Percent(mu)});
  if (mu > muMax)
    return letter ? Refuse(out, high, {ArgLetter(letter), Percent(mu), Percent(muMax)})
                  : Refuse(out, high, {Percent(mu), Percent(muMax)});
  return 0;
}

// The stress in the bars between the crack-formation load and the load capacity: 0 below
// the crack-formation load, Rs,ser where the capacity does not lie above it.
double BarStress(double sigmaCrc, double RsSer, double ql, double qcrc, double qu, bool strict) {
  if (strict ? ql <= qcrc : ql < qcrc) return 0;
  if (!(qu - qcrc > 0)) return RsSer;
  return sigmaCrc + (RsSer - sigmaCrc) * (ql - qcrc) / (qu - qcrc);
}

double CrackFactorPhi(int group, double mu) {
  switch (group) {
    case 1: return std::max(1.6 - 15 * mu, 1.5);
    case 2: return 1.75;
    case 3: return 2.0;
    default: return 1.5;
  }
}

double SteelEta(int steelClass) {
  switch (GetSteelGroup(steelClass)) {
    case 1: return 1.4;
    case 3: return 1.2;
    default: return 1.0;
  }
}

// The crack-formation load of a strip location from its ratio M / M_crc (none: never).
double StripCrackLoad(double qs, double ratio) {
  return ratio > 0 ? qs / ratio : std::numeric_limits<double>::infinity();
}

// Contour plate strength by scheme, with the bars' strengths given (design or service).
// False when a divisor is not positive.
bool ContourCapacity(const EPlateState& s, PlateWork* w, bool service, double* qu) {
  const PlateBars& b1 = w->set1IsX ? w->Fx : w->Fy;
  const PlateBars& b2 = w->set1IsX ? w->Fy : w->Fx;
  double gs = s.gammaS;
  double R1 = (service ? b1.RsSer : b1.Rs) * gs, R2 = (service ? b2.RsSer : b2.Rs) * gs;
  double m1 = MomentCapacity(b1.area, R1, w->h0_1, w->RbD);
  double m2 = MomentCapacity(b2.area, R2, w->h0_2, w->RbD);
  double M1 = m1 * w->L2, M2 = m2 * w->L1;
  double L1 = w->L1, lambda = w->lambda;
  double den = 0, num = 0;
  if (w->scheme == 0) {
    // The table's factor lowers the yield-line load (it is at most 1), never raises it.
    double k = PlateStrengthFactor(L1 / w->t, lambda);
    num = 24 * (M1 + M2) * k;
    den = (3 * lambda - 1) * L1 * L1 * L1;
  } else if (w->scheme == 1) {
    if (!(M1 > 0)) return false;
    double r = M2 / M1;
    double xi = (std::sqrt(12 * r * lambda * lambda + r * r) - r) / (2 * lambda);
    num = 24 * (2 * xi * M1 + M2);
    den = (6 * lambda - xi) * L1 * L1 * L1 * xi;
  } else {
    PrepareFreeEdges(s, w);
    double sum = 0;
    for (int e = 0; e < kPlateEdgeCount; ++e) {
      const PlateBars& b = w->edges[e];
      double m = IsFree(s, e)
                     ? 0
                     : MomentCapacity(b.area, (service ? b.RsSer : b.Rs) * gs, w->h0Top, w->RbD);
      w->Me[e] = m * (e < 2 ? w->Lx : w->Ly);
      sum += w->Me[e];
    }
    num = 12 * (2 * (M1 + M2) + sum);
    den = (3 * w->L2 - L1) * L1 * L1;
  }
  w->M1 = M1;
  w->M2 = M2;
  if (!(den > 0) || !(num > 0)) return false;
  *qu = num / den;
  return true;
}

// Strip strength with the bars' strengths given; false when the capacity is not positive.
bool StripCapacity(const EPlateState& s, PlateWork* w, bool service, double* qu) {
  double gs = s.gammaS;
  double h0 = w->t - (s.Fx.d / 2 + w->a);
  double mSpan = MomentCapacity(w->Fx.area, (service ? w->Fx.RsSer : w->Fx.Rs) * gs, h0, w->RbD);
  double mSup = 0;
  const PlateBars& fa = w->edges[0];
  if (w->supportCase != 3)
    mSup = MomentCapacity(fa.area, (service ? fa.RsSer : fa.Rs) * gs, w->h0Top, w->RbD);
  double L2 = w->Ly * w->Ly;
  double qSup = kNoLimit, qSpan = 0;
  switch (w->supportCase) {
    // Equal support and span moments q L^2 / 16; the 20 % that slabs framed by beams may
    // shed is not taken, since nothing says the strip is so framed.
    case 1: qSup = 16 * mSup / L2; qSpan = 16 * mSpan / L2; break;
    case 2: qSup = 14 * mSup / L2; qSpan = 11 * mSpan / L2; break;
    default: qSpan = 2 * mSpan / L2; break;
  }
  double q = qSpan <= qSup ? qSpan : qSup;
  if (!(q > 0)) return false;
  *qu = q;
  return true;
}

}  // namespace

int PlateStripCase(const EPlateState& s) {
  int a = s.edges[0].state, b = s.edges[1].state;
  if (a == kEdgeFixed && b == kEdgeFixed) return 1;
  if ((a == kEdgeFixed && b == kEdgeHinged) || (a == kEdgeHinged && b == kEdgeFixed)) return 2;
  return 3;
}

void CountPlateEdgeStates(const EPlateState& s, int* fixed, int* hinged, int* free) {
  int counts[3] = {0, 0, 0};
  for (const PlateEdge& e : s.edges)
    if (e.state >= 0 && e.state <= 2) ++counts[e.state];
  if (fixed) *fixed = counts[2];
  if (hinged) *hinged = counts[1];
  if (free) *free = counts[0];
}

int GetSteelGroup(int steelClass) {
  if (steelClass == 0) return 1;
  if (steelClass == 6) return 3;
  if (steelClass >= 1 && steelClass <= 8) return 2;
  return 1;
}

int GetConcreteGroup(int kind) { return kind + 1; }

double PlateMaxSpacing(double thicknessCm) {
  return thicknessCm < 15 ? 200 : 1.5 * thicknessCm * 10;
}

double PlateMinSpacing(double d) { return std::max(d + 30, 2 * d); }

double CalcPlateDesignLoad(const EPlateState& s) {
  double sum = 0;
  int n = std::clamp(+s.loadCount, 0, kPlateLoadRows);
  for (int i = 0; i < n; ++i) sum += s.load[i] * s.loadFactor[i];
  if (s.selfWeight) sum += 0.01 * s.t * 1.1 * s.density * 9.80665;
  return sum;
}

int PrepareFreeEdges(const EPlateState& s, PlateWork* w) {
  int n = 4;
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    if (!IsFree(s, e)) continue;
    w->edges[e].s = 1.0;
    n = 3;
  }
  return n;
}

int CheckPlateReinforcement(const EPlateState& s, PlateWork* w, const FieldProblemSink& out) {
  if (s.type == kPlateStrip) {
    w->h0 = w->t - (s.Fx.d / 2 + w->a);
    if (!(w->h0 > 0)) return Refuse(out, kMsgEPlateTooThin, {});
    if (CheckRatio(w->Fx.area / w->h0, w->muMax, kMsgEPlateStripMuLow, kMsgEPlateStripMuHigh,
                   nullptr, out))
      return 1;
    if (StripHasFreeEnd(s)) {
      w->h0Top = w->h0;
      return 0;
    }
    w->h0Top = w->t - (s.edges[0].d / 2 + w->aTop);
    if (!(w->h0Top > 0)) return Refuse(out, kMsgEPlateTooThin, {});
    return CheckRatio(w->edges[0].area / w->h0Top, w->muMax, kMsgEPlateStripTopMuLow,
                      kMsgEPlateStripTopMuHigh, nullptr, out);
  }
  w->set1IsX = s.Lx < s.Ly;
  w->L1 = std::min(w->Lx, w->Ly);
  w->L2 = std::max(w->Lx, w->Ly);
  w->lambda = w->L2 / w->L1;
  bool freeAB = IsFree(s, 0) || IsFree(s, 1), freeCD = IsFree(s, 2) || IsFree(s, 3);
  if (((s.Lx >= s.Ly && freeAB) || (s.Lx < s.Ly && freeCD)) && s.Lx != s.Ly)
    return Refuse(out, kMsgEPlateFreeEdgeOnLongSide, {});
  const PlateBars& b1 = w->set1IsX ? w->Fx : w->Fy;
  const PlateBars& b2 = w->set1IsX ? w->Fy : w->Fx;
  w->h0_1 = w->t - (w->a + b2.d / 2);
  w->h0_2 = w->t - (w->a + b2.d + b1.d / 2);
  if (!(w->h0_1 > 0) || !(w->h0_2 > 0)) return Refuse(out, kMsgEPlateTooThin, {});
  const char* letter1 = w->set1IsX ? "x" : "y";
  const char* letter2 = w->set1IsX ? "y" : "x";
  if (CheckRatio(b1.area / w->h0_1, w->muMax, kMsgEPlateSetMuLow, kMsgEPlateSetMuHigh, letter1,
                 out) ||
      CheckRatio(b2.area / w->h0_2, w->muMax, kMsgEPlateSetMuLow, kMsgEPlateSetMuHigh, letter2,
                 out))
    return 1;
  if (w->scheme != 2) return 0;
  double dTop = 0;
  for (int e = 0; e < kPlateEdgeCount; ++e)
    if (!IsFree(s, e)) dTop = std::max(dTop, +s.edges[e].d);
  w->h0Top = w->t - (dTop / 2 + w->aTop);
  if (!(w->h0Top > 0)) return Refuse(out, kMsgEPlateTooThin, {});
  for (int e = 0; e < kPlateEdgeCount; ++e)
    if (!IsFree(s, e) && CheckRatio(w->edges[e].area / w->h0Top, w->muMax, kMsgEPlateEdgeMuLow,
                                    kMsgEPlateEdgeMuHigh, kEdgeSmall[e], out))
      return 1;
  return 0;
}

void CalcStripStrength(const EPlateState& s, PlateWork* w) {
  double qu = 0;
  w->qu = StripCapacity(s, w, false, &qu) ? qu : 0;
  w->results[kPlateBending] = w->qu > 0 ? w->q / w->qu : std::numeric_limits<double>::quiet_NaN();
}

void CalcPlateStrength(const EPlateState& s, PlateWork* w) {
  double qu = 0;
  w->qu = ContourCapacity(s, w, false, &qu) ? qu : 0;
  w->results[kPlateBending] = w->qu > 0 ? w->q / w->qu : std::numeric_limits<double>::quiet_NaN();
}

void CalcPlateLimitedStrength(const EPlateState& s, PlateWork* w, WarningLines* warnings,
                              const FieldProblemSink& out) {
  double sum = 0;
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    const PlateEdge& edge = s.edges[e];
    if (!IsFixed(s, e) || edge.secondFlag != 1) continue;
    if (2 * edge.d2 < edge.d) {
      FieldProblem p = MakeFieldProblem(kProblemWarning, kMsgEPlateSecondDiameter,
                                        {ArgLetter(kEdgeLetters[e]), ArgNumber(edge.d / 2)});
      SayFieldProblem(out, warnings, p);
    }
    double Mlim = 0.9 * w->h0Top * (10 * edge.d2 * w->RbtD) * (e < 2 ? w->Lx : w->Ly);
    sum += std::min(w->Me[e], Mlim);
  }
  double den = w->L1 * w->L1 * (3 * w->L2 - w->L1);
  double qu = 12 * (2 * (w->M1 + w->M2) + sum) / den;
  w->results[kPlateBendingLimitedSupport] = qu > 0 ? w->q / qu : std::numeric_limits<double>::quiet_NaN();
}

void CalcPlateShear(const EPlateState& s, PlateWork* w) {
  double V = 0, depth = 0;
  if (s.type == kPlateStrip) {
    double c = w->supportCase == 1 ? 0.529 : w->supportCase == 2 ? 0.636 : 1.0;
    V = c * w->q * w->Ly;
    depth = w->h0Top;
  } else {
    V = 0.5 * w->q * w->L1;
    depth = w->scheme == 2 ? w->h0Top : (w->h0_1 + w->h0_2) / 2;
  }
  w->results[kPlateShear] = V / (1.41 * w->RbtD * depth);
}

void CalcPlateCrackLoad(const EPlateState& s, PlateWork* w) {
  double t2 = w->t * w->t;
  w->Mcrc = t2 * w->RbtSer * 2 / 7;
  if (s.type == kPlateStrip) {
    double L2 = w->Ly * w->Ly, Msup = 0, Mspan = 0;
    switch (w->supportCase) {
      case 1: Msup = Mspan = w->qs * L2 / 19.2; break;
      case 2: Msup = w->qs * L2 / 14; Mspan = w->qs * L2 / 11; break;
      default: Msup = w->qs * L2 * 0.5; break;
    }
    w->results[kPlateCrackSupport] = Msup / w->Mcrc;
    w->results[kPlateCrackSpan] = Mspan / w->Mcrc;
    return;
  }
  double L1sq = w->L1 * w->L1;
  if (w->scheme != 2) {
    double coef = PlateCoef(w->scheme == 0 ? 8 : 9, w->lambda);
    w->qcrc3 = w->Mcrc / (coef * L1sq);
    w->results[kPlateCrackSpan] = w->qs / w->qcrc3;
    return;
  }
  bool noFree = PrepareFreeEdges(s, w) == 4;
  double k1 = PlateCoef(noFree ? 1 : 5, w->lambda), k2 = PlateCoef(noFree ? 2 : 6, w->lambda),
         k3 = PlateCoef(noFree ? 3 : 7, w->lambda);
  double base = t2 * w->RbtSer / L1sq;
  w->qcrc1 = k1 * base;
  w->qcrc2 = k2 * base;
  w->qcrc3 = k3 * base;
  w->results[kPlateCrackFirstFixedPair] = w->qs / w->qcrc1;
  w->results[kPlateCrackSecondFixedPair] = w->qs / w->qcrc2;
  w->results[kPlateCrackSpan] = w->qs / w->qcrc3;
}

double CalcStripCrackWidth(const PlateWork& w, int steelClass, double d, double s, double h0,
                           double RsSer, double qcrc, double Es) {
  double barArea = kPi * d * d / 4 / s;
  double mu = barArea / h0;
  double phi = CrackFactorPhi(w.concreteGroup, mu);
  double k = 0.5 * mu * RsSer / w.RbSer + 0.1;
  double lever = 1 - 0.5 * k;
  if (!(lever > 0)) return std::numeric_limits<double>::quiet_NaN();
  double sigmaCrc = w.Mcrc / lever / h0 / barArea;
  double sigma = BarStress(sigmaCrc, RsSer, w.ql, qcrc, w.qu, false);
  return phi * SteelEta(steelClass) * sigma * 20 * (3.5 - 100 * mu) * std::cbrt(d) / Es;
}

void CalcPlateCrackWidth(const EPlateState& s, PlateWork* w) {
  if (s.type == kPlateStrip) {
    const PlateBars& fx = w->Fx;
    if (w->supportCase != 3) {
      const PlateBars& fa = w->edges[0];
      w->results[kPlateCrackWidthSupport] = CalcStripCrackWidth(*w, fa.steelClass, fa.d, fa.s, w->h0Top, fa.RsSer,
                                           StripCrackLoad(w->qs, w->results[kPlateCrackSupport]), fa.Es) /
                       w->wLim;
      w->results[kPlateCrackWidthSpan] = CalcStripCrackWidth(*w, fx.steelClass, fx.d, fx.s,
                                          w->t - (fx.d / 2 + w->a), fx.RsSer,
                                          StripCrackLoad(w->qs, w->results[kPlateCrackSpan]), fx.Es) /
                      w->wLim;
    } else {
      w->results[kPlateCrackWidthSupport] = CalcStripCrackWidth(*w, fx.steelClass, fx.d, fx.s, w->h0Top, fx.RsSer,
                                           StripCrackLoad(w->qs, w->results[kPlateCrackSupport]), fx.Es) /
                       w->wLim;
    }
    return;
  }
  int group = w->concreteGroup;
  if (w->scheme == 2) {
    bool shortIsY = w->Ly <= w->Lx;  // the ends of the shorter span are A and B
    struct Location { bool examined; double qcrc; int edges[2]; } locations[] = {
        {w->results[kPlateCrackFirstFixedPair] > 1.0, w->qcrc1, {shortIsY ? 0 : 2, shortIsY ? 1 : 3}},
        {w->results[kPlateCrackSecondFixedPair] > 1.0, w->qcrc2, {shortIsY ? 2 : 0, shortIsY ? 3 : 1}}};
    double widest = 0;
    for (const Location& at : locations) {
      if (!at.examined) continue;
      for (int e : at.edges) {
        if (IsFree(s, e)) continue;
        const PlateBars& b = w->edges[e];
        double mu = b.area / w->h0Top;
        double k = 0.5 * mu * b.RsSer / w->RbSer + 0.1;
        double lever = 1 - 0.5 * k;
        if (!(lever > 0)) {
          widest = std::numeric_limits<double>::quiet_NaN();
          continue;
        }
        double sigmaCrc = w->Mcrc / lever / w->h0Top / b.area;
        double sigma = BarStress(sigmaCrc, b.RsSer, w->ql, at.qcrc, w->qu, true);
        double width = CrackFactorPhi(group, mu) * SteelEta(b.steelClass) * sigma * 20 *
                       (3.5 - 100 * mu) * std::pow(b.d, 0.333) / b.Es;
        if (!(width <= widest)) widest = width;
      }
    }
    w->results[kPlateCrackWidthFixed] = widest / w->wLim;
  }
  if (!(w->results[kPlateCrackSpan] > 1.0)) return;
  const PlateBars& b1 = w->set1IsX ? w->Fx : w->Fy;
  const PlateBars& b2 = w->set1IsX ? w->Fy : w->Fx;
  double mu1 = b1.area / w->h0_1, mu2 = b2.area / w->h0_2, mu = (mu1 + mu2) / 2;
  double Es = (mu1 * b1.Es + mu2 * b2.Es) / (mu1 + mu2);
  double RsSer = (mu1 * b1.RsSer + mu2 * b2.RsSer) / (mu1 + mu2);
  double dEq = (b1.d * b1.d / w->L1 + b2.d * b2.d / w->L2) / (b1.d / w->L1 + b2.d / w->L2);
  double h0 = (w->h0_1 + w->h0_2) / 2;
  double k = 0.5 * mu * RsSer / w->RbSer + 0.1;
  double lever = 1 - 0.5 * k;
  if (!(lever > 0)) {
    w->results[kPlateCrackWidthSpan] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  double sigmaCrc = w->Mcrc / lever / h0 / (mu * h0);
  double sigma = BarStress(sigmaCrc, RsSer, w->ql, w->qcrc3, w->qu, true);
  w->results[kPlateCrackWidthSpan] = CrackFactorPhi(group, mu) * SteelEta(b1.steelClass) * sigma * 20 *
                  (3.5 - 100 * mu) * std::pow(dEq, 0.333) / Es / w->wLim;
}

void CalcPlateDeflection(const EPlateState& s, PlateWork* w) {
  int n = PrepareFreeEdges(s, w);
  bool strip = s.type == kPlateStrip;
  double qcrc = strip ? StripCrackLoad(w->qs, w->supportCase == 3 ? w->results[kPlateCrackSupport] : w->results[kPlateCrackSpan])
                      : w->qcrc3;
  int stage = qcrc < w->ql ? 2 : (w->ql < qcrc && qcrc <= w->qs ? 3 : 1);
  double phi = s.humidity == 1 ? 3.0 : s.humidity == 2 ? 1.6 : 2.0;
  double nu = s.humidity == 1 ? 0.1 : s.humidity == 2 ? 0.18749999999999997 : 0.15;
  double L = 0, alpha = 0;
  if (strip) {
    L = w->Ly;
    alpha = w->supportCase == 1 ? 0.0312 : w->supportCase == 2 ? 0.0625 : 1.5;
  } else {
    L = w->L1;
    if (n == 4) alpha = PlateCoef(w->scheme == 0 ? 10 : 4, w->lambda);
    else alpha = w->scheme == 1 ? PlateCoef(11, w->lambda) : 0.033;
  }
  double L4 = L * L * L * L, t3 = w->t * w->t * w->t;
  double f = 0;
  if (stage == 1) {
    f = phi * alpha * w->ql * L4 / (0.85 * w->Eb * t3);
  } else {
    double qus = 0;
    bool capacity = strip ? StripCapacity(s, w, true, &qus) : ContourCapacity(s, w, true, &qus);
    if (!capacity) {
      f = std::numeric_limits<double>::quiet_NaN();
    } else {
      double fcrc = alpha * qcrc * L4 / (0.85 * w->Eb * t3);
      double fu = 0;
      if (strip) {
        double h0 = w->t - (s.Fx.d / 2 + w->a);
        double mu = w->Fx.area / h0;
        double k = 0.5 * mu * w->Fx.Rs / w->RbSer + 0.1;
        double psi = h0 > 42 ? std::min(h0 / (h0 - 7), 1.2) : 1.2;
        fu = 0.141 * L * L * w->Fx.Rs / h0 / w->Fx.Es *
             (0.9 * mu * w->Fx.Es / k / w->Eb / nu + 1) * psi;
      } else {
        const PlateBars& b1 = w->set1IsX ? w->Fx : w->Fy;
        const PlateBars& b2 = w->set1IsX ? w->Fy : w->Fx;
        double h0 = (w->h0_1 + w->h0_2) / 2;
        double mu = (b1.area / h0 + b2.area / h0) / 2;
        double k = 0.5 * mu * b1.RsSer / w->RbSer + 0.1;
        double psi = h0 > 42 ? std::min(h0 / (h0 - 7), 1.2) : 1.2;
        double shape = n == 4 ? 1 + 0.2 * (w->lambda - 1) : 1 + 0.2 * (2 * w->lambda - 1);
        double rho = 0;
        for (int e = 0; e < kPlateEdgeCount; ++e)
          if (IsFixed(s, e)) rho += w->edges[e].area / (e < 2 ? w->Fx.area : w->Fy.area);
        double edge = n == 4 ? 1 / (0.25 * rho + 1) : (rho / 12 + 1) / (rho / 3 + 1);
        fu = 0.141 * L * L * b1.RsSer / h0 / b1.Es * (0.9 * mu * b1.Es / k / nu / w->Eb + 1) *
             psi * shape * edge;
      }
      // At or beyond the capacity the deflection is that at the capacity.
      double span = qus - qcrc;
      if (stage == 2)
        f = span > 0 ? fcrc + (fu - fcrc) * (w->ql - qcrc) / span : fu;
      else
        f = (span > 0 ? fcrc + (fu - fcrc) * (w->qs - qcrc) / span : fu) * w->ql / w->qs;
    }
  }
  bool closed = strip ? w->supportCase != 3 : n == 4;
  w->results[closed ? kPlateDeflection : kPlateCantileverDeflection] = f / (10 * s.fLim);
}

int CalcEPlate(EPlateState* state, PlateWork* w, WarningLines* warnings,
               const FieldProblemSink& out) {
  ClearWarningLines(warnings);
  state->governingId = 0;
  state->governing = 0;
  std::memset(state->results, 0, sizeof state->results);
  // The calculation reads a copy: nothing it does reaches the input fields.
  const EPlateState s = *state;
  if (CheckEPlateInput(s, w, out)) return 1;
  if (CheckDetailing(s, *w, out)) return 1;
  if (CheckPlateReinforcement(s, w, out)) return 1;
  bool flagged = false;
  if (s.type == kPlateContour)
    for (int e = 0; e < kPlateEdgeCount; ++e)
      if (IsFixed(s, e) && s.edges[e].secondFlag == 1) flagged = true;
  if (s.type == kPlateStrip) {
    CalcStripStrength(s, w);
  } else {
    CalcPlateStrength(s, w);
    if (flagged) CalcPlateLimitedStrength(s, w, warnings, out);
  }
  if (!(w->qu > 0)) return Refuse(out, kMsgEPlateNoCapacity, {});
  CalcPlateShear(s, w);
  CalcPlateCrackLoad(s, w);
  CalcPlateCrackWidth(s, w);
  CalcPlateDeflection(s, w);
  // The record gets the results as shown; the work keeps what the checks computed.
  double r[kPlateResultCount];
  std::memcpy(r, w->results, sizeof r);
  if (r[kPlateBending] > 1.0 || r[kPlateShear] > 1.0)
    for (int i = kPlateCrackFirstFixedPair; i < kPlateResultCount; ++i) r[i] = 0;
  for (int i = 0; i < kPlateResultCount; ++i)
    if (!std::isfinite(r[i])) return Refuse(out, kMsgEPlateNotFinite, {});
  // Crack formation is shown through the widths it leads to: it neither governs nor stays.
  for (int i :
       {kPlateCrackFirstFixedPair, kPlateCrackSecondFixedPair, kPlateCrackSpan, kPlateCrackSupport})
    r[i] = 0;
  for (int i = 0; i < kPlateResultCount; ++i) {
    state->results[i] = r[i];
    if (r[i] > state->governing) {
      state->governing = r[i];
      state->governingId = kPlateFirstLabel + i;
    }
  }
  return 0;
}
