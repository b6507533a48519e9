// The record check of the beam state files (what a file may hold that a page or the statics
// could not use is brought back into range) and the defaults of a record not restored.
#include "beam/beam_state.h"
#include "beam/beam_messages.h"
#include "frame/state_file.h"
#include "section/member_ranges.h"
#include "section/stored_records.h"

void MendStoredBeamLoads(BeamLoads& loads) {
  ClampPackedInt(&loads.caseCount, 0, kBeamMaxCases);
  for (BeamLoadCase& lc : loads.cases) {
    ClampPackedInt(&lc.caseKind, 0, 4);
    ClampPackedInt(&lc.loadCount, 0, kBeamMaxLoads);
    ClampPackedValue(&lc.selfWeightFactor, kLoadFactorRange, 0.0);
    ClampPackedValue(&lc.longTermShare, kLongTermShareRange, 1.0);
    for (BeamLoad& load : lc.load) {
      const double limit = GetBeamLoadLimit(load.loadType);
      ClampPackedValue(&load.value, {-limit, limit}, 0.0);
      ClampPackedValue(&load.position, kLoadPositionRange, 0.0);
      ClampPackedValue(&load.length, kLoadPositionRange, 0.0);
    }
  }
}

int CheckBeamStateRecord(void* record) {
  BeamState& s = *static_cast<BeamState*>(record);
  BeamGeometry& g = s.geometry;
  ClampPackedInt(&g.lastSpan, 0, kBeamMaxSpans - 1);
  ClampPackedInt(&g.divisionCount, 0, 30);
  for (int p = 0; p < kBeamPartCount; ++p)
    ClampPackedPositive(&g.partLength[p], kMemberLengthRange, 0.0);

  MendStoredSection(s.section, 3);  // the beam modes offer no ring

  MendStoredBeamLoads(s.loads);

  MendStoredSteel(s.steel);
  MendStoredConcreteAndCracks(s.concrete);

  for (int p = 0; p < kBeamPartCount; ++p) {
    ClampPackedInt(&s.zoneCount[p], 0, kBeamMaxZones);
    for (int z = 0; z < kBeamMaxZones; ++z) {
      MendStoredBarSet(s.zoneBars[p][z]);
      ClampPackedValue(&s.zoneBars[p][z].gapBottom, kRowGapRange, 0.0);
      ClampPackedValue(&s.zoneBars[p][z].gapTop, kRowGapRange, 0.0);
      ClampPackedPositive(&s.zoneLength[p][z], kMemberLengthRange, 0.0);
    }
  }
  ClampPackedValue(&s.userValue, kUserSpacingRange, 10.0);

  BeamCheckResults& results = s.checkResults;
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (int z = 0; z < kBeamMaxZones; ++z) {
      for (int k = 0; k < kCheckFactorCount; ++k) MendPackedDouble(&results.zoneFactors[p][z][k], 0.0);
      MendPackedDouble(&results.zoneMaxFactor[p][z], 0.0);
      const int32_t governing = results.zoneGoverning[p][z];
      const bool named =
          governing >= kMsgFirstCheckName && governing < kMsgFirstCheckName + kCheckFactorCount;
      if (governing != 0 && !named) results.zoneGoverning[p][z] = 0;
    }
  }
  return 0;
}

void SetBeamDefaults(BeamState* state, BeamMode mode) {
  SetSteelDefaults(&state->steel);
  SetConcreteAndCracksDefaults(&state->concrete);
  state->section.a = 1.0;
  state->section.a2 = 1.0;
  state->userValue = 10.0;
  if (mode == kBeamReinforcementMode) {
    state->resultFlag2 = 1;
  } else {
    state->geometry.divisionCount = 3;
  }
  if (mode == kDeflectionMode) state->loads.caseCount = 1;
}
