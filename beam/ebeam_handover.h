// The beam checking mode's hand-over to the deflection mode: the whole record with its load
// cases merged into one by the user's factors ("CombLoad").
#pragma once

#include "beam/abeam_handover.h"
#include "beam/beam_state.h"

// `target` becomes `checking` with one load case: every load of every case whose factor is
// not 0, in case order, its value times the factor; the kind and long-term share of case 0;
// the self weight by the factors (MergeBeamLoadCases). Built in a copy: on a refusal
// `target` is left untouched and the problem says why.
FieldProblem MakeDeflFromEBeam(const BeamState& checking, const CombLoadParam& factors,
                               BeamState* target);
