// Detailing rules: each factor against the rule's limit worked by hand from its clause.
#include <gtest/gtest.h>

#include <cmath>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

struct DetailCase {
  const char* name;
  int code;
  double N, M;                 // N, N*m
  float bottom, top;           // cm2
  float stirrups, spacing;     // cm2, cm
  float l0;                    // m, both planes
  int k;
  double expected;
};

TEST(Detailing, FactorsAgainstTheRules) {
  // Rectangle 30 x 60, a = a' = 4 cm (h0 56 cm), bars of 20 mm, stirrups of 8 mm.
  const double bh0 = 30 * 56;
  const double i = 60 / std::sqrt(12.0);
  const DetailCase cases[] = {
      // Least ratio of the stretched face: 0.05 % (SNiP 5.16), 0.1 % (SP 8.3) of b h0.
      {"tension SNiP", 1, 0, 50e3, 0.42f, 2, 0, 0, 0, kCheckMinTension, 0.0005 * bh0 / 0.42},
      {"tension SP", 0, 0, -50e3, 2, 0.84f, 0, 0, 0, kCheckMinTension, 0.001 * bh0 / 0.84},
      {"no stretched bars", 0, 0, 50e3, 0, 2, 0, 0, 0, kCheckMinTension, 1e6},
      // Compressed member, l0 6 m in both planes: the greater slenderness, that across the
      // width, lambda = 600 / (30 / sqrt 12) = 69.3: SNiP 0.2 %, SP 0.1 % + 0.15 % of the
      // way from 17 to 87.
      {"compressed SNiP", 1, -500e3, 0, 1, 2, 0, 0, 6, kCheckMinCompressed, 0.002 * bh0 / 1},
      {"compressed SP", 0, -500e3, 0, 2, 1, 0, 0, 6, kCheckMinCompressed,
       (0.1 + 0.15 * (600 / (30 / std::sqrt(12.0)) - 17) / 70) * 0.01 * bh0 / 1},
      // Total ratio against maxPercent (10 %).
      {"total", 0, 0, 50e3, 90, 90, 0, 0, 0, kCheckMaxPercent, 180 / (0.1 * 1800)},
      // l0 / i <= 200: l0 30 m.
      {"slenderness", 1, -100e3, 0, 5, 5, 0, 0, 30, kCheckSlender1, 3000 / i / 200},
      {"slender out of plane", 1, -100e3, 0, 5, 5, 0, 0, 30, kCheckSlender2,
       3000 / (30 / std::sqrt(12.0)) / 200},
      {"not compressed", 1, 0, 50e3, 5, 5, 0, 0, 30, kCheckSlender1, 0},
      // Beam stirrups: near a support SNiP h/3 = 20 cm (h 60 > 45), SP 0.5 h0 = 28 cm; in the
      // span SNiP 3/4 h = 45 cm, SP 0.75 h0 = 42 cm.
      {"support SNiP", 1, 0, 50e3, 5, 5, 1, 25, 0, kCheckStirrupSupport, 25.0 / 20},
      {"support SP", 0, 0, 50e3, 5, 5, 1, 14, 0, kCheckStirrupSupport, 14.0 / 28},
      {"span SNiP", 1, 0, 50e3, 5, 5, 1, 25, 0, kCheckStirrupSpan, 25.0 / 45},
      {"span SP", 0, 0, 50e3, 5, 5, 1, 21, 0, kCheckStirrupSpan, 21.0 / 42},
      // Ties of a compressed member: 15 d = 30 cm.
      {"ties", 1, -500e3, 0, 5, 5, 1, 36, 0, kCheckStirrupColumn, 36.0 / 30},
      {"ties not of a beam", 1, -500e3, 0, 5, 5, 1, 36, 0, kCheckStirrupSupport, 0},
      // Transverse diameter: welded to 20 mm at least 5 mm; ties of a column 0.25 d = 5 mm.
      {"welding", 0, 0, 50e3, 5, 5, 1, 15, 0, kCheckStirrupWelding, 5.0 / 8},
      // Longitudinal bars of a compressed member at least 12 mm.
      {"bar diameter", 1, -500e3, 0, 5, 5, 0, 0, 0, kCheckBarDiameter, 12.0 / 20},
      {"bar diameter of a beam", 1, 0, 50e3, 5, 5, 0, 0, 0, kCheckBarDiameter, 0},
  };
  for (const DetailCase& d : cases) {
    SCOPED_TRACE(d.name);
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(d.code);
    c.Rect(30, 60, 4, 4);
    c.Areas(d.bottom, d.top);
    c.present.areas[4] = d.stirrups;
    c.present.areas[5] = d.spacing;
    c.chars.effLength1 = d.l0;
    c.chars.effLength2 = d.l0;
    c.arm.elementLength = d.l0;
    c.AddGroup(d.N, d.M, 0);
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_NEAR(+c.arm.CheckFactors[d.k], d.expected, 1e-5 * std::max(1.0, d.expected));
  }
}

TEST(Detailing, CoversAndSpacingOfFaceBars) {
  // Rectangle 30 x 60, a = a' = 4 cm: the face bars lie from 4 to 26 cm across the width.
  // Each bar's diameter is that of its area.
  const double pi = 3.14159265358979323846;
  struct Case {
    int code;
    int nBottom;      // 0: two bars, no bar record
    double N;
    double cover, clearBottom, greatest;
  };
  const double d2 = 2.0;                               // two bars of 3.1416 cm2
  const double d6 = std::sqrt(4 * (2 * pi / 6) / pi);  // six bars sharing 6.2832 cm2
  const Case cases[] = {
      // Beam: cover 4 - d/2 against max(2 cm, d), the top bars of 20 mm governing; clear
      // 22 - d against max(2.5 cm, d); axes 22 cm against min(1.5 h, 40 cm).
      {0, 0, 0, 2.0 / (4 - d2 / 2), 2.5 / (22 - d2), 22.0 / 40},
      {0, 6, 0, 2.0 / (4 - d2 / 2), 2.5 / (4.4 - d6), 22.0 / 40},
      // Compressed member: vertical bars at least 50 mm clear; axes within 40 cm.
      {1, 6, -500e3, 2.0 / (4 - d2 / 2), 5.0 / (4.4 - d6), 22.0 / 40},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "bars " << k.nBottom << " N " << k.N);
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(k.code);
    c.Rect(30, 60, 4, 4);
    c.Areas(static_cast<float>(2 * pi), static_cast<float>(2 * pi));
    if (k.nBottom > 0) {
      c.withBars = true;
      c.bars.nBottom = k.nBottom;
      c.bars.dBottom = 12;
      c.bars.nTop = 2;
      c.bars.dTop = 20;
    }
    c.AddGroup(k.N, k.N < 0 ? 0 : 50e3, 0);
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_NEAR(+c.arm.CheckFactors[kCheckCover], k.cover, 1e-5);
    EXPECT_NEAR(+c.arm.CheckFactors[kCheckClearBottom], k.clearBottom, 1e-5);
    EXPECT_NEAR(+c.arm.CheckFactors[kCheckMaxSpacing], k.greatest, 1e-5);
  }
}

TEST(Detailing, SideBarsOfHighBeams) {
  // Beam 30 x 80, a = a' = 4 cm: without side bars the sides are bare over 72 cm against
  // 40 cm; one bar a side at mid-height halves it (36 / 40), its area 1.13 cm2 above
  // 0.1 % of 36 cm by 15 cm.
  auto factor = [](float h, double N, int side) {
    ArmCall c;
    c.Rect(30, h, 4, 4);
    c.Areas(10, 10);
    if (side > 0) {
      c.withBars = true;
      c.bars.nBottom = 2;
      c.bars.nTop = 2;
      c.bars.useSide = 1;
      c.bars.nSide1 = side;
      c.bars.dSide1 = 12;
      c.present.areas[2] = c.present.areas[3] = 1.131f;
    }
    c.AddGroup(N, N < 0 ? 0 : 100e3, 0);
    c.Run();
    EXPECT_EQ(c.error, 0);
    return +c.arm.CheckFactors[kCheckSideBars];
  };
  EXPECT_NEAR(factor(80, 0, 0), 72.0 / 40, 1e-6);
  EXPECT_NEAR(factor(80, 0, 1), 36.0 / 40, 1e-6);
  EXPECT_EQ(factor(60, 0, 0), 0.0);        // not higher than 70 cm
  EXPECT_EQ(factor(80, -500e3, 0), 0.0);   // a compressed member: not a beam
}

TEST(Detailing, TieAndStirrupSpacingOfColumns) {
  // SNiP 5.22, SP 8.3: the ties of a compressed member at most 15 d of the least compressed
  // longitudinal bar and 50 cm; every bar of a compressed member counts, the side bars too.
  // SNiP 5.27 / SP 8.3.11 space the stirrups of a member that carry its shear: near a
  // support SNiP h/3 = 20 cm (h 60 > 45), SP 0.5 h0 = 28 cm. A member in tension without
  // shear (a column in tension, Q = 0) is held by neither rule.
  struct Case {
    const char* name;
    int code;
    int section;      // 0 rectangle 30 x 60; 2 T-form, web 30, flange 90 x 15 at the top
    float faceD;      // mm, the bars of the faces
    float sideD;      // mm, one side bar a side at mid-height; 0 none
    double N, Q;      // N
    float spacing;    // cm
    int k;
    double expected;
  };
  const Case cases[] = {
      // The side bars of 20 mm govern, 15 d = 30 cm, against 37.5 of the face bars.
      {"T-form ties SNiP", 1, 2, 25, 20, -500e3, 0, 35, kCheckStirrupColumn, 35.0 / 30},
      {"T-form ties SP", 0, 2, 25, 20, -500e3, 0, 35, kCheckStirrupColumn, 35.0 / 30},
      {"ties, the face bars least", 1, 0, 16, 20, -500e3, 0, 30, kCheckStirrupColumn,
       30.0 / 24},
      // Longitudinal bars of a compressed member at least 12 mm: side bars of 10 mm.
      {"side bars below 12 mm", 1, 0, 20, 10, -500e3, 0, 0, kCheckBarDiameter, 12.0 / 10},
      // In tension without shear: no stirrup rule at all.
      {"tension, no shear, support", 1, 0, 20, 0, 300e3, 0, 30, kCheckStirrupSupport, 0},
      {"tension, no shear, span", 1, 0, 20, 0, 300e3, 0, 30, kCheckStirrupSpan, 0},
      {"tension, no shear, ties", 1, 0, 20, 0, 300e3, 0, 30, kCheckStirrupColumn, 0},
      // In tension with shear the stirrups carry it: the rule of stirrups near a support.
      {"tension with shear SNiP", 1, 0, 20, 0, 300e3, 50e3, 30, kCheckStirrupSupport,
       30.0 / 20},
      {"tension with shear SP", 0, 0, 20, 0, 300e3, 50e3, 30, kCheckStirrupSupport, 30.0 / 28},
      {"tension with shear, no ties", 1, 0, 20, 0, 300e3, 50e3, 30, kCheckStirrupColumn, 0},
  };
  for (const Case& d : cases) {
    SCOPED_TRACE(d.name);
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(d.code);
    if (d.section == 2)
      c.Tee(2, 30, 60, 90, 15, 4, 4);
    else
      c.Rect(30, 60, 4, 4);
    c.Areas(10, 10);
    c.cracks.barDiamBottom = c.cracks.barDiamTop = d.faceD;
    c.withBars = true;
    c.bars.nBottom = c.bars.nTop = 2;
    c.bars.dBottom = c.bars.dTop = d.faceD;
    if (d.sideD > 0) {
      c.bars.useSide = 1;
      c.bars.nSide1 = 1;
      c.bars.dSide1 = d.sideD;
    }
    c.present.areas[4] = 1;
    c.present.areas[5] = d.spacing;
    c.AddGroup(d.N, 0, d.Q);
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_NEAR(+c.arm.CheckFactors[d.k], d.expected, 1e-5 * std::max(1.0, d.expected));
  }
}

TEST(Detailing, ForcesDoNotScaleTheRules) {
  // A rule's factor is the same under twice the forces.
  auto factor = [](double scale) {
    ArmCall c;
    c.Rect(30, 60, 4, 4);
    c.Areas(0.5f, 2);
    c.AddGroup(0, 50e3 * scale, 0);
    c.Run();
    return +c.arm.CheckFactors[kCheckMinTension];
  };
  EXPECT_GT(factor(1), 1.0);
  EXPECT_EQ(factor(1), factor(2));
}

}  // namespace
