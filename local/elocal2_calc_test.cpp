#include "local/elocal2_calc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "section/material_tables.h"

namespace {

struct Said {
  LocalMessageKind kind;
  std::string text;
};

void Record(void* context, LocalMessageKind kind, const char* text) {
  static_cast<std::vector<Said>*>(context)->push_back({kind, text});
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
    std::memset(&s, 0, sizeof s);
    s.P = 500e3;
    s.a = s.b = 0.4;
    s.A = s.B = 6.0;
    s.depth = 0.25;
    s.depthKind = 0;
    s.concrete.classIndex = 6;  // B15
    s.barClass = 0;             // A-I
    s.barDiameter = 8;
    s.a1 = s.b1 = 0.05;
    s.a2 = s.b2 = 0.06;
    s.sA = s.sB = 0.06;
    s.rowsAIndex = s.rowsBIndex = 1;  // 4 rows
    s.barsAIndex = s.barsBIndex = 4;  // 6 bars
  }
  int Calc() {
    said.clear();
    return CalcELocal2(&s, &warnings, {Record, &said});
  }
  std::vector<std::string> Texts(LocalMessageKind kind) const {
    std::vector<std::string> texts;
    for (const Said& x : said)
      if (x.kind == kind) texts.push_back(x.text);
    return texts;
  }
  std::string Message(int id) const { return GetMsg(id); }
  ELocal2State s;
  WarningLines warnings;
  std::vector<Said> said;
};

// SNiP 2.03.01-84*, clause 3.42: F <= alpha Rbt um h0, with the clause's pyramid at 45
// degrees, worked by hand: h0 = 0.9 * 0.25 = 0.225 m, um = 2 (0.4 + 0.4 + 2 * 0.225) = 2.5 m,
// Rbt = 0.75 MPa (B15, table 13) reduced by 0.9 without transverse bars,
// Fb = 1.0 * 0.675 MPa * 2.5 m * 0.225 m = 379.6875 kN; 500 kN / 379.6875 kN = 1.3169.
TEST_F(Punching, ConcreteAloneByTheClause) {
  ASSERT_EQ(Calc(), 0);
  EXPECT_DOUBLE_EQ(+s.h0, 0.225);
  EXPECT_DOUBLE_EQ(+s.Rbt, 0.75e6 * 0.9);
  EXPECT_NEAR(+s.slots[3], 500e3 / 379687.5, 1e-12);
  EXPECT_EQ(+s.governingId, 45003);
  EXPECT_DOUBLE_EQ(+s.governing, +s.slots[3]);
  EXPECT_EQ(+s.slots[4], 0.0);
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
  EXPECT_NEAR(+s.slots[3], 500e3 / (0.675e6 * um * 0.25), 1e-12);
}

TEST_F(Punching, TheLoadAreaMustBeSmallerThanThePlate) {
  struct Case { double a, A, b, B; int message; } cases[] = {
      {0.4, 0.4, 0.4, 6.0, 46118}, {0.4, 6.0, 6.0, 6.0, 46119}, {7.0, 6.0, 0.4, 6.0, 46118}};
  for (const Case& c : cases) {
    s.a = c.a, s.A = c.A, s.b = c.b, s.B = c.B;
    EXPECT_EQ(Calc(), 1);
    ASSERT_EQ(Texts(kLocalError).size(), 1u);
    EXPECT_EQ(Texts(kLocalError)[0], Message(c.message));
    EXPECT_EQ(+s.governingId, 0);
    EXPECT_EQ(+s.slots[3], 0.0);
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
  ASSERT_EQ(Texts(kLocalError).size(), 1u);
  char expected[512];
  FormatMsg(expected, sizeof expected, 46102, "0.5", "м", "A", "0.999", "м");
  EXPECT_EQ(Texts(kLocalError)[0], expected);
}

TEST_F(Punching, ADistributedLoadAboveTheForceGivesANoticeAndANegativeFactor) {
  s.q = 5e6;  // 5 MPa over the pyramid base of 0.85 x 0.85 m: more than P
  EXPECT_EQ(Calc(), 0);
  EXPECT_EQ(Texts(kLocalNotice), std::vector<std::string>{Message(46103)});
  EXPECT_LT(+s.slots[3], 0.0);
  EXPECT_EQ(+s.governingId, 0);
  EXPECT_EQ(+s.governing, 0.0);
}

TEST_F(Punching, WeakBarsDoNotCountAndStrongBarsTakeTheirShare) {
  s.hasBars = 1;
  s.barDiameter = 6;  // two rows of two A-I 6 mm bars each way: Fsw well below Fb / 2
  s.rowsAIndex = s.rowsBIndex = 0;
  s.barsAIndex = s.barsBIndex = 0;
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(Texts(kLocalWarning), std::vector<std::string>{Message(46117)});
  EXPECT_GT(+s.slots[3], 0.0);
  EXPECT_EQ(+s.slots[4], 0.0);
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
  EXPECT_EQ(+s.slots[3], 0.0);
  EXPECT_NEAR(+s.slots[4], 500e3 / (Fb + 0.8 * Fsw), 1e-12);
  EXPECT_EQ(+s.governingId, 45004);
}

TEST_F(Punching, RowsBeyondThePyramidBaseAreNamedAndNotCounted) {
  s.hasBars = 1;
  s.a1 = 0.2;   // second row at 0.26 m > cA = 0.225 m
  s.b1 = 0.25;  // no row of group A inside
  ASSERT_EQ(Calc(), 0);
  EXPECT_EQ(+s.rowsBInside, 2);
  EXPECT_EQ(+s.rowsAInside, 0);
  char row2B[256], row1A[256], row2A[256];
  FormatMsg(row2B, sizeof row2B, 46110, 2, "B");
  FormatMsg(row1A, sizeof row1A, 46110, 1, "A");
  FormatMsg(row2A, sizeof row2A, 46110, 2, "A");
  std::vector<std::string> w = Texts(kLocalWarning);
  EXPECT_NE(std::find(w.begin(), w.end(), row2B), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), row1A), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), row2A), w.end());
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
  char first[256], second[256];
  FormatMsg(first, sizeof first, 46116, 1, "B");
  FormatMsg(second, sizeof second, 46116, 2, "B");
  std::vector<std::string> w = Texts(kLocalWarning);
  EXPECT_EQ(std::count(w.begin(), w.end(), first), 1);
  EXPECT_EQ(std::count(w.begin(), w.end(), second), 1);
}

TEST_F(Punching, SpacingLimitsAreStrict) {
  s.hasBars = 1;
  double sMax = std::min(0.2, s.depth * 0.9 / 0.9 / 3);
  s.a1 = s.b1 = 0.03;
  s.a2 = s.b2 = 0.05;
  s.sA = 0.05;
  s.sB = sMax;
  ASSERT_EQ(Calc(), 0);
  for (const std::string& w : Texts(kLocalWarning))
    for (int id : {46104, 46105, 46106, 46107, 46108, 46112, 46113, 46114, 46115})
      EXPECT_NE(w.substr(0, 20), Message(id).substr(0, 20)) << w;
  s.sA = 0.0499;
  ASSERT_EQ(Calc(), 0);
  char expected[256];
  FormatMsg(expected, sizeof expected, 46112, "0.05", "м");
  std::vector<std::string> w = Texts(kLocalWarning);
  EXPECT_NE(std::find(w.begin(), w.end(), expected), w.end());
}

TEST_F(Punching, ABarWithoutAnAreaIsRefused) {
  s.hasBars = 1;
  double area = 0;
  ASSERT_FALSE(FindBarArea(7, &area));
  s.barDiameter = 7;
  EXPECT_EQ(Calc(), 1);
  char expected[256];
  FormatMsg(expected, sizeof expected, 46160, 7);
  EXPECT_EQ(Texts(kLocalError), std::vector<std::string>{expected});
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
    EXPECT_EQ(Texts(kLocalError), std::vector<std::string>{Message(1)});
  }
  SetUp();
  s.hasBars = 1;
  s.sB = 0;
  EXPECT_EQ(FindELocal2InvalidField(s), 154);
  EXPECT_EQ(Calc(), 1);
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

TEST(WarningLines, KeepTheFirstTwentyAndCountTheRest) {
  WarningLines w;
  ClearWarningLines(&w);
  std::string longText(400, 'x');
  for (int i = 0; i < 23; ++i) AddWarningLine(&w, (std::to_string(i) + longText).c_str());
  EXPECT_EQ(w.count, 20);
  EXPECT_EQ(w.dropped, 3);
  EXPECT_EQ(std::strlen(w.lines[19]), 255u);
  EXPECT_EQ(std::string(w.lines[0]).substr(0, 2), "0x");
}

}  // namespace
