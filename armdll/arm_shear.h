// Inclined sections: the strip between inclined cracks; torsion: the strip between
// spatial cracks.
#pragma once

#include "armdll/arm_input.h"

// Raises the factors of the strip checks (planes 1 and 2) to those of every force group.
void ShearStripFactors(const ArmInput& in, double* factors);

// Raises the factors of the inclined sections under shear (with transverse bars k 8, 9,
// without k 10, 11) and of the least intensity of transverse bars (k 44).
void InclinedShearFactors(const ArmInput& in, double* factors);

// Raises the factor of the strip between spatial cracks to that of every force group.
void TorsionStripFactors(const ArmInput& in, double* factors);

// Transverse bars a choice needs (task 0): legs area (cm2) at the spacing (cm) of the
// directions of plane 1 and plane 2; 0 where the concrete alone takes the shear.
struct ArmTransverse {
  double area[2];
  double spacing[2];
  bool failed;  // a shear force no intensity of bars takes
};

// `user`, the spacing set by the user in cm when above 0.
ArmTransverse SelectTransverse(const ArmInput& in, double user);
