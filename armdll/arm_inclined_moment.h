// Inclined sections under the bending moment (k 12 in plane 1, k 13 in plane 2).
#pragma once

#include "armdll/arm_input.h"

// Raises the factors of the inclined sections under moment to those of every force group,
// with the given longitudinal bars and the input's transverse bars.
void InclinedMomentFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors);
