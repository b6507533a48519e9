// The section with required areas drawn on the recording canvas: scale and origin without a
// margin, the failed result, which side areas are written and where, the ring's leader, and
// the sections that cannot be scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"
#include "section/section_drawing.h"
#include "section/section_result.h"

namespace {

const int kTh = 15;  // the default screen font's height

class SectionResultTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpOutputTest(""); }
};

// The screen's context with areas to two decimals.
ReportContext AreasContext() {
  ReportContext context = CurrentReportContext(false);
  context.units.otherPrecision = 2;
  context.units.otherExponent = 0;
  return context;
}

// Elements 0 to 6 of the first result row.
ArmPar Result(std::vector<float> elements, int status = 0) {
  ArmPar arm;
  std::memset(&arm, 0, sizeof arm);
  for (size_t i = 0; i < elements.size(); ++i) arm.row1[i] = elements[i];
  arm.status = static_cast<int16_t>(status);
  return arm;
}

std::vector<std::string> Draw(const SectionData& s, const ArmPar& arm, CanvasRect box, int view,
                              int th = kTh) {
  RecordingCanvas canvas;
  DrawSectionResult(&canvas, box, AreasContext(), &s, &arm, th, view);
  return canvas.Take();
}

int CountStarting(const std::vector<std::string>& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.compare(0, start.size(), start) == 0;
  }));
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The alignment in force when `call` was drawn, -1 when it was not drawn.
int AlignOf(const std::vector<std::string>& calls, const std::string& call) {
  int align = 0;
  for (const std::string& c : calls) {
    if (c.compare(0, 6, "align ") == 0) align = std::stoi(c.substr(6));
    if (c == call) return align;
  }
  return -1;
}

std::string Joined(const std::vector<std::string>& calls) {
  std::string all;
  for (const std::string& c : calls) all += c + "\n";
  return all;
}

const SectionData kRect{0, 30, 50, 0, 0, 0, 0, 4, 3};
const SectionData kTBottom{1, 20, 40, 60, 10, 0, 0, 4, 3};
const SectionData kTTop{2, 20, 40, 60, 10, 0, 0, 4, 3};
const SectionData kI{3, 20, 80, 40, 10, 60, 12, 4, 3};
const SectionData kRing{4, 40, 20, 0, 0, 0, 0, 3, 3};
const CanvasRect kBox{0, 0, 330, 530};
const CanvasRect kSquare{0, 0, 430, 430};

TEST_F(SectionResultTest, FillsTheWholeInnerAreaWhateverTheTextHeight) {
  struct Case {
    const char* what;
    SectionData section;
    CanvasRect box;
    int th;
    const char* shape;  // the white section
  };
  const Case cases[] = {
      // inner 300 x 500: k = 10, the axis at 165, the top edge at 15
      {"rectangle", kRect, kBox, kTh, "fillregion 255,255,255 +polygon(15,15 315,15 315,515 15,515)"},
      // inner 310 x 510: k = min(510 / 50, 310 / 30) = 10.2, top at 10 + 255 - 254
      // (25 x 10.2 is a little below 255 in binary)
      {"rectangle, smaller text", kRect, kBox, 10,
       "fillregion 255,255,255 +polygon(12,11 318,11 318,520 12,520)"},
      // the flange width limits: k = 5, top at 15 + 250 - 100
      {"flange at the bottom", kTBottom, kBox, kTh,
       "fillregion 255,255,255 +polygon(115,165 215,165 215,315 315,315 315,365 15,365 "
       "15,315 115,315)"},
      {"flange at the top", kTTop, kBox, kTh,
       "fillregion 255,255,255 +polygon(15,165 315,165 315,215 215,215 215,365 115,365 "
       "115,215 15,215)"},
      {"I-form", kI, kBox, kTh,
       "fillregion 255,255,255 +polygon(15,65 315,65 315,125 215,125 215,415 265,415 "
       "265,465 65,465 65,415 115,415 115,125 15,125)"},
      // k = 10 about the centre (215, 215)
      {"ring", kRing, kSquare, kTh,
       "fillregion 255,255,255 +ellipse(15 15 415 415) -ellipse(115 115 315 315)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls = Draw(c.section, Result({1, 2}), c.box, 0, c.th);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "fillregion 255,255,255 +rect(" + std::to_string(c.box.left) + " " +
                            std::to_string(c.box.top) + " " + std::to_string(c.box.right) +
                            " " + std::to_string(c.box.bottom) + ")");
    EXPECT_EQ(calls[1], c.shape) << Joined(calls);
    EXPECT_TRUE(Has(calls, "pen solid 2 0,0,128"));
    EXPECT_EQ(CountStarting(calls, "ellipse "), 0) << "no bars";
  }
}

TEST_F(SectionResultTest, FailedResultIsFilledRedInsideAWhiteBorderWithoutNumbers) {
  struct Case {
    const char* what;
    SectionData section;
    CanvasRect box;
    const char* red;
    int lines;  // the outline's edges, nothing more
  };
  const Case cases[] = {
      {"rectangle", kRect, kBox, "fillregion 255,0,0 +rect(17 17 313 513)", 4},
      // web and flange each 2 units inside the outline, overlapping across the joint
      {"flange at the bottom", kTBottom, kBox,
       "fillregion 255,0,0 +rect(117 167 213 317) +rect(17 313 313 363)", 8},
      {"flange at the top", kTTop, kBox,
       "fillregion 255,0,0 +rect(17 167 313 217) +rect(117 213 213 363)", 8},
      {"I-form", kI, kBox,
       "fillregion 255,0,0 +rect(17 67 313 127) +rect(117 123 213 417) "
       "+rect(67 413 263 463)", 12},
      {"ring", kRing, kSquare,
       "fillregion 255,0,0 +ellipse(15 15 415 415) -ellipse(115 115 315 315)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int view = 0; view < 2; ++view) {
      const std::vector<std::string> calls =
          Draw(c.section, Result({1, 2, 3, 4, 0, 5, 6}, 1), c.box, view);
      EXPECT_TRUE(Has(calls, c.red)) << Joined(calls);
      EXPECT_EQ(CountStarting(calls, "text "), 0);
      EXPECT_EQ(CountStarting(calls, "line "), c.lines) << "no leader, no shelf";
    }
  }
  // Areas that are not numbers with status 0: shown as failed, never written.
  const float nan = std::nanf(""), inf = HUGE_VALF;
  for (const ArmPar& arm : {Result({1, nan, 3, 4, 0, 5, 6}), Result({1, 2, 3, 4, 0, 5, inf})}) {
    for (int view = 0; view < 2; ++view) {
      const std::vector<std::string> calls = Draw(kRect, arm, kBox, view);
      EXPECT_TRUE(Has(calls, cases[0].red)) << Joined(calls);
      EXPECT_EQ(CountStarting(calls, "text "), 0) << Joined(calls);
    }
  }
  EXPECT_EQ(CountStarting(Draw(kRing, Result({0, 0, 0, 0, 0, nan}), kSquare, 0), "text "), 0);
  // any nonzero status fails; the ring keeps its outline circles over the red fill
  const std::vector<std::string> ring = Draw(kRing, Result({0, 0, 0, 0, 0, 5}, -3), kSquare, 0);
  EXPECT_EQ(CountStarting(ring, "text "), 0) << Joined(ring);
  EXPECT_EQ(CountStarting(ring, "arc "), 2);
}

TEST_F(SectionResultTest, FacesAreWrittenAtTheTopAndBottomEdges) {
  struct Case {
    const char* what;
    SectionData section;
    int view;
    const char* top;
    const char* bottom;
  };
  // top text th / 2 below the top edge, bottom text th / 2 above the bottom edge
  const Case cases[] = {
      {"rectangle", kRect, 0, "text 165 22 \"1.25\"", "text 165 508 \"3.75\""},
      // the symmetric view: element 6 at the top, element 5 at the bottom
      {"rectangle, second view", kRect, 1, "text 165 22 \"7.25\"", "text 165 508 \"7.75\""},
      {"flange at the bottom", kTBottom, 0, "text 165 172 \"1.25\"", "text 165 358 \"3.75\""},
      {"flange at the top, no second view", kTTop, 1, "text 165 172 \"1.25\"",
       "text 165 358 \"3.75\""},
      {"I-form, second view", kI, 1, "text 165 72 \"7.25\"", "text 165 458 \"7.75\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls =
        Draw(c.section, Result({3.75f, 1.25f, 0, 0, 0, 7.75f, 7.25f}), kBox, c.view);
    EXPECT_EQ(AlignOf(calls, c.top), kAlignTop | kAlignCenter) << Joined(calls);
    EXPECT_EQ(AlignOf(calls, c.bottom), kAlignBottom | kAlignCenter);
    EXPECT_EQ(CountStarting(calls, "text "), 2) << "no side areas to write";
    EXPECT_TRUE(Has(calls, "textcolor 0,0,0"));
    EXPECT_TRUE(Has(calls, "background opaque 255,255,255"));
  }
}

TEST_F(SectionResultTest, SideAreasAreWrittenOnlyWhenEitherExceedsTheThreshold) {
  struct Case {
    float e2, e3;
    bool written;
  };
  const Case cases[] = {
      {0, 0, false},
      {0.0001f, 0.0001f, false},
      {0.0002f, 0, true},   // the zero one is written too
      {0, 0.0002f, true},
      {-1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.e2) + " " + std::to_string(c.e3));
    const std::vector<std::string> calls =
        Draw(kRect, Result({1, 1, c.e2, c.e3}), kBox, 0);
    EXPECT_EQ(CountStarting(calls, "text "), c.written ? 6 : 2) << Joined(calls);
  }
  // The second view, the symmetric choice, has no side bars: its element 6 is the top face's
  // area, never written at the sides, whatever the side areas of the first view.
  for (float e6 : {0.0001f, 0.0002f, 5.0f}) {
    const std::vector<std::string> calls =
        Draw(kRect, Result({1, 1, 5, 5, 0, 1, e6}), kBox, 1);
    EXPECT_EQ(CountStarting(calls, "text "), 2) << Joined(calls);
  }
}

TEST_F(SectionResultTest, SideAreasStandAtTheirPartsInsideBothSides) {
  struct Case {
    const char* what;
    SectionData section;
    int view;
    // each side text: left x (top aligned), right x (base line aligned), y, value
    std::vector<std::vector<int>> sides;
    std::vector<const char*> values;
  };
  // element 2 = 2.25 (part at the bottom face), 3 = 3.25 (part at the top face), 6 = 6.75
  const Case cases[] = {
      // a quarter of the height from each face: 15 + 125 and 15 + 375
      {"rectangle", kRect, 0, {{22, 308, 140}, {22, 308, 390}}, {"3.25", "2.25"}},
      // web y 165..315 (mid 240, x 115..215), flange 315..365 (mid 340, x 15..315)
      {"flange at the bottom", kTBottom, 0, {{122, 208, 240}, {22, 308, 340}},
       {"3.25", "2.25"}},
      // flange 165..215 (mid 190), web 215..365 (mid 290)
      {"flange at the top", kTTop, 0, {{22, 308, 190}, {122, 208, 290}}, {"3.25", "2.25"}},
      // top flange 65..125 (x 15..315), bottom flange 415..465 (x 65..265), web not written
      {"I-form", kI, 0, {{22, 308, 95}, {72, 258, 440}}, {"3.25", "2.25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls =
        Draw(c.section, Result({1.75f, 1.75f, 2.25f, 3.25f, 0, 1.75f, 6.75f}), kBox, c.view);
    EXPECT_EQ(CountStarting(calls, "text "), 2 + 2 * static_cast<int>(c.sides.size()))
        << Joined(calls);
    for (size_t i = 0; i < c.sides.size(); ++i) {
      const std::string y = std::to_string(c.sides[i][2]);
      const std::string value = std::string(" \"") + c.values[i] + "\"";
      const std::string left = "text " + std::to_string(c.sides[i][0]) + " " + y + value;
      const std::string right = "text " + std::to_string(c.sides[i][1]) + " " + y + value;
      EXPECT_EQ(AlignOf(calls, left), kAlignTop | kAlignCenter) << left << "\n" << Joined(calls);
      EXPECT_EQ(AlignOf(calls, right), kAlignBaseline | kAlignCenter) << right;
    }
    // the side texts are turned, the face texts are not
    const std::string joined = Joined(calls);
    const size_t turned = joined.find("font -15 400 900");
    ASSERT_NE(turned, std::string::npos) << joined;
    EXPECT_LT(joined.find("\"1.75\""), turned);
  }
}

TEST_F(SectionResultTest, RingWritesItsAreaOnAShelfOfTheLeader) {
  struct Case {
    const char* what;
    SectionData section;
    const char* leader;
    const char* shelf;
    const char* text;
  };
  // centre (215, 215), k = 10; outer end 200 + 15 = 215 units out: 152 along each axis.
  // Text "2.75" is 4 x 9 wide; written 0.3 th = 4 above the shelf.
  const Case cases[] = {
      // inner end (20 - 5) x 10 - 7.5 = 142.5 out: 100 along each axis
      {"ring", kRing, "line 115 115 63 63", "line 63 63 27 63", "text 45 59 \"2.75\""},
      // a solid circle's wall is its radius: (20 - 10) x 10 - 7.5 = 92.5 out
      {"solid circle", SectionData{4, 40, 0, 0, 0, 0, 0, 3, 3}, "line 150 150 63 63",
       "line 63 63 27 63", "text 45 59 \"2.75\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls =
        Draw(c.section, Result({9, 9, 9, 9, 0, 2.75f, 9}), kSquare, 0);
    EXPECT_TRUE(Has(calls, c.leader)) << Joined(calls);
    EXPECT_TRUE(Has(calls, c.shelf));
    EXPECT_EQ(AlignOf(calls, c.text), kAlignBaseline | kAlignCenter);
    EXPECT_EQ(CountStarting(calls, "text "), 1) << "only element 5";
    EXPECT_TRUE(Has(calls, "pen solid 1 0,0,0"));
  }
}

TEST_F(SectionResultTest, SectionsThatCannotBeScaledDrawOnlyTheWhiteBox) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    SectionData section;
    CanvasRect box;
  };
  const Case cases[] = {
      {"unknown type", {7, 30, 50, 0, 0, 0, 0, 4, 3}, kBox},
      {"negative type", {-1, 30, 50, 0, 0, 0, 0, 4, 3}, kBox},
      {"no width", {0, 0, 50, 0, 0, 0, 0, 4, 3}, kBox},
      {"no height", {0, 30, 0, 0, 0, 0, 0, 4, 3}, kBox},
      {"height not a number", {0, 30, nan, 0, 0, 0, 0, 4, 3}, kBox},
      {"infinite width", {0, std::numeric_limits<double>::infinity(), 50, 0, 0, 0, 0, 4, 3},
       kBox},
      {"T-form without a flange width", {2, 20, 40, 0, 10, 0, 0, 4, 3}, kBox},
      {"I-form without flange widths", {3, 20, 80, 0, 10, 0, 12, 4, 3}, kBox},
      {"ring without a diameter", {4, 0, 0, 0, 0, 0, 0, 3, 3}, kSquare},
      {"box no larger than its margins", kRect, {0, 0, 30, 530}},
      {"box turned inside out", kRect, {330, 530, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> calls = Draw(c.section, Result({1, 2, 3, 4, 0, 5, 6}), c.box, 0);
    EXPECT_EQ(calls.size(), 1u) << Joined(calls);
  }
  RecordingCanvas canvas;
  DrawSectionResult(&canvas, kBox, AreasContext(), &kRect, nullptr, kTh, 0);
  EXPECT_EQ(canvas.Take().size(), 1u) << "no result";
}

// Every number of the drawing calls that place something (the font's and colours' aside).
std::vector<long> Coordinates(const std::vector<std::string>& calls) {
  std::vector<long> numbers;
  for (const std::string& c : calls) {
    if (c.compare(0, 5, "line ") != 0 && c.compare(0, 5, "text ") != 0 &&
        c.compare(0, 11, "fillregion ") != 0 && c.compare(0, 4, "arc ") != 0)
      continue;
    const size_t quote = c.find('"');
    const std::string head = c.substr(0, quote);
    size_t at = head.find(' ');
    if (c.compare(0, 11, "fillregion ") == 0) at = head.find(' ', at + 1);  // the colour
    for (size_t i = at; i < head.size(); ++i) {
      if (head[i] == '-' || (head[i] >= '0' && head[i] <= '9')) {
        size_t used = 0;
        numbers.push_back(std::stol(head.substr(i), &used));
        i += used;
      }
    }
  }
  return numbers;
}

TEST_F(SectionResultTest, LengthsThatAreNotNumbersKeepThePicturesInsideTheBox) {
  // A state file may hold any bytes: a length that is no number must not become a wild
  // device coordinate in either picture.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const SectionData cases[] = {
      {1, 20, 40, 60, nan, 0, 0, 4, 3},
      {2, nan, 40, 60, 10, 0, 0, 4, 3},
      {3, 20, 80, nan, 10, 60, 12, 4, 3},
      {3, 20, 80, 40, 10, 60, nan, 4, 3},
      {4, 40, nan, 0, 0, 0, 0, 3, 3},
  };
  const ArmPar arm = Result({1, 2, 3, 4, 0, 5, 6});
  for (const SectionData& s : cases) {
    SCOPED_TRACE(s.type);
    RecordingCanvas result;
    DrawSectionResult(&result, kBox, AreasContext(), &s, &arm, kTh, 0);
    RecordingCanvas section;
    DrawSection(&section, kBox, AreasContext(), &s, nullptr, 1);
    for (RecordingCanvas* canvas : {&result, &section}) {
      for (long n : Coordinates(canvas->Calls()))
        EXPECT_TRUE(n >= -kBox.bottom && n <= 2 * kBox.bottom) << n << "\n"
                                                              << Joined(canvas->Calls());
    }
  }
}

TEST_F(SectionResultTest, BeamPreviewDrawsTheSamePicture) {
  const SectionData sections[] = {kRect, kTBottom, kTTop, kI, kRing};
  for (const SectionData& s : sections) {
    for (int view = 0; view < 2; ++view) {
      for (int status = 0; status < 2; ++status) {
        SCOPED_TRACE(s.type * 100 + view * 10 + status);
        const ArmPar arm = Result({1, 2, 3, 4, 0, 5, 6}, status);
        RecordingCanvas section;
        RecordingCanvas beam;
        DrawSectionResult(&section, kBox, AreasContext(), &s, &arm, kTh, view);
        DrawBeamSectionResult(&beam, kBox, AreasContext(), &s, &arm, kTh, view);
        EXPECT_EQ(section.Calls(), beam.Calls());
      }
    }
  }
}

}  // namespace
