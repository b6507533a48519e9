// The detailing sheet's composition: the steel mass list by class and diameter, the bar
// schedule's row count and where the blocks go by paper and A4 sheet. The numbers are worked
// by hand from the sheet's layout rules.
#include <gtest/gtest.h>

#include "detailing/detail_sheet.h"
#include "detailing/sheet_test_support.h"

namespace {

TEST_F(DetailSheetTest, SteelMassListGroupsByClass) {
  // Bars A-III and ties A-I: the ties' class is the lower, so their steel comes first.
  ColumnDetailing r = ComputeDetailing(DetailingColumn(40, 40, 3, 20), kDetailTiedBars);
  SteelMassList list = BuildSteelMassList(r.detail, r.materials);
  EXPECT_EQ(list.groups, 2);
  EXPECT_EQ(list.entries[0].diameter, 5);
  EXPECT_NEAR(list.entries[0].mass, r.detail.tieMasses[0], 1e-6);
  EXPECT_EQ(list.entries[kSteelGroupLength].diameter, 20);

  // One class, ties of the bars' diameter: one entry of that diameter holds both.
  ColumnState same = DetailingColumn(40, 40, 3, 20);
  same.Steel.transClass = 2;
  SetTies(&same, 0, 20, 30);
  ColumnDetailing s = ComputeDetailing(same, kDetailTiedBars);
  SteelMassList one = BuildSteelMassList(s.detail, s.materials);
  EXPECT_EQ(one.groups, 1);
  EXPECT_EQ(one.entries[0].diameter, 20);
  EXPECT_NEAR(one.entries[0].mass, s.detail.mainMasses[0] + s.detail.tieMasses[0], 1e-3);
  EXPECT_EQ(one.entries[1].diameter, 0);
  // Another tie diameter takes the first empty entry.
  SetTies(&same, 0, 8, 30);
  ColumnDetailing t = ComputeDetailing(same, kDetailTiedBars);
  SteelMassList two = BuildSteelMassList(t.detail, t.materials);
  EXPECT_EQ(two.entries[1].diameter, 8);

  // Side bars of the face bars' diameter: the list holds 20 twice, all steel in the first.
  ColumnState side = DetailingColumn(40, 60, 3, 20);
  SetSideBars(&side, 1, 20);
  ColumnDetailing u = ComputeDetailing(side, kDetailTiedBars);
  SteelMassList three = BuildSteelMassList(u.detail, u.materials);
  EXPECT_EQ(three.entries[kSteelGroupLength].diameter, 20);
  EXPECT_NEAR(three.entries[kSteelGroupLength].mass, 2 * 4 * BarMass(20, u.detail.barLength), 1e-3);
  EXPECT_EQ(three.entries[kSteelGroupLength + 1].diameter, 0);
}

TEST_F(DetailSheetTest, PlacementByPaper) {
  SheetPass a3 = DevicePass(kSheetPaperA3);
  DetailSheetLayout l = PlaceDetailSheet(a3, 1);
  EXPECT_TRUE(l.elevation && l.tables && l.shapeTable);
  EXPECT_EQ(l.scheduleLeft, 4150 - 1850);
  EXPECT_EQ(l.scheduleBottom, 2920 - 550);
  EXPECT_EQ(l.elevationHeight, 2870);
  EXPECT_EQ(l.elevationHalfWidth, 1975);
  EXPECT_EQ(l.sheetCount, 1);
  SheetPass a4 = DevicePass(kSheetPaperA4);
  DetailSheetLayout first = PlaceDetailSheet(a4, 1), second = PlaceDetailSheet(a4, 2);
  EXPECT_TRUE(first.elevation && first.shapeTable && !first.tables);
  EXPECT_EQ(first.elevationHeight, 2920 - 550 - 50);
  EXPECT_EQ(first.elevationHalfWidth, 925);
  EXPECT_TRUE(second.tables && !second.elevation && !second.shapeTable);
  EXPECT_EQ(second.steelRect.right, 2050);
  EXPECT_EQ(second.sheetCount, 2);
}

}  // namespace
