// The design strengths of the longitudinal bars and of the concrete as the reinforcement
// design takes them: by the design code, the classes, the bar diameter and the
// working-condition factors, in MPa. The reports print them beside the classes.
#pragma once

struct DesignStrengths {
  double Rs;   // tensile strength of the longitudinal bars, times their working factor
  double Rsc;  // compressive strength of the longitudinal bars, times their working factor
  double Rb;   // compressive strength of the concrete, times gamma_b2 and gamma_b
};

struct DesignStrengthInput {
  int code;            // DesignCode: kCodeSnip or kCodeSp
  int concreteKind;    // kinds of section/material_tables.h
  double classValue;   // B, MPa
  int steelClass;      // 0..8 of section/material_tables.h
  double barDiameter;  // mm; none (0 or out of 0..100) stands for bars of 10 mm
  double gammaB2;      // item 104 on Rb; 0 counts as 1
  double gammaB;       // item 106 on Rb; 0 counts as 1
  double gammaS;       // working factor of the longitudinal bars; 0 counts as 1
};

// False, with `out` left alone, for a class, kind or steel the tables do not define or a
// factor that is no positive number.
bool GetDesignStrengths(const DesignStrengthInput& in, DesignStrengths* out);
