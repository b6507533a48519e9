// The beam reinforcement calculation: zone bounds, the input rules with their pages and
// items, the library records as the record fills them, the zones through the real library
// against its choice at the governing point and against the design manuals' examples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "armdll/arm_records.h"
#include "beam/abeam_calc.h"
#include "beam/abeam_test_beam.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_check_test_support.h"
#include "beam/beam_general_rules.h"
#include "frame/messages.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSp{kCodeSp, 10.0};      // SP 52-101-2003
constexpr ArmCallSettings kSnip{kCodeSnip, 10.0};  // SNiP 2.03.01-84*

struct Shown {
  std::vector<FieldProblem> problems;
  std::vector<BeamLoadFault> removedLoads;
  std::vector<int> warnings;
  std::vector<int> sectionMessages;
};

void Show(void* context, const FieldProblem& problem) {
  static_cast<Shown*>(context)->problems.push_back(problem);
}
void LoadRemoved(void* context, const BeamLoadFault& fault) {
  static_cast<Shown*>(context)->removedLoads.push_back(fault);
}
void Warn(void* context, int message) { static_cast<Shown*>(context)->warnings.push_back(message); }
void SectionError(void* context, int message, int) {
  static_cast<Shown*>(context)->sectionMessages.push_back(message);
}
bool GoOn(void*, int) { return true; }

class ABeamCalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    shown_ = Shown();
    state_ = MakeTestABeam(20e3);
    sectionSink_ = SectionCheckSink{&shown_, SectionError, GoOn};
    sink_ = ABeamCheckSink{&shown_, Show, LoadRemoved, Warn, &sectionSink_};
  }

  // A span under a uniform load whose largest moment is `moment` (N*m).
  void SpanWithMoment(double moment) {
    BeamState& s = *state_;
    s.loads.cases[0].load[0].value = 8 * moment / (6.0 * 6.0);
  }

  ABeamCalcResult Calc(const ArmCallSettings& settings,
                       ABeamLibraryCall library = CallMainArmABeam) {
    return CalcABeam(state_.get(), settings, &sink_, forces_, &envelopes_, library);
  }

  std::unique_ptr<BeamState> state_;
  Shown shown_;
  SectionCheckSink sectionSink_;
  ABeamCheckSink sink_;
  static BeamForceRow forces_[kBeamForceRows];
  static BeamEnvelopeTables envelopes_;
};

BeamForceRow ABeamCalcTest::forces_[kBeamForceRows];
BeamEnvelopeTables ABeamCalcTest::envelopes_;

TEST_F(ABeamCalcTest, ZoneBoundsAndThePointsEachZoneSends) {
  struct Case {
    double length;
    std::vector<double> zones;
    std::vector<std::pair<int, int>> points;
  } cases[] = {
      {10, {10}, {{0, 240}}},
      {10, {2.5, 7.5}, {{0, 61}, {59, 240}}},
      {10, {4.95, 4.95}, {{0, 119}, {117, 240}}},  // 99 %: the last zone still ends at 240
      {10, {3, 3, 3, 3}, {{0, 73}, {71, 145}, {143, 217}, {215, 240}}},  // 120 %: clamped
  };
  for (const Case& c : cases) {
    BeamState& s = *state_;
    s.geometry.partLength[1] = c.length;
    s.zoneCount[1] = static_cast<int>(c.zones.size());
    for (std::size_t z = 0; z < c.zones.size(); ++z) s.zoneLength[1][z] = c.zones[z];
    int bounds[kBeamMaxZones + 1];
    ASSERT_EQ(GetABeamZoneBounds(s, 1, bounds), static_cast<int>(c.zones.size()));
    for (std::size_t z = 0; z < c.zones.size(); ++z) {
      int first = -1, last = -1;
      GetABeamZonePoints(bounds, static_cast<int>(z), &first, &last);
      EXPECT_EQ(std::make_pair(first, last), c.points[z]) << c.zones.size() << " zones, zone " << z;
    }
  }
}

TEST_F(ABeamCalcTest, EachRuleNamesItsPageItemAndMessage) {
  struct Case {
    const char* what;
    void (*spoil)(BeamState*);
    int page, item, message;
  } cases[] = {
      {"present part of length 0", [](BeamState* s) { s->geometry.partLength[1] = 0; }, 0, -1, 307},
      {"cantilever of NaN length", [](BeamState* s) {
         s->geometry.leftCantilever = 1;
         s->geometry.partLength[0] = std::nan("");
       }, 0, -1, 307},
      {"span count outside 1 to 5", [](BeamState* s) { s->geometry.lastSpan = 7; }, 0, -1, 307},
      {"no selection", [](BeamState* s) { s->resultFlag1 = s->resultFlag2 = 0; }, 0, -1, 8000},
      {"factor 6103", [](BeamState* s) { s->steel.longFactor = 0; }, 0, 6103, 1},
      {"factor 6104 NaN", [](BeamState* s) { s->steel.transFactor = std::nan(""); }, 0, 6104, 1},
      {"item 106", [](BeamState* s) { s->concrete.rbFactor = -1; }, 2, 106, 1},
      {"item 105 above 2", [](BeamState* s) { s->concrete.longTermBeta = 2.5; }, 2, 105, 1},
      {"item 105 below 0", [](BeamState* s) { s->concrete.longTermBeta = -0.1; }, 2, 105, 1},
      {"cover over the crack distance", [](BeamState* s) {
         s->concrete.crackCheck = 1;
         s->concrete.barCentroidDistance = 3;
       }, 3, 104, 8051},
      {"zones 2 % short", [](BeamState* s) { s->zoneLength[1][0] = 5.87; }, 0, -1, 12001},
      {"a negative zone", [](BeamState* s) {
         s->zoneCount[1] = 2;
         s->zoneLength[1][0] = 7;
         s->zoneLength[1][1] = -1;
       }, 0, -1, 12001},
      {"item 104", [](BeamState* s) { s->concrete.workFactor = 0; }, 2, 104, 1},
      {"heavy concrete too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2100;
       }, 2, 854, 14530},
      {"heavy concrete too dense", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.density = 2600;
       }, 2, 854, 14531},
      {"fine-grained too light", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 2;
         s->concrete.density = 1700;
       }, 2, 854, 14532},
      {"fine-grained too dense", [](BeamState* s) {
         s->loads.cases[0].selfWeight = 1;
         s->concrete.concreteKind = 1;
         s->concrete.density = 2300;
       }, 2, 854, 14533},
      {"a force on a support", [](BeamState* s) {
         s->loads.cases[0].load[0] = BeamLoad{kConcentratedForce, 1, 1e3, 0, 0};
       }, kLoadsPage, kLoadPositionItem, 305},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil(state_.get());
    EXPECT_EQ(CheckABeamInput(state_.get(), &sink_), 1) << c.what;
    if (c.message == kMsgForceOnSupport) {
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
    if (c.message == 12001) {
      EXPECT_EQ(BeamProblemPart(p), 1) << c.what;
      EXPECT_EQ(BeamEntryOfPart(state_->geometry, BeamProblemPart(p)), 0) << c.what;
      char text[512];
      FormatFieldProblem(p, text, sizeof text);
      EXPECT_NE(std::string(text).find(GetMsg(12003)), std::string::npos) << text;
    }
  }
}

TEST_F(ABeamCalcTest, RulesThatHold) {
  BeamState& s = *state_;
  // Zones up to 1 % short are accepted; no self weight, no density check; kind 4 skips the
  // last two rules.
  s.zoneLength[1][0] = 5.95;
  s.concrete.density = 100;
  s.concrete.workFactor = 0;
  s.concrete.concreteKind = 4;
  EXPECT_EQ(CheckABeamInput(&s, &sink_), 0);
  s.concrete.concreteKind = 0;
  s.concrete.workFactor = 1;
  EXPECT_EQ(CheckABeamInput(&s, &sink_), 0);
  EXPECT_TRUE(shown_.problems.empty());
  // A section rule is the section check's own message.
  s.section.a = 35;
  EXPECT_EQ(CheckABeamInput(&s, &sink_), 1);
  EXPECT_EQ(shown_.sectionMessages, std::vector<int>{8003});
  EXPECT_TRUE(shown_.problems.empty());
}

TEST_F(ABeamCalcTest, LibraryRecordsAsTheRecordFillsThem) {
  BeamState& s = *state_;
  s.steel.longClass = 7;
  s.steel.transClass = 0;
  s.steel.longFactor = 0.9;
  s.concrete.longTermBeta = 0.8;
  s.concrete.workFactor = 0.9;
  s.concrete.rbFactor = 1.1;
  s.concrete.crackCheck = 1;
  s.concrete.barDiameter = 20;
  s.concrete.transDiameter = 8;
  s.concrete.barCentroidDistance = 5;
  s.concrete.barSurface = 2;
  s.concrete.airHumidity = 1;
  d9Char chars;
  FillABeamChars(s, &chars);
  EXPECT_FLOAT_EQ(chars.concreteClassValue, 15);  // "В15|01234"
  EXPECT_STREQ(chars.concreteKindCode, "0");
  EXPECT_STREQ(chars.longSteelCode, "A400");
  EXPECT_STREQ(chars.transSteelCode, "A1");
  EXPECT_FLOAT_EQ(chars.concreteFactors[0], 0.8f);
  EXPECT_FLOAT_EQ(chars.concreteFactors[1], 0.9f);
  EXPECT_FLOAT_EQ(chars.concreteFactors[2], 1.1f);
  EXPECT_FLOAT_EQ(chars.longSteelFactor, 0.9f);
  EXPECT_FLOAT_EQ(chars.axisBottom, 4);
  EXPECT_EQ(+chars.structureFlag, 1);
  s.concrete.concreteClass = 0;
  FillABeamChars(s, &chars);
  EXPECT_FLOAT_EQ(chars.concreteClassValue, 2.5f);  // "В2.5|4"
  const struct {
    int kind, variant, grade;
    const char* code;
  } kinds[] = {{1, 0, 0, "\xC0"}, {2, 0, 0, "\xC1"}, {3, 0, 0, "\xC2"}, {4, 0, 0, "1108"},
               {4, 3, 12, "2220"}, {4, 1, 5, "1213"}};
  for (const auto& k : kinds) {
    s.concrete.concreteKind = k.kind;
    s.concrete.lightweightVariant = k.variant;
    s.concrete.densityGrade = k.grade;
    FillABeamChars(s, &chars);
    EXPECT_STREQ(chars.concreteKindCode, k.code);
  }
  d10Tr cracks;
  FillABeamCracks(s, &cracks);
  EXPECT_EQ(+cracks.crackMode, 3);
  EXPECT_FLOAT_EQ(cracks.crackWidth1, 0.4f);
  EXPECT_FLOAT_EQ(cracks.crackWidth2, 0.3f);
  EXPECT_FLOAT_EQ(cracks.barDiamBottom, 20);
  EXPECT_FLOAT_EQ(cracks.barDiamTop, 20);
  EXPECT_FLOAT_EQ(cracks.transBarDiam, 8);
  EXPECT_FLOAT_EQ(cracks.crackAxisBottom, 5);
  EXPECT_FLOAT_EQ(cracks.barSurface, 2);
  EXPECT_FLOAT_EQ(cracks.airHumidity, 1);
  ArmPar arm;
  FillABeamArm(s, &arm);
  EXPECT_EQ(+arm.planar, 1);
  EXPECT_EQ(+arm.task, 0);
  EXPECT_FLOAT_EQ(arm.b, 30);
  EXPECT_FLOAT_EQ(arm.h, 60);
}

TEST_F(ABeamCalcTest, PackingScalesToTonnesAndFlagsTheSpecialLoad) {
  static BeamEnvelopeTables e;
  std::memset(&e, 0, sizeof e);
  const int row = 240 + 17;
  for (int mode = 0; mode < kBeamCombinationModes; ++mode) {
    e.mMax[row][mode] = 9806.65 * (mode + 1);
    e.qMin[row][mode] = -9806.65 * 10 * (mode + 1);
  }
  e.qMaxSpecial[row] = 1;
  float forces[48];
  int16_t flags[4];
  PackABeamForces(forces, flags, row, e);
  EXPECT_FLOAT_EQ(forces[0], 0);
  EXPECT_NEAR(forces[1], 1, 1e-6);
  EXPECT_NEAR(forces[3 * 3 + 1], 4, 1e-6);
  EXPECT_NEAR(forces[36 + 3 * 2 + 2], -30, 1e-5);
  EXPECT_EQ(+flags[0], 1);
  EXPECT_EQ(+flags[2], 2);
}

int failingCalls = 0;
void FailOnTheThirdZone(const ArmCallSettings& settings, const BeamState& state, ArmPar* arm,
                        d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                        int16_t* flags, int16_t* error) {
  CallMainArmABeam(settings, state, arm, chars, cracks, present, forces, flags, error);
  if (++failingCalls == 3) *error = 1;
}

TEST_F(ABeamCalcTest, ALibraryErrorStopsAndKeepsTheEarlierZones) {
  BeamState& s = *state_;
  s.zoneCount[1] = 4;
  for (int z = 0; z < 4; ++z) s.zoneLength[1][z] = 1.5;
  failingCalls = 0;
  const ABeamCalcResult result = Calc(kSp, FailOnTheThirdZone);
  EXPECT_EQ(result.status, kABeamCalcStopped);
  EXPECT_EQ(result.message, 8050);
  EXPECT_EQ(result.part, 1);
  EXPECT_EQ(result.zone, 2);
  EXPECT_GT(+s.zoneArm[1][0].row1[0], 0.0f);
  EXPECT_GT(+s.zoneArm[1][1].row1[0], 0.0f);
  const ArmPar empty = {};
  EXPECT_EQ(std::memcmp(&s.zoneArm[1][2], &empty, sizeof empty), 0);
  EXPECT_EQ(std::memcmp(&s.zoneArm[1][3], &empty, sizeof empty), 0);
}

TEST_F(ABeamCalcTest, StaticsThatCannotBeComputedStopWithTheirMessage) {
  state_->loads.cases[0].load[0].value = 1e300;
  const ABeamCalcResult result = Calc(kSp);
  EXPECT_EQ(result.status, kABeamCalcStopped);
  EXPECT_EQ(result.message, GetBeamStaticsMessage(kBeamStaticsOverflow));
}

TEST_F(ABeamCalcTest, RefusedInputKeepsThePreviousResults) {
  state_->zoneArm[1][0].row1[0] = 7;
  state_->steel.longFactor = 0;
  EXPECT_EQ(Calc(kSp).status, kABeamCalcRefused);
  EXPECT_FLOAT_EQ(state_->zoneArm[1][0].row1[0], 7);
}

TEST_F(ABeamCalcTest, AZoneResultIsTheLibrarysChoiceAtItsGoverningPoint) {
  BeamState& s = *state_;
  s.zoneCount[1] = 2;
  s.zoneLength[1][0] = 2;
  s.zoneLength[1][1] = 4;
  ASSERT_EQ(Calc(kSp).status, kABeamCalcDone);
  int bounds[kBeamMaxZones + 1];
  GetABeamZoneBounds(s, 1, bounds);
  for (int z = 0; z < 2; ++z) {
    const ArmPar& kept = s.zoneArm[1][z];
    ASSERT_EQ(+kept.status, 0);
    const int group = static_cast<int>(kept.row1[9]);
    ASSERT_GE(group, 1);
    int first = 0, last = 0;
    GetABeamZonePoints(bounds, z, &first, &last);
    const int point = first + (group - 1) / 4;
    ASSERT_LE(point, last);
    ArmPar arm;
    d9Char chars;
    d10Tr cracks;
    d11PA present = {};
    FillABeamArm(s, &arm);
    FillABeamChars(s, &chars);
    FillABeamCracks(s, &cracks);
    arm.elementLength = 6;
    arm.groupCount = 4;
    float forces[48];
    int16_t flags[4], error = 0;
    PackABeamForces(forces, flags, 240 + point, envelopes_);
    CallMainArmABeam(kSp, s, &arm, &chars, &cracks, &present, forces, flags, &error);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(+kept.row1[0], +arm.row1[0], 0.005 * arm.row1[0]) << "zone " << z;
    EXPECT_NEAR(+kept.row1[5], +arm.row1[5], 0.005 * arm.row1[5]) << "zone " << z;
  }
}

// A span of 6 m clamped at the left, hinged at the right, q = 30 kN/m, in three zones of
// 1, 4 and 1 m. By hand: the clamp takes M = -ql^2/8 = -135 kN*m with Q = 5ql/8 =
// 112.5 kN, the hinge Q = -3ql/8 = -67.5 kN. The zones' end points are the supports
// themselves, so the forces sent there are these.
class ABeamClampedEndTest : public ABeamCalcTest {
 protected:
  void SetUp() override {
    ABeamCalcTest::SetUp();
    BeamState& s = *state_;
    s.geometry.leftFixed = 1;
    s.loads.cases[0].load[0].value = 30e3;
    s.zoneCount[1] = 3;
    s.zoneLength[1][0] = 1;
    s.zoneLength[1][1] = 4;
    s.zoneLength[1][2] = 1;
  }

  // The forces of every point of every zone, as the library was handed them.
  static std::vector<std::vector<float>> sent_;
  static void Capture(const ArmCallSettings&, const BeamState&, ArmPar* arm, d9Char*, d10Tr*,
                      d11PA*, float* forces, int16_t*, int16_t* error) {
    sent_.emplace_back(forces, forces + 12 * arm->groupCount);
    *error = 0;
  }
};

std::vector<std::vector<float>> ABeamClampedEndTest::sent_;

TEST_F(ABeamClampedEndTest, TheSupportsPointsCarryTheSupportsForces) {
  sent_.clear();
  ASSERT_EQ(Calc(kSp, Capture).status, kABeamCalcDone);
  ASSERT_EQ(sent_.size(), 3u);
  // Within the sampled integration of the support moments (1e-4), far from the 2 % that
  // the point L / 240 inside the clamp would miss.
  const double tonnes = kArmForceScale, tolerance = 1e-3;
  // Point 0 of the first zone, design mode: group 1 the smallest moment with its shear.
  const std::vector<float>& clamp = sent_[0];
  EXPECT_NEAR(clamp[12 + 1], -135e3 * tonnes, tolerance);
  EXPECT_NEAR(clamp[12 + 2], 112.5e3 * tonnes, tolerance);
  // The last point of the last zone: group 3 the smallest shear, the moment 0 beside it.
  const std::vector<float>& hinge = sent_[2];
  ASSERT_GE(hinge.size(), 48u);
  const float* end = hinge.data() + hinge.size() - 48;
  EXPECT_NEAR(end[36 + 2], -67.5e3 * tonnes, tolerance);
  EXPECT_NEAR(end[36 + 1], 0.0, tolerance);
}

TEST_F(ABeamClampedEndTest, TopSteelAtTheClampIsDesignedForItsMoment) {
  // SP 52-101-2003, rectangle with single reinforcement, worked by hand: B25 Rb = 14.5 MPa,
  // A400 Rs = 355 MPa, b = 300, h0 = 600 - 40 = 560 mm, M = 135 kN*m:
  // am = M / (Rb b h0^2) = 0.09896, xi = 1 - sqrt(1 - 2 am) = 0.10441,
  // As = Rb b xi h0 / Rs = 716.5 mm2 (the moment L/240 inside the clamp, 132.2 kN*m, would
  // give 700.8).
  state_->concrete.concreteClass = 8;  // В25
  state_->steel.longClass = 7;         // A400
  ASSERT_EQ(Calc(kSp).status, kABeamCalcDone);
  EXPECT_NEAR(+state_->zoneArm[1][0].row1[1], 7.165, 0.005 * 7.165);
}

// The design manuals' worked examples of the library's own tests, through the whole chain
// (record, statics, envelopes, packing, zone): a simple span of 6 m whose largest moment is
// the example's.
TEST_F(ABeamCalcTest, SpManualExample1RectangleInBending) {
  // Пособие к СП 52-101-2003, пример 1: b = 300, h = 600, a = 40 mm, M = 200 kN*m, B25,
  // A400; answer As = 1097 mm2.
  state_->concrete.concreteClass = 8;  // В25
  state_->steel.longClass = 7;         // A400
  SpanWithMoment(200e3);
  ASSERT_EQ(Calc(kSp).status, kABeamCalcDone);
  EXPECT_NEAR(+state_->zoneArm[1][0].row1[0], 10.97, 0.01 * 10.97);
}

TEST_F(ABeamCalcTest, SnipManualExample1RectangleInBending) {
  // Пособие к СНиП 2.03.01-84, пример 1: b = 300, h = 600, a = 40 mm, M = 200 kN*m, B15
  // with gamma_b2 = 0.9, A-III; answer As = 1173 mm2.
  state_->concrete.concreteClass = 6;  // В15
  state_->concrete.workFactor = 0.9;
  state_->steel.longClass = 2;         // A-III
  SpanWithMoment(200e3);
  ASSERT_EQ(Calc(kSnip).status, kABeamCalcDone);
  EXPECT_NEAR(+state_->zoneArm[1][0].row1[0], 11.73, 0.01 * 11.73);
  // The crack page greys its bar diameter at 6 mm while cracks are not checked: the
  // example's bars are of 10 to 40 mm all the same (Rs = 365 MPa, not the 355 of 6 mm bars,
  // which would ask 12.07 cm2).
  state_->concrete.barDiameter = 6;
  ASSERT_EQ(Calc(kSnip).status, kABeamCalcDone);
  EXPECT_NEAR(+state_->zoneArm[1][0].row1[0], 11.73, 0.01 * 11.73);
}

TEST_F(ABeamCalcTest, PublishedTeeExampleZoneInTheFlange) {
  // A ribbed floor panel of a published course design (ukrbukva.net, "Проектирование
  // 4-х этажного промышленного здания из сборных железобетонных конструкций") by
  // SP 52-101-2003: b'f = 1660, h'f = 50, b = 200, h = 450, a = 35 mm, B15 with
  // gamma_b1 = 0.9, A400, M = 158.3 kN*m; answer As = 1110 mm2 (1117 unrounded).
  BeamState& s = *state_;
  s.section.type = 2;
  s.section.b = 20;
  s.section.h = 45;
  s.section.bf = 166;
  s.section.hf = 5;
  s.section.a = 3.5;
  s.section.a2 = 3;
  s.concrete.concreteClass = 6;
  s.concrete.workFactor = 0.9;
  s.steel.longClass = 7;
  SpanWithMoment(158.3e3);
  ASSERT_EQ(Calc(kSp).status, kABeamCalcDone);
  EXPECT_NEAR(+s.zoneArm[1][0].row1[0], 11.10, 0.01 * 11.10);
}

}  // namespace
