// What the plate mode draws and reports: its three schemes on a recording canvas and the
// rows of its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/profile_native.h"
#include "frame/rc_strings.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"
#include "frame/units.h"
#include "local/eplate_calc.h"
#include "local/eplate_report.h"
#include "local/eplate_scheme.h"
#include "local/local_test_records.h"
#include "local/report_test_support.h"
#include "output/recording_canvas.h"

namespace {

// The cases of the schemes: a plate 4 x 4 m, 15 cm thick, fixed on its edges.
EPlateState Plate(int type) {
  // The record comes back by value, so a test may alter its edges, loads or results without
  // touching another test.
  EPlateState s = SquareCase();
  s.type = type;
  s.load[0] = 5000;
  return s;
}

// The program folder of this test program (fixed by the first path asked for in a run,
// shared with the punching report tests), whose screen and report fonts are 10 units high: q = 10, and in a box
// of 600 x 300 the steps are f = 60 and g = 30.
class PlateOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name has to match the one the punching report tests use. The program folder stays
    // where the first path request put it, so another name here would leave `dir_` pointing away
    // from the folder the program writes to.
    dir_ = MakeEmptyTestFolder("local_report_test");
    // The stream is a temporary, closed at the end of this statement, so the settings are complete
    // on disk before the program is pointed at the folder.
    std::ofstream(dir_ + "PELMO.INI", std::ios::binary)
        << "[GENERAL]\r\nRTFReport=" << dir_ << "report\r\nRTFHeader=" << dir_
        << "none.rtf\r\nScreenFont=-10,0,0,0,400,0,0,0,204,3,2,1,34,Arial\r\n"
        << "ReportFont=-10,0,0,0,400,0,0,0,204,3,2,1,34,Arial\r\nMessageLevel=1\r\n";
    SetProgramFileName((dir_ + "pelmo.exe").c_str());
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    // The fixed units below serve the report tests, so their expected texts don't hang on unit
    // settings. Draw asks for a context of its own and is not affected by them.
    context_ = CurrentReportContext(true);
    context_.units.length = {"m", 1.0, 3, 0};
    context_.units.force = {"kN", 1000.0, 2, 0};
    context_.units.section = {"cm", 0.01, 1, 0};
    context_.units.moment.precision = 4;
  }
  std::vector<std::string> Draw(const EPlateState& s, int variant) {
    RecordingCanvas canvas;
    DrawPlateScheme(&canvas, CanvasRect{0, 0, 600, 300}, CurrentReportContext(false), s, variant);
    return canvas.Take();
  }
  static bool Has(const std::vector<std::string>& calls, const std::string& call) {
    // The whole text must be equal, so a coordinate one unit off counts as missing.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // Ticks of hatching and dimensions: lines rising 2 x 0.2 q to the right.
  static int Ticks(const std::vector<std::string>& calls) {
    int n = 0;
    for (const std::string& c : calls) {
      int x1, y1, x2, y2;
      // With q = 10 the rise is 4 units, and y grows downwards, hence y1 - y2. Texts and
      // rectangles stop the scan before four numbers are read, and the && then keeps the unset
      // coordinates from being used.
      if (std::sscanf(c.c_str(), "line %d %d %d %d", &x1, &y1, &x2, &y2) == 4 && x2 - x1 == 4 &&
          y1 - y2 == 4)
        ++n;
    }
    return n;
  }
  static int Count(const std::vector<std::string>& calls, const char* prefix) {
    int n = 0;
    // Searching backwards from position 0 can match at the very start alone, so this counts the
    // calls beginning with the prefix.
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  ReportContext context_;
  std::string dir_;
};

TEST_F(PlateOutput, FreeEndedStripShowsOnlyItsFixedEnd) {
  EPlateState s = Plate(kPlateStrip);
  // Edge 1 is B. Freeing it turns the strip into a cantilever held at A.
  s.edges[1].state = kEdgeFree;
  std::vector<std::string> plan = Draw(s, 0);
  EXPECT_TRUE(Has(plan, "line 120 45 480 45")) << "support line of A";
  EXPECT_FALSE(Has(plan, "line 120 240 480 240")) << "no support line of B";
  EXPECT_TRUE(Has(plan, "line 120 45 124 41")) << "first tick of A";
  // A's support line runs from 120 to 480, 360 units, and carries one tick every 5 units: 360 / 5
  // = 72. Lx and Ly add a tick at each of their two ends.
  EXPECT_EQ(Ticks(plan), 72 + 4) << "A's hatching and the four dimension ticks";
  for (const char* letter : {"\"A\"", "\"B\"", "\"C\"", "\"D\"", "\"Lx\"", "\"Ly\""}) {
    bool found = false;
    // The quotes are part of the search, so "A" is found as a complete label and not as a letter
    // inside another text.
    for (const std::string& c : plan) found |= c.find(letter) != std::string::npos;
    EXPECT_TRUE(found) << letter;
  }
  EXPECT_TRUE(Has(plan, "text 300 70 \"A\""));
  std::vector<std::string> top = Draw(s, 2);
  EXPECT_TRUE(Has(top, "rect 120 60 480 240"));
  // The outline is a `rect` call, which the prefix `line` does not count.
  EXPECT_EQ(Count(top, "line"), 0) << "the bare outline";
  std::vector<std::string> bottom = Draw(s, 1);
  EXPECT_TRUE(Has(bottom, "text 540 149 \"F\""));
}

TEST_F(PlateOutput, HingedPlateHasFourSupportLinesAndNoHatching) {
  EPlateState s = Plate(kPlateContour);
  // With each edge hinged the support lines remain, but the ticks that mark a fixed edge must go.
  for (PlateEdge& e : s.edges) e.state = kEdgeHinged;
  std::vector<std::string> plan = Draw(s, 0);
  // The lines stand 15 units outside the plate, which spans 120..480 by 60..225 here: 120 - 15 =
  // 105, 480 + 15 = 495, 60 - 15 = 45 and 225 + 15 = 240.
  for (const char* line : {"line 120 45 480 45", "line 120 240 480 240", "line 105 60 105 225",
                           "line 495 60 495 225"})
    EXPECT_TRUE(Has(plan, line)) << line;
  EXPECT_EQ(Ticks(plan), 4) << "the dimension ticks only";
  EXPECT_EQ(Count(Draw(s, 2), "line"), 0);
  std::vector<std::string> bottom = Draw(s, 1);
  EXPECT_TRUE(Has(bottom, "text 540 119 \"Fx\""));
  EXPECT_TRUE(Has(bottom, "text 540 224 \"Fy\""));
}

TEST_F(PlateOutput, FlagOnDAddsItsLineOverTheTopBars) {
  EPlateState s = Plate(kPlateContour);
  // Checked before the flag is set, so that the line found afterwards is proved to come from the
  // flag.
  EXPECT_FALSE(Has(Draw(s, 2), "line 495 90 495 210"));
  s.edges[3].secondFlag = 1;
  std::vector<std::string> top = Draw(s, 2);
  // The line stands 15 units right of the plate's edge at 480 and stops g = 30 short of both
  // corners: 60 + 30 = 90 and 240 - 30 = 210.
  EXPECT_TRUE(Has(top, "line 495 90 495 210"));
  EXPECT_TRUE(Has(top, "text 520 155 \"Fd\""));
  EXPECT_TRUE(Has(top, "text 110 270 \"Fb\""));
  EXPECT_EQ(Count(Draw(s, 7), "line"), 0) << "no such variant";
}

TEST_F(PlateOutput, HatchOfASmallTextEnds) {
  for (int style : {1, 2}) {
    RecordingCanvas canvas;
    // A small size gives a very small step between ticks. The hatch has to keep advancing and
    // finish after exactly 100 calls in both styles.
    DrawSupportHatch(&canvas, 0, 0, 100, 2, style);
    EXPECT_EQ(canvas.Take().size(), 100u) << style;
  }
}

void CountScheme(void* context, int variant) {
  // Stands in for the picture writer: it notes which variant the report asks for and draws
  // nothing.
  static_cast<std::vector<int>*>(context)->push_back(variant);
}

TEST_F(PlateOutput, ReportRowsOfTheFactors) {
  EPlateState s = Plate(kPlateContour);
  s.edges[3].secondFlag = 1;
  s.edges[3].d2 = 8;
  // Exactly 1.0 is the limit case: it must neither turn bold nor count as a strength failure,
  // while 1.0001 must turn bold.
  s.results[kPlateBending] = 1.0;
  s.results[kPlateCrackWidthFixed] = 1.0001;
  s.results[kPlateDeflection] = 1e-21;  // below the smallest shown
  std::vector<int> pictures;
  ASSERT_EQ(WriteEPlateReport(context_, s, {CountScheme, &pictures}), 1);
  // Each scheme is asked for once, in the order plan, bottom, top.
  EXPECT_EQ(pictures, (std::vector<int>{0, 1, 2}));
  std::string report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_NE(report.find(RtfOf(GetMsg(14701))), std::string::npos);
  // The closing `\cell` belongs to the search, otherwise the 1.0001 of another row could satisfy
  // it.
  EXPECT_NE(report.find("\\plain \\qc \\fs20 \\fs16 1.0\\cell"), std::string::npos) << "1.0 plain";
  EXPECT_NE(report.find("\\b \\qc \\fs20 \\fs16 1.0001"), std::string::npos) << "above 1 bold";
  EXPECT_NE(report.find(RtfOf(GetMsg(14605))), std::string::npos);
  EXPECT_EQ(report.find(RtfOf(GetMsg(14607))), std::string::npos);
  // The crack width factor is above 1 here, yet it is no strength check, so the failure text stays
  // out.
  EXPECT_EQ(report.find(RtfOf(GetMsg(14651))), std::string::npos) << "strength holds";
  EXPECT_NE(report.find("+\\cell"), std::string::npos) << "D's flag in the support table";
  EXPECT_NE(report.find("Fd\\cell"), std::string::npos);
  EXPECT_NE(report.find("8.0\\cell"), std::string::npos) << "d' of D";
  // The last brace closes the RTF group; a report cut short would lack it.
  EXPECT_EQ(report.substr(report.size() - 1), "}");
  // A shear factor above 1 is enough to bring in the failure text, with bending still at its
  // limit. The null callback also shows that a report can be written without pictures.
  s.results[kPlateShear] = 1.2;
  ASSERT_EQ(WriteEPlateReport(context_, s, {nullptr, nullptr}), 1);
  EXPECT_NE(ReadWholeFile(dir_ + "report.rtf").find(RtfOf(GetMsg(14651))), std::string::npos);
}

TEST_F(PlateOutput, ReportOfAFreeEndedStripWithoutLoads) {
  EPlateState s = Plate(kPlateStrip);
  s.edges[1].state = kEdgeFree;
  s.loadCount = 0;
  ASSERT_EQ(WriteEPlateReport(context_, s, {nullptr, nullptr}), 1);
  std::string report = ReadWholeFile(dir_ + "report.rtf");
  EXPECT_NE(report.find(RtfOf(GetMsg(14777))), std::string::npos);
  EXPECT_EQ(report.find(RtfOf(GetMsg(14771))), std::string::npos);
  // A strip with a free end has a single set of bars, named F, so the support set Fa must not
  // appear.
  EXPECT_EQ(report.find("Fa\\cell"), std::string::npos);
  EXPECT_NE(report.find("F\\cell"), std::string::npos);
  char cover[256];
  FormatMsg(cover, sizeof cover, 14775, "1.5", "cm");
  // The page disables the top cover for this case too, so its value has no meaning in the report.
  EXPECT_EQ(report.find(RtfOf(cover)), std::string::npos) << "no top cover line";
  FormatMsg(cover, sizeof cover, 14776, "1.5", "cm");
  EXPECT_NE(report.find(RtfOf(cover)), std::string::npos);
  char load[256];
  // With no loads the expected design load text is built with 0, and it is still printed.
  FormatMsg(load, sizeof load, 14761, Shown(context_, 0, QuantityCoefficient).c_str());
  EXPECT_NE(report.find(RtfOf(load)), std::string::npos) << "the design load follows";
  EXPECT_EQ(report.find(RtfOf(GetMsg(14001))), std::string::npos) << "no load row";
}

}  // namespace
