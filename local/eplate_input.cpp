// The plate input: the fields' ranges, the bar sets, the loads and the concrete, and the
// rules of the strip and of the contour plate.
#include "local/eplate_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "local/eplate_calc.h"
#include "local/eplate_ids.h"
#include "local/eplate_messages.h"
#include "section/material_tables.h"

namespace {

// Indexed by edge number, so the order here must match s.edges and the four consecutive spacing
// messages that start at kMsgEPlateSpacingEdgeA.
const char* const kEdgeSets[] = {"Fa", "Fb", "Fc", "Fd"};

// NaN and infinity fail as well as zero and negative values, so the callers need no separate test
// before they divide.
bool Positive(double v) { return std::isfinite(v) && v > 0; }

// Returns 1 in every case so that a check can report and leave in one statement; in the bool
// functions the 1 becomes true, meaning a problem was found. The field stays -1 where the refusal
// concerns no single control.
int Refuse(const FieldProblemSink& out, int message, std::initializer_list<ProblemArgument> args,
           int page = PLATE_PAGE_GEN, int field = -1) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, args, field);
  p.page = page;
  SayFieldProblem(out, nullptr, p);
  return 1;
}

ProblemArgument Mm(double mm) { return {kArgBarSize, mm, nullptr}; }

bool IsFree(const EPlateState& s, int e) { return s.edges[e].state == kEdgeFree; }
bool IsFixed(const EPlateState& s, int e) { return s.edges[e].state == kEdgeFixed; }
// Edges 0 and 1 are the two ends of a strip. A free end makes it a cantilever, and then the Fa
// bars and the top cover are left out of the checks.
bool StripHasFreeEnd(const EPlateState& s) { return IsFree(s, 0) || IsFree(s, 1); }

// The field ranges in the record's units: what a plate can physically be and what keeps
// every quotient of the checks finite.
struct PlateRange {
  std::size_t offset;
  ProblemArgumentKind kind;
  double low, high;
  int page, field, name;
};
// Thickness and covers are in cm, spans in m; CheckEPlateInput turns them into mm at its end, so
// 300 here means 3000 mm. The row order is the order of refusal. FindEPlateRangeProblem stops at
// the first row with a matching control id, so each control may have one row only.
const PlateRange kRanges[] = {
    {offsetof(EPlateState, t), kArgSection, 1, 300, PLATE_PAGE_GEN, IDC_PLATE_THICKNESS, 14790},
    {offsetof(EPlateState, Lx), kArgLength, 0.1, 100, PLATE_PAGE_GEN, IDC_PLATE_LX, 14791},
    {offsetof(EPlateState, Ly), kArgLength, 0.1, 100, PLATE_PAGE_GEN, IDC_PLATE_LY, 14792},
    {offsetof(EPlateState, bottomCover), kArgSection, 0.1, 20, PLATE_PAGE_GEN,
     IDC_PLATE_BOTTOM_COVER, 14793},
    {offsetof(EPlateState, fLim), kArgSection, 0.001, 100, PLATE_PAGE_GEN, IDC_PLATE_FLIM,
     14794},
    {offsetof(EPlateState, gammaS), kArgNumber, 0.1, 2, PLATE_PAGE_GEN, IDC_PLATE_GAMMA_S,
     14795},
    {offsetof(EPlateState, gammaB2), kArgNumber, 0.1, 2, PLATE_PAGE_BET, IDC_PLATEBET_GAMMA_B2,
     14796},
    {offsetof(EPlateState, gammaSecond), kArgNumber, 0.1, 2, PLATE_PAGE_BET,
     IDC_PLATEBET_SECOND, 14797},
    {offsetof(EPlateState, density), kArgNumber, 300, 3000, PLATE_PAGE_BET,
     IDC_PLATEBET_DENSITY, 14798},
    {offsetof(EPlateState, crackLimit), kArgNumber, 0.01, 2, PLATE_PAGE_TR,
     IDC_PLATETR_CRACK_LIMIT, 14799},
};
// Kept out of kRanges because CheckRanges skips it for a strip with a free end.
const PlateRange kTopCoverRange = {offsetof(EPlateState, topCover), kArgSection, 0.1, 20,
                                   PLATE_PAGE_GEN, IDC_PLATE_TOP_COVER, 14800};

// Fills the problem without reporting it, so a page can show it in its own way; FindRangeProblem
// adds the report. The page number is set only when a problem was found.
bool FindRange(const void* record, const PlateRange& r, FieldProblem* p) {
  LocalFieldRange range = {r.field, r.offset, r.kind, r.low, r.high, r.name};
  if (!FindLocalRangeProblem(record, range, p)) return false;
  p->page = r.page;
  return true;
}

bool FindRangeProblem(const void* record, const PlateRange& r, const FieldProblemSink& out) {
  FieldProblem p;
  if (!FindRange(record, r, &p)) return false;
  SayFieldProblem(out, nullptr, p);
  return true;
}

// A bar size or spacing out of its range, a diameter without a bar in the assortment, or a
// steel without design values: refused by the set's name.
bool FindBarProblem(const char* label, int steelClass, double d, double s, bool spacing,
                    const FieldProblemSink& out, PlateBars* bars) {
  // The isfinite test has to be there: a NaN compares false with both limits and would otherwise
  // pass as a valid diameter.
  if (!std::isfinite(d) || d < 3 || d > 40)
    return Refuse(out, kMsgEPlateBarDiameterRange, {ArgLetter(label), Mm(3), Mm(40)},
                  PLATE_PAGE_GEN, IDC_PLATE_GRID);
  if (spacing && (!std::isfinite(s) || s < 1 || s > 2000))
    return Refuse(out, kMsgEPlateBarSpacingRange, {ArgLetter(label), Mm(1), Mm(2000)},
                  PLATE_PAGE_GEN, IDC_PLATE_GRID);
  double area = 0;
  if (!FindBarArea(d, &area))
    return Refuse(out, kMsgEPlateNoBarArea, {ArgLetter(label), Mm(d)}, PLATE_PAGE_GEN,
                  IDC_PLATE_GRID);
  bars->steelClass = steelClass;
  bars->d = d;
  bars->s = s;
  // Turns the area of one bar into area per mm of width: 78.5 mm2 at a spacing of 200 mm gives
  // 0.3925 mm2/mm. The range test above keeps s at 1 or more, so the division is defined.
  bars->area = spacing ? area / s : 0;
  // The strengths are stored as the tables give them for this class and diameter; gammaS is not
  // applied here but where muMax is formed.
  bars->Rs = GetRebarRs(steelClass, d, 0);
  bars->RsSer = GetRebarRsSer(steelClass, d, 0);
  bars->Es = GetRebarEs(steelClass, 0);
  // Cold-drawn wire is made in 3, 4 and 5 mm only.
  bool wire = steelClass == 6 && (d < 3 || d >= 6);
  if (wire || !Positive(bars->Rs) || !Positive(bars->RsSer) || !Positive(bars->Es))
    return Refuse(out, kMsgEPlateNoSteelValues, {ArgLetter(label)}, PLATE_PAGE_GEN, IDC_PLATE_GRID);
  return false;
}

// Whether an edge's top bars enter the checks: the strip's support bars Fa while neither
// end is free, every fixed edge of a contour plate.
bool EdgeBarsUsed(const EPlateState& s, int e) {
  if (s.type == kPlateStrip) return e == 0 && !StripHasFreeEnd(s);
  return IsFixed(s, e);
}

// Stops at the first problem and fills the bar sets of the work as it goes. It relies on loadCount
// having been bounded by the caller, because the loop below indexes the load arrays with it.
int CheckRanges(const EPlateState& s, PlateWork* w, const FieldProblemSink& out) {
  for (const PlateRange& r : kRanges)
    if (FindRangeProblem(&s, r, out)) return 1;
  if (!(s.type == kPlateStrip && StripHasFreeEnd(s)) && FindRangeProblem(&s, kTopCoverRange, out))
    return 1;
  for (int i = 0; i < s.loadCount; ++i) {
    FieldProblem p;
    if (FindPlateLoadRowProblem(s.load[i], s.loadFactor[i], &p)) {
      SayFieldProblem(out, nullptr, p);
      return 1;
    }
  }
  // A strip keeps its only span set in Fx but calls it "F" in messages. Its Fy is not checked and
  // stays zero in the work.
  if (FindBarProblem(s.type == kPlateStrip ? "F" : "Fx", s.Fx.steelClass, s.Fx.d, s.Fx.s, true,
                     out, &w->Fx))
    return 1;
  if (s.type == kPlateContour &&
      FindBarProblem("Fy", s.Fy.steelClass, s.Fy.d, s.Fy.s, true, out, &w->Fy))
    return 1;
  for (int e = 0; e < kPlateEdgeCount; ++e) {
    // Gives an edge without used bars a defined empty set: zero area and strengths, but spacing 1
    // so that it can still stand as a divisor. FindBarProblem overwrites it for the edges in use.
    w->edges[e] = {s.edges[e].steelClass, 0, 1, 0, 0, 0, 0};
    if (!EdgeBarsUsed(s, e)) continue;
    const PlateEdge& edge = s.edges[e];
    if (FindBarProblem(kEdgeSets[e], edge.steelClass, edge.d, edge.s, true, out, &w->edges[e]))
      return 1;
    if (s.type == kPlateContour && edge.secondFlag &&
        (!std::isfinite(edge.d2) || edge.d2 < 3 || edge.d2 > 40))
      return Refuse(out, kMsgOutOfRange, {Mm(3), Mm(40)}, PLATE_PAGE_GEN, IDC_PLATE_GRID);
  }
  return 0;
}

// The concrete's design values; false when the kind has no such class.
bool ReadConcrete(const EPlateState& s, PlateWork* w) {
  // The material tables are asked with their own numbering: kind 3 goes in as 4 and the class
  // index is shifted by 8, so index 2 asks for class 10. GetConcreteGroup, by contrast, gets the
  // unshifted kind.
  int kind = s.kind == 3 ? 4 : s.kind, cls = s.classIndex + 8;
  w->Rb = GetConcreteRb(kind, cls, 0);
  w->RbSer = GetConcreteRbSer(kind, cls, 0);
  w->Rbt = GetConcreteRbt(kind, cls, s.densityGrade, 0);
  w->RbtSer = GetConcreteRbtSer(kind, cls, s.densityGrade, 0);
  w->Eb = GetConcreteEb(kind, cls, 0, s.densityGrade + 2, 0);
  // gammaB2 reduces only RbD and RbtD; the Ser values stay unreduced. With Rb 14.5 and gammaB2
  // 0.9, RbD is 13.05.
  w->RbD = w->Rb * s.gammaB2;
  w->RbtD = w->Rbt * s.gammaB2;
  return Positive(w->RbD) && Positive(w->RbSer) && Positive(w->RbtD) && Positive(w->RbtSer) &&
         Positive(w->Eb);
}

// Sums the loads without their load factors and leaves out rows of kind 2. Rows are in N/m2, the
// result in N/mm2.
double SustainedLoad(const EPlateState& s) {
  double sum = 0;
  for (int i = 0; i < s.loadCount; ++i)
    if (s.loadKind[i] != 2) sum += s.load[i];
  // Own weight in N/m2: cm to mm, mm to m, then density and gravity. A 20 cm plate of 2500 kg/m3
  // gives 0.2 * 2500 * 9.81 = 4905, which leaves as 0.004905 N/mm2.
  if (s.selfWeight) sum += 0.001 * (10 * s.t) * s.density * 9.81;
  return sum * 1e-6;
}

// Differs from SustainedLoad only by including the rows of kind 2. The own weight term must stay
// the same in both, or the difference between the two loads would no longer be those rows alone.
double ServiceLoad(const EPlateState& s) {
  double sum = 0;
  for (int i = 0; i < s.loadCount; ++i) sum += s.load[i];
  if (s.selfWeight) sum += 0.001 * (10 * s.t) * s.density * 9.81;
  return sum * 1e-6;
}

// Rules 11 to 18 of the contour plate: free edges, edge states, span ratio, spacings.
int CheckContourRules(const EPlateState& s, const PlateWork& w, const FieldProblemSink& out) {
  if (w.freeCount > 1) return Refuse(out, kMsgEPlateTwoFreeEdges, {});
  // Once this has passed, the edges that are not free are either all fixed or all hinged, and the
  // choice of the scheme in CheckEPlateInput rests on that.
  if (w.fixedCount > 0 && w.hingedCount > 0) return Refuse(out, kMsgEPlateFixedAndHinged, {});
  const double Lx = s.Lx, Ly = s.Ly;
  double longer = std::max(Lx, Ly), shorter = std::min(Lx, Ly);
  // A ratio of exactly 3 is accepted: 3 m by 9 m passes, 3 m by 9.5 m does not.
  if (w.freeCount == 0 && longer / shorter > 3.0) return Refuse(out, kMsgEPlateSpanRatio, {});
  if (w.freeCount == 1) {
    // With a free edge the ratio has a direction, not just longer over shorter. For a plate with
    // Lx 4 and Ly 8, a free edge 0 gives 2.0 and is refused, while a free edge 2 gives 0.5 and
    // passes.
    double ratio = (IsFree(s, 0) || IsFree(s, 1)) ? s.Ly / s.Lx : s.Lx / s.Ly;
    if (ratio > 1.5) return Refuse(out, kMsgEPlateSpanRatio, {});
  }
  if (s.Fx.s < PlateMinSpacing(s.Fx.d)) return Refuse(out, kMsgEPlateSpacingFx, {});
  if (s.Fy.s < PlateMinSpacing(s.Fy.d)) return Refuse(out, kMsgEPlateSpacingFy, {});
  for (int e = 0; e < kPlateEdgeCount; ++e)
    if (IsFixed(s, e) && s.edges[e].s < PlateMinSpacing(s.edges[e].d))
      return Refuse(out, kMsgEPlateSpacingEdgeA + e, {});
  // The upper limit follows from the plate's thickness alone, while the lower limits above follow
  // from each set's diameter. Edges that are not fixed are skipped, since their bars were not
  // checked either.
  double sMax = PlateMaxSpacing(s.t);
  struct Set { const char* label; double s; bool used; } sets[] = {
      {"Fx", s.Fx.s, true},          {"Fy", s.Fy.s, true},
      {"Fa", s.edges[0].s, IsFixed(s, 0)}, {"Fb", s.edges[1].s, IsFixed(s, 1)},
      {"Fc", s.edges[2].s, IsFixed(s, 2)}, {"Fd", s.edges[3].s, IsFixed(s, 3)}};
  for (const Set& set : sets)
    if (set.used && set.s > sMax)
      return Refuse(out, kMsgEPlateSpacingTooLarge, {ArgLetter(set.label), Mm(sMax)});
  return 0;
}

}  // namespace

bool FindPlateLoadRowProblem(double load, double factor, FieldProblem* problem) {
  // Packs the two values into a record because the shared range check finds its value by offset.
  const struct Row { double load, factor; } row = {load, factor};
  const LocalFieldRange ranges[] = {
      {IDC_PLATELOAD_VALUE, offsetof(Row, load), kArgLoad, 0, 1e7, kMsgEPlateLoadValueName},
      {IDC_PLATELOAD_FACTOR, offsetof(Row, factor), kArgNumber, 0.5, 3, kMsgEPlateLoadFactorName}};
  for (const LocalFieldRange& r : ranges)
    if (FindLocalRangeProblem(&row, r, problem)) {
      problem->page = PLATE_PAGE_LOAD;
      return true;
    }
  return false;
}

bool FindEPlateRangeProblem(const EPlateState& s, int field, FieldProblem* problem) {
  for (const PlateRange& r : kRanges)
    if (r.field == field) return FindRange(&s, r, problem);
  // Here the top cover is tested whatever the edges are, unlike in CheckRanges. A control without
  // a range gives false.
  return field == kTopCoverRange.field && FindRange(&s, kTopCoverRange, problem);
}

// The steps build on each other: the row count is bounded before any loop over loads, ranges come
// before divisions, edge counts before the contour rules, and steel and concrete values before
// muMax. After a refusal the work is only partly filled.
int CheckEPlateInput(const EPlateState& s, PlateWork* w, const FieldProblemSink& out) {
  std::memset(w, 0, sizeof *w);
  if (s.loadCount < 0 || s.loadCount > kPlateLoadRows)
    return Refuse(out, kMsgEPlateNumberOutOfRange, {ArgNumber(0), ArgNumber(kPlateLoadRows)},
                  PLATE_PAGE_LOAD);
  if (CheckRanges(s, w, out)) return 1;
  CountPlateEdgeStates(s, &w->fixedCount, &w->hingedCount, &w->freeCount);
  // 1-4: the density of the kind.
  if (s.kind == 0 && s.density < 2200)
    return Refuse(out, kMsgEPlateHeavyDensityLow, {}, PLATE_PAGE_BET, IDC_PLATEBET_DENSITY);
  // Narrows the general range of 300 to 3000 by kind: 2100 passes the table but is refused for
  // kind 0. Kind 3 has no further limit here.
  if (s.kind == 0 && s.density > 2500)
    return Refuse(out, kMsgEPlateHeavyDensityHigh, {}, PLATE_PAGE_BET, IDC_PLATEBET_DENSITY);
  if ((s.kind == 1 || s.kind == 2) && s.density < 1800)
    return Refuse(out, kMsgEPlateFineDensityLow, {}, PLATE_PAGE_BET, IDC_PLATEBET_DENSITY);
  if ((s.kind == 1 || s.kind == 2) && s.density > 2200)
    return Refuse(out, kMsgEPlateFineDensityHigh, {}, PLATE_PAGE_BET, IDC_PLATEBET_DENSITY);
  if (s.type == kPlateStrip) {
    // 5-10.
    if (s.t < 4) return Refuse(out, kMsgEPlateThinStrip, {}, PLATE_PAGE_GEN, IDC_PLATE_THICKNESS);
    if (!IsFixed(s, 0) && !IsFixed(s, 1)) return Refuse(out, kMsgEPlateStripNotFixed, {});
    if (s.Fx.s < PlateMinSpacing(s.Fx.d)) return Refuse(out, kMsgEPlateSpacingStrip, {});
    bool supportBars = !StripHasFreeEnd(s);
    if (supportBars && s.edges[0].s < PlateMinSpacing(s.edges[0].d))
      return Refuse(out, kMsgEPlateSpacingEdgeA, {});
    double sMax = PlateMaxSpacing(s.t);
    if (s.Fx.s > sMax) return Refuse(out, kMsgEPlateSpacingTooLarge, {ArgLetter("F"), Mm(sMax)});
    if (supportBars && s.edges[0].s > sMax)
      return Refuse(out, kMsgEPlateSpacingTooLarge, {ArgLetter("Fa"), Mm(sMax)});
  } else if (CheckContourRules(s, *w, out)) {
    return 1;  // 11-18
  }
  // 19: a sustained load, and loads that are positive at all.
  bool sustained = s.selfWeight != 0;
  // One row of another kind than 2 is enough, whatever its size; whether the totals are positive
  // is tested separately below.
  for (int i = 0; i < s.loadCount; ++i)
    if (s.loadKind[i] != 2) sustained = true;
  if (!sustained) return Refuse(out, kMsgEPlateNoSustainedLoad, {}, PLATE_PAGE_LOAD);
  w->q = CalcPlateDesignLoad(s) * 1e-6;
  w->qs = ServiceLoad(s);
  w->ql = SustainedLoad(s);
  // Written as a negated comparison so that a NaN is refused too.
  if (!(w->q > 0) || !(w->qs > 0))
    return Refuse(out, kMsgEPlateLoadNotPositive, {}, PLATE_PAGE_LOAD);
  if (!ReadConcrete(s, w))
    return Refuse(out, kMsgEPlateNoConcreteValues, {}, PLATE_PAGE_BET, IDC_PLATEBET_CLASS);

  w->t = 10 * s.t;
  w->Lx = 1000 * s.Lx;
  w->Ly = 1000 * s.Ly;
  w->aTop = 10 * s.topCover;
  w->a = 10 * s.bottomCover;
  w->wLim = s.crackLimit;
  w->concreteGroup = GetConcreteGroup(s.kind);
  w->supportCase = PlateStripCase(s);
  // Scheme 2 stands for a strip and for a contour plate without hinged edges. With hinged edges at
  // most one edge is free, so freeCount is itself the scheme, 0 or 1.
  w->scheme = 2;
  if (s.type == kPlateContour && w->hingedCount > 0) w->scheme = w->freeCount;
  double rMin = w->Fx.RsSer;
  if (s.type == kPlateStrip) {
    if (!StripHasFreeEnd(s)) rMin = std::min(rMin, w->edges[0].RsSer);
  } else {
    rMin = std::min(rMin, w->Fy.RsSer);
    // Only edges in use may enter the minimum: the others hold RsSer 0, which would make the
    // divisor below zero.
    for (int e = 0; e < kPlateEdgeCount; ++e)
      if (EdgeBarsUsed(s, e)) rMin = std::min(rMin, w->edges[e].RsSer);
  }
  // The weakest steel in use sets the value. With RbD 13.05, rMin 400 and gammaS 1 it is 0.55 *
  // 13.05 / 400, about 0.0179.
  w->muMax = 0.55 * w->RbD / (rMin * s.gammaS);
  return 0;
}
