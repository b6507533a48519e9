// "Square" and "MultLine" arithmetic.
#include "resistance/asec_res_bar_rows.h"

#include <algorithm>

namespace {

constexpr double kPi = 3.141592653589793;
// The area of one bar of each diameter, mm2, as the bar tables give it.
const double kSquareAreas[kSquareDiameterCount] = {
    7.1,   12.6,  19.6,   28.3,   50.3,   78.5,   113.1,  153.9,  201.1,  254.5,  314.2, 380.1,
    490.9, 615.8, 804.3, 1017.9, 1256.6, 1590.4, 1963.5, 2376.0, 2827.0, 3848.0, 5027.0};

double GroupArea(int d, int n) { return n > 0 && d > 0 ? n * kPi * d * d / 4 * 0.01 : 0.0; }

}  // namespace

const int kSquareDiameters[kSquareDiameterCount] = {3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 20, 22,
                                                    25, 28, 32, 36, 40, 45, 50, 55, 60, 70, 80};

MultLineRow MultLineRows[2][kMultLineRows];

double GetBarsArea(int diameterIndex, int countIndex) {
  if (diameterIndex < 0 || diameterIndex >= kSquareDiameterCount) return 0;
  if (countIndex < 0 || countIndex >= kSquareCountCount) return 0;
  return (countIndex + 1) * kSquareAreas[diameterIndex] * 0.01;
}

MultLineOutcome ComputeMultLineFace(MultLineRow rows[kMultLineRows], double* area,
                                    double* centroid, int* row) {
  int last = -1;
  double total = 0;
  for (int r = 0; r < kMultLineRows; ++r) {
    MultLineRow& x = rows[r];
    x.area = GroupArea(x.diameter1, x.count1) + GroupArea(x.diameter2, x.count2);
    if (x.area > 0) last = r;
    total += x.area;
  }
  for (int r = 0; r < last; ++r)
    if (!(rows[r].area > 0)) {
      *row = r + 1;
      return kMultLineGapBeforeBars;
    }
  if (!(total > 0)) return kMultLineEmpty;
  if (!(rows[0].distance > 0)) {
    *row = 1;
    return kMultLineNoFirstDistance;
  }
  auto larger = [](const MultLineRow& x) {
    return std::max(x.count1 > 0 ? x.diameter1 : 0, x.count2 > 0 ? x.diameter2 : 0);
  };
  // Row 1: each group's centre at its own radius beyond the distance (cm).
  const MultLineRow& first = rows[0];
  double moment = (0.1 * first.distance + 0.05 * first.diameter1) * GroupArea(first.diameter1, first.count1) +
                  (0.1 * first.distance + 0.05 * first.diameter2) * GroupArea(first.diameter2, first.count2);
  double y = 0.1 * first.distance + 0.05 * larger(first);
  for (int r = 1; r <= last; ++r) {
    y += 0.05 * larger(rows[r - 1]) + 0.05 * larger(rows[r]) + 0.1 * rows[r].distance;
    moment += y * rows[r].area;
  }
  *area = total;
  *centroid = moment / total;
  return kMultLineStored;
}
