// The factor bars of the results page: a factor of 0 still shows, one part of 0.5 fills its
// cell with the 1.0 line beyond it, and 0.5 beside 2.0 is a quarter with the line halfway.
#include "frame/factor_bar.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FactorBar, MeasuredAgainstTheLargestFactor) {
  struct Case {
    double value, largest;
    int right, oneX;
    bool failing;
  } cases[] = {
      {0.0, 0.0, 14, 10, false},    // nothing to scale by: 4 pixels, line at the left edge
      {0.0, 2.0, 14, 60, false},    // a factor of 0 beside others: still 4 pixels
      {0.5, 0.5, 110, 210, false},  // alone: the whole cell, the line of 1.0 outside it
      {0.5, 2.0, 35, 60, false},    // a quarter, the line halfway
      {2.0, 2.0, 110, 60, true},    // the largest, red
      {1.0, 1.0, 110, 110, false},  // exactly 1.0 does not fail
  };
  for (const Case& c : cases) {
    FactorBar bar = MeasureFactorBar(10, 110, c.value, c.largest);
    EXPECT_EQ(bar.right, c.right) << c.value << " of " << c.largest;
    EXPECT_EQ(bar.oneX, c.oneX) << c.value << " of " << c.largest;
    EXPECT_EQ(bar.failing, c.failing) << c.value;
  }
}

TEST(FactorBar, FactorsThatAreNoNumbersStayInsideTheDevice) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  FactorBar bar = MeasureFactorBar(0, 100, nan, 1.0);
  EXPECT_EQ(bar.right, 4);
  EXPECT_TRUE(bar.failing);  // no number is no pass
  bar = MeasureFactorBar(0, 100, 1.0, 1e-300);
  EXPECT_LE(bar.oneX, 10000000);
  EXPECT_LE(bar.right, 10000000);
}

}  // namespace
