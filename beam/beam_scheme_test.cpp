// The beam's scheme and diagrams on the recording canvas: scale and supports, labels of the
// closed-form diagrams, loads merged and stacked, beams without a length to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_picture_layout_test_support.h"
#include "beam/beam_scheme.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

using Calls = std::vector<std::string>;

constexpr int kCount = kBeamPointsPerPart + 1;
const CanvasRect kBox{0, 0, 600, 300};  // s = 540 / L, h = 15 (the default screen font)

class BeamPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    context_ = CurrentReportContext(false);
    for (QuantityUnit* u : {&context_.units.length, &context_.units.force, &context_.units.moment}) {
      u->factor = 1;
      u->precision = 2;
      u->exponent = 0;
    }
    std::memset(&state_, 0, sizeof state_);
  }

  BeamState& Beam(double span) {
    state_.geometry.partLength[1] = span;
    state_.section.type = 0;
    state_.section.b = 20;
    state_.section.h = 50;
    state_.concrete.density = 2500;
    return state_;
  }

  Calls Scheme(const BeamLoadCase& loadCase, int code = -10) {
    RecordingCanvas canvas;
    DrawBeamScheme(&canvas, kBox, context_, loadCase, state_, code);
    return canvas.Take();
  }

  // The statics of one case of `loads` on the fixture's beam: its M and Q rows divided by
  // `unit` into m and q.
  bool CaseForces(std::initializer_list<BeamLoad> loads, double unit, double* m, double* q) {
    static BeamLoads cases;
    std::memset(&cases, 0, sizeof cases);
    cases.caseCount = 1;
    for (const BeamLoad& l : loads) cases.cases[0].load[cases.cases[0].loadCount++] = l;
    static BeamForceRow forces[kBeamForceRows];
    static BeamEnvelopeTables envelopes;
    if (ComputeBeamForces(state_.geometry, cases, 0, forces, &envelopes).status != kBeamStaticsDone)
      return false;
    for (int r = 0; r < kBeamForceRows; ++r) {
      m[r] = forces[r][0] / unit;
      q[r] = forces[r][kBeamMaxCases] / unit;
    }
    return true;
  }

  // The text call of `value` as the fixture's units show it.
  std::string TextCall(int x, int y, double value, int type) const {
    return "text " + std::to_string(x) + " " + std::to_string(y) + " \"" +
           Shown(context_, value, type) + "\"";
  }

  ReportContext context_;
  BeamState state_;
};

int Count(const Calls& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

bool Has(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

BeamLoadCase Case(std::initializer_list<BeamLoad> loads) {
  BeamLoadCase c;
  std::memset(&c, 0, sizeof c);
  for (const BeamLoad& l : loads) c.load[c.loadCount++] = l;
  return c;
}

// A simple span of 6 m under q = 10: M = q x (L - x) / 2, Q = q (L/2 - x), by hand.
TEST_F(BeamPictureTest, SimpleSpanDiagramsLabelTheClosedForms) {
  BeamState& s = Beam(6);
  static double m[kBeamForceRows], q[kBeamForceRows];
  for (int t = 0; t <= kBeamPointsPerPart; ++t) {
    const double x = 6.0 * t / kBeamPointsPerPart;
    m[240 + t] = 10 * x * (6 - x) / 2;
    q[240 + t] = 10 * (3 - x);
  }
  RecordingCanvas canvas;
  DrawBeamDiagram(&canvas, kBox, context_, m, q, s.geometry, kCount);
  Calls calls = canvas.Take();
  // x0 = 30, 90 px per metre; axis at 150; vs = 120 / vmax.
  EXPECT_TRUE(Has(calls, "line 30 150 570 150"));
  ASSERT_EQ(Count(calls, "polyline"), 2);
  EXPECT_EQ(Count(calls, "polygon"), 2);  // two hinges
  EXPECT_TRUE(Has(calls, "polygon 30,150 25,165 35,165"));
  EXPECT_TRUE(Has(calls, "polygon 570,150 565,165 575,165"));
  // qL^2/8 = 45 at point 120 (x = 300), drawn 120 px below the axis, label h/4 above; with
  // both diagrams in one box the moment's labels end h/4 left of their points and the
  // shear's start h/4 right of theirs.
  EXPECT_TRUE(Has(calls, TextCall(297, 267, 45, QuantityMoment)));
  // +qL/2 at the left support, -qL/2 at the right one (the point just left of it at x = 567,
  // drawn 119 px above the axis); a zero extreme gets an empty label. "-29.75" is 54 px
  // wide: right of the point it would end at 624, past the picture, so it ends h/4 left
  // of the point instead.
  EXPECT_TRUE(Has(calls, "text 27 161 \"\""));
  EXPECT_TRUE(Has(calls, TextCall(33, 267, 30, QuantityForce)));
  EXPECT_TRUE(Has(calls, TextCall(564, 43, 10 * (3 - 6.0 * 239 / 240), QuantityForce)));
  const int right = kAlignRight | kAlignBaseline, left = kAlignLeft | kAlignBaseline;
  EXPECT_TRUE(Has(calls, "align " + std::to_string(right)));
  EXPECT_TRUE(Has(calls, "align " + std::to_string(left)));
}

TEST_F(BeamPictureTest, DiagramsFromTheStaticsOfACantileverAndTwoSpans) {
  BeamState& s = Beam(6);
  s.geometry.leftCantilever = 1;
  s.geometry.partLength[0] = 2;
  static double m[kBeamForceRows], q[kBeamForceRows];
  ASSERT_TRUE(CaseForces({BeamLoad{kUniformLoad, -1, 10, 0, 0}}, 1, m, q));
  RecordingCanvas canvas;
  DrawBeamDiagram(&canvas, kBox, context_, m, nullptr, s.geometry, kCount);
  Calls calls = canvas.Take();
  ASSERT_EQ(Count(calls, "polyline"), 2);  // cantilever and span
  // The support moment -qL^2/2 = -20 is the smallest value, drawn above the axis; the
  // statics' points beside the support miss it by less than 1 %.
  std::string label;
  for (const std::string& c : calls)
    if (c.rfind("text", 0) == 0) label = c;
  double shown = 0;
  ASSERT_EQ(std::sscanf(label.c_str(), "text %*d %*d \"%lf\"", &shown), 1) << label;
  EXPECT_NEAR(shown, -20, 0.2);
}

// Two spans of 6 m under q = 30 kN/m, the loads page's view of both diagrams: the support
// moment -qL^2/8 = -135 and the support's shear -5qL/8 = -112.5 both stand over the
// middle support, and once hid each other. Values to four figures: 75.94 where the
// unit's format would show 75.938.
TEST_F(BeamPictureTest, TwoSpansLabelTheSupportMomentBesideItsShear) {
  context_.units.moment.precision = context_.units.force.precision = 3;
  context_.units.moment.factor = context_.units.force.factor = 1000;  // kN*m, kN
  BeamState& s = Beam(6);
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 6;
  static double m[kBeamForceRows], q[kBeamForceRows];
  ASSERT_TRUE(CaseForces({BeamLoad{kUniformLoad, 1, 30e3, 0, 0}, BeamLoad{kUniformLoad, 2, 30e3, 0, 0}},
                         1000, m, q));
  RecordingCanvas canvas;
  DrawBeamDiagram(&canvas, kBox, context_, m, q, s.geometry, kCount);
  const Calls calls = canvas.Take();
  // x0 = 30, 45 px per metre: the middle support at x = 300. The moment's label ends left
  // of it, right-aligned; the shear's starts right of it.
  std::vector<std::string> texts;
  for (const std::string& c : calls)
    if (c.rfind("text ", 0) == 0) texts.push_back(c);
  const auto labelAt = [&](const std::string& start) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
  };
  EXPECT_TRUE(labelAt("text 297 ")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(labelAt("text 303 ")) << ::testing::PrintToString(texts);
  const auto shown = [&](const std::string& value) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
      return t.find("\"" + value + "\"") != std::string::npos;
    });
  };
  // The statics' support moment is -135 to within their sampled integration.
  EXPECT_TRUE(shown("-135.0")) << ::testing::PrintToString(texts);
  // Mmax = 9ql^2/128 = 75.94 in each span.
  EXPECT_TRUE(shown("75.94")) << ::testing::PrintToString(texts);
}

TEST_F(BeamPictureTest, SupportsSitAtTheEndsOfTheSpans) {
  BeamState& s = Beam(4);
  s.geometry.lastSpan = 2;
  s.geometry.partLength[2] = 6;
  s.geometry.partLength[3] = 2;
  s.geometry.partLength[5] = 99;  // absent: its length is cleared
  s.geometry.leftFixed = 1;
  s.geometry.rightFixed = 1;
  RecordingCanvas canvas;
  DrawBeamDiagram(&canvas, kBox, context_, nullptr, nullptr, s.geometry, kCount);
  Calls calls = canvas.Take();
  // 12 m: 45 px per metre from x0 = 30; a clamp at 30, hinges at 210 and 480, a clamp at 570.
  EXPECT_TRUE(Has(calls, "line 30 135 30 165"));
  EXPECT_TRUE(Has(calls, "line 31 135 31 165"));
  EXPECT_TRUE(Has(calls, "line 30 135 23 142"));  // hatch to the left and down
  EXPECT_TRUE(Has(calls, "polygon 210,150 205,165 215,165"));
  EXPECT_TRUE(Has(calls, "polygon 480,150 475,165 485,165"));
  EXPECT_TRUE(Has(calls, "line 571 142 578 135"));  // hatch to the right and up
  EXPECT_EQ(Count(calls, "polygon"), 2);
  EXPECT_EQ(Count(calls, "polyline"), 0);
  EXPECT_EQ(Count(calls, "text"), 0);
}

TEST_F(BeamPictureTest, BeamsWithoutALengthDrawOnlyTheWhiteBox) {
  const double lengths[] = {0, -3, std::nan(""), HUGE_VAL};
  for (double length : lengths) {
    BeamState& s = Beam(length);
    static double m[kBeamForceRows];
    BeamLoadCase c = Case({BeamLoad{kConcentratedForce, 1, 5, 1, 0}});
    c.selfWeight = 1;
    const Calls white = {"pen null 1 255,255,255", "brush solid 255,255,255", "rect 0 0 600 300"};
    RecordingCanvas canvas;
    DrawBeamDiagram(&canvas, kBox, context_, m, m, s.geometry, kCount);
    EXPECT_EQ(canvas.Take(), white) << length;
    EXPECT_EQ(Scheme(c), white) << length;
  }
}

TEST_F(BeamPictureTest, DiagramWithValuesBelowTheThresholdIsLeftOut) {
  BeamState& s = Beam(6);
  static double tiny[kBeamForceRows];
  for (double& v : tiny) v = 1e-11;
  RecordingCanvas canvas;
  DrawBeamDiagram(&canvas, kBox, context_, tiny, tiny, s.geometry, kCount);
  EXPECT_EQ(Count(canvas.Calls(), "polyline"), 0);
}

TEST_F(BeamPictureTest, ForcesAtOnePointAreMergedAndForcesOnASupportLeftOut) {
  Beam(6);
  Calls calls = Scheme(Case({BeamLoad{kConcentratedForce, 1, 10, 2, 0},
                             BeamLoad{kConcentratedForce, 1, 5, 2.00001, 0},
                             BeamLoad{kConcentratedForce, 1, 7, 0, 0},
                             BeamLoad{kConcentratedMoment, 1, -3, 4, 0}}));
  // One arrow of 15 at 2 m (x = 210): axis at 100, the value right of the arrow on the
  // loads' values' baseline 1.7 h above the axis, at (215, 75).
  EXPECT_EQ(Count(calls, "pen solid 3 255,0,0"), 1);
  EXPECT_TRUE(Has(calls, TextCall(215, 75, 15, QuantityForce)));
  EXPECT_TRUE(Has(calls, "polygon 205,93 215,93 210,97"));  // pointing down, tip 3 above the axis
  // The position dimension at level 1 and the moment at level 2, right-hand head.
  EXPECT_TRUE(Has(calls, "line 30 133 210 133"));
  EXPECT_TRUE(Has(calls, "line 30 152 390 152"));
  // The moment's value h/4 right of its arc (radius 1.25 h = 18), on the same baseline.
  EXPECT_TRUE(Has(calls, TextCall(411, 75, -3, QuantityMoment)));
  EXPECT_TRUE(Has(calls, "polygon 390,106 390,108 397,107"));
}

TEST_F(BeamPictureTest, AForceValueAtTheRightEdgeStaysInThePicture) {
  Beam(6);
  Calls calls = Scheme(Case({BeamLoad{kConcentratedForce, 1, 10000, 5.9, 0}}));
  // x = 561: "10000" would end past 600 to the right of the arrow, so it ends left of it.
  EXPECT_TRUE(Has(calls, "align 26"));
  EXPECT_TRUE(Has(calls, TextCall(556, 75, 10000, QuantityForce)));
}

TEST_F(BeamPictureTest, StackingStopsAtTheBottomMarginButUniformLoadsAreDrawn) {
  Beam(6);
  BeamLoadCase c = Case({BeamLoad{kUniformLoad, 1, 4, 0, 0}, BeamLoad{kUniformLoad, 1, 2, 0, 0}});
  for (int i = 0; i < 12; ++i) c.load[c.loadCount++] = BeamLoad{kPartialLoad, 1, 1, 0.1 * i, 1};
  Calls calls = Scheme(c);
  // Rows while the part lengths still fit below them: row n's line at 100 + 18.75 n + 15,
  // the lengths' text a text height below it and their line 3 lower, inside 300 - 2:
  // n = 1 to 8 (a ninth row would run into the lengths).
  EXPECT_EQ(Count(calls, "pen solid 1 255,128,0"), 8);
  EXPECT_EQ(Count(calls, "pen solid 1 128,0,0"), 1);
  // The uniform total: the partial loads' values "1.0" (27 px) take the part's start from
  // x = 30 to the eighth's end at 93 + 27 = 120, so the total stands h/4 past it.
  EXPECT_TRUE(Has(calls, TextCall(123, 75, 6, QuantityForce)));
}

TEST_F(BeamPictureTest, SelfWeightAloneIsShownOverEveryPart) {
  BeamState& s = Beam(6);
  s.geometry.rightCantilever = 1;
  s.geometry.partLength[6] = 1.5;
  BeamLoadCase c = Case({});
  c.selfWeight = 1;
  c.selfWeightFactor = 0;  // reads as 1
  Calls calls = Scheme(c);
  const double weight = 0.2 * 0.5 * 2500 * 9.80665 * 1.1;
  EXPECT_EQ(Count(calls, "pen solid 1 128,0,0"), 2);
  EXPECT_TRUE(Has(calls, TextCall(30, 75, weight, QuantityForce)));
  // Without loads: supports and lengths only.
  EXPECT_EQ(Count(Scheme(c, kSchemeWithoutLoads), "pen solid 1 128,0,0"), 0);
}

TEST_F(BeamPictureTest, LoadsOfNoPartOrNoTypeAreSkipped) {
  Beam(6);
  Calls calls = Scheme(Case({BeamLoad{kConcentratedForce, 9, 10, 2, 0},
                             BeamLoad{7, 1, 10, 2, 0},
                             BeamLoad{kConcentratedForce, 5, 10, 2, 0},  // absent span
                             BeamLoad{kConcentratedForce, 1, std::nan(""), 2, 0}}));
  EXPECT_EQ(Count(calls, "pen solid 3"), 0);
  EXPECT_EQ(Count(calls, "pen solid 1 128,0,0"), 0);
}

TEST_F(BeamPictureTest, HighlightedPartAndLengths) {
  BeamState& s = Beam(4);
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 2;
  Calls calls = Scheme(Case({}), 2);
  // 6 m: 90 px per metre; span 2 from 390 to 570 in magenta on the axis at 100.
  EXPECT_TRUE(Has(calls, "line 390 100 570 100"));
  EXPECT_TRUE(Has(calls, "pen solid 2 255,0,255"));
  EXPECT_TRUE(Has(calls, TextCall(210, 274, 4, QuantityLength)));  // centred at bottom - 1.7h
  EXPECT_TRUE(Has(calls, TextCall(480, 274, 2, QuantityLength)));
  EXPECT_TRUE(Has(calls, "line 30 277 570 277"));
}

// The loads page's scheme is the upper half of its picture: about 700 by 100 pixels, 6.4
// text heights. Every load's texts stay inside it, clear of each other and of every line:
// a load's position is dimensioned on a row of its own above the part lengths' row, a
// dimension too short for its value has it beside the extension lines, and the values
// over the loads keep a text height of room below the top edge.
TEST_F(BeamPictureTest, LoadsInAPageSizedSchemeOverlapNothingAndStayInside) {
  const struct {
    const char* name;
    double span, cantilever;  // m; a right cantilever where positive
    CanvasRect box;
    std::vector<BeamLoad> loads;
    std::vector<std::string> shown;  // texts that must be drawn
  } cases[] = {
      {"a force at midspan under a uniform load", 6, 0, {0, 0, 700, 96},
       {{kUniformLoad, 1, 10, 0, 0}, {kConcentratedForce, 1, 20, 3, 0}},
       {"10.0", "20.0", "3.0", "6.0"}},
      {"a force near the left support", 6, 0, {0, 0, 700, 96},
       {{kUniformLoad, 1, 10, 0, 0}, {kConcentratedForce, 1, 20, 0.2, 0}},
       {"20.0", "0.2", "6.0"}},
      {"a large force near the right support", 6, 0, {0, 0, 700, 96},
       {{kConcentratedForce, 1, 12345, 5.9, 0}}, {"12345.0", "5.9", "6.0"}},
      {"a short partial load near the left support", 6, 0, {0, 0, 700, 96},
       {{kPartialLoad, 1, 5, 0.1, 0.3}}, {"5.0", "0.1", "0.3", "6.0"}},
      {"a partial load to the right support", 6, 0, {0, 0, 700, 96},
       {{kPartialLoad, 1, 5, 5.5, 0.5}}, {"5.0", "5.5", "0.5", "6.0"}},
      {"a moment near the right support", 6, 0, {0, 0, 700, 96},
       {{kConcentratedMoment, 1, 7, 5.8, 0}}, {"7.0", "5.8", "6.0"}},
      {"forces either side of a cantilever's support", 6, 1.5, {0, 0, 700, 96},
       {{kConcentratedForce, 1, 20, 5.8, 0}, {kConcentratedForce, 0, 20, 0.1, 0}},
       {"5.8", "0.1", "6.0", "1.5"}},
      {"a short beam in a small box", 1, 0, {0, 0, 200, 96},
       {{kUniformLoad, 1, 10, 0, 0}, {kConcentratedForce, 1, 20, 0.5, 0}},
       {"10.0", "20.0", "0.5", "1.0"}},
  };
  for (const auto& c : cases) {
    BeamState& s = Beam(c.span);
    s.geometry.rightCantilever = c.cantilever > 0;
    s.geometry.partLength[6] = c.cantilever;
    BeamLoadCase loadCase = Case({});
    for (const BeamLoad& l : c.loads) loadCase.load[loadCase.loadCount++] = l;
    RecordingCanvas canvas;
    DrawBeamScheme(&canvas, c.box, context_, loadCase, s, -10);
    const DrawnLayout layout = ReadDrawnLayout(canvas.Take());
    EXPECT_EQ(DrawnLayoutFaults(layout, c.box), "") << c.name;
    for (const std::string& text : c.shown)
      EXPECT_TRUE(std::any_of(layout.texts.begin(), layout.texts.end(),
                              [&](const DrawnText& t) { return t.text == text; }))
          << c.name << ": " << text;
  }
}

TEST(BeamLoads, SortByPartCode) {
  BeamLoad loads[5] = {{0, 3, 1, 0, 0}, {0, 0, 2, 0, 0}, {0, -1, 3, 0, 0}, {0, 1, 4, 0, 0},
                       {0, 0, 5, 0, 0}};
  SortBeamLoads(loads, 5);
  const int codes[5] = {-1, 0, 0, 1, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loads[i].span, codes[i]);
}

}  // namespace
