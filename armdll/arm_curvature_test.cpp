// Curvatures of the deflection mode.
#include <gtest/gtest.h>

#include <cmath>

#include "armdll/arm_test_support.h"

namespace {

ArmCall Beam(double M, int code) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 2);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = c.cracks.crackWidth2 = 9999;
  // Only the normative rows matter; no long-term part.
  c.AddGroup(0, M * 1.1, 0, 0.0);
  return c;
}

// Uncracked transformed section of the beam above.
double ReducedInertia(double Eb) {
  const double alpha = 200000.0 / Eb;
  const double A = 1800 + alpha * 12;
  const double y = (1800 * 30 + alpha * (10 * 4 + 2 * 56)) / A;
  return 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - y) * (30 - y) +
         alpha * (10 * (y - 4) * (y - 4) + 2 * (56 - y) * (56 - y));
}

TEST(Curvature, WithoutCracksByBothCodes) {
  // 1/r = M / (0.85 Eb Ired) for a short-term moment below the crack moment.
  for (int code = 0; code < 2; ++code) {
    const double Eb = code == 1 ? 30000.0 : 30000.0;
    ArmCall c = Beam(10e3, code);
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_NEAR(+c.arm.curvature1, 10e3 / (0.85 * Eb * ReducedInertia(Eb)) * 100.0,
                1e-4 * std::fabs(+c.arm.curvature1))
        << code;
  }
}

TEST(Curvature, CrackedSectionIsSofterAndKeepsTheSign) {
  for (int code = 0; code < 2; ++code) {
    ArmCall low = Beam(10e3, code), high = Beam(120e3, code), negative = Beam(-120e3, code);
    low.Run();
    high.Run();
    negative.Run();
    const double stiffLow = 10e3 / +low.arm.curvature1, stiffHigh = 120e3 / +high.arm.curvature1;
    EXPECT_LT(stiffHigh, 0.6 * stiffLow) << code;
    EXPECT_GT(+high.arm.curvature1, 0.0f);
    EXPECT_LT(+negative.arm.curvature1, 0.0f);
  }
}

TEST(Curvature, SpCrackedByTheTransformedSection) {
  // SP 52-101 7.3: Es,red = Es / psi_s, psi_s = 1 - 0.8 Mcrc / M, Eb,red = Rb,ser / 0.0015;
  // the zone depth x from the first moment of the cracked section, 1/r = M / (Eb,red I).
  const double M = 150e3, Eb = 30000, RbtSer = 1.55, RbSer = 18.5;
  const double alpha = 200000.0 / Eb;
  const double A = 1800 + alpha * 12;
  const double y = (1800 * 30 + alpha * (10 * 4 + 2 * 56)) / A;
  const double Mcrc = RbtSer * 1.3 * ReducedInertia(Eb) / y;
  const double psi = 1 - 0.8 * Mcrc / M;
  const double EbRed = RbSer / 0.0015;
  const double a1 = 200000.0 / psi / EbRed, a2 = 200000.0 / EbRed;
  // 15 x^2 + (a2 2 + a1 10) x - (a2 2 4 + a1 10 56) = 0
  const double qa = 15, qb = a2 * 2 + a1 * 10, qc = -(a2 * 2 * 4 + a1 * 10 * 56);
  const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double I = 30 * x * x * x / 3 + a2 * 2 * (x - 4) * (x - 4) + a1 * 10 * (56 - x) * (56 - x);
  ArmCall c = Beam(M, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_NEAR(+c.arm.curvature1, M / (EbRed * I) * 100.0, 1e-3 * +c.arm.curvature1);
}

}  // namespace
