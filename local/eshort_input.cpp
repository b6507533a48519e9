// The short-cantilever input: the fields' ranges and the rules of the console's geometry.
#include "local/eshort_input.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "local/eshort_ids.h"
#include "local/eshort_messages.h"
#include "local/local_ids.h"

namespace {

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
