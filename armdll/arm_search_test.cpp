// The searches that start from what an earlier load found (the zone angle of oblique
// bending followed from load to load, the choice's question whether a trial holds) answer
// as the searches from scratch do.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "armdll/arm_checks.h"
#include "armdll/arm_input.h"
#include "armdll/arm_oblique.h"
#include "armdll/arm_strength.h"
#include "armdll/arm_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A column of rows of six with one group (N, My, Mz in N and N*m).
ArmCall Column(float b, float h, float bottom, float top, float l0, double N, double M1,
               double M2) {
  ArmCall c;
  c.Rect(b, h, 4, 4);
  c.Areas(bottom, top);
  c.chars.effLength1 = c.chars.effLength2 = l0;
  c.arm.elementLength = l0;
  c.AddSpatialGroup({N, 0, M1, 0, M2, 0});
  return c;
}

ArmInput& Decode(ArmCall& c) {
  static ArmInput in;
  EXPECT_EQ(DecodeArmInput(c.arm, c.chars, c.cracks, c.present, c.forces.data(), c.flags.data(),
                           nullptr, &in),
            kArmOk);
  return in;
}

// SNiP 3.28 in tension: with twice the bars at the top as at the bottom, the zone that puts
// the resistance's moment along the load's lies, for some directions of the moment, beyond
// the half-turn around it where the search used to stop, and the factor was the cap 1e6. A
// section symmetric about its vertical axis resists oblique bending no better than the
// bending of plane 1 alone (but for what the face bars carry below 2a', see below), alike
// for Mz of either sign, and the factor runs continuously with the direction of the moment.
TEST(ObliqueSearch, TensionWithUnsymmetricBarsHasAResistanceInEveryDirection) {
  const int steps = 72;
  std::vector<double> factor(steps), planar(steps);
  for (int k = 0; k < steps; ++k) {
    const double phi = 2 * kPi * k / steps;
    ArmCall c = Column(50, 30, 8, 20, 0, 100e3, 100e3 * std::sin(phi), 100e3 * std::cos(phi));
    c.Run();
    ASSERT_EQ(c.error, 0);
    factor[k] = c.arm.CheckFactors[kCheckNormalBiaxial];
    planar[k] = c.arm.CheckFactors[kCheckNormal1];
  }
  for (int k = 0; k < steps; ++k) {
    if (k % (steps / 4) == 0) continue;  // one moment 0: the planar checks hold
    EXPECT_LT(factor[k], 10.0) << k;
    // Plane 1 alone takes the bars of the compressed face at Rsc only from x = 2a' on and
    // leaves them out in a shallower zone; the oblique zone gives every bar the stress of
    // its depth (the general case), so near plane 1 it may hold a little more: here up to
    // 3.2 %, where the bottom bars lie in the stretched part of a shallow zone (M1 < 0).
    EXPECT_GE(factor[k], planar[k] * 0.96) << k;
    EXPECT_NEAR(factor[k], factor[(steps / 2 - k + steps) % steps], 1e-6 * factor[k]) << k;
    const int next = k + 1;
    if (next % (steps / 4) != 0) {
      EXPECT_NEAR(factor[next], factor[k], 0.15) << k;
    }
  }
}

// A load that moves a little at a time, as the slenderness search and a traced curve move
// it: started from the angle and depth the previous load found, the multiplier is that of a
// search from scratch.
TEST(ObliqueSearch, StartingFromANeighbouringLoadFindsTheSameMultiplier) {
  struct Case {
    float b, h, bottom, top;
    double N;  // N*1e3
  };
  const Case cases[] = {{40, 40, 10, 10, -1500}, {40, 60, 16, 6, -800}, {30, 50, 12, 4, 150},
                        {50, 30, 8, 20, 100}};
  for (const Case& k : cases) {
    ArmCall c = Column(k.b, k.h, k.bottom, k.top, 0, 0, 0, 0);
    const ArmInput& in = Decode(c);
    ObliqueHint hint{0, 0, false, 0, 0, 0};
    ObliqueAngles angles;  // the section's grid, kept from load to load as its planes keep it
    for (int step = 0; step < 40; ++step) {
      const double phi = 0.3 + 0.01 * step, grow = 1 + 0.002 * step;
      const double N = k.N * 10 * grow;  // kN to MPa*cm2
      const double M1 = 6e5 * std::sin(phi) * grow, M2 = 6e5 * std::cos(phi);
      const double fresh = ObliqueMultiplier(in, in.bars, in.barCount, N, M1, M2);
      const double followed =
          ObliqueMultiplier(in, in.bars, in.barCount, N, M1, M2, &angles, &hint);
      ASSERT_GT(fresh, 0) << k.b << " " << step;
      EXPECT_NEAR(followed, fresh, 1e-8 * fresh) << k.b << "x" << k.h << " step " << step;
    }
  }
}

// A column's stations one after another on one section, as a call checks its groups: each
// oblique factor starts from the zone angle of the station before where the load points
// nearly as there, and is the factor of that station checked alone. The moment turns
// through half a turn, and in places changes sign from one station to the next, so that
// the zone swings to the other side; the bars are those of a column and next to none.
TEST(ObliqueSearch, StationsCheckedInTurnAsEachAlone) {
  struct Case {
    float bottom, top, l0;
    double N;  // N
  };
  const Case cases[] = {{10, 10, 4, -1.2e6}, {12, 4, 6, -0.6e6}, {0.05f, 0.05f, 4, -0.3e6},
                        {0.05f, 0.02f, 0, -2e4}};
  for (const Case& k : cases) {
    ArmCall c = Column(40, 50, k.bottom, k.top, k.l0, 0, 0, 0);
    c.forces.clear();
    c.flags.clear();
    const int stations = 120;
    for (int j = 0; j < stations; ++j) {
      const double phi = kPi * j / (stations - 1.0) + 0.3;
      double M1 = 1.2e5 * std::cos(phi), M2 = 6e4 * std::sin(phi) + 1e4;
      if (j % 15 == 7) M1 = -M1;  // the zone swings across at once
      c.AddSpatialGroup({k.N * (1 + 0.1 * std::sin(phi)), 0, M1, 0, M2, 0});
    }
    const ArmInput& in = Decode(c);
    ArmPlanes inTurn;
    BuildArmPlanes(in, in.bars, in.barCount, &inTurn);
    for (int g = 0; g < in.groupCount; ++g) {
      const ArmForces f = GetArmForces(in, g, 0), fl = GetArmForces(in, g, 1);
      double M1, M2, Ml1, Ml2;
      GetPlaneMoments(in, f, &M1, &M2);
      GetPlaneMoments(in, fl, &Ml1, &Ml2);
      ArmPlanes alone;
      BuildArmPlanes(in, in.bars, in.barCount, &alone);
      const double fresh =
          ObliqueSectionFactor(in, alone, in.bars, in.barCount, f.N, M1, M2, fl.N, Ml1, Ml2)
              .factor;
      const double followed =
          ObliqueSectionFactor(in, inTurn, in.bars, in.barCount, f.N, M1, M2, fl.N, Ml1, Ml2)
              .factor;
      // The searches stop within their tolerances of the section's own scale: some 1e-7 of
      // a factor of hundreds, as the section next to no bars has.
      EXPECT_NEAR(followed, fresh, 1e-6 * fresh) << k.bottom << " station " << g;
    }
  }
}

// The choice asks of every trial whether the factor stays within a limit; for slender
// members the answer comes from the resistance at the limit's multiplier, not from the
// factor. It must agree with the factor on either side of it.
TEST(ProportionalSearch, HoldsAgreesWithTheFactor) {
  struct Case {
    float b, h, bottom, top, l0;
    double N, M1, M2;  // N, N*m
  };
  const Case cases[] = {
      {40, 40, 8, 8, 6, -1.2e6, 60e3, 0},       // slender, plane 1
      {40, 40, 8, 8, 6, -1.2e6, 0, 0},          // slender, accidental eccentricity both ways
      {30, 60, 12, 4, 9, -0.6e6, -150e3, 0},    // slender, unsymmetric bars
      {40, 40, 10, 10, 4, -0.9e6, 60e3, 30e3},  // slender, oblique
      {40, 60, 16, 6, 7, -1.4e6, 90e3, -40e3},  // slender, oblique, unsymmetric
      {40, 40, 10, 10, 0, -0.9e6, 60e3, 30e3},  // not slender
      {30, 50, 12, 4, 5, 0.2e6, 80e3, 20e3},    // tension
  };
  for (const Case& k : cases) {
    ArmCall c = Column(k.b, k.h, k.bottom, k.top, k.l0, k.N, k.M1, k.M2);
    const ArmInput& in = Decode(c);
    ArmPlanes planes;
    BuildArmPlanes(in, in.bars, in.barCount, &planes);
    const ArmForces f = GetArmForces(in, 0, 0), fl = GetArmForces(in, 0, 1);
    for (int plane = 0; plane < 2; ++plane) {
      const double M = plane == 0 ? f.M1 : f.M2, Ml = plane == 0 ? fl.M1 : fl.M2;
      const double factor = NormalSectionFactor(in, planes, plane, f.N, M, fl.N, Ml).factor;
      if (factor == 0 || factor >= kFactorCap) continue;
      EXPECT_TRUE(NormalSectionHolds(in, planes, plane, f.N, M, fl.N, Ml, factor * (1 + 1e-6)))
          << k.b << "x" << k.h << " plane " << plane;
      EXPECT_FALSE(NormalSectionHolds(in, planes, plane, f.N, M, fl.N, Ml, factor * (1 - 1e-6)))
          << k.b << "x" << k.h << " plane " << plane;
    }
    if (f.M1 != 0 && f.M2 != 0) {
      const double factor = ObliqueSectionFactor(in, planes, in.bars, in.barCount, f.N, f.M1,
                                                 f.M2, fl.N, fl.M1, fl.M2).factor;
      ASSERT_GT(factor, 0);
      ASSERT_LT(factor, kFactorCap);
      for (double side : {1 + 1e-6, 1 - 1e-6})
        EXPECT_EQ(ObliqueSectionHolds(in, planes, in.bars, in.barCount, f.N, f.M1, f.M2, fl.N,
                                      fl.M1, fl.M2, factor * side),
                  side > 1)
            << k.b << "x" << k.h << " oblique";
    }
  }
}

}  // namespace
