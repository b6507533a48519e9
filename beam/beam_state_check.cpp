#include <cfloat>
#include <cstring>

#include "beam/beam_state.h"
#include "frame/state_file.h"

namespace {

// The record is packed: its fields are reached by address and copied, never referenced.
void MendPacked(void* field, double fallback) {
  double value;
  std::memcpy(&value, field, sizeof value);
  ClampStateDouble(&value, -DBL_MAX, DBL_MAX, fallback);
  std::memcpy(field, &value, sizeof value);
}

void ClampPacked(void* field, int32_t low, int32_t high) {
  int32_t value;
  std::memcpy(&value, field, sizeof value);
  ClampStateInt(&value, low, high);
  std::memcpy(field, &value, sizeof value);
}

void MendBarSet(BarSet& bars) {
  MendPacked(&bars.dBottom, 0.0);
  MendPacked(&bars.dTop, 0.0);
  MendPacked(&bars.dSide1, 0.0);
  MendPacked(&bars.dSide2, 0.0);
  MendPacked(&bars.dAddBottom, 0.0);
  MendPacked(&bars.dAddTop, 0.0);
  MendPacked(&bars.dAddSide1, 0.0);
  MendPacked(&bars.dAddSide2, 0.0);
  MendPacked(&bars.dRow2Bottom, 0.0);
  MendPacked(&bars.dRow2Top, 0.0);
  MendPacked(&bars.gapBottom, 0.0);
  MendPacked(&bars.gapTop, 0.0);
  MendPacked(&bars.dTrans1, 0.0);
  MendPacked(&bars.sTrans1, 0.0);
  MendPacked(&bars.dTrans2, 0.0);
  MendPacked(&bars.sTrans2, 0.0);
}

void MendLoads(BeamLoads& loads) {
  ClampPacked(&loads.caseCount, 0, kBeamMaxCases);
  for (BeamLoadCase& lc : loads.cases) {
    ClampPacked(&lc.caseKind, 0, 4);
    ClampPacked(&lc.loadCount, 0, kBeamMaxLoads);
    MendPacked(&lc.selfWeightFactor, 0.0);
    MendPacked(&lc.longTermShare, 1.0);
    for (BeamLoad& load : lc.load) {
      MendPacked(&load.value, 0.0);
      MendPacked(&load.position, 0.0);
      MendPacked(&load.length, 0.0);
    }
  }
}

}  // namespace

int CheckBeamStateRecord(void* record) {
  BeamState& s = *static_cast<BeamState*>(record);
  BeamGeometry& g = s.geometry;
  ClampPacked(&g.lastSpan, 0, kBeamMaxSpans - 1);
  ClampPacked(&g.divisionCount, 0, 30);
  for (int p = 0; p < kBeamPartCount; ++p) MendPacked(&g.partLength[p], 0.0);

  ClampPacked(&s.section.type, 0, 3);  // the beam modes offer no ring
  MendPacked(&s.section.b, 0.0);
  MendPacked(&s.section.h, 0.0);
  MendPacked(&s.section.bf, 0.0);
  MendPacked(&s.section.hf, 0.0);
  MendPacked(&s.section.bf2, 0.0);
  MendPacked(&s.section.hf2, 0.0);
  MendPacked(&s.section.a, 1.0);
  MendPacked(&s.section.a2, 1.0);

  MendLoads(s.loads);

  MendPacked(&s.factor6103, 1.0);
  MendPacked(&s.factor6104, 1.0);
  ClampPacked(&s.longSteelClass, 0, 8);
  ClampPacked(&s.transSteelClass, 0, 8);
  MendPacked(&s.concreteFactor104, 1.0);
  MendPacked(&s.concreteFactor106, 1.0);
  MendPacked(&s.concreteFactor105, 1.0);
  ClampPacked(&s.concreteKind, 0, 4);
  ClampPacked(&s.concreteClass, 0, 15);
  ClampPacked(&s.densityGrade, 0, 12);
  ClampPacked(&s.concreteSubKind, 0, 3);
  ClampPacked(&s.concreteOption, 0, 2);
  MendPacked(&s.density, 2200.0);
  ClampPacked(&s.crackWidthRule, 0, 2);
  ClampPacked(&s.crackOption110, 0, 2);
  ClampPacked(&s.crackOption106, 0, 3);
  ClampPacked(&s.barDiameterIndex, 0, 22);
  ClampPacked(&s.transDiameterIndex, 0, 22);
  MendPacked(&s.barDiameter, 0.0);
  MendPacked(&s.transDiameter, 0.0);
  MendPacked(&s.barCentroidDistance, 0.0);
  MendPacked(&s.crackWidth1, 0.4);
  MendPacked(&s.crackWidth2, 0.3);

  for (int p = 0; p < kBeamPartCount; ++p) {
    ClampPacked(&s.zoneCount[p], 0, kBeamMaxZones);
    for (int z = 0; z < kBeamMaxZones; ++z) {
      MendBarSet(s.zoneBars[p][z]);
      MendPacked(&s.zoneLength[p][z], 0.0);
    }
  }
  MendPacked(&s.userValue, 10.0);

  BeamCheckResults& results = s.checkResults;
  for (int p = 0; p < kBeamPartCount; ++p) {
    for (int z = 0; z < kBeamMaxZones; ++z) {
      for (int k = 0; k < kCheckFactorCount; ++k) MendPacked(&results.zoneFactors[p][z][k], 0.0);
      MendPacked(&results.zoneMaxFactor[p][z], 0.0);
      const int32_t governing = results.zoneGoverning[p][z];
      if (governing != 0 && (governing < 6000 || governing >= 6000 + kCheckFactorCount))
        results.zoneGoverning[p][z] = 0;
    }
  }
  return 0;
}

void RestoreBeamState(BeamMode mode) {
  BeamState* state = GetBeamModeState(mode);
  const bool restored =
      LoadStateFile(state, sizeof *state, GetBeamStateName(mode), CheckBeamStateRecord) == 0;
  PrepareBeamState(mode, restored);
}

void SaveBeamState(BeamMode mode) {
  SaveStateFile(GetBeamModeState(mode), sizeof(BeamState), GetBeamStateName(mode));
}
