#include "local/local_concrete.h"

#include <cstdio>
#include <cstring>

#include "frame/state_file.h"

const std::uint8_t ClassByDensityMask[kLocalDensityGradeCount][kLocalClassCount] = {
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0},
};

const int SortarmDiameters[kSortarmDiameterCount] = {3,  4,  5,  6,  7,  8,  9,  10, 12,
                                                     14, 15, 16, 18, 20, 22, 25, 28, 32,
                                                     36, 40, 45, 50, 55, 60, 70, 80};

bool LocalClassName(const char* classMessage, char* name, std::size_t size) {
  const char* bar = std::strchr(classMessage, '|');
  if (!bar) return false;
  std::snprintf(name, size, "%.*s", static_cast<int>(bar - classMessage), classMessage);
  return true;
}

bool LocalClassOffered(const char* classMessage, int classIndex, int kind, int densityGrade) {
  const char* bar = std::strchr(classMessage, '|');
  if (!bar || kind < 0 || kind > 9) return false;
  if (!std::strchr(bar + 1, '0' + kind)) return false;
  if (kind != 4) return true;
  if (densityGrade < 0 || densityGrade >= kLocalDensityGradeCount || classIndex < 0 ||
      classIndex >= kLocalClassCount)
    return false;
  return ClassByDensityMask[densityGrade][classIndex] == 1;
}

bool ClampLocalConcrete(LocalConcrete* c) {
  bool changed = ClampStateInt(&c->classIndex, 0, kLocalClassCount - 1);
  changed |= ClampStateInt(&c->kind, 0, kLocalKindCount - 1);
  changed |= ClampStateInt(&c->densityGrade, 0, kLocalDensityGradeCount - 1);
  changed |= ClampStateInt(&c->hardening, 0, kLocalHardeningCount - 1);
  return changed;
}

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
