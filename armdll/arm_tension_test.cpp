// Eccentric tension with the force between the bars of the two faces (SNiP 2.03.01-84*
// 3.27a, SP 52-101-2003 6.2.20a): no concrete counted, N e <= Rs A's (h0 - a') and
// N e' <= Rs As (h0 - a'). No published worked example of this case was found: the
// expected limits are the clause worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

struct Code {
  const char* name;
  int16_t flag;
  const char* steel;
  double Rs;  // MPa: SP table 5.8 A400; SNiP table 22* A-III, 10 ... 40 mm
};
const Code kCodes[] = {{"SP 52-101", 0, "A400", 355.0}, {"SNiP", 1, "A3", 365.0}};

struct Bars {
  const char* name;
  float bottom, top;  // cm2
};
const Bars kBars[] = {{"symmetric", 4.02f, 4.02f}, {"unsymmetric", 12.56f, 4.02f}};

// The clause by hand: the force N at y = yc - e0 (a positive M stretches the bottom),
// e to the bottom bars, e' to the top ones, z = h0 - a' between them.
double ClauseFactor(double Rs, double bottom, double top, double yc, double yBottom,
                    double yTop, double N, double e0) {
  const double y = yc - e0, z = yTop - yBottom;
  const double e = y - yBottom, ePrime = yTop - y;
  double Nu = 1e300;
  if (e > 0) Nu = std::min(Nu, Rs * top * z / e);
  if (ePrime > 0) Nu = std::min(Nu, Rs * bottom * z / ePrime);
  return N / Nu;
}

ArmCall Tension(const Code& code, const Bars& bars, double N, double M) {
  ArmCall c;
  c.arm.codeFlag = code.flag;
  std::strcpy(c.chars.longSteelCode, code.steel);
  c.Rect(30, 50, 4, 4);
  c.Areas(bars.bottom, bars.top);
  c.AddGroup(N, M, 0);
  return c;
}

double FactorOf(ArmCall c, int k = kCheckNormal1) {
  c.Run();
  EXPECT_EQ(c.error, 0);
  return +c.arm.CheckFactors[k];
}

TEST(TensionBetweenFaces, RectangleOverTheEccentricityToEitherFace) {
  // 30 x 50, a = a' = 4 cm: the bars at 4 and 46 cm, the centroid at 25, faces 21 cm off.
  const double N = 20000;  // N, 200 kN
  const double e0s[] = {0, 2, 5, 10, 15, 19, 20.9, 21};
  for (const Code& code : kCodes)
    for (const Bars& bars : kBars)
      for (double sign : {1.0, -1.0})
        for (double e0 : e0s) {
          SCOPED_TRACE(testing::Message() << code.name << ", " << bars.name << ", e0 "
                                          << sign * e0);
          const double expected =
              ClauseFactor(code.Rs, bars.bottom, bars.top, 25, 4, 46, N / 100, sign * e0);
          EXPECT_NEAR(FactorOf(Tension(code, bars, N, N * sign * e0 / 100)), expected,
                      1e-5 * expected);
        }
}

TEST(TensionBetweenFaces, TeeAndIFormsInTheirPlane) {
  // The concrete takes no part: the flanges leave the limit as the bars give it. The
  // centroid of the concrete moves, and the force's eccentricity is taken from it.
  const Code& code = kCodes[0];
  const Bars& bars = kBars[1];
  const double N = 30000;
  for (int type : {1, 2, 3}) {
    ArmCall c = Tension(code, bars, N, 0);
    c.Tee(static_cast<float>(type), 20, 50, 60, 10, 4, 4);
    if (type == 3) {
      c.arm.bf2 = 40;
      c.arm.hf2 = 8;
    }
    c.Areas(bars.bottom, bars.top);
    c.Run();
    ASSERT_EQ(c.error, 0);
    // The centroid of the concrete by hand.
    double area = 0, moment = 0;
    auto add = [&](double w, double y0, double y1) {
      area += w * (y1 - y0);
      moment += w * (y1 - y0) * 0.5 * (y0 + y1);
    };
    if (type == 1) add(60, 0, 10), add(20, 10, 50);
    if (type == 2) add(20, 0, 40), add(60, 40, 50);
    if (type == 3) add(60, 0, 10), add(20, 10, 42), add(40, 42, 50);
    const double yc = moment / area;
    for (double e0 : {-15.0, -5.0, 0.0, 5.0, 15.0}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", e0 " << e0);
      ArmCall at = c;
      at.forces.clear();
      at.flags.clear();
      at.AddGroup(N, N * e0 / 100, 0);
      const double expected =
          ClauseFactor(code.Rs, bars.bottom, bars.top, yc, 4, 46, N / 100, e0);
      EXPECT_NEAR(FactorOf(at), expected, 1e-5 * expected);
    }
  }
}

TEST(TensionBetweenFaces, PlaneTwoOfARectangleWithRowsOfSix) {
  // Mz alone on a 50 x 30 rectangle: in plane 2 the faces are the sides, each with a
  // corner bar of the bottom and of the top face (side bars none), side 1 at axisSide1
  // from the left edge, side 2 at axisSide2 from the right one. With four bars of 2.01 cm2
  // a side holds 4.02 cm2; the centroid of the concrete lies at x = 25.
  struct Sides {
    float axis1, axis2;
    double x1, x2;  // cm, the bars of side 1 and side 2
  };
  const Sides sides[] = {{4, 4, 4, 46}, {4, 8, 4, 42}};
  for (const Code& code : kCodes)
    for (const Sides& k : sides) {
      ArmCall c;
      c.arm.codeFlag = code.flag;
      std::strcpy(c.chars.longSteelCode, code.steel);
      c.Rect(50, 30, 4, 4);
      c.chars.axisSide1 = k.axis1;
      c.chars.axisSide2 = k.axis2;
      c.Areas(4.02f, 4.02f);
      const double N = 20000;
      for (double e0 : {-16.0, -7.0, 3.0, 14.0, 21.0}) {
        SCOPED_TRACE(testing::Message() << code.name << ", side 2 at " << k.axis2 << ", e0 "
                                        << e0);
        ArmCall at = c;
        at.AddSpatialGroup({N, 0, 0, 0, N * e0 / 100, 0});
        // A positive Mz stretches side 1 and compresses side 2.
        const double expected =
            ClauseFactor(code.Rs, 4.02, 4.02, 25, k.x1, k.x2, N / 100, e0);
        EXPECT_NEAR(FactorOf(at, kCheckNormal2), expected, 1e-5 * expected);
      }
    }
}

TEST(TensionBetweenFaces, SideBarsCarryWhatTheStaticsAsks) {
  // Side bars between the faces work at Rs too; at e0 = 0 of symmetric bars every bar
  // yields (central tension, SNiP 3.26, SP 6.2.19), towards a face those farthest on the
  // other side are let go: at the bottom face's resultant only the bars at its level and
  // those whose moment about it the top bars balance count.
  const Code& code = kCodes[0];
  ArmCall c = Tension(code, kBars[0], 0, 0);
  c.forces.clear();
  c.flags.clear();
  c.withBars = true;
  c.bars.useSide = 1;
  c.bars.nBottom = c.bars.nTop = 2;
  c.bars.nSide1 = 1;  // one bar a side at mid-height, 25 cm
  c.bars.dSide1 = 12;
  const double side = 2 * 3.14159265358979323846 * 1.2 * 1.2 / 4;  // cm2, both sides
  const double N = 20000;
  ArmCall centre = c;
  centre.AddGroup(N, 0, 0);
  const double all = code.Rs * (4.02 + 4.02 + side);
  EXPECT_NEAR(FactorOf(centre), N / 100 / all, 1e-6);
  // The force at the bottom bars (e0 21 cm): the top bars (42 cm above) and the side bars
  // (21 cm above) can only pull upwards, so the bars alone give the bottom bars' Rs As.
  // A compressed zone at the top does better, as beyond the bottom bars: the side bars at
  // Rs balanced about the force's line by a block of depth x, Rb b x (46 - x/2) =
  // Rs A_side 21, the top bars left out (x below 2a' = 8 cm), N = Rs (As + A_side) - Rb b x;
  // the two meet there, so the resistance runs on across the line.
  ArmCall atFace = c;
  atFace.AddGroup(N, N * 0.21, 0);
  const double Rbb = 14.5 * 30;
  const double x = 46 - std::sqrt(46 * 46 - 2 * code.Rs * side * 21 / Rbb);
  ASSERT_LT(x, 8.0);
  const double zone = code.Rs * (4.02 + side) - Rbb * x;
  ASSERT_GT(zone, code.Rs * 4.02);
  EXPECT_NEAR(FactorOf(atFace), N / 100 / zone, 1e-6);
  ArmCall beyond = c;
  beyond.AddGroup(N, N * 0.21001, 0);  // 0.01 mm beyond
  EXPECT_NEAR(FactorOf(beyond), N / 100 / zone, 1e-4 * N / 100 / zone);
  // Halfway (e0 10.5 cm, the force at 14.5): the top bars' moment about the force's line is
  // 4.02 * 31.5, the side bars' side * 10.5 and the bottom bars' 4.02 * 10.5 against them;
  // the top bars are let go first, in part.
  ArmCall half = c;
  half.AddGroup(N, N * 0.105, 0);
  const double topForce = (4.02 * 10.5 - side * 10.5) / 31.5;  // cm2 at Rs
  ASSERT_GT(topForce, 0);
  EXPECT_NEAR(FactorOf(half), N / 100 / (code.Rs * (4.02 + side + topForce)), 1e-6);
}

TEST(TensionBetweenFaces, TheChoiceOfBarsMeetsTheClause) {
  // Task 0 chooses the least bars for which the clause holds: the factor of the chosen
  // bars is 1 where strength governs.
  for (const Code& code : kCodes) {
    SCOPED_TRACE(code.name);
    ArmCall c = Tension(code, kBars[0], 300000, 300000 * 0.08);
    c.arm.task = 0;
    c.Run();
    ASSERT_EQ(c.error, 0);
    ASSERT_EQ(c.arm.status, 0);
    const double bottom = c.arm.row1[0], top = c.arm.row1[1];
    // N e' = Rs As z and N e = Rs A's z at e0 8 cm: e = 13, e' = 29, z = 42.
    EXPECT_NEAR(bottom, 3000 * 29 / (code.Rs * 42), 2e-3 * bottom);
    EXPECT_NEAR(top, 3000 * 13 / (code.Rs * 42), 2e-3 * top);
  }
}

}  // namespace
