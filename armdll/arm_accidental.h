// Compressed members with the accidental eccentricity alone: N <= phi (Rb A + Rsc As,tot).
#pragma once

#include "armdll/arm_input.h"

// Raises the factor of the check (k 5) to that of every force group; 0 where the codes'
// simplified check does not apply.
void AccidentalCompressionFactors(const ArmInput& in, double* factors);
