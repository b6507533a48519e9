// The column checking calculation: its input rules and one library check per station.
#include "column/ecolumn_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/bar_set.h"
#include "section/bar_set_services.h"

namespace {

// Every loop over the parts takes its bound from here, not from the raw field: a count of 0 or
// less becomes 1, and one above kColumnMaxParts is cut to it.
int PartCount(const ColumnState& r) {
  return std::min(std::max(static_cast<int>(r.PartCount), 1), kColumnMaxParts);
}

// One part's bars: counts, the concrete they may take and the transverse spacing.
int CheckPartBars(ColumnState* r, int p, const ColumnCheckSink* sink) {
  BarSet& bars = r->PartBars[p];
  // Has to be set before the areas are summed, and it stays set in the record, so the later
  // station checks see the same bars.
  bars.secondRows = 1;
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eqDiameter = 0, transDiameter = 0;
  // Results up to 2 let the part pass; of the higher ones, kBarSetTooManyBars has its own message
  // and the rest are shown as missing face bars.
  const int sum = SumBarSetAreas(r->Section.type, &bars, &areas, &eqDiameter, &transDiameter);
  if (sum > 2) {
    return ReportColumnProblem(
        sink, MakeColumnPartProblem(kColumnPartsPage, kProblemError,
                                    sum == kBarSetTooManyBars ? kMsgColumnTooManyBars
                                                              : kMsgColumnNoFaceBars,
                                    p));
  }
  const SectionData& s = r->Section;
  // For a ring b is the outer and h the inner diameter, so h = 0 means a full circle. Other
  // sections take the width times the height less the larger cover: 20 x 20 cm with covers of 4
  // gives 20 * 16 = 320 cm2.
  const double concrete = s.type == kSectionRing ? (s.b * s.b - s.h * s.h) * 3.14159265358979323846 / 4
                                                 : s.b * (s.h - std::max(s.a, s.a2));
  const double steel = areas.areaBottom + areas.areaTop + 2 * (areas.areaSide1 + areas.areaSide2);
  // Written as negated comparisons so that a NaN area is refused too. Longitudinal and transverse
  // steel are each held against half the concrete, not their sum; with 320 cm2 the limit is 160,
  // and four 80 mm bars with about 201 cm2 fail.
  if (!(steel <= 0.5 * concrete) || !(areas.areaTrans1 <= 0.5 * concrete)) {
    FieldProblem problem =
        MakeColumnPartProblem(kColumnPartsPage, kProblemError, kMsgColumnTooMuchSteel, p);
    problem.arguments[problem.argumentCount++] = ArgNumber(0.5 * concrete);
    return ReportColumnProblem(sink, problem);
  }
  // A spacing of exactly 60 passes without a question. Declining refuses the part, while accepting
  // goes on to the layout check below.
  if (areas.spacingTrans1 > 60) {
    if (!AskColumnToGoOn(sink, MakeColumnPartProblem(kColumnPartsPage, kProblemQuestion,
                                                     kMsgColumnWideTransSpacing, p)))
      return 1;
  }
  // Without a layout sink the check runs quietly, but its verdict still decides whether the part
  // is accepted.
  const int quiet = sink && sink->layout ? 0 : 1;
  return CheckBarSetLayout(&r->Section, &bars, -100, p, quiet, sink ? sink->layout : nullptr);
}

void ClearFactors(ColumnState* r) {
  std::memset(&r->ColumnPartFactors, 0, sizeof r->ColumnPartFactors);
}

}  // namespace

int CheckPartLengths(const ColumnState& record, const ColumnCheckSink* sink) {
  return CheckColumnLengthSum(record, kColumnPartsPage, sink);
}

// Runs the rules in a fixed order and returns 1 at the first one broken, so later rules can rely
// on the earlier ones and the user sees one problem at a time. The record is not const because the
// bar check switches on the second rows.
int CheckEColumnInput(ColumnState* r, const ColumnCheckSink* sink) {
  if (CheckColumnFirstRules(*r, sink)) return 1;
  if (!sink || !sink->section) {
    FieldProblem problem;
    // With nobody to show the section problem to, the search is silent and a mere question does
    // not refuse the record.
    if (FindSectionProblem(&r->Section, 0, 1, &problem) && problem.kind != kProblemQuestion)
      return 1;
  } else if (CheckSection(&r->Section, 0, sink->section)) {
    return 1;
  }
  if (CheckColumnLengthRules(*r, sink)) return 1;
  if (CheckPartLengths(*r, sink)) return 1;
  // Parts are checked from the first up, after their lengths have passed, and the first refused
  // part ends the check.
  for (int p = 0; p < PartCount(*r); ++p)
    if (CheckPartBars(r, p, sink)) return 1;
  return CheckColumnConcreteRules(*r, sink);
}

void GetColumnStationParts(const ColumnState& r, int station, int* part, int* second) {
  const int count = PartCount(r);
  // The station number becomes a height in the unit of the part lengths: for a height of 3,
  // station 80 lies at 1.0.
  const double x = station * r.Height * (1.0 / kColumnSteps);
  const double tolerance = 1e-9 * std::fabs(r.Height);
  *part = count - 1;
  *second = -1;
  double end = 0;
  for (int k = 0; k < count; ++k) {
    end += r.PartLengths[k];
    // Ends are running sums, so the search stops at the lowest part reaching x. If the lengths add
    // up to only 2.985 of a height of 3, stations 239 and 240 reach no end and keep the last part
    // set above.
    if (x <= end + tolerance) {
      *part = k;
      if (k + 1 < count && std::fabs(x - end) <= tolerance) *second = k + 1;
      return;
    }
  }
}

void FillEColumnStation(const ColumnState& r, const BarSet& bars, d9Char* chars, d10Tr* cracks,
                        d11PA* present) {
  const SectionData& s = r.Section;
  // Both side axes are measured from the smaller of the two covers, while the bottom and top axes
  // each use their own.
  const double coverMin = std::min(s.a, s.a2);
  const double bottom = s.a + 0.1 * GetBottomBarsCentroid(&bars);
  const double top = s.a2 + 0.1 * GetTopBarsCentroid(&bars);
  cracks->barDiamBottom = static_cast<float>(GetBottomEquivDiameter(&bars));
  cracks->barDiamTop = static_cast<float>(GetTopEquivDiameter(&bars));
  cracks->transBarDiam = static_cast<float>(bars.dTrans1);
  cracks->crackAxisBottom = static_cast<float>(bottom);
  cracks->crackAxisTop = static_cast<float>(top);
  chars->axisBottom = static_cast<float>(bottom);
  chars->axisTop = static_cast<float>(top);
  chars->axisSide1 = static_cast<float>(GetSideBarsAxis(&bars, coverMin, GetSide1BarsCentroid(&bars)));
  chars->axisSide2 = static_cast<float>(GetSideBarsAxis(&bars, coverMin, GetSide2BarsCentroid(&bars)));

  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eqDiameter = 0, transDiameter = 0;
  SumBarSetAreas(s.type, &bars, &areas, &eqDiameter, &transDiameter);
  // The order of this list is the order of the slots in present->areas; swapping two entries would
  // hand the library the wrong area without any error.
  const double firstEight[8] = {areas.areaBottom, areas.areaTop,    areas.areaSide1,
                                areas.areaSide2,  areas.areaTrans1, areas.spacingTrans1,
                                areas.areaTrans2, areas.spacingTrans2};
  for (int i = 0; i < 8; ++i) present->areas[i] = static_cast<float>(firstEight[i]);
  // Stops the build if BarSetAreas grows or shrinks after eqAreaBottom, since the copy below moves
  // raw bytes and would otherwise cut the tail or read past it.
  static_assert(sizeof present->areaTail == sizeof(BarSetAreas) - offsetof(BarSetAreas, eqAreaBottom),
                "the tail of the areas goes to the library unchanged");
  // Unlike the eight values above, the tail is not narrowed to float but keeps its own layout.
  std::memcpy(present->areaTail, reinterpret_cast<const unsigned char*>(&areas) +
                                     offsetof(BarSetAreas, eqAreaBottom),
              sizeof present->areaTail);
  present->coverBottom = static_cast<float>(s.a);
  present->coverTop = static_cast<float>(s.a2);
  present->coverMin = static_cast<float>(coverMin);
}

ColumnCalcResult CheckEColumn(ColumnState* r, const ArmCallSettings& settings,
                              const ColumnCheckSink* sink, ColumnStationTable* forces,
                              ColumnEnvelopeTables* envelopes, ColumnLibraryCall library) {
  if (CheckEColumnInput(r, sink)) return {kColumnCalcRefused, 0, -1};
  if (r->LoadCount <= 0) return {kColumnCalcStopped, kMsgColumnNoLoads, -1};
  // The forces for all stations are worked out once, before the loop, which then only packs
  // station j from the envelopes.
  if (CalcColumnForces(*r, r->Height, r->LoadCount, r->Loads, forces, envelopes) !=
      kColumnForcesDone)
    return {kColumnCalcStopped, kMsgColumnForcesNotFinite, -1};

  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  FillColumnArm(*r, 2, &arm);
  FillColumnChars(*r, &chars);
  FillColumnCrackRequirements(*r, &cracks);
  std::memset(&present, 0, sizeof present);
  const bool planar = UsesPlanarPacking(*r);
  // One buffer of the spatial size serves both packings; the choice depends on the record alone
  // and so holds for the whole run.
  float packed[kColumnSpatialFloats] = {};
  int16_t flags[kColumnGroups] = {};
  ClearFactors(r);
  ColumnFactorResults& results = r->ColumnPartFactors;
  for (int j = 0; j < kColumnStations; ++j) {
    int p = 0, q = -1;
    GetColumnStationParts(*r, j, &p, &q);
    BarSet& bars = r->PartBars[p];
    FillEColumnStation(*r, bars, &chars, &cracks, &present);
    if (planar) PackColumnForcesPlanar(packed, flags, j, *envelopes);
    else PackColumnForcesSpatial(packed, flags, j, *envelopes);
    // Set back for each station, so the test after the call sees only what this call reported.
    int16_t error = 0;
    library(settings, *r, &arm, &chars, &cracks, &present, packed, flags, &error, &bars);
    double factors[kCheckFactorCount];
    // The factors are copied out before use because the next station's call writes into the same
    // arm record.
    std::memcpy(factors, arm.CheckFactors, sizeof factors);
    // An error word or a single non-finite factor stops the whole run, and j tells the caller
    // which station it was.
    bool finite = error == 0;
    for (double f : factors) finite &= std::isfinite(f);
    if (!finite) {
      // Half-gathered factors next to the old governing checks would pass for a result.
      ClearFactors(r);
      return {kColumnCalcStopped, kMsgColumnLibraryError, j};
    }
    for (int k = 0; k < kCheckFactorCount; ++k) {
      // The unary plus makes a plain value of the field, so std::max binds its reference to a
      // temporary and not to the field itself. Since the block starts at zero, a negative factor
      // never shows.
      results.Factors[p][k] = std::max(+results.Factors[p][k], factors[k]);
      if (q >= 0) results.Factors[q][k] = std::max(+results.Factors[q][k], factors[k]);
    }
  }
  for (int p = 0; p < PartCount(*r); ++p) {
    for (int k = 0; k < kCheckFactorCount; ++k) {
      // Tiny factors become 0 before the comparison, so a part whose largest factor is 1e-31 ends
      // with Worst 0 and CheckId 0 and not with a governing check.
      if (results.Factors[p][k] < 1e-30) results.Factors[p][k] = 0;
      if (results.Worst[p] < results.Factors[p][k]) {
        results.Worst[p] = results.Factors[p][k];
        // The index of the factor is kept as a check number from 6000 up, so 0 stays free to mean
        // that no check governs.
        results.CheckId[p] = 6000 + k;
      }
    }
  }
  return {kColumnCalcDone, 0, -1};
}
