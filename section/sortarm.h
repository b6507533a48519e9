// The bar diameters that the configuration allows for a steel class: section "SORTARM" of
// "PELMO.INI" holds, under the class's name, one '0' or '1' per diameter of
// SortarmDiameters (section/bar_lists.h).
#pragma once

#include "section/bar_lists.h"

// The mask that a missing key stands for: no diameter allowed.
extern const char kNoDiameters[];

// The diameters in mm that "SORTARM" of the file `iniPath` allows for steel class
// `steelClass` in the variant's range (key: the text of message 1100 + the class the
// variant reads it under), in the list's order, into `diameters` (room for
// kSortarmDiameterCount); returns their count.
int ReadAllowedDiameters(BarListVariant variant, int steelClass, const char* iniPath,
                         int* diameters);
