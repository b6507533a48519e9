// Material lookups by kind, class, variant, hardening, grade and diameter, and the
// interpolation routines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section/material_tables.h"

namespace {

constexpr int kMPa = 0;
constexpr int kKgf = 1;

struct LookupCase {
  const char* what;
  double got;
  double expected;
};

void ExpectCases(const std::vector<LookupCase>& cases) {
  for (const LookupCase& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
}

TEST(ConcreteStrength, LooksUpByKindClassVariantAndUnits) {
  ExpectCases({
      {"Rb fine B, B15", GetConcreteRb(kConcreteFineB, 9, kMPa), 8.5},
      {"Rb heavy, B15", GetConcreteRb(kConcreteHeavy, 9, kMPa), 8.5},
      {"Rb fine C shares the heavy row, B60", GetConcreteRb(kConcreteFineC, 18, kMPa), 33.0},
      {"Rb cellular, B20 undefined", GetConcreteRb(kConcreteCellular, 10, kMPa), 0.0},
      {"Rb cellular, B1 kgf", GetConcreteRb(kConcreteCellular, 0, kKgf), 6.42},
      {"Rb light, B2.5", GetConcreteRb(kConcreteLight, 3, kMPa), 1.5},
      {"Rb light, B45 undefined", GetConcreteRb(kConcreteLight, 15, kMPa), 0.0},
      {"Rb heavy, B2.5 undefined", GetConcreteRb(kConcreteHeavy, 3, kMPa), 0.0},
      {"Rb heavy, B60 kgf", GetConcreteRb(kConcreteHeavy, 18, kKgf), 336.0},
      {"Rb any nonzero units flag is kgf", GetConcreteRb(kConcreteHeavy, 9, 7), 86.7},
      {"Rb kind -1", GetConcreteRb(-1, 9, kMPa), 0.0},
      {"Rb kind 6", GetConcreteRb(6, 9, kMPa), 0.0},
      {"Rb class -1", GetConcreteRb(kConcreteHeavy, -1, kMPa), 0.0},
      {"Rb class 19", GetConcreteRb(kConcreteHeavy, 19, kMPa), 0.0},
      {"Rbt light dense, B15", GetConcreteRbt(kConcreteLight, 9, 0, kMPa), 0.75},
      {"Rbt light porous, B15", GetConcreteRbt(kConcreteLight, 9, 1, kMPa), 0.74},
      {"Rbt light, any nonzero variant is porous", GetConcreteRbt(kConcreteLight, 14, 5, kMPa),
       1.2},
      {"Rbt variant ignored for heavy", GetConcreteRbt(kConcreteHeavy, 14, 1, kMPa), 1.4},
      {"Rbt fine A, B45 undefined", GetConcreteRbt(kConcreteFineA, 15, 0, kMPa), 0.0},
      {"Rbt fine B, B30", GetConcreteRbt(kConcreteFineB, 12, 0, kMPa), 1.0},
      {"Rbt fine B, B35 undefined", GetConcreteRbt(kConcreteFineB, 13, 0, kMPa), 0.0},
      {"Rbt fine C, B12.5 undefined", GetConcreteRbt(kConcreteFineC, 8, 0, kMPa), 0.0},
      {"Rbt fine C, B15", GetConcreteRbt(kConcreteFineC, 9, 0, kMPa), 0.75},
      {"Rbt cellular, B1 kgf", GetConcreteRbt(kConcreteCellular, 0, 0, kKgf), 0.612},
      {"Rbt light porous, B25 kgf", GetConcreteRbt(kConcreteLight, 11, 1, kKgf), 9.18},
      {"Rbt class 19", GetConcreteRbt(kConcreteHeavy, 19, 0, kMPa), 0.0},
      {"Rb,ser heavy, B30", GetConcreteRbSer(kConcreteHeavy, 12, kMPa), 22.0},
      {"Rb,ser light, B2.5 kgf", GetConcreteRbSer(kConcreteLight, 3, kKgf), 19.4},
      {"Rb,ser cellular, B15", GetConcreteRbSer(kConcreteCellular, 9, kMPa), 11.5},
      {"Rb,ser kind 6", GetConcreteRbSer(6, 9, kMPa), 0.0},
      {"Rbt,ser light dense, B2.5", GetConcreteRbtSer(kConcreteLight, 3, 0, kMPa), 0.29},
      {"Rbt,ser light dense, B2.5 kgf", GetConcreteRbtSer(kConcreteLight, 3, 0, kKgf), 2.96},
      {"Rbt,ser light porous, B40", GetConcreteRbtSer(kConcreteLight, 14, 1, kMPa), 1.8},
      {"Rbt,ser cellular, B1.5", GetConcreteRbtSer(kConcreteCellular, 1, 0, kMPa), 0.22},
      {"Rbt,ser heavy, B60 kgf", GetConcreteRbtSer(kConcreteHeavy, 18, 0, kKgf), 25.5},
      {"Rbt,ser class -1", GetConcreteRbtSer(kConcreteHeavy, -1, 0, kMPa), 0.0},
  });
}

TEST(ConcreteModulus, LooksUpByHardeningAndDensityGrade) {
  ExpectCases({
      {"light D1200, B15", GetConcreteEb(kConcreteLight, 9, 0, 4, kMPa), 10500.0},
      {"light D1200, B15 kgf", GetConcreteEb(kConcreteLight, 9, 0, 4, kKgf), 107000.0},
      {"light D2000, B40", GetConcreteEb(kConcreteLight, 14, 0, 12, kMPa), 23500.0},
      {"light D900 (odd) mean of D800 and D1000, B2.5", GetConcreteEb(kConcreteLight, 3, 0, 1, kMPa),
       4500.0},
      {"light D1900 mean of D1800 and D2000, B40", GetConcreteEb(kConcreteLight, 14, 0, 11, kMPa),
       22250.0},
      {"light D1100 mean, B12.5 kgf", GetConcreteEb(kConcreteLight, 8, 0, 3, kKgf), 93850.0},
      // D800 does not define B10: no half of the D1000 value.
      {"light D900, B10 one neighbour undefined", GetConcreteEb(kConcreteLight, 7, 0, 1, kMPa),
       0.0},
      {"light D1500, B2.5 one neighbour undefined", GetConcreteEb(kConcreteLight, 3, 0, 7, kMPa),
       0.0},
      {"light, hardening ignored", GetConcreteEb(kConcreteLight, 9, 9, 4, kMPa), 10500.0},
      {"light grade 13", GetConcreteEb(kConcreteLight, 9, 0, 13, kMPa), 0.0},
      {"light grade -1", GetConcreteEb(kConcreteLight, 9, 0, -1, kMPa), 0.0},
      {"heavy natural, B60", GetConcreteEb(kConcreteHeavy, 18, 0, 0, kMPa), 40000.0},
      {"heavy heat, B40", GetConcreteEb(kConcreteHeavy, 14, 1, 0, kMPa), 32500.0},
      {"heavy autoclave, B5 kgf", GetConcreteEb(kConcreteHeavy, 5, 2, 0, kKgf), 99500.0},
      {"heavy hardening 3", GetConcreteEb(kConcreteHeavy, 9, 3, 0, kMPa), 0.0},
      {"heavy hardening -1", GetConcreteEb(kConcreteHeavy, 9, -1, 0, kMPa), 0.0},
      {"fine A heat, B3.5", GetConcreteEb(kConcreteFineA, 4, 1, 0, kMPa), 6500.0},
      {"fine A hardening 2", GetConcreteEb(kConcreteFineA, 9, 2, 0, kMPa), 0.0},
      {"fine B heat, B30", GetConcreteEb(kConcreteFineB, 12, 1, 0, kMPa), 20500.0},
      {"fine B hardening 2", GetConcreteEb(kConcreteFineB, 12, 2, 0, kMPa), 0.0},
      {"fine C, hardening ignored", GetConcreteEb(kConcreteFineC, 9, 5, 0, kMPa), 16500.0},
      {"cellular", GetConcreteEb(kConcreteCellular, 5, 0, 0, kMPa), 0.0},
      {"kind 6", GetConcreteEb(6, 9, 0, 0, kMPa), 0.0},
      {"class 19 is refused, not read past the row", GetConcreteEb(kConcreteHeavy, 19, 0, 0, kMPa),
       0.0},
      {"class -1", GetConcreteEb(kConcreteLight, -1, 0, 4, kMPa), 0.0},
  });
}

TEST(RebarStrength, LooksUpByClassDiameterAndUnits) {
  ExpectCases({
      {"Es A1", GetRebarEs(0, kMPa), 210000.0},
      {"Es A3", GetRebarEs(2, kMPa), 200000.0},
      {"Es A6", GetRebarEs(5, kMPa), 190000.0},
      {"Es BP1", GetRebarEs(6, kMPa), 170000.0},
      {"Es A500 kgf", GetRebarEs(8, kKgf), 2000000.0},
      {"Es class 9", GetRebarEs(9, kMPa), 0.0},
      {"Es class -1", GetRebarEs(-1, kMPa), 0.0},
      {"Rs A1", GetRebarRs(0, 12.0, kMPa), 225.0},
      {"Rs A3 at 8 mm", GetRebarRs(2, 8.0, kMPa), 355.0},
      {"Rs A3 at 8.5 mm", GetRebarRs(2, 8.5, kMPa), 365.0},
      {"Rs A3 at 8 mm kgf", GetRebarRs(2, 8.0, kKgf), 3600.0},
      {"Rs A3 at 10 mm kgf", GetRebarRs(2, 10.0, kKgf), 3750.0},
      {"Rs BP1 at 3 mm", GetRebarRs(6, 3.0, kMPa), 375.0},
      {"Rs BP1 at 4 mm", GetRebarRs(6, 4.0, kMPa), 365.0},
      {"Rs BP1 at 5.9 mm counts as 5", GetRebarRs(6, 5.9, kMPa), 360.0},
      {"Rs BP1 at 6 mm counts as 3", GetRebarRs(6, 6.0, kMPa), 375.0},
      {"Rs BP1 at 4 mm kgf", GetRebarRs(6, 4.0, kKgf), 3750.0},
      {"Rs A400", GetRebarRs(7, 20.0, kMPa), 365.0},
      {"Rs A500 at 6 mm", GetRebarRs(8, 6.0, kMPa), 400.0},
      {"Rs A500 at 40 mm", GetRebarRs(8, 40.0, kMPa), 400.0},
      {"Rs A6 kgf", GetRebarRs(5, 20.0, kKgf), 8300.0},
      {"Rs class 9", GetRebarRs(9, 12.0, kMPa), 0.0},
      {"Rs,ser A500", GetRebarRsSer(8, 12.0, kMPa), 500.0},
      {"Rs,ser A3 either side of 8 mm", GetRebarRsSer(2, 6.0, kMPa), 390.0},
      {"Rs,ser A3 at 12 mm", GetRebarRsSer(2, 12.0, kMPa), 390.0},
      {"Rs,ser BP1 at 5 mm", GetRebarRsSer(6, 5.0, kMPa), 395.0},
      {"Rs,ser BP1 at 4 mm kgf", GetRebarRsSer(6, 4.0, kKgf), 4150.0},
      {"Rs,ser A6 kgf", GetRebarRsSer(5, 20.0, kKgf), 10000.0},
      {"Rs,ser class -1", GetRebarRsSer(-1, 12.0, kMPa), 0.0},
      {"Rsw A1", GetRebarRsw(0, 8.0), 175.0},
      {"Rsw A2", GetRebarRsw(1, 8.0), 225.0},
      {"Rsw A3 at 8 mm", GetRebarRsw(2, 8.0), 285.0},
      {"Rsw A3 at 10 mm", GetRebarRsw(2, 10.0), 290.0},
      {"Rsw BP1 at 3 mm", GetRebarRsw(3, 3.0), 270.0},
      {"Rsw BP1 at 4 mm", GetRebarRsw(3, 4.0), 265.0},
      {"Rsw BP1 at 5 mm", GetRebarRsw(3, 5.0), 260.0},
      {"Rsw BP1 at 8 mm counts as 3", GetRebarRsw(3, 8.0), 270.0},
      {"Rsw A400", GetRebarRsw(4, 12.0), 290.0},
      {"Rsw class 5", GetRebarRsw(5, 12.0), 0.0},
      {"Rsw class -1", GetRebarRsw(-1, 12.0), 0.0},
  });
}

TEST(BarArea, LooksUpWholeDiametersAndSaysWhenTheTableHasNoSuchBar) {
  ExpectCases({
      {"12.7 mm is the 12 mm bar", GetBarArea(12.7), 113.1},
      {"3 mm", GetBarArea(3.0), 7.1},
      {"80 mm", GetBarArea(80.0), 5027.0},
      {"55 mm", GetBarArea(55.0), 2376.0},
      {"7 mm is no bar", GetBarArea(7.0), 0.0},
      {"2.99 mm is no bar", GetBarArea(2.99), 0.0},
      {"0 mm", GetBarArea(0.0), 0.0},
      {"negative", GetBarArea(-12.0), 0.0},
      {"huge", GetBarArea(1e300), 0.0},
  });
  for (double missing : {7.0, 9.0, 15.0, 100.0}) {
    double area = -1.0;
    EXPECT_FALSE(FindBarArea(missing, &area)) << missing;
    EXPECT_EQ(area, -1.0) << missing;
  }
  double area = 0.0;
  ASSERT_TRUE(FindBarArea(25.4, &area));
  EXPECT_DOUBLE_EQ(area, 490.9);
  // Every row is the area of its diameter, rounded as the table gives it.
  for (const BarAreaRow& row : BarAreaTable) {
    EXPECT_NEAR(row.area, M_PI * row.diameter * row.diameter / 4.0, 0.5) << row.diameter;
  }
}

// The two unit systems are the same values: a misplaced or mistyped entry shows as a ratio
// off 10.197 kgf/cm2 per MPa or as a zero in one system only.
void ExpectSameValuesInBothUnits(const char* name, const double* mpa, const double* kgf,
                                 int rows) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kConcreteClassCount; ++c) {
      double m = mpa[r * kConcreteClassCount + c];
      double k = kgf[r * kConcreteClassCount + c];
      ASSERT_EQ(m == 0.0, k == 0.0) << name << " row " << r << " class " << c;
      if (m != 0.0) {
        EXPECT_NEAR(k / m, 10.197, 0.07) << name << " row " << r << " class " << c;
      }
      // Strengths and moduli grow with the class.
      double previous = c > 0 ? mpa[r * kConcreteClassCount + c - 1] : 0.0;
      if (m != 0.0 && previous != 0.0) {
        EXPECT_GT(m, previous) << name << " row " << r << " class " << c;
      }
    }
  }
}

TEST(ConcreteTables, HoldTheSameValuesInMPaAndKgf) {
  ExpectSameValuesInBothUnits("Rb", &ConcreteRbTable[0][0][0], &ConcreteRbTable[1][0][0], 3);
  ExpectSameValuesInBothUnits("Rbt", &ConcreteRbtTable[0][0][0], &ConcreteRbtTable[1][0][0], 7);
  ExpectSameValuesInBothUnits("Rb,ser", &ConcreteRbSerTable[0][0][0],
                              &ConcreteRbSerTable[1][0][0], 3);
  ExpectSameValuesInBothUnits("Rbt,ser", &ConcreteRbtSerTable[0][0][0],
                              &ConcreteRbtSerTable[1][0][0], 7);
  ExpectSameValuesInBothUnits("Eb", &ConcreteEbTable[0][0][0], &ConcreteEbTable[1][0][0], 15);
}

TEST(Interpolate1D, InterpolatesInsideAndTakesTheEndValuesOutside) {
  const double grid[] = {1.0, 2.0, 4.0};
  const double values[] = {10.0, 20.0, 40.0};
  // The same values interleaved with others, read with a stride of 2.
  const double strided[] = {10.0, -1.0, 20.0, -1.0, 40.0, -1.0};
  ExpectCases({
      {"at a grid point", Interpolate1D(2.0, grid, values, 3, 1), 20.0},
      {"at the last grid point", Interpolate1D(4.0, grid, values, 3, 1), 40.0},
      {"inside", Interpolate1D(3.0, grid, values, 3, 1), 30.0},
      {"below the first point", Interpolate1D(0.5, grid, values, 3, 1), 10.0},
      {"above the last point", Interpolate1D(5.0, grid, values, 3, 1), 40.0},
      {"stride 2", Interpolate1D(1.5, grid, strided, 3, 2), 15.0},
      {"stride 2 above the last point", Interpolate1D(9.0, grid, strided, 3, 2), 40.0},
      {"stride 0 counts as 1", Interpolate1D(3.0, grid, values, 3, 0), 30.0},
      {"one point", Interpolate1D(7.0, grid, values, 1, 1), 10.0},
      {"count 0", Interpolate1D(2.0, grid, values, 0, 1), 0.0},
      {"count -1", Interpolate1D(2.0, grid, values, -1, 1), 0.0},
  });
}

TEST(Interpolate2D, InterpolatesInTheCellAndAlongTheNearestEdgeOutside) {
  // f = x + 100 y on a 2 x 3 grid, x running fastest.
  const double gridX[] = {0.0, 10.0};
  const double gridY[] = {0.0, 1.0, 2.0};
  const double values[] = {0.0, 10.0, 100.0, 110.0, 200.0, 210.0};
  // One cell with only the far corner set shows the cross term.
  const double unit[] = {0.0, 1.0};
  const double corner[] = {0.0, 0.0, 0.0, 1.0};
  ExpectCases({
      {"inside", Interpolate2D(5.0, 0.5, gridX, gridY, values, 2, 3), 55.0},
      {"inside the upper cell", Interpolate2D(2.0, 1.5, gridX, gridY, values, 2, 3), 152.0},
      {"at a grid point", Interpolate2D(10.0, 1.0, gridX, gridY, values, 2, 3), 110.0},
      {"y above: along the last row", Interpolate2D(5.0, 3.0, gridX, gridY, values, 2, 3), 205.0},
      {"y below: along the first row", Interpolate2D(5.0, -3.0, gridX, gridY, values, 2, 3), 5.0},
      {"x below: along the first column", Interpolate2D(-1.0, 1.5, gridX, gridY, values, 2, 3),
       150.0},
      {"x above: along the last column", Interpolate2D(11.0, 0.5, gridX, gridY, values, 2, 3),
       60.0},
      {"both below", Interpolate2D(-1.0, -1.0, gridX, gridY, values, 2, 3), 0.0},
      {"both above", Interpolate2D(11.0, 3.0, gridX, gridY, values, 2, 3), 210.0},
      {"x below, y above", Interpolate2D(-1.0, 3.0, gridX, gridY, values, 2, 3), 200.0},
      {"x above, y below", Interpolate2D(11.0, -1.0, gridX, gridY, values, 2, 3), 10.0},
      {"cross term", Interpolate2D(0.5, 0.5, unit, unit, corner, 2, 2), 0.25},
      {"nx 0", Interpolate2D(5.0, 0.5, gridX, gridY, values, 0, 3), 0.0},
      {"ny 0", Interpolate2D(5.0, 0.5, gridX, gridY, values, 2, 0), 0.0},
  });
}

}  // namespace
