// The column reinforcement calculation on a stand-in library: the stations each segment
// sends, the group counts, what a refused segment leaves, and the input rules row by row.
#include "column/acolumn_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "column/column_test_column.h"

namespace {

// Runs the column calculation against a fake library call that records what it was sent, so the
// splitting into segments and the handling of a refusal can be checked without a real selection.
// The fake's state is global and its call counter doubles as the segment number, so each test
// resets it before calculating. The rule tests use a second global, the list of reported problems,
// which the check fills through its sink. They start from a column that passes, break one thing
// and expect the check to refuse it before the library is reached.
struct FakeLibrary {
  int calls = 0;
  int refuseAt = -1;
  std::vector<int> groupCounts;
  std::vector<bool> withBars;
} fake;

// The mark is 10 plus the zero-based call number, so the second call writes 11. It is written even
// when the call refuses, which lets a test see that a refused segment's ArmPar is not copied into
// the record.
void FakeCall(const ArmCallSettings&, const ColumnState&, ArmPar* arm, d9Char*, d10Tr*, d11PA*,
              float*, int16_t*, int16_t* error, BarSet* bars) {
  const int segment = fake.calls++;
  fake.groupCounts.push_back(arm->groupCount);
  fake.withBars.push_back(bars != nullptr);
  arm->row1[0] = static_cast<float>(10 + segment);  // names the call in the kept record
  // The default refuseAt of -1 matches no call, since the count starts at 0.
  if (segment == fake.refuseAt) *error = 1;
}

// There is no sink here, so a broken rule shows only in the returned status. The force tables are
// the program's global ones and are overwritten by each run.
ColumnCalcResult Design(ColumnState* s) {
  return CalcAColumn(s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces, &ColumnEnvelopes,
                     FakeCall);
}

// A row's bounds have one entry more than its lengths. The groups per station are 6 for a planar
// rectangle and 12 for spatial forces, and also 12 for a ring in one plane.
struct SegmentRow {
  const char* name;
  std::vector<double> lengths;
  std::vector<int> bounds;  // first station of each segment, then 240
  int type, planar;
  int groupsPerStation;
};

class AColumnSegments : public testing::TestWithParam<SegmentRow> {};

// Checks the split by itself first, then through the group counts the library received. Both ends
// of a segment count: the first of two planar halves sends (120 - 0 + 1) * 6 = 726 groups.
TEST_P(AColumnSegments, SendTheirStations) {
  const SegmentRow& row = GetParam();
  fake = FakeLibrary();
  ColumnState s;
  MakeTestColumn(&s);
  s.Planar = row.planar;
  s.Section.type = row.type;
  if (row.type == kSectionRing) s.Section.h = 0;
  if (row.type == kSectionI) {
    s.Section.bf = s.Section.bf2 = 60;
    s.Section.hf = s.Section.hf2 = 10;
  }
  s.PartCount = static_cast<int>(row.lengths.size());
  for (int k = 0; k < s.PartCount; ++k) s.PartLengths[k] = row.lengths[k];
  int bounds[kColumnMaxParts + 1];
  // Asserted, not just expected, because the loops below index by this count.
  ASSERT_EQ(GetColumnSegmentStations(s, bounds), s.PartCount);
  for (int k = 0; k <= s.PartCount; ++k) EXPECT_EQ(bounds[k], row.bounds[k]) << k;
  ASSERT_EQ(Design(&s).status, kColumnCalcDone);
  ASSERT_EQ(fake.calls, s.PartCount);
  for (int k = 0; k < s.PartCount; ++k) {
    EXPECT_EQ(fake.groupCounts[k], (row.bounds[k + 1] - row.bounds[k] + 1) * row.groupsPerStation);
    EXPECT_FALSE(fake.withBars[k]);
    // The plus passes a plain value, so EXPECT_EQ does not bind a reference to the record's field.
    EXPECT_EQ(+s.SegmentResults[k].row1[0], 10.0f + k);
  }
}

// For a height of 3, five lengths of 0.6 end at 48.2, 96.4, 144.6 and 192.8, truncated to 48, 96,
// 144 and 192. The last length never enters the bounds, so the rows half a percent short or long
// keep 120 and 240; they also have to pass the input check.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AColumnSegments,
    testing::Values(
        SegmentRow{"OneSegment", {3.0}, {0, 240}, kSectionRect, 1, 6},
        SegmentRow{"OneSegmentSpatial", {3.0}, {0, 240}, kSectionRect, 0, 12},
        SegmentRow{"PlanarRound", {3.0}, {0, 240}, kSectionRing, 1, 12},
        SegmentRow{"TwoHalves", {1.5, 1.5}, {0, 120, 240}, kSectionRect, 1, 6},
        // 99.5 %: the top is still designed by the last segment.
        SegmentRow{"ShortByHalfAPercent", {1.5, 1.485}, {0, 120, 240}, kSectionRect, 1, 6},
        SegmentRow{"LongByHalfAPercent", {1.5, 1.515}, {0, 120, 240}, kSectionRect, 1, 6},
        SegmentRow{"FiveSegments", {0.6, 0.6, 0.6, 0.6, 0.6}, {0, 48, 96, 144, 192, 240},
                   kSectionI, 0, 12}),
    [](const testing::TestParamInfo<SegmentRow>& info) { return info.param.name; });

TEST(AColumnCalc, ARefusedSegmentKeepsTheOthersResults) {
  ColumnState s;
  MakeTestColumn(&s);
  s.PartCount = 3;
  s.PartLengths[0] = s.PartLengths[1] = s.PartLengths[2] = 1.0;
  // The value 99 stands for results of an earlier calculation, and no call of the fake writes it.
  for (ArmPar& arm : s.SegmentResults) arm.row1[0] = 99.0f;
  fake = FakeLibrary();
  // Zero-based, like the segment number returned in `where`, so the middle segment is refused.
  fake.refuseAt = 1;
  const ColumnCalcResult result = Design(&s);
  EXPECT_EQ(result.status, kColumnCalcStopped);
  EXPECT_EQ(result.message, kMsgColumnLibraryError);
  EXPECT_EQ(result.where, 1);
  EXPECT_EQ(+s.SegmentResults[0].row1[0], 10.0f);
  EXPECT_EQ(+s.SegmentResults[1].row1[0], 99.0f);
  EXPECT_EQ(+s.SegmentResults[2].row1[0], 99.0f);
}

// An empty load list is valid input: the library is still called for the one segment.
TEST(AColumnCalc, CalculatesWithoutLoads) {
  ColumnState s;
  MakeTestColumn(&s);
  s.LoadCount = 0;
  fake = FakeLibrary();
  EXPECT_EQ(Design(&s).status, kColumnCalcDone);
  EXPECT_EQ(fake.calls, 1);
}

// A message of -1 means that the check must refuse the column without reporting a problem to
// Record. breakIt is a plain function pointer, so the lambdas in the table cannot capture
// anything.
struct RuleRow {
  const char* name;
  void (*breakIt)(ColumnState*);
  int page, item, message;
};

std::vector<FieldProblem> shown;
// Answers with a stop, and the test then expects exactly one problem in the list.
ProblemAnswer Record(void*, const FieldProblem& p) {
  shown.push_back(p);
  return kProblemStop;
}

class AColumnRules : public testing::TestWithParam<RuleRow> {};

TEST_P(AColumnRules, ReportsTheFirstBrokenRule) {
  const RuleRow& row = GetParam();
  ColumnState s;
  MakeTestColumn(&s);
  ColumnCheckSink sink{{nullptr, Record}, nullptr, nullptr};
  shown.clear();
  // The untouched column must pass, otherwise a later refusal would not prove that breakIt caused
  // it.
  ASSERT_EQ(CheckAColumnInput(s, &sink), 0);
  row.breakIt(&s);
  EXPECT_EQ(CheckAColumnInput(s, &sink), 1);
  if (row.message < 0) {
    EXPECT_TRUE(shown.empty());
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].page, row.page);
  EXPECT_EQ(shown[0].field, row.item);
  EXPECT_EQ(shown[0].message, row.message);
  fake = FakeLibrary();
  // The calculation must refuse the same column by itself, without any library call.
  EXPECT_EQ(Design(&s).status, kColumnCalcRefused);
  EXPECT_EQ(fake.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AColumnRules,
    testing::Values(
        RuleRow{"NegativeHeight", [](ColumnState* s) { s->Height = -3; }, 0, 11101, 1},
        RuleRow{"NoResultSet", [](ColumnState* s) { s->ResultSet1 = s->ResultSet2 = 0; }, 0, -1, 8000},
        RuleRow{"LongFactor", [](ColumnState* s) { s->Steel.longFactor = 0; }, 0, 6103, 1},
        RuleRow{"TransFactor", [](ColumnState* s) { s->Steel.transFactor = 0; }, 0, 6104, 1},
        RuleRow{"RbFactor", [](ColumnState* s) { s->Concrete.rbFactor = -1; }, 2, 106, 1},
        RuleRow{"LongTermBeta", [](ColumnState* s) { s->Concrete.longTermBeta = -0.1; }, 2, 105, 1},
        RuleRow{"Section", [](ColumnState* s) { s->Section.b = 0; }, 0, 0, -1},
        RuleRow{"LengthFactor2", [](ColumnState* s) { s->LengthFactor2 = -1; }, 0, 11105, 1},
        RuleRow{"LengthFactor1", [](ColumnState* s) { s->LengthFactor1 = -1; }, 0, 11103, 1},
        RuleRow{"Eccentricity1", [](ColumnState* s) { s->Eccentricity1 = -1; }, 0, 11106, 1},
        RuleRow{"Eccentricity2", [](ColumnState* s) { s->Eccentricity2 = -1; }, 0, 11107, 1},
        RuleRow{"CrackDistance",
                [](ColumnState* s) {
                  s->Concrete.crackCheck = 1;
                  s->Concrete.barCentroidDistance = 3.5;
                },
                3, 104, 8051},
        RuleRow{"SegmentLengths", [](ColumnState* s) { s->PartLengths[0] = 3.1; }, 0, -1, 5822},
        RuleRow{"WorkFactorLightweight",
                [](ColumnState* s) {
                  s->Concrete.concreteKind = 4;
                  s->Concrete.workFactor = 0;
                },
                2, 104, 1},
        RuleRow{"LightDensityHigh",
                [](ColumnState* s) {
                  s->Concrete.concreteKind = 2;
                  s->Concrete.density = 2300;
                },
                2, 854, 14533}),
    [](const testing::TestParamInfo<RuleRow>& info) { return info.param.name; });

// The distance of 5 lies below a2 = 8, so the column passes only if the check leaves a2 out for a
// ring. With no sink, the return value alone tells the outcome.
TEST(AColumnRulesExtra, CrackDistanceOfARoundColumnIsAgainstItsCover) {
  ColumnState s;
  MakeTestColumn(&s);
  s.Section.type = kSectionRing;
  s.Section.h = 0;
  s.Section.a2 = 8;  // unused by a ring
  s.Concrete.crackCheck = 1;
  s.Concrete.barCentroidDistance = 5;
  EXPECT_EQ(CheckAColumnInput(s, nullptr), 0);
}

}  // namespace
