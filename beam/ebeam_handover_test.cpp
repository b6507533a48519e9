// The hand-over of a checked beam to the deflection mode: the combined case, its self
// weight, its forces against the cases' and a case too full to be made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "beam/beam_statics.h"
#include "beam/ebeam_handover.h"

namespace {

// Merges the three load cases of one small beam into a single case, then reads the result back
// field by field and through the computed forces. The fixture gives each test a fresh record with
// parts 1 and 2 of lengths 6 and 4, so a test may change its cases freely. Cases 0 and 1 hold one
// load apiece and case 2 holds two, from which the expected load counts follow.
std::unique_ptr<BeamState> ThreeCases() {
  std::unique_ptr<BeamState> state(new BeamState);
  BeamState& s = *state;
  // Cleared before the defaults go in: new leaves plain fields indeterminate, and clearing later
  // would wipe the defaults.
  std::memset(&s, 0, sizeof s);
  SetBeamDefaults(&s, kBeamCheckingMode);
  s.geometry.lastSpan = 1;
  s.geometry.partLength[1] = 6;
  s.geometry.partLength[2] = 4;
  s.loads.caseCount = 3;
  s.loads.cases[0] = BeamLoadCase{};
  s.loads.cases[0].caseKind = 0;
  s.loads.cases[0].longTermShare = 0.7;
  s.loads.cases[0].loadCount = 1;
  s.loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, 10e3, 0, 0};
  s.loads.cases[1].caseKind = 2;
  s.loads.cases[1].loadCount = 1;
  s.loads.cases[1].load[0] = BeamLoad{kConcentratedForce, 2, 50e3, 2, 0};
  s.loads.cases[2].caseKind = 2;
  s.loads.cases[2].loadCount = 2;
  s.loads.cases[2].load[0] = BeamLoad{kPartialLoad, 1, 8e3, 1, 3};
  s.loads.cases[2].load[1] = BeamLoad{kConcentratedMoment, 2, 4e3, 1, 0};
  return state;
}

BeamForceRow Forces[kBeamForceRows];
BeamForceRow Combined[kBeamForceRows];
BeamEnvelopeTables Envelopes;

TEST(EBeamHandOver, CasesCombinedByTheirFactors) {
  std::unique_ptr<BeamState> checking = ThreeCases();
  checking->loads.cases[0].selfWeight = 1;
  checking->loads.cases[2].selfWeight = 1;
  checking->loads.cases[2].selfWeightFactor = 1.2;
  std::unique_ptr<BeamState> target(new BeamState);
  std::memset(target.get(), 0, sizeof *target);
  const CombLoadParam factors{3, {1.0, 0.0, 0.5}};
  ASSERT_EQ(MakeDeflFromEBeam(*checking, factors, target.get()).message, 0);
  const BeamLoads& l = target->loads;
  // The unary plus makes a temporary copy, because EXPECT_EQ takes its arguments by reference and
  // a field of a packed record may not bind to one.
  EXPECT_EQ(+l.caseCount, 1);
  ASSERT_EQ(l.cases[0].loadCount, 3);  // case 2 left out
  EXPECT_EQ(+l.cases[0].load[1].loadType, kPartialLoad);
  EXPECT_EQ(+l.cases[0].load[1].value, 4e3);  // halved
  EXPECT_EQ(+l.cases[0].load[2].value, 2e3);
  EXPECT_EQ(+l.cases[0].load[2].position, 1.0);
  EXPECT_EQ(+l.cases[0].longTermShare, 0.7);
  EXPECT_EQ(+l.cases[0].selfWeight, 1);
  // Case 0 gives 1.0 and case 2 gives 0.5 * 1.2 = 0.6, so 1.6 is expected.
  EXPECT_DOUBLE_EQ(+l.cases[0].selfWeightFactor, 1.0 * 1.0 + 0.5 * 1.2);  // own factor 0 reads as 1
  EXPECT_EQ(+target->geometry.partLength[2], 4.0);

  // Its moments and shears are the cases' by their factors, self weight included.
  ASSERT_EQ(ComputeBeamForces(checking->geometry, checking->loads, 3000.0, Forces, &Envelopes).status,
            kBeamStaticsDone);
  ASSERT_EQ(ComputeBeamForces(target->geometry, target->loads, 3000.0, Combined, &Envelopes).status,
            kBeamStaticsDone);
  for (int r = 0; r < kBeamForceRows; r += 7) {
    // The columns come in blocks of kBeamMaxCases, one column per case; q picks the moment block,
    // then the shear block. Case 1 is absent from the sum because its factor is 0.
    for (int q = 0; q < 2; ++q) {
      const int c0 = q * kBeamMaxCases;
      const double expected = Forces[r][c0] + 0.5 * Forces[r][c0 + 2];
      EXPECT_NEAR(Combined[r][c0], expected, 1e-6 * (1 + std::fabs(expected))) << r;
    }
  }
}

TEST(EBeamHandOver, SelfWeightOnlyWhereItsCasesAreTaken) {
  std::unique_ptr<BeamState> checking = ThreeCases();
  checking->loads.cases[0].selfWeight = 1;  // case 0 is left out
  // Left uncleared, unlike in the other tests: a merge that succeeds assigns the whole record.
  std::unique_ptr<BeamState> target(new BeamState);
  const CombLoadParam factors{3, {0.0, 1.0, 1.0}};
  ASSERT_EQ(MakeDeflFromEBeam(*checking, factors, target.get()).message, 0);
  EXPECT_EQ(+target->loads.cases[0].selfWeight, 0);
  EXPECT_EQ(+target->loads.cases[0].loadCount, 3);
}

TEST(EBeamHandOver, MoreLoadsThanACaseHoldsAreRefused) {
  std::unique_ptr<BeamState> checking = ThreeCases();
  checking->loads.cases[0].loadCount = kBeamMaxLoads;
  for (int i = 0; i < kBeamMaxLoads; ++i) checking->loads.cases[0].load[i] = BeamLoad{kUniformLoad, 1, 1e3, 0, 0};
  std::unique_ptr<BeamState> target(new BeamState);
  std::memset(target.get(), 0, sizeof *target);
  target->userValue = 42;  // what the target held stays
  // The full case 0 and the two loads of case 2 make kBeamMaxLoads + 2, which is over the limit.
  const CombLoadParam factors{3, {1.0, 0.0, 1.0}};
  EXPECT_EQ(MakeDeflFromEBeam(*checking, factors, target.get()).message, kMsgHandOverTooManyLoads);
  EXPECT_EQ(+target->userValue, 42);
  EXPECT_EQ(+target->loads.caseCount, 0);
  const CombLoadParam fewer{3, {1.0, 0.0, 0.0}};  // exactly 100
  EXPECT_EQ(MakeDeflFromEBeam(*checking, fewer, target.get()).message, 0);
  EXPECT_EQ(+target->loads.cases[0].loadCount, kBeamMaxLoads);
}

}  // namespace
