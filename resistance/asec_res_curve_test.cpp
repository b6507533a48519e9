// The reinforced section's curve traced with the reinforcement library: a check that does
// not follow the load (the stirrup spacing near its limit) neither moves the curve nor holds
// its rays short.
#include "resistance/asec_res_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "resistance/asec_res_input.h"
#include "resistance/resistance_test_support.h"

namespace {

// A spatial rectangle 30 x 50 cm of B25 with bars in grids: 2 bars of 20 mm of A400 at the
// bottom and at the top, stirrups of 8 mm with two legs in both directions at `spacing` cm.
void UseBarsWithStirrupsAt(double spacing) {
  std::memset(&ASecRes, 0, sizeof ASecRes);
  SetASecResDefaults(&ASecRes);
  MendASecResAtLaunch(&ASecRes);
  ASecRes.Planar = 0;
  ASecRes.ElementLength = 1.0;
  ASecRes.LengthFactor1 = ASecRes.LengthFactor2 = 1.0;
  ASecRes.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
  ASecRes.ConcreteClass = 8;
  ASecRes.BarClass = ASecRes.TieClass = 7;
  ASecRes.Bars.dBottom = ASecRes.Bars.dTop = 20;
  ASecRes.Bars.nBottom = ASecRes.Bars.nTop = 2;
  ASecRes.Bars.useTransverse = 1;
  ASecRes.Bars.dTrans1 = ASecRes.Bars.dTrans2 = 8;
  ASecRes.Bars.sTrans1 = ASecRes.Bars.sTrans2 = spacing;
  ASecRes.Bars.legsTrans1 = ASecRes.Bars.legsTrans2 = 2;
  DeriveASecResAreas(&ASecRes);
  ASecRes.DiagramChoice = 2;  // My-Mz
}

std::vector<CurvePoint> TracedCurve(CurveTraceStats* stats) {
  EXPECT_EQ(BuildASecResCurve(true, nullptr, nullptr, stats), kCurveTraced);
  return std::vector<CurvePoint>(InteractionCurve.CurvePoints,
                                 InteractionCurve.CurvePoints + InteractionCurve.CurvePointCount);
}

// SNiP 2.03.01-84* 5.27: near the supports of a member 50 cm high stirrups lie at most h/3
// = 16.7 cm apart, so 16 cm give the factor 0.96 at any load, 10 cm 0.6. The My-Mz curve
// of 16 cm is the one of 10 cm, and each ray finds it in a few probes: with the axes
// scaled by the tenth step alone its rays crept in steps of a few kN m.
TEST(ASecResCurve, AStirrupSpacingNearItsLimitNeitherMovesTheCurveNorHoldsItsRaysShort) {
  UseResistanceTestFolder();
  AllocateInteractionCurve(kMinCurvePoints);
  UseBarsWithStirrupsAt(16);
  RefreshASecResSettings();
  SecResCall call;
  PrepareASecResCall(ASecRes, true, &call);
  ASSERT_NEAR(CheckASecResLoad(call, 0, 1, 0, 0, 0, 0), 0.96, 0.005);
  EXPECT_EQ(ASecRes.CheckId, 6039);

  CurveTraceStats stats{};
  const std::vector<CurvePoint> curve = TracedCurve(&stats);
  EXPECT_LT(stats.probes, 301 * 20);
  // Every point lies on the curve of the stirrups at 10 cm.
  UseBarsWithStirrupsAt(10);
  PrepareASecResCall(ASecRes, true, &call);
  for (std::size_t j = 0; j < curve.size(); ++j) {
    ASSERT_GT(std::hypot(curve[j].x, curve[j].y), 1e4) << j;
    EXPECT_NEAR(CheckASecResLoad(call, 0, curve[j].x, 0, 0, curve[j].y, 0), 1.0, 0.005) << j;
  }
  FreeInteractionCurve();
}

}  // namespace

namespace {

// A section symmetric about its y axis (the same bars at both faces, the same covers) has a
// symmetric N-My curve: ray count - j of the trace is ray j mirrored, +My against -My, and
// every point of either sense carries the factor 1.
TEST(ASecResCurve, ASymmetricSectionGivesAnNMyCurveSymmetricInMy) {
  UseResistanceTestFolder();
  AllocateInteractionCurve(kMinCurvePoints);
  UseBarsWithStirrupsAt(10);
  ASecRes.DiagramChoice = 0;  // N-My
  const std::vector<CurvePoint> curve = TracedCurve(nullptr);
  RefreshASecResSettings();
  SecResCall call;
  PrepareASecResCall(ASecRes, true, &call);
  double largestN = 0, largestM = 0;
  for (const CurvePoint& p : curve) {
    largestN = std::fmax(largestN, std::fabs(p.x));
    largestM = std::fmax(largestM, std::fabs(p.y));
  }
  ASSERT_GT(largestM, 1e4);
  const std::size_t count = curve.size();
  for (std::size_t j = 1; j < count; ++j) {
    EXPECT_NEAR(curve[count - j].x, curve[j].x, 1e-3 * largestN) << j;
    EXPECT_NEAR(curve[count - j].y, -curve[j].y, 1e-3 * largestM) << j;
  }
  for (std::size_t j = 0; j < count; j += 10)
    EXPECT_NEAR(CheckASecResLoad(call, curve[j].x, curve[j].y, 0, 0, 0, 0), 1.0, 0.01) << j;
  FreeInteractionCurve();
}

}  // namespace
