#include "section/sortarm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "frame/messages.h"
#include "frame/profile.h"
#include "frame/rc_strings.h"
#include "section/material_tables.h"

namespace {

constexpr int kSteelClassCount = 9;  // messages 1100 to 1108

class SortarmTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseRcStringsAsMessages(PELMO_BINARY_DIR); }
  static std::vector<int> Allowed(int steelClass, const std::string& path) {
    int d[kSortarmDiameterCount];
    int n = ReadAllowedDiameters(kBarListShortCantilever, steelClass, path.c_str(), d);
    return std::vector<int>(d, d + n);
  }
  const std::string shipped_ = std::string(PELMO_SOURCE_DIR) + "/data/PELMO.INI";
};

TEST_F(SortarmTest, EveryShippedMaskIs26ZerosAndOnesOfBarsThatHaveAnArea) {
  for (int c = 0; c < kSteelClassCount; ++c) {
    char mask[64];
    ReadProfileText("SORTARM", GetMsg(1100 + c), "", mask, sizeof mask, shipped_.c_str());
    ASSERT_EQ(std::strlen(mask), 26u) << "class " << c << " has no mask of 26 characters";
    EXPECT_EQ(std::strspn(mask, "01"), 26u) << mask;
    std::vector<int> allowed = Allowed(c, shipped_);
    EXPECT_FALSE(allowed.empty()) << "class " << c;
    for (int d : allowed) {
      double area = 0;
      // 7, 9 and 15 mm are in the configuration's list but no standard rolls bars of them:
      // they have no area, so no shipped mask may allow them.
      EXPECT_TRUE(FindBarArea(d, &area)) << "class " << c << ", " << d << " mm";
    }
  }
}

TEST_F(SortarmTest, ShippedClassesOfferTheSizesTheyAreRolledIn) {
  const std::vector<int> a1 = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  const std::vector<int> a4 = {10, 12, 14, 16, 18, 20, 22, 25, 28, 32};
  struct Case { int steelClass; std::vector<int> diameters; } cases[] = {
      {0, a1},
      {1, {10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 55, 60, 70, 80}},
      {2, a1},
      {3, a4},
      {4, a4},
      {5, {10, 12, 14, 16, 18, 20, 22}},
      {6, {3, 4, 5}},  // cold-drawn wire
      {7, a1},
      {8, a1},
  };
  for (const Case& c : cases) EXPECT_EQ(Allowed(c.steelClass, shipped_), c.diameters) << c.steelClass;
}

TEST_F(SortarmTest, MasksOfTheFileAreReadAsTheyStand) {
  std::string path = std::string(PELMO_BINARY_DIR) + "/grid_combo_test.ini";
  std::vector<int> all(SortarmDiameters, SortarmDiameters + kSortarmDiameterCount);
  {
    std::ofstream ini(path, std::ios::binary);
    ini << "[SORTARM]\r\n"
        << GetMsg(1100) << "=10000000000000000000000000\r\n"
        << GetMsg(1101) << "=0001\r\n"                                // short: the rest not allowed
        << GetMsg(1102) << "=111111111111111111111111111111\r\n"      // long: cut at 26
        << GetMsg(1103) << "=\r\n";
  }
  EXPECT_EQ(Allowed(0, path), std::vector<int>{3});
  EXPECT_EQ(Allowed(1, path), std::vector<int>{6});
  EXPECT_EQ(Allowed(2, path), all);
  EXPECT_TRUE(Allowed(3, path).empty());
  EXPECT_TRUE(Allowed(4, path).empty());  // no key: none allowed
  EXPECT_TRUE(Allowed(0, path + ".missing").empty());
}

}  // namespace
