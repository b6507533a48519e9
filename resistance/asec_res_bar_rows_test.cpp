// "Square" and "MultLine" worked by hand.
#include "resistance/asec_res_bar_rows.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(SquareArea, OneBarOfTheFirstDiameterIsSevenHundredthsOfACm2) {
  EXPECT_DOUBLE_EQ(GetBarsArea(0, 0), 0.071);
  EXPECT_NEAR(GetBarsArea(10, 3), 4 * 3.142, 1e-9);  // 4 bars of 20 mm
  EXPECT_EQ(GetBarsArea(23, 0), 0.0);
  EXPECT_EQ(GetBarsArea(0, 100), 0.0);
}

// Row 1: 2 bars of 20 mm and 2 of 12 mm, 30 mm clear of the face; row 2: 2 bars of 16 mm,
// 25 mm clear of row 1. Centres: 20 mm bars at 3 + 1.0 = 4.0 cm, 12 mm bars at 3 + 0.6 =
// 3.6 cm; row 2 at 3 + 1.0 (row 1's larger radius) + 1.0 + 0.8 + 2.5 = 8.3 cm.
TEST(MultLine, TheCentroidTakesEachGroupsOwnRadiusInRowOneAndTheLargerBeyond) {
  MultLineRow rows[kMultLineRows] = {};
  rows[0] = {20, 2, 12, 2, 30, 0};
  rows[1] = {16, 2, 0, 0, 25, 0};
  double area = 0, centroid = 0;
  int row = 0;
  ASSERT_EQ(ComputeMultLineFace(rows, &area, &centroid, &row), kMultLineStored);
  const double a20 = 2 * kPi * 4 / 4, a12 = 2 * kPi * 1.44 / 4, a16 = 2 * kPi * 2.56 / 4;
  EXPECT_NEAR(area, a20 + a12 + a16, 1e-9);
  EXPECT_NEAR(centroid, (4.0 * a20 + 3.6 * a12 + 8.3 * a16) / (a20 + a12 + a16), 1e-9);
  EXPECT_NEAR(rows[1].area, a16, 1e-9);
}

TEST(MultLine, RowsFilledOutOfOrderOrWithoutAFirstDistanceAreRefused) {
  MultLineRow rows[kMultLineRows] = {};
  double area = 7, centroid = 7;
  int row = 0;
  EXPECT_EQ(ComputeMultLineFace(rows, &area, &centroid, &row), kMultLineEmpty);
  EXPECT_EQ(area, 7);  // the face keeps its values
  rows[2] = {20, 2, 0, 0, 30, 0};  // row 3 alone
  EXPECT_EQ(ComputeMultLineFace(rows, &area, &centroid, &row), kMultLineGapBeforeBars);
  EXPECT_EQ(row, 1);
  rows[0] = {20, 2, 0, 0, 0, 0};
  rows[1] = {20, 1, 0, 0, 10, 0};
  EXPECT_EQ(ComputeMultLineFace(rows, &area, &centroid, &row), kMultLineNoFirstDistance);
  EXPECT_EQ(row, 1);
}

}  // namespace
