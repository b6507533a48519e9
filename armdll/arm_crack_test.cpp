// Widths of normal cracks against the formulas of the codes worked by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

// Rectangle 30 x 60, a = 4, As = 10 cm2 of 20 mm bars, B25, A400; normative moment Mn
// (design 1.1 Mn), long-term share k; allowed widths 0.4 and 0.3 mm.
ArmCall Beam(double Mn, double k, int code) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  if (code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 0);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = 0.4f;
  c.cracks.crackWidth2 = 0.3f;
  c.AddGroup(0, Mn * 1.1, 0, k);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c;
}

TEST(CrackWidth, SpRectangleByTheCrackedSection) {
  // SP 52-101 7.2.12-7.2.15: acrc = phi1 phi2 phi3 psi_s sigma_s / Es ls.
  const double M = 150e3, Es = 200000, EbRed = 18.5 / 0.0015, as = Es / EbRed;
  const double x = (-as * 10 + std::sqrt(as * 10 * as * 10 + 4 * 15 * as * 10 * 56)) / 30;
  const double I = 30 * x * x * x / 3 + as * 10 * (56 - x) * (56 - x);
  const double sigma = as * M * (56 - x) / I;
  const double alpha = Es / 30000, A = 1800 + alpha * 10;
  const double y = (1800 * 30 + alpha * 10 * 4) / A;
  const double Iu = 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - y) * (30 - y) + alpha * 10 * (y - 4) * (y - 4);
  const double Mcrc = 1.55 * 1.3 * Iu / y;
  const double psi = 1 - 0.8 * Mcrc / M;
  const double yt = std::min(std::max(0.9 * y, 8.0), 30.0);
  const double ls = std::min(std::max(0.5 * 30 * yt / 10 * 2.0, 20.0), 40.0);
  const double width = 1.0 * 0.5 * 1.0 * psi * sigma / Es * ls * 10;
  const ArmCall c = Beam(M, 0.0, 0);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackLong1], 0.0);  // no long-term part
}

TEST(CrackWidth, LongTermOpeningAndItsLimit) {
  for (int code = 0; code < 2; ++code) {
    const ArmCall c = Beam(150e3, 0.7, code);
    const double shortWidth = 0.4 * c.arm.CheckFactors[kCheckCrackShort1];
    const double longWidth = 0.3 * c.arm.CheckFactors[kCheckCrackLong1];
    EXPECT_GT(longWidth, 0.0) << code;
    EXPECT_GT(shortWidth, longWidth) << code;
  }
}

TEST(CrackWidth, NoWidthBelowTheCrackMomentNorForSpecialCombinations) {
  for (int code = 0; code < 2; ++code) {
    EXPECT_EQ(+Beam(20e3, 0.5, code).arm.CheckFactors[kCheckCrackShort1], 0.0) << code;
    ArmCall special = Beam(150e3, 0.5, code);
    special.flags[0] = 2;
    special.Run();
    EXPECT_EQ(+special.arm.CheckFactors[kCheckCrackShort1], 0.0) << code;
  }
}

TEST(CrackWidth, SnipSmoothBarsOpenWiderByEta) {
  // SNiP 4.14: eta = 1.3 for smooth bars against 1.0 for bars of periodic profile.
  ArmCall ribbed = Beam(150e3, 0.6, 1);
  ArmCall smooth = ribbed;
  smooth.cracks.barSurface = 1;
  smooth.Run();
  EXPECT_NEAR(+smooth.arm.CheckFactors[kCheckCrackShort1] / +ribbed.arm.CheckFactors[kCheckCrackShort1],
              1.3, 1e-6);
}

TEST(CrackWidth, CracksNotAllowedGiveTheFormationFactor) {
  ArmCall c = Beam(150e3, 0.5, 0);
  c.cracks.crackWidth1 = 0;
  c.Run();
  EXPECT_GT(+c.arm.CheckFactors[kCheckCrackForm1], 1.0);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackShort1], 0.0);
}

}  // namespace

namespace {

// Plane 2 of a square is plane 1 turned a quarter: the same moment about either axis gives
// the same crack widths, the same formation factor with cracks not allowed.
TEST(CracksPlane2, SquareAlikeInBothPlanes) {
  auto run = [](int code, float width1, double My, double Mz, double* k1, double* k2) {
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(40, 40, 4, 4);
    c.chars.axisSide1 = 4;
    c.chars.axisSide2 = 4;
    c.Areas(10, 10);
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = width1;
    c.cracks.crackWidth2 = 0.3f;
    const double rows[4] = {1.0, 0.7, 1 / 1.15, 0.7 / 1.15};
    c.AddSpatialGroup({0, 0, My, 0, Mz, 0}, rows);
    c.Run();
    ASSERT_EQ(c.error, 0);
    if (width1 > 0) {
      k1[0] = c.arm.CheckFactors[kCheckCrackShort1];
      k1[1] = c.arm.CheckFactors[kCheckCrackLong1];
      k2[0] = c.arm.CheckFactors[kCheckCrackShort2];
      k2[1] = c.arm.CheckFactors[kCheckCrackLong2];
    } else {
      k1[0] = c.arm.CheckFactors[kCheckCrackForm1];
      k2[0] = c.arm.CheckFactors[kCheckCrackForm2];
      k1[1] = k2[1] = 0;
    }
  };
  for (int code : {0, 1}) {
    for (float width1 : {0.4f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " width " << width1);
      double a1[2], a2[2], b1[2], b2[2];
      run(code, width1, 120e3, 0, a1, a2);
      run(code, width1, 0, -120e3, b1, b2);
      EXPECT_GT(a1[0], 0.0);
      EXPECT_EQ(a2[0], 0.0);
      EXPECT_EQ(b1[0], 0.0);
      EXPECT_NEAR(b2[0], a1[0], 1e-6 * a1[0]);
      EXPECT_NEAR(b2[1], a1[1], 1e-6 * std::max(1.0, a1[1]));
    }
  }
}

}  // namespace

namespace {

// Formation of inclined cracks, SNiP 4.11, worked by hand from the clause: a rectangle
// 30 x 60 with almost no bars, B25 (Rbt,ser 1.6, Rb,ser 18.5 MPa): at the centroid
// tau = 1.5 Q / (b h); without N both principal stresses are tau; gamma_b4 =
// (1 - tau / Rb,ser) / (0.2 + max(0.3, 0.01 B)) <= 1.
TEST(InclinedCracks, FormationAtTheCentroid) {
  auto factor = [](int code, float width1, double Q) {
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(30, 60, 4, 4);
    c.Areas(1e-4f, 1e-4f);
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = width1;
    c.AddGroup(0, 1e3, Q);
    c.Run();
    EXPECT_EQ(c.error, 0);
    return +c.arm.CheckFactors[kCheckCrackFormInclined];
  };
  const double Q = 150e3;                     // design; the normative row is Q / 1.1
  const double tau = 1.5 * Q / 1.1 / (30 * 60 * 100);  // MPa
  const double gammaB4 = std::min(1.0, (1 - tau / 18.5) / 0.5);
  EXPECT_NEAR(factor(1, 0, Q), tau / (gammaB4 * 1.6), 1e-3);
  EXPECT_EQ(factor(1, 0.3f, Q), 0.0);  // cracks allowed
  EXPECT_EQ(factor(0, 0, Q), 0.0);     // not a check of SP 52-101
}

}  // namespace
