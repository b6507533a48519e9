// Widths of normal cracks against the formulas of the codes worked by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

// Rectangle 30 x 60, a = 4, As = 10 cm2 of 20 mm bars, B25, A400; normative moment Mn
// (design 1.1 Mn), long-term share k; allowed widths 0.4 and 0.3 mm.
ArmCall Beam(double Mn, double k, int code) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  if (code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 0);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = 0.4f;
  c.cracks.crackWidth2 = 0.3f;
  c.AddGroup(0, Mn * 1.1, 0, k);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c;
}

TEST(CrackWidth, SpRectangleByTheCrackedSection) {
  // SP 52-101 7.2.12-7.2.15: acrc = phi1 phi2 phi3 psi_s sigma_s / Es ls.
  const double M = 150e3, Es = 200000, EbRed = 18.5 / 0.0015, as = Es / EbRed;
  const double x = (-as * 10 + std::sqrt(as * 10 * as * 10 + 4 * 15 * as * 10 * 56)) / 30;
  const double I = 30 * x * x * x / 3 + as * 10 * (56 - x) * (56 - x);
  const double sigma = as * M * (56 - x) / I;
  const double alpha = Es / 30000, A = 1800 + alpha * 10;
  const double y = (1800 * 30 + alpha * 10 * 4) / A;
  const double Iu = 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - y) * (30 - y) + alpha * 10 * (y - 4) * (y - 4);
  const double Mcrc = 1.55 * 1.3 * Iu / y;
  const double psi = 1 - 0.8 * Mcrc / M;
  const double yt = std::min(std::max(0.9 * y, 8.0), 30.0);
  const double ls = std::min(std::max(0.5 * 30 * yt / 10 * 2.0, 20.0), 40.0);
  const double width = 1.0 * 0.5 * 1.0 * psi * sigma / Es * ls * 10;
  const ArmCall c = Beam(M, 0.0, 0);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackLong1], 0.0);  // no long-term part
}

TEST(CrackWidth, LongTermOpeningAndItsLimit) {
  for (int code = 0; code < 2; ++code) {
    const ArmCall c = Beam(150e3, 0.7, code);
    const double shortWidth = 0.4 * c.arm.CheckFactors[kCheckCrackShort1];
    const double longWidth = 0.3 * c.arm.CheckFactors[kCheckCrackLong1];
    EXPECT_GT(longWidth, 0.0) << code;
    EXPECT_GT(shortWidth, longWidth) << code;
  }
}

TEST(CrackWidth, NoWidthBelowTheCrackMomentNorForSpecialCombinations) {
  for (int code = 0; code < 2; ++code) {
    EXPECT_EQ(+Beam(20e3, 0.5, code).arm.CheckFactors[kCheckCrackShort1], 0.0) << code;
    ArmCall special = Beam(150e3, 0.5, code);
    special.flags[0] = 2;
    special.Run();
    EXPECT_EQ(+special.arm.CheckFactors[kCheckCrackShort1], 0.0) << code;
  }
}

TEST(CrackWidth, SnipSmoothBarsOpenWiderByEta) {
  // SNiP 4.14: eta = 1.3 for smooth bars against 1.0 for bars of periodic profile.
  ArmCall ribbed = Beam(150e3, 0.6, 1);
  ArmCall smooth = ribbed;
  smooth.cracks.barSurface = 1;
  smooth.Run();
  EXPECT_NEAR(+smooth.arm.CheckFactors[kCheckCrackShort1] / +ribbed.arm.CheckFactors[kCheckCrackShort1],
              1.3, 1e-6);
}

TEST(CrackWidth, CracksNotAllowedGiveTheFormationFactor) {
  ArmCall c = Beam(150e3, 0.5, 0);
  c.cracks.crackWidth1 = 0;
  c.Run();
  EXPECT_GT(+c.arm.CheckFactors[kCheckCrackForm1], 1.0);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackShort1], 0.0);
}

}  // namespace

namespace {

// Plane 2 of a square is plane 1 turned a quarter: the same moment about either axis gives
// the same crack widths, the same formation factor with cracks not allowed.
TEST(CracksPlane2, SquareAlikeInBothPlanes) {
  auto run = [](int code, float width1, double My, double Mz, double* k1, double* k2) {
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(40, 40, 4, 4);
    c.chars.axisSide1 = 4;
    c.chars.axisSide2 = 4;
    c.Areas(10, 10);
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = width1;
    c.cracks.crackWidth2 = 0.3f;
    const double rows[4] = {1.0, 0.7, 1 / 1.15, 0.7 / 1.15};
    c.AddSpatialGroup({0, 0, My, 0, Mz, 0}, rows);
    c.Run();
    ASSERT_EQ(c.error, 0);
    if (width1 > 0) {
      k1[0] = c.arm.CheckFactors[kCheckCrackShort1];
      k1[1] = c.arm.CheckFactors[kCheckCrackLong1];
      k2[0] = c.arm.CheckFactors[kCheckCrackShort2];
      k2[1] = c.arm.CheckFactors[kCheckCrackLong2];
    } else {
      k1[0] = c.arm.CheckFactors[kCheckCrackForm1];
      k2[0] = c.arm.CheckFactors[kCheckCrackForm2];
      k1[1] = k2[1] = 0;
    }
  };
  for (int code : {0, 1}) {
    for (float width1 : {0.4f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "code " << code << " width " << width1);
      double a1[2], a2[2], b1[2], b2[2];
      run(code, width1, 120e3, 0, a1, a2);
      run(code, width1, 0, -120e3, b1, b2);
      EXPECT_GT(a1[0], 0.0);
      EXPECT_EQ(a2[0], 0.0);
      EXPECT_EQ(b1[0], 0.0);
      EXPECT_NEAR(b2[0], a1[0], 1e-6 * a1[0]);
      EXPECT_NEAR(b2[1], a1[1], 1e-6 * std::max(1.0, a1[1]));
    }
  }
}

}  // namespace

namespace {

// Formation of inclined cracks, SNiP 4.11, worked by hand from the clause: a rectangle
// 30 x 60 with almost no bars, B25 (Rbt,ser 1.6, Rb,ser 18.5 MPa): at the centroid
// tau = 1.5 Q / (b h); without N both principal stresses are tau; gamma_b4 =
// (1 - tau / Rb,ser) / (0.2 + max(0.3, 0.01 B)) <= 1.
TEST(InclinedCracks, FormationAtTheCentroid) {
  auto factor = [](int code, float width1, double Q) {
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(30, 60, 4, 4);
    c.Areas(1e-4f, 1e-4f);
    c.cracks.crackMode = 3;
    c.cracks.crackWidth1 = width1;
    c.AddGroup(0, 1e3, Q);
    c.Run();
    EXPECT_EQ(c.error, 0);
    return +c.arm.CheckFactors[kCheckCrackFormInclined];
  };
  const double Q = 150e3;                     // design; the normative row is Q / 1.1
  const double tau = 1.5 * Q / 1.1 / (30 * 60 * 100);  // MPa
  const double gammaB4 = std::min(1.0, (1 - tau / 18.5) / 0.5);
  EXPECT_NEAR(factor(1, 0, Q), tau / (gammaB4 * 1.6), 1e-3);
  EXPECT_EQ(factor(1, 0.3f, Q), 0.0);  // cracks allowed
  EXPECT_EQ(factor(0, 0, Q), 0.0);     // not a check of SP 52-101
}

}  // namespace

namespace {

// Normal cracks under an axial force (N positive in tension, negative in compression; M
// positive stretches the bottom face), worked by hand from the clauses. The normative rows
// are the design ones divided by 1.1, so the design forces are 1.1 times those below.
struct AxialCase {
  float b, h, a, bottom, top;  // cm, cm2
  double N, M;                 // normative, N and N*m
};

ArmCall RunAxial(const AxialCase& k, int code, float width1) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  if (code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(k.b, k.h, k.a, k.a);
  c.Areas(k.bottom, k.top);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = width1;
  c.cracks.crackWidth2 = 0.3f;
  c.AddGroup(1.1 * k.N, 1.1 * k.M, 0, 0.0);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c;
}

// The uncracked transformed rectangle with bars at a from either face: the kern distance
// r = Wred / Ared of the bottom face, its distance y from the bottom and Wred (cm, cm3).
struct Uncracked {
  double y, W, r;
};
Uncracked UncrackedRect(const AxialCase& k, double alpha) {
  const double A = k.b * k.h + alpha * (k.bottom + k.top);
  const double y = (k.b * k.h * k.h / 2 + alpha * (k.bottom * k.a + k.top * (k.h - k.a))) / A;
  const double I = k.b * k.h * k.h * k.h / 12 + k.b * k.h * (k.h / 2 - y) * (k.h / 2 - y) +
                   alpha * (k.bottom * (y - k.a) * (y - k.a) +
                            k.top * (k.h - k.a - y) * (k.h - k.a - y));
  return {y, I / y, I / y / A};
}

// A tie 40 x 40, a = 4, 20 cm2 at each face, B25, Nn = 1000 kN with Mn = 10 kN*m: the force
// lies between the bars (e0 = 1 cm), the whole section is stretched and the bottom bars
// carry N (zs/2 + e0) / zs by the lever rule: sigma_s = 265.6 MPa. M alone stays below the
// crack moment (the widths were 0 before N was counted); with N about the kern point,
// Mr = M + N r, the section cracks.
const AxialCase kTie = {40, 40, 4, 20, 20, 1000e3, 10e3};
const double kTieSigma = 1000e3 * (16 + 1) / 32 / 20 / 100;  // MPa

TEST(CrackWidthUnderN, SnipTieByTheLeverRule) {
  // SNiP 4.14, 4.15: delta 1.2 in tension, mu = As / (b h0), d = 20 mm, e0 < 0.8 h0: z = zs.
  const double mu = 20.0 / (40 * 36);
  const double width = 1.2 * kTieSigma / 200000 * 20 * (3.5 - 100 * mu) * std::cbrt(20.0);
  EXPECT_NEAR(width, 0.183, 5e-4);  // mm
  const ArmCall c = RunAxial(kTie, 1, 0.4f);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
}

TEST(CrackWidthUnderN, SpTieByTheLeverRule) {
  // SP 7.2.12-7.2.15: phi3 1.2 in tension, psi_s = 1 - 0.8 Mcrc / Mr, Mcrc = 1.3 Rbt,ser
  // Wred (B25: Rbt,ser 1.55 MPa, Eb 30000 MPa), ls = 0.5 Abt / As ds with yt = 0.9 y.
  const Uncracked u = UncrackedRect(kTie, 200000.0 / 30000);
  const double Mcrc = 1.3 * 1.55 * u.W;           // N*m
  const double Mr = 10e3 + 1000e3 * u.r / 100;     // N*m
  const double psi = 1 - 0.8 * Mcrc / Mr;
  const double ls = 0.5 * 40 * (0.9 * u.y) / 20 * 2.0;  // cm, within 20 ... 40
  const double width = 0.5 * 1.2 * psi * kTieSigma / 200000 * ls * 10;
  EXPECT_NEAR(width, 0.211, 5e-4);  // mm
  const ArmCall c = RunAxial(kTie, 0, 0.4f);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
  // Cracks not allowed: the formation factor is Mr / Mcrc.
  EXPECT_NEAR(+RunAxial(kTie, 0, 0).arm.CheckFactors[kCheckCrackForm1], Mr / Mcrc, 1e-4 * Mr / Mcrc);
}

TEST(CrackWidthUnderN, ACentralTieCracksBothFaces) {
  // M = 0: each face's bars carry N / 2 of the symmetric tie, sigma_s = N / (2 As).
  AxialCase tie = kTie;
  tie.M = 0;
  const double sigma = 1000e3 / 40 / 100, mu = 20.0 / (40 * 36);
  const double width = 1.2 * sigma / 200000 * 20 * (3.5 - 100 * mu) * std::cbrt(20.0);
  const ArmCall c = RunAxial(tie, 1, 0.4f);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
  // Without N nothing bends the section: no crack check at all.
  tie.N = 0;
  EXPECT_EQ(+RunAxial(tie, 1, 0.4f).arm.CheckFactors[kCheckCrackShort1], 0.0);
}

// Bending with compression, 30 x 60, a = 4, 10 cm2 at the bottom only, B25, Mn = 150 kN*m,
// Nn = -300 kN: es = (M + |N| ys) / |N| = 76 cm from As (ys = 26 cm).
const AxialCase kCompressed = {30, 60, 4, 10, 0, -300e3, 150e3};

TEST(CrackWidthUnderN, SnipEccentricCompressionAndTensionByTheirLeverArms) {
  // SNiP 4.15 (148), 4.28 (161), (162): sigma_s = N (es -/+ z) / (As z), es the distance of
  // N from As (ys = 26 cm from the centroid); xi with delta = N es / (b h0^2 Rb,ser) and the
  // term +/- 1.5 / (11.5 es / h0 -/+ 5), upper signs in compression, lower in tension
  // (e0 = 150 cm, above 0.8 h0); delta 1.2 in tension.
  struct Case {
    double N, M;          // normative, N and N*m
    double es, sigma;     // cm and MPa by hand
  };
  const Case cases[] = {{-300e3, 150e3, 76, 181.5}, {100e3, 150e3, 124, 338.4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "N " << k.N);
    const double h0 = 56, mu = 10.0 / (30 * h0), alpha = 200000.0 / 30000, N = std::fabs(k.N);
    const double sign = k.N < 0 ? 1 : -1;  // the upper signs in compression
    const double delta = N * k.es / 100 / (30 * h0 * h0 * 18.5);
    const double xi = 1 / (1.8 + (1 + 5 * delta) / (10 * mu * alpha)) +
                      sign * 1.5 / (11.5 * k.es / h0 - sign * 5);
    const double z = h0 * (1 - xi / 2);
    const double sigma = N * (k.es - sign * z) / (10 * z) / 100;  // MPa
    EXPECT_NEAR(sigma, k.sigma, 0.5);
    const double width = (k.N > 0 ? 1.2 : 1.0) * sigma / 200000 * 20 * (3.5 - 100 * mu) *
                         std::cbrt(20.0);
    const AxialCase axial = {30, 60, 4, 10, 0, k.N, k.M};
    const ArmCall c = RunAxial(axial, 1, 0.4f);
    EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
  }
}

TEST(CrackWidthUnderN, SnipFormationUnderCompressionAboutTheReducedKern) {
  // SNiP 4.5: Mr = M - N phi r with r = Wred / Ared and phi = 1.6 - sigma_b / Rb,ser within
  // 0.7 ... 1, sigma_b = N / Ared + M (h - y) / Ired of the uncracked section; Mcrc =
  // 1.75 Rbt,ser Wred (B25: Rbt,ser 1.6, Rb,ser 18.5 MPa). Nn = -1500 kN, Mn = 150 kN*m on
  // the 30 x 60 beam: phi = 0.74, Mr = 31 kN*m, no crack; M alone gave 2.67.
  const AxialCase k = {30, 60, 4, 10, 0, -1500e3, 150e3};
  const double alpha = 200000.0 / 30000;
  const Uncracked u = UncrackedRect(k, alpha);
  const double A = 1800 + alpha * 10, I = u.W * u.y;
  const double sigmaB = 15000 / A + 150e3 * (60 - u.y) / I;  // MPa
  const double phi = std::min(1.0, std::max(0.7, 1.6 - sigmaB / 18.5));
  const double Mr = 150e3 - 1500e3 * phi * u.r / 100, Mcrc = 1.75 * 1.6 * u.W;
  EXPECT_NEAR(phi, 0.736, 2e-3);
  EXPECT_NEAR(+RunAxial(k, 1, 0).arm.CheckFactors[kCheckCrackForm1], Mr / Mcrc, 1e-4);
}

TEST(CrackWidthUnderN, SpCompressionByTheCrackedElasticSection) {
  // SP 7.2.12: the cracked transformed section under N at es from As, alpha_s1 = Es / Eb,red,
  // Eb,red = Rb,ser / 0.0015. Its compressed depth x solves the rectangle's cubic
  // x^3 + 3 (es - h0) x^2 + 6 es as As / b x - 6 es as As h0 / b = 0 (moments about As),
  // here by bisection; then C = N es / (h0 - x / 3), sigma_s = as (C / (b x^2 / 2)) (h0 - x).
  const double h0 = 56, es = 76, b = 30, As = 10, as = 200000 / (18.5 / 0.0015);
  auto cubic = [&](double x) {
    return x * x * x + 3 * (es - h0) * x * x + 6 * es * as * As / b * x - 6 * es * as * As * h0 / b;
  };
  double lo = 0, hi = h0;
  for (int i = 0; i < 100; ++i) (cubic(0.5 * (lo + hi)) < 0 ? lo : hi) = 0.5 * (lo + hi);
  const double x = 0.5 * (lo + hi);
  const double C = 300e3 / 100 * es / (h0 - x / 3);  // MPa*cm2
  const double sigma = as * C / (b * x * x / 2) * (h0 - x);
  const Uncracked u = UncrackedRect(kCompressed, 200000.0 / 30000);
  const double Mcrc = 1.3 * 1.55 * u.W, Mr = 150e3 - 300e3 * u.r / 100;
  const double psi = 1 - 0.8 * Mcrc / Mr;
  const double ls = std::min(std::max(0.5 * 30 * std::min(std::max(0.9 * u.y, 8.0), 30.0) / 10 * 2.0, 20.0), 40.0);
  const double width = 0.5 * psi * sigma / 200000 * ls * 10;
  const ArmCall c = RunAxial(kCompressed, 0, 0.4f);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCrackShort1], width / 0.4, 1e-4 * width);
}

TEST(CrackWidthUnderN, CompressionClosesAndTensionOpensTheCracks) {
  // Mn = 250 kN*m on the 30 x 60 beam: the widths fall as the compression grows and rise
  // under tension, in both codes.
  for (int code : {0, 1}) {
    double previous = 0;
    for (double N : {-800e3, -300e3, 0.0, 300e3}) {
      const AxialCase k = {30, 60, 4, 10, 0, N, 250e3};
      const double factor = RunAxial(k, code, 0.4f).arm.CheckFactors[kCheckCrackShort1];
      EXPECT_GT(factor, previous * 1.05) << "code " << code << " N " << N;
      previous = factor;
    }
  }
}

}  // namespace
