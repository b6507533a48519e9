// Positions of placed bars for every section type.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "section/bar_placement.h"

namespace {

BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

SectionData Rect() { return SectionData{kSectionRect, 30, 50, 0, 0, 0, 0, 4, 3}; }
SectionData Ring() { return SectionData{kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3}; }
SectionData TBottom() { return SectionData{kSectionTBottom, 20, 60, 50, 12, 0, 0, 4, 3}; }
SectionData ThickFlangeTBottom() {
  return SectionData{kSectionTBottom, 20, 60, 50, 30, 0, 0, 4, 3};
}
SectionData TTop() { return SectionData{kSectionTTop, 20, 60, 50, 12, 0, 0, 4, 3}; }
SectionData IForm() { return SectionData{kSectionI, 20, 80, 40, 10, 60, 12, 4, 3}; }
// The wider flange at the bottom: the top flange is shifted instead.
SectionData IFormWideBottom() { return SectionData{kSectionI, 20, 80, 60, 10, 40, 12, 4, 3}; }

struct Expected {
  double x, y, d;
  int face, row;
};

struct PlacementCase {
  const char* what;
  SectionData section;
  std::function<void(BarSet&)> fill;
  std::vector<Expected> points;
};

void Bottom(BarSet& b, int n, double d, int nAdd = 0, double dAdd = 0) {
  b.nBottom = n;
  b.dBottom = d;
  b.nAddBottom = nAdd;
  b.dAddBottom = dAdd;
}

void Top(BarSet& b, int n, double d, int nAdd = 0, double dAdd = 0) {
  b.nTop = n;
  b.dTop = d;
  b.nAddTop = nAdd;
  b.dAddTop = dAdd;
}

void CheckPlacement(const PlacementCase& c) {
  SCOPED_TRACE(c.what);
  BarSet bars = NoBars();
  c.fill(bars);
  BarPoint points[kMaxBarPoints];
  std::memset(points, 0, sizeof points);
  const int n = LayoutSectionBars(&c.section, &bars, points);
  ASSERT_EQ(n, static_cast<int>(c.points.size()));
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const Expected& e = c.points[static_cast<size_t>(i)];
    EXPECT_NEAR(points[i].x, e.x, 5e-4);
    EXPECT_NEAR(points[i].y, e.y, 5e-4);
    EXPECT_NEAR(points[i].d, e.d, 1e-9);
    EXPECT_EQ(points[i].face, e.face);
    EXPECT_EQ(points[i].row, e.row);
  }
}

TEST(BarPlacement, RectangleAndRing) {
  const PlacementCase cases[] = {
      {"odd main count, even additional count: ends and middle are main", Rect(),
       [](BarSet& b) { Bottom(b, 3, 20, 2, 12); },
       {{4, 5, 2, 1, 1}, {26, 5, 2, 1, 1}, {15, 5, 2, 1, 1}, {9.5, 4.6, 1.2, 1, 1},
        {20.5, 4.6, 1.2, 1, 1}}},
      {"odd main count, even row: the odd main bar left of the centre", Rect(),
       [](BarSet& b) { Bottom(b, 3, 20, 1, 12); },
       {{4, 5, 2, 1, 1}, {26, 5, 2, 1, 1}, {11.3333, 5, 2, 1, 1}, {18.6667, 4.6, 1.2, 1, 1}}},
      {"additional bars below and above the odd main bar", Rect(),
       [](BarSet& b) { Bottom(b, 5, 20, 2, 12); },
       {{4, 5, 2, 1, 1}, {7.6667, 5, 2, 1, 1}, {22.3333, 5, 2, 1, 1}, {26, 5, 2, 1, 1},
        {15, 5, 2, 1, 1}, {11.3333, 4.6, 1.2, 1, 1}, {18.6667, 4.6, 1.2, 1, 1}}},
      {"second row with the default gap", Rect(),
       [](BarSet& b) {
         Bottom(b, 4, 20);
         b.secondRows = 1;
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
       },
       {{4, 5, 2, 1, 1}, {11.3333, 5, 2, 1, 1}, {18.6667, 5, 2, 1, 1}, {26, 5, 2, 1, 1},
        {3.8, 8.8, 1.6, 1, 2}, {26.2, 8.8, 1.6, 1, 2}}},
      {"second row with a given gap smaller than the bars", Rect(),
       [](BarSet& b) {
         Bottom(b, 4, 20);
         b.secondRows = 1;
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
         b.gapBottom = 10;
       },
       {{4, 5, 2, 1, 1}, {11.3333, 5, 2, 1, 1}, {18.6667, 5, 2, 1, 1}, {26, 5, 2, 1, 1},
        {3.8, 7.8, 1.6, 1, 2}, {26.2, 7.8, 1.6, 1, 2}}},
      {"second row with no first row stands the default gap clear of the cover", Rect(),
       [](BarSet& b) {
         b.secondRows = 1;
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
       },
       {{3.8, 6.8, 1.6, 1, 2}, {26.2, 6.8, 1.6, 1, 2}}},
      {"top second row without top bars takes the bottom face's default gap", Rect(),
       [](BarSet& b) {
         Bottom(b, 2, 25);
         b.secondRows = 1;
         b.nRow2Top = 2;
         b.dRow2Top = 16;
       },
       {{4.25, 5.25, 2.5, 1, 1}, {25.75, 5.25, 2.5, 1, 1}, {3.8, 43.7, 1.6, 2, 2},
        {26.2, 43.7, 1.6, 2, 2}}},
      {"top row", Rect(), [](BarSet& b) { Top(b, 2, 16); },
       {{3.8, 46.2, 1.6, 2, 1}, {26.2, 46.2, 1.6, 2, 1}}},
      {"one side bar: a pair at mid-height", Rect(),
       [](BarSet& b) {
         b.nSide1 = 1;
         b.dSide1 = 12;
       },
       {{3.6, 25, 1.2, 3, 1}, {26.4, 25, 1.2, 3, 1}}},
      {"side pairs of two kinds never share a height", Rect(),
       [](BarSet& b) {
         b.nSide1 = 1;
         b.dSide1 = 12;
         b.nAddSide1 = 1;
         b.dAddSide1 = 10;
       },
       {{3.6, 17.8333, 1.2, 3, 1}, {26.4, 17.8333, 1.2, 3, 1}, {3.5, 32.1667, 1.0, 3, 1},
        {26.5, 32.1667, 1.0, 3, 1}}},
      {"a second row that is switched off is not placed nor narrows the sides", Rect(),
       [](BarSet& b) {
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
         b.nSide1 = 2;
         b.dSide1 = 12;
         b.useSide = 0;
       },
       {{3.6, 17.8333, 1.2, 3, 1}, {26.4, 17.8333, 1.2, 3, 1}, {3.6, 32.1667, 1.2, 3, 1},
        {26.4, 32.1667, 1.2, 3, 1}}},
      {"a second row narrows the side bars' height", Rect(),
       [](BarSet& b) {
         Bottom(b, 2, 20);
         b.secondRows = 1;
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
         b.nSide1 = 2;
         b.dSide1 = 12;
       },
       {{4, 5, 2, 1, 1}, {26, 5, 2, 1, 1}, {3.8, 8.8, 1.6, 1, 2}, {26.2, 8.8, 1.6, 1, 2},
        {3.6, 19.1, 1.2, 3, 1}, {26.4, 19.1, 1.2, 3, 1}, {3.6, 30.9, 1.2, 3, 1},
        {26.4, 30.9, 1.2, 3, 1}}},
      {"a negative count places nothing", Rect(), [](BarSet& b) { Bottom(b, -3, 20, 2, 12); },
       {{3.6, 4.6, 1.2, 1, 1}, {26.4, 4.6, 1.2, 1, 1}}},
      {"ring, the first bar at the top", Ring(), [](BarSet& b) { Bottom(b, 6, 16); },
       {{20, 36.2, 1.6, 1, 1}, {5.9704, 28.1, 1.6, 1, 1}, {5.9704, 11.9, 1.6, 1, 1},
        {20, 3.8, 1.6, 1, 1}, {34.0296, 11.9, 1.6, 1, 1}, {34.0296, 28.1, 1.6, 1, 1}}},
      {"ring with two kinds and a second row", Ring(),
       [](BarSet& b) {
         Bottom(b, 4, 20, 2, 12);
         Top(b, 3, 16);
         b.nSide1 = 2;
         b.dSide1 = 12;
         b.secondRows = 1;
         b.nRow2Bottom = 4;
         b.dRow2Bottom = 16;
       },
       {{20, 36, 2, 1, 1}, {6.1436, 28, 2, 1, 1}, {6.1436, 12, 2, 1, 1}, {20, 4, 2, 1, 1},
        {33.8564, 12, 2, 1, 1}, {33.8564, 28, 2, 1, 1}, {20, 32.2, 1.6, 1, 2},
        {7.8, 20, 1.6, 1, 2}, {20, 7.8, 1.6, 1, 2}, {32.2, 20, 1.6, 1, 2}}},
  };
  for (const PlacementCase& c : cases) CheckPlacement(c);
}

TEST(BarPlacement, FlangedSections) {
  const PlacementCase cases[] = {
      {"flange, one kind: edges of flange and web, then an overhang pair", TBottom(),
       [](BarSet& b) { Bottom(b, 6, 16); },
       {{3.8, 4.8, 1.6, 1, 1}, {46.2, 4.8, 1.6, 1, 1}, {18.8, 4.8, 1.6, 1, 1},
        {31.2, 4.8, 1.6, 1, 1}, {11.3, 4.8, 1.6, 1, 1}, {38.7, 4.8, 1.6, 1, 1}}},
      {"flange, three bars of one kind spread over the flange", TBottom(),
       [](BarSet& b) { Bottom(b, 3, 16); },
       {{3.8, 4.8, 1.6, 1, 1}, {25, 4.8, 1.6, 1, 1}, {46.2, 4.8, 1.6, 1, 1}}},
      {"flange, one bar at the centre", TBottom(), [](BarSet& b) { Bottom(b, 1, 16); },
       {{25, 4.8, 1.6, 1, 1}}},
      {"flange, even additional count, one main bar", TBottom(),
       [](BarSet& b) { Bottom(b, 1, 20, 4, 12); },
       {{3.6, 4.6, 1.2, 1, 1}, {46.4, 4.6, 1.2, 1, 1}, {25, 5, 2, 1, 1},
        {11.5, 4.6, 1.2, 1, 1}, {38.5, 4.6, 1.2, 1, 1}}},
      {"flange, even additional count, odd main count", TBottom(),
       [](BarSet& b) { Bottom(b, 3, 20, 2, 12); },
       {{18.6, 4.6, 1.2, 1, 1}, {31.4, 4.6, 1.2, 1, 1}, {4, 5, 2, 1, 1}, {46, 5, 2, 1, 1},
        {25, 5, 2, 1, 1}}},
      {"flange, odd additional count, even main count", TBottom(),
       [](BarSet& b) { Bottom(b, 4, 20, 3, 12); },
       {{4, 5, 2, 1, 1}, {46, 5, 2, 1, 1}, {25, 4.6, 1.2, 1, 1}, {18.6, 4.6, 1.2, 1, 1},
        {31.4, 4.6, 1.2, 1, 1}, {11.5, 5, 2, 1, 1}, {38.5, 5, 2, 1, 1}}},
      {"flange, one additional bar at the centre between two main", TBottom(),
       [](BarSet& b) { Bottom(b, 2, 20, 1, 12); },
       {{4, 5, 2, 1, 1}, {46, 5, 2, 1, 1}, {25, 4.6, 1.2, 1, 1}}},
      {"flange, one main and one additional bar at the flange edges", TBottom(),
       [](BarSet& b) { Bottom(b, 1, 20, 1, 12); },
       {{4, 5, 2, 1, 1}, {46.4, 4.6, 1.2, 1, 1}}},
      {"flange, one main and three additional bars", TBottom(),
       [](BarSet& b) { Bottom(b, 1, 20, 3, 12); },
       {{4, 5, 2, 1, 1}, {46.4, 4.6, 1.2, 1, 1}, {18.6, 4.6, 1.2, 1, 1},
        {31.4, 4.6, 1.2, 1, 1}}},
      {"flange, both counts odd: the left web edge takes a main bar", TBottom(),
       [](BarSet& b) { Bottom(b, 3, 20, 3, 12); },
       {{31.4, 4.6, 1.2, 1, 1}, {4, 5, 2, 1, 1}, {46, 5, 2, 1, 1}, {19, 5, 2, 1, 1},
        {11.5, 4.6, 1.2, 1, 1}, {38.5, 4.6, 1.2, 1, 1}}},
      {"web face row", TBottom(), [](BarSet& b) { Top(b, 2, 16); },
       {{18.8, 56.2, 1.6, 2, 1}, {31.2, 56.2, 1.6, 2, 1}}},
      {"one flange side bar below the junction", TBottom(),
       [](BarSet& b) {
         b.nSide1 = 1;
         b.dSide1 = 10;
       },
       {{3.5, 7.5, 1, 3, 1}, {46.5, 7.5, 1, 3, 1}}},
      {"one web side bar above the junction", TBottom(),
       [](BarSet& b) {
         b.nSide2 = 1;
         b.dSide2 = 10;
       },
       {{18.5, 15.5, 1, 4, 1}, {31.5, 15.5, 1, 4, 1}}},
      {"web side bars spaced toward the top bars", TBottom(),
       [](BarSet& b) {
         Top(b, 2, 16);
         b.nSide2 = 2;
         b.dSide2 = 10;
       },
       {{18.8, 56.2, 1.6, 2, 1}, {31.2, 56.2, 1.6, 2, 1}, {18.5, 15.5, 1, 4, 1},
        {31.5, 15.5, 1, 4, 1}, {18.5, 35.7, 1, 4, 1}, {31.5, 35.7, 1, 4, 1}}},
      {"a second row shortens the flange sides' spacing", ThickFlangeTBottom(),
       [](BarSet& b) {
         Bottom(b, 2, 16);
         b.secondRows = 1;
         b.nRow2Bottom = 2;
         b.dRow2Bottom = 16;
         b.nSide1 = 2;
         b.dSide1 = 10;
       },
       {{3.8, 4.8, 1.6, 1, 1}, {46.2, 4.8, 1.6, 1, 1}, {3.8, 8.4, 1.6, 1, 2},
        {46.2, 8.4, 1.6, 1, 2}, {3.5, 25.5, 1, 3, 1}, {46.5, 25.5, 1, 3, 1},
        {3.5, 17.1, 1, 3, 1}, {46.5, 17.1, 1, 3, 1}}},
      {"flange second row without a first row", TBottom(),
       [](BarSet& b) {
         b.secondRows = 1;
         b.nRow2Bottom = 5;
         b.dRow2Bottom = 16;
       },
       {{3.8, 6.8, 1.6, 1, 2}, {46.2, 6.8, 1.6, 1, 2}, {18.8, 6.8, 1.6, 1, 2},
        {31.2, 6.8, 1.6, 1, 2}, {25, 6.8, 1.6, 1, 2}}},
      {"flange at the top", TTop(), [](BarSet& b) { Top(b, 6, 16); },
       {{3.8, 56.2, 1.6, 2, 1}, {46.2, 56.2, 1.6, 2, 1}, {18.8, 56.2, 1.6, 2, 1},
        {31.2, 56.2, 1.6, 2, 1}, {11.3, 56.2, 1.6, 2, 1}, {38.7, 56.2, 1.6, 2, 1}}},
      {"web sides below a top flange, spaced from the junction down", TTop(),
       [](BarSet& b) {
         Bottom(b, 2, 20);
         b.nSide1 = 2;
         b.dSide1 = 10;
       },
       {{19, 5, 2, 1, 1}, {31, 5, 2, 1, 1}, {18.5, 43.5, 1, 3, 1}, {31.5, 43.5, 1, 3, 1},
        {18.5, 24.5, 1, 3, 1}, {31.5, 24.5, 1, 3, 1}}},
      {"I-form: the narrower bottom flange is shifted", IForm(),
       [](BarSet& b) {
         Bottom(b, 4, 20);
         Top(b, 4, 16);
       },
       {{14, 5, 2, 1, 1}, {46, 5, 2, 1, 1}, {24, 5, 2, 1, 1}, {36, 5, 2, 1, 1},
        {3.8, 76.2, 1.6, 2, 1}, {56.2, 76.2, 1.6, 2, 1}, {23.8, 76.2, 1.6, 2, 1},
        {36.2, 76.2, 1.6, 2, 1}}},
      {"I-form: the narrower top flange is shifted", IFormWideBottom(),
       [](BarSet& b) {
         Bottom(b, 4, 20);
         Top(b, 4, 16);
       },
       {{4, 5, 2, 1, 1}, {56, 5, 2, 1, 1}, {24, 5, 2, 1, 1}, {36, 5, 2, 1, 1},
        {13.8, 76.2, 1.6, 2, 1}, {46.2, 76.2, 1.6, 2, 1}, {23.8, 76.2, 1.6, 2, 1},
        {36.2, 76.2, 1.6, 2, 1}}},
      {"I-form: side bars only along the flanges", IForm(),
       [](BarSet& b) {
         b.nSide1 = 1;
         b.dSide1 = 10;
         b.nSide2 = 1;
         b.dSide2 = 10;
       },
       {{13.5, 5.5, 1, 3, 1}, {46.5, 5.5, 1, 3, 1}, {3.5, 71.5, 1, 4, 1},
        {56.5, 71.5, 1, 4, 1}}},
  };
  for (const PlacementCase& c : cases) CheckPlacement(c);
}

const SectionData kEverySection[] = {Rect(), TBottom(), TTop(), IForm(), Ring()};

TEST(BarPlacement, NoBarSetLeavesTheArrayAlone) {
  for (const SectionData& s : kEverySection) {
    SCOPED_TRACE(s.type);
    BarPoint points[kMaxBarPoints];
    std::memset(points, 0x5a, sizeof points);
    BarPoint before[kMaxBarPoints];
    std::memcpy(before, points, sizeof points);
    EXPECT_EQ(LayoutSectionBars(&s, nullptr, points), 0);
    EXPECT_EQ(std::memcmp(points, before, sizeof points), 0);
  }
}

// Counts far beyond the arrays, as a damaged record may hold, fill the array and stop.
TEST(BarPlacement, NeverWritesPastTheArray) {
  const std::function<void(BarSet&)> fills[] = {
      [](BarSet& b) { Bottom(b, INT32_MAX, 20, INT32_MAX, 12); },
      [](BarSet& b) {
        b.secondRows = 1;
        b.nRow2Bottom = INT32_MAX;
        b.dRow2Bottom = 16;
      },
      [](BarSet& b) {
        Bottom(b, 2, 20);
        Top(b, 40, 16);
        b.nSide1 = INT32_MAX;
        b.dSide1 = 10;
        b.nAddSide1 = 3;
        b.dAddSide1 = 8;
        b.nSide2 = INT32_MAX;
        b.dSide2 = 10;
      },
      // Within the bar count of the summary, but side pairs double the points.
      [](BarSet& b) {
        Bottom(b, 30, 20);
        Top(b, 30, 16);
        b.nSide1 = 20;
        b.dSide1 = 10;
        b.nSide2 = 20;
        b.dSide2 = 10;
      },
  };
  for (const SectionData& s : kEverySection) {
    for (const auto& fill : fills) {
      SCOPED_TRACE(s.type);
      BarSet bars = NoBars();
      fill(bars);
      BarPoint points[kMaxBarPoints + 8];
      std::memset(points, 0x5a, sizeof points);
      BarPoint guard[8];
      std::memcpy(guard, points + kMaxBarPoints, sizeof guard);
      const int n = LayoutSectionBars(&s, &bars, points);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, kMaxBarPoints);
      EXPECT_EQ(std::memcmp(points + kMaxBarPoints, guard, sizeof guard), 0);
    }
  }
}

TEST(BarPlacement, TypeChoosesTheOperation) {
  BarSet bars = NoBars();
  Bottom(bars, 6, 16);
  bars.nSide1 = 1;
  bars.dSide1 = 10;
  BarPoint points[kMaxBarPoints];
  // The ring places only its bottom bars; the others add the side pair.
  const SectionData ring = Ring();
  EXPECT_EQ(LayoutSectionBars(&ring, &bars, points), 6);
  const SectionData rect = Rect();
  EXPECT_EQ(LayoutSectionBars(&rect, &bars, points), 8);
  SectionData unknown = Rect();
  unknown.type = 7;
  EXPECT_EQ(LayoutSectionBars(&unknown, &bars, points), 0);
}

}  // namespace
