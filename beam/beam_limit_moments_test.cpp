// The limit-moment search on stand-in libraries (proportional, curved, stepped, silent,
// failing) and through the real library against the stress block of a rectangle and a
// T-form; the limit-moment diagram and the zone picture on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_limit_moments.h"
#include "beam/beam_zones_picture.h"
#include "beam/ebeam_test_beam.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "output/output_test_env.h"
#include "output/recording_canvas.h"
#include "output/report_context.h"

namespace {

constexpr ArmCallSettings kSp{kCodeSp, 10.0};

// The stand-in's answer to a trial moment (N*m, as the library got it back in N*m).
double (*Utilisation)(double moment) = nullptr;
int CallCount = 0;
double DetailingFactor = 0;

void StandIn(const ArmCallSettings&, ArmPar* arm, d9Char*, d10Tr*, d11PA*, float* forces,
             int16_t* flags, int16_t*, BarSet*) {
  ++CallCount;
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(arm->groupCount, 1);
  const double moment = forces[1] / kArmForceScale;
  EXPECT_NEAR(forces[7], forces[1] / 1.1, 1e-6 * std::fabs(forces[1]));  // the normative rows
  for (int k = 0; k < kCheckFactorCount; ++k) arm->CheckFactors[k] = 0;
  arm->CheckFactors[0] = Utilisation(moment);
  arm->CheckFactors[35] = DetailingFactor;  // a detailing check: the search ignores it
}

// The checking mode's test beam without loads.
std::unique_ptr<BeamState> MakeBeam() {
  std::unique_ptr<BeamState> state = MakeTestEBeam(0);
  state->loads.caseCount = 0;
  return state;
}

struct Found {
  int result;
  double positive, negative;
  int calls;
};

Found Search(double (*utilisation)(double), double detailing = 0) {
  Utilisation = utilisation;
  DetailingFactor = detailing;
  CallCount = 0;
  std::unique_ptr<BeamState> beam = MakeBeam();
  Found f{0, 7, 7, 0};
  f.result = FindLimitMoments(beam.get(), 1, 0, kSp, &f.positive, &f.negative, StandIn);
  f.calls = CallCount;
  return f;
}

TEST(LimitMoments, SearchOnStandInLibraries) {
  struct Case {
    const char* what;
    double (*utilisation)(double);
    double positive, negative;  // stored (negated) values
    double relative;  // tolerance against the value's magnitude
    int maxCalls;
  } cases[] = {
      {"proportional, different each way",
       [](double m) { return m > 0 ? m / 250e3 : -m / 80e3; }, -250e3, 80e3, 0.0005, 10},
      {"the first trial already at 1", [](double m) { return std::fabs(m); }, -1.0, 1.0, 0, 2},
      {"curved: the square of the moment",
       [](double m) { return (m / 150e3) * (m / 150e3); }, -150e3, 150e3, 0.0005, 80},
      {"a step at 100 that no trial can meet: the largest moment below it",
       [](double m) { return std::fabs(m) < 100 ? 0.5 : 2.0; }, -100, 100, 0.01, 80},
      {"silent (factors 0): no limit moment, the trial bounded",
       [](double) { return 0.0; }, kNoLimitMoment, kNoLimitMoment, 0, 8},
  };
  for (const Case& c : cases) {
    const Found f = Search(c.utilisation, 5.0);
    EXPECT_EQ(f.result, 0) << c.what;
    EXPECT_NEAR(f.positive, c.positive, c.relative * std::fabs(c.positive)) << c.what;
    EXPECT_NEAR(f.negative, c.negative, c.relative * std::fabs(c.negative)) << c.what;
    EXPECT_LE(f.calls, c.maxCalls) << c.what;
  }
}

TEST(LimitMoments, AStepKeepsTheSafeSide) {
  const Found f = Search([](double m) { return std::fabs(m) < 100 ? 0.5 : 2.0; });
  // A moment the zone carries, never one it does not (up to the floats the library gets).
  EXPECT_LT(f.positive, -99.0);
  EXPECT_GT(f.positive, -100.0 * (1 + 1e-6));
  EXPECT_GT(f.negative, 99.0);
  EXPECT_LT(f.negative, 100.0 * (1 + 1e-6));
}

TEST(LimitMoments, AUtilisationThatIsNoNumberStops) {
  Found f = Search([](double) { return std::nan(""); });
  EXPECT_EQ(f.result, 1);
  EXPECT_EQ(f.positive, 7);
  EXPECT_EQ(f.negative, 7);
  f = Search([](double m) { return m > 0 ? m / 1e3 : std::nan(""); });
  EXPECT_EQ(f.result, 1);
  EXPECT_NEAR(f.positive, -1e3, 1);
  EXPECT_EQ(f.negative, 7);
}

TEST(LimitMoments, EveryZoneOfThePresentPartsAndNoOther) {
  std::unique_ptr<BeamState> beam = MakeBeam();
  BeamState& s = *beam;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 4;
  s.zoneCount[2] = 2;
  s.zoneLength[2][0] = s.zoneLength[2][1] = 2;
  s.geometry.partLength[6] = 2;  // the right cantilever is absent
  Utilisation = [](double m) { return std::fabs(m) / 5e3; };
  DetailingFactor = 0;
  BeamLimitMomentTables tables;
  ASSERT_EQ(ComputeBeamLimitMoments(&s, kSp, &tables, StandIn), 0);
  EXPECT_NEAR(tables.positive[1][0], -5e3, 5);
  EXPECT_NEAR(tables.negative[2][1], 5e3, 5);
  EXPECT_EQ(tables.positive[1][1], 0.0);
  EXPECT_EQ(tables.positive[6][0], 0.0);
  EXPECT_EQ(tables.negative[0][0], 0.0);
  EXPECT_EQ(s.zoneBars[2][1].secondRows, 1);
  // A search stopped on no number leaves the zones after it at 0.
  Utilisation = [](double m) { return CallCount > 5 ? std::nan("") : std::fabs(m) / 5e3; };
  CallCount = 0;
  ASSERT_EQ(ComputeBeamLimitMoments(&s, kSp, &tables, StandIn), 1);
  EXPECT_NEAR(tables.positive[1][0], -5e3, 5);
  EXPECT_EQ(tables.negative[2][1], 0.0);
}

// Through the real library, against the stress block worked by hand (SP 52-101-2003
// 6.2.10, B25: Rb = 14.5 MPa, A400: Rs = 355 MPa; MPa*cm3 is N*m).
TEST(LimitMoments, RectangleAndTeeAgainstTheStressBlock) {
  std::unique_ptr<BeamState> beam = MakeBeam();
  BeamState& s = *beam;
  s.zoneBars[1][0].nTop = 0;  // the positive moment without compressed bars
  const double As = 2 * 3.14159265358979, h0 = 60 - 4;
  const double x = 355 * As / (14.5 * 30);
  double positive = 0, negative = 0;
  ASSERT_EQ(FindLimitMoments(&s, 1, 0, kSp, &positive, &negative), 0);
  EXPECT_NEAR(-positive, 355 * As * (h0 - 0.5 * x), 0.01 * 355 * As * (h0 - 0.5 * x));

  // T-form with the flange at the top, the compressed zone within the flange.
  s.section.type = 2;
  s.section.b = 20;
  s.section.bf = 80;
  s.section.hf = 8;
  const double xf = 355 * As / (14.5 * 80);
  ASSERT_LT(xf, 8.0);
  ASSERT_EQ(FindLimitMoments(&s, 1, 0, kSp, &positive, &negative), 0);
  EXPECT_NEAR(-positive, 355 * As * (h0 - 0.5 * xf), 0.01 * 355 * As * (h0 - 0.5 * xf));
}

// ---- the pictures ------------------------------------------------------------------

using Calls = std::vector<std::string>;
const CanvasRect kBox{0, 0, 600, 300};

int Count(const Calls& calls, const std::string& start) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind(start, 0) == 0;
  }));
}

std::string Texts(const Calls& calls) {
  std::string all;
  for (const std::string& c : calls)
    if (c.rfind("text", 0) == 0 || c.rfind("font", 0) == 0) all += c + "\n";
  return all;
}

// The calls drawn after the last pen of `pen`, up to the next pen.
Calls DrawnWith(const Calls& calls, const std::string& pen) {
  Calls drawn;
  bool on = false;
  for (const std::string& c : calls) {
    if (c.rfind("pen ", 0) == 0) on = c == pen;
    else if (on && (c.rfind("line", 0) == 0 || c.rfind("polyline", 0) == 0)) drawn.push_back(c);
  }
  return drawn;
}

class LimitPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpOutputTest("");
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    context_ = CurrentReportContext(false);
    context_.units.length.factor = 1;
    context_.units.moment.factor = 1000;
    beam_ = MakeBeam();
    beam_->loads.caseCount = 1;
    beam_->loads.cases[0].loadCount = 1;
    beam_->loads.cases[0].load[0] = BeamLoad{kUniformLoad, 1, 20e3, 0, 0};
    std::memset(&tables_, 0, sizeof tables_);
  }

  Calls Diagram() {
    RecordingCanvas canvas;
    DrawLimitMomentDiagram(&canvas, kBox, context_, *beam_, tables_, forces_, &envelopes_);
    return canvas.Take();
  }

  ReportContext context_;
  std::unique_ptr<BeamState> beam_;
  BeamLimitMomentTables tables_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow LimitPictureTest::forces_[kBeamForceRows];
BeamEnvelopeTables LimitPictureTest::envelopes_;

TEST_F(LimitPictureTest, BarsOverTheEnvelopeAndRedLinesWithoutALimit) {
  BeamState& s = *beam_;
  s.zoneCount[1] = 2;
  s.zoneLength[1][0] = 3;
  s.zoneLength[1][1] = 2.97;  // 1 % short: the last bar still ends at the support
  tables_.positive[1][0] = -180e3;
  tables_.positive[1][1] = kNoLimitMoment;
  tables_.negative[1][0] = 60e3;
  tables_.negative[1][1] = -kNoLimitMoment;  // none either way, whatever its sign
  const Calls calls = Diagram();
  // The envelope: two curves of 241 points; the largest magnitude, 180e3, takes 75 px.
  EXPECT_EQ(Count(calls, "polyline"), 2 + 2);
  const Calls bars = DrawnWith(calls, "pen solid 1 0,128,128");
  ASSERT_EQ(bars.size(), 2u);
  // The beam spans 30..570 (a tenth of the width as margin): zone 1 is 30..300.
  EXPECT_EQ(bars[0], "polyline 30,150 30,225 300,225 300,150");  // positive: below the axis
  EXPECT_EQ(bars[1], "polyline 30,150 30,125 300,125 300,150");
  const Calls none = DrawnWith(calls, "pen solid 2 255,0,0");
  ASSERT_EQ(none.size(), 2u);
  EXPECT_EQ(none[0], "line 300 150 570 150");  // ends at the part's end, not at 567
  EXPECT_EQ(none[1], "line 300 150 570 150");
  // Labels with their sign in the moment unit.
  EXPECT_EQ(Count(calls, "text 172 "), 2) << Texts(calls);  // the zone's middle + fh / 2
}

TEST_F(LimitPictureTest, NothingToScaleByGivesNoCurves) {
  beam_->loads.cases[0].loadCount = 0;
  const Calls calls = Diagram();
  EXPECT_EQ(Count(calls, "polyline"), 2);  // the two zero bars, no envelope
}

TEST_F(LimitPictureTest, ZonePictureNumbersOnlyTheZonesOfSeveral) {
  BeamState& s = *beam_;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 6;
  s.zoneCount[2] = 3;
  s.zoneLength[2][0] = 1;
  s.zoneLength[2][1] = 4;
  s.zoneLength[2][2] = 1;
  RecordingCanvas canvas;
  DrawBeamZones(&canvas, kBox, context_, s);
  const Calls calls = canvas.Take();
  EXPECT_EQ(Count(calls, "text "), 1 + 3 + 3) << Texts(calls);  // span 1's length; span 2's lengths and numbers
  EXPECT_EQ(Count(calls, "text 165 143 "), 0);  // no number in span 1
  EXPECT_NE(std::find(calls.begin(), calls.end(), "text 322 143 \"1\""), calls.end()) << Texts(calls);
  // Ticks at x0, span 1's end and the three zone ends, across the outline as well.
  EXPECT_EQ(DrawnWith(calls, "pen dot 1 0,0,0").size(), 1u + 4u);
  EXPECT_EQ(DrawnWith(calls, "pen solid 1 0,0,255").size(), 4u);
}

}  // namespace
