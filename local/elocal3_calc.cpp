// The tear-off check: the compression zone of "hComp", the bars counted within the tear-off
// zone and the factor.
#include "local/elocal3_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "local/elocal3_ids.h"
#include "local/elocal3_messages.h"
#include "section/bar_lists.h"
#include "section/material_tables.h"

namespace {

int Refuse(const FieldProblemSink& out, WarningLines* warnings, int message, int page,
           std::initializer_list<ProblemArgument> args = {}, int field = -1) {
  SayFieldProblem(out, warnings, MakeLocalPageProblem(kProblemError, message, args, page, field));
  return 1;
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

int BarCount(const ELocal3State& s) { return std::clamp(s.countIndex, 0, 2) + 1; }

}  // namespace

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
    SayFieldProblem(out, warnings, field);
    return 1;
  }
  if (s->scheme <= 1) {
    // "hComp" opens with the value the question offers.
    double offered = 0.4 * s->Hn;
    s->x = offered;
    ProblemAnswer answer =
        SayFieldProblem(out, warnings,
                        MakeLocalPageProblem(kProblemQuestion, kMsgELocal3AskX,
                                             {ArgLength(offered)}, kELocal3PageInUse));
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
      SayFieldProblem(out, warnings,
                      MakeLocalPageProblem(kProblemWarning, kMsgELocal3StirrupBeyond, {ArgCount(i)},
                                           kELocal3PageInUse));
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
