// The single-span beam's loads picture, curves and tip on the recording canvas.
#include "beam/psbeam_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "beam/beam_picture_layout_test_support.h"
#include "beam/psbeam_calc.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

using Calls = std::vector<std::string>;
const CanvasRect kBox{0, 0, 600, 300};

int Count(const Calls& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

bool HasText(const Calls& calls, const std::string& text) {
  return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind("text ", 0) == 0 && c.find("\"" + text + "\"") != std::string::npos;
  });
}

class PSBeamPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    context_ = CurrentReportContext(false);
    for (QuantityUnit* u : {&context_.units.length, &context_.units.force, &context_.units.moment}) {
      u->factor = 1;
      u->precision = 2;
      u->exponent = 0;
    }
    std::memset(&s_, 0, sizeof s_);
    SetPSBeamDefaults(&s_);
    s_.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 3, 3};
    s_.spanLength = 6.0;
    s_.supportScheme = kPSBeamHingedHinged;
    s_.loads.caseCount = 1;
  }

  BeamLoadCase& Case() { return s_.loads.cases[0]; }
  void Add(int type, double value, double position = 0, double length = 0) {
    Case().load[Case().loadCount++] = {type, 0, value, position, length};
  }
  Calls Scheme() {
    RecordingCanvas canvas;
    DrawPSBeamScheme(&canvas, kBox, context_, Case(), s_.spanLength, s_);
    return canvas.Take();
  }

  ReportContext context_;
  PSBeamState s_;
};

// The scheme shows the chosen supports: a hinge is a filled triangle, a clamp a double
// line with four hatches, a free end nothing.
TEST_F(PSBeamPictureTest, TheChosenSchemesSupportsAreDrawn) {
  const struct {
    int scheme;
    int hinges, clampLines;
  } cases[] = {
      {kPSBeamHingedHinged, 2, 0}, {kPSBeamFixedFixed, 0, 12}, {kPSBeamFixedHinged, 1, 6},
      {kPSBeamHingedFixed, 1, 6},  {kPSBeamFixedFree, 0, 6},   {kPSBeamFreeFixed, 0, 6},
  };
  for (const auto& c : cases) {
    s_.supportScheme = c.scheme;
    const Calls calls = Scheme();
    EXPECT_EQ(Count(calls, "polygon "), c.hinges) << c.scheme;
    // Without loads the beam's line is the only other line.
    EXPECT_EQ(Count(calls, "line "), 1 + c.clampLines) << c.scheme;
  }
}

TEST_F(PSBeamPictureTest, CoincidentForcesAreOneArrowWithTheirSum) {
  Add(kConcentratedForce, 1000.0, 3.0);
  Add(kConcentratedForce, 500.0, 3.0);
  Add(kConcentratedForce, 200.0, 1.5);
  const Calls calls = Scheme();
  EXPECT_EQ(Count(calls, "pen solid 3 255,0,0"), 2);  // two arrows
  EXPECT_TRUE(HasText(calls, Shown(context_, 1500.0, QuantityForce).c_str()));
  EXPECT_TRUE(HasText(calls, Shown(context_, 200.0, QuantityForce).c_str()));
  EXPECT_FALSE(HasText(calls, Shown(context_, 1000.0, QuantityForce).c_str()));
}

TEST_F(PSBeamPictureTest, TheUniformLoadAndSelfWeightAreOneSymbolOfElevenArrows) {
  Add(kUniformLoad, 1000.0);
  Add(kUniformLoad, 500.0);
  Case().selfWeight = 1;
  const double weight = 0.3 * 0.6 * GetConcreteUnitWeight(0, 0, 2200.0);
  const Calls calls = Scheme();
  EXPECT_EQ(Count(calls, "polygon"), 11 + 2);  // the arrowheads and the two hinges
  EXPECT_TRUE(HasText(calls, Shown(context_, 1500.0 + weight, QuantityForce).c_str()));
}

TEST_F(PSBeamPictureTest, AMomentAtTheLeftEndIsNotDrawnAndNoSpanDrawsNothing) {
  Add(kConcentratedMoment, 800.0, 0.0);
  EXPECT_EQ(Count(Scheme(), "arc"), 0);
  Add(kConcentratedMoment, 900.0, 2.0);
  EXPECT_EQ(Count(Scheme(), "arc"), 1);

  s_.spanLength = 0.0;  // a file's span: the positions would divide by it
  const Calls calls = Scheme();
  EXPECT_EQ(Count(calls, "line"), 0);
  EXPECT_EQ(Count(calls, "arc"), 0);
}

// The loads page's scheme, the upper half of its picture (about 470 by 180 pixels): the
// values and the chain of positions stay inside it and clear of each other and of the
// lines, however many loads there are; rows that would run past the bottom are left out.
TEST_F(PSBeamPictureTest, LoadsInAPageSizedSchemeOverlapNothingAndStayInside) {
  const CanvasRect box{0, 0, 468, 183};
  const struct {
    const char* name;
    std::vector<BeamLoad> loads;
  } cases[] = {
      {"a large force near the right end", {{kConcentratedForce, 0, 12345, 5.9, 0}}},
      {"a force near the left end under a uniform load",
       {{kUniformLoad, 0, 10, 0, 0}, {kConcentratedForce, 0, 20, 0.2, 0}}},
      {"a short partial load and a moment near the right end",
       {{kPartialLoad, 0, 5, 0.5, 0.3}, {kConcentratedMoment, 0, 7, 5.8, 0}}},
      {"more forces than rows",
       {{kConcentratedForce, 0, 1, 1, 0}, {kConcentratedForce, 0, 1, 2, 0},
        {kConcentratedForce, 0, 1, 3, 0}, {kConcentratedForce, 0, 1, 4, 0},
        {kConcentratedForce, 0, 1, 5, 0}}},
  };
  for (const auto& c : cases) {
    Case().loadCount = 0;
    for (const BeamLoad& l : c.loads) Add(l.loadType, l.value, l.position, l.length);
    RecordingCanvas canvas;
    DrawPSBeamScheme(&canvas, box, context_, Case(), s_.spanLength, s_);
    const Calls calls = canvas.Take();
    EXPECT_EQ(DrawnLayoutFaults(ReadDrawnLayout(calls), box), "") << c.name;
    EXPECT_GT(Count(calls, "text "), 0) << c.name;
  }
}

TEST_F(PSBeamPictureTest, TheTipReadsThePointUnderTheMouseWithinTheNarrowedRange) {
  Add(kConcentratedForce, 10000.0, 3.0);
  ASSERT_EQ(CalcPSBeamForces(s_), kPSBeamStaticsDone);
  char expected[160];
  std::snprintf(expected, sizeof expected, "L=%s,", Shown(context_, 0.0, QuantityLength).c_str());
  std::string tip = FormatPSBeamDiagramTip(context_, 30, 570, 30, s_, 0, 0, BeamForceTable, BeamEnvelopes);
  EXPECT_EQ(tip.rfind(expected, 0), 0u) << tip;
  EXPECT_NE(tip.find("Q=" + Shown(context_, 5000.0, QuantityForce)), std::string::npos) << tip;
  // The right edge is point 240, not 241; an empty range reads as its left end.
  tip = FormatPSBeamDiagramTip(context_, 30, 570, 570, s_, 0, 0, BeamForceTable, BeamEnvelopes);
  EXPECT_NE(tip.find("Q=" + Shown(context_, -5000.0, QuantityForce)), std::string::npos) << tip;
  tip = FormatPSBeamDiagramTip(context_, 30, 30, 30, s_, 1, 0, BeamForceTable, BeamEnvelopes);
  EXPECT_EQ(tip.rfind(expected, 0), 0u) << tip;

  // Entry 4 g + e + 1 is envelope e of mode g.
  double m = 0, q = 0;
  GetPSBeamDiagramValues(&m, &q, 120, 0, 1, BeamForceTable, BeamEnvelopes);
  EXPECT_EQ(m, BeamEnvelopes.mMax[120][0]);
  GetPSBeamDiagramValues(&m, &q, 120, 0, 16, BeamForceTable, BeamEnvelopes);
  EXPECT_EQ(q, BeamEnvelopes.qMin[120][3]);
  EXPECT_EQ(m, BeamEnvelopes.mAtQMin[120][3]);
}

TEST_F(PSBeamPictureTest, AnEnvelopeWithoutCasesIsAWhiteArea) {
  s_.loads.caseCount = 0;
  ASSERT_EQ(CalcPSBeamForces(s_), kPSBeamStaticsDone);
  RecordingCanvas canvas;
  DrawPSBeamDiagram(&canvas, kBox, context_, s_, 5, -1, BeamForceTable, BeamEnvelopes);
  const Calls calls = canvas.Take();
  EXPECT_EQ(Count(calls, "line"), 0);
  EXPECT_EQ(Count(calls, "polyline"), 0);
  // The case choice shows the empty scheme and its axes.
  RecordingCanvas scheme;
  DrawPSBeamDiagram(&scheme, kBox, context_, s_, 0, -1, BeamForceTable, BeamEnvelopes);
  EXPECT_GT(Count(scheme.Take(), "line"), 0);
}

}  // namespace
