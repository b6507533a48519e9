/*
 * Checks stored loads against the part each one names and takes out at most one per call.
 * CheckBeamLoadRules asks FindLoadFault about a load, and on the first fault RemoveLoad closes the
 * gap and the search ends. A caller that wants a usable table has to call again until the result
 * is 0. Self-weight warnings are gathered only when no load was removed.
 */
#include "beam/beam_load_rules.h"

#include <cmath>
#include <cstring>

namespace {

// The message of a load that breaks a rule, 0 when it is usable. Comparisons are exact.
int FindLoadFault(const BeamLoad& load, double partLength) {
  // Uniform loads pass whatever their position, length or value holds.
  if (load.loadType == kUniformLoad) return 0;
  const double a = load.position, c = load.length, L = partLength;
  // A number that is none (a damaged state file) cannot be placed either.
  if (!std::isfinite(a) || !std::isfinite(load.value) || !std::isfinite(L)) return kMsgLoadOutsidePart;
  if (a < 0 || a > L) return kMsgLoadOutsidePart;
  if (load.loadType == kPartialLoad && (!std::isfinite(c) || a + c > L)) return kMsgLoadOutsidePart;
  if (load.loadType == kConcentratedForce) {
    const int code = load.span;
    // A left cantilever meets its support at its end and a right one at its start, so a force on
    // either free end is allowed.
    const bool onSupport = (code >= 1 && code <= kBeamMaxSpans && (a == 0 || a == L)) ||
                           (code == -1 && a == L) || (code == 0 && a == 0);
    if (onSupport) return kMsgForceOnSupport;
  }
  return 0;
}

void RemoveLoad(BeamLoadCase* loadCase, int index, int used) {
  // The slot after the new last load keeps its old contents.
  std::memmove(&loadCase->load[index], &loadCase->load[index + 1],
               sizeof(BeamLoad) * static_cast<std::size_t>(used - 1 - index));
  loadCase->loadCount = used - 1;
}

}  // namespace

int CheckBeamLoadRules(BeamState* state, bool selfWeightWarnings, BeamLoadCheck* check) {
  *check = {};
  BeamLoads& loads = state->loads;
  const int caseCount = UsedCaseCount(loads);
  for (int c = 0; c < caseCount; ++c) {
    BeamLoadCase& loadCase = loads.cases[c];
    const int used = UsedLoadCount(loadCase);
    for (int j = used - 1; j >= 0; --j) {
      // A copy, because RemoveLoad overwrites this slot before the fault is filled in.
      const BeamLoad load = loadCase.load[j];
      const double length = GetBeamPartLength(state->geometry, load.span);
      const int message = FindLoadFault(load, length);
      if (message == 0) continue;
      RemoveLoad(&loadCase, j, used);
      check->removed = 1;
      check->fault = {message, c, j, load, length, kLoadsPage, kLoadPositionItem,
                      message == kMsgForceOnSupport};
      return 1;
    }
  }
  if (!selfWeightWarnings) return 0;
  int withSelfWeight = 0, firstTemporary = -1;
  for (int c = 0; c < caseCount; ++c) {
    if (loads.cases[c].selfWeight == 0) continue;
    ++withSelfWeight;
    // Only cases that carry self weight get this far, so a temporary case without it raises no
    // warning.
    if (firstTemporary < 0 && loads.cases[c].caseKind != kPermanentKind) firstTemporary = c;
  }
  if (caseCount > 1 && withSelfWeight > 1) check->warnings[check->warningCount++] = kMsgSelfWeightInCases;
  if (firstTemporary >= 0) check->warnings[check->warningCount++] = kMsgSelfWeightTemporary;
  return 0;
}
