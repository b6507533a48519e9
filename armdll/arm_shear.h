// Inclined sections: the strip between inclined cracks; torsion: the strip between
// spatial cracks.
#pragma once

#include "armdll/arm_input.h"

// Factors of the code's inclined section under shear, by concrete kind (SNiP 3.31*, 3.32):
// phi_b2, phi_b3, phi_b4.
struct SnipShearFactors {
  double phiB2, phiB3, phiB4;
};
SnipShearFactors GetSnipShearFactors(int kind);

// One plane of an inclined section: web b, effective depth h0, the compressed flange
// overhang (SNiP phi_f) and the transverse bars of its direction.
struct ShearPlane {
  double b, h0;
  double flangeWidth, flangeThickness;  // compressed flange, 0 when none
  double qsw;                           // MPa*cm (force per cm), 0 without bars
};

// The inclined section of a force row in plane 1 (direction 0) or plane 2 (direction 1,
// rectangles only): h0 by the sign of the plane's moment; false when the plane has none.
bool GetShearPlane(const ArmInput& in, const ArmForces& f, int direction, ShearPlane* p);

// SNiP: 1 + phi_f + phi_n (phi_f 0 unless `flange`) with the concrete's tensile strength
// Rbt (the design value, or the serviceability one for cracks).
double SnipShearMultiplier(const ShearPlane& p, double N, bool flange, double Rbt);

// Raises the factors of the strip checks (planes 1 and 2) to those of every force group.
void ShearStripFactors(const ArmInput& in, double* factors);

// Raises the factors of the inclined sections under shear (with transverse bars k 8, 9,
// without k 10, 11) and of the least intensity of transverse bars (k 44).
void InclinedShearFactors(const ArmInput& in, double* factors);

// Resistance (MPa*cm2) of the worst inclined section of force row `f` in plane 1 (direction
// 0) or plane 2 (direction 1, rectangles): Qb + Qsw with the transverse bars of the
// direction, Qb without them; 0 where the plane has none, for a ring and a concrete section.
double InclinedShearCapacity(const ArmInput& in, const ArmForces& f, int direction);

// Least resistance of the inclined sections of a member without any bars, web b and depth
// h (cm): the concrete alone, the longitudinal force not counted.
double ConcreteShearResistance(const ArmInput& in, double b, double h);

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
