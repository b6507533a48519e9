#include "beam/beam_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "beam/beam_statics.h"

namespace {

template <typename T>
T ReadAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(BeamState, RoundTripsThroughItsBytesAtTheFileOffsets) {
  static BeamState state;
  std::memset(&state, 0, sizeof state);
  state.geometry.lastSpan = 3;
  state.geometry.rightFixed = 1;
  state.geometry.partLength[6] = 2.5;
  state.resultFlag2 = 7;
  state.section.type = 2;
  state.section.a2 = 3.5;
  state.loads.caseCount = 2;
  state.loads.cases[1].longTermShare = 0.35;
  state.loads.cases[1].reserved = 77;
  state.loads.cases[1].load[99] = {kPartialLoad, 0, -1500.0, 0.25, 1.5};
  state.steel.transFactor = 1.15;
  state.concrete.hardeningKind = 2;
  state.concrete.density = 2400.0;
  state.concrete.crackWidth2 = 0.25;
  state.zoneBars[6][4].legsTrans2 = 4;
  state.zoneCount[6] = 5;
  state.zoneLength[6][4] = 0.5;
  state.userValue = 12.5;
  reinterpret_cast<unsigned char*>(&state.zoneArm[6][4])[793] = 0xAB;
  state.checkResults.zoneFactors[6][4][44] = 0.87;
  state.checkResults.zoneMaxFactor[6][4] = 1.25;
  state.checkResults.zoneGoverning[6][4] = 6044;

  std::vector<unsigned char> bytes(sizeof state);
  std::memcpy(bytes.data(), &state, sizeof state);
  ASSERT_EQ(bytes.size(), 80922u);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x0004), 3);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x0018), 1);
  EXPECT_EQ(ReadAt<double>(bytes, 0x001C + 6 * 8), 2.5);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x0058), 7);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x005C), 2);
  EXPECT_EQ(ReadAt<double>(bytes, 0x005C + 60), 3.5);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x00A0), 2);
  const std::size_t case1 = 0x00A0 + 4 + 3232;
  EXPECT_EQ(ReadAt<double>(bytes, case1 + 24), 0.35);
  EXPECT_EQ(ReadAt<int32_t>(bytes, case1 + 20), 77);
  const std::size_t load99 = case1 + 32 + 32 * 99;
  EXPECT_EQ(ReadAt<int32_t>(bytes, load99), kPartialLoad);
  EXPECT_EQ(ReadAt<double>(bytes, load99 + 8), -1500.0);
  EXPECT_EQ(ReadAt<double>(bytes, load99 + 24), 1.5);
  EXPECT_EQ(ReadAt<double>(bytes, 0x7EEC), 1.15);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x7F24), 2);
  EXPECT_EQ(ReadAt<double>(bytes, 0x7F28), 2400.0);
  EXPECT_EQ(ReadAt<double>(bytes, 0x7F68), 0.25);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x7F70 + 34 * 204 + 200), 4);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x9B54 + 6 * 4), 5);
  EXPECT_EQ(ReadAt<double>(bytes, 0x9B8C + 34 * 8), 0.5);
  EXPECT_EQ(ReadAt<double>(bytes, 0x9CA8), 12.5);
  EXPECT_EQ(bytes[0x9CB0 + 34 * 794 + 793], 0xAB);
  EXPECT_EQ(ReadAt<double>(bytes, 0x1093E + (34 * 45 + 44) * 8), 0.87);
  EXPECT_EQ(ReadAt<double>(bytes, 0x13A76 + 34 * 8), 1.25);
  EXPECT_EQ(ReadAt<int32_t>(bytes, 0x13B8E + 34 * 4), 6044);

  static BeamState back;
  std::memcpy(&back, bytes.data(), bytes.size());
  EXPECT_EQ(std::memcmp(&back, &state, sizeof state), 0);
}

TEST(BeamState, DefaultsOfAClearedRecord) {
  for (BeamMode mode : {kBeamReinforcementMode, kBeamCheckingMode, kDeflectionMode}) {
    BeamState* state = GetBeamModeState(mode);
    std::memset(state, 0, sizeof *state);
    PrepareBeamState(mode, false);
    EXPECT_EQ(+state->steel.longFactor, 1.0);
    EXPECT_EQ(+state->steel.transFactor, 1.0);
    EXPECT_EQ(+state->steel.longClass, 2);
    EXPECT_EQ(+state->steel.transClass, 0);
    EXPECT_EQ(+state->concrete.workFactor, 1.0);
    EXPECT_EQ(+state->concrete.longTermBeta, 1.0);
    EXPECT_EQ(+state->concrete.rbFactor, 1.0);
    EXPECT_EQ(+state->concrete.concreteClass, 6);
    EXPECT_EQ(+state->concrete.crackWidth1, 0.4);
    EXPECT_EQ(+state->concrete.crackWidth2, 0.3);
    EXPECT_EQ(+state->section.a, 1.0);
    EXPECT_EQ(+state->section.a2, 1.0);
    EXPECT_EQ(+state->userValue, 10.0);
    EXPECT_EQ(+state->concrete.density, 2200.0);
    // One span of length 0, no cantilevers, hinged ends, one zone per part of length 0.
    EXPECT_EQ(+state->geometry.lastSpan, 0);
    EXPECT_EQ(+state->geometry.leftCantilever, 0);
    EXPECT_EQ(+state->geometry.leftFixed, 0);
    for (int p = 0; p < kBeamPartCount; ++p) {
      EXPECT_EQ(+state->zoneCount[p], 1);
      EXPECT_EQ(+state->zoneLength[p][0], 0.0);
    }
    switch (mode) {
      case kBeamReinforcementMode:
        EXPECT_EQ(+state->resultFlag2, 1);
        EXPECT_EQ(+state->geometry.divisionCount, 2);
        EXPECT_EQ(+state->reserved0, 1);
        EXPECT_EQ(+state->loads.caseCount, 0);
        EXPECT_EQ(CurLoadCase, -1);
        break;
      case kBeamCheckingMode:
        EXPECT_EQ(+state->resultFlag2, 0);
        EXPECT_EQ(+state->geometry.divisionCount, 3);
        EXPECT_EQ(+state->reserved0, 0);
        EXPECT_EQ(+state->loads.caseCount, 0);
        EXPECT_EQ(CurLoadCase, -1);
        break;
      case kDeflectionMode:
        EXPECT_EQ(+state->geometry.divisionCount, 3);
        EXPECT_EQ(+state->loads.caseCount, 1);
        EXPECT_EQ(+state->loads.cases[0].longTermShare, 1.0);
        EXPECT_EQ(CurLoadCase, 0);
        break;
    }
  }
}

// A restored record keeps its values; only the steps of every start apply.
TEST(BeamState, StepsOfEveryStartOnARestoredRecord) {
  for (BeamMode mode : {kBeamReinforcementMode, kBeamCheckingMode, kDeflectionMode}) {
    BeamState* state = GetBeamModeState(mode);
    std::memset(state, 0, sizeof *state);
    state->geometry.divisionCount = 17;
    state->reserved0 = 9;
    state->steel.longFactor = 2.5;
    for (int p = 0; p < kBeamPartCount; ++p) state->geometry.partLength[p] = p + 1.0;
    state->zoneCount[1] = 1;          // restored one-zone part with a stale zone length
    state->zoneLength[1][0] = 0.5;
    state->zoneCount[2] = 2;
    state->zoneLength[2][0] = 1.0;
    state->loads.caseCount = 4;
    state->loads.cases[0].longTermShare = -0.5;
    PrepareBeamState(mode, true);
    EXPECT_EQ(+state->steel.longFactor, 2.5);
    EXPECT_EQ(+state->zoneCount[0], 1);
    EXPECT_EQ(+state->zoneLength[0][0], 1.0);  // count was 0: every mode sets the length
    EXPECT_EQ(+state->zoneLength[2][0], 1.0);  // several zones: untouched
    if (mode == kBeamReinforcementMode) {
      EXPECT_EQ(+state->zoneLength[1][0], 0.5);
      EXPECT_EQ(+state->geometry.divisionCount, 2);
      EXPECT_EQ(+state->reserved0, 1);
      EXPECT_EQ(+state->loads.caseCount, 4);
    } else {
      EXPECT_EQ(+state->zoneLength[1][0], 2.0);
      EXPECT_EQ(+state->geometry.divisionCount, 17);
      EXPECT_EQ(+state->reserved0, 9);
    }
    if (mode == kDeflectionMode) {
      EXPECT_EQ(+state->loads.caseCount, 1);
      EXPECT_EQ(+state->loads.cases[0].longTermShare, 1.0);
    } else {
      EXPECT_EQ(+state->loads.cases[0].longTermShare, -0.5);
    }
  }
}

TEST(BeamState, InstancesAndPartCodes) {
  EXPECT_STREQ(GetBeamStateName(kBeamReinforcementMode), "ABeam");
  EXPECT_STREQ(GetBeamStateName(kBeamCheckingMode), "EBeam");
  EXPECT_STREQ(GetBeamStateName(kDeflectionMode), "Defl");
  EXPECT_EQ(GetBeamModeState(kBeamReinforcementMode), &ABeam);
  EXPECT_EQ(GetBeamModeState(kBeamCheckingMode), &EBeam);
  EXPECT_EQ(GetBeamModeState(kDeflectionMode), &Defl);

  const struct {
    int code, part;
  } codes[] = {{-1, 0}, {0, 6}, {1, 1}, {3, 3}, {5, 5}};
  for (const auto& c : codes) {
    EXPECT_EQ(PartIndexFromCode(c.code), c.part);
    EXPECT_EQ(PartCodeFromIndex(c.part), c.code);
  }
  EXPECT_EQ(PartIndexFromCode(6), -1);
  EXPECT_EQ(PartIndexFromCode(-2), -1);

  std::memset(&EBeam, 0, sizeof EBeam);
  for (int p = 0; p < kBeamPartCount; ++p) EBeam.geometry.partLength[p] = 10.0 + p;
  EXPECT_EQ(GetEBeamPartLength(-1), 10.0);
  EXPECT_EQ(GetEBeamPartLength(0), 16.0);
  EXPECT_EQ(GetEBeamPartLength(4), 14.0);  // absent span: its stored length
  EXPECT_EQ(GetEBeamPartLength(7), 0.0);
  EXPECT_EQ(GetABeamPartLength(9), 0.0);
  EXPECT_EQ(GetDeflPartLength(-5), 0.0);
}

// The self weight comes from the section's area and the concrete's unit weight.
TEST(BeamState, CalcBeamForcesAppliesTheSelfWeightOfTheRecord) {
  static BeamState state;
  std::memset(&state, 0, sizeof state);
  state.geometry.partLength[1] = 6.0;
  state.section.type = 0;
  state.section.b = 20.0;
  state.section.h = 50.0;
  state.concrete.concreteKind = 0;
  state.concrete.density = 2500.0;
  state.loads.caseCount = 1;
  state.loads.cases[0].selfWeight = 1;
  ASSERT_EQ(CalcBeamForces(state, state.loads, BeamForceTable, &BeamEnvelopes).status,
            kBeamStaticsDone);
  const double q = 0.2 * 0.5 * 2500.0 * 9.80665 * 1.1;
  EXPECT_NEAR(BeamForceTable[240 + 120][0], q * 36 / 8, 1e-6);
}

}  // namespace
