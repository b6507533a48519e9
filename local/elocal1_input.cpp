// The local-compression input: the fields' ranges, the areas of the seven schemes and the
// mesh rules.
#include "local/elocal1_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "local/elocal1_ids.h"
#include "local/elocal1_messages.h"

namespace {

void Say(const FieldProblemSink& out, WarningLines* warnings, const FieldProblem& problem) {
  SayFieldProblem(out, warnings, problem);
}

void Warn(const FieldProblemSink& out, WarningLines* warnings, int message) {
  Say(out, warnings, MakeLocalPageProblem(kProblemWarning, message, {}, kELocal1SchemePage));
}

// An error on the first page; the check stops.
int Refuse(const FieldProblemSink& out, WarningLines* warnings, int message) {
  Say(out, warnings, MakeLocalPageProblem(kProblemError, message, {}, kELocal1SchemePage));
  return 1;
}

// Which dimensions a scheme uses.
struct SchemeFields {
  bool c, d;
  int lOption;  // 0: no l; 2 or 4: l while that scheme's option is 1
};
const SchemeFields kSchemeFields[kELocal1SchemeCount] = {
    {false, false, 0}, {false, false, 0}, {true, false, 2}, {true, false, 0},
    {true, true, 4},   {true, true, 0},   {true, true, 0}};

bool UsesL(const ELocal1State& s) {
  const SchemeFields& f = kSchemeFields[s.scheme];
  return (f.lOption == 2 && s.scheme2Option) || (f.lOption == 4 && s.scheme4Option);
}

// What a member's bearing zone, its load and its meshes can physically be, and what keeps
// every product and quotient of the check finite.
struct FieldRange {
  LocalFieldRange range;
  int page;
};
const FieldRange kSchemeRanges[] = {
    {{IDC_LOCAL1_FORCE, offsetof(ELocal1State, P), kArgForce, 0, 1e9, 45360}, kELocal1SchemePage},
    {{IDC_LOCAL1_A, offsetof(ELocal1State, a), kArgLength, 0.01, 20, 45361}, kELocal1SchemePage},
    {{IDC_LOCAL1_B, offsetof(ELocal1State, b), kArgLength, 0.01, 20, 45362}, kELocal1SchemePage},
};
const FieldRange kCRange = {
    {IDC_LOCAL1_C, offsetof(ELocal1State, c), kArgLength, 0.01, 20, 45363},
    kELocal1SchemePage};
const FieldRange kDRange = {
    {IDC_LOCAL1_D, offsetof(ELocal1State, d), kArgLength, 0.01, 20, 45364},
    kELocal1SchemePage};
const FieldRange kLRange = {
    {IDC_LOCAL1_L, offsetof(ELocal1State, l), kArgLength, 0.01, 50, 45365},
    kELocal1SchemePage};
const FieldRange kMeshRanges[] = {
    {{IDC_SETKA_T, offsetof(ELocal1State, t), kArgLength, 0, 1, 45366}, kELocal1MeshPage},
    {{IDC_SETKA_S, offsetof(ELocal1State, s), kArgLength, 0.001, 2, 45367}, kELocal1MeshPage},
    {{IDC_SETKA_S1, offsetof(ELocal1State, s1), kArgLength, 0.001, 2, 45368}, kELocal1MeshPage},
    {{IDC_SETKA_S2, offsetof(ELocal1State, s2), kArgLength, 0.001, 2, 45369}, kELocal1MeshPage},
    {{IDC_SETKA_D1, offsetof(ELocal1State, d1), kArgBarSize, 3, 40, kMsgELocal1D1Name},
     kELocal1MeshPage},
    {{IDC_SETKA_D2, offsetof(ELocal1State, d2), kArgBarSize, 3, 40, kMsgELocal1D2Name},
     kELocal1MeshPage},
};

bool FindRange(const ELocal1State& s, const FieldRange& f, FieldProblem* problem) {
  if (!FindLocalRangeProblem(&s, f.range, problem)) return false;
  problem->page = f.page;
  return true;
}

// A mesh's bar count: at least 2 (a direction of one bar spans nothing), at most the
// largest count the page takes.
bool FindCountProblem(int32_t n, int field, FieldProblem* problem) {
  if (n < 2)
    *problem =
        MakeLocalPageProblem(kProblemError, kMsgELocal1TooFewBars, {}, kELocal1MeshPage, field);
  else if (n > kELocal1MaxBars)
    *problem = MakeLocalPageProblem(kProblemError, kMsgELocal1TooManyBars,
                                    {ArgCount(kELocal1MaxBars)}, kELocal1MeshPage, field);
  else
    return false;
  return true;
}

// The areas and warnings of the scheme; 1 after an error. c may be limited (scheme 2).
int SchemeAreas(ELocal1State* s, WarningLines* warnings, const FieldProblemSink& out) {
  double a = s->a, b = s->b, c = s->c, d = s->d, l = s->l;
  switch (s->scheme) {
    case 0:
    case 1:
      if (a / b > 5) Warn(out, warnings, kMsgELocal1RatioAB);
      if (b / a > 10) Warn(out, warnings, kMsgELocal1RatioBA);
      s->Aloc1 = a * b;
      s->Aloc2 = s->scheme == 0 ? (a + 2 * b) * b : a * b;
      return 0;
    case 2:
      if (s->scheme2Option && l < a) return Refuse(out, warnings, kMsgELocal1ShortL2);
      if (c > b) return Refuse(out, warnings, kMsgELocal1COverB);
      if (a / b > 5) Warn(out, warnings, kMsgELocal1RatioAB);
      if (s->limitC) s->c = c = std::min(c, 0.2);
      s->Aloc1 = c * b;
      s->Aloc2 = (s->scheme2Option && 2 * b >= l) ? l * c : (a + 2 * b) * c;
      return 0;
    case 3:
    case 4:
      if (a / b > 5) Warn(out, warnings, kMsgELocal1RatioAB);
      if (b / a > 10) Warn(out, warnings, kMsgELocal1RatioBA);
      if (a / c > 10) Warn(out, warnings, kMsgELocal1RatioAC);
      s->Aloc1 = a * c;
      if (s->scheme == 3) {
        s->Aloc2 = a * c;
        return 0;
      }
      if (d + c > b) return Refuse(out, warnings, kMsgELocal1CPlusD);
      if (s->scheme4Option && l < a) return Refuse(out, warnings, kMsgELocal1ShortL4);
      {
        double w = std::min(b, c + 2 * d);
        if (!s->scheme4Option)
          s->Aloc2 = (a + 2 * b) * w;
        else
          s->Aloc2 = (2 * b >= l ? l : std::min(l, a + 2 * b)) * w;
      }
      return 0;
    case 5:
      if (c / d > 4) Warn(out, warnings, kMsgELocal1RatioCD);
      if (d > c) return Refuse(out, warnings, kMsgELocal1DOverC);
      s->Aloc1 = s->Aloc2 = a * d;
      return 0;
    default:  // 6
      if (c + d > b) return Refuse(out, warnings, kMsgELocal1CPlusD);
      s->Aloc1 = a * d;
      s->Aloc2 = (2 * std::min(c, b - d - c) + d) * a;
      return 0;
  }
}

// A spacing outside its inclusive bounds: the bounds in the message, the field focused.
bool OutsideBounds(double v, double low, double high, int message, int field,
                   const FieldProblemSink& out, WarningLines* warnings) {
  if (v >= low && v <= high) return false;
  Say(out, warnings,
      MakeLocalPageProblem(kProblemError, message, {ArgLength(low), ArgLength(high)},
                           kELocal1MeshPage, field));
  return true;
}

// The mesh rules, the sizes of the meshed area and the ratio mu; 1 after an error.
int MeshRules(ELocal1State* s, WarningLines* warnings, const FieldProblemSink& out) {
  if (OutsideBounds(s->s1, 0.05, 0.1, kMsgELocal1BarSpacing, IDC_SETKA_S1, out, warnings) ||
      OutsideBounds(s->s2, 0.05, 0.1, kMsgELocal1BarSpacing, IDC_SETKA_S2, out, warnings) ||
      OutsideBounds(s->t, 0.01, 0.02, kMsgELocal1MeshDistance, IDC_SETKA_T, out, warnings) ||
      OutsideBounds(s->s, 0.06, 0.15, kMsgELocal1MeshSpacing, IDC_SETKA_S, out, warnings))
    return 1;
  s->L1 = (s->N1 - 1) * s->s1;
  s->L2 = (s->N2 - 1) * s->s2;
  s->Aef = s->L1 * s->L2;
  double n1 = s->N1 * s->d1 * s->d1, n2 = s->N2 * s->d2 * s->d2;
  s->mu = std::atan(1.0) * 1e-6 * (n1 * s->L2 + n2 * s->L1) / (s->Aef * s->s);
  double r = (n1 / s->L1) / (n2 / s->L2);
  if (r > 1.5 || r < 2.0 / 3.0) {
    Say(out, warnings,
        MakeLocalPageProblem(kProblemError, kMsgELocal1Unbalanced, {}, kELocal1MeshPage));
    return 1;
  }
  return 0;
}

}  // namespace

bool FindELocal1RangeProblem(const ELocal1State& s, int field, FieldProblem* problem) {
  for (const FieldRange& f : kSchemeRanges)
    if (f.range.field == field) return FindRange(s, f, problem);
  for (const FieldRange* f : {&kCRange, &kDRange, &kLRange})
    if (f->range.field == field) return FindRange(s, *f, problem);
  for (const FieldRange& f : kMeshRanges)
    if (f.range.field == field) return FindRange(s, f, problem);
  return false;
}

bool FindELocal1FieldProblem(const ELocal1State& s, FieldProblem* problem) {
  for (const FieldRange& f : kSchemeRanges)
    if (FindRange(s, f, problem)) return true;
  const SchemeFields& used = kSchemeFields[std::clamp(s.scheme, 0, kELocal1SchemeCount - 1)];
  if (used.c && FindRange(s, kCRange, problem)) return true;
  if (used.d && FindRange(s, kDRange, problem)) return true;
  if (UsesL(s) && FindRange(s, kLRange, problem)) return true;
  if (!s.hasMeshes) return false;
  // An empty assortment leaves a mesh without a diameter: the quotients of r and Rs,xy
  // would divide by it.
  if (s.d1 == 0 || s.d2 == 0) {
    *problem = MakeLocalPageProblem(kProblemError, kMsgELocal1NoDiameter, {}, kELocal1MeshPage,
                                    s.d1 == 0 ? IDC_SETKA_D1 : IDC_SETKA_D2);
    return true;
  }
  for (const FieldRange& f : kMeshRanges)
    if (FindRange(s, f, problem)) return true;
  return FindCountProblem(s.N1, IDC_SETKA_N1, problem) ||
         FindCountProblem(s.N2, IDC_SETKA_N2, problem);
}

int CheckELocal1Input(ELocal1State* s, WarningLines* warnings, const FieldProblemSink& out) {
  ClearWarningLines(warnings);
  CheckELocal1Record(s);
  FieldProblem field;
  if (FindELocal1FieldProblem(*s, &field)) {
    Say(out, warnings, field);
    return 1;
  }
  if (SchemeAreas(s, warnings, out)) return 1;
  if (!s->hasMeshes) return 0;
  return MeshRules(s, warnings, out);
}
