// The concrete block of the local and section modes: its class lists and its check.
#include "section/concrete_classes.h"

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
