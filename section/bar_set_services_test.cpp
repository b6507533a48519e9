// Areas, centroids, equivalent diameters, row gaps and the summary of bar arrangements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "section/bar_set_services.h"
#include "section/section_data.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The factor 400 is 4 from the circle's area times 100 mm2 per cm2, so a 20 mm bar gives about
// 3.142 cm2.
double A(double d) { return kPi * d * d / 400.0; }

// Clears every field, so a case sets only the groups it is about; counts, diameters, gaps and
// switches it does not name stay 0.
BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

// Bottom 4 x 20 mm with a second row of 2 x 16 mm: the centroid example.
BarSet BottomWithSecondRow() {
  // The gap field stays 0 here, so the default row gap applies: 20 mm, the larger of the 20 mm
  // bars and the 20 mm minimum.
  BarSet b = NoBars();
  // Second rows count for the flag value 1 alone; the cases below set it to 0 and to 2 and expect
  // the first row's 10 mm either way.
  b.secondRows = 1;
  b.dBottom = 20;
  b.nBottom = 4;
  b.dRow2Bottom = 16;
  b.nRow2Bottom = 2;
  return b;
}

// One arrangement and the number a service must return for it. `fill` receives a cleared BarSet
// and may replace it entirely, and `what` names the case in a failure message.
struct ValueCase {
  const char* what;
  std::function<void(BarSet&)> fill;
  std::function<double(const BarSet*)> service;
  double expected;
};

// Runs each case on its own cleared arrangement, so no case depends on the one before it. The
// tolerance is absolute, which makes float results need an expected value rounded to float as
// well.
void ExpectValues(const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    BarSet b = NoBars();
    c.fill(b);
    // Copied after `fill` and compared byte for byte after the call, so a service that wrote into
    // its input would fail here.
    BarSet before = b;
    EXPECT_NEAR(c.service(&b), c.expected, 1e-9) << c.what;
    EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0) << c.what;
  }
}

// Weights are n d^2, since the common factor of the areas cancels. The sums hold twice each
// distance, hence the 0.5 in front. Example: 4 x 20 mm weighs 1600 at 10 mm, and 2 x 16 mm weighs
// 512 at 20 + 8 = 28 mm, so the centroid is 30336 / 2112, about 14.36 mm. The second row's near
// edge lies one gap from the cover line: a gap of 30 puts its axis at 38 mm, while a gap of 10 is
// raised to the default 20.
TEST(BarSetCentroids, WeighBarsByAreaFromTheCoverLine) {
  ExpectValues({
      {"second row 16 mm behind 20 mm bars, no gap", [](BarSet& b) { b = BottomWithSecondRow(); },
       GetBottomBarsCentroid, 0.5 * 60672.0 / 2112.0},
      {"second rows switched off", [](BarSet& b) { b = BottomWithSecondRow(); b.secondRows = 0; },
       GetBottomBarsCentroid, 10.0},
      {"second-row flag other than 1 ignores the rows",
       [](BarSet& b) { b = BottomWithSecondRow(); b.secondRows = 2; }, GetBottomBarsCentroid,
       10.0},
      {"a gap larger than the bars", [](BarSet& b) { b = BottomWithSecondRow(); b.gapBottom = 30; },
       GetBottomBarsCentroid, 0.5 * (32000.0 + 512.0 * 76.0) / 2112.0},
      {"a gap smaller than 20 mm is raised",
       [](BarSet& b) { b = BottomWithSecondRow(); b.gapBottom = 10; }, GetBottomBarsCentroid,
       0.5 * 60672.0 / 2112.0},
      {"larger additional bars set the gap",
       [](BarSet& b) { b = BottomWithSecondRow(); b.dAddBottom = 25; b.nAddBottom = 2; },
       GetBottomBarsCentroid,
       0.5 * (32000.0 + 2 * 15625.0 + 512.0 * 66.0) / (1600.0 + 1250.0 + 512.0)},
      {"additional bars without count do not set the gap",
       [](BarSet& b) { b = BottomWithSecondRow(); b.dAddBottom = 25; }, GetBottomBarsCentroid,
       0.5 * 60672.0 / 2112.0},
      {"second row alone sits 20 mm off the line",
       [](BarSet& b) { b.secondRows = 1; b.dRow2Bottom = 16; b.nRow2Bottom = 2; },
       GetBottomBarsCentroid, 28.0},
      {"no bottom bars", [](BarSet&) {}, GetBottomBarsCentroid, 0.0},
      {"top twin", [](BarSet& b) {
         // Same numbers as the bottom example, so the result must be the same. The next case fills
         // only the bottom fields and expects 0, which shows that the two faces do not read each
         // other's fields.
         b.secondRows = 1; b.dTop = 20; b.nTop = 4; b.dRow2Top = 16; b.nRow2Top = 2; },
       GetTopBarsCentroid, 0.5 * 60672.0 / 2112.0},
      {"top ignores the bottom fields", [](BarSet& b) { b = BottomWithSecondRow(); },
       GetTopBarsCentroid, 0.0},
      {"side group of 3 x 12", [](BarSet& b) { b.dSide1 = 12; b.nSide1 = 3; },
       GetSide1BarsCentroid, 6.0},
      {"side group with additional bars",
       [](BarSet& b) { b.dSide2 = 12; b.nSide2 = 2; b.dAddSide2 = 16; b.nAddSide2 = 2; },
       GetSide2BarsCentroid, 0.5 * (2 * 1728.0 + 2 * 4096.0) / (2 * 144.0 + 2 * 256.0)},
      {"empty side group", [](BarSet& b) { b.dSide1 = 12; }, GetSide1BarsCentroid, 0.0},
  });
}

TEST(BarSetEquivalents, AverageDiametersOverTheFaceGroups) {
  // `useAddBottom` stays 0, yet the additional bars are expected in the result: these services go
  // by the count and do not look at that switch.
  auto mixed = [](BarSet& b) {
    b = BottomWithSecondRow();
    b.dAddBottom = 16;
    b.nAddBottom = 2;
  };
  // The bar area services return float, so their expected values are rounded to float first;
  // unrounded doubles would differ by more than the 1e-9 tolerance.
  ExpectValues({
      {"bottom with additional and second row", mixed, GetBottomEquivDiameter,
       (1600.0 + 512.0 + 512.0) / (80.0 + 32.0 + 32.0)},
      {"bottom without second rows",
       [&](BarSet& b) { mixed(b); b.secondRows = 0; }, GetBottomEquivDiameter,
       (1600.0 + 512.0) / (80.0 + 32.0)},
      {"bottom bar area leaves the second row out", mixed,
       [](const BarSet* b) { return static_cast<double>(GetBottomEquivBarArea(b)); },
       static_cast<double>(static_cast<float>(A(2112.0 / 112.0)))},
      {"empty bottom bar area", [](BarSet&) {},
       [](const BarSet* b) { return static_cast<double>(GetBottomEquivBarArea(b)); }, 0.0},
      {"top", [](BarSet& b) { b.dTop = 12; b.nTop = 3; b.dAddTop = 10; b.nAddTop = 1; },
       GetTopEquivDiameter, (432.0 + 100.0) / 46.0},
      {"top bar area", [](BarSet& b) { b.dTop = 12; b.nTop = 3; },
       [](const BarSet* b) { return static_cast<double>(GetTopEquivBarArea(b)); },
       static_cast<double>(static_cast<float>(A(12.0)))},
      {"empty top", [](BarSet&) {}, GetTopEquivDiameter, 0.0},
      {"side 1", [](BarSet& b) { b.dSide1 = 12; b.nSide1 = 2; b.dAddSide1 = 16; b.nAddSide1 = 1; },
       GetSide1EquivDiameter, (288.0 + 256.0) / 40.0},
      {"side 2 empty", [](BarSet& b) { b.dSide2 = 12; }, GetSide2EquivDiameter, 0.0},
  });
}

// A group takes part only when it has bars, so diameters of 32 and 36 mm with zero counts still
// give the 20 mm minimum. Main and additional bars are compared in both orders, 28 against 25 and
// 22 against 32, so that neither kind is simply preferred.
TEST(BarSetRowGap, IsTheLargerFirstRowDiameterButAtLeast20) {
  ExpectValues({
      {"only additional bars", [](BarSet& b) { b.dAddBottom = 25; b.nAddBottom = 2; },
       GetBottomRowGap, 25.0},
      {"main bars of 16 mm", [](BarSet& b) { b.dBottom = 16; b.nBottom = 4; }, GetBottomRowGap,
       20.0},
      {"both kinds, main larger",
       [](BarSet& b) { b.dBottom = 28; b.nBottom = 2; b.dAddBottom = 25; b.nAddBottom = 2; },
       GetBottomRowGap, 28.0},
      {"both kinds, additional larger",
       [](BarSet& b) { b.dBottom = 22; b.nBottom = 2; b.dAddBottom = 32; b.nAddBottom = 2; },
       GetBottomRowGap, 32.0},
      {"diameters without counts", [](BarSet& b) { b.dBottom = 32; b.dAddBottom = 36; },
       GetBottomRowGap, 20.0},
      {"the gap field does not change the default", [](BarSet& b) {
         // The service returns the default alone, 25 mm here in spite of a gap field of 40.
         // Choosing between the field and the default is left to the caller.
         b.dBottom = 25; b.nBottom = 2; b.gapBottom = 40; }, GetBottomRowGap, 25.0},
      {"top", [](BarSet& b) { b.dTop = 22; b.nTop = 2; }, GetTopRowGap, 22.0},
  });
}

// One arrangement with the expected return value and a check of the outputs. `expect` also
// receives the two diameters, which start at -5 so that an output left unwritten can be told from
// one set to 0.
struct SumCase {
  const char* what;
  int sectionType;
  std::function<void(BarSet&)> fill;
  int result;
  std::function<void(const BarSetAreas&, double eqDiameter, double transDiameter)> expect;
};

// A rectangle's ordinary arrangement: 4 x 20 bottom, 2 x 12 top, 2 x 10 on each side,
// stirrups of 8 mm with 2 legs at 15.
void Ordinary(BarSet& b) {
  b.dBottom = 20;
  b.nBottom = 4;
  b.dTop = 12;
  b.nTop = 2;
  b.dSide1 = 10;
  b.nSide1 = 2;
  // This switch governs the side counts, as the cases that turn it off show; what it does to the
  // area of one side bar depends on the section type.
  b.useSide = 1;
  b.dTrans1 = 8;
  b.sTrans1 = 15;
  b.legsTrans1 = 2;
  b.useTransverse = 1;
}

// Covers the summary by section type, the switches and the bar limit. The return value adds the
// bits for empty faces, 1 + 2 = 3 with no bars at all, but too many bars gives 100 whatever else
// is missing.
TEST(SumBarSetAreas, SumsFacesSidesAndTransverseBarsByType) {
  // The limit cases sit on both sides of 100: 50 + 50 passes and 60 + 50 fails. A rectangle's 11
  // side bars count for both sides, 50 + 30 + 22 = 102, while a T-form's groups count once, 50 +
  // 30 + 11 + 9 = 100. A ring's first top row is left out of the count, but its second rows are
  // included: 60 + 41 = 101.
  const std::vector<SumCase> cases = {
      {"rectangle", kSectionRect, Ordinary, 0,
       [](const BarSetAreas& s, double eq, double dt) {
         EXPECT_NEAR(s.areaBottom, 4 * A(20), 1e-12);
         EXPECT_NEAR(s.areaTop, 2 * A(12), 1e-12);
         EXPECT_NEAR(s.areaSide1, A(10), 1e-12);  // half of the four side bars
         EXPECT_NEAR(s.areaSide2, A(10), 1e-12);
         EXPECT_NEAR(s.areaTrans1, 2 * A(8), 1e-12);
         EXPECT_EQ(s.spacingTrans1, 15.0);
         EXPECT_EQ(s.countBottom, 4);
         EXPECT_EQ(s.countTop, 2);
         // A rectangle describes both sides by group 1, so the count appears there alone, while
         // the area is given for side 1 and side 2.
         EXPECT_EQ(s.countSide1, 2);
         EXPECT_EQ(s.countSide2, 0);
         EXPECT_FLOAT_EQ(s.eqAreaBottom, static_cast<float>(A(20)));
         EXPECT_FLOAT_EQ(s.eqAreaTop, static_cast<float>(A(12)));
         EXPECT_FLOAT_EQ(s.barAreaSide1, static_cast<float>(A(10)));
         EXPECT_EQ(eq, 20.0);
         EXPECT_EQ(dt, 8.0);
       }},
      {"rectangle, side bars switched off still have areas", kSectionRect,
       [](BarSet& b) { Ordinary(b); b.useSide = 0; }, 0,
       [](const BarSetAreas& s, double, double) {
         // For a rectangle, switching the side bars off clears the count only; the side area and
         // the area of one bar stay filled.
         EXPECT_NEAR(s.areaSide1, A(10), 1e-12);
         EXPECT_EQ(s.countSide1, 0);
         EXPECT_FLOAT_EQ(s.barAreaSide1, static_cast<float>(A(10)));
       }},
      {"rectangle without side diameter ignores side counts", kSectionRect,
       [](BarSet& b) { Ordinary(b); b.dSide1 = 0; b.nSide1 = 50; b.nAddSide1 = 50; }, 0,
       [](const BarSetAreas& s, double, double) {
         // Without a diameter, the 50 + 50 side bars must drop out of the limit as well as out of
         // the areas. Had they been counted, the result would be 100 and not 0.
         EXPECT_EQ(s.areaSide1, 0.0);
         EXPECT_EQ(s.areaSide2, 0.0);
         EXPECT_EQ(s.countSide1, 0);
         EXPECT_EQ(s.barAreaSide1, 0.0f);
       }},
      {"T-form sides, switched off", kSectionTBottom,
       [](BarSet& b) {
         Ordinary(b);
         b.useSide = 0;
         b.dSide1 = 12; b.nSide1 = 2;
         b.dSide2 = 10; b.nSide2 = 3;
       },
       0,
       [](const BarSetAreas& s, double, double) {
         // Each side of a T-form has its own group, taken with its full count and without regard
         // to the switch.
         EXPECT_NEAR(s.areaSide1, 2 * A(12), 1e-12);
         EXPECT_NEAR(s.areaSide2, 3 * A(10), 1e-12);
         EXPECT_EQ(s.countSide1, 0);
         EXPECT_EQ(s.countSide2, 0);
         // Unlike for the rectangle, the area of one bar becomes 0 here together with the counts
         // when side bars are switched off.
         EXPECT_EQ(s.barAreaSide1, 0.0f);
         EXPECT_EQ(s.barAreaSide2, 0.0f);
       }},
      {"I-form sides, switched on", kSectionI,
       [](BarSet& b) {
         Ordinary(b);
         b.dSide1 = 12; b.nSide1 = 2; b.dAddSide1 = 16; b.nAddSide1 = 1;
         b.dSide2 = 10; b.nSide2 = 3;
       },
       0,
       [](const BarSetAreas& s, double, double) {
         double e1 = (288.0 + 256.0) / 40.0;  // equivalent diameter of group 1
         // The side area is the count times the area at the equivalent diameter, not the sum of
         // the bars' own areas. With 544 / 40 = 13.6 mm, three bars give about 4.36 cm2, against
         // about 4.27 cm2 for 2 x 12 and 1 x 16 added up.
         EXPECT_NEAR(s.areaSide1, 3 * A(e1), 1e-12);
         EXPECT_EQ(s.countSide1, 3);
         EXPECT_EQ(s.countSide2, 3);
         // The area of one side bar is taken from the main diameter, 12 mm, and not from the
         // equivalent 13.6 mm used for the group's total.
         EXPECT_FLOAT_EQ(s.barAreaSide1, static_cast<float>(A(12)));
         EXPECT_FLOAT_EQ(s.barAreaSide2, static_cast<float>(A(10)));
       }},
      {"ring has no top bars", kSectionRing, [](BarSet& b) { b.dBottom = 20; b.nBottom = 8; },
       kBarSetNoTopBars,
       [](const BarSetAreas& s, double eq, double) {
         EXPECT_NEAR(s.areaBottom, 8 * A(20), 1e-12);
         EXPECT_EQ(s.countBottom, 8);
         EXPECT_FLOAT_EQ(s.eqAreaBottom, static_cast<float>(A(20)));
         EXPECT_EQ(s.eqAreaTop, 0.0f);
         EXPECT_EQ(eq, 20.0);
       }},
      {"ring with top fields set", kSectionRing,
       [](BarSet& b) { b.dBottom = 20; b.nBottom = 8; b.dTop = 12; b.nTop = 2; }, 0,
       [](const BarSetAreas& s, double, double) {
         // Top fields of a ring still add to the top area and keep the bit for missing top bars
         // from being set, but the count and the equivalent bar area stay 0.
         EXPECT_NEAR(s.areaTop, 2 * A(12), 1e-12);
         EXPECT_EQ(s.countTop, 0);
         EXPECT_EQ(s.eqAreaTop, 0.0f);
       }},
      {"second rows ignored unless the flag is 1", kSectionRect,
       [](BarSet& b) {
         Ordinary(b);
         // The 60 + 60 second-row bars would pass the limit of 100 by themselves, so the result 0
         // shows that the limit also skips them while the flag is 0.
         b.dRow2Bottom = 16; b.nRow2Bottom = 60;
         b.dRow2Top = 16; b.nRow2Top = 60;
       },
       0,
       [](const BarSetAreas& s, double eq, double) {
         EXPECT_NEAR(s.areaBottom, 4 * A(20), 1e-12);
         EXPECT_EQ(eq, 20.0);
       }},
      {"second rows counted with the flag", kSectionRect,
       [](BarSet& b) {
         Ordinary(b);
         b.secondRows = 1;
         b.dRow2Bottom = 16; b.nRow2Bottom = 2;
         b.dRow2Top = 10; b.nRow2Top = 2;
       },
       0,
       [](const BarSetAreas& s, double eq, double) {
         EXPECT_NEAR(s.areaBottom, 4 * A(20) + 2 * A(16), 1e-12);
         EXPECT_NEAR(s.areaTop, 2 * A(12) + 2 * A(10), 1e-12);
         EXPECT_EQ(s.countBottom, 4);  // the counts are the first rows'
         // The second row enters the equivalent diameter: (4 x 400 + 2 x 256) / (4 x 20 + 2 x 16)
         // = 2112 / 112, about 18.86 mm.
         EXPECT_NEAR(eq, (1600.0 + 512.0) / 112.0, 1e-12);
       }},
      {"additional bars count only when switched on", kSectionRect,
       [](BarSet& b) {
         Ordinary(b);
         b.dAddBottom = 16; b.nAddBottom = 2; b.useAddBottom = 1;
         // The switch for additional bars decides the count but not the area: with it off the top
         // count stays 2, while the area still includes the three 16 mm bars.
         b.dAddTop = 16; b.nAddTop = 3; b.useAddTop = 0;
       },
       0,
       [](const BarSetAreas& s, double, double) {
         EXPECT_EQ(s.countBottom, 6);
         EXPECT_EQ(s.countTop, 2);
         EXPECT_NEAR(s.areaTop, 2 * A(12) + 3 * A(16), 1e-12);
       }},
      {"transverse bars without spacing have no area", kSectionRect,
       [](BarSet& b) { Ordinary(b); b.sTrans1 = 0; b.dTrans2 = 6; b.legsTrans2 = 4; b.sTrans2 = 20; },
       0,
       [](const BarSetAreas& s, double, double dt) {
         // A zero spacing removes the area of its own direction only. Direction 2 keeps its four
         // legs, and the first transverse diameter is still reported as 8.
         EXPECT_EQ(s.areaTrans1, 0.0);
         EXPECT_EQ(s.spacingTrans1, 0.0);
         EXPECT_NEAR(s.areaTrans2, 4 * A(6), 1e-12);
         EXPECT_EQ(s.spacingTrans2, 20.0);
         EXPECT_EQ(dt, 8.0);
       }},
      {"no bottom bars leaves the equivalent diameter", kSectionRect,
       [](BarSet& b) { b.dTop = 12; b.nTop = 2; }, kBarSetNoBottomBars,
       [](const BarSetAreas&, double eq, double) { EXPECT_EQ(eq, -5.0); }},
      {"no bars at all", kSectionTTop, [](BarSet&) {}, kBarSetNoBottomBars + kBarSetNoTopBars,
       [](const BarSetAreas& s, double, double) { EXPECT_EQ(s.areaBottom, 0.0); }},
      {"60 bottom and 50 top bars", kSectionRect,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 60; b.dTop = 12; b.nTop = 50; },
       kBarSetTooManyBars, [](const BarSetAreas&, double, double) {}},
      {"too many bars whatever else is missing", kSectionRect,
       [](BarSet& b) { b.dAddBottom = 12; b.nAddBottom = 101; }, kBarSetTooManyBars,
       [](const BarSetAreas&, double, double) {}},
      {"exactly 100 bars", kSectionRect,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 50; b.dTop = 12; b.nTop = 50; }, 0,
       [](const BarSetAreas&, double, double) {}},
      {"rectangle side bars count twice", kSectionRect,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 50; b.dTop = 12; b.nTop = 30; b.dSide1 = 10; b.nSide1 = 11; },
       kBarSetTooManyBars, [](const BarSetAreas&, double, double) {}},
      {"T-form side bars count once", kSectionTBottom,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 50; b.dTop = 12; b.nTop = 30; b.nSide1 = 11; b.nSide2 = 9; },
       0, [](const BarSetAreas&, double, double) {}},
      {"ring top bars do not count", kSectionRing,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 60; b.dTop = 12; b.nTop = 50; }, 0,
       [](const BarSetAreas&, double, double) {}},
      {"ring second rows count", kSectionRing,
       [](BarSet& b) { b.secondRows = 1; b.dBottom = 12; b.nBottom = 60; b.nRow2Top = 41; }, 100,
       [](const BarSetAreas&, double, double) {}},
      // A damaged record: a negative count must not make room for another group's bars.
      {"negative count does not offset", kSectionRect,
       [](BarSet& b) { b.dBottom = 12; b.nBottom = 1050; b.dAddBottom = 12; b.nAddBottom = -1000; },
       kBarSetTooManyBars, [](const BarSetAreas&, double, double) {}},
      {"largest counts", kSectionI,
       [](BarSet& b) {
         // Main and additional counts are both at the int32 maximum, so a plain 32-bit sum would
         // overflow. The expected counts are held at INT32_MAX, and they must be written even
         // though the result is the one for too many bars.
         b.dBottom = 12; b.nBottom = INT32_MAX; b.nAddBottom = INT32_MAX; b.useAddBottom = 1;
         b.nSide1 = INT32_MAX; b.nAddSide1 = INT32_MAX; b.useSide = 1;
       },
       kBarSetTooManyBars,
       [](const BarSetAreas& s, double, double) {
         EXPECT_EQ(s.countBottom, INT32_MAX);
         EXPECT_EQ(s.countSide1, INT32_MAX);
       }},
  };
  for (const SumCase& c : cases) {
    // Names the case in failures raised inside `expect`, which does not know which case it belongs
    // to.
    SCOPED_TRACE(c.what);
    BarSet b = NoBars();
    c.fill(b);
    BarSet before = b;
    BarSetAreas areas;
    std::memset(&areas, 0x5A, sizeof areas);  // nothing stale may survive
    // A diameter of -5 cannot come from these arrangements. The case without bottom bars relies on
    // it to prove that the equivalent diameter was left alone.
    double eq = -5.0, dt = -5.0;
    EXPECT_EQ(SumBarSetAreas(c.sectionType, &b, &areas, &eq, &dt), c.result);
    c.expect(areas, eq, dt);
    EXPECT_EQ(std::memcmp(&before, &b, sizeof b), 0);
  }
}

}  // namespace
