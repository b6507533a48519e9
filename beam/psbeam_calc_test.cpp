#include "beam/psbeam_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "beam/psbeam_section.h"
#include "frame/rc_strings.h"

namespace {

constexpr int kP = kBeamPointsPerPart;

// The tables are large: one of each for the closed forms and for the continuous statics.
BeamForceRow gForces[kBeamForceRows];
BeamEnvelopeTables gEnvelopes;
BeamForceRow gBuiltForces[kBeamForceRows];
BeamEnvelopeTables gBuiltEnvelopes;

double M(int row, int c = 0) { return gForces[row][c]; }
double Q(int row, int c = 0) { return gForces[row][kBeamMaxCases + c]; }

// A sound beam to start from: 6 m, a 30 x 60 rectangle, the defaults.
struct Fixture {
  PSBeamState s;
  explicit Fixture(int scheme, double span = 6.0) {
    std::memset(&s, 0, sizeof s);
    SetPSBeamDefaults(&s);
    s.section = {kSectionRect, 30, 60, 0, 0, 0, 0, 3.0, 3.0};
    s.spanLength = span;
    s.supportScheme = scheme;
    s.barRows1[0] = {0.0, 0, 20.0, 3, 30.0};
    s.barRows2[0] = {0.0, 0, 12.0, 2, 30.0};
  }
  Fixture& Load(int type, double value, double position = 0, double length = 0, int c = 0) {
    if (s.loads.caseCount <= c) s.loads.caseCount = c + 1;
    BeamLoadCase& lc = s.loads.cases[c];
    lc.load[lc.loadCount++] = {type, 0, value, position, length};
    return *this;
  }
  PSBeamStaticsStatus Run() { return ComputePSBeamForces(s, gForces, &gEnvelopes); }
};

// The problems a check shows, with the load case shown beside each.
struct Recorder {
  std::vector<FieldProblem> shown;
  std::vector<int> loadCases;
  PSBeamCheckSink sink{this, [](void* context, const FieldProblem& p, int loadCase) {
                         static_cast<Recorder*>(context)->shown.push_back(p);
                         static_cast<Recorder*>(context)->loadCases.push_back(loadCase);
                       }, nullptr};
  int Last() const { return shown.empty() ? 0 : shown.back().message; }
};

// One load of each type on a 6 m span.
struct OneLoad {
  int type;
  double value, position, length;
};
const OneLoad kEveryLoadType[] = {{kUniformLoad, 8000.0, 0, 0},
                                  {kConcentratedForce, 20000.0, 2.0, 0},
                                  {kConcentratedMoment, 15000.0, 2.5, 0},
                                  {kPartialLoad, 12000.0, 1.0, 2.0}};

// Worked by hand: a simply supported 6 m span with P at mid-span, M = P L / 4.
TEST(PSBeamStatics, HingedSpanUnderAForceAtMidSpan) {
  const double P = 10000.0;
  Fixture f(kPSBeamHingedHinged);
  f.Load(kConcentratedForce, P, 3.0);
  ASSERT_EQ(f.Run(), kPSBeamStaticsDone);
  EXPECT_NEAR(M(120), 1.5 * P, 1e-6);
  EXPECT_NEAR(Q(120), -P / 2, 1e-6);  // the force's jump belongs to its own point
  EXPECT_NEAR(Q(119), P / 2, 1e-6);
  EXPECT_NEAR(M(0), 0.0, 1e-9);
  EXPECT_NEAR(M(240), 0.0, 1e-6);
}

// Schemes 0 to 3 are the continuous beam of one span with the same ends: the closed forms
// and the three-moment statics agree within the latter's integration error.
TEST(PSBeamStatics, ClosedFormsAgreeWithTheContinuousStaticsOfOneSpan) {
  const struct {
    int scheme;
    bool leftFixed, rightFixed;
  } schemes[] = {{kPSBeamFixedFixed, true, true},
                 {kPSBeamFixedHinged, true, false},
                 {kPSBeamHingedFixed, false, true},
                 {kPSBeamHingedHinged, false, false}};
  for (const auto& scheme : schemes) {
    for (const OneLoad& load : kEveryLoadType) {
      SCOPED_TRACE(testing::Message() << "scheme " << scheme.scheme << ", load type " << load.type);
      Fixture f(scheme.scheme);
      f.Load(load.type, load.value, load.position, load.length);
      ASSERT_EQ(f.Run(), kPSBeamStaticsDone);
      BeamGeometry geometry{};
      geometry.partLength[1] = 6.0;
      geometry.leftFixed = scheme.leftFixed;
      geometry.rightFixed = scheme.rightFixed;
      BeamLoads built{};
      built.caseCount = 1;
      built.cases[0].loadCount = 1;
      built.cases[0].load[0] = {load.type, 1, load.value, load.position, load.length};
      ASSERT_EQ(ComputeBeamForces(geometry, built, 0.0, gBuiltForces, &gBuiltEnvelopes).status,
                kBeamStaticsDone);
      double largestM = 0, largestQ = 0;
      for (int k = 0; k <= kP; ++k) {
        largestM = std::max(largestM, std::fabs(M(k)));
        largestQ = std::max(largestQ, std::fabs(Q(k)));
      }
      // The continuous statics integrate the moment lines sampled at the 241 points; a
      // concentrated moment's jump costs them up to a step's share (1/240) of its value.
      const double tolerance = load.type == kConcentratedMoment ? 1e-2 : 1e-4;
      for (int k = 1; k < kP; ++k) {
        ASSERT_NEAR(M(k), gBuiltForces[kP + k][0], tolerance * largestM) << "point " << k;
        ASSERT_NEAR(Q(k), gBuiltForces[kP + k][kBeamMaxCases], tolerance * largestQ) << "point " << k;
      }
    }
  }
}

// Fixed ends turn and deflect nothing: the moment line of any single load has zero area and
// zero first moment over the span (scheme 0); with a hinge at the left and a clamp at the
// right, its first moment about the hinge is zero (scheme 2), the concentrated moment too.
TEST(PSBeamStatics, FixedEndsGiveMomentLinesWithoutAreaOrFirstMoment) {
  const double L = 6.0, h = L / kP;
  for (int scheme : {kPSBeamFixedFixed, kPSBeamHingedFixed}) {
    for (const OneLoad& load : kEveryLoadType) {
      SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", load type " << load.type);
      Fixture f(scheme, L);
      f.Load(load.type, load.value, load.position, load.length);
      ASSERT_EQ(f.Run(), kPSBeamStaticsDone);
      double area = 0, first = 0, largest = 0;
      for (int k = 0; k <= kP; ++k) {
        const double w = (k == 0 || k == kP) ? h / 2 : h;
        area += w * M(k);
        first += w * M(k) * k * h;
        largest = std::max(largest, std::fabs(M(k)));
      }
      // The trapezoids see a jump of the moment line only to within half a step.
      const double jump = load.type == kConcentratedMoment ? std::fabs(load.value) : 0.0;
      const double tolerance = 0.6 * std::max(largest, jump) * h;
      if (scheme == kPSBeamFixedFixed) {
        EXPECT_NEAR(area, 0.0, tolerance);
      }
      EXPECT_NEAR(first, 0.0, tolerance * L);
    }
  }
}

TEST(PSBeamStatics, AFreeLeftEndCarriesNothingAndTheClampsMomentIsEnveloped) {
  Fixture f(kPSBeamFreeFixed);
  f.Load(kUniformLoad, 8000.0).Load(kConcentratedForce, 5000.0, 2.0).Load(kPartialLoad, 3000.0, 1.0, 1.0);
  ASSERT_EQ(f.Run(), kPSBeamStaticsDone);
  EXPECT_EQ(M(0), 0.0);
  EXPECT_EQ(Q(0), 0.0);
  const double clamp = -8000.0 * 36 / 2 - 5000.0 * 4 - 3000.0 * 1.0 * 4.5;
  EXPECT_NEAR(M(kP), clamp, 1e-6 * std::fabs(clamp));
  // The right end's row is combined like every other: its hogging moment is in the envelope.
  EXPECT_NEAR(gEnvelopes.mMin[kP][0], clamp, 1e-6 * std::fabs(clamp));
  for (int k = 0; k < kP; ++k) ASSERT_GT(gEnvelopes.mMin[kP][0], -1e30);
}

TEST(PSBeamStatics, TheSelfWeightIsAUniformLoadOfItsCase) {
  Fixture weighted(kPSBeamHingedHinged);
  weighted.s.loads.caseCount = 1;
  weighted.s.loads.cases[0].selfWeight = 1;
  weighted.s.loads.cases[0].selfWeightFactor = 0.0;  // reads as 1
  ASSERT_EQ(weighted.Run(), kPSBeamStaticsDone);
  const double q = 0.3 * 0.6 * GetConcreteUnitWeight(0, 0, 2200.0);
  EXPECT_NEAR(M(120), q * 36 / 8, 1e-6 * q);
  EXPECT_GT(gEnvelopes.mMax[120][0], 0.0);

  weighted.s.loads.cases[0].selfWeightFactor = 1.2;
  ASSERT_EQ(weighted.Run(), kPSBeamStaticsDone);
  EXPECT_NEAR(M(120), 1.2 * q * 36 / 8, 1e-6 * q);
}

// A span of 0 from a file with loads on it divides in every formula: nothing is computed.
// Loads of no known type add nothing; a partial load without a length is skipped.
TEST(PSBeamStatics, LoadsOnNoSpanAreRefusedAndUnknownLoadsAddNothing) {
  Fixture f(kPSBeamFixedHinged, 0.0);
  f.Load(kUniformLoad, 8000.0).Load(kPartialLoad, 1000.0, 0.0, 0.0);
  gForces[5][0] = 1.0;
  EXPECT_EQ(f.Run(), kPSBeamStaticsNoSpan);
  EXPECT_EQ(M(5), 0.0);
  EXPECT_EQ(gEnvelopes.mMin[0][0], 0.0);

  Fixture g(kPSBeamFixedHinged);
  g.Load(4, 8000.0, 1.0).Load(7, 1e6, 2.0).Load(kPartialLoad, 1000.0, 0.0, 0.0);
  ASSERT_EQ(g.Run(), kPSBeamStaticsDone);
  for (int k = 0; k <= kP; ++k) {
    ASSERT_EQ(M(k), 0.0);
    ASSERT_EQ(Q(k), 0.0);
  }
}

// The load check, by support scheme: a force on a support and a moment on a clamp are
// carried directly (305); loads off the span or partial loads without room are refused
// (300). One load goes per call: the last offending one of the first affected case.
TEST(PSBeamLoadCheck, RemovesOneLoadOnASupportOrOffTheSpanPerCall) {
  const struct {
    int type;
    double position, length;
    int removedBySchemes[6];  // message per scheme 0..5; 0 keeps the load
  } cases[] = {
      {kConcentratedForce, 0.0, 0, {305, 305, 305, 305, 305, 0}},
      {kConcentratedForce, 6.0, 0, {305, 305, 305, 305, 0, 305}},
      {kConcentratedMoment, 0.0, 0, {305, 305, 0, 0, 305, 0}},
      {kConcentratedMoment, 6.0, 0, {305, 0, 305, 0, 0, 305}},
      {kConcentratedForce, 6.0001, 0, {300, 300, 300, 300, 300, 300}},
      {kConcentratedMoment, -0.1, 0, {300, 300, 300, 300, 300, 300}},
      {kPartialLoad, 4.0, 2.0, {0, 0, 0, 0, 0, 0}},
      {kPartialLoad, 4.0, 2.0000001, {300, 300, 300, 300, 300, 300}},
      {kPartialLoad, 2.0, 0.0, {300, 300, 300, 300, 300, 300}},
      {kUniformLoad, 9.0, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    for (int scheme = 0; scheme < kPSBeamSchemeCount; ++scheme) {
      SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.position << ", scheme " << scheme);
      Fixture f(scheme);
      f.Load(kConcentratedForce, 1000.0, 3.0).Load(c.type, 500.0, c.position, c.length);
      Recorder r;
      const int expected = c.removedBySchemes[scheme];
      EXPECT_EQ(CheckPSBeamLoads(&f.s, &r.sink), expected ? 1 : 0);
      EXPECT_EQ(+f.s.loads.cases[0].loadCount, expected ? 1 : 2);
      if (!expected) continue;
      ASSERT_EQ(r.shown.size(), 1u);
      EXPECT_EQ(r.shown[0].message, expected);
      EXPECT_EQ(r.shown[0].page, kPSBeamLoadPage);
      EXPECT_EQ(r.shown[0].field, kItemPSBeamLoadPosition);
      EXPECT_EQ(r.loadCases[0], 0);
      if (expected != 300) {
        EXPECT_EQ(r.shown[0].argumentCount, 0);
        continue;
      }
      ASSERT_EQ(r.shown[0].argumentCount, 1);  // message 300 names the span
      EXPECT_EQ(r.shown[0].arguments[0].kind, kArgLength);
      EXPECT_EQ(r.shown[0].arguments[0].value, 6.0);
    }
  }

  // Several wrong loads: the last one of the first affected case goes first.
  Fixture f(kPSBeamHingedHinged);
  f.Load(kUniformLoad, 1.0, 0, 0, 0)
      .Load(kConcentratedForce, 1.0, 0.0, 0, 1)
      .Load(kConcentratedForce, 2.0, 3.0, 0, 1)
      .Load(kConcentratedForce, 3.0, 6.0, 0, 1)
      .Load(kConcentratedForce, 4.0, 9.0, 0, 2);
  EXPECT_EQ(CheckPSBeamLoads(&f.s, nullptr), 1);
  ASSERT_EQ(+f.s.loads.cases[1].loadCount, 2);
  EXPECT_EQ(+f.s.loads.cases[1].load[1].value, 2.0);
  EXPECT_EQ(CheckPSBeamLoads(&f.s, nullptr), 1);
  ASSERT_EQ(+f.s.loads.cases[1].loadCount, 1);
  EXPECT_EQ(+f.s.loads.cases[1].load[0].value, 2.0);
  EXPECT_EQ(CheckPSBeamLoads(&f.s, nullptr), 1);
  EXPECT_EQ(+f.s.loads.cases[2].loadCount, 0);
  EXPECT_EQ(CheckPSBeamLoads(&f.s, nullptr), 0);
}

TEST(PSBeamInputCheck, RefusesEachRuleOnItsPageAndItem) {
  const struct {
    const char* what;
    void (*spoil)(PSBeamState&);
    int page, item, message;
  } rules[] = {
      {"no span", [](PSBeamState& s) { s.spanLength = 0; }, 0, 103, 1},
      {"span beyond 100 m", [](PSBeamState& s) { s.spanLength = 101; }, 0, 103, 1},
      {"factor 6103", [](PSBeamState& s) { s.longSteelFactor = 0; }, 0, 6103, 1},
      {"factor 6104", [](PSBeamState& s) { s.transSteelFactor = std::nan(""); }, 0, 6104, 1},
      {"factor 105", [](PSBeamState& s) { s.extraSteelFactor = -1; }, 0, 105, 1},
      {"concrete 106", [](PSBeamState& s) { s.rbFactor = 0; }, 2, 106, 1},
      {"concrete 104", [](PSBeamState& s) { s.workFactor = 0; }, 2, 104, 1},
      {"beta above 2", [](PSBeamState& s) { s.longTermBeta = 2.0000001; }, 2, 105, 1},
      {"heavy too dense", [](PSBeamState& s) {
         s.loads.cases[0].selfWeight = 1;
         s.density = 2501;
       }, 2, 854, 14531},
      {"heavy too light", [](PSBeamState& s) {
         s.loads.cases[0].selfWeight = 1;
         s.density = 2199;
       }, 2, 854, 14530},
      {"light too dense", [](PSBeamState& s) {
         s.loads.cases[0].selfWeight = 1;
         s.concreteKind = 1;
         s.density = 2201;
       }, 2, 854, 14533},
      {"bar rows", [](PSBeamState& s) { s.barRows2[0].rowDistance = 0; }, 4, -1, 54005},
  };
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.what);
    Fixture f(kPSBeamHingedHinged);
    f.Load(kUniformLoad, 1000.0);
    rule.spoil(f.s);
    Recorder r;
    EXPECT_EQ(CheckPSBeamInput(&f.s, &r.sink), 1);
    ASSERT_EQ(r.shown.size(), 1u);
    EXPECT_EQ(r.shown[0].page, rule.page);
    EXPECT_EQ(r.shown[0].field, rule.item);
    EXPECT_EQ(r.shown[0].message, rule.message);
  }

  // The edges that pass: beta 2, heavy concrete of 2500, a density nobody needs, covers
  // of the file that this mode shows nowhere.
  Fixture f(kPSBeamHingedHinged);
  f.Load(kUniformLoad, 1000.0);
  f.s.longTermBeta = 2.0;
  f.s.loads.cases[0].selfWeight = 1;
  f.s.density = 2500;
  Recorder r;
  EXPECT_EQ(CheckPSBeamInput(&f.s, &r.sink), 0);
  for (const auto& p : r.shown) ADD_FAILURE() << p.message << " on " << p.field;
  f.s.loads.cases[0].selfWeight = 0;
  f.s.density = 9000;
  f.s.section.a = 0;  // the page would ask for at least a bar's cover
  EXPECT_EQ(CheckPSBeamInput(&f.s, &r.sink), 0);
  EXPECT_TRUE(r.shown.empty());
}

// Each group becomes its face's area at its centroid; the stirrups the transverse bars.
TEST(PSBeamLibraryRecords, GroupsBecomeFaceAreasAtTheirCentroids) {
  Fixture f(kPSBeamHingedHinged);
  f.s.barRows1[0] = {20.0, 2, 16.0, 1, 30.0};  // centre 30 + 10 mm from the face
  f.s.barRows1[1] = {0.0, 0, 16.0, 2, 25.0};   // 30 + 20 + 25 + 8 = 83 mm
  f.s.barRows2[0] = {0.0, 0, 12.0, 2, 25.0};
  f.s.transDiameter = 8.0;
  f.s.transLegs = 2;
  f.s.transSpacing = 15.0;
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  BarSet bars;
  FillPSBeamArm(f.s, &arm, &chars, &cracks, &present, &bars);
  const double a20 = M_PI * 4.0 * 0.25, a16 = M_PI * 2.56 * 0.25, a12 = M_PI * 1.44 * 0.25;
  const double bottom = 2 * a20 + 3 * a16;
  EXPECT_NEAR(present.areas[0], bottom, 1e-5);
  EXPECT_NEAR(present.areas[1], 2 * a12, 1e-5);
  EXPECT_NEAR(chars.axisBottom, ((2 * a20 + a16) * 4.0 + 2 * a16 * 8.3) / bottom, 1e-5);
  EXPECT_NEAR(chars.axisTop, 3.1, 1e-6);
  EXPECT_EQ(+bars.nBottom, 5);
  EXPECT_EQ(+bars.nTop, 2);
  EXPECT_NEAR(present.areas[4], 2 * M_PI * 0.64 * 0.25, 1e-5);
  EXPECT_EQ(+present.areas[5], 15.0f);
  EXPECT_EQ(+bars.legsTrans1, 2);
  EXPECT_EQ(+arm.task, 2);
  EXPECT_EQ(+chars.structureFlag, 1);

  f.s.transSpacing = 0;  // no spacing: no stirrups
  FillPSBeamArm(f.s, &arm, &chars, &cracks, &present, &bars);
  EXPECT_EQ(+present.areas[4], 0.0f);
  EXPECT_EQ(+bars.legsTrans1, 0);
}

TEST(PSBeamCalculation, FactorsAreTheLibrarysLargestOverTheSpan) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);  // the concrete class's value is a message
  Fixture f(kPSBeamHingedHinged);
  f.Load(kUniformLoad, 20000.0);
  f.s.transDiameter = 8.0;
  f.s.transLegs = 2;
  f.s.transSpacing = 15.0;
  f.s.checkFactors[0] = 99.0;  // the last calculation's results give way
  Recorder r;
  const PSBeamCalcResult result =
      RunPSBeamCalculation(&f.s, &r.sink, ArmCallSettings{1, 4.0}, gForces, &gEnvelopes);
  ASSERT_EQ(result.status, kPSBeamCalcDone) << result.message << " at " << result.point;
  double largest = 0;
  int computed = 0;
  for (int k = 0; k < kCheckFactorCount; ++k) {
    ASSERT_TRUE(std::isfinite(f.s.checkFactors[k]));
    largest = std::max(largest, +f.s.checkFactors[k]);
    computed += f.s.checkFactors[k] > 0;
  }
  EXPECT_EQ(+f.s.maxFactor, largest);
  EXPECT_GT(computed, 3);
  EXPECT_LT(+f.s.checkFactors[0], 99.0);
  // The normal section's factor follows the moment: twice the load, about twice the factor.
  const double single = f.s.checkFactors[0];
  EXPECT_GT(single, 0.05);
  f.s.loads.cases[0].load[0].value = 40000.0;
  ASSERT_EQ(RunPSBeamCalculation(&f.s, &r.sink, ArmCallSettings{1, 4.0}, gForces, &gEnvelopes).status,
            kPSBeamCalcDone);
  EXPECT_GT(+f.s.checkFactors[0], 1.5 * single);

  // A refused input leaves no factors of an earlier calculation to be shown.
  f.s.spanLength = 0;
  EXPECT_EQ(RunPSBeamCalculation(&f.s, &r.sink, ArmCallSettings{1, 4.0}, gForces, &gEnvelopes).status,
            kPSBeamCalcRefused);
  EXPECT_EQ(+f.s.maxFactor, 0.0);
  EXPECT_EQ(+f.s.checkFactors[0], 0.0);

  // A main-bar class the library has no strengths of stops with its message.
  f.s.spanLength = 6.0;
  f.s.longSteelClass = 10;
  const PSBeamCalcResult unknown =
      RunPSBeamCalculation(&f.s, &r.sink, ArmCallSettings{1, 4.0}, gForces, &gEnvelopes);
  EXPECT_EQ(unknown.status, kPSBeamCalcStopped);
  EXPECT_EQ(unknown.message, kMsgPSBeamUnknownSteel);
}

}  // namespace
