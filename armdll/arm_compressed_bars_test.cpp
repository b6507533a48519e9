// Normal sections with bars at the compressed face, and tension across the line of the
// bars, against the codes' limit forces worked by hand (SNiP 2.03.01-84* 3.15-3.18, 3.20,
// 3.26, 3.27; SP 52-101-2003 6.2.9-6.2.14, 6.2.17, 6.2.19-6.2.23). No published worked
// example with x below 2a' was found; each expected value is the clause worked by hand.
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
  double Rs;  // MPa, Rs = Rsc: SP table 5.8 A400; SNiP table 22* A-III, 10 ... 40 mm
};
const Code kCodes[] = {{"SP 52-101", 0, "A400", 355.0}, {"SNiP", 1, "A3", 365.0}};
constexpr double kRb = 14.5;  // B25, both codes (gamma_b2 = 1)

double FactorOf(ArmCall c, int k = kCheckNormal1) {
  c.Run();
  EXPECT_EQ(c.error, 0);
  return +c.arm.CheckFactors[k];
}

// The clause for bending with As at depth h0 and A's at a' (MPa*cm3 = N*m): x = (Rs As -
// Rsc A's) / (Rb b) with the zone in a width b; where x >= 2a' the block and A's at Rsc,
// otherwise the larger of the moment about A's, Rs As (h0 - a'), and the section without
// A's (its zone then shallower than 2a' too).
double BendingResistance(double Rs, double b, double h0, double a2, double As, double A2s) {
  const double x = (Rs * As - Rs * A2s) / (kRb * b);
  if (x >= 2 * a2) return kRb * b * x * (h0 - 0.5 * x) + Rs * A2s * (h0 - a2);
  const double x0 = Rs * As / (kRb * b);
  return std::max(Rs * As * (h0 - a2), Rs * As * (h0 - 0.5 * x0));
}

TEST(CompressedFaceBars, BendingBelowAndAbove2a) {
  struct Case {
    const char* name;
    int section;  // 0 rectangle, 2 T-form with the flange at the top
    int plane;    // 1: M (plane 1); 2: Mz of rows of six (plane 2)
    double sign;  // of the moment: + compresses the top (plane 1) or side 2 (plane 2)
    float stretched, compressed;  // cm2 at the stretched and the compressed face
  };
  // 30 x 60 (plane 1) and 50 x 30 (plane 2), a = a' = 4; the T-form 20 x 60, flange 60 x 8,
  // a = 5, a' = 4, its zone within the flange.
  const Case cases[] = {
      // Three bars of 20 mm at each face (the beam at its middle support): x = 0, and without
      // A's x = Rs As / (Rb b) = 7.9 cm (SNiP) below 2a' = 8: the section without A's.
      {"3 d20 each face, hogging", 0, 1, -1, 9.42f, 9.42f},
      {"3 d20 each face, sagging", 0, 1, 1, 9.42f, 9.42f},
      // x = 6.5 cm below 2a', without A's 9.8 cm above: Rs As (h0 - a').
      {"x below 2a', without A's above", 0, 1, 1, 12, 4},
      // x = 13 cm above 2a': the block and A's at Rsc.
      {"x above 2a'", 0, 1, 1, 20, 4},
      {"x above 2a', hogging", 0, 1, -1, 20, 4},
      {"T-form, zone in the flange", 2, 1, 1, 10, 4},
      // Plane 2: each side holds a bar of each face; the faces of 6 cm2 give 6 cm2 a side.
      {"plane 2, symmetric", 0, 2, 1, 12, 12},
      {"plane 2, the other sense", 0, 2, -1, 12, 12},
  };
  for (const Code& code : kCodes)
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << code.name << ", " << k.name);
      ArmCall c;
      c.arm.codeFlag = code.flag;
      std::strcpy(c.chars.longSteelCode, code.steel);
      double Mu;
      if (k.plane == 2) {
        c.Rect(50, 30, 4, 4);
        c.chars.axisSide1 = c.chars.axisSide2 = 4;
        c.Areas(k.stretched / 2, k.compressed / 2);
        Mu = BendingResistance(code.Rs, 30, 46, 4, k.stretched / 2, k.compressed / 2);
        c.AddSpatialGroup({0, 0, 0, 0, k.sign * 0.8 * Mu, 0});
        EXPECT_NEAR(FactorOf(c, kCheckNormal2), 0.8, 1e-5);
        continue;
      }
      const float bottom = k.sign > 0 ? k.stretched : k.compressed;
      const float top = k.sign > 0 ? k.compressed : k.stretched;
      if (k.section == 2) {
        c.Tee(2, 20, 60, 60, 8, 5, 4);
        Mu = BendingResistance(code.Rs, 60, 55, 4, k.stretched, k.compressed);
        ASSERT_LT(code.Rs * k.stretched / (kRb * 60), 8.0);  // the zone within the flange
      } else {
        c.Rect(30, 60, 4, 4);
        Mu = BendingResistance(code.Rs, 30, 56, 4, k.stretched, k.compressed);
      }
      c.Areas(bottom, top);
      // A positive M of rows of three stretches the bottom.
      c.AddGroup(0, k.sign * 0.8 * Mu, 0);
      EXPECT_NEAR(FactorOf(c), 0.8, 1e-5);
    }
}

TEST(CompressedFaceBars, TheBeamAtItsMiddleSupport) {
  // Two spans of 6 m, 30 x 60, a = a' = 4, B25, A-III, SNiP, 3 d20 at each face, M = 163.1
  // kN*m at the support: x = 0 < 2a', so Mu = max(Rs As (h0 - a') = 178.8, without A's:
  // x = 365 * 9.42 / (14.5 * 30) = 7.90 cm, Mu = 3438 * (56 - 3.95) = 179.0 kN*m) = 179.0,
  // the factor 0.911 (the compressed bars at a stress between gave 0.895).
  ArmCall c;
  c.arm.codeFlag = 1;
  std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(30, 60, 4, 4);
  c.Areas(9.42f, 9.42f);
  c.AddGroup(0, -163.1e3, 0);
  const double x = 365 * 9.42 / (kRb * 30);
  EXPECT_NEAR(FactorOf(c), 163.1e3 / (365 * 9.42 * (56 - 0.5 * x)), 1e-5);
}

TEST(CompressedFaceBars, TheChoiceOfBarsMeetsTheClause) {
  // Task 0 for M = +-163.1 kN*m (SNiP, 30 x 60, a = a' = 4): each face is stretched once and
  // compressed once. Without A's alpha_m = M / (Rb b h0^2) = 0.11956, xi = 1 - sqrt(1 -
  // 2 alpha_m) = 0.12772, x = 7.15 cm below 2a': As = Rb b x / Rs = 8.524 cm2. A's cannot
  // help below 2a', and the moment about A's, Rs As (h0 - a'), would ask 8.593: each face
  // needs 8.524 cm2.
  ArmCall c;
  c.arm.codeFlag = 1;
  c.arm.task = 0;
  std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(30, 60, 4, 4);
  c.AddGroup(0, 163.1e3, 0);
  c.AddGroup(0, -163.1e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  ASSERT_EQ(c.arm.status, 0);
  const double alpha = 163.1e3 / (kRb * 30 * 56 * 56);
  const double As = kRb * 30 * 56 * (1 - std::sqrt(1 - 2 * alpha)) / 365;
  EXPECT_NEAR(c.arm.row1[0], As, 2e-3 * As);
  EXPECT_NEAR(c.arm.row1[1], As, 2e-3 * As);
}

// The clause of eccentric compression for a rectangle b x h with As at a from the less
// compressed face and A's at a' from the other (SNiP 3.20, SP 6.2.17, xi <= xiR), the force
// at e0 from the centroid towards A's: N e <= Rb b x (h0 - x/2) + Rsc A's (h0 - a'), x =
// (N + Rs As - Rsc A's) / (Rb b), e = e0 + h/2 - a; A's at Rsc whatever x. With N = Rb b x
// - Rs As + Rsc A's the condition at equality is a quadratic in x. Where its x is below 0
// (A's more than the force and As ask) no zone is left and, as the bending clause checks
// x <= 0, the moment about A's holds: N (e0 - h/2 + a') <= Rs As (h0 - a'). Returns the
// limit force (MPa*cm2) and its x (cm).
double CompressionResistance(double Rs, double b, double h, double a, double a2, double As,
                             double A2s, double e0, double* x) {
  const double h0 = h - a, e = e0 + h / 2 - a, Rbb = kRb * b;
  const double c = (Rs * A2s - Rs * As) * e - Rs * A2s * (h0 - a2);
  *x = -(e - h0) + std::sqrt((e - h0) * (e - h0) - 2 * c / Rbb);
  if (*x < 0) return Rs * As * (h0 - a2) / (e0 - h / 2 + a2);
  return Rbb * *x - Rs * As + Rs * A2s;
}

TEST(CompressedFaceBars, EccentricCompressionCountsThemAtRscAtAnyDepth) {
  // 30 x 60, a = a' = 4, B25, no slenderness, the accidental eccentricity (2 cm) below e0;
  // the load at 0.8 of the clause's limit force. By hand (SP, Rs = Rsc = 355 MPa; SNiP,
  // 365 MPa): 3 d20 each face, e0 150 cm: x = 3.29 (3.38) cm, Nu = 142.95 (146.93) kN; the
  // rule of 2a' of bending gave the moment about A's there, Nu = Rs As 52 / 124 = 140.2
  // (144.2) kN. 3 d20 and 2 d16, e0 300: x = 5.89 (6.05), Nu = 64.45 (66.19) kN. e0 100:
  // x = 9.70 (9.95) above 2a', Nu = 230.15 (235.89) kN; symmetric e0 40: x = 20.0 (20.4),
  // Nu = 869.6 (885.9) kN. 2 d16 stretched, 3 d20 compressed, e0 150: the clause's x =
  // -3.17 (-3.27), Nu = Rs As 52 / 124 = 59.85 (61.53) kN.
  struct Case {
    const char* name;
    float stretched, compressed;  // cm2
    double e0;                    // cm
    bool below2a;                 // the clause's x below 2a' = 8 cm
  };
  const Case cases[] = {
      {"symmetric, x below a'", 9.42f, 9.42f, 150, true},
      {"x between a' and 2a'", 9.42f, 4.02f, 300, true},
      {"x above 2a'", 9.42f, 4.02f, 100, false},
      {"symmetric, x above 2a'", 9.42f, 9.42f, 40, false},
      {"more steel compressed, x below 0", 4.02f, 9.42f, 150, true},
  };
  for (const Code& code : kCodes)
    for (const Case& k : cases)
      for (double sign : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message() << code.name << ", " << k.name << ", sign " << sign);
        double x = 0;
        const double Nu =
            CompressionResistance(code.Rs, 30, 60, 4, 4, k.stretched, k.compressed, k.e0, &x);
        ASSERT_EQ(x < 8, k.below2a);
        ASSERT_LT(x, 0.5 * 56);  // xi below xiR of both codes
        ArmCall c;
        c.arm.codeFlag = code.flag;
        std::strcpy(c.chars.longSteelCode, code.steel);
        c.Rect(30, 60, 4, 4);
        // A positive M compresses the top.
        c.Areas(sign > 0 ? k.stretched : k.compressed, sign > 0 ? k.compressed : k.stretched);
        const double N = 0.8 * Nu * 100;  // N
        c.AddGroup(-N, sign * N * k.e0 / 100, 0);
        EXPECT_NEAR(FactorOf(c), 0.8, 1e-5);
      }
}

// A symmetric rectangle 30 x 50, a = a' = 4, under tension N = 200 kN with a moment whose
// force line passes the line of the bottom (or top) bars, e0 = 21 cm: between the bars the
// bars alone (3.27a / 6.2.20a), beyond them the zone counts (3.27b / 6.2.20b); at the line
// the two give the same, and alike for either sign of the moment and through rows of six.
TEST(CompressedFaceBars, TensionAcrossTheLineOfTheBars) {
  const double N = 20000;  // N
  struct Layout {
    const char* name;
    bool sideBars;  // one bar of 12 mm a side at mid-height
  };
  const Layout layouts[] = {{"face bars", false}, {"with side bars", true}};
  const double side = 2 * 3.14159265358979323846 * 1.2 * 1.2 / 4;  // cm2, both sides
  for (const Code& code : kCodes)
    for (const Layout& l : layouts) {
      // At the line: without side bars the bottom bars at Rs (both clauses). With side bars
      // the zone beyond holds more, and is counted at the line as well: the side bars at
      // Rs balanced about the line by a block Rb b x (46 - x/2) = Rs A_side 21, the top bars
      // left out (x < 2a'), N = Rs (As + A_side) - Rb b x.
      double Nu = code.Rs * 4.02;
      if (l.sideBars) {
        const double x = 46 - std::sqrt(46 * 46 - 2 * code.Rs * side * 21 / (kRb * 30));
        Nu = code.Rs * (4.02 + side) - kRb * 30 * x;
      }
      for (int sixes = 0; sixes < 2; ++sixes)
        for (double sign : {1.0, -1.0})
          for (double e0 : {20.999, 21.0, 21.001}) {
            SCOPED_TRACE(testing::Message() << code.name << ", " << l.name << ", rows of "
                                            << (sixes ? 6 : 3) << ", e0 " << sign * e0);
            ArmCall c;
            c.arm.codeFlag = code.flag;
            std::strcpy(c.chars.longSteelCode, code.steel);
            c.Rect(30, 50, 4, 4);
            c.Areas(4.02f, 4.02f);
            if (l.sideBars) {
              c.withBars = true;
              c.bars.useSide = 1;
              c.bars.nBottom = c.bars.nTop = 2;
              c.bars.nSide1 = 1;
              c.bars.dSide1 = 12;
            }
            const double M = sign * N * e0 / 100;
            if (sixes)
              c.AddSpatialGroup({N, 0, M, 0, 0, 0});
            else
              c.AddGroup(N, M, 0);
            // 0.01 mm off the line the limit moves by less than 1e-4.
            EXPECT_NEAR(FactorOf(c), N / 100 / Nu, 1e-4 * N / 100 / Nu);
          }
    }
}

}  // namespace
