// The crack factors of one force group (formation, widths of normal cracks in plane 1).
#pragma once

#include "armdll/arm_input.h"

// Raises factors[k] of the crack checks to those of group g with the given bars; nothing
// when the crack checks are off, for a ring and for a special combination.
void CrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g, double* factors);

// The same in plane 2 for a rectangle with rows of six components (k 21, 25, 26).
void CrackFactorsPlane2(const ArmInput& in, const ArmBar* bars, int count, int g,
                        double* factors);

// Principal tension at the centroid of the transformed section against gamma_b4 Rbt,ser
// (SNiP 4.11) under the normative row `f`: above 1 inclined cracks form; 0 for a ring or
// without shear.
double InclinedCrackRatio(const ArmInput& in, const ArmBar* bars, int count,
                          const ArmForces& f);

// Formation of inclined cracks (k 22, SNiP 4.11) at the centroid of the transformed section.
void InclinedCrackFormation(const ArmInput& in, const ArmBar* bars, int count, int g,
                            double* factors);
