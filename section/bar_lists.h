// The bar-diameter lists of the configuration section "SORTARM": the full assortment and
// the part of it that each kind of page offers.
#pragma once

// The bar-diameter lists of the configuration section "SORTARM".
enum BarListVariant {
  kBarListLocal = 0,          // punching shear, local compression, tear-off: 3 to 14 mm
  kBarListShortCantilever = 1, // 3 to 80 mm
  kBarListEmbeddedPart = 2,   // above 6 and up to 25 mm
};

constexpr int kSortarmDiameterCount = 26;
extern const int SortarmDiameters[kSortarmDiameterCount];

// The steel class whose "SORTARM" key a variant's class is read under.
int MapBarListClass(BarListVariant variant, int steelClass);

// The diameters that a 26-character mask of "SORTARM" allows for a variant, in order, into
// `diameters` (room for 26); returns their count. A character other than '0' allows.
int ListAllowedDiameters(const char* mask, BarListVariant variant, int* diameters);
