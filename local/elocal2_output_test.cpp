// What the punching-shear mode draws and reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/profile_native.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/elocal2_calc.h"
#include "local/elocal2_report.h"
#include "local/elocal2_scheme.h"
#include "local/report_test_support.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

// The zeroing settles what is not set below: no distributed load, no bars, the depth read as a
// full thickness (so h0 is 0.225 m), and row and bar indexes at their first entries. Forces are in
// newtons, lengths in metres, the bar diameter in millimetres.
ELocal2State Slab() {
  ELocal2State s;
  std::memset(&s, 0, sizeof s);
  s.P = 500e3;
  s.a = s.b = 0.4;
  s.A = 6.0;
  s.B = 3.0;
  s.depth = 0.25;
  s.concrete.classIndex = 6;
  s.barDiameter = 10;
  s.a1 = s.b1 = 0.05;
  s.a2 = s.b2 = 0.06;
  s.sA = s.sB = 0.1;
  return s;
}

TEST(ELocal2Scheme, FitsThePlateAndCentresEverything) {
  ELocal2State s = Slab();
  RecordingCanvas canvas;
  DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 610, 310}, s);
  std::vector<std::string> calls = canvas.Take();
  // Inner box 600 x 300: 100 px per metre; centre (305, 155).
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rect 5 5 605 305"), calls.end());
  // The 0.4 m load is 40 px wide, so its sides lie 20 px either side of the centre.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rect 285 135 325 175"), calls.end());
  // Pyramid base: half-sides 0.2 + 0.225 m.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "rect 262 112 347 197"), calls.end());
  // The pyramid's edge joins the corner of the load to that of its base. The base's half-side is
  // 42.5 px, and 305 - 42.5 = 262.5 is expected as 262.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "line 285 135 262 112"), calls.end());
  // The record has no bars, so no dot may appear.
  for (const std::string& c : calls) EXPECT_EQ(c.rfind("ellipse", 0), std::string::npos) << c;
}

TEST(ELocal2Scheme, RowsOfBarsWithOddAndEvenCounts) {
  ELocal2State s = Slab();
  s.hasBars = 1;
  s.rowsAIndex = 0;   // 2 rows
  s.rowsBIndex = 0;
  s.barsAIndex = 1;   // 3 bars: one on the axis and a pair
  s.barsBIndex = 0;   // 2 bars: a pair at half spacings
  RecordingCanvas canvas;
  DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 610, 310}, s);
  std::vector<std::string> dots;
  for (const std::string& c : canvas.Calls())
    if (c.rfind("ellipse", 0) == 0) dots.push_back(c);
  // Each group gives rows times bars: 2 x 2 for B, then 2 x 3 for A. B is drawn first, so the dots
  // of A start at index 4.
  ASSERT_EQ(dots.size(), 2u * 2 + 2u * 3);
  // Group B at x = 305 +- (0.2 + 0.05) m, bars at y = 155 +- 5 px; the dot is 5 px at least.
  EXPECT_EQ(dots[0], "ellipse 278 148 283 153");
  // A 10 mm bar would be only 1 px at this scale, which is why the least dot size applies. Its box
  // starts 2 px before the bar's centre: 280 gives 278 to 283.
  EXPECT_EQ(dots[1], "ellipse 278 158 283 163");
  // Group A at y = 155 +- 25 px, bars at x = 295, 305, 315.
  EXPECT_EQ(dots[4], "ellipse 293 128 298 133");
  EXPECT_EQ(dots[5], "ellipse 303 128 308 133");
  // The last dot is the right-hand bar of the lower row: centre 315, 180.
  EXPECT_EQ(dots[9], "ellipse 313 178 318 183");
}

// Sizes the page would refuse but a picture may still be asked for (a plate of micrometres
// under a load area of metres, bars and spacings of kilometres): every coordinate stays
// within the device range instead of a conversion beyond int.
TEST(ELocal2Scheme, SizesFarBeyondThePlateStayInTheDeviceRange) {
  // Each change is applied to a fresh slab with bars, so a case alters only what its name tells
  // and the cases do not affect each other.
  struct Case {
    const char* what;
    void (*change)(ELocal2State*);
  } cases[] = {
      {"plate of 1e-300 m", [](ELocal2State* s) { s->A = s->B = 1e-300; }},
      {"load area of 1e300 m", [](ELocal2State* s) { s->a = s->b = 1e300; }},
      {"depth of 1e300 m", [](ELocal2State* s) { s->depth = 1e300; s->A = s->B = 1e300; }},
      {"bars of 1e160 mm, spacing 1e300 m", [](ELocal2State* s) {
         s->A = s->B = 1e-6;
         s->barDiameter = 1e160;
         s->sA = s->sB = 1e300;
         s->a1 = s->b1 = -1e300;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ELocal2State s = Slab();
    s.hasBars = 1;
    // Index 8 is 10 bars in a row, which carries the outer bars farthest from the axis.
    s.barsAIndex = s.barsBIndex = 8;
    c.change(&s);
    RecordingCanvas canvas;
    DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 610, 310}, s);
    int drawn = 0;
    for (const std::string& call : canvas.Calls()) {
      std::istringstream words(call);
      std::string kind;
      words >> kind;
      // Calls of other kinds may hold numbers that are not coordinates.
      if (kind != "rect" && kind != "line" && kind != "ellipse") continue;
      ++drawn;
      // Read as long long, so a coordinate beyond int would still be seen and compared.
      long long v;
      while (words >> v) EXPECT_LE(std::llabs(v), 2LL * kDeviceLimit) << call;
    }
    // Without this the test would pass on a picture that draws nothing.
    EXPECT_GT(drawn, 3);
  }
}

// A plate side of zero leaves no scale to divide by; the single rectangle expected is the
// background.
TEST(ELocal2Scheme, NoPlateDrawsNothingButTheBackground) {
  ELocal2State s = Slab();
  s.A = 0;
  RecordingCanvas canvas;
  DrawELocal2Scheme(&canvas, CanvasRect{0, 0, 600, 300}, s);
  int rects = 0;
  for (const std::string& c : canvas.Calls()) rects += c.rfind("rect", 0) == 0;
  EXPECT_EQ(rects, 1);
}

// Gives each report test an empty folder, a profile that sends the report there, and fixed units,
// so the expected text does not hang on the machine's settings.
class ELocal2Report : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeEmptyTestFolder("local_report_test");
    // The temporary stream closes at the end of this statement, so the profile is complete on disk
    // before the program's folder is set and the report context is read.
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_ << "none.rtf\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(true);
    // The units are replaced after the context is made. With the force factor 1000, the slab's
    // 500e3 N is expected as 500.0 in the report.
    context_.units.length = {"\xEC", 1.0, 3, 0};        // "м" in code page 1251
    context_.units.force = {"\xEA\xCD", 1000.0, 2, 0};  // "кН"
    context_.units.moment.precision = 3;
  }
  ReportContext context_;
  std::string dir_;
};

// Both callbacks write into one list, the scheme as -1, so the list also shows the order in which
// the pictures were asked for.
void CountPicture(void* context, int id) { static_cast<std::vector<int>*>(context)->push_back(id); }
void CountScheme(void* context) { static_cast<std::vector<int>*>(context)->push_back(-1); }

TEST_F(ELocal2Report, ListsTheInputTheWarningsAndOnlyTheFactorsThatWereComputed) {
  ELocal2State s = Slab();
  s.hasBars = 1;
  s.rowsAIndex = s.rowsBIndex = 1;
  // Ten bars at 0.1 m take 0.9 m, while the pyramid base is 0.85 m long, so each group loses a
  // pair and the warning list is not empty.
  s.barsAIndex = s.barsBIndex = 8;  // rows too long: warnings for the report
  WarningLines warnings;
  ASSERT_EQ(CalcELocal2(&s, &warnings, {nullptr, nullptr}), 0);
  ASSERT_GT(warnings.count, 0);
  std::vector<int> pictures;
  ASSERT_EQ(WriteELocal2Report(context_, s, warnings, {CountPicture, CountScheme, &pictures}), 1);
  EXPECT_EQ(pictures, (std::vector<int>{27000, 27001, -1}));
  std::string report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_NE(report.find(RtfOf(GetMsg(46150))), std::string::npos);
  const std::string kN = RtfOf("\xEA\xCD"), m = RtfOf("\xEC");
  EXPECT_NE(report.find("P = 500.0 " + kN), std::string::npos);
  EXPECT_NE(report.find("q = 0.0 " + kN + "/" + m + "\\super 2\\nosupersub "), std::string::npos);
  EXPECT_NE(report.find("H = 0.25 " + m), std::string::npos);
  EXPECT_NE(report.find(RtfOf(warnings.lines[0])), std::string::npos);
  // The factor lands in one of the two punching slots. The filled one decides which factor name
  // must be in the report, and the other's name must be absent.
  double governing = s.slots[kSlotPunching] > 0 ? s.slots[kSlotPunching] : s.slots[kSlotPunchingWithBars];
  int shown = s.slots[kSlotPunching] > 0 ? 3 : 4;
  int hidden = shown == 3 ? 4 : 3;
  EXPECT_NE(report.find(RtfOf(GetMsg(45000 + shown))), std::string::npos);
  EXPECT_EQ(report.find(RtfOf(GetMsg(45000 + hidden))), std::string::npos);
  EXPECT_EQ(report.find(RtfOf(GetMsg(45000))), std::string::npos);
  EXPECT_GT(governing, 0.0);
  // An RTF document is one group, so a closing brace at the very end shows that the report was
  // finished.
  EXPECT_EQ(report.substr(report.size() - 1), "}");
}

TEST_F(ELocal2Report, WithoutBarsNeitherTheBarTableNorItsPictures) {
  ELocal2State s = Slab();
  WarningLines warnings;
  ASSERT_EQ(CalcELocal2(&s, &warnings, {nullptr, nullptr}), 0);
  std::vector<int> pictures;
  ASSERT_EQ(WriteELocal2Report(context_, s, warnings, {CountPicture, CountScheme, &pictures}), 1);
  // Only the slab's picture is asked for: neither the bars' picture 27001 nor the scheme, which
  // would show as -1.
  EXPECT_EQ(pictures, std::vector<int>{27000});
  std::string report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_EQ(report.find(RtfOf(GetMsg(46152))), std::string::npos);
  // 1.32 is above 1: the factor is bold.
  EXPECT_NE(report.find("\\b \\qc \\fs20 \\fs16 1.317"), std::string::npos) << report;
}

}  // namespace
