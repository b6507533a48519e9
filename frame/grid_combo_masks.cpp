#include "frame/grid_combo_masks.h"

#include <cstdio>

#include "frame/messages.h"
#include "frame/profile.h"
#include "section/bar_lists.h"

const char kNoDiameters[] = "00000000000000000000000000";
static_assert(sizeof kNoDiameters == kSortarmDiameterCount + 1, "one character per diameter");

int ReadAllowedDiameters(int steelClass, const char* iniPath, int* diameters) {
  char key[20];
  std::snprintf(key, sizeof key, "%s", GetMsg(1100 + steelClass));
  char mask[kSortarmDiameterCount + 1];
  ReadProfileText("SORTARM", key, kNoDiameters, mask, sizeof mask, iniPath);
  // Every diameter of the full list: the grids offer bars from 3 to 80 mm.
  return ListAllowedDiameters(mask, kBarListShortCantilever, diameters);
}
