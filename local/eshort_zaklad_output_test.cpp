// What the short-cantilever and embedded-part reports hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "local/eshort_calc.h"
#include "local/eshort_report.h"
#include "local/local_test_records.h"
#include "local/report_test_support.h"
#include "local/zaklad_calc.h"
#include "local/zaklad_report.h"
#include "local/zaklad_scheme.h"
#include "output/recording_canvas.h"

namespace {


TEST(EShortReport, PictureDimensionsInputAndFactors) {
  std::string dir = PrepareReportFolder();
  EShortState s = WeldedConsole();
  WarningLines warnings;
  ASSERT_EQ(CalcEShort(&s, &warnings, {nullptr, nullptr}), 0);
  std::vector<int> pictures;
  ASSERT_EQ(WriteEShortReport(LocalReportContext(), s, {CountReportPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, std::vector<int>{32011});
  std::string report = ReadWholeFile(dir + "report.rtf");
  const std::string m = RtfOf("\xEC"), kN = RtfOf("\xEA\xCD");
  for (const std::string& text :
       {RtfOf(GetMsg(48500)), RtfOf(GetMsg(48502)), "h=0.6 " + m, "h1=0.3 " + m,
        "C2=0.2 " + m, RtfOf(GetMsg(48517)), RtfOf(GetMsg(48400)).substr(0, 20)})
    EXPECT_NE(report.find(text), std::string::npos) << text;
  char q[256];
  FormatMsg(q, sizeof q, 48510, "200.0", "\xEA\xCD");
  EXPECT_NE(report.find(RtfOf(q)), std::string::npos);
  // The plain variant has no welds, kind 0 no h1, a plate load its own picture.
  s.variant = 0;
  s.kind = 0;
  s.plateLoad = 1;
  pictures.clear();
  ASSERT_EQ(WriteEShortReport(LocalReportContext(), s, {CountReportPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, std::vector<int>{32020});
  report = ReadWholeFile(dir + "report.rtf");
  EXPECT_EQ(report.find(RtfOf(GetMsg(48517))), std::string::npos);
  EXPECT_EQ(report.find("h1="), std::string::npos);
  // Kind 2 never shows the welded or plate pictures, whatever a record holds.
  s.kind = 2;
  s.variant = 1;
  EXPECT_EQ(EShortPictureId(s), 32002);
}


TEST(ZakladReport, LayoutCountsSpacingsConcreteSteelLoadsAndFactors) {
  std::string dir = PrepareReportFolder();
  ZakladState s = TwoGroupPart();
  ZakladWork work;
  WarningLines warnings;
  ASSERT_EQ(CalcZaklad(&s, &work, &warnings, {nullptr, nullptr}), 0);
  std::vector<int> pictures;
  ASSERT_EQ(WriteZakladReport(LocalReportContext(), s, {CountReportPicture, nullptr, &pictures}), 1);
  // Class item 2 has no end anchorage, item 0 of the inclined group always has one.
  EXPECT_EQ(pictures, (std::vector<int>{30011}));
  std::string report = ReadWholeFile(dir + "report.rtf");
  const std::string m = RtfOf("\xEC");
  for (const std::string& text :
       {RtfOf(GetMsg(15001)), std::string("L\\sub an\\nosupersub =0.3 ") + m,
        std::string("A\\sub x\\nosupersub =0.2 ") + m, std::string("\\f1 g\\f0 =") + FormatQuantity(30, QuantityOther) + "\\'b0",
        RtfOf(GetMsg(15402)), RtfOf(GetMsg(15101)).substr(0, 20)})
    EXPECT_NE(report.find(text), std::string::npos) << text;
  // A spacing line only for a count above one; the edge distances always.
  EXPECT_EQ(report.find("A\\sub y\\nosupersub"), std::string::npos);
  EXPECT_NE(report.find("B\\sub yn\\nosupersub"), std::string::npos);
  char line[256];
  FormatMsg(line, sizeof line, 15412, "X", "x", "0.2", "\xEC");
  EXPECT_NE(report.find(RtfOf(line)), std::string::npos);
  // Kind 0 lists its own loads and picture.
  s.kind = 0;
  pictures.clear();
  ASSERT_EQ(WriteZakladReport(LocalReportContext(), s, {CountReportPicture, nullptr, &pictures}), 1);
  EXPECT_EQ(pictures, (std::vector<int>{30010}));
  report = ReadWholeFile(dir + "report.rtf");
  EXPECT_NE(report.find(RtfOf(std::string(GetMsg(15507)).substr(0, 10))), std::string::npos);
}

// At the default message level every factor is listed with its check, as the other local
// modes list theirs, not the governing one alone.
TEST(ConsoleAndPartReports, ListEveryFactor) {
  std::string dir = PrepareReportFolder();
  std::ofstream(dir + "PELMO.INI", std::ios::binary)
      << "[GENERAL]\r\nMessageLevel=0\r\nRTFReport=" << dir << "report\r\nRTFHeader=" << dir
      << "none.rtf\r\n";
  auto listed = [&](const double* factors, int count, int first, int governing) {
    std::string report = ReadWholeFile(dir + "report.rtf");
    int others = 0;
    for (int i = 0; i < count; ++i) {
      if (!(factors[i] >= 1e-20) || first + i == governing) continue;
      std::string label = GetMsg(first + i);
      EXPECT_NE(report.find(RtfOf(label.substr(0, label.find('!')))), std::string::npos)
          << first + i;
      ++others;
    }
    EXPECT_GT(others, 0) << first;
  };
  EShortState console = WeldedConsole();
  WarningLines warnings;
  ASSERT_EQ(CalcEShort(&console, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(WriteEShortReport(LocalReportContext(), console, {nullptr, nullptr, nullptr}), 1);
  double factors[kEShortResultCount];
  for (int i = 0; i < kEShortResultCount; ++i) factors[i] = console.results[i];
  listed(factors, kEShortResultCount, 48400, console.governingId);
  ZakladState part = TwoGroupPart();
  ZakladWork work;
  ASSERT_EQ(CalcZaklad(&part, &work, &warnings, {nullptr, nullptr}), 0);
  ASSERT_EQ(WriteZakladReport(LocalReportContext(), part, {nullptr, nullptr, nullptr}), 1);
  double partFactors[kZakladResultCount];
  for (int i = 0; i < kZakladResultCount; ++i) partFactors[i] = part.results[i];
  listed(partFactors, kZakladResultCount, 15100, part.governingId);
  PrepareReportFolder();
}

// The plan draws the anchors as the record counts them, not always 2 x 3: one filled circle
// per anchor, a ring round each with an end anchorage, a slanted stroke on each inclined
// one; Ax and Ay only where there is a second column or row; nothing outside the box.
TEST(ZakladPictures, TheLayoutDrawsTheAnchorsAsCounted) {
  struct Case { int kind, na, nb, nc, nd, end1, end2, anchors, rings, strokes; } cases[] = {
      {0, 1, 1, 1, 1, 0, 0, 1, 0, 0},   {0, 4, 4, 1, 1, 1, 0, 16, 16, 0},
      {0, 2, 3, 1, 1, 0, 0, 6, 0, 0},   {1, 3, 2, 3, 2, 0, 1, 12, 6, 6},
      {1, 1, 1, 2, 1, 1, 0, 3, 1, 2},   {2, 4, 3, 1, 1, 0, 0, 12, 0, 12},
  };
  for (const Case& c : cases) {
    ZakladState s;
    std::memset(&s, 0, sizeof s);
    s.class1 = s.class2 = 1;
    s.kind = c.kind;
    s.naIndex = c.na - 1, s.nbIndex = c.nb - 1, s.ncIndex = c.nc - 1, s.ndIndex = c.nd - 1;
    s.end1 = c.end1, s.end2 = c.end2;
    RecordingCanvas canvas;
    DrawZakladLayout(&canvas, CanvasRect{0, 0, 440, 320}, CurrentReportContext(false), s);
    int anchors = 0, rings = 0, strokes = 0;
    bool hollow = false, ax = false, ay = false, inside = true;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    for (const std::string& call : canvas.Calls()) {
      if (call.rfind("brush", 0) == 0) hollow = call.find("hollow") != std::string::npos;
      if (call.rfind("ellipse", 0) == 0) ++(hollow ? rings : anchors);
      if (std::sscanf(call.c_str(), "line %d %d %d %d", &x, &y, &x2, &y2) == 4 && x2 != x &&
          y2 != y)
        ++strokes;
      if (std::sscanf(call.c_str(), "text %d %d", &x, &y) == 2)
        inside = inside && x >= 0 && x < 440 && y >= 0 && y < 320;
      ax = ax || call.find("\"Ax\"") != std::string::npos;
      ay = ay || call.find("\"Ay\"") != std::string::npos;
    }
    EXPECT_EQ(anchors, c.anchors) << &c - cases;
    EXPECT_EQ(rings, c.rings) << &c - cases;
    EXPECT_EQ(strokes, c.strokes) << &c - cases;
    EXPECT_EQ(ax, c.nb > 1) << &c - cases;
    EXPECT_EQ(ay, c.na > 1) << &c - cases;
    EXPECT_TRUE(inside) << &c - cases;
  }
}

}  // namespace
