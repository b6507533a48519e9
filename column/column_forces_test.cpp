// Column forces along the height (closed forms of a cantilever column), the rules of the
// design combinations and the packing of a station for the library.
#include "column/column_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "beam/beam_arm_contract.h"

namespace {

constexpr double kTf = 9806.65;

ColumnState RectColumn(double height) {
  ColumnState s;
  std::memset(&s, 0, sizeof s);
  s.Planar = 1;
  s.PartCount = 1;
  s.Height = height;
  s.PartLengths[0] = height;
  s.Section.type = kSectionRect;
  s.Section.b = 40;
  s.Section.h = 50;
  s.Section.a = s.Section.a2 = 4;
  s.Concrete.concreteKind = 0;
  s.Concrete.density = 2500;
  return s;
}

// Worked by hand: a 6 m cantilever column, fixed at station 0, loaded at the top by N, My1
// and a distributed load qz; the shears derived from the end moments make My(240) = My1.
TEST(ColumnForces, CantileverClosedForms) {
  const double h = 6.0;
  ColumnState s = RectColumn(h);
  ColumnLoad& load = s.Loads[0];
  load.Kind = 0;
  load.SelfWeight = 1;
  load.N = -800e3;
  load.My1 = 30e3;
  load.My2 = 150e3;
  load.qz = 4e3;
  load.LongShare = 1;
  s.LoadCount = 1;
  ASSERT_TRUE(DeriveColumnLoadShears(&load, h, false));
  // Qz1 = ((150 - 30) - 4 * 36 / 2) / 6 kN = 8 kN; Qz2 = 4 * 6 + 8 = 32 kN.
  EXPECT_NEAR(+load.Qz1, 8e3, 1e-6);
  EXPECT_NEAR(+load.Qz2, 32e3, 1e-6);

  static ColumnStationTable forces[kColumnStations];
  static ColumnEnvelopeTables envelopes;
  ASSERT_EQ(CalcColumnForces(s, h, s.LoadCount, s.Loads, forces, &envelopes), kColumnForcesDone);
  const double w = 0.4 * 0.5 * 2500 * 9.80665 * 1.1;  // N/m
  struct Row { int station; double x; };
  for (const Row r : {Row{0, 0.0}, Row{120, 3.0}, Row{240, 6.0}}) {
    SCOPED_TRACE(r.station);
    EXPECT_NEAR(forces[r.station][kColumnMy][0], 150e3 - 32e3 * r.x + 4e3 * r.x * r.x / 2, 1e-6);
    EXPECT_NEAR(forces[r.station][kColumnQz][0], 32e3 - 4e3 * r.x, 1e-6);
    EXPECT_NEAR(forces[r.station][kColumnN][0], -800e3 - (h - r.x) * w, 1e-6);
  }
  EXPECT_NEAR(forces[240][kColumnMy][0], +load.My1, 1e-6);
  EXPECT_NEAR(forces[0][kColumnN][0], +load.N - h * 0.2 * 2500 * 9.80665 * 1.1, 1e-6);
  EXPECT_EQ(forces[240][kColumnN][0], +load.N);
  // A permanent case alone is its own combination in every group, in design values.
  for (int g = 0; g < kColumnGroups; ++g)
    EXPECT_NEAR(envelopes.values[g][kColumnMy][120][0], forces[120][kColumnMy][0], 1e-9);
  // Normative: divided by 1.1.
  EXPECT_NEAR(envelopes.values[0][kColumnN][0][2], forces[0][kColumnN][0] / 1.1, 1e-6);
}

TEST(ColumnForces, StraightCasesSelfWeightAndShares) {
  ColumnState s = RectColumn(3.0);
  ColumnLoad& load = s.Loads[0];
  load.Kind = 2;
  load.My2 = 50e3;
  load.N = -100e3;
  load.LongShare = 0;  // no long-term part
  static ColumnStationTable forces[kColumnStations];
  static ColumnEnvelopeTables envelopes;
  ASSERT_EQ(CalcColumnForces(s, 3.0, 1, s.Loads, forces, &envelopes), kColumnForcesDone);
  for (int j : {0, 77, 240}) {
    EXPECT_EQ(forces[j][kColumnMy][0], 50e3);           // no shear, no q: constant
    EXPECT_EQ(forces[j][kColumnN][0], -100e3);          // no self weight
    EXPECT_EQ(envelopes.values[0][kColumnMy][j][1], 0.0);  // long-term modes see nothing
    EXPECT_EQ(envelopes.values[0][kColumnMy][j][3], 0.0);
    EXPECT_NEAR(envelopes.values[0][kColumnMy][j][2], 50e3 / 1.4, 1e-9);
  }
  // No load cases: every table is zero and every flag 1.
  ASSERT_EQ(CalcColumnForces(s, 3.0, 0, s.Loads, forces, &envelopes), kColumnForcesDone);
  std::vector<float> packed(kColumnSpatialFloats, 1.0f);
  int16_t flags[kColumnGroups];
  PackColumnForcesSpatial(packed.data(), flags, 240, envelopes);
  for (float f : packed) EXPECT_EQ(f, 0.0f);
  for (int16_t f : flags) EXPECT_EQ(f, 1);
}

TEST(ColumnForces, RefusesWhatCannotBeComputed) {
  ColumnState s = RectColumn(3.0);
  s.Loads[0].My2 = 1.0;
  static ColumnStationTable forces[kColumnStations];
  static ColumnEnvelopeTables envelopes;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double h : {0.0, -1.0, nan, std::numeric_limits<double>::infinity()}) {
    forces[5][0][0] = 7.0;
    EXPECT_EQ(CalcColumnForces(s, h, 1, s.Loads, forces, &envelopes), kColumnForcesBadHeight);
    EXPECT_EQ(forces[5][0][0], 0.0);
  }
  s.Loads[0].qz = nan;
  EXPECT_EQ(CalcColumnForces(s, 3.0, 1, s.Loads, forces, &envelopes), kColumnForcesNotFinite);
  EXPECT_EQ(forces[0][kColumnMy][0], 0.0);
  EXPECT_EQ(envelopes.values[0][kColumnMy][0][0], 0.0);
  ColumnLoad load{};
  EXPECT_FALSE(DeriveColumnLoadShears(&load, 0.0, true));
  // Only qz stored: Qz1 = -q L / 2, Qz2 = q L / 2.
  load.qz = 2.0;
  load.qy = 4.0;
  ASSERT_TRUE(DeriveColumnLoadShears(&load, 3.0, true));
  EXPECT_DOUBLE_EQ(+load.Qz1, -3.0);
  EXPECT_DOUBLE_EQ(+load.Qz2, 3.0);
  EXPECT_DOUBLE_EQ(+load.Qy1, -6.0);
  EXPECT_DOUBLE_EQ(+load.Qy2, 6.0);
}

// One station's rules: the cases' My and Qz are set directly, the combination of one mode
// is read back.
struct CaseAt {
  int kind;
  double my, qz;
};

struct CombinationRow {
  const char* name;
  int mode;
  std::vector<CaseAt> cases;
  int group;          // 0 largest My, 1 smallest My
  double my, qz;      // expected combination
  int special;        // expected flag after this mode alone
};

class ColumnCombination : public testing::TestWithParam<CombinationRow> {};

TEST_P(ColumnCombination, FollowsTheRules) {
  const CombinationRow& row = GetParam();
  static ColumnStationTable forces[kColumnStations];
  static ColumnEnvelopeTables envelopes;
  std::memset(forces, 0, sizeof forces);
  std::memset(&envelopes, 0, sizeof envelopes);
  ColumnLoad loads[kColumnMaxLoads] = {};
  const int count = static_cast<int>(row.cases.size());
  for (int c = 0; c < count; ++c) {
    loads[c].Kind = row.cases[c].kind;
    forces[7][kColumnMy][c] = row.cases[c].my;
    forces[7][kColumnQz][c] = row.cases[c].qz;
  }
  CombineColumnForces(row.mode, count, loads, forces, &envelopes);
  EXPECT_NEAR(envelopes.values[row.group][kColumnMy][7][row.mode], row.my, 1e-9);
  EXPECT_NEAR(envelopes.values[row.group][kColumnQz][7][row.mode], row.qz, 1e-9);
  EXPECT_EQ(envelopes.special[row.group][7], row.special);
  // The other stations have no forces.
  EXPECT_EQ(envelopes.values[row.group][kColumnMy][8][row.mode], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ColumnCombination,
    testing::Values(
        CombinationRow{"OneTemporaryInFull", 0, {{0, 5, 3}, {2, 10, 1}}, 0, 15, 4, 0},
        CombinationRow{"TwoShortTermWithPsi", 0, {{0, 5, 3}, {2, 10, 1}, {2, 4, 2}}, 0,
                       5 + 0.9 * 14, 3 + 0.9 * 3, 0},
        CombinationRow{"OneAloneIsWorse", 0, {{0, 5, 3}, {2, 10, 1}, {2, 1, 2}}, 0, 15, 4, 0},
        CombinationRow{"ZeroJoinsTheSmallest", 0, {{0, 5, 3}, {2, 0, 7}, {2, -2, 1}, {2, -3, 1}},
                       1, 5 + 0.9 * -5, 3 + 0.9 * 9, 0},
        CombinationRow{"ZeroNeverTheSingleCase", 0, {{0, 5, 3}, {2, 0, 7}}, 1, 5, 10, 0},
        CombinationRow{"KindOneLeftOutOfNormative", 2, {{0, 5, 3}, {1, 10, 1}}, 0, 5, 3, 0},
        CombinationRow{"KindOneWithPsi", 0, {{1, 10, 1}, {4, 10, 1}}, 0, 19, 1.9, 0},
        CombinationRow{"KindFourLikeKindTwoButPsi", 2, {{4, 10, 2}, {4, 10, 2}}, 0, 19, 3.8, 0},
        CombinationRow{"SpecialFlagsItsGroup", 0, {{3, 10, 1}, {2, 10, 1}}, 0, 18.5, 1.85, 1},
        CombinationRow{"SpecialAloneIsTheSingleCase", 0, {{3, 10, 1}, {2, 0.5, 0}}, 0, 10, 1, 1},
        CombinationRow{"SpecialLeftOutKeepsItsFlag", 2, {{3, 10, 1}}, 0, 0, 0, 1},
        CombinationRow{"SpecialReplacedInNormative", 3, {{3, 10, 1}, {2, 10, 1}, {2, 1, 0}}, 0, 10, 1,
                       0},
        CombinationRow{"NoCases", 0, {}, 0, 0, 0, 0},
        CombinationRow{"SeveralSpecialCases", 0, {{3, -4, 1}, {3, -6, 1}}, 1, -9.5, 1.9, 1}),
    [](const testing::TestParamInfo<CombinationRow>& info) { return info.param.name; });

TEST(ColumnPacking, OrderAndScale) {
  static ColumnEnvelopeTables e;
  std::memset(&e, 0, sizeof e);
  // Each value names its group, component and mode.
  for (int g = 0; g < kColumnGroups; ++g)
    for (int k = 0; k < kColumnComponents; ++k)
      for (int m = 0; m < kColumnModes; ++m) e.values[g][k][9][m] = (100 * g + 10 * k + m) * kTf;
  e.special[3][9] = 1;
  e.special[10][9] = 1;
  float planar[kColumnPlanarFloats];
  int16_t planarFlags[kColumnPlanarGroups];
  PackColumnForcesPlanar(planar, planarFlags, 9, e);
  const int planarOrder[] = {kColumnN, kColumnMy, kColumnQz};
  for (int g = 0; g < kColumnPlanarGroups; ++g) {
    EXPECT_EQ(planarFlags[g], g == 3 ? 2 : 1);
    for (int m = 0; m < kColumnModes; ++m)
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(planar[(g * 4 + m) * 3 + i], 100 * g + 10 * planarOrder[i] + m, 1e-3);
  }
  float spatial[kColumnSpatialFloats];
  int16_t spatialFlags[kColumnGroups];
  PackColumnForcesSpatial(spatial, spatialFlags, 9, e);
  const int spatialOrder[] = {kColumnN, kColumnT, kColumnMy, kColumnQz, kColumnMz, kColumnQy};
  for (int g = 0; g < kColumnGroups; ++g) {
    EXPECT_EQ(spatialFlags[g], g == 3 || g == 10 ? 2 : 1);
    for (int m = 0; m < kColumnModes; ++m)
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(spatial[(g * 4 + m) * 6 + i], 100 * g + 10 * spatialOrder[i] + m, 1e-3);
  }
  // The float of the stored value is scaled, as the library expects.
  e.values[0][kColumnN][0][0] = 12345.678;
  PackColumnForcesPlanar(planar, planarFlags, 0, e);
  EXPECT_EQ(planar[0], static_cast<float>(static_cast<float>(12345.678) * kArmForceScale));
}

TEST(ColumnPacking, PlanarOnlyForANonRoundColumnInOnePlane) {
  ColumnState s = RectColumn(3.0);
  EXPECT_TRUE(UsesPlanarPacking(s));
  s.Section.type = kSectionRing;
  EXPECT_FALSE(UsesPlanarPacking(s));
  s.Section.type = kSectionI;
  s.Planar = 0;
  EXPECT_FALSE(UsesPlanarPacking(s));
}

// The special flags are the last mode's: a kind-3 case joining by sign keeps flag 2 unless
// mode 3 replaced the group's combination by a single case, which is then never kind 3.
TEST(ColumnForces, SpecialFlagsAreTheLastModes) {
  ColumnState s = RectColumn(3.0);
  s.Loads[0].Kind = 3;
  s.Loads[0].My2 = 10e3;
  s.Loads[0].LongShare = 1;
  s.Loads[1].Kind = 2;
  s.Loads[1].My2 = -1e3;  // joins the smallest My only
  s.Loads[1].LongShare = 1;
  static ColumnStationTable forces[kColumnStations];
  static ColumnEnvelopeTables e;
  ASSERT_EQ(CalcColumnForces(s, 3.0, 2, s.Loads, forces, &e), kColumnForcesDone);
  float packed[kColumnPlanarFloats];
  int16_t flags[kColumnPlanarGroups];
  PackColumnForcesPlanar(packed, flags, 100, e);
  EXPECT_EQ(flags[0], 2);  // largest My: the special case joined, mode 3 left nothing to pick
  EXPECT_EQ(flags[1], 1);  // smallest My: the kind-2 case alone in mode 3
  // Shear and N are 0 for both: both join the smallest groups; mode 3 picks nobody there
  // (no strictly negative value), so the special case's flag stays.
  EXPECT_EQ(flags[3], 2);
  EXPECT_NEAR(e.values[0][kColumnMy][100][0], 10e3, 1e-9);
  EXPECT_NEAR(e.values[1][kColumnMy][100][2], -1e3 / 1.4, 1e-9);
}

}  // namespace
