// The loads pages' rules: part codes of the part list, value units both ways, a new load
// checked against its part, the case and load limits, the diagram choices and the point
// under the value tip with what the tip says.
#include "beam/beam_load_page_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/units.h"

namespace {

const LoadUnitFactors kKilonewtonMetres = {1000.0, 1.0, 1000.0};

BeamGeometry Beam(int lastSpan, int left, int right) {
  BeamGeometry g{};
  g.lastSpan = lastSpan;
  g.leftCantilever = left;
  g.rightCantilever = right;
  for (double& length : g.partLength) length = 6.0;
  g.partLength[0] = 1.5;
  g.partLength[6] = 2.0;
  return g;
}

TEST(BeamLoadPageRules, PartCodesOfTheListAndValueUnitsBothWays) {
  BeamGeometry g = Beam(1, 1, 1);  // left cantilever, two spans, right cantilever
  const int codes[] = {-1, 1, 2, 0};
  for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(LoadPartCodeOfEntry(g, entry), codes[entry]);
  EXPECT_EQ(LoadPartCodeOfEntry(Beam(2, 0, 0), 2), 3);
  EXPECT_EQ(LoadPartCodeOfEntry(Beam(2, 0, 0), -1), 1);  // no entry chosen: the first
  // kN and m, kN*m, and kN/cm.
  EXPECT_DOUBLE_EQ(LoadValueFactor(kUniformLoad, kKilonewtonMetres), 1000.0);
  EXPECT_DOUBLE_EQ(LoadValueFactor(kConcentratedMoment, kKilonewtonMetres), 1000.0);
  const LoadUnitFactors perCm = {1000.0, 0.01, 10.0};
  EXPECT_DOUBLE_EQ(LoadValueFactor(kPartialLoad, perCm), 100000.0);
  EXPECT_DOUBLE_EQ(LoadValueFactor(kConcentratedForce, perCm), 1000.0);
  EXPECT_DOUBLE_EQ(LoadValueFactor(kConcentratedMoment, perCm), 10.0);
}

TEST(BeamLoadPageRules, ANewLoadAgainstItsPart) {
  const double nan = std::nan("");
  const struct {
    const char* name;
    NewLoadFields fields;
    int message, field;
  } table[] = {
      {"uniform load, no position read", {0, 1, true, false, false, 5, 0, 0}, 0, 0},
      {"value that is no number", {1, 1, false, true, false, 0, 1, 0}, 1, 120},
      {"force without a position", {1, 1, true, false, false, 5, 0, 0}, 1, 121},
      {"force at the start of the part", {1, 1, true, true, false, 5, 0, 0}, 0, 0},
      {"force at the end of the part", {1, 1, true, true, false, 5, 6, 0}, 0, 0},
      {"force beyond the part", {1, 1, true, true, false, 5, 6.001, 0}, 300, 121},
      {"moment before the part", {2, 1, true, true, false, 5, -0.1, 0}, 300, 121},
      {"position that is no number", {2, 1, true, true, false, 5, nan, 0}, 300, 121},
      {"partial load to the end exactly", {3, 1, true, true, true, 5, 2, 4}, 0, 0},
      {"partial load past the end", {3, 1, true, true, true, 5, 2, 4.001}, 300, 121},
      {"partial load of length 0", {3, 1, true, true, true, 5, 2, 0}, 1, 14211},
      {"partial load without a length", {3, 1, true, true, false, 5, 2, 0}, 1, 14211},
      // kN/m and kN: 1e5 kN/m and 1e6 kN are the most the statics take.
      {"uniform load at its limit", {0, 1, true, false, false, -1e5, 0, 0}, 0, 0},
      {"uniform load beyond its limit", {0, 1, true, false, false, 1.0001e5, 0, 0}, 306, 120},
      {"force beyond its limit", {1, 1, true, true, false, -1.0001e6, 1, 0}, 306, 120},
      {"value that is not finite", {3, 1, true, true, true, nan, 1, 1}, 306, 120},
  };
  for (const auto& row : table) {
    BeamLoad load{};
    const FieldProblem problem = MakeNewLoad(row.fields, 6.0, kKilonewtonMetres, &load);
    EXPECT_EQ(problem.message, row.message) << row.name;
    EXPECT_EQ(problem.field, row.field) << row.name;
    if (row.message == 0 && row.fields.value == 5) {
      EXPECT_DOUBLE_EQ(load.value, 5000.0) << row.name;
      EXPECT_EQ(load.span, 1);
    }
  }
}

// A refused field carries the range its box names, in stored units: the statics' limit for
// the value (1e5 kN/m, 1e6 kN, 1e6 kN*m), the part of 6 m for the position and the length.
TEST(BeamLoadPageRules, ARefusedLoadFieldCarriesItsRange) {
  const struct {
    const char* name;
    NewLoadFields fields;
    int field;
    double low, high;
  } table[] = {
      {"uniform load that is no number", {0, 1, false, false, false, 0, 0, 0}, 120, -1e8, 1e8},
      {"force beyond its limit", {1, 1, true, true, false, 2e6, 1, 0}, 120, -1e9, 1e9},
      {"moment beyond its limit", {2, 1, true, true, false, -2e6, 1, 0}, 120, -1e9, 1e9},
      {"force without a position", {1, 1, true, false, false, 5, 0, 0}, 121, 0.0, 6.0},
      {"partial load without a length", {3, 1, true, true, false, 5, 2, 0}, 14211, 0.0, 6.0},
  };
  for (const auto& row : table) {
    BeamLoad load{};
    const FieldProblem problem = MakeNewLoad(row.fields, 6.0, kKilonewtonMetres, &load);
    EXPECT_EQ(problem.kind, kProblemError) << row.name;
    EXPECT_EQ(problem.field, row.field) << row.name;
    EXPECT_DOUBLE_EQ(NewLoadRange(problem).low, row.low) << row.name;
    EXPECT_DOUBLE_EQ(NewLoadRange(problem).high, row.high) << row.name;
  }
}

TEST(BeamLoadPageRules, CaseAndLoadLimits) {
  static BeamLoads loads;
  std::memset(&loads, 0, sizeof loads);
  for (int i = 0; i < kBeamMaxCases; ++i) EXPECT_EQ(AddBeamLoadCase(&loads), i);
  EXPECT_EQ(AddBeamLoadCase(&loads), -1);
  BeamLoadCase& first = loads.cases[0];
  for (int i = 0; i < kBeamMaxLoads; ++i) ASSERT_TRUE(AppendBeamLoad(&first, {0, 1, 1.0 * i, 0, 0}));
  EXPECT_FALSE(AppendBeamLoad(&first, {0, 1, 1, 0, 0}));  // never a 101st load
  EXPECT_EQ(first.loadCount, kBeamMaxLoads);
  first.loadCount = 5000;  // as a damaged file may hold
  EXPECT_FALSE(AppendBeamLoad(&first, {0, 1, 1, 0, 0}));
  EXPECT_FALSE(AddSelfWeight(&loads.cases[1]));
  EXPECT_TRUE(AddSelfWeight(&loads.cases[1]));  // the second time warns, the flag stays
  EXPECT_EQ(loads.cases[1].selfWeight, 1);

  // Deleting case 3 of 5 shows case 2; deleting the first shows the new first.
  loads.caseCount = 5;
  for (int i = 0; i < 5; ++i) loads.cases[i].caseKind = i;
  EXPECT_EQ(DeleteBeamLoadCase(&loads, 2), 1);
  EXPECT_EQ(loads.caseCount, 4);
  EXPECT_EQ(loads.cases[2].caseKind, 3);
  EXPECT_EQ(DeleteBeamLoadCase(&loads, 0), 0);
  EXPECT_EQ(loads.cases[0].caseKind, 1);
  loads.caseCount = 1;
  EXPECT_EQ(DeleteBeamLoadCase(&loads, 0), -1);
  EXPECT_EQ(loads.caseCount, 0);
  EXPECT_EQ(loads.cases[9].loadCount, 0);  // every slot cleared
}

TEST(BeamLoadPageRules, DiagramChoicesReadTheirSeries) {
  static double forces[kBeamForceRows][kBeamForceColumns];
  static BeamEnvelopeTables envelopes;
  std::memset(&envelopes, 0, sizeof envelopes);
  forces[7][3] = 11;
  forces[7][13] = 12;
  envelopes.mMax[7][0] = 1;
  envelopes.qAtMMax[7][0] = 2;
  envelopes.mAtQMin[7][3] = 3;
  envelopes.qMin[7][3] = 4;
  envelopes.mMin[7][1] = 5;  // entry 6: the smallest M of mode 1
  envelopes.qMax[7][2] = 6;  // entry 11: the largest Q of mode 2
  double m = 0, q = 0;
  ASSERT_TRUE(GetBeamDiagramValues(forces, envelopes, 7, 3, 0, &m, &q));
  EXPECT_EQ(m, 11);
  EXPECT_EQ(q, 12);
  ASSERT_TRUE(GetBeamDiagramValues(forces, envelopes, 7, 0, 1, &m, &q));
  EXPECT_EQ(m, 1);
  EXPECT_EQ(q, 2);
  ASSERT_TRUE(GetBeamDiagramValues(forces, envelopes, 7, 0, 16, &m, &q));
  EXPECT_EQ(m, 3);
  EXPECT_EQ(q, 4);
  ASSERT_TRUE(GetBeamDiagramValues(forces, envelopes, 7, 0, 6, &m, &q));
  EXPECT_EQ(m, 5);
  ASSERT_TRUE(GetBeamDiagramValues(forces, envelopes, 7, 0, 11, &m, &q));
  EXPECT_EQ(q, 6);
  EXPECT_FALSE(GetBeamDiagramValues(forces, envelopes, 7, 0, 17, &m, &q));
  EXPECT_FALSE(GetBeamDiagramValues(forces, envelopes, kBeamForceRows, 0, 0, &m, &q));
  EXPECT_FALSE(GetBeamDiagramValues(forces, envelopes, 7, 10, 0, &m, &q));
}

TEST(BeamLoadPageRules, ThePointUnderTheTip) {
  // A left cantilever of 1.5 m and two spans of 6 m over 270 pixels: 20 pixels a metre.
  BeamGeometry g = Beam(1, 1, 0);
  BeamDiagramPoint p = LocateBeamDiagramPoint(g, 10, 280, 10);
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.row, 0);  // the left end: L=0 and row 0
  EXPECT_EQ(p.distance, 0.0);
  p = LocateBeamDiagramPoint(g, 10, 280, 10 + 30 + 60);  // 3 m into span 1
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.row, 240 + 120);
  EXPECT_DOUBLE_EQ(p.distance, 3.0);
  p = LocateBeamDiagramPoint(g, 10, 280, 280);  // the far end of the last span
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.row, 1440);
  EXPECT_FALSE(LocateBeamDiagramPoint(g, 10, 280, 5).found);    // left of the drawing
  EXPECT_FALSE(LocateBeamDiagramPoint(g, 10, 280, 400).found);  // right of it
  // A present part of length 0, as a state file may give it: no tip, no division by it.
  BeamGeometry empty = Beam(0, 0, 0);
  empty.partLength[1] = 0;
  EXPECT_FALSE(LocateBeamDiagramPoint(empty, 0, 240, 0).found);
  EXPECT_FALSE(LocateBeamDiagramPoint(empty, 0, 240, 120).found);
  BeamGeometry zeroCantilever = Beam(0, 1, 0);
  zeroCantilever.partLength[0] = 0;
  EXPECT_FALSE(LocateBeamDiagramPoint(zeroCantilever, 0, 240, 0).found);
}

TEST(BeamLoadPageRules, TipOnASimpleSpanUnderAUniformLoad) {
  // 10 kN/m over a simple span of 6 m, worked by hand: M = qL^2/8 = 45 kN*m and Q = 0 at
  // midspan.
  static BeamLoads loads;
  std::memset(&loads, 0, sizeof loads);
  loads.caseCount = 1;
  loads.cases[0].loadCount = 1;
  loads.cases[0].load[0] = {kUniformLoad, 1, 10000.0, 0, 0};
  BeamGeometry g = Beam(0, 0, 0);
  ASSERT_EQ(ComputeBeamForces(g, loads, 0.0, BeamForceTable, &BeamEnvelopes).status,
            kBeamStaticsDone);
  BeamDiagramPoint p = LocateBeamDiagramPoint(g, 0, 480, 240);
  ASSERT_TRUE(p.found);
  double m = 0, q = 0;
  ASSERT_TRUE(GetBeamDiagramValues(BeamForceTable, BeamEnvelopes, p.row, 0, 0, &m, &q));
  EXPECT_NEAR(std::fabs(m), 45000.0, 1e-6);
  EXPECT_NEAR(q, 0.0, 1e-6);
  ReportContext context = CurrentReportContext(false);
  context.units.length.precision = 2;
  context.units.moment.precision = 1;
  context.units.force.precision = 1;
  std::string tip = FormatBeamDiagramTip(context, p.distance, std::fabs(m), q, kKilonewtonMetres);
  EXPECT_EQ(tip.substr(0, 2), "L=");
  EXPECT_NE(tip.find("M=45"), std::string::npos) << tip;
  EXPECT_NE(tip.find(",Q=0"), std::string::npos) << tip;
  EXPECT_NE(tip.find("L=3"), std::string::npos) << tip;
}

}  // namespace
