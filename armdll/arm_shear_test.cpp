// The strip between inclined cracks.
#include <gtest/gtest.h>

#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

double StripFactor(int code, double Q) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 2);
  // Two legs of 8 mm at 15 cm.
  c.present.areas[4] = static_cast<float>(2 * 3.14159265358979323846 * 0.64 * 0.25);
  c.present.areas[5] = 15;
  c.AddGroup(0, 50e3, Q);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c.arm.CheckFactors[kCheckStrip1];
}

TEST(ShearStrip, SpAndSnipResistances) {
  // SP 6.2.33: Q <= 0.3 Rb b h0.
  const double spQ = 0.3 * 14.5 * 30 * 56 * 100;  // N
  EXPECT_NEAR(StripFactor(0, 0.5 * spQ), 0.5, 1e-5);
  // SNiP 3.30: Q <= 0.3 phi_w1 phi_b1 Rb b h0, phi_w1 = 1 + 5 alpha mu_w (A-I stirrups,
  // Es 210000), phi_b1 = 1 - 0.01 Rb.
  const double muW = 2 * 3.14159265358979323846 * 0.64 * 0.25 / (30 * 15);
  const double phiW1 = 1 + 5 * 210000.0 / 30000.0 * muW;
  const double snipQ = 0.3 * phiW1 * (1 - 0.01 * 14.5) * 14.5 * 30 * 56 * 100;
  EXPECT_NEAR(StripFactor(1, snipQ), 1.0, 1e-5);
  EXPECT_NEAR(StripFactor(1, -snipQ), 1.0, 1e-5);
}

TEST(TorsionStrip, RectangleAndTee) {
  // T <= 0.1 Rb b^2 h; the T-form as the sum of its web and flange.
  auto factor = [](float code, double T) {
    ArmCall c;
    c.Tee(code, 30, 60, 80, 10, 4, 4);
    c.Areas(10, 10);
    c.chars.rowKind = 2;
    c.arm.planar = 0;
    for (int r = 0; r < 4; ++r) {
      const float row[6] = {0, static_cast<float>(T * kNewtonToTf), 0, 0, 0, 0};
      c.forces.insert(c.forces.end(), row, row + 6);
    }
    c.flags.push_back(1);
    c.arm.groupCount = 1;
    c.Run();
    EXPECT_EQ(c.error, 0);
    return +c.arm.CheckFactors[kCheckTorsionStrip];
  };
  const double rect = 0.1 * 14.5 * 30 * 30 * 60;          // N*m (MPa*cm3)
  const double tee = 0.1 * 14.5 * (30 * 30 * 50 + 10 * 10 * 80);
  EXPECT_NEAR(factor(0, 0.5 * rect), 0.5, 1e-5);
  EXPECT_NEAR(factor(2, -tee), 1.0, 1e-5);
}

}  // namespace
