// Oblique bending: the compressed zone bounded by a line at any angle (the general case of
// the codes' limit forces), for rectangles, T-forms and I-forms.
#pragma once

#include <memory>

#include "armdll/arm_input.h"

struct ArmObliqueState {
  double N, M1, M2;  // tension positive; M1 compresses the top, M2 side 2, when positive
};

// Compression towards unit direction (nx, ny) (x to the right, y up), zone depth x measured
// along it from the section's extreme point.
ArmObliqueState ObliqueStateAt(const ArmInput& in, const ArmBar* bars, int barCount,
                               double nx, double ny, double x);

// The zone angle found for a neighbouring load and how fast the moment across the load's
// turned with the angle there: where the next search starts.
struct ObliqueHint {
  double theta;  // 0: none
  double slope;  // d(across)/d(theta); 0: not known
  bool crossing;             // the zone depths of the crossing there are known:
  double depthLo, depthHi;   // the samples' interval that held it
  double depth;              // and its depth
};

// What the angles of the searches' fixed grid fix for one section and its bars (the zone
// line, the bars' depths, the limit states at the sampled depths), taken when an angle is
// first asked for. It serves every load on that section: the section's planes keep it
// (ArmPlanes). Empty until the first search that uses it.
struct ObliqueAngleTable;
struct ObliqueAngleTableFree {
  void operator()(ObliqueAngleTable* table) const;
};
using ObliqueAngles = std::unique_ptr<ObliqueAngleTable, ObliqueAngleTableFree>;

// Load multiplier at which (N, M1, M2) times it reaches the resistance; 0 when none.
// `angles`, when given, is the grid of this section and these bars, filled on the way
// (not given: one for this call alone). `hint`, when given and its angle not 0, is where to
// start from; it receives the angle found. The zone depths are followed from the hint's
// crossing; unless `checked` is false, the result is checked against every crossing at the
// angle found (a caller that solves for a root checks the root alone, with `checked`).
double ObliqueMultiplier(const ArmInput& in, const ArmBar* bars, int barCount, double N,
                         double M1, double M2, ObliqueAngles* angles = nullptr,
                         ObliqueHint* hint = nullptr, bool checked = true);
