// The beam checking calculation: every input rule with its page, item and message, the
// zone assignment with its common ends, the points handed to the library and the forces
// at the beam's ends, the governing checks, the stops, and the whole chain through the
// real library against the code's formula and the design manual's example.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "armdll/arm_records.h"
#include "beam/beam_check_test_support.h"
#include "beam/ebeam_calc.h"
#include "beam/ebeam_test_beam.h"
#include "beam/beam_general_rules.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSp{kCodeSp, 10.0};

struct Shown {
  std::vector<FieldProblem> problems;
  std::vector<FieldProblem> questions;
  std::vector<BeamLoadFault> removedLoads;
  bool answer = true;
};

void Show(void* context, const FieldProblem& problem) {
  static_cast<Shown*>(context)->problems.push_back(problem);
}
void LoadRemoved(void* context, const BeamLoadFault& fault) {
  static_cast<Shown*>(context)->removedLoads.push_back(fault);
}
bool Ask(void* context, const FieldProblem& problem) {
  Shown* shown = static_cast<Shown*>(context);
  shown->questions.push_back(problem);
  return shown->answer;
}
void SectionError(void* context, int message, int item) {
  static_cast<Shown*>(context)->problems.push_back(
      MakeFieldProblem(kProblemError, message, {}, item));
}
bool GoOn(void*, int) { return true; }
bool GoOnLayout(void*, const char*) { return true; }
void HardLayout(void*, const char*) {}

// What a stand-in library saw at each call, and what it answers.
struct LibraryCall {
  float elementLength;
  float mMax, mMin, qMax;  // design mode, in the library's units
  const BarSet* rebar;
};
std::vector<LibraryCall> Calls;
double (*Answer)(const LibraryCall& call, int check) = nullptr;
int FailAtCall = -1;

void StandIn(const ArmCallSettings&, const BeamState&, ArmPar* arm, d9Char*, d10Tr*, d11PA*,
             float* forces, int16_t*, int16_t* error, BarSet* rebar) {
  const LibraryCall call{arm->elementLength, forces[1], forces[12 + 1], forces[24 + 2], rebar};
  Calls.push_back(call);
  for (int k = 0; k < kCheckFactorCount; ++k) arm->CheckFactors[k] = Answer ? Answer(call, k) : 0.0;
  *error = static_cast<int>(Calls.size()) - 1 == FailAtCall ? 1 : 0;
}

class EBeamCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    shown_ = Shown();
    state_ = MakeTestEBeam(20e3);
    sectionSink_ = SectionCheckSink{&shown_, SectionError, GoOn};
    layoutSink_ = LayoutCheckSink{&shown_, GoOnLayout, HardLayout};
    sink_ = EBeamCheckSink{&shown_, Show, Ask, LoadRemoved, nullptr, &sectionSink_, &layoutSink_};
    Calls.clear();
    Answer = nullptr;
    FailAtCall = -1;
  }

  EBeamCalcResult Calc(EBeamLibraryCall library = StandIn) {
    return CheckEBeam(state_.get(), kSp, &sink_, forces_, &envelopes_, library);
  }

  // The zone of part `part` whose bars the library was handed at call `i`.
  int ZoneOfCall(int part, std::size_t i) const {
    return static_cast<int>(Calls[i].rebar - &state_->zoneBars[part][0]);
  }

  std::unique_ptr<BeamState> state_;
  Shown shown_;
  SectionCheckSink sectionSink_;
  LayoutCheckSink layoutSink_;
  EBeamCheckSink sink_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow EBeamCalcTest::forces_[kBeamForceRows];
BeamEnvelopeTables EBeamCalcTest::envelopes_;

void TwoZones(BeamState* s, double first, double second) {
  s->zoneCount[1] = 2;
  s->zoneLength[1][0] = first;
  s->zoneLength[1][1] = second;
}

TEST_F(EBeamCalcTest, EachRuleNamesItsPageItemAndMessage) {
  struct Case {
    const char* what;
    void (*spoil)(BeamState*);
    int page, item, message;
  } cases[] = {
      {"factor 6103 zero", [](BeamState* s) { s->steel.longFactor = 0; }, 0, 6103, 1},
      {"factor 6104 NaN", [](BeamState* s) { s->steel.transFactor = std::nan(""); }, 0, 6104, 1},
      {"item 106", [](BeamState* s) { s->concrete.rbFactor = -1; }, 2, 106, 1},
      {"item 105 above 2", [](BeamState* s) { s->concrete.longTermBeta = 2.0001; }, 2, 105, 1},
      {"item 105 below 0", [](BeamState* s) { s->concrete.longTermBeta = -0.1; }, 2, 105, 1},
      {"a span of length 0", [](BeamState* s) { s->geometry.partLength[1] = 0; }, 0, -1, 307},
      {"a cantilever of NaN length", [](BeamState* s) {
         s->geometry.leftCantilever = 1;
         s->geometry.partLength[0] = std::nan("");
       }, 0, -1, 307},
      {"span count outside 1 to 5", [](BeamState* s) { s->geometry.lastSpan = 7; }, 0, -1, 307},
      {"a zone of length 0", [](BeamState* s) { TwoZones(s, 6, 0); }, 4, -1, 5845},
      {"zones 98 % of the part", [](BeamState* s) { TwoZones(s, 3, 2.88); }, 4, -1, 12001},
      {"zones 102 % of the part", [](BeamState* s) { TwoZones(s, 3, 3.12); }, 4, -1, 12001},
      {"no face bars", [](BeamState* s) {
         s->zoneBars[1][0].nBottom = 0;
         s->zoneBars[1][0].nTop = 0;
       }, 4, -1, 11585},
      {"more than 100 bars", [](BeamState* s) { s->zoneBars[1][0].nBottom = 101; }, 4, -1, 11586},
      {"transverse area over half the concrete", [](BeamState* s) {
         s->zoneBars[1][0].legsTrans1 = 2000;
       }, 4, -1, 11583},
      {"a load outside its span", [](BeamState* s) {
         s->loads.cases[0].load[0] = BeamLoad{kConcentratedForce, 1, 1e3, 7, 0};
         s->loads.cases[0].loadCount = 1;
       }, 1, 121, 300},
      {"item 104", [](BeamState* s) { s->concrete.workFactor = 0; }, 2, 104, 1},
      {"heavy concrete too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2199;
       }, 2, 854, 14530},
      {"heavy concrete too dense", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2501;
       }, 2, 854, 14531},
      {"fine-grained concrete too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 1;
         s->concrete.density = 1799;
       }, 2, 854, 14532},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil(state_.get());
    EXPECT_EQ(Calc().status, kEBeamCalcRefused) << c.what;
    EXPECT_TRUE(Calls.empty()) << c.what;
    if (c.message == kMsgLoadOutsidePart) {
      ExpectOnlyRemovedLoad(shown_.problems, shown_.removedLoads, c.page, c.item, c.message,
                            c.what);
      continue;
    }
    ASSERT_EQ(shown_.problems.size(), 1u) << c.what;
    EXPECT_TRUE(shown_.removedLoads.empty()) << c.what;
    const FieldProblem& p = shown_.problems[0];
    EXPECT_EQ(p.page, c.page) << c.what;
    EXPECT_EQ(p.field, c.item) << c.what;
    EXPECT_EQ(p.message, c.message) << c.what;
  }
}

TEST_F(EBeamCalcTest, AcceptedEdgesOfTheRules) {
  struct Case {
    const char* what;
    void (*set)(BeamState*);
  } cases[] = {
      {"item 105 at 2", [](BeamState* s) { s->concrete.longTermBeta = 2.0; }},
      {"zones 99.5 % of the part", [](BeamState* s) { TwoZones(s, 3, 2.97); }},
      {"zones 100.9 % of the part", [](BeamState* s) { TwoZones(s, 3, 3.054); }},
      {"lightweight concrete of any density", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 4;
         s->concrete.density = 100;
       }},
      {"density out of range without self weight", [](BeamState* s) { s->concrete.density = 100; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set(state_.get());
    EXPECT_EQ(Calc().status, kEBeamCalcDone) << c.what;
    EXPECT_TRUE(shown_.problems.empty()) << c.what;
  }
}

TEST_F(EBeamCalcTest, ProblemsNameThePartRowZoneAndArea) {
  BeamState& s = *state_;
  s.geometry.leftCantilever = 1;
  s.geometry.partLength[0] = 1.5;
  s.zoneLength[0][0] = 1.5;
  s.zoneCount[1] = 3;
  s.zoneLength[1][0] = s.zoneLength[1][1] = s.zoneLength[1][2] = 2;
  s.zoneBars[1][2].nBottom = 80;
  s.zoneBars[1][2].dBottom = 40;  // 1005 cm2 against half of 30 x 57
  ASSERT_EQ(Calc().status, kEBeamCalcRefused);
  ASSERT_EQ(shown_.problems.size(), 1u);
  const FieldProblem& p = shown_.problems[0];
  EXPECT_EQ(p.message, 11583);
  EXPECT_EQ(BeamProblemPart(p), 1);
  EXPECT_EQ(BeamEntryOfPart(s.geometry, BeamProblemPart(p)), 1);  // the cantilever is row 0
  EXPECT_EQ(BeamProblemZone(p), 2);
  ASSERT_GE(p.argumentCount, 2);
  EXPECT_DOUBLE_EQ(p.arguments[1].value, 0.5 * 30 * 57);
}

TEST_F(EBeamCalcTest, WideStirrupSpacingIsAQuestion) {
  state_->zoneBars[1][0].sTrans1 = 61;
  shown_.answer = false;
  EXPECT_EQ(Calc().status, kEBeamCalcRefused);
  ASSERT_EQ(shown_.questions.size(), 1u);
  EXPECT_EQ(shown_.questions[0].message, 11581);
  EXPECT_EQ(shown_.questions[0].kind, kProblemQuestion);
  EXPECT_TRUE(shown_.problems.empty());
  SetUp();
  state_->zoneBars[1][0].sTrans1 = 61;
  EXPECT_EQ(Calc().status, kEBeamCalcDone);
  EXPECT_EQ(shown_.questions.size(), 1u);
}

TEST(EBeamZones, AssignmentWithCommonEnds) {
  const double ends[] = {2, 4, 6};
  struct Case {
    double x;
    int zone, second;
  } cases[] = {
      {0, 0, -1},     {1.99, 0, -1},  {2, 0, 1},  {2 + 1e-12, 0, 1},  // within the tolerance
      {2.001, 1, -1}, {4, 1, 2},      {6, 2, -1},  // the last end counts for the last zone only
      {6.03, 2, -1},  // zones short of the part: the rest goes to the last zone
  };
  for (const Case& c : cases) {
    int second = -7;
    EXPECT_EQ(FindEBeamZone(ends, 3, c.x, 1e-9 * 6, &second), c.zone) << c.x;
    EXPECT_EQ(second, c.second) << c.x;
  }
}

TEST_F(EBeamCalcTest, EveryPointOfASimpleSpanAndItsFarSupport) {
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  // 240 points of the span and its right support.
  ASSERT_EQ(Calls.size(), 241u);
  for (const LibraryCall& c : Calls) {
    EXPECT_FLOAT_EQ(c.elementLength, 6.0f);
    EXPECT_EQ(c.rebar, &state_->zoneBars[1][0]);
  }
  // The supports' shear qL/2 reaches the library at both ends, not the zero of empty rows.
  const double reaction = 20e3 * 3 * kArmForceScale;
  EXPECT_NEAR(Calls.front().qMax, reaction, 1e-4 * reaction);
  EXPECT_NEAR(Calls.back().qMax, -reaction, 1e-4 * reaction);
  EXPECT_EQ(state_->zoneBars[1][0].secondRows, 1);
}

TEST_F(EBeamCalcTest, ClampedEndsGetTheirOwnMoment) {
  state_->geometry.leftFixed = state_->geometry.rightFixed = 1;
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  // -qL^2/12 within what the statics' integration gives; a point L/240 inside the span
  // would be 2.5 % low.
  const double clamp = -20e3 * 36 / 12 * kArmForceScale;
  EXPECT_NEAR(Calls.front().mMin, clamp, 1e-4 * std::fabs(clamp));
  EXPECT_NEAR(Calls.back().mMin, clamp, 1e-4 * std::fabs(clamp));
}

TEST_F(EBeamCalcTest, ACommonEndCountsForBothZones) {
  TwoZones(state_.get(), 3, 3);
  // Each call answers with its own number as check 0: the zones' largest values show
  // which calls were enveloped into which zone.
  Answer = [](const LibraryCall&, int k) { return k == 0 ? double(Calls.size()) : 0.0; };
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  ASSERT_EQ(Calls.size(), 241u);
  // Point 120 (x = 3) is handed once, with zone 0's bars, and counts for zone 1 too.
  for (std::size_t i = 0; i < Calls.size(); ++i) EXPECT_EQ(ZoneOfCall(1, i), i <= 120 ? 0 : 1) << i;
  const BeamCheckResults& r = state_->checkResults;
  EXPECT_EQ(+r.zoneFactors[1][0][0], 121.0);  // calls 1..121 are points 0..120
  EXPECT_EQ(+r.zoneFactors[1][1][0], 241.0);
  // Zone 1's smallest call is the common end's: a zone of its own points alone would
  // start at 122. Check it by a second run whose answers fall along the beam.
  SetUp();
  TwoZones(state_.get(), 3, 3);
  Answer = [](const LibraryCall&, int k) { return k == 0 ? 1000.0 - double(Calls.size()) : 0.0; };
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  EXPECT_EQ(+state_->checkResults.zoneFactors[1][1][0], 1000.0 - 121);
}

TEST_F(EBeamCalcTest, GoverningCheckTiesAndZeros) {
  Answer = [](const LibraryCall&, int k) {
    if (k == 3 || k == 7) return 0.8;  // a tie: the lower check governs
    if (k == 5) return 1e-31;          // below 1e-30: stored as 0
    return -2.0;
  };
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  const BeamCheckResults& r = state_->checkResults;
  EXPECT_EQ(+r.zoneMaxFactor[1][0], 0.8);
  EXPECT_EQ(+r.zoneGoverning[1][0], 6003);
  EXPECT_EQ(+r.zoneFactors[1][0][5], 0.0);
  EXPECT_EQ(+r.zoneFactors[1][0][0], 0.0);  // negative factors read as 0
  // All factors 0 or below: no governing check.
  SetUp();
  Answer = [](const LibraryCall&, int) { return -1.0; };
  ASSERT_EQ(Calc().status, kEBeamCalcDone);
  EXPECT_EQ(+state_->checkResults.zoneMaxFactor[1][0], 0.0);
  EXPECT_EQ(+state_->checkResults.zoneGoverning[1][0], 0);
}

TEST_F(EBeamCalcTest, StopsClearTheResults) {
  struct Case {
    const char* what;
    int failAt;
    double (*answer)(const LibraryCall&, int);
    int message;
  } cases[] = {
      {"library error at the first point", 0, nullptr, 8050},
      {"library error later", 100, [](const LibraryCall&, int) { return 0.5; }, 8050},
      {"a factor that is no number", -1,
       [](const LibraryCall&, int k) { return Calls.size() == 50 && k == 4 ? std::nan("") : 0.5; }, 8050},
      {"an infinite factor", -1,
       [](const LibraryCall&, int k) { return Calls.size() == 50 && k == 4 ? INFINITY : 0.5; }, 8050},
  };
  for (const Case& c : cases) {
    SetUp();
    state_->checkResults.zoneMaxFactor[1][0] = 0.3;  // a previous result
    FailAtCall = c.failAt;
    Answer = c.answer;
    const EBeamCalcResult result = Calc();
    EXPECT_EQ(result.status, kEBeamCalcStopped) << c.what;
    EXPECT_EQ(result.message, c.message) << c.what;
    EXPECT_EQ(+state_->checkResults.zoneMaxFactor[1][0], 0.0) << c.what;
    EXPECT_EQ(+state_->checkResults.zoneFactors[1][0][0], 0.0) << c.what;
  }
}

TEST_F(EBeamCalcTest, StaticsThatCannotBeComputedStop) {
  state_->loads.cases[0].load[0].value = 1e300;
  const EBeamCalcResult result = Calc();
  EXPECT_EQ(result.status, kEBeamCalcStopped);
  EXPECT_EQ(result.message, 309);
  EXPECT_TRUE(Calls.empty());
}

// Through the real library: a symmetric two-span beam with mirrored zones gets mirrored
// factors of strength and cracks, its supports included. (The detailing checks from 29 on
// read the sign of the shear and are not mirror images.)
TEST_F(EBeamCalcTest, SymmetricBeamHasMirrorEqualFactors) {
  BeamState& s = *state_;
  s.geometry.lastSpan = 1;
  s.geometry.partLength[2] = 6;
  s.loads.cases[0].loadCount = 2;
  s.loads.cases[0].load[1] = BeamLoad{kUniformLoad, 2, 20e3, 0, 0};
  s.zoneCount[1] = s.zoneCount[2] = 2;
  s.zoneLength[1][0] = s.zoneLength[2][1] = 4.5;
  s.zoneLength[1][1] = s.zoneLength[2][0] = 1.5;
  ASSERT_EQ(Calc(CallMainArmEBeam).status, kEBeamCalcDone);
  const BeamCheckResults& r = s.checkResults;
  for (int k = 0; k < 29; ++k) {
    EXPECT_NEAR(+r.zoneFactors[1][0][k], +r.zoneFactors[2][1][k], 1e-6 + 1e-4 * r.zoneFactors[1][0][k]) << k;
    EXPECT_NEAR(+r.zoneFactors[1][1][k], +r.zoneFactors[2][0][k], 1e-6 + 1e-4 * r.zoneFactors[1][1][k]) << k;
  }
  EXPECT_GT(+r.zoneMaxFactor[1][1], 0.0);
}

// Check 0 of a simple span's zone against the code's stress block at midspan, worked by
// hand (SP 52-101-2003 6.2.10): x = Rs As / (Rb b), Mu = Rs As (h0 - x / 2).
TEST_F(EBeamCalcTest, MidspanStrengthAgainstTheStressBlock) {
  const double q = 30e3, M = q * 36 / 8;
  state_->loads.cases[0].load[0].value = q;
  state_->zoneBars[1][0].nTop = 0;  // no compressed bars in the formula
  ASSERT_EQ(Calc(CallMainArmEBeam).status, kEBeamCalcDone);
  const double As = 2 * 3.14159265358979 * 4.0 / 4.0 * 1.0;  // two bars of 20 mm, cm2
  const double h0 = 60 - (3 + 1.0);  // cover and half the bar
  const double x = 355.0 * As / (14.5 * 30);
  const double Mu = 355.0 * As * (h0 - 0.5 * x);  // MPa*cm3 = N*m
  EXPECT_NEAR(+state_->checkResults.zoneFactors[1][0][0], M / Mu, 1e-4 * M / Mu);
}

// Пособие к СП 52-101-2003 (the design manual of SP 52-101), пример 1: b = 300, h = 600,
// a = 40 mm, B25, A400, M = 200 kN*m gives As = 1097 mm2. Checked the other way round: the
// span whose largest moment is 200 kN*m, with a bar of 1097 mm2 whose centre lies 40 mm
// above the bottom face, is just carried (the manual rounds alpha_m to 0.147, within 1 %).
TEST_F(EBeamCalcTest, SpManualExample1CheckedWithItsAnswer) {
  BeamState& s = *state_;
  const double d = std::sqrt(10.97 * 400 / 3.14159265358979);  // mm
  s.section.a = 4 - 0.05 * d;
  s.zoneBars[1][0].nBottom = 1;
  s.zoneBars[1][0].dBottom = d;
  s.zoneBars[1][0].nTop = 0;
  s.loads.cases[0].load[0].value = 8 * 200e3 / 36;
  ASSERT_EQ(Calc(CallMainArmEBeam).status, kEBeamCalcDone);
  EXPECT_NEAR(+s.checkResults.zoneFactors[1][0][0], 1.0, 0.01);
}

// Пособие к СНиП 2.03.01-84 (the design manual of SNiP 2.03.01-84), пример 1: b = 300,
// h = 600, a = 40 mm, B15 with gamma_b2 = 0.9, A-III, M = 200 kN*m gives As = 1173 mm2;
// checked the other way round by the SNiP rules.
TEST_F(EBeamCalcTest, SnipManualExample1CheckedWithItsAnswer) {
  BeamState& s = *state_;
  const double d = std::sqrt(11.73 * 400 / 3.14159265358979);  // mm
  s.section.a = 4 - 0.05 * d;
  s.concrete.concreteClass = 6;  // В15
  s.concrete.workFactor = 0.9;
  s.steel.longClass = 2;         // A-III
  s.zoneBars[1][0].nBottom = 1;
  s.zoneBars[1][0].dBottom = d;
  s.zoneBars[1][0].nTop = 0;
  s.loads.cases[0].load[0].value = 8 * 200e3 / 36;
  const EBeamCalcResult result = CheckEBeam(state_.get(), ArmCallSettings{kCodeSnip, 10.0}, &sink_,
                                            forces_, &envelopes_, CallMainArmEBeam);
  ASSERT_EQ(result.status, kEBeamCalcDone);
  EXPECT_NEAR(+s.checkResults.zoneFactors[1][0][0], 1.0, 0.01);
}


// The side axes the limit moments send for plane 2, worked by hand with clear covers of
// 3 cm: side bars stand half their diameter in; without them the corner bars of the bottom
// and top faces are the side's bars. 2 d20 at the bottom and 2 d12 at the top: axes at
// 3 + 1.0 = 4.0 cm (3.142 cm2) and 3 + 0.6 = 3.6 cm (1.131 cm2), their centroid
// (4.0 * 400 + 3.6 * 144) / 544 = 3.8941 cm from the side face.
TEST(EBeamZoneBars, SideAxesOfCornerBarsAndOfSideBars) {
  struct Case {
    int nBottom, dBottom, nAddBottom, dAddBottom, nTop, dTop, useSide, nSide, dSide;
    double axis;
  } cases[] = {
      {2, 20, 0, 0, 2, 12, 0, 0, 0, 3.894118},
      {2, 16, 0, 0, 2, 16, 0, 0, 0, 3.8},
      {0, 0, 2, 18, 2, 18, 0, 0, 0, 3.9},  // the additional bars take the corners
      {2, 20, 0, 0, 2, 12, 1, 2, 14, 3.7},  // side bars of 14 mm
      {2, 20, 0, 0, 2, 12, 0, 2, 14, 3.894118},  // side bars not in use
  };
  SectionData section;
  std::memset(&section, 0, sizeof section);
  section.type = kSectionRect;
  section.b = 30;
  section.h = 50;
  section.a = section.a2 = 3;
  for (const Case& c : cases) {
    BarSet bars;
    std::memset(&bars, 0, sizeof bars);
    bars.nBottom = c.nBottom;
    bars.dBottom = c.dBottom;
    bars.nAddBottom = c.nAddBottom;
    bars.dAddBottom = c.dAddBottom;
    bars.nTop = c.nTop;
    bars.dTop = c.dTop;
    bars.useSide = c.useSide;
    bars.nSide1 = bars.nSide2 = c.nSide;
    bars.dSide1 = bars.dSide2 = c.dSide;
    d9Char chars;
    d10Tr cracks;
    d11PA present;
    std::memset(&chars, 0, sizeof chars);
    FillEBeamZoneBars(section, bars, true, &chars, &cracks, &present);
    const double side1 = chars.axisSide1, side2 = chars.axisSide2;  // packed record
    EXPECT_NEAR(side1, c.axis, 1e-5) << c.dBottom << " " << c.dSide;
    EXPECT_NEAR(side2, c.axis, 1e-5) << c.dBottom << " " << c.dSide;
    FillEBeamZoneBars(section, bars, false, &chars, &cracks, &present);
    const double none = chars.axisSide1;
    EXPECT_EQ(none, 0.0);
  }
}

}  // namespace
