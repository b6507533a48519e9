// The part and zone of the beam modes' field problems.
#include "beam/beam_field_problem.h"

#include "beam/beam_state.h"

// Turns a part or zone index into a message argument and back, so the offset added in one
// direction must match the one taken off in the other: part 2 travels as 12004, zone 0 as 1.
ProblemArgument ArgBeamPart(int part) { return ArgName(kMsgBeamFirstPartName + part); }
ProblemArgument ArgBeamZone(int zone) { return ArgCount(zone + 1); }

int BeamProblemPart(const FieldProblem& problem) {
  for (int i = 0; i < problem.argumentCount && i < kMaxProblemArguments; ++i) {
    const ProblemArgument& a = problem.arguments[i];
    const int part = static_cast<int>(a.value) - kMsgBeamFirstPartName;
    // A name outside the part range is passed over and the search goes on.
    if (a.kind == kArgName && part >= 0 && part < kBeamPartCount) return part;
  }
  return -1;
}

int BeamProblemZone(const FieldProblem& problem) {
  for (int i = 0; i < problem.argumentCount && i < kMaxProblemArguments; ++i) {
    const ProblemArgument& a = problem.arguments[i];
    if (a.kind == kArgCount) return static_cast<int>(a.value) - 1;
  }
  return -1;
}
