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

// Moment of crack formation (MPa*cm3) for moments of the given sign.
double CrackMoment(const ArmInput& in, bool positive);
