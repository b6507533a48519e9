// The concrete-section mode's records for the library, its single check and its run, with
// the reinforcement library itself.
#include "resistance/bet_sec_res_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "resistance/resistance_test_support.h"

namespace {

constexpr double kTf = 9806.65;

class BetSecResCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder();
    BetSecRes = PlainRectangle(40, 60);
    RefreshBetSecResSettings();
  }
  BetSecResCall Prepared() {
    BetSecResCall call;
    PrepareBetSecResCall(BetSecRes, &call);
    return call;
  }
};

TEST_F(BetSecResCheck, TheSettingsComeFromTheConfigurationAsARunStarts) {
  UseResistanceTestFolder("[GENERAL]\r\nCodeType=1\r\nMaxPercent=4.5\r\n");
  RefreshBetSecResSettings();
  EXPECT_EQ(CodeFlag, 0);
  EXPECT_EQ(BetSecResMaxPercent, 4.5);
  UseResistanceTestFolder();
  RefreshBetSecResSettings();
  EXPECT_EQ(CodeFlag, 1);
  EXPECT_EQ(BetSecResMaxPercent, 10.0);
}

TEST_F(BetSecResCheck, TheRecordsCarryTheSectionMaterialAndLengths) {
  BetSecRes.Section = {kSectionI, 30, 80, 50, 12, 40, 10, 3, 3};
  BetSecRes.ElementLength = 6.0;
  BetSecRes.LengthFactor1 = 0.7;
  BetSecRes.LengthFactor2 = 2.0;
  BetSecRes.Eccentricity1 = 1.5;
  BetSecRes.Eccentricity2 = 2.5;
  BetSecRes.ConcreteWorkFactor = 0.9;
  BetSecRes.ConcreteSafetyFactor = 0.85;
  BetSecRes.ConcreteHardeningFactor = 1.2;
  BetSecRes.StructureFlag = 1;
  BetSecRes.ConcreteClass = 6;
  const BetSecResCall call = Prepared();
  EXPECT_EQ(+call.arm.groupCount, 1);
  EXPECT_EQ(+call.arm.planar, 1);
  EXPECT_EQ(+call.arm.task, 2);
  EXPECT_EQ(+call.arm.elementLength, 6.0f);
  EXPECT_EQ(+call.arm.sectionCode, 3.0f);
  EXPECT_EQ(+call.arm.hf2, 10.0f);
  EXPECT_EQ(+call.chars.concreteClassValue, 15.0f);
  EXPECT_EQ(std::string(call.chars.concreteKindCode), "0");
  EXPECT_EQ(+call.chars.concreteFactors[0], 1.2f);  // item 105
  EXPECT_EQ(+call.chars.concreteFactors[1], 0.9f);  // item 104
  EXPECT_EQ(+call.chars.concreteFactors[2], 0.85f); // item 106
  EXPECT_FLOAT_EQ(+call.chars.effLength1, 4.2f);
  EXPECT_FLOAT_EQ(+call.chars.effLength2, 12.0f);
  EXPECT_EQ(+call.chars.structureFlag, 0);  // indeterminate
  EXPECT_EQ(+call.chars.memberValue1, 1.5f);
  EXPECT_EQ(+call.chars.memberValue2, 2.5f);
  EXPECT_EQ(+call.chars.longSteelCode[0], 0);  // a concrete section: no steel
  EXPECT_EQ(+call.cracks.crackMode, 1);
  EXPECT_TRUE(call.rowsOfThree);

  BetSecRes.LengthFactor2 = 0;  // none given: both lengths are the element's
  BetSecRes.StructureFlag = 0;
  BetSecRes.Planar = 0;
  BetSecRes.Section.type = kSectionRing;
  const BetSecResCall other = Prepared();
  EXPECT_EQ(+other.chars.effLength1, 6.0f);
  EXPECT_EQ(+other.chars.effLength2, 6.0f);
  EXPECT_EQ(+other.chars.structureFlag, 1);
  EXPECT_EQ(+other.arm.sectionCode, 6.0f);
  EXPECT_EQ(+other.arm.planar, 0);
  EXPECT_EQ(+other.cracks.crackMode, 0);
  EXPECT_FALSE(other.rowsOfThree);
}

TEST_F(BetSecResCheck, TheKindCodeNamesTheKindAndForKindFourVariantAndGrade) {
  const struct {
    int32_t kind, variant, grade;
    const char* code;
  } cases[] = {{0, 0, 0, "0"},     {1, 0, 0, "\xC0"},  {2, 0, 0, "\xC1"},  {3, 0, 0, "\xC2"},
               {4, 2, 0, "2108"},  {4, 0, 12, "1120"}, {4, 3, 5, "2213"},  {4, 7, 5, "13"},
               {9, 0, 0, ""}};
  for (const auto& c : cases) {
    BetSecRes.ConcreteKind = c.kind;
    BetSecRes.Kind4Variant = c.variant;
    BetSecRes.DensityGrade = c.grade;
    EXPECT_EQ(std::string(Prepared().chars.concreteKindCode), c.code) << c.kind << c.variant;
  }
}

// The library takes N, T, My, Qz, Mz, Qy in tf: distinct values show every place.
TEST_F(BetSecResCheck, TheForceRowsAreDesignLongTermNormativeAndNormativeLongTerm) {
  BetSecRes.Planar = 0;
  BetSecRes.LongShare = 0.5;
  BetSecRes.NormDivisor = 1.25;
  float f[24];
  ASSERT_TRUE(PackSecResForces(Prepared(), {1 * kTf, 2 * kTf, 3 * kTf, 4 * kTf, 5 * kTf,
                                               6 * kTf}, f));
  const float expected[4][6] = {{1, 4, 2, 3, 5, 6},
                                {0.5f, 2, 1, 1.5f, 2.5f, 3},
                                {0.8f, 3.2f, 1.6f, 2.4f, 4, 4.8f},
                                {0.4f, 1.6f, 0.8f, 1.2f, 2, 2.4f}};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(f[6 * r + k], expected[r][k], 2e-6) << r << " " << k;

  BetSecRes.Planar = 1;
  ASSERT_TRUE(PackSecResForces(Prepared(), {1 * kTf, 2 * kTf, 3 * kTf, 4 * kTf, 5 * kTf,
                                               6 * kTf}, f));
  const float three[12] = {1, 2, 3, 0.5f, 1, 1.5f, 0.8f, 1.6f, 2.4f, 0.4f, 0.8f, 1.2f};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(f[i], three[i], 2e-6) << i;
  for (int i = 12; i < 24; ++i) EXPECT_EQ(f[i], 0.0f) << i;
}

// SNiP 2.03.01-84* 3.1-3.3, worked by hand for a concrete rectangle b = 40 cm, h = 60 cm,
// B15: Rb = 8.5 MPa x 0.9 (concrete structures) = 7.65 MPa; l0/i below 14, so eta = 1;
// e0 = M/N when above ea = h/30 = 2 cm (indeterminate). N = Rb b (h - 2 e0).
// e0 = 10 cm: Nu = 7.65e6 * 0.4 * 0.4 = 1224 kN. N = 612 kN, M = 61.2 kN m gives 0.5.
// Bending alone, 3.4-3.6: Wpl = 1.75 b h^2/6 = 0.042 m3, Rbt = 0.75 MPa: Mu = 31.5 kN m.
TEST_F(BetSecResCheck, APlainRectangleMeetsTheCodesFormulasOfConcreteElements) {
  const BetSecResCall call = Prepared();
  EXPECT_NEAR(CheckBetSecResLoad(call, -612e3, 61.2e3, 0, 0, 0, 0), 0.5, 0.5e-3);
  EXPECT_EQ(+BetSecRes.CheckId, 6017);
  EXPECT_NEAR(CheckBetSecResLoad(call, -1224e3, 122.4e3, 0, 0, 0, 0), 1.0, 1e-3);
  EXPECT_NEAR(CheckBetSecResLoad(call, 0, 15.75e3, 0, 0, 0, 0), 0.5, 0.5e-3);
  EXPECT_EQ(+BetSecRes.CheckId, 6018);
  EXPECT_NEAR(+BetSecRes.Factors[18], 0.5, 0.5e-3);
  // No force: every factor 0, and no check governs.
  EXPECT_EQ(CheckBetSecResLoad(call, 0, 0, 0, 0, 0, 0), 0.0);
  EXPECT_EQ(+BetSecRes.CheckId, 0);
}

TEST_F(BetSecResCheck, ARefusedSectionOrAForceNoFloatHoldsLeavesTheRecordsResults) {
  BetSecResCall call = Prepared();
  ASSERT_GT(CheckBetSecResLoad(call, -612e3, 61.2e3, 0, 0, 0, 0), 0);
  const BetSecResState before = BetSecRes;
  const double huge[] = {1e39, -1e300, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()};
  for (double v : huge) {
    EXPECT_EQ(CheckBetSecResLoad(call, v, 0, 0, 0, 0, 0), -1.0) << v;
    EXPECT_EQ(CheckBetSecResLoad(call, -1e5, 0, v, 0, 0, 0), -1.0) << v;
    EXPECT_EQ(std::memcmp(&BetSecRes, &before, sizeof before), 0) << v;
  }
  BetSecRes.ConcreteClass = 40;  // a class of no message: no class number
  EXPECT_EQ(+Prepared().chars.concreteClassValue, 0.0f);
  EXPECT_EQ(CheckBetSecResLoad(Prepared(), -612e3, 61.2e3, 0, 0, 0, 0), -1.0);
  BetSecRes = before;
  call.arm.h = -5;  // the library refuses the section
  EXPECT_EQ(CheckBetSecResLoad(call, -612e3, 61.2e3, 0, 0, 0, 0), -1.0);
  EXPECT_EQ(std::memcmp(&BetSecRes, &before, sizeof before), 0);
}

TEST_F(BetSecResCheck, TheRunChecksTheTableWithEachSharesAndLeavesTheRecordAsItWas) {
  SetSecResLoadDefaults(&SecResLoads);
  SecResLoads.Cases[0] = {-612e3, 61.2e3, 0, 0, 0, 0, 1.0};
  SecResLoads.Cases[3] = {-918e3, 91.8e3, 0, 0, 0, 0, 0.0};  // 0.75 at e0 = 10 cm
  SecResLoads.Cases[5] = {0, 0, 0, 1e4, 0, 0, 1.0};  // Mz alone: no case in a plane
  BetSecRes.LongShare = 0.6;
  BetSecRes.CheckId = 6001;
  BetSecRes.LargestFactor = 0.1;
  const BetSecResState before = BetSecRes;
  EXPECT_EQ(CalcBetSecResAll().message, 0);
  EXPECT_EQ(std::memcmp(&BetSecRes, &before, sizeof before), 0);
  EXPECT_NEAR(SecResResult.CaseLargest[0], 0.5, 0.5e-3);
  EXPECT_NEAR(SecResResult.CaseLargest[3], 0.75, 0.75e-3);
  EXPECT_EQ(SecResResult.CaseLargest[5], 0.0);
  EXPECT_EQ(SecResResult.OverallCheckId, 6017);
  EXPECT_NEAR(SecResResult.OverallLargest, 0.75, 0.75e-3);
}

TEST_F(BetSecResCheck, ASectionTheLibraryRefusesGivesOneErrorAndNoPass) {
  SetSecResLoadDefaults(&SecResLoads);
  for (int i = 0; i < kSecResCaseCount; ++i) SecResLoads.Cases[i].N = -1e5 * (i + 1);
  BetSecRes.Section.h = 0;  // the library cannot check it
  const FieldProblem p = CalcBetSecResAll();
  EXPECT_EQ(p.message, kMsgLibraryError);
  EXPECT_EQ(SecResResult.NotCheckedCount, kSecResCaseCount);
  EXPECT_EQ(SecResResult.OverallCheckId, 0);
  EXPECT_EQ(SecResResult.CaseLargest[42], -1.0);
}

}  // namespace
