// A concrete section in tension: without the option of the tensile resistance of concrete it
// has none, so a stretched case fails and the N-My curve ends on the tension side at N = 0;
// with the option it takes N <= Rbt A. Worked by hand for the rectangle 40 x 40 cm of B20
// (Rbt 0.9 MPa): Rbt A = 0.9 MPa x 1600 cm2 = 144 kN (SNiP 3.4-3.6).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/resistance_test_support.h"

namespace {

class BetSecResTension : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder();
    BetSecRes = PlainRectangle(40, 40);
    BetSecRes.ConcreteClass = 7;  // B20
    BetSecRes.Plane = 2;          // a planar rectangle traces N-My
  }
  void TearDown() override { FreeInteractionCurve(); }

  // The greatest tension of the traced curve and its largest moment in compression.
  void Trace(double* largestN, double* largestM = nullptr) {
    ASSERT_TRUE(AllocateInteractionCurve(301));
    ASSERT_EQ(BuildBetSecResCurve(nullptr, nullptr, nullptr), kCurveTraced);
    *largestN = -1e300;
    if (largestM) *largestM = 0;
    for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j) {
      const CurvePoint& p = InteractionCurve.CurvePoints[j];
      *largestN = std::max(*largestN, p.x);
      if (largestM && p.x <= 0) *largestM = std::max(*largestM, std::fabs(p.y));
    }
  }
};

constexpr double kRbtA = 0.9e6 * 0.4 * 0.4;  // N

TEST_F(BetSecResTension, WithoutTheOptionATensionCaseFails) {
  // N = +100 kN, M = 0 passed at 100 / 144 = 0.694 before.
  SetSecResLoadDefaults(&SecResLoads);
  SecResLoads.Cases[0] = {100e3, 0, 0, 0, 0, 0, 1.0};
  SecResLoads.Cases[1] = {-300e3, 0, 0, 0, 0, 0, 1.0};  // a compression the zone of Rb takes
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  EXPECT_GT(SecResResult.CaseLargest[0], 1.0);
  EXPECT_LT(SecResResult.CaseLargest[1], 1.0);
  EXPECT_GT(SecResResult.OverallLargest, 1.0);
  EXPECT_EQ(SecResResult.OverallCheckId, 6017);  // the zone of Rb alone takes no tension

  BetSecRes.ArmParFlag = 1;  // the tensile resistance of concrete counted
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  EXPECT_NEAR(SecResResult.CaseLargest[0], 100e3 / kRbtA, 1e-3);
  EXPECT_EQ(SecResResult.CaseCheckId[0], 6018);
}

// Without the option every load with N > 0 fails, so every ray towards tension meets the
// curve at the origin: no point of the curve lies on the tension side (within a newton of
// the axis). The tracer must place a ray whose factor exceeds 1 at every load it probes
// at the origin, not at the closest of its probes.
TEST_F(BetSecResTension, WithoutTheOptionTheCurveEndsAtNZero) {
  double N, M;
  Trace(&N, &M);
  EXPECT_LE(N, 1.0);
  // The zone of Rb alone: N = Rb b x at e0 = (h - x) / 2 gives at most M = Rb b h^2 / 8 =
  // 0.9 x 11.5 MPa x 40 x 40^2 / 8 cm3 = 82.8 kN*m, at x = h / 2 (1 m long: eta = 1).
  EXPECT_NEAR(M / (0.9 * 11.5e6 * 0.4 * 0.16 / 8), 1.0, 0.01);
}

TEST_F(BetSecResTension, WithTheOptionTheCurveReachesRbtA) {
  BetSecRes.ArmParFlag = 1;
  double N;
  Trace(&N);
  EXPECT_NEAR(N / kRbtA, 1.0, 2e-3);  // the tongue to +144 kN
}

}  // namespace
