// The punching-shear input: the fields' ranges, the working values and the warnings the
// record's layout of load, plate and bars gives before the factors are found.
#include "local/elocal2_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "frame/messages.h"
#include "local/elocal2_messages.h"
#include "local/local_ids.h"
#include "section/material_tables.h"

namespace {

ProblemArgument Length(double metres) { return ArgLength(metres); }
ProblemArgument Count(int n) { return ArgCount(n); }
ProblemArgument Letter(const char* letter) { return ArgLetter(letter); }

FieldProblem Problem(ProblemKind kind, int message, std::initializer_list<ProblemArgument> args,
                     int field = -1) {
  return MakeFieldProblem(kind, message, args, field);
}

// Punching asks nothing and goes on after every warning.
void Say(const FieldProblemSink& out, WarningLines* warnings, const FieldProblem& problem) {
  SayFieldProblem(out, warnings, problem);
}

void SayMessage(const FieldProblemSink& out, WarningLines* warnings, ProblemKind kind,
                int id) {
  Say(out, warnings, Problem(kind, id, {}));
}

void WarnLength(const FieldProblemSink& out, WarningLines* warnings, int id, double metres) {
  Say(out, warnings, Problem(kProblemWarning, id, {Length(metres)}));
}

bool FinitePositive(double v) { return std::isfinite(v) && v > 0; }

// Rows of one group that lie inside the pyramid base (both sides counted); rows beyond it
// are named in a warning.
int CountRowsInside(int rowIndex, double first, double spacing, double c, const char* group,
                    const FieldProblemSink& out, WarningLines* warnings) {
  // Rows stand in mirrored pairs about the load, so one side is walked and the result doubled.
  // With index 2 there are 6 rows, 3 a side; first 0.05, spacing 0.06 and c 0.15 put them at 0.05,
  // 0.11 and 0.17, so the third is warned of by its number and 4 is returned.
  int perSide = RowCounts[rowIndex] / 2;
  int inside = 0;
  for (int i = 1; i <= perSide; ++i) {
    double x = first + (i - 1) * spacing;
    // A row exactly on the base's edge counts as inside. The loop does not stop at the first row
    // beyond it, so each further row gets a warning of its own.
    if (x > c)
      Say(out, warnings,
          Problem(kProblemWarning, kMsgELocal2RowOutside, {Count(i), Letter(group)}));
    else
      ++inside;
  }
  return 2 * inside;
}

// Bars of a row that fit along the pyramid base: pairs are taken off while the row is longer.
int FitBarsInRow(int barIndex, double spacing, double room, const char* group,
                 const FieldProblemSink& out, WarningLines* warnings) {
  // The bar lists start at 2 bars, hence the index plus 2; the row's length is measured between
  // its end bars.
  int n = barIndex + 2;
  double length = (n - 1) * spacing;
  int removed = 0;
  // Index 8 with spacing 0.1 is 10 bars over 0.9 m; in a room of 0.85 m one pair goes and 8 bars
  // over 0.7 m stay. Each pair taken off gives one warning carrying the running count.
  while (length > room && n > 0) {
    n -= 2;
    length -= 2 * spacing;
    ++removed;
    Say(out, warnings,
        Problem(kProblemWarning, kMsgELocal2PairRemoved, {Count(removed), Letter(group)}));
  }
  return n < 0 ? 0 : n;
}

// The range of every field of the page, in SI units: what a plate, its load and its bars can
// physically be, and what keeps every product and quotient of the check finite.
struct FieldRange {
  LocalFieldRange range;
  bool bars;  // read only with transverse bars
};
// The order of the rows is the order of checking, so it decides which of several bad fields is
// named. The bar diameter is the one row in millimetres. Positive lower limits on the lengths keep
// later divisors away from zero.
const FieldRange kFieldRanges[] = {
    {{IDC_LOCAL2_FORCE, offsetof(ELocal2State, P), kArgForce, 0, 1e8, 46180}, false},
    {{IDC_LOCAL2_LOAD, offsetof(ELocal2State, q), kArgLoad, 0, 1e7, 46181}, false},
    {{IDC_LOCAL2_PLATE_A, offsetof(ELocal2State, A), kArgLength, 0.02, 100, 46182}, false},
    {{IDC_LOCAL2_PLATE_B, offsetof(ELocal2State, B), kArgLength, 0.02, 100, 46183}, false},
    {{IDC_LOCAL2_LOAD_A, offsetof(ELocal2State, a), kArgLength, 0.01, 20, 46184}, false},
    {{IDC_LOCAL2_LOAD_B, offsetof(ELocal2State, b), kArgLength, 0.01, 20, 46185}, false},
    {{IDC_LOCAL2_DEPTH, offsetof(ELocal2State, depth), kArgLength, 0.03, 5, 46186}, false},
    {{IDC_LOCAL2_FIRST_ROW_B, offsetof(ELocal2State, a1), kArgLength, 0.005, 5, 46187}, true},
    {{IDC_LOCAL2_ROW_GAP_B, offsetof(ELocal2State, a2), kArgLength, 0.01, 2, 46188}, true},
    {{IDC_LOCAL2_FIRST_ROW_A, offsetof(ELocal2State, b1), kArgLength, 0.005, 5, 46189}, true},
    {{IDC_LOCAL2_ROW_GAP_A, offsetof(ELocal2State, b2), kArgLength, 0.01, 2, 46190}, true},
    {{IDC_LOCAL2_SPACING_A, offsetof(ELocal2State, sA), kArgLength, 0.01, 2, 46191}, true},
    {{IDC_LOCAL2_SPACING_B, offsetof(ELocal2State, sB), kArgLength, 0.01, 2, 46192}, true},
    {{IDC_LOCAL2_BAR_DIAMETER, offsetof(ELocal2State, barDiameter), kArgBarSize, 3, 40,
      kMsgELocal2BarDiameterName},
     true},
};

}  // namespace

// The page's row combos list the same 2 to 10 in steps of 2, so a combo's selection is the index
// here. Indexes must stay within 0 to 4.
const int RowCounts[5] = {2, 4, 6, 8, 10};

bool FindELocal2FieldProblem(const ELocal2State& s, FieldProblem* problem) {
  for (const FieldRange& f : kFieldRanges) {
    // Without bars, values left in the bar fields must not refuse the record.
    if (f.bars && !s.hasBars) continue;
    // A row spacing matters only with more than two rows; the page does not read it then.
    if (f.range.field == IDC_LOCAL2_ROW_GAP_B && RowCounts[s.rowsBIndex] <= 2) continue;
    // The letters cross: a1 and a2 place the rows of group B, b1 and b2 those of group A.
    if (f.range.field == IDC_LOCAL2_ROW_GAP_A && RowCounts[s.rowsAIndex] <= 2) continue;
    if (FindLocalRangeProblem(&s, f.range, problem)) return true;
  }
  return false;
}

// An error returns at once with 1, while warnings and notices let the derivation go on. Without
// bars it ends early, so the bar area, Rsw and the row and bar counts are written only when the
// record has bars.
int CheckELocal2Input(const ELocal2State& state, ELocal2Working* w, WarningLines* warnings,
                      const FieldProblemSink& out) {
  const ELocal2State* s = &state;
  ClearWarningLines(warnings);
  FieldProblem field;
  // The ranges come first because the divisions below rely on finite, positive sizes.
  if (FindELocal2FieldProblem(state, &field)) {
    Say(out, warnings, field);
    return 1;
  }
  w->aUsed = s->a;
  w->bUsed = s->b;
  w->AUsed = s->A;
  w->BUsed = s->B;
  // A load as wide as the plate would make cA zero or negative, and h0 is divided by it below.
  if (s->a >= s->A) {
    Say(out, warnings, Problem(kProblemError, kMsgELocal2LoadSideA, {}, IDC_LOCAL2_LOAD_A));
    return 1;
  }
  if (s->b >= s->B) {
    Say(out, warnings, Problem(kProblemError, kMsgELocal2LoadSideB, {}, IDC_LOCAL2_LOAD_B));
    return 1;
  }
  // Kind 0 means the depth is the full thickness, of which 0.9 is taken as working: 0.25 m gives
  // 0.225 m. Otherwise the depth is used as given.
  double h0 = s->depthKind == 0 ? 0.9 * s->depth : s->depth;
  w->h0 = h0;
  // The pyramid spreads by h0 on each side unless the plate's edge is nearer. With A = 6, a = 0.4
  // and h0 = 0.225 the edge is 2.8 m away, so cA is 0.225.
  w->cA = std::min(h0, (s->A - s->a) / 2);
  w->cB = std::min(h0, (s->B - s->b) / 2);
  struct Side { double c, load, plate; const char* letter; int field; } sides[] = {
      {w->cA, s->a, s->A, "A", IDC_LOCAL2_PLATE_A}, {w->cB, s->b, s->B, "B", IDC_LOCAL2_PLATE_B}};
  for (const Side& side : sides) {
    // Since c never exceeds h0, the ratio starts at 1. At h0 = 0.225 a c under 0.09 is refused, so
    // a 0.4 m load needs a plate side of about 0.58 m.
    if (h0 / side.c > 2.5) {
      Say(out, warnings,
          Problem(kProblemError, kMsgELocal2EdgeTooNear,
                  {Length(side.load), Letter(side.letter), Length(side.plate)}, side.field));
      return 1;
    }
  }
  w->ratioA = h0 / w->cA;
  w->ratioB = h0 / w->cB;
  // The distributed load on the pyramid base is taken off the force: sides of 0.85 m give 0.7225
  // m2, so q of 10 kPa relieves 7225 N.
  double relief = s->q * (s->a + 2 * w->cA) * (s->b + 2 * w->cB);
  if (relief > s->P)
    Say(out, warnings, Problem(kProblemNotice, kMsgELocal2LoadOverForce, {}, IDC_LOCAL2_LOAD));
  w->Fn = s->P - relief;
  const LocalConcrete& c = s->concrete;
  w->Rbt = GetConcreteRbt(c.kind, c.classIndex + 3, c.densityGrade, 0) * 1e6;
  if (!s->hasBars) w->Rbt *= 0.9;
  // A zero or non-finite strength from the table stops the check here, before it reaches the
  // results.
  if (!FinitePositive(w->Rbt)) {
    SayMessage(out, warnings, kProblemError, kMsgNoRbt);
    return 1;
  }
  w->alpha = c.kind == 0 ? 1.0 : (c.kind == 4 ? 0.8 : 0.85);
  if (!s->hasBars) return 0;

  double area = 0;
  // A diameter within 3 to 40 may still have no entry in the bar table.
  if (!FindBarArea(s->barDiameter, &area)) {
    Say(out, warnings,
        Problem(kProblemError, kMsgNoBarArea, {Count(static_cast<int>(s->barDiameter))},
                IDC_LOCAL2_BAR_DIAMETER));
    return 1;
  }
  // Square millimetres to square metres: a 10 mm bar, about 78.5 mm2, becomes 7.85e-5 m2.
  w->barArea = area * 1e-6;
  w->Rsw = GetRebarRsw(s->barClass, s->barDiameter) * 1e6;

  int rowsA = RowCounts[s->rowsAIndex], rowsB = RowCounts[s->rowsBIndex];
  if (s->b2 < 0.05 && rowsA > 2) WarnLength(out, warnings, kMsgELocal2RowGapASmall, 0.05);
  if (s->a2 < 0.05 && rowsB > 2) WarnLength(out, warnings, kMsgELocal2RowGapBSmall, 0.05);
  // Dividing by 0.9 turns the working depth back into a thickness, and a third of it is the
  // largest spacing, capped at 0.2 m. A thickness of 0.25 m gives 0.083 m; the cap takes over from
  // 0.6 m.
  double sMax = std::min(0.2, h0 / 0.9 / 3);
  if (rowsA > 2 && s->b2 > sMax) WarnLength(out, warnings, kMsgELocal2RowGapALarge, sMax);
  if (rowsB > 2 && s->a2 > sMax) WarnLength(out, warnings, kMsgELocal2RowGapBLarge, sMax);
  if (s->a1 < 0.03 || s->b1 < 0.03) WarnLength(out, warnings, kMsgELocal2FirstRowNear, 0.03);
  if ((s->a1 > s->a2 && rowsB > 2) || (s->b1 > s->b2 && rowsA > 2))
    SayMessage(out, warnings, kProblemWarning, kMsgELocal2FirstRowFar);

  // Rows of group B are set off along side A, so they are held against cA, and those of group A
  // against cB.
  w->rowsBInside = CountRowsInside(s->rowsBIndex, s->a1, s->a2, w->cA, "B", out, warnings);
  w->rowsAInside = CountRowsInside(s->rowsAIndex, s->b1, s->b2, w->cB, "A", out, warnings);

  // Three quarters of the thickness is compared with the outermost row's distance from the load's
  // centre. With 4 rows, 0.2 + 0.05 + 0.06 = 0.31 m passes against 0.1875 m for a 0.25 m plate.
  double zMin = 0.75 * h0 / 0.9;
  if (s->a / 2 + s->a1 + (rowsB / 2 - 1) * s->a2 < zMin)
    Say(out, warnings, Problem(kProblemWarning, kMsgELocal2ZoneNotCovered, {Letter("B")}));
  if (s->b / 2 + s->b1 + (rowsA / 2 - 1) * s->b2 < zMin)
    Say(out, warnings, Problem(kProblemWarning, kMsgELocal2ZoneNotCovered, {Letter("A")}));
  if (s->sA < 0.05) WarnLength(out, warnings, kMsgELocal2SpacingASmall, 0.05);
  if (s->sB < 0.05) WarnLength(out, warnings, kMsgELocal2SpacingBSmall, 0.05);
  if (s->sA > sMax) WarnLength(out, warnings, kMsgELocal2SpacingALarge, sMax);
  if (s->sB > sMax) WarnLength(out, warnings, kMsgELocal2SpacingBLarge, sMax);

  // A row of group B runs along side B, so its room is the pyramid base's length on that side.
  w->barsBCounted = FitBarsInRow(s->barsBIndex, s->sB, s->b + 2 * w->cB, "B", out, warnings);
  w->barsACounted = FitBarsInRow(s->barsAIndex, s->sA, s->a + 2 * w->cA, "A", out, warnings);
  return 0;
}
