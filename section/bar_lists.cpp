// The bar-diameter lists of "SORTARM" and the range each kind of page offers.
#include "section/bar_lists.h"

#include <cstring>

const int SortarmDiameters[kSortarmDiameterCount] = {3,  4,  5,  6,  7,  8,  9,  10, 12,
                                                     14, 15, 16, 18, 20, 22, 25, 28, 32,
                                                     36, 40, 45, 50, 55, 60, 70, 80};

int MapBarListClass(BarListVariant variant, int steelClass) {
  if (variant == kBarListLocal) {
    if (steelClass == 3) return 6;
    if (steelClass == 4) return 7;
  } else if (variant == kBarListEmbeddedPart) {
    if (steelClass == 4) return 7;
  }
  return steelClass;
}

int ListAllowedDiameters(const char* mask, BarListVariant variant, int* diameters) {
  int lower = 0, upper = 80;
  if (variant == kBarListLocal) {
    upper = 14;
  } else if (variant == kBarListEmbeddedPart) {
    lower = 6;
    upper = 25;
  }
  int count = 0;
  std::size_t length = std::strlen(mask);
  for (int i = 0; i < kSortarmDiameterCount && static_cast<std::size_t>(i) < length; ++i) {
    if (mask[i] == '0') continue;
    int d = SortarmDiameters[i];
    if (d > upper) break;
    if (d <= lower) continue;
    diameters[count++] = d;
  }
  return count;
}
