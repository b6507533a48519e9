// Detailing rules of the codes that the records allow (factors k 29 to 43).
#pragma once

#include "armdll/arm_input.h"

// Greatest spacing of the stirrups of a beam, cm, h the size and h0 the effective depth in
// the plane: near a support (SNiP 5.27: h/2 up to 15 cm for h up to 45 cm, h/3 up to 50 cm
// above; SP 8.3.11: 0.5 h0 up to 30 cm) or in the span (SNiP: 3/4 h up to 50 cm for h above
// 30 cm, 0 where the code asks for none; SP: 0.75 h0 up to 50 cm).
double GreatestStirrupSpacing(const ArmInput& in, double h, double h0, bool support);

// Raises the detailing factors for the bars under check (longitudinal `bars`, the input's
// transverse bars and diameters).
void DetailingFactors(const ArmInput& in, const ArmBar* bars, int count, double* factors);
