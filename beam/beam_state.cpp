// The beam records of the three modes: the instances, the steps of every start and the
// round trip through the state files.
#include "beam/beam_state.h"

#include "frame/state_file.h"

// Holds one beam record per mode for the whole run and takes it through its start and its saving.
// A restore loads the mode's state file into the record, falls back to the defaults if that fails,
// and then runs the start steps in both cases. The mode picks both the record and the file name,
// so the two switches must stay in step. The current load case is shared by all modes and is reset
// by each start.
BeamState ABeam;
BeamState EBeam;
BeamState Defl;
int CurLoadCase = -1;

BeamState* GetBeamModeState(BeamMode mode) {
  switch (mode) {
    case kBeamReinforcementMode: return &ABeam;
    case kBeamCheckingMode: return &EBeam;
    case kDeflectionMode: return &Defl;
  }
  return &EBeam;
}

const char* GetBeamStateName(BeamMode mode) {
  switch (mode) {
    case kBeamReinforcementMode: return "ABeam";
    case kBeamCheckingMode: return "EBeam";
    case kDeflectionMode: return "Defl";
  }
  return "EBeam";
}

void StartBeamState(BeamState* state, BeamMode mode) {
  for (int p = 0; p < kBeamPartCount; ++p) {
    // Noted before the count is raised to 1, because the reinforcement mode must still tell an
    // empty part from a restored one-zone part.
    const bool wasEmpty = state->zoneCount[p] == 0;
    if (wasEmpty) state->zoneCount[p] = 1;
    // The reinforcement mode keeps the zone length of a restored one-zone part as it was.
    const bool setLength = mode == kBeamReinforcementMode ? wasEmpty : state->zoneCount[p] == 1;
    // A single zone spans its whole part: a 6 m part gets a 6 m zone. Parts with two or more zones
    // keep their stored lengths.
    if (setLength) state->zoneLength[p][0] = state->geometry.partLength[p];
  }
  switch (mode) {
    case kBeamReinforcementMode:
      state->geometry.divisionCount = 2;
      state->reserved0 = 1;
      CurLoadCase = -1;
      break;
    case kBeamCheckingMode:
      CurLoadCase = -1;
      break;
    case kDeflectionMode:
      // Written as a negated comparison so that NaN, like zero and negative shares, also becomes
      // 1.0.
      if (!(state->loads.cases[0].longTermShare > 0)) state->loads.cases[0].longTermShare = 1.0;
      state->loads.caseCount = 1;
      CurLoadCase = 0;
      break;
  }
}

void PrepareBeamState(BeamMode mode, bool restored) {
  BeamState* state = GetBeamModeState(mode);
  // The defaults must come first, since the start steps read the zone counts and part lengths.
  if (!restored) SetBeamDefaults(state, mode);
  StartBeamState(state, mode);
}

double GetABeamPartLength(int code) { return GetBeamPartLength(ABeam.geometry, code); }
double GetEBeamPartLength(int code) { return GetBeamPartLength(EBeam.geometry, code); }
double GetDeflPartLength(int code) { return GetBeamPartLength(Defl.geometry, code); }

void RestoreBeamState(BeamMode mode) {
  BeamState* state = GetBeamModeState(mode);
  const bool restored =
      LoadStateFile(state, sizeof *state, GetBeamStateName(mode), CheckBeamStateRecord) == 0;
  PrepareBeamState(mode, restored);
}

void SaveBeamState(BeamMode mode) {
  SaveStateFile(GetBeamModeState(mode), sizeof(BeamState), GetBeamStateName(mode));
}
