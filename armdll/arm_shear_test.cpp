// The strip between inclined cracks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

double StripFactor(int code, double Q) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 2);
  // Two legs of 8 mm at 15 cm.
  c.present.areas[4] = static_cast<float>(2 * 3.14159265358979323846 * 0.64 * 0.25);
  c.present.areas[5] = 15;
  c.AddGroup(0, 50e3, Q);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c.arm.CheckFactors[kCheckStrip1];
}

TEST(ShearStrip, SpAndSnipResistances) {
  // SP 6.2.33: Q <= 0.3 Rb b h0.
  const double spQ = 0.3 * 14.5 * 30 * 56 * 100;  // N
  EXPECT_NEAR(StripFactor(0, 0.5 * spQ), 0.5, 1e-5);
  // SNiP 3.30: Q <= 0.3 phi_w1 phi_b1 Rb b h0, phi_w1 = 1 + 5 alpha mu_w (A-I stirrups,
  // Es 210000), phi_b1 = 1 - 0.01 Rb.
  const double muW = 2 * 3.14159265358979323846 * 0.64 * 0.25 / (30 * 15);
  const double phiW1 = 1 + 5 * 210000.0 / 30000.0 * muW;
  const double snipQ = 0.3 * phiW1 * (1 - 0.01 * 14.5) * 14.5 * 30 * 56 * 100;
  EXPECT_NEAR(StripFactor(1, snipQ), 1.0, 1e-5);
  EXPECT_NEAR(StripFactor(1, -snipQ), 1.0, 1e-5);
}

TEST(TorsionStrip, RectangleAndTee) {
  // T <= 0.1 Rb b^2 h; the T-form as the sum of its web and flange.
  auto factor = [](float code, double T) {
    ArmCall c;
    c.Tee(code, 30, 60, 80, 10, 4, 4);
    c.Areas(10, 10);
    c.AddSpatialGroup({0, T, 0, 0, 0, 0});
    c.Run();
    EXPECT_EQ(c.error, 0);
    return +c.arm.CheckFactors[kCheckTorsionStrip];
  };
  const double rect = 0.1 * 14.5 * 30 * 30 * 60;          // N*m (MPa*cm3)
  const double tee = 0.1 * 14.5 * (30 * 30 * 50 + 10 * 10 * 80);
  EXPECT_NEAR(factor(0, 0.5 * rect), 0.5, 1e-5);
  EXPECT_NEAR(factor(2, -tee), 1.0, 1e-5);
}

}  // namespace

// Inclined sections under shear. The answers are worked by hand from the clauses' formulas
// (SP 52-101-2003 6.2.34, SNiP 2.03.01-84* 3.31*, 3.32) for the worst inclined section of a
// shear force constant along it: the closed forms below are those the search must reach.
namespace {

struct ShearCase {
  int code;
  double legs, spacing;  // cm2, cm (0: no transverse bars)
  double N;              // N
};

// Rectangle 30 x 60, a 4 cm (h0 56 cm), B25, stirrups A-I; factors k 8, 10 and 44 for Q.
void ShearFactors(const ShearCase& s, double Q, double* withBars, double* without,
                  double* least) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(s.code);
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 10);
  c.present.areas[4] = static_cast<float>(s.legs);
  c.present.areas[5] = static_cast<float>(s.spacing);
  c.AddGroup(s.N, 50e3, Q);
  c.Run();
  ASSERT_EQ(c.error, 0);
  *withBars = c.arm.CheckFactors[kCheckShear1];
  *without = c.arm.CheckFactors[kCheckShearPlain1];
  *least = c.arm.CheckFactors[kCheckMinStirrups];
}

const double kLegs8 = 2 * 3.14159265358979323846 * 0.64 * 0.25;   // 2 legs of 8 mm
const double kLegs10 = 2 * 3.14159265358979323846 * 1.0 * 0.25;   // 2 legs of 10 mm
const double kBase = 1.05 * 30 * 56 * 100;  // Rbt b h0, N (B25: Rbt 1.05 MPa by both codes)

TEST(InclinedShear, WorstSectionOfBothCodes) {
  struct Expected {
    ShearCase input;
    double resistance;  // N
    bool bars;
  };
  // SP: sparse stirrups (A240, Rsw 170 MPa): the worst c = 3h0, c0 = 2h0:
  // 0.5 Rbt b h0 + 0.75 qsw 2 h0.
  const double qSp8 = 170 * kLegs8 / 15 * 100;  // N/cm
  // SP: dense stirrups: the stationary point c = sqrt(1.5 Rbt b h0^2 / (0.75 qsw)) lies
  // between h0 and 2h0: 2 sqrt(1.5 Rbt b h0^2 * 0.75 qsw).
  const double qSp10 = 170 * kLegs10 / 5 * 100;
  // SNiP: c0 = sqrt(2 Rbt b h0^2 / qsw) above 2h0 clips to 2h0, c = phi_b2/phi_b3 h0:
  // 0.6 Rbt b h0 + qsw 2 h0 (A-I, Rsw 175 MPa).
  const double qSnip8 = 175 * kLegs8 / 15 * 100;
  // SNiP without stirrups under compression of 500 kN: 0.6 (1 + phi_n) Rbt b h0,
  // phi_n = 0.1 N / (Rbt b h0).
  const double phiN = 0.1 * 500e3 / kBase;
  const Expected cases[] = {
      {{0, kLegs8, 15, 0}, 0.5 * kBase + 0.75 * qSp8 * 112, true},
      {{0, kLegs10, 5, 0}, 2 * std::sqrt(1.5 * kBase * 56 * 0.75 * qSp10), true},
      {{0, 0, 0, 0}, 0.5 * kBase, false},
      {{0, 0, 0, -500e3}, 0.5 * kBase, false},  // SP 52-101 takes no account of N
      {{1, kLegs8, 15, 0}, 0.6 * kBase + qSnip8 * 112, true},
      {{1, 0, 0, 0}, 0.6 * kBase, false},
      {{1, 0, 0, -500e3}, 0.6 * (1 + phiN) * kBase, false},
      // Tension: phi_n = -0.2 N / (Rbt b h0).
      {{1, 0, 0, 200e3}, 0.6 * (1 - 0.2 * 200e3 / kBase) * kBase, false},
  };
  for (const Expected& e : cases) {
    SCOPED_TRACE(testing::Message() << "code " << e.input.code << " legs " << e.input.legs
                                    << " N " << e.input.N);
    double withBars = -1, without = -1, least = -1;
    ShearFactors(e.input, 0.8 * e.resistance, &withBars, &without, &least);
    EXPECT_NEAR(e.bars ? withBars : without, 0.8, 2e-4);
    EXPECT_EQ(e.bars ? without : withBars, 0.0);
    // Proportional to Q and independent of its sign.
    ShearFactors(e.input, -0.4 * e.resistance, &withBars, &without, &least);
    EXPECT_NEAR(e.bars ? withBars : without, 0.4, 1e-4);
    if (!e.bars) {
      EXPECT_EQ(least, 0.0);
    }
  }
}

TEST(InclinedShear, LeastIntensityOfStirrups) {
  // Two legs of 8 mm at 15 cm: qsw = 170 * 1.005 / 15 MPa*cm against 0.25 Rbt b (SP).
  double withBars, without, least;
  ShearFactors({0, kLegs8, 15, 0}, 1e5, &withBars, &without, &least);
  EXPECT_NEAR(least, 0.25 * 1.05 * 30 / (170 * kLegs8 / 15), 1e-4);
  // At 40 cm the bars fall below it and are not counted: the resistance of the concrete
  // alone, 0.5 Rbt b h0, at c = 3h0.
  ShearFactors({0, kLegs8, 40, 0}, 0.5 * kBase, &withBars, &without, &least);
  EXPECT_GT(least, 1.0);
  EXPECT_NEAR(withBars, 1.0, 2e-4);
}

TEST(InclinedShear, NoShearNoFactor) {
  double withBars, without, least;
  ShearFactors({1, kLegs8, 15, 0}, 0, &withBars, &without, &least);
  EXPECT_EQ(withBars, 0.0);
  EXPECT_EQ(without, 0.0);
}

TEST(InclinedShear, SquareAlikeInBothPlanes) {
  // Rows of six: (N, T, My, Qz, Mz, Qy); the same shear in either plane of a square with the
  // same stirrups in both directions gives the same factor.
  auto factors = [](double Qz, double Qy, double* k8, double* k9) {
    ArmCall c;
    c.Rect(40, 40, 4, 4);
    c.Areas(10, 10);
    c.chars.axisSide1 = 4;
    c.chars.axisSide2 = 4;
    for (int k : {4, 6}) {
      c.present.areas[k] = static_cast<float>(kLegs8);
      c.present.areas[k + 1] = 15;
    }
    c.AddSpatialGroup({0, 0, 0, Qz, 0, Qy});
    c.Run();
    ASSERT_EQ(c.error, 0);
    *k8 = c.arm.CheckFactors[kCheckShear1];
    *k9 = c.arm.CheckFactors[kCheckShear2];
  };
  double a8, a9, b8, b9;
  factors(150e3, 0, &a8, &a9);
  factors(0, 150e3, &b8, &b9);
  EXPECT_GT(a8, 0.1);
  EXPECT_EQ(a9, 0.0);
  EXPECT_EQ(b8, 0.0);
  EXPECT_NEAR(b9, a8, 1e-6);
}

}  // namespace

namespace {

TEST(TransverseChoice, LeastIntensityAtTheSpacing) {
  // SP, rectangle 30 x 60 (h0 56 cm), B25, A240 stirrups: Q = 0.5 Rbt b h0 + 1.5 qsw h0
  // with qsw = 15 MPa*cm (sparse stirrups, c = 3h0) asks for Asw = qsw s / Rsw, s the
  // code's 0.5 h0 = 28 cm or the user's 10 cm. Worked by hand from SP 52-101 6.2.34.
  const double Q = (0.5 * 1.05 * 30 * 56 + 1.5 * 15 * 56) * 100;
  for (double user : {0.0, 10.0}) {
    ArmCall c;
    c.Rect(30, 60, 4, 4);
    c.arm.task = 0;
    c.user = user;
    c.AddGroup(0, 100e3, Q);
    c.Run();
    ASSERT_EQ(c.error, 0);
    const double s = user > 0 ? user : 28;
    EXPECT_FLOAT_EQ(+c.arm.swSpacing1, static_cast<float>(s));
    EXPECT_NEAR(+c.arm.swArea1, 15 * s / 170, 1e-4);
    EXPECT_EQ(+c.arm.swArea2, 0.0f);
    EXPECT_EQ(+c.arm.swSpacing2, 0.0f);
    EXPECT_EQ(+c.arm.swArea1Row2, 0.0f);  // no second row
  }
  // The concrete alone takes 0.9 of its resistance: no bars.
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.arm.task = 0;
  c.AddGroup(0, 100e3, 0.9 * 0.5 * 1.05 * 30 * 56 * 100);
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_EQ(+c.arm.swArea1, 0.0f);
  EXPECT_EQ(+c.arm.swSpacing1, 0.0f);
}

TEST(TransverseChoice, BadUserSpacingIsRefused) {
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.arm.task = 0;
  c.user = std::nan("");
  c.AddGroup(0, 100e3, 100e3);
  const ArmPar before = c.arm;
  c.Run();
  EXPECT_EQ(c.error, 1);
  EXPECT_EQ(std::memcmp(&before, &c.arm, sizeof before), 0);
}

}  // namespace
