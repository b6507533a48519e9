#include "beam/psbeam_section.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

// The screen's context of the test's configuration.
ReportContext PlainContext() { return CurrentReportContext(false); }

PSBeamState& Cleared() {
  static PSBeamState s;
  std::memset(&s, 0, sizeof s);
  return s;
}

std::string Kinds(const int* kinds, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += static_cast<char>('0' + kinds[i]);
  return text;
}

// Worked by hand: 2 x 20 mm on b = 30 cm with 30 mm to the faces: inset 3 cm, the bars at
// 3 + 1 = 4 cm and 30 - 4 = 26 cm, their centres 3 + 1 = 4 cm above the bottom face.
TEST(PSBeamLayout, TwoBarsOnARectangleSitAtTheInsetFromBothEdges) {
  PSBeamState& s = Cleared();
  s.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 1, 1};
  s.barRows1[0] = {20.0, 2, 0.0, 0, 30.0};
  s.barRows2[0] = {0.0, 0, 0.0, 0, 30.0};
  PSBeamBarPoint points[kPSBeamMaxBarPoints];
  ASSERT_EQ(LayoutPSBeamBars(s.section, s.barRows1, s.barRows2, points), 2);
  EXPECT_DOUBLE_EQ(points[0].x, 4.0);
  EXPECT_DOUBLE_EQ(points[1].x, 26.0);
  EXPECT_DOUBLE_EQ(points[0].y, 4.0);
  EXPECT_DOUBLE_EQ(points[0].diameter, 2.0);
  EXPECT_EQ(points[0].kind, 0);
}

// The table of four second bars by T main slots: evenly spaced from L(0) to R(0).
TEST(PSBeamLayout, FourSecondBarsTakeTheSlotsOfTheirTable) {
  const char* const expected[] = {"00100",         "010010",         "0101010",
                                  "01011010",      "011010110",      "0110110110",
                                  "01101110110",   "011101101110",   "0111011101110",
                                  "01110111101110", "011101111101110"};
  for (int T = 1; T <= 11; ++T) {
    const int N = 4 + T;
    const double W = 100, c = 3, D1 = 2, s = (W - 2 * c - D1) / (N - 1);
    int kinds[kPSBeamMaxSlots];
    double x[kPSBeamMaxSlots];
    LayoutFaceSlots(kinds, x, W, c, s, 0, D1, 1.6, N, 4, T, 0);
    EXPECT_EQ(Kinds(kinds, N), expected[T - 1]) << "T " << T;
    for (int i = 0; i < N; ++i) EXPECT_NEAR(x[i], c + D1 / 2 + i * s, 1e-9) << "T " << T << " slot " << i;
  }
}

TEST(PSBeamLayout, OneSecondBarBesideTheMiddleWithAnOddNumberOfMains) {
  // M = 1, T = 3: a main bar D1 left of the middle, the second bar D1 right of it, the two
  // other main bars at the outer slots.
  const double W = 30, c = 3, D1 = 2.0, D2 = 1.6, s = (W - 2 * c - D1) / 3;
  int kinds[kPSBeamMaxSlots];
  double x[kPSBeamMaxSlots];
  LayoutFaceSlots(kinds, x, W, c, s, 0, D1, D2, 4, 1, 3, 0);
  EXPECT_EQ(Kinds(kinds, 4), "1101");
  EXPECT_DOUBLE_EQ(x[0], 4.0);
  EXPECT_DOUBLE_EQ(x[1], 15.0 - D1);
  EXPECT_DOUBLE_EQ(x[2], 15.0 + D1);
  EXPECT_DOUBLE_EQ(x[3], 26.0);
}

TEST(PSBeamLayout, LaterRowsTakeSlotsAboutTheMiddleOrTheOuterSecondSlots) {
  // M = 4, T = 5: kinds 0 1 1 0 1 0 1 1 0.
  int kinds[kPSBeamMaxSlots];
  double x[kPSBeamMaxSlots];
  LayoutFaceSlots(kinds, x, 100, 3, 10, 0, 2, 2, 9, 4, 5, 0);
  int chosen[kPSBeamMaxSlots];
  const struct {
    int second, main;
    std::vector<int> slots;
  } rows[] = {
      {4, 5, {1, 2, 4, 6, 7, 0, 3, 5, 8}},  // the first row: every slot
      {2, 0, {0, 8}},                      // two second bars: the outermost slots
      {1, 0, {3}},                          // one: the first second slot from N/2 - 1 on
      {3, 0, {0, 3, 8}},
      {0, 1, {4}},                          // one main bar: the middle
      {0, 2, {2, 6}},                       // two: one each side of the middle
      {0, 3, {4, 2, 6}},
  };
  for (const auto& row : rows) {
    const int n = PickRowSlots(kinds, 9, 4, 5, row.second, row.main, 0, chosen);
    EXPECT_EQ(std::vector<int>(chosen, chosen + n), row.slots)
        << row.second << " second, " << row.main << " main";
  }
}

// A group breaking the count rules is left out of the picture; the check says why.
TEST(PSBeamLayout, AGroupWithMoreBarsInALaterRowIsNotLaidOut) {
  PSBeamState& s = Cleared();
  s.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 1, 1};
  s.barRows1[0] = {0.0, 0, 16.0, 2, 30.0};
  s.barRows1[1] = {0.0, 0, 16.0, 3, 25.0};
  s.barRows2[0] = {0.0, 0, 12.0, 2, 30.0};
  PSBeamBarPoint points[kPSBeamMaxBarPoints];
  EXPECT_EQ(LayoutPSBeamBars(s.section, s.barRows1, s.barRows2, points), 2);  // the top only
  EXPECT_NEAR(points[0].y, 60 - 3.6, 1e-9);
  const PSBeamRowsCheck check = CheckPSBeamBarRows(s.section, s);
  EXPECT_EQ(check.code, 2);
  EXPECT_EQ(check.group, 1);
  EXPECT_EQ(check.row, 2);

  // Second bars in a later row when the first row has none: no slots for them, refused.
  s.barRows1[1] = {20.0, 2, 16.0, 2, 25.0};
  EXPECT_EQ(LayoutPSBeamBars(s.section, s.barRows1, s.barRows2, points), 2);
  EXPECT_EQ(CheckPSBeamBarRows(s.section, s).code, 6);
}

// The codes of the rows' check by section type (faces and heights of the table of faces).
TEST(PSBeamRowsCheck, CodesBySectionType) {
  const SectionData rect = {kSectionRect, 30, 60, 0, 0, 0, 0, 1, 1};
  const SectionData tBottom = {kSectionTBottom, 20, 60, 60, 15, 0, 0, 1, 1};
  const SectionData tTop = {kSectionTTop, 20, 60, 60, 15, 0, 0, 1, 1};
  const SectionData iForm = {kSectionI, 20, 60, 40, 15, 50, 12, 1, 1};
  const PSBeamBarRow sound = {0.0, 0, 16.0, 2, 30.0};
  const PSBeamBarRow wide = {0.0, 0, 40.0, 10, 30.0};       // 40 cm of bars
  const PSBeamBarRow tooWideForWeb = {0.0, 0, 40.0, 5, 30.0};  // 20 cm of bars
  const PSBeamBarRow deep = {0.0, 0, 16.0, 2, 400.0};       // 40 cm down
  const PSBeamBarRow deepInFlange = {0.0, 0, 16.0, 2, 130.0};  // 13.0 + 1.6 cm
  const struct {
    const char* what;
    SectionData section;
    PSBeamBarRow bottom0, bottom1, top0;
    int code, group, row;
  } cases[] = {
      {"sound rectangle", rect, sound, {}, sound, 0, 0, 0},
      {"bottom row at the face", rect, {0.0, 0, 16.0, 2, 0.0}, {}, sound, 1, 1, 1},
      {"more mains later", rect, sound, {0.0, 0, 16.0, 3, 25.0}, sound, 2, 1, 2},
      {"rectangle too narrow", rect, wide, {}, sound, 3, 1, 1},
      {"rectangle too deep", rect, deep, {}, sound, 4, 1, 1},
      {"top row at the face", rect, sound, {}, {0.0, 0, 0.0, 0, 0.0}, 5, 2, 1},
      {"second bars later", rect, sound, {20.0, 1, 16.0, 2, 25.0}, sound, 6, 1, 2},
      {"bottom flange too narrow", tBottom, {0.0, 0, 60.0, 10, 30.0}, {}, sound, 7, 1, 1},
      {"T-form web too narrow at the top", tBottom, sound, {}, tooWideForWeb, 8, 2, 1},
      {"T-form bottom flange too thin", tBottom, deepInFlange, {}, sound, 9, 1, 1},
      {"T-form web too short at the top", tBottom, sound, {}, deep, 10, 2, 1},
      {"top T web too narrow at the bottom", tTop, tooWideForWeb, {}, sound, 8, 1, 1},
      {"top T flange too thin", tTop, sound, {}, deepInFlange, 9, 2, 1},
      {"top T web too short", tTop, deep, {}, sound, 10, 1, 1},
      {"I top flange too narrow", iForm, sound, {}, {0.0, 0, 60.0, 10, 30.0}, 7, 2, 1},
      {"I top flange too thin", iForm, sound, {}, {0.0, 0, 16.0, 2, 110.0}, 9, 2, 1},
      {"sound I", iForm, sound, {}, sound, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PSBeamState& s = Cleared();
    s.section = c.section;
    s.barRows1[0] = c.bottom0;
    s.barRows1[1] = c.bottom1;
    s.barRows2[0] = c.top0;
    const PSBeamRowsCheck check = CheckPSBeamBarRows(s.section, s);
    EXPECT_EQ(check.code, c.code);
    EXPECT_EQ(check.group, c.group);
    EXPECT_EQ(check.row, c.row);
  }
}

TEST(PSBeamSectionPicture, DrawsSecondBarsAsDotsAndMainBarsAsCrosses) {
  PSBeamState& s = Cleared();
  s.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 1, 1};
  s.barRows1[0] = {20.0, 2, 16.0, 1, 30.0};
  s.barRows2[0] = {0.0, 0, 12.0, 2, 30.0};
  RecordingCanvas canvas;
  DrawPSBeamSection(&canvas, CanvasRect{0, 0, 300, 400}, PlainContext(), s.section, s, 0);
  const std::vector<std::string>& calls = canvas.Calls();
  auto count = [&](const std::string& start, size_t from) {
    int n = 0;
    for (size_t i = from; i < calls.size(); ++i) n += calls[i].rfind(start, 0) == 0;
    return n;
  };
  // The bars come after the outline: find the black brush they are drawn with.
  size_t bars = 0;
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i] == "brush solid 0,0,0") bars = i;
  ASSERT_GT(bars, 0u);
  EXPECT_EQ(count("ellipse", bars), 2);
  EXPECT_EQ(count("line", bars), 2 * 3);  // three crosses

  // A picture smaller than two text heights shows the outline alone.
  RecordingCanvas tiny;
  DrawPSBeamSection(&tiny, CanvasRect{0, 0, 30, 40}, PlainContext(), s.section, s, 0);
  for (const std::string& call : tiny.Calls()) EXPECT_NE(call.rfind("ellipse", 0), 0u);
}

}  // namespace
