// The reinforced section's report: the bars typed or detailed, the steel and the cracks,
// one curve per diagram of the layout with its fixed values, the load cases with column T,
// and the diagram and curve on show left as they were.
#include "resistance/asec_res_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/report_context.h"
#include "resistance/asec_res_calc.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/resistance_test_support.h"

namespace {

std::string Head(int message) {
  const std::string m = GetMsg(message);
  return RtfOf(m.substr(0, m.find('%')));
}

struct Drawn {
  std::vector<int> bitmaps;
  std::vector<std::string> curves;
  int sections = 0;
  bool withBars = false;
};
void Bitmap(void* c, int id) { static_cast<Drawn*>(c)->bitmaps.push_back(id); }
void Curve(void* c, const ReportContext&, const CurveAxes& axes, int) {
  static_cast<Drawn*>(c)->curves.push_back(std::string(axes.xName) + "-" + axes.yName);
}
void Section(void* c, const ReportContext&, const SectionData&, const BarSet* bars) {
  Drawn& d = *static_cast<Drawn*>(c);
  ++d.sections;
  d.withBars = bars != nullptr;
}

class ASecResReport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeEmptyTestFolder("asec_res_report_test");
    UseResistanceTestFolder(std::string(kSnipIni) + "RTFReport=" + dir_ + "report\r\nRTFHeader=" +
                            dir_ + "none.rtf\r\nnCurvePoint=301\r\n");
    context_ = CurrentReportContext(true);
    context_.units.force.factor = 1.0;
    context_.units.moment.factor = 1.0;
    std::memset(&ASecRes, 0, sizeof ASecRes);
    SetASecResDefaults(&ASecRes);
    MendASecResAtLaunch(&ASecRes);
    ASecRes.ElementLength = 1;
    ASecRes.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
    ASecRes.Areas.areaBottom = 6.28;
    ASecRes.Areas.areaTop = 6.28;
    SetSecResLoadDefaults(&SecResLoads);
    SecResLoads.Cases[0] = {-5e5, 2e4, 0, 0, 0, 0, 1};
    SecResLoads.Cases[4] = {-8e5, 1e4, 0, 0, 0, 3e3, 0.5};
    ASSERT_TRUE(AllocateInteractionCurve(kMinCurvePoints));
  }
  void TearDown() override { FreeInteractionCurve(); }
  std::string Report() { return ReadWholeFile(dir_ + "report.rtf"); }
  ReportContext context_;
  std::string dir_;
};

TEST_F(ASecResReport, APlanarSectionOfTypedAreasWithStirrupsHasTwoCurves) {
  ASecRes.Areas.areaTrans1 = 1.01;
  ASecRes.Areas.spacingTrans1 = 15;
  ASecRes.CrackCheck = 1;
  ASecRes.CrackChoice3 = 3;  // under SNiP the last of its three
  ASecRes.BarDiameter = 20;
  ASecRes.CrackBarDistance = 5;
  ASecRes.FixedMy = 1e4;
  ASSERT_EQ(CalcASecResAll(false).message, 0);
  InteractionCurve.CurvePoints[7] = {1, 2};  // what the page shows
  ASecRes.DiagramChoice = 1;
  Drawn drawn;
  ASSERT_EQ(WriteASecResReport(context_, false, {Bitmap, Curve, &drawn, Section}, nullptr, nullptr),
            1);
  EXPECT_EQ(drawn.bitmaps, (std::vector<int>{25003, 23001}));
  EXPECT_EQ(drawn.curves, (std::vector<std::string>{"N-My", "N-Qz"}));
  EXPECT_EQ(drawn.sections, 1);
  EXPECT_FALSE(drawn.withBars);
  const std::string r = Report();
  for (int m : {5562, 5516, 5584, 5563, 5567, 5531, 5539, 2201, 52000, 47399})
    EXPECT_NE(r.find(Head(m)), std::string::npos) << m;
  EXPECT_NE(r.find(RtfOf(GetMsg(1362))), std::string::npos);
  EXPECT_EQ(r.find(RtfOf(GetMsg(5570))), std::string::npos);  // no second spacing typed
  EXPECT_EQ(r.find(RtfOf(GetMsg(47415))), std::string::npos);  // no T in a plane
  EXPECT_EQ(r.substr(r.size() - 1), "}");
  const CurvePoint p = InteractionCurve.CurvePoints[7];
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(+ASecRes.DiagramChoice, 1);
}

TEST_F(ASecResReport, ASpatialSectionOfBarsHasFiveCurvesAndColumnT) {
  ASecRes.Planar = 0;
  ASecRes.CurveGrid = 0;
  ASecRes.Bars.dBottom = 20;
  ASecRes.Bars.nBottom = 2;
  ASecRes.Bars.dTop = 20;
  ASecRes.Bars.nTop = 2;
  ASSERT_EQ(DeriveASecResAreas(&ASecRes), 0);
  ASSERT_EQ(CalcASecResAll(true).message, 0);
  Drawn drawn;
  ASSERT_EQ(WriteASecResReport(context_, true, {Bitmap, Curve, &drawn, Section}, nullptr, nullptr),
            1);
  EXPECT_EQ(drawn.curves,
            (std::vector<std::string>{"N-My", "N-Mz", "My-Mz", "N-Qz", "N-Qy"}));
  EXPECT_EQ(drawn.bitmaps, (std::vector<int>{25007, 23311}));
  EXPECT_TRUE(drawn.withBars);
  const std::string r = Report();
  EXPECT_EQ(r.find(Head(52000)), std::string::npos);  // no range without the grid
  EXPECT_EQ(r.find(Head(5531)), std::string::npos);   // no cracks off the plane
  EXPECT_NE(r.find(RtfOf(GetMsg(47415))), std::string::npos);
  EXPECT_NE(r.find(Shown(context_, 3e3, QuantityMoment)), std::string::npos);
  EXPECT_EQ(r.find(Head(5584)), std::string::npos);  // the bars described, not areas
}

}  // namespace

namespace {

// A rule that does not follow the load governs: stirrups of 8 mm at 30 cm on a member 50 cm
// high, where SNiP 2.03.01-84* 5.27 allows h / 3 = 16.7 cm (factor 30 / 16.7 = 1.8 at any
// load). The page refuses such a curve; the report writes the reason for both diagrams
// instead of a curve shrunk to the origin. The stirrups are written with their spacing in
// the section unit, named (0,30 m here).
TEST_F(ASecResReport, ACurveRefusedForALoadFreeRuleIsReportedByItsReason) {
  context_.units.section.factor = 1.0;
  std::snprintf(context_.units.section.name, sizeof context_.units.section.name, "%s", "m");
  ASecRes.Bars.dBottom = ASecRes.Bars.dTop = 20;
  ASecRes.Bars.nBottom = ASecRes.Bars.nTop = 2;
  ASecRes.Bars.dTrans1 = 8;
  ASecRes.Bars.legsTrans1 = 2;
  ASecRes.Bars.sTrans1 = 30;
  ASSERT_EQ(DeriveASecResAreas(&ASecRes), 0);
  int libraryMessage = 0;
  ASSERT_EQ(CheckASecResFixedPoint(true, &libraryMessage).message, kMsgFixedPointOutside);
  ASSERT_EQ(CalcASecResAll(true).message, 0);
  Drawn drawn;
  ASSERT_EQ(WriteASecResReport(context_, true, {Bitmap, Curve, &drawn, Section}, nullptr, nullptr),
            1);
  EXPECT_TRUE(drawn.curves.empty());
  const std::string r = Report();
  const std::string reason = RtfOf(GetMsg(kMsgFixedPointOutside));
  const std::size_t first = r.find(reason);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(r.find(reason, first + 1), std::string::npos);  // N-My and N-Qz
  EXPECT_EQ(r.find(Head(52000)), std::string::npos);         // no range of a curve
  EXPECT_NE(r.find(Shown(context_, 0.3, QuantitySection) + " m"), std::string::npos);
}

}  // namespace

namespace {

// The crack block says what the crack page says: "without a limit on crack widths" for a
// section not checked for cracks (never "category 1", which allows no cracks at all), the
// third category for one that is.
TEST_F(ASecResReport, TheCrackBlockSaysWhatTheCrackPageSays) {
  for (int check : {0, 1}) {
    ASecRes.CrackCheck = check;
    ASecRes.BarDiameter = 20;
    ASecRes.CrackBarDistance = 5;
    ASSERT_EQ(CalcASecResAll(false).message, 0);
    Drawn drawn;
    ASSERT_EQ(
        WriteASecResReport(context_, false, {Bitmap, Curve, &drawn, Section}, nullptr, nullptr), 1);
    const std::string r = Report();
    EXPECT_NE(r.find(RtfOf(GetMsg(check ? 1321 : 1320))), std::string::npos) << check;
    EXPECT_EQ(r.find(RtfOf(GetMsg(check ? 1320 : 1321))), std::string::npos) << check;
    EXPECT_EQ(r.find(Head(5532)), std::string::npos) << check;
  }
}

// A ring's bars lie at its one face: the report names them as the page's grid heads them,
// with the additional bars and a second row in the same line, never as bottom bars.
TEST_F(ASecResReport, ARingsBarsAreNamedAsThePageNamesThem) {
  ASecRes.Section = {kSectionRing, 60, 40, 0, 0, 0, 0, 4, 4};
  ASecRes.Bars.dBottom = 20;
  ASecRes.Bars.nBottom = 12;
  ASecRes.Bars.dAddBottom = 16;
  ASecRes.Bars.nAddBottom = 4;
  FieldProblem problem;
  ASSERT_FALSE(FindASecResDerivedProblem(DeriveASecResAreas(&ASecRes), &problem));  // no top face
  ASSERT_EQ(CalcASecResAll(true).message, 0);
  Drawn drawn;
  ASSERT_EQ(WriteASecResReport(context_, true, {Bitmap, Curve, &drawn, Section}, nullptr, nullptr),
            1);
  const std::string r = Report();
  EXPECT_NE(r.find(Head(kMsgRingBars)), std::string::npos);
  EXPECT_EQ(r.find(Head(5588)), std::string::npos);
  EXPECT_NE(r.find(Head(5589)), std::string::npos);  // " + 4 of 16"
}

}  // namespace
