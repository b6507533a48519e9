// The deflection calculation: the deformations of every point from the library and the
// unit-load integral, after the input rules (beam/defl_input.cpp).
#include "beam/defl_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "beam/abeam_calc.h"
#include "section/bar_set_services.h"
#include "section/section_arm.h"

double DeflectionTable[kBeamForceRows];
double DeflCurvatures[2][kBeamForceRows];

namespace {

constexpr int kPoints = kBeamPointsPerPart;
constexpr double kNormative = 1.0 / 1.1;

int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

float Tonnes(double value) { return static_cast<float>(value * kArmForceScale); }

// The unit-load statics: the load case of a unit force and the tables it fills, apart from
// the record's, which the results and the report read.
struct UnitLoadTables {
  BeamLoads loads;
  BeamForceRow forces[kBeamForceRows];
  BeamEnvelopeTables envelopes;
};

// The unit-load integral over one part, for the unit force of load case `c`: curvature x
// unit moment by the trapezoid rule over the part's points 0..240, the two end values
// extrapolated from the three nearest inner points (a part's end row is shared with the next
// part, whose curvature it holds, and a support row holds one side's forces); shear
// deformation x unit shear by the steps.
double PartIntegral(int part, double step, bool shearTerm, const BeamForceRow* unitForces,
                    int c) {
  const int first = part * kPoints;
  auto bending = [&](int i) { return DeflCurvatures[0][first + i] * unitForces[first + i][c]; };
  double inner = 0, shear = 0;
  for (int i = 1; i < kPoints; ++i) inner += bending(i);
  const double start = 3 * bending(1) - 3 * bending(2) + bending(3);
  const double end = 3 * bending(kPoints - 1) - 3 * bending(kPoints - 2) + bending(kPoints - 3);
  if (shearTerm)
    for (int i = 0; i < kPoints; ++i)
      shear += DeflCurvatures[1][first + i] * unitForces[first + i][kBeamMaxCases + c];
  return (inner + 0.5 * (start + end) + shear) * step;
}

}  // namespace

int DeflZoneOfPoint(const BeamState& state, int part, double x) {
  const int count = ZoneCount(state, part);
  double end = state.zoneLength[part][0];
  for (int j = 1; j < count; ++j) {
    const double next = end + state.zoneLength[part][j];
    if (end < x && x <= next) return j;
    end = next;
  }
  return x > end ? count - 1 : 0;
}

void PackDeflForces(float forces[12], int16_t* groupFlag, int row, const BeamForceRow* table,
                    const BeamLoads& loads) {
  std::memset(forces, 0, 12 * sizeof(float));
  *groupFlag = 1;
  if (row < 0 || row >= kBeamForceRows) return;
  const double m = table[row][0], q = table[row][kBeamMaxCases];
  const double k = loads.cases[0].longTermShare;
  const double scale[4] = {1.0, k, kNormative, kNormative * k};
  for (int mode = 0; mode < 4; ++mode) {
    forces[3 * mode + 1] = Tonnes(m * scale[mode]);
    forces[3 * mode + 2] = Tonnes(q * scale[mode]);
  }
}

void FillDeflArm(const BeamState& state, ArmPar* arm) {
  FillABeamArm(state, arm);
  arm->groupCount = 1;
  arm->task = 2;
}

void FillDeflChars(const BeamState& state, d9Char* chars) { FillABeamChars(state, chars); }

void FillDeflCracks(const BeamState& state, d10Tr* cracks) {
  std::memset(cracks, 0, sizeof *cracks);
  cracks->crackMode = 3;
  // The crack widths do not restrict a deflection.
  cracks->crackWidth1 = cracks->crackWidth2 = 9999.0f;
  cracks->barSurface = static_cast<float>(state.concrete.barSurface);
  cracks->airHumidity = static_cast<float>(state.concrete.airHumidity);
}

void FillDeflPointRecords(const SectionData& section, BarSet* bars, d9Char* chars,
                          d10Tr* cracks, d11PA* present) {
  bars->secondRows = 1;
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eq = 0, trans = 0;
  SumBarSetAreas(section.type, bars, &areas, &eq, &trans);
  cracks->barDiamBottom = static_cast<float>(GetBottomEquivDiameter(bars));
  cracks->barDiamTop = static_cast<float>(GetTopEquivDiameter(bars));
  cracks->transBarDiam = static_cast<float>(bars->dTrans1);
  const double bottom = GetBottomBarsCentroid(bars) * 0.1 + section.a;
  const double top = GetTopBarsCentroid(bars) * 0.1 + section.a2;
  cracks->crackAxisBottom = chars->axisBottom = static_cast<float>(bottom);
  cracks->crackAxisTop = chars->axisTop = static_cast<float>(top);
  SetPresentAreas(areas, present);
}

void CallMainArmDefl(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars, d10Tr* cracks,
                     d11PA* present, float* forces, int16_t* groupFlags, int16_t* error,
                     BarSet* rebar) {
  chars->maxPercent = static_cast<float>(settings.maxPercent);
  chars->rowKind = 1;
  arm->codeFlag = static_cast<int16_t>(settings.codeFlag);
  double user = 0.0;
  MainArm(arm, chars, cracks, present, forces, groupFlags, error, &user, rebar);
  if (arm->status != 0) arm->status = 0;
}

DeflCalcResult CalcDeflTables(BeamState* state, const ArmCallSettings& settings,
                              const BeamForceRow* forces, DeflLibraryCall library) {
  BeamState& s = *state;
  const BeamGeometry& g = s.geometry;
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  std::memset(&present, 0, sizeof present);
  FillDeflArm(s, &arm);
  FillDeflChars(s, &chars);
  FillDeflCracks(s, &cracks);
  float block[12];
  int16_t flag = 0;
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(g, p)) continue;
    const double length = g.partLength[p];
    arm.elementLength = static_cast<float>(length);
    for (int i = 0; i < kPoints; ++i) {
      const int row = p * kPoints + i;
      BarSet* bars = &s.zoneBars[p][DeflZoneOfPoint(s, p, i * length * (1.0 / kPoints))];
      FillDeflPointRecords(s.section, bars, &chars, &cracks, &present);
      PackDeflForces(block, &flag, row, forces, s.loads);
      int16_t error = 0;
      library(settings, &arm, &chars, &cracks, &present, block, &flag, &error, bars);
      if (error != 0) return {kDeflCalcStopped, kMsgDeflLibraryError, p, i};
      float curvature, shear;
      std::memcpy(&curvature, &arm.curvature1, sizeof curvature);
      std::memcpy(&shear, &arm.curvature2, sizeof shear);
      if (!std::isfinite(curvature) || !std::isfinite(shear))
        return {kDeflCalcStopped, kMsgDeflNotFinite, p, i};
      DeflCurvatures[0][row] = curvature;
      DeflCurvatures[1][row] = shear;
    }
  }

  std::unique_ptr<UnitLoadTables> unit(new (std::nothrow) UnitLoadTables);
  if (!unit) return {kDeflCalcStopped, kMsgDeflNoMemory, -1, -1};
  // A unit force in each load case: the statics compute every case on its own, so a case's
  // forces are those of its force alone, and one call serves ten points. The envelopes of
  // the unit forces are not read; permanent cases are the quickest to combine.
  BeamLoads& loads = unit->loads;
  for (BeamLoadCase& unitCase : loads.cases) {
    unitCase = s.loads.cases[0];
    unitCase.caseKind = kPermanentKind;
    unitCase.selfWeight = 0;
    unitCase.loadCount = 1;
    unitCase.load[0] = BeamLoad{kConcentratedForce, 0, 1.0, 0.0, 0.0};
  }
  // Shear deformations count in the parts short against the section height.
  bool shearTerm[kBeamPartCount];
  double step[kBeamPartCount];
  for (int p = 0; p < kBeamPartCount; ++p) {
    step[p] = IsBeamPartPresent(g, p) ? g.partLength[p] * (1.0 / kPoints) : 0.0;
    shearTerm[p] = IsBeamPartPresent(g, p) && g.partLength[p] / (s.section.h * 0.01) < 10;
  }
  // The points that take the unit force: the free end of a right cantilever is a point of
  // its own; every other part's end is the next part's first point or a support.
  struct UnitPoint { int part, point; };
  UnitPoint points[kBeamForceRows];
  int pointCount = 0;
  for (int q = 0; q < kBeamPartCount; ++q) {
    if (!IsBeamPartPresent(g, q)) continue;
    const int last = q == kBeamPartCount - 1 ? kPoints : kPoints - 1;
    for (int l = 0; l <= last; ++l) points[pointCount++] = {q, l};
  }
  double result[kBeamForceRows] = {};
  for (int first = 0; first < pointCount; first += kBeamMaxCases) {
    const int batch = std::min(kBeamMaxCases, pointCount - first);
    loads.caseCount = batch;
    for (int c = 0; c < batch; ++c) {
      const UnitPoint& at = points[first + c];
      loads.cases[c].load[0].span = PartCodeFromIndex(at.part);
      loads.cases[c].load[0].position = (1.0 / kPoints) * g.partLength[at.part] * at.point;
    }
    const BeamStaticsResult statics =
        ComputeBeamForces(g, loads, 0.0, unit->forces, &unit->envelopes);
    if (statics.status != kBeamStaticsDone)
      return {kDeflCalcStopped, GetBeamStaticsMessage(statics.status), points[first].part,
              points[first].point};
    for (int c = 0; c < batch; ++c) {
      const UnitPoint& at = points[first + c];
      double sum = 0;
      for (int part = 0; part < kBeamPartCount; ++part)
        if (step[part] > 0) sum += PartIntegral(part, step[part], shearTerm[part], unit->forces, c);
      if (!std::isfinite(sum)) return {kDeflCalcStopped, kMsgDeflNotFinite, at.part, at.point};
      result[at.part * kPoints + at.point] = -sum * 100;
    }
  }
  // A support does not move: the unit force on a support row meets that row's sampled
  // shear deformation, which would leave a few hundredths of a millimetre where there is
  // none.
  for (int p = 1; p <= g.lastSpan + 2; ++p) result[p * kPoints] = 0.0;
  if (g.rightCantilever == 1) result[(kBeamPartCount - 1) * kPoints] = 0.0;
  std::memcpy(DeflectionTable, result, sizeof result);
  return {kDeflCalcDone, 0, -1, -1};
}

DeflCalcResult CalcDefl(BeamState* state, const ArmCallSettings& settings,
                        const DeflCheckSink* sink, BeamForceRow* forces,
                        BeamEnvelopeTables* envelopes, DeflLibraryCall library) {
  if (CheckDeflInput(state, sink) != 0) return {kDeflCalcRefused, 0, -1, -1};
  std::memset(DeflectionTable, 0, sizeof DeflectionTable);
  std::memset(DeflCurvatures, 0, sizeof DeflCurvatures);
  const BeamStaticsResult statics = CalcBeamForces(*state, state->loads, forces, envelopes);
  if (statics.status != kBeamStaticsDone)
    return {kDeflCalcStopped, GetBeamStaticsMessage(statics.status), statics.part, -1};
  return CalcDeflTables(state, settings, forces, library);
}

double GetLargestDeflection(const double* table) {
  double largest = 0;
  for (int r = 0; r < kBeamForceRows; ++r)
    if (std::fabs(table[r]) > std::fabs(largest)) largest = table[r];
  return -largest;
}

DeflPartExtremes GetDeflPartExtremes(const BeamState& state, const double* table, int part) {
  DeflPartExtremes e{-1e300, 0, 1e300, 0};
  if (part < 0 || part >= kBeamPartCount) return {0, 0, 0, 0};
  const double length = state.geometry.partLength[part];
  for (int i = 0; i <= kPoints; ++i) {
    const double d = -table[part * kPoints + i];
    const double at = i * length / kPoints;
    if (d > e.largest) {
      e.largest = d;
      e.largestAt = at;
    }
    if (d < e.smallest) {
      e.smallest = d;
      e.smallestAt = at;
    }
  }
  return e;
}
