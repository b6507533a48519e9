// Concrete elements with the tensile resistance of concrete and under shear, worked by hand
// from SNiP 2.03.01-84* 3.4-3.7 and SP 52-101-2003 6.1.10-6.1.13: M <= Rbt Wpl,
// N (e0 eta - r) <= Rbt Wpl with r = W / A, Wpl = gamma W; Q <= phi_b3 Rbt b h (SNiP, the
// worst inclined section), Q <= 0.5 Rbt b h (SP). B25: Rbt 1.05 MPa by both codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

constexpr double kRbt = 1.05;

// A concrete section as the concrete-section mode sends it: no steel class, no axes.
ArmCall ConcreteCall(int code, float type, float b, float h) {
  ArmCall c;
  c.arm.codeFlag = static_cast<int16_t>(code);
  c.Rect(b, h, 0, 0);
  c.arm.sectionCode = type;
  c.chars.longSteelCode[0] = 0;
  c.chars.transSteelCode[0] = 0;
  return c;
}

double Factor(ArmCall& c, int k) {
  c.Run();
  EXPECT_EQ(c.error, 0);
  return c.arm.CheckFactors[k];
}

TEST(ConcreteTension, BendingByTheElasticPlasticMoment) {
  // Rectangle 30 x 60: W = 30 * 60^2 / 6 = 18000 cm3. T-form with the flange at the bottom,
  // b 20, h 60, bf 60, hf 15: yc = 22.5 cm, I = 573750 cm4; W of the bottom 25500 cm3
  // (the flange stretched, bf/b 3, hf/h 0.25: SNiP gamma 1.5), of the top 15300 cm3 (the
  // flange compressed: 1.75).
  struct Case {
    int code;
    float type;
    double M;     // sign: positive stretches the bottom
    double Wpl;   // cm3
  };
  const Case cases[] = {
      {1, 0, 1, 1.75 * 18000}, {0, 0, -1, 1.3 * 18000},
      {1, 1, 1, 1.5 * 25500},  {1, 1, -1, 1.75 * 15300},
      {0, 1, -1, 1.3 * 15300}, {0, 1, 1, 1.0 * 25500},  // SP: the elastic W beyond its case
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " type " << k.type << " M " << k.M);
    const double Mu = kRbt * k.Wpl;  // MPa*cm3 = N*m
    ArmCall c = k.type == 0 ? ConcreteCall(k.code, 0, 30, 60) : ConcreteCall(k.code, 1, 20, 60);
    if (k.type == 1) {
      c.arm.bf = 60;
      c.arm.hf = 15;
    }
    c.AddGroup(0, 0.6 * k.M * Mu, 0);
    EXPECT_NEAR(Factor(c, kCheckConcreteTension), 0.6, 1e-5);
  }
}

TEST(ConcreteTension, EccentricCompressionAndTension) {
  // Rectangle 30 x 60, not slender: r = h/6 = 10 cm, Wpl = 1.75 W (SNiP). N = -500 kN,
  // M = 60 kN*m: e0 = 12 cm (above ea = h/30), N (e0 - r) against Rbt Wpl.
  const double K = kRbt * 1.75 * 18000;  // MPa*cm3
  {
    ArmCall c = ConcreteCall(1, 0, 30, 60);
    c.SetSectionModeFlag();
    c.AddGroup(-500e3, 60e3, 0);
    EXPECT_NEAR(Factor(c, kCheckConcreteTension), 5000 * (12 - 10) / K, 1e-5);
  }
  {
    // Without the section's option the zone of Rb alone checks compressed members.
    ArmCall c = ConcreteCall(1, 0, 30, 60);
    c.AddGroup(-500e3, 60e3, 0);
    EXPECT_EQ(Factor(c, kCheckConcreteTension), 0.0);
    EXPECT_GT(+c.arm.CheckFactors[kCheckConcreteCompression], 0.0);
  }
  {
    // Within the kern (e0 below r) the whole section stays compressed.
    ArmCall c = ConcreteCall(0, 0, 30, 60);
    c.SetSectionModeFlag();
    c.AddGroup(-500e3, 30e3, 0);
    EXPECT_EQ(Factor(c, kCheckConcreteTension), 0.0);
  }
  {
    // Central tension with the section's option: N <= Rbt A governs N r <= Rbt Wpl.
    ArmCall c = ConcreteCall(0, 0, 30, 60);
    c.SetSectionModeFlag();
    c.AddGroup(0.4 * kRbt * 1800 * 100, 0, 0);
    EXPECT_NEAR(Factor(c, kCheckConcreteTension), 0.4, 1e-5);
  }
  {
    // Bending is no case of the zone of Rb alone: k 17 stays 0 and only the tensile
    // resistance of concrete checks it, with the option or without.
    // A tension of a millionth of a newton is the rounding of such a load, not a tension.
    for (bool option : {false, true}) {
      ArmCall c = ConcreteCall(1, 0, 30, 60);
      if (option) c.SetSectionModeFlag();
      c.AddGroup(0, 20e3, 0);
      c.AddGroup(1e-6, 20e3, 0);
      EXPECT_NEAR(Factor(c, kCheckConcreteTension), 20000 / K, 1e-5) << option;
      EXPECT_EQ(+c.arm.CheckFactors[kCheckConcreteCompression], 0.0) << option;
    }
  }
  {
    // Eccentric tension with the option, N = 100 kN, M = 20 kN*m (SNiP): M + N r against
    // Rbt Wpl; no zone of Rb takes it (k 17 0).
    ArmCall c = ConcreteCall(1, 0, 30, 60);
    c.SetSectionModeFlag();
    c.AddGroup(100e3, 20e3, 0);
    EXPECT_NEAR(Factor(c, kCheckConcreteTension), (20000 + 1000 * 10) / K, 1e-5);
    EXPECT_EQ(+c.arm.CheckFactors[kCheckConcreteCompression], 0.0);
  }
}

TEST(ConcreteTension, WithoutTheOptionATensionFindsNoResistance) {
  // The concrete-section mode with "the tensile resistance of concrete" unticked: the section
  // has only the zone of Rb, which takes no tension. 40 x 40 of B20, N = +100 kN, M = 0
  // passed at 100 / (Rbt A) = 100 / (0.9 MPa * 1600 cm2) = 0.694 on k 18 before; a tension
  // with a moment, or one in the other code, likewise. Each fails k 17 at the cap and is
  // not counted on k 18.
  struct Case {
    int code;
    double N, M;  // N and N*m
  };
  const Case cases[] = {{1, 100e3, 0}, {0, 100e3, 0}, {1, 100e3, 20e3}, {0, 1e3, -5e3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << k.code << " N " << k.N << " M " << k.M);
    ArmCall c = ConcreteCall(k.code, 0, 40, 40);
    c.chars.concreteClassValue = 20;
    c.AddGroup(-10e3, 0, 0);  // a slight compression, well within the zone of Rb
    c.AddGroup(k.N, k.M, 0);
    EXPECT_EQ(Factor(c, kCheckConcreteCompression), 1e6);
    EXPECT_EQ(+c.arm.CheckFactors[kCheckConcreteTension], 0.0);
  }
}

TEST(ConcreteTension, SlenderMemberByEta) {
  // SP, l0 = 6 m in plane 1 (l0/i = 34.6): phi_l = 2 (the whole load long-term),
  // delta_e = 12/60 = 0.2, kb = 0.15 / (2 (0.3 + 0.2)) = 0.15, D = kb Eb I with Eb 30000 MPa
  // and I = 540000 cm4, Ncr = pi^2 D / l0^2. At the multiplier t = 1/factor the forces meet
  // t N (e0 / (1 - t N / Ncr) - r) = Rbt Wpl.
  ArmCall c = ConcreteCall(0, 0, 30, 60);
  c.SetSectionModeFlag();
  c.chars.effLength1 = 6;
  c.arm.elementLength = 6;
  c.AddGroup(-500e3, 60e3, 0);
  const double factor = Factor(c, kCheckConcreteTension);
  const double Ncr = 9.8696044010893586 * 0.15 * 30000 * 540000 / (600.0 * 600.0);
  const double u = 5000 / factor, K = kRbt * 1.3 * 18000;
  EXPECT_NEAR(u * (12 / (1 - u / Ncr) - 10), K, 1e-3 * K);
  EXPECT_GT(factor, 5000 * (12 - 10) / K);  // more than without the growth of the moment
}

TEST(ConcreteShear, WorstInclinedSectionBothPlanes) {
  struct Case {
    int code;
    double resistance;  // N: SNiP phi_b3 = 0.6 of heavy concrete
  };
  const Case cases[] = {{1, 0.6 * kRbt * 30 * 60 * 100}, {0, 0.5 * kRbt * 30 * 60 * 100}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    ArmCall c = ConcreteCall(k.code, 0, 30, 60);
    c.AddGroup(-100e3, 10e3, -0.7 * k.resistance);
    EXPECT_NEAR(Factor(c, kCheckConcreteShear), 0.7, 1e-5);
    // Plane 2 of rows of six: the web is the height, the depth the width.
    ArmCall s = ConcreteCall(k.code, 0, 30, 60);
    s.AddSpatialGroup({0, 0, 0, 0, 0, 0.3 * k.resistance});
    EXPECT_NEAR(Factor(s, kCheckConcreteShear), 0.3, 1e-5);
  }
}

TEST(ConcreteChecks, OnlyForAConcreteSection) {
  // Reinforced sections have their own checks; a concrete ring has no shear check here.
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(5, 5);
  c.AddGroup(0, 20e3, 50e3);
  EXPECT_EQ(Factor(c, kCheckConcreteTension), 0.0);
  EXPECT_EQ(+c.arm.CheckFactors[kCheckConcreteShear], 0.0);
  ArmCall ring = ConcreteCall(1, 6, 40, 0);
  ring.AddGroup(0, 5e3, 50e3);
  // SNiP: the solid circle's gamma 2.0, W = pi d^3 / 32.
  EXPECT_NEAR(Factor(ring, kCheckConcreteTension),
              5e3 / (kRbt * 2.0 * 3.14159265358979323846 * 64000 / 32), 1e-5);
  EXPECT_EQ(+ring.arm.CheckFactors[kCheckConcreteShear], 0.0);
}

}  // namespace
