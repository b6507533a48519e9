// Part codes, presence, lengths and counts of the beam loads as the loops may use them.
#include "beam/beam_loads.h"

#include "section/member_ranges.h"

int PartIndexFromCode(int code) {
  if (code == -1) return 0;
  if (code == 0) return 6;
  if (code >= 1 && code <= kBeamMaxSpans) return code;
  return -1;
}

int PartCodeFromIndex(int part) {
  if (part == 0) return -1;
  if (part == 6) return 0;
  return part;
}

bool IsBeamPartPresent(const BeamGeometry& geometry, int part) {
  if (part == 0) return geometry.leftCantilever == 1;
  if (part == 6) return geometry.rightCantilever == 1;
  return part >= 1 && part <= kBeamMaxSpans && part <= geometry.lastSpan + 1;
}

double GetBeamPartLength(const BeamGeometry& geometry, int code) {
  const int part = PartIndexFromCode(code);
  return part < 0 ? 0.0 : geometry.partLength[part];
}

int UsedCaseCount(const BeamLoads& loads) {
  if (loads.caseCount < 0) return 0;
  return loads.caseCount > kBeamMaxCases ? kBeamMaxCases : loads.caseCount;
}

int UsedLoadCount(const BeamLoadCase& loadCase) {
  if (loadCase.loadCount < 0) return 0;
  return loadCase.loadCount > kBeamMaxLoads ? kBeamMaxLoads : loadCase.loadCount;
}

double GetBeamLoadLimit(int loadType) {
  switch (loadType) {
    case kUniformLoad:
    case kPartialLoad: return kMaxDistributedLoad;
    case kConcentratedMoment: return kMaxMoment;
    default: return kMaxForce;
  }
}
