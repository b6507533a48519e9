#include "output/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "output/dxf_canvas.h"
#include "output/dxf_test_state.h"
#include "output/output_test_env.h"
#include "output/plot.h"
#include "output/recording_canvas.h"

namespace {

using Calls = std::vector<std::string>;

TEST(PlotOnCanvas, DevicePathsOfThePrimitives) {
  const struct { const char* name; void (*draw)(Canvas*); Calls calls; } cases[] = {
      {"line", [](Canvas* c) { PlotLine(c, 1, 2, 3, 4); }, {"line 1 2 3 4"}},
      {"zero line", [](Canvas* c) { PlotLine(c, 5, 5, 5, 5); }, {}},
      {"polyline", [](Canvas* c) { PlotPolyline(c, 1, 2, 3, 4); }, {"line 1 2 3 4"}},
      {"zero polyline", [](Canvas* c) { PlotPolyline(c, 1, 2, 1, 2); }, {}},
      {"text", [](Canvas* c) { PlotText(c, 7, 8, "A1"); }, {"text 7 8 \"A1\""}},
      {"empty text", [](Canvas* c) { PlotText(c, 7, 8, ""); }, {}},
      {"aligned text", [](Canvas* c) { PlotTextAligned(c, 7, 8, "B", 100, 200); },
       {"text 7 8 \"B\""}},
      {"empty aligned text", [](Canvas* c) { PlotTextAligned(c, 7, 8, "", 1, 2); }, {}},
      {"rect", [](Canvas* c) { PlotRect(c, 0, 0, 10, 5); },
       {"polygon 0,0 10,0 10,5 0,5 0,0"}},
      {"ellipse", [](Canvas* c) { PlotEllipse(c, 0, 0, 101, 60); }, {"ellipse 0 0 101 60"}},
      {"arc", [](Canvas* c) { PlotArc(c, 100, 100, 0, 90, 50); },
       {"arc 50 50 150 150 150 100 100 50"}},
      {"arc half", [](Canvas* c) { PlotArc(c, 10.5f, 20.5f, 180, 360, 5); },
       {"arc 5 15 15 25 5 20 15 20"}},
      {"circle", [](Canvas* c) { PlotCircle(c, 100, 100, 0, 360, 50); },
       {"arc 50 50 150 150 150 100 150 100"}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    c.draw(&canvas);
    EXPECT_EQ(canvas.Calls(), c.calls) << c.name;
  }
}

TEST(DeviceUnits, TruncatesAndKeepsWithinTheDeviceRange) {
  const struct { double value; int units; } cases[] = {
      {2.7, 2}, {-2.7, -2}, {0, 0}, {1e300, kDeviceLimit}, {-1e300, -kDeviceLimit},
      {HUGE_VAL, kDeviceLimit}, {-HUGE_VAL, -kDeviceLimit}, {std::nan(""), 0},
      {kDeviceLimit + 0.5, kDeviceLimit}, {-7e19, -kDeviceLimit}};
  for (const auto& c : cases) EXPECT_EQ(DeviceUnits(c.value), c.units) << c.value;
}

// A circle or arc of any float size reaches the canvas within the device range: the float
// sums converted to int were undefined behaviour beyond the range of int.
TEST(PlotOnCanvas, ArcsOfAnySizeStayInTheDeviceRange) {
  RecordingCanvas canvas;
  PlotCircle(&canvas, 100, 100, 0, 360, 3e38f);
  PlotArc(&canvas, -3e38f, 0, 0, 90, 7e19f);
  PlotCircle(&canvas, std::nanf(""), 0, 0, 360, HUGE_VALF);
  ASSERT_EQ(canvas.Calls().size(), 3u);
  EXPECT_EQ(canvas.Calls()[0], "arc -100000000 -100000000 100000000 100000000 100000000 100 "
                               "100000000 100000000");
  for (const std::string& call : canvas.Calls()) {
    std::istringstream numbers(call.substr(4));  // after "arc "
    long long value = 0;
    while (numbers >> value) {
      EXPECT_LE(value, kDeviceLimit) << call;
      EXPECT_GE(value, -kDeviceLimit) << call;
    }
  }
}

TEST(RecordingCanvas, StateRegionsAndExtents) {
  RecordingCanvas canvas(CanvasKind::kPrinter);
  EXPECT_EQ(canvas.Kind(), CanvasKind::kPrinter);
  canvas.SetPen({PenStyle::kDash, 2, 0x800000});
  canvas.SetBrush({BrushStyle::kSolid, 0x0000FF});
  FontSpec font{};
  font.height = -20;
  font.weight = 700;
  font.escapement = 900;
  std::snprintf(font.face_name, sizeof font.face_name, "Arial");
  canvas.SetFont(font);
  canvas.SetTextAlign(kAlignBaseline | kAlignCenter);
  canvas.SetBackground(false, 0);
  CanvasRegion ring;
  AddRegionEllipse(&ring, {0, 0, 100, 100}, RegionOp::kUnion);
  AddRegionEllipse(&ring, {10, 10, 90, 90}, RegionOp::kDifference);
  canvas.FillRegion(ring, 0x0000FF);
  const CanvasPoint points[] = {{0, 0}, {5, 9}, {9, 0}};
  CanvasRegion triangle;
  AddRegionPolygon(&triangle, points, 3, true, RegionOp::kUnion);
  canvas.FrameRegion(triangle, 0, 2);
  canvas.TextInBox({0, 0, 100, 20}, "abc", 3, kBoxCenter | kBoxMiddle);
  canvas.TextInBox({0, 0, 10, 5}, "clipped", 7, kBoxLeft | kBoxTop | kBoxClip);
  EXPECT_EQ(canvas.Take(), (Calls{
      "pen dash 2 0,0,128", "brush solid 255,0,0", "font -20 700 900 Arial", "align 30",
      "background transparent", "fillregion 255,0,0 +ellipse(0 0 100 100) -ellipse(10 10 90 90)",
      "frameregion 0,0,0 2 +polygonw(0,0 5,9 9,0)", "textbox 0 0 100 20 5 \"abc\"",
      "textbox 0 0 10 5 16 \"clipped\""}));
  EXPECT_TRUE(canvas.Calls().empty());
  CanvasSize size = canvas.TextExtent("abcde", 5);
  EXPECT_EQ(size.width, 60);
  EXPECT_EQ(size.height, 20);
}

// The same drawing code writes the same entities through a null canvas and through the
// drawing-file canvas, and the canvas calls become entities the file can hold.
TEST(DxfCanvas, DrawsIntoTheDrawingFile) {
  SetUpOutputTest("[GENERAL]\r\n");
  UseTestMessages({});
  SetUpDxfExportState();
  DxfCanvas canvas;
  EXPECT_EQ(canvas.Kind(), CanvasKind::kDrawingFile);
  std::string path = TestFilesDir() + "canvas.dxf";
  ASSERT_TRUE(OpenDxfFile(path.c_str()));
  PlotLine(nullptr, 0, 0, 100, 100);
  PlotLine(&canvas, 0, 0, 100, 100);
  PlotArc(&canvas, 500, 500, 0, 90, 100);
  canvas.SetPen({PenStyle::kDash, 3, 0});
  const CanvasPoint triangle[] = {{0, 0}, {100, 0}, {50, 80}};
  canvas.Polygon(triangle, 3);
  canvas.SetPen({PenStyle::kSolid, 1, 0});
  canvas.Arc({400, 400, 600, 600}, {600, 500}, {500, 400});
  canvas.Ellipse({0, 0, 40, 20});
  FontSpec font{};
  font.escapement = 450;
  canvas.SetFont(font);
  canvas.SetTextAlign(kAlignCenter | kAlignBaseline);
  canvas.Text(300, 300, "\xd0\xe0\xe7\xf0\xe5\xe7 1-1", 9);
  canvas.SetBrush({BrushStyle::kSolid, 0});
  CanvasRegion region;
  AddRegionRect(&region, {0, 0, 10, 10}, RegionOp::kUnion);
  canvas.FillRegion(region, 0);  // no fills in the file
  CanvasSize size = canvas.TextExtent("abcd", 4);
  EXPECT_EQ(size.width, 70);
  EXPECT_EQ(size.height, 25);
  ASSERT_TRUE(CloseDxf());
  // The entities: what follows the header's last line.
  const std::string whole = ReadWholeFile(path), header_end = "ENTITIES\r\n 0\r\n";
  const std::size_t entities = whole.find(header_end);
  ASSERT_NE(entities, std::string::npos);
  std::string text = whole.substr(entities + header_end.size());
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // Two equal lines, the arc, three dashed edges, the arc again, the circle, the text.
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 20),
            std::vector<std::string>(lines.begin() + 20, lines.begin() + 40));
  int dashed = 0, arcs = 0, circles = 0, texts = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "DASHED") ++dashed;
    if (lines[i] == "ARC") ++arcs;
    if (lines[i] == "CIRCLE") ++circles;
    if (lines[i] == "TEXT") {
      ++texts;
      EXPECT_EQ(lines[i + 20], "45.000000");  // the font's escapement
      EXPECT_EQ(lines[i + 28], "1");          // centred
    }
    if (lines[i] == " 51" && lines[i - 2] == " 50") {
      EXPECT_EQ(lines[i + 1], "89.900000");
    }
  }
  EXPECT_EQ(dashed, 3);
  EXPECT_EQ(arcs, 2);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(texts, 1);
  // The primitives' own state is left as it was.
  EXPECT_EQ(GetDxfTextJustification(), 0);
  EXPECT_EQ(GetDxfTextAngle(), 0);
  EXPECT_EQ(GetDxfLineType(), 0);
}

}  // namespace
