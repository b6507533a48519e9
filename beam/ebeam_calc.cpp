// The beam checking calculation: zone assignment and one library check per point, after
// the input rules (beam/ebeam_input.cpp).
#include "beam/ebeam_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "beam/abeam_calc.h"
#include "beam/beam_messages.h"
#include "section/bar_set.h"
#include "section/bar_set_services.h"

namespace {

// Intervals per part, not points: a part has kPoints + 1 points, 0 to kPoints, both ends included.
constexpr int kPoints = kBeamPointsPerPart;
constexpr int kForceFloats = 72;
constexpr int kGroupFlags = 6;
constexpr double kZeroFactor = 1e-30;

// The stored count is held to 1..kBeamMaxZones, so it can index zoneLength and the local table of
// zone ends; a count of 0 is taken as one zone.
int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// Row `into` of `to` from the rows base + step, + 2 step, + 3 step of `from`, in every
// envelope: the parabola through them, exact for the forces of distributed loads.
void ExtrapolateRow(const BeamEnvelopeTables& from, int base, int step, BeamEnvelopeTables* to,
                    int into) {
  // The source and target lists must keep the same order, since tables are paired by index alone.
  const double (*source[])[kBeamCombinationModes] = {from.mMax, from.qAtMMax, from.mMin, from.qAtMMin,
                                                     from.qMax, from.mAtQMax, from.qMin, from.mAtQMin};
  double (*target[])[kBeamCombinationModes] = {to->mMax, to->qAtMMax, to->mMin, to->qAtMMin,
                                               to->qMax, to->mAtQMax, to->qMin, to->mAtQMin};
  // The weights 3, -3, 1 continue any quadratic one step back: values 1, 4, 9 at steps 1, 2, 3
  // give 3 - 12 + 9 = 0 at step 0. A step of -1 does the same at the right end, reading rows
  // inward.
  for (int t = 0; t < 8; ++t)
    for (int c = 0; c < kBeamCombinationModes; ++c)
      target[t][into][c] = 3 * source[t][base + step][c] - 3 * source[t][base + 2 * step][c] +
                           source[t][base + 3 * step][c];
  // Flags cannot be extrapolated, so the end takes those of its nearest inner row.
  const unsigned char* flagsFrom[] = {from.mMaxSpecial, from.mMinSpecial, from.qMaxSpecial, from.qMinSpecial};
  unsigned char* flagsTo[] = {to->mMaxSpecial, to->mMinSpecial, to->qMaxSpecial, to->qMinSpecial};
  for (int f = 0; f < 4; ++f) flagsTo[f][into] = flagsFrom[f][base + step];
}

// One set serves the whole calculation: the beam's fields are filled once, the element length for
// each part, and the bar fields when the zone changes.
struct PointRecords {
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
};

// Zero is also the starting value of the envelope in AddFactors, so a negative factor is never
// stored.
void ClearResults(BeamState* s) { std::memset(&s->checkResults, 0, sizeof s->checkResults); }

// Enveloped into the zone; false when a factor is not a number. The record is packed:
// its fields are reached by name, never by pointer.
bool AddFactors(BeamState* s, int part, int zone, const ArmPar& arm) {
  // Factors before a bad one are already merged when this returns false, so the caller has to
  // clear the results.
  for (int k = 0; k < kCheckFactorCount; ++k) {
    const double factor = arm.CheckFactors[k];
    // A NaN compares false below and would otherwise vanish without a trace; infinity is refused
    // too.
    if (!std::isfinite(factor)) return false;
    if (factor > s->checkResults.zoneFactors[part][zone][k])
      s->checkResults.zoneFactors[part][zone][k] = factor;
  }
  return true;
}

}  // namespace

int FindEBeamZone(const double* ends, int count, double x, double tolerance, int* second) {
  *second = -1;
  for (int k = 0; k < count; ++k) {
    // Needs ascending ends. With ends 2, 4, 6, x = 4 gives zone 1 and second 2, while x = 6 gives
    // zone 2 and no second.
    if (x <= ends[k] + tolerance) {
      if (k + 1 < count && std::fabs(x - ends[k]) <= tolerance) *second = k + 1;
      return k;
    }
  }
  // Reached when the zones add up to slightly less than the part: with ends 2, 4, 6, x = 6.03
  // still belongs to zone 2. The count must be at least 1, or this returns -1.
  return count - 1;
}

void FillEBeamZoneBars(const SectionData& d, const BarSet& bars, bool sideAxes, d9Char* chars,
                       d10Tr* cracks, d11PA* present) {
  // Covers are in cm and bar centroids in mm, hence 0.1: one row of 20 mm bars behind a 3 cm cover
  // has its axis at 3 + 0.1 * 10 = 4 cm.
  const double bottom = d.a + 0.1 * GetBottomBarsCentroid(&bars);
  const double top = d.a2 + 0.1 * GetTopBarsCentroid(&bars);
  const double a = d.a, a2 = d.a2;  // the record is packed: no reference to its fields
  const double coverMin = std::min(a, a2);
  chars->axisBottom = static_cast<float>(bottom);
  chars->axisTop = static_cast<float>(top);
  // Zero is written when side axes are not wanted, so a reused record keeps no old value.
  chars->axisSide1 =
      sideAxes ? static_cast<float>(GetSideBarsAxis(&bars, coverMin, GetSide1BarsCentroid(&bars))) : 0.0f;
  chars->axisSide2 =
      sideAxes ? static_cast<float>(GetSideBarsAxis(&bars, coverMin, GetSide2BarsCentroid(&bars))) : 0.0f;
  cracks->barDiamBottom = static_cast<float>(GetBottomEquivDiameter(&bars));
  cracks->barDiamTop = static_cast<float>(GetTopEquivDiameter(&bars));
  cracks->transBarDiam = static_cast<float>(bars.dTrans1);
  cracks->crackAxisBottom = static_cast<float>(bottom);
  cracks->crackAxisTop = static_cast<float>(top);
  BarSetAreas areas;
  std::memset(&areas, 0, sizeof areas);
  double eqDiameter = 0, transDiameter = 0;
  // Only the areas are used from this call; the crack record has its diameters from the bar set
  // above.
  SumBarSetAreas(d.type, &bars, &areas, &eqDiameter, &transDiameter);
  SetPresentAreas(areas, present);
  present->coverBottom = static_cast<float>(d.a);
  present->coverTop = static_cast<float>(d.a2);
  present->coverMin = static_cast<float>(coverMin);
}

void SetEBeamGoverningChecks(BeamState* s) {
  BeamCheckResults& r = s->checkResults;
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (int z = 0; z < kBeamMaxZones; ++z) {
      double largest = 0;
      int32_t governing = 0;
      for (int k = 0; k < kCheckFactorCount; ++k) {
        // The cleaned factor is written back, so the stored table and the maximum agree.
        if (r.zoneFactors[p][z][k] < kZeroFactor) r.zoneFactors[p][z][k] = 0;
        // Starting from 0 with a strict comparison, a tie of 0.8 between checks 3 and 7 leaves
        // check 3 governing, and a zone whose factors are all 0 gets governing message 0.
        if (largest < r.zoneFactors[p][z][k]) {
          largest = r.zoneFactors[p][z][k];
          governing = kMsgFirstCheckName + k;
        }
      }
      r.zoneMaxFactor[p][z] = largest;
      r.zoneGoverning[p][z] = governing;
    }
  }
}

EBeamCalcResult CheckEBeam(BeamState* state, const ArmCallSettings& settings,
                           const EBeamCheckSink* sink, BeamForceRow* forces,
                           BeamEnvelopeTables* envelopes, EBeamLibraryCall library) {
  // The input check comes before the clearing, so a refused beam keeps its previous results.
  if (CheckEBeamInput(state, sink) != 0) return {kEBeamCalcRefused, 0, -1, -1};
  ClearResults(state);
  const BeamStaticsResult statics = CalcBeamForces(*state, state->loads, forces, envelopes);
  if (statics.status != kBeamStaticsDone)
    return {kEBeamCalcStopped, GetBeamStaticsMessage(statics.status), statics.part, -1};

  PointRecords r;
  std::memset(&r, 0, sizeof r);
  FillABeamArm(*state, &r.arm);
  r.arm.task = 2;
  FillABeamChars(*state, &r.chars);
  FillABeamCracks(*state, &r.cracks);
  r.cracks.crackMode = state->concrete.crackCheck != 0 ? 3 : 1;

  // The ends of a part are sections of that part: their forces are taken from its own side
  // (the table's row of a support holds one side's shear), into this row of their own.
  const std::unique_ptr<BeamEnvelopeTables> endRows(new (std::nothrow) BeamEnvelopeTables);
  if (!endRows) {
    ClearResults(state);
    return {kEBeamCalcStopped, kMsgEBeamNoMemory, -1, -1};
  }
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(state->geometry, p)) continue;
    const double length = state->geometry.partLength[p];
    r.arm.elementLength = static_cast<float>(length);
    const int count = ZoneCount(*state, p);
    double ends[kBeamMaxZones];
    double sum = 0;
    // Running sums turn lengths into ends: 3 and 3 become 3 and 6.
    for (int z = 0; z < count; ++z) ends[z] = sum += state->zoneLength[p][z];
    // Reset for each part, because zone 0 of the next part has different bars.
    int filledZone = -1;
    for (int j = 0; j <= kPoints; ++j) {
      const double x = j * length * (1.0 / kPoints);
      int second = -1;
      // The tolerance, relative to the part's length, absorbs rounding in x and in the summed
      // ends, so a point on a common end is recognised.
      const int z = FindEBeamZone(ends, count, x, 1e-9 * length, &second);
      BarSet& bars = state->zoneBars[p][z];
      // This writes to the beam's own record and stays set after the calculation.
      bars.secondRows = 1;
      if (z != filledZone) {
        FillEBeamZoneBars(state->section, bars, false, &r.chars, &r.cracks, &r.present);
        filledZone = z;
      }
      float packed[kForceFloats] = {};
      int16_t flags[kGroupFlags] = {};
      const int row = kPoints * p + j;
      // Row kPoints * p + kPoints is also row 0 of the next part. The right end of part 1 is row
      // 480 and is rebuilt from rows 479, 478 and 477, the left end of part 2 from 481, 482 and
      // 483.
      if (j == 0 || j == kPoints) {
        ExtrapolateRow(*envelopes, row, j == 0 ? 1 : -1, endRows.get(), 0);
        PackEBeamForces(packed, flags, 0, *endRows);
      } else {
        PackEBeamForces(packed, flags, row, *envelopes);
      }
      r.arm.groupCount = 4;
      int16_t error = 0;
      library(settings, *state, &r.arm, &r.chars, &r.cracks, &r.present, packed, flags, &error, &bars);
      // The error is tested first, so factors of a failed call are not read. A common end is
      // calculated once, with the bars of zone z, and the same factors are merged into the second
      // zone.
      if (error != 0 || !AddFactors(state, p, z, r.arm) ||
          (second >= 0 && !AddFactors(state, p, second, r.arm))) {
        ClearResults(state);
        return {kEBeamCalcStopped, kMsgEBeamLibraryError, p, j};
      }
    }
  }
  // Runs after the last part, when the envelopes are final, as it picks the governing check from
  // the stored maxima.
  SetEBeamGoverningChecks(state);
  return {kEBeamCalcDone, 0, -1, -1};
}
