// Widths of inclined cracks (k 27 not long-lasting, k 28 long-lasting opening).
#pragma once

#include "armdll/arm_input.h"

struct ArmInclinedCrackWidths {
  double shortTerm, longTerm;  // mm
};

// Widths of the inclined cracks of plane 1 under the normative rows `full` and `longTerm`
// with the given longitudinal bars and the input's transverse bars: 0 without stirrups or
// their diameter, and while inclined cracks do not form.
ArmInclinedCrackWidths InclinedCrackWidths(const ArmInput& in, const ArmBar* bars, int count,
                                           const ArmForces& full, const ArmForces& longTerm);

// Raises k 27, 28 to those of group g against the allowed widths; nothing under SP 52-101,
// with the crack checks off, for a ring and for a special combination.
void InclinedCrackFactors(const ArmInput& in, const ArmBar* bars, int count, int g,
                          double* factors);
