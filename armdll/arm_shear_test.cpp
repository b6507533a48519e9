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

}  // namespace
