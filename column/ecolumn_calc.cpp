// The column checking calculation: one library check per station, after the input rules
// (column/ecolumn_input.cpp).
#include "column/ecolumn_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "section/bar_set.h"
#include "section/bar_set_services.h"

namespace {

// Clamps the stored count to 1..kColumnMaxParts, so a record with count 0 still works as one part
// and no loop here passes index kColumnMaxParts - 1.
int PartCount(const ColumnState& r) {
  return std::min(std::max(static_cast<int>(r.PartCount), 1), kColumnMaxParts);
}

void ClearFactors(ColumnState* r) {
  std::memset(&r->ColumnPartFactors, 0, sizeof r->ColumnPartFactors);
}

}  // namespace

void GetColumnStationParts(const ColumnState& r, int station, int* part, int* second) {
  const int count = PartCount(r);
  const double x = station * r.Height * (1.0 / kColumnSteps);
  // Scales with the height, 3e-9 for a height of 3, because summed lengths such as 0.3 + 0.7 need
  // not equal the station's x bit for bit.
  const double tolerance = 1e-9 * std::fabs(r.Height);
  *part = count - 1;
  *second = -1;
  double end = 0;
  for (int k = 0; k < count; ++k) {
    end += r.PartLengths[k];
    // The first part whose end reaches x wins, so a station on a joint goes to the lower part.
    // With lengths 1.5 and 1.5 and height 3, station 120 gives part 0 and second 1, station 121
    // gives part 1 and second -1.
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
  const double coverMin = std::min(s.a, s.a2);
  // Covers are in cm and bar centroids in mm, hence the 0.1: a cover of 4 with 28 mm bars gives 4
  // + 0.1 * 14 = 5.4 cm.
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
  SetPresentAreas(areas, present);
  present->coverBottom = static_cast<float>(s.a);
  present->coverTop = static_cast<float>(s.a2);
  present->coverMin = static_cast<float>(coverMin);
}

ColumnCalcResult CheckEColumn(ColumnState* r, const ArmCallSettings& settings,
                              const ColumnCheckSink* sink, ColumnStationTable* forces,
                              ColumnEnvelopeTables* envelopes, ColumnLibraryCall library) {
  // Must come first: a refusal leaves before the forces and the old factors are touched. Message 0
  // goes back because the sink has already been given the problem.
  if (CheckEColumnInput(r, sink)) return {kColumnCalcRefused, 0, -1};
  if (r->LoadCount <= 0) return {kColumnCalcStopped, kMsgColumnNoLoads, -1};
  if (CalcColumnForces(*r, r->Height, r->LoadCount, r->Loads, forces, envelopes) !=
      kColumnForcesDone)
    return {kColumnCalcStopped, kMsgColumnForcesNotFinite, -1};

  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  // These records are filled once for the whole column; inside the loop FillEColumnStation
  // rewrites only the fields that depend on the part's bars.
  FillColumnArm(*r, 2, &arm);
  FillColumnChars(*r, &chars);
  FillColumnCrackRequirements(*r, &cracks);
  std::memset(&present, 0, sizeof present);
  const bool planar = UsesPlanarPacking(*r);
  float packed[kColumnSpatialFloats] = {};
  int16_t flags[kColumnGroups] = {};
  // The maxima below start from these zeros, so factors of an earlier run must not survive here.
  ClearFactors(r);
  ColumnFactorResults& results = r->ColumnPartFactors;
  for (int j = 0; j < kColumnStations; ++j) {
    int p = 0, q = -1;
    GetColumnStationParts(*r, j, &p, &q);
    BarSet& bars = r->PartBars[p];
    FillEColumnStation(*r, bars, &chars, &cracks, &present);
    if (planar) PackColumnForcesPlanar(packed, flags, j, *envelopes);
    else PackColumnForcesSpatial(packed, flags, j, *envelopes);
    int16_t error = 0;
    library(settings, *r, &arm, &chars, &cracks, &present, packed, flags, &error, &bars);
    double factors[kCheckFactorCount];
    std::memcpy(factors, arm.CheckFactors, sizeof factors);
    bool finite = error == 0;
    // Each factor needs this test, since std::max(old, NaN) returns old and a NaN would vanish
    // without a trace.
    for (double f : factors) finite &= std::isfinite(f);
    if (!finite) {
      // Half-gathered factors next to the old governing checks would pass for a result.
      ClearFactors(r);
      return {kColumnCalcStopped, kMsgColumnLibraryError, j};
    }
    for (int k = 0; k < kCheckFactorCount; ++k) {
      results.Factors[p][k] = std::max(+results.Factors[p][k], factors[k]);
      // A station on a joint is checked once, with the lower part's bars, and its factors count
      // for both parts.
      if (q >= 0) results.Factors[q][k] = std::max(+results.Factors[q][k], factors[k]);
    }
  }
  for (int p = 0; p < PartCount(*r); ++p) {
    for (int k = 0; k < kCheckFactorCount; ++k) {
      if (results.Factors[p][k] < 1e-30) results.Factors[p][k] = 0;
      // The strict comparison lets the lower check win a tie and leaves Worst and CheckId at 0
      // when all factors are 0. A largest factor at k = 2 gives check 6002.
      if (results.Worst[p] < results.Factors[p][k]) {
        results.Worst[p] = results.Factors[p][k];
        results.CheckId[p] = 6000 + k;
      }
    }
  }
  return {kColumnCalcDone, 0, -1};
}
