// The round section views checked by their geometry: the bars on their circle with the
// first at the top, the ring tie outside them, the lap hooks about bars n/2 and n/2 + 2
// joining the ring and their inside runs, the bar axes by bar count, and the angle text
// turned to 225 + 1.5 times the angle step; the drawing files go to the independent reader.
// Worked by hand from the view's layout rules.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "detailing/section_view_round.h"
#include "detailing/sheet_test_support.h"
#include "output/recording_canvas.h"

namespace {

struct RoundCase {
  const char* name;
  int bars;
  double tie;
  int option;
};

ColumnState RoundColumn(const RoundCase& c) {
  ColumnState column = DetailingColumn(50, 0, c.bars, 20);
  column.Section.type = 4;
  const double lengths[] = {1.5, 1.5};
  SetParts(&column, 2, lengths);
  for (BarSet& bars : column.PartBars) bars.nTop = 0, bars.dTop = 0;
  for (int part = 0; part < 2; ++part) SetTies(&column, part, c.tie, 20);
  return column;
}

struct Arc {
  double x, y, r, xs, ys, xe, ye;
};

const RoundCase kRoundCases[] = {
    {"8 bars tied", 8, 8, kDetailTiedBars},   {"9 bars welded", 9, 8, kDetailWeldedCages},
    {"10 bars tied", 10, 10, kDetailTiedBars}, {"12 bars welded, t 10", 12, 10, kDetailWeldedCages},
    {"12 bars tied", 12, 8, kDetailTiedBars},
};

constexpr int kX = 1000, kY = 200, kH = 1500;
constexpr double kSf = 1000;

TEST_F(DetailSheetTest, RoundViewsPutBarsRingAndLapWhereTheyBelong) {
  SheetPass pass = DevicePass(kSheetPaperA4);
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(c.name);
    const ColumnState column = RoundColumn(c);
    ColumnDetailing d = ComputeDetailing(column, c.option);
    ASSERT_TRUE(d.detail.valid);
    for (int view : {1, 2}) {
      RecordingCanvas canvas(CanvasKind::kPrinter);
      DrawRoundSection(&canvas, pass, kX, kY, kH, kSf, kSf, d.detail, column, c.option, view);
      // 500 mm, cover 40, drawn bar 31.25: the bar circle's radius 500 - 80 - 31.25 over 2.
      const double cx = kX, cy = kY + 2 * kH / 5, Rc = 194.375, br = 15.625;
      std::vector<std::pair<double, double>> bars;
      std::vector<Arc> arcs;
      int pen = 1, escapement = -1, axes = 0;
      bool dashed = false;
      bool angleTurned = false;
      for (const std::string& call : canvas.Calls()) {
        std::istringstream in(call);
        std::string kind;
        in >> kind;
        if (kind == "pen") {
          std::string style;
          in >> style >> pen;
          dashed = style == "dash";
        } else if (kind == "font") {
          int height, weight;
          in >> height >> weight >> escapement;
        } else if (kind == "ellipse" && pen > 1) {
          double l, t, r, b;
          in >> l >> t >> r >> b;
          bars.push_back({(l + r) / 2, (t + b) / 2});
        } else if (kind == "arc" && pen > 1) {
          double l, t, r, b;
          Arc a;
          in >> l >> t >> r >> b >> a.xs >> a.ys >> a.xe >> a.ye;
          a.x = (l + r) / 2, a.y = (t + b) / 2, a.r = (r - l) / 2;
          arcs.push_back(a);
        } else if (kind == "line" && dashed) {
          ++axes;
        } else if (kind == "text" && call.find("\xB0") != std::string::npos) {
          angleTurned = escapement == static_cast<int>(15 * 360.0 / c.bars) + 2250;
        }
      }
      ASSERT_EQ(bars.size(), static_cast<size_t>(c.bars * (view == 1 ? 2 : 1)));
      for (size_t i = 0; i < bars.size(); i += view == 1 ? 2 : 1) {
        const int bar = static_cast<int>(view == 1 ? i / 2 : i);
        const double alpha = 3.14159265358979 / 2 - bar * 2 * 3.14159265358979 / c.bars;
        EXPECT_NEAR(bars[i].first, cx + Rc * std::cos(alpha), 1.0) << bar;
        EXPECT_NEAR(bars[i].second, cy - Rc * std::sin(alpha), 1.0) << bar;
      }
      EXPECT_TRUE(angleTurned);
      const bool hooks = c.option == kDetailTiedBars || c.tie < 10;
      ASSERT_EQ(arcs.size(), hooks ? 5u : 1u);
      const Arc& ring = arcs[0];
      EXPECT_NEAR(ring.r, Rc + br + 3, 1.0);
      if (!hooks) continue;
      const int k = c.bars / 2;
      for (int end = 0; end < 2; ++end) {
        const Arc& hook = arcs[1 + 2 * end];
        const Arc& run = arcs[2 + 2 * end];
        const auto& bar = bars[(k + 2 * end) * (view == 1 ? 2 : 1)];
        EXPECT_NEAR(hook.x, bar.first, 1.0);
        EXPECT_NEAR(hook.y, bar.second, 1.0);
        // One end of the hook on the ring, the other where its run inside the bars starts.
        const double outer = end == 0 ? std::hypot(hook.xs - cx, hook.ys - cy) : std::hypot(hook.xe - cx, hook.ye - cy);
        EXPECT_NEAR(outer, ring.r, 1.5);
        const double ix = end == 0 ? hook.xe : hook.xs, iy = end == 0 ? hook.ye : hook.ys;
        const double jx = end == 0 ? run.xe : run.xs, jy = end == 0 ? run.ye : run.ys;
        EXPECT_LE(std::hypot(ix - jx, iy - jy), 1.5);
      }
      // Two centre lines and the axis of bar 1; with more than eight bars that of bar 2.
      EXPECT_EQ(axes, c.bars > 8 ? 4 : 3);
    }
  }
}

// View 1 draws each bar and then its starter. In the tied detailing a starter stands beside
// its bar inside the bars' circle, and neither the ring, nor the hooks about bars n/2 and
// n/2 + 2, nor their runs inside the bars are drawn across it: each arc keeps at least the
// starter's radius from its centre (point to arc), less the unit of a truncated box.
TEST_F(DetailSheetTest, RoundStartersStandClearOfTheRingTie) {
  SheetPass pass = DevicePass(kSheetPaperA4);
  std::vector<std::pair<std::string, ColumnState>> columns;
  for (const RoundCase& c : kRoundCases)
    if (c.option == kDetailTiedBars) columns.emplace_back(c.name, RoundColumn(c));
  columns.emplace_back("sheet's circle", TiedCircleFixture().column);
  for (const auto& [name, column] : columns) {
    SCOPED_TRACE(name);
    ColumnDetailing d = ComputeDetailing(column, kDetailTiedBars);
    ASSERT_TRUE(d.detail.valid);
    RecordingCanvas canvas(CanvasKind::kPrinter);
    DrawRoundSection(&canvas, pass, kX, kY, kH, kSf, kSf, d.detail, column, kDetailTiedBars, 1);
    std::vector<Arc> arcs;
    std::vector<std::pair<double, double>> circles;
    int pen = 1;
    for (const std::string& call : canvas.Calls()) {
      std::istringstream in(call);
      std::string kind;
      in >> kind;
      double l, t, right, b;
      if (kind == "pen") {
        std::string style;
        in >> style >> pen;
      } else if (kind == "ellipse" && pen > 1) {
        in >> l >> t >> right >> b;
        circles.push_back({(l + right) / 2, (t + b) / 2});
      } else if (kind == "arc" && pen > 1) {
        Arc a;
        in >> l >> t >> right >> b >> a.xs >> a.ys >> a.xe >> a.ye;
        a.x = (l + right) / 2, a.y = (t + b) / 2, a.r = (right - l) / 2;
        arcs.push_back(a);
      }
    }
    ASSERT_EQ(circles.size(), 2u * static_cast<size_t>(d.detail.faceCount));
    ASSERT_EQ(arcs.size(), 5u);
    // 500 mm, cover 40, drawn bar 31.25: the bars' circle of radius 194.375.
    const double cx = kX, cy = kY + 2 * kH / 5, Rc = 194.375, r = 15.625;
    for (size_t i = 1; i < circles.size(); i += 2) {
      const auto [x, y] = circles[i];
      SCOPED_TRACE(::testing::Message() << "starter at " << x << "," << y);
      for (const Arc& a : arcs)
        EXPECT_GE(ArcPointDistance(a.x, a.y, a.r, a.xs, a.ys, a.xe, a.ye, x, y), r - 1.0)
            << "arc about " << a.x << "," << a.y;
      const double fromOwn = std::hypot(x - circles[i - 1].first, y - circles[i - 1].second);
      EXPECT_GE(fromOwn, 2 * r - 1.5);
      EXPECT_LE(fromOwn, 5 * r + 1.5);
      EXPECT_LE(std::hypot(x - cx, y - cy), Rc + 1.5);
      for (size_t j = 0; j < circles.size(); ++j) {
        if (j == i || j == i - 1) continue;
        EXPECT_GE(std::hypot(x - circles[j].first, y - circles[j].second), 2 * r - 1.5) << j;
      }
    }
  }
}

// The tied bars' callout (position and "n шт.") stays clear of the horizontal centre line:
// with 8 bars the bar it points at lies on that line. Its two text lines span from two text
// heights above the quantity's baseline to a quarter below.
TEST_F(DetailSheetTest, RoundBarCalloutLeavesTheCentreLines) {
  SheetPass pass = DevicePass(kSheetPaperA4);
  const int TH = pass.textHeight[0];
  for (int n : {8, 10, 12, 16}) {
    SCOPED_TRACE(n);
    const ColumnState column = RoundColumn({"tied", n, 8, kDetailTiedBars});
    ColumnDetailing d = ComputeDetailing(column, kDetailTiedBars);
    ASSERT_TRUE(d.detail.valid);
    RecordingCanvas canvas(CanvasKind::kPrinter);
    DrawRoundSection(&canvas, pass, kX, kY, kH, kSf, kSf, d.detail, column, kDetailTiedBars, 2);
    const double cx = kX, cy = kY + 2 * kH / 5;
    bool found = false;
    for (const std::string& call : canvas.Calls()) {
      if (call.rfind("text ", 0) != 0 || call.find(" \xF8\xF2.") == std::string::npos) continue;
      std::istringstream in(call.substr(5));
      double x, y;
      in >> x >> y;
      found = true;
      EXPECT_FALSE(cy > y - 2 * TH && cy < y + TH / 4) << call;  // the horizontal line
      EXPECT_FALSE(cx > x && cx < x + 3 * TH) << call;            // the vertical line
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(DetailSheetTest, RoundViewsWrittenToTheDrawingFileCloseCleanly) {
  const std::string dir = TestFilesDir();
  int index = 0;
  for (const RoundCase& c : kRoundCases) {
    const ColumnState column = RoundColumn(c);
    ColumnDetailing d = ComputeDetailing(column, c.option);
    std::string path = dir + "round_view_" + std::to_string(index++) + ".dxf";
    ASSERT_TRUE(BeginSheetExport(path.c_str(), kSheetPaperA3));
    SheetPass pass = DevicePass(kSheetPaperA3, CanvasKind::kDrawingFile);
    for (int view : {1, 2})
      DrawRoundSection(nullptr, pass, 1000 + 1500 * (view - 1), kY, kH, kSf, kSf, d.detail,
                       column, c.option, view);
    ASSERT_TRUE(CloseDxf()) << path;
  }
}

}  // namespace
