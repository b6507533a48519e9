// The beam reinforcement calculation: zones and one selection per zone, after the input
// rules (beam/abeam_input.cpp).
#include "beam/abeam_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "frame/messages.h"
#include "section/section_arm.h"

namespace {

// The number of steps along a part, not of sections: indices run from 0 to kPoints inclusive, so a
// part has kPoints + 1 points. Its last point shares a table row with the first point of the next
// part.
constexpr int kPoints = kBeamPointsPerPart;
// Four force groups of 12 floats each; a group holds three values for each of the four combination
// modes.
constexpr int kFloatsPerPoint = 48;
// One flag per force group.
constexpr int kFlagsPerPoint = 4;

// A stored count of 0 or less acts as one zone, and one above kBeamMaxZones is cut, so the count
// can index `bounds` and `zoneLength` directly.
int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

// Copies a text into a fixed field of the library, cut to fit with its terminating zero.
template <std::size_t N>
void SetCode(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

}  // namespace

// Adds up the zone lengths and scales each running sum to point indices. On a part of 10 m, zones
// of 2.5 and 7.5 m give 2.5 / 10 * 240 = 60, so the bounds are 0, 60, 240. Four zones of 3 m give
// 72, 144, 216 and 288, the last clamped to 240.
int GetABeamZoneBounds(const BeamState& state, int part, int bounds[kBeamMaxZones + 1]) {
  const int count = ZoneCount(state, part);
  const double length = state.geometry.partLength[part];
  bounds[0] = 0;
  double sum = 0;
  for (int z = 1; z <= count; ++z) {
    const double zone = state.zoneLength[part][z - 1];
    // A negative, NaN or infinite zone counts as zero length, so the running sum never falls and
    // the bounds stay in order.
    sum += std::isfinite(zone) && zone > 0 ? zone : 0;
    const double at = length > 0 ? sum / length * kPoints : 0;
    // The cast rounds down: 4.95 m of 10 m is 118.8 and becomes point 118.
    bounds[z] = static_cast<int>(std::min(std::max(at, 0.0), double(kPoints)));
    bounds[z] = std::max(bounds[z], bounds[z - 1]);
  }
  // Zones a little short of the part must still reach its end: the support's section.
  bounds[count] = kPoints;
  return count;
}

// Neighbouring zones overlap around their boundary, so the section lost by rounding a bound down
// is still sent: a true boundary at 118.8 is stored as 118, and the zone before it sends up to
// 119.
void GetABeamZonePoints(const int bounds[kBeamMaxZones + 1], int zone, int* first, int* last) {
  *first = std::max(bounds[zone] - 1, 0);
  *last = std::min(bounds[zone + 1] + 1, kPoints);
}

// `elementLength` and `groupCount` stay zero here; CalcABeamZones sets them for each part and each
// zone.
void FillABeamArm(const BeamState& s, ArmPar* arm) {
  std::memset(arm, 0, sizeof *arm);
  arm->planar = 1;
  arm->task = 0;
  arm->sectionCode = static_cast<float>(s.section.type);
  SetArmSectionSizes(s.section, arm);
}

void FillABeamChars(const BeamState& s, d9Char* chars) {
  std::memset(chars, 0, sizeof *chars);
  const ConcreteAndCracks& c = s.concrete;
  chars->rowKind = 1;
  chars->concreteClassValue = GetConcreteClassValue(c.concreteClass);
  SetConcreteKindCode(c, chars->concreteKindCode);
  chars->concreteFactors[0] = static_cast<float>(c.longTermBeta);
  chars->concreteFactors[1] = static_cast<float>(c.workFactor);
  chars->concreteFactors[2] = static_cast<float>(c.rbFactor);
  SetCode(chars->longSteelCode, GetSteelClassCode(s.steel.longClass));
  SetCode(chars->transSteelCode, GetSteelClassCode(s.steel.transClass));
  chars->longSteelFactor = static_cast<float>(s.steel.longFactor);
  chars->transSteelFactor = static_cast<float>(s.steel.transFactor);
  chars->axisBottom = static_cast<float>(s.section.a);
  chars->axisTop = static_cast<float>(s.section.a2);
  // Set for a beam of one span (`lastSpan` is the index of the last one); cantilevers don't change
  // it.
  chars->structureFlag = s.geometry.lastSpan == 0 ? 1 : 0;
}

double ABeamStrengthBarDiameter(const ConcreteAndCracks& c) {
  return c.crackCheck == 1 ? c.barDiameter : 0.0;
}

void FillABeamCracks(const BeamState& s, d10Tr* cracks) {
  std::memset(cracks, 0, sizeof *cracks);
  const ConcreteAndCracks& c = s.concrete;
  // Only the mode and the two longitudinal bar diameters depend on the crack check; the widths and
  // the other crack values are passed in either case.
  cracks->crackMode = c.crackCheck == 1 ? 3 : 1;
  cracks->crackWidth1 = static_cast<float>(c.crackWidth1);
  cracks->crackWidth2 = static_cast<float>(c.crackWidth2);
  // The crack page's bar diameter is the design's only while cracks are checked; otherwise
  // the page greys it and no diameter goes, so that the library takes Rs of bars of 10 to
  // 40 mm (A-III: 365 MPa, not the 355 of a greyed 6 mm).
  const float bar = static_cast<float>(ABeamStrengthBarDiameter(c));
  cracks->barDiamBottom = bar;
  cracks->barDiamTop = bar;
  cracks->transBarDiam = static_cast<float>(c.transDiameter);
  cracks->crackAxisBottom = static_cast<float>(c.barCentroidDistance);
  cracks->barSurface = static_cast<float>(c.barSurface);
  cracks->airHumidity = static_cast<float>(c.airHumidity);
}

// The default `library` of both calculation functions, so its parameters must stay those of
// ABeamLibraryCall.
void CallMainArmABeam(const ArmCallSettings& settings, const BeamState& state, ArmPar* arm,
                      d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                      int16_t* groupFlags, int16_t* error) {
  CallMainArmEBeam(settings, state, arm, chars, cracks, present, forces, groupFlags, error, nullptr);
}

ABeamCalcResult CalcABeamZones(BeamState* state, const ArmCallSettings& settings,
                               const BeamEnvelopeTables& envelopes, ABeamLibraryCall library) {
  // Cleared before anything can fail, so absent parts and zones not reached read as zero rather
  // than as earlier results.
  std::memset(state->zoneArm, 0, sizeof state->zoneArm);
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  std::memset(&present, 0, sizeof present);
  FillABeamArm(*state, &arm);
  FillABeamChars(*state, &chars);
  FillABeamCracks(*state, &cracks);
  const int points = kPoints + 1;
  // Sized once for the longest possible zone, a whole part: 241 points make 11568 floats and 964
  // flags. Every zone reuses both buffers.
  std::unique_ptr<float[]> forces(new (std::nothrow) float[points * kFloatsPerPoint]);
  std::unique_ptr<int16_t[]> flags(new (std::nothrow) int16_t[points * kFlagsPerPoint]);
  if (!forces || !flags) return {kABeamCalcStopped, kMsgNoMemory, 0, 0};
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(state->geometry, p)) continue;
    arm.elementLength = static_cast<float>(state->geometry.partLength[p]);
    int bounds[kBeamMaxZones + 1];
    const int count = GetABeamZoneBounds(*state, p, bounds);
    for (int z = 0; z < count; ++z) {
      // A short zone after a long one must not leave the longer one's forces in the buffer.
      std::memset(forces.get(), 0, sizeof(float) * points * kFloatsPerPoint);
      std::memset(flags.get(), 0, sizeof(int16_t) * points * kFlagsPerPoint);
      int first = 0, last = 0;
      GetABeamZonePoints(bounds, z, &first, &last);
      arm.groupCount = 0;
      for (int t = first; t <= last; ++t) {
        // Slots start at 0 in each zone while table rows run along the whole beam: point 17 of
        // part 1 is row 257. With the points packed without gaps, the library's 1-based group
        // number g leads back to point first + (g - 1) / 4.
        const int slot = t - first;
        PackABeamForces(forces.get() + kFloatsPerPoint * slot, flags.get() + kFlagsPerPoint * slot,
                        p * kPoints + t, envelopes);
        arm.groupCount = static_cast<int16_t>(arm.groupCount + 4);
      }
      int16_t error = 0;
      library(settings, *state, &arm, &chars, &cracks, &present, forces.get(), flags.get(), &error);
      // Returns before the copy below, so the failed zone's record stays zero and the zones
      // already selected are kept.
      if (error != 0) return {kABeamCalcStopped, kMsgLibraryError, p, z};
      state->zoneArm[p][z] = arm;
    }
  }
  return {kABeamCalcDone, 0, -1, -1};
}

ABeamCalcResult CalcABeam(BeamState* state, const ArmCallSettings& settings,
                          const ABeamCheckSink* sink, BeamForceRow* forces,
                          BeamEnvelopeTables* envelopes, ABeamLibraryCall library) {
  // Must come before the clearing: refused input leaves the previous results in place.
  if (CheckABeamInput(state, sink) != 0) return {kABeamCalcRefused, 0, -1, -1};
  // CalcABeamZones clears the table too, but a statics failure returns before reaching it and
  // would otherwise leave old results standing.
  std::memset(state->zoneArm, 0, sizeof state->zoneArm);
  const BeamStaticsResult statics = CalcBeamForces(*state, state->loads, forces, envelopes);
  if (statics.status != kBeamStaticsDone)
    return {kABeamCalcStopped, GetBeamStaticsMessage(statics.status), statics.part, -1};
  return CalcABeamZones(state, settings, *envelopes, library);
}
