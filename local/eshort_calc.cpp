// The short-cantilever check: the fields' ranges, the rules of the console's geometry, and
// the strut, bar and bearing factors.
#include "local/eshort_calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "local/eshort_ids.h"
#include "local/eshort_messages.h"
#include "local/local_ids.h"
#include "section/material_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

FieldProblem Make(ProblemKind kind, int message, std::initializer_list<ProblemArgument> args,
                  int field, int page) {
  FieldProblem p = MakeFieldProblem(kind, message, args, field);
  p.page = page;
  return p;
}

// A field's range in SI units (mm and MPa for the weld) and the message of its name.
constexpr double kLength = 5, kForce = 1e8;
LocalFieldRange Field(int field, std::size_t offset, ProblemArgumentKind kind, double low,
                      double high, int name) {
  return {field, offset, kind, low, high, name};
}
const LocalFieldRange kFields[] = {
    Field(IDC_ESHORT_C, offsetof(EShortState, c), kArgLength, 0.01, 0.5, 48540),
    Field(IDC_ESHORT_A, offsetof(EShortState, a), kArgLength, 0.005, kLength, 48541),
    Field(IDC_ESHORT_H, offsetof(EShortState, h), kArgLength, 0.1, kLength, 48542),
    Field(IDC_ESHORT_B, offsetof(EShortState, b), kArgLength, 0.1, kLength, 48543),
    Field(IDC_ESHORT_BS, offsetof(EShortState, bs), kArgLength, 0.01, kLength, 48544),
    Field(IDC_ESHORT_L1, offsetof(EShortState, L1), kArgLength, 0.05, kLength, 48545),
    Field(IDC_ESHORT_L, offsetof(EShortState, l), kArgLength, 0.01, kLength, 48546),
    Field(IDC_ESHORT_C1, offsetof(EShortState, C1), kArgLength, 0.001, 2 * kLength, 48547),
    Field(IDC_ESHORT_C2, offsetof(EShortState, C2), kArgLength, 0.001, 2 * kLength, 48548),
    Field(IDC_ESHORT_Q, offsetof(EShortState, Q), kArgForce, 1, kForce, 48549),
};

bool Outside(const EShortState& s, const LocalFieldRange& r, FieldProblem* p) {
  if (!FindLocalRangeProblem(&s, r, p)) return false;
  p->page = 0;
  return true;
}

// No diameter chosen (the assortment offers none for the class), or one off the list.
bool BadDiameter(double d, int field, int name, FieldProblem* p) {
  if (d == 0)
    *p = Make(kProblemError, kMsgEShortNoDiameter, {}, field, 0);
  else if (FindLocalDiameterProblem(d, kBarListShortCantilever, field, name, p))
    p->page = 0;
  else
    return false;
  return true;
}

}  // namespace

bool FindEShortFieldProblem(const EShortState& s, FieldProblem* p) {
  bool welded = IsEShortWelded(s);
  struct Optional {
    LocalFieldRange range;
    bool used;
  };
  const Optional optional[] = {
      {Field(IDC_ESHORT_AW, offsetof(EShortState, aw), kArgLength, 0.005, kLength, 48550),
       welded},
      {Field(IDC_ESHORT_H1, offsetof(EShortState, h1), kArgLength, 0.05, kLength, 48551),
       s.kind != 0},
      {Field(IDC_ESHORT_HW, offsetof(EShortState, Hw), kArgLength, 0.01, kLength, 48552),
       welded},
      {Field(IDC_ESHORT_LW, offsetof(EShortState, lw), kArgLength, 0.01, kLength, 48553),
       welded},
      {Field(IDC_ESHORT_SW, offsetof(EShortState, sw), kArgLength, 0.03, 1, 48554),
       s.stirrups != 0},
      {Field(IDC_ESHORT_KF, offsetof(EShortState, kf), kArgBarSize, 3, 30, 48555), welded},
      {Field(IDC_ESHORT_RWF, offsetof(EShortState, Rwf), kArgStress, 50, 1000, 48556), welded},
      {Field(IDC_ESHORT_M, offsetof(EShortState, M), kArgMoment, -kForce, kForce, 48557),
       welded},
      {Field(IDC_ESHORT_Q2, offsetof(EShortState, Q2), kArgForce, 1, kForce, 48558),
       s.kind == 2},
      {Field(IDC_ESHORT_XP, offsetof(EShortState, xp), kArgLength, 0.001, kLength, 48559),
       s.plateLoad != 0},
      {Field(IDC_ESHORT_LP, offsetof(EShortState, lp), kArgLength, 0.01, kLength, 48560),
       s.plateLoad != 0},
  };
  for (const LocalFieldRange& r : kFields)
    if (Outside(s, r, p)) return true;
  for (const Optional& o : optional)
    if (o.used && Outside(s, o.range, p)) return true;
  if (BadDiameter(s.d1, IDC_ESHORT_D1, kMsgEShortMainBarName, p)) return true;
  if (welded && BadDiameter(s.d2, IDC_ESHORT_D2, kMsgEShortAnchorName, p)) return true;
  return s.stirrups && BadDiameter(s.dw, IDC_ESHORT_DW, kMsgEShortStirrupName, p);
}

bool FindEShortFactorProblem(double factor, FieldProblem* p) {
  if (std::isfinite(factor) && factor >= 0.5 && factor <= 1.5) return false;
  *p = Make(kProblemError, kMsgNamedNumberRange,
            {ArgName(kMsgGammaB2Name), {kArgFactor, 0.5, nullptr}, {kArgFactor, 1.5, nullptr}},
            IDC_LOCALBET_FACTOR, 1);
  return true;
}

namespace {

// The ordered rules; each returns true when the check stops.
struct Rules {
  EShortState* s;
  WarningLines* warnings;
  const FieldProblemSink& out;

  bool Error(int message, int field = -1, std::initializer_list<ProblemArgument> args = {},
             int page = 0) {
    SayFieldProblem(out, warnings, Make(kProblemError, message, args, field, page));
    return true;
  }
  // A warning the user may stop the check at.
  bool Ask(int message, int field = -1, int page = 0) {
    return SayFieldProblem(out, warnings, Make(kProblemQuestion, message, {}, field, page)) ==
           kProblemStop;
  }
  bool Positions() const { return std::fabs(s->C1 + s->a + s->l - s->C2 - s->L1) > 0.001; }

  bool Run() {
    const int kind = s->kind;
    if (kind == 2) {  // 1: the least free-end height by Q2
      if (s->Q2 > 147100) {
        if (s->h1 < 0.5 && Ask(kMsgEShortEnd05)) return true;
      } else if (s->Q2 > 49033) {
        if (s->h1 < 0.4 && Ask(kMsgEShortEnd04)) return true;
      } else if (s->h1 < 0.3 && Ask(kMsgEShortEnd03)) {
        return true;
      }
    }
    if (s->C1 > s->C2) return Error(kMsgEShortC1AboveC2);
    if (s->C1 < s->C2) {
      if (kind != 2 && s->a + s->l < s->L1) return Error(kMsgEShortLoadShortOfEnd);
    } else if (kind != 2) {
      if (std::fabs(s->a + s->l - s->L1) > 0.001) return Error(kMsgEShortLoadNotAtEnd);
    } else {
      if (s->C2 + s->L1 < s->a + s->l + s->C1) return Error(kMsgEShortLoadBeyondColumn);
      if (s->a + s->l > s->L1) return Error(kMsgEShortLoadBeyondEnd);
    }
    if (s->a < 0.05 && Ask(kMsgEShortNearFace, IDC_ESHORT_A)) return true;
    if (s->b < s->bs) return Error(kMsgEShortBearingWider);
    if (s->c > s->h) return Error(kMsgEShortCoverAboveHeight);
    if (s->stirrups && s->sw > 0.15 && Ask(kMsgEShortStirrupsSparse, IDC_ESHORT_SW)) return true;
    if (s->doubleStirrups && s->b < 0.35 && Ask(kMsgEShortNarrowForDouble)) return true;
    int nm = s->nmIndex + 1;
    if (s->b - 2 * s->c < nm * s->d1 / 1000) return Error(kMsgEShortBarsDoNotFit);
    s->h0 = s->h - (s->c + s->d1 / 2000);
    // Also what keeps h0 above 0: the factors divide by it.
    if (0.9 * s->h0 < s->L1) return Error(kMsgEShortTooShallow, IDC_ESHORT_L1, {}, -1);
    if (IsEShortWelded(*s)) {
      if (s->aw > s->Hw) return Error(kMsgEShortAnchorAboveHw);
      int na = s->naIndex + 1;
      if (s->bs - 2 * s->aw < na * s->d2 / 1000) return Error(kMsgEShortAnchorsDoNotFit);
      if (2 * s->l < s->lw) return Error(kMsgEShortWeldLonger, -1, {ArgLength(2 * s->l)});
      // The horizontal force divides by the lever of the anchors.
      if (s->Hw - (s->aw + s->d1 / 2000) <= 0) return Error(kMsgEShortNoAnchorLever, IDC_ESHORT_HW);
    }
    if (kind == 0) {
      if (s->L1 < 0.1 || s->L1 > 0.15) return Error(kMsgEShortOverhang, IDC_ESHORT_L1);
      if (Positions()) return Error(kMsgEShortPositions, IDC_ESHORT_L1);
    } else if (kind == 1) {
      if (s->h < 0.25) return Error(kMsgEShortLowHeight, IDC_ESHORT_H);
      if (s->h1 < s->h / 3 && Ask(kMsgEShortLowEnd)) return true;
      if (s->h1 > s->h) return Error(kMsgEShortEndAboveFace);
      if (Positions()) return Error(kMsgEShortPositions, IDC_ESHORT_L1);
      if (10 * s->d1 / 1000 > s->l && Ask(kMsgEShortShortBearing, -1, -1)) return true;
    } else {
      if (s->C2 + s->L1 - s->C1 - s->a - s->l < 0.05 && Ask(kMsgEShortLoadNearEnd)) return true;
      if (s->l < 0.3 && Ask(kMsgEShortBearing03, -1, -1)) return true;
      // The lever x = C1 + a + l − C2 must be positive, or the strut and the bars divide by
      // nothing or turn the factor negative.
      if (s->C1 + s->a + s->l - s->C2 <= 0) return Error(kMsgEShortNoLever, IDC_ESHORT_C1);
    }
    if (s->plateLoad) {
      if (s->xp < s->a) return Error(kMsgEShortPlateBeforeLoad);
      if (s->a + s->l < s->xp) return Error(kMsgEShortPlateBeyondLoad);
      if (s->lp > s->l) return Error(kMsgEShortPlateLonger);
      if (s->a + s->l < s->xp + s->lp / 2) return Error(kMsgEShortPlateCentre);
    }
    FieldProblem factor;
    if (FindEShortFactorProblem(s->gammaB2, &factor)) {
      SayFieldProblem(out, warnings, factor);
      return true;
    }
    return false;
  }
};

}  // namespace

int CheckEShortInput(EShortState* s, WarningLines* warnings, const FieldProblemSink& out) {
  ClearWarningLines(warnings);
  CheckEShortRecord(s);
  FieldProblem field;
  if (FindEShortFieldProblem(*s, &field)) {
    SayFieldProblem(out, warnings, field);
    return 1;
  }
  Rules rules{s, warnings, out};
  return rules.Run() ? 1 : 0;
}

int CalcEShort(EShortState* s, WarningLines* warnings, const FieldProblemSink& out) {
  if (CheckEShortInput(s, warnings, out)) return 1;
  s->governing = 0;
  s->governingId = 0;
  std::memset(s->results, 0, sizeof s->results);
  auto refuse = [&](int message, int field, int page) {
    SayFieldProblem(out, warnings, Make(kProblemError, message, {}, field, page));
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
