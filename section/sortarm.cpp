// The reader of the configuration's bar assortment "SORTARM".
#include "section/sortarm.h"

#include <cstdio>

#include "frame/messages.h"
#include "frame/profile.h"
#include "section/section_messages.h"

const char kNoDiameters[] = "00000000000000000000000000";
static_assert(sizeof kNoDiameters == kSortarmDiameterCount + 1, "one character per diameter");

int ReadAllowedDiameters(BarListVariant variant, int steelClass, const char* iniPath,
                         int* diameters) {
  char key[20];
  std::snprintf(key, sizeof key, "%s",
                GetMsg(kMsgSteelClassFirst + MapBarListClass(variant, steelClass)));
  char mask[kSortarmDiameterCount + 1];
  ReadProfileText("SORTARM", key, kNoDiameters, mask, sizeof mask, iniPath);
  return ListAllowedDiameters(mask, variant, diameters);
}
