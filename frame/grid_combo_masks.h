// The bar diameters that the configuration allows for a steel class: section "SORTARM" of
// "PELMO.INI" holds, under the class's name, one '0' or '1' per diameter of
// SortarmDiameters (section/bar_lists.h).
#pragma once

// The mask that a missing key stands for: no diameter allowed.
extern const char kNoDiameters[];

// The diameters in mm that "SORTARM" of the file `iniPath` allows for steel class
// `steelClass` (key: the text of message 1100 + class), in the list's order, into
// `diameters` (room for kSortarmDiameterCount); returns their count.
int ReadAllowedDiameters(int steelClass, const char* iniPath, int* diameters);
