// The curve's picture on the recording canvas: the empty picture, the placement of a curve
// off the axis, grid against extreme values, a report picture without fill.
#include "resistance/curve_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "resistance/resistance_test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const CurveAxes kAxes = {"N", "M", 2, 6, 1.0, 1.0};

// An ellipse about (cx, cy) with half-axes a and b, `count` points.
void SetEllipseCurve(double cx, double cy, double a, double b, std::size_t count) {
  ASSERT_TRUE(AllocateInteractionCurve(count));
  for (std::size_t j = 0; j < count; ++j) {
    const double t = 2 * kPi * j / count;
    InteractionCurve.CurvePoints[j] = {cx + a * std::cos(t), cy + b * std::sin(t)};
  }
}

int CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(prefix, 0) == 0;
  }));
}
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
// The calls drawn with the dotted pen.
int DottedLines(const std::vector<std::string>& calls) {
  int n = 0;
  bool dotted = false;
  for (const std::string& c : calls) {
    if (c.rfind("pen ", 0) == 0) dotted = c.rfind("pen dot", 0) == 0;
    if (dotted && c.rfind("line ", 0) == 0) ++n;
  }
  return n;
}

class CurveDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    UseResistanceTestFolder();
    context_ = CurrentReportContext(false);
  }
  void TearDown() override { FreeInteractionCurve(); }
  ReportContext context_;
};

TEST_F(CurveDraw, AClearedCurveDrawsTheEmptyCrossAndIgnoresTheMouse) {
  ASSERT_TRUE(AllocateInteractionCurve(301));
  RecordingCanvas canvas;
  CurveView view{};
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context_, kAxes, 1, &view);
  const std::vector<std::string> calls = canvas.Take();
  EXPECT_EQ(view.scaleX, 0);
  EXPECT_EQ(view.scaleY, 0);
  EXPECT_TRUE(Has(calls, "line 30 150 570 150"));
  EXPECT_TRUE(Has(calls, "line 300 15 300 285"));
  EXPECT_EQ(DottedLines(calls), 12);  // six each way, the middle one left out
  EXPECT_EQ(CountPrefix(calls, "polyline"), 0);
  double x, y;
  EXPECT_FALSE(CurveViewPair(view, 100, 100, &x, &y));
}

TEST_F(CurveDraw, ACurveRightOfTheAxisIsPlacedFromItsSmallestX) {
  // x from 5 to 10 N: Sx = 15, scale 0.8 w / 15 = 32 px/N, the y axis at 60 + 5 * 32.
  SetEllipseCurve(7.5, 0, 2.5, 4, 360);
  RecordingCanvas canvas;
  CurveView view{};
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context_, kAxes, 1, &view);
  const std::vector<std::string> calls = canvas.Take();
  EXPECT_DOUBLE_EQ(view.scaleX, 480.0 / 15);
  EXPECT_DOUBLE_EQ(view.scaleY, 240.0 / 8);
  EXPECT_EQ(view.originX, 220);  // L + 0.3667 w
  EXPECT_EQ(view.originY, 21 + 120);
  EXPECT_TRUE(Has(calls, "line 220 15 220 285"));
  EXPECT_DOUBLE_EQ(GetCurveExtents().MinX, 5.0);
  EXPECT_DOUBLE_EQ(GetCurveExtents().MaxX, 10.0);
  // The outline closes on its first point, (10, 0) at x 220 + 320.
  ASSERT_EQ(CountPrefix(calls, "polyline 540,141 "), 1);
  EXPECT_EQ(CountPrefix(calls, "fillregion 128,255,128 +polygonw("), 1);
  // The pair under a pixel goes back through the view.
  double x, y;
  ASSERT_TRUE(CurveViewPair(view, 380, 81, &x, &y));
  EXPECT_NEAR(x, 5.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
}

TEST_F(CurveDraw, GridAndTickLabelsOrTheFourExtremeValuesInRed) {
  SetEllipseCurve(0, 0, 3000, 2000, 360);
  RecordingCanvas withGrid;
  CurveView view{};
  DrawInteractionCurve(&withGrid, CanvasRect{0, 0, 600, 300}, context_, kAxes, 1, &view);
  std::vector<std::string> calls = withGrid.Take();
  EXPECT_GT(DottedLines(calls), 0);
  EXPECT_EQ(CountPrefix(calls, "textcolor 255,0,0"), 0);
  EXPECT_GT(CountPrefix(calls, "text "), 2);

  RecordingCanvas plain;
  DrawInteractionCurve(&plain, CanvasRect{0, 0, 600, 300}, context_, kAxes, 0, &view);
  calls = plain.Take();
  EXPECT_EQ(DottedLines(calls), 0);
  auto red = std::find(calls.begin(), calls.end(), "textcolor 255,0,0");
  ASSERT_NE(red, calls.end());
  EXPECT_EQ(CountPrefix(std::vector<std::string>(red, calls.end()), "text "), 4);
}

TEST_F(CurveDraw, ASmallestXReachedOnlyByTheLastPointIsStillLabelled) {
  ASSERT_TRUE(AllocateInteractionCurve(kMinCurvePoints));
  CurvePoint* p = InteractionCurve.CurvePoints;
  p[0] = {10, 0};
  p[1] = {0, 5};
  p[2] = {0, -5};
  p[kMinCurvePoints - 1] = {-7, 0};
  RecordingCanvas canvas;
  CurveView view{};
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context_, kAxes, 0, &view);
  const std::vector<std::string> calls = canvas.Take();
  const std::string at = "text " + std::to_string(static_cast<int>(view.originX - 7 * view.scaleX));
  EXPECT_EQ(CountPrefix(calls, at + " " + std::to_string(view.originY) + " \"-7"), 1);
}

// The boxes of the texts the picture writes, from the recording canvas's text extent
// (3/5 of the font height a character) and the alignment set before each.
struct TextBox {
  int left, top, right, bottom;
  std::string text;
};
std::vector<TextBox> TextBoxes(const std::vector<std::string>& calls) {
  std::vector<TextBox> boxes;
  int align = 0, height = 16;
  for (const std::string& c : calls) {
    if (c.rfind("align ", 0) == 0) align = std::stoi(c.substr(6));
    if (c.rfind("font ", 0) == 0) height = std::abs(std::stoi(c.substr(5)));
    if (c.rfind("text ", 0) != 0) continue;
    int x = 0, y = 0;
    std::sscanf(c.c_str(), "text %d %d", &x, &y);
    const std::string text = c.substr(c.find('"') + 1, c.rfind('"') - c.find('"') - 1);
    const int width = static_cast<int>(text.size()) * height * 3 / 5;
    const int left = (align & 6) == 2 ? x - width : x;
    const int top = (align & 24) == 24 ? y - height : y;
    boxes.push_back({left, top, left + width, top + height, text});
  }
  return boxes;
}

// A compressed member's N-My curve: the y axis near the right edge, long labels. Every
// text lies inside the picture and none runs into another (the rightmost tick label and
// the top one beside the name are left out).
TEST_F(CurveDraw, TickLabelsAndNamesStayInsideThePictureAndApart) {
  for (double width : {600.0, 300.0}) {
    SetEllipseCurve(-1.0e6, 0, 1.5e6, 2.46e5, 360);
    RecordingCanvas canvas;
    CurveView view{};
    const CanvasRect bounds{0, 0, static_cast<int>(width), 300};
    DrawInteractionCurve(&canvas, bounds, context_, kAxes, 1, &view);
    const std::vector<TextBox> boxes = TextBoxes(canvas.Take());
    ASSERT_GT(boxes.size(), 6u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const TextBox& a = boxes[i];
      EXPECT_GE(a.left, bounds.left) << a.text;
      EXPECT_LE(a.right, bounds.right) << a.text;
      EXPECT_GE(a.top, bounds.top) << a.text;
      EXPECT_LE(a.bottom, bounds.bottom) << a.text;
      for (std::size_t k = i + 1; k < boxes.size(); ++k) {
        const TextBox& b = boxes[k];
        const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
                           b.bottom <= a.top;
        EXPECT_TRUE(apart) << a.text << " / " << b.text;
      }
    }
    FreeInteractionCurve();
  }
}

TEST_F(CurveDraw, AReportInAnOldPictureFormatDrawsTheOutlineUnfilled) {
  WriteResistanceIni(std::string(kSnipIni) + "RTF=1\r\n");
  SetEllipseCurve(0, 0, 3000, 2000, 360);
  context_ = CurrentReportContext(true);
  RecordingCanvas canvas;
  CurveView view{};
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context_, kAxes, 1, &view);
  const std::vector<std::string> calls = canvas.Take();
  EXPECT_EQ(CountPrefix(calls, "fillregion"), 0);
  EXPECT_EQ(CountPrefix(calls, "polyline"), 1);
  WriteResistanceIni(kSnipIni);
}

TEST_F(CurveDraw, PointsOnTheXAxisGiveTwoUprightLines) {
  ASSERT_TRUE(AllocateInteractionCurve(2));
  InteractionCurve.CurvePoints[0] = {-4, 0};
  InteractionCurve.CurvePoints[1] = {6, 0};
  RecordingCanvas canvas;
  CurveView view{};
  DrawInteractionCurve(&canvas, CanvasRect{0, 0, 600, 300}, context_, kAxes, 1, &view);
  const std::vector<std::string> calls = canvas.Take();
  EXPECT_EQ(view.originY, 150);
  EXPECT_TRUE(Has(calls, "line 60 15 60 285"));
  EXPECT_TRUE(Has(calls, "line 540 15 540 285"));
  EXPECT_EQ(CountPrefix(calls, "fillregion"), 0);
}

}  // namespace
