// The loads page's rules on the record: the signs and units of what is typed, the shears
// derived from the end moments and the distributed load, the second plane, Add and Delete.
#include "column/column_load_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr ColumnLoadUnits kKilo = {1000.0, 1000.0, 1.0};  // kN, kN*m, m

ColumnState Column(int planar, int type, double height) {
  ColumnState s = {};
  s.Planar = planar;
  s.Section.type = type;
  s.Height = height;
  return s;
}

TEST(ColumnLoadRules, TypedAxialForceAndLoadsAreStoredWithTheOppositeSign) {
  ColumnLoadFields typed = {};
  typed.N = 100;
  typed.qz = 5;
  typed.My1 = 20;
  typed.qy = 3;
  ColumnLoad load = {};
  const ColumnLoadUnits units = {1000.0, 1000.0, 0.01};  // kN, kN*m, cm
  StoreColumnLoadFields(typed, units, true, &load);
  EXPECT_DOUBLE_EQ(+load.N, -100000.0);
  EXPECT_DOUBLE_EQ(+load.qz, -5 * 1000.0 / 0.01);
  EXPECT_DOUBLE_EQ(+load.qy, -3 * 1000.0 / 0.01);
  EXPECT_DOUBLE_EQ(+load.My1, 20000.0);
  // and shown back as typed
  ColumnLoadFields shown = ShowColumnLoadFields(load, units, true);
  EXPECT_DOUBLE_EQ(shown.N, 100);
  EXPECT_DOUBLE_EQ(shown.qz, 5);
  EXPECT_DOUBLE_EQ(shown.qy, 3);
  EXPECT_DOUBLE_EQ(shown.My1, 20);
}

// An empty axial force or distributed load is shown as 0, not as a negated 0 ("-0,0").
TEST(ColumnLoadRules, EmptyNegatedFieldsAreShownAsPlainZero) {
  ColumnLoad load = {};
  ColumnLoadFields shown = ShowColumnLoadFields(load, kKilo, true);
  for (double value : {shown.N, shown.qz, shown.qy}) {
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(std::signbit(value));
  }
  // A typed 0 stored back is shown as 0 too.
  StoreColumnLoadFields(shown, kKilo, true, &load);
  shown = ShowColumnLoadFields(load, kKilo, true);
  for (double value : {shown.N, shown.qz, shown.qy}) EXPECT_FALSE(std::signbit(value));
}

TEST(ColumnLoadRules, SecondPlaneBelongsToSpatialColumnsAndRings) {
  struct Case {
    int planar, type;
    bool second;
  } cases[] = {{1, 0, false}, {1, 3, false}, {1, 4, true}, {0, 0, true}, {0, 4, true}};
  for (const Case& c : cases) {
    ColumnState s = Column(c.planar, c.type, 3.0);
    EXPECT_EQ(ColumnLoadHasSecondPlane(s), c.second) << c.planar << " " << c.type;
    ColumnLoadFields typed = {};
    typed.Mkr = 1;
    typed.Mz1 = 2;
    typed.Mz2 = 3;
    typed.qy = 4;
    ColumnLoad load = {};
    load.Mkr = load.Mz1 = load.Mz2 = load.qy = 77;  // what the slot held before
    StoreColumnLoadFields(typed, kKilo, c.second, &load);
    EXPECT_EQ(+load.Mkr, c.second ? 1000.0 : 0.0);
    EXPECT_EQ(+load.Mz2, c.second ? 3000.0 : 0.0);
    EXPECT_EQ(+load.qy, c.second ? -4000.0 : 0.0);
  }
}

TEST(ColumnLoadRules, ShearsFollowTheEndMomentsAndTheDistributedLoad) {
  ColumnState s = Column(0, 0, 4.0);
  ColumnLoad load = {};
  DeriveColumnLoadShears(s, &load);
  EXPECT_EQ(+load.Qz1, 0.0);
  EXPECT_EQ(+load.Qz2, 0.0);
  // only q: -q L / 2 at end 1, q L / 2 at end 2
  load.qz = 10.0;
  load.qy = -6.0;
  DeriveColumnLoadShears(s, &load);
  EXPECT_DOUBLE_EQ(+load.Qz1, -20.0);
  EXPECT_DOUBLE_EQ(+load.Qz2, 20.0);
  EXPECT_DOUBLE_EQ(+load.Qy1, 12.0);
  EXPECT_DOUBLE_EQ(+load.Qy2, -12.0);
  // end moments alone: a constant shear (My2 - My1) / L
  load = {};
  load.My1 = 10.0;
  load.My2 = 30.0;
  DeriveColumnLoadShears(s, &load);
  EXPECT_DOUBLE_EQ(+load.Qz1, 5.0);
  EXPECT_DOUBLE_EQ(+load.Qz2, 5.0);
}

TEST(ColumnLoadRules, PlanarColumnKeepsItsSecondPlaneShears) {
  ColumnState s = Column(1, 0, 4.0);
  ColumnLoad load = {};
  load.qy = 10.0;
  load.Qy1 = 7.0;
  DeriveColumnLoadShears(s, &load);
  EXPECT_EQ(+load.Qy1, 7.0);
}

TEST(ColumnLoadRules, HeightWithoutSpanGivesZeroShearsNotNumbersThatAreNone) {
  for (double height : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    ColumnState s = Column(0, 0, height);
    ColumnLoad load = {};
    load.My2 = 10.0;
    load.qz = 3.0;
    load.Mz2 = 4.0;
    DeriveColumnLoadShears(s, &load);
    EXPECT_EQ(+load.Qz1, 0.0);
    EXPECT_EQ(+load.Qz2, 0.0);
    EXPECT_EQ(+load.Qy1, 0.0);
    EXPECT_EQ(+load.Qy2, 0.0);
  }
}

TEST(ColumnLoadRules, AddKeepsTheSlotAndDeleteMovesTheLaterCasesDown) {
  ColumnState s = Column(1, 0, 3.0);
  s.Loads[0].N = -1;
  s.Loads[0].LongShare = 0.3;
  s.Loads[0].SelfWeight = 1;
  EXPECT_EQ(AddColumnLoadCase(&s), 0);
  EXPECT_EQ(+s.Loads[0].N, -1);         // what the slot held
  EXPECT_EQ(+s.Loads[0].LongShare, 1.0);
  EXPECT_EQ(+s.Loads[0].SelfWeight, 0);
  for (int k = 1; k < kColumnMaxLoads; ++k) {
    EXPECT_EQ(AddColumnLoadCase(&s), k);
    s.Loads[k].N = -1 - k;
  }
  EXPECT_EQ(AddColumnLoadCase(&s), -1);  // ten cases at most
  EXPECT_EQ(+s.LoadCount, kColumnMaxLoads);

  EXPECT_EQ(DeleteColumnLoadCase(&s, 3), 2);
  EXPECT_EQ(+s.LoadCount, 9);
  EXPECT_EQ(+s.Loads[3].N, -5);
  EXPECT_EQ(+s.Loads[8].N, -10);
  EXPECT_EQ(+s.Loads[9].N, -10);  // the last slot keeps its contents
  EXPECT_EQ(DeleteColumnLoadCase(&s, 0), 0);
  EXPECT_EQ(DeleteColumnLoadCase(&s, 8), -1);  // no such case
  EXPECT_EQ(DeleteColumnLoadCase(&s, -1), -1);
  while (s.LoadCount) DeleteColumnLoadCase(&s, 0);
  EXPECT_EQ(DeleteColumnLoadCase(&s, 0), -1);
}

}  // namespace
