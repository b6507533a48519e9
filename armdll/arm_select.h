// Task 0: the least longitudinal areas at the bottom and top faces.
#pragma once

#include "armdll/arm_input.h"

struct ArmSelection {
  int status;      // 0 found, -1 none
  int failDetail;  // 1 more than maxPercent needed, 2 the critical force stays below N,
                   // 3 the crack requirements cannot be met (strength alone can)
  double bottom, top;          // unsymmetric variant, cm2
  double side;                 // each side of a rectangle under oblique bending, cm2
  double symmetric;            // each face of the symmetric variant, cm2
};

// Largest normal-section strength factor over all force groups with areas at the faces.
double FaceAreasFactor(const ArmInput& in, double bottom, double top, int* governing,
                       double side = 0);

// The least areas for strength and, when the input's crack checks are on, for the crack
// requirements as well.
ArmSelection SelectLongitudinal(const ArmInput& in);

// Least area of one face by the minimum reinforcement rules (cm2).
void MinimumFaceAreas(const ArmInput& in, double* bottom, double* top);

// Least ratios, % of b h0 (a ring: of the whole area, per face half of it): of a stretched
// face (SNiP 5.16, SP 8.3) and of each face of a compressed member by its slenderness.
void LeastRatios(const ArmInput& in, double* bending, double* column);
