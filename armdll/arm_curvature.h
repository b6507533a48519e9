// Curvature and shear deformation of a beam section under the normative loads, with and
// without cracks, by the chosen code (deflection mode).
#pragma once

#include "armdll/arm_input.h"

struct ArmCurvatures {
  double curvature;  // 1/m, the sign of M (positive stretches the bottom face)
  double shear;      // shear deformation, the sign of Q
  bool cracked;
};

// `full`: normative forces of the whole load, `longTerm`: of its long-term part.
ArmCurvatures SectionCurvatures(const ArmInput& in, const ArmForces& full,
                                const ArmForces& longTerm);

struct ArmCrackWidths {
  double shortTerm, longTerm;  // mm: widths of not long-lasting and of long-lasting opening
  double formation;            // M / Mcrc under the full normative moment
  bool cracked;
};

// Normal cracks in plane 1 under the normative forces with the given bars, the face
// stretched by a positive moment (the bottom) when `positive`, else the top: widths by the
// code from the steel stress of N and M together (0 while the moment about the kern point,
// M + N r, stays below the crack moment), `formation` that moment over the crack moment.
// `surface`: 0 periodic profile, 1 smooth, 2 wire.
ArmCrackWidths NormalCrackWidths(const ArmInput& in, const ArmBar* bars, int count,
                                 const ArmForces& full, const ArmForces& longTerm,
                                 double barDiameter, int surface, bool positive);

// Moment of crack formation (MPa*cm3) for moments of the given sign.
double CrackMoment(const ArmInput& in, const ArmBar* bars, int count, bool positive);
