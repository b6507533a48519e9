// The short-cantilever check against its clause worked by hand (no published worked example
// was found): the strut between its bounds of 2.5 and 3.5 (5.0 welded) Rbt b h0, the main
// bars, the welded variant's horizontal force clamped with its sign, the bearing; the
// fourteen rules in their order with the user's answers; the refusals of what would divide.
#include "local/eshort_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/eshort_ids.h"
#include "local/local_ids.h"
#include "local/local_test_records.h"
#include "section/material_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Said {
  std::vector<FieldProblem> problems;
  int stopAt = 0;  // a question with this message is answered "stop"
};
ProblemAnswer Record(void* context, const FieldProblem& problem) {
  Said* said = static_cast<Said*>(context);
  said->problems.push_back(problem);
  return problem.kind == kProblemQuestion && problem.message == said->stopAt ? kProblemStop
                                                                           : kProblemGoOn;
}

// A sloped console (kind 1) 600 mm high at the face, 300 mm at its end, 400 mm wide, of
// heavy concrete B15, with three A-III bars of 16 mm; 200 kN on a bearing 200 mm long ending
// at the console's end (L1 = 250 mm). The record is packed: the tests read its fields as
// values (+s.x), never by reference.
class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
    UnitSettings.length.factor = 1.0;
    UnitSettings.length.precision = 3;
    s = ShortCantileverCase();
  }
  int Calc() {
    said.problems.clear();
    return CalcEShort(&s, &warnings, {&said, Record});
  }
  std::vector<int> Messages(ProblemKind kind) const {
    std::vector<int> ids;
    for (const FieldProblem& p : said.problems)
      if (p.kind == kind) ids.push_back(p.message);
    return ids;
  }
  // The bearing runs past the end (C2 − C1 = a + l − L1), so lsup = L1.
  void LongBearing() {
    s.C1 = 0.1;
    s.C2 = 0.2;
    s.l = 0.3;
  }
  void Welded() {
    s.variant = 1;
    s.Hw = 0.5;
    s.aw = 0.05;
    s.class2 = 2;
    s.d2 = 12;
    s.naIndex = 1;
    s.lw = 0.1;
    s.M = 10e3;
  }
  EShortState s;
  WarningLines warnings;
  Said said;
};

const double kRb = 8.5e6, kRbt = 0.75e6, kRs = 365e6;
const double kAs1 = 3 * kPi * 0.016 * 0.016 / 4;
const double kH0 = 0.6 - 0.03 - 0.008;

// h0 = 0.562 m; lsup = 2/3 l = 0.1333 m (l < L1), x = L1, sin²θ = h0²/(h0² + x²) = 0.834806;
// 0.8 Rb b lsup sin²θ = 302.8 kN lies below 2.5 Rbt b h0 = 421.5 kN, which is taken:
// 200/421.5 = 0.474496. Bars: (Q x / h0) / (Rs As1) = 88.968 kN / 220.16 kN = 0.40410.
// Bearing: Q / (Rb bs lsup) = 200 / 340 = 0.588235.
TEST_F(Console, PlainCalculationByTheClause) {
  ASSERT_DOUBLE_EQ(GetConcreteRbt(0, 9, 0, 0), 0.75);
  ASSERT_EQ(Calc(), 0) << (said.problems.empty() ? 0 : said.problems[0].message);
  EXPECT_DOUBLE_EQ(+s.h0, kH0);
  EXPECT_NEAR(+s.results[kEShortStrut], 200e3 / (2.5 * kRbt * 0.4 * kH0), 1e-12);
  EXPECT_NEAR(+s.results[kEShortStrut], 0.474496, 1e-6);
  EXPECT_NEAR(+s.results[kEShortMainBars], 200e3 * 0.25 / kH0 / (kRs * kAs1), 1e-12);
  EXPECT_NEAR(+s.results[kEShortMainBars], 0.40410, 1e-5);
  EXPECT_NEAR(+s.results[kEShortBearing], 200e3 / (kRb * 0.3 * 0.2 * 2 / 3), 1e-12);
  EXPECT_EQ(+s.governingId, 48402);
  EXPECT_DOUBLE_EQ(+s.governing, +s.results[kEShortBearing]);
}

// With lsup = L1 and stirrups (A-I, 10 mm at 100 mm: μw = 0.003927, αE = 210000/23000,
// φw2 = 1.17928) the strut gives 669.4 kN: above 3.5 Rbt b h0 = 590.1 kN, which is taken;
// the welded variant's bound of 5.0 Rbt b h0 leaves the strut's own value.
TEST_F(Console, TheStrutBetweenItsBounds) {
  LongBearing();
  ASSERT_EQ(Calc(), 0);
  double sin2 = kH0 * kH0 / (kH0 * kH0 + 0.25 * 0.25);
  EXPECT_NEAR(+s.results[kEShortStrut], 200e3 / (0.8 * kRb * 0.4 * 0.25 * sin2), 1e-12);
  s.stirrups = 1;
  s.classW = 0;
  s.dw = 10;
  s.sw = 0.1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kEShortStrut], 200e3 / (3.5 * kRbt * 0.4 * kH0), 1e-12);
  double muW = 2 * kPi * 0.01 * 0.01 / 4 / (0.4 * 0.1);
  double phi = 1 + 5 * (GetRebarEs(0, 0) / GetConcreteEb(0, 9, 0, 0, 0)) * muW;
  EXPECT_NEAR(phi, 1.17928, 1e-5);
  Welded();
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kEShortStrut], 200e3 / (phi * 0.8 * kRb * 0.4 * 0.25 * sin2), 1e-12);
  // Four-legged stirrups double μw.
  s.nmIndex = 2;
  s.doubleStirrups = 1;
  ASSERT_EQ(Calc(), 0);
  double phi2 = 1 + 5 * (GetRebarEs(0, 0) / GetConcreteEb(0, 9, 0, 0, 0)) * 2 * muW;
  EXPECT_NEAR(+s.results[kEShortStrut], 200e3 / std::min(phi2 * 0.8 * kRb * 0.4 * 0.25 * sin2,
                                              5.0 * kRbt * 0.4 * kH0), 1e-12);
}

// Welded: N = (Q lsup/2 + M)/(Hw − (aw + d1/2)) = 35 kN / 0.442 m = 79.19 kN, below the weld
// limit 1.4 kf lw Rwf + 0.3 Q = 211.2 kN and the anchors' 82.56 kN; it helps the bars:
// 88.97 / (220.16 + 79.19). A short weld clamps N to the limit with N's sign, the anchors
// clamp it likewise.
TEST_F(Console, TheWeldedForceIsClampedWithItsSign) {
  LongBearing();
  Welded();
  const double pull = 200e3 * 0.25 / kH0, bars = kRs * kAs1;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kEShortMainBars], pull / (bars + 35e3 / 0.442), 1e-12);
  struct Case {
    double lw, M;
    int naIndex;
    double N;
  };
  const double weld = 1.4 * 0.006 * 0.01 * 180e6 + 0.3 * 200e3;  // 75.12 kN
  const double oneAnchor = kPi * 0.012 * 0.012 / 4 * kRs;         // 41.28 kN
  const Case cases[] = {
      {0.01, 10e3, 1, weld},        // 79.19 kN > 75.12: +W
      {0.01, -60e3, 1, -weld},      // −79.19 kN: −W
      {0.1, 10e3, 0, oneAnchor},    // the anchor's force
      {0.1, -60e3, 0, -oneAnchor},
  };
  for (const Case& c : cases) {
    s.lw = c.lw;
    s.M = c.M;
    s.naIndex = c.naIndex;
    ASSERT_EQ(Calc(), 0) << &c - cases;
    EXPECT_NEAR(+s.results[kEShortMainBars], pull / (bars + c.N), 1e-12) << &c - cases;
  }
}

// A compressive N beyond the bars' force leaves them nothing; the magnitude would show a pass.
TEST_F(Console, APushedOutReinforcementIsRefused) {
  LongBearing();
  Welded();
  s.b = 0.7;
  s.bs = 0.6;
  s.naIndex = 39;
  s.lw = 0.5;
  s.M = -500e3;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(said.problems.back().message, 48337);
  EXPECT_EQ(+s.governingId, 0);
  EXPECT_EQ(+s.results[kEShortMainBars], 0.0);
}

// The bearing factor takes α = 13.5 Rbt/Rb from class index 8; kind 2 bears on b.
TEST_F(Console, BearingByClassAndKind) {
  s.concrete.classIndex = 7;
  ASSERT_EQ(Calc(), 0);
  double rb = GetConcreteRb(0, 10, 0) * 1e6;
  EXPECT_NEAR(+s.results[kEShortBearing], 200e3 / (rb * 0.3 * 0.2 * 2 / 3), 1e-12);
  s.concrete.classIndex = 8;
  ASSERT_EQ(Calc(), 0);
  rb = GetConcreteRb(0, 11, 0) * 1e6;
  double rbt = GetConcreteRbt(0, 11, 0, 0) * 1e6;
  EXPECT_NEAR(+s.results[kEShortBearing], 200e3 / (13.5 * rbt / rb * rb * 0.3 * 0.2 * 2 / 3), 1e-12);
  // γb2 scales the concrete.
  s.concrete.classIndex = 6;
  s.gammaB2 = 0.9;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.results[kEShortBearing], 200e3 / (0.9 * kRb * 0.3 * 0.2 * 2 / 3), 1e-12);
}

// Kind 2, a console on a column set back: x = C1 + a + l − C2; lsup is l when the bearing
// starts beyond C2, x when it starts before it, and stays 2/3 l when it starts at C2.
TEST_F(Console, Kind2LeverAndBearingLength) {
  s.kind = 2;
  s.h1 = 0.4;
  s.Q2 = 40e3;
  s.L1 = 0.4;
  s.l = 0.3;
  s.a = 0.05;
  s.a = 0.0625;  // sums of binary fractions: C1 + a = C2 holds exactly
  struct Case { double C1, C2, lsup; };
  const Case cases[] = {
      {0.125, 0.125, 0.3}, {0.125, 0.25, 0.2375}, {0.125, 0.1875, 0.2}, {0.125, 0.15, 0.3}};
  for (const Case& c : cases) {
    s.C1 = c.C1;
    s.C2 = c.C2;
    said.problems.clear();
    ASSERT_EQ(Calc(), 0) << &c - cases;
    double x = c.C1 + 0.0625 + 0.3 - c.C2;
    EXPECT_NEAR(+s.results[kEShortBearing], 200e3 / (kRb * 0.4 * c.lsup), 1e-9) << &c - cases;
    EXPECT_NEAR(+s.results[kEShortMainBars], 200e3 * x / kH0 / (kRs * kAs1), 1e-12) << &c - cases;
  }
  // The bearing must reach beyond C2, or x ≤ 0 would divide or turn the factor negative.
  s.C1 = 0.125;
  s.C2 = 0.5;
  s.L1 = 0.5;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(Messages(kProblemError), std::vector<int>{48335});
}

// The rules in their order: errors stop, questions go on when answered so and stop when
// answered "stop"; focus and page as named.
TEST_F(Console, RulesInOrder) {
  struct Case {
    void (*change)(EShortState*);
    std::vector<int> questions;
    int error;
    int field, page;
  };
  const Case cases[] = {
      {[](EShortState* r) { r->C1 = 0.2; }, {}, 48310, -1, 0},
      {[](EShortState* r) { r->C2 = 0.2, r->l = 0.15; }, {}, 48311, -1, 0},
      {[](EShortState* r) { r->l = 0.19; }, {}, 48312, -1, 0},
      {[](EShortState* r) { r->a = 0.04, r->l = 0.21; }, {48303}, 0, IDC_ESHORT_A, 0},
      {[](EShortState* r) { r->bs = 0.5; }, {}, 48304, -1, 0},
      {[](EShortState* r) { r->h = 0.3, r->h1 = 0.2, r->c = 0.35; }, {}, 48305, -1, 0},
      {[](EShortState* r) { r->stirrups = 1, r->dw = 8, r->sw = 0.2; }, {48307}, 0, IDC_ESHORT_SW, 0},
      {[](EShortState* r) { r->doubleStirrups = 1, r->b = 0.34; }, {48309}, 0, -1, 0},
      {[](EShortState* r) { r->nmIndex = 39; }, {}, 48313, -1, 0},
      {[](EShortState* r) { r->h = 0.3, r->h1 = 0.2; }, {}, 48302, IDC_ESHORT_L1, -1},
      {[](EShortState* r) { r->h = 0.24, r->h1 = 0.2, r->L1 = 0.15, r->l = 0.1; }, {}, 48315, IDC_ESHORT_H, 0},
      {[](EShortState* r) { r->h1 = 0.19; }, {48316}, 0, -1, 0},
      {[](EShortState* r) { r->h1 = 0.61; }, {}, 48317, -1, 0},
      {[](EShortState* r) { r->C2 = 0.15, r->l = 0.3; }, {}, 48327, IDC_ESHORT_L1, 0},
      {[](EShortState* r) { r->d1 = 25; }, {48328}, 0, -1, -1},  // 10 d1 > l
      {[](EShortState* r) { r->d1 = 20; }, {}, 0, -1, 0},
      {[](EShortState* r) { r->gammaB2 = 0; }, {}, 46174, IDC_LOCALBET_FACTOR, 1},
      {[](EShortState* r) { r->gammaB2 = 2; }, {}, 46174, IDC_LOCALBET_FACTOR, 1},
      {[](EShortState* r) { r->kind = 0; }, {}, 48301, IDC_ESHORT_L1, 0},
      {[](EShortState* r) { r->kind = 0, r->L1 = 0.12, r->l = 0.07; }, {}, 0, -1, 0},
      {[](EShortState* r) { r->plateLoad = 1, r->xp = 0.04, r->lp = 0.1; }, {}, 48331, -1, 0},
      {[](EShortState* r) { r->plateLoad = 1, r->xp = 0.26, r->lp = 0.1; }, {}, 48330, -1, 0},
      {[](EShortState* r) { r->plateLoad = 1, r->xp = 0.1, r->lp = 0.21; }, {}, 48332, -1, 0},
      {[](EShortState* r) { r->plateLoad = 1, r->xp = 0.2, r->lp = 0.12; }, {}, 48333, -1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(&s);
    said.stopAt = 0;
    int refused = Calc();
    EXPECT_EQ(Messages(kProblemQuestion), c.questions) << &c - cases;
    EXPECT_EQ(refused, c.error ? 1 : 0) << &c - cases;
    if (c.error) {
      ASSERT_FALSE(said.problems.empty()) << &c - cases;
      const FieldProblem& p = said.problems.back();
      EXPECT_EQ(p.message, c.error) << &c - cases;
      EXPECT_EQ(p.field, c.field) << &c - cases;
      EXPECT_EQ(p.page, c.page) << &c - cases;
    } else if (!c.questions.empty()) {
      EXPECT_EQ(said.problems.front().field, c.field) << &c - cases;
      EXPECT_EQ(said.problems.front().page, c.page) << &c - cases;
      // Answered "stop", the question ends the check.
      SetUp();
      c.change(&s);
      said.stopAt = c.questions[0];
      EXPECT_EQ(Calc(), 1) << &c - cases;
      EXPECT_EQ(said.problems.size(), 1u) << &c - cases;
    }
  }
}

// Kind 2's least free-end heights by Q2 (147.1 and 49.03 kN), and its bearing questions that
// do not switch pages.
TEST_F(Console, Kind2Questions) {
  struct Case { double Q2, h1; int question; };
  const Case cases[] = {{150e3, 0.49, 48319}, {150e3, 0.5, 0}, {147100, 0.39, 48320},
                        {49034, 0.4, 0},      {49033, 0.29, 48321}, {49033, 0.3, 0}};
  for (const Case& c : cases) {
    SetUp();
    s.kind = 2;
    s.L1 = 0.45;
    s.l = 0.3;
    s.Q2 = c.Q2;
    s.h1 = c.h1;
    ASSERT_EQ(Calc(), 0) << &c - cases;
    EXPECT_EQ(Messages(kProblemQuestion),
              c.question ? std::vector<int>{c.question} : std::vector<int>{})
        << &c - cases;
  }
  SetUp();
  s.kind = 2;
  s.h1 = 0.4;
  s.L1 = 0.3;
  s.l = 0.24;
  s.Q2 = 40e3;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemQuestion), (std::vector<int>{48322, 48329}));
  EXPECT_EQ(said.problems.back().page, -1);
}

// The welded variant's own rules, and its anchors' lever that the force divides by.
TEST_F(Console, WeldedRules) {
  struct Case { void (*change)(EShortState*); int error, field; };
  const Case cases[] = {
      {[](EShortState* r) { r->aw = 0.6; }, 48306, -1},
      {[](EShortState* r) { r->naIndex = 39; }, 48314, -1},
      {[](EShortState* r) { r->lw = 0.7; }, 48308, -1},
      {[](EShortState* r) { r->Hw = 0.055; }, 48334, IDC_ESHORT_HW},
  };
  for (const Case& c : cases) {
    SetUp();
    LongBearing();
    Welded();
    c.change(&s);
    EXPECT_EQ(Calc(), 1) << &c - cases;
    EXPECT_EQ(said.problems.back().message, c.error) << &c - cases;
    EXPECT_EQ(said.problems.back().field, c.field) << &c - cases;
  }
}

// Values the calculation cannot take are refused on their field before any division, by
// the field's name and its range: a size with no physical minimum drove the strut factor to
// its cap (a stirrup spacing of 1e-6 m) or showed a factor of 1.8e299 (a bearing 1e-300 m
// wide); a stored diameter off the list (3e9 mm) reached the report as an integer.
TEST_F(Console, UnusableValuesAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { void (*change)(EShortState*); int message, field, name; };
  const Case cases[] = {
      {[](EShortState* r) { r->h = 0; }, 46169, IDC_ESHORT_H, 48542},
      {[](EShortState* r) { r->Q = -1; }, 46169, IDC_ESHORT_Q, 48549},
      {[](EShortState* r) { r->b = 1e9; }, 46169, IDC_ESHORT_B, 48543},
      {[](EShortState* r) { r->bs = 1e-300; }, 46169, IDC_ESHORT_BS, 48544},
      {[](EShortState* r) { r->c = std::numeric_limits<double>::quiet_NaN(); }, 46169,
       IDC_ESHORT_C, 48540},
      {[](EShortState* r) { r->d1 = 0; }, 48336, IDC_ESHORT_D1, 0},
      {[](EShortState* r) { r->d1 = 1e-300; }, 46170, IDC_ESHORT_D1, 48561},
      {[](EShortState* r) { r->d1 = 17; }, 46170, IDC_ESHORT_D1, 48561},
      {[](EShortState* r) { r->stirrups = 1, r->sw = 0.1; }, 48336, IDC_ESHORT_DW, 0},
      {[](EShortState* r) { r->stirrups = 1, r->sw = 0.1, r->dw = 3e9; }, 46170, IDC_ESHORT_DW,
       48563},
      {[](EShortState* r) { r->stirrups = 1, r->dw = 8; }, 46169, IDC_ESHORT_SW, 48554},
      {[](EShortState* r) { r->stirrups = 1, r->dw = 8, r->sw = 1e-6; }, 46169, IDC_ESHORT_SW,
       48554},
      {[](EShortState* r) { r->concrete.kind = 4, r->concrete.classIndex = 12; }, 48339,
       IDC_LOCALBET_CLASS, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    c.change(&s);
    EXPECT_EQ(Calc(), 1) << &c - cases;
    ASSERT_FALSE(said.problems.empty()) << &c - cases;
    const FieldProblem& p = said.problems.back();
    EXPECT_EQ(p.message, c.message) << &c - cases;
    EXPECT_EQ(p.field, c.field) << &c - cases;
    if (!c.name) continue;
    ASSERT_GE(p.argumentCount, 1) << &c - cases;
    EXPECT_EQ(p.arguments[0].kind, kArgName) << &c - cases;
    EXPECT_EQ(p.arguments[0].value, c.name) << &c - cases;
    char text[1024];
    FormatFieldProblem(p, text, sizeof text);
    EXPECT_NE(std::string(text).find(GetMsg(c.name)), std::string::npos) << text;
  }
  // The spacing's range as the user reads it, in metres here.
  SetUp();
  s.stirrups = 1, s.dw = 8, s.sw = 1e-6;
  ASSERT_EQ(Calc(), 1);
  char text[1024];
  FormatFieldProblem(said.problems.back(), text, sizeof text);
  EXPECT_NE(std::string(text).find("0.03 " + std::string(UnitSettings.length.name)),
            std::string::npos)
      << text;
  // The main bars' diameters of the list are taken.
  SetUp();
  s.d1 = 80;
  FieldProblem listed;
  EXPECT_FALSE(FindEShortFieldProblem(s, &listed) && listed.field == IDC_ESHORT_D1);
  // A moment is any number in the welded variant, and not looked at in the plain one.
  SetUp();
  s.M = nan;
  EXPECT_EQ(Calc(), 0);
  LongBearing();
  Welded();
  s.M = -5e3;
  EXPECT_EQ(Calc(), 0);
  s.M = nan;
  FieldProblem problem;
  ASSERT_TRUE(FindEShortFieldProblem(s, &problem));
  EXPECT_EQ(problem.message, 46169);
  EXPECT_EQ(problem.field, IDC_ESHORT_M);
  // In a record the number is mended to 0 before the check: never a factor of NaN.
  EXPECT_EQ(Calc(), 0);
  EXPECT_EQ(+s.M, 0.0);
  EXPECT_TRUE(std::isfinite(s.results[kEShortMainBars]));
}

// A record from a file: lists clamped, kind 2 without welded variant or plate load, fewer
// than three bars without double stirrups, numbers that are not finite set to 0.
TEST_F(Console, ARecordFromAFileIsClamped) {
  std::memset(&s, 0xFF, sizeof s);
  CheckEShortRecord(&s);
  EXPECT_EQ(+s.kind, 0);
  EXPECT_EQ(+s.variant, 0);
  EXPECT_EQ(+s.class1, 0);
  EXPECT_EQ(+s.nmIndex, 0);
  EXPECT_EQ(+s.doubleStirrups, 0);
  EXPECT_EQ(+s.d1, 0.0);
  EXPECT_EQ(+s.gammaB2, 0.0);
  EXPECT_EQ(+s.results[kEShortBearing], 0.0);
  SetUp();
  s.kind = 2;
  s.variant = 1;
  s.plateLoad = 1;
  CheckEShortRecord(&s);
  EXPECT_EQ(+s.variant, 0);
  EXPECT_EQ(+s.plateLoad, 0);
}

}  // namespace
