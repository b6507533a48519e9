// Inclined sections under the moment and the widths of inclined cracks, against the
// clauses' formulas worked by hand: SP 52-101-2003 6.2.35 (M <= Ns zs + 0.5 qsw c^2),
// SNiP 2.03.01-84* 3.35 (M <= Rs As zs + qsw c^2 / 2, c from Q = qsw c) and 4.17
// (formulas (153), (154)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

const double kPi = 3.14159265358979323846;
double Legs(double d_mm) { return 2 * kPi * d_mm * d_mm * 0.25 * 0.01; }  // two legs, cm2

struct MomentCase {
  const char* name;
  int code;
  float section, b, bf, hf;  // section code; web, flange (cm)
  float bottom, top;         // cm2
  double legs, spacing;      // stirrups (cm2, cm), 0: none
  double Q;                  // design shear, N
  double resistance;         // Ms + Msw worked by hand, N*m (MPa*cm3)
  double N = 0;              // N, tension positive
  double shift = 0;          // moment of N about the zone's resultant, N*m: M = shift +
                             // factor * resistance
};

// Section of height 60, a = a' = 4 (h0 56), B25, stirrups A-I; the factor k 12 under M, Q.
double InclinedMoment(const MomentCase& m, double M, double Q, int k = kCheckInclinedMoment1,
                      double N = 0) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(m.code);
  if (m.code == 1) std::strcpy(c.chars.longSteelCode, "A3");
  if (m.section == 0) c.Rect(m.b, 60, 4, 4);
  else c.Tee(m.section, m.b, 60, m.bf, m.hf, 4, 4);
  c.Areas(m.bottom, m.top);
  c.present.areas[4] = static_cast<float>(m.legs);
  c.present.areas[5] = static_cast<float>(m.spacing);
  c.AddGroup(N, M, Q);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c.arm.CheckFactors[k];
}

TEST(InclinedMoment, BarsAndStirrupsOfBothCodes) {
  // SP: B25 Rb 14.5, A400 Rs = Rsc = 355, A240 stirrups Rsw 170, xiR = 0.8 / (1 + 355 /
  // 200000 / 0.0035); SNiP: B25
  // Rb 14.5, A-III Rs = Rsc = 365, A-I Rsw 175. zs from the zone that balances Rs As.
  const double qSp = 170 * Legs(8) / 15, qSnip = 175 * Legs(8) / 15;  // MPa*cm
  // Zone in the web (x = Rs As / (Rb b)), zs = h0 - x/2.
  const double xSp = 3550 / (14.5 * 30), xSnip = 3650 / (14.5 * 30);
  const double MsSp = 3550 * (56 - xSp / 2), MsSnip = 3650 * (56 - xSnip / 2);
  // Compressed bars 2 cm2 leave x = (3550 - 710) / (14.5 * 30) below 2a' = 8: the moment
  // about them, Rs As (h0 - a'), is the larger.
  const double MsSmallTop = 3550 * 52.0;
  // Compressed bars 4 cm2 under 20 cm2: x = (7100 - 1420) / 435 above 2a':
  // Rb b x (h0 - x/2) + Rsc A's (h0 - a').
  const double x2 = 5680 / 435.0;
  const double MsBothFaces = 5680 * (56 - x2 / 2) + 1420 * 52.0;
  // T-form, flange on top 60 x 8, web 20, As 40 cm2 (SP): the flange takes 6960, the web
  // would need x = 8 + (14200 - 6960) / 290 beyond xiR h0, so x = xiR h0 and Ns is what
  // the zone carries; zs to the zone's centroid.
  const double xR = 0.8 / (1 + 355 / 200000.0 / 0.0035) * 56, web = 14.5 * 20 * (xR - 8), flange = 14.5 * 60 * 8;
  const double teeDepth = (flange * 4 + web * (8 + (xR - 8) / 2)) / (flange + web);
  const double MsTee = (flange + web) * (56 - teeDepth);
  // N at the centroid (30 cm deep) joins the zone's force, Rb b x = Rs As - N, and its
  // moment about the zone's resultant (x/2 deep) joins M: compression 200 kN, tension
  // 100 kN.
  const double xC = (3550 + 2000) / 435.0, xT = (3550 - 1000) / 435.0;
  const double MsC = 3550 * (56 - xC / 2), MsT = 3550 * (56 - xT / 2);
  // SNiP's c = Q / qsw: 100 kN gives c below 2h0; 150 kN would exceed it, c = 2h0.
  const double cSnip = 1000 / qSnip;
  const MomentCase cases[] = {
      {"SP bars alone", 0, 0, 30, 0, 0, 10, 0, 0, 0, 1e5, MsSp},
      {"SP c = h0", 0, 0, 30, 0, 0, 10, 0, Legs(8), 15, 1e5, MsSp + 0.5 * qSp * 56 * 56},
      {"SP x below 2a'", 0, 0, 30, 0, 0, 10, 2, 0, 0, 1e5, MsSmallTop},
      {"SP both faces", 0, 0, 30, 0, 0, 20, 4, Legs(8), 15, 1e5,
       MsBothFaces + 0.5 * qSp * 56 * 56},
      {"SP tee at xiR", 0, 2, 20, 60, 8, 40, 0, 0, 0, 1e5, MsTee},
      {"SNiP bars alone", 1, 0, 30, 0, 0, 10, 0, 0, 0, 1e5, MsSnip},
      {"SNiP c = Q/qsw", 1, 0, 30, 0, 0, 10, 0, Legs(8), 15, 1e5,
       MsSnip + 0.5 * qSnip * cSnip * cSnip},
      {"SNiP c = 2h0", 1, 0, 30, 0, 0, 10, 0, Legs(8), 15, 1.5e5,
       MsSnip + 0.5 * qSnip * 112 * 112},
  };
  MomentCase compressed = {"SP compressed", 0, 0, 30, 0, 0, 10, 0, 0, 0, 1e5, MsC};
  compressed.N = -200e3;
  compressed.shift = 2000 * (30 - xC / 2);
  MomentCase stretched = {"SP stretched", 0, 0, 30, 0, 0, 10, 0, 0, 0, 1e5, MsT};
  stretched.N = 100e3;
  stretched.shift = -1000 * (30 - xT / 2);
  std::vector<MomentCase> all(cases, cases + sizeof cases / sizeof cases[0]);
  all.push_back(compressed);
  all.push_back(stretched);
  for (const MomentCase& m : all) {
    SCOPED_TRACE(m.name);
    EXPECT_NEAR(InclinedMoment(m, m.shift + 0.8 * m.resistance, m.Q, kCheckInclinedMoment1, m.N),
                0.8, 1e-4);
    // Linear in the moment at a given shear and N.
    EXPECT_NEAR(InclinedMoment(m, m.shift + 0.4 * m.resistance, m.Q, kCheckInclinedMoment1, m.N),
                0.4, 1e-4);
  }
}

TEST(InclinedMoment, ExactlyProportionalToTheMoment) {
  const MomentCase m = {"SNiP", 1, 0, 30, 0, 0, 10, 0, Legs(8), 15, 1e5, 0};
  const double once = InclinedMoment(m, 100e3, m.Q), twice = InclinedMoment(m, 200e3, m.Q);
  EXPECT_GT(once, 0.1);
  EXPECT_DOUBLE_EQ(twice, 2 * once);
}

TEST(InclinedMoment, NotAppliedWithoutItsForcesOrBars) {
  const MomentCase beam = {"SP", 0, 0, 30, 0, 0, 10, 0, Legs(8), 15, 1e5, 0};
  EXPECT_EQ(InclinedMoment(beam, 100e3, 0), 0.0);  // no shear: no inclined section
  EXPECT_EQ(InclinedMoment(beam, 0, 1e5), 0.0);
  // Rows of three have no plane 2.
  EXPECT_EQ(InclinedMoment(beam, 100e3, 1e5, kCheckInclinedMoment2), 0.0);
  // A moment that stretches a face without bars: the cap of a section without resistance.
  const MomentCase bare = {"SP", 0, 0, 30, 0, 0, 0, 10, 0, 0, 1e5, 0};
  EXPECT_EQ(InclinedMoment(bare, 100e3, 1e5), 1e6);
  // Tension above Rs As: no zone is compressed, the normal section governs.
  EXPECT_EQ(InclinedMoment(beam, 100e3, 1e5, kCheckInclinedMoment1, 400e3), 0.0);
  // Compression whose moment about the zone outweighs M: nothing stretches the bars.
  EXPECT_EQ(InclinedMoment(beam, 20e3, 1e5, kCheckInclinedMoment1, -300e3), 0.0);
  // A concrete section and a ring have none.
  for (int variant = 0; variant < 2; ++variant) {
    ArmCall c;
    if (variant == 0) {
      c.Rect(30, 60, 4, 4);
      c.chars.longSteelCode[0] = 0;
      c.chars.transSteelCode[0] = 0;
      c.SetSectionModeFlag();
    } else {
      c.arm.sectionCode = 6;
      c.arm.b = 40;
      c.arm.h = 0;
      c.chars.axisBottom = c.chars.axisTop = 4;
      c.Areas(20, 0);
    }
    c.AddGroup(0, 100e3, 1e5);
    c.Run();
    ASSERT_EQ(c.error, 0) << variant;
    EXPECT_EQ(+c.arm.CheckFactors[kCheckInclinedMoment1], 0.0) << variant;
    EXPECT_EQ(+c.arm.CheckFactors[kCheckInclinedMoment2], 0.0) << variant;
  }
}

TEST(InclinedMoment, SquareAlikeInBothPlanesAndSenses) {
  // Rows of six (N, T, My, Qz, Mz, Qy): a square with equal faces, equal side axes and the
  // same stirrups in both directions carries the same in either plane and either sense.
  auto factors = [](double My, double Qz, double Mz, double Qy, double* k12, double* k13) {
    ArmCall c;
    c.Rect(40, 40, 4, 4);
    c.Areas(10, 10);
    c.chars.axisSide1 = 4;
    c.chars.axisSide2 = 4;
    for (int k : {4, 6}) {
      c.present.areas[k] = static_cast<float>(Legs(8));
      c.present.areas[k + 1] = 15;
    }
    c.AddSpatialGroup({0, 0, My, Qz, Mz, Qy});
    c.Run();
    ASSERT_EQ(c.error, 0);
    *k12 = c.arm.CheckFactors[kCheckInclinedMoment1];
    *k13 = c.arm.CheckFactors[kCheckInclinedMoment2];
  };
  double a12, a13, b12, b13, n12, n13;
  factors(80e3, 1e5, 0, 0, &a12, &a13);
  factors(0, 0, 80e3, 1e5, &b12, &b13);
  factors(0, 0, -80e3, -1e5, &n12, &n13);
  EXPECT_GT(a12, 0.1);
  EXPECT_EQ(a13, 0.0);
  EXPECT_EQ(b12, 0.0);
  EXPECT_NEAR(b13, a12, 1e-9);
  EXPECT_NEAR(n13, a12, 1e-9);
}

TEST(InclinedMoment, ChosenBarsAreReported) {
  // Task 0 chooses by the normal sections; the inclined section of the chosen bars, fully
  // anchored, carries at least as much and is reported.
  for (int code = 0; code < 2; ++code) {
    ArmCall c;
    c.arm.codeFlag = static_cast<int16_t>(code);
    c.Rect(30, 60, 4, 4);
    c.arm.task = 0;
    c.AddGroup(0, 150e3, 150e3);
    c.Run();
    ASSERT_EQ(c.error, 0);
    ASSERT_EQ(c.arm.status, 0);
    const double k12 = c.arm.CheckFactors[kCheckInclinedMoment1];
    EXPECT_GT(k12, 0.5) << code;
    EXPECT_LE(k12, c.arm.CheckFactors[kCheckNormal1] + 1e-6) << code;
  }
}

}  // namespace

// Widths of inclined cracks, SNiP 2.03.01-84* 4.17.
namespace {

struct CrackCase {
  const char* name;
  double d, spacing;  // stirrups of two legs A-I (mm, cm)
  double Q;           // design shear (N); the normative one Q / 1.1
  double share;       // long-term share
};

// Rectangle 30 x 60, h0 56, B25 (Rbt,ser 1.6, Eb 30000), A-III bars 10 cm2 at the bottom.
ArmCall CrackBeam(int code, const CrackCase& k) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  std::strcpy(c.chars.longSteelCode, code == 1 ? "A3" : "A400");
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 0);
  c.present.areas[4] = static_cast<float>(Legs(k.d));
  c.present.areas[5] = static_cast<float>(k.spacing);
  c.cracks.transBarDiam = static_cast<float>(k.d);
  c.cracks.crackMode = 3;
  c.cracks.crackWidth1 = 0.4f;
  c.cracks.crackWidth2 = 0.3f;
  c.AddGroup(0, 50e3, k.Q, k.share);
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c;
}

// Formula (153) with phi_l, eta 1.3 of smooth stirrups, Es 210000 of A-I; sigma_sw by
// (154) from Q - Qb1, Qb1 = 0.8 phi_b3 Rbt,ser b h0 (the bound of (84), phi_b3 0.6),
// at most Rs,ser 235 of A-I.
double HandWidth(const CrackCase& k, double Q, double phiL) {
  const double Asw = Legs(k.d), h0 = 56, b = 30, Es = 210000, Eb = 30000;
  const double Qb1 = 0.8 * 0.6 * 1.6 * b * h0;
  if (Q <= Qb1) return 0;
  const double sigma = std::min(235.0, (Q - Qb1) * k.spacing / (Asw * h0));
  const double muW = Asw / (b * k.spacing);
  return phiL * 0.6 * sigma * k.d * 1.3 /
         (Es * k.d / (h0 * 10) + 0.15 * Eb * (1 + 2 * Es / Eb * muW));
}

TEST(InclinedCrackWidth, SnipFormulaWhereCracksForm) {
  const CrackCase cases[] = {
      {"dense stirrups", 10, 10, 300e3, 0.5},
      {"all long-term", 10, 10, 300e3, 1.0},
      {"stress at Rs,ser", 8, 15, 300e3, 0.5},
  };
  for (const CrackCase& k : cases) {
    SCOPED_TRACE(k.name);
    const ArmCall c = CrackBeam(1, k);
    const double Q = k.Q / 1.1 / 100, Ql = Q * k.share;  // MPa*cm2
    const double longWidth = HandWidth(k, Ql, 1.5);
    const double shortWidth = HandWidth(k, Q, 1.0) - HandWidth(k, Ql, 1.0) + longWidth;
    EXPECT_GT(shortWidth, 0.05);
    EXPECT_NEAR(c.arm.CheckFactors[kCheckCrackInclinedShort], shortWidth / 0.4, 1e-5);
    EXPECT_NEAR(c.arm.CheckFactors[kCheckCrackInclinedLong], longWidth / 0.3, 1e-5);
  }
}

TEST(InclinedCrackWidth, NoWidthWithoutFormedCracksStirrupsOrTheCode) {
  // 150 kN design: the normative shear exceeds Qb1 but leaves the principal tension below
  // Rbt,ser, so no inclined crack forms.
  const CrackCase small = {"", 10, 10, 150e3, 0.5};
  ASSERT_GT(HandWidth(small, 150e3 / 1.1 / 100, 1.0), 0.0);
  const CrackCase formed = {"", 10, 10, 300e3, 0.5};
  struct Variant {
    const char* name;
    int code;
    CrackCase k;
    bool noStirrups, noDiameter, special, checksOff;
  };
  const Variant variants[] = {
      {"cracks do not form", 1, small, false, false, false, false},
      {"SP 52-101 has no such check", 0, formed, false, false, false, false},
      {"no stirrups", 1, formed, true, false, false, false},
      {"no stirrup diameter", 1, formed, false, true, false, false},
      {"special combination", 1, formed, false, false, true, false},
      {"crack checks off", 1, formed, false, false, false, true},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    ArmCall c = CrackBeam(v.code, v.k);
    if (v.noStirrups) c.present.areas[4] = c.present.areas[5] = 0;
    if (v.noDiameter) c.cracks.transBarDiam = 0;
    if (v.special) c.flags[0] = 2;
    if (v.checksOff) c.cracks.crackMode = 1;
    c.Run();
    ASSERT_EQ(c.error, 0);
    EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackInclinedShort], 0.0);
    EXPECT_EQ(+c.arm.CheckFactors[kCheckCrackInclinedLong], 0.0);
  }
}

}  // namespace
