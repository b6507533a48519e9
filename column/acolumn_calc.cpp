// The column reinforcement calculation: one selection per segment, after the input rules.
#include "column/acolumn_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Splits the column's stations among its segments and runs one library selection for each, keeping
// the returned ArmPar in the record. The input check comes first, then the forces for the whole
// height, then the library's records, which are filled once and shared by the segments. Only the
// packed forces, their flags and the group count are prepared anew per segment. The segment count
// is held within 1..kColumnMaxParts, so a bad PartCount cannot overrun the bounds or the results.
int SegmentCount(const ColumnState& r) {
  return std::min(std::max(static_cast<int>(r.PartCount), 1), kColumnMaxParts);
}

}  // namespace

// With a height of 3 and lengths of 1.5 and 1.5, the inner bound is trunc(1.5 / 3 * 241) =
// trunc(120.5) = 120, so both segments send 121 stations.
int GetColumnSegmentStations(const ColumnState& r, int bounds[kColumnMaxParts + 1]) {
  const int count = SegmentCount(r);
  bounds[0] = 0;
  double end = 0;
  for (int k = 1; k < count; ++k) {
    const double length = r.PartLengths[k - 1];
    end += std::isfinite(length) && length > 0 ? length : 0;
    const double at = r.Height > 0 ? end / r.Height * 241.0 : 0;
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined.
    bounds[k] = static_cast<int>(std::min(std::max(at, 0.0), double(kColumnSteps)));
    bounds[k] = std::max(bounds[k], bounds[k - 1]);
  }
  // Segments a little short of the height must still reach the top.
  bounds[count] = kColumnSteps;
  return count;
}

void FillAColumnChars(const ColumnState& r, d9Char* chars) {
  FillColumnChars(r, chars);
  const double coverMin = std::min(r.Section.a, r.Section.a2);
  // Written after the common fill so that these distances win; the sides take the smaller one, so
  // a = 4 and a2 = 3 give 3.
  chars->axisBottom = static_cast<float>(r.Section.a);
  chars->axisTop = static_cast<float>(r.Section.a2);
  chars->axisSide1 = chars->axisSide2 = static_cast<float>(coverMin);
}

double AColumnStrengthBarDiameter(const ColumnState& r) {
  return r.Planar == 1 ? r.Concrete.barDiameter : 0.0;
}

void FillAColumnCracks(const ColumnState& r, d10Tr* cracks) {
  FillColumnCrackRequirements(r, cracks);
  if (r.Planar != 1) return;
  const ConcreteAndCracks& c = r.Concrete;
  cracks->barDiamBottom = cracks->barDiamTop = static_cast<float>(AColumnStrengthBarDiameter(r));
  cracks->transBarDiam = static_cast<float>(c.transDiameter);
  cracks->crackAxisBottom = static_cast<float>(c.barCentroidDistance);
}

ColumnCalcResult CalcAColumn(ColumnState* r, const ArmCallSettings& settings,
                             const ColumnCheckSink* sink, ColumnStationTable* forces,
                             ColumnEnvelopeTables* envelopes, ColumnLibraryCall library) {
  if (CheckAColumnInput(*r, sink)) return {kColumnCalcRefused, 0, -1};
  if (CalcColumnForces(*r, r->Height, r->LoadCount, r->Loads, forces, envelopes) !=
      kColumnForcesDone)
    return {kColumnCalcStopped, kMsgColumnForcesNotFinite, -1};
  // Sized once for the spatial packing of all stations and reused by each segment. A failed
  // allocation gives null here, not an exception, and becomes a message.
  std::unique_ptr<float[]> packed(new (std::nothrow) float[kColumnStations * kColumnSpatialFloats]);
  std::unique_ptr<int16_t[]> flags(new (std::nothrow) int16_t[kColumnStations * kColumnGroups]);
  if (!packed || !flags) return {kColumnCalcStopped, kMsgColumnNoMemory, -1};

  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  FillColumnArm(*r, 0, &arm);
  FillAColumnChars(*r, &chars);
  FillAColumnCracks(*r, &cracks);
  std::memset(&present, 0, sizeof present);
  // The packing does not follow Planar alone: a ring loaded in one plane is still packed
  // spatially.
  const bool planar = UsesPlanarPacking(*r);
  const int floatsPerStation = planar ? kColumnPlanarFloats : kColumnSpatialFloats;
  const int groupsPerStation = planar ? kColumnPlanarGroups : kColumnGroups;
  int bounds[kColumnMaxParts + 1];
  const int count = GetColumnSegmentStations(*r, bounds);
  for (int i = 0; i < count; ++i) {
    // Cleared in full, so a shorter segment leaves nothing of the previous one behind its own
    // stations.
    std::memset(packed.get(), 0, sizeof(float) * kColumnStations * kColumnSpatialFloats);
    std::memset(flags.get(), 0, sizeof(int16_t) * kColumnStations * kColumnGroups);
    const int stations = bounds[i + 1] - bounds[i] + 1;
    for (int n = 0; n < stations; ++n) {
      float* at = packed.get() + n * floatsPerStation;
      int16_t* flagsAt = flags.get() + n * groupsPerStation;
      if (planar) PackColumnForcesPlanar(at, flagsAt, bounds[i] + n, *envelopes);
      else PackColumnForcesSpatial(at, flagsAt, bounds[i] + n, *envelopes);
    }
    // The whole height in spatial packing gives 241 * 12 = 2892 groups, which fits 16 bits.
    arm.groupCount = static_cast<int16_t>(stations * groupsPerStation);
    int16_t error = 0;
    library(settings, *r, &arm, &chars, &cracks, &present, packed.get(), flags.get(), &error,
            nullptr);
    // Returning before the copy leaves the refused segment its own earlier result as well.
    if (error != 0) return {kColumnCalcStopped, kMsgColumnLibraryError, i};
    r->SegmentResults[i] = arm;
  }
  return {kColumnCalcDone, 0, -1};
}
