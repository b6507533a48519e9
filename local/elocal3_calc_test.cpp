// The tear-off check: hs of each scheme, the stirrups counted within the zone, the bent
// bars' kappa, the factor (1 - hs/h0) P / R, the bounds of the geometry and the bars, and
// the compression zone of "hComp". No published worked example of the suspension bars was
// at hand: every expected value is the clause (SNiP 2.03.01-84*, clause 3.43) worked by hand
// in the comment beside it.
#include "local/elocal3_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/elocal3_ids.h"
#include "local/local_test_records.h"

namespace {

// Answers the question of the compression zone: with an x, as "hComp" would leave it.
struct Answers {
  std::vector<FieldProblem> said;
  double x = -1;  // below 0: the question is answered No
  ELocal3State* state = nullptr;
};

ProblemAnswer Answer(void* context, const FieldProblem& problem) {
  Answers* answers = static_cast<Answers*>(context);
  answers->said.push_back(problem);
  if (problem.kind != kProblemQuestion || answers->x < 0) return kProblemStop;
  answers->state->x = answers->x;
  return kProblemGoOn;
}

// A secondary beam 400 mm high and 200 mm wide hung on a main beam 600 mm high (h0 = 0.54 m)
// by two stirrups of 8 mm A-I (Rsw 175 MPa, 50.3 mm2) at 50 mm; P = 100 kN.
class TearOff : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
    UnitSettings.length.factor = 1.0;
    UnitSettings.length.precision = 3;
    s = TearOffCase();
    answers.state = &s;
  }
  void BentBars() {
    s.kind = 1;
    s.a = 0.24;
    s.b = 0.54;
    s.c = 0.54;
  }
  int Calc() {
    answers.said.clear();
    return CalcELocal3(&s, &warnings, {&answers, Answer});
  }
  std::vector<int> Messages(ProblemKind kind) const {
    std::vector<int> ids;
    for (const FieldProblem& p : answers.said)
      if (p.kind == kind) ids.push_back(p.message);
    return ids;
  }
  ELocal3State s;
  WarningLines warnings;
  Answers answers;
};

// Answered No: x = 0.4 Hn = 0.16 m. hs = h0 - Hn + x/2 = 0.54 - 0.4 + 0.08 = 0.22 m; the zone
// reaches B/2 + hs = 0.32 m; stirrups at 0.15 and 0.2 m, both counted;
// R = 4 x 2 x 175 MPa x 50.3 mm2 = 70.42 kN; (1 - 0.22/0.54) x 100 / 70.42 = 0.8415.
TEST_F(TearOff, StirrupsOfASecondaryBeamByTheClause) {
  ASSERT_EQ(Calc(), 0);
  ASSERT_EQ(Messages(kProblemQuestion), std::vector<int>{47120});
  EXPECT_DOUBLE_EQ(answers.said[0].arguments[0].value, 0.4 * 0.4);
  EXPECT_DOUBLE_EQ(+s.xWork, 0.16);
  EXPECT_DOUBLE_EQ(+s.h0, 0.54);
  EXPECT_NEAR(ELocal3Hs(s), 0.22, 1e-15);
  EXPECT_DOUBLE_EQ(+s.Rsw, 175e6);
  double R = 4 * 2 * 175e6 * 50.3e-6;
  EXPECT_NEAR(+s.slots[kSlotTearOff], (1 - 0.22 / 0.54) * 100e3 / R, 1e-12);
  EXPECT_NEAR(+s.slots[kSlotTearOff], 0.8415, 1e-4);
  EXPECT_EQ(+s.governingId, 45002);
  EXPECT_DOUBLE_EQ(+s.governing, +s.slots[kSlotTearOff]);
  // Answered Yes, "hComp" left x = 0.2 m: hs = 0.54 - 0.4 + 0.1.
  answers.x = 0.2;
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.xWork, 0.2);
  EXPECT_NEAR(+s.slots[kSlotTearOff], (1 - 0.24 / 0.54) * 100e3 / R, 1e-12);
}

TEST_F(TearOff, HsOfEachScheme) {
  // Scheme 1: x/2 - h0/0.9 + h0 = 0.08 - 0.6 + 0.54 = 0.02 refused; x = 0.2 m gives 0.04.
  // Scheme 2: Hn/2 + A + h0 - h0/0.9 = 0.1 + 0.1 - 0.06 = 0.14. Scheme 3: h0 - a3 = 0.44.
  struct Case { int scheme, kind; double x, hs; } cases[] = {
      {1, 0, 0.2, 0.5 * 0.2 - 0.6 + 0.54},
      {2, 0, -1, 0.5 * 0.2 + 0.1 + 0.54 - 0.6},
      {3, 1, -1, 0.54 - 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    SetUp();
    s.scheme = c.scheme;
    s.kind = c.kind;
    s.Hn = c.scheme == 2 ? 0.2 : 0.4;
    s.A = 0.1;
    s.a3 = 0.1;
    s.d3 = 0.02;
    if (c.scheme == 1) s.countIndex = 0, s.a = 0.02;  // the zone reaches 0.1 + 0.04 m
    if (c.kind == 1) s.b = 0.05, s.c = 0.05;  // scheme 3: c at least the bar's diameter
    answers.x = c.x;
    ASSERT_EQ(Calc(), 0);
    EXPECT_NEAR(ELocal3Hs(s), c.hs, 1e-15);
    EXPECT_EQ(Messages(kProblemQuestion).size(), c.scheme <= 1 ? 1u : 0u);
  }
  // Scheme 3's bent bars: kappa = c / sqrt(b2 + c2), R = 2 x 2 x Rsw As kappa.
  EXPECT_NEAR(+s.slots[kSlotTearOff], (1 - 0.44 / 0.54) * 100e3 /
                               (2 * 2 * 175e6 * 50.3e-6 * (0.05 / std::sqrt(0.005))), 1e-12);
}

TEST_F(TearOff, Scheme1NeedsAZoneDeeperThan2Centimetres) {
  s.scheme = 1;
  s.depthKind = 1;
  s.depth = 0.45;  // h0/0.9 - h0 = 0.05 m: x/2 must exceed 0.07 m
  s.Hn = 0.3;
  s.countIndex = 0;
  s.a = 0.01;
  // (x = 0.14 m gives 0.02 m only up to rounding: the bound is tested beside it.)
  for (double x : {0.1398, 0.1399}) {
    answers.x = x;
    EXPECT_EQ(Calc(), 1) << x;
    EXPECT_EQ(Messages(kProblemError), std::vector<int>{47119});
  }
  answers.x = 0.1402;
  EXPECT_EQ(Calc(), 0);
}

TEST_F(TearOff, TheCompressionZoneBoundsAreInclusive) {
  s.Hn = 0.5;
  struct Case { double x; int message; } cases[] = {
      {0.4, 0}, {0.4001, 47105}, {0.075, 0}, {0.0749, 47106}};
  for (const Case& c : cases) {
    answers.x = c.x;
    s.b = 0.05;
    int refused = Calc();
    EXPECT_EQ(refused, c.message ? 1 : 0) << c.x;
    if (c.message) {
      EXPECT_EQ(Messages(kProblemError), std::vector<int>{c.message});
      EXPECT_EQ(answers.said.back().page, kELocal3PageInUse);
    }
  }
  // Hn beyond the member: refused on the first page.
  s.Hn = 0.61;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(Messages(kProblemError), std::vector<int>{47102});
  EXPECT_EQ(answers.said.back().page, kELocal3SchemePage);
}

// The zone reaches 0.32 m from the middle of the load.
TEST_F(TearOff, StirrupsBeyondTheZone) {
  s.countIndex = 2;
  s.b = 0.1;  // 0.15, 0.25, 0.35 m
  ASSERT_EQ(Calc(), 0);
  ASSERT_EQ(Messages(kProblemWarning), std::vector<int>{47116});
  EXPECT_EQ(answers.said.back().arguments[0].value, 3);
  EXPECT_NEAR(+s.slots[kSlotTearOff], (1 - 0.22 / 0.54) * 100e3 / (4 * 2 * 175e6 * 50.3e-6), 1e-12);
  EXPECT_EQ(warnings.count, 1);
  s.a = 0.23;  // the first at 0.33 m
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(Messages(kProblemError), std::vector<int>{47115});
  EXPECT_EQ(answers.said.back().page, kELocal3BarsPage);
  EXPECT_EQ(+s.governingId, 0);
  EXPECT_EQ(+s.slots[kSlotTearOff], 0.0);
}

TEST_F(TearOff, StirrupSpacingLimitsAreStrict) {
  // s_max = min(0.6, 2 B) = 0.4 m.
  struct Case { double a, b; std::vector<int> warnings; int error; } cases[] = {
      {0.05, 0.05, {}, 0},
      {0.05, 0.049, {47110}, 0},
      {0.0099, 0.05, {47109}, 0},
      {0.01, 0.4, {47116}, 0},  // allowed, but the second lies beyond the zone
      {0.01, 0.401, {}, 47111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    s.a = c.a, s.b = c.b;
    EXPECT_EQ(Calc(), c.error ? 1 : 0);
    EXPECT_EQ(Messages(kProblemWarning), c.warnings);
    if (c.error) {
      EXPECT_EQ(Messages(kProblemError), std::vector<int>{c.error});
      EXPECT_EQ(answers.said.back().field, 107);
      EXPECT_DOUBLE_EQ(answers.said.back().arguments[0].value, 0.4);
    }
  }
  // A single stirrup: the spacing is neither read nor checked.
  s.countIndex = 0;
  s.b = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Calc(), 0);
  EXPECT_TRUE(Messages(kProblemWarning).empty());
}

TEST_F(TearOff, BentBarsBetweenBPlus2AndBPlus6Centimetres) {
  BentBars();
  struct Case { double a; int error; } cases[] = {
      {0.22, 0}, {0.26, 0}, {0.2199, 47113}, {0.2601, 47117}};
  for (const Case& c : cases) {
    s.a = c.a;
    EXPECT_EQ(Calc(), c.error ? 1 : 0) << c.a;
    if (c.error) {
      EXPECT_EQ(Messages(kProblemError), std::vector<int>{c.error}) << c.a;
    }
  }
  // kappa = 0.54 / sqrt(2 x 0.54^2) = 1/sqrt 2; R = 2 x 2 x Rsw As kappa.
  s.a = 0.24;
  ASSERT_EQ(Calc(), 0);
  EXPECT_NEAR(+s.slots[kSlotTearOff],
              (1 - 0.22 / 0.54) * 100e3 / (2 * 2 * 175e6 * 50.3e-6 / std::sqrt(2.0)), 1e-12);
  EXPECT_TRUE(Messages(kProblemWarning).empty());
  // The bend's slope c/b outside 0.58 to 1.73 warns; c below h0 is refused.
  s.b = 0.54 / 1.74;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{47118});
  s.b = 0.54 / 0.57;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{47118});
  s.c = 0.53;
  EXPECT_EQ(Calc(), 1);
  EXPECT_EQ(Messages(kProblemError), std::vector<int>{47114});
  EXPECT_EQ(answers.said.back().field, 108);
}

// A diameter the assortment has no area for, and one no list offers (a state file may hold
// 3e9 mm, which was converted to an integer for the message), are refused on the field.
TEST_F(TearOff, BarsTheFactorWouldDivideByAreRefused) {
  struct Case { int barClass; double diameter; int message; } cases[] = {
      {0, 0, 45410}, {0, 7, 46160}, {0, 9, 46160}, {0, 3e9, 46170}, {0, -4, 46170},
      {0, 11, 46170}, {0, 16, 46170}};
  for (const Case& c : cases) {
    s.barClass = c.barClass;
    s.diameter = c.diameter;
    EXPECT_EQ(Calc(), 1) << c.diameter;
    EXPECT_EQ(Messages(kProblemError), std::vector<int>{c.message});
    EXPECT_EQ(answers.said.back().page, kELocal3BarsPage);
    EXPECT_EQ(answers.said.back().field, c.message == 45410 ? -1 : IDC_L3ARM_DIAMETER);
    EXPECT_EQ(+s.governingId, 0);
  }
}

// A field outside its range or not a number is named with its range, on its page.
TEST_F(TearOff, FieldsAreRefusedByNameAndRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { std::size_t offset; double value; int field, name, page; } cases[] = {
      {offsetof(ELocal3State, Hn), 1e-6, IDC_LOCAL3_HN, 47172, kELocal3SchemePage},
      {offsetof(ELocal3State, P), -1, IDC_LOCAL3_FORCE, 47170, kELocal3SchemePage},
      {offsetof(ELocal3State, depth), 1e300, IDC_LOCAL3_DEPTH, 47171, kELocal3SchemePage},
      {offsetof(ELocal3State, a), nan, IDC_L3ARM_A, 47177, kELocal3BarsPage},
  };
  for (const Case& c : cases) {
    SetUp();
    std::memcpy(reinterpret_cast<unsigned char*>(&s) + c.offset, &c.value, sizeof c.value);
    FieldProblem p;
    ASSERT_TRUE(FindELocal3FieldProblem(s, &p)) << c.name;
    EXPECT_EQ(p.message, 46169) << c.name;
    EXPECT_EQ(p.field, c.field) << c.name;
    EXPECT_EQ(p.page, c.page) << c.name;
    EXPECT_EQ(p.arguments[0].value, c.name);
    // What a page finds for its one field is the same.
    FieldProblem one;
    ASSERT_TRUE(FindELocal3RangeProblem(s, c.field, &one)) << c.name;
    EXPECT_EQ(one.message, p.message);
  }
}

// B20 (Rb 11.5 MPa) and A-III taken at 6 mm (Rs 355 MPa): x = 0.9 x 0.4 x 1.0 x 355 / (100 x
// 11.5) = 0.11113 m.
TEST_F(TearOff, HCompRatioBoundsAndTheComputedZone) {
  struct Case { double mu; int message; } cases[] = {
      {0.05, 0}, {3.0, 0}, {0.049, 47103}, {3.01, 47104},
      {std::numeric_limits<double>::quiet_NaN(), 46174}};  // named with its range
  for (const Case& c : cases) {
    FieldProblem problem;
    EXPECT_EQ(FindHCompRatioProblem(c.mu, &problem), c.message != 0) << c.mu;
    if (c.message) {
      EXPECT_EQ(problem.message, c.message);
      EXPECT_EQ(problem.field, 121);
    }
  }
  s.hCompClass = 6;
  s.hCompSteel = 2;
  s.mu = 1.0;
  ASSERT_TRUE(ComputeHCompX(&s));
  EXPECT_DOUBLE_EQ(+s.hCompRb, 11.5e6);
  EXPECT_DOUBLE_EQ(+s.Rsw, 355e6);
  EXPECT_NEAR(+s.x, 0.9 * 0.4 * 1.0 * 355e6 / (100 * 11.5e6), 1e-15);
}

TEST(ELocal3Record, AHostileFileIsMended) {
  ELocal3State s;
  std::memset(&s, 0x7F, sizeof s);
  s.scheme = 1;
  s.kind = 1;
  s.hCompClass = 99;
  s.countIndex = -4;
  s.x = std::numeric_limits<double>::infinity();
  EXPECT_EQ(CheckELocal3Record(&s), 0);
  EXPECT_EQ(+s.kind, 0);  // scheme 1 hangs on stirrups
  EXPECT_EQ(+s.hCompClass, 14);
  EXPECT_EQ(+s.countIndex, 0);
  EXPECT_EQ(+s.x, 0.0);
  s.scheme = 3;
  s.kind = 0;
  CheckELocal3Record(&s);
  EXPECT_EQ(+s.kind, 1);  // scheme 3 on bent bars
  WarningLines warnings;
  EXPECT_EQ(CalcELocal3(&s, &warnings, {nullptr, nullptr}), 1);
  EXPECT_EQ(+s.governingId, 0);
}

}  // namespace
