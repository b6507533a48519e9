// The design strengths of the reinforcement design against the codes' tables read by hand:
// SNiP 2.03.01-84* tables 13 and 22 (A-III: 355 MPa for 6 to 8 mm, 365 MPa for 10 to 40 mm;
// A-IV 510 MPa with compressed bars capped at 400 MPa; heavy B25: Rb = 14.5 MPa) and
// SP 52-101-2003 tables 5.2 and 5.8 (A400: 355/355 MPa, A500: 435/400 MPa; B25: 14.5 MPa).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "section/design_strengths.h"
#include "section/material_tables.h"

namespace {

constexpr int kSnip = 1, kSp = 0;
constexpr int kA3 = 2, kA4 = 3, kA500 = 8;

TEST(DesignStrengths, ByCodeSteelDiameterAndFactors) {
  struct Case {
    int code, steel;
    double diameter, gammaB2, gammaB, gammaS;
    double Rs, Rsc, Rb;
  } cases[] = {
      {kSnip, kA3, 6, 1, 1, 1, 355, 355, 14.5},
      {kSnip, kA3, 8, 1, 1, 1, 355, 355, 14.5},
      {kSnip, kA3, 10, 1, 1, 1, 365, 365, 14.5},
      {kSnip, kA3, 40, 1, 1, 1, 365, 365, 14.5},
      {kSnip, kA3, 0, 1, 1, 1, 365, 365, 14.5},      // no diameter: bars of 10 mm
      {kSnip, kA4, 20, 1, 1, 1, 510, 400, 14.5},     // compressed bars capped
      {kSp, kA3, 6, 1, 1, 1, 355, 355, 14.5},        // A400 whatever the diameter
      {kSp, kA3, 20, 1, 1, 1, 355, 355, 14.5},
      {kSp, kA500, 20, 1, 1, 1, 435, 400, 14.5},
      // gamma_b2 0.9 and gamma_b 0.85 on Rb: 14.5 * 0.9 * 0.85 = 11.0925; gamma_s 0.9 on Rs.
      {kSnip, kA3, 20, 0.9, 0.85, 0.9, 328.5, 328.5, 11.0925},
      {kSp, kA3, 20, 0.9, 0, 0, 355, 355, 13.05},    // a factor of 0 counts as 1
  };
  for (const Case& c : cases) {
    DesignStrengths r{};
    ASSERT_TRUE(GetDesignStrengths({c.code, kConcreteHeavy, 25, c.steel, c.diameter, c.gammaB2,
                                    c.gammaB, c.gammaS},
                                   &r))
        << c.code << " " << c.steel << " " << c.diameter;
    EXPECT_NEAR(r.Rs, c.Rs, 1e-9) << c.code << " " << c.steel << " " << c.diameter;
    EXPECT_NEAR(r.Rsc, c.Rsc, 1e-9) << c.code << " " << c.steel << " " << c.diameter;
    EXPECT_NEAR(r.Rb, c.Rb, 1e-9) << c.code << " " << c.steel << " " << c.diameter;
  }
}

TEST(DesignStrengths, UnknownClassOrBadFactorIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const DesignStrengthInput bad[] = {
      {kSnip, kConcreteHeavy, 27, kA3, 10, 1, 1, 1},   // no class B27
      {kSnip, kConcreteHeavy, 25, 42, 10, 1, 1, 1},    // no such steel
      {kSnip, 9, 25, kA3, 10, 1, 1, 1},                // no such concrete kind
      {kSnip, kConcreteHeavy, 25, kA3, 10, nan, 1, 1},
      {kSp, kConcreteHeavy, 25, kA3, 10, 1, -0.9, 1},
      {kSp, kConcreteHeavy, 25, kA3, 10, 1, 1, nan},
  };
  for (const DesignStrengthInput& in : bad) {
    DesignStrengths r{1, 2, 3};
    EXPECT_FALSE(GetDesignStrengths(in, &r));
    EXPECT_EQ(r.Rs, 1);
  }
}

}  // namespace
