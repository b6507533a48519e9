// Eccentric compression of a plain concrete element under both codes, run through the
// concrete-section mode's own path: the record, the load table and the run over its cases.
// No published manual example of a plain-concrete section was found, so the codes' clauses
// are worked by hand with the numbers in the comment.
#include "resistance/bet_sec_res_calc.h"

#include <gtest/gtest.h>

#include "resistance/resistance_test_support.h"

namespace {

constexpr const char* kSpCodeIni = "[GENERAL]\r\nCodeType=1\r\n";

// A rectangle b = 40 cm, h = 60 cm of heavy concrete B15, 1 m long (eta = 1: l0 / h is
// far below the bound at which either code counts the deflection), statically
// indeterminate, so e0 = max(M / N, ea) with ea = max(l / 600, h / 30) = 2 cm under both
// codes (SP 4.2.6 adds "at least 1 cm"). SP 52-101-2003 6.1.6 and SNiP 2.03.01-84* 3.3 take
// the zone whose centroid lies at the force: N <= Rb b (h - 2 e0), Rb = 8.5 MPa times 0.9
// (SP gamma_b3, SNiP gamma_b9) = 7.65 MPa:
// - e0 = 6 cm (N = 1200 kN, M = 72 kN*m): Nu = 7.65 * 40 * 48 = 1468.8 kN, 0.8170;
//   1600 kN with 96 kN*m fails: 1.0893;
// - N = 1500 kN alone, e0 = ea = 2 cm: Nu = 7.65 * 40 * 56 = 1713.6 kN, 0.8754;
// - slender, l0 = 6 m in the plane of bending, the whole load long-term (phi_l = 2), N =
//   800 kN with M = 48 kN*m (e0 = 6 cm): eta = 1 / (1 - N / Ncr) on the ray, Ncr of the
//   concrete alone, I = 720000 cm4. SP 6.1.9: delta_e = e0 / h = 0.1 taken as 0.15, kb =
//   0.15 / (phi_l (0.3 + delta_e)), Ncr = pi^2 kb Eb I / l0^2 = 7896 kN (Eb 24000 MPa),
//   eta = 1.214 at the resistance, 0.5754. SNiP 3.6 (21): delta_e not below 0.5 - 0.01 l0 / h
//   - 0.01 Rb = 0.3235, Ncr = 6.4 Eb / l0^2 I / phi_l (0.11 / (0.1 + delta_e) + 0.1) = 5295
//   kN (Eb 23000 MPa), eta = 1.340, 0.5953 (Rb of 8.5 MPa in delta_e,min gives 0.5943).
TEST(BetSecResExamples, EccentricCompressionOfAConcreteElementMeetsBothCodes) {
  const struct {
    double N, M, lengthFactor, snip, sp;  // the utilisations under the two codes
    bool holds;
  } cases[] = {{-1200, 72, 1, 0.8170, 0.8170, true},
               {-1600, 96, 1, 1.0893, 1.0893, false},
               {-1500, 0, 1, 0.8754, 0.8754, true},
               {-800, 48, 6, 0.5953, 0.5754, true}};
  for (bool snip : {true, false}) {
    const char* ini = snip ? kSnipIni : kSpCodeIni;
    UseResistanceTestFolder(ini);
    for (const auto& c : cases) {
      BetSecRes = PlainRectangle(40, 60);
      BetSecRes.LengthFactor1 = c.lengthFactor;
      BetSecRes.LengthFactor2 = 1.0;
      BetSecRes.StructureFlag = 1;  // the library's 0: e0 = max(e1, ea)
      SetSecResLoadDefaults(&SecResLoads);
      SecResLoads.Cases[0] = {c.N * 1e3, c.M * 1e3, 0, 0, 0, 0, 1.0};
      ASSERT_EQ(CalcBetSecResAll().message, 0) << ini;
      const double utilisation = snip ? c.snip : c.sp;
      EXPECT_EQ(SecResResult.CaseNotChecked[0], 0);
      EXPECT_NEAR(SecResResult.CaseFactors[0][17], utilisation, 0.01 * utilisation)
          << ini << " N " << c.N;
      EXPECT_EQ(SecResResult.CaseLargest[0] <= 1.0, c.holds) << ini << " N " << c.N;
    }
  }
}

}  // namespace
