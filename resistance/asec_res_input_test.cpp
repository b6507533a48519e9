// The reinforced section's input rules: every rule with its page, item and message, the
// areas' limits worked by hand, the bars of the detailed input summed into the record.
#include "resistance/asec_res_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "resistance/resistance_ids.h"
#include "section/bar_set_services.h"

namespace {

ASecResState Valid() {
  ASecResState s;
  std::memset(&s, 0, sizeof s);
  SetASecResDefaults(&s);
  MendASecResAtLaunch(&s);
  s.ElementLength = 3;
  s.Section = {kSectionRect, 30, 50, 0, 0, 0, 0, 4, 4};
  s.Areas.areaBottom = 6.28;
  s.Areas.areaTop = 2.26;
  return s;
}

struct RuleCase {
  const char* name;
  void (*breakIt)(ASecResState& s);
  int message, page, item;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ASecResInput, EachFieldRuleNamesItsPageAndItem) {
  const RuleCase cases[] = {
      {"steel factor 1", [](ASecResState& s) { s.Factor1 = 0; }, 1, kASRGenPage, 6103},
      {"steel factor 2", [](ASecResState& s) { s.Factor2 = -1; }, 1, kASRGenPage, 6104},
      {"concrete 106", [](ASecResState& s) { s.ConcreteSafetyFactor = 0; }, 1, kASRBetPage, IDC_BETSR_FACTOR2},
      {"concrete 104", [](ASecResState& s) { s.ConcreteWorkFactor = kNaN; }, 1, kASRBetPage, IDC_BETSR_FACTOR1},
      {"concrete 105", [](ASecResState& s) { s.ConcreteHardeningFactor = 2.5; }, 1, kASRBetPage, IDC_BETSR_FACTOR3},
      {"eccentricity 1", [](ASecResState& s) { s.Eccentricity1 = -0.1; }, 1, kASRGenPage, 11106},
      {"eccentricity 2", [](ASecResState& s) { s.Eccentricity2 = -0.1; }, 1, kASRGenPage, 11107},
      {"crack distance", [](ASecResState& s) { s.CrackCheck = 1; s.CrackBarDistance = 3.9; },
       8051, kASRCrackPage, 104},
      {"length", [](ASecResState& s) { s.ElementLength = 0; }, 1, kASRGenPage, 11101},
      {"length factor", [](ASecResState& s) { s.LengthFactor2 = 11; }, 1, kASRGenPage, 11105},
      {"divisor", [](ASecResState& s) { s.NormDivisor = 0; }, 1, kASRGenPage, 7791},
      {"share", [](ASecResState& s) { s.LongShare = 1.5; }, 1, kASRGenPage, 7792},
      {"crack width", [](ASecResState& s) { s.CrackWidth2 = 0; }, 1, kASRCrackPage, 109},
      {"fixed T", [](ASecResState& s) { s.FixedT = 1e16; }, 1, 4, IDC_RES_FIXED_T},
  };
  for (const RuleCase& c : cases) {
    ASecResState s = Valid();
    FieldProblem p{};
    ASSERT_FALSE(FindASecResFieldProblem(s, false, &p)) << c.name;
    c.breakIt(s);
    ASSERT_TRUE(FindASecResFieldProblem(s, false, &p)) << c.name;
    EXPECT_EQ(p.message, c.message) << c.name;
    EXPECT_EQ(p.page, c.page) << c.name;
    EXPECT_EQ(p.field, c.item) << c.name;
  }
}

// The range a page states for a field is the one the check judges it by: the field at each
// stated bound passes, just beyond it the check names that field. Item 104 is a concrete
// factor on the concrete page and the bars' distance on the crack page.
TEST(ASecResInput, TheRangeOfAnItemIsTheOneTheCheckJudgesItBy) {
  const struct {
    int page, item;
    std::size_t field;  // offset: the record is packed
    double low, high;
    bool lowIncluded;
  } cases[] = {
      {kASRGenPage, 11101, offsetof(ASecResState, ElementLength), 0, 1000, false},
      {kASRGenPage, 7792, offsetof(ASecResState, LongShare), 0, 1, true},
      {kASRGenPage, 11106, offsetof(ASecResState, Eccentricity1), 0, 1e4, true},
      {kASRBetPage, IDC_BETSR_FACTOR1, offsetof(ASecResState, ConcreteWorkFactor), 0, 10, false},
      {kASRCrackPage, 104, offsetof(ASecResState, CrackBarDistance), 0, 1000, true},
      {kASRCrackPage, 108, offsetof(ASecResState, CrackWidth1), 0, 10, false},
  };
  for (const auto& c : cases) {
    SecResRange r{};
    ASSERT_TRUE(FindASecResItemRange(c.page, c.item, &r)) << c.item;
    EXPECT_EQ(r.low, c.low) << c.item;
    EXPECT_EQ(r.high, c.high) << c.item;
    EXPECT_EQ(r.lowIncluded, c.lowIncluded) << c.item;
    const double step = 1e-6 * (c.high - c.low);
    const double inside[] = {c.lowIncluded ? c.low : c.low + step, c.high};
    const double outside[] = {c.lowIncluded ? c.low - step : c.low, c.high + step};
    for (double v : inside) {
      ASecResState s = Valid();
      s.CrackCheck = 1;
      s.Section.a = s.Section.a2 = 0;  // no cover above the distance
      std::memcpy(reinterpret_cast<unsigned char*>(&s) + c.field, &v, sizeof v);
      FieldProblem p{};
      EXPECT_FALSE(FindASecResFieldProblem(s, false, &p)) << c.item << " " << v;
    }
    for (double v : outside) {
      ASecResState s = Valid();
      s.CrackCheck = 1;
      s.Section.a = s.Section.a2 = 0;
      std::memcpy(reinterpret_cast<unsigned char*>(&s) + c.field, &v, sizeof v);
      FieldProblem p{};
      ASSERT_TRUE(FindASecResFieldProblem(s, false, &p)) << c.item << " " << v;
      EXPECT_EQ(p.field, c.item) << v;
      EXPECT_EQ(p.page, c.page) << v;
    }
  }
  SecResRange r{};
  EXPECT_FALSE(FindASecResItemRange(kASRGenPage, 104, &r));  // no such field there
}

TEST(ASecResInput, TheCrackDistanceCountsOnlyForTypedAreasOfAPlanarCheckedSection) {
  ASecResState s = Valid();
  s.CrackCheck = 1;
  s.CrackBarDistance = 4;  // the larger cover exactly
  FieldProblem p{};
  EXPECT_FALSE(FindASecResFieldProblem(s, false, &p));
  s.CrackBarDistance = 3.9;
  EXPECT_FALSE(FindASecResFieldProblem(s, true, &p));  // the bars give the distance
  s.CrackCheck = 0;
  EXPECT_FALSE(FindASecResFieldProblem(s, false, &p));
  s.CrackCheck = 1;
  s.Planar = 0;  // no crack page
  EXPECT_FALSE(FindASecResFieldProblem(s, false, &p));
  s.FixedQz = kNaN;  // the Resistance page of a spatial section is the fourth
  ASSERT_TRUE(FindASecResFieldProblem(s, false, &p));
  EXPECT_EQ(p.page, 3);
}

// b = 30, h = 50, a = a' = 4 cm: R = b h0 = 30 x 46 = 1380 cm2, the limit 690 cm2.
TEST(ASecResInput, TheLongitudinalAreasStayWithinHalfTheWorkingConcrete) {
  ASecResState s = Valid();
  s.Areas = {300, 300, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  FieldProblem p{};
  ASSERT_TRUE(FindASecResAreaProblem(s, &p));
  EXPECT_EQ(p.message, kMsgAreaOverLargest);
  EXPECT_EQ(p.argumentCount, 1);
  EXPECT_DOUBLE_EQ(p.arguments[0].value, 690);
  EXPECT_EQ(p.field, -1);
  s.Areas.areaTop = 290;  // 690 exactly
  EXPECT_FALSE(FindASecResAreaProblem(s, &p));
}

TEST(ASecResInput, EachAreaRuleOfARectangle) {
  const RuleCase cases[] = {
      {"bottom below 0", [](ASecResState& s) { s.Areas.areaBottom = -1; }, 1, kASRGenPage, 5111},
      {"side 2 below 0", [](ASecResState& s) { s.Areas.areaSide2 = -1e-9; }, 1, kASRGenPage, 5114},
      {"no face bars", [](ASecResState& s) { s.Areas.areaBottom = s.Areas.areaTop = 0; },
       kMsgNoFaceBars, kASRGenPage, -1},
      {"stirrups", [](ASecResState& s) { s.Areas.areaTrans1 = 691; }, kMsgAreaOverLargest, kASRGenPage, 5115},
      {"no spacing", [](ASecResState& s) { s.Areas.areaTrans1 = 1; }, 1, kASRGenPage, 5116},
      {"spacing", [](ASecResState& s) { s.Areas.areaTrans1 = 1; s.Areas.spacingTrans1 = 60.01; },
       kMsgSpacingOver60, kASRGenPage, 5116},
  };
  for (const RuleCase& c : cases) {
    ASecResState s = Valid();
    FieldProblem p{};
    ASSERT_FALSE(FindASecResAreaProblem(s, &p)) << c.name;
    c.breakIt(s);
    ASSERT_TRUE(FindASecResAreaProblem(s, &p)) << c.name;
    EXPECT_EQ(p.message, c.message) << c.name;
    EXPECT_EQ(p.page, c.page) << c.name;
    EXPECT_EQ(p.field, c.item) << c.name;
  }
  ASecResState s = Valid();
  s.Areas.areaTrans1 = 1;
  s.Areas.spacingTrans1 = 60;  // exactly 60 passes
  FieldProblem p{};
  EXPECT_FALSE(FindASecResAreaProblem(s, &p));
  s.Areas.areaBottom = 1e-30;  // the least sum the faces may have
  s.Areas.areaTop = 0;
  EXPECT_FALSE(FindASecResAreaProblem(s, &p));
}

// A ring D = 40, d = 0: R = 1256.637 cm2; least 0.6283, largest 628.3 cm2.
TEST(ASecResInput, ARingsBarsLieBetweenItsLeastAndLargestArea) {
  ASecResState s = Valid();
  s.Section = {kSectionRing, 40, 0, 0, 0, 0, 0, 4, 4};
  s.Areas = {0.628, -5, -5, -5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // sides not asked
  FieldProblem p{};
  ASSERT_TRUE(FindASecResAreaProblem(s, &p));
  EXPECT_EQ(p.message, kMsgAreaBelowLeast);
  EXPECT_NEAR(p.arguments[0].value, 0.6283185, 1e-6);
  EXPECT_EQ(p.field, 5111);
  s.Areas.areaBottom = 0.6284;
  EXPECT_FALSE(FindASecResAreaProblem(s, &p));
  s.Areas.areaBottom = 628.4;
  ASSERT_TRUE(FindASecResAreaProblem(s, &p));
  EXPECT_EQ(p.message, kMsgAreaOverLargest);
  EXPECT_NEAR(p.arguments[0].value, 628.3185, 1e-4);
}

TEST(ASecResInput, TheDetailedBarsAreSummedIntoTheRecord) {
  ASecResState s = Valid();
  s.Areas = {};
  s.Bars.dBottom = 20;
  s.Bars.nBottom = 3;
  s.Bars.dAddBottom = 12;
  s.Bars.nAddBottom = 2;
  s.Bars.dTrans1 = 8;
  s.Bars.sTrans1 = 20;
  s.Bars.legsTrans1 = 2;
  FieldProblem p{};
  const int sum = DeriveASecResAreas(&s);
  EXPECT_EQ(sum, kBarSetNoTopBars);
  EXPECT_FALSE(FindASecResDerivedProblem(sum, &p));
  EXPECT_EQ(+s.Bars.useAddBottom, 1);
  EXPECT_EQ(+s.Bars.useAddTop, 0);
  EXPECT_NEAR(+s.Areas.areaBottom, 3 * 3.14159 + 2 * 1.13097, 1e-3);
  EXPECT_NEAR(+s.Areas.areaTrans1, 2 * 0.50265, 1e-4);
  EXPECT_GT(+s.BarDiameter, 12);
  EXPECT_EQ(+s.TieDiameter, 8);

  ASecResState none = Valid();
  none.Areas = {};
  ASSERT_TRUE(FindASecResDerivedProblem(DeriveASecResAreas(&none), &p));
  EXPECT_EQ(p.message, kMsgNoFaceBars);
  EXPECT_EQ(p.page, kASRGenPage);
  EXPECT_EQ(p.field, -1);

  ASecResState many = Valid();
  many.Bars.dBottom = 10;
  many.Bars.nBottom = 40;
  many.Bars.dTop = 10;
  many.Bars.nTop = 40;
  many.Bars.dSide1 = 10;
  many.Bars.nSide1 = 40;  // 120 bars with the sides
  ASSERT_TRUE(FindASecResDerivedProblem(DeriveASecResAreas(&many), &p));
  EXPECT_EQ(p.message, kMsgTooManyBars);
}

}  // namespace

namespace {

// Stirrups of the grids given a diameter and legs: a spacing of 0 would drop them from the
// check without a word, and one below the bar's diameter cannot be built (8 mm bars at
// 1.5 mm, what "0,15" m became when the cell was read in cm). The second direction counts
// only where the page shows it: a spatial section that is no ring.
TEST(ASecResInput, StirrupsWithoutASpacingOrCloserThanTheirDiameterAreRefused) {
  const struct {
    const char* what;
    int planar, type;
    double d1, s1;
    int legs1;
    double d2, s2;
    int legs2;
    int message, direction;
  } cases[] = {
      {"8 mm at 0", 1, kSectionRect, 8, 0, 2, 0, 0, 0, kMsgStirrupsWithoutSpacing1, 1},
      {"8 mm at 1.5 mm", 1, kSectionRect, 8, 0.15, 2, 0, 0, 0, kMsgStirrupsBelowDiameter1, 1},
      {"8 mm at 7.9 mm", 1, kSectionRect, 8, 0.79, 2, 0, 0, 0, kMsgStirrupsBelowDiameter1, 1},
      {"8 mm at 8 mm", 1, kSectionRect, 8, 0.8, 2, 0, 0, 0, 0, 0},
      {"8 mm at 150 mm", 1, kSectionRect, 8, 15, 2, 0, 0, 0, 0, 0},
      {"no legs, no spacing", 1, kSectionRect, 8, 0, 0, 0, 0, 0, 0, 0},
      {"spacing NaN", 1, kSectionRect, 8, kNaN, 2, 0, 0, 0, kMsgStirrupsBelowDiameter1, 1},
      {"along y at 0", 0, kSectionRect, 8, 15, 2, 10, 0, 2, kMsgStirrupsWithoutSpacing2, 2},
      {"along y at 5 mm", 0, kSectionRect, 8, 15, 2, 10, 0.5, 2, kMsgStirrupsBelowDiameter2, 2},
      {"along y, planar", 1, kSectionRect, 8, 15, 2, 10, 0, 2, 0, 0},
      {"along y, ring", 0, kSectionRing, 8, 15, 2, 10, 0, 2, 0, 0},
  };
  for (const auto& c : cases) {
    ASecResState s = Valid();
    s.Planar = c.planar;
    s.Section.type = c.type;
    s.Bars.dTrans1 = c.d1;
    s.Bars.sTrans1 = c.s1;
    s.Bars.legsTrans1 = c.legs1;
    s.Bars.dTrans2 = c.d2;
    s.Bars.sTrans2 = c.s2;
    s.Bars.legsTrans2 = c.legs2;
    FieldProblem p{};
    int direction = 0;
    EXPECT_EQ(FindASecResStirrupProblem(s, &p, &direction), c.message != 0) << c.what;
    if (!c.message) continue;
    EXPECT_EQ(p.message, c.message) << c.what;
    EXPECT_EQ(p.page, kASRGenPage) << c.what;
    EXPECT_EQ(direction, c.direction) << c.what;
  }
}

}  // namespace
