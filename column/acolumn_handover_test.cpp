// The column reinforcement mode's hand-over: the table of what each segment's results make
// of the checking record, the refusals that leave it as it was, and the round trip of
// every section type through the library: designed, handed over, checked.
#include "column/acolumn_handover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "armdll/arm_checks.h"
#include "column/acolumn_calc.h"
#include "column/column_test_column.h"
#include "column/ecolumn_calc.h"
#include "frame/rc_strings.h"
#include "frame/state_file.h"
#include "frame/test_program_folder.h"

namespace {

std::string Bytes(const ColumnState& s) {
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// A designed column of two segments with areas (cm2) bottom, top, side 1, side 2, the
// symmetric bottom (+70), the transverse area and its spacing.
struct SegmentAreas {
  float bottom, top, side1, side2, bottom5, trans, spacing;
};

ColumnState Designed(const SegmentAreas& first, const SegmentAreas& second) {
  ColumnState s;
  MakeTestColumn(&s);
  s.PartCount = 2;
  s.PartLengths[0] = s.PartLengths[1] = 1.5;
  const SegmentAreas* areas[] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    ArmPar& arm = s.SegmentResults[i];
    std::memset(&arm, 0, sizeof arm);
    arm.row1[0] = areas[i]->bottom;
    arm.row1[1] = areas[i]->top;
    arm.row1[2] = areas[i]->side1;
    arm.row1[3] = areas[i]->side2;
    arm.row1[5] = areas[i]->bottom5;
    arm.swArea1 = areas[i]->trans;
    arm.swSpacing1 = areas[i]->spacing;
  }
  for (BarSet& bars : s.PartBars) std::memset(&bars, 0, sizeof bars);
  return s;
}

// 20 mm bars hold 3.1416 cm2, 8 mm legs 0.5027 cm2.
TEST(AColumnHandOver, SegmentBarsAndTheColumnsSwitches) {
  struct Row {
    const char* name;
    SegmentAreas first, second;
    int nBottom0, nBottom1, nSide0, useTransverse, useSide;
  };
  const Row rows[] = {
      {"bottom from +70 when +50 is 0", {0, 3, 0, 0, 9, 0, 0}, {5, 5, 0, 0, 0, 0, 0}, 3, 2, 0, 0, 0},
      {"stirrups in one segment switch both on", {3, 3, 0, 0, 0, 1.0f, 20}, {3, 3, 0, 0, 0, 0, 0},
       1, 1, 0, 1, 0},
      {"stirrups without spacing are no stirrups", {3, 3, 0, 0, 0, 1.0f, 0}, {3, 3, 0, 0, 0, 0, 0},
       1, 1, 0, 0, 0},
      {"side bars in the second segment", {3, 3, 0, 0, 0, 0, 0}, {3, 3, 0, 7, 0, 0, 0}, 1, 1, 0, 0,
       1},
      {"both sides of the first", {3, 3, 12, 12, 0, 0, 0}, {3, 3, 0, 0, 0, 0, 0}, 1, 1, 4, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ColumnState a = Designed(r.first, r.second);
    ColumnState e;
    ASSERT_EQ(MakeEColumnFromAColumn(a, 20, 8, &e).message, 0);
    EXPECT_EQ(+e.PartBars[0].nBottom, r.nBottom0);
    EXPECT_EQ(+e.PartBars[1].nBottom, r.nBottom1);
    EXPECT_EQ(+e.PartBars[0].nSide1, r.nSide0);
    for (int i = 0; i < 2; ++i) {
      const BarSet& b = e.PartBars[i];
      EXPECT_EQ(+b.useTransverse, r.useTransverse);
      EXPECT_EQ(+b.useSide, r.useSide);
      EXPECT_EQ(b.secondRows + b.useRow2Bottom + b.useRow2Top + b.useAddBottom + b.useAddTop, 0);
    }
    EXPECT_EQ(+e.PartCount, 2);
    EXPECT_EQ(+e.PartLengths[1], 1.5);
  }
}

TEST(AColumnHandOver, CoversFromTheAxesToTheFaces) {
  struct Row {
    double axis, diameter, cover;
  };
  for (const Row& r : {Row{0.5, 20, 1.0}, Row{4.0, 20, 3.0}, Row{1.2, 28, 1.0}}) {
    ColumnState a = Designed({3, 3, 0, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0, 0});
    a.Section.a = a.Section.a2 = r.axis;
    ColumnState e;
    ASSERT_EQ(MakeEColumnFromAColumn(a, r.diameter, 8, &e).message, 0);
    EXPECT_DOUBLE_EQ(+e.Section.a, r.cover) << r.axis;
    EXPECT_DOUBLE_EQ(+e.Section.a2, r.cover) << r.axis;
  }
}

// The design takes a and a' as the distances of the bars' axes, the check as clear covers.
// Designed with a = 4, a' = 3 cm and handed over with 28 mm bars (covers 2.6 and 1.6 cm),
// the check puts every axis back where the design had it: 4 and 3 cm from the faces, the
// side faces' bars 3 cm in (the smaller cover), with and without side bars.
TEST(AColumnHandOver, TheCheckKeepsTheDesignsBarAxes) {
  struct Row {
    const char* name;
    SegmentAreas areas;
  };
  for (const Row& row : {Row{"corner bars only", {12, 12, 0, 0, 0, 0, 0}},
                         Row{"with side bars", {12, 12, 6, 6, 0, 0, 0}}}) {
    SCOPED_TRACE(row.name);
    ColumnState a = Designed(row.areas, row.areas);
    a.Section.a = 4;
    a.Section.a2 = 3;
    d9Char designed;
    std::memset(&designed, 0, sizeof designed);
    FillAColumnChars(a, &designed);
    ColumnState e;
    ASSERT_EQ(MakeEColumnFromAColumn(a, 28, 8, &e).message, 0);
    d9Char checked;
    d10Tr cracks;
    d11PA present;
    std::memset(&checked, 0, sizeof checked);
    FillEColumnStation(e, e.PartBars[0], &checked, &cracks, &present);
    EXPECT_NEAR(+checked.axisBottom, 4.0, 1e-5);
    EXPECT_NEAR(+checked.axisTop, 3.0, 1e-5);
    EXPECT_NEAR(+checked.axisBottom, +designed.axisBottom, 1e-5);
    EXPECT_NEAR(+checked.axisTop, +designed.axisTop, 1e-5);
    EXPECT_NEAR(+checked.axisSide1, +designed.axisSide1, 1e-5);
    EXPECT_NEAR(+checked.axisSide2, +designed.axisSide2, 1e-5);
    EXPECT_NEAR(+checked.axisSide1, 3.0, 1e-5);
  }
}

TEST(AColumnHandOver, RefusalsLeaveTheCheckingRecordAsItWas) {
  struct Row {
    const char* name;
    SegmentAreas second;
    int status;
    double bar, tie;
    int message, segment;
  };
  const float bars41 = 40 * 3.1416f + 0.01f;
  const Row rows[] = {
      {"41 bottom bars", {bars41, 3, 0, 0, 0, 0, 0}, 0, 20, 8, 61, 1},
      {"41 bars on a side", {3, 3, 0, bars41, 0, 0, 0}, 0, 20, 8, 61, 1},
      {"41 bottom bars from +70", {0, 3, 0, 0, bars41, 0, 0}, 0, 20, 8, 61, 1},
      {"a segment without result", {3, 3, 0, 0, 0, 0, 0}, 2, 20, 8, 66, 1},
      {"an empty diameter list", {3, 3, 0, 0, 0, 0, 0}, 0, 0, 8, 64, -1},
      {"no tie diameter", {3, 3, 0, 0, 0, 0, 0}, 0, 20, 0, 65, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ColumnState a = Designed({3, 3, 0, 0, 0, 0, 0}, r.second);
    a.SegmentResults[1].status = static_cast<int16_t>(r.status);
    ColumnState e;
    std::memset(&e, 0x5A, sizeof e);
    const std::string before = Bytes(e);
    const FieldProblem problem = MakeEColumnFromAColumn(a, r.bar, r.tie, &e);
    EXPECT_EQ(problem.message, r.message);
    const int segment =
        problem.argumentCount > 0 ? static_cast<int>(problem.arguments[0].value) - 1 : -1;
    EXPECT_EQ(segment, r.segment);
    EXPECT_TRUE(Bytes(e) == before);
  }
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  char text[512];
  FormatAColumnHandOverProblem(
      MakeFieldProblem(kProblemError, kMsgHandOverSegmentNoResult, {ArgCount(3)}), text,
      sizeof text);
  EXPECT_NE(std::string(text).find(" 3 "), std::string::npos) << text;
}

// A planar column with the crack check takes its crack page's diameters; any other asks.
TEST(AColumnHandOver, OnlyThePlanarCrackPathSkipsTheDiameterDialog) {
  struct Row {
    int planar, crack;
    bool asks;
  };
  for (const Row& r : {Row{1, 1, false}, Row{0, 1, true}, Row{1, 0, true}, Row{0, 0, true}}) {
    ColumnState a = Designed({3, 3, 0, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0, 0});
    a.Planar = r.planar;
    a.Concrete.crackCheck = r.crack;
    EXPECT_EQ(AColumnHandOverAsksDiameters(a), r.asks) << r.planar << r.crack;
  }
}

TEST(AColumnHandOver, CommittedColumnReachesTheCheckingModeWithKeepLastOff) {
  KitTestFolder();
  WriteKitFile("PELMO.INI", "[GENERAL]\r\nKeepLast=0\r\n");
  ColumnState e;
  ASSERT_EQ(MakeEColumnFromAColumn(Designed({3, 3, 0, 0, 0, 0, 0}, {5, 5, 0, 0, 0, 0, 0}), 20,
                                   8, &e).message, 0);
  CommitAColumnHandOver(e);
  EXPECT_TRUE(Bytes(EColumn) == Bytes(e));
  ColumnState loaded;
  std::memset(&loaded, 0, sizeof loaded);
  EXPECT_EQ(LoadStateFile(&loaded, sizeof loaded, "EColumn"), 0);
  EXPECT_TRUE(Bytes(loaded) == Bytes(e));
}

// ---- Round trip through the library -----------------------------------------------------

constexpr ArmCallSettings kSp{0, 10.0};

// Questions are answered going on, as a user going on would; refusals fail the test.
ProblemAnswer Refused(void*, const FieldProblem& p) {
  if (p.kind == kProblemQuestion) return kProblemGoOn;
  ADD_FAILURE() << "refused: " << p.message << " part " << ColumnProblemPart(p);
  return kProblemStop;
}
bool GoOnText(void*, const char*) { return true; }
void HardText(void*, const char* text) { ADD_FAILURE() << "layout: " << text; }
void SectionError(void*, int message, int item) {
  ADD_FAILURE() << "section: " << message << " " << item;
}
bool SectionGoOn(void*, int) { return true; }
const LayoutCheckSink kLayout{nullptr, GoOnText, HardText};
const SectionCheckSink kSection{nullptr, SectionError, SectionGoOn};
const ColumnCheckSink kAcceptWarnings{{nullptr, Refused}, &kSection, &kLayout};

struct TripRow {
  const char* name;
  int type;
  int planar;
  int parts;
  double diameter;
  bool square;  // bent alike in both planes
};

class AColumnRoundTrip : public testing::TestWithParam<TripRow> {};

// Designed, handed over with the diameter of the row, checked: no strength factor above 1.
TEST_P(AColumnRoundTrip, HandedBarsPassTheCheck) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  const TripRow& row = GetParam();
  static ColumnState a;
  MakeTestColumn(&a);
  a.Concrete.concreteClass = 8;  // B25
  a.Concrete.crackCheck = 0;
  a.Steel.longClass = a.Steel.transClass = 7;  // A400
  a.Section.type = row.type;
  a.Planar = row.planar;
  a.Height = 4.0;
  a.PartCount = row.parts;
  for (int k = 0; k < row.parts; ++k) a.PartLengths[k] = a.Height / row.parts;
  a.Section.b = 40;
  a.Section.h = 60;
  if (row.type == kSectionRing) {
    a.Section.b = 50;
    a.Section.h = 20;
  } else if (row.type != kSectionRect) {
    a.Section.b = 30;
    a.Section.bf = a.Section.bf2 = 60;
    a.Section.hf = a.Section.hf2 = 12;
  }
  ColumnLoad& load = a.Loads[0];
  load.SelfWeight = 0;
  load.N = -900e3;
  load.My1 = 120e3;
  load.My2 = 200e3;
  load.Mz1 = row.square ? 120e3 : 60e3;
  load.Mz2 = row.square ? 200e3 : 90e3;
  if (row.square) a.Section.b = a.Section.h = 50;  // a square bent alike in both planes
  load.LongShare = 0.8;
  DeriveColumnLoadShears(&load, a.Height, !UsesPlanarPacking(a));
  ASSERT_EQ(CalcAColumn(&a, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes).status,
            kColumnCalcDone);
  static ColumnState e;
  const FieldProblem handed = MakeEColumnFromAColumn(a, row.diameter, 8, &e);
  ASSERT_EQ(handed.message, 0) << "segment " << handed.arguments[0].value;
  for (int k = 0; k < row.parts; ++k) {
    // The library gives no stirrups where the concrete carries the shear; the check wants
    // some at a spacing it accepts.
    BarSet& bars = e.PartBars[k];
    if (bars.sTrans1 <= 0 || bars.sTrans1 > 60) bars.sTrans1 = 20;
    if (bars.legsTrans1 < 2) bars.legsTrans1 = 2;
    bars.sTrans2 = bars.sTrans1;
    bars.legsTrans2 = std::max(bars.legsTrans2, 2);
    bars.useTransverse = 1;
  }
  ASSERT_EQ(CheckEColumn(&e, kSp, &kAcceptWarnings, ColumnStationForces, &ColumnEnvelopes).status,
            kColumnCalcDone);
  for (int k = 0; k < row.parts; ++k) {
    double factors[kCheckFactorCount];
    std::memcpy(factors, e.ColumnPartFactors.Factors[k], sizeof factors);
    double worst = 0;
    for (int c = kCheckNormal1; c <= kCheckCritical2; ++c) worst = std::max(worst, factors[c]);
    EXPECT_LE(worst, 1.0 + 1e-6) << "segment " << k << ", " << e.PartBars[k].nBottom
                                 << " bottom bars";
    EXPECT_GT(worst, 0.3) << "segment " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, AColumnRoundTrip,
    testing::Values(TripRow{"PlanarRectangle", kSectionRect, 1, 2, 20, false},
                    TripRow{"SpatialSquare", kSectionRect, 0, 1, 28, true},
                    TripRow{"TeeBottom", kSectionTBottom, 1, 1, 20, false},
                    TripRow{"IForm", kSectionI, 1, 1, 20, false},
                    TripRow{"Ring", kSectionRing, 1, 1, 16, false}),
    [](const testing::TestParamInfo<TripRow>& info) { return info.param.name; });

}  // namespace
