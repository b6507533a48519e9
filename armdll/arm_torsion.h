// Torsion with bending and torsion with shear: the spatial sections of a rectangle (the web
// of a T- or I-form) under the torsion of rows of six components.
#pragma once

#include "armdll/arm_input.h"

// Raises the factors of torsion with bending (k 15) and torsion with shear (k 16) to those
// of every force group; nothing for a ring, a concrete section or rows without torsion.
void TorsionFactors(const ArmInput& in, const ArmBar* bars, int barCount, double* factors);
