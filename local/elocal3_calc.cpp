// The tear-off check: the fields' ranges, the compression zone of "hComp", the geometry
// rules of the four schemes, the bars counted within the zone and the factor.
#include "local/elocal3_calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "local/elocal3_ids.h"
#include "local/elocal3_messages.h"
#include "section/bar_lists.h"
#include "section/material_tables.h"

namespace {

FieldProblem Problem(ProblemKind kind, int message, std::initializer_list<ProblemArgument> args,
                     int page, int field = -1) {
  FieldProblem p = MakeFieldProblem(kind, message, args, field);
  p.page = page;
  return p;
}

ProblemAnswer Say(const FieldProblemSink& out, WarningLines* warnings, const FieldProblem& problem) {
  return SayFieldProblem(out, warnings, problem);
}

int Refuse(const FieldProblemSink& out, WarningLines* warnings, int message, int page,
           std::initializer_list<ProblemArgument> args = {}, int field = -1) {
  Say(out, warnings, Problem(kProblemError, message, args, page, field));
  return 1;
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

struct FieldRange {
  LocalFieldRange range;
  int page;
};
LocalFieldRange Length(int field, std::size_t offset, double low, double high, int name) {
  return {field, offset, kArgLength, low, high, name};
}
const FieldRange kForce = {
    {IDC_LOCAL3_FORCE, offsetof(ELocal3State, P), kArgForce, 0, 1e9, 47170},
    kELocal3SchemePage};
const FieldRange kDepth = {
    Length(IDC_LOCAL3_DEPTH, offsetof(ELocal3State, depth), 0.03, 10, 47171), kELocal3SchemePage};
const FieldRange kHn = {Length(IDC_LOCAL3_HN, offsetof(ELocal3State, Hn), 0.01, 10, 47172),
                        kELocal3SchemePage};
const FieldRange kB = {Length(IDC_LOCAL3_B, offsetof(ELocal3State, B), 0.01, 10, 47173),
                       kELocal3SchemePage};
const FieldRange kA = {Length(IDC_LOCAL3_A, offsetof(ELocal3State, A), 0.001, 10, 47174),
                       kELocal3SchemePage};
const FieldRange kA3 = {Length(IDC_LOCAL3_A3, offsetof(ELocal3State, a3), 0.001, 10, 47175),
                        kELocal3SchemePage};
const FieldRange kD3 = {Length(IDC_LOCAL3_D3, offsetof(ELocal3State, d3), 0.001, 10, 47176),
                        kELocal3SchemePage};
const FieldRange kBarA = {Length(IDC_L3ARM_A, offsetof(ELocal3State, a), 0.001, 10, 47177),
                          kELocal3BarsPage};
const FieldRange kBarB = {Length(IDC_L3ARM_B, offsetof(ELocal3State, b), 0.001, 10, 47178),
                          kELocal3BarsPage};
const FieldRange kBarC = {Length(IDC_L3ARM_C, offsetof(ELocal3State, c), 0.001, 10, 47179),
                          kELocal3BarsPage};
// x comes from "hComp" or from 0.4 Hn: what the scheme's depths allow.
const FieldRange kX = {Length(IDC_HCOMP_X, offsetof(ELocal3State, x), 0.0001, 10, 47180),
                       kELocal3PageInUse};

bool FindRange(const ELocal3State& s, const FieldRange& f, FieldProblem* problem) {
  if (!FindLocalRangeProblem(&s, f.range, problem)) return false;
  problem->page = f.page;
  return true;
}

int BarCount(const ELocal3State& s) { return std::clamp(s.countIndex, 0, 2) + 1; }

// The rules of the scheme's geometry; x' and h0 into the record. 1 after an error.
int SchemeRules(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  double h0 = s->h0;
  switch (s->scheme) {
    case 0:
    case 1:
      if (s->Hn > h0 / 0.9) return Refuse(out, warnings, kMsgELocal3HnTooDeep, kELocal3SchemePage);
      if (s->x / s->Hn > 0.8) return Refuse(out, warnings, kMsgELocal3XTooDeep, kELocal3PageInUse);
      if (s->x / s->Hn < 0.15)
        return Refuse(out, warnings, kMsgELocal3XTooShallow, kELocal3PageInUse);
      s->xWork = s->x;
      return 0;
    case 2:
      if (s->Hn > h0) return Refuse(out, warnings, kMsgELocal3HnTooDeep, kELocal3SchemePage);
      if (s->A + s->Hn > h0 / 0.9)
        return Refuse(out, warnings, kMsgELocal3APlusHn, kELocal3SchemePage);
      s->xWork = s->Hn / 2;
      return 0;
    default:  // 3
      if (h0 / 0.9 - h0 + 0.02 > s->a3 || s->a3 > h0)
        return Refuse(out, warnings, kMsgELocal3A3, kELocal3SchemePage);
      if (s->d3 > 0.25 * h0)
        Say(out, warnings, Problem(kProblemWarning, kMsgELocal3D3, {}, kELocal3SchemePage));
      return 0;
  }
}

int StirrupRules(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  int steel = MapBarListClass(kBarListLocal, s->barClass);
  s->Rs = GetRebarRs(steel, s->diameter, 0) * 1e6;
  if (s->a < 0.01)
    Say(out, warnings,
        Problem(kProblemWarning, kMsgELocal3FirstStirrupNear, {ArgLength(0.01)}, kELocal3BarsPage));
  if (BarCount(*s) == 1) return 0;
  if (s->b < 0.05)
    Say(out, warnings,
        Problem(kProblemWarning, kMsgELocal3StirrupsDense, {ArgLength(0.05)}, kELocal3BarsPage));
  double sMax = std::min(0.6, 2 * s->B);
  if (s->b > sMax)
    return Refuse(out, warnings, kMsgELocal3StirrupsSparse, kELocal3BarsPage, {ArgLength(sMax)},
                  IDC_L3ARM_B);
  return 0;
}

int BentRules(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  double low = s->scheme == 3 ? s->diameter * 0.001 : s->h0;
  if (s->c < low)
    return Refuse(out, warnings, kMsgELocal3BentTooShort, kELocal3BarsPage, {ArgLength(low)},
                  IDC_L3ARM_C);
  if (s->scheme != 3 && s->a < s->B + 0.02 - 1e-6)
    return Refuse(out, warnings, kMsgELocal3BentTooNear, kELocal3BarsPage, {ArgLength(s->B + 0.02)},
                  IDC_L3ARM_A);
  double slope = s->c / s->b;
  if (slope < 0.58 || slope > 1.73)
    Say(out, warnings, Problem(kProblemWarning, kMsgELocal3BendAngle, {}, kELocal3PageInUse));
  return 0;
}

}  // namespace

bool FindELocal3FieldProblem(const ELocal3State& s, FieldProblem* problem) {
  if (FindRange(s, kForce, problem) || FindRange(s, kDepth, problem)) return true;
  if (s.scheme == 3) {
    if (FindRange(s, kA3, problem) || FindRange(s, kD3, problem)) return true;
  } else {
    if (FindRange(s, kHn, problem) || FindRange(s, kB, problem)) return true;
    if (s.scheme == 2 && FindRange(s, kA, problem)) return true;
  }
  bool bent = s.kind == 1;
  if (!(bent && s.scheme == 3) && FindRange(s, kBarA, problem)) return true;
  if ((bent || BarCount(s) > 1) && FindRange(s, kBarB, problem)) return true;
  return bent && FindRange(s, kBarC, problem);
}

bool FindELocal3RangeProblem(const ELocal3State& s, int field, FieldProblem* problem) {
  for (const FieldRange* f : {&kForce, &kDepth, &kHn, &kB, &kA, &kA3, &kD3, &kBarA, &kBarB,
                              &kBarC, &kX})
    if (f->range.field == field) return FindRange(s, *f, problem);
  return false;
}

bool FindHCompRatioProblem(double mu, FieldProblem* problem) {
  if (!std::isfinite(mu))
    *problem = Problem(kProblemError, kMsgNamedNumberRange,
                       {ArgName(kMsgELocal3MuName), ArgNumber(0.05), ArgNumber(3)},
                       kELocal3PageInUse, IDC_HCOMP_MU);
  else if (mu < 0.05)
    *problem = Problem(kProblemError, kMsgELocal3MuTooSmall, {}, kELocal3PageInUse, IDC_HCOMP_MU);
  else if (mu > 3.0)
    *problem = Problem(kProblemError, kMsgELocal3MuTooLarge, {}, kELocal3PageInUse, IDC_HCOMP_MU);
  else
    return false;
  return true;
}

bool ComputeHCompX(ELocal3State* s) {
  double Rb = GetConcreteRb(0, std::clamp(s->hCompClass, 0, kHCompClassCount - 1) + 4, 0) * 1e6;
  int steel = MapBarListClass(kBarListLocal, std::clamp(s->hCompSteel, 0, 4));
  double diameter = steel == 2 ? 6 : (steel == 6 ? 3 : 10);
  double Rs = GetRebarRs(steel, diameter, 0) * 1e6;
  if (!FinitePositive(Rb) || !FinitePositive(Rs)) return false;
  s->hCompRb = Rb;
  s->Rsw = Rs;
  s->x = 0.9 * s->Hn * s->mu * Rs * 0.01 / Rb;
  return true;
}

int CheckELocal3Input(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  CheckELocal3Record(s);
  FieldProblem field;
  if (FindELocal3FieldProblem(*s, &field) || (s->scheme <= 1 && FindRange(*s, kX, &field))) {
    Say(out, warnings, field);
    return 1;
  }
  s->h0 = s->depthKind == 0 ? 0.9 * s->depth : s->depth;
  if (SchemeRules(s, warnings, out)) return 1;
  if (s->diameter == 0) return Refuse(out, warnings, kMsgELocal3NoDiameter, kELocal3BarsPage);
  if (FindLocalDiameterProblem(s->diameter, kBarListLocal, IDC_L3ARM_DIAMETER,
                               kMsgELocal3DiameterName, &field)) {
    field.page = kELocal3BarsPage;
    Say(out, warnings, field);
    return 1;
  }
  double area = 0;
  if (!FindBarArea(s->diameter, &area))
    return Refuse(out, warnings, kMsgNoBarArea, kELocal3BarsPage,
                  {ArgCount(static_cast<int>(s->diameter))}, IDC_L3ARM_DIAMETER);
  s->barArea = area * 1e-6;
  return s->kind == 0 ? StirrupRules(s, warnings, out) : BentRules(s, warnings, out);
}

double ELocal3Hs(const ELocal3State& s) {
  double h0 = s.h0;
  switch (s.scheme) {
    case 0: return h0 - s.Hn + 0.5 * s.xWork;
    case 1: return 0.5 * s.xWork - h0 / 0.9 + h0;
    case 2: return 0.5 * s.Hn + s.A + h0 - h0 / 0.9;
    default: return h0 - s.a3;
  }
}

int CalcELocal3(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  ClearWarningLines(warnings);
  std::memset(s->slots, 0, sizeof s->slots);
  s->governing = 0;
  s->governingId = 0;
  CheckELocal3Record(s);
  FieldProblem field;
  if (FindELocal3FieldProblem(*s, &field)) {
    Say(out, warnings, field);
    return 1;
  }
  if (s->scheme <= 1) {
    // "hComp" opens with the value the question offers.
    double offered = 0.4 * s->Hn;
    s->x = offered;
    ProblemAnswer answer =
        Say(out, warnings,
            Problem(kProblemQuestion, kMsgELocal3AskX, {ArgLength(offered)}, kELocal3PageInUse));
    if (answer != kProblemGoOn) s->x = offered;
  }
  if (CheckELocal3Input(s, warnings, out)) return 1;
  double h0 = s->h0;
  if (s->scheme == 1 && 0.5 * s->xWork - h0 / 0.9 + h0 <= 0.02)
    return Refuse(out, warnings, kMsgELocal3NoHs, kELocal3SchemePage);
  double hs = ELocal3Hs(*s);
  double halfZone = (s->scheme == 3 ? s->d3 / 2 : s->B) / 2 + hs;
  int n = BarCount(*s), counted = n;
  if (s->kind == 0) {
    counted = 0;
    for (int i = 1; i <= n; ++i) {
      double z = s->B / 2 + s->a + (i - 1) * s->b;
      if (z <= halfZone) {
        if (counted == i - 1) ++counted;
        continue;
      }
      if (i == 1) return Refuse(out, warnings, kMsgELocal3FirstStirrupBeyond, kELocal3BarsPage);
      Say(out, warnings,
          Problem(kProblemWarning, kMsgELocal3StirrupBeyond, {ArgCount(i)}, kELocal3PageInUse));
    }
  } else if (s->scheme != 3 && s->a / 2 > s->B / 2 + 0.03) {
    return Refuse(out, warnings, kMsgELocal3BentTooFar, kELocal3BarsPage);
  }
  double kappa = s->kind == 0 ? 1.0 : s->c / std::sqrt(s->b * s->b + s->c * s->c);
  s->Rsw = GetRebarRsw(s->barClass, s->diameter) * 1e6;
  if (!FinitePositive(s->Rsw))
    return Refuse(out, warnings, kMsgELocal3NoRsw, kELocal3BarsPage, {}, IDC_L3ARM_CLASS);
  double R = s->kind == 0 ? 4 * counted * s->Rsw * s->barArea
                          : 2 * counted * s->Rsw * s->barArea * kappa;
  double factor = (1 - hs / h0) * s->P / R;
  if (!std::isfinite(factor)) return Refuse(out, warnings, kMsgNoFactor, kELocal3SchemePage);
  s->slots[kSlotTearOff] = factor;
  s->governing = factor;
  // A negative factor (hs beyond h0) still governs: the report leaves it out of its table.
  if (factor != 0) s->governingId = kMsgLocalCheckNames + kSlotTearOff;
  return 0;
}
