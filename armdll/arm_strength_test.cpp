// Strength of normal sections against the closed forms of the codes' limit forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

// SP 52-101-2003: B25, A400.
constexpr double kRb = 14.5, kRs = 355.0;
const double kXiR = 0.8 / (1.0 + kRs / 200000.0 / 0.0035);

double Factor(ArmCall c, int k = kCheckNormal1) {
  c.Run();
  EXPECT_EQ(c.error, 0);
  return +c.arm.CheckFactors[k];
}

ArmCall RectBending(double M) {
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 0);
  c.AddGroup(0, M, 0);
  return c;
}

TEST(NormalSection, RectangleInBendingAgainstClosedForm) {
  // x = Rs As / (Rb b), Mu = Rs As (h0 - x / 2); MPa*cm3 is N*m.
  const double x = kRs * 10 / (kRb * 30);
  const double Mu = kRs * 10 * (56 - 0.5 * x);
  EXPECT_NEAR(Factor(RectBending(150e3)), 150e3 / Mu, 1e-5);
  EXPECT_NEAR(Factor(RectBending(Mu)), 1.0, 1e-5);
}

TEST(NormalSection, BendingFactorIsExactlyProportional) {
  const double f1 = Factor(RectBending(96e3));
  const double f2 = Factor(RectBending(192e3));
  const double f3 = Factor(RectBending(24e3));
  EXPECT_NEAR(f2 / f1, 2.0, 1e-12);
  EXPECT_NEAR(f1 / f3, 4.0, 1e-12);
}

// Groups bent alone of both senses in one call: each is held against its own sense's
// resisting moment, whichever comes first (the resisting moment is taken once per sense).
// Bottom 8 cm2, top 2 cm2: both zones are shallower than 2a', so the compressed face's bars
// do not count; Mu = Rs As (h0 - x / 2), x = Rs As / (Rb b), worked by hand.
TEST(NormalSection, BendingOfBothSensesEachAgainstItsOwnResistance) {
  auto mu = [](double As) { return kRs * As * (56 - 0.5 * kRs * As / (kRb * 30)); };
  const double sagging = mu(8), hogging = mu(2);
  struct Case {
    std::vector<double> moments;  // N*m, in the order sent
    double governing;             // the largest factor, by hand
  };
  const Case cases[] = {
      {{100e3, -40e3}, 40e3 / hogging},
      {{-40e3, 100e3}, 40e3 / hogging},
      {{60e3, -25e3, 100e3, -40e3}, 40e3 / hogging},
      {{-20e3, 120e3, -30e3}, 120e3 / sagging},
      {{-30e3, -20e3, 120e3}, 120e3 / sagging},
  };
  for (const Case& k : cases) {
    ArmCall c;
    c.Rect(30, 60, 4, 4);
    c.Areas(8, 2);
    for (double M : k.moments) c.AddGroup(0, M, 0);
    EXPECT_NEAR(Factor(c), k.governing, 1e-5 * k.governing) << k.moments.size() << " groups";
  }
}

TEST(NormalSection, TeeWithTheZoneInTheWebBothForms) {
  // Flange compressed, zone below it: Rs As = Rb b x + Rb (bf - b) hf.
  const double As = 30, b = 20, bf = 60, hf = 8, h0 = 55;
  const double x = (kRs * As - kRb * (bf - b) * hf) / (kRb * b);
  ASSERT_GT(x, hf);
  ASSERT_LT(x / h0, kXiR);
  const double Mu = kRb * b * x * (h0 - 0.5 * x) + kRb * (bf - b) * hf * (h0 - 0.5 * hf);
  ArmCall top;  // flange at the top, positive moment
  top.Tee(2, b, 60, bf, hf, 5, 5);
  top.Areas(As, 0);
  top.AddGroup(0, 0.8 * Mu, 0);
  EXPECT_NEAR(Factor(top), 0.8, 1e-5);
  ArmCall bottom;  // flange at the bottom, negative moment: the mirror image
  bottom.Tee(1, b, 60, bf, hf, 5, 5);
  bottom.Areas(0, As);
  bottom.AddGroup(0, -0.8 * Mu, 0);
  EXPECT_NEAR(Factor(bottom), 0.8, 1e-5);
}

TEST(NormalSection, TeeWithTheZoneInTheFlangeIsAWideRectangle) {
  const double As = 8, bf = 60, h0 = 55;
  const double x = kRs * As / (kRb * bf);
  const double Mu = kRs * As * (h0 - 0.5 * x);
  ArmCall c;
  c.Tee(2, 20, 60, bf, 8, 5, 5);
  c.Areas(As, 0);
  c.AddGroup(0, Mu, 0);
  EXPECT_NEAR(Factor(c), 1.0, 1e-5);
}

// Symmetric bars As = A's = 10 cm2 in 40 x 50, a = a' = 4: the codes' rectangle formulas.
ArmCall Column(double N, double M) {
  ArmCall c;
  c.Rect(40, 50, 4, 4);
  c.Areas(10, 10);
  c.AddGroup(N, M, 0);
  return c;
}

TEST(NormalSection, EccentricCompressionLargeEccentricity) {
  const double N = 10000;  // MPa*cm2 = 1000 kN
  const double x = N / (kRb * 40);
  ASSERT_LT(x / 46, kXiR);
  const double Mu = kRb * 40 * x * (25 - 0.5 * x) + kRs * 10 * 21 + kRs * 10 * 21;
  EXPECT_NEAR(Factor(Column(-N * 100, Mu)), 1.0, 1e-5);
  EXPECT_NEAR(Factor(Column(-N * 100, -Mu)), 1.0, 1e-5);  // symmetric section
}

TEST(NormalSection, EccentricCompressionSmallEccentricity) {
  // xi by the linear law of the tension bars' stress beyond xi_R.
  const double N = 25000, h0 = 46, b = 40, A = 10;
  const double an = N / (kRb * b * h0), as = kRs * A / (kRb * b * h0);
  ASSERT_GT(an, kXiR);
  const double xi = (an * (1 - kXiR) + 2 * as * kXiR) / (1 - kXiR + 2 * as);
  const double x = xi * h0;
  const double sigma = kRs * (2 * (1 - xi) / (1 - kXiR) - 1);
  const double Mu = kRb * b * x * (25 - 0.5 * x) + kRs * A * 21 + sigma * A * 21;
  EXPECT_NEAR(Factor(Column(-N * 100, Mu)), 1.0, 1e-5);
}

TEST(NormalSection, EccentricTensionBothBarsYield) {
  // Small eccentricity inside the bars: N e' = Rs As (h0 - a').
  const double N = 5000;  // 500 kN tension
  const double Nu = 2 * kRs * 10;
  EXPECT_NEAR(Factor(Column(N * 100, 0)), N / Nu, 1e-5);
}

TEST(NormalSection, SlenderColumnByTheCriticalForce) {
  // SP 52-101 6.2.16 by hand: D = kb Eb I + 0.7 Es Is, Ncr = pi^2 D / l0^2.
  auto make = [](double N, double M, float l0) {
    ArmCall c;
    c.Rect(40, 40, 4, 4);
    c.Areas(8, 8);
    c.arm.elementLength = 6;
    c.chars.effLength1 = l0;
    c.AddGroup(N, M, 0, 1.0);
    return c;
  };
  const double N = 15000, e0 = 4.0;  // 1500 kN at 4 cm
  const double I = 40.0 * 40 * 40 * 40 / 12, Is = 2 * 8 * 16.0 * 16.0;
  const double kb = 0.15 / (2.0 * (0.3 + 0.15));
  const double Ncr = 9.869604401089358 * (kb * 30000 * I + 0.7 * 200000 * Is) / (600.0 * 600.0);
  ArmCall slender = make(-N * 100, N * e0, 6);
  slender.Run();
  ASSERT_EQ(slender.error, 0);
  const double f = +slender.arm.CheckFactors[kCheckNormal1];
  EXPECT_NEAR(+slender.arm.CheckFactors[kCheckCritical1], N / Ncr, 1e-5);
  // At the multiplier 1/f the moment grown by eta reaches the short column's resistance.
  const double lambda = 1.0 / f;
  const double eta = 1.0 / (1.0 - lambda * N / Ncr);
  EXPECT_NEAR(Factor(make(-lambda * N * 100, lambda * N * e0 * eta, 0)), 1.0, 1e-4);
  // Proportional loading: twice the forces, twice the factor.
  EXPECT_NEAR(Factor(make(-2 * N * 100, 2 * N * e0, 6)) / f, 2.0, 1e-6);
}

TEST(NormalSection, AccidentalEccentricityGovernsAxialCompression) {
  // M = 0: the factor equals that of M = N ea with ea = h / 30 (above l / 600 and 1 cm).
  const double N = 20000;
  const double ea = 50.0 / 30.0;
  EXPECT_NEAR(Factor(Column(-N * 100, 0)), Factor(Column(-N * 100, N * ea)), 1e-5);
  // Out of the plane (plane 2, ea = 40 / 30) for the planar member.
  EXPECT_GT(Factor(Column(-N * 100, 0), kCheckNormal2), 0.0);
}

TEST(NormalSection, FactorIsContinuousAlongARay) {
  double previous = 0;
  for (int i = 1; i <= 200; ++i) {
    const double t = i / 100.0;
    const double f = Factor(Column(-t * 1.5e6, t * 1.2e5));
    EXPECT_NEAR(f / t, Factor(Column(-1.5e6, 1.2e5)), 1e-6);
    if (i > 1) {
      EXPECT_LT(std::fabs(f - previous), 0.05);
    }
    previous = f;
  }
}

TEST(NormalSection, SquareIsTheSameInBothPlanes) {
  ArmCall c;
  c.Rect(40, 40, 4, 4);
  c.Areas(10, 10);
  // Rows (N, T, My, Qz, Mz, Qy): once My, once Mz.
  c.AddSpatialGroup({-1e6, 0, 1e5, 0, 0, 0});
  c.AddSpatialGroup({-1e6, 0, 0, 0, 1e5, 0});
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckNormal1], +c.arm.CheckFactors[kCheckNormal2], 1e-6);
}

// A ring 40/20 cm with 8 bars of 2 cm2 on the circle 4 cm inside the outer face, rows of
// six components as the column and section modes send them.
ArmCall Ring(double N, double My, double Mz) {
  ArmCall c;
  c.arm.sectionCode = 6;
  c.arm.b = 40;
  c.arm.h = 20;
  c.chars.axisBottom = 4;
  c.chars.axisTop = 4;
  c.Areas(16, 0);
  c.withBars = true;
  c.bars.nBottom = 8;
  c.bars.dBottom = 16;
  c.AddSpatialGroup({N, 0, My, 0, Mz, 0});
  return c;
}

TEST(NormalSection, RingInCentralTensionAndNearlyCentralCompression) {
  EXPECT_NEAR(Factor(Ring(3e5, 0, 0)), 3e5 / (kRs * 16 * 100), 1e-6);
  // With a tiny accidental eccentricity: N = Rb A + Rsc As.
  ArmCall c = Ring(-2e6, 0, 0);
  c.chars.memberValue1 = c.chars.memberValue2 = 0.001f;
  const double A = 3.14159265358979323846 * (1600 - 400) / 4;
  EXPECT_NEAR(Factor(c), 2e6 / ((kRb * A + kRs * 16) * 100), 2e-3);
}

TEST(NormalSection, RingTakesTheResultantMoment) {
  const double M = 60e3, c45 = M / std::sqrt(2.0);
  const double f = Factor(Ring(-5e5, M, 0));
  EXPECT_GT(f, 0.1);
  EXPECT_NEAR(Factor(Ring(-5e5, 0, M)), f, 1e-6);
  EXPECT_NEAR(Factor(Ring(-5e5, c45, c45)), f, 1e-6);
  EXPECT_EQ(Factor(Ring(-5e5, c45, c45), kCheckNormalBiaxial), 0.0);
}

TEST(NormalSection, SnipSmallEccentricityByFormula37) {
  // SNiP 2.03.01-84*: B25 (Rb 14.5), A-III (Rs = Rsc = 365 for 20 mm), gamma_b2 = 1:
  // omega = 0.85 - 0.008 Rb, xi_R = omega / (1 + Rs / 400 (1 - omega / 1.1)); beyond xi_R
  // the zone by formula (37), x = (N + Rs As (1 + xi_R)/(1 - xi_R) - Rsc A's) /
  // (Rb b + 2 Rs As / (h0 (1 - xi_R))), and N e <= Rb b x (h0 - x/2) + Rsc A's (h0 - a').
  const double Rb = 14.5, Rs = 365, b = 40, h0 = 46, A = 10, N = 25000;
  const double omega = 0.85 - 0.008 * Rb;
  const double xiR = omega / (1 + Rs / 400 * (1 - omega / 1.1));
  const double x = (N + Rs * A * (1 + xiR) / (1 - xiR) - Rs * A) / (Rb * b + 2 * Rs * A / (h0 * (1 - xiR)));
  ASSERT_GT(x / h0, xiR);
  const double Ne = Rb * b * x * (h0 - 0.5 * x) + Rs * A * (h0 - 4);
  const double M = Ne - N * 21;  // about the centroid: e = e0 + (h0 - a') / 2
  ArmCall c = Column(-N * 100, M);
  c.arm.codeFlag = 1;
  std::strcpy(c.chars.longSteelCode, "A3");
  EXPECT_NEAR(Factor(c), 1.0, 1e-5);
}

TEST(NormalSection, SnipCriticalForceByFormula58) {
  // SNiP 3.24, (58): Ncr = 6.4 Eb / l0^2 (I / phi_l (0.11 / (0.1 + delta_e) + 0.1) + alpha Is),
  // delta_e = max(e0 / h, 0.5 - 0.01 l0 / h - 0.01 Rb), phi_l = 1 + beta M1l / M1 (here the
  // whole load is long-term: phi_l = 1 + beta = 2 for heavy concrete).
  ArmCall c;
  c.arm.codeFlag = 1;
  std::strcpy(c.chars.longSteelCode, "A3");
  c.Rect(40, 40, 4, 4);
  c.Areas(8, 8);
  c.arm.elementLength = 6;
  c.chars.effLength1 = 6;
  const double N = 15000, e0 = 4.0;
  c.AddGroup(-N * 100, N * e0, 0, 1.0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  const double Eb = 30000, I = 40.0 * 40 * 40 * 40 / 12, Is = 2 * 8 * 16.0 * 16.0;
  const double delta = std::max(e0 / 40, 0.5 - 0.01 * 600 / 40 - 0.01 * 14.5);
  const double Ncr =
      6.4 * Eb / (600.0 * 600.0) * (I / 2.0 * (0.11 / (0.1 + delta) + 0.1) + 200000.0 / Eb * Is);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckCritical1], N / Ncr, 1e-5);
}

TEST(NormalSection, ConcreteSectionWithoutSteel) {
  // The concrete-section mode sends no steel class, no axes and no bars: SP 6.1 with
  // gamma_b3 = 0.9, N <= Rb Ab, Ab = b (h - 2 e0) for the rectangle.
  ArmCall c;
  c.Rect(40, 40, 0, 0);
  c.chars.longSteelCode[0] = 0;
  c.chars.transSteelCode[0] = 0;
  c.SetSectionModeFlag();
  c.AddGroup(-1e6, 50e3, 0);
  c.Run();
  ASSERT_EQ(c.error, 0);
  const double Nu = 0.9 * 14.5 * 40 * (40 - 2 * 5.0) * 100;  // N
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckConcreteCompression], 1e6 / Nu, 1e-5);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckNormal1], 0.0);
}

}  // namespace
