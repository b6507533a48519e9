// The hand-over of a checked beam to the deflection mode.
#include "beam/ebeam_handover.h"

#include <memory>

FieldProblem MakeDeflFromEBeam(const BeamState& checking, const CombLoadParam& factors,
                               BeamState* target) {
  const std::unique_ptr<BeamState> built(new BeamState(checking));
  const FieldProblem problem = MergeBeamLoadCases(checking, factors, built.get());
  if (problem.message == 0) *target = *built;
  return problem;
}
