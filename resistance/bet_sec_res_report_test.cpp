// The concrete section's report: its input blocks, one curve per pair of the layout with
// its fixed values and range, the load-case table with a case the library could not check,
// and the plane and curve on show left as they were.
#include "resistance/bet_sec_res_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/profile_native.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "resistance/bet_sec_res_calc.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/sec_res_messages.h"
#include "resistance/resistance_test_support.h"

namespace {


struct Drawn {
  std::vector<int> bitmaps;
  std::vector<std::string> curves;
};
void Bitmap(void* c, int id) { static_cast<Drawn*>(c)->bitmaps.push_back(id); }
void Curve(void* c, const ReportContext&, const CurveAxes& axes, int) {
  static_cast<Drawn*>(c)->curves.push_back(std::string(axes.xName) + "-" + axes.yName);
}

class BetSecResReport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeEmptyTestFolder("resistance_report_test");
    UseMessageLevel(0);
    context_ = CurrentReportContext(true);
    context_.units.force.factor = 1.0;
    context_.units.moment.factor = 1.0;
    BetSecRes = PlainRectangle(40, 60);
    SetSecResLoadDefaults(&SecResLoads);
    SecResLoads.Cases[0] = {-5e5, 2e4, 0, 0, 0, 0, 1};
    SecResLoads.Cases[4] = {-8e5, 1e4, 0, 0, 0, 0, 0.5};
    ASSERT_TRUE(AllocateInteractionCurve(kMinCurvePoints));
  }
  void TearDown() override { FreeInteractionCurve(); }
  void UseMessageLevel(int level) {
    UseResistanceTestFolder(std::string(kSnipIni) + "RTFReport=" + dir_ + "report\r\nRTFHeader=" +
                            dir_ + "none.rtf\r\nMessageLevel=" + std::to_string(level) + "\r\n");
  }
  ReportContext context_;
  std::string Report() { return ReadWholeFile(dir_ + "report.rtf"); }
  std::string dir_;
};

TEST_F(BetSecResReport, APlanarSectionWithItsCurveCasesAndTheOverallFactor) {
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  InteractionCurve.CurvePoints[7] = {1, 2};  // what the page shows
  BetSecRes.Plane = 0;
  BetSecRes.FixedQz = 1e4;
  Drawn drawn;
  ASSERT_EQ(WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr), 1);
  EXPECT_EQ(drawn.bitmaps, (std::vector<int>{25003, 32500}));
  EXPECT_EQ(drawn.curves, std::vector<std::string>{"N-My"});
  const std::string r = Report();
  EXPECT_NE(r.find(RtfOf(GetMsg(54100))), std::string::npos);
  // A list entry from the messages in a line of another message's format.
  EXPECT_NE(r.find(RtfOf(GetMsg(1180))), std::string::npos);
  EXPECT_NE(r.find(RtfOf(GetMsg(2201))), std::string::npos);  // the fixed Qz
  EXPECT_NE(r.find(RtfOf(GetMsg(52000))), std::string::npos);  // the range, CurveGrid 1
  EXPECT_NE(r.find(RtfOf(GetMsg(47399))), std::string::npos);
  EXPECT_NE(r.find(Shown(context_, -8e5, QuantityForce)), std::string::npos);
  std::string overall = GetMsg(5219);
  EXPECT_NE(r.find(RtfOf(overall.substr(0, overall.find('%')))), std::string::npos);
  // A case's governing check whole in the table: its description, its clauses after "; ".
  const std::string label = GetMsg(SecResResult.CaseCheckId[0]);
  ASSERT_NE(label.find('!'), std::string::npos);
  std::string check = label;
  check.replace(check.find('!'), 1, "; ");
  EXPECT_NE(r.find(RtfOf(check)), std::string::npos);
  EXPECT_EQ(r.find(RtfOf(label)), std::string::npos);
  EXPECT_EQ(r.substr(r.size() - 1), "}");
  // The curve on show and the record's plane are those from before the report.
  const CurvePoint p = InteractionCurve.CurvePoints[7];
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(InteractionCurve.CurvePoints[8].x, 0);
}

TEST_F(BetSecResReport, ASpatialSectionHasFourCurvesAndMarksACaseNotChecked) {
  BetSecRes.Planar = 0;
  BetSecRes.CurveGrid = 0;
  BetSecRes.Plane = 2;
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  SecResResult.CaseNotChecked[4] = 1;
  SecResResult.CaseLargest[4] = -1;
  Drawn drawn;
  ASSERT_EQ(WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr), 1);
  EXPECT_EQ(drawn.curves, (std::vector<std::string>{"N-My", "N-Mz", "N-Qz", "N-Qy"}));
  const std::string r = Report();
  EXPECT_EQ(r.find(RtfOf(GetMsg(52000))), std::string::npos);  // no range without the grid
  EXPECT_EQ(r.find(RtfOf(GetMsg(2201))), std::string::npos);   // no fixed values
  EXPECT_NE(r.find(RtfOf(GetMsg(47418))), std::string::npos);
  const int plane = BetSecRes.Plane;
  EXPECT_EQ(plane, 2);
}

// The concrete section has no crack data: its report says nothing of crack resistance.
// A fixed shear the section cannot carry on its own (the page refuses that curve) is
// reported by the page's refusal, not drawn as a curve shrunk to a point.
TEST_F(BetSecResReport, NoCrackLineAndARefusedCurveIsReportedByItsReason) {
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  BetSecRes.Plane = 0;
  BetSecRes.FixedQz = 5e6;  // 5000 kN on 40 x 60 cm of plain concrete
  int libraryMessage = 0;
  ASSERT_EQ(CheckBetSecResFixedPoint(&libraryMessage).message, kMsgFixedPointOutside);
  Drawn drawn;
  ASSERT_EQ(WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr), 1);
  EXPECT_TRUE(drawn.curves.empty());
  const std::string r = Report();
  EXPECT_NE(r.find(RtfOf(GetMsg(kMsgFixedPointOutside))), std::string::npos);
  EXPECT_NE(r.find(RtfOf(GetMsg(2201))), std::string::npos);  // the fixed Qz that refused it
  EXPECT_EQ(r.find(RtfOf(GetMsg(52000))), std::string::npos);  // no range of a curve
  const std::string category = GetMsg(47498);
  EXPECT_EQ(r.find(RtfOf(GetMsg(47497))), std::string::npos);
  EXPECT_EQ(r.find(RtfOf(category.substr(0, category.find('%')))), std::string::npos);
}

// The load cases by message level: a table of forces and factors at level 0; at level 1 each
// case's forces line by line with its factors by label, a case not checked saying so.
TEST_F(BetSecResReport, LoadCasesAsATableOrCaseByCaseByMessageLevel) {
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  SecResResult.CaseNotChecked[4] = 1;
  SecResResult.CaseLargest[4] = -1;
  // A factor of case 0 besides its governing one: its label is written at level 1 only.
  const int other = SecResResult.CaseCheckId[0] == 6001 ? 2 : 1;
  SecResResult.CaseFactors[0][other] = 0.3;
  const std::string labelText = GetMsg(6000 + other);
  const std::string label = RtfOf(labelText.substr(0, labelText.find('!')));
  char line[256];
  FormatMsg(line, sizeof line, 47400,
            Shown(context_, SecResLoads.Cases[0].N, QuantityForce).c_str(),
            context_.units.force.name);
  const std::string force = RtfOf(line);
  for (int level : {0, 1}) {
    UseMessageLevel(level);
    Drawn drawn;
    ASSERT_EQ(WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr), 1);
    const std::string r = Report();
    EXPECT_EQ(r.find(force) != std::string::npos, level == 1) << level;
    EXPECT_EQ(r.find(label) != std::string::npos, level == 1) << level;
    EXPECT_NE(r.find(RtfOf(GetMsg(47418))), std::string::npos) << level;
    // The brief table's heads only at level 0.
    EXPECT_EQ(r.find(RtfOf(GetMsg(47417))) != std::string::npos, level == 0) << level;
    EXPECT_NE(r.find(Shown(context_, -8e5, QuantityForce)), std::string::npos) << level;
  }
}

}  // namespace

namespace {

// The number written just before `at` in the report, a decimal comma read as a point.
double NumberBefore(const std::string& r, std::size_t at) {
  const std::size_t start = r.rfind(' ', at - 1) + 1;
  std::string text = r.substr(start, at - start);
  for (char& c : text) c = c == ',' ? '.' : c;
  return std::stod(text);
}

// The range block states the curve the report traced, even where no picture of it was
// drawn (the pictures here draw nothing). By hand: the 40 x 60 cm section of B15 carries at
// most Rb b h = 8.5 MPa x 0.24 m2 = 2040 kN in compression, and case 0 (N = -500 kN,
// My = 20 kN*m), which it carries with a factor below 1, lies inside its curve; so the
// smallest N lies between -2040 kN and -500 kN.
TEST_F(BetSecResReport, TheCurveRangeIsThatOfTheTracedCurve) {
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  ASSERT_GT(SecResResult.CaseLargest[0], 0.0);
  ASSERT_LT(SecResResult.CaseLargest[0], 1.0);
  BetSecRes.Plane = 0;
  Drawn drawn;
  ASSERT_EQ(WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr), 1);
  const std::string r = Report();
  const std::size_t at = r.find(" < N < ");
  ASSERT_NE(at, std::string::npos);
  const double smallestN = NumberBefore(r, at);
  EXPECT_GE(smallestN, -2040e3);
  EXPECT_LE(smallestN, -500e3);
}

// The report takes its units from the context it is handed, not from the settings: the
// section's 40 x 60 cm written in millimetres while the settings say metres.
TEST_F(BetSecResReport, SizesAreInTheContextsUnitWhateverTheSettingsSay) {
  const UnitSettingsRecord settings = UnitSettings;
  UnitSettings.section = {"m", 1.0, 3, 0};
  context_.units.section = {"mm", 0.001, 0, 0};
  ASSERT_EQ(CalcBetSecResAll().message, 0);
  Drawn drawn;
  const int written = WriteBetSecResReport(context_, {Bitmap, Curve, &drawn}, nullptr, nullptr);
  UnitSettings = settings;
  ASSERT_EQ(written, 1);
  const std::string r = Report();
  char line[64];
  FormatMsg(line, sizeof line, kMsgReportB, "400", "mm");
  EXPECT_NE(r.find(RtfOf(line)), std::string::npos);
  FormatMsg(line, sizeof line, kMsgReportH, "600", "mm");
  EXPECT_NE(r.find(RtfOf(line)), std::string::npos);
}

}  // namespace
