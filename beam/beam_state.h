// The one input and result record of the three continuous-beam modes (beam reinforcement,
// beam checking, deflections). A mode's state file is this record byte for byte, and the
// modes hand a beam to each other by copying it, so the layout is fixed: packed, 80922 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_loads.h"
#include "section/bar_set.h"
#include "section/member_materials.h"
#include "section/section_data.h"

constexpr int kBeamMaxZones = 5;

#pragma pack(push, 1)

// What the beam checking calculation keeps per zone.
struct BeamCheckResults {
  double zoneFactors[kBeamPartCount][kBeamMaxZones][kCheckFactorCount];  // below 1e-30 stored as 0
  double zoneMaxFactor[kBeamPartCount][kBeamMaxZones];
  int32_t zoneGoverning[kBeamPartCount][kBeamMaxZones];  // 6000 + check index, 0 for none
};

struct BeamState {
  int32_t reserved0;           // the reinforcement launcher stores 1; nothing reads it
  BeamGeometry geometry;       // lastSpan .. partLength
  int32_t resultFlag1;         // reinforcement results: 0 hides columns (T-forms)
  int32_t resultFlag2;
  SectionData section;         // cm
  BeamLoads loads;
  SteelChoice steel;           // items 6103, 6104 and the two steel classes
  ConcreteAndCracks concrete;  // the concrete page and the crack page
  BarSet zoneBars[kBeamPartCount][kBeamMaxZones];
  int32_t zoneCount[kBeamPartCount];         // 1..5
  int32_t zonePercent[kBeamPartCount];       // 1: zone lengths shown in percent
  double zoneLength[kBeamPartCount][kBeamMaxZones];  // m, always
  int32_t userValueOn;
  double userValue;
  ArmPar zoneArm[kBeamPartCount][kBeamMaxZones];  // the library's record of each zone's selection
  BeamCheckResults checkResults;
};

#pragma pack(pop)

static_assert(sizeof(BeamCheckResults) == 13020, "BeamCheckResults layout");
static_assert(sizeof(BeamState) == 80922, "BeamState is a state file");
static_assert(offsetof(BeamState, reserved0) == 0x0000, "BeamState layout");
static_assert(offsetof(BeamState, geometry) == 0x0004, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, lastSpan) == 0x0004, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, divisionCount) == 0x0008, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, leftCantilever) == 0x000C, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, rightCantilever) == 0x0010, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, leftFixed) == 0x0014, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, rightFixed) == 0x0018, "BeamState layout");
static_assert(offsetof(BeamState, geometry) + offsetof(BeamGeometry, partLength) == 0x001C, "BeamState layout");
static_assert(offsetof(BeamState, resultFlag1) == 0x0054, "BeamState layout");
static_assert(offsetof(BeamState, resultFlag2) == 0x0058, "BeamState layout");
static_assert(offsetof(BeamState, section) == 0x005C, "BeamState layout");
static_assert(offsetof(BeamState, loads) == 0x00A0, "BeamState layout");
static_assert(offsetof(BeamState, steel) == 0x7EE4, "BeamState layout");
static_assert(offsetof(BeamState, steel) + offsetof(SteelChoice, longFactor) == 0x7EE4, "BeamState layout");
static_assert(offsetof(BeamState, steel) + offsetof(SteelChoice, transFactor) == 0x7EEC, "BeamState layout");
static_assert(offsetof(BeamState, steel) + offsetof(SteelChoice, longClass) == 0x7EF4, "BeamState layout");
static_assert(offsetof(BeamState, steel) + offsetof(SteelChoice, transClass) == 0x7EF8, "BeamState layout");
static_assert(offsetof(BeamState, concrete) == 0x7EFC, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, workFactor) ==
                  0x7EFC, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, rbFactor) ==
                  0x7F04, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, longTermBeta) ==
                  0x7F0C, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, concreteKind) ==
                  0x7F14, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, concreteClass) ==
                  0x7F18, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, densityGrade) ==
                  0x7F1C, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, lightweightVariant) ==
                  0x7F20, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, hardeningKind) ==
                  0x7F24, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, density) ==
                  0x7F28, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, crackCheck) ==
                  0x7F30, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, crackWidthRule) ==
                  0x7F34, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, barSurface) ==
                  0x7F38, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, airHumidity) ==
                  0x7F3C, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, barDiameterIndex) ==
                  0x7F40, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, transDiameterIndex) ==
                  0x7F44, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, barDiameter) ==
                  0x7F48, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, transDiameter) ==
                  0x7F50, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, barCentroidDistance) ==
                  0x7F58, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, crackWidth1) ==
                  0x7F60, "BeamState layout");
static_assert(offsetof(BeamState, concrete) + offsetof(ConcreteAndCracks, crackWidth2) ==
                  0x7F68, "BeamState layout");
static_assert(offsetof(BeamState, zoneBars) == 0x7F70, "BeamState layout");
static_assert(offsetof(BeamState, zoneCount) == 0x9B54, "BeamState layout");
static_assert(offsetof(BeamState, zonePercent) == 0x9B70, "BeamState layout");
static_assert(offsetof(BeamState, zoneLength) == 0x9B8C, "BeamState layout");
static_assert(offsetof(BeamState, userValueOn) == 0x9CA4, "BeamState layout");
static_assert(offsetof(BeamState, userValue) == 0x9CA8, "BeamState layout");
static_assert(offsetof(BeamState, zoneArm) == 0x9CB0, "BeamState layout");
static_assert(offsetof(BeamState, checkResults) == 0x1093E, "BeamState layout");
static_assert(offsetof(BeamState, checkResults) + offsetof(BeamCheckResults, zoneFactors) == 0x1093E, "BeamState layout");
static_assert(offsetof(BeamState, checkResults) + offsetof(BeamCheckResults, zoneMaxFactor) == 0x13A76, "BeamState layout");
static_assert(offsetof(BeamState, checkResults) + offsetof(BeamCheckResults, zoneGoverning) == 0x13B8E, "BeamState layout");

enum BeamMode {
  kBeamReinforcementMode,  // "ABeam"
  kBeamCheckingMode,       // "EBeam"
  kDeflectionMode,         // "Defl"
};

// The three instances, one per mode, alive for the whole run.
extern BeamState ABeam;
extern BeamState EBeam;
extern BeamState Defl;
// The load case shown on a beam loads page, -1 for none.
extern int CurLoadCase;

BeamState* GetBeamModeState(BeamMode mode);
// The instance's name, which is also the mode's state-file name.
const char* GetBeamStateName(BeamMode mode);

// The defaults a launcher sets when its state file could not be restored.
void SetBeamDefaults(BeamState* state, BeamMode mode);
// The steps of every start, after the restore or the defaults; sets CurLoadCase too.
void StartBeamState(BeamState* state, BeamMode mode);
// What a launcher does with its instance: the defaults when `restored` is false, then the
// steps of every start.
void PrepareBeamState(BeamMode mode, bool restored);

// The stored length in m of the part of a load's part code in each mode's record, 0.0 for
// a code that names no part.
double GetABeamPartLength(int code);
double GetEBeamPartLength(int code);
double GetDeflPartLength(int code);

// The record check of the beam state files: clamps the counts and list indexes that would
// make a page or a calculation reach outside its arrays and replaces numbers that are not
// finite (with the defaults where there are any, else 0); loads, lengths, sizes and factors
// are brought into the pages' ranges (section/member_ranges.h). The library records of the
// zones are left as they are. Always 0: a mended record is usable.
int CheckBeamStateRecord(void* record);
// The load block's part of it: counts, kinds, factors, values, positions and lengths.
void MendStoredBeamLoads(BeamLoads& loads);

// A launcher's start: restores the mode's instance from its state file (with the record
// check) or sets the defaults, then the steps of every start.
void RestoreBeamState(BeamMode mode);
// Saves the mode's instance under its name.
void SaveBeamState(BeamMode mode);
