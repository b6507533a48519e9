// Defaults and record check of the steel, concrete and crack fields of the member records.
#include "section/member_materials.h"

#include "frame/state_file.h"
#include "section/member_ranges.h"

void SetSteelDefaults(SteelChoice* steel) {
  steel->longFactor = 1.0;
  steel->transFactor = 1.0;
  steel->longClass = 2;
}

void SetConcreteAndCracksDefaults(ConcreteAndCracks* concrete) {
  concrete->workFactor = 1.0;
  concrete->rbFactor = 1.0;
  concrete->longTermBeta = 1.0;
  concrete->concreteClass = 6;
  concrete->density = 2200.0;
  concrete->crackWidth1 = 0.4;
  concrete->crackWidth2 = 0.3;
}

void MendStoredSteel(SteelChoice& steel) {
  ClampPackedPositive(&steel.longFactor, kSteelFactorRange, 1.0);
  ClampPackedPositive(&steel.transFactor, kSteelFactorRange, 1.0);
  ClampPackedInt(&steel.longClass, 0, 8);
  ClampPackedInt(&steel.transClass, 0, 8);
}

void MendStoredConcreteAndCracks(ConcreteAndCracks& c) {
  ClampPackedPositive(&c.workFactor, kConcreteFactorRange, 1.0);
  ClampPackedPositive(&c.rbFactor, kConcreteFactorRange, 1.0);
  ClampPackedValue(&c.longTermBeta, kLongTermBetaRange, 1.0);
  ClampPackedInt(&c.concreteKind, 0, 4);
  ClampPackedInt(&c.concreteClass, 0, 15);
  ClampPackedInt(&c.densityGrade, 0, 12);
  ClampPackedInt(&c.lightweightVariant, 0, 3);
  ClampPackedInt(&c.hardeningKind, 0, 2);
  ClampPackedPositive(&c.density, kDensityRange, 2200.0);
  ClampPackedInt(&c.crackWidthRule, 0, 2);
  ClampPackedInt(&c.barSurface, 0, 2);
  ClampPackedInt(&c.airHumidity, 0, 3);
  ClampPackedInt(&c.barDiameterIndex, 0, 22);
  ClampPackedInt(&c.transDiameterIndex, 0, 22);
  ClampPackedPositive(&c.barDiameter, kBarDiameterRange, 0.0);
  ClampPackedPositive(&c.transDiameter, kBarDiameterRange, 0.0);
  ClampPackedValue(&c.barCentroidDistance, kBarCentroidRange, 0.0);
  ClampPackedValue(&c.crackWidth1, kCrackWidthRange, 0.4);
  ClampPackedValue(&c.crackWidth2, kCrackWidthRange, 0.3);
}
