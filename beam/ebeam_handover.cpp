// The hand-over of a checked beam to the deflection mode.
#include "beam/ebeam_handover.h"

#include <memory>

EBeamHandOverStatus BuildEBeamDeflectionRecord(const BeamState& checking, const double* factors,
                                               BeamState* target) {
  // Built in a scratch copy: a refused hand-over leaves the target as it was.
  const std::unique_ptr<BeamState> built(new BeamState(checking));
  BeamLoadCase& combined = built->loads.cases[0];
  int count = 0;
  double selfWeight = 0.0;
  for (int c = 0; c < UsedCaseCount(checking.loads); ++c) {
    const double factor = factors[c];
    if (factor == 0.0) continue;
    const BeamLoadCase& source = checking.loads.cases[c];
    const int loads = source.loadCount < 0 ? 0 : source.loadCount > kBeamMaxLoads ? kBeamMaxLoads : source.loadCount;
    for (int i = 0; i < loads; ++i) {
      if (count == kBeamMaxLoads) return kEBeamHandOverTooManyLoads;
      BeamLoad load = source.load[i];
      load.value *= factor;
      combined.load[count++] = load;
    }
    if (source.selfWeight != 0)
      selfWeight += factor * (source.selfWeightFactor == 0.0 ? 1.0 : source.selfWeightFactor);
  }
  combined.loadCount = count;
  combined.selfWeight = selfWeight != 0.0 ? 1 : 0;
  combined.selfWeightFactor = selfWeight;
  built->loads.caseCount = 1;
  *target = *built;
  return kEBeamHandOverDone;
}
