// Torsion with bending and with shear. The answers are worked by hand from the clauses'
// formulas (SNiP 2.03.01-84* 3.38-3.41, SP 52-101-2003 6.2.39-6.2.43) for a rectangle
// 30 x 60 cm, a = 4 cm at every face, two bars of 12 mm a face, closed stirrups of 10 mm
// at 7 cm (unless a case says otherwise):
//   the spatial section T lambda + chi T <= Rs As (1 + phi_w delta lambda^2) (h0 - x/2),
//   lambda = c/b <= (2h + b)/b, phi_w = Rsw Asw b / (Rs As s), delta = b / (2h + b).
// With equal bars at opposite faces x = 0, so z = h0. The worst projection of the pure
// torsion gives T = 2 Rs As z sqrt(phi_w delta); with the moment of scheme 1,
// T = 2 sqrt((Mu - M) Mu phi_w delta), Mu = Rs As z.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kBar12 = kPi * 1.44 / 4;         // cm2
const double kLegs10 = 2 * kPi * 1.0 / 4;     // two legs of 10 mm, cm2
const double kBranch10 = kPi * 1.0 / 4;       // one branch of the closed stirrup

// Working units to the records: MPa*cm3 = N*m, MPa*cm2 = 100 N.
struct Forces {
  double N, T, My, Qz, Mz, Qy;  // MPa*cm2 and MPa*cm3
};

struct Factors {
  double k8, k15, k16;
};

// b x h, both faces two bars of 12 mm, side axes at 4 cm; stirrups in both directions
// unless `stirrups` is false.
Factors TorsionRun(int code, float b, float h, const Forces& f, bool stirrups = true,
                   float sectionCode = 0, float spacing = 7,
                   float bottom = static_cast<float>(2 * kBar12),
                   float top = static_cast<float>(2 * kBar12)) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  c.Rect(b, h, 4, 4);
  c.arm.sectionCode = sectionCode;
  if (sectionCode == 6) c.arm.h = 0;  // a solid circle of diameter b
  if (sectionCode == 2) {
    c.arm.bf = b;  // a flange no wider than the web
    c.arm.hf = 10;
  }
  c.chars.axisSide1 = c.chars.axisSide2 = 4;
  if (code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  c.Areas(bottom, top);
  if (stirrups)
    for (int k : {4, 6}) {
      c.present.areas[k] = static_cast<float>(kLegs10);
      c.present.areas[k + 1] = spacing;
    }
  c.AddSpatialGroup({f.N * 100, f.T, f.My, f.Qz * 100, f.Mz, f.Qy * 100});
  c.Run();
  EXPECT_EQ(c.error, 0);
  return {c.arm.CheckFactors[kCheckShear1], c.arm.CheckFactors[kCheckTorsionBending],
          c.arm.CheckFactors[kCheckTorsionShear]};
}

// The spatial section of a face of size b (h across it, bars at axis 4 cm), its bars
// of area As: Rs As z and phi_w delta.
struct Section {
  double Mu, A, lambdaMax;
};

Section Cut(double Rs, double Rsw, double b, double h, double As) {
  const double Ns = Rs * As, z = h - 4;
  const double qsw = Rsw * kBranch10 / 7;
  const double phiW = qsw * b / Ns;
  EXPECT_GT(phiW, 0.5);  // within the limits: the formulas below hold as they stand
  EXPECT_LT(phiW, 1.5);
  return {Ns * z, phiW * b / (2 * h + b), (2 * h + b) / b};
}

double PureTorsion(const Section& s) {
  EXPECT_LT(1 / std::sqrt(s.A), s.lambdaMax);
  return 2 * s.Mu * std::sqrt(s.A);
}

// SNiP: A-III (Rs = Rsc = 365 MPa), A-I stirrups (Rsw 175 MPa). The bottom face: b 30,
// h 60, its two bars; a side face: b 60, h 30, one bar of the bottom and one of the top.
const Section kSnipBottom = Cut(365, 175, 30, 60, 2 * kBar12);
const Section kSnipSide = Cut(365, 175, 60, 30, 2 * kBar12);
// SP: A400 (355 MPa), A240 stirrups (170 MPa).
const Section kSpBottom = Cut(355, 170, 30, 60, 2 * kBar12);
const Section kSpSide = Cut(355, 170, 60, 30, 2 * kBar12);

TEST(TorsionSpatialSection, PureTorsionBothCodes) {
  // Without bending and shear every face is the stretched face of one of the two planes'
  // sections, so k 15 and k 16 both take the weakest: here the bottom and top faces
  // (Tb below Ts). Proportional to T, whatever its sign.
  struct Case {
    int code;
    const Section& bending;
    const Section& side;
  };
  const Case cases[] = {{1, kSnipBottom, kSnipSide}, {0, kSpBottom, kSpSide}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    const double Tb = PureTorsion(k.bending), Ts = PureTorsion(k.side);
    EXPECT_LT(Tb, Ts);
    const double T = 0.8 * Tb;
    Factors f = TorsionRun(k.code, 30, 60, {0, T, 0, 0, 0, 0});
    EXPECT_NEAR(f.k15, 0.8, 1e-5);
    EXPECT_NEAR(f.k16, 0.8, 1e-5);
    f = TorsionRun(k.code, 30, 60, {0, -2 * T, 0, 0, 0, 0});
    EXPECT_NEAR(f.k15, 1.6, 1e-5);
    EXPECT_NEAR(f.k16, 1.6, 1e-5);
  }
}

TEST(TorsionSpatialSection, TeeFormByItsWebInPlaneOne) {
  // A T-form is checked by its web over the whole height, in plane 1 only: with a flange
  // as wide as the web, k 15 is the bottom and top faces' section and k 16 the sides'.
  for (int code : {0, 1}) {
    SCOPED_TRACE(code);
    const Section& bending = code == 1 ? kSnipBottom : kSpBottom;
    const Section& side = code == 1 ? kSnipSide : kSpSide;
    const double T = 0.8 * PureTorsion(bending);
    const Factors f = TorsionRun(code, 30, 60, {0, T, 0, 0, 0, 0}, true, 2);
    EXPECT_NEAR(f.k15, 0.8, 1e-5);
    EXPECT_NEAR(f.k16, T / PureTorsion(side), 1e-5);
  }
}

TEST(TorsionSpatialSection, StirrupsBeyondTheRatioLimits) {
  // SP, phi_w outside 0.5 ... 1.5: the bars beyond the ratio are not counted. Rs As =
  // 355 * 2.262 = 803 MPa*cm2 at a face.
  const double Ns = 355 * 2 * kBar12;
  {
    // Stirrups at 20 cm, qsw = 170 * 0.785 / 20: the bottom face's phi_w 0.25 counts
    // Rs As = qsw b / 0.5; T0 = 2 (qsw 30 / 0.5) 56 sqrt(0.5 * 0.2), below the side's.
    const double qsw = 170 * kBranch10 / 20;
    const double T0 = 2 * (qsw * 30 / 0.5) * 56 * std::sqrt(0.5 * 0.2);
    ASSERT_LT(qsw * 30 / Ns, 0.5);
    EXPECT_NEAR(TorsionRun(0, 30, 60, {0, 0.5 * T0, 0, 0, 0, 0}, true, 0, 20).k15, 0.5, 1e-5);
  }
  {
    // At 3 cm phi_w is above 1.5 at every face and counts 1.5; the side faces (b 60, h 30,
    // delta 0.5) are the weaker: T0 = 2 Rs As 26 sqrt(1.5 * 0.5).
    const double qsw = 170 * kBranch10 / 3;
    ASSERT_GT(qsw * 30 / Ns, 1.5);
    const double T0 = 2 * Ns * 26 * std::sqrt(1.5 * 0.5);
    EXPECT_NEAR(TorsionRun(0, 30, 60, {0, 0.5 * T0, 0, 0, 0, 0}, true, 0, 3).k15, 0.5, 1e-5);
  }
}

TEST(TorsionSpatialSection, WeakBarsAtTheFaceCompressedByBending) {
  // SNiP: bottom 2 bars of 20 mm, top 2 of 12 mm, M = 0.1 Mu3 sagging. Scheme 3 puts the
  // stretched bars at the top face (x = 0, z = 56, phi_w 0.713 within 0.5 ... 1.5) and the
  // moment relieves them: T = 2 sqrt((Mu3 + M) Mu3 phi_w delta), Mu3 = Rs A's z.
  const double bottom = 2 * kPi * 4.0 / 4;
  const Section top = kSnipBottom;  // the same bars at the same depth
  const double M = 0.1 * top.Mu;
  const double T = 2 * std::sqrt((top.Mu + M) * top.Mu * top.A);
  const Factors f = TorsionRun(1, 30, 60, {0, T, M, 0, 0, 0}, true, 0, 7,
                               static_cast<float>(bottom), static_cast<float>(2 * kBar12));
  EXPECT_NEAR(f.k15, 1.0, 1e-5);
  // SP gives the compressed face no relief: T <= T0 of its own bars. At 0.9 T0 with a small
  // moment (the bottom face's interaction stays below it) the factor is 0.9.
  const double T0 = PureTorsion(kSpBottom);
  const Factors sp = TorsionRun(0, 30, 60, {0, 0.9 * T0, 0.1 * kSpBottom.Mu, 0, 0, 0}, true, 0,
                                7, static_cast<float>(bottom), static_cast<float>(2 * kBar12));
  EXPECT_NEAR(sp.k15, 0.9, 1e-5);
}

TEST(TorsionSpatialSection, BendingOnTheResistanceSurface) {
  // SNiP scheme 1 at M = 0.3 Mu: phi_w,max = 1.5 (1 - 0.3) = 1.05, phi_w,min =
  // 0.5 / (1 + 0.3 / 2.1) = 0.4375 keep phi_w; the torsion of the surface
  // T = 2 sqrt(0.7 Mu Mu phi_w delta) gives the factor 1 (the section at the top face,
  // scheme 3, holds more). Either sign of M.
  const double M = 0.3 * kSnipBottom.Mu;
  const double T = 2 * std::sqrt(0.7 * kSnipBottom.Mu * kSnipBottom.Mu * kSnipBottom.A);
  EXPECT_NEAR(TorsionRun(1, 30, 60, {0, T, M, 0, 0, 0}).k15, 1.0, 1e-5);
  EXPECT_NEAR(TorsionRun(1, 30, 60, {0, T, -M, 0, 0, 0}).k15, 1.0, 1e-5);
  EXPECT_LT(TorsionRun(1, 30, 60, {0, 0.9 * T, M, 0, 0, 0}).k15, 1.0);
  // SP 6.2.39: T = T0 (1 - (M/M0)^2), M0 = Rs As z: at M = 0.5 M0, T = 0.75 T0 is on it,
  // and so is twice the load at half of each.
  const double T0 = PureTorsion(kSpBottom);
  EXPECT_NEAR(TorsionRun(0, 30, 60, {0, 0.75 * T0, 0.5 * kSpBottom.Mu, 0, 0, 0}).k15, 1.0, 1e-5);
  EXPECT_NEAR(TorsionRun(0, 30, 60, {0, 0.375 * T0, 0.25 * kSpBottom.Mu, 0, 0, 0}).k15, 0.5, 1e-5);
}

TEST(TorsionSpatialSection, TorsionWithShear) {
  // SNiP 3.41: under T <= 0.5 Q b the inclined section with Q + 3T/b (its resistance that
  // of k 8 for the same Q); above it scheme 2, phi_q = 1 + Q h / (2T), h = 30 across the
  // side face. SP 6.2.42, 6.2.43: T/T0 + Q/Q0, T0 of the side face, Q0 that of k 8.
  const double Q = 1000;  // MPa*cm2, 100 kN
  {
    const double T = 0.4 * Q * 30;
    const Factors f = TorsionRun(1, 30, 60, {0, T, 0, Q, 0, 0});
    EXPECT_NEAR(f.k16, (Q + 3 * T / 30) * f.k8 / Q, 1e-5);
  }
  {
    const double T = 0.5 * PureTorsion(kSnipSide);
    ASSERT_GT(T, 0.5 * Q * 30);
    const Factors f = TorsionRun(1, 30, 60, {0, T, 0, Q, 0, 0});
    EXPECT_NEAR(f.k16, T * (1 + Q * 30 / (2 * T)) / PureTorsion(kSnipSide), 1e-5);
  }
  for (double T : {0.2 * PureTorsion(kSpSide), 0.6 * PureTorsion(kSpSide)}) {
    const Factors f = TorsionRun(0, 30, 60, {0, T, 0, Q, 0, 0});
    EXPECT_NEAR(f.k16, T / PureTorsion(kSpSide) + f.k8, 1e-5);
  }
}

TEST(TorsionSpatialSection, SquareAlikeInBothPlanes) {
  // A square with the same bars and stirrups all round: the moment and shear of plane 2
  // give what those of plane 1 give.
  for (int code : {0, 1}) {
    SCOPED_TRACE(code);
    const Factors a = TorsionRun(code, 40, 40, {0, 1.5e4, 2e4, 800, 0, 0});
    const Factors b = TorsionRun(code, 40, 40, {0, 1.5e4, 0, 0, -2e4, 800});
    EXPECT_GT(a.k15, 0.1);
    EXPECT_GT(a.k16, 0.1);
    EXPECT_NEAR(b.k15, a.k15, 1e-6);
    EXPECT_NEAR(b.k16, a.k16, 1e-6);
  }
}

TEST(TorsionSpatialSection, WhereTheChecksDoNotApply) {
  struct Case {
    const char* what;
    float b, sectionCode;
    Forces f;
    bool stirrups;
    double expected;
  };
  const Case cases[] = {
      {"no torsion", 30, 0, {0, 0, 6e5, 800, 0, 0}, true, 0},
      {"a ring", 40, 6, {0, 2e5, 6e5, 800, 0, 0}, true, 0},
      // Without closed stirrups the longitudinal bars count in proportion to phi_w: none.
      {"no stirrups", 30, 0, {0, 1e3, 0, 0, 0, 0}, false, 1e6},
  };
  for (const Case& k : cases)
    for (int code : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.what << " code " << code);
      const Factors f = TorsionRun(code, k.b, 60, k.f, k.stirrups, k.sectionCode);
      EXPECT_EQ(f.k15, k.expected);
      EXPECT_EQ(f.k16, k.expected);
    }
  // Rows of three have no torsion.
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(5, 5);
  c.AddGroup(0, 100e3, 100e3);
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckTorsionBending], 0.0);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckTorsionShear], 0.0);
}

}  // namespace
