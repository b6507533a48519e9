// The embedded-part calculation: the anchors' cross-sections, the break-out and the
// anchorage.
#include "local/zaklad_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "local/zaklad_ids.h"
#include "local/zaklad_messages.h"

namespace {

// Works out the factors of an embedded part, each a ratio of what is needed to what is available.
// CalcZaklad clears the record, has the input checked, and then runs one of three anchor
// calculations by the kind of part. That step writes the anchor ratios and leaves the forces Nan
// and F in the work record. The anchorage reads both, so it must come after the anchors. The
// factors reach the state record only when all of them are finite.
constexpr double kPi = 3.14159265358979323846;

constexpr int kParamPage = 1;

// Σ of the squared distances of the rows on one side of the centre.
double RowSquares(int n, double spacing) {
  double sum = 0;
  // An even count has no row on the centre, so distances start at half a spacing: 4 rows at 0.2
  // give 0.1² + 0.3² = 0.10. With an odd count the middle row adds nothing: 3 rows give 0.2² =
  // 0.04, and a single row gives 0.
  if (n % 2 == 0) {
    for (int i = 0; i < n / 2; ++i) sum += std::pow((i + 0.5) * spacing, 2);
  } else {
    for (int i = 1; i <= (n - 1) / 2; ++i) sum += std::pow(i * spacing, 2);
  }
  return sum;
}

// δ = 1/√(1 + ω), not below 0.15; a negative ω (compression) gives 43.45 and so 0.15.
double Delta(double omega) {
  if (omega < 0) omega = 43.45;
  // ω = 0 gives 1 and ω = 3 gives 0.5; from about 43.4 upwards the floor of 0.15 holds.
  return std::max(0.15, 1 / std::sqrt(1 + omega));
}

// λ' of an inclined anchor: 1 at 30 degrees and below, falling towards λ at 90 degrees.
double InclinedLambda(double lambda, double gamma) {
  // With λ = 0.4, an angle of 60 gives 1 - 0.6 · 30 / 60 = 0.7. Below 30 the formula would exceed
  // 1, hence the cap.
  return std::min(1.0, 1 - (1 - lambda) * (gamma - 30) / 60);
}

}  // namespace

double GetAnchorLambda(const ZakladWork& w, int concreteKind, int densityGrade, double A,
                       double Rs) {
  double beta = 1.0;
  if (concreteKind == 1) beta = 0.8;
  if (concreteKind == 2 || concreteKind == 3) beta = 0.7;
  if (concreteKind == 4) beta = 100.0 * (8 + densityGrade) / 2300;
  // The formula takes MPa and cm², so Rb and Rs are divided by 1e6 and A is multiplied by 1e4. Rb
  // = 8.5 MPa, A = 2.01 cm², Rs = 365 MPa and β = 1 give about 0.39.
  double lambda = 4.75 * std::pow(w.Rb / 1e6, 0.333) / ((1 + 0.15 * A * 1e4) * std::sqrt(Rs / 1e6)) *
                  beta;
  return std::min(lambda, 0.7);
}

double GetEndAnchorCapacity(const ZakladWork& w, double d, double alpha) {
  return 5 * alpha * kPi * d * d * w.Rb;
}

void CalcZakladBreakout(const ZakladState& state, const ZakladWork& w, double* results) {
  const ZakladState* s = &state;
  double k;
  if (s->kind == 0) {
    k = s->concreteKind == 0 ? 0.5 : 0.4;
    if (w.noPlatePressure) k *= 0.8;
  } else {
    k = s->concreteKind == 0 ? 0.35 : 0.3;
    // Here the reduction spares concrete kind 0, which keeps 0.35, while the others drop from 0.3
    // to 0.24. For part kind 0 above, it applies to every concrete.
    if (w.noPlatePressure && s->concreteKind != 0) k *= 0.8;
  }
  const double sg = std::sin(w.gamma * kPi / 180);
  if (s->kind == 0) {
    if (w.cXGiven) {
      // D is the depth of the break-out body and W its width, which spreads by D to both sides;
      // each is capped by what the concrete around the part offers. An uncapped D of 0.45 with cZ
      // = 0.3 becomes 0.3, and two rows 0.2 apart then give W = 0.8 before its own cap.
      double D = std::min((w.nb - 1) * w.Ax + w.Bx + w.cX, w.cZ);
      double W = std::min(2 * D + (w.na - 1) * w.Ay, 2 * w.cY + w.Ly);
      results[kZakladBreakoutQx] = std::fabs(s->Qx) / (k * w.Rbt * D * W);
    }
    // The same check with the axes exchanged. It has its own result, so both directions may be
    // reported.
    if (w.cYGiven) {
      double D = std::min((w.na - 1) * w.Ay + w.By + w.cY, w.cZ);
      double W = std::min(2 * D + (w.nb - 1) * w.Ax, 2 * w.cX + w.Lx);
      results[kZakladBreakoutQy] = std::fabs(s->Qy) / (k * w.Rbt * D * W);
    }
  } else if (s->kind == 1) {
    // Only a positive Qx is checked here and for kind 2, whereas kind 0 takes the force in either
    // direction.
    if (w.cXGiven && s->Qx > 0) {
      double e = w.end2 ? 3 * w.d2 : 0;
      // Unlike kinds 0 and 2, the depth of the inclined group is not capped by cZ.
      double D = (w.nd - 1) * w.Axn + w.cX + w.Bxn + e + sg * w.Lan;
      double W = std::min(2 * D + e + (w.nc - 1) * w.Ayn, 2 * w.cY + w.Ly);
      results[kZakladBreakoutQ] = s->Qx / (k * w.Rbt * D * W);
    }
  } else if (w.cXGiven && s->Qx > 0) {
    double e = w.end1 ? 3 * w.d1 : 0;
    double D = std::min((w.nb - 1) * w.Ax + w.cX + w.Bx + e + sg * w.La, w.cZ);
    double W = std::min(2 * D + e + (w.na - 1) * w.Ay, 2 * w.cY + w.Ly);
    results[kZakladBreakoutQ] = s->Qx / (k * w.Rbt * D * W);
  }
}

void CalcZakladAnchorage(const ZakladState& state, const ZakladWork& w, double* r) {
  const ZakladState* s = &state;
  // The anchorage results then keep the zeros that CalcZaklad gave them.
  if (w.skipAnchorage) return;
  const double dLambda = s->concreteKind == 2 ? 10 : 0;
  const double alpha = s->concreteClass >= 8 ? 13.5 * w.Rbt / w.Rb : 1.0;
  // The length an anchor needs at the stress sigma, less five diameters when its end is anchored.
  // For 365 MPa, Rb = 8.5 MPa and d = 0.016 this is about 41.06 · 0.016 = 0.657 m, or 0.577 m with
  // the end.
  auto required = [&](double sigma, double d, int end) {
    return (0.7 * sigma / w.Rb + 11 + dLambda) * d - (end ? 5 * d : 0);
  };
  if (s->kind == 0) {
    if (w.Nan > 0) {
      // The anchor ratio times Rs1 is the stress in the anchor, so the ratio must already stand in
      // r.
      r[kZakladNormalAnchorage] = required(r[kZakladRowAnchors] * w.Rs1, w.d1, w.end1) / w.La;
      if (w.end1) r[kZakladEndBearing] = w.Nan / GetEndAnchorCapacity(w, w.d1, alpha);
    }
  } else if (s->kind == 1) {
    if (w.Nan > 0) {
      r[kZakladNormalAnchorage] = required(r[kZakladNormalAnchors] * w.Rs1, w.d1, w.end1) / w.La;
      if (w.end1) r[kZakladEndBearing] = w.Nan / GetEndAnchorCapacity(w, w.d1, alpha);
    }
    if (w.F > 0) {
      r[kZakladInclinedAnchorage] = required(r[kZakladInclinedAnchors] * w.Rs2, w.d2, w.end2) / w.Lan;
      // Both groups share one end-bearing result, and the larger factor is kept.
      if (w.end2) r[kZakladEndBearing] = std::max(r[kZakladEndBearing], w.F / GetEndAnchorCapacity(w, w.d2, alpha));
    }
  } else if (w.Nan > 0) {
    r[kZakladInclinedAnchorage] = required(r[kZakladRowAnchors] * w.Rs1, w.d1, w.end1) / w.La;
    if (w.end1) r[kZakladEndBearing] = w.F / GetEndAnchorCapacity(w, w.d1, alpha);
  }
}

namespace {

// Result 0 of kind 0: the anchors of the most stressed row.
void NormalAnchors(const ZakladState* s, ZakladWork* w, double* results) {
  double sumY = RowSquares(w->na, w->Ay), sumX = RowSquares(w->nb, w->Ax);
  // RowSquares covers one side of the centre, hence the 2. For 2 by 2 anchors at 0.2 both sums are
  // 0.01 and Ip = 0.08, which is four anchors at a squared distance of 0.02.
  double Ip = 2 * (w->nb * sumY + w->na * sumX);
  double ymax = (w->na - 1) * w->Ay / 2, xmax = (w->nb - 1) * w->Ax / 2;
  double zx = (w->nb - 1) * w->Ax, zy = (w->na - 1) * w->Ay;
  double Nm = 0;
  // A single row has no lever arm, so its moment term is skipped instead of dividing by zero.
  // Otherwise 10 kN*m over an arm of 0.2 m and two anchors gives 25 kN each.
  if (std::fabs(zx) > 1e-10) Nm += std::fabs(s->My) / (w->na * zx);
  if (std::fabs(zy) > 1e-10) Nm += std::fabs(s->Mx) / (w->nb * zy);
  w->Nan = Nm + s->N / w->nt1;
  // The press on the plate's far side; a pull that outweighs the moment leaves none.
  double Ncomp = Nm - s->N / w->nt1;
  if (Ncomp < 0 || w->noPlatePressure) Ncomp = 0;
  // A single anchor is refused before: Ip > 0 whenever a torque can act.
  double torque = Ip > 0 ? s->T / Ip : 0;
  double Qxan = std::fabs(s->Qx) < 1e-10 ? 0 : s->Qx / w->nt1 + torque * ymax;
  double Qyan = std::fabs(s->Qy) < 1e-10 ? 0 : s->Qy / w->nt1 + torque * xmax;
  double Qan = std::hypot(Qxan, Qyan);
  double Qp = std::fabs(Qan) < 1e-10 ? 0 : Qan - 0.3 * Ncomp;
  // The least δ stands unless both shears are large enough to divide by.
  double delta = 0.15;
  if (std::fabs(Qan) >= 1e-10 && std::fabs(Qp) >= 1e-10)
    delta = Delta(w->Nan >= 0 ? 0.6 * w->Nan / Qan : 0.3 * w->Nan / Qp);
  double lambda = GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A1, w->Rs1);
  results[kZakladRowAnchors] =
      1.1 * std::sqrt(w->Nan * w->Nan + std::pow(Qp / (lambda * delta), 2)) / w->Rs1 / w->A1;
}

// Results 1 and 2 of kind 1 by the shape of the two groups; false when refused.
bool TwoGroups(const ZakladState* s, ZakladWork* w, double* r, const FieldProblemSink& out) {
  const double Q = s->Qx, N = s->N, M = s->My;
  const double sg = std::sin(w->gamma * kPi / 180);
  auto inclinedLambda = [&] {
    return InclinedLambda(GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A2, w->Rs2),
                          w->gamma);
  };
  auto pullOfNormal = [&] { return N / w->nt2 + (Q > 0 ? 0.1 * Q / w->nt2 : 0); };
  // The four cases depend on which group has more than one row, since only such a group has an arm
  // to carry the moment. With single rows in both, a moment is refused.
  if (w->nb == 1 && w->nd == 1) {
    if (std::fabs(M) > 1e-10) {
      SayFieldProblem(out, nullptr,
                      MakeLocalPageProblem(kProblemError, kMsgZakladMomentSingleRows, {}, -1));
      return false;
    }
    if (Q > 0) r[kZakladInclinedAnchors] = Q / (w->nt2 * w->Rs2058 * w->A2);
    w->Nan = 0;
    if (N > 0) {
      w->Nan = pullOfNormal();
      r[kZakladNormalAnchors] = w->Nan / (w->A1 * w->Rs1);
    }
    w->F = Q;
  } else if (w->nb == 1) {
    // Only the inclined group has an arm here, so it carries the whole moment.
    double Nm2 = std::fabs(M) / (w->nc * sg * (w->nd - 1) * w->Axn);
    double Qs = sg * std::fabs(Q) / w->nt2, lambda2 = inclinedLambda();
    // The 0.15 is the least value Delta can return, used here without working out ω.
    double shear = Qs / (lambda2 * 0.15);
    r[kZakladInclinedAnchors] = 1.1 * std::sqrt(Nm2 * Nm2 + shear * shear) / w->Rs2 / w->A2;
    w->Nan = 0;
    if (N > 0) {
      w->Nan = pullOfNormal();
      r[kZakladNormalAnchors] = w->Nan / (w->A1 * w->Rs1);
    }
    w->F = std::sqrt(w->Nan * w->Nan + shear * shear);
  } else if (w->nd == 1) {
    if (Q > 0) r[kZakladInclinedAnchors] = Q / (w->nt2 * w->Rs2058 * w->A2);
    w->Nan = std::fabs(M) / (w->na * (w->nb - 1) * w->Ax) + N / w->nt1;
    if (w->Nan > 0) r[kZakladNormalAnchors] = 1.1 * w->Nan / w->Rs1 / w->A1;
    w->F = Q / w->nt2;
  } else {
    // Both groups resist the moment and share it in proportion to K1 and K2: with K1 three times
    // K2 the normal anchors take three quarters. The two shares add up to the whole moment.
    double K1 = w->Ax * w->A1 * w->Rs1, K2 = sg * w->Axn * w->A2 * w->Rs2;
    double M1 = std::fabs(M) * K1 / (K1 + K2), M2 = std::fabs(M) * K2 / (K1 + K2);
    double Nm2 = M2 / (w->nc * sg * (w->nd - 1) * w->Axn);
    double Qs = sg * std::fabs(Q) / w->nt2, lambda2 = inclinedLambda();
    double shear = Qs / (lambda2 * 0.15);
    r[kZakladInclinedAnchors] = 1.1 * std::sqrt(Nm2 * Nm2 + shear * shear) / w->Rs2 / w->A2;
    w->Nan = M1 / (w->na * (w->nb - 1) * w->Ax) + N / w->nt1;
    if (w->Nan > 0) r[kZakladNormalAnchors] = 1.1 * w->Nan / w->Rs1 / w->A1;
    w->F = 1.1 * std::sqrt(w->Nan * w->Nan + shear * shear);
  }
  return true;
}

// Result 0 of kind 2: the inclined anchors.
void InclinedAnchors(const ZakladState* s, ZakladWork* w, double* results,
                     WarningLines* warnings, const FieldProblemSink& out) {
  const double Q = s->Qx, N = s->N, M = s->My;
  const double sg = std::sin(w->gamma * kPi / 180), cg = std::cos(w->gamma * kPi / 180);
  // Both forces are turned into components for the inclined anchors. At 30 degrees, Q = 20 and N =
  // 10 give Qg = 22.3 and Ng = 18.7.
  double Qg = Q * cg + N * sg, Ng = Q * sg + N * cg, zg = sg * (w->nb - 1) * w->Ax;
  double Nm = std::fabs(zg) > 1e-10 ? std::fabs(M) / (w->na * zg) : 0;
  w->Nan = Nm + Ng / w->nt1;
  double Ncomp = Nm - Ng / w->nt1;
  if (Ncomp < 0 || w->noPlatePressure) Ncomp = 0;
  double Qp = Qg / w->nt1 - 0.3 * Ncomp;
  double lambda = InclinedLambda(
      GetAnchorLambda(*w, s->concreteKind, s->densityGrade, w->A1, w->Rs1), w->gamma);
  // A shear that the compression cancels (Q' = 0) would divide: δ then takes its least value.
  double delta = 0.15;
  if (std::fabs(Qg) >= 1e-20 && std::fabs(Qp) >= 1e-10)
    delta = Delta(w->Nan >= 0 ? 0.6 * w->Nan / (Qg / w->nt1) : 0.3 * w->Nan / Qp);
  double Aan = 1.1 * std::sqrt(w->Nan * w->Nan + std::pow(Qp / (lambda * delta), 2)) / w->Rs1;
  // Kept for the end bearing in CalcZakladAnchorage; it includes the factor 1.1 and the shear's
  // part.
  w->F = Aan * w->Rs1;
  results[kZakladRowAnchors] = Aan / w->A1;
  // This is only a warning: the calculation goes on with a zero factor.
  if (results[kZakladRowAnchors] == 0)
    SayFieldProblem(out, warnings,
                    MakeLocalPageProblem(kProblemWarning, kMsgZakladNoLoad, {}, kParamPage));
}

}  // namespace

int CalcZaklad(ZakladState* s, ZakladWork* w, WarningLines* warnings,
               const FieldProblemSink& out) {
  // Cleared before the checks, so a refused calculation leaves zeros and not the results of an
  // earlier run.
  std::memset(s->results, 0, sizeof s->results);
  s->governingId = 0;
  s->governing = 0;
  ClearWarningLines(warnings);
  if (CheckZakladInput(*s, w, warnings, out)) return 1;
  // The record is packed: the factors are worked out in an aligned copy.
  double results[kZakladResultCount] = {};
  if (s->kind == 0) {
    NormalAnchors(s, w, results);
  } else if (s->kind == 1) {
    if (!TwoGroups(s, w, results, out)) return 1;
  } else {
    InclinedAnchors(s, w, results, warnings, out);
  }
  CalcZakladBreakout(*s, *w, results);
  CalcZakladAnchorage(*s, *w, results);
  for (double value : results) {
    // One NaN or infinity refuses the whole calculation, and the record keeps its zeros.
    if (!std::isfinite(value)) {
      SayFieldProblem(out, warnings,
                      MakeLocalPageProblem(kProblemError, kMsgZakladNoFactor, {}, -1));
      return 1;
    }
  }
  double governing = 0;
  int governingId = 0;
  for (int i = 0; i < kZakladResultCount; ++i) {
    // The strict comparison keeps the first of equal factors; when all are zero, the governing id
    // stays 0.
    if (results[i] > governing) {
      governing = results[i];
      governingId = kMsgZakladResultNames + i;
    }
  }
  std::memcpy(s->results, results, sizeof results);
  s->governing = governing;
  s->governingId = governingId;
  return 0;
}
