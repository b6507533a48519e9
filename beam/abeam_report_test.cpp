// The beam reinforcement report: its tables well formed, the support reactions against the
// closed forms, the envelope diagrams only on request, a picture per quantity with values,
// the status of a zone without a result.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "armdll/arm_materials.h"
#include "beam/abeam_calc.h"
#include "beam/abeam_report.h"
#include "beam/abeam_test_beam.h"
#include "beam/beam_messages.h"
#include "beam/beam_report_test_support.h"
#include "beam/beam_elevation.h"
#include "beam/beam_scheme.h"
#include "beam/beam_results.h"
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

constexpr ArmCallSettings kSp{kCodeSp, 10.0};

class ABeamReportTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(0); }

  void Start(int messageLevel) {
    dir_ = StartBeamReportFolder("abeam_report_test", "MessageLevel=" + std::to_string(messageLevel));
    context_ = BeamReportContext();
    context_.units.section = {"{cm}", 0.01, 1, 0};  // braces to escape
    state_ = MakeTestABeam(10e3);
    state_->resultFlag1 = 1;
  }

  void Compute() {
    SectionCheckSink section{nullptr, [](void*, int, int) {}, [](void*, int) { return true; }};
    ABeamCheckSink sink{nullptr, [](void*, const FieldProblem&) {},
                        [](void*, const BeamLoadFault&) {}, [](void*, int) {}, &section};
    ASSERT_EQ(CalcABeam(state_.get(), kSp, &sink, forces_, &envelopes_).status, kABeamCalcDone);
  }

  std::string Report(Drawn* drawn) {
    const int missing = MissingMessageCount();
    EXPECT_EQ(WriteABeamReport(context_, *state_, forces_, envelopes_,
                               ABeamReportPictures{drawn, Bitmap, Picture}), 1);
    EXPECT_EQ(MissingMessageCount(), missing);
    return ReadWholeFile(dir_ + "report.rtf");
  }

  // The cells of the reactions row with label 52201 + r.
  std::string ReactionRow(const std::string& rtf, int r) {
    for (const std::string& row : Rows(rtf))
      if (row.find(RtfOf(GetMsg(52201 + r))) != std::string::npos) return row;
    return "";
  }

  // The numbers of a row's cells, in order.
  static std::vector<double> Numbers(const std::string& row) {
    std::vector<double> numbers;
    for (std::size_t at = row.find("\\fs20 "); at != std::string::npos; at = row.find("\\fs20 ", at + 1)) {
      double v = 0;
      if (std::sscanf(row.c_str() + at + 6, "%lf", &v) == 1) numbers.push_back(v);
    }
    return numbers;
  }

  std::string Cell(double value, int type) const {
    return "\\fs20 " + Shown(context_, value, type) + "\\cell ";
  }

  std::string dir_;
  ReportContext context_;
  std::unique_ptr<BeamState> state_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow ABeamReportTest::forces_[kBeamForceRows];
BeamEnvelopeTables ABeamReportTest::envelopes_;

TEST_F(ABeamReportTest, EveryRowHasAsManyCellsAsBoundsAndThePicturesItNeeds) {
  BeamState& s = *state_;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 4;
  s.geometry.leftFixed = 1;
  s.zoneCount[1] = 2;
  s.zoneLength[1][0] = 2;
  s.zoneLength[1][1] = 4;
  s.zoneLength[2][0] = 4;
  s.concrete.crackCheck = 1;
  s.concrete.barCentroidDistance = 5;
  s.concrete.barDiameter = 16;
  s.concrete.transDiameter = 8;
  Compute();
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_EQ(drawn.bitmaps, std::vector<int>{23001});
  EXPECT_EQ(drawn.fontFaces, std::set<std::string>{context_.font.face_name});
  // The scheme, the section, the case's scheme and two diagrams, and one picture per
  // quantity whose column is shown and has values.
  int quantities = 0;
  for (int q = 0; q < 12; ++q) quantities += rtf.find(RtfOf(GetMsg(2440 + q))) != std::string::npos;
  EXPECT_GT(quantities, 0);
  EXPECT_EQ(drawn.pictures, 2 + 3 + quantities);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(5550))), std::string::npos);  // no envelopes at level 0
  EXPECT_NE(rtf.find(RtfOf(GetMsg(1340))), std::string::npos);  // the crack requirements
  EXPECT_NE(rtf.find("\\{cm\\}"), std::string::npos);  // the user's unit name escaped
  EXPECT_NE(rtf.find(RtfOf(GetMsg(62 + GetCodeFlag()))), std::string::npos);
  // The selection takes a and a' to the bars' centroids, and the report says so.
  EXPECT_NE(rtf.find(RtfOf(GetMsg(11708))), std::string::npos);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(11706))), std::string::npos);
}

// The report says what the pages say: the crack page's choice rather than a category
// number (category 1 is "no cracks"), the concrete page's list and factor by their names,
// the zone's governing extreme and point rather than the library's packed group, and each
// force diagram in a paragraph of its own under its caption.
TEST_F(ABeamReportTest, LabelsAsThePagesNameThem) {
  for (int crackCheck : {0, 1}) {
    SetUp();
    BeamState& s = *state_;
    s.concrete.crackCheck = crackCheck;
    s.concrete.barCentroidDistance = 5;
    s.concrete.hardeningKind = 1;
    Compute();
    Drawn drawn;
    const std::string rtf = Report(&drawn);
    char text[512];
    const std::string choice = GetMsg(crackCheck == 1 ? 1321 : 1320);  // GetMsg's one buffer
    FormatMsg(text, sizeof text, 5505, choice.c_str());
    EXPECT_NE(rtf.find(RtfOf(text)), std::string::npos) << crackCheck;
    EXPECT_EQ(rtf.find(RtfOf(std::string(GetMsg(5532)).substr(0, 20))), std::string::npos);
    const std::string hardening = GetMsg(1191);
    FormatMsg(text, sizeof text, 5515, hardening.c_str());
    EXPECT_NE(rtf.find(RtfOf(text)), std::string::npos);
    EXPECT_NE(rtf.find(RtfOf(std::string(GetMsg(5542)).substr(0, 15))), std::string::npos);
    const std::string governing = ABeamGoverningText(context_, s, 1, 0);
    ASSERT_FALSE(governing.empty());
    EXPECT_NE(rtf.find("\\fs16 " + RtfOf(governing) + "\\cell"), std::string::npos) << governing;
    for (int caption : {5548, 5549}) {
      char line[256];
      FormatMsg(line, sizeof line, caption, context_.units.moment.name);
      if (caption == 5549) FormatMsg(line, sizeof line, caption, context_.units.force.name);
      // Kept with its picture, which follows in a paragraph of its own.
      const std::string captionPar = "\\keepn \\fs20 " + RtfOf(line) + "\\line\\par\\pard ";
      EXPECT_NE(rtf.find(captionPar), std::string::npos) << caption;
    }
  }
}

TEST_F(ABeamReportTest, EnvelopePairsOnlyAtMessageLevelOne) {
  Start(1);
  Compute();
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(5550))), std::string::npos);
  for (int k = 1; k <= 16; ++k) {
    char caption[512];
    FormatMsg(caption, sizeof caption, 5599 + k, "\xEA\xCD\xB7\xEC");
    EXPECT_NE(rtf.find(RtfOf(caption)), std::string::npos) << k;
  }
  int quantities = 0;
  for (int q = 0; q < 12; ++q) quantities += rtf.find(RtfOf(GetMsg(2440 + q))) != std::string::npos;
  EXPECT_EQ(drawn.pictures, 2 + 3 + 32 + quantities);
}

TEST_F(ABeamReportTest, ReactionsOfTwoEqualSpansAClampedSpanAndAnOverhang) {
  // q = 10 kN/m; reactions in kN, the clamps' moments in kN*m.
  BeamState& s = *state_;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 6;
  s.loads.cases[0].load[s.loads.cases[0].loadCount++] = BeamLoad{kUniformLoad, 2, 10e3, 0, 0};
  StartBeamState(&s, kBeamReinforcementMode);
  s.zoneLength[2][0] = 6;
  Compute();
  Drawn drawn;
  std::string rtf = Report(&drawn);
  for (int r = 0; r < 4; ++r) {
    const std::string row = ReactionRow(rtf, r);
    ASSERT_FALSE(row.empty());
    EXPECT_NE(row.find(Cell(22.5, QuantityForce)), std::string::npos) << r;   // 3qL/8
    EXPECT_NE(row.find(Cell(75, QuantityForce)), std::string::npos) << r;     // 5qL/4
  }
  // One span of 6 m clamped at both ends: qL/2 and the clamp's moment -qL^2/12 at each end.
  Start(0);
  state_->geometry.leftFixed = state_->geometry.rightFixed = 1;
  Compute();
  rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  std::string row = ReactionRow(rtf, 0);
  const std::vector<double> values = Numbers(row);
  ASSERT_EQ(values.size(), 4u) << row;
  EXPECT_NEAR(values[0], -30, 0.003);
  EXPECT_NEAR(values[1], 30, 0.003);
  EXPECT_NEAR(values[2], 30, 0.003);
  EXPECT_NEAR(values[3], -30, 0.003);
  // A left overhang of 2 m: R1 = q (a + L)^2 / 2L, R2 = q (a + L) - R1.
  Start(0);
  state_->geometry.leftCantilever = 1;
  state_->geometry.partLength[0] = 2;
  state_->zoneLength[0][0] = 2;
  state_->loads.cases[0].load[state_->loads.cases[0].loadCount++] =
      BeamLoad{kUniformLoad, -1, 10e3, 0, 0};
  StartBeamState(state_.get(), kBeamReinforcementMode);
  Compute();
  rtf = Report(&drawn);
  row = ReactionRow(rtf, 0);
  EXPECT_NE(row.find(Cell(10 * 64 / 12.0, QuantityForce)), std::string::npos) << row;
  EXPECT_NE(row.find(Cell(80 - 10 * 64 / 12.0, QuantityForce)), std::string::npos) << row;
}

TEST_F(ABeamReportTest, AZoneWithoutAResultShowsOnlyItsStatus) {
  Compute();
  struct Case {
    int16_t status, detail;
    int message;
  } cases[] = {{-1, 0, 9000}, {-1, 3, 9004}, {2, 0, 9001}, {-1, 77, 9000}, {5, 0, 9000}};
  for (const Case& c : cases) {
    state_->zoneArm[1][0].status = c.status;
    state_->zoneArm[1][0].failDetail = c.detail;
    Drawn drawn;
    const std::string rtf = Report(&drawn);
    ExpectWellFormedRows(rtf);
    EXPECT_NE(rtf.find(RtfOf(GetMsg(c.message))), std::string::npos) << c.message;
    EXPECT_EQ(rtf.find(RtfOf(GetMsg(1650))), std::string::npos);
    // Every quantity of the one zone is missing: each picture shows the red line.
    EXPECT_GT(drawn.pictures, 3);
  }
}

TEST_F(ABeamReportTest, WithoutLoadCasesNoLoadsAndNoReactions) {
  Compute();
  state_->loads.caseCount = 0;
  std::memset(state_->zoneArm, 0, sizeof state_->zoneArm);  // every quantity 0: no picture
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(5547))), std::string::npos);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(52200))), std::string::npos);
  EXPECT_EQ(drawn.pictures, 2);
  for (int q = 0; q < 12; ++q) EXPECT_EQ(rtf.find(RtfOf(GetMsg(2440 + q))), std::string::npos);
}

TEST_F(ABeamReportTest, TheSecondRowLeavesTheSpacingEmptyAndTheFootnoteIsWritten) {
  Compute();
  ArmPar& arm = state_->zoneArm[1][0];
  arm.hasRow2 = 1;
  arm.row2[0] = 3.5f;
  arm.swArea1Row2 = 0.25f;
  arm.swArea2Row2 = 250.0f;  // never under the spacing heading
  arm.row1[5] = 1e6f;
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(1651))), std::string::npos);
  EXPECT_EQ(rtf.find("\\fs16 " + Shown(context_, 250.0, QuantityOther)), std::string::npos);
  EXPECT_NE(rtf.find("\\fs16 1 ##"), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(5545))), std::string::npos);
}

TEST_F(ABeamReportTest, RecordsOfAnyBytesAreRefusedOrComputedDrawnAndReported) {
  // What a damaged state file may hand over, before the record check mends it: the check,
  // the calculation, the pictures and the report stay within the record and the tables.
  std::uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<unsigned char>(seed >> 24);
  };
  SectionCheckSink section{nullptr, [](void*, int, int) {}, [](void*, int) { return true; }};
  ABeamCheckSink sink{nullptr, [](void*, const FieldProblem&) {},
                        [](void*, const BeamLoadFault&) {}, [](void*, int) {}, &section};
  for (int trial = 0; trial < 12; ++trial) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(state_.get());
    for (std::size_t i = 0; i < sizeof(BeamState); ++i) bytes[i] = next();
    if (trial % 2) {  // a plausible head, so that the later rules and the pictures run too
      state_->geometry.lastSpan = trial % 5;
      state_->loads.caseCount = trial % 3;
    }
    CalcABeam(state_.get(), kSp, &sink, forces_, &envelopes_);
    RecordingCanvas canvas;
    const CanvasRect box{0, 0, 600, 300};
    DrawBeamScheme(&canvas, box, context_, state_->loads.cases[0], *state_, 1);
    DrawBeamDiagram(&canvas, box, context_, &forces_[0][0], &forces_[0][10], state_->geometry,
                    kBeamPointsPerPart + 1);
    DrawBeamParts(&canvas, box, context_, *state_);
    DrawABeamElevation(&canvas, box, context_, *state_);
    double values[kBeamPartCount * kBeamMaxZones];
    GetABeamResultValues(*state_, trial % 14, values);
    DrawABeamParts(&canvas, box, context_, *state_, values, "x");
    Drawn drawn;
    EXPECT_EQ(WriteABeamReport(context_, *state_, forces_, envelopes_,
                               ABeamReportPictures{&drawn, Bitmap, Picture}),
              1);
    ExpectWellFormedRows(ReadWholeFile(dir_ + "report.rtf"));
  }
}


// The report and its pictures are written in the context they are handed, not in the
// settings: zone lengths of 2 m and 4 m and the span of 6 m in millimetres, and the beam
// pictures' text in the context's font.
TEST_F(ABeamReportTest, WritesInTheUnitsAndFontOfItsContext) {
  BeamState& s = *state_;
  s.zoneCount[1] = 2;
  s.zoneLength[1][0] = 2;
  s.zoneLength[1][1] = 4;
  Compute();
  context_.units.length = {"mm", 0.001, 0, 0};
  std::memset(&context_.font, 0, sizeof context_.font);
  context_.font.height = -13;
  std::snprintf(context_.font.face_name, sizeof context_.font.face_name, "Times New Roman");
  ASSERT_STRNE(UnitSettings.length.name, "mm");
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  char heading[256];
  FormatMsg(heading, sizeof heading, kMsgReportZoneLengthColumn, "mm");
  EXPECT_NE(rtf.find(RtfOf(heading)), std::string::npos);
  for (const char* cell : {"\\fs20 2000\\cell ", "\\fs20 4000\\cell "})
    EXPECT_NE(rtf.find(cell), std::string::npos) << cell;
  // The section's picture keeps the fonts of the section drawing.
  EXPECT_EQ(drawn.fontFaces.count("Times New Roman"), 1u);
  bool spanLabelled = false;  // the scheme's span in millimetres too
  for (const std::vector<std::string>& calls : drawn.calls)
    for (const std::string& call : calls)
      spanLabelled |= call.find(" \"6000\"") != std::string::npos;
  EXPECT_TRUE(spanLabelled);
}

// The strengths line says what the selection took: the values ResolveArmMaterials finds in
// the records the calculation fills, and by hand (SNiP table 22: A-III of 6 mm 355 MPa, of
// 10 to 40 mm 365 MPa, a greyed 6 mm not counted; SP table 5.8: A400 355 MPa; heavy B25
// Rb = 14.5 MPa by both codes, times gamma_b2 = 0.9: 13.05 MPa).
TEST_F(ABeamReportTest, TheStrengthsLineGivesWhatTheLibraryTakes) {
  struct Case {
    int codeType, crackCheck;
    double barDiameter, Rs;
  } cases[] = {
      {0, 1, 6, 355}, {0, 0, 6, 365}, {0, 1, 10, 365}, {0, 1, 40, 365},
      {1, 1, 6, 355}, {1, 0, 6, 355}, {1, 1, 40, 355},
  };
  for (const Case& c : cases) {
    dir_ = StartBeamReportFolder("abeam_report_test", "CodeType=" + std::to_string(c.codeType));
    state_ = MakeTestABeam(10e3);
    BeamState& s = *state_;
    s.steel.longClass = 2;       // A-III
    s.concrete.concreteKind = 0;  // heavy
    s.concrete.concreteClass = 8;  // B25
    s.concrete.workFactor = 0.9;
    s.concrete.rbFactor = 1;
    s.steel.longFactor = 1;
    s.concrete.crackCheck = c.crackCheck;
    s.concrete.barDiameter = c.barDiameter;
    s.concrete.barCentroidDistance = 5;
    Drawn drawn;
    const std::string rtf = Report(&drawn);

    ArmPar arm;
    d9Char chars;
    d10Tr cracks;
    FillABeamArm(s, &arm);
    arm.codeFlag = static_cast<int16_t>(GetCodeFlag());
    FillABeamChars(s, &chars);
    FillABeamCracks(s, &cracks);
    ArmMaterials m;
    ASSERT_TRUE(ResolveArmMaterials(arm, chars, cracks, &m));
    EXPECT_NEAR(m.Rs, c.Rs, 1e-9);
    EXPECT_NEAR(m.Rb, 13.05, 1e-6);  // the factors go as floats
    char rs[32], rsc[32], rb[32], line[512];
    std::snprintf(rs, sizeof rs, "%g", m.Rs);
    std::snprintf(rsc, sizeof rsc, "%g", m.Rsc);
    std::snprintf(rb, sizeof rb, "%g", m.Rb);
    for (char* t : {rs, rsc, rb})
      for (char* p = t; *p; ++p)
        if (*p == '.') *p = context_.decimalSeparator;
    FormatMsg(line, sizeof line, 5616, rs, rsc, rb);
    EXPECT_NE(rtf.find(RtfOf(line)), std::string::npos)
        << c.codeType << " " << c.crackCheck << " " << c.barDiameter << ": " << line;
  }
}

}  // namespace
