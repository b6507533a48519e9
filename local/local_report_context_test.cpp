// The local modes' reports and pictures take the units, the separator and the font of the
// context they are handed, whatever the settings of the moment say.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "local/elocal1_report.h"
#include "local/elocal2_report.h"
#include "local/elocal3_report.h"
#include "local/eplate_messages.h"
#include "local/eplate_report.h"
#include "local/eplate_scheme.h"
#include "local/eshort_report.h"
#include "local/local_test_records.h"
#include "local/report_test_support.h"
#include "local/zaklad_report.h"
#include "local/zaklad_scheme.h"
#include "output/recording_canvas.h"

namespace {

// A message formatted with two texts, as the report writes it.
std::string Formatted(int message, const char* value, const char* unit) {
  char text[512];
  FormatMsg(text, sizeof text, message, value, unit);
  return RtfOf(text);
}

// A record of the mode's defaults.
template <typename State>
State Defaults(void (*setDefaults)(State*)) {
  State s;
  std::memset(&s, 0, sizeof s);
  setDefaults(&s);
  return s;
}

// The settings say metres, kilonewtons and the point; the context millimetres with one
// decimal, newtons and the comma. A length of 0.2005 m is 200.5 mm, and 300 kN 300000 N.
TEST(LocalReportContext, EveryReportShowsTheContextsUnitsAndSeparator) {
  const std::string dir = PrepareReportFolder();
  const UnitSettingsRecord savedUnits = UnitSettings;
  const char savedSeparator = DecimalSeparator;
  UnitSettings.length = {"m", 1.0, 3, 0};
  UnitSettings.force = {"kN", 1000.0, 2, 0};
  DecimalSeparator = '.';
  ReportContext context = CurrentReportContext(true);
  context.units.length = {"\xEC\xEC", 0.001, 1, 0};  // "мм" in code page 1251
  context.units.force = {"\xCD", 1.0, 0, 0};         // "Н"
  context.decimalSeparator = ',';
  const std::string mm = RtfOf("\xEC\xEC");

  const WarningLines none{};
  const ReportPictures noPictures = {nullptr, nullptr, nullptr};
  const struct Case {
    const char* what;
    std::function<int()> write;
    std::vector<std::string> shown;
  } cases[] = {
      {"local compression",
       [&] {
         ELocal1State s = Defaults(SetELocal1Defaults);
         s.a = 0.2005, s.P = 300e3;
         return WriteELocal1Report(context, s, none, noPictures);
       },
       {"a = 200,5 " + mm, "P = 300000 " + RtfOf("\xCD")}},
      {"punching",
       [&] {
         ELocal2State s = Defaults(SetELocal2Defaults);
         s.A = 0.2005;
         return WriteELocal2Report(context, s, none, noPictures);
       },
       {"A = 200,5 " + mm}},
      {"tear-off",
       [&] {
         ELocal3State s = Defaults(SetELocal3Defaults);
         s.depth = 0.2005, s.depthKind = 0;
         return WriteELocal3Report(context, s, none, noPictures);
       },
       {"H = 200,5 " + mm}},
      {"plate",
       [&] {
         EPlateState s = SquareCase();
         s.Lx = 0.2005;
         return WriteEPlateReport(context, s, {nullptr, nullptr});
       },
       {Formatted(kMsgEPlateReportLx, "200,5", "\xEC\xEC")}},
      {"short cantilever",
       [&] {
         EShortState s = WeldedConsole();
         s.h = 0.2005;
         return WriteEShortReport(context, s, noPictures);
       },
       {"h=200,5 " + mm}},
      {"embedded part",
       [&] {
         ZakladState s = TwoGroupPart();
         s.Ax = 0.2005;
         return WriteZakladReport(context, s, noPictures);
       },
       {"A\\sub x\\nosupersub =200,5 " + mm}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.write(), 1) << c.what;
    const std::string report = ReadWholeFile(dir + "report.rtf");
    for (const std::string& text : c.shown)
      EXPECT_NE(report.find(text), std::string::npos) << c.what << ": " << text;
  }
  UnitSettings = savedUnits;
  DecimalSeparator = savedSeparator;
}

// The pictures with text set the context's font, not one of the configuration.
TEST(LocalReportContext, PicturesTakeTheContextsFont) {
  PrepareReportFolder();
  ReportContext context = CurrentReportContext(false);
  context.font.height = -24;
  std::strcpy(context.font.face_name, "Courier New");
  const ZakladState part = TwoGroupPart();
  const EPlateState plate = SquareCase();
  const struct Case {
    const char* what;
    std::function<void(Canvas*)> draw;
  } cases[] = {
      {"embedded part", [&](Canvas* c) { DrawZakladLayout(c, {0, 0, 440, 320}, context, part); }},
      {"plate plan", [&](Canvas* c) { DrawPlateScheme(c, {0, 0, 600, 300}, context, plate, 0); }},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    c.draw(&canvas);
    bool found = false;
    for (const std::string& call : canvas.Calls())
      found = found || (call.rfind("font -24 ", 0) == 0 &&
                        call.find("Courier New") != std::string::npos);
    EXPECT_TRUE(found) << c.what;
  }
}

}  // namespace
