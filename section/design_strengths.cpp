#include "section/design_strengths.h"

#include <algorithm>
#include <cmath>

#include "armdll/arm_records.h"
#include "section/material_tables.h"

namespace {

// B values of the class indices of the common tables.
const double kClassValues[kConcreteClassCount] = {1,  1.5, 2,  2.5, 3.5, 5,  7.5, 10, 12.5, 15,
                                                  20, 25,  30, 35,  40,  45, 50,  55, 60};

// SP 52-101-2003 table 5.2: Rb of heavy concrete of B10 ... B60, MPa.
const double kSpClasses[11] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
const double kSpHeavyRb[11] = {6.0, 8.5, 11.5, 14.5, 17.0, 19.5, 22.0, 25.0, 27.5, 30.0, 33.0};

// SP 52-101-2003 table 5.8 by the program's labels (A1 as A240, A2 as A300, A3 and A400 as
// A400, BP1 as B500); A4 to A6 lie outside that code and take the common tables.
struct SpSteelStrength {
  int steelClass;
  double Rs, Rsc;
};
const SpSteelStrength kSpSteel[] = {{0, 215, 215}, {1, 270, 270}, {2, 355, 355},
                                    {7, 355, 355}, {8, 435, 400}, {6, 415, 360}};

int IndexOf(double value, const double* values, int count) {
  for (int i = 0; i < count; ++i)
    if (std::fabs(values[i] - value) < 0.01) return i;
  return -1;
}

bool Factor(double value, double* factor) {
  *factor = value == 0.0 ? 1.0 : value;
  return std::isfinite(*factor) && *factor > 0;
}

}  // namespace

bool GetDesignStrengths(const DesignStrengthInput& in, DesignStrengths* out) {
  double gammaB2 = 1, gammaB = 1, gammaS = 1;
  if (!Factor(in.gammaB2, &gammaB2) || !Factor(in.gammaB, &gammaB) || !Factor(in.gammaS, &gammaS))
    return false;
  const int classIndex = IndexOf(in.classValue, kClassValues, kConcreteClassCount);
  if (classIndex < 0 || in.concreteKind < 0 || in.concreteKind >= kConcreteKindCount) return false;
  const int spClass = IndexOf(in.classValue, kSpClasses, 11);
  const bool sp = in.code == kCodeSp;
  const double rb = sp && in.concreteKind == kConcreteHeavy && spClass >= 0
                        ? kSpHeavyRb[spClass]
                        : GetConcreteRb(in.concreteKind, classIndex, 0);

  const SpSteelStrength* spSteel = nullptr;
  if (sp)
    for (const SpSteelStrength& s : kSpSteel)
      if (s.steelClass == in.steelClass) spSteel = &s;
  double rs = 0, rsc = 0;
  if (spSteel) {
    rs = spSteel->Rs;
    rsc = spSteel->Rsc;
  } else {
    const bool given = std::isfinite(in.barDiameter) && in.barDiameter > 0 && in.barDiameter <= 100;
    rs = GetRebarRs(in.steelClass, given ? in.barDiameter : 10.0, 0);
    rsc = std::min(rs, 400.0);  // SNiP: compressed bars carry no more than 400 MPa
  }
  if (!(rb > 0) || !(rs > 0)) return false;
  *out = {rs * gammaS, rsc * gammaS, rb * gammaB2 * gammaB};
  return true;
}
