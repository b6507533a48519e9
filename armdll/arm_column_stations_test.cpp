// The strength factors of a spatial column station by station, and the choice of bars for
// all its stations, as the library gave them: the table against which a faster search is
// held (the report prints factors to three decimals; a check may move by no more than the
// stopping rules of its searches, 1e-7 of the factor, the choice by 1e-4 of its area).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

constexpr int kStations = 41;
constexpr int kFactors = 3;  // plane 1, plane 2, oblique
const int kChecks[kFactors] = {kCheckNormal1, kCheckNormal2, kCheckNormalBiaxial};

const double kPrevious[kStations][kFactors] = {
#include "armdll/arm_column_stations.inc"
};
const double kPreviousChoice[2] = {
#include "armdll/arm_column_choice.inc"
};

// A 4 m column, 40 x 40, a = 4 cm, two bars of each face and one side bar a side of 16 mm,
// B25, A400 (SP), l0 4 m in both planes; at station j of 0 ... 40 three groups of six: the
// compression grows down the column, My turns from one sense to the other, Mz grows.
void AddStation(ArmCall* c, int j) {
  const double t = j / (kStations - 1.0);
  for (int g = 0; g < 3; ++g) {
    const double N = -(1.4e6 + 3e5 * g + 1e5 * t);
    const double My = (9e4 - 1.5e5 * t) * (1 + 0.3 * g), Mz = (4e4 + 3e4 * t) * (1 - 0.2 * g);
    c->AddSpatialGroup({N, 0, My, 1e4, Mz, 1e4});
  }
}

void StationFactors(int j, double* v) {
  ArmCall c = SlenderSquareColumn(2);
  AddStation(&c, j);
  c.Run();
  EXPECT_EQ(c.error, 0);
  for (int k = 0; k < kFactors; ++k) v[k] = c.arm.CheckFactors[kChecks[k]];
}

void Choice(double* v) {
  ArmCall c = SlenderSquareColumn(0);
  c.withBars = false;
  for (int j = 0; j < kStations; ++j) AddStation(&c, j);
  c.Run();
  EXPECT_EQ(c.error, 0);
  v[0] = c.arm.row1[0];
  v[1] = c.arm.row1[1];
}

TEST(ColumnStations, FactorsAndChoiceAsBefore) {
  for (int j = 0; j < kStations; ++j) {
    double v[kFactors];
    StationFactors(j, v);
    for (int k = 0; k < kFactors; ++k)
      EXPECT_NEAR(v[k], kPrevious[j][k], 1e-7 * kPrevious[j][k]) << "station " << j << " k " << k;
  }
  double choice[2];
  Choice(choice);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(choice[k], kPreviousChoice[k], 1e-4 * kPreviousChoice[k]);
}

// Prints the tables above (run with --gtest_also_run_disabled_tests).
TEST(ColumnStations, DISABLED_PrintTables) {
  for (int j = 0; j < kStations; ++j) {
    double v[kFactors];
    StationFactors(j, v);
    std::printf("  {%.17g, %.17g, %.17g},\n", v[0], v[1], v[2]);
  }
  double choice[2];
  Choice(choice);
  std::printf("%.17g, %.17g\n", choice[0], choice[1]);
}

}  // namespace
