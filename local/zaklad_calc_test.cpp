// The embedded-part calculation against its clauses worked by hand (no published worked
// example was at hand), the detailing rules in their order, and the refusals of what would
// divide by zero or give no finite factor.
#include "local/zaklad_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/zaklad_ids.h"
#include "local/local_test_records.h"
#include "section/material_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Said {
  std::vector<FieldProblem> problems;
};
ProblemAnswer Record(void* context, const FieldProblem& problem) {
  static_cast<Said*>(context)->problems.push_back(problem);
  return kProblemGoOn;
}

// Four normal anchors of A-III, 16 mm, on a 200 mm grid in heavy concrete B15, a plate
// 12 mm thick of 300 MPa steel; Qx = 40 kN, N = 20 kN. The record is packed: the tests read
// its fields as values (+s.x), never by reference.
class Embedded : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
    UnitSettings.length.factor = 1.0;
    UnitSettings.length.precision = 3;
    s = EmbeddedPartCase();
  }
  int Calc() {
    said.problems.clear();
    return CalcZaklad(&s, &work, &warnings, {&said, Record});
  }
  std::vector<int> Messages(ProblemKind kind) const {
    std::vector<int> ids;
    for (const FieldProblem& p : said.problems)
      if (p.kind == kind) ids.push_back(p.message);
    return ids;
  }
  const FieldProblem* First(int message) const {
    for (const FieldProblem& p : said.problems)
      if (p.message == message) return &p;
    return nullptr;
  }
  // The inclined anchors of kind 1: A-I, 12 mm, one of them at 30 degrees, 300 mm long.
  void MakeKind1() {
    s.kind = 1;
    s.naIndex = s.nbIndex = 0;
    s.ncIndex = s.ndIndex = 0;
    s.La = 0.3;
    s.gamma = 30;
    s.Lan = 0.3;
    s.Bxn = s.Byn = 0.05;
    s.Qx = 20e3;
    s.N = 10e3;
  }
  // Two inclined anchors of A-III, 16 mm, at 30 degrees.
  void MakeKind2() {
    s.kind = 2;
    s.naIndex = 0;
    s.nbIndex = 1;
    s.gamma = 30;
    s.La = 0.3;
    s.Qx = 30e3;
    s.N = 0;
  }
  ZakladState s;
  ZakladWork work;
  WarningLines warnings;
  Said said;
};

const double kRb = 8.5e6, kRbt = 0.75e6, kRsA3 = 365e6, kRsA1 = 225e6;
const double kA16 = kPi * 0.016 * 0.016 / 4, kA12 = kPi * 0.012 * 0.012 / 4;

// λ = 4.75 Rb^0.333 / ((1 + 0.15 A) √Rs) β, Rb and Rs in MPa, A in cm2, not above 0.7:
// A-III 16 mm in B15: 4.75 × 2.039294 / (1.301593 × 19.104973) = 0.389555.
TEST_F(Embedded, TheShearCoefficientByTheClause) {
  ASSERT_DOUBLE_EQ(GetConcreteRb(0, 9, 0), 8.5);
  ASSERT_DOUBLE_EQ(GetRebarRs(2, 16, 0), 365);
  ZakladWork w = {};
  w.Rb = kRb;
  EXPECT_NEAR(GetAnchorLambda(w, 0, 0, kA16, kRsA3), 0.389555, 1e-6);
  // β: 0.8 for kind 1, 0.7 for kinds 2 and 3, ρ/2300 for kind 4 (grade 12 is D2000).
  EXPECT_NEAR(GetAnchorLambda(w, 1, 0, kA16, kRsA3), 0.8 * 0.389555, 1e-6);
  EXPECT_NEAR(GetAnchorLambda(w, 3, 0, kA16, kRsA3), 0.7 * 0.389555, 1e-6);
  EXPECT_NEAR(GetAnchorLambda(w, 4, 12, kA16, kRsA3), 2000.0 / 2300 * 0.389555, 1e-6);
  // A thin anchor of weak steel in strong concrete stops at 0.7.
  w.Rb = 30e6;
  EXPECT_DOUBLE_EQ(GetAnchorLambda(w, 0, 0, kPi * 0.006 * 0.006 / 4, 225e6), 0.7);
  EXPECT_NEAR(GetEndAnchorCapacity(w, 0.016, 1.0), 5 * kPi * 0.016 * 0.016 * 30e6, 1e-6);
}

// Kind 0, four anchors: Nan = N/4 = 5 kN, N'an < 0 taken as 0, Qan = 10 kN = Q',
// ω = 0.6 × 5/10 = 0.3, δ = 1/√1.3; Aan = 1.1 √(Nan² + (Q'/(λδ))²)/Rs = 8.9488e-5 m2, against
// 2.0106e-4 m2: 0.44508. Anchorage: (0.7 × 0.44508 × 365/8.5 + 11) × 0.016 / 0.4 = 0.97513.
TEST_F(Embedded, NormalAnchorsAndTheirAnchorageByHand) {
  ASSERT_EQ(Calc(), 0);
  double delta = 1 / std::sqrt(1.3), lambda = 0.389555;
  double area = 1.1 * std::hypot(5e3, 10e3 / (lambda * delta)) / kRsA3;
  EXPECT_NEAR(+s.results[kZakladRowAnchors], area / kA16, 1e-4);
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 0.44508, 1e-4);
  EXPECT_NEAR(+s.results[kZakladNormalAnchorage], (0.7 * s.results[kZakladRowAnchors] * kRsA3 / kRb + 11) * 0.016 / 0.4, 1e-12);
  EXPECT_NEAR(+s.results[kZakladNormalAnchorage], 0.97513, 1e-4);
  EXPECT_EQ(+s.results[kZakladBreakoutQx], 0.0);  // no edge given
  EXPECT_EQ(+s.results[kZakladEndBearing], 0.0);  // no end anchorage on A-III unless asked
  EXPECT_EQ(+s.governingId, 15106);
  EXPECT_DOUBLE_EQ(+s.governing, +s.results[kZakladNormalAnchorage]);
  EXPECT_TRUE(said.problems.empty());
}

// Break-out towards an edge 100 mm away in a member 500 mm thick: D = min(0.2 + 0.05 + 0.1,
// 0.5) = 0.35 m, W = 2 × 0.35 + 0.2 = 0.9 m, k = 0.5; 40 kN / (0.5 × 0.75 MPa × 0.35 × 0.9).
TEST_F(Embedded, BreakOutTowardsAGivenEdge) {
  s.cXGiven = s.cZGiven = 1;
  s.cX = 0.1;
  s.cZ = 0.5;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kZakladBreakoutQx], 40e3 / (0.5 * kRbt * 0.35 * 0.9), 1e-12);
  // A thin member caps the depth; option 1 takes 0.8 of k.
  s.cZ = 0.45;
  s.La = 0.3;
  s.noPlatePressure = 1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kZakladBreakoutQx], 40e3 / (0.4 * kRbt * 0.35 * 0.9), 1e-12);
  s.cZ = 0.31;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kZakladBreakoutQx], 40e3 / (0.4 * kRbt * 0.31 * (0.62 + 0.2)), 1e-12);
}

// A moment on the grid: Nm = My/(na zx) = 8 kN m / (2 × 0.2 m) = 20 kN on the row, so the row
// takes 20 + 5 kN and the compressed row 20 − 5 = 15 kN of N'an: Q' = 10 − 0.3 × 15 = 5.5 kN.
TEST_F(Embedded, AMomentLoadsTheOuterRow) {
  s.My = 8e3;
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+work.Nan, 25e3);
  double delta = 1 / std::sqrt(1 + 0.6 * 25 / 10), lambda = 0.389555;
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 1.1 * std::hypot(25e3, 5.5e3 / (lambda * delta)) / kRsA3 / kA16,
              1e-4);
  // Option 1 drops the compression: Q' = Qan.
  s.noPlatePressure = 1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 1.1 * std::hypot(25e3, 10e3 / (lambda * delta)) / kRsA3 / kA16,
              1e-4);
}

// Kind 1 with single rows: the inclined anchor takes Q by shear, 20 kN/(0.58 × 225 MPa ×
// 1.131 cm2) = 1.35505; the normal one N + 0.1 Q = 12 kN, 0.16352. Anchorage of the normal
// anchor (0.7 × 0.16352 × 365/8.5 + 11) 0.016/0.3; of the inclined one with its end
// anchorage (A-I always has one) ((0.7 × 1.35505 × 225/8.5 + 11) − 5) 0.012/0.3; its bearing
// 20 kN / (5 π 0.012² × 8.5 MPa).
TEST_F(Embedded, Kind1SingleRowsByHand) {
  MakeKind1();
  ASSERT_EQ(Calc(), 0) << (said.problems.empty() ? 0 : said.problems[0].message);
  EXPECT_NEAR(+s.results[kZakladInclinedAnchors], 20e3 / (0.58 * kRsA1 * kA12), 1e-12);
  EXPECT_NEAR(+s.results[kZakladInclinedAnchors], 1.35505, 1e-4);
  EXPECT_NEAR(+s.results[kZakladNormalAnchors], 12e3 / (kA16 * kRsA3), 1e-12);
  EXPECT_NEAR(+s.results[kZakladNormalAnchorage], (0.7 * s.results[kZakladNormalAnchors] * kRsA3 / kRb + 11) * 0.016 / 0.3, 1e-12);
  EXPECT_NEAR(+s.results[kZakladInclinedAnchorage], (0.7 * s.results[kZakladInclinedAnchors] * kRsA1 / kRb + 11 - 5) * 0.012 / 0.3, 1e-12);
  EXPECT_NEAR(+s.results[kZakladEndBearing], 20e3 / (5 * kPi * 0.012 * 0.012 * kRb), 1e-12);
  EXPECT_EQ(+s.results[kZakladRowAnchors], 0.0);
  EXPECT_EQ(+s.governingId, 15101);
  // A moment cannot go into single rows: refused, the factors cleared.
  s.My = 1e3;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(said.problems.back().message, 15030);
  EXPECT_EQ(+s.governingId, 0);
  EXPECT_EQ(+s.results[kZakladInclinedAnchors], 0.0);
}

// Kind 1, both groups in two rows: the moment is shared by K1 = Ax A1 Rs1 and K2 = s Axn A2 Rs2.
TEST_F(Embedded, Kind1SharesTheMomentByStiffness) {
  MakeKind1();
  s.nbIndex = 1;
  s.ndIndex = 1;
  s.Ax = 0.2;
  s.Axn = 0.2;
  s.My = 6e3;
  ASSERT_EQ(Calc(), 0) << (said.problems.empty() ? 0 : said.problems[0].message);
  double K1 = 0.2 * kA16 * kRsA3, K2 = 0.5 * 0.2 * kA12 * kRsA1;
  double M1 = 6e3 * K1 / (K1 + K2), M2 = 6e3 * K2 / (K1 + K2);
  double Nm2 = M2 / (1 * 0.5 * 1 * 0.2), Qs = 0.5 * 20e3 / 2;
  // λ2' is 1 at 30 degrees.
  EXPECT_NEAR(+s.results[kZakladInclinedAnchors], 1.1 * std::hypot(Nm2, Qs / 0.15) / kRsA1 / kA12, 1e-9);
  double Nan = M1 / (1 * 1 * 0.2) + 10e3 / 2;
  EXPECT_NEAR(+s.results[kZakladNormalAnchors], 1.1 * Nan / kRsA3 / kA16, 1e-9);
  EXPECT_NEAR(+work.F, 1.1 * std::hypot(Nan, Qs / 0.15), 1e-6);
}

// Kind 2 at 30 degrees: Qγ = Q cos 30 = 25.98 kN, Nγ = Q sin 30 = 15 kN over two anchors,
// λ' = 1 at 30 degrees, ω = 0.6 × 7.5 / 12.99 = 0.34641; Aan = 1.1 √(7.5² + (12.99/δ)²)/Rs.
TEST_F(Embedded, InclinedAnchorsByHand) {
  MakeKind2();
  ASSERT_EQ(Calc(), 0) << (said.problems.empty() ? 0 : said.problems[0].message);
  double Qg = 30e3 * std::cos(kPi / 6) / 2, Nan = 30e3 * 0.5 / 2;
  double delta = 1 / std::sqrt(1 + 0.6 * Nan / Qg);
  double area = 1.1 * std::hypot(Nan, Qg / delta) / kRsA3;
  EXPECT_NEAR(+s.results[kZakladRowAnchors], area / kA16, 1e-9);
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 0.25236, 1e-4);
  EXPECT_NEAR(+s.results[kZakladInclinedAnchorage], (0.7 * s.results[kZakladRowAnchors] * kRsA3 / kRb + 11) * 0.016 / 0.3, 1e-12);
  EXPECT_NEAR(+work.F, area * kRsA3, 1e-6);
  // At 45 degrees λ' = 1 − (1 − λ)/4.
  s.gamma = 45;
  ASSERT_EQ(Calc(), 0);
  double sg = std::sin(kPi / 4), cg = std::cos(kPi / 4);
  Qg = 30e3 * cg / 2;
  Nan = 30e3 * sg / 2;
  delta = 1 / std::sqrt(1 + 0.6 * Nan / Qg);
  double lambda = 1 - (1 - 0.389555) / 4;
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 1.1 * std::hypot(Nan, Qg / (lambda * delta)) / kRsA3 / kA16, 1e-4);
}

// Without loads the inclined anchors carry nothing: result 0 is 0 with its notice, and the
// calculation goes on.
TEST_F(Embedded, Kind2WithoutLoadsSaysSo) {
  MakeKind2();
  s.Qx = 0;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{15150});
  EXPECT_EQ(+s.results[kZakladRowAnchors], 0.0);
  EXPECT_EQ(+s.governingId, 0);
}

// A compressed inclined group whose shear the compression cancels has Q' = 0: δ takes its
// least value instead of dividing. At 30 degrees N = −Q (cos γ + 0.3 sin γ)/(sin γ + 0.3 cos γ)
// makes Qγ/2 = 0.3 N'an with N'an = −Nγ/2.
TEST_F(Embedded, Kind2CancelledShearTakesTheLeastDelta) {
  MakeKind2();
  double sg = 0.5, cg = std::cos(kPi / 6);
  s.Qx = 10e3;
  s.N = -10e3 * (cg + 0.3 * sg) / (sg + 0.3 * cg);
  ASSERT_EQ(Calc(), 0);
  double Ng = s.Qx * sg + s.N * cg;
  EXPECT_NEAR(+s.results[kZakladRowAnchors], 1.1 * std::fabs(Ng / 2) / kRsA3 / kA16, 1e-9);
}

// Option 2 leaves out the anchorage; results 6 to 8 stay 0.
TEST_F(Embedded, Option2LeavesOutTheAnchorage) {
  s.skipAnchorage = 1;
  s.class1 = 0;  // A-I: end anchorage forced on, bearing would count
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(+s.results[kZakladNormalAnchorage], 0.0);
  EXPECT_EQ(+s.results[kZakladEndBearing], 0.0);
  EXPECT_GT(+s.results[kZakladRowAnchors], 0.0);
  s.skipAnchorage = 0;
  ASSERT_EQ(Calc(), 0);
  EXPECT_GT(+s.results[kZakladEndBearing], 0.0);
  EXPECT_NEAR(+s.results[kZakladEndBearing], 5e3 / (5 * kPi * 0.016 * 0.016 * kRb), 1e-12);
}

// A class index of 8 or more bears with α = 13.5 Rbt/Rb; index 7 with 1.
TEST_F(Embedded, TheBearingFactorChangesAtClassIndex8) {
  s.class1 = 0;
  s.concreteClass = 7;
  ASSERT_EQ(Calc(), 0);
  double nan = +work.Nan, rb7 = GetConcreteRb(0, 10, 0) * 1e6;
  EXPECT_NEAR(+s.results[kZakladEndBearing], nan / (5 * kPi * 0.016 * 0.016 * rb7), 1e-12);
  s.concreteClass = 8;
  ASSERT_EQ(Calc(), 0);
  double rb8 = GetConcreteRb(0, 11, 0) * 1e6, rbt8 = GetConcreteRbt(0, 11, 0, 0) * 1e6;
  EXPECT_NEAR(+s.results[kZakladEndBearing], nan / (5 * 13.5 * rbt8 / rb8 * kPi * 0.016 * 0.016 * rb8), 1e-12);
}

// The plate thickness a weld of the anchor needs, 0.25 d Rs / (0.58 Ry) = 8.39 mm here, is
// raised to the next whole millimetre in the warning; the calculation goes on.
TEST_F(Embedded, AThinPlateIsWarnedWithWholeMillimetres) {
  s.t = 0.0082;
  ASSERT_EQ(Calc(), 0);
  ASSERT_EQ(Messages(kProblemWarning), std::vector<int>{15005});
  EXPECT_DOUBLE_EQ(First(15005)->arguments[0].value, 9.0);
  EXPECT_EQ(warnings.count, 1);
  s.t = 0.005;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(First(15004)->field, IDC_ZPARAM_T);
  EXPECT_EQ(First(15004)->page, 1);
}

// The rules of kind 0 in their order: an error stops, warnings before it are kept.
TEST_F(Embedded, Kind0RulesInOrder) {
  struct Case {
    void (*change)(ZakladState*);
    std::vector<int> warnings;
    int error;  // 0: accepted
  };
  const Case cases[] = {
      {[](ZakladState* r) { r->Ay = 0.1; }, {}, 15006},  // below 7 d with Qx >= N
      {[](ZakladState* r) { r->Ay = 0.1, r->N = 50e3; }, {}, 0},  // 5 d with N > Qx
      {[](ZakladState* r) { r->Bx = 0.03; }, {15007}, 0},
      {[](ZakladState* r) { r->cXGiven = 1, r->cX = 0.05; }, {}, 15008},  // 0.1 < 8 d
      {[](ZakladState* r) { r->Bx = 0.03, r->cXGiven = 1, r->cX = 0.05; }, {15007}, 15008},
      {[](ZakladState* r) { r->Ay = 0.33; }, {15009}, 0},
      {[](ZakladState* r) { r->Bx = 0.17; }, {15010}, 0},
      {[](ZakladState* r) { r->Ax = 0.07; }, {}, 15006},  // Y: 5 d with Qy < N
      {[](ZakladState* r) { r->By = 0.03; }, {15007}, 0},
      {[](ZakladState* r) { r->cYGiven = 1, r->cY = 0.0; }, {}, 15008},
      {[](ZakladState* r) { r->cZGiven = 1, r->cZ = 0.4; }, {}, 15011},
      {[](ZakladState* r) { r->La = 0.24; }, {}, 15012},
      {[](ZakladState* r) { r->La = 0.2, r->class1 = 0; }, {}, 0},  // end anchorage: 0.2
      {[](ZakladState* r) { r->naIndex = 0, r->Mx = 1e3; }, {}, 15027},
      {[](ZakladState* r) { r->nbIndex = 0, r->My = 1e3; }, {}, 15026},
      {[](ZakladState* r) { r->naIndex = r->nbIndex = 0; }, {}, 15028},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(&s);
    int refused = Calc();
    std::vector<int> errors = Messages(kProblemError);
    EXPECT_EQ(Messages(kProblemWarning), c.warnings) << &c - cases;
    EXPECT_EQ(refused, c.error ? 1 : 0) << &c - cases;
    EXPECT_EQ(errors, c.error ? std::vector<int>{c.error} : std::vector<int>{}) << &c - cases;
    if (c.error) {
      EXPECT_EQ(+s.governingId, 0) << &c - cases;
      EXPECT_EQ(+s.results[kZakladRowAnchors], 0.0) << &c - cases;
    }
  }
}

// Kind 0's Y edge-sum error is shown over the current page; the others switch to the layout.
TEST_F(Embedded, WhereTheRulesShowTheirErrors) {
  s.cYGiven = 1;
  s.cY = 0;
  Calc();
  EXPECT_EQ(First(15008)->page, -1);
  const FieldProblem& p = *First(15008);
  EXPECT_STREQ(p.arguments[0].letter, "Y");
  EXPECT_DOUBLE_EQ(p.arguments[1].value, 3.5 * 0.016);
  SetUp();
  s.cXGiven = 1;
  s.cX = 0;
  Calc();
  EXPECT_EQ(First(15008)->page, 1);
  EXPECT_DOUBLE_EQ(First(15008)->arguments[1].value, 8 * 0.016);
}

// The rules of kinds 1 and 2 that differ from kind 0: angles, the inclined anchors' reach.
TEST_F(Embedded, InclinedRules) {
  struct Case {
    int kind;
    void (*change)(ZakladState*);
    int error;
    int field;
  };
  const Case cases[] = {
      {1, [](ZakladState* r) { r->gamma = 14; }, 15021, IDC_ZPARAM_GAMMA},
      {1, [](ZakladState* r) { r->gamma = 31; }, 15021, IDC_ZPARAM_GAMMA},
      {1, [](ZakladState* r) { r->Lan = 0.14; }, 15015, -1},  // s Lan < 6 d2
      {1, [](ZakladState* r) { r->Lan = 0.19; }, 15023, IDC_ZPARAM_LAN},
      {1, [](ZakladState* r) { r->cZGiven = 1, r->cZ = 0.35, r->Lan = 0.8; }, 15022, -1},
      {1, [](ZakladState* r) { r->ndIndex = 1, r->Axn = 0.09; }, 15014, IDC_ZPARAM_AXN},
      {1, [](ZakladState* r) { r->ncIndex = 1, r->Ayn = 0.04; }, 15016, -1},
      {1, [](ZakladState* r) { r->cXGiven = 1, r->cX = 0.0; }, 15008, -1},  // group 1 first
      {1, [](ZakladState* r) { r->cXGiven = 1, r->cX = 0.045; }, 15031, -1},  // 8 d2 = 0.096
      {1, [](ZakladState* r) { r->cYGiven = 1, r->cY = 0, r->Byn = 0.03; }, 15018, -1},  // 3 d2
      {2, [](ZakladState* r) { r->gamma = 46; }, 15013, IDC_ZPARAM_GAMMA},
      {2, [](ZakladState* r) { r->Ax = 0.15; }, 15014, IDC_ZPARAM_AX},  // 0.075 < 5 d
      {2, [](ZakladState* r) { r->La = 0.22; }, 15015, -1},
      {2, [](ZakladState* r) { r->cXGiven = 1, r->cX = 0.06; }, 15032, -1},  // 0.11 < 8 d
      {2, [](ZakladState* r) { r->cZGiven = 1, r->cZ = 0.14; }, 15011, -1},
      {2, [](ZakladState* r) { r->nbIndex = 0, r->My = 1e3; }, 15029, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.kind == 1) MakeKind1(); else MakeKind2();
    c.change(&s);
    EXPECT_EQ(Calc(), 1) << &c - cases;
    std::vector<int> errors = Messages(kProblemError);
    ASSERT_EQ(errors.size(), 1u) << &c - cases;
    EXPECT_EQ(errors[0], c.error) << &c - cases;
    EXPECT_EQ(said.problems.back().field, c.field) << &c - cases;
  }
}

// Missing basic values are refused on their field of the layout page with message 1; a
// diameter the assortment did not offer on the anchors' list; a concrete without strengths.
// A size of zero or below that the formulas divide by is named with its range.
TEST_F(Embedded, MissingValuesAreRefusedBeforeAnyDivision) {
  struct Case {
    void (*change)(ZakladState*);
    int message, field, page;
  };
  const Case cases[] = {
      {[](ZakladState* r) { r->Ay = 0; }, 46169, IDC_ZPARAM_AY, 1},
      {[](ZakladState* r) { r->Ax = 0; }, 46169, IDC_ZPARAM_AX, 1},
      {[](ZakladState* r) { r->Bx = 0; }, 46169, IDC_ZPARAM_BX, 1},
      {[](ZakladState* r) { r->By = 0; }, 46169, IDC_ZPARAM_BY, 1},
      {[](ZakladState* r) { r->La = 0; }, 46169, IDC_ZPARAM_LA, 1},
      {[](ZakladState* r) { r->kind = 2, r->gamma = 0; }, 46169, IDC_ZPARAM_GAMMA, 1},
      {[](ZakladState* r) { r->kind = 1, r->gamma = 20, r->Lan = 0; }, 46169, IDC_ZPARAM_LAN, 1},
      {[](ZakladState* r) { r->d1 = 0; }, 15033, IDC_ZAKLAD_D1, 0},
      {[](ZakladState* r) { r->kind = 1, r->d2 = 0; }, 15033, IDC_ZAKLAD_D2, 0},
      {[](ZakladState* r) { r->concreteKind = 4, r->concreteClass = 12; }, 15034, IDC_ZAKLAD_CLASS, 0},
      {[](ZakladState* r) { r->Ry = 0; }, 46169, IDC_ZAKLAD_RY, 0},
      {[](ZakladState* r) { r->Qx = std::numeric_limits<double>::quiet_NaN(); }, 46169, IDC_ZAKLAD_QX, 0},
      {[](ZakladState* r) { r->T = 1e300; }, 46169, IDC_ZAKLAD_T, 0},
      {[](ZakladState* r) { r->cXGiven = 1, r->cX = -1; }, 46169, IDC_ZPARAM_CX, 1},
      {[](ZakladState* r) { r->t = std::numeric_limits<double>::infinity(); }, 46169, IDC_ZPARAM_T, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(&s);
    EXPECT_EQ(Calc(), 1) << &c - cases;
    ASSERT_EQ(said.problems.size(), 1u) << &c - cases;
    EXPECT_EQ(said.problems[0].message, c.message) << &c - cases;
    EXPECT_EQ(said.problems[0].field, c.field) << &c - cases;
    EXPECT_EQ(said.problems[0].page, c.page) << &c - cases;
  }
  // Loads of the other kinds are not looked at: Qy of kind 0 only.
  SetUp();
  MakeKind2();
  s.Qy = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Calc(), 0);
}

// Every message the check can say fits its arguments: no conversion is left unfilled.
TEST_F(Embedded, EveryProblemTextIsComplete) {
  s.Bx = 0.03;
  s.t = 0.008;
  s.cXGiven = 1;
  s.cX = 0.05;
  Calc();
  ASSERT_EQ(said.problems.size(), 3u);
  for (const FieldProblem& p : said.problems) {
    char text[1024];
    FormatFieldProblem(p, text, sizeof text);
    EXPECT_EQ(std::strchr(text, '%'), nullptr) << text;
  }
}

// A record from a file: kinds, switches, items and counts clamped, numbers that are not
// finite set to 0; counts beyond the kind's lists go back to one anchor.
TEST_F(Embedded, ARecordFromAFileIsClamped) {
  std::memset(&s, 0xFF, sizeof s);
  CheckZakladRecord(&s);
  EXPECT_EQ(+s.kind, 0);
  EXPECT_EQ(+s.noPlatePressure, 1);
  EXPECT_EQ(+s.class1, 0);
  EXPECT_EQ(+s.condition, 0);
  EXPECT_EQ(+s.naIndex, 0);
  EXPECT_EQ(+s.d1, 0.0);
  EXPECT_EQ(+s.results[kZakladEndBearing], 0.0);
  SetUp();
  s.kind = 0;
  s.nbIndex = 3;  // four anchors, kind 0's longest list
  s.naIndex = 3;
  EXPECT_FALSE(ClampZakladCounts(&s));
  s.kind = 1;     // kind 1 offers up to 2 along Ax and 3 along Ay
  EXPECT_TRUE(ClampZakladCounts(&s));
  EXPECT_EQ(+s.nbIndex, 0);
  EXPECT_EQ(+s.naIndex, 0);
  // The concrete lies in its own order and goes through a LocalConcrete both ways.
  s.concreteKind = 4;
  s.concreteClass = 5;
  s.densityGrade = 7;
  s.hardening = 2;
  LocalConcrete c = GetZakladConcrete(s);
  EXPECT_EQ(c.kind, 4);
  EXPECT_EQ(c.classIndex, 5);
  c.classIndex = 3;
  SetZakladConcrete(&s, c);
  EXPECT_EQ(+s.concreteClass, 3);
  EXPECT_EQ(+s.densityGrade, 7);
}

}  // namespace
