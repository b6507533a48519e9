// The geometry of a results page's factor bar.
#include "frame/factor_bar.h"

#include <cmath>

namespace {

// A pixel position within what a device coordinate holds, whatever the factors.
int Pixel(double x) {
  constexpr double kLimit = 1e7;
  if (!(x > -kLimit)) return static_cast<int>(-kLimit);
  if (!(x < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(x);
}

}  // namespace

FactorBar MeasureFactorBar(int left, int right, double value, double largest) {
  const double width = right - left;
  const bool scaled = std::isfinite(largest) && largest > 0;
  double bar = scaled && std::isfinite(value) ? width * value / largest : 0.0;
  if (bar < 1.0) bar = 4.0;
  FactorBar result;
  result.right = Pixel(left + bar);
  result.oneX = scaled ? Pixel(left + width / largest) : left;
  result.failing = !(value <= 1.0);  // a factor that is no number never passes
  return result;
}
