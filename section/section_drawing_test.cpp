// The section picture drawn on the recording canvas: scale and origin, dimensions, dot size
// and the rules that hide bars and legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "section/section_drawing.h"

namespace {

// The tests compare canvas calls as text, so each expected coordinate depends on the font and unit
// that SetUp fixes here. Changing either one moves dimension texts or changes what they say.
class SectionDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");  // the default screen font: height 15
    context_ = CurrentReportContext(false);
    // These four fields replace whatever unit the current report context holds. With a factor of
    // 0.01 and no decimals, a stored height of 50 cm is written as "50", which the dimension tests
    // search for.
    std::strcpy(context_.units.section.name, "cm");
    context_.units.section.factor = 0.01;
    context_.units.section.precision = 0;
    context_.units.section.exponent = 0;
  }

  std::vector<std::string> Draw(const SectionData& s, const BarSet* bars, CanvasRect box,
                                int flag) {
    // A fresh canvas for each call keeps the returned list to one picture, so counts such as five
    // ellipses need no offset for earlier drawings.
    RecordingCanvas canvas;
    DrawSection(&canvas, box, context_, &s, bars, flag);
    return canvas.Take();
  }

  ReportContext context_;
};

BarSet Bars() {
  BarSet b;
  // Zeroing the whole record leaves the transverse fields at 0, so no legs appear until a test
  // sets them. The diameters are in millimetres: dTop = 10 is a bar of 1 cm.
  std::memset(&b, 0, sizeof b);
  b.nBottom = 3;
  b.dBottom = 12;
  b.nTop = 2;
  b.dTop = 10;
  return b;
}

// Matches by prefix. Callers end the prefix with a space, as in "line ", so that a longer call
// name starting with the same letters is not counted.
int CountStarting(const std::vector<std::string>& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.compare(0, start.size(), start) == 0;
  }));
}

// The whole call must match, so a coordinate that is off by a single unit fails the test.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string Joined(const std::vector<std::string>& calls) {
  std::string all;
  for (const std::string& c : calls) all += c + "\n";
  return all;
}

// The outline must fit the box less a margin of 15 on each side, with one scale for both
// directions: 330 x 530 leaves 300 x 500, and the smaller of the width and height ratios wins. For
// the I-form that is min(300 / 60, 500 / 80) = 5. The picture is then centred: 80 cm are 400
// units, so the top edge lies at 15 + 250 - 200 = 65.
TEST_F(SectionDrawingTest, ScaleAndOriginByType) {
  struct Case {
    const char* what;
    // The order is type, b, h, bf, hf, bf2, hf2, a, a2. A ring keeps its outer diameter in b and
    // its inner one in h, so h = 0 gives the solid circle.
    SectionData section;
    CanvasRect box;
    int flag;
    const char* fill;  // the grey region
  };
  const Case cases[] = {
      // inner 300 x 500: k = 10 fills it; the axis is at 165, the top edge at 15
      {"rectangle, no dimensions", {0, 30, 50, 0, 0, 0, 0, 4, 3}, {0, 0, 330, 530}, 0,
       "fillregion 192,192,192 +polygon(15,15 315,15 315,515 15,515)"},
      // 80 percent: k = 8, top at 15 + 250 - 200
      {"rectangle, dimensioned", {0, 30, 50, 0, 0, 0, 0, 4, 3}, {0, 0, 330, 530}, 1,
       "fillregion 192,192,192 +polygon(45,65 285,65 285,465 45,465)"},
      // the flange width limits: k = 300 / 60 = 5, top at 15 + 250 - 100
      {"flange at the bottom", {1, 20, 40, 60, 10, 0, 0, 4, 3}, {0, 0, 330, 530}, 0,
       "fillregion 192,192,192 +polygon(115,165 215,165 215,315 315,315 315,365 15,365 "
       "15,315 115,315)"},
      {"flange at the top", {2, 20, 40, 60, 10, 0, 0, 4, 3}, {0, 0, 330, 530}, 0,
       "fillregion 192,192,192 +polygon(15,165 315,165 315,215 215,215 215,365 115,365 "
       "115,215 15,215)"},
      // the wider top flange limits: k = 300 / 60 = 5
      {"I-form", {3, 20, 80, 40, 10, 60, 12, 4, 3}, {0, 0, 330, 530}, 0,
       "fillregion 192,192,192 +polygon(15,65 315,65 315,125 215,125 215,415 265,415 "
       "265,465 65,465 65,415 115,415 115,125 15,125)"},
      // k = 10 about the centre (215, 215)
      {"ring", {4, 40, 20, 0, 0, 0, 0, 3, 3}, {0, 0, 430, 430}, 0,
       "fillregion 192,192,192 +ellipse(15 15 415 415) -ellipse(115 115 315 315)"},
      {"solid circle", {4, 40, 0, 0, 0, 0, 0, 3, 3}, {0, 0, 430, 430}, 0,
       "fillregion 192,192,192 +ellipse(15 15 415 415)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls = Draw(c.section, nullptr, c.box, c.flag);
    EXPECT_TRUE(Has(calls, c.fill)) << Joined(calls);
    // The white background covers the full box, margin included, while the grey region stays
    // inside the margin.
    EXPECT_TRUE(Has(calls, "fillregion 255,255,255 +rect(" + std::to_string(c.box.left) + " " +
                               std::to_string(c.box.top) + " " +
                               std::to_string(c.box.right) + " " +
                               std::to_string(c.box.bottom) + ")"));
    // Comparing two truth values checks both directions: texts must appear with the flag and must
    // be absent without it.
    EXPECT_EQ(CountStarting(calls, "text ") > 0, c.flag == 1) << "dimensions with the flag only";
  }
}

TEST_F(SectionDrawingTest, DimensionsShowSizesInTheSectionUnit) {
  const std::vector<std::string> calls =
      Draw(SectionData{0, 30, 50, 0, 0, 0, 0, 4, 3}, nullptr, {0, 0, 330, 530}, 1);
  const std::string all = Joined(calls);
  // The quotes belong to the recorded text, so "50" cannot be found inside a longer number or a
  // coordinate.
  EXPECT_NE(all.find("\"50\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"30\""), std::string::npos) << all;
  // the height is written with the turned font
  EXPECT_NE(all.find("font -15 400 900 Arial"), std::string::npos) << all;
}

TEST_F(SectionDrawingTest, DimensionLeftOutWhenItsTextDoesNotFit) {
  RecordingCanvas canvas;
  const SectionTextStyle style = MakeSectionTextStyle(context_);
  // "50" is 2 x 9 units wide with the 15-unit font; the line is 10 x 2 - 3 = 17 long.
  EXPECT_EQ(DrawSectionDimH(&canvas, style, 100, 100, 2.0, 0, 0, 10, 5, 50, 1, 15), 1);
  // A return value of 1 means the dimension was left out, and then not even its line may be drawn.
  // Take also has to empty the canvas: otherwise the last count in this test would still find the
  // line drawn at scale 3.
  EXPECT_EQ(CountStarting(canvas.Take(), "line "), 0);
  // At scale 3 the room is 10 x 3 - 3 = 27, enough for the 18 units of text. The line then runs
  // from 100 to 100 + 30, and the text sits at its middle, 115.
  EXPECT_EQ(DrawSectionDimH(&canvas, style, 100, 100, 3.0, 0, 0, 10, 5, 50, 1, 15), 0);
  const std::vector<std::string> drawn = canvas.Take();
  EXPECT_TRUE(Has(drawn, "line 100 95 130 95")) << Joined(drawn);
  EXPECT_TRUE(Has(drawn, "text 115 94 \"50\""));
  EXPECT_EQ(DrawSectionDimV(&canvas, style, 100, 100, 2.0, 0, 0, 10, 5, 50, 2, 15), 1);
  EXPECT_EQ(CountStarting(canvas.Take(), "line "), 0);
}

TEST_F(SectionDrawingTest, ThinFlangeMovesItsTextBesideTheLine) {
  // hf = 2 cm at k = 5 is 10 units, too short for "2"
  const std::vector<std::string> calls =
      Draw(SectionData{1, 20, 40, 60, 2, 0, 0, 4, 3}, nullptr, {0, 0, 330, 530}, 1);
  // Only hf is 2 in this section, so the quoted digit can come from no other size. The test asks
  // that it is written, not where.
  const std::string all = Joined(calls);
  EXPECT_NE(all.find("\"2\""), std::string::npos) << all;
}

TEST_F(SectionDrawingTest, DotsAreCentredAndAtLeastFourUnits) {
  const SectionData s{0, 30, 50, 0, 0, 0, 0, 4, 3};
  const BarSet bars = Bars();
  struct Case {
    CanvasRect box;
    double k;
    int originX, originY;
  };
  // k = 10 draws the real sizes; k = 1 (inner area 30 x 50) raises every dot to 4
  const Case cases[] = {{{0, 0, 330, 530}, 10, 165, 15}, {{0, 0, 60, 80}, 1, 30, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const std::vector<std::string> calls = Draw(s, &bars, c.box, 0);
    // Three bottom and two top bars make five dots. The assertion ends the test here on a wrong
    // count, before the loop compares single dots.
    ASSERT_EQ(CountStarting(calls, "ellipse "), 5) << Joined(calls);
    for (int i = 0; i < 5; ++i) {
      // DrawBarPoints is read after Draw has run with the same section and bars, so the points
      // belong to the picture just recorded.
      const BarPoint& p = DrawBarPoints[i];
      // Despite its name, r is the dot's full width, halved below. A 12 mm bar has d = 1.2 cm: 12
      // units at k = 10, but 1 unit at k = 1, which is raised to 4.
      const int r = std::max(static_cast<int>(p.d * c.k), 4);
      // The scaled offset is cut to an integer before the origin is added. With an origin of 30,
      // an offset of -11.4 gives 30 - 11 = 19; cutting the sum 18.6 would give 18.
      const int cx = c.originX + static_cast<int>((p.x - 15) * c.k);
      const int cy = c.originY + static_cast<int>((50 - p.y) * c.k);
      EXPECT_TRUE(Has(calls, "ellipse " + std::to_string(cx - r / 2) + " " +
                                 std::to_string(cy - r / 2) + " " +
                                 std::to_string(cx + r / 2) + " " +
                                 std::to_string(cy + r / 2)))
          << i << "\n" << Joined(calls);
    }
  }
}

TEST_F(SectionDrawingTest, TopBarsRaisedToTheMinimumMoveInwardOnFlangedForms) {
  // k = 1 on a T with the flange at the top; 1 cm bars become 4-unit dots
  const SectionData s{2, 20, 40, 40, 10, 0, 0, 4, 3};
  const BarSet bars = Bars();
  const std::vector<std::string> calls = Draw(s, &bars, {0, 0, 70, 70}, 0);
  int checked = 0;
  for (int i = 0; i < 5; ++i) {
    const BarPoint& p = DrawBarPoints[i];
    const int cx = 35 + static_cast<int>(p.x - 20);
    // Bar heights count upwards from the bottom edge and device y grows downwards, hence 40 - p.y.
    // The first row at the top face moves down by 2, half of a 4-unit dot; the other bars stay
    // where they are.
    const int cy = 15 + static_cast<int>(40 - p.y) + (p.face == 2 && p.row == 1 ? 2 : 0);
    checked += p.face == 2;
    EXPECT_TRUE(Has(calls, "ellipse " + std::to_string(cx - 2) + " " + std::to_string(cy - 2) +
                               " " + std::to_string(cx + 2) + " " + std::to_string(cy + 2)))
        << i << "\n" << Joined(calls);
  }
  // Confirms that both top bars were among the points compared, so the shift was really tested.
  EXPECT_EQ(checked, 2);
}

TEST_F(SectionDrawingTest, SmallPictureHidesBarsAndLegs) {
  const SectionData s{0, 30, 50, 0, 0, 0, 0, 4, 3};
  BarSet bars = Bars();
  bars.useTransverse = 1;
  bars.sTrans1 = 20;
  bars.legsTrans1 = 2;
  // inner 28 x 50: k b = 28 < 2 th, so nothing but the section
  const std::vector<std::string> small = Draw(s, &bars, {0, 0, 58, 80}, 0);
  EXPECT_EQ(CountStarting(small, "ellipse "), 0);
  EXPECT_EQ(CountStarting(small, "pen solid 1 "), 0) << Joined(small);
  // Two units more width give k = 1 and k b = 30, which is no longer below 2 x 15. The two boxes
  // thus hold the limit from both sides.
  const std::vector<std::string> large = Draw(s, &bars, {0, 0, 60, 80}, 0);
  EXPECT_EQ(CountStarting(large, "ellipse "), 5);
}

TEST_F(SectionDrawingTest, LegsOnlyWhenTransverseBarsAreOn) {
  const SectionData s{0, 30, 50, 0, 0, 0, 0, 4, 3};
  struct Case {
    int use;
    double spacing;
    int legs;
    bool drawn;
  };
  // The first case draws legs; each of the others sets just one of the three conditions to zero,
  // which must be enough to suppress them.
  const Case cases[] = {{1, 20, 2, true}, {0, 20, 2, false}, {1, 0, 2, false}, {1, 20, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use * 100 + c.legs);
    BarSet bars = Bars();
    bars.useTransverse = c.use;
    bars.sTrans1 = c.spacing;
    bars.legsTrans1 = c.legs;
    const std::vector<std::string> calls = Draw(s, &bars, {0, 0, 330, 530}, 0);
    // m = min(a, a2) = 3: legs 12 cm off the axis, from a2 = 3 to h - a = 46
    EXPECT_EQ(Has(calls, "line 45 45 45 475"), c.drawn) << Joined(calls);
    EXPECT_EQ(Has(calls, "line 285 45 285 475"), c.drawn);
  }
}

TEST_F(SectionDrawingTest, RingStirrupTouchesTheBarsOutside) {
  const SectionData s{4, 40, 0, 0, 0, 0, 0, 3, 3};
  BarSet bars = Bars();
  bars.nTop = 0;
  bars.nBottom = 8;
  bars.dBottom = 20;
  bars.useTransverse = 1;
  bars.sTrans1 = 20;
  bars.legsTrans1 = 1;
  // In this box k is 10 and the centre is at 215, so a circle of 170 units spans 215 - 170 = 45 to
  // 215 + 170 = 385.
  const std::vector<std::string> calls = Draw(s, &bars, {0, 0, 430, 430}, 0);
  EXPECT_EQ(CountStarting(calls, "ellipse "), 8);
  // bar circle radius 20 - 3 - 1 = 16 cm, plus half a bar: 17 cm = 170 units
  EXPECT_NE(Joined(calls).find("arc 45 45 385 385"), std::string::npos) << Joined(calls);
}

// Sections as a state file may hold them, not mended: every device coordinate stays within
// the canvas's range (a cover of 7e19 sent the ring's stirrup circle far past an int).
TEST_F(SectionDrawingTest, DeviceCoordinatesStayInRangeForAnyStoredSizes) {
  const SectionData cases[] = {{4, 40, 0, 0, 0, 0, 0, 7e19, 7e19},
                               {4, 1e300, 1e-300, 0, 0, 0, 0, 3, 3},
                               {0, 30, 60, 0, 0, 0, 0, 7e19, -7e19},
                               {0, 1e-300, 1e300, 0, 0, 0, 0, 3, 3},
                               {1, 20, 60, 1e300, 1e-300, 0, 0, 3, 3},
                               {3, 20, 60, 50, 1e300, 40, -1e300, 1e300, 3}};
  // Bars, a stirrup and, in the second pass, dimensions are switched on so that their coordinates
  // are computed from the extreme sizes too.
  BarSet bars = Bars();
  bars.nBottom = 8;
  bars.useTransverse = 1;
  bars.sTrans1 = 20;
  bars.legsTrans1 = 1;
  for (const SectionData& s : cases) {
    for (int flag : {0, 1}) {
      const std::vector<std::string> calls = Draw(s, &bars, {0, 0, 430, 430}, flag);
      for (const std::string& whole : calls) {
        // A dimension text may legitimately show a huge size, so everything from the first quote
        // on is cut off. A call without a quote is kept whole.
        const std::string call = whole.substr(0, whole.find('"'));  // numbers before any text
        std::size_t at = 0;
        while ((at = call.find_first_of("-0123456789", at)) != std::string::npos) {
          char* end = nullptr;
          const long long value = std::strtoll(call.c_str() + at, &end, 10);
          EXPECT_LE(std::llabs(value), 2LL * kDeviceLimit) << call;
          // Continues behind the number just read. A minus sign with no digit after it parses as
          // nothing and leaves end at the start, so one character is skipped to keep the loop
          // moving.
          at = static_cast<std::size_t>(end - call.c_str()) + (end == call.c_str() + at);
        }
      }
    }
  }
}

TEST_F(SectionDrawingTest, UnusableSectionsDrawOnlyTheWhiteBox) {
  // An unknown type, a zero width, an I-form with both flange widths zero and a ring with no outer
  // diameter. The dimension flag is on below, so missing lines are due to the section and not to
  // the flag.
  const SectionData cases[] = {{7, 30, 50, 0, 0, 0, 0, 4, 3},
                               {0, 0, 50, 0, 0, 0, 0, 4, 3},
                               {3, 20, 80, 0, 10, 0, 12, 4, 3},
                               {4, 0, 0, 0, 0, 0, 0, 3, 3}};
  for (const SectionData& s : cases) {
    SCOPED_TRACE(s.type);
    const std::vector<std::string> calls = Draw(s, nullptr, {0, 0, 330, 530}, 1);
    EXPECT_EQ(CountStarting(calls, "fillregion "), 1) << Joined(calls);
    EXPECT_EQ(CountStarting(calls, "line "), 0);
  }
}

}  // namespace
