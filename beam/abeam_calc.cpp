// The beam reinforcement calculation: input rules, zones and one selection per zone.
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

constexpr int kPoints = kBeamPointsPerPart;
constexpr int kFloatsPerPoint = 48;
constexpr int kFlagsPerPoint = 4;
constexpr int kLastRule = 10;
constexpr int kSectionRule = 5;
constexpr int kLoadRule = 7;

FieldProblem Problem(int page, int item, int message,
                     std::initializer_list<ProblemArgument> arguments = {}) {
  FieldProblem p = MakeFieldProblem(kProblemError, message, arguments, item);
  p.page = page;
  return p;
}

int ZoneCount(const BeamState& s, int part) {
  return std::min(std::max(static_cast<int>(s.zoneCount[part]), 1), kBeamMaxZones);
}

bool Rule(const BeamState& s, int rule, FieldProblem* problem) {
  const BeamGeometry& g = s.geometry;
  const ConcreteAndCracks& c = s.concrete;
  switch (rule) {
    case 0:  // a present part without a usable length divides the zones by zero
      if (BeamGeometryUnusable(g)) {
        *problem = Problem(kABeamGeneralPage, -1, GetBeamStaticsMessage(kBeamStaticsBadGeometry));
        return true;
      }
      return false;
    case 1:
      if (s.resultFlag1 == 0 && s.resultFlag2 == 0) {
        *problem = Problem(kABeamGeneralPage, -1, kMsgNoSelection);
        return true;
      }
      return false;
    case 2:
      if (!(s.steel.longFactor > 0)) *problem = Problem(kABeamGeneralPage, kItemLongFactor, kMsgBadValue);
      else if (!(s.steel.transFactor > 0)) *problem = Problem(kABeamGeneralPage, kItemTransFactor, kMsgBadValue);
      else return false;
      return true;
    case 3:
      if (!(c.rbFactor > 0)) *problem = Problem(kABeamConcretePage, kItemRbFactor, kMsgBadValue);
      else if (!(c.longTermBeta >= 0 && c.longTermBeta <= 2))
        *problem = Problem(kABeamConcretePage, kItemLongTermBeta, kMsgBadValue);
      else return false;
      return true;
    case 4:
      if (c.crackCheck == 1 && !(std::max(s.section.a, s.section.a2) <= c.barCentroidDistance)) {
        *problem = Problem(kABeamCrackPage, kItemCrackDistance, kMsgCoverOverCrackDistance);
        return true;
      }
      return false;
    case 6:
      for (int p = 0; p < kBeamPartCount; ++p) {
        if (IsBeamPartPresent(g, p) && BeamZonesMissThePart(s, p)) {
          *problem = Problem(kABeamGeneralPage, -1, kMsgZoneLengths, {ArgBeamPart(p)});
          return true;
        }
      }
      return false;
    case 9:
      if (c.concreteKind == 4) return false;
      if (!(c.workFactor > 0)) {
        *problem = Problem(kABeamConcretePage, kItemWorkFactor, kMsgBadValue);
        return true;
      }
      return false;
    case 10: {
      const int message = GetBeamDensityMessage(s);
      if (message == 0) return false;
      *problem = Problem(kABeamConcretePage, kItemDensity, message);
      return true;
    }
    default:
      return false;
  }
}

bool FindInRules(const BeamState& s, int first, int last, FieldProblem* problem) {
  for (int rule = first; rule <= last; ++rule) {
    if (rule == kSectionRule || rule == kLoadRule) continue;
    if (Rule(s, rule, problem)) return true;
  }
  return false;
}

// Copies a text into a fixed field of the library, cut to fit with its terminating zero.
template <std::size_t N>
void SetCode(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

}  // namespace

bool BeamGeometryUnusable(const BeamGeometry& g) {
  if (g.lastSpan < 0 || g.lastSpan >= kBeamMaxSpans) return true;
  for (int p = 0; p < kBeamPartCount; ++p) {
    const double length = g.partLength[p];
    if (IsBeamPartPresent(g, p) && !(length > 0 && std::isfinite(length))) return true;
  }
  return false;
}

bool BeamZonesMissThePart(const BeamState& s, int part) {
  const double length = s.geometry.partLength[part];
  double sum = 0;
  for (int z = 0; z < ZoneCount(s, part); ++z) {
    const double zone = s.zoneLength[part][z];
    if (!std::isfinite(zone) || zone < 0) return true;
    sum += zone;
  }
  return !(std::fabs(sum - length) / length <= 0.01);
}

int GetBeamDensityMessage(const BeamState& s) {
  const ConcreteAndCracks& c = s.concrete;
  bool selfWeight = false;
  for (int k = 0; k < UsedCaseCount(s.loads); ++k) selfWeight |= s.loads.cases[k].selfWeight != 0;
  if (c.concreteKind == 4 || !selfWeight) return 0;
  const bool heavy = c.concreteKind == 0;
  const double low = heavy ? 2200 : 1800, high = heavy ? 2500 : 2200;
  if (!(c.density >= low)) return heavy ? kMsgHeavyDensityLow : kMsgLightDensityLow;
  if (c.density > high) return heavy ? kMsgHeavyDensityHigh : kMsgLightDensityHigh;
  return 0;
}

bool FindABeamFieldProblem(const BeamState& state, int firstRule, FieldProblem* problem) {
  return FindInRules(state, firstRule, kLastRule, problem);
}

int CheckABeamInput(BeamState* state, const ABeamCheckSink* sink) {
  FieldProblem problem;
  auto refuse = [&]() {
    sink->show(sink->context, problem);
    return 1;
  };
  if (FindInRules(*state, 0, kSectionRule - 1, &problem)) return refuse();
  if (CheckSection(&state->section, 0, sink->section) != 0) return 1;
  if (FindInRules(*state, kSectionRule + 1, kLoadRule - 1, &problem)) return refuse();
  BeamLoadCheck loads;
  std::memset(&loads, 0, sizeof loads);
  if (CheckBeamLoadRules(state, true, &loads) != 0) {
    if (sink->loadRemoved) sink->loadRemoved(sink->context, loads.fault);
    return 1;
  }
  for (int w = 0; w < loads.warningCount && w < 2; ++w)
    if (sink->warn) sink->warn(sink->context, loads.warnings[w]);
  if (FindInRules(*state, kLoadRule + 1, kLastRule, &problem)) return refuse();
  return 0;
}

int GetABeamZoneBounds(const BeamState& state, int part, int bounds[kBeamMaxZones + 1]) {
  const int count = ZoneCount(state, part);
  const double length = state.geometry.partLength[part];
  bounds[0] = 0;
  double sum = 0;
  for (int z = 1; z <= count; ++z) {
    const double zone = state.zoneLength[part][z - 1];
    sum += std::isfinite(zone) && zone > 0 ? zone : 0;
    const double at = length > 0 ? sum / length * kPoints : 0;
    bounds[z] = static_cast<int>(std::min(std::max(at, 0.0), double(kPoints)));
    bounds[z] = std::max(bounds[z], bounds[z - 1]);
  }
  // Zones a little short of the part must still reach its end: the support's section.
  bounds[count] = kPoints;
  return count;
}

void GetABeamZonePoints(const int bounds[kBeamMaxZones + 1], int zone, int* first, int* last) {
  *first = std::max(bounds[zone] - 1, 0);
  *last = std::min(bounds[zone + 1] + 1, kPoints);
}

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
  chars->structureFlag = s.geometry.lastSpan == 0 ? 1 : 0;
}

double ABeamStrengthBarDiameter(const ConcreteAndCracks& c) {
  return c.crackCheck == 1 ? c.barDiameter : 0.0;
}

void FillABeamCracks(const BeamState& s, d10Tr* cracks) {
  std::memset(cracks, 0, sizeof *cracks);
  const ConcreteAndCracks& c = s.concrete;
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

void CallMainArmABeam(const ArmCallSettings& settings, const BeamState& state, ArmPar* arm,
                      d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                      int16_t* groupFlags, int16_t* error) {
  CallMainArmEBeam(settings, state, arm, chars, cracks, present, forces, groupFlags, error, nullptr);
}

ABeamCalcResult CalcABeamZones(BeamState* state, const ArmCallSettings& settings,
                               const BeamEnvelopeTables& envelopes, ABeamLibraryCall library) {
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
  std::unique_ptr<float[]> forces(new (std::nothrow) float[points * kFloatsPerPoint]);
  std::unique_ptr<int16_t[]> flags(new (std::nothrow) int16_t[points * kFlagsPerPoint]);
  if (!forces || !flags) return {kABeamCalcStopped, kMsgNoMemory, 0, 0};
  for (int p = 0; p < kBeamPartCount; ++p) {
    if (!IsBeamPartPresent(state->geometry, p)) continue;
    arm.elementLength = static_cast<float>(state->geometry.partLength[p]);
    int bounds[kBeamMaxZones + 1];
    const int count = GetABeamZoneBounds(*state, p, bounds);
    for (int z = 0; z < count; ++z) {
      std::memset(forces.get(), 0, sizeof(float) * points * kFloatsPerPoint);
      std::memset(flags.get(), 0, sizeof(int16_t) * points * kFlagsPerPoint);
      int first = 0, last = 0;
      GetABeamZonePoints(bounds, z, &first, &last);
      arm.groupCount = 0;
      for (int t = first; t <= last; ++t) {
        const int slot = t - first;
        PackABeamForces(forces.get() + kFloatsPerPoint * slot, flags.get() + kFlagsPerPoint * slot,
                        p * kPoints + t, envelopes);
        arm.groupCount = static_cast<int16_t>(arm.groupCount + 4);
      }
      int16_t error = 0;
      library(settings, *state, &arm, &chars, &cracks, &present, forces.get(), flags.get(), &error);
      if (error != 0) return {kABeamCalcStopped, kMsgLibraryError, p, z};
      state->zoneArm[p][z] = arm;
    }
  }
  return {kABeamCalcDone, 0, -1, -1};
}

ABeamCalcResult CalcABeam(BeamState* state, const ArmCallSettings& settings,
                          const ABeamCheckSink* sink, BeamForceRow* forces,
                          BeamEnvelopeTables* envelopes, ABeamLibraryCall library) {
  if (CheckABeamInput(state, sink) != 0) return {kABeamCalcRefused, 0, -1, -1};
  std::memset(state->zoneArm, 0, sizeof state->zoneArm);
  const BeamStaticsResult statics = CalcBeamForces(*state, state->loads, forces, envelopes);
  if (statics.status != kBeamStaticsDone)
    return {kABeamCalcStopped, GetBeamStaticsMessage(statics.status), statics.part, -1};
  return CalcABeamZones(state, settings, *envelopes, library);
}
