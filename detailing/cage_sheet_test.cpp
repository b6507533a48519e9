// The cage sheets: the cage's normalised heights worked by hand, the leader note's two
// directions, the bars, dots and callouts of rectangular cages of two, odd and even bar
// counts, the axes of round cages of 8 and 9 bars, the rings counted over every part in the
// cage's bar schedule, and the drawing files of whole cage sheets, which the independent
// reader checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "detailing/cage_sheet.h"
#include "detailing/sheet_test_support.h"
#include "output/recording_canvas.h"

namespace {

int Count(const std::vector<std::string>& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

bool HasText(const std::vector<std::string>& calls, const std::string& utf8) {
  for (const std::string& c : calls)
    if (c.rfind("text ", 0) == 0 && Utf8(c).find("\"" + utf8 + "\"") != std::string::npos) return true;
  return false;
}

ColumnState Cage(int n, int na, int parts) {
  ColumnState column = DetailingColumn(40, 60, n, 20);
  if (na > 0) SetAddBars(&column, na, 16);
  const double lengths[] = {1.2, 1.2, 0.6};
  SetParts(&column, parts, lengths);
  for (int part = 0; part < parts; ++part) SetTies(&column, part, 8, 20 + 5 * part);
  return column;
}

ColumnState RoundCage(int n) {
  ColumnState column = DetailingColumn(50, 0, n, 20);
  column.Section.type = 4;
  for (BarSet& bars : column.PartBars) bars.nTop = 0, bars.dTop = 0;
  SetTies(&column, 0, 8, 20);
  return column;
}

const CanvasRect kArea = {200, 50, 2050, 2920 - 550};

std::vector<std::string> Recorded(const ColumnState& column) {
  SheetPass pass = DevicePass(kSheetPaperA4);
  RecordingCanvas canvas(CanvasKind::kPrinter);
  if (column.Section.type == 4) DrawRoundCageSheet(&canvas, pass, kArea, column);
  else DrawRectCageSheet(&canvas, pass, kArea, column);
  return canvas.Take();
}

TEST_F(DetailSheetTest, CageHeightsAreNormalisedToSixHundredUnits) {
  CageSheetData g = {};
  g.endDistance = 25;
  g.spacedLength[0] = 1175;
  g.spacedLength[1] = 1800;
  // K = 600 / (25 + 1175 + 1800) = 0.2 units per mm.
  CageElevation e = LayOutCage(g);
  EXPECT_DOUBLE_EQ(e.K, 0.2);
  EXPECT_DOUBLE_EQ(e.u1, 695);
  EXPECT_DOUBLE_EQ(e.boundary[0], 460);
  EXPECT_DOUBLE_EQ(e.boundary[1], 100);  // the top always falls at 100
  // Spaced lengths below 0 count as 0; the end distance keeps K finite.
  g.spacedLength[1] = -500;
  e = LayOutCage(g);
  EXPECT_DOUBLE_EQ(e.K, 0.5);
  EXPECT_TRUE(std::isfinite(e.boundary[4]));
}

TEST_F(DetailSheetTest, LeaderNoteRisesToEitherSideOrNotAtAll) {
  SheetPass pass = DevicePass(kSheetPaperA4);
  for (int direction : {2, 3, -1}) {
    RecordingCanvas canvas(CanvasKind::kPrinter);
    DrawLeaderNote(&canvas, pass, 500, 500, 100, 45, direction);
    EXPECT_TRUE(canvas.Calls().empty()) << direction;
  }
  RecordingCanvas right(CanvasKind::kPrinter), left(CanvasKind::kPrinter);
  DrawLeaderNote(&right, pass, 500, 500, 100, 45, 0);
  DrawLeaderNote(&left, pass, 500, 500, 100, 45, 1);
  EXPECT_EQ(right.Calls()[0], "line 500 500 550 400");
  EXPECT_EQ(left.Calls()[0], "line 500 500 450 400");
  EXPECT_EQ(right.Calls().back(), "line 500 500 508 469");  // 0.18 h across, 0.7 h up
  EXPECT_EQ(left.Calls().back(), "line 500 500 492 469");
}

TEST_F(DetailSheetTest, RectangularCagesShowEveryBarAndTheirSpacings) {
  struct Row {
    int n, na;
    bool middleChain;  // a dimension between the outer bars
  } rows[] = {{2, 0, false}, {3, 0, true}, {4, 0, true}, {3, 2, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n * 10 + row.na);
    const std::vector<std::string> calls = Recorded(Cage(row.n, row.na, 3));
    ASSERT_FALSE(calls.empty());
    const int bars = row.n + row.na;
    EXPECT_EQ(Count(calls, "ellipse"), bars);  // the section's dots
    // The clear face 400 - 80 - 20 = 300 over the spaces: 300 and 150 are multiples of 5.
    EXPECT_EQ(HasText(calls, "150x2=300"), row.n == 3 && row.na == 0);
    EXPECT_EQ(HasText(calls, "100x3=300"), row.n == 4);
    // 300 / 4 = 75 is a multiple of 5 too: the single label; the overall transverse length.
    EXPECT_EQ(HasText(calls, "75x4=300"), row.n + row.na == 5);
    EXPECT_TRUE(HasText(calls, "340"));
    EXPECT_EQ(HasText(calls, "300x1=300"), false);
    (void)row.middleChain;
    EXPECT_TRUE(HasText(calls, "Спецификация каркаса"));
  }
}

TEST_F(DetailSheetTest, RoundCagesDrawOneOrTwoAxesAndCountEveryRing) {
  for (int n : {8, 9}) {
    SCOPED_TRACE(n);
    const ColumnState column = RoundCage(n);
    const std::vector<std::string> calls = Recorded(column);
    int axes = 0;
    bool dashed = false;
    for (const std::string& c : calls) {
      if (c.rfind("pen ", 0) == 0) dashed = c.rfind("pen dash", 0) == 0;
      else if (dashed && c.rfind("line ", 0) == 0) ++axes;
    }
    EXPECT_EQ(axes, n > 8 ? 4 : 3);
    EXPECT_EQ(Count(calls, "ellipse"), n);
    ColumnDetailing d = ComputeDetailing(column, kDetailWeldedCages);
    int rings = 0;
    for (int k = 0; k < kColumnMaxParts; ++k) rings += d.detail.tieCount[k];
    EXPECT_TRUE(HasText(calls, std::to_string(rings))) << rings;
    EXPECT_TRUE(HasText(calls, "1 - 1"));
  }
}

// The round cage's ring row and radius are those of the ring on its own circle (outside the
// bars of 20 at a clear cover of 40 in a circle of 500): a ring of 10 mm is 430 across,
// 430 pi = 1350.9 -> 1355, radius 215; a closed tie of 8 mm takes the tie's length. Worked
// by hand.
TEST_F(DetailSheetTest, RoundCageRowAndRadiusAreTheRingsOwn) {
  struct Case {
    double tie;
    const char* row;
    const char* radius;
  } cases[] = {
      {10, "10 А-I ГОСТ 5781-82* L=1355", "R215"},
      // 428 pi = 1344.6 -> 1345; 1345 + 2 x 1345 / 8 = 336.25 + 2 hooks of 75 -> 1835.
      {8, "8 А-I ГОСТ 5781-82* L=1835", "R215"},
  };
  for (const Case& k : cases) {
    ColumnState column = RoundCage(8);
    SetTies(&column, 0, k.tie, 20);
    const std::vector<std::string> calls = Recorded(column);
    EXPECT_TRUE(HasText(calls, k.row)) << k.row;
    EXPECT_TRUE(HasText(calls, k.radius)) << k.radius;
  }
}

TEST_F(DetailSheetTest, CageSheetsGoToTheDrawingFile) {
  const std::pair<const char*, ColumnState> cages[] = {
      {"cage_rect_2", Cage(2, 0, 1)}, {"cage_rect_3", Cage(3, 0, 3)}, {"cage_rect_4", Cage(4, 0, 2)},
      {"cage_rect_3_2", Cage(3, 2, 3)}, {"cage_round_8", RoundCage(8)}, {"cage_round_9", RoundCage(9)}};
  for (const auto& cage : cages) {
    std::string path = TestFilesDir() + cage.first + ".dxf";
    ASSERT_TRUE(BeginSheetExport(path.c_str(), kSheetPaperA4));
    SheetView view = {{kSheetPaperA4, false}, true, 0};
    SheetTarget target = {};
    target.kind = CanvasKind::kDrawingFile;
    target.acadHeight = 2.5;
    SheetPass pass;
    ASSERT_EQ(PrepareSheetPass(view, target, FontSpec{}, &pass), kSheetPassReady);
    DetailSheetContent content = {&cage.second, kDetailWeldedCages, 1, 0.0, nullptr};
    ASSERT_TRUE(RenderSheet(nullptr, pass, Shtamp3, Shtamp4, &content));
    const std::string file = ReadFile(path);
    EXPECT_NE(file.find("\r\nEOF\r\n"), std::string::npos) << path;
    EXPECT_NE(file.find("CIRCLE"), std::string::npos) << path;  // the section's dots
  }
}

}  // namespace
