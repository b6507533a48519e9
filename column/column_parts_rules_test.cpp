// The parts page's rules: the symmetric layout of "RectSect", the options kept alike in
// every part and what switching one off clears, what a ring cannot hold, the grid's columns
// by section and plane, the lengths in percent, and the areas of "SqTable" by section type.
#include "column/column_parts_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "column/rect_sect_layout.h"

namespace {

ColumnState Column(int type, int planar) {
  ColumnState s = {};
  s.Planar = planar;
  s.Section.type = type;
  s.Section.b = 40;
  s.Section.h = 60;
  s.Section.a = s.Section.a2 = 4;
  s.PartCount = 2;
  s.Height = 6.0;
  s.PartLengths[0] = 3.0;
  s.PartLengths[1] = 3.0;
  return s;
}

int FaceBars(const BarSet& b) { return b.nBottom + b.nAddBottom; }

TEST(RectSectLayout, NBarsOnEachFaceAndNMinusTwoOnEachSide) {
  struct Case {
    int n, face, side;
  } cases[] = {{2, 2, 0}, {5, 5, 3}, {20, 20, 18}, {1, 2, 0}, {25, 20, 18}};
  for (const Case& c : cases) {
    BarSet b = MakeRectSectLayout(20.0, c.n);
    EXPECT_EQ(FaceBars(b), c.face) << c.n;
    EXPECT_EQ(b.nTop + b.nAddTop, c.face) << c.n;
    EXPECT_EQ(+b.nSide1, c.side) << c.n;
    EXPECT_EQ(+b.nBottom, 2);  // the corner bars are the main groups
    EXPECT_EQ(+b.nTop, 2);
    EXPECT_EQ(+b.dAddTop, 20.0);
    EXPECT_EQ(+b.nSide2, 0);
    EXPECT_EQ(+b.useSide, 1);
    EXPECT_EQ(+b.useAddBottom, 1);
    EXPECT_EQ(+b.useTransverse, 0);
  }
}

TEST(RectSectLayout, KeepsTheStirrupsAndSecondRowsOfThePart) {
  BarSet part = {};
  part.useTransverse = 1;
  part.dTrans1 = 8;
  part.sTrans1 = 20;
  part.legsTrans1 = 4;
  part.useRow2Bottom = 1;
  part.secondRows = 1;
  part.nRow2Bottom = 3;
  part.dRow2Bottom = 16;
  part.nAddSide2 = 7;
  ApplyRectSectLayout(MakeRectSectLayout(25.0, 4), &part);
  EXPECT_EQ(FaceBars(part), 4);
  EXPECT_EQ(+part.nSide1, 2);
  EXPECT_EQ(+part.dBottom, 25.0);
  EXPECT_EQ(+part.nAddSide2, 0);
  EXPECT_EQ(+part.useTransverse, 1);
  EXPECT_EQ(+part.sTrans1, 20.0);
  EXPECT_EQ(+part.legsTrans1, 4);
  EXPECT_EQ(+part.nRow2Bottom, 3);
  EXPECT_EQ(+part.secondRows, 1);

  // Part 1's stirrups survive the layout, so the options read from it keep every part's.
  ColumnState s = Column(0, 1);
  SetColumnPartOption(&s, kPartTransverse, true);
  for (BarSet& bars : s.PartBars) bars.sTrans1 = 15;
  ApplyRectSectLayout(MakeRectSectLayout(20.0, 3), &s.PartBars[0]);
  ClearColumnPartGroups(&s);
  EXPECT_EQ(+s.PartBars[1].sTrans1, 15.0);
}

TEST(ColumnPartOptions, AGroupSwitchedOffIsClearedInEveryPart) {
  ColumnState s = Column(0, 0);
  for (BarSet& b : s.PartBars) {
    b.sTrans1 = 20;
    b.sTrans2 = 30;
    b.legsTrans1 = b.legsTrans2 = 2;
    b.nSide1 = b.nSide2 = b.nAddSide1 = b.nAddSide2 = 2;
    b.nAddBottom = b.nAddTop = 1;
    b.nRow2Bottom = b.nRow2Top = 3;
    b.gapBottom = b.gapTop = 25;
  }
  SetColumnPartOption(&s, kPartTransverse, true);
  SetColumnPartOption(&s, kPartRow2Top, true);
  ClearColumnPartGroups(&s);
  for (int p = 0; p < kColumnMaxParts; ++p) {  // the parts beyond the count too
    const BarSet& b = s.PartBars[p];
    EXPECT_EQ(+b.sTrans1, 20.0) << p;
    EXPECT_EQ(+b.nSide1 + b.nSide2 + b.nAddSide1 + b.nAddSide2, 0) << p;
    EXPECT_EQ(+b.nAddBottom, 0) << p;
    EXPECT_EQ(+b.nRow2Bottom, 0) << p;
    EXPECT_EQ(+b.gapBottom, 0.0) << p;
    EXPECT_EQ(+b.nRow2Top, 3) << p;
    EXPECT_EQ(+b.gapTop, 25.0) << p;
    EXPECT_EQ(+b.secondRows, 1) << p;
    EXPECT_EQ(+b.useRow2Top, 1) << p;
  }
  SetColumnPartOption(&s, kPartTransverse, false);
  ClearColumnPartGroups(&s);
  for (const BarSet& b : s.PartBars) {
    EXPECT_EQ(b.sTrans1 + b.sTrans2, 0.0);
    EXPECT_EQ(b.legsTrans1 + b.legsTrans2, 0);
  }
}

TEST(ColumnPartOptions, ARingHoldsNoTopSideOrSecondDirection) {
  ColumnState s = Column(4, 0);
  for (BarSet& b : s.PartBars) {
    b.useSide = b.useRow2Top = b.useAddBottom = b.useAddTop = 1;
    b.nTop = b.nAddTop = b.nAddBottom = 2;
    b.sTrans2 = 10;
    b.legsTrans2 = 2;
    b.gapTop = 5;
    b.nBottom = 12;
  }
  ClearRingPartGroups(&s);
  for (const BarSet& b : s.PartBars) {
    EXPECT_EQ(b.useSide + b.useRow2Top + b.useAddBottom + b.useAddTop, 0);
    EXPECT_EQ(b.nTop + b.nAddTop + b.nAddBottom + b.legsTrans2, 0);
    EXPECT_EQ(b.sTrans2 + b.gapTop, 0.0);
    EXPECT_EQ(+b.nBottom, 12);
  }
}

// The shown grid columns as a string of 24 marks.
std::string Shown(const ColumnState& s) {
  std::string marks;
  for (int c = 1; c <= kPartGridColumns; ++c) marks += ColumnPartGridColumnShown(s, c) ? 'x' : '.';
  return marks;
}

TEST(ColumnPartGrid, ColumnsBySectionPlaneAndOptions) {
  ColumnState s = Column(0, 1);
  EXPECT_EQ(Shown(s), "xxxx..xx................");
  for (int o = 0; o < kPartOptionCount; ++o)
    SetColumnPartOption(&s, static_cast<ColumnPartOption>(o), true);
  EXPECT_EQ(Shown(s), "xxxxxxxxxxxx..xxxxxxx...");  // a rectangle has one side group
  s.Section.type = 3;
  EXPECT_EQ(Shown(s), "xxxxxxxxxxxxxxxxxxxxx...");
  s.Planar = 0;
  EXPECT_EQ(Shown(s), "xxxxxxxxxxxxxxxxxxxxxxxx");
  EXPECT_EQ(ColumnPartGridHeading(s, 19), 11590);  // the first direction of two
  s.Section.type = 4;
  EXPECT_EQ(Shown(s), "xxxx..........xx..xxx...");
  EXPECT_EQ(ColumnPartGridHeading(s, 19), 11518);
  EXPECT_EQ(ColumnPartGridHeading(s, 23), 11594);
  EXPECT_EQ(ColumnPartGridUnit(23), 11569);
  EXPECT_EQ(ColumnPartGridUnit(2), 11551);
}

// The section picture follows the data: a solid circle is drawn solid, the second row only
// while it is on.
TEST(ColumnPartPicture, FollowsTheSectionAndTheSecondRow) {
  struct Row {
    int type;
    double inner;
    bool secondRow;
    int bitmap;
  };
  for (const Row& row : {Row{kSectionRect, 0, true, 23400}, Row{kSectionI, 0, false, 23403},
                         Row{kSectionRing, 20, false, 23404}, Row{kSectionRing, 0, false, 23405},
                         Row{kSectionRing, 20, true, 23406}, Row{kSectionRing, 0, true, 23407}}) {
    SectionData section = {};
    section.type = row.type;
    section.b = 40;
    section.h = row.inner;
    EXPECT_EQ(ColumnPartsTypePicture(section, row.secondRow), row.bitmap)
        << row.type << " " << row.inner << " " << row.secondRow;
  }
}

TEST(ColumnPartLengths, ShownInPercentOfAHeightThatMayBeZero) {
  ColumnState s = Column(0, 1);
  s.PartLengths[0] = 3.0;
  EXPECT_DOUBLE_EQ(ShownColumnPartLength(s, 0, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(ShownColumnPartLength(s, 0, 0.01), 300.0);  // in cm
  s.LengthsInPercent = 1;
  EXPECT_DOUBLE_EQ(ShownColumnPartLength(s, 0, 1.0), 50.0);
  EXPECT_DOUBLE_EQ(TypedColumnPartLength(s, 25.0, 1.0), 1.5);
  s.Height = 0;
  EXPECT_EQ(ShownColumnPartLength(s, 0, 1.0), 0.0);
  s.Height = -1;
  EXPECT_EQ(ShownColumnPartLength(s, 0, 1.0), 0.0);
  s.LengthsInPercent = 0;
  EXPECT_DOUBLE_EQ(TypedColumnPartLength(s, 250.0, 0.01), 2.5);
}

// A typed part length is taken when the shown number times the range's factor lies within
// the range: 1 cm to 100 m of length, in percent 1 cm up to the whole height (of 3 m here:
// from 0.333 % to 100 %); without a height no percentage is taken.
TEST(ColumnPartLengths, RangeOfATypedLengthInTheUnitOrInPercent) {
  const struct {
    bool percent;
    double height, lengthFactor, typed;
    bool taken;
    double stored;  // m
  } cases[] = {
      {false, 3.0, 1.0, 2.5, true, 2.5},    {false, 3.0, 0.01, 250.0, true, 2.5},  // cm
      {false, 3.0, 0.01, 0.5, false, 0},    {false, 3.0, 1.0, 100.5, false, 0},
      {false, 3.0, 1.0, 0.0, false, 0},     {true, 3.0, 1.0, 50.0, true, 1.5},
      {true, 3.0, 1.0, 100.0, true, 3.0},   {true, 3.0, 1.0, 100.5, false, 0},
      {true, 3.0, 1.0, 0.3, false, 0},      {true, 3.0, 1.0, 0.34, true, 0.0102},
      {true, 0.0, 1.0, 50.0, false, 0},     {true, NAN, 1.0, 50.0, false, 0},
      {true, 200.0, 1.0, 60.0, false, 0},   {true, 200.0, 1.0, 50.0, true, 100.0},
  };
  for (const auto& c : cases) {
    const FieldRange r = ColumnPartLengthRange(c.percent, c.height, c.lengthFactor, "m");
    const double stored = c.typed * r.factor;
    const bool taken = std::isfinite(stored) && stored >= r.low && stored <= r.high;
    EXPECT_EQ(taken, c.taken) << c.percent << " " << c.height << " " << c.typed;
    if (taken) {
      EXPECT_NEAR(stored, c.stored, 1e-12) << c.typed;
    }
    EXPECT_STREQ(r.unit, c.percent ? "%" : "m");
  }
}

TEST(ColumnPartAreas, SqTableBySectionType) {
  ColumnState s = Column(0, 1);
  BarSet& b = s.PartBars[1];
  b.dBottom = 20;
  b.nBottom = 2;
  b.dTop = 16;
  b.nTop = 3;
  b.useSide = 1;
  b.dSide1 = 12;
  b.nSide1 = 1;
  ColumnPartAreas a = SumColumnPartAreas(s, 1);
  const double bar20 = M_PI * 2.0 * 2.0 / 4;  // cm2
  EXPECT_NEAR(a.bottom, 2 * bar20, 1e-9);
  EXPECT_NEAR(a.top, 3 * M_PI * 1.6 * 1.6 / 4, 1e-9);
  // The sums halve a rectangle's side group between its two sides; the table shows the group.
  EXPECT_NEAR(a.side1, M_PI * 1.2 * 1.2 / 4, 1e-9);
  s.Section.type = 3;
  EXPECT_NEAR(SumColumnPartAreas(s, 1).side1, M_PI * 1.2 * 1.2 / 4, 1e-9);
  struct Case {
    int type;
    const char* shown;
  } cases[] = {{0, "xxxx.x"}, {2, "xxxxxx"}, {3, "xxxxxx"}, {4, "xx...x"}};
  for (const Case& c : cases) {
    std::string marks;
    for (int col = 1; col <= 6; ++col) marks += ColumnAreaColumnShown(c.type, col) ? 'x' : '.';
    EXPECT_EQ(marks, c.shown) << c.type;
  }
}

}  // namespace
