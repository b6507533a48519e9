/*
 * Draws into real DXF files and compares what is read back, line by line, with the expected group
 * codes and values. The layer, thickness, line type, text style, page and y origin are shared
 * state that outlasts a drawing, so the fixture resets them before each test. Entities opens a
 * file, runs the drawing callback, closes the file and cuts off header and trailer, which leaves
 * just the entity lines. Other tests cover the style keys of the configuration, the dialog's
 * numbers, failed writes and the kept folder.
 */
#include "output/dxf_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/profile.h"
#include "output/dxf_test_state.h"
#include "output/output_messages_native.h"
#include "output/output_test_env.h"
#include "output/plot.h"

namespace {

// The file as its lines, each of which must end with CR LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF at " << start;
    // Without this break the next start would be npos + 2, which wraps to 1, and the loop would
    // never end.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The header and tables of a file on the export origin (y 0 at device 2920): the page of
// 210 (A4) or 420 mm (A3) by 297 mm spans y -5 to 292; every layer the drawing can use is
// declared, and the dimension style the header names.
std::vector<std::string> Header(const char* pageWidth) {
  std::vector<std::string> h = {
      " 0", "SECTION", " 2", "HEADER", " 9", "$ACADVER", " 1", "AC1015",
      " 9", "$DWGCODEPAGE", " 3", "ANSI_1251", " 9", "$INSBASE", " 10",
      "0.0", " 20", "0.0", " 30", "0.0", " 9", "$EXTMIN", " 10", "0.000000", " 20", "-5.000000",
      " 30", "0.0", " 9", "$EXTMAX", " 10", pageWidth, " 20", "292.000000", " 30", "0.0",
      " 9", "$QTEXTMODE", " 70",
      "0", " 9", "$TEXTSIZE", " 40", "2.5", " 9", "$TEXTSTYLE", " 7", "PELMO", " 9", "$CLAYER",
      " 8", "0", " 9", "$CELTYPE", " 6", "Continuous", " 9", "$THICKNESS", " 40", "0.0", " 9",
      "$DIMSTYLE", " 2", "PELMO_D", " 0", "ENDSEC",
      " 0", "SECTION", " 2", "TABLES",
      " 0", "TABLE", " 2", "LTYPE", " 5", "5", " 100", "AcDbSymbolTable", " 70", "1",
      " 0", "LTYPE", " 5", "16", " 100", "AcDbSymbolTableRecord", " 100", "AcDbLinetypeTableRecord",
      " 2", "Continuous", " 70", "0", "3", "Solid line", " 72", "65", " 73", "0", " 40", "0.0",
      " 0", "LTYPE", " 5", "63", " 100", "AcDbSymbolTableRecord", " 100", "AcDbLinetypeTableRecord",
      " 2", "DASHED", " 70", "64", " 3", "dashed line", " 72", "65", " 73", "2", " 40", "3.0",
      " 49", "2.0", " 49", "-1.0",
      " 0", "LTYPE", " 5", "64", " 100", "AcDbSymbolTableRecord", " 100", "AcDbLinetypeTableRecord",
      " 2", "CENTER", " 70", "0", " 3", "Center", " 72", "65", " 73", "4", " 40", "8.0", " 49",
      "5.0", " 49", "-1.0", " 49", "1.0", " 49", "-1.0", " 0", "ENDTAB",
      " 0", "TABLE", " 2", "LAYER", " 5", "2", " 100", "AcDbSymbolTable", " 70", "13"};
  // The position in this list is the number given to SetDxfLayer: 3 writes CONCRETE, 10 TEXT and
  // 11 REBAR. The 13 entries must agree with the count of 13 that opens the LAYER table above.
  const char* const layers[][2] = {
      {"10", "0"},        {"21", "AXES"},   {"22", "LAYER_2"},    {"23", "CONCRETE"},
      {"24", "LAYER_4"},  {"25", "TABLES"}, {"26", "SHAPES"},     {"27", "SHAPE_DIMS"},
      {"28", "LAYER_8"},  {"29", "LAYER_9"}, {"2A", "TEXT"},      {"2B", "REBAR"},
      {"2C", "CALLOUTS"}};
  for (const auto& layer : layers) {
    h.insert(h.end(), {" 0", "LAYER", " 5", layer[0], " 100", "AcDbSymbolTableRecord", " 100",
                       "AcDbLayerTableRecord", " 2", layer[1], " 70", "0", " 62", "7", " 6",
                       "CONTINUOUS"});
  }
  // The last " 0" is the code in front of whatever follows, an entity's name or ENDSEC. Because
  // the header takes it, the entity lines of a test begin with a name and end with the next " 0".
  h.insert(h.end(), {
      " 0", "ENDTAB",
      " 0", "TABLE", " 2", "DIMSTYLE", " 5", "30", " 100", "AcDbSymbolTable", " 70", "1",
      " 0", "DIMSTYLE", " 105", "31", " 100", "AcDbSymbolTableRecord", " 100",
      "AcDbDimStyleTableRecord", " 2", "PELMO_D", " 70", "0", " 0", "ENDTAB",
      " 0", "TABLE", " 2", "STYLE", " 5", "3", " 100", "AcDbSymbolTable", " 70", "2",
      " 0", "STYLE", " 5", "11", " 100", "AcDbSymbolTableRecord", " 100", "AcDbTextStyleTableRecord",
      " 2", "PELMO", " 70", "0", " 40", "2.5", " 41", "0.7", " 50", "15.0", " 71", "0", " 42", "2.5",
      " 3", "Romans.shx ", " 0", "ENDTAB",
      " 0", "ENDSEC", " 0", "SECTION", " 2", "ENTITIES", " 0"});
  return h;
}

// Entities uses its length as the place where the entities begin. This holds for other paper and
// fonts too, since they change values but not the number of lines.
const std::vector<std::string> kHeader = Header("210.000000");

class DxfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("[GENERAL]\r\n");
    UseTestMessages({});
    // The result is dropped: errors still held from an earlier test or case would otherwise join
    // those that a later comparison expects.
    TakeShownOutputErrors();
    SetUpDxfExportState();
  }
  // Writes one drawing file (kept for the reader check) and returns its entity lines.
  template <class F> std::vector<std::string> Entities(const std::string& name, F draw) {
    std::string path = TestFilesDir() + name + ".dxf";
    EXPECT_TRUE(OpenDxfFile(path.c_str()));
    draw();
    EXPECT_TRUE(CloseDxf());
    std::vector<std::string> lines = Lines(ReadWholeFile(path));
    // The 3 is the trailer: ENDSEC, " 0" and EOF. An ASSERT cannot be used in a function that
    // returns a value, so the plain return below keeps a short file from taking the iterators out
    // of range.
    EXPECT_GE(lines.size(), kHeader.size() + 3);
    if (lines.size() < kHeader.size() + 3) return {};
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"ENDSEC", " 0", "EOF"}));
    return std::vector<std::string>(lines.begin() + kHeader.size(), lines.end() - 3);
  }
};

TEST_F(DxfTest, HeaderAndTables) {
  std::string path = TestFilesDir() + "header_a4.dxf";
  ASSERT_TRUE(OpenDxfFile(path.c_str()));
  ASSERT_TRUE(CloseDxf());
  std::vector<std::string> lines = Lines(ReadWholeFile(path));
  std::vector<std::string> expected = kHeader;
  expected.insert(expected.end(), {"ENDSEC", " 0", "EOF"});
  EXPECT_EQ(lines, expected);

  // An A3 sheet, and a font file with a "%" written as it is.
  SetDxfPaper(2);
  SetDxfFontFile("gost%d.shx");
  path = TestFilesDir() + "header_a3.dxf";
  ASSERT_TRUE(OpenDxfFile(path.c_str()));
  ASSERT_TRUE(CloseDxf());
  lines = Lines(ReadWholeFile(path));
  std::vector<std::string> a3 = Header("420.000000");
  ASSERT_GT(lines.size(), 36u);
  // The first 36 lines run through $EXTMAX, whose x is the page width. The font line further down
  // differs from the one Header expects, so the whole files could not be equal.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 36),
            std::vector<std::string>(a3.begin(), a3.begin() + 36));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "gost%d.shx "), lines.end());

  // A font name from the configuration with a line break stays one group value.
  SetDxfFontFile("a\r\n 0\nb.shx");
  path = TestFilesDir() + "header_font_break.dxf";
  ASSERT_TRUE(OpenDxfFile(path.c_str()));
  ASSERT_TRUE(CloseDxf());
  lines = Lines(ReadWholeFile(path));
  // Each CR and LF becomes one blank, which gives the three blanks before the 0 below. The
  // unchanged line count shows that no false " 0" group was made.
  ASSERT_EQ(lines.size(), kHeader.size() + 3);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "a   0 b.shx "), lines.end());
}

// A device unit is a tenth of a millimetre and y is turned over about the origin: x 1000 gives
// 100, y 500 gives (2920 - 500) / 10 = 242.
TEST_F(DxfTest, LinesOnTheExportOrigin) {
  auto lines = Entities("lines", [] {
    SetDxfLayer(3);
    SetDxfThickness(0.5f);
    PlotLine(nullptr, 1000, 500, 2000, 500);
    SetDxfLineType(2);
    PlotLine(nullptr, 700, 700, 700, 700);  // zero length: still written
    SetDxfLineType(3);
    PlotLine(nullptr, 0, 0, 10, 20);
  });
  // Line type 0 from the fixture writes CONTINUOUS, 2 writes CENTER, and 3 writes no " 6" pair at
  // all. Layer and thickness are set once and hold for all three lines.
  EXPECT_EQ(lines, (std::vector<std::string>{
      "LINE", " 100", "AcDbEntity", " 8", "CONCRETE", " 6", "CONTINUOUS", " 100", "AcDbLine",
      " 39", "0.500000", " 10", "100.000000", " 20", "242.000000", " 11", "200.000000", " 21",
      "242.000000", " 0",
      "LINE", " 100", "AcDbEntity", " 8", "CONCRETE", " 6", "CENTER", " 100", "AcDbLine",
      " 39", "0.500000", " 10", "70.000000", " 20", "222.000000", " 11", "70.000000", " 21",
      "222.000000", " 0",
      "LINE", " 100", "AcDbEntity", " 8", "CONCRETE", " 100", "AcDbLine",
      " 39", "0.500000", " 10", "0.000000", " 20", "292.000000", " 11", "1.000000", " 21",
      "290.000000", " 0"}));
}

TEST_F(DxfTest, PolylineRectangleEllipseArcCircle) {
  auto lines = Entities("shapes", [] {
    SetDxfLayer(11);
    SetDxfThickness(0.25f);
    PlotPolyline(nullptr, 0, 2920, 100, 2920);
    // The box of 101 by 60 comes out as a circle: centre x 50.5 gives 5.05, y 30 gives (2920 - 30)
    // / 10 = 289, and the radius is half the height, 3 mm.
    PlotEllipse(nullptr, 0, 0, 101, 60);
    // Arcs are written ending 0.1 degree short of the angle given: 90 becomes 89.9 and 360 becomes
    // 359.9, so a full turn stays an ARC with distinct ends. PlotCircle over the same turn writes
    // a CIRCLE without angles.
    PlotArc(nullptr, 100, 2820, 0, 90, 50);
    PlotArc(nullptr, 100, 2820, 0, 360, 50);
    PlotCircle(nullptr, 100, 2820, 0, 360, 25);
    PlotRect(nullptr, 0, 2920, 10, 2910);
  });
  std::vector<std::string> expected = {
      "POLYLINE", " 5", "102", " 100", "AcDbEntity", " 8", "REBAR", " 48", "50.0", " 100",
      "AcDb2DPolyline", " 66", "1", " 70", "0", " 40", "0.250000", " 41", "0.250000", " 0",
      "VERTEX", " 8", "REBAR", " 10", "0.000000", " 20", "0.000000", " 0",
      "VERTEX", " 8", "REBAR", " 10", "10.000000", " 20", "0.000000", " 0", "SEQEND", " 0",
      "CIRCLE", " 100", "AcDbEntity", " 8", "REBAR", " 48", "50.0", " 100", "AcDbCircle", " 39",
      "0.250000", " 10", "5.050000", " 20", "289.000000", " 40", "3.000000", " 0",
      "ARC", " 100", "AcDbEntity", " 8", "REBAR", " 48", "50.0", " 100", "AcDbCircle", " 39",
      "0.250000", " 10", "10.000000", " 20", "10.000000", " 40", "5.000000", " 100", "AcDbArc",
      " 50", "0.000000", " 51", "89.900000", " 0",
      "ARC", " 100", "AcDbEntity", " 8", "REBAR", " 48", "50.0", " 100", "AcDbCircle", " 39",
      "0.250000", " 10", "10.000000", " 20", "10.000000", " 40", "5.000000", " 100", "AcDbArc",
      " 50", "0.000000", " 51", "359.900000", " 0",
      "CIRCLE", " 100", "AcDbEntity", " 8", "REBAR", " 48", "50.0", " 100", "AcDbCircle", " 39",
      "0.250000", " 10", "10.000000", " 20", "10.000000", " 40", "2.500000", " 0"};
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  // The rectangle: four lines round it.
  std::vector<std::string> rest(lines.begin() + expected.size(), lines.end());
  EXPECT_EQ(std::count(rest.begin(), rest.end(), "LINE"), 4);
}

TEST_F(DxfTest, Texts) {
  std::string long_text(300, 'x');
  auto lines = Entities("texts", [&] {
    SetDxfLayer(10);
    SetDxfTextJustification(1);
    SetDxfTextAngle(90);
    PlotText(nullptr, 100, 2920, "A-1");
    PlotText(nullptr, 100, 2920, "");  // nothing
    SetDxfTextJustification(5);
    SetDxfTextAngle(0);
    PlotTextAligned(nullptr, 100, 2900, "", 300, 2900);  // an empty value is written
    PlotText(nullptr, 0, 0, long_text.c_str());
    PlotText(nullptr, 0, 0, "two\r\nlines");
  });
  std::vector<std::string> first = {
      "TEXT", " 5", "108", " 100", "AcDbEntity", " 8", "TEXT", " 48", "50.0", " 100", "AcDbText",
      " 10", "10.000000", " 20", "0.000000", " 40", "2.500000", " 1", "A-1", " 50", "90.000000",
      " 41", "0.700000", " 51", "15.000000", " 7", "PELMO", " 72", "1", " 11", "10.000000",
      " 21", "0.000000", " 100", "AcDbText", " 0"};
  // Five calls give four entities of 36 lines each, because the empty PlotText writes nothing.
  // That fixed size allows the indexes below: 2 is the handle, 18 the text, 28 the justification,
  // 30 and 32 the second point.
  ASSERT_EQ(lines.size(), first.size() * 4);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + first.size()), first);
  std::vector<std::string> second(lines.begin() + first.size(), lines.begin() + 2 * first.size());
  EXPECT_EQ(second[2], "200");  // handles stay unique
  EXPECT_EQ(lines[2 * first.size() + 2], "201");
  EXPECT_EQ(second[18], "");
  EXPECT_EQ(second[28], "5");
  // The second point of the aligned text, (300, 2900): 300 / 10 = 30 and (2920 - 2900) / 10 = 2.
  EXPECT_EQ(second[30], "30.000000");
  EXPECT_EQ(second[32], "2.000000");
  EXPECT_EQ(lines[2 * first.size() + 18], std::string(255, 'x'));
  EXPECT_EQ(lines[3 * first.size() + 18], "two  lines");
}

TEST_F(DxfTest, FailedWriteIsReported) {
  std::string path = TestFilesDir() + "full.lnk";
  // A link left by an interrupted run would make symlink fail.
  unlink(path.c_str());
  // On Linux /dev/full can be opened but refuses writes for lack of space, so opening succeeds and
  // the loss is expected to show at CloseDxf.
  ASSERT_EQ(symlink("/dev/full", path.c_str()), 0);
  ASSERT_TRUE(OpenDxfFile(path.c_str()));
  PlotLine(nullptr, 0, 0, 1, 1);
  EXPECT_FALSE(CloseDxf());
  EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{407});
  unlink(path.c_str());
  // A folder that does not exist fails at the opening itself and must leave no file open.
  EXPECT_FALSE(OpenDxfFile((TestFilesDir() + "no/such/folder.dxf").c_str()));
  EXPECT_FALSE(DxfFileOpen());
}

TEST_F(DxfTest, TextStyleKeys) {
  // Replaces the configuration made by SetUp. The font key is empty and the other keys are absent;
  // both cases must give the defaults, not the font set just below.
  SetUpOutputTest("[FONT]\r\nACADFont=\r\n");
  SetDxfFontFile("other.shx");
  LoadDxfTextStyle();
  EXPECT_STREQ(GetDxfFontFile(), "Romans.shx");
  EXPECT_EQ(GetDxfTextHeight(), 2.5);
  EXPECT_EQ(GetDxfWidthFactor(), 0.7);
  EXPECT_EQ(GetDxfObliqueAngle(), 15.0);

  SetDxfFontFile("gost.shx");
  SetDxfTextHeight(3.5);
  SetDxfWidthFactor(0.8);
  SetDxfObliqueAngle(0);
  SaveDxfTextStyle();
  // The style in memory is overwritten after saving, so the font, height and width checked next
  // can come only from the configuration.
  SetDxfFontFile("");
  SetDxfTextHeight(0);
  SetDxfWidthFactor(0);
  SetDxfObliqueAngle(0);
  LoadDxfTextStyle();
  EXPECT_STREQ(GetDxfFontFile(), "gost.shx");
  EXPECT_EQ(GetDxfTextHeight(), 3.5);
  EXPECT_EQ(GetDxfWidthFactor(), 0.8);
  EXPECT_EQ(GetDxfObliqueAngle(), 0.0);

  // A name longer than the style holds is cut, also when it is handed the name it holds.
  const std::string long_name(50, 'f');
  const std::string cut = long_name.substr(0, kDxfFontFileSize - 1);
  SetDxfFontFile(long_name.c_str());
  EXPECT_EQ(GetDxfFontFile(), cut);
  SetDxfFontFile(GetDxfFontFile());
  EXPECT_EQ(GetDxfFontFile(), cut);
}

// Numbers of the configuration beyond what the style can be: "1e300" made the height's
// conversion fail and the stale text was written into every TEXT.
TEST_F(DxfTest, TextStyleKeysAreClampedIntoTheirRanges) {
  // Finite values beyond a range go to its nearer end: -90 becomes -85, 0.09 becomes 0.1. Values
  // that are not finite give the default, even inf, which has a nearer end. An oblique angle of 85
  // is the limit itself and stays.
  const struct { const char* ini; double height, width, oblique; } cases[] = {
      {"ACADHeight=1e300\r\nACADWidth=1e300\r\nACADOblique=1e300\r\n", 100, 10, 85},
      {"ACADHeight=-5\r\nACADWidth=0\r\nACADOblique=-90\r\n", 0.1, 0.1, -85},
      {"ACADHeight=nan\r\nACADWidth=inf\r\nACADOblique=-inf\r\n", 2.5, 0.7, 15},
      {"ACADHeight=1e-320\r\nACADWidth=0.09\r\nACADOblique=85\r\n", 0.1, 0.1, 85},
  };
  for (const auto& c : cases) {
    SetUpOutputTest(std::string("[FONT]\r\n") + c.ini);
    LoadDxfTextStyle();
    EXPECT_EQ(GetDxfTextHeight(), c.height) << c.ini;
    EXPECT_EQ(GetDxfWidthFactor(), c.width) << c.ini;
    EXPECT_EQ(GetDxfObliqueAngle(), c.oblique) << c.ini;
  }
  SetUpOutputTest("[FONT]\r\nACADHeight=1e300\r\n");
  LoadDxfTextStyle();
  auto lines = Entities("clamped_style", [] { PlotText(nullptr, 100, 2920, "A"); });
  // One TEXT entity has 36 lines; 15 and 16 are the height's code and value. The 1e300 must arrive
  // as the limit of 100.
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[15], " 40");
  EXPECT_EQ(lines[16], "100.000000");
}

// An entity with a number that is not finite or cannot be written is left out whole, the
// rest of the drawing is written and the close says what happened.
TEST_F(DxfTest, EntityWithANumberThatCannotBeWrittenIsLeftOut) {
  // The lambdas capture nothing, so they convert to the plain function pointer. Their values go
  // straight into the setters and plot calls, past the clamping seen when the style is loaded.
  const struct { const char* what; void (*draw)(); } cases[] = {
      {"height 1e300", [] { SetDxfTextHeight(1e300); PlotText(nullptr, 0, 0, "A"); }},
      {"width nan", [] { SetDxfWidthFactor(std::nan("")); PlotText(nullptr, 0, 0, "A"); }},
      {"oblique inf", [] { SetDxfObliqueAngle(HUGE_VAL); PlotText(nullptr, 0, 0, "A"); }},
      {"thickness nan", [] { SetDxfThickness(std::nanf("")); PlotLine(nullptr, 0, 0, 1, 1); }},
      {"polyline width inf", [] { SetDxfThickness(HUGE_VALF); PlotPolyline(nullptr, 0, 0, 1, 1); }},
      {"arc centre nan", [] { PlotArc(nullptr, std::nanf(""), 0, 0, 90, 5); }},
      {"arc end inf", [] { PlotArc(nullptr, 0, 0, 0, HUGE_VALF, 5); }},
      {"circle radius inf", [] { PlotCircle(nullptr, 0, 0, 0, 360, HUGE_VALF); }},
      {"circle centre -inf", [] { PlotCircle(nullptr, 0, -HUGE_VALF, 0, 360, 5); }},
  };
  int file = 0;
  for (const auto& c : cases) {
    // Called by hand because gtest runs it once per test, while a case can leave NaN or an
    // infinite value in the shared style. It also clears the messages.
    SetUp();
    auto lines = Entities("dropped_" + std::to_string(file++), [&] {
      PlotLine(nullptr, 0, 0, 10, 10);
      c.draw();
      // Puts back what the case spoiled; otherwise the text B would be dropped too and could not
      // show that writing goes on after the bad entity.
      SetDxfThickness(0.0f);
      SetDxfTextHeight(2.5);
      SetDxfWidthFactor(0.7);
      SetDxfObliqueAngle(15);
      PlotText(nullptr, 0, 0, "B");
    });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LINE"), 1) << c.what;
    // The name occurs once per entity since the fixture's layer is 0; on layer 10 the layer name
    // TEXT would be counted as well.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TEXT"), 1) << c.what;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "B"), 1) << c.what;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("nan"), std::string::npos) << c.what;
      EXPECT_EQ(line.find("inf"), std::string::npos) << c.what;
    }
    // One 413 per file, after a close that still returned true inside Entities; a failed write
    // gives 407 and false instead.
    EXPECT_EQ(TakeShownOutputErrors(), std::vector<int>{413}) << c.what;
  }
  // A whole drawing: no message.
  Entities("kept", [] { PlotLine(nullptr, 0, 0, 10, 10); });
  EXPECT_TRUE(TakeShownOutputErrors().empty());
}

TEST_F(DxfTest, DialogValuesOutsideTheirRangesAreRefused) {
  // Both ends belong to the range: 0.1, 100 and -85 are accepted, 85.01 is not. Unlike loading
  // from the configuration, which clamps, the dialog refuses.
  const struct { const char* text; const DxfStyleRange* range; bool ok; double value; } cases[] = {
      {"1e300", &kDxfTextHeightRange, false, 0},   {"100", &kDxfTextHeightRange, true, 100},
      {"0.1", &kDxfTextHeightRange, true, 0.1},    {"0.05", &kDxfTextHeightRange, false, 0},
      {"-2.5", &kDxfTextHeightRange, false, 0},    {"nan", &kDxfTextHeightRange, false, 0},
      {"abc", &kDxfWidthFactorRange, false, 0},    {"10.5", &kDxfWidthFactorRange, false, 0},
      {"0.7", &kDxfWidthFactorRange, true, 0.7},   {"-85", &kDxfObliqueRange, true, -85},
      {"85.01", &kDxfObliqueRange, false, 0},      {"inf", &kDxfObliqueRange, false, 0},
  };
  for (const auto& c : cases) {
    // A mark that no case expects: a refused text must leave the caller's value untouched.
    double value = -99;
    EXPECT_EQ(ReadDxfStyleValue(c.text, *c.range, &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
  }
  char message[256];
  FormatDxfRangeMessage(kDxfTextHeightRange, message, sizeof message);
  EXPECT_EQ(message, Cp1251("Высота текста должна быть числом от 0.1 до 100 мм."));
  FormatDxfRangeMessage(kDxfObliqueRange, message, sizeof message);
  EXPECT_EQ(message, Cp1251("Угол наклона текста должен быть числом от -85 до 85 градусов."));
  // The defaults lie within the ranges.
  for (const DxfStyleRange* range : {&kDxfTextHeightRange, &kDxfWidthFactorRange, &kDxfObliqueRange})
    EXPECT_EQ(ClampDxfStyleValue(range->fallback, *range), range->fallback);
}

TEST_F(DxfTest, DialogNumbers) {
  // Reading stops at the first character that does not fit, so "2,5" gives 2 and is accepted; a
  // text without a leading number, or one that spells nan or inf, is refused.
  const struct { const char* text; bool ok; double value; } parses[] = {
      {"2.5", true, 2.5}, {" 15", true, 15}, {"-0.5e1", true, -5}, {"+3", true, 3},
      {"abc", false, 0}, {"", false, 0}, {"nan", false, 0}, {"inf", false, 0}, {"2,5", true, 2},
  };
  for (const auto& p : parses) {
    double value = -99;
    EXPECT_EQ(ParseDxfNumber(p.text, &value), p.ok) << p.text;
    if (p.ok) {
      EXPECT_EQ(value, p.value) << p.text;
    }
  }
  // Six significant digits, trailing zeros dropped: 1234567 is rounded to 1.23457e+06, while
  // 0.0001 still comes without an exponent.
  const struct { double value; const char* text; } formats[] = {
      {15, "15"}, {0.7, "0.7"}, {2.5, "2.5"}, {1234567, "1.23457e+06"}, {0.0001, "0.0001"}};
  for (const auto& f : formats) {
    char text[20];
    FormatDxfNumber(f.value, text, sizeof text);
    EXPECT_STREQ(text, f.text);
  }
}

}  // namespace

namespace {

// The save dialog's next folder is that of a file that was created; a path without a folder
// changes nothing.
TEST_F(DxfTest, TheFolderOfACreatedFileIsKept) {
  // Both separators count. The root keeps its backslash, since "C:" alone would mean the current
  // folder of that drive, and a bare file name gives an empty folder.
  const struct { const char* path; const char* folder; } cases[] = {
      {"C:\\work\\sheets\\column.dxf", "C:\\work\\sheets"},
      {"C:\\column.dxf", "C:\\"},
      {"/tmp/out/column.dxf", "/tmp/out"},
      {"column.dxf", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DxfFolderOf(c.path), c.folder) << c.path;
  KeepDxfFolder("D:\\drawings\\a.dxf");
  // Must not overwrite the key with an empty folder; the value read back is still that of the
  // first call.
  KeepDxfFolder("b.dxf");
  char kept[260] = "";
  ReadProfileText("GENERAL", "DXFDir", "", kept, sizeof kept, IniPath());
  EXPECT_STREQ(kept, "D:\\drawings");
}

}  // namespace
