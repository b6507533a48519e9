// Task 0: the least longitudinal areas, against the design manuals' worked examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "armdll/arm_checks.h"
#include "armdll/arm_input.h"
#include "armdll/arm_test_support.h"

namespace {

double Strength(const ArmPar& a) {
  double worst = 0;
  for (int k = kCheckNormal1; k <= kCheckCritical2; ++k) worst = std::max(worst, +a.CheckFactors[k]);
  return worst;
}

ArmCall Selection(float b, float h, float a, float a2) {
  ArmCall c;
  c.arm.task = 0;
  c.Rect(b, h, a, a2);
  return c;
}

TEST(Selection, SpManualExample1RectangleInBending) {
  // Пособие к СП 52-101-2003, пример 1: b = 300, h = 600, a = 40 mm, M = 200 kN*m,
  // B25, A400; answer As = 1097 mm2 (alpha_m rounded to 0.147).
  ArmCall c = Selection(30, 60, 4, 4);
  c.AddGroup(0, 200e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0], 10.97, 0.011 * 10.97);
  EXPECT_EQ(+c.arm.row1[1], 0.0f);  // no tension at the top, no compressed bars needed
  EXPECT_LE(+c.arm.CheckFactors[kCheckNormal1], 1.0 + 1e-6);
}

TEST(Selection, SnipManualExample1RectangleInBending) {
  // Пособие к СНиП 2.03.01-84, пример 1: b = 300, h = 600, a = 40 mm, M = 200 kN*m,
  // B15 with gamma_b2 = 0.9 (Rb = 7.7 MPa), A-III (Rs = 365 MPa); answer As = 1173 mm2.
  ArmCall c = Selection(30, 60, 4, 4);
  c.arm.codeFlag = 1;
  c.chars.concreteClassValue = 15;
  c.chars.concreteFactors[1] = 0.9f;
  std::strcpy(c.chars.longSteelCode, "A3");
  c.AddGroup(0, 200e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0], 11.73, 0.01 * 11.73);
}

TEST(Selection, PublishedTeeExampleZoneInTheFlange) {
  // A ribbed floor panel of a published course design (ukrbukva.net, "Проектирование
  // 4-х этажного промышленного здания из сборных железобетонных конструкций"), worked by
  // SP 52-101-2003: b'f = 1660, h'f = 50, h0 = 415 mm, B15 with gamma_b1 = 0.9
  // (Rb = 7.65 MPa), A400, M = 158.3 kN*m; Mf = 247.6 kN*m > M, so the zone lies in the
  // flange; answer As = 1110 mm2 with alpha_m rounded to 0.072 (1117 mm2 unrounded).
  ArmCall c = Selection(20, 45, 3.5f, 3);
  c.Tee(2, 20, 45, 166, 5, 3.5f, 3);
  c.chars.concreteClassValue = 15;
  c.chars.concreteFactors[1] = 0.9f;
  c.AddGroup(0, 158.3e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0], 11.10, 0.01 * 11.10);
  EXPECT_LE(+c.arm.CheckFactors[kCheckNormal1], 1.0 + 1e-6);
}

TEST(Selection, PublishedSnipRectangleExample) {
  // A secondary beam of a published course design (ukrbukva.net, "Расчет параметров
  // железобетонных конструкций"), worked by SNiP 2.03.01-84*: b = 300 mm, h0 = 436.1 mm,
  // B25 with gamma_b2 = 0.9, A-III, M = 215.99 kN*m; alpha_0 = 0.29, eta = 0.824 from the
  // table, answer As = 16.47 cm2.
  ArmCall c = Selection(30, 50, 6.39f, 3);
  c.arm.codeFlag = 1;
  c.chars.concreteFactors[1] = 0.9f;
  std::strcpy(c.chars.longSteelCode, "A3");
  c.AddGroup(0, 215.99e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0], 16.47, 0.01 * 16.47);
  EXPECT_EQ(+c.arm.row1[1], 0.0f);
}

TEST(Selection, CompressedBarsWhenTheZoneWouldPassXiR) {
  // The conditions of the SP manual's example with compressed bars: b = 300, h = 800,
  // a = 70, a' = 30 mm, M = 780 kN*m, B15, A400. With xi = xi_R the manual's formulas give
  // A's = 1007 and As = 3790 mm2; the least total lies a hair inside xi_R, so the total
  // agrees closely and the split within a few per cent.
  ArmCall c = Selection(30, 80, 7, 3);
  c.chars.concreteClassValue = 15;
  c.AddGroup(0, 780e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0] + +c.arm.row1[1], 37.90 + 10.07, 0.005 * 48);
  EXPECT_NEAR(+c.arm.row1[1], 10.07, 0.04 * 10.07);
}

TEST(Selection, BothSignsOfMomentNeedBothFaces) {
  ArmCall c = Selection(30, 60, 4, 4);
  c.AddGroup(0, 150e3, 0);
  c.AddGroup(0, -80e3, 0);
  c.Run();
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_GT(+c.arm.row1[0], +c.arm.row1[1]);
  EXPECT_GT(+c.arm.row1[1], 0.0f);
  EXPECT_GE(+c.arm.row1[5], +c.arm.row1[0] * 0.999f);  // symmetric: the larger need per face
}

TEST(Selection, ResultChecksAndIsLeast) {
  // Sections and loads; the areas found, checked as present bars, give a factor of 1 at
  // most, and 2 % less area at the governing face exceeds 1.
  struct Case {
    float code, b, h, bf, hf;
    double N, M;
  } cases[] = {
      {0, 30, 60, 0, 0, 0, 250e3},
      {0, 40, 40, 0, 0, -1.8e6, 120e3},
      {0, 40, 50, 0, 0, 3e5, 80e3},
      {2, 20, 60, 60, 8, 0, 300e3},
      {1, 20, 60, 60, 8, 0, -300e3},
      {3, 20, 70, 50, 10, -5e5, 350e3},
  };
  for (const Case& k : cases) {
    ArmCall s = Selection(k.b, k.h, 4, 4);
    s.Tee(k.code, k.b, k.h, k.bf, k.hf, 4, 4);
    if (k.code == 3) {
      s.arm.bf2 = k.bf;
      s.arm.hf2 = k.hf;
    }
    s.AddGroup(k.N, k.M, 0);
    s.Run();
    ASSERT_EQ(s.error, 0);
    ASSERT_EQ(s.arm.status, 0) << k.M;
    ArmCall check = s;
    check.arm.task = 2;
    check.Areas(+s.arm.row1[0], +s.arm.row1[1]);
    check.Run();
    EXPECT_LE(Strength(check.arm), 1.0 + 1e-4) << k.M;
    const bool bottomGoverns = +s.arm.row1[0] >= +s.arm.row1[1];
    check.Areas(+s.arm.row1[0] * (bottomGoverns ? 0.98f : 1.0f),
                +s.arm.row1[1] * (bottomGoverns ? 1.0f : 0.98f));
    check.Run();
    EXPECT_GT(Strength(check.arm), 1.0) << k.M;
  }
}

TEST(Selection, SectionTooSmallReportsNoResult) {
  ArmCall c = Selection(20, 30, 3, 3);
  c.AddGroup(0, 900e3, 0);
  c.arm.status = 0;
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_EQ(c.arm.status, -1);
  EXPECT_EQ(c.arm.failDetail, 1);
}

TEST(Selection, ShearNoStirrupsCarryReportsNoResult) {
  // 20 x 40, B25: the strip between inclined cracks takes 0.3 Rb b h0 = 313 kN (SP), so
  // 600 kN needs a larger section, not more stirrups. 150 kN is carried by stirrups.
  struct Case {
    double Q;
    int status, detail;
  } cases[] = {{600e3, -1, 4}, {150e3, 0, 0}};
  for (const Case& k : cases) {
    ArmCall c = Selection(20, 40, 4, 4);
    c.AddGroup(0, 50e3, k.Q);
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_EQ(c.arm.status, k.status) << k.Q;
    EXPECT_EQ(c.arm.failDetail, k.detail) << k.Q;
    EXPECT_GT(+c.arm.swArea1, 0.0f) << k.Q;  // the choice is still shown with its factors
    EXPECT_EQ(+c.arm.CheckFactors[kCheckStrip1] > 1, k.status != 0) << k.Q;
  }
}

TEST(Selection, SlenderColumnBelowItsCriticalForce) {
  ArmCall c = Selection(30, 30, 4, 4);
  c.chars.effLength1 = 9;
  c.arm.elementLength = 9;
  c.AddGroup(-3e6, 1e4, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_EQ(c.arm.status, -1);
  EXPECT_EQ(c.arm.failDetail, 2);
}

TEST(Selection, MinimumReinforcementWithoutLoads) {
  ArmCall c = Selection(30, 60, 4, 4);
  c.AddGroup(0, 1e3, 0);  // a tiny moment: the minimum of 0.1 % of b h0 governs
  c.Run();
  ASSERT_EQ(c.arm.status, 0);
  EXPECT_NEAR(+c.arm.row1[0], 0.001 * 30 * 56, 1e-4);
}

TEST(Selection, RingTotalAreaOnItsCircle) {
  ArmCall s;
  s.arm.task = 0;
  s.arm.sectionCode = 6;
  s.arm.b = 50;
  s.arm.h = 30;
  s.chars.axisBottom = 4;
  s.AddGroup(-1.2e6, 150e3, 0);
  s.Run();
  ASSERT_EQ(s.error, 0);
  ASSERT_EQ(s.arm.status, 0);
  EXPECT_EQ(+s.arm.row1[0], 0.0f);  // the program then takes element 5 for the bars
  const float total = +s.arm.row1[5];
  EXPECT_GT(total, 0.0f);
  ArmCall check = s;
  check.arm.task = 2;
  check.Areas(total, 0);
  check.Run();
  EXPECT_LE(Strength(check.arm), 1.0 + 1e-4);
  check.Areas(total * 0.98f, 0);
  check.Run();
  EXPECT_GT(Strength(check.arm), 1.0);
}

TEST(Selection, SpatialColumnTakesSideBarsWhenTheyPay) {
  // 40 x 40, rows (N, T, My, Qz, Mz, Qy) with a large Mz: bars at the sides carry it more
  // cheaply than the corners of the faces; the result, given back as bars, holds.
  ArmCall s;
  s.arm.task = 0;
  s.Rect(40, 40, 4, 4);
  s.AddSpatialGroup({-6e5, 0, 4e4, 0, 2.4e5, 0});
  s.Run();
  ASSERT_EQ(s.error, 0);
  ASSERT_EQ(s.arm.status, 0);
  const float side = +s.arm.row1[2];
  EXPECT_GT(side, 0.0f);
  EXPECT_EQ(side, +s.arm.row1[3]);
  // Given back as present bars: two bars a face, two bars a side of the same area.
  ArmCall check = s;
  check.arm.task = 2;
  check.Areas(s.arm.row1[0], s.arm.row1[1]);
  check.withBars = true;
  check.bars.nBottom = check.bars.nTop = 2;
  check.bars.useSide = 1;
  check.bars.nSide1 = 2;
  check.bars.dSide1 = std::sqrt(side / 2 / 0.25 / 0.01 / 3.14159265358979323846);
  check.Run();
  ASSERT_EQ(check.error, 0);
  EXPECT_LE(std::max(Strength(check.arm), +check.arm.CheckFactors[kCheckNormalBiaxial]),
            1.0 + 1e-3);
}

TEST(Selection, SpatialRectangleMeetsTheCrackWidthsOfBothPlanes) {
  // 60 wide, 30 high, bent mostly about its height (Mz): the side faces crack. The chosen
  // areas, given back as bars, keep the widths of plane 2 as well as those of plane 1.
  ArmCall s;
  s.arm.task = 0;
  s.Rect(60, 30, 4, 4);
  s.cracks.crackMode = 3;
  s.cracks.crackWidth1 = 0.15f;
  s.cracks.crackWidth2 = 0.1f;
  const double rows[4] = {1.0, 0.8, 1.0 / 1.1, 0.8 / 1.1};
  s.AddSpatialGroup({0, 0, 2e4, 0, 2.5e5, 0}, rows);
  s.Run();
  ASSERT_EQ(s.error, 0);
  ASSERT_EQ(s.arm.status, 0);
  ArmCall check = s;
  check.arm.task = 2;
  check.Areas(s.arm.row1[0], s.arm.row1[1]);
  const float side = +s.arm.row1[2];
  if (side > 0) {
    check.withBars = true;
    check.bars.nBottom = check.bars.nTop = 2;
    check.bars.useSide = 1;
    check.bars.nSide1 = 2;
    check.bars.dSide1 = std::sqrt(side / 2 / 0.25 / 0.01 / 3.14159265358979323846);
  }
  check.Run();
  ASSERT_EQ(check.error, 0);
  for (int k : {kCheckCrackShort1, kCheckCrackLong1, kCheckCrackShort2, kCheckCrackLong2})
    EXPECT_LE(+check.arm.CheckFactors[k], 1.0 + 1e-3) << "check " << k;
  EXPECT_GT(std::max(+check.arm.CheckFactors[kCheckCrackShort2],
                     +check.arm.CheckFactors[kCheckCrackLong2]),
            0.0);
}

ArmCall CrackSelection(float width1, float width2) {
  ArmCall c = Selection(30, 60, 4, 4);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = width1;
  c.cracks.crackWidth2 = width2;
  c.AddGroup(0, 200e3, 0, 0.8);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c;
}

TEST(Selection, CrackWidthsCanAskForMoreThanStrength) {
  // Tight widths: the first row holds them, the second is the choice by strength alone.
  const ArmCall tight = CrackSelection(0.15f, 0.1f);
  ASSERT_EQ(tight.arm.status, 0);
  EXPECT_EQ(tight.arm.hasRow2, 1);
  EXPECT_GT(+tight.arm.row1[0], +tight.arm.row2[0]);
  EXPECT_NEAR(+tight.arm.row2[0], 10.97, 0.011 * 10.97);  // the SP manual's example 1
  ArmCall check = tight;
  check.arm.task = 2;
  check.Areas(tight.arm.row1[0], tight.arm.row1[1]);
  check.Run();
  const double crack = std::max(+check.arm.CheckFactors[kCheckCrackShort1],
                                +check.arm.CheckFactors[kCheckCrackLong1]);
  EXPECT_LE(crack, 1.0 + 1e-4);
  EXPECT_GT(crack, 0.98);
  EXPECT_LE(Strength(check.arm), 1.0);
  // Generous widths: strength governs and there is no second row.
  const ArmCall generous = CrackSelection(0.4f, 0.3f);
  ASSERT_EQ(generous.arm.status, 0);
  EXPECT_EQ(generous.arm.hasRow2, 0);
}

// Groups alike in their design rows but not in their normative rows or their combination
// flag are no copies of each other: the choice is that of the group the cracks ask most of,
// whichever comes first.
TEST(Selection, GroupsAlikeInDesignRowsOnlyAreEachChecked) {
  auto bottomArea = [](std::initializer_list<std::pair<double, int16_t>> groups) {
    ArmCall c = CrackSelection(0.15f, 0.1f);  // the tight widths: the cracks govern
    c.forces.clear();
    c.flags.clear();
    for (const auto& group : groups) {
      c.AddGroup(0, 200e3, 0, 0.8);
      // The normative rows times `first`, the flag `second`.
      for (int r = 2; r < 4; ++r)
        for (int k = 0; k < 3; ++k) c.forces[c.forces.size() - 12 + 3 * r + k] *= group.first;
      c.flags.back() = group.second;
    }
    c.Run();
    EXPECT_EQ(c.error, 0);
    EXPECT_EQ(c.arm.status, 0);
    return +c.arm.row1[0];
  };
  const double heavy = bottomArea({{1.0, 1}});
  EXPECT_GT(heavy, 1.05 * bottomArea({{0.5, 1}}));
  EXPECT_GT(heavy, 1.05 * bottomArea({{1.0, kSpecialCombination}}));
  EXPECT_NEAR(bottomArea({{0.5, 1}, {1.0, 1}}), heavy, 1e-5 * heavy);
  EXPECT_NEAR(bottomArea({{1.0, kSpecialCombination}, {1.0, 1}}), heavy, 1e-5 * heavy);
}

TEST(Selection, CracksNotAllowedAndOutOfReach) {
  const ArmCall c = CrackSelection(0.0f, 0.0f);
  EXPECT_EQ(c.arm.status, -1);
  EXPECT_EQ(c.arm.failDetail, 3);
}

TEST(Selection, SymmetricBarsOfAnEccentricallyCompressedColumn) {
  // The codes' rectangle with As = A's at alpha_n <= xi_R: As = Rb b h0 (alpha_m1 -
  // alpha_n (1 - alpha_n / 2)) / (Rs (1 - delta)), alpha_m1 = N e / (Rb b h0^2),
  // e = e0 + (h0 - a') / 2, delta = a' / h0. 40 x 50, a = a' = 4, B25, A400, N = 1000 kN,
  // M = 250 kN*m.
  ArmCall c = Selection(40, 50, 4, 4);
  c.AddGroup(-1e6, 250e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  const double Rb = 14.5, Rs = 355, b = 40, h0 = 46, N = 10000, e = 25 + 21;
  const double an = N / (Rb * b * h0), am1 = N * e / (Rb * b * h0 * h0);
  const double As = Rb * b * h0 * (am1 - an * (1 - an / 2)) / (Rs * (1 - 4.0 / 46));
  EXPECT_NEAR(+c.arm.row1[5], As, 1e-3 * As);
}

}  // namespace
