// The rules of the beam modes' concrete and crack pages on the record's concrete block.
#include "beam/beam_concrete_rules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "armdll/arm_records.h"
#include "beam/beam_messages.h"
#include "frame/messages.h"
#include "section/concrete_classes.h"

namespace {

constexpr int kLightweightKind = 4;

// Steel classes "A5" and "A6", whose bars crack under tighter limits.
bool HighStrengthSteel(int steelClass) { return steelClass == 4 || steelClass == 5; }

}  // namespace

void SetDefaultCrackWidths(ConcreteAndCracks* c, int longSteelClass) {
  bool high = HighStrengthSteel(longSteelClass);
  double w1 = 0.4, w2 = 0.3;
  if (c->crackWidthRule == 2) {
    if (high) return;
    w1 = 0.3;
    w2 = 0.2;
  } else if (c->crackWidthRule == 1) {
    if (high) {
      w1 = 0.2;
      w2 = 0.1;
    }
  } else if (high) {
    w1 = 0.3;
    w2 = 0.2;
  }
  c->crackWidth1 = w1;
  c->crackWidth2 = w2;
}

bool DensityOfGradeText(const char* gradeMessage, double* density) {
  if (!gradeMessage[0]) return false;
  return std::sscanf(gradeMessage + 1, "%lf", density) == 1;
}

bool ListEntryText(const char* message, char* shown, int size) {
  const char* bar = std::strchr(message, '|');
  if (!bar) return false;
  std::snprintf(shown, size, "%.*s", static_cast<int>(bar - message), message);
  return true;
}

bool ListTailOffers(const char* message, int digit) {
  const char* bar = std::strchr(message, '|');
  return bar && digit >= 0 && digit <= 9 && std::strchr(bar + 1, '0' + digit);
}

int OfferedClassEntries(int kind, int densityGrade, int* offered) {
  int count = 0;
  for (int i = 0; i < kConcreteClassCount; ++i)
    if (LocalClassOffered(GetMsg(kConcreteClassMessage + i), i, kind, densityGrade))
      offered[count++] = i;
  return count;
}

int OfferedDiameterEntries(int steelClass, int* offered) {
  int count = 0;
  for (int i = 0; i < kBarDiameterCount; ++i)
    if (ListTailOffers(GetMsg(kBarDiameterMessage + i), steelClass)) offered[count++] = i;
  return count;
}

int OfferedPosition(int firstMessage, const int* offered, int count, int stored) {
  char wanted[128], shown[128];
  if (!ListEntryText(GetMsg(firstMessage + stored), wanted, sizeof wanted)) return 0;
  for (int i = 0; i < count; ++i)
    if (ListEntryText(GetMsg(firstMessage + offered[i]), shown, sizeof shown) &&
        std::strcmp(shown, wanted) == 0)
      return i;
  return 0;
}

int MatchListEntry(int firstMessage, int count, const char* text) {
  char shown[128];
  for (int i = 0; i < count; ++i)
    if (ListEntryText(GetMsg(firstMessage + i), shown, sizeof shown) &&
        std::strcmp(shown, text) == 0)
      return i;
  return -1;
}

HumidityList CrackHumidityList(int codeFlag, int* airHumidity) {
  if (codeFlag == kCodeSnip) {
    if (*airHumidity > 2) *airHumidity = 2;
    return {kMsgFirstSnipHumidity, 3};
  }
  return {kMsgFirstSpHumidity, 4};
}

ConcreteControlStates ConcreteControlsFor(const ConcreteAndCracks& c) {
  bool light = c.concreteKind == kLightweightKind;
  return {light, c.hardeningKind == 0, !light};
}

void TakeBottomCoverAsCentroid(ConcreteAndCracks* c, double bottomCover) {
  if (c->barCentroidDistance == 0.0) c->barCentroidDistance = bottomCover;
}
