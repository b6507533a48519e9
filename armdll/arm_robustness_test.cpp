// Whatever the records hold, MainArm answers with an error or with finite results, and
// never raises a floating-point fault (the program ends on invalid operations, division
// by zero and overflow, so they are trapped here too).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>

#include "armdll/arm_input.h"
#include "armdll/arm_test_support.h"

namespace {

class TrapFloatingPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    std::feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override { fedisableexcept(FE_ALL_EXCEPT); }
};

float Pick(std::mt19937& rng, const float* values, int count) {
  return values[std::uniform_int_distribution<int>(0, count - 1)(rng)];
}

// Mostly a usable value, now and then one of the odd ones.
float Field(std::mt19937& rng, const float* good, int goodCount, const float* odd, int oddCount) {
  return std::uniform_int_distribution<int>(0, 19)(rng) == 0 ? Pick(rng, odd, oddCount)
                                                             : Pick(rng, good, goodCount);
}

TEST_F(TrapFloatingPoint, RandomRecordsGiveAnErrorOrFiniteResults) {
  std::mt19937 rng(20261221);
  const float sizes[] = {12, 20, 30, 40, 60, 90};
  const float covers[] = {2, 3, 4, 6};
  const float lengths[] = {0, 0, 3, 6, 12};
  const float areas[] = {0, 1, 4, 12, 30};
  const float odd[] = {0, -5, 1e-6f, 1e5f, 1e7f, 70, 0.5f};
  const float codes[] = {0, 1, 2, 3, 4, 6, 0, 2};
  const float classes[] = {7.5f, 15, 25, 40, 60, 25};
  const float forces[] = {0, 1e-3f, -1e-3f, 5, -5, 80, -80, 400, -400, 1e6f, -1e6f};
  const char* steels[] = {"A1", "A3", "A500", "BP1", "A6", "A400"};
  const char* kinds[] = {"0", "\xC0", "\xC2", "1108", "20", "0"};
  int refused = 0, answered = 0;
  for (int trial = 0; trial < 1500; ++trial) {
    ArmCall c;
    c.arm.task = (trial % 3 == 0) ? 0 : 2;
    c.arm.codeFlag = static_cast<int16_t>(trial % 2);
    c.arm.sectionCode = Field(rng, codes, 8, odd, 7);
    c.arm.b = Field(rng, sizes, 6, odd, 7);
    c.arm.h = Field(rng, sizes, 6, odd, 7);
    c.arm.bf = Field(rng, sizes, 6, odd, 7) * 2;
    c.arm.hf = Field(rng, covers, 4, odd, 7) * 2;
    c.arm.bf2 = Field(rng, sizes, 6, odd, 7) * 2;
    c.arm.hf2 = Field(rng, covers, 4, odd, 7) * 2;
    if (c.arm.sectionCode == 4 || c.arm.sectionCode == 6) c.arm.h = c.arm.b * 0.5f;
    c.arm.elementLength = Field(rng, lengths, 5, odd, 7);
    c.chars.concreteClassValue = Field(rng, classes, 6, odd, 7);
    std::strcpy(c.chars.concreteKindCode, kinds[trial % 6]);
    std::strcpy(c.chars.longSteelCode, steels[(trial / 6) % 6]);
    c.chars.axisBottom = Field(rng, covers, 4, odd, 7);
    c.chars.axisTop = Field(rng, covers, 4, odd, 7);
    c.chars.effLength1 = Field(rng, lengths, 5, odd, 7);
    c.chars.effLength2 = Field(rng, lengths, 5, odd, 7);
    c.chars.structureFlag = static_cast<int16_t>(trial % 2);
    c.chars.rowKind = static_cast<int16_t>(1 + trial % 2);
    c.arm.planar = c.chars.rowKind == 1 ? 1 : 0;
    c.present.areas[0] = Field(rng, areas, 5, odd, 7);
    c.present.areas[1] = Field(rng, areas, 5, odd, 7);
    // Transverse bars of both directions, their diameter and the user's spacing.
    const float spacings[] = {0, 5, 15, 30, 60};
    for (int k = 4; k < 8; k += 2) {
      c.present.areas[k] = Field(rng, areas, 5, odd, 7) * 0.1f;
      c.present.areas[k + 1] = Field(rng, spacings, 5, odd, 7);
    }
    c.cracks.transBarDiam = Field(rng, spacings, 5, odd, 7);
    // Crack checks with their allowed widths, and stirrups of every surface.
    const float widths[] = {0, 0.1f, 0.3f, 0.4f};
    c.cracks.crackMode = static_cast<int16_t>(trial % 4 < 2 ? 3 : 1);
    c.cracks.crackWidth1 = Field(rng, widths, 4, odd, 7);
    c.cracks.crackWidth2 = Field(rng, widths, 4, odd, 7);
    std::strcpy(c.chars.transSteelCode, steels[(trial / 7) % 6]);
    // Concrete sections with and without the tensile resistance, and the legs of the
    // stirrups the torsion checks read from the bars record.
    if (trial % 7 == 3) c.chars.longSteelCode[0] = 0;
    c.arm.sectionModeFlag = static_cast<int16_t>(trial % 5 == 0 ? 1 : 0);
    if (trial % 4 == 1) {
      const int legs[] = {0, 2, 4, -3, 1000, 1};
      c.withBars = true;
      c.bars.legsTrans1 = legs[trial % 6];
      c.bars.legsTrans2 = legs[(trial / 6) % 6];
    }
    c.user = Field(rng, spacings, 5, odd, 7);
    const int groups = trial % 4;
    const int rowLength = c.chars.rowKind == 1 ? 3 : 6;
    for (int i = 0; i < groups * 4 * rowLength; ++i) c.forces.push_back(Pick(rng, forces, 11));
    for (int g = 0; g < groups; ++g) c.flags.push_back(1);
    c.arm.groupCount = static_cast<int16_t>(groups);
    c.Run();
    if (c.error != 0) {
      ++refused;
      continue;
    }
    ++answered;
    for (int k = 0; k < kCheckFactorCount; ++k) {
      const double f = +c.arm.CheckFactors[k];
      ASSERT_TRUE(std::isfinite(f) && f >= 0) << trial << " factor " << k;
    }
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(std::isfinite(+c.arm.row1[k])) << trial;
    ASSERT_TRUE(std::isfinite(+c.arm.curvature1)) << trial;
    const float transverse[6] = {c.arm.swArea1, c.arm.swArea2, c.arm.swArea1Row2,
                                 c.arm.swArea2Row2, c.arm.swSpacing1, c.arm.swSpacing2};
    for (float v : transverse) ASSERT_TRUE(std::isfinite(v) && v >= 0) << trial;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(answered, 500);
}

TEST_F(TrapFloatingPoint, SizesOutsideTheirRangeAreRefused) {
  // A width of 6e-38 cm once passed as above 0 and divided by zero in the crack moment.
  struct Case {
    const char* name;
    float code, b, h, bf, hf;
    int16_t error;
  };
  const Case cases[] = {
      {"width 6e-38", 0, 6e-38f, 50, 0, 0, kArmBadSection},
      {"height 6e-38", 0, 30, 6e-38f, 0, 0, kArmBadSection},
      {"width below 1 mm", 0, 0.099f, 50, 0, 0, kArmBadSection},
      {"width above 100 m", 0, 1.01e4f, 50, 0, 0, kArmBadSection},
      {"flange 6e-38 thick", 2, 30, 50, 90, 6e-38f, kArmBadSection},
      {"flange 6e-38 wide", 2, 30, 50, 6e-38f, 10, kArmBadSection},
      {"ring wall 0.4 mm", 4, 50, 49.92f, 0, 0, kArmBadSection},
      {"width 1 mm", 0, 0.1f, 50, 0, 0, kArmOk},
      {"flange 1 mm thick", 2, 30, 50, 90, 0.1f, kArmOk},
      {"ring wall 1 cm", 4, 50, 48, 0, 0, kArmOk},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ArmCall c;
    c.Rect(k.b, k.h, 4, 4);
    c.arm.sectionCode = k.code;
    c.arm.bf = k.bf;
    c.arm.hf = k.hf;
    if (k.code == 4) c.chars.axisBottom = 0.4f;
    c.Areas(4, 4);
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = 0.3f;
    c.cracks.crackWidth2 = 0.2f;
    c.AddGroup(-5e4, 2e3, 1e3, 0.5);
    c.Run();
    EXPECT_EQ(c.error, k.error);
    for (int i = 0; i < kCheckFactorCount; ++i)
      EXPECT_TRUE(std::isfinite(+c.arm.CheckFactors[i])) << i;
    EXPECT_TRUE(std::isfinite(+c.arm.curvature1));
  }
}

}  // namespace
