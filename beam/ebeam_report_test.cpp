// The beam checking report: its tables well formed, the pictures it needs, one factor row
// per zone or one per check by the message level, the zone picture only for zones, the
// limit moments searched and drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_report_test_support.h"
#include "beam/ebeam_calc.h"
#include "beam/ebeam_report.h"
#include "beam/ebeam_test_beam.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "output/recording_canvas.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

namespace {

constexpr ArmCallSettings kSp{kCodeSp, 10.0};

struct Drawn {
  std::vector<int> bitmaps;
  int pictures = 0;
};

void Bitmap(void* context, int id) { static_cast<Drawn*>(context)->bitmaps.push_back(id); }
void Picture(void* context, const ABeamReportPicture& p) {
  ++static_cast<Drawn*>(context)->pictures;
  RecordingCanvas canvas;
  p.draw(&canvas, CanvasRect{0, 0, p.width, p.height}, p.data);
}

int Occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class EBeamReportTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(0); }

  void Start(int messageLevel) {
    dir_ = MakeEmptyTestFolder("ebeam_report_test");
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_
        << "none.rtf\r\nMessageLevel=" << messageLevel << "\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = BeamReportContext();
    context_.units.section = {"cm", 0.01, 1, 0};
    state_ = MakeTestEBeam(20e3);
    for (BarSet& b : state_->zoneBars[1]) b.nBottom = 3;
  }

  void Compute() {
    EBeamCheckSink sink{nullptr, [](void*, const FieldProblem&) {},
                        [](void*, const FieldProblem&) { return true; }, nullptr, nullptr, nullptr,
                        nullptr};
    ASSERT_EQ(CheckEBeam(state_.get(), kSp, &sink, forces_, &envelopes_).status, kEBeamCalcDone);
  }

  std::string Report(Drawn* drawn) {
    const int missing = MissingMessageCount();
    EXPECT_EQ(WriteEBeamReport(context_, *state_, kSp, forces_, &envelopes_, &limits_,
                               ABeamReportPictures{drawn, Bitmap, Picture}), 1);
    EXPECT_EQ(MissingMessageCount(), missing);
    return ReadWholeFile(dir_ + "report.rtf");
  }

  std::string dir_;
  ReportContext context_;
  std::unique_ptr<BeamState> state_;
  BeamLimitMomentTables limits_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow EBeamReportTest::forces_[kBeamForceRows];
BeamEnvelopeTables EBeamReportTest::envelopes_;

void ExpectWellFormedRows(const std::string& rtf) {
  const std::vector<std::string> rows = Rows(rtf);
  ASSERT_FALSE(rows.empty());
  for (const std::string& row : rows) EXPECT_EQ(Words(row, "\\cellx"), Words(row, "\\cell")) << row;
}

TEST_F(EBeamReportTest, OneFactorRowPerZoneAndTheirPictures) {
  Compute();
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_EQ(drawn.bitmaps, std::vector<int>{23301});
  // The scheme, the section, the case's scheme and diagrams, the zone's section and the
  // limit moments; no zone picture for a single zone.
  EXPECT_EQ(drawn.pictures, 1 + 1 + 3 + 1 + 1);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(11703))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(12100))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(49100))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(5826))), std::string::npos);
  // The check takes a and a' as clear covers to the bars' faces, and the report says so.
  EXPECT_NE(rtf.find(RtfOf(GetMsg(11706))), std::string::npos);
  EXPECT_EQ(rtf.find(RtfOf(GetMsg(11708))), std::string::npos);
  const int governing = state_->checkResults.zoneGoverning[1][0];
  ASSERT_GE(governing, 6000);
  // The check's name whole, its clauses after "; ", never the message's "!".
  ASSERT_NE(std::string(GetMsg(governing)).find('!'), std::string::npos);
  EXPECT_EQ(Occurrences(rtf, RtfOf(ReportCheckName(governing))), 1);
  EXPECT_EQ(Occurrences(rtf, RtfOf(GetMsg(governing))), 0);
  // The limit moments of the zone were searched: a positive one is stored negated.
  EXPECT_LT(+limits_.positive[1][0], 0.0);
  EXPECT_GT(+limits_.negative[1][0], 0.0);
}

TEST_F(EBeamReportTest, EveryCheckAboveZeroAtMessageLevelOneAndTheZonePicture) {
  Start(1);
  BeamState& s = *state_;
  s.zoneCount[1] = 2;
  s.zoneLength[1][0] = 2;
  s.zoneLength[1][1] = 4;
  Compute();
  Drawn drawn;
  const std::string rtf = Report(&drawn);
  ExpectWellFormedRows(rtf);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(11703))), std::string::npos);
  EXPECT_NE(rtf.find(RtfOf(GetMsg(5550))), std::string::npos);  // the envelopes too
  int rows = 0;
  for (int z = 0; z < 2; ++z)
    for (int k = 0; k < kCheckFactorCount; ++k) rows += s.checkResults.zoneFactors[1][z][k] > 0;
  int written = 0;
  for (int k = 0; k < kCheckFactorCount; ++k) {
    written += Occurrences(rtf, RtfOf(ReportCheckName(6000 + k)));
    if (std::string(GetMsg(6000 + k)).find('!') != std::string::npos) {
      EXPECT_EQ(Occurrences(rtf, RtfOf(GetMsg(6000 + k))), 0) << k;
    }
  }
  EXPECT_EQ(written, rows);
}

}  // namespace
