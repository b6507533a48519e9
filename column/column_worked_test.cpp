// The two column calculations on the reinforcement library itself: a short eccentrically
// compressed rectangle against the code's formula worked by hand, and sample columns of
// every section type designed, laid out as bars and checked with those bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "armdll/arm_checks.h"
#include "column/acolumn_calc.h"
#include "column/column_test_column.h"
#include "column/ecolumn_calc.h"
#include "frame/rc_strings.h"

namespace {

constexpr ArmCallSettings kSp{0, 10.0};  // SP 52-101-2003, at most 10 % of bars

double Strength(const double* factors) {
  double worst = 0;
  for (int k = kCheckNormal1; k <= kCheckCritical2; ++k) worst = std::max(worst, factors[k]);
  return worst;
}

// Warnings of the layout rules are accepted, as a user going on would; refusals fail the
// test with their message.
ProblemAnswer Refused(void*, const FieldProblem& p) {
  if (p.kind == kProblemQuestion) return kProblemGoOn;
  ADD_FAILURE() << "refused: " << p.message << " part " << ColumnProblemPart(p);
  return kProblemStop;
}
bool GoOnText(void*, const char*) { return true; }
void HardText(void*, const char* text) { ADD_FAILURE() << "layout: " << text; }
void SectionError(void*, int message, int item) { ADD_FAILURE() << "section: " << message << " " << item; }
bool SectionGoOn(void*, int) { return true; }
const LayoutCheckSink kLayout{nullptr, GoOnText, HardText};
const SectionCheckSink kSection{nullptr, SectionError, SectionGoOn};
const ColumnCheckSink kAcceptWarnings{{nullptr, Refused}, &kSection, &kLayout};

class ColumnWorked : public testing::Test {
 protected:
  void SetUp() override {
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
    MakeTestColumn(&s);
    s.Concrete.concreteKind = 0;
    s.Concrete.concreteClass = 8;  // B25
    s.Concrete.crackCheck = 0;
    s.Steel.longClass = s.Steel.transClass = 7;  // A400
    s.Section.b = 40;
    s.Section.h = 50;
    s.Loads[0].SelfWeight = 0;
  }
  // Designs the column, gives every segment bars of `d` mm for the areas found, and
  // checks the column with them; the worst strength factor over the parts.
  // The design takes the covers as the distances of the bars' axes; the check measures the
  // axes from the covers by the bars, so the design gets the covers plus half a bar.
  double DesignAndCheck(double d) {
    const double a = s.Section.a, a2 = s.Section.a2;
    s.Section.a += 0.05 * d;
    s.Section.a2 += 0.05 * d;
    const ColumnCalcResult design =
        CalcAColumn(&s, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes);
    s.Section.a = a;
    s.Section.a2 = a2;
    EXPECT_EQ(design.status, kColumnCalcDone) << design.message;
    for (int k = 0; k < s.PartCount; ++k) {
      EXPECT_EQ(s.SegmentResults[k].status, 0) << "segment " << k;
      FillBarSetFromAreas(&s.PartBars[k], &s.SegmentResults[k], d, 8);
      if (s.PartBars[k].sTrans1 <= 0 || s.PartBars[k].sTrans1 > 60) s.PartBars[k].sTrans1 = 20;
      if (s.PartBars[k].legsTrans1 < 2) s.PartBars[k].legsTrans1 = 2;
      s.PartBars[k].useTransverse = 1;
    }
    const ColumnCalcResult check =
        CheckEColumn(&s, kSp, &kAcceptWarnings, ColumnStationForces, &ColumnEnvelopes);
    EXPECT_EQ(check.status, kColumnCalcDone) << check.message;
    double worst = 0;
    for (int k = 0; k < s.PartCount; ++k) {
      double factors[kCheckFactorCount];
      std::memcpy(factors, s.ColumnPartFactors.Factors[k], sizeof factors);
      for (double f : factors) EXPECT_TRUE(std::isfinite(f));
      worst = std::max(worst, Strength(factors));
    }
    return worst;
  }
  // Checks the column with two bars a face of exactly `area` cm2 each face, their axes at
  // `axis` cm from the faces as the design had them; the worst strength factor.
  double CheckWithDesignedBars(double area, double axis) {
    const double d = 10 * std::sqrt(2 * area / 3.14159265358979323846);  // mm
    s.PartBars[0] = FourCornerBars(d);
    s.Section.a = s.Section.a2 = axis - 0.05 * d;
    EXPECT_EQ(CheckEColumn(&s, kSp, &kAcceptWarnings, ColumnStationForces, &ColumnEnvelopes).status,
              kColumnCalcDone);
    double factors[kCheckFactorCount];
    std::memcpy(factors, s.ColumnPartFactors.Factors[0], sizeof factors);
    return Strength(factors);
  }
  ColumnState s;
};

// Worked by hand (no published worked example of a column was found): the short column
// 40 x 50 cm, a = a' = 4 cm, B25, A400, N = 1000 kN, M = 250 kN*m over its 1.5 m (l0 / i =
// 10.4, so no growth of the moment). With As = A's and alpha_n <= xi_R the code gives
// As = Rb b h0 (alpha_m1 - alpha_n (1 - alpha_n / 2)) / (Rs (1 - a' / h0)),
// alpha_n = N / (Rb b h0), alpha_m1 = N e / (Rb b h0^2), e = e0 + (h0 - a') / 2. Then the
// column is checked with exactly the designed areas: the strength factor is 1 within 2 %.
TEST_F(ColumnWorked, ShortEccentricallyCompressedRectangle) {
  s.Height = s.PartLengths[0] = 1.5;
  s.Loads[0].N = -1000e3;
  s.Loads[0].My1 = s.Loads[0].My2 = 250e3;
  s.Loads[0].Qz1 = s.Loads[0].Qz2 = 0;
  ASSERT_EQ(CalcAColumn(&s, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes).status,
            kColumnCalcDone);
  const double Rb = 14.5, Rs = 355, b = 40, h0 = 46, N = 10000, e = 25 + 21;  // MPa, cm, 100 N
  const double an = N / (Rb * b * h0), am1 = N * e / (Rb * b * h0 * h0);
  const double As = Rb * b * h0 * (am1 - an * (1 - an / 2)) / (Rs * (1 - 4.0 / 46));
  ASSERT_EQ(s.SegmentResults[0].status, 0);
  const double a = 4;
  const double designed = +s.SegmentResults[0].row1[5];
  EXPECT_NEAR(designed, As, 0.02 * As);

  EXPECT_NEAR(CheckWithDesignedBars(designed, a), 1.0, 0.02);
}

// Worked by hand, the slender twin of the short column: 6 m high (l0 / i = 41.6), N =
// 1000 kN, M = 250 kN*m, all of it long-term (phi_l = 2), statically indeterminate (e0 =
// e1 = 25 cm). SP 6.2.16: eta = 1 / (1 - N / Ncr), Ncr = pi^2 D / l0^2, D = kb Eb I + 0.7 Es
// Is, kb = 0.15 / (phi_l (0.3 + e0 / h)), Is = 2 As (h / 2 - a)^2; the symmetric bars of the
// short column with e = e0 eta + (h0 - a') / 2, repeated until As settles (the bars'
// stiffness enters eta). Then the column is checked with exactly those areas.
TEST_F(ColumnWorked, SlenderEccentricallyCompressedRectangle) {
  s.Height = s.PartLengths[0] = 6.0;
  s.Loads[0].N = -1000e3;
  s.Loads[0].My1 = s.Loads[0].My2 = 250e3;
  s.Loads[0].Qz1 = s.Loads[0].Qz2 = 0;
  ASSERT_EQ(CalcAColumn(&s, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes).status,
            kColumnCalcDone);
  const double pi = 3.14159265358979323846;
  const double Rb = 1.45, Rs = 35.5, Eb = 3000, Es = 20000;  // kN/cm2
  const double b = 40, h = 50, a = 4, h0 = 46, N = 1000, M = 25000, l0 = 600;  // kN, cm
  const double e0 = M / N, kb = 0.15 / (2 * (0.3 + e0 / h)), I = b * h * h * h / 12;
  double As = 10;
  for (int i = 0; i < 100; ++i) {
    const double D = kb * Eb * I + 0.7 * Es * 2 * As * (h / 2 - a) * (h / 2 - a);
    const double eta = 1 / (1 - N / (pi * pi * D / (l0 * l0)));
    const double e = e0 * eta + (h0 - a) / 2;
    const double an = N / (Rb * b * h0), am1 = N * e / (Rb * b * h0 * h0);
    As = Rb * b * h0 * (am1 - an * (1 - an / 2)) / (Rs * (1 - a / h0));
  }
  ASSERT_EQ(s.SegmentResults[0].status, 0);
  const double designed = +s.SegmentResults[0].row1[5];
  EXPECT_NEAR(designed, As, 0.02 * As);

  EXPECT_NEAR(CheckWithDesignedBars(designed, a), 1.0, 0.02);
}

struct SampleRow {
  const char* name;
  int type;
  int planar;
  double height;
  int parts;
};

class ColumnSamples : public ColumnWorked, public testing::WithParamInterface<SampleRow> {};

// Designed bars hold: no strength factor above 1, and not far below it either.
TEST_P(ColumnSamples, DesignedBarsPassTheCheck) {
  const SampleRow& row = GetParam();
  s.Section.type = row.type;
  s.Planar = row.planar;
  s.Height = row.height;
  s.PartCount = row.parts;
  for (int k = 0; k < row.parts; ++k) s.PartLengths[k] = row.height / row.parts;
  if (row.type == kSectionRing) {
    s.Section.b = 50;
    s.Section.h = 0;
  } else if (row.type != kSectionRect) {
    s.Section.b = 30;
    s.Section.h = 60;
    s.Section.bf = s.Section.bf2 = 60;
    s.Section.hf = s.Section.hf2 = 12;
  }
  ColumnLoad& load = s.Loads[0];
  load.N = -900e3;
  load.My1 = 120e3;
  load.My2 = 200e3;
  load.Mz1 = 20e3;
  load.Mz2 = 40e3;
  load.LongShare = 0.8;
  DeriveColumnLoadShears(&load, s.Height, !UsesPlanarPacking(s));
  s.LoadCount = 2;
  s.Loads[1] = load;
  s.Loads[1].Kind = 2;
  s.Loads[1].N = -200e3;
  s.Loads[1].LongShare = 0.3;
  const double worst = DesignAndCheck(20);
  EXPECT_LE(worst, 1.0 + 1e-6);
  EXPECT_GT(worst, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ColumnSamples,
    testing::Values(SampleRow{"SlenderRectangle", kSectionRect, 1, 6.0, 1},
                    SampleRow{"RectangleTwoSegments", kSectionRect, 1, 4.0, 2},
                    SampleRow{"SpatialRectangle", kSectionRect, 0, 4.0, 1},
                    SampleRow{"TeeBottom", kSectionTBottom, 1, 4.0, 1},
                    SampleRow{"TeeTop", kSectionTTop, 1, 4.0, 1},
                    SampleRow{"IForm", kSectionI, 1, 4.0, 1},
                    SampleRow{"Circle", kSectionRing, 1, 4.0, 1}),
    [](const testing::TestParamInfo<SampleRow>& info) { return info.param.name; });

}  // namespace

namespace {

// Random bytes through the record check and then both calculations: a message or finite
// results, never a crash (the sanitizers watch the library too).
TEST(ColumnRobustness, RandomRecordsGiveAMessageOrFiniteResults) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  unsigned state = 12345;
  auto next = [&state]() {
    state = state * 1103515245u + 12345u;
    return static_cast<unsigned char>(state >> 16);
  };
  static ColumnState s;
  for (int run = 0; run < 12; ++run) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&s);
    for (std::size_t i = 0; i < sizeof s; ++i) bytes[i] = next();
    if (run % 2) {  // half of them close to a real column, with random loads and bars
      ColumnState base;
      MakeTestColumn(&base);
      std::memcpy(&s, &base, offsetof(ColumnState, Loads));
      s.LoadCount = 1 + run % 3;
      s.Concrete = base.Concrete;
    }
    ASSERT_EQ(CheckColumnStateRecord(&s), 0);
    ColumnState design = s;
    const ColumnCalcResult a =
        CalcAColumn(&design, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes);
    if (a.status == kColumnCalcDone) {
      for (int k = 0; k < std::min(std::max(+design.PartCount, 1), kColumnMaxParts); ++k)
        for (float f : design.SegmentResults[k].row1) EXPECT_FALSE(std::isnan(f)) << run;
    }
    ColumnState check = s;
    const ColumnCalcResult e =
        CheckEColumn(&check, kSp, nullptr, ColumnStationForces, &ColumnEnvelopes);
    if (e.status == kColumnCalcDone) {
      double worst[kColumnMaxParts];
      std::memcpy(worst, check.ColumnPartFactors.Worst, sizeof worst);
      for (double w : worst) EXPECT_TRUE(std::isfinite(w)) << run;
    } else if (e.status == kColumnCalcStopped) {
      EXPECT_NE(e.message, 0);
    }
  }
}

}  // namespace

namespace {

// What the library is handed at the first station of a check: the records as filled.
struct Seen {
  ArmPar arm;
  d9Char chars;
  d10Tr cracks;
  d11PA present;
  int calls;
} seen;

void Capture(const ArmCallSettings& settings, const ColumnState& record, ArmPar* arm,
             d9Char* chars, d10Tr* cracks, d11PA* present, float* forces, int16_t* flags,
             int16_t* error, BarSet* bars) {
  if (seen.calls++ > 0) return;
  // The wrapper's own settings, without the library.
  chars->maxPercent = static_cast<float>(settings.maxPercent);
  chars->rowKind = static_cast<int16_t>(UsesPlanarPacking(record) ? 1 : 2);
  arm->codeFlag = static_cast<int16_t>(settings.codeFlag);
  seen.arm = *arm;
  seen.chars = *chars;
  seen.cracks = *cracks;
  seen.present = *present;
  (void)forces, (void)flags, (void)error, (void)bars;
}

// The cover rule on the clear cover as typed (SP 52-101 8.3.2 and SNiP 5.5: not below the bar
// diameter and not below 20 mm in a column), worked by hand for 28 mm bars: a clear cover
// of 26 mm gives 28 / 26 = 1.077 and fails; one of 40 mm gives 28 / 40 = 0.70 and passes.
TEST_F(ColumnWorked, CoverRuleTakesTheTypedClearCover) {
  struct Row {
    double cover;  // cm
    double factor;
  };
  for (const Row row : {Row{2.6, 28.0 / 26.0}, Row{4.0, 0.70}}) {
    SCOPED_TRACE(row.cover);
    s.Section.a = s.Section.a2 = row.cover;
    s.PartBars[0] = FourCornerBars(28);
    ASSERT_EQ(CheckEColumn(&s, kSp, &kAcceptWarnings, ColumnStationForces, &ColumnEnvelopes).status,
              kColumnCalcDone);
    EXPECT_NEAR(+s.ColumnPartFactors.Factors[0][kCheckCover], row.factor, 1e-4);
  }
}

TEST(ColumnRecords, TheFourLibraryRecordsOfACheck) {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  ColumnState s;
  MakeTestColumn(&s);
  s.Concrete.concreteClass = 8;  // B25
  s.Concrete.crackCheck = 1;
  s.Steel.longClass = 7;
  s.Steel.transClass = 0;
  s.LengthFactor1 = 0.7;
  s.LengthFactor2 = 2.0;
  s.Eccentricity1 = 1.5;
  s.StructureFlag = 0;
  struct TypeRow {
    int type;
    float code;
  };
  for (const TypeRow row : {TypeRow{kSectionRect, 0}, TypeRow{kSectionTBottom, 0},
                            TypeRow{kSectionTTop, 2}, TypeRow{kSectionI, 3}}) {
    s.Section.type = row.type;
    s.Section.bf = s.Section.bf2 = 60;
    s.Section.hf = s.Section.hf2 = 10;
    seen = Seen();
    ASSERT_EQ(CheckEColumn(&s, ArmCallSettings{0, 4.0}, nullptr, ColumnStationForces,
                           &ColumnEnvelopes, Capture)
                  .status,
              kColumnCalcDone);
    EXPECT_EQ(+seen.arm.sectionCode, row.code);
  }
  EXPECT_EQ(+seen.arm.task, 2);
  EXPECT_EQ(+seen.arm.groupCount, 6);
  EXPECT_EQ(+seen.arm.planar, 1);
  EXPECT_EQ(+seen.arm.elementLength, 3.0f);
  EXPECT_EQ(+seen.arm.codeFlag, 0);
  EXPECT_EQ(+seen.chars.concreteClassValue, 25.0f);
  EXPECT_STREQ(seen.chars.concreteKindCode, "0");
  EXPECT_STREQ(seen.chars.longSteelCode, "A400");
  EXPECT_STREQ(seen.chars.transSteelCode, "A1");
  EXPECT_FLOAT_EQ(+seen.chars.effLength1, 2.1f);
  EXPECT_FLOAT_EQ(+seen.chars.effLength2, 6.0f);
  EXPECT_EQ(+seen.chars.structureFlag, 1);
  EXPECT_EQ(+seen.chars.memberValue1, 1.5f);
  EXPECT_EQ(+seen.chars.maxPercent, 4.0f);
  EXPECT_EQ(+seen.chars.rowKind, 1);
  // Axes: the cover plus half a bar of 20 mm.
  EXPECT_FLOAT_EQ(+seen.chars.axisBottom, 5.0f);
  EXPECT_FLOAT_EQ(+seen.chars.axisTop, 5.0f);
  EXPECT_FLOAT_EQ(+seen.cracks.crackAxisBottom, 5.0f);
  EXPECT_EQ(+seen.cracks.crackMode, 3);
  EXPECT_FLOAT_EQ(+seen.cracks.barDiamBottom, 20.0f);
  EXPECT_FLOAT_EQ(+seen.cracks.transBarDiam, 8.0f);
  EXPECT_NEAR(+seen.present.areas[0], 2 * 3.14159 * 1.0, 1e-3);  // two bars of 20 mm, cm2
  EXPECT_EQ(+seen.present.coverMin, 4.0f);

  // One length factor 0: the height for both planes.
  s.LengthFactor2 = 0;
  seen = Seen();
  CheckEColumn(&s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces, &ColumnEnvelopes, Capture);
  EXPECT_EQ(+seen.chars.effLength1, 3.0f);
  EXPECT_EQ(+seen.chars.effLength2, 3.0f);
  // A spatial column: no crack requirements, rows of six.
  s.Planar = 0;
  seen = Seen();
  CheckEColumn(&s, ArmCallSettings{1, 10.0}, nullptr, ColumnStationForces, &ColumnEnvelopes, Capture);
  EXPECT_EQ(+seen.cracks.crackMode, 0);
  EXPECT_EQ(+seen.arm.groupCount, 12);
  EXPECT_EQ(+seen.chars.rowKind, 2);
}

}  // namespace
