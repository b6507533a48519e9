// The detailing rules: the check before the sheet opens, the rules' tables and closed forms,
// and whole columns. No published worked example of these detailing rules was found; the
// expected numbers are worked by hand from the rules (ties at 15 d / 20 d spacing limits,
// tie diameter at least a quarter of the bar, laps by SNiP 2.03.01-84 with Rb and Rs in
// kgf/cm2), and the unit masses are those of the GOST 5781 assortment table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "detailing/column_detailing.h"
#include "detailing/detailing_fixtures.h"
#include "frame/rc_strings.h"

namespace {

class DetailingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseRcStringsAsMessages(PELMO_BINARY_DIR); }
};

TEST_F(DetailingTest, RoundToStepGoesDownNearestOrUp) {
  struct Case {
    float value;
    int mode;
    float step, expected;
  } cases[] = {
      {12.5f, 1, 5, 10},  {12.51f, 1, 5, 15}, {12.5f, 2, 5, 15},  {15.0003f, 2, 5, 15},
      {14.9f, 0, 5, 10},  {489.39f, 2, 50, 500}, {150.0f, 1, 5, 150}, {12.5f, 1, 1, 12},
  };
  for (const Case& c : cases) {
    float v = c.value;
    RoundToStep(&v, c.mode, c.step);
    EXPECT_FLOAT_EQ(v, c.expected) << c.value << " mode " << c.mode;
  }
}

TEST_F(DetailingTest, HookTieDiameterAndSpacingTables) {
  struct Hook {
    float d, t, expected;
  } hooks[] = {{25, 8, 75}, {25, 12, 90}, {28, 12, 105}, {32, 8, 90}, {40, 8, 105}, {40, 12, 120}};
  for (const Hook& h : hooks) {
    float a = 0;
    GetHookAllowance(h.d, h.t, &a);
    EXPECT_FLOAT_EQ(a, h.expected) << h.d << " " << h.t;
  }
  struct Tie {
    float d, expected;
  } ties[] = {{14, -1}, {16, 5}, {20, 5}, {22, 6}, {25, 8}, {32, 8}, {36, 10}};
  for (const Tie& t : ties) {
    float dia = -1;
    GetTieDiameter(t.d, &dia);
    EXPECT_FLOAT_EQ(dia, t.expected) << t.d;
  }
  struct Spacing {
    float d, Rs;
    int tied;
    float expected;
  } spacings[] = {
      {20, 3750, 0, 400}, {20, 3750, 1, 300}, {12, 3750, 0, 250}, {40, 3750, 1, 500},
      {16, 5200, 0, 250}, {32, 5200, 1, 400},
      // A500 (4080 kgf/cm2) lies between the table's rows: the stricter row is taken.
      {20, 4080, 0, 300}, {20, 4080, 1, 250}, {25, 4500, 1, 300},
  };
  for (const Spacing& s : spacings) {
    float spacing = 0;
    GetTieSpacing(s.d, s.Rs, s.tied, &spacing);
    EXPECT_FLOAT_EQ(spacing, s.expected) << s.d << " " << s.Rs << " " << s.tied;
  }
}

TEST_F(DetailingTest, UnitMassesAreThoseOfTheAssortmentTable) {
  struct Row {
    float d, kgPerMetre;
  } rows[] = {{6, 0.222f},  {8, 0.395f},  {10, 0.617f}, {12, 0.888f}, {14, 1.208f},
              {16, 1.578f}, {18, 1.998f}, {20, 2.466f}, {22, 2.984f}, {25, 3.853f},
              {28, 4.834f}, {32, 6.313f}, {36, 7.990f}, {40, 9.865f}};
  for (const Row& r : rows) EXPECT_NEAR(BarMass(r.d, 1000), r.kgPerMetre, 0.0006) << r.d;
  short diameters[] = {16, 20, 20};
  float masses[3] = {};
  AddBarMass(3, diameters, masses, 20.7f, 2000);  // the first entry of the truncated diameter
  AddBarMass(3, diameters, masses, 12, 1000);     // not in the list: nothing
  EXPECT_FLOAT_EQ(masses[0], 0);
  EXPECT_NEAR(masses[1], BarMass(20.7f, 2000), 1e-6);
  EXPECT_FLOAT_EQ(masses[2], 0);
}

TEST_F(DetailingTest, TieShapesWorkedByHand) {
  float half = 0, slope = 0;
  // sqrt(300^2 + 400^2) = 500; (500 + 75) x 2 = 1150.
  EXPECT_FLOAT_EQ(GetDiamondTieLength(300, 400, 75, 0, &half, 1), 1150);
  EXPECT_FLOAT_EQ(half, 250);
  // sqrt(300^2 + 300^2) = 424.26 -> 426; (2 x 426 + 100 + 75) x 2 = 2054 -> 2055.
  EXPECT_FLOAT_EQ(GetDiamondTieLength(300, 400, 75, 100, &half, 2), 2055);
  EXPECT_FLOAT_EQ(half, 213);
  // sqrt(150^2 + 400^2 / 4) = 250; (250 + 75) x 2 = 650.
  EXPECT_FLOAT_EQ(GetInnerTieLength(150, 400, 75, 0, &slope, 1), 650);
  EXPECT_FLOAT_EQ(slope, 250);
  // sqrt(150^2 + 300^2 / 4) = 212.13 -> 214; 428 + 100 + 150 = 678 -> 680.
  EXPECT_FLOAT_EQ(GetInnerTieLength(150, 400, 75, 100, &slope, 2), 680);
  EXPECT_FLOAT_EQ(slope, 214);
}

TEST_F(DetailingTest, CheckRefusesWhatTheSheetCannotDraw) {
  struct Case {
    const char* what;
    void (*change)(ColumnState*);
    int message, part;
  } cases[] = {
      {"accepted", [](ColumnState*) {}, 0, 0},
      {"top diameter", [](ColumnState* c) { c->PartBars[0].dTop = 22; }, 11120, 0},
      {"top count", [](ColumnState* c) { c->PartBars[0].nTop = 2; }, 11120, 0},
      {"second side", [](ColumnState* c) {
         SetSideBars(c, 2, 16);
         c->PartBars[0].nSide2 = 1;
         c->PartBars[0].dSide2 = 16;
       }, 11120, 0},
      {"second side switched off", [](ColumnState* c) {
         c->PartBars[0].nSide2 = 1;
         c->PartBars[0].dSide2 = 16;
       }, 0, 0},
      {"additional count", [](ColumnState* c) {
         SetAddBars(c, 2, 16);
         c->PartBars[0].nAddTop = 1;
       }, 11121, 0},
      {"additional top only", [](ColumnState* c) {
         SetAddBars(c, 2, 16);
         c->PartBars[0].useAddBottom = 0;
       }, 11121, 0},
      {"one bar", [](ColumnState* c) {
         c->PartBars[0].nBottom = c->PartBars[0].nTop = 1;
       }, 11122, 0},
      {"no room across", [](ColumnState* c) { c->Section.b = 8.5; }, 11135, 0},
      {"no room along", [](ColumnState* c) { c->Section.h = 9; }, 11135, 0},
      {"spacing part 2", [](ColumnState* c) {
         const double l[] = {1.5, 1.5};
         SetParts(c, 2, l);
         SetTies(c, 1, 8, 61);
       }, 11123, 2},
      {"spacing switched off", [](ColumnState* c) {
         SetTies(c, 0, 8, 61);
         c->PartBars[0].useTransverse = 0;
       }, 0, 0},
      {"spacing too small", [](ColumnState* c) { SetTies(c, 0, 8, 0.5); }, 11123, 1},
      {"concrete without Rb", [](ColumnState* c) { c->Concrete.concreteClass = -3; }, 11194, 0},
      {"T-section", [](ColumnState* c) { c->Section.type = 1; }, 11195, 0},
      {"bars without a diameter", [](ColumnState* c) {
         c->PartBars[0].dBottom = c->PartBars[0].dTop = 0;
       }, 11204, 1},
      {"bars of 70 mm", [](ColumnState* c) {
         c->PartBars[0].dBottom = c->PartBars[0].dTop = 70;
       }, 11204, 1},
      {"ties of 1e300 mm", [](ColumnState* c) { SetTies(c, 0, 1e300, 20); }, 11204, 1},
      {"a count beyond any section", [](ColumnState* c) {
         c->PartBars[0].nBottom = c->PartBars[0].nTop = 2147483647;
       }, 11205, 1},
      {"a negative side count", [](ColumnState* c) {
         SetSideBars(c, -5, 16);
       }, 11205, 1},
      {"circle of 7", [](ColumnState* c) {
         c->Section.type = 4;
         c->PartBars[0].nBottom = 7;
       }, 11122, 0},
      {"circle with additional bars", [](ColumnState* c) {
         c->Section.type = 4;
         c->PartBars[0].nBottom = 8;
         SetAddBars(c, 2, 16);
       }, 11193, 0},
  };
  for (const Case& c : cases) {
    ColumnState column = DetailingColumn(40, 40, 3, 20);
    c.change(&column);
    const FieldProblem problem = FindConstrInputProblem(column);
    EXPECT_EQ(problem.message, c.message) << c.what;
    EXPECT_EQ(ConstrProblemPart(problem), c.part) << c.what;
    EXPECT_EQ(ComputeDetailing(column, kDetailTiedBars).detail.valid, c.message == 0 ? 1 : 0)
        << c.what;
  }
}

TEST_F(DetailingTest, WeldedSquareColumnWorkedByHand) {
  ColumnState column = DetailingColumn(40, 40, 3, 20);
  ColumnDetailing r = ComputeDetailing(column, kDetailWeldedCages);
  const ColumnDetail& c = r.detail;
  ASSERT_EQ(c.valid, 1);
  EXPECT_EQ(c.orientation, 0);
  EXPECT_FLOAT_EQ(c.barSpacing1, 150);  // (400 - 80 - 20) / 2
  EXPECT_FLOAT_EQ(c.barSpacing2, 300);  // (400 - 80 - 20) / (0 + 1)
  EXPECT_FLOAT_EQ(c.lapLength, 500);    // (0.65 x 3750 / 148 + 8) x 20 = 489.4 -> 500
  EXPECT_FLOAT_EQ(c.endDistance, 20);
  EXPECT_FLOAT_EQ(c.tieSpacing[0], 400);
  EXPECT_EQ(c.tieCount[0], 8);          // trunc(2980 / 400) + 1
  EXPECT_FLOAT_EQ(c.tieDiameter, 5);
  EXPECT_FLOAT_EQ(c.barLength, 3500);
  EXPECT_FLOAT_EQ(c.clearFaceWidth, 300);
  EXPECT_FLOAT_EQ(c.transverseLength, 340);
  EXPECT_FLOAT_EQ(c.crossTieLength, 320);  // h - 2a, t < 10
  EXPECT_NEAR(c.concreteVolume, 0.48, 1e-6);
  EXPECT_EQ(c.position[kPosCage], 1);
  EXPECT_EQ(c.position[kPosSide], 0);
  EXPECT_EQ(c.position[kPosCrossTie], 2);
  EXPECT_EQ(c.faceBarsTotal, 3);
  // Main bars: 2 x 3 bars of 20 mm, 3.5 m: 6 x 3.5 x 2.466 kg.
  ASSERT_EQ(r.materials.mainDiameterCount, 1);
  EXPECT_NEAR(c.mainMasses[0], 6 * 3.5 * 2.4662, 0.01);
  // Ties: N (ns + 2) transverse bars of 340 and N (n + na) cross ties of 320 + 2 x 75.
  EXPECT_NEAR(c.tieMasses[0], BarMass(5, 8 * 2 * 340) + BarMass(5, 8 * 3 * 470), 1e-4);
  EXPECT_NEAR(c.cageMass, 3 * BarMass(20, 3500) + 8 * BarMass(5, 340), 1e-4);
  // One shape: the cross tie with hooks, N x (n + na) pieces.
  ASSERT_EQ(r.shapeCount, 1);
  EXPECT_EQ(r.shapes[0].kind, 1);
  EXPECT_EQ(r.shapes[0].pieces, 24);
  EXPECT_EQ(r.shapes[0].hooks, 1);
  EXPECT_FLOAT_EQ(r.shapes[0].hookAllowance, 75);
  // The cage block: the only part keeps (count - 1) spacings.
  ASSERT_TRUE(r.cageValid);
  EXPECT_EQ(r.cage.tieCount[0], 8);
  EXPECT_FLOAT_EQ(r.cage.spacedLength[0], 2800);
  EXPECT_FLOAT_EQ(r.cage.transverseLength, 340);
  EXPECT_STREQ(r.materials.mainStandard, "\xC3\xCE\xD1\xD2 5781-82*");
}

TEST_F(DetailingTest, TieCountsOverParts) {
  ColumnState column = DetailingColumn(40, 40, 3, 20);
  const double lengths[] = {1.0, 1.5, 0.5};
  SetParts(&column, 3, lengths);
  SetTies(&column, 0, 8, 20);
  SetTies(&column, 1, 8, 30);
  SetTies(&column, 2, 8, 10);
  ColumnDetailing r = ComputeDetailing(column, kDetailTiedBars);
  // Part 1: trunc(980 / 200) + 1 = 5; part 2: trunc(1500 / 300) = 5;
  // part 3: trunc((3000 - 20 - 1000 - 1500) / 100) + 1 = 5.
  EXPECT_EQ(r.detail.tieCount[0], 5);
  EXPECT_EQ(r.detail.tieCount[1], 5);
  EXPECT_EQ(r.detail.tieCount[2], 5);
  EXPECT_EQ(r.detail.tieCount[3], 0);

  // Wide spacings below a short last part would count backwards: no ties there.
  ColumnState shortTop = DetailingColumn(40, 40, 3, 20);
  const double two[] = {2.99, 0.01};
  SetParts(&shortTop, 2, two);
  SetTies(&shortTop, 0, 8, 60);
  SetTies(&shortTop, 1, 8, 1);
  ColumnDetailing s = ComputeDetailing(shortTop, kDetailWeldedCages);
  EXPECT_EQ(s.detail.tieCount[0], 5);  // 5 x 600 = 3000 > 2980
  EXPECT_EQ(s.detail.tieCount[1], 0);
  EXPECT_FLOAT_EQ(s.cage.spacedLength[0], 2400);  // the part above has no ties
  EXPECT_FLOAT_EQ(s.cage.spacedLength[1], 0);
}

TEST_F(DetailingTest, MaterialsWithoutTableGapsOrZeroTies) {
  // A500 bars without given ties: spacing from the stricter row, finite counts and masses.
  ColumnState a500 = DetailingColumn(40, 40, 3, 20);
  a500.Steel.longClass = 8;
  ColumnDetailing r = ComputeDetailing(a500, kDetailTiedBars);
  ASSERT_EQ(r.detail.valid, 1);
  EXPECT_FLOAT_EQ(r.detail.tieSpacing[0], 250);
  EXPECT_EQ(r.detail.tieCount[0], 12);  // trunc(2980 / 250) + 1
  EXPECT_STREQ(r.materials.mainStandard, "\xD1\xD2\xCE \xC0\xD1\xD7\xCC 7-93");
  // Bars of 12 mm without a tie diameter: ties of 5 mm, which have mass.
  ColumnState small = DetailingColumn(40, 40, 3, 12);
  ColumnDetailing s = ComputeDetailing(small, kDetailTiedBars);
  EXPECT_FLOAT_EQ(s.detail.tieDiameter, 5);
  EXPECT_GT(s.detail.tieMasses[0], 0);
  // Lap of 12 mm bars: B25 gives (0.65 x 3750 / 148 + 8) x 12 = 293.6 -> 300; B60 gives
  // 183, below 20 d = 240, rounded up to 250.
  EXPECT_FLOAT_EQ(s.detail.lapLength, 300);
  small.Concrete.concreteClass = 15;
  EXPECT_FLOAT_EQ(ComputeDetailing(small, kDetailTiedBars).detail.lapLength, 250);
  // Lightweight concrete B2.5 (list index 0) is the table's B2.5 (15.3 kgf/cm2), as in
  // every other mode: (0.65 x 3750 / 15.3 + 8) x 20 = 3346 -> 3350.
  ColumnState light = DetailingColumn(40, 40, 3, 20);
  light.Concrete.concreteKind = 4;
  light.Concrete.concreteClass = 0;
  EXPECT_FLOAT_EQ(ComputeDetailing(light, kDetailTiedBars).detail.lapLength, 3350);
}

TEST_F(DetailingTest, TiedColumnsPositionsAndShapes) {
  // 3 x 25 + 2 x 20 per face, one side bar of 16: a closed tie and a diamond tie per level.
  DetailingFixture five = TiedFiveFaceFixture();
  ColumnDetailing r = ComputeDetailing(five.column, five.option);
  const ColumnDetail& c = r.detail;
  ASSERT_EQ(c.valid, 1);
  EXPECT_EQ(c.position[kPosFace], 1);
  EXPECT_EQ(c.position[kPosAdd], 2);
  EXPECT_EQ(c.position[kPosSide], 3);
  EXPECT_EQ(c.position[kPosClosedTie], 4);
  EXPECT_EQ(c.position[kPosDiamondTie], 5);
  EXPECT_EQ(c.closedTiesPerLevel, 1);
  EXPECT_EQ(c.diamondTiesPerLevel, 1);
  // L = 600 - 80 = 520, S = 400 - 80 = 320, hook 75: legs 595, 320, 520, length 1830.
  EXPECT_FLOAT_EQ(c.closedTieLegs[0], 595);
  EXPECT_FLOAT_EQ(c.closedTieLength, 1830);
  // Diamond: sqrt(520^2 + 320^2) = 610.57 -> 612, (612 + 75) x 2 = 1374 -> 1375.
  EXPECT_FLOAT_EQ(c.diamondTieLength, 1375);
  EXPECT_FLOAT_EQ(c.diamondTieDims[2], 306);
  ASSERT_EQ(r.shapeCount, 2);
  EXPECT_EQ(r.shapes[0].kind, 4);
  EXPECT_EQ(r.shapes[1].kind, 5);
  EXPECT_FLOAT_EQ(r.shapes[0].dims[0], 320);  // short leg first
  EXPECT_FLOAT_EQ(r.shapes[1].dims[1], 306 + 75);
  EXPECT_FALSE(r.cageValid);
  // Three diameters in the main list: side, additional, face.
  ASSERT_EQ(r.materials.mainDiameterCount, 3);
  EXPECT_EQ(r.materials.mainDiameters[0], 16);
  EXPECT_EQ(r.materials.mainDiameters[2], 25);

  // 4 x 20 per face and 3 side bars of 20: one position for all bars, two closed ties and
  // one link per level.
  DetailingFixture four = TiedFourThreeFixture();
  ColumnDetailing q = ComputeDetailing(four.column, four.option);
  EXPECT_EQ(q.detail.position[kPosSide], 1);
  EXPECT_EQ(q.detail.closedTiesPerLevel, 2);
  EXPECT_EQ(q.detail.linksPerLevel, 1);
  EXPECT_EQ(q.detail.position[kPosClosedTie], 2);
  EXPECT_EQ(q.detail.position[kPosLink], 3);
  // All main steel in the first of the two entries of 20 mm.
  EXPECT_GT(q.detail.mainMasses[0], 0);
  EXPECT_FLOAT_EQ(q.detail.mainMasses[1], 0);
  ASSERT_EQ(q.shapeCount, 2);
  EXPECT_EQ(q.shapes[0].kind, 7);
  EXPECT_EQ(q.shapes[1].kind, 4);
}

TEST_F(DetailingTest, RoundColumn) {
  DetailingFixture circle = TiedCircleFixture();
  ColumnDetailing r = ComputeDetailing(circle.column, circle.option);
  const ColumnDetail& c = r.detail;
  ASSERT_EQ(c.valid, 1);
  EXPECT_FLOAT_EQ(c.width, 500);
  EXPECT_FLOAT_EQ(c.depth, 500);
  EXPECT_NEAR(c.barSpacing1, 2 * 3.14159265 / 10, 1e-6);
  EXPECT_FLOAT_EQ(c.barSpacing2, 36);
  // The tie of 5 mm runs outside the bars of 20, whose faces lie at the cover of 40: its
  // own circle is 500 - 80 + 5 = 425 across. C = 425 pi = 1335.2 -> 1340; hook 75:
  // 1340 + 268 + 150 = 1758 -> 1760.
  EXPECT_FLOAT_EQ(c.closedTieLegs[0], 1340);
  EXPECT_FLOAT_EQ(c.closedTieLength, 1760);
  EXPECT_NEAR(c.concreteVolume, 3.14159265 / 4 * 0.25 * 3, 1e-5);
  // No mirroring: n bars.
  EXPECT_NEAR(c.mainMasses[0], 10 * BarMass(20, 3500), 1e-3);
  ASSERT_EQ(r.shapeCount, 1);
  EXPECT_EQ(r.shapes[0].kind, 6);
  EXPECT_EQ(r.shapes[0].circleBars, 10);
  EXPECT_FLOAT_EQ(r.shapes[0].radius, 212.5f);

  // A circle of 400 mm holds 0.1257 m3 per metre of height.
  ColumnState d400 = circle.column;
  d400.Section.b = 40;
  d400.Height = d400.PartLengths[0] = 1.0;
  EXPECT_NEAR(ComputeDetailing(d400, kDetailTiedBars).detail.concreteVolume, 0.1257, 5e-5);

  // Welded circle with ties of 10 mm: the ring, no shape items, the cage's radius.
  ColumnState welded = circle.column;
  SetTies(&welded, 0, 10, 30);
  ColumnDetailing w = ComputeDetailing(welded, kDetailWeldedCages);
  // The ring of 10 mm on its circle of 500 - 80 + 10 = 430: 1350.9 -> 1355, radius 215.
  EXPECT_FLOAT_EQ(w.detail.crossTieLength, 1355);
  EXPECT_EQ(w.detail.faceBarsTotal, 1);
  EXPECT_EQ(w.shapeCount, 0);
  EXPECT_FLOAT_EQ(w.cage.addDiameterOrRadius, 215);
}

// The round tie bent on its own circle (outside the bars: D - 2a + t across, a the clear
// cover to the bar's face) keeps, after its two hooks, a lap of at least two bar spacings
// measured on that circle, and no more than the rounding of 5 mm adds. Worked by hand.
TEST_F(DetailingTest, RoundTieLapIsTwoSpacingsOnItsOwnCircle) {
  struct Case {
    double D, a;  // cm
    int n;
    double d, t;  // mm
  } cases[] = {
      {40, 4, 8, 20, 8},   // ring 328 mm: 1030.4 -> 1035, lap 2 x 1035 / 8 = 258.75
      {50, 4, 10, 20, 5},  // ring 425 mm
      {60, 3, 12, 25, 8},  // ring 548 mm
  };
  for (const Case& k : cases) {
    DetailingFixture f = TiedCircleFixture();
    f.column.Section.b = k.D;
    f.column.Section.a = f.column.Section.a2 = k.a;
    for (BarSet& bars : f.column.PartBars) bars.nBottom = k.n, bars.dBottom = k.d;
    SetTies(&f.column, 0, k.t, 20);
    ColumnDetailing r = ComputeDetailing(f.column, kDetailTiedBars);
    ASSERT_EQ(r.detail.valid, 1) << k.D;
    const double ring = k.D * 10 - 2 * k.a * 10 + k.t;
    const double own = 3.14159265358979 * ring;
    const double lap = r.detail.closedTieLength - 2 * r.detail.closedTieLegs[1] - own;
    EXPECT_GE(lap, 2 * own / k.n - 1e-3) << k.D;
    EXPECT_LE(lap, 2 * own / k.n + 5 + 2 * 5.0 / k.n + 5) << k.D;
    EXPECT_NEAR(r.shapes[0].radius, ring / 2, 1e-3) << k.D;
  }
}

}  // namespace

namespace {

// Whatever a damaged state file holds (after the record check, as every restore runs it),
// the check and the detailing return; what they accept has finite results.
TEST_F(DetailingTest, ArbitraryRecordsAreRefusedOrDetailedFinitely) {
  unsigned seed = 12345;
  auto next = [&]() { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 2000; ++round) {
    ColumnState column = DetailingColumn(40, 40, 3, 20);
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&column);
    // Scatter bytes over the fields the detailing reads (the head and the bar sets).
    for (int k = 0; k < 24; ++k) {
      size_t at = next() % (offsetof(ColumnState, Concrete) + sizeof(ConcreteAndCracks));
      bytes[at] = static_cast<unsigned char>(next() >> 16);
    }
    CheckColumnStateRecord(&column);
    for (int option : {kDetailWeldedCages, kDetailTiedBars}) {
      ColumnDetailing r = ComputeDetailing(column, option);
      if (!r.detail.valid) continue;
      EXPECT_TRUE(std::isfinite(r.detail.barLength) && std::isfinite(r.detail.cageMass));
      EXPECT_LE(r.shapeCount, kMaxShapeItems);
    }
  }
}

}  // namespace
