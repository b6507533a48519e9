// The deflection report: its tables well formed, the blocks that depend on the section, the
// concrete, the code and the zones, and the deflections of the table and of the last line
// in the user's section unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "beam/beam_report_test_support.h"
#include "beam/defl_calc.h"
#include "beam/defl_report.h"
#include "beam/defl_test_beam.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "output/rtf_writer.h"

namespace {

class DeflReportTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(0); }

  void Start(int codeType) {
    dir_ = StartBeamReportFolder("defl_report_test", "CodeType=" + std::to_string(codeType));
    context_ = BeamReportContext();
    context_.units.section = {"{mm}", 0.001, 2, 0};  // braces to escape
    state_ = MakeTestDeflBeam();
    BeamState& s = *state_;
    s.loads.cases[0].loadCount = 1;
    s.loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, 10e3, 0, 0};
    CalcBeamForces(s, s.loads, forces_, &envelopes_);
    std::memset(deflections_, 0, sizeof deflections_);
  }

  std::string Report(Drawn* drawn) {
    const int missing = MissingMessageCount();
    EXPECT_EQ(WriteDeflReport(context_, *state_, forces_, deflections_,
                              ABeamReportPictures{drawn, Bitmap, Picture}),
              1);
    EXPECT_EQ(MissingMessageCount(), missing);
    return ReadWholeFile(dir_ + "report.rtf");
  }

  static bool Holds(const std::string& rtf, int id) {
    return rtf.find(RtfOf(GetMsg(id))) != std::string::npos;
  }

  std::string dir_;
  ReportContext context_;
  std::unique_ptr<BeamState> state_;
  double deflections_[kBeamForceRows];
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow DeflReportTest::forces_[kBeamForceRows];
BeamEnvelopeTables DeflReportTest::envelopes_;

TEST_F(DeflReportTest, TablesAreWellFormedAndTheZonesPictureComesWithASecondZone) {
  Drawn one;
  std::string rtf = Report(&one);
  ExpectWellFormedRows(rtf);
  EXPECT_EQ(one.bitmaps, std::vector<int>{23301});
  EXPECT_EQ(one.fontFaces, std::set<std::string>{context_.font.face_name});
  // The scheme, the section, the case's scheme and two diagrams, one zone's section, the line.
  EXPECT_EQ(one.pictures, 7);
  EXPECT_FALSE(Holds(rtf, 11703));
  EXPECT_NE(rtf.find("\\{mm\\}"), std::string::npos);
  EXPECT_TRUE(Holds(rtf, 8500));

  state_->zoneCount[1] = 2;
  state_->zoneLength[1][0] = state_->zoneLength[1][1] = 3;
  Drawn two;
  rtf = Report(&two);
  ExpectWellFormedRows(rtf);
  EXPECT_TRUE(Holds(rtf, 11703));
  EXPECT_EQ(two.pictures, 7 + 1 + 1);  // the zones picture and the second zone's section
}

// A size line of the section block: the size in mm with the escaped unit name.
std::string SizeLine(const ReportContext& context, int id, double cm) {
  char text[512];
  FormatMsg(text, sizeof text, id, Shown(context, cm * 10, QuantitySection).c_str(), "\\{mm\\}");
  return RtfOf(text);
}

TEST_F(DeflReportTest, TheSectionConcreteAndCodeDecideTheirLines) {
  Drawn drawn;
  std::string rtf = Report(&drawn);
  for (int id : {5507, 5508, 5509, 5510}) {
    const double cm[] = {30, 60, 3, 3};
    EXPECT_NE(rtf.find(SizeLine(context_, id, cm[id - 5507])), std::string::npos) << id;
  }
  for (int id : {5511, 5512, 5513, 5514}) EXPECT_EQ(rtf.find(SizeLine(context_, id, 0)), std::string::npos) << id;
  // The deflections take a and a' as clear covers to the bars' faces, and the report says so.
  EXPECT_TRUE(Holds(rtf, 11706));
  EXPECT_FALSE(Holds(rtf, 11708));
  EXPECT_FALSE(Holds(rtf, 1220));  // no density grade for heavy concrete
  EXPECT_TRUE(Holds(rtf, 1360));   // SNiP's humidity list (code type 0)

  state_->section.type = 3;
  state_->section.bf = state_->section.bf2 = 60;
  state_->section.hf = state_->section.hf2 = 10;
  state_->concrete.concreteKind = 4;
  Drawn i;
  rtf = Report(&i);
  EXPECT_EQ(i.bitmaps, std::vector<int>{23305});
  for (int id : {5511, 5513}) EXPECT_NE(rtf.find(SizeLine(context_, id, 60)), std::string::npos) << id;
  for (int id : {5512, 5514}) EXPECT_NE(rtf.find(SizeLine(context_, id, 10)), std::string::npos) << id;
  EXPECT_TRUE(Holds(rtf, 1220));
  EXPECT_TRUE(Holds(rtf, 1200));

  Start(1);
  Drawn sp;
  rtf = Report(&sp);
  EXPECT_TRUE(Holds(rtf, 1380));
  EXPECT_FALSE(Holds(rtf, 1360));
}

TEST_F(DeflReportTest, DeflectionsInTheSectionUnitDownwardPositive) {
  // 12.5 mm down at mid-span, 0.4 mm up near the left support.
  deflections_[240 + 120] = -1.25;
  deflections_[240 + 4] = 0.04;
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  std::string row;
  for (const std::string& r : Rows(rtf))
    if (r.find("\\fs16 12.5") != std::string::npos) row = r;
  ASSERT_FALSE(row.empty());
  EXPECT_NE(row.find(FormatSmallQuantity(context_, 3.0, QuantityLength)), std::string::npos);
  EXPECT_NE(row.find("\\fs16 -0.400"), std::string::npos);
  EXPECT_NE(row.find(FormatSmallQuantity(context_, 0.1, QuantityLength)), std::string::npos);
  char last[512];
  FormatMsg(last, sizeof last, 8546, "\\fs16 12.5", "\\{mm\\}");
  EXPECT_NE(rtf.find(RtfOf(last)), std::string::npos);
}

// The deflection line's label is the deflection as the table shows it: 4.34 mm in metres
// reads 0.00434, not the moment format's 0.004.
TEST_F(DeflReportTest, TheDeflectionLineIsLabelledAsTheTableShowsDeflections) {
  context_.units.section = {"m", 1.0, 3, 0};
  for (int t = 0; t <= 240; ++t) {
    const double x = 6.0 * t / 240;
    deflections_[240 + t] = -0.434 * 16 * x * x * (6 - x) * (6 - x) / (6.0 * 6 * 6 * 6);
  }
  static std::vector<std::string> texts;
  texts.clear();
  auto record = [](void*, const ABeamReportPicture& p) {
    RecordingCanvas canvas;
    p.draw(&canvas, CanvasRect{0, 0, p.width, p.height}, p.data);
    for (const std::string& c : canvas.Take())
      if (c.rfind("text ", 0) == 0) texts.push_back(c);
  };
  ASSERT_EQ(OpenRtf(), 1);
  WriteDeflDiagram(context_, *state_, deflections_, ABeamReportPictures{nullptr, Bitmap, record});
  CloseRtf();
  const bool labelled = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("\"0.00434\"") != std::string::npos;
  });
  EXPECT_TRUE(labelled) << ::testing::PrintToString(texts);
}

// A deflection to a tenth of a millimetre in the section unit, and to three significant
// figures at least (0,004 m said nothing of 4.3 mm); the entries are cm, downward negative.
TEST(FormatDeflection, TenthOfAMillimetreAndThreeFiguresInTheUsersUnit) {
  ReportContext context = CurrentReportContext(true);
  context.decimalSeparator = '.';
  const struct {
    double unitMetres;
    double entryCm;
    const char* shown;
  } cases[] = {
      {1.0, -0.43, "0.00430"},     // 4.3 mm in m: three figures
      {1.0, -2.346, "0.0235"},     // 23.46 mm: a tenth of a millimetre
      {1.0, -123.4, "1.2340"},     // 1234 mm: still a tenth of a millimetre
      {0.01, -0.4, "0.400"},       // 4 mm in cm
      {0.001, -12.34, "123.4"},    // in mm
      {0.001, 0.05, "-0.500"},     // half a millimetre upward
      {1.0, 0.0, "0.0000"},        // a support
  };
  for (const auto& c : cases) {
    context.units.section.factor = c.unitMetres;
    EXPECT_EQ(FormatDeflection(context, c.entryCm), c.shown) << c.unitMetres << " " << c.entryCm;
  }
}

}  // namespace
