// The rectangular section views checked by their geometry: for welded and tied columns of
// both orientations, every bar counts, the ties bend round the bars' centres (within the half
// unit of a truncated box) at the bar's radius plus the gap, every straight part of a tie joins an arc (or is a tail of 1.5 drawn
// bar diameters leaving one), every arc joins a straight part, and no tie line runs into a
// bar circle. Captions and spacing texts by part count; the drawing files of the views go to
// the independent reader. Worked by hand from the view's layout rules.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "detailing/section_view_rect.h"
#include "detailing/section_view_ties.h"
#include "detailing/sheet_test_support.h"
#include "output/recording_canvas.h"

namespace {

struct Circle {
  double x, y, r;
};
struct Segment {
  double x1, y1, x2, y2;
};
struct ArcPiece {
  Circle circle;
  double xs, ys, xe, ye;
};

// What a view drew with its thick pen: the bars' circles, the tie lines and arcs.
struct ThickParts {
  std::vector<Circle> bars;
  std::vector<Segment> lines;
  std::vector<ArcPiece> arcs;
  std::vector<std::string> calls;
};

ThickParts ReadThickParts(const std::vector<std::string>& calls) {
  ThickParts parts;
  bool thick = false;
  for (const std::string& call : calls) {
    std::istringstream in(call);
    std::string kind;
    in >> kind;
    if (kind == "pen") {
      std::string style;
      int width = 0;
      in >> style >> width;
      thick = width > 1;
      continue;
    }
    if (!thick) continue;
    if (kind == "ellipse") {
      double l, t, r, b;
      in >> l >> t >> r >> b;
      parts.bars.push_back({(l + r) / 2, (t + b) / 2, (r - l) / 2});
    } else if (kind == "line") {
      Segment s;
      in >> s.x1 >> s.y1 >> s.x2 >> s.y2;
      parts.lines.push_back(s);
    } else if (kind == "arc") {
      double l, t, r, b;
      ArcPiece a;
      in >> l >> t >> r >> b >> a.xs >> a.ys >> a.xe >> a.ye;
      a.circle = {(l + r) / 2, (t + b) / 2, (r - l) / 2};
      parts.arcs.push_back(a);
    }
  }
  parts.calls = calls;
  return parts;
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double SegmentDistance(const Segment& s, double x, double y) {
  double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return Distance(s.x1 + t * dx, s.y1 + t * dy, x, y);
}

double ArcDistance(const ArcPiece& a, double x, double y) {
  return ArcPointDistance(a.circle.x, a.circle.y, a.circle.r, a.xs, a.ys, a.xe, a.ye, x, y);
}

bool OnArcEnd(const ThickParts& p, double x, double y, double tolerance) {
  for (const ArcPiece& a : p.arcs)
    if (Distance(a.xs, a.ys, x, y) <= tolerance || Distance(a.xe, a.ye, x, y) <= tolerance) return true;
  return false;
}

// A bend may end on a straight part it shares with another tie (the sides of a level's
// two closed ties lie on each other).
bool OnLine(const ThickParts& p, double x, double y, double tolerance) {
  for (const Segment& s : p.lines)
    if (SegmentDistance(s, x, y) <= tolerance) return true;
  return false;
}

struct ViewCase {
  const char* name;
  double b, h;  // cm
  int n, na, ns;
  double tie;  // mm
  int option;
  double a2 = 4;  // the second cover, cm
};

ColumnState CaseColumn(const ViewCase& c) {
  ColumnState column = DetailingColumn(c.b, c.h, c.n, 20);
  column.Section.a2 = c.a2;
  if (c.na > 0) SetAddBars(&column, c.na, 20);
  if (c.ns > 0) SetSideBars(&column, c.ns, 20);
  const double lengths[] = {1.5, 1.5};
  SetParts(&column, 2, lengths);
  for (int part = 0; part < 2; ++part) SetTies(&column, part, c.tie, 20);
  return column;
}

const int kViewX = 1000, kViewY = 200, kViewH = 900;
constexpr double kViewScale = 1000;  // 1:10 at 10 units per mm

std::vector<std::string> RecordView(const ColumnState& column, int option, int view,
                                    ColumnDetail* detailOut = nullptr) {
  SheetPass pass = DevicePass(kSheetPaperA3);
  ColumnDetailing d = ComputeDetailing(column, option);
  EXPECT_TRUE(d.detail.valid);
  if (detailOut) *detailOut = d.detail;
  RecordingCanvas canvas(CanvasKind::kPrinter);
  DrawRectSection(&canvas, pass, kViewX, kViewY, kViewH, kViewScale, kViewScale, d.detail, column,
                  option, view);
  return canvas.Take();
}

const ViewCase kCases[] = {
    {"square welded 3 bars t 8", 40, 40, 3, 0, 0, 8, kDetailWeldedCages},
    {"square welded 2 bars t 10", 40, 40, 2, 0, 0, 10, kDetailWeldedCages},
    {"welded with side bars", 40, 60, 4, 0, 2, 8, kDetailWeldedCages},
    {"welded turned", 60, 40, 3, 0, 1, 8, kDetailWeldedCages},
    {"tied 2 bars", 40, 40, 2, 0, 0, 8, kDetailTiedBars},
    {"tied 4 bars, 3 side bars", 50, 80, 4, 0, 3, 8, kDetailTiedBars},
    {"tied diamond of 5", 40, 60, 3, 2, 1, 8, kDetailTiedBars},
    {"tied hexagon of 7", 60, 80, 7, 0, 1, 10, kDetailTiedBars},
    {"tied V inner ties", 50, 80, 5, 0, 2, 8, kDetailTiedBars},
    {"tied trapezoid inner ties", 70, 90, 7, 0, 2, 8, kDetailTiedBars},
    {"tied turned 4 bars, 3 side bars", 80, 50, 4, 0, 3, 8, kDetailTiedBars},
    {"tied turned diamond", 60, 40, 5, 0, 1, 8, kDetailTiedBars},
    {"tied turned hexagon", 80, 60, 7, 0, 1, 8, kDetailTiedBars},
    {"tied turned trapezoid", 90, 70, 7, 0, 2, 8, kDetailTiedBars},
    {"tied, unequal covers", 40, 60, 4, 0, 2, 8, kDetailTiedBars, 2.5},
    {"welded turned, unequal covers", 60, 40, 4, 0, 2, 8, kDetailWeldedCages, 2.5},
};

TEST_F(DetailSheetTest, TiesBendRoundTheBarsAndCloseWithoutCrossingThem) {
  for (const ViewCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const ColumnState column = CaseColumn(c);
    for (int view : {1, 2}) {
      ColumnDetail detail;
      const ThickParts p = ReadThickParts(RecordView(column, c.option, view, &detail));
      const int faceRows = 2 * (c.n + c.na), sides = 2 * c.ns;
      ASSERT_EQ(p.bars.size(), static_cast<size_t>((faceRows + sides) * (view == 1 ? 2 : 1)));
      const double barRadius = p.bars[0].r, bd = 2 * barRadius, gap = 3;
      // View 1 draws each bar and then its starter bar, which the ties pass over.
      std::vector<Circle> bars;
      for (size_t i = 0; i < p.bars.size(); i += view == 1 ? 2 : 1) bars.push_back(p.bars[i]);
      // Bends about the bars' centres, at the bar's radius plus the gap.
      for (const ArcPiece& a : p.arcs) {
        double nearest = 1e9;
        for (const Circle& bar : bars) nearest = std::min(nearest, Distance(bar.x, bar.y, a.circle.x, a.circle.y));
        EXPECT_LE(nearest, 1.5) << a.circle.x << "," << a.circle.y;
        EXPECT_NEAR(a.circle.r, barRadius + gap, 1.0);
        // Every arc joins a straight part at both ends.
        EXPECT_TRUE(OnLine(p, a.xs, a.ys, 1.0)) << a.xs << "," << a.ys;
        EXPECT_TRUE(OnLine(p, a.xe, a.ye, 1.0)) << a.xe << "," << a.ye;
      }
      for (const Segment& s : p.lines) {
        const bool first = OnArcEnd(p, s.x1, s.y1, 1.0), second = OnArcEnd(p, s.x2, s.y2, 1.0);
        if (c.option == kDetailTiedBars) {
          // Both ends on arcs, or a tail of 1.5 drawn bar diameters leaving one.
          const double length = Distance(s.x1, s.y1, s.x2, s.y2);
          EXPECT_TRUE((first && second) || ((first || second) && std::fabs(length - 1.5 * bd) <= 2.0))
              << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
        }
        // No tie line runs into a bar circle.
        for (const Circle& bar : bars)
          EXPECT_GE(SegmentDistance(s, bar.x, bar.y), bar.r - 1.0)
              << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2 << " bar " << bar.x << "," << bar.y;
      }
      if (c.option == kDetailTiedBars) {
        // Each tie kind of the level is there: a closed tie has three corner bends and two
        // half turns at its hook, a link two half turns, a diamond or inner tie its bends.
        size_t arcs = 5 + 2 * detail.linksPerLevel;
        if (detail.closedTiesPerLevel > 1) arcs += 5;
        if (detail.diamondTiesPerLevel > 0) arcs += c.n + c.na == 5 ? 5 : 7;
        if (detail.innerTiesPerLevel > 0) arcs += c.n + c.na == 5 ? 6 : 8;
        EXPECT_EQ(p.arcs.size(), arcs);
      } else if (c.tie < 10) {
        EXPECT_EQ(p.arcs.size(), static_cast<size_t>(2 * (c.n + c.na)));  // a hook at each end
      } else {
        EXPECT_TRUE(p.arcs.empty());
      }
    }
  }
}

// View 1 draws each bar and then its starter bar. A starter stands beside its bar inside
// the tie, and no straight part, bend or hook of any tie is drawn across it: for every tied
// case and the sheet's tied columns, each tie piece keeps at least the starter's radius
// from its centre (point to segment, point to arc), less the unit of a truncated box.
TEST_F(DetailSheetTest, StarterBarsStandClearOfEveryTiePiece) {
  std::vector<std::pair<std::string, ColumnState>> columns;
  for (const ViewCase& c : kCases)
    if (c.option == kDetailTiedBars) columns.emplace_back(c.name, CaseColumn(c));
  columns.emplace_back("tied turned V inner ties",
                       CaseColumn({"", 80, 50, 5, 0, 2, 8, kDetailTiedBars}));
  for (const DetailingFixture& fixture : {TiedFiveFaceFixture(), TiedFourThreeFixture()})
    columns.emplace_back(fixture.name, fixture.column);
  for (const auto& [name, column] : columns) {
    SCOPED_TRACE(name);
    const ThickParts p = ReadThickParts(RecordView(column, kDetailTiedBars, 1));
    ASSERT_FALSE(p.bars.empty());
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (size_t i = 0; i < p.bars.size(); i += 2) {
      left = std::min(left, p.bars[i].x), right = std::max(right, p.bars[i].x);
      top = std::min(top, p.bars[i].y), bottom = std::max(bottom, p.bars[i].y);
    }
    for (size_t i = 1; i < p.bars.size(); i += 2) {
      const Circle& starter = p.bars[i];
      const Circle& own = p.bars[i - 1];
      const double bd = 2 * starter.r;
      SCOPED_TRACE(::testing::Message() << "starter at " << starter.x << "," << starter.y);
      for (const Segment& s : p.lines)
        EXPECT_GE(SegmentDistance(s, starter.x, starter.y), starter.r - 1.0)
            << "line " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
      for (const ArcPiece& a : p.arcs)
        EXPECT_GE(ArcDistance(a, starter.x, starter.y), starter.r - 1.0)
            << "arc about " << a.circle.x << "," << a.circle.y;
      // Beside its bar, within the corner bars' centres, overlapping no other bar or starter.
      const double fromOwn = Distance(own.x, own.y, starter.x, starter.y);
      EXPECT_GE(fromOwn, bd - 1.5);
      EXPECT_LE(fromOwn, 2.5 * bd + 1.5);
      EXPECT_TRUE(starter.x >= left - 1.5 && starter.x <= right + 1.5 && starter.y >= top - 1.5 &&
                  starter.y <= bottom + 1.5);
      for (size_t j = 0; j < p.bars.size(); ++j) {
        if (j == i || j == i - 1) continue;
        EXPECT_GE(Distance(p.bars[j].x, p.bars[j].y, starter.x, starter.y), bd - 1.5)
            << "circle " << p.bars[j].x << "," << p.bars[j].y;
      }
    }
  }
}

TEST_F(DetailSheetTest, ViewCaptionsAndSpacingTextsFollowThePartCount) {
  ColumnDetail c = {};
  const float spacings[] = {200, 250, 300, 350, 400};
  std::copy(spacings, spacings + 5, c.tieSpacing);
  struct Row {
    int parts, view;
    const char* caption;
    const char* spacing;
  } rows[] = {
      {1, 1, "1 - 1", "шаг 200"},
      {2, 2, "2 - 2", "шаг 250"},
      {3, 1, "1 - 1    2 - 2", "шаг 200, 250"},
      {3, 2, "3 - 3", "шаг 300"},
      {4, 2, "3 - 3    4 - 4", "шаг 300, 350"},
      {5, 2, "3 - 3   4 - 4   5 - 5", "шаг 300,350,400"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SectionViewCaption(row.parts, row.view), row.caption);
    EXPECT_EQ(Utf8(SectionSpacingText(c, row.parts, row.view, false)), row.spacing);
  }
  EXPECT_EQ(Utf8(SectionSpacingText(c, 2, 1, true)), "шаг 200 мм");  // a turned view's note
}

TEST_F(DetailSheetTest, TurnedViewStandsUprightAndMeasuresItsCovers) {
  // b = 600, h = 400, a = 40, a' = 25: drawn 400 wide and 600 high; the chain under the
  // view measures a, the one beside it the smaller cover, each to the bars' centres (bars of
  // 20: 50 and 35).
  ViewCase c = {"turned", 60, 40, 3, 0, 0, 8, kDetailTiedBars, 2.5};
  const std::vector<std::string> calls = RecordView(CaseColumn(c), c.option, 1);
  int outline = 0;
  for (const std::string& call : calls) {
    // The outline: 400 units wide about x = 1000, 600 units high about 200 + 450.
    if (call == "line 800 350 1200 350" || call == "line 800 950 1200 950" ||
        call == "line 800 350 800 950" || call == "line 1200 350 1200 950")
      ++outline;
  }
  EXPECT_EQ(outline, 4);
  auto has = [&](const std::string& text) {
    for (const std::string& call : calls)
      if (call.find("\"" + text + "\"") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("50"));
  EXPECT_TRUE(has("35"));
  EXPECT_TRUE(has("400"));
  EXPECT_TRUE(has("600"));
}

TEST_F(DetailSheetTest, ViewsWrittenToTheDrawingFileCloseCleanly) {
  const std::string dir = TestFilesDir();
  int index = 0;
  for (const ViewCase& c : kCases) {
    const ColumnState column = CaseColumn(c);
    ColumnDetailing d = ComputeDetailing(column, c.option);
    std::string path = dir + "rect_view_" + std::to_string(index++) + ".dxf";
    ASSERT_TRUE(BeginSheetExport(path.c_str(), kSheetPaperA3));
    SheetPass pass = DevicePass(kSheetPaperA3, CanvasKind::kDrawingFile);
    for (int view : {1, 2})
      DrawRectSection(nullptr, pass, 1000 + 1500 * (view - 1), kViewY, kViewH, kViewScale,
                      kViewScale, d.detail, column, c.option, view);
    ASSERT_TRUE(CloseDxf()) << path;
    EXPECT_NE(ReadFile(path).find("\r\nEOF\r\n"), std::string::npos) << path;
  }
}

}  // namespace

namespace {

TEST_F(DetailSheetTest, TiesTakeTheGapOfTheirPassAndNeedFiveFaceBarsForADiamond) {
  ColumnState column = DetailingColumn(40, 60, 4, 20);
  SetSideBars(&column, 1, 20);
  ColumnDetailing d = ComputeDetailing(column, kDetailTiedBars);
  ASSERT_TRUE(d.detail.valid);
  ASSERT_EQ(d.detail.diamondTiesPerLevel, 0);
  // A diamond or an inner tie asked of a face row of four bars draws nothing: the closed
  // tie's three corners and its hook alone.
  d.detail.diamondTiesPerLevel = 1;
  d.detail.innerTiesPerLevel = 2;
  for (CanvasKind kind : {CanvasKind::kScreen, CanvasKind::kPrinter}) {
    SheetPass pass = DevicePass(kSheetPaperA3, kind);
    RecordingCanvas canvas(kind);
    const RectViewFrame f = MakeRectViewFrame(pass, 1000, 200, 900, 1000, d.detail, 2);
    EXPECT_EQ(f.g, kind == CanvasKind::kScreen ? 1 : 3);
    DrawRectTies(&canvas, pass, f, d.detail);
    int arcs = 0;
    for (const std::string& call : canvas.Calls()) {
      if (call.rfind("arc ", 0) != 0) continue;
      ++arcs;
      std::istringstream in(call.substr(4));
      int l, t, r, b;
      in >> l >> t >> r >> b;
      // 400 mm wide at 1:10: the drawn bar 25 units, its node 12.5 plus the gap.
      EXPECT_NEAR((r - l) / 2.0, 12.5 + f.g, 1.0);
    }
    EXPECT_EQ(arcs, 5);
  }
}

}  // namespace
