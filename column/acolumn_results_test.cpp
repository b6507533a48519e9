// The column reinforcement mode's results as content: the quantities with their empty
// and offered rules, the order of the quantity list, the columns the grid and the report
// keep, the rows of a segment without result and of a second set, and the diagram of a
// quantity along the height on a recording canvas.
#include "column/acolumn_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "column/column_test_column.h"
#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

class AColumnResultsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context = CurrentReportContext(false);
    MakeTestColumn(&s);
    s.PartCount = 2;
    s.PartLengths[0] = 1.0;
    s.PartLengths[1] = 2.0;
    for (int i = 0; i < 2; ++i) {
      ArmPar& arm = s.SegmentResults[i];
      std::memset(&arm, 0, sizeof arm);
      for (int k = 0; k < 10; ++k) arm.row1[k] = 1.0f + k + i;
      arm.swArea1 = 0.5f;
      arm.swSpacing1 = 20;
      arm.swArea2 = 0.25f;
      arm.swSpacing2 = 30;
    }
  }
  ReportContext context;
  ColumnState s;
};

std::vector<int> Data(const std::vector<QuantityEntry>& list) {
  std::vector<int> data;
  for (const QuantityEntry& e : list) data.push_back(e.data);
  return data;
}

TEST_F(AColumnResultsTest, QuantitiesOfEverySegmentAndTheEmptyRule) {
  double values[kColumnMaxParts];
  GetAColumnQuantity(s, 2, 8, values);  // the transverse area of direction 1 at +170
  EXPECT_EQ(values[0], 0.5);
  GetAColumnQuantity(s, 2, 10, values);  // row element 8 at +82
  EXPECT_EQ(values[1], 10.0);
  s.SegmentResults[1].status = -1;
  GetAColumnQuantity(s, 2, 0, values);
  EXPECT_EQ(values[1], kNoSegmentValue);
  // A quantity 0 everywhere is empty, unless a segment has no result.
  s.SegmentResults[0].row1[4] = 0.0005f;
  s.SegmentResults[1].row1[4] = 0;
  s.SegmentResults[1].status = 0;
  EXPECT_TRUE(IsAColumnQuantityEmpty(s, 4));
  s.SegmentResults[1].status = 2;
  EXPECT_FALSE(IsAColumnQuantityEmpty(s, 4));
  // Segments beyond the count do not count.
  s.SegmentResults[1].status = 0;
  s.SegmentResults[2].row1[4] = 5;
  EXPECT_TRUE(IsAColumnQuantityEmpty(s, 4));
}

TEST_F(AColumnResultsTest, ListOrderOfPairsAndSingleQuantities) {
  struct Row {
    const char* name;
    int set1, set2;
    std::vector<int> data;
  };
  const Row rows[] = {
      {"both sets", 1, 1, {1000, 2000, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"set 2 clear: no pair, quantity 1 stays", 1, 0, {1, 5, 6, 7, 8, 9, 10, 11}},
      {"set 1 clear", 0, 1, {1000, 2000, 0, 1, 2, 3, 4, 8, 9, 10, 11}},
  };
  for (const Row& r : rows) {
    s.ResultSet1 = r.set1;
    s.ResultSet2 = r.set2;
    EXPECT_EQ(Data(BuildAColumnQuantityList(s)), r.data) << r.name;
  }
  // Without side areas the sides pair is not listed.
  s.ResultSet1 = s.ResultSet2 = 1;
  for (ArmPar& arm : s.SegmentResults) arm.row1[2] = 0;
  EXPECT_EQ(Data(BuildAColumnQuantityList(s)),
            (std::vector<int>{1000, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(BuildAColumnQuantityList(s)[0].message, 1438);
  EXPECT_EQ(BuildAColumnQuantityList(s)[1].message, 1440);
}

TEST_F(AColumnResultsTest, ColumnsTheGridAndTheReportKeep) {
  struct Row {
    const char* name;
    int planar, type, set1, set2;
    int gridColumns, reportColumns;
    const char* lastGridHeading;
  };
  const Row rows[] = {
      {"spatial rectangle, both sets", 0, kSectionRect, 1, 1, 16, 16, "sw 2"},
      {"planar, both sets", 1, kSectionRect, 1, 1, 14, 14, "sw"},
      {"spatial, set 2 clear", 0, kSectionRect, 1, 0, 11, 11, "sw 2"},
      {"spatial, set 1 clear", 0, kSectionRect, 0, 1, 13, 13, "sw 2"},
      {"ring with set 1", 1, kSectionRing, 1, 0, 8, 9, "sw"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    s.Planar = r.planar;
    s.Section.type = r.type;
    s.ResultSet1 = r.set1;
    s.ResultSet2 = r.set2;
    const ResultsTable grid = BuildAColumnTable(context, s);
    const ResultsTable report = BuildAColumnReportTable(context, s);
    EXPECT_EQ(grid.headings.size(), static_cast<size_t>(r.gridColumns));
    EXPECT_EQ(report.headings.size(), static_cast<size_t>(r.reportColumns));
    EXPECT_EQ(grid.headings.back(), r.lastGridHeading);
    // The rows are the column's segments, not zones.
    EXPECT_EQ(grid.headings.front(), GetMsg(11596));
    EXPECT_EQ(report.headings.front(), GetMsg(11596));
    for (const ResultsTable* t : {&grid, &report}) {
      EXPECT_EQ(t->units.size(), t->headings.size());
      for (const auto& row : t->rows) EXPECT_EQ(row.size(), t->headings.size());
    }
  }
  // The ring's grid without the column of quantity 6 (+74: 7 in segment 1).
  const ResultsTable ring = BuildAColumnTable(context, s);
  EXPECT_EQ(ring.rows[0][2], Shown(context, 6.0, QuantityOther));  // quantity 5
  EXPECT_EQ(ring.rows[0][3], Shown(context, 8.0, QuantityOther));  // quantity 7
}

TEST_F(AColumnResultsTest, RowsOfResultsFailuresAndSecondSets) {
  s.ResultSet1 = s.ResultSet2 = 1;
  s.Planar = 0;
  s.SegmentResults[0].hasRow2 = 1;
  for (int k = 0; k < 10; ++k) s.SegmentResults[0].row2[k] = 0;
  s.SegmentResults[0].row2[0] = 7.5f;
  s.SegmentResults[0].swArea1Row2 = 0.75f;
  s.SegmentResults[0].swArea2Row2 = 0.35f;
  s.SegmentResults[0].row1[5] = 1000000.0f;
  s.SegmentResults[1].status = -1;
  s.SegmentResults[1].failDetail = 2;
  const ResultsTable t = BuildAColumnTable(context, s);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0][0], "1 ##");
  EXPECT_EQ(t.rows[0][7], "");  // the value 1000000 left out
  EXPECT_TRUE(t.footnote);
  EXPECT_EQ(t.rows[0][12], Shown(context, 0.5, QuantityOther));
  EXPECT_EQ(t.rows[0][13], Shown(context, 20, QuantityOther));
  EXPECT_EQ(t.rows[1][1], GetMsg(1651));
  EXPECT_EQ(t.rows[1][2], Shown(context, 7.5, QuantityOther));
  EXPECT_EQ(t.rows[1][3], "");
  EXPECT_EQ(t.rows[1][12], Shown(context, 0.75, QuantityOther));
  EXPECT_EQ(t.rows[1][14], Shown(context, 0.35, QuantityOther));  // under the second direction's area
  EXPECT_EQ(t.rows[1][13], "");
  EXPECT_EQ(t.rows[2][0], "2");
  EXPECT_EQ(t.rows[2][1], GetMsg(9003));
  for (int c = 2; c < 16; ++c) EXPECT_EQ(t.rows[2][c], "") << c;
}

TEST(AColumnStatus, MessageOfEveryResultCode) {
  struct Row {
    int status, detail;
    bool planar;
    int message;
  };
  const Row rows[] = {{-1, 0, true, 9000}, {-1, 1, true, 9002}, {-1, 4, true, 9005},
                      {-1, 5, true, 9000}, {-1, -3, true, 9000}, {1, 0, true, 9010},
                      {2, 0, true, 9001},  {2, 0, false, 9011}, {3, 0, true, 9012},
                      {7, 0, false, 9016}, {8, 0, true, 9000},  {-2, 0, true, 9000}};
  for (const Row& r : rows) {
    ArmPar arm;
    std::memset(&arm, 0, sizeof arm);
    arm.status = static_cast<int16_t>(r.status);
    arm.failDetail = static_cast<int16_t>(r.detail);
    EXPECT_EQ(GetColumnStatusMessage(arm, r.planar), r.message) << r.status << " " << r.detail;
  }
}

// Box 600 x 300, text height 15: a 3 m column at 90 per metre from y = 285 to 15, the axis
// at x = 300; the largest value 2 is drawn 100 wide (a sixth of the box).
TEST_F(AColumnResultsTest, DiagramStepsAlongTheHeight) {
  s.Height = 3.0;
  const double values[] = {2.0, -1.0};
  RecordingCanvas canvas;
  DrawAColumnAreaDiagram(&canvas, CanvasRect{0, 0, 600, 300}, context, s, values, s.PartLengths, "AS1");
  const std::vector<std::string> calls = canvas.Take();
  auto has = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  EXPECT_TRUE(has("polyline 300,285 200,285 200,195 300,195"));
  EXPECT_TRUE(has("text 193 240 \"" + Shown(context, 2.0, QuantityOther) + "\""));
  EXPECT_TRUE(has("text 15 15 \"AS1\""));
  const auto red = std::find(calls.begin(), calls.end(), "line 300 195 300 15");
  ASSERT_NE(red, calls.end());
  EXPECT_EQ(red[-1].rfind("pen solid 2 ", 0), 0u) << red[-1];
  // No height: only the white box.
  s.Height = 0;
  DrawAColumnAreaDiagram(&canvas, CanvasRect{0, 0, 600, 300}, context, s, values, s.PartLengths, nullptr);
  for (const std::string& c : canvas.Take()) EXPECT_NE(c.rfind("polyline", 0), 0u);
}

}  // namespace
