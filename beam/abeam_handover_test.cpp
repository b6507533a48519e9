// The beam reinforcement mode's hand-overs: bars from the zones' areas, the per-part
// switches, the covers, the refusals that leave the target as it was, the merge of the load
// cases for the deflection mode and the record handed over in memory.
#include "beam/abeam_handover.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "beam/abeam_test_beam.h"
#include "frame/messages.h"
#include "frame/rc_strings.h"
#include "frame/state_file.h"
#include "frame/test_program_folder.h"

namespace {

// Zone z of part p selected with areas (cm2): bottom, top, the two sides, the symmetric
// bottom (row element 5), the transverse area with its spacing.
void Select(BeamState* s, int p, int z, float bottom, float top, float side1, float side2,
            float bottom5, float trans, float spacing) {
  ArmPar& arm = s->zoneArm[p][z];
  std::memset(&arm, 0, sizeof arm);
  arm.row1[0] = bottom;
  arm.row1[1] = top;
  arm.row1[2] = side1;
  arm.row1[3] = side2;
  arm.row1[5] = bottom5;
  arm.swArea1 = trans;
  arm.swSpacing1 = spacing;
}

// Two spans of two zones each.
std::unique_ptr<BeamState> TwoSpans() {
  std::unique_ptr<BeamState> s = MakeTestABeam(20e3);
  s->geometry.lastSpan = 1;
  s->geometry.partLength[2] = 4;
  s->zoneCount[1] = s->zoneCount[2] = 2;
  Select(s.get(), 1, 0, 6.0f, 2.0f, 0, 0, 0, 0.5f, 15);
  Select(s.get(), 1, 1, 3.0f, 0, 0, 0, 0, 0, 0);
  Select(s.get(), 2, 0, 0, 4.0f, 0, 0, 0, 0, 0);
  Select(s.get(), 2, 1, 0, 0, 1.0f, 1.0f, 5.0f, 0, 0);
  return s;
}

std::string Bytes(const BeamState& s) {
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// 20 mm bars hold 3.1416 cm2 each, 8 mm stirrup legs 0.5027 cm2.
TEST(ABeamHandOver, BarsSwitchesAndCoversOfEveryZone) {
  std::unique_ptr<BeamState> s = TwoSpans();
  std::unique_ptr<BeamState> e(new BeamState);
  ASSERT_EQ(MakeEBeamFromABeam(*s, 20, 8, e.get()).message, 0);
  struct Row {
    int part, zone, nBottom, nTop, nSide1, nSide2, legs, useTransverse, useSide;
  };
  const Row rows[] = {
      {1, 0, 2, 1, 0, 0, 1, 1, 0},  // 6.0 cm2: 2 bars; 0.5 cm2 of stirrups: one leg
      {1, 1, 1, 0, 0, 0, 0, 1, 0},  // the part's other zone has stirrups: switched on here too
      {2, 0, 0, 2, 0, 0, 0, 0, 1},  // the other zone of span 2 has side bars
      {2, 1, 2, 0, 1, 1, 0, 0, 1},  // bottom from element 5 when element 0 is 0
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "part " << r.part << " zone " << r.zone);
    const BarSet& b = e->zoneBars[r.part][r.zone];
    EXPECT_EQ(+b.nBottom, r.nBottom);
    EXPECT_EQ(+b.nTop, r.nTop);
    EXPECT_EQ(+b.nSide1, r.nSide1);
    EXPECT_EQ(+b.nSide2, r.nSide2);
    EXPECT_EQ(+b.legsTrans1, r.legs);
    EXPECT_EQ(+b.useTransverse, r.useTransverse);
    EXPECT_EQ(+b.useSide, r.useSide);
    EXPECT_EQ(b.secondRows + b.useRow2Bottom + b.useRow2Top + b.useAddBottom + b.useAddTop, 0);
    EXPECT_EQ(+b.dBottom, 20);
    EXPECT_EQ(+b.dTrans1, 8);
  }
  EXPECT_DOUBLE_EQ(+e->section.a, 3.0);  // 4 cm to the axes, half of 20 mm less
  // Everything else is the reinforcement record's.
  EXPECT_EQ(+e->loads.caseCount, +s->loads.caseCount);
  EXPECT_EQ(+e->geometry.partLength[2], 4);
}

TEST(ABeamHandOver, CoversFromTheAxesToTheFaces) {
  struct Row {
    double axis, diameter, cover;
  };
  const Row rows[] = {{3.0, 20, 2.0}, {1.2, 28, 1.0}, {0.5, 20, 1.0}, {1.0, 20, 0.0}};
  for (const Row& r : rows) {
    std::unique_ptr<BeamState> s = TwoSpans();
    s->section.a = s->section.a2 = r.axis;
    std::unique_ptr<BeamState> e(new BeamState);
    ASSERT_EQ(MakeEBeamFromABeam(*s, r.diameter, 8, e.get()).message, 0);
    EXPECT_DOUBLE_EQ(+e->section.a, r.cover) << r.axis << " cm, " << r.diameter << " mm";
    EXPECT_DOUBLE_EQ(+e->section.a2, r.cover) << r.axis << " cm, " << r.diameter << " mm";
  }
}

// Every refusal leaves the target byte for byte as it was, for both targets.
TEST(ABeamHandOver, RefusalsLeaveTheTargetAsItWas) {
  struct Row {
    const char* name;
    void (*spoil)(BeamState*);
    double bar, trans;
    int message, part, zone;
  };
  const Row rows[] = {
      {"41 bottom bars", [](BeamState* s) { s->zoneArm[2][1].row1[5] = 41 * 3.1416f; }, 20, 8,
       61, 2, 1},
      {"41 top bars", [](BeamState* s) { s->zoneArm[1][0].row1[1] = 40 * 3.1416f + 0.01f; }, 20,
       8, 61, 1, 0},
      {"40 bars pass", [](BeamState* s) { s->zoneArm[1][0].row1[1] = 40 * 3.14f; }, 20, 8, 0,
       -1, -1},
      {"no bar diameter", [](BeamState*) {}, 0, 8, 64, -1, -1},
      {"no stirrup diameter", [](BeamState*) {}, 20, 0, 65, -1, -1},
      {"a zone without result", [](BeamState* s) { s->zoneArm[2][0].status = 2; }, 20, 8, 67, 2,
       0},
  };
  CombLoadParam factors{1, {1.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<BeamState> s = TwoSpans();
    r.spoil(s.get());
    for (int target = 0; target < 2; ++target) {
      std::unique_ptr<BeamState> e(new BeamState);
      std::memset(e.get(), 0x5A, sizeof *e);
      const std::string before = Bytes(*e);
      const FieldProblem problem =
          target == 0 ? MakeEBeamFromABeam(*s, r.bar, r.trans, e.get())
                      : MakeDeflFromABeam(*s, r.bar, r.trans, factors, e.get());
      EXPECT_EQ(problem.message, r.message);
      if (r.message == 0) continue;
      // A zone at fault is named by its number and its part's name.
      const bool named = problem.argumentCount == 2;
      const int zone = named ? static_cast<int>(problem.arguments[0].value) - 1 : -1;
      const int part = named ? static_cast<int>(problem.arguments[1].value) - 12002 : -1;
      EXPECT_EQ(part, r.part);
      EXPECT_EQ(zone, r.zone);
      EXPECT_TRUE(Bytes(*e) == before) << "target " << target << " changed";
    }
  }
}

TEST(ABeamHandOver, RefusalTextsNameWhatIsWrong) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  char text[512];
  FormatHandOverProblem(
      MakeFieldProblem(kProblemError, kMsgHandOverZoneNoResult, {ArgCount(2), ArgName(12002 + 2)}),
      text, sizeof text);
  EXPECT_NE(std::string(text).find(std::string(" 2 ") + GetMsg(12003 + 1)), std::string::npos) << text;
  FormatHandOverProblem(
      MakeFieldProblem(kProblemError, kMsgHandOverTooManyLoads, {ArgCount(130), ArgCount(100)}),
      text, sizeof text);
  EXPECT_NE(std::string(text).find("130"), std::string::npos) << text;
  EXPECT_NE(std::string(text).find("100"), std::string::npos) << text;
}

// Three cases of 1, 2 and 3 loads; the factors 1.0, 0.5 and 0 merge the first two.
std::unique_ptr<BeamState> ThreeCases() {
  std::unique_ptr<BeamState> s = TwoSpans();
  s->loads.caseCount = 3;
  for (int c = 0; c < 3; ++c) {
    BeamLoadCase& lc = s->loads.cases[c];
    lc.caseKind = c;
    lc.longTermShare = 0.1 * (c + 1);
    lc.loadCount = c + 1;
    lc.selfWeight = 0;
    lc.selfWeightFactor = 0;
    for (int i = 0; i <= c; ++i) lc.load[i] = BeamLoad{kConcentratedForce, 1, 1000.0 * (c + 1), 0.5 * i, 0};
  }
  return s;
}

TEST(ABeamHandOver, DeflectionGetsOneCaseOfTheFactoredLoads) {
  std::unique_ptr<BeamState> s = ThreeCases();
  s->loads.cases[1].selfWeight = 1;
  s->loads.cases[1].selfWeightFactor = 1.1;
  s->loads.cases[0].selfWeight = 1;  // its own factor 0 reads as 1
  std::unique_ptr<BeamState> d(new BeamState);
  const CombLoadParam factors{3, {1.0, 0.5, 0.0}};
  ASSERT_EQ(MakeDeflFromABeam(*s, 20, 8, factors, d.get()).message, 0);
  const BeamLoadCase& merged = d->loads.cases[0];
  EXPECT_EQ(+d->loads.caseCount, 1);
  ASSERT_EQ(+merged.loadCount, 3);
  EXPECT_DOUBLE_EQ(+merged.load[0].value, 1000.0);
  EXPECT_DOUBLE_EQ(+merged.load[1].value, 1000.0);  // 2000 x 0.5
  EXPECT_DOUBLE_EQ(+merged.load[2].value, 1000.0);
  EXPECT_DOUBLE_EQ(+merged.load[2].position, 0.5);
  EXPECT_EQ(+merged.load[3].loadType, 0);  // what case 0 held beyond is cleared
  EXPECT_EQ(+merged.caseKind, 0);
  EXPECT_DOUBLE_EQ(+merged.longTermShare, 0.1);
  EXPECT_EQ(+merged.selfWeight, 1);
  EXPECT_DOUBLE_EQ(+merged.selfWeightFactor, 1.0 * 1.0 + 0.5 * 1.1);
  EXPECT_EQ(+d->zoneBars[1][0].nBottom, 2);  // the bars as for checking
}

TEST(ABeamHandOver, SelfWeightOfNoMergedCaseIsSwitchedOff) {
  std::unique_ptr<BeamState> s = ThreeCases();
  s->loads.cases[0].selfWeight = 1;  // case 0 has the self weight but is left out
  std::unique_ptr<BeamState> d(new BeamState);
  const CombLoadParam factors{3, {0.0, 1.0, 0.0}};
  ASSERT_EQ(MakeDeflFromABeam(*s, 20, 8, factors, d.get()).message, 0);
  EXPECT_EQ(+d->loads.cases[0].selfWeight, 0);
  EXPECT_EQ(+d->loads.cases[0].loadCount, 2);
}

TEST(ABeamHandOver, MoreThanOneCaseOfMergedLoadsIsRefused) {
  std::unique_ptr<BeamState> s = ThreeCases();
  for (int c = 0; c < 3; ++c) s->loads.cases[c].loadCount = c == 2 ? 1 : 50;
  std::unique_ptr<BeamState> d(new BeamState);
  const FieldProblem problem = MakeDeflFromABeam(*s, 20, 8, CombLoadParam{3, {1, 1, 1}}, d.get());
  EXPECT_EQ(problem.message, kMsgHandOverTooManyLoads);
  ASSERT_EQ(problem.argumentCount, 2);
  EXPECT_EQ(problem.arguments[0].value, 101);
  EXPECT_EQ(problem.arguments[1].value, kBeamMaxLoads);
  // Leaving a case out brings the merge within one case.
  EXPECT_EQ(MakeDeflFromABeam(*s, 20, 8, CombLoadParam{3, {1, 1, 0}}, d.get()).message, 0);
  EXPECT_EQ(+d->loads.cases[0].loadCount, 100);
}

// The committed record reaches the target's next load in memory, also with KeepLast 0.
TEST(ABeamHandOver, CommittedRecordIsHandedToTheTarget) {
  KitTestFolder();
  WriteKitFile("PELMO.INI", "[GENERAL]\r\nKeepLast=0\r\n");
  std::unique_ptr<BeamState> s = TwoSpans();
  std::unique_ptr<BeamState> e(new BeamState);
  ASSERT_EQ(MakeEBeamFromABeam(*s, 20, 8, e.get()).message, 0);
  CommitBeamHandOver(kBeamCheckingMode, *e);
  EXPECT_TRUE(Bytes(EBeam) == Bytes(*e));
  EXPECT_TRUE(IsStateHandedOver("EBeam"));
  std::unique_ptr<BeamState> loaded(new BeamState);
  std::memset(loaded.get(), 0, sizeof *loaded);
  EXPECT_EQ(LoadStateFile(loaded.get(), sizeof *loaded, "EBeam"), 0);
  EXPECT_TRUE(Bytes(*loaded) == Bytes(*e));
  EXPECT_FALSE(IsStateHandedOver("EBeam"));
}

}  // namespace
