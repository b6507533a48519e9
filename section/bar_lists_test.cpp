// The diameters each kind of page offers from a "SORTARM" mask.
#include "section/bar_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BarLists, EveryFlagSetGivesEachVariantItsRange) {
  const char all[] = "11111111111111111111111111";
  int d[kSortarmDiameterCount];
  int n = ListAllowedDiameters(all, kBarListLocal, d);
  EXPECT_EQ(std::vector<int>(d, d + n), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 12, 14}));
  EXPECT_EQ(ListAllowedDiameters(all, kBarListShortCantilever, d), 26);
  n = ListAllowedDiameters(all, kBarListEmbeddedPart, d);
  EXPECT_EQ(std::vector<int>(d, d + n),
            (std::vector<int>{7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 22, 25}));
  EXPECT_EQ(ListAllowedDiameters("00000000000000000000000000", kBarListLocal, d), 0);
  EXPECT_EQ(ListAllowedDiameters("", kBarListShortCantilever, d), 0);
  n = ListAllowedDiameters("000001x1000001", kBarListLocal, d);  // any character but '0'
  EXPECT_EQ(std::vector<int>(d, d + n), (std::vector<int>{8, 9, 10}));
}

TEST(BarLists, ClassesAreReadUnderTheKeysOfTheirVariant) {
  struct Case { BarListVariant variant; int in; int out; } cases[] = {
      {kBarListLocal, 0, 0}, {kBarListLocal, 2, 2}, {kBarListLocal, 3, 6},
      {kBarListLocal, 4, 7}, {kBarListEmbeddedPart, 4, 7}, {kBarListEmbeddedPart, 3, 3},
      {kBarListShortCantilever, 4, 4}};
  for (const Case& c : cases) EXPECT_EQ(MapBarListClass(c.variant, c.in), c.out) << c.in;
}

}  // namespace
