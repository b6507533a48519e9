// The elevation (scale, layout, dimension labels and their fit, level marks) and whole
// detailing sheets of four columns on A3 and both A4 sheets: the device calls against
// reviewed copies in testdata/, and the drawing files, which the independent reader checks
// afterwards. Worked by hand from the elevation's layout rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "detailing/cage_sheet.h"
#include "detailing/detail_sheet.h"
#include "detailing/elevation.h"
#include "detailing/section_view_rect.h"
#include "detailing/sheet_test_support.h"
#include "output/recording_canvas.h"

namespace {

TEST_F(DetailSheetTest, ElevationScaleLayoutAndLabels) {
  // A bar of 3500 mm at 10 units per mm: 1:20 gives 1750 < 0.8 x 2320 and 400 x 10 / 20 =
  // 200 < 925 / 2.
  EXPECT_EQ(ChooseElevationScale(3500, 400, 10, 2320, 925), 20);
  EXPECT_EQ(ChooseElevationScale(3500, 400, 10, 2320 / 3, 925), 75);
  EXPECT_EQ(ChooseElevationScale(1e7, 400, 10, 100, 925), 500);  // none fits: 1:500

  SheetPass pass = DevicePass(kSheetPaperA4);
  ColumnDetailing r = ComputeDetailing(DetailingColumn(40, 40, 3, 20), kDetailTiedBars);
  ElevationLayout e = LayOutElevation(pass, 200, 2320, 925, r.detail);
  EXPECT_EQ(e.denominator, 20);
  EXPECT_DOUBLE_EQ(e.sf, 500);
  EXPECT_EQ(e.xc, 200 + 462);
  EXPECT_EQ(e.yBarTop, 135);            // (2320 - 1750) / 2 - 150
  EXPECT_EQ(e.yBottom, 135 + 1750);
  EXPECT_EQ(e.yConcreteTop, 1885 - 1500);
  EXPECT_EQ(e.inset, 20);               // 200 units = 20 mm wide: 2 mm

  // A label of 12.5 reads 12, 12.51 reads 13; 3 characters at 45 need 72 units in the file.
  RecordingCanvas fit(CanvasKind::kPrinter);
  fit.SetFont(pass.captionFont);
  fit.Take();
  DrawDimVertical(&fit, pass, 0, 0, 0, 1000, 1.0, 12.5, 100, kDimLabelBefore);
  EXPECT_EQ(fit.Calls()[0], "text -11 1056 \"12\"");  // TH / 4 left, 0.7 w below
  EXPECT_EQ(DrawDimVertical(nullptr, pass, 0, 0, 0, 0, 0.71, 125, 100, kDimLabelInside), 1);
  RecordingCanvas nothing(CanvasKind::kPrinter);
  EXPECT_EQ(DrawDimVertical(&nothing, pass, 0, 0, 0, 0, 0.1, 12.51, 100, kDimLabelInside), 1);
  EXPECT_TRUE(nothing.Calls().empty());
  // A segment exactly as long as its label fits: "13" is 3 characters x 27 = 81 units.
  RecordingCanvas exact(CanvasKind::kPrinter);
  exact.SetFont(pass.captionFont);
  exact.Take();
  EXPECT_EQ(DrawDimVertical(&exact, pass, 0, 0, 0, 0, 0.81, 12.51, 100, kDimLabelInside), 0);
  EXPECT_EQ(exact.Calls()[0], "text -11 -40 \"13\"");

  EXPECT_EQ(FormatLevel(0.00005), "0.000");
  EXPECT_EQ(FormatLevel(3.45), "+ 3.450");
  EXPECT_EQ(FormatLevel(-1.2), "- 1.200");
}

TEST_F(DetailSheetTest, DimensionPlacementsCutAndLevelMarks) {
  // Scale 10, text height 45; a label of 2 characters is 3 x 27 = 81 units wide.
  SheetPass pass = DevicePass(kSheetPaperA4);
  struct Case {
    const char* what;
    std::function<int(Canvas*)> draw;
    std::vector<std::string> calls;
  } cases[] = {
      {"horizontal before the start",
       [&](Canvas* c) { return DrawDimHorizontal(c, pass, 0, 0, 100, 200, 1.0, 50, 100, kDimLabelBefore); },
       {"text 59 189 \"50\"", "line 19 200 215 200", "line 110 190 90 210"}},
      {"horizontal beyond the end",
       [&](Canvas* c) { return DrawDimHorizontal(c, pass, 0, 0, 100, 200, 1.0, 50, 100, kDimLabelBeyond); },
       {"text 244 189 \"50\"", "line 85 200 281 200", "line 110 190 90 210"}},
      {"horizontal text before",
       [&](Canvas* c) { return DrawDimHorizontalText(c, pass, 0, 0, 100, 200, 1.0, "ab", 100, kDimLabelBefore); },
       {"text 51 189 \"ab\"", "line 19 200 215 200", "line 110 190 90 210"}},
      {"horizontal text beyond",
       [&](Canvas* c) { return DrawDimHorizontalText(c, pass, 0, 0, 100, 200, 1.0, "ab", 100, kDimLabelBeyond); },
       {"text 252 189 \"ab\"", "line 85 200 281 200", "line 110 190 90 210"}},
      {"vertical beyond the end",
       [&](Canvas* c) { return DrawDimVertical(c, pass, 0, 0, 100, 1000, 1.0, 50, 100, kDimLabelBeyond); },
       {"text 89 839 \"50\"", "line 100 1015 100 819", "line 110 1010 90 990"}},
      {"tick only",
       [&](Canvas* c) { return DrawDimHorizontal(c, pass, 0, 0, 100, 200, 0, 0, 100, kDimTickOnly); },
       {"line 110 190 90 210"}},
      {"level +3.45",
       [&](Canvas* c) { DrawLevelMark(c, pass, 1000, 500, 3.45); return 0; },
       {"text 770 439 \"+ 3.450\"", "line 900 500 609 500", "line 609 470 639 500",
        "line 639 500 669 470", "line 639 500 639 450", "line 639 450 900 450"}},
      {"cut mark 2",
       [&](Canvas* c) { DrawCutMark(c, pass, 0, 0, -100, 100, 500, 2); return 0; },
       {"text -148 445 \"2\"", "line -160 500 -100 500", "line -130 500 -130 420",
        "line -133 460 -130 500", "line -130 500 -127 460", "text 148 445 \"2\"",
        "line 160 500 100 500", "line 130 500 130 420", "line 133 460 130 500",
        "line 130 500 127 460"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(CanvasKind::kPrinter);
    canvas.SetFont(pass.captionFont);
    canvas.Take();
    EXPECT_EQ(c.draw(&canvas), 0) << c.what;
    EXPECT_EQ(canvas.Calls(), c.calls) << c.what;
  }
}

// Every call of a sheet's content as UTF-8 lines.
std::string Recorded(const DetailingFixture& f, int paper, int variant) {
  SheetPass pass = DevicePass(paper);
  RecordingCanvas canvas(CanvasKind::kPrinter);
  DetailSheetContent content = {&f.column, f.option, variant, 0.0, "0123-KJ"};
  ComposeDetailSheet(&canvas, pass, content, ComputeDetailing(f.column, f.option));
  std::string text;
  for (const std::string& call : canvas.Calls()) text += Utf8(call) + "\n";
  return text;
}

TEST_F(DetailSheetTest, SheetsMatchTheReviewedCopies) {
  struct Sheet {
    const char* name;
    int paper, variant;
  } sheets[] = {{"a3", kSheetPaperA3, 1}, {"a4_1", kSheetPaperA4, 1}, {"a4_2", kSheetPaperA4, 2}};
  const std::string folder = std::string(PELMO_SOURCE_DIR) + "/detailing/testdata/";
  for (const DetailingFixture& f : Fixtures()) {
    for (const Sheet& s : sheets) {
      std::string name = std::string(f.name) + "_" + s.name + ".txt";
      std::string text = Recorded(f, s.paper, s.variant);
      if (std::getenv("PELMO_WRITE_GOLDEN")) std::ofstream(folder + name, std::ios::binary) << text;
      EXPECT_EQ(text, ReadFile(folder + name)) << name;
    }
  }
}

TEST_F(DetailSheetTest, ExportedSheetsCarryTheContentInCodePage1251) {
  for (const DetailingFixture& f : Fixtures()) {
    for (int paper : {kSheetPaperA3, kSheetPaperA4}) {
      for (int variant : {1, 2}) {
        if (paper == kSheetPaperA3 && variant == 2) continue;
        std::string path = TestFilesDir() + f.name + (paper == kSheetPaperA3 ? "_a3" : "_a4_") +
                           (paper == kSheetPaperA3 ? "" : std::to_string(variant)) + ".dxf";
        ASSERT_TRUE(BeginSheetExport(path.c_str(), paper));
        SheetView view = {{paper, paper == kSheetPaperA3}, false, 0};
        SheetTarget target = {};
        target.kind = CanvasKind::kDrawingFile;
        target.acadHeight = 2.5;
        SheetPass pass;
        ASSERT_EQ(PrepareSheetPass(view, target, FontSpec{}, &pass), kSheetPassReady);
        DetailSheetContent content = {&f.column, f.option, variant, 0.0, nullptr};
        ASSERT_TRUE(RenderSheet(nullptr, pass, Shtamp3, Shtamp4, &content));
        std::string file = ReadFile(path);
        bool tables = paper == kSheetPaperA3 || variant == 2;
        EXPECT_EQ(file.find("\r\n\xCA\xC6 1") != std::string::npos, tables) << path;  // "КЖ 1"
        EXPECT_EQ(file.find("\r\n\xCA\xEC" "1\r\n") != std::string::npos, tables) << path;  // "Км1"
        EXPECT_NE(file.find("\r\nEOF\r\n"), std::string::npos) << path;
      }
    }
  }
}

}  // namespace

namespace {

std::vector<std::string> TextsOf(const std::vector<std::string>& calls) {
  std::vector<std::string> texts;
  for (const std::string& call : calls) {
    std::size_t open = call.find('"');
    if (call.rfind("text ", 0) == 0 && open != std::string::npos)
      texts.push_back(Utf8(call.substr(open + 1, call.size() - open - 2)));
  }
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every chain closes on its overall dimension with each piece labelled. A column of 3600 mm
// with ties of 8 mm every 300 (worked by hand): the end distance 20, eleven spacings of 300
// (the twelfth tie at 3320) and 280 to the top make 3600. Its welded cage: bars of
// 3600 + a lap of 500 = 4100 are 20 + 3300 + 780. A face of 400 - 2 x 40 - 25 = 295 between
// the outer centres of five bars of 25 and 20: spacings of 73.75 drawn 75, 75, 70 and 75.
// A cover chain on the spacing chain's line reaches the corner bars' centres.
TEST_F(DetailSheetTest, DimensionChainsCloseOnTheirOverallDimensions) {
  ColumnState column = DetailingColumn(40, 40, 3, 20);
  column.Height = column.PartLengths[0] = 3.6;
  SetTies(&column, 0, 8, 30);
  SheetPass pass = DevicePass(kSheetPaperA4);

  ColumnDetailing tied = ComputeDetailing(column, kDetailTiedBars);
  ASSERT_EQ(tied.detail.valid, 1);
  RecordingCanvas elevation(CanvasKind::kPrinter);
  DrawElevation(&elevation, pass, 200, 50, 2320, 925, tied.detail, column, kDetailTiedBars, 0.0);
  const std::vector<std::string> up = TextsOf(elevation.Calls());
  for (const char* piece : {"20", "300x11=3300", "280", "3600"}) EXPECT_TRUE(Has(up, piece)) << piece;

  CageSheetData cage = ComputeDetailing(column, kDetailWeldedCages).cage;
  EXPECT_FLOAT_EQ(cage.barLength, 4100);
  EXPECT_DOUBLE_EQ(CageChainTop(cage), 780);
  RecordingCanvas sheet(CanvasKind::kPrinter);
  DrawRectCageSheet(&sheet, pass, {200, 50, 2050, 2920 - 550}, column);
  const std::vector<std::string> cageTexts = TextsOf(sheet.Calls());
  for (const char* piece : {"20", "300x11=3300", "780", "4100"}) EXPECT_TRUE(Has(cageTexts, piece)) << piece;

  DetailingFixture five = TiedFiveFaceFixture();
  ColumnDetailing d = ComputeDetailing(five.column, five.option);
  RecordingCanvas view(CanvasKind::kPrinter);
  DrawRectSection(&view, DevicePass(kSheetPaperA3), 1000, 200, 900, 1000, 1000, d.detail,
                  five.column, five.option, 2);  // the spacing chains
  std::vector<std::string> across = TextsOf(view.Calls());
  EXPECT_EQ(std::count(across.begin(), across.end(), "75"), 3);
  EXPECT_TRUE(Has(across, "70"));

  // One part: the covers and the spacings share a line on A3. Bars of 20 at a clear cover of
  // 40 in 400: 40 + 10 to the corner bars' centres, two spacings of 150, 50 again.
  ColumnState one = DetailingColumn(40, 40, 3, 20);
  ColumnDetailing q = ComputeDetailing(one, kDetailTiedBars);
  RecordingCanvas first(CanvasKind::kPrinter);
  DrawRectSection(&first, DevicePass(kSheetPaperA3), 1000, 200, 900, 1000, 1000, q.detail, one,
                  kDetailTiedBars, 1);
  std::vector<std::string> line = TextsOf(first.Calls());
  EXPECT_EQ(std::count(line.begin(), line.end(), "50"), 4);  // two across, two up
  EXPECT_EQ(std::count(line.begin(), line.end(), "150"), 2);
  EXPECT_FALSE(Has(line, "40"));
}

}  // namespace

namespace {

// A text's box on the recording canvas, whose characters are 3/5 of the font's height wide:
// on the baseline, placed by the alignment, upright or turned a quarter (escapement 900).
struct TextBox {
  std::string text;
  double left, top, right, bottom;
};

std::vector<TextBox> TextBoxes(const std::vector<std::string>& calls) {
  std::vector<TextBox> boxes;
  int height = 16, escapement = 0, align = 0;
  for (const std::string& call : calls) {
    std::istringstream in(call);
    std::string kind;
    in >> kind;
    if (kind == "font") {
      int weight;
      in >> height >> weight >> escapement;
      height = std::abs(height);
    } else if (kind == "align") {
      in >> align;
    } else if (kind == "text") {
      double x, y;
      in >> x >> y;
      const std::size_t open = call.find('"');
      const std::string text = call.substr(open + 1, call.size() - open - 2);
      const double w = 0.6 * height * static_cast<double>(text.size()), h = height;
      const int horizontal = align & 6;
      const double from = horizontal == 6 ? -w / 2 : horizontal == 2 ? -w : 0;
      if (escapement == 900) boxes.push_back({Utf8(text), x - h, y - from - w, x, y - from});
      else boxes.push_back({Utf8(text), x + from, y - h, x + from + w, y});
    }
  }
  return boxes;
}

bool SegmentCrossesBox(double x1, double y1, double x2, double y2, const TextBox& b) {
  // Clipped against the box (Liang-Barsky): some part of the segment lies strictly inside.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[] = {-dx, dx, -dy, dy}, q[] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    }
  }
  return t0 < t1;
}

// The note on part 1's boundary stands clear of the cut marks and the level marks beside the
// elevation: a tied 4 + 3 column on A4 sheet 1 (cut mark 1 at the boundary's height) and a
// one-part column of bars of 36 on A3 (its boundary the column's top, at the level mark).
// No other text's box meets the note's and no line runs through it.
TEST_F(DetailSheetTest, PartBoundaryNoteStandsClearOfTheMarks) {
  DetailingFixture single = {"one part, bars of 36", DetailingColumn(40, 40, 3, 36), kDetailTiedBars};
  const struct {
    DetailingFixture fixture;
    int paper;
  } sheets[] = {{TiedFourThreeFixture(), kSheetPaperA4}, {TiedFourThreeFixture(), kSheetPaperA3},
                {single, kSheetPaperA3}, {single, kSheetPaperA4}, {TiedFiveFaceFixture(), kSheetPaperA4}};
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(std::string(sheet.fixture.name) + (sheet.paper == kSheetPaperA3 ? " A3" : " A4"));
    SheetPass pass = DevicePass(sheet.paper);
    RecordingCanvas canvas(CanvasKind::kPrinter);
    DetailSheetContent content = {&sheet.fixture.column, sheet.fixture.option, 1, 0.0, "0123-KJ"};
    ComposeDetailSheet(&canvas, pass, content, ComputeDetailing(sheet.fixture.column, sheet.fixture.option));
    const std::vector<TextBox> boxes = TextBoxes(canvas.Calls());
    std::vector<TextBox> note;
    for (const TextBox& b : boxes)
      if (b.text == "Граница" || b.text == "участка 1") note.push_back(b);
    ASSERT_EQ(note.size(), 2u);
    const TextBox whole = {"", std::min(note[0].left, note[1].left), note[0].top,
                           std::max(note[0].right, note[1].right), note[1].bottom};
    for (const TextBox& b : boxes) {
      if (b.text == "Граница" || b.text == "участка 1") continue;
      EXPECT_FALSE(b.left < whole.right && whole.left < b.right && b.top < whole.bottom &&
                   whole.top < b.bottom)
          << "\"" << b.text << "\" at " << b.left << "," << b.top;
    }
    for (const std::string& call : canvas.Calls()) {
      if (call.rfind("line ", 0) != 0) continue;
      std::istringstream in(call.substr(5));
      double x1, y1, x2, y2;
      in >> x1 >> y1 >> x2 >> y2;
      EXPECT_FALSE(SegmentCrossesBox(x1, y1, x2, y2, whole)) << call;
    }
  }
}

}  // namespace
