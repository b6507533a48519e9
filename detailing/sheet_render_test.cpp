// The render driver and the title blocks: the pass's values per target, the frame, the
// title-block texts on devices (cut at their cells) and in the drawing file (centred or
// fitted), the side strip, an exported sheet's file, and the title texts' configuration keys.
// The numbers are worked by hand from the sheet's layout rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "detailing/sheet_render.h"
#include "detailing/sheet_test_support.h"
#include "detailing/shtamp_texts.h"
#include "detailing/title_block.h"
#include "frame/config.h"
#include "frame/rc_strings.h"
#include "frame/test_program_folder.h"
#include "output/dxf_file.h"
#include "output/recording_canvas.h"

namespace {

// A fresh program folder with the built messages and the default title texts.
using SheetRenderTest = DetailSheetTest;

const FontSpec kFont = {};

SheetTarget FileTarget(double acadHeight) {
  SheetTarget target = {};
  target.kind = CanvasKind::kDrawingFile;
  target.acadHeight = acadHeight;
  return target;
}

SheetTarget ScreenTarget(int width, int height, int vertical = 0, int horizontal = 0) {
  SheetTarget target = {};
  target.kind = CanvasKind::kScreen;
  target.screen = {{0, 0, width, height}, 20, 17, 17, 1280, 1024, 96, 96, vertical, horizontal};
  return target;
}

SheetTarget PrinterTarget(int width, int height, int dpi) {
  SheetTarget target = {};
  target.kind = CanvasKind::kPrinter;
  target.printer = {width, height, 0, 0, width, height, dpi, dpi};
  return target;
}

const SheetView kA3 = {{kSheetPaperA3, true}, false, 0};
const SheetView kA4 = {{kSheetPaperA4, false}, false, 0};
const SheetView kCage = {{kSheetPaperA4, false}, true, 0};

TEST_F(SheetRenderTest, DrawingFilePassHasTheFixedSheetAndStyleHeights) {
  struct Case {
    double acadHeight;
    int height1, height4;
  } cases[] = {
      {2.5, 45, 47},  {0, 45, 47},   {0.001, 45, 47},
      {5, 90, 94},    {1e9, 1800, 1890},  // held at 100 mm
      {std::numeric_limits<double>::quiet_NaN(), 45, 47},
  };
  for (const Case& c : cases) {
    SheetPass pass;
    ASSERT_EQ(PrepareSheetPass(kA4, FileTarget(c.acadHeight), kFont, &pass), kSheetPassReady);
    EXPECT_EQ(pass.textHeight[0], c.height1) << c.acadHeight;
    EXPECT_EQ(pass.textHeight[2], c.height1) << c.acadHeight;
    EXPECT_EQ(pass.textHeight[3], c.height4) << c.acadHeight;
    EXPECT_EQ(pass.scale, 10);
    EXPECT_EQ(pass.fit, 1);
  }
  SheetPass a4, a3;
  PrepareSheetPass(kA4, FileTarget(2.5), kFont, &a4);
  PrepareSheetPass(kA3, FileTarget(2.5), kFont, &a3);
  EXPECT_EQ(a4.frame.left, 200);
  EXPECT_EQ(a4.frame.top, 50);
  EXPECT_EQ(a4.frame.right, 2050);
  EXPECT_EQ(a4.frame.bottom, 2920);
  EXPECT_EQ(a3.frame.right, 4150);
}

TEST_F(SheetRenderTest, ScreenPassFitsTheClientAreaAndZoomDoublesIt) {
  SheetPass pass;
  // Client 1000 x 700 under a 20-pixel toolbar: the A3 sheet is 680 high, 680 / 297 per mm.
  ASSERT_EQ(PrepareSheetPass(kA3, ScreenTarget(1000, 700), kFont, &pass), kSheetPassReady);
  EXPECT_NEAR(pass.scale, 680 / 297.0, 1e-12);
  EXPECT_NEAR(pass.fit, 680 / 1024.0, 1e-12);
  EXPECT_EQ(pass.frame.left, 45);   // 20 mm
  EXPECT_EQ(pass.frame.top, 31);    // 20 + 5 mm
  EXPECT_EQ(pass.frame.right, 989);
  EXPECT_EQ(pass.frame.bottom, 689);
  // Landscape heights 20, 23, 23, 23 times fit (0.664) and 96 / 212.5: 6.0 and 6.9.
  EXPECT_EQ(pass.textHeight[0], 6);
  EXPECT_EQ(pass.textHeight[1], 6);
  EXPECT_EQ(pass.captionFont.height, pass.textHeight[0]);
  EXPECT_EQ(pass.captionFont.char_set, 204);
  EXPECT_EQ(pass.verticalFont.escapement, 900);

  // Zoom 20: the sheet within the scroll bars (983 x 663) drawn twice as large, moved by
  // 4 x the scroll positions.
  SheetView zoomed = kA3;
  zoomed.zoom = 20;
  SheetPass big;
  ASSERT_EQ(PrepareSheetPass(zoomed, ScreenTarget(1000, 700, 10, 30), kFont, &big),
            kSheetPassReady);
  EXPECT_NEAR(big.scale, 1326 / 297.0, 1e-12);
  EXPECT_NEAR(big.fit, 1326 / 1024.0, 1e-12);
  EXPECT_EQ(big.frame.top, 20 - 40 + 22);     // 5 mm = 22 pixels
  EXPECT_EQ(big.frame.left, -120 + 89);       // 20 mm = 89 pixels
  EXPECT_GE(big.textHeight[0], 2 * pass.textHeight[0]);
}

TEST_F(SheetRenderTest, NothingToDrawOnGivesAnEmptyPassNotDivisions) {
  SheetPass pass;
  EXPECT_EQ(PrepareSheetPass(kA3, ScreenTarget(0, 0), kFont, &pass), kSheetPassEmpty);
  EXPECT_EQ(PrepareSheetPass(kA3, ScreenTarget(1000, 15), kFont, &pass), kSheetPassEmpty);
  SheetTarget noScreen = ScreenTarget(1000, 700);
  noScreen.screen.screenWidth = 0;
  EXPECT_EQ(PrepareSheetPass(kA3, noScreen, kFont, &pass), kSheetPassEmpty);
  noScreen = ScreenTarget(1000, 700);
  noScreen.screen.dpiX = 0;
  EXPECT_EQ(PrepareSheetPass(kA3, noScreen, kFont, &pass), kSheetPassEmpty);
}

TEST_F(SheetRenderTest, PrinterPassChecksThePaper) {
  SheetPass pass;
  EXPECT_EQ(PrepareSheetPass(kA4, PrinterTarget(4960, 7016, 600), kFont, &pass), kSheetPassReady);
  EXPECT_EQ(pass.frame.right - pass.frame.left, 4370);  // 185 mm
  EXPECT_NEAR(pass.scale, 600 / 25.4, 1e-12);
  EXPECT_NEAR(pass.printerFit, 4370 / 2977.2 * 0.9, 1e-6);
  EXPECT_EQ(pass.textHeight[0], static_cast<int>(55 * (4370 / 2977.2 * 0.9)));
  EXPECT_EQ(PrepareSheetPass(kA3, PrinterTarget(4961, 3508, 300), kFont, &pass), kSheetPassReady);
  EXPECT_EQ(PrepareSheetPass(kA3, PrinterTarget(2480, 3508, 300), kFont, &pass), 11137);
  EXPECT_EQ(PrepareSheetPass(kA4, PrinterTarget(2550, 3300, 300), kFont, &pass), 11136);
  EXPECT_EQ(PrepareSheetPass(kA4, PrinterTarget(2480, 3508, 0), kFont, &pass), 11136);
}

// The calls of one kind ("textbox", "rect") that a recording holds.
std::vector<std::string> CallsOf(const std::vector<std::string>& calls, const std::string& kind) {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.compare(0, kind.size() + 1, kind + " ") == 0) found.push_back(call);
  return found;
}

bool Holds(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(SheetRenderTest, DeviceTitleTextsAreCutAtTheirCells) {
  SetShtamp3Text(&Shtamp3, 1, "Rev.");
  SetShtamp3Text(&Shtamp3, 55, "не виден");
  SetShtamp3Text(&Shtamp3, 56, "Колонна К-1");
  SheetPass pass;
  ASSERT_EQ(PrepareSheetPass(kA4, FileTarget(2.5), kFont, &pass), kSheetPassReady);
  // A device pass on the file's geometry: 10 units per mm, frame 200, 50, 2050, 2920.
  pass.target = CanvasKind::kScreen;
  RecordingCanvas screen(CanvasKind::kScreen);
  ASSERT_TRUE(RenderSheet(&screen, pass, Shtamp3, Shtamp4));
  std::vector<std::string> boxes = CallsOf(screen.Calls(), "textbox");
  EXPECT_EQ(boxes.size(), 73u);  // Text55 is not drawn
  // Text1: a 185 ... 175, c 55 ... 50, 2 units in, left, top and cut.
  EXPECT_TRUE(Holds(boxes, "textbox 202 2370 300 2420 16 \"Rev.\"")) << boxes[0];
  // Text56: a 120 ... 0, c 53 ... 48, centred.
  EXPECT_TRUE(Holds(boxes, "textbox 850 2390 2050 2440 17 \"Колонна К-1\""));
  EXPECT_TRUE(Holds(screen.Calls(), "pen solid 2 0,0,0"));
  EXPECT_TRUE(Holds(screen.Calls(), "polygon 200,50 2050,50 2050,2920 200,2920 200,50"));

  // A printer draws them a quarter of text height 3 lower, with the wider pen.
  pass.target = CanvasKind::kPrinter;
  RecordingCanvas printer(CanvasKind::kPrinter);
  RenderSheet(&printer, pass, Shtamp3, Shtamp4);
  EXPECT_TRUE(Holds(CallsOf(printer.Calls(), "textbox"), "textbox 202 2381 300 2431 16 \"Rev.\""));
  EXPECT_TRUE(Holds(printer.Calls(), "pen solid 4 0,0,0"));

  // The cage sheet draws all 78 texts of form 4, Text55 among them.
  SetShtamp4Text(&Shtamp4, 55, "Каркас");
  pass.target = CanvasKind::kScreen;
  pass.cage = true;
  RecordingCanvas cage(CanvasKind::kScreen);
  RenderSheet(&cage, pass, Shtamp3, Shtamp4);
  boxes = CallsOf(cage.Calls(), "textbox");
  EXPECT_EQ(boxes.size(), 78u);
  EXPECT_TRUE(Holds(boxes, "textbox 850 2370 2050 2420 17 \"Каркас\""));
}

TEST_F(SheetRenderTest, SideStripHasItsUpperPartOnTheDetailingSheetOnly) {
  SheetPass pass;
  PrepareSheetPass(kA4, FileTarget(2.5), kFont, &pass);
  pass.target = CanvasKind::kScreen;
  RecordingCanvas detailing(CanvasKind::kScreen);
  DrawSideStrip(&detailing, pass);
  RecordingCanvas cage(CanvasKind::kScreen);
  pass.cage = true;
  DrawSideStrip(&cage, pass);
  EXPECT_EQ(CallsOf(detailing.Calls(), "line").size(), 6u + 9u);
  EXPECT_EQ(CallsOf(cage.Calls(), "line").size(), 6u);
  EXPECT_EQ(CallsOf(detailing.Calls(), "text").size(), 4u);
  EXPECT_EQ(CallsOf(cage.Calls(), "text").size(), 3u);
  // The lower strip: x0 - 12 mm from the bottom edge up 85 mm.
  EXPECT_TRUE(Holds(cage.Calls(), "line 80 2920 80 2070"));
  // No caption 11173 on a printer.
  pass.cage = false;
  pass.target = CanvasKind::kPrinter;
  RecordingCanvas printer(CanvasKind::kPrinter);
  DrawSideStrip(&printer, pass);
  EXPECT_EQ(CallsOf(printer.Calls(), "text").size(), 3u);
}

TEST_F(SheetRenderTest, OverflowTestFormsLengthTimesHeightInIntegers) {
  struct Case {
    const char* text;
    int width, height, result;
  } cases[] = {
      {"12345", 90, 45, 0},   // 5 x 45 x 0.4 = 90, not more than 90
      {"123456", 90, 45, 1},  // 108 > 90
      {"", 0, 45, 0},
      {"ab", 35, 45, 1},
  };
  for (const Case& c : cases) {
    char buffer[64];
    EXPECT_EQ(TextOverflowsCell(c.text, c.width, c.height, buffer, sizeof buffer), c.result)
        << c.text;
    EXPECT_STREQ(buffer, c.text);
  }
}

// The TEXT entity with `text`: its insertion x, justification and alignment x.
struct FileText {
  bool found;
  double x, ax;
  int justification;
};

FileText FindText(const std::string& file, const std::string& text) {
  FileText result = {false, 0, 0, -1};
  std::size_t at = file.find("\r\n 1\r\n" + text + "\r\n");
  if (at == std::string::npos) return result;
  std::size_t start = file.rfind("TEXT\r\n", at);
  auto value = [&](const std::string& code) {
    std::size_t p = file.find("\r\n" + code + "\r\n", start);
    return std::atof(file.c_str() + p + code.size() + 4);
  };
  result = {true, value(" 10"), value(" 11"), static_cast<int>(value(" 72"))};
  return result;
}

TEST_F(SheetRenderTest, ExportedSheetHasCentredAndFittedTitleTextsAndTheFrame) {
  SetShtamp3Text(&Shtamp3, 1, "12345");   // fits its 9 mm at 45 units
  SetShtamp3Text(&Shtamp3, 2, "123456");  // too long: fitted between the cell's edges
  SetShtamp3Text(&Shtamp3, 66, "12345678");  // too long, but always centred
  std::string path = TestFilesDir() + "a4_sheet.dxf";
  LoadDxfTextStyle();
  ASSERT_TRUE(BeginSheetExport(path.c_str(), kSheetPaperA4));
  SheetPass pass;
  ASSERT_EQ(PrepareSheetPass(kA4, FileTarget(2.5), kFont, &pass), kSheetPassReady);
  ASSERT_TRUE(RenderSheet(nullptr, pass, Shtamp3, Shtamp4));
  EXPECT_FALSE(DxfFileOpen());
  std::string file = ReadFile(path);
  FileText centred = FindText(file, "12345");
  ASSERT_TRUE(centred.found);
  EXPECT_EQ(centred.justification, 1);
  EXPECT_DOUBLE_EQ(centred.x, 25.0);  // a = 180 mm from 2050: 250 units
  FileText fitted = FindText(file, "123456");
  ASSERT_TRUE(fitted.found);
  EXPECT_EQ(fitted.justification, 5);
  EXPECT_DOUBLE_EQ(fitted.x, 30.9);   // a = 175 + 9 units: 300 + 9
  EXPECT_DOUBLE_EQ(fitted.ax, 39.1);  // a = 165 - 9 units: 400 - 9
  FileText wide = FindText(file, "12345678");
  ASSERT_TRUE(wide.found);
  EXPECT_EQ(wide.justification, 1);
  EXPECT_DOUBLE_EQ(wide.x, 162.0);  // a = 43
  // Frame and page on layer 0 (y up from the frame's bottom edge), then the file's end.
  EXPECT_NE(file.find("\r\n 10\r\n20.000000\r\n 20\r\n287.000000\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n 10\r\n205.000000\r\n 20\r\n0.000000\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n 10\r\n210.000000\r\n"), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 17), "ENDSEC\r\n 0\r\nEOF\r\n");
}

TEST_F(SheetRenderTest, FilePassWithoutAnOpenFileWritesNothing) {
  SheetPass pass;
  PrepareSheetPass(kA4, FileTarget(2.5), kFont, &pass);
  EXPECT_FALSE(RenderSheet(nullptr, pass, Shtamp3, Shtamp4));
  EXPECT_FALSE(BeginSheetExport((TestFilesDir() + "no/such/folder/x.dxf").c_str(), kSheetPaperA4));
  EXPECT_FALSE(DxfFileOpen());
}

TEST_F(SheetRenderTest, TitleTextsComeBackFromTheConfigurationFile) {
  // A fresh file: every field one blank.
  for (int n = 1; n <= kShtamp3Count; ++n) EXPECT_STREQ(Shtamp3Text(Shtamp3, n), " ") << n;
  for (int n = 1; n <= kShtamp4Count; ++n) EXPECT_STREQ(Shtamp4Text(Shtamp4, n), " ") << n;
  EXPECT_EQ(ShtampFieldOffset(3, 74) + ShtampFieldSize(3, 74), kShtamp3Bytes);
  EXPECT_EQ(ShtampFieldOffset(4, 78) + ShtampFieldSize(4, 78), kShtamp4Bytes);
  EXPECT_EQ(ShtampFieldSize(3, 5), 11);
  EXPECT_EQ(ShtampFieldSize(4, 73), 5);
  EXPECT_EQ(ShtampFieldSize(3, 75), 0);

  // Every field: a text longer than the field (cut at size - 1), some with blanks at the
  // edges or quotes around them.
  auto textFor = [](int form, int n) {
    std::string text = std::to_string(form) + "-" + std::to_string(n) + "-абвгдежзийклмнопрстуфхцчшщыэюя0123456789";
    if (n % 5 == 1) text = "  " + text;
    if (n % 5 == 2) text = "\"" + text.substr(0, 3) + "\"";
    if (n % 5 == 3) text = text.substr(0, 3) + " ";
    return text;
  };
  for (int n = 1; n <= kShtamp3Count; ++n) SetShtamp3Text(&Shtamp3, n, textFor(3, n).c_str());
  for (int n = 1; n <= kShtamp4Count; ++n) SetShtamp4Text(&Shtamp4, n, textFor(4, n).c_str());
  Shtamp3Texts saved3 = Shtamp3;
  Shtamp4Texts saved4 = Shtamp4;
  EXPECT_EQ(std::string(Shtamp3Text(Shtamp3, 5)), textFor(3, 5).substr(0, 10));
  SaveShtamp3();
  SaveShtamp4();
  SetShtamp3Text(&Shtamp3, 55, "changed");
  LoadShtamp3();
  LoadShtamp4();
  for (int n = 1; n <= kShtamp3Count; ++n)
    EXPECT_STREQ(Shtamp3Text(Shtamp3, n), Shtamp3Text(saved3, n)) << "form 3 Text" << n;
  for (int n = 1; n <= kShtamp4Count; ++n)
    EXPECT_STREQ(Shtamp4Text(Shtamp4, n), Shtamp4Text(saved4, n)) << "form 4 Text" << n;
}

}  // namespace
