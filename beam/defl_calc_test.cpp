// The deflection calculation: the input rules with their pages, items and messages, the
// zone of a point, the force rows and the library records, the unit-load integral through
// closed-form curvatures (kappa = M / B, gamma = Q / kGA) against the beam formulas, and the
// real library against the codes' curvatures worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "beam/beam_check_test_support.h"
#include "beam/beam_general_rules.h"
#include "beam/defl_calc.h"
#include "beam/defl_test_beam.h"
#include "frame/rc_strings.h"
#include "section/bar_set_services.h"

namespace {

constexpr ArmCallSettings kSp{0, 10.0};    // SP 52-101-2003
constexpr ArmCallSettings kSnip{1, 10.0};  // SNiP 2.03.01-84*
constexpr int kP = kBeamPointsPerPart;

struct Shown {
  std::vector<FieldProblem> problems;
  std::vector<BeamLoadFault> removedLoads;
  std::vector<int> asked;
  std::vector<int> sectionMessages;
  bool goOn = true;
};

void Show(void* context, const FieldProblem& problem) {
  static_cast<Shown*>(context)->problems.push_back(problem);
}
void LoadRemoved(void* context, const BeamLoadFault& fault) {
  static_cast<Shown*>(context)->removedLoads.push_back(fault);
}
bool Ask(void* context, const FieldProblem& problem) {
  Shown* shown = static_cast<Shown*>(context);
  shown->asked.push_back(problem.message);
  return shown->goOn;
}
void SectionError(void* context, int message, int) {
  static_cast<Shown*>(context)->sectionMessages.push_back(message);
}
bool GoOn(void*, int) { return true; }
bool LayoutGoOn(void*, const char*) { return true; }
void LayoutHard(void* context, const char*) {
  static_cast<Shown*>(context)->sectionMessages.push_back(-1);
}

// The closed forms: bending stiffness B (N*m2) and shear stiffness kGA (N).
constexpr double kB = 1.0e7;
constexpr double kGA = 1.0e8;

// The section's deformations from the design force row (row 0): M in N*m, Q in N.
void ClosedForms(const ArmCallSettings&, ArmPar* arm, d9Char*, d10Tr*, d11PA*, float* forces,
                 int16_t*, int16_t* error, BarSet*) {
  const double m = forces[1] / kArmForceScale, q = forces[2] / kArmForceScale;
  const float curvature = static_cast<float>(m / kB), shear = static_cast<float>(q / kGA);
  std::memcpy(&arm->curvature1, &curvature, sizeof curvature);
  std::memcpy(&arm->curvature2, &shear, sizeof shear);
  *error = 0;
}

int calls = 0;
void FailsAtOnce(const ArmCallSettings&, ArmPar*, d9Char*, d10Tr*, d11PA*, float*, int16_t*,
                 int16_t* error, BarSet*) {
  ++calls;
  *error = 1;
}

void NotANumber(const ArmCallSettings&, ArmPar* arm, d9Char*, d10Tr*, d11PA*, float*, int16_t*,
                int16_t* error, BarSet*) {
  const float nan = std::nanf("");
  std::memcpy(&arm->curvature1, &nan, sizeof nan);
  *error = 0;
}

// Shown deflection in m, downward positive.
double Down(int row) { return ShownDeflection(DeflectionTable[row]); }

class DeflCalcTest : public ::testing::Test {
 public:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    shown_ = Shown();
    state_ = MakeTestDeflBeam();
    sectionSink_ = SectionCheckSink{&shown_, SectionError, GoOn};
    layoutSink_ = LayoutCheckSink{&shown_, LayoutGoOn, LayoutHard};
    sink_ = DeflCheckSink{&shown_, Show, Ask, LoadRemoved, nullptr, &sectionSink_, &layoutSink_};
  }

  static void Bars(BarSet* bars, double dBottom, int nBottom, double dTop, int nTop) {
    SetTestDeflBars(bars, dBottom, nBottom, dTop, nTop);
  }

  BeamState& S() { return *state_; }
  void Load(int type, int code, double value, double position = 0, double length = 0) {
    BeamLoadCase& lc = S().loads.cases[0];
    lc.load[lc.loadCount++] = BeamLoad{type, code, value, position, length};
  }
  void Spans(std::initializer_list<double> lengths) {
    int p = 1;
    for (double length : lengths) S().geometry.partLength[p++] = length;
    S().geometry.lastSpan = static_cast<int32_t>(lengths.size()) - 1;
    StartBeamState(&S(), kDeflectionMode);
  }
  void Cantilevers(double left, double right) {
    BeamGeometry& g = S().geometry;
    g.leftCantilever = left > 0;
    g.rightCantilever = right > 0;
    g.partLength[0] = left;
    g.partLength[6] = right;
    StartBeamState(&S(), kDeflectionMode);
  }

  DeflCalcResult Calc(DeflLibraryCall library = ClosedForms,
                      const ArmCallSettings& settings = kSp) {
    return CalcDefl(state_.get(), settings, &sink_, forces_, &envelopes_, library);
  }

  std::unique_ptr<BeamState> state_;
  Shown shown_;
  SectionCheckSink sectionSink_;
  LayoutCheckSink layoutSink_;
  DeflCheckSink sink_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow DeflCalcTest::forces_[kBeamForceRows];
BeamEnvelopeTables DeflCalcTest::envelopes_;

TEST_F(DeflCalcTest, EachRuleNamesItsPageItemAndMessage) {
  struct Case {
    const char* what;
    void (*spoil)(BeamState*);
    int page, item, message, part, zone;
  } cases[] = {
      {"span of length 0", [](BeamState* s) { s->geometry.partLength[1] = 0; }, 0, -1, 307, -1, -1},
      {"cantilever of NaN length", [](BeamState* s) {
         s->geometry.leftCantilever = 1;
         s->geometry.partLength[0] = std::nan("");
       }, 0, -1, 307, -1, -1},
      {"span count outside 1 to 5", [](BeamState* s) { s->geometry.lastSpan = 6; }, 0, -1, 307, -1, -1},
      {"factor 6103", [](BeamState* s) { s->steel.longFactor = 0; }, 0, 6103, 1, -1, -1},
      {"factor 6104 NaN", [](BeamState* s) { s->steel.transFactor = std::nan(""); }, 0, 6104, 1, -1, -1},
      {"item 106", [](BeamState* s) { s->concrete.rbFactor = -1; }, 2, 106, 1, -1, -1},
      {"item 105 above 2", [](BeamState* s) { s->concrete.longTermBeta = 2.01; }, 2, 105, 1, -1, -1},
      {"item 105 below 0", [](BeamState* s) { s->concrete.longTermBeta = -0.1; }, 2, 105, 1, -1, -1},
      {"zones 2 % short", [](BeamState* s) { s->zoneLength[1][0] = 5.87; }, 4, -1, 12001, 1, -1},
      {"a negative zone", [](BeamState* s) {
         s->zoneCount[1] = 2;
         s->zoneLength[1][0] = 7;
         s->zoneLength[1][1] = -1;
       }, 4, -1, 12001, 1, -1},
      {"101 bars", [](BeamState* s) { s->zoneBars[1][0].nBottom = 101; }, 4, -1, 11586, 1, 0},
      {"no face bars in zone 2", [](BeamState* s) {
         s->zoneCount[1] = 2;
         s->zoneLength[1][0] = s->zoneLength[1][1] = 3;
         s->zoneBars[1][1].nBottom = s->zoneBars[1][1].nTop = 0;
       }, 4, -1, 11585, 1, 1},
      {"bars over half the concrete", [](BeamState* s) { Bars(&s->zoneBars[1][0], 40, 40, 40, 40); },
       4, -1, 11583, 1, 0},
      {"a force on a support", [](BeamState* s) {
         s->loads.cases[0].load[0] = BeamLoad{kConcentratedForce, 1, 1e3, 6, 0};
         s->loads.cases[0].loadCount = 1;
       }, 1, 121, 305, -1, -1},
      {"a load off a shortened span", [](BeamState* s) {
         s->loads.cases[0].load[0] = BeamLoad{kConcentratedForce, 1, 1e3, 5, 0};
         s->loads.cases[0].loadCount = 1;
         s->geometry.partLength[1] = s->zoneLength[1][0] = 4;
       }, 1, 121, 300, -1, -1},
      {"item 104", [](BeamState* s) { s->concrete.workFactor = 0; }, 2, 104, 1, -1, -1},
      {"heavy concrete too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2100;
       }, 2, 854, 14530, -1, -1},
      {"heavy concrete too dense", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2600;
       }, 2, 854, 14531, -1, -1},
      {"light concrete too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 2;
         s->concrete.density = 1700;
       }, 2, 854, 14532, -1, -1},
      {"light concrete too dense", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 1;
         s->concrete.density = 2300;
       }, 2, 854, 14533, -1, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil(state_.get());
    ASSERT_EQ(CheckDeflInput(state_.get(), &sink_), 1) << c.what;
    if (c.message == kMsgForceOnSupport || c.message == kMsgLoadOutsidePart) {
      ExpectOnlyRemovedLoad(shown_.problems, shown_.removedLoads, c.page, c.item, c.message,
                            c.what);
      continue;
    }
    ASSERT_EQ(shown_.problems.size(), 1u) << c.what;
    EXPECT_TRUE(shown_.removedLoads.empty()) << c.what;
    const FieldProblem& p = shown_.problems[0];
    EXPECT_EQ(p.kind, kProblemError) << c.what;
    EXPECT_EQ(p.page, c.page) << c.what;
    EXPECT_EQ(p.field, c.item) << c.what;
    EXPECT_EQ(p.message, c.message) << c.what;
    EXPECT_EQ(BeamProblemPart(p), c.part) << c.what;
    EXPECT_EQ(BeamProblemZone(p), c.zone) << c.what;
    if (c.message == 11583) {
      ASSERT_GE(p.argumentCount, 2) << c.what;
      EXPECT_NEAR(p.arguments[1].value, 0.5 * 30 * 57, 1e-9);
    }
    if (c.part >= 0) {
      EXPECT_EQ(BeamEntryOfPart(state_->geometry, c.part), 0) << c.what;
    }
  }
}

TEST_F(DeflCalcTest, TheRulesPassTheTolerancesAndAskAboutWideSpacings) {
  S().zoneLength[1][0] = 6 * 0.995;  // 0.5 % short
  S().loads.cases[0].selfWeight = 1;
  S().concrete.concreteKind = 4;     // lightweight: its density comes from its grade
  S().concrete.density = 0;
  EXPECT_EQ(CheckDeflInput(state_.get(), &sink_), 0);
  EXPECT_TRUE(shown_.problems.empty());
  EXPECT_EQ(S().zoneBars[1][0].secondRows, 1);  // the second rows take part from now on

  BarSet& bars = S().zoneBars[1][0];
  bars.useTransverse = 1;
  bars.dTrans1 = 8;
  bars.legsTrans1 = 2;
  bars.sTrans1 = 61;
  shown_.goOn = false;
  EXPECT_EQ(CheckDeflInput(state_.get(), &sink_), 1);
  EXPECT_EQ(shown_.asked, std::vector<int>{11581});
  shown_.goOn = true;
  EXPECT_EQ(CheckDeflInput(state_.get(), &sink_), 0);
}

TEST_F(DeflCalcTest, APointTakesTheZoneThatEndsAtOrAfterIt) {
  S().zoneCount[1] = 3;
  S().zoneLength[1][0] = 1.5;
  S().zoneLength[1][1] = 3;
  S().zoneLength[1][2] = 1.47;  // 0.5 % short of the span
  const struct {
    double x;
    int zone;
  } cases[] = {{0, 0}, {1.0, 0}, {1.5, 0}, {1.5001, 1}, {4.5, 1}, {4.6, 2}, {5.97, 2}, {5.99, 2}};
  for (const auto& c : cases) EXPECT_EQ(DeflZoneOfPoint(S(), 1, c.x), c.zone) << c.x;
}

TEST_F(DeflCalcTest, TheForceBlockHoldsTheFourModesInTonnes) {
  BeamForceRow table[kBeamForceRows] = {};
  table[300][0] = 9806.65 * 11;             // M, N*m
  table[300][kBeamMaxCases] = -9806.65 * 2.2;  // Q, N
  BeamLoads loads{};
  loads.cases[0].longTermShare = 0.5;
  float block[12];
  int16_t flag = 0;
  PackDeflForces(block, &flag, 300, table, loads);
  const float expected[12] = {0, 11, -2.2f, 0, 5.5f, -1.1f, 0, 10, -2, 0, 5, -1};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(block[i], expected[i], 1e-5) << i;
  EXPECT_EQ(flag, 1);
  loads.cases[0].longTermShare = 1.0;
  PackDeflForces(block, &flag, 300, table, loads);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(block[i], block[3 + i]);
    EXPECT_EQ(block[6 + i], block[9 + i]);
  }
}

TEST_F(DeflCalcTest, TheRecordsOfAPointCarryTheBarsAndNoCrackLimits) {
  S().geometry.lastSpan = 0;
  S().concrete.barSurface = 1;
  S().concrete.airHumidity = 2;
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  std::memset(&present, 0, sizeof present);
  FillDeflArm(S(), &arm);
  FillDeflChars(S(), &chars);
  FillDeflCracks(S(), &cracks);
  BarSet& bars = S().zoneBars[1][0];
  FillDeflPointRecords(S().section, &bars, &chars, &cracks, &present);
  EXPECT_EQ(+arm.task, 2);
  EXPECT_EQ(+arm.groupCount, 1);
  EXPECT_EQ(+arm.planar, 1);
  EXPECT_EQ(+chars.structureFlag, 1);  // one span
  EXPECT_EQ(+cracks.crackMode, 3);
  EXPECT_EQ(+cracks.crackWidth1, 9999.0f);
  EXPECT_EQ(+cracks.crackWidth2, 9999.0f);
  EXPECT_EQ(+cracks.barSurface, 1.0f);
  EXPECT_EQ(+cracks.airHumidity, 2.0f);
  // Axes: the cover plus the bars' centroid from the cover line (half a bar of one row).
  EXPECT_FLOAT_EQ(+chars.axisBottom, 3 + 0.8f);
  EXPECT_FLOAT_EQ(+cracks.crackAxisBottom, 3 + 0.8f);
  EXPECT_FLOAT_EQ(+chars.axisTop, 3 + 0.5f);
  EXPECT_FLOAT_EQ(+cracks.crackAxisTop, 3 + 0.5f);
  EXPECT_FLOAT_EQ(+cracks.barDiamBottom, 16.0f);
  EXPECT_NEAR(+present.areas[0], 4 * GetOneBarArea(16), 1e-5);
  EXPECT_NEAR(+present.areas[1], 2 * GetOneBarArea(10), 1e-5);
  EXPECT_EQ(bars.secondRows, 1);
}

// The unit-load integral against the beam formulas, deflections downward positive.
TEST_F(DeflCalcTest, ClosedFormsOfSpansAndSupports) {
  const double q = 10e3, P = 50e3, L = 6;
  struct Case {
    const char* what;
    void (*build)(DeflCalcTest*);
    int row;
    double expected;
  } cases[] = {
      {"simple span, uniform load", [](DeflCalcTest* t) { t->Load(kUniformLoad, 1, 10e3); },
       kP + 120, 5 * q * L * L * L * L / (384 * kB)},
      {"simple span, force at mid-span", [](DeflCalcTest* t) { t->Load(kConcentratedForce, 1, 50e3, 3); },
       kP + 120, P * L * L * L / (48 * kB)},
      {"both ends fixed, uniform load", [](DeflCalcTest* t) {
         t->S().geometry.leftFixed = t->S().geometry.rightFixed = 1;
         t->Load(kUniformLoad, 1, 10e3);
       }, kP + 120, q * L * L * L * L / (384 * kB)},
      {"propped, uniform load", [](DeflCalcTest* t) {
         t->S().geometry.leftFixed = 1;
         t->Load(kUniformLoad, 1, 10e3);
       }, kP + 120, q * L * L * L * L / (192 * kB)},
      {"two equal spans, uniform load", [](DeflCalcTest* t) {
         t->Spans({6, 6});
         t->Load(kUniformLoad, 1, 10e3);
         t->Load(kUniformLoad, 2, 10e3);
       }, 2 * kP + 120, q * L * L * L * L / (192 * kB)},
  };
  for (const Case& c : cases) {
    SetUp();
    c.build(this);
    ASSERT_EQ(Calc().status, kDeflCalcDone) << c.what;
    EXPECT_NEAR(Down(c.row), c.expected, 0.01 * c.expected) << c.what;
  }
}

TEST_F(DeflCalcTest, BothOverhangTipsAndTheRightTipItself) {
  // A force P at the right tip of a span L with overhangs a1 (left) and a2 (right): the right
  // tip goes down by P a2^2 (L + a2) / 3B; the span bends upwards, so the left tip goes down
  // too, by P a2 L a1 / 6B.
  const double P = 20e3, L = 6, a1 = 1.5, a2 = 2;
  Cantilevers(a1, a2);
  Load(kConcentratedForce, 0, P, a2);
  ASSERT_EQ(Calc().status, kDeflCalcDone);
  // The overhangs are short against the section (L / h < 10): the right one's shear adds P a2 / kGA.
  const double right = P * a2 * a2 * (L + a2) / (3 * kB) + P * a2 / kGA, left = P * a2 * L * a1 / (6 * kB);
  EXPECT_NEAR(Down(6 * kP + kP), right, 0.01 * right);
  EXPECT_NEAR(Down(0), left, 0.01 * std::fabs(left));
  EXPECT_NEAR(GetLargestDeflection(DeflectionTable) * 0.01, right, 0.01 * right);
  const DeflPartExtremes tip = GetDeflPartExtremes(S(), DeflectionTable, 6);
  EXPECT_NEAR(tip.largest * 0.01, right, 0.01 * right);
  EXPECT_DOUBLE_EQ(tip.largestAt, a2);
  const DeflPartExtremes leftPart = GetDeflPartExtremes(S(), DeflectionTable, 0);
  EXPECT_NEAR(leftPart.largest * 0.01, left, 0.01 * left);
  EXPECT_DOUBLE_EQ(leftPart.largestAt, 0.0);
  // The supports stay where they are, exactly: a support shows 0, not micrometres.
  EXPECT_EQ(Down(kP), 0.0);
  EXPECT_EQ(Down(2 * kP), 0.0);
  EXPECT_EQ(Down(6 * kP), 0.0);
}

// Two spans with overhangs, every part loaded, through the library: the three supports and
// the right overhang's own support row show no deflection at all (a support once showed
// -2.88e-06 m).
TEST_F(DeflCalcTest, EverySupportShowsZero) {
  Spans({6, 5});
  Cantilevers(1.5, 2);
  for (int code : {-1, 1, 2, 0}) Load(kUniformLoad, code, 15e3);  // -1, 0: the overhangs
  ASSERT_EQ(Calc(CallMainArmDefl).status, kDeflCalcDone);
  for (int row : {kP, 2 * kP, 3 * kP, 6 * kP}) EXPECT_EQ(DeflectionTable[row], 0.0) << row;
  EXPECT_GT(Down(kP + 120), 0.0);
}

TEST_F(DeflCalcTest, TheShearTermCountsOnlyInShortParts) {
  // h = 50 cm: a span of 4 m (L / h = 8) adds P L / 4kGA, one of 6 m (12) does not.
  S().section.h = 50;
  for (double L : {4.0, 6.0}) {
    Spans({L});
    S().loads.cases[0].loadCount = 0;
    const double P = 50e3;
    Load(kConcentratedForce, 1, P, L / 2);
    ASSERT_EQ(Calc().status, kDeflCalcDone);
    const double bending = P * L * L * L / (48 * kB), shear = P * L / (4 * kGA);
    const double expected = L < 5 ? bending + shear : bending;
    EXPECT_NEAR(Down(kP + 120), expected, 0.01 * expected) << L;
    EXPECT_GT(std::fabs(Down(kP + 120) - bending), L < 5 ? 0.5 * shear : -1.0) << L;
    EXPECT_LT(std::fabs(Down(kP + 120) - bending), L < 5 ? 2 * shear : 0.01 * bending) << L;
  }
}

TEST_F(DeflCalcTest, OneSpanFillsItsOwnRowsOnly) {
  Load(kUniformLoad, 1, 10e3);
  ASSERT_EQ(Calc().status, kDeflCalcDone);
  for (int r = 0; r < kBeamForceRows; ++r) {
    if (r > kP && r < 2 * kP) {
      EXPECT_GT(Down(r), 0.0) << r;
    } else {
      EXPECT_EQ(DeflectionTable[r], 0.0) << r;
    }
  }
}

TEST_F(DeflCalcTest, WhatStopsTheCalculationLeavesNoDeflections) {
  Load(kUniformLoad, 1, 10e3);
  ASSERT_EQ(Calc().status, kDeflCalcDone);
  calls = 0;
  DeflCalcResult r = Calc(FailsAtOnce);
  EXPECT_EQ(r.status, kDeflCalcStopped);
  EXPECT_EQ(r.message, 8050);
  EXPECT_EQ(r.part, 1);
  EXPECT_EQ(r.point, 0);
  EXPECT_EQ(calls, 1);
  for (double d : DeflectionTable) ASSERT_EQ(d, 0.0);

  r = Calc(NotANumber);
  EXPECT_EQ(r.status, kDeflCalcStopped);
  EXPECT_EQ(r.message, 8547);
  for (double d : DeflectionTable) ASSERT_EQ(d, 0.0);

  // Statics that cannot be computed stop with their message.
  S().loads.cases[0].load[0].value = 1e300;
  r = Calc();
  EXPECT_EQ(r.status, kDeflCalcStopped);
  EXPECT_EQ(r.message, 309);
  for (double d : DeflectionTable) ASSERT_EQ(d, 0.0);
}

TEST_F(DeflCalcTest, TheRecordsTablesAreTheStaticsOfTheLoadNotOfAUnitLoad) {
  Load(kUniformLoad, 1, 10e3);
  ASSERT_EQ(Calc().status, kDeflCalcDone);
  EXPECT_NEAR(forces_[kP + 120][0], 10e3 * 36 / 8, 1e-6);
  EXPECT_NEAR(envelopes_.mMax[kP + 120][0], 10e3 * 36 / 8, 1e-6);
}

TEST_F(DeflCalcTest, ExtremesOfAPartTakeTheFirstOfEqualPoints) {
  double table[kBeamForceRows] = {};
  table[kP + 10] = -2;  // 2 cm down
  table[kP + 20] = -2;
  table[kP + 30] = 1;   // 1 cm up
  table[kP + 40] = 1;
  const DeflPartExtremes e = GetDeflPartExtremes(S(), table, 1);
  EXPECT_EQ(e.largest, 2);
  EXPECT_DOUBLE_EQ(e.largestAt, 10 * 6.0 / kP);
  EXPECT_EQ(e.smallest, -1);
  EXPECT_DOUBLE_EQ(e.smallestAt, 30 * 6.0 / kP);
  double zero[kBeamForceRows] = {};
  EXPECT_EQ(GetLargestDeflection(zero), 0.0);
  EXPECT_EQ(GetLargestDeflection(table), 2.0);
}

// The real library. Without cracks, both codes: 1/r = M / (0.85 Eb Ired) of the normative
// moment (SNiP 4.24, SP 7.3 with no long-term part), so the mid-span deflection of a simple
// span is 5 qn L^4 / (384 x 0.85 Eb Ired).
TEST_F(DeflCalcTest, UncrackedSpanByBothCodes) {
  const double q = 4000, L = 6, Eb = 30000, Es = 200000;
  Load(kUniformLoad, 1, q);
  S().loads.cases[0].longTermShare = 0;
  // Ired of the 30 x 60 rectangle with 4 d16 at 3.8 cm and 2 d10 at 3.5 cm from the faces (cm4).
  const double alpha = Es / Eb, As = 4 * GetOneBarArea(16), As2 = 2 * GetOneBarArea(10);
  const double A = 1800 + alpha * (As + As2);
  const double y = (1800 * 30 + alpha * (As * 3.8 + As2 * (60 - 3.5))) / A;
  const double Ired = 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - y) * (30 - y) +
                      alpha * (As * (y - 3.8) * (y - 3.8) + As2 * (56.5 - y) * (56.5 - y));
  const double B = 0.85 * Eb * 1e6 * Ired * 1e-8;
  const double expected = 5 * (q / 1.1) * L * L * L * L / (384 * B);
  for (const ArmCallSettings& code : {kSp, kSnip}) {
    ASSERT_EQ(Calc(CallMainArmDefl, code).status, kDeflCalcDone) << code.codeFlag;
    EXPECT_NEAR(Down(kP + 120), expected, 0.01 * expected) << code.codeFlag;
  }
}

// SP 52-101-2003 7.3, worked by hand: a span under the constant hogging moment of two
// overhangs with tip forces is cracked over its whole length; with Es,red = Es / psi_s,
// psi_s = 1 - 0.8 Mcrc / M, Eb,red = Rb,ser / 0.0015 the curvature is M / (Eb,red I) of the
// cracked transformed section, and the span's middle rises by 1/r L^2 / 8.
TEST_F(DeflCalcTest, CrackedSpanUnderAConstantMomentBySp) {
  const double L = 6, a = 1.5, P = 110e3;  // normative moment P a / 1.1 = 150 kN*m
  Cantilevers(a, a);
  for (int p = 0; p < kBeamPartCount; ++p)
    for (BarSet& bars : S().zoneBars[p]) Bars(&bars, 20, 4, 20, 4);
  Load(kConcentratedForce, -1, P, 0);
  Load(kConcentratedForce, 0, P, a);
  S().loads.cases[0].longTermShare = 0;
  ASSERT_EQ(Calc(CallMainArmDefl, kSp).status, kDeflCalcDone);

  // In N and cm: M = P a / 1.1 N*m = P a / 1.1 x 100 N*cm; stresses in N/cm2 = MPa x 100.
  const double Mcm = P * a / 1.1 * 100;
  const double Eb = 30000 * 100, Es = 200000 * 100, RbtSer = 1.55 * 100, RbSer = 18.5 * 100;
  const double As = 4 * GetOneBarArea(20);
  const double alpha = Es / Eb;
  const double Ired = 30.0 * 60 * 60 * 60 / 12 + 2 * alpha * As * 26 * 26;  // bars at 4 cm, y = 30
  const double Mcrc = RbtSer * 1.3 * Ired / 30;
  ASSERT_GT(Mcm, Mcrc);
  const double psi = 1 - 0.8 * Mcrc / Mcm;
  const double EbRed = RbSer / 0.0015;
  const double a1 = Es / psi / EbRed, a2 = Es / EbRed;
  // 15 x^2 + (a2 As + a1 As) x - (a2 As 4 + a1 As 56) = 0, x from the compressed (bottom) face.
  const double qa = 15, qb = (a1 + a2) * As, qc = -(a2 * As * 4 + a1 * As * 56);
  const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double I = 30 * x * x * x / 3 + a2 * As * (x - 4) * (x - 4) + a1 * As * (56 - x) * (56 - x);
  const double curvature = Mcm / (EbRed * I) * 100;  // 1/m
  const double rise = curvature * L * L / 8;
  EXPECT_NEAR(-Down(kP + 120), rise, 0.01 * rise);
}

}  // namespace

namespace {

// A few realistic beams through the library, as the report prints them: the largest and
// the smallest deflection of every present part with their places, and the sum of the
// magnitudes of all entries, which any changed point moves. Recorded from the calculation
// (cm, m) to guard its results against changes of its speed; not a hand check.
struct RecordedPart {
  int part;
  double largest, largestAt, smallest, smallestAt;
};

struct RecordedBeam {
  const char* what;
  void (*build)(DeflCalcTest*);
  ArmCallSettings settings;
  std::vector<RecordedPart> parts;
  double magnitudes;
};

void SetZones(BeamState& s, int part, std::initializer_list<double> lengths) {
  int z = 0;
  for (double length : lengths) s.zoneLength[part][z++] = length;
  s.zoneCount[part] = z;
}

void FiveSpansAndTwoOverhangs(DeflCalcTest* t) {
  t->Spans({6, 5, 7, 5.5, 6.5});
  t->Cantilevers(1.5, 2);
  for (int p = 0; p < kBeamPartCount; ++p) {
    t->Load(kUniformLoad, PartCodeFromIndex(p), 15e3);
    for (BarSet& bars : t->S().zoneBars[p]) DeflCalcTest::Bars(&bars, 16, 4, 16, 4);
  }
  t->S().loads.cases[0].selfWeight = 1;
  t->S().loads.cases[0].longTermShare = 0.5;
}

}  // namespace

TEST_F(DeflCalcTest, RealisticBeamsKeepTheirRecordedDeflections) {
  const RecordedBeam beams[] = {
      {"five spans and two overhangs by SP", FiveSpansAndTwoOverhangs, kSp,
       {
        {0, 0, 1.5, -0.09623638169594687, 0},
        {1, 0.15180761923637154, 2.825, 0, 0},
        {2, 0, 0, -0.01505462260169486, 3.5625},
        {3, 0.22649622727073138, 3.5, 0, 0},
        {4, 0.003736373799214701, 2.7958333333333334, -0.0055392696288888545, 0.8708333333333333},
        {5, 0.1898773273846612, 3.3854166666666665, 0, 0},
        {6, 0, 0, -0.10736112825767538, 2}},
       109.08390268573896},
      {"the same by SNiP, humid air",
       [](DeflCalcTest* t) {
         FiveSpansAndTwoOverhangs(t);
         t->S().concrete.airHumidity = 2;
       },
       kSnip,
       {
        {0, 0, 1.5, -0.1149783057364211, 0},
        {1, 0.18001276034323527, 2.825, 0, 0},
        {2, 0, 0, -0.027011320128064828, 3.625},
        {3, 0.24297062222538712, 3.5, 0, 0},
        {4, 0, 0, -0.015287871970455716, 4.629166666666666},
        {5, 0.208521828450074, 3.3854166666666665, 0, 0},
        {6, 0, 0, -0.10907585000607173, 2}},
       126.07618931350152},
      {"two clamped T spans of three zones by SNiP",
       [](DeflCalcTest* t) {
         BeamState& s = t->S();
         s.section = SectionData{kSectionTTop, 25, 50, 80, 12, 0, 0, 3.5, 3.5};
         t->Spans({6, 7.5});
         s.geometry.leftFixed = s.geometry.rightFixed = 1;
         SetZones(s, 1, {1.5, 3, 1.5});
         SetZones(s, 2, {2, 3.5, 2});
         for (int p : {1, 2}) {
           DeflCalcTest::Bars(&s.zoneBars[p][0], 16, 3, 20, 4);
           DeflCalcTest::Bars(&s.zoneBars[p][1], 22, 4, 12, 2);
           DeflCalcTest::Bars(&s.zoneBars[p][2], 16, 3, 20, 4);
         }
         t->Load(kUniformLoad, 1, 20e3);
         t->Load(kUniformLoad, 2, 20e3);
         t->Load(kConcentratedForce, 1, 60e3, 2.5);
         t->Load(kPartialLoad, 2, 30e3, 1, 3);
         s.loads.cases[0].longTermShare = 0.7;
       },
       kSnip,
       {
        {1, 0.1377782451018726, 2.55, -0.05151015240986885, 5.475},
        {2, 1.0026082229324031, 3.40625, -1.5046861331340888e-05, 7.46875}},
       151.33256397183163},
      {"an I span with a loaded right overhang by SP",
       [](DeflCalcTest* t) {
         BeamState& s = t->S();
         s.section = SectionData{kSectionI, 20, 70, 40, 12, 60, 15, 4, 4};
         t->Spans({8});
         t->Cantilevers(0, 2.5);
         for (int p : {1, 6})
           for (BarSet& bars : s.zoneBars[p]) DeflCalcTest::Bars(&bars, 25, 4, 18, 4);
         t->Load(kUniformLoad, 1, 25e3);
         t->Load(kUniformLoad, 0, 25e3);
         t->Load(kConcentratedForce, 0, 40e3, 2.5);
         s.loads.cases[0].longTermShare = 0.6;
       },
       kSp,
       {
        {1, 0.3227850372446641, 3.433333333333333, 0, 0},
        {6, 0.31160421927366094, 2.5, 0, 0}},
       81.245364359783622},
  };
  for (const RecordedBeam& beam : beams) {
    SetUp();
    beam.build(this);
    ASSERT_EQ(Calc(CallMainArmDefl, beam.settings).status, kDeflCalcDone) << beam.what;
    ASSERT_TRUE(shown_.problems.empty()) << beam.what;
    double magnitudes = 0;
    for (double entry : DeflectionTable) magnitudes += std::fabs(entry);
    auto near = [](double expected) { return 1e-9 * std::fabs(expected) + 1e-15; };
    EXPECT_NEAR(magnitudes, beam.magnitudes, near(beam.magnitudes)) << beam.what;
    int present = 0;
    for (int p = 0; p < kBeamPartCount; ++p) present += IsBeamPartPresent(S().geometry, p);
    EXPECT_EQ(present, static_cast<int>(beam.parts.size())) << beam.what;
    for (const RecordedPart& part : beam.parts) {
      const DeflPartExtremes e = GetDeflPartExtremes(S(), DeflectionTable, part.part);
      EXPECT_NEAR(e.largest, part.largest, near(part.largest)) << beam.what << ", part " << part.part;
      EXPECT_NEAR(e.largestAt, part.largestAt, 1e-12) << beam.what << ", part " << part.part;
      EXPECT_NEAR(e.smallest, part.smallest, near(part.smallest)) << beam.what << ", part " << part.part;
      EXPECT_NEAR(e.smallestAt, part.smallestAt, 1e-12) << beam.what << ", part " << part.part;
    }
  }
}
