// Compressed members with the accidental eccentricity alone, worked by hand from SNiP
// 2.03.01-84* clause 3.24* (tables 26, 27) and SP 52-101-2003 clause 6.2.17 (table 6.2).
#include <gtest/gtest.h>

#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

// Column 40 x 40, axes 4 cm, 8.04 cm2 at each face, element 6 m, l0 in m; N in N
// (compression negative), long-term share k.
struct Column {
  ArmCall c;
  Column(int code, double l0) {
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(40, 40, 4, 4);
    c.Areas(8.04f, 8.04f);
    c.arm.elementLength = 6;
    c.chars.effLength1 = static_cast<float>(l0);
    c.chars.effLength2 = static_cast<float>(l0);
    if (code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  }
  double Run(double N, double M, double k) {
    c.AddGroup(N, M, 0, k);
    c.Run();
    EXPECT_EQ(c.error, 0);
    return c.arm.CheckFactors[kCheckAccidental];
  }
};

// Resistance phi (Rb A + Rsc As,tot) in N, from MPa and cm2.
double Resistance(double phi, double Rb, double Rsc) {
  return phi * (Rb * 1600 + Rsc * 16.08) * 100;
}

TEST(AccidentalCompression, SpPhiBySlenderness) {
  // B25 Rb 14.5, A400 Rsc 355. l0/h 12: long-term phi between 0.90 (10) and 0.83 (15),
  // short-term 0.9 - 0.05 (12 - 10) / 10.
  const double phiLong = 0.90 - 0.07 * 2 / 5;
  const double phiShort = 0.89;
  const double N = 2e6;
  EXPECT_NEAR(Column(0, 4.8).Run(-N, 0, 1.0), N / Resistance(phiLong, 14.5, 355), 1e-5);
  EXPECT_NEAR(Column(0, 4.8).Run(-N, 0, 0.0), N / Resistance(phiShort, 14.5, 355), 1e-5);
  EXPECT_NEAR(Column(0, 4.8).Run(-N, 0, 0.5),
              N / Resistance(0.5 * (phiLong + phiShort), 14.5, 355), 1e-5);
  // l0/h 18, long-term: between 0.83 (15) and 0.76 (20).
  EXPECT_NEAR(Column(0, 7.2).Run(-N, 0, 1.0), N / Resistance(0.83 - 0.07 * 3 / 5, 14.5, 355),
              1e-5);
  // Below l0/h 6 the first entry: 0.92 for both.
  EXPECT_NEAR(Column(0, 1.2).Run(-N, 0, 0.3), N / Resistance(0.92, 14.5, 355), 1e-5);
}

TEST(AccidentalCompression, SnipPhiFromTables) {
  // B25 Rb 14.5, A-III Rsc 365; alpha_s = Rsc As,tot / (Rb A).
  const double alphaS = 365 * 16.08 / (14.5 * 1600);
  const double N = 2e6;
  // l0/h 12, Nl/N 0.5: phi_b 0.89, phi_sb 0.90.
  EXPECT_NEAR(Column(1, 4.8).Run(-N, 0, 0.5),
              N / Resistance(0.89 + 2 * (0.90 - 0.89) * alphaS, 14.5, 365), 1e-5);
  // l0/h 13, Nl/N 0.75, between four entries of each table.
  const double phiB = 0.5 * (0.5 * (0.89 + 0.86) + 0.5 * (0.86 + 0.81));
  const double phiSb = 0.5 * (0.5 * (0.90 + 0.87) + 0.5 * (0.88 + 0.86));
  EXPECT_NEAR(Column(1, 5.2).Run(-N, 0, 0.75),
              N / Resistance(phiB + 2 * (phiSb - phiB) * alphaS, 14.5, 365), 1e-5);
  // Much steel: phi_b + 2 (phi_sb - phi_b) alpha_s stops at phi_sb.
  Column heavy(1, 4.8);
  heavy.c.Areas(60, 60);
  const double a2 = 365 * 120.0 / (14.5 * 1600);
  ASSERT_GT(a2, 0.5);
  EXPECT_NEAR(heavy.Run(-N, 0, 0.5), N / (0.90 * (14.5 * 1600 + 365 * 120.0) * 100), 1e-5);

  // Side bars of a third of As,tot or more: phi_sb of the second part of table 27 (0.87 at
  // l0/h 12, Nl/N 0.5), below phi_b, so phi stops at phi_sb. Out of the plane the sides'
  // bars are outermost; l0/b above 20 leaves plane 1 alone.
  Column sides(1, 4.8);
  sides.c.chars.effLength2 = 8.4f;
  sides.c.Areas(6.28f, 6.28f);
  sides.c.withBars = true;
  sides.c.bars.nBottom = 2;
  sides.c.bars.nTop = 2;
  sides.c.bars.useSide = 1;
  sides.c.bars.nSide1 = 2;
  sides.c.bars.nSide2 = 2;
  sides.c.bars.dSide1 = sides.c.bars.dSide2 = 16;
  const double sideArea = 4 * 3.14159265358979323846 * 1.6 * 1.6 / 4;  // 8.04 of 20.6 cm2
  sides.c.present.areas[2] = sides.c.present.areas[3] = static_cast<float>(sideArea / 2);
  EXPECT_NEAR(sides.Run(-N, 0, 0.5),
              N / (0.87 * (14.5 * 1600 + 365 * (12.56 + sideArea)) * 100), 1e-5);
}

TEST(AccidentalCompression, ZeroWhereTheCheckDoesNotApply) {
  // ea = max(600/600, 40/30) cm under SNiP; SP also at least 1 cm.
  const double N = 2e6;
  const double ea = 0.4 / 30;  // m
  struct Case {
    const char* what;
    int code;
    double l0, N, M;
    void (*setup)(ArmCall&);
  };
  // Out of the plane of bending the check holds with ea alone; l0/b above 20 there leaves
  // the plane of the moment alone.
  const auto inPlaneOnly = [](ArmCall& c) { c.chars.effLength2 = 8.4f; };
  const Case cases[] = {
      {"tension", 0, 4.8, N, 0, nullptr},
      {"no force", 0, 4.8, 0, 0, nullptr},
      {"e1 above ea", 0, 4.8, -N, N * ea * 1.5, inPlaneOnly},
      {"l0 above 20 h", 0, 8.4, -N, 0, nullptr},
      {"unsymmetric bars", 0, 4.8, -N, 0, [](ArmCall& c) {
         c.Areas(8.04f, 4.02f);
         c.chars.effLength2 = 8.4f;
       }},
      {"T-form", 1, 4.8, -N, 0,
       [](ArmCall& c) { c.Tee(2, 40, 40, 80, 10, 4, 4); c.Areas(8.04f, 8.04f); }},
      {"SNiP B50", 1, 4.8, -N, 0, [](ArmCall& c) { c.chars.concreteClassValue = 50; }},
      {"SNiP fine-grained", 1, 4.8, -N, 0,
       [](ArmCall& c) { std::strcpy(c.chars.concreteKindCode, "\xC0"); }},
      {"A-IV bars", 1, 4.8, -N, 0, [](ArmCall& c) { std::strcpy(c.chars.longSteelCode, "A4"); }},
      {"statically determinate with a moment", 0, 4.8, -N, N * ea * 0.5,
       [](ArmCall& c) {
         c.chars.structureFlag = 1;
         c.chars.effLength2 = 8.4f;
       }},
      {"concrete section", 0, 4.8, -N, 0, [](ArmCall& c) {
         c.chars.longSteelCode[0] = 0;
         c.Areas(0, 0);
       }},
  };
  for (const Case& t : cases) {
    Column col(t.code, t.l0);
    if (t.setup) t.setup(col.c);
    EXPECT_EQ(col.Run(t.N, t.M, 0.5), 0.0) << t.what;
  }
  // Out of the plane of a large moment: the check with l0/b 12 and ea alone.
  Column out(0, 4.8);
  out.c.chars.effLength1 = 0;
  EXPECT_NEAR(out.Run(-N, N * 0.2, 1.0), N / Resistance(0.90 - 0.07 * 2 / 5, 14.5, 355), 1e-5);

  // A moment within ea keeps the check, and twice the force gives twice the factor.
  const double k = Column(0, 4.8).Run(-N, N * ea * 0.5, 0.5);
  EXPECT_GT(k, 0.0);
  EXPECT_NEAR(Column(0, 4.8).Run(-2 * N, 2 * N * ea * 0.5, 0.5), 2 * k, 1e-5);
}

}  // namespace
