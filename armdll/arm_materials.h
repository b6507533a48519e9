// Design values of the section's materials by the chosen design code.
#pragma once

#include "armdll/arm_records.h"

// MPa throughout.
struct ArmMaterials {
  DesignCode code;
  int concreteKind;  // kinds of section/material_tables.h
  double classValue; // B, MPa
  double Rb, Rbt, RbSer, RbtSer, Eb;
  double Rs, Rsc, RsSer, Es;
  double Rsw;        // 0 when no transverse class was given
  double EsW;        // modulus of the transverse bars (that of the longitudinal when not given)
  double RsSerW;     // serviceability strength of the transverse bars (0 when not given)
  int transSteelClass;  // index of the transverse steel label, -1 when not given
  double xiR;        // limiting relative depth of the compressed zone
  double omega;      // SNiP characteristic of the compressed zone (0 under SP)
  double sigmaScu;   // SNiP limiting stress of compressed bars, MPa
  bool linearSteelLaw;  // stress of the far bars by the linear law of the codes' rectangles
  double beta;       // factor of the long-term action in phi_l
  int steelClass;    // index of the longitudinal steel label (FindSteelClass)
  bool plainConcrete;  // no steel class given: a concrete section without bars
};

// Fills `m` from the records; false for a class, kind or steel code the tables do not know
// or for factors that are not positive numbers.
bool ResolveArmMaterials(const ArmPar& arm, const d9Char& chars, const d10Tr& cracks,
                         ArmMaterials* m);

// Index 0..8 of a steel label ("A1" ... "A500"), -1 when unknown.
int FindSteelClass(const char code[5]);
