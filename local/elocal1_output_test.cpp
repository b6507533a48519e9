// What the local-compression and the tear-off modes report.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "local/elocal1_calc.h"
#include "local/elocal1_report.h"
#include "local/elocal3_calc.h"
#include "local/elocal3_report.h"
#include "output/report_context.h"
#include "output/rtf_test_text.h"
#include "output/rtf_writer.h"

namespace {

class LocalReports : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder of the punching report tests: the first one asked for is this run's.
    dir_ = MakeEmptyTestFolder("local_report_test");
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_ << "none.rtf\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(true);
    context_.units.length = {"\xEC", 1.0, 3, 0};        // "м" in code page 1251
    context_.units.force = {"\xEA\xCD", 1000.0, 2, 0};  // "кН"
    context_.units.moment.precision = 3;
  }
  bool Has(const std::string& text) const { return report.find(text) != std::string::npos; }
  bool HasMessage(int id) const { return Has(RtfOf(GetMsg(id))); }
  ReportContext context_;
  std::string dir_, report;
  std::vector<int> pictures;
  WarningLines warnings;
};

void CountPicture(void* context, int id) { static_cast<std::vector<int>*>(context)->push_back(id); }
// Marks where a picture stands in the report's text, to see the heading it follows.
void MarkPicture(void*, int id) {
  WriteRtfPar(("[picture " + std::to_string(id) + "]").c_str(), kRtfNoAlign);
}

TEST_F(LocalReports, LocalCompressionWithMeshesAndAFallBackWarning) {
  ELocal1State s;
  std::memset(&s, 0, sizeof s);
  SetELocal1Defaults(&s);
  s.scheme = 4;
  s.scheme4Option = 1;
  s.a = 0.2, s.b = 0.5, s.c = 0.15, s.d = 0.1, s.l = 0.6;
  s.P = 300e3;
  s.loadDistribution = 1;
  s.hasMeshes = 1;
  s.d1 = s.d2 = 8;
  s.N1 = s.N2 = 2;  // a mesh of 0.05 x 0.05 m under 0.03 m2: the concrete alone
  s.t = 0.015, s.s = 0.1;
  ASSERT_EQ(CalcELocal1(&s, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(warnings.count, 1);
  ASSERT_EQ(WriteELocal1Report(context_, s, warnings, {CountPicture, nullptr, &pictures}), 1);
  // The meshes' layout in elevation (t, s) under its heading, then the mesh in plan (s1, s2).
  EXPECT_EQ(pictures, (std::vector<int>{26004, 26104, 26020, 26151, 26150}));
  ASSERT_EQ(WriteELocal1Report(context_, s, warnings, {MarkPicture, nullptr, nullptr}), 1);
  report = ReadWholeFile(dir_ + "report.rtf");
  std::size_t layout = report.find(RtfOf(GetMsg(45162))), mesh = report.find(RtfOf(GetMsg(45163)));
  ASSERT_NE(layout, std::string::npos);
  ASSERT_NE(mesh, std::string::npos);
  EXPECT_LT(layout, report.find("[picture 26151]"));
  EXPECT_LT(report.find("[picture 26151]"), mesh);
  EXPECT_LT(mesh, report.find("[picture 26150]"));
  const std::string m = RtfOf("\xEC");
  EXPECT_TRUE(Has("l = 0.6 " + m));
  EXPECT_TRUE(Has("d = 0.1 " + m));
  EXPECT_TRUE(Has("P = 300.0 " + RtfOf("\xEA\xCD")));
  EXPECT_TRUE(HasMessage(45154));
  EXPECT_TRUE(HasMessage(45160));  // the uneven load the calculation took psi 0.75 for
  EXPECT_FALSE(HasMessage(45159));
  EXPECT_TRUE(HasMessage(45161));
  EXPECT_TRUE(Has(RtfOf(warnings.lines[0])));
  EXPECT_TRUE(HasMessage(45000));
  EXPECT_FALSE(HasMessage(45001));
}

TEST_F(LocalReports, LocalCompressionWithoutMeshesHasNoMeshBlock) {
  ELocal1State s;
  std::memset(&s, 0, sizeof s);
  SetELocal1Defaults(&s);
  s.a = 0.2, s.b = 0.1, s.P = 300e3;
  ASSERT_EQ(CalcELocal1(&s, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(WriteELocal1Report(context_, s, warnings, {CountPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, (std::vector<int>{26050, 26100, 26020}));
  report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_FALSE(HasMessage(45161));
  EXPECT_TRUE(HasMessage(45159));
}

TEST_F(LocalReports, TearOffListsTheZoneExceptForScheme3) {
  ELocal3State s;
  std::memset(&s, 0, sizeof s);
  SetELocal3Defaults(&s);
  s.P = 100e3, s.depth = 0.6, s.Hn = 0.4, s.B = 0.2;
  s.diameter = 8, s.countIndex = 1, s.a = 0.05, s.b = 0.05;
  ASSERT_EQ(CalcELocal3(&s, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(WriteELocal3Report(context_, s, warnings, {CountPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, (std::vector<int>{28010, 28100, 29200}));
  report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_TRUE(Has("Hn = 0.4 " + RtfOf("\xEC")));
  EXPECT_TRUE(Has(RtfOf("0.16 \xEC")));  // x = 0.4 Hn
  EXPECT_TRUE(HasMessage(45002));

  s.scheme = 3, s.kind = 1, s.a3 = 0.1, s.d3 = 0.02, s.b = 0.05, s.c = 0.05;
  pictures.clear();
  ASSERT_EQ(CalcELocal3(&s, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(WriteELocal3Report(context_, s, warnings, {CountPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, (std::vector<int>{28023, 28103, 29302}));
  report = ReadWholeFile(dir_ + "report.rtf");
  std::string zone = GetMsg(47160);
  EXPECT_FALSE(Has(RtfOf(zone.substr(0, zone.find('%')))));
  EXPECT_TRUE(HasMessage(47159));
}

TEST(L3ArmPicture, EachSchemeAndKindHasItsPicture) {
  ELocal3State s;
  std::memset(&s, 0, sizeof s);
  struct Case { int scheme, kind, countIndex, id, index; } cases[] = {
      {0, 0, 0, 29201, 1}, {0, 0, 1, 29200, 0}, {1, 0, 0, 29203, 3}, {1, 0, 2, 29202, 2},
      {2, 0, 0, 29205, 5}, {2, 0, 1, 29204, 4}, {0, 1, 0, 29300, 6}, {2, 1, 0, 29301, 7},
      {3, 1, 0, 29302, 8}};
  for (const Case& c : cases) {
    s.scheme = c.scheme, s.kind = c.kind, s.countIndex = c.countIndex;
    int id = 0;
    EXPECT_EQ(GetL3ArmPicture(s, &id), c.index);
    EXPECT_EQ(id, c.id);
  }
  EXPECT_EQ(ELocal3SchemePicture(0, 0), 28010);
  EXPECT_EQ(ELocal3SchemePicture(1, 0), 28011);
  EXPECT_EQ(ELocal3SchemePicture(2, 1), 28022);
  EXPECT_EQ(ELocal3SchemePicture(3, 1), 28023);
}

}  // namespace
