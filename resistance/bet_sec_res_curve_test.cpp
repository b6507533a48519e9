// The concrete section's curve: which components its probes carry, its fixed-point check,
// and the N-My curve of a plain rectangle traced with the library against the codes'
// formulas of concrete elements.
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/messages.h"
#include "resistance/resistance_test_support.h"

namespace {

class BetSecResCurve : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder();
    BetSecRes = PlainRectangle(40, 60);
    // Distinct fixed components show where each one goes.
    BetSecRes.FixedMy = 1;
    BetSecRes.FixedN = 2;
    BetSecRes.FixedQz = 3;
    BetSecRes.FixedT = 4;
    BetSecRes.FixedMz = 5;
    BetSecRes.FixedQy = 6;
  }
  void TearDown() override { FreeInteractionCurve(); }
};

bool Same(const SecResForces& a, const SecResForces& b) {
  return a.N == b.N && a.My == b.My && a.Qz == b.Qz && a.T == b.T && a.Mz == b.Mz &&
         a.Qy == b.Qy;
}

TEST_F(BetSecResCurve, TheProbesCarryThePlottedPairAndOnTheRaysTheFixedComponents) {
  const struct {
    int plane;
    SecResForces ray, axis, fixedPoint;
  } cases[] = {
      // N My Qz T Mz Qy
      {0, {10, 20, 3, 0, 5, 6}, {10, 20, 0, 0, 0, 0}, {0, 0, 3, 0, 0, 6}},
      {1, {10, 1, 3, 0, 20, 6}, {10, 0, 0, 0, 20, 0}, {0, 0, 3, 0, 0, 6}},
      {2, {10, 1, 20, 0, 5, 6}, {10, 0, 20, 0, 0, 0}, {0, 1, 0, 0, 5, 6}},
      {3, {10, 1, 3, 0, 5, 20}, {10, 0, 0, 0, 0, 20}, {0, 1, 3, 0, 5, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Same(BetSecResProbeForces(BetSecRes, c.plane, 10, 20, true), c.ray)) << c.plane;
    EXPECT_TRUE(Same(BetSecResProbeForces(BetSecRes, c.plane, 10, 20, false), c.axis)) << c.plane;
    EXPECT_TRUE(Same(BetSecResFixedPointForces(BetSecRes, c.plane), c.fixedPoint)) << c.plane;
  }
}

TEST_F(BetSecResCurve, FixedComponentsWithinTheCurveKeepTheRecordsGoverningCheck) {
  BetSecRes.FixedQz = 10e3;  // shear of a concrete element, well within its resistance
  BetSecRes.FixedQy = 0;
  BetSecRes.LargestFactor = 0.4;
  BetSecRes.CheckId = 6017;
  int library = -1;
  EXPECT_EQ(CheckBetSecResFixedPoint(&library).message, 0);
  EXPECT_EQ(library, 0);
  EXPECT_EQ(+BetSecRes.LargestFactor, 0.4);
  EXPECT_EQ(+BetSecRes.CheckId, 6017);
  EXPECT_GT(+BetSecRes.Factors[19], 0.0);  // the factors are this check's

  BetSecRes.FixedQz = 10e6;  // beyond it
  const FieldProblem p = CheckBetSecResFixedPoint(&library);
  EXPECT_EQ(p.message, kMsgFixedPointOutside);
  EXPECT_EQ(library, 0);
  EXPECT_GE(+BetSecRes.LargestFactor, 1.0);
  EXPECT_EQ(+BetSecRes.CheckId, 6019);

  BetSecRes.FixedQz = 10e3;
  BetSecRes.Section.b = 0;  // the library cannot check it
  EXPECT_EQ(CheckBetSecResFixedPoint(&library).message, kMsgFixedPointOutside);
  EXPECT_EQ(library, kMsgLibraryError);
}

// SNiP 2.03.01-84* worked by hand for the rectangle b = 40 cm, h = 60 cm of B15, 1 m long
// (eta = 1): in compression with e0 = M/N above ea = 2 cm, 3.1-3.3: N = Rb b (h - 2 e0),
// Rb = 0.9 x 8.5 MPa; in tension, with the tensile resistance of concrete taken into account,
// 3.4-3.6: M + N h/6 = Rbt Wpl, Wpl = 1.75 b h^2 / 6, and N = Rbt b h, Rbt = 0.75 MPa; without
// it the section takes no tension and the curve ends at N = 0. (No published example of a
// plain-concrete curve was found.)
TEST_F(BetSecResCurve, TheNMyCurveOfAPlainRectangleFollowsTheCodesConcreteElementFormulas) {
  BetSecRes.FixedQz = BetSecRes.FixedQy = BetSecRes.FixedMz = BetSecRes.FixedMy = 0;
  BetSecRes.FixedN = 0;
  BetSecRes.Plane = 2;  // a planar rectangle traces N-My whatever is stored
  ASSERT_TRUE(AllocateInteractionCurve(301));
  const double Rb = 0.9 * 8.5e6, Rbt = 0.75e6, b = 0.4, h = 0.6;
  const double bending = Rbt * 1.75 * b * h * h / 6;
  for (int tension : {0, 1}) {
    BetSecRes.ArmParFlag = tension;
    CurveTraceStats stats;
    ASSERT_EQ(BuildBetSecResCurve(nullptr, nullptr, &stats), kCurveTraced);
    EXPECT_EQ(TraceRunning, 0);
    int compressed = 0, stretched = 0;
    for (std::size_t j = 0; j < InteractionCurve.CurvePointCount; ++j) {
      const double N = InteractionCurve.CurvePoints[j].x, M = InteractionCurve.CurvePoints[j].y;
      // From e0 = 0.375 h on the library takes no compression at all (its factor is the cap
      // at every load of the ray): the point there is the trace's closest probe, no limit.
      if (!tension && N < 0 && std::fabs(M / N) > 0.025 && std::fabs(M / N) < 0.2) {
        const double e0 = std::fabs(M / N);
        EXPECT_NEAR(-N / (Rb * b * (h - 2 * e0)), 1.0, 1.5e-3) << j;
        ++compressed;
      } else if (N > 0) {
        if (!tension) {
          EXPECT_LT(N, 1.0) << j;  // no tension without the concrete's tensile resistance
          continue;
        }
        const double factor = std::fmax((std::fabs(M) + N * h / 6) / bending, N / (Rbt * b * h));
        EXPECT_NEAR(factor, 1.0, 1.5e-3) << j;
        ++stretched;
      }
    }
    if (tension) {
      EXPECT_GT(stretched, 50);
      // One library check per probe, the records filled once.
      EXPECT_LT(stats.probes, 40 + 301 * 20);
    } else {
      EXPECT_GT(compressed, 50);
    }
  }
}

TEST_F(BetSecResCurve, ATraceTheLibraryCannotCheckEndsEmpty) {
  ASSERT_TRUE(AllocateInteractionCurve(301));
  BetSecRes.Section.h = 0;
  EXPECT_EQ(BuildBetSecResCurve(nullptr, nullptr, nullptr), kCurveLibraryError);
  EXPECT_EQ(TraceRunning, 0);
  for (std::size_t j = 0; j < 301; ++j) EXPECT_EQ(InteractionCurve.CurvePoints[j].y, 0.0);
}

}  // namespace

namespace {

int ClassLookups = 0;

// Message 1306, the class B15 ("В15|01234" in code page 1251), counted.
bool CountingLookup(int id, char* buffer, std::size_t size) {
  if (id != 1306) return false;
  ++ClassLookups;
  std::snprintf(buffer, size, "%s", "\xC2" "15|01234");
  return true;
}

// A trace and a load-table run read the class message and the settings once, as they
// start: a configuration changed meanwhile reaches only the next run.
TEST_F(BetSecResCurve, ARunReadsItsMessageAndSettingsOnceAsItStarts) {
  ASSERT_TRUE(AllocateInteractionCurve(301));
  SetMessageLookup(CountingLookup, nullptr);
  ClassLookups = 0;
  struct ChangeSettings {
    static int Poll(void*, int percent) {
      if (percent == 50) WriteResistanceIni("[GENERAL]\r\nCodeType=1\r\nMaxPercent=3\r\n");
      return 0;
    }
  };
  CurveTraceStats stats;
  EXPECT_EQ(BuildBetSecResCurve(ChangeSettings::Poll, nullptr, &stats), kCurveTraced);
  EXPECT_GT(stats.probes, 1000);
  EXPECT_EQ(ClassLookups, 1);
  EXPECT_EQ(CodeFlag, 1);
  EXPECT_EQ(BetSecResMaxPercent, 10.0);

  ClassLookups = 0;
  SetSecResLoadDefaults(&SecResLoads);
  for (int i = 0; i < kSecResCaseCount; ++i) SecResLoads.Cases[i].N = -1e4 * (i + 1);
  EXPECT_EQ(CalcBetSecResAll().message, 0);
  EXPECT_EQ(ClassLookups, 1);
  EXPECT_EQ(CodeFlag, 0);  // the changed configuration, read as this run started
  EXPECT_EQ(BetSecResMaxPercent, 3.0);
  UseResistanceTestFolder();
}

TEST_F(BetSecResCurve, TheReadOutChecksThePairWithTheFixedComponentsOfTheRays) {
  BetSecRes.Plane = 0;
  BetSecRes.FixedQz = 10e3;
  ForgetBetSecResReadoutCall();
  double largest = -1;
  int checkId = -1;
  // Inside the curve: the same factor as the check of the ray's forces, in the record.
  ASSERT_TRUE(CheckBetSecResPair(-2e5, 5e3, &largest, &checkId));
  BetSecResCall call;
  RefreshBetSecResSettings();
  PrepareBetSecResCall(BetSecRes, &call);
  const double direct = CheckBetSecResLoad(call, -2e5, 5e3, 10e3, 0, 5, 6);
  EXPECT_DOUBLE_EQ(largest, direct);
  EXPECT_GT(largest, 0);
  EXPECT_LT(largest, 1);
  EXPECT_EQ(checkId, BetSecRes.CheckId);
  EXPECT_GE(checkId, kSecResFirstCheckId);
  // Far outside it.
  ASSERT_TRUE(CheckBetSecResPair(-2e5, 5e6, &largest, &checkId));
  EXPECT_GT(largest, 1);
}

}  // namespace
