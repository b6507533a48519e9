#include "local/elocal2_calc.h"
#include "local/local_test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "section/material_tables.h"

namespace {

ProblemAnswer Record(void* context, const FieldProblem& problem) {
  static_cast<std::vector<FieldProblem>*>(context)->push_back(problem);
  return kProblemGoOn;
}

// A slab 250 mm thick of heavy concrete B15 under a column 400 x 400 mm, far from its edges.
// The record is packed: the tests read its fields as values (+s.x), never by reference.
class Punching : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
    UnitSettings.length.factor = 1.0;
    UnitSettings.length.precision = 3;
    s = PunchingSlabCase();
  }
  int Calc() {
    said.clear();
    return CalcELocal2(&s, &warnings, {&said, Record});
  }
  // The messages of one kind, in the order the check found them.
  std::vector<int> Messages(ProblemKind kind) const {
    std::vector<int> ids;
    for (const FieldProblem& p : said)
      if (p.kind == kind) ids.push_back(p.message);
    return ids;
  }
  // The problems with the message, for their arguments.
  std::vector<FieldProblem> With(int message) const {
    std::vector<FieldProblem> found;
    for (const FieldProblem& p : said)
      if (p.message == message) found.push_back(p);
    return found;
  }
  ELocal2State s;
  WarningLines warnings;
  std::vector<FieldProblem> said;
};

// SNiP 2.03.01-84*, clause 3.42: F <= alpha Rbt um h0, with the clause's pyramid at 45
// degrees, worked by hand: h0 = 0.9 * 0.25 = 0.225 m, um = 2 (0.4 + 0.4 + 2 * 0.225) = 2.5 m,
// Rbt = 0.75 MPa (B15, table 13) reduced by 0.9 without transverse bars,
// Fb = 1.0 * 0.675 MPa * 2.5 m * 0.225 m = 379.6875 kN; 500 kN / 379.6875 kN = 1.3169.
TEST_F(Punching, ConcreteAloneByTheClause) {
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.h0, 0.225);
  EXPECT_DOUBLE_EQ(+s.Rbt, 0.75e6 * 0.9);
  EXPECT_NEAR(+s.slots[kSlotPunching], 500e3 / 379687.5, 1e-12);
  EXPECT_EQ(+s.governingId, 45003);
  EXPECT_DOUBLE_EQ(+s.governing, +s.slots[kSlotPunching]);
  EXPECT_EQ(+s.slots[kSlotPunchingWithBars], 0.0);
  EXPECT_TRUE(said.empty());
}

TEST_F(Punching, APlateEdgeNearerThanH0LengthensThePerimeter) {
  s.depthKind = 1;
  s.depth = 0.25;
  s.A = 0.8;  // cA = (0.8 - 0.4) / 2 = 0.2 < h0
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.cA, 0.2);
  EXPECT_DOUBLE_EQ(+s.cB, 0.25);
  double um = 2 * ((0.4 + 0.2) * (0.25 / 0.2) + (0.4 + 0.25) * 1.0);
  EXPECT_NEAR(+s.slots[kSlotPunching], 500e3 / (0.675e6 * um * 0.25), 1e-12);
}

TEST_F(Punching, TheLoadAreaMustBeSmallerThanThePlate) {
  struct Case { double a, A, b, B; int message; } cases[] = {
      {0.4, 0.4, 0.4, 6.0, 46118}, {0.4, 6.0, 6.0, 6.0, 46119}, {7.0, 6.0, 0.4, 6.0, 46118}};
  for (const Case& c : cases) {
    s.a = c.a, s.A = c.A, s.b = c.b, s.B = c.B;
    EXPECT_EQ(Calc(), 1);
    EXPECT_EQ(Messages(kProblemError), std::vector<int>{c.message});
    EXPECT_EQ(said[0].field, c.message == 46118 ? 302 : 300);
    EXPECT_EQ(+s.governingId, 0);
    EXPECT_EQ(+s.slots[kSlotPunching], 0.0);
  }
}

TEST_F(Punching, TheEdgeRatioOf2_5IsTheLastThatPasses) {
  s.depthKind = 1;
  s.depth = 0.625;
  s.a = 0.5;
  s.A = 1.0;  // c = 0.25, h0 / c = 2.5 exactly
  s.B = 10.0;
  EXPECT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.ratioA, 2.5);
  s.A = 0.999;
  EXPECT_EQ(Calc(), 1);
  ASSERT_EQ(Messages(kProblemError), std::vector<int>{46102});
  const FieldProblem& p = said[0];
  ASSERT_EQ(p.argumentCount, 3);
  EXPECT_EQ(p.arguments[0].kind, kArgLength);
  EXPECT_DOUBLE_EQ(p.arguments[0].value, 0.5);
  EXPECT_STREQ(p.arguments[1].letter, "A");
  EXPECT_DOUBLE_EQ(p.arguments[2].value, 0.999);
  EXPECT_EQ(p.field, 303);
  // Shown in the user's units: the value and the unit's name fill a conversion each.
  char expected[512], shown[512];
  FormatMsg(expected, sizeof expected, 46102, "0.5", "м", "A", "0.999", "м");
  FormatFieldProblem(p, shown, sizeof shown);
  EXPECT_STREQ(shown, expected);
}

TEST_F(Punching, ADistributedLoadAboveTheForceGivesANoticeAndANegativeFactor) {
  s.q = 5e6;  // 5 MPa over the pyramid base of 0.85 x 0.85 m: more than P
  EXPECT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemNotice), std::vector<int>{46103});
  EXPECT_LT(+s.slots[kSlotPunching], 0.0);
  EXPECT_EQ(+s.governingId, 0);
  EXPECT_EQ(+s.governing, 0.0);
}

TEST_F(Punching, WeakBarsDoNotCountAndStrongBarsTakeTheirShare) {
  s.hasBars = 1;
  s.barDiameter = 6;  // two rows of two A-I 6 mm bars each way: Fsw well below Fb / 2
  s.rowsAIndex = s.rowsBIndex = 0;
  s.barsAIndex = s.barsBIndex = 0;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Messages(kProblemWarning), std::vector<int>{46117});
  ASSERT_EQ(warnings.count, 1);  // kept for the report
  EXPECT_STREQ(warnings.lines[0], GetMsg(46117));
  EXPECT_GT(+s.slots[kSlotPunching], 0.0);
  EXPECT_EQ(+s.slots[kSlotPunchingWithBars], 0.0);
  EXPECT_EQ(+s.governingId, 45003);

  s.barDiameter = 14;
  s.barClass = 2;  // A-III: 285 MPa, used as 175 MPa
  s.rowsAIndex = s.rowsBIndex = 1;
  s.barsAIndex = s.barsBIndex = 4;
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.Rsw, 1.75e8);
  EXPECT_DOUBLE_EQ(+s.Rbt, 0.75e6);
  double Fb = 0.75e6 * 2.5 * 0.225;
  double Fsw = 1.75e8 * GetBarArea(14) * 1e-6 * (6 * 4 + 6 * 4);
  ASSERT_GE(Fsw, 0.5 * Fb);
  EXPECT_EQ(+s.slots[kSlotPunching], 0.0);
  EXPECT_NEAR(+s.slots[kSlotPunchingWithBars], 500e3 / (Fb + 0.8 * Fsw), 1e-12);
  EXPECT_EQ(+s.governingId, 45004);
}

TEST_F(Punching, RowsBeyondThePyramidBaseAreNamedAndNotCounted) {
  s.hasBars = 1;
  s.a1 = 0.2;   // second row at 0.26 m > cA = 0.225 m
  s.b1 = 0.25;  // no row of group A inside
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(+s.rowsBInside, 2);
  EXPECT_EQ(+s.rowsAInside, 0);
  std::vector<std::pair<int, std::string>> rows;
  for (const FieldProblem& p : With(46110)) rows.push_back({int(p.arguments[0].value), p.arguments[1].letter});
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{2, "B"}, {1, "A"}, {2, "A"}}));
  char row2B[256];
  FormatMsg(row2B, sizeof row2B, 46110, 2, "B");
  std::vector<std::string> kept(warnings.lines, warnings.lines + warnings.count);
  EXPECT_NE(std::find(kept.begin(), kept.end(), row2B), kept.end());  // kept for the report
}

TEST_F(Punching, PairsOfBarsComeOffARowLongerThanTheBase) {
  s.hasBars = 1;
  s.barsBIndex = 8;  // 10 bars at 0.15 m: 1.35 m against 0.85 m
  s.sB = 0.075;
  s.sA = 0.075;
  s.barsAIndex = 0;
  s.sB = 0.15;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(+s.barsBCounted, 6);
  std::vector<std::pair<int, std::string>> pairs;
  for (const FieldProblem& p : With(46116)) pairs.push_back({int(p.arguments[0].value), p.arguments[1].letter});
  EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{1, "B"}, {2, "B"}}));
}

TEST_F(Punching, SpacingLimitsAreStrict) {
  s.hasBars = 1;
  double sMax = std::min(0.2, s.depth * 0.9 / 0.9 / 3);
  s.a1 = s.b1 = 0.03;
  s.a2 = s.b2 = 0.05;
  s.sA = 0.05;
  s.sB = sMax;
  ASSERT_EQ(Calc(), 0);
  for (int w : Messages(kProblemWarning))
    for (int id : {46104, 46105, 46106, 46107, 46108, 46112, 46113, 46114, 46115})
      EXPECT_NE(w, id);
  s.sA = 0.0499;
  ASSERT_EQ(Calc(), 0);
  ASSERT_EQ(With(46112).size(), 1u);
  EXPECT_DOUBLE_EQ(With(46112)[0].arguments[0].value, 0.05);
  char expected[256], shown[256];
  FormatMsg(expected, sizeof expected, 46112, "0.05", "м");
  FormatFieldProblem(With(46112)[0], shown, sizeof shown);
  EXPECT_STREQ(shown, expected);
}

TEST_F(Punching, ABarWithoutAnAreaIsRefused) {
  s.hasBars = 1;
  double area = 0;
  ASSERT_FALSE(FindBarArea(7, &area));
  s.barDiameter = 7;
  EXPECT_EQ(Calc(), 1);
  ASSERT_EQ(Messages(kProblemError), std::vector<int>{46160});
  EXPECT_EQ(said[0].arguments[0].value, 7);
  EXPECT_EQ(said[0].field, 131);
}

TEST_F(Punching, UnusableValuesAreRefusedBeforeAnyDivision) {
  // The record is packed: no pointers to its doubles.
  void (*spoil[])(ELocal2State*) = {[](ELocal2State* r) { r->A = 0; },
                                    [](ELocal2State* r) { r->a = 0; },
                                    [](ELocal2State* r) { r->depth = -1; }};
  for (auto apply : spoil) {
    SetUp();
    apply(&s);
    EXPECT_EQ(Calc(), 1);
    EXPECT_EQ(Messages(kProblemError), std::vector<int>{46169});
  }
  SetUp();
  s.hasBars = 1;
  s.sB = 0;
  FieldProblem p;
  ASSERT_TRUE(FindELocal2FieldProblem(s, &p));
  EXPECT_EQ(p.field, 154);
  EXPECT_EQ(Calc(), 1);
}

// What a fuzzer found: sides and a depth of 1e-200 m passed "finite and above 0", Fb
// underflowed to 0 and the factor was a division by zero. Every field has its range now.
TEST_F(Punching, EveryFieldHasAPhysicalRangeNamedInItsMessage) {
  struct Case {
    void (*spoil)(ELocal2State*);
    int field;
    ProblemArgumentKind kind;
    double low, high;
  } cases[] = {
      {[](ELocal2State* r) { r->a = 1e-200; }, 302, kArgLength, 0.01, 20},
      {[](ELocal2State* r) { r->b = 1e-200; }, 300, kArgLength, 0.01, 20},
      {[](ELocal2State* r) { r->depth = 1e-200; }, 104, kArgLength, 0.03, 5},
      {[](ELocal2State* r) { r->depth = 6; }, 104, kArgLength, 0.03, 5},
      {[](ELocal2State* r) { r->A = 1e300; }, 303, kArgLength, 0.02, 100},
      {[](ELocal2State* r) { r->B = 0.01; }, 301, kArgLength, 0.02, 100},
      {[](ELocal2State* r) { r->P = -1; }, 305, kArgForce, 0, 1e8},
      {[](ELocal2State* r) { r->P = 1.7e308; }, 305, kArgForce, 0, 1e8},
      {[](ELocal2State* r) { r->q = 2e7; }, 304, kArgLoad, 0, 1e7},
      {[](ELocal2State* r) { r->hasBars = 1, r->a1 = 1e-200; }, 158, kArgLength, 0.005, 5},
      {[](ELocal2State* r) { r->hasBars = 1, r->b2 = 3; }, 155, kArgLength, 0.01, 2},
      {[](ELocal2State* r) { r->hasBars = 1, r->sA = 1e-9; }, 153, kArgLength, 0.01, 2},
      {[](ELocal2State* r) { r->hasBars = 1, r->barDiameter = 1e9; }, 131, kArgBarSize, 3, 40},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil(&s);
    EXPECT_EQ(Calc(), 1) << c.field;
    ASSERT_EQ(said.size(), 1u) << c.field;
    const FieldProblem& p = said[0];
    EXPECT_EQ(p.kind, kProblemError);
    EXPECT_EQ(p.message, 46169) << c.field;
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.field, c.field);
    ASSERT_EQ(p.argumentCount, 3);
    EXPECT_EQ(p.arguments[0].kind, kArgName) << c.field;
    EXPECT_EQ(p.arguments[1].kind, c.kind) << c.field;
    EXPECT_EQ(p.arguments[1].value, c.low) << c.field;
    EXPECT_EQ(p.arguments[2].value, c.high) << c.field;
    EXPECT_EQ(+s.governingId, 0);
    EXPECT_EQ(+s.slots[kSlotPunching], 0.0);
  }
  // A field that holds no number is refused by its name and range too.
  SetUp();
  s.depth = std::numeric_limits<double>::quiet_NaN();
  FieldProblem p;
  ASSERT_TRUE(FindELocal2FieldProblem(s, &p));
  EXPECT_EQ(p.message, 46169);
  EXPECT_EQ(p.field, 104);
  EXPECT_EQ(p.argumentCount, 3);
  // Without bars their fields are not read.
  SetUp();
  s.sA = 0;
  EXPECT_FALSE(FindELocal2FieldProblem(s, &p));
}

TEST_F(Punching, TheRangeMessageShowsTheBoundsInTheUsersUnits) {
  std::snprintf(UnitSettings.force.name, sizeof UnitSettings.force.name, "кН");
  UnitSettings.force.factor = 1000;
  UnitSettings.force.precision = 0;
  UnitSettings.force.exponent = 0;
  s.P = 2e8;
  FieldProblem p;
  ASSERT_TRUE(FindELocal2FieldProblem(s, &p));
  char expected[256], shown[256];
  const std::string name = GetMsg(46180);
  FormatMsg(expected, sizeof expected, 46169, name.c_str(), "0", "кН", "100000", "кН");
  FormatFieldProblem(p, shown, sizeof shown);
  EXPECT_STREQ(shown, expected);
  UnitSettings.force.factor = 1.0;
}

// The corners of the ranges give finite factors: the ranges keep every quotient finite.
TEST_F(Punching, TheCornersOfTheRangesGiveFiniteFactors) {
  struct Case { double P, q, a, A, depth; int depthKind; } cases[] = {
      {1e8, 0, 0.01, 0.08, 0.03, 1},   // the largest force on the smallest plate
      {1e8, 1e7, 20, 100, 5, 0},       // the largest of everything
      {0, 1e7, 0.01, 100, 0.03, 0},    // load relief only: a notice and a negative factor
  };
  for (const Case& c : cases) {
    SetUp();
    s.P = c.P, s.q = c.q, s.a = s.b = c.a, s.A = s.B = c.A, s.depth = c.depth;
    s.depthKind = c.depthKind;
    int result = Calc();
    if (result == 0) {
      EXPECT_TRUE(std::isfinite(+s.slots[kSlotPunching])) << c.P << " " << c.a;
      EXPECT_TRUE(std::isfinite(+s.governing));
    } else {
      ASSERT_FALSE(said.empty());
      EXPECT_EQ(said.back().message, 46102);  // the edge too near: refused, not a factor
    }
  }
}

TEST_F(Punching, ARecordFromAFileIsClampedIntoItsLists) {
  s.rowsAIndex = 77;
  s.barsBIndex = -5;
  s.concrete.classIndex = 400;
  s.barClass = 9;
  s.P = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(CheckELocal2Record(&s), 0);
  EXPECT_EQ(+s.rowsAIndex, 4);
  EXPECT_EQ(+s.barsBIndex, 0);
  EXPECT_EQ(+s.concrete.classIndex, 15);
  EXPECT_EQ(+s.barClass, 4);
  EXPECT_EQ(+s.P, 0.0);
}

}  // namespace
