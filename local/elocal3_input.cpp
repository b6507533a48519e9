// The tear-off input: the fields' ranges, the geometry rules of the four schemes and the
// rules of the stirrups and bent bars.
#include "local/elocal3_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "local/elocal3_ids.h"
#include "local/elocal3_messages.h"
#include "section/bar_lists.h"
#include "section/material_tables.h"

namespace {

ProblemAnswer Say(const FieldProblemSink& out, WarningLines* warnings, const FieldProblem& problem) {
  return SayFieldProblem(out, warnings, problem);
}

int Refuse(const FieldProblemSink& out, WarningLines* warnings, int message, int page,
           std::initializer_list<ProblemArgument> args = {}, int field = -1) {
  Say(out, warnings, MakeLocalPageProblem(kProblemError, message, args, page, field));
  return 1;
}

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
        Say(out, warnings,
            MakeLocalPageProblem(kProblemWarning, kMsgELocal3D3, {}, kELocal3SchemePage));
      return 0;
  }
}

int StirrupRules(ELocal3State* s, WarningLines* warnings, const FieldProblemSink& out) {
  int steel = MapBarListClass(kBarListLocal, s->barClass);
  s->Rs = GetRebarRs(steel, s->diameter, 0) * 1e6;
  if (s->a < 0.01)
    Say(out, warnings,
        MakeLocalPageProblem(kProblemWarning, kMsgELocal3FirstStirrupNear, {ArgLength(0.01)},
                             kELocal3BarsPage));
  if (BarCount(*s) == 1) return 0;
  if (s->b < 0.05)
    Say(out, warnings,
        MakeLocalPageProblem(kProblemWarning, kMsgELocal3StirrupsDense, {ArgLength(0.05)},
                             kELocal3BarsPage));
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
    Say(out, warnings,
        MakeLocalPageProblem(kProblemWarning, kMsgELocal3BendAngle, {}, kELocal3PageInUse));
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
    *problem = MakeLocalPageProblem(kProblemError, kMsgNamedNumberRange,
                                    {ArgName(kMsgELocal3MuName), ArgNumber(0.05), ArgNumber(3)},
                                    kELocal3PageInUse, IDC_HCOMP_MU);
  else if (mu < 0.05)
    *problem = MakeLocalPageProblem(kProblemError, kMsgELocal3MuTooSmall, {}, kELocal3PageInUse,
                                    IDC_HCOMP_MU);
  else if (mu > 3.0)
    *problem = MakeLocalPageProblem(kProblemError, kMsgELocal3MuTooLarge, {}, kELocal3PageInUse,
                                    IDC_HCOMP_MU);
  else
    return false;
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
