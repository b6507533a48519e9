// The punching-shear check: the factors of the validated record, the governing one named.
#include "local/elocal2_calc.h"

#include <cmath>
#include <cstring>

#include "frame/messages.h"
#include "local/elocal2_messages.h"
#include "local/local_slots.h"

namespace {

void SayMessage(const FieldProblemSink& out, WarningLines* warnings, ProblemKind kind,
                int id) {
  SayFieldProblem(out, warnings, MakeFieldProblem(kind, id, {}, -1));
}

bool Finite(double v) { return std::isfinite(v); }
bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

// The record's working values, which it keeps for the report and the state file.
ELocal2Working ELocal2WorkingOf(const ELocal2State& s) {
  return {s.aUsed,  s.bUsed,  s.AUsed,  s.BUsed, s.h0,      s.cA,          s.cB,
          s.ratioA, s.ratioB, s.Fn,     s.Rbt,   s.alpha,   s.barArea,     s.Rsw,
          s.rowsAInside, s.rowsBInside, s.barsBCounted, s.barsACounted};
}

void StoreELocal2Working(const ELocal2Working& w, ELocal2State* s) {
  s->aUsed = w.aUsed;
  s->bUsed = w.bUsed;
  s->AUsed = w.AUsed;
  s->BUsed = w.BUsed;
  s->h0 = w.h0;
  s->cA = w.cA;
  s->cB = w.cB;
  s->ratioA = w.ratioA;
  s->ratioB = w.ratioB;
  s->Fn = w.Fn;
  s->Rbt = w.Rbt;
  s->alpha = w.alpha;
  s->barArea = w.barArea;
  s->Rsw = w.Rsw;
  s->rowsAInside = w.rowsAInside;
  s->rowsBInside = w.rowsBInside;
  s->barsBCounted = w.barsBCounted;
  s->barsACounted = w.barsACounted;
}

// The factors of the checked record into its slots, the governing one named; 1 when a
// capacity or the factor is not a finite number.
int CalcELocal2Factors(ELocal2State* s, ELocal2Working* w, WarningLines* warnings,
                       const FieldProblemSink& out) {
  double um = 2 * ((s->a + w->cA) * w->ratioA + (s->b + w->cB) * w->ratioB);
  double Fb = w->alpha * w->Rbt * um * w->h0;
  // The ranges keep Fb finite and positive; a divisor that is not stops the check rather
  // than giving an infinite or undefined factor.
  if (!FinitePositive(Fb)) {
    SayMessage(out, warnings, kProblemError, kMsgELocal2NoCapacity);
    return 1;
  }
  double factor = w->Fn / Fb;
  int slot = kSlotPunching;
  if (s->hasBars) {
    if (w->Rsw > 1.75e8) w->Rsw = 1.75e8;
    double Fsw = w->Rsw * w->barArea *
                 (w->barsACounted * w->rowsAInside + w->barsBCounted * w->rowsBInside);
    if (!Finite(Fsw) || Fsw < 0) {
      SayMessage(out, warnings, kProblemError, kMsgELocal2NoCapacity);
      return 1;
    }
    if (0.5 * Fb > Fsw) {
      SayMessage(out, warnings, kProblemWarning, kMsgELocal2BarsTooWeak);
    } else {
      factor = w->Fn / (Fb + 0.8 * Fsw);
      slot = kSlotPunchingWithBars;
    }
  }
  if (!Finite(factor)) {
    SayMessage(out, warnings, kProblemError, kMsgNoFactor);
    return 1;
  }
  s->slots[slot] = factor;
  for (int i = 0; i < kLocalCheckSlotCount; ++i) {
    if (s->slots[i] > s->governing) {
      s->governing = s->slots[i];
      s->governingId = kMsgLocalCheckNames + i;
    }
  }
  return 0;
}

}  // namespace

int CalcELocal2(ELocal2State* s, WarningLines* warnings, const FieldProblemSink& out) {
  s->governingId = 0;
  s->governing = 0;
  std::memset(s->slots, 0, sizeof s->slots);
  CheckELocal2Record(s);
  ELocal2Working w = ELocal2WorkingOf(*s);
  int refused = CheckELocal2Input(*s, &w, warnings, out);
  if (!refused) refused = CalcELocal2Factors(s, &w, warnings, out);
  StoreELocal2Working(w, s);
  return refused;
}
