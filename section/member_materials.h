// The steel, concrete and crack fields that the beam and column records hold in the same
// byte sequence: one packed struct of each, shared by both records (and so parts of their
// state files, layouts fixed), with their defaults and their record check.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The steel of the general page.
struct SteelChoice {
  double longFactor;    // item 6103: working-condition factor of the longitudinal bars (Rs, Rsc)
  double transFactor;   // item 6104: working-condition factor of the transverse bars (Rsw)
  int32_t longClass;    // 0..8, messages 1100..1108
  int32_t transClass;   // 0..8, messages 1100..1108
};

// The concrete page and the crack page.
struct ConcreteAndCracks {
  double workFactor;          // item 104: gamma_b2 (SNiP), gamma_b1 (SP 52-101) on Rb, Rbt
  double rbFactor;            // item 106: a further working-condition factor on Rb alone
  double longTermBeta;        // item 105: beta of phi_l, 0..2; editable only while hardeningKind is 0
  int32_t concreteKind;       // 0..4, messages 1180..1184
  int32_t concreteClass;      // 0..15, messages 1300..1315
  int32_t densityGrade;       // 0..12, messages 1220..1232
  int32_t lightweightVariant; // 0..3, messages 1200..1203 (kind 4)
  int32_t hardeningKind;      // 0..2, list 103, messages 1190..1192
  double density;             // kg/m3
  int32_t crackCheck;         // 1: crack checks on (messages 1320, 1321)
  int32_t crackWidthRule;     // 0..2, messages 1340..1342
  int32_t barSurface;         // 0..2, list 110, messages 1350..1352: periodic, smooth, wire
  int32_t airHumidity;        // 0..3, list 106, messages 1360..1362 or 1380..1383
  int32_t barDiameterIndex;   // 0..22, messages 1400..1422
  int32_t transDiameterIndex; // 0..22
  double barDiameter;         // mm
  double transDiameter;       // mm
  double barCentroidDistance; // cm, from the bottom face; 0: the bottom cover
  double crackWidth1;         // mm, allowed width of the not long-lasting opening
  double crackWidth2;         // mm, allowed width of the long-lasting opening
};

#pragma pack(pop)

static_assert(sizeof(SteelChoice) == 24, "SteelChoice is part of state files");
static_assert(offsetof(SteelChoice, longFactor) == 0, "SteelChoice layout");
static_assert(offsetof(SteelChoice, transFactor) == 8, "SteelChoice layout");
static_assert(offsetof(SteelChoice, longClass) == 16, "SteelChoice layout");
static_assert(offsetof(SteelChoice, transClass) == 20, "SteelChoice layout");

static_assert(sizeof(ConcreteAndCracks) == 116, "ConcreteAndCracks is part of state files");
static_assert(offsetof(ConcreteAndCracks, workFactor) == 0, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, rbFactor) == 8, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, longTermBeta) == 16, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, concreteKind) == 24, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, concreteClass) == 28, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, densityGrade) == 32, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, lightweightVariant) == 36, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, hardeningKind) == 40, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, density) == 44, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, crackCheck) == 52, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, crackWidthRule) == 56, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, barSurface) == 60, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, airHumidity) == 64, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, barDiameterIndex) == 68, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, transDiameterIndex) == 72, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, barDiameter) == 76, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, transDiameter) == 84, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, barCentroidDistance) == 92, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, crackWidth1) == 100, "ConcreteAndCracks layout");
static_assert(offsetof(ConcreteAndCracks, crackWidth2) == 108, "ConcreteAndCracks layout");

// The defaults every beam and column launcher sets: factors 1.0, the third steel class,
// the seventh concrete class, 2200 kg/m3, crack widths 0.4 and 0.3 mm.
void SetSteelDefaults(SteelChoice* steel);
void SetConcreteAndCracksDefaults(ConcreteAndCracks* concrete);

// The record checks of the state files: list indexes clamped to their lists, numbers that
// are not finite replaced by the defaults (0 where there is none), the others brought into
// the ranges of section/member_ranges.h (a factor, density or diameter of 0 stays 0).
void MendStoredSteel(SteelChoice& steel);
void MendStoredConcreteAndCracks(ConcreteAndCracks& concrete);
