// The short-cantilever check: the strut, bar and bearing factors.
#include "local/eshort_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "local/eshort_ids.h"
#include "local/eshort_messages.h"
#include "local/local_ids.h"
#include "section/material_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

int CalcEShort(EShortState* s, WarningLines* warnings, const FieldProblemSink& out) {
  if (CheckEShortInput(s, warnings, out)) return 1;
  s->governing = 0;
  s->governingId = 0;
  std::memset(s->results, 0, sizeof s->results);
  auto refuse = [&](int message, int field, int page) {
    SayFieldProblem(out, warnings, MakeLocalPageProblem(kProblemError, message, {}, page, field));
    return 1;
  };
  const LocalConcrete& c = s->concrete;
  const bool welded = IsEShortWelded(*s);
  // Every strength divides somewhere; the tables give 0 where they define nothing. The
  // modulus takes the stored kind, as the strengths do.
  double Rb = GetConcreteRb(c.kind, c.classIndex + 3, 0) * 1e6 * s->gammaB2;
  double Rbt = GetConcreteRbt(c.kind, c.classIndex + 3, c.densityGrade, 0) * 1e6 * s->gammaB2;
  double Eb = GetConcreteEb(c.kind, c.classIndex + 3, 0, c.densityGrade, 0) * 1e6 * s->gammaB2;
  if (!(Rb > 0) || !(Rbt > 0) || (s->stirrups && !(Eb > 0)))
    return refuse(kMsgEShortNoConcrete, IDC_LOCALBET_CLASS, 1);
  double Rs1 = GetRebarRs(s->class1, s->d1, 0) * 1e6;
  if (!(Rs1 > 0)) return refuse(kMsgEShortNoSteel, IDC_ESHORT_CLASS1, 0);
  double Rs2 = welded ? GetRebarRs(s->class2, s->d2, 0) * 1e6 : 0;
  if (welded && !(Rs2 > 0)) return refuse(kMsgEShortNoSteel, IDC_ESHORT_CLASS2, 0);
  double Es = s->stirrups ? GetRebarEs(s->classW, 0) * 1e6 : 0;
  if (s->stirrups && !(Es > 0)) return refuse(kMsgEShortNoSteel, IDC_ESHORT_CLASSW, 0);

  double muW = 0;
  if (s->stirrups) {
    double dw = s->dw / 1000;
    muW = 2 * (kPi * dw * dw / 4) / (s->b * s->sw);
    if (s->doubleStirrups) muW *= 2;
  }
  double phiW2 = s->stirrups ? 1 + 5 * (Es / Eb) * muW : 1;

  double lsup = s->plateLoad ? s->lp : (s->l >= s->L1 ? s->L1 : 2.0 / 3 * s->l);
  double x;
  if (s->kind != 2) {
    x = s->plateLoad ? s->xp + s->lp / 2 : s->L1;
  } else {
    x = s->C1 + s->a + s->l - s->C2;
    if (s->C1 == s->C2 || (s->C1 < s->C2 && s->C1 + s->a > s->C2)) lsup = s->l;
    else if (s->C1 < s->C2 && s->C1 + s->a < s->C2) lsup = x;
  }
  const double h0 = s->h0, b = s->b;
  double sin2 = h0 * h0 / (h0 * h0 + x * x);
  double Qb = phiW2 * 0.8 * Rb * b * lsup * sin2;
  Qb = std::max(Qb, 2.5 * Rbt * b * h0);
  Qb = std::min(Qb, (welded ? 5.0 : 3.5) * Rbt * b * h0);
  double results[kEShortResultCount] = {};
  results[kEShortStrut] = s->Q / Qb;

  double d1 = s->d1 / 1000;
  double As1 = (s->nmIndex + 1) * kPi * d1 * d1 / 4;
  double pull = s->Q * x / h0;
  if (!welded) {
    results[kEShortMainBars] = pull / (Rs1 * As1);
  } else {
    double N = (s->Q * lsup / 2 + s->M) / (s->Hw - (s->aw + d1 / 2));
    double W = 1.4 * (s->kf / 1000) * s->lw * (s->Rwf * 1e6) + 0.3 * s->Q;
    if (std::fabs(N) > W) N = N > 0 ? W : -W;
    double d2 = s->d2 / 1000;
    double anchors = (s->naIndex + 1) * kPi * d2 * d2 / 4 * Rs2;
    if (std::fabs(N) > anchors) N = N > 0 ? anchors : -anchors;
    // A compressive N larger than the bars' force would leave no tension capacity; the
    // magnitude of the quotient would hide that as a pass.
    if (Rs1 * As1 + N <= 0) return refuse(kMsgEShortBarsPushed, IDC_ESHORT_M, 0);
    results[kEShortMainBars] = std::fabs(pull / (Rs1 * As1 + N));
  }
  double alpha = c.classIndex >= 8 ? 13.5 * Rbt / Rb : 1.0;
  double width = s->kind == 2 ? b : s->bs;
  results[kEShortBearing] = s->Q / (alpha * Rb * width * lsup);
  for (double r : results)
    if (!std::isfinite(r) || r < 0) return refuse(kMsgEShortNoFactor, -1, -1);
  double governing = 0;
  int governingId = 0;
  for (int i = 0; i < kEShortResultCount; ++i) {
    if (results[i] > governing) {
      governing = results[i];
      governingId = kMsgEShortResultNames + i;
    }
  }
  std::memcpy(s->results, results, sizeof results);
  s->governing = governing;
  s->governingId = governingId;
  return 0;
}
