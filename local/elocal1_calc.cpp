// The local-compression check: the bearing of the concrete alone and with welded meshes.
#include "local/elocal1_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "local/elocal1_ids.h"
#include "local/elocal1_messages.h"
#include "section/bar_lists.h"
#include "section/material_tables.h"

namespace {

void Warn(const FieldProblemSink& out, WarningLines* warnings, int message) {
  SayFieldProblem(out, warnings,
                  MakeLocalPageProblem(kProblemWarning, message, {}, kELocal1SchemePage));
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

// The plain-concrete factor: Rb,loc = 0.9 Rb alpha psi phi_b.
double PlainFactor(const ELocal1State& s, double Rb, double Rbt, double phiB) {
  double psi = s.loadDistribution ? 0.75 : 1.0;
  double alpha = s.concrete.classIndex < 8 ? 1.0 : 13.5 * Rbt / Rb;
  return s.P / (0.9 * Rb * alpha * psi * phiB * s.Aloc1);
}

// Whether the meshes cover the loaded area as the scheme needs; scheme 5 warns first when
// the mesh lies beside the load.
bool MeshCoversLoad(const ELocal1State& s, WarningLines* warnings, const FieldProblemSink& out) {
  double a = s.a, b = s.b, c = s.c, d = s.d;
  switch (s.scheme) {
    case 1:
      return (a + b) * b <= s.Aef;
    case 3:
      return (a + c) * (a + c) <= s.Aef;
    case 5:
      if (b + c < a + d) Warn(out, warnings, kMsgELocal1MeshBesideLoad);
      return (d + a) * a <= s.Aef;
    default:
      return s.Aloc1 <= s.Aef;
  }
}

int Finish(ELocal1State* s, LocalCheckSlot slot, double factor, WarningLines* warnings,
           const FieldProblemSink& out) {
  if (!std::isfinite(factor)) {
    SayFieldProblem(out, warnings,
                    MakeLocalPageProblem(kProblemError, kMsgNoFactor, {}, kELocal1SchemePage));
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

int Calculate(ELocal1State* s, WarningLines* warnings, const FieldProblemSink& out) {
  if (CheckELocal1Input(s, warnings, out)) return 1;
  const LocalConcrete& concrete = s->concrete;
  double Rb = GetConcreteRb(concrete.kind, concrete.classIndex + 3, 0) * 1e6;
  double Rbt = GetConcreteRbt(concrete.kind, concrete.classIndex + 3, concrete.densityGrade, 0) * 1e6;
  if (!FinitePositive(Rb)) {
    SayFieldProblem(out, warnings,
                    MakeLocalPageProblem(kProblemError, kMsgELocal1NoRb, {}, kELocal1ConcretePage));
    return 1;
  }
  // alpha divides Rbt by Rb from class B25 on: a class without Rbt cannot give it.
  if (concrete.classIndex >= 8 && !FinitePositive(Rbt)) {
    SayFieldProblem(out, warnings,
                    MakeLocalPageProblem(kProblemError, kMsgNoRbt, {}, kELocal1ConcretePage));
    return 1;
  }
  if (!s->hasMeshes) {
    Rb *= 0.9;
    Rbt *= 0.9;
  }
  bool spreads = s->scheme % 2 == 0;
  double cap = !spreads ? 1.0 : (concrete.classIndex <= 3 ? 1.5 : 2.5);
  double spread = std::cbrt(s->Aloc2 / s->Aloc1);
  double phiB = std::min(cap, spread);
  if (!s->hasMeshes) return Finish(s, kSlotLocalCompression, PlainFactor(*s, Rb, Rbt, phiB), warnings, out);

  int steel = MapBarListClass(kBarListLocal, s->meshClass);
  double Rs1 = GetRebarRs(steel, s->d1, 0) * 1e6, Rs2 = GetRebarRs(steel, s->d2, 0) * 1e6;
  if (!FinitePositive(Rs1) || !FinitePositive(Rs2)) {
    SayFieldProblem(out, warnings,
                    MakeLocalPageProblem(kProblemError, kMsgELocal1NoRs, {}, kELocal1MeshPage,
                                         IDC_SETKA_CLASS));
    return 1;
  }
  double Rsxy = (Rs1 * s->d1 + Rs2 * s->d2) / (s->d1 + s->d2);
  double psiM = s->mu * (Rsxy / 1e6) / (0.9 * Rb / 1e6 + 10);
  double phi = 1 / (0.23 + psiM);
  if (concrete.kind >= 1 && concrete.kind <= 3) phi = std::min(phi, 1.0);
  double phiBm = std::min(3.5, spread);

  // Meshes that do not do their work: the concrete alone is checked, with the unreduced Rb
  // (the meshes are there) but with the caps of the concrete alone, never phi_b,m.
  if (!MeshCoversLoad(*s, warnings, out)) {
    Warn(out, warnings, kMsgELocal1MeshTooSmall);
    return Finish(s, kSlotLocalCompression, PlainFactor(*s, Rb, Rbt, phiB), warnings, out);
  }
  double phiS = 1.0;
  if (spreads) {
    if (s->Aef > s->Aloc2) {
      SayFieldProblem(
          out, warnings,
          MakeLocalPageProblem(kProblemWarning, kMsgELocal1MeshTooLarge,
                               {{kArgArea, s->Aef, nullptr}, {kArgArea, s->Aloc2, nullptr}},
                               kELocal1MeshPage));
      s->Aef = s->Aloc2;
    }
    phiS = 4.5 - 3.5 * s->Aloc1 / s->Aef;
  }
  double required = ELocal1RequiredMeshDepth(*s, Rb), spanned = ELocal1MeshDepth(*s);
  if (required > spanned) {
    SayFieldProblem(
        out, warnings,
        MakeLocalPageProblem(kProblemWarning, kMsgELocal1MeshTooShallow,
                             {ArgLength(spanned), ArgLength(required)}, kELocal1MeshPage));
    return Finish(s, kSlotLocalCompression, PlainFactor(*s, Rb, Rbt, phiB), warnings, out);
  }
  double RbRed = 0.9 * Rb * phiBm + phi * s->mu * Rsxy * phiS;
  return Finish(s, kSlotMeshCompression, s->P / (RbRed * s->Aloc1), warnings, out);
}

}  // namespace

double ELocal1RequiredMeshDepth(const ELocal1State& s, double Rb) {
  // The load spreads at 45 degrees to the sides the scheme leaves free: along one edge
  // (schemes 0, 1, 5, 6: the width b stays) or over the area's sides (2, 3, 4). The factor
  // is the share of the widening that one depth gives: both sides 0.5, one side 1.0.
  static const double kShare[kELocal1SchemeCount] = {0.5, 1.0, 0.75, 1.0, 0.5, 1.0, 0.5};
  double carried = s.P / (0.9 * Rb);
  int k = std::clamp(s.scheme, 0, kELocal1SchemeCount - 1);
  if (k == 2 || k == 3 || k == 4)
    return kShare[k] * (std::sqrt(carried) - std::sqrt(s.Aloc1));
  return kShare[k] * (carried - s.Aloc1) / s.b;
}

double ELocal1MeshDepth(const ELocal1State& s) { return (s.meshCountIndex + 1) * s.s; }

int CalcELocal1(ELocal1State* s, WarningLines* warnings, const FieldProblemSink& out) {
  s->cEntered = s->c;
  s->governingId = 0;
  s->governing = 0;
  std::memset(s->slots, 0, sizeof s->slots);
  int refused = Calculate(s, warnings, out);
  s->c = s->cEntered;
  return refused;
}
