// Concrete elements (a concrete section, no bars): the strength with the tensile resistance
// of concrete and the shear of the concrete alone.
#pragma once

#include "armdll/arm_input.h"

// Raises the factor of the check with the tensile resistance of concrete (k 18): every
// group when the section's option counts it (members in which cracks are not permitted),
// otherwise the groups in bending alone, which the zone of Rb cannot take (a tension then
// fails the check of that zone, k 17, at the cap).
void ConcreteTensionFactors(const ArmInput& in, double* factors);

// Raises the factor of the shear of a concrete element (k 19), planes 1 and 2.
void ConcreteShearFactors(const ArmInput& in, double* factors);

// Whether a concrete section is to resist the tension N (working units) without the
// section's option of the tensile resistance of concrete, which it cannot: N above a
// billionth of Rbt A, below which it is the rounding of a load in bending alone.
bool IsUnresistedTension(const ArmInput& in, double N);
