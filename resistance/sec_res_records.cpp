// The section modes' records: the records themselves, the curve buffer and the plotted pair
// of each mode (their defaults and mending: sec_res_state_check.cpp).
#include "resistance/sec_res_records.h"

#include <cstring>
#include <new>

#include "frame/config.h"

// Holds the global records of both section modes and manages the one curve buffer they share. The
// buffer's pointer and count change together, so code that walks the points can rely on the count.
// The last functions turn a mode's stored choice into the code of the pair to plot.
BetSecResState BetSecRes;
ASecResState ASecRes;
SecResLoadTable SecResLoads;
SecResResults SecResResult;
InteractionCurveBuffer InteractionCurve;

int16_t CodeFlag;
double BetSecResMaxPercent;
double ASecResMaxPercent;
int32_t TraceRunning;
int32_t ReadoutShown;

std::size_t ClampCurvePointCount(long long configured) {
  // The signed comparison matters: -5 gives 301, whereas as an unsigned size it would be huge and
  // give 3600.
  if (configured < static_cast<long long>(kMinCurvePoints)) return kMinCurvePoints;
  if (configured > static_cast<long long>(kMaxCurvePoints)) return kMaxCurvePoints;
  return static_cast<std::size_t>(configured);
}

std::size_t ReadCurvePointCount() {
  return ClampCurvePointCount(
      ReadIniInt("GENERAL", "nCurvePoint", static_cast<int>(kMinCurvePoints), IniPath()));
}

bool AllocateInteractionCurve(std::size_t count) {
  // The old buffer goes first, so pointers into it are dead after this call even when the new
  // allocation fails.
  FreeInteractionCurve();
  count = ClampCurvePointCount(static_cast<long long>(count));
  CurvePoint* points = new (std::nothrow) CurvePoint[count]();
  if (points == nullptr) return false;
  InteractionCurve.CurvePoints = points;
  InteractionCurve.CurvePointCount = count;
  return true;
}

void FreeInteractionCurve() {
  delete[] InteractionCurve.CurvePoints;
  InteractionCurve.CurvePoints = nullptr;
  InteractionCurve.CurvePointCount = 0;
}

void ClearInteractionCurve() {
  if (InteractionCurve.CurvePoints == nullptr) return;
  std::memset(InteractionCurve.CurvePoints, 0,
              InteractionCurve.CurvePointCount * sizeof(CurvePoint));
}

bool SecResRowsOfThree(int32_t planar, const SectionData& section) {
  return planar == 1 && section.type != kSectionRing;
}

int GetBetSecResPlane(const BetSecResState& state) {
  // The stored Plane is only passed over, not reset, so it applies again once the section is
  // spatial.
  return SecResRowsOfThree(state.Planar, state.Section) ? 0 : state.Plane;
}

int GetASecResDiagram(const ASecResState& state) {
  const int choice = state.DiagramChoice;
  if (SecResRowsOfThree(state.Planar, state.Section)) return choice;
  // The spatial choices are shifted past the two planar codes, so choice 3 gives code 5; a choice
  // outside 0 to 4 falls back to code 0.
  switch (choice) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 5;
    case 4: return 6;
    default: return 0;
  }
}
