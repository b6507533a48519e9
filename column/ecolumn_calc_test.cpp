// The column checking calculation on a stand-in library: which part's bars each station
// is checked with, the largest factors of a part and its governing check, what a refused
// station leaves, and the input rules row by row.
#include "column/ecolumn_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "column/column_test_column.h"

namespace {

// What the stand-in library saw and answers: factor 0 is the station / 240, factor 1 the
// bottom diameter of the bars / 100, factor 2 is 0.5 everywhere; the station `refuseAt`
// gets an error word (or, with `nanAt`, a factor that is no number).
struct FakeLibrary {
  int calls = 0;
  int refuseAt = -1;
  int nanAt = -1;
  std::vector<double> barsSeen;
  std::vector<int> groupCounts;
} fake;

void FakeCall(const ArmCallSettings&, const ColumnState&, ArmPar* arm, d9Char*, d10Tr*, d11PA*,
              float*, int16_t*, int16_t* error, BarSet* bars) {
  const int station = fake.calls++;
  fake.barsSeen.push_back(bars ? +bars->dBottom : -1);
  fake.groupCounts.push_back(arm->groupCount);
  double factors[kCheckFactorCount] = {};
  factors[0] = station / 240.0;
  factors[1] = bars ? bars->dBottom / 100 : 0;
  factors[2] = 0.5;
  factors[3] = 1e-31;
  if (station == fake.nanAt) factors[4] = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(arm->CheckFactors, factors, sizeof factors);
  if (station == fake.refuseAt) *error = 1;
}

class EColumnCalc : public testing::Test {
 protected:
  void SetUp() override {
    fake = FakeLibrary();
    MakeTestColumn(&s);
  }
  ColumnCalcResult Run() {
    return CheckEColumn(&s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces,
                        &ColumnEnvelopes, FakeCall);
  }
  ColumnState s;
};

TEST_F(EColumnCalc, OnePartTakesTheLargestOfEveryStation) {
  ASSERT_EQ(Run().status, kColumnCalcDone);
  EXPECT_EQ(fake.calls, kColumnStations);
  EXPECT_EQ(fake.groupCounts[0], kColumnPlanarGroups);
  const ColumnFactorResults& r = s.ColumnPartFactors;
  EXPECT_DOUBLE_EQ(+r.Factors[0][0], 1.0);
  EXPECT_DOUBLE_EQ(+r.Factors[0][1], 0.2);
  EXPECT_EQ(+r.Factors[0][3], 0.0);  // below 1e-30
  // Equal largest factors: the lower check wins (factor 0 reaches 1.0 at the top).
  EXPECT_DOUBLE_EQ(+r.Worst[0], 1.0);
  EXPECT_EQ(+r.CheckId[0], 6000);
  EXPECT_EQ(+r.Worst[1], 0.0);
  EXPECT_EQ(+r.CheckId[1], 0);
  // The second rows take part in the check.
  EXPECT_EQ(+s.PartBars[0].secondRows, 1);
}

TEST_F(EColumnCalc, AllFactorsTinyGiveNoGoverningCheck) {
  s.Loads[0].N = -1;
  ASSERT_EQ(CheckEColumn(&s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces,
                         &ColumnEnvelopes,
                         [](const ArmCallSettings&, const ColumnState&, ArmPar* arm, d9Char*,
                            d10Tr*, d11PA*, float*, int16_t*, int16_t*, BarSet*) {
                           std::memset(arm->CheckFactors, 0, sizeof arm->CheckFactors);
                         })
                .status,
            kColumnCalcDone);
  EXPECT_EQ(+s.ColumnPartFactors.Worst[0], 0.0);
  EXPECT_EQ(+s.ColumnPartFactors.CheckId[0], 0);
}

// The stations of each part: the bars the library saw per station, by the bottom diameter
// the part was given (10 mm + 2 mm per part).
struct PartsRow {
  const char* name;
  std::vector<double> lengths;
  std::vector<int> firstStation;   // first station of parts 1.. (the station on the end)
};

class EColumnParts : public testing::TestWithParam<PartsRow> {};

TEST_P(EColumnParts, StationsGoToTheirParts) {
  const PartsRow& row = GetParam();
  fake = FakeLibrary();
  ColumnState s;
  MakeTestColumn(&s);
  s.PartCount = static_cast<int>(row.lengths.size());
  for (int k = 0; k < s.PartCount; ++k) {
    s.PartLengths[k] = row.lengths[k];
    s.PartBars[k] = FourCornerBars(10 + 2 * k);
  }
  ASSERT_EQ(CheckEColumn(&s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces,
                         &ColumnEnvelopes, FakeCall)
                .status,
            kColumnCalcDone);
  for (int j = 0; j < kColumnStations; ++j) {
    int part = 0, second = -1;
    GetColumnStationParts(s, j, &part, &second);
    int expected = 0;
    for (std::size_t k = 0; k < row.firstStation.size(); ++k)
      if (j > row.firstStation[k]) expected = static_cast<int>(k) + 1;
    ASSERT_EQ(part, expected) << "station " << j;
    EXPECT_EQ(fake.barsSeen[j], 10 + 2 * part);
    bool onEnd = false;
    for (int first : row.firstStation) onEnd |= j == first;
    EXPECT_EQ(second, onEnd ? part + 1 : -1) << "station " << j;
  }
  // A station on an end counts for both parts: factor 0 of part k is its last station.
  for (std::size_t k = 0; k < row.firstStation.size(); ++k)
    EXPECT_DOUBLE_EQ(+s.ColumnPartFactors.Factors[k][0], row.firstStation[k] / 240.0);
  EXPECT_DOUBLE_EQ(+s.ColumnPartFactors.Factors[s.PartCount - 1][0], 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, EColumnParts,
    testing::Values(PartsRow{"OnePart", {3.0}, {}},
                    PartsRow{"TwoHalves", {1.5, 1.5}, {120}},
                    // 0.1 and 0.7 are no exact doubles: their sums still fall on stations.
                    PartsRow{"EndsOnStations", {0.3, 0.7, 2.0}, {24, 80}},
                    PartsRow{"ShortByHalfAPercent", {1.5, 1.485}, {120}},
                    PartsRow{"LongByHalfAPercent", {1.5, 1.515}, {120}}),
    [](const testing::TestParamInfo<PartsRow>& info) { return info.param.name; });

TEST_F(EColumnCalc, ARefusedStationClearsTheWholeBlock) {
  ASSERT_EQ(Run().status, kColumnCalcDone);
  ASSERT_GT(+s.ColumnPartFactors.Worst[0], 0.0);
  for (const bool nan : {false, true}) {
    fake = FakeLibrary();
    (nan ? fake.nanAt : fake.refuseAt) = 100;
    const ColumnCalcResult result = Run();
    EXPECT_EQ(result.status, kColumnCalcStopped);
    EXPECT_EQ(result.message, kMsgColumnLibraryError);
    EXPECT_EQ(result.where, 100);
    EXPECT_EQ(fake.calls, 101);
    const ColumnFactorResults empty = {};
    EXPECT_EQ(std::memcmp(&s.ColumnPartFactors, &empty, sizeof empty), 0);
  }
}

TEST_F(EColumnCalc, NoLoadsStopsBeforeTheLibrary) {
  s.LoadCount = 0;
  const ColumnCalcResult result = Run();
  EXPECT_EQ(result.status, kColumnCalcStopped);
  EXPECT_EQ(result.message, kMsgColumnNoLoads);
  EXPECT_EQ(fake.calls, 0);
}

TEST_F(EColumnCalc, ARoundColumnInOnePlaneIsPackedSpatially) {
  s.Section.type = kSectionRing;
  s.Section.b = 40;
  s.Section.h = 0;
  s.PartBars[0] = FourCornerBars(16);
  s.PartBars[0].nTop = 0;
  s.PartBars[0].nBottom = 8;
  ASSERT_EQ(Run().status, kColumnCalcDone);
  EXPECT_EQ(fake.groupCounts[0], kColumnGroups);
}

// The covers of the checking mode are clear covers to the bars' faces, so every axis the
// library gets lies half a bar further in. A rectangle 40 x 40 cm, a = 4, a' = 3 cm: the
// side faces have the smaller cover, 3 cm. Worked by hand: without side bars the side's bars
// are the corner bars of the two faces, their centroid sum(A y) / sum(A) with A ~ d^2 and
// y = d / 2 from the cover line; with side bars those bars, d / 2 in.
TEST(EColumnStation, AxesLieHalfABarInsideTheClearCovers) {
  struct Row {
    const char* name;
    double dBottom, dTop, dSide;
    int useSide;
    float bottom, top, side;  // cm from the faces
  };
  const Row rows[] = {
      {"four corner bars of 28", 28, 28, 0, 0, 5.4f, 4.4f, 4.4f},
      // (28^2 * 14 + 20^2 * 10) / (28^2 + 20^2) = 14976 / 1184 = 12.649 mm
      {"corners of 28 below and 20 above", 28, 20, 0, 0, 5.4f, 4.0f, 4.2649f},
      {"side bars of 16", 28, 28, 16, 1, 5.4f, 4.4f, 3.8f},
      {"side bars switched off are not the side's bars", 28, 28, 16, 0, 5.4f, 4.4f, 4.4f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ColumnState s;
    MakeTestColumn(&s);
    s.Section.a = 4;
    s.Section.a2 = 3;
    BarSet bars = FourCornerBars(row.dBottom);
    bars.dTop = row.dTop;
    if (row.dSide > 0) {
      bars.nSide1 = bars.nSide2 = 1;
      bars.dSide1 = bars.dSide2 = row.dSide;
    }
    bars.useSide = row.useSide;
    d9Char chars;
    d10Tr cracks;
    d11PA present;
    std::memset(&chars, 0, sizeof chars);
    FillEColumnStation(s, bars, &chars, &cracks, &present);
    EXPECT_FLOAT_EQ(+chars.axisBottom, row.bottom);
    EXPECT_FLOAT_EQ(+chars.axisTop, row.top);
    EXPECT_NEAR(+chars.axisSide1, row.side, 1e-4);
    EXPECT_NEAR(+chars.axisSide2, row.side, 1e-4);
    EXPECT_FLOAT_EQ(+present.coverBottom, 4.0f);
    EXPECT_FLOAT_EQ(+present.coverMin, 3.0f);
  }
}

// The input rules row by row: the change that breaks the rule, and where it is shown.
struct RuleRow {
  const char* name;
  void (*breakIt)(ColumnState*);
  int page, item, message, part;
};

// Every problem is recorded; the question of a wide spacing is declined.
std::vector<FieldProblem> shown;
ProblemAnswer Record(void*, const FieldProblem& p) {
  shown.push_back(p);
  return kProblemStop;
}

class EColumnRules : public testing::TestWithParam<RuleRow> {};

TEST_P(EColumnRules, ReportsTheFirstBrokenRule) {
  const RuleRow& row = GetParam();
  ColumnState s;
  MakeTestColumn(&s);
  ColumnCheckSink sink{{nullptr, Record}, nullptr, nullptr};
  shown.clear();
  ASSERT_EQ(CheckEColumnInput(&s, &sink), 0);
  ASSERT_TRUE(shown.empty());
  row.breakIt(&s);
  EXPECT_EQ(CheckEColumnInput(&s, &sink), 1);
  if (row.message < 0) {  // the section and layout rules show themselves
    EXPECT_TRUE(shown.empty());
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].page, row.page);
  EXPECT_EQ(shown[0].field, row.item);
  EXPECT_EQ(shown[0].message, row.message);
  EXPECT_EQ(ColumnProblemPart(shown[0]), row.part);
  EXPECT_EQ(shown[0].kind, row.message == 11581 ? kProblemQuestion : kProblemError);
  // Nothing is calculated after a refused rule.
  fake = FakeLibrary();
  EXPECT_EQ(CheckEColumn(&s, ArmCallSettings{1, 10.0}, &sink, ColumnStationForces,
                         &ColumnEnvelopes, FakeCall)
                .status,
            kColumnCalcRefused);
  EXPECT_EQ(fake.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EColumnRules,
    testing::Values(
        RuleRow{"ZeroHeight", [](ColumnState* s) { s->Height = 0; }, 0, 11101, 1, -1},
        RuleRow{"NanHeight", [](ColumnState* s) { s->Height = std::nan(""); }, 0, 11101, 1, -1},
        RuleRow{"LongFactor", [](ColumnState* s) { s->Steel.longFactor = 0; }, 0, 6103, 1, -1},
        RuleRow{"TransFactor", [](ColumnState* s) { s->Steel.transFactor = -1; }, 0, 6104, 1, -1},
        RuleRow{"RbFactor", [](ColumnState* s) { s->Concrete.rbFactor = 0; }, 2, 106, 1, -1},
        RuleRow{"LongTermBeta", [](ColumnState* s) { s->Concrete.longTermBeta = 2.5; }, 2, 105, 1, -1},
        RuleRow{"Section", [](ColumnState* s) { s->Section.a = 25; }, 0, 0, -1, -1},
        RuleRow{"LengthFactor2", [](ColumnState* s) { s->LengthFactor2 = -1; }, 0, 11105, 1, -1},
        RuleRow{"LengthFactor1", [](ColumnState* s) { s->LengthFactor1 = -1; }, 0, 11103, 1, -1},
        RuleRow{"Eccentricity1", [](ColumnState* s) { s->Eccentricity1 = -1; }, 0, 11106, 1, -1},
        RuleRow{"Eccentricity2", [](ColumnState* s) { s->Eccentricity2 = -1; }, 0, 11107, 1, -1},
        RuleRow{"PartLengths", [](ColumnState* s) { s->PartLengths[0] = 2.9; }, 3, -1, 5822, -1},
        RuleRow{"NoFaceBars",
                [](ColumnState* s) {
                  s->PartCount = 2;
                  s->PartLengths[0] = s->PartLengths[1] = 1.5;
                  s->PartBars[1].nBottom = s->PartBars[1].nTop = 0;
                },
                3, -1, 11585, 1},
        RuleRow{"TooManyBars", [](ColumnState* s) { s->PartBars[0].nBottom = 101; }, 3, -1, 11586, 0},
        RuleRow{"TooMuchSteel", [](ColumnState* s) {
                  s->Section.b = s->Section.h = 20;  // half of 20 x 16 cm is below 4 x 50.3 cm2
                  s->PartBars[0].dBottom = s->PartBars[0].dTop = 80;
                },
                3, -1, 11583, 0},
        RuleRow{"WideSpacingDeclined", [](ColumnState* s) { s->PartBars[0].sTrans1 = 61; }, 3, -1,
                11581, 0},
        RuleRow{"Layout", [](ColumnState* s) { s->PartBars[0].nBottom = 30; }, 0, 0, -1, -1},
        RuleRow{"WorkFactorLightweight",
                [](ColumnState* s) {
                  s->Concrete.concreteKind = 4;
                  s->Concrete.workFactor = 0;
                },
                2, 104, 1, -1},
        RuleRow{"HeavyDensityLow", [](ColumnState* s) { s->Concrete.density = 2100; }, 2, 854, 14530, -1},
        RuleRow{"HeavyDensityHigh", [](ColumnState* s) { s->Concrete.density = 2600; }, 2, 854, 14531, -1},
        RuleRow{"LightDensityLow",
                [](ColumnState* s) {
                  s->Concrete.concreteKind = 1;
                  s->Concrete.density = 1700;
                },
                2, 854, 14532, -1}),
    [](const testing::TestParamInfo<RuleRow>& info) { return info.param.name; });

TEST(EColumnRulesExtra, DensityIsFreeWithoutSelfWeightAndAcceptedSpacingGoesOn) {
  ColumnState s;
  MakeTestColumn(&s);
  s.Loads[0].SelfWeight = 0;
  s.Concrete.density = 1000;
  EXPECT_EQ(CheckEColumnInput(&s, nullptr), 0);
  s.PartBars[0].sTrans1 = 61;
  // The question is answered going on; an error would be recorded.
  ColumnCheckSink sink{{nullptr,
                        [](void*, const FieldProblem& p) {
                          if (p.kind != kProblemQuestion) shown.push_back(p);
                          return kProblemGoOn;
                        }},
                       nullptr, nullptr};
  shown.clear();
  EXPECT_EQ(CheckEColumnInput(&s, &sink), 0);
  EXPECT_TRUE(shown.empty());
}

}  // namespace
