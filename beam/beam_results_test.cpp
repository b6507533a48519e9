// The beam reinforcement mode's results as content: the empty rule of a quantity, the
// quantity list under the two result flags, the table's rows and the columns it keeps.
#include "beam/beam_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "beam/abeam_test_beam.h"
#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "output/report_helpers.h"

namespace {

class BeamResultsTest : public testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    s = MakeTestABeam(20e3);
    s->zoneCount[1] = 2;
    for (int z = 0; z < 2; ++z) {
      ArmPar& arm = s->zoneArm[1][z];
      std::memset(&arm, 0, sizeof arm);
      for (int k = 0; k < 10; ++k) arm.row1[k] = arm.altRow1[k] = 1.0f + k;
      arm.swArea1 = 0.5f;
      arm.swSpacing1 = 15;
    }
  }
  std::unique_ptr<BeamState> s;
  const ReportContext context = CurrentReportContext(false);
};

std::vector<int> Data(const std::vector<QuantityEntry>& list) {
  std::vector<int> data;
  for (const QuantityEntry& e : list) data.push_back(e.data);
  return data;
}

TEST_F(BeamResultsTest, EmptyQuantitiesAndTheListUnderTheFlags) {
  EXPECT_FALSE(IsQuantityEmpty(*s, 3));
  EXPECT_TRUE(IsQuantityEmpty(*s, 9));  // no second transverse area anywhere
  struct Row {
    const char* name;
    int flag1, flag2;
    std::vector<int> data;
  };
  const Row rows[] = {
      // The governing force group (11) is a name, not an amount to draw.
      {"both", 1, 1, {1000, 2000, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
      {"flag 2 clear: the pairs stay", 1, 0, {1000, 2000, 5, 6, 7, 8, 10}},
      {"flag 1 clear", 0, 1, {1000, 2000, 0, 1, 2, 3, 4, 8, 10}},
  };
  for (const Row& r : rows) {
    s->resultFlag1 = r.flag1;
    s->resultFlag2 = r.flag2;
    EXPECT_EQ(Data(BuildABeamQuantityList(*s)), r.data) << r.name;
  }
  // A zone without a result makes every quantity present.
  s->zoneArm[1][1].status = -1;
  for (ArmPar& arm : s->zoneArm[1]) arm.swArea2 = 0;
  EXPECT_FALSE(IsQuantityEmpty(*s, 9));
}

TEST_F(BeamResultsTest, TableRowsAndColumns) {
  s->resultFlag1 = s->resultFlag2 = 1;
  s->zoneArm[1][0].row1[4] = 1000000.0f;
  s->zoneArm[1][0].hasRow2 = 1;
  s->zoneArm[1][0].row2[1] = 2.5f;
  s->zoneArm[1][1].status = -1;
  s->zoneArm[1][1].failDetail = 1;
  ResultsTable t = BuildABeamTable(context, *s, false);
  ASSERT_EQ(t.headings.size(), 15u);  // 19 less the second direction and two spare columns
  EXPECT_EQ(t.headings[1], GetMsg(5824));
  EXPECT_EQ(t.widths[0], 3);
  EXPECT_EQ(t.widths[2], 3);
  ASSERT_EQ(t.rows.size(), 3u);
  EXPECT_EQ(t.rows[0][0], "1");  // the span's number on its first zone
  EXPECT_EQ(t.rows[0][2], GetMsg(1650));
  EXPECT_EQ(t.rows[0][7], "");   // element 4 of 1000000 left out
  EXPECT_TRUE(t.footnote);
  EXPECT_EQ(t.rows[0][8], Shown(context, 6.0, 0));
  EXPECT_EQ(t.rows[0][13], Shown(context, 0.5, 0));
  EXPECT_EQ(t.rows[0][14], Shown(context, 15.0, 0));
  EXPECT_EQ(t.rows[1][2], GetMsg(1651));
  EXPECT_EQ(t.rows[1][4], Shown(context, 2.5, 0));
  EXPECT_EQ(t.rows[2][0], "");
  EXPECT_EQ(t.rows[2][1], "2");
  EXPECT_EQ(t.rows[2][2], GetMsg(9002));
  EXPECT_EQ(t.rows[2][3], "");
  s->resultFlag1 = 0;
  EXPECT_EQ(BuildABeamTable(context, *s, false).headings.size(), 12u);
  s->resultFlag2 = 0;
  t = BuildABeamTable(context, *s, false);
  EXPECT_EQ(t.headings.size(), 7u);
  EXPECT_EQ(t.headings[3], GetMsg(1611));  // k follows the result text
  for (const auto& row : t.rows) EXPECT_EQ(row.size(), 7u);
}

// The library numbers its force groups from 1 over the zone's points, four a point (Mmax,
// Mmin, Qmax, Qmin): the table names the extreme and the point, never the packed number.
// Zones of 1.5 and 4.5 m of the 6 m span send points 0..61 and 59..240.
TEST_F(BeamResultsTest, TheGoverningGroupIsNamedByItsExtremeAndPoint) {
  s->zoneLength[1][0] = 1.5;
  s->zoneLength[1][1] = 4.5;
  const struct {
    int zone;
    float group;
    int message;  // 0: nothing shown
    double x;     // m from the span's left end
  } cases[] = {
      {0, 1, 1639, 0.0},      // Mmax at the first point
      {0, 8, 1642, 0.025},    // point 1 (6 / 240 m), Qmin
      {1, 726, 1640, 6.0},    // 59 + 181 = 240: the right support, Mmin
      {1, 962, 0, 0},         // beyond the zone's points: no such group
      {1, 0, 0, 0},           // none given
      {1, std::nanf(""), 0, 0},
  };
  for (const auto& c : cases) {
    s->zoneArm[1][c.zone].row1[9] = c.group;
    std::string want;
    if (c.message != 0) {
      char text[160];
      std::snprintf(text, sizeof text, GetMsg(c.message), ShownLength(context, c.x).c_str(),
                    context.units.length.name);
      want = text;
    }
    EXPECT_EQ(ABeamGoverningText(context, *s, 1, c.zone), want) << c.group;
    s->resultFlag1 = s->resultFlag2 = 1;
    ResultsTable t = BuildABeamTable(context, *s, false);
    EXPECT_EQ(t.rows[c.zone][12], want) << c.group;
  }
  EXPECT_EQ(std::string(GetMsg(1640)).substr(0, 4), "Mmin");
}

TEST(BeamStatus, MessageOfEveryResultCode) {
  struct Row {
    int status, detail, message;
  };
  for (const Row& r : {Row{-1, 0, 9000}, Row{-1, 3, 9004}, Row{-1, 9, 9000}, Row{2, 0, 9001},
                       Row{5, 0, 9000}}) {
    ArmPar arm;
    std::memset(&arm, 0, sizeof arm);
    arm.status = static_cast<int16_t>(r.status);
    arm.failDetail = static_cast<int16_t>(r.detail);
    EXPECT_EQ(GetBeamStatusMessage(arm), r.message) << r.status << " " << r.detail;
  }
}

}  // namespace

namespace {

// The spacing the results page takes: a number above 0 up to what the library accepts.
TEST(BeamResults, UserSpacingWithinTheLibrarysRange) {
  struct Row {
    double value;
    bool accepted;
  };
  for (const Row& r : {Row{15, true}, Row{1e4, true}, Row{1e4 + 0.01, false}, Row{0, false},
                       Row{-5, false}, Row{std::nan(""), false}})
    EXPECT_EQ(IsUserSpacingAccepted(r.value), r.accepted) << r.value;
}

}  // namespace
