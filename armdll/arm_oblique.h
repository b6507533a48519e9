// Oblique bending: the compressed zone bounded by a line at any angle (the general case of
// the codes' limit forces), for rectangles, T-forms and I-forms.
#pragma once

#include "armdll/arm_input.h"

struct ArmObliqueState {
  double N, M1, M2;  // tension positive; M1 compresses the top, M2 side 2, when positive
};

// Compression towards unit direction (nx, ny) (x to the right, y up), zone depth x measured
// along it from the section's extreme point.
ArmObliqueState ObliqueStateAt(const ArmInput& in, const ArmBar* bars, int barCount,
                               double nx, double ny, double x);

// Load multiplier at which (N, M1, M2) times it reaches the resistance; 0 when none.
// `hint`, when given and not 0, is the zone angle of a neighbouring load to start from; it
// receives the angle found.
double ObliqueMultiplier(const ArmInput& in, const ArmBar* bars, int barCount, double N,
                         double M1, double M2, double* hint = nullptr);
