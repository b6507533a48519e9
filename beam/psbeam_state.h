// The single-span beam mode's record: one span on one of six support schemes, a section,
// up to ten load cases, the concrete and crack data, two groups of eight bar rows and the
// results of the last calculation. It is saved raw as the state file "PSBeam", so its
// layout is a file format: packed, 33472 bytes, every offset fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_loads.h"
#include "section/member_materials.h"
#include "section/member_ranges.h"
#include "section/section_data.h"

constexpr int kPSBeamRowsPerGroup = 8;
constexpr int kPSBeamSchemeCount = 6;
constexpr int kPSBeamMaxSecondCount = 4;   // second bars in a row
constexpr int kPSBeamMaxMainCount = 10;    // main bars in a row
constexpr int kPSBeamMaxLegs = 4;
constexpr int kPSBeamLongClassCount = 13;  // messages 1100..1112
constexpr int kPSBeamClassCount = 9;       // messages 1100..1108

// Support schemes, left end - right end.
enum PSBeamScheme : int32_t {
  kPSBeamFixedFixed = 0,
  kPSBeamFixedHinged = 1,
  kPSBeamHingedFixed = 2,
  kPSBeamHingedHinged = 3,
  kPSBeamFixedFree = 4,
  kPSBeamFreeFixed = 5,
};

#pragma pack(push, 1)

// One row of bars across a face; diameters and the distance in mm.
struct PSBeamBarRow {
  double secondDiameter;  // 0: none
  int32_t secondCount;    // 0..4
  double mainDiameter;    // 0: none
  int32_t mainCount;      // 0..10
  double rowDistance;     // row 0: from the face to the row; later rows: clear gap to the row before
};

struct PSBeamState {
  SectionData section;        // cm; types 0..3
  double spanLength;          // m
  int32_t supportScheme;      // PSBeamScheme
  double longSteelFactor;     // item 6103: working-condition factor of the longitudinal bars
  double transSteelFactor;    // item 6104: working-condition factor of the transverse bars
  double extraSteelFactor;    // item 105: kept and shown; no calculation reads it
  int32_t longSteelClass;     // 0..12, messages 1100..1112 (main bars)
  int32_t secondSteelClass;   // 0..8 (second bars)
  int32_t transSteelClass;    // 0..8
  double stress102;           // N/m2; the four stresses are kept and shown only
  double stress108;
  double stress106;
  double stress109;
  // The concrete page and the crack page: the fields of ConcreteAndCracks
  // (section/member_materials.h) from workFactor to airHumidity under the same names, in
  // the same order and at the same distances, then its two crack widths; the shared pages
  // edit them through PSBeamConcreteOf.
  double workFactor;          // item 104
  double rbFactor;            // item 106
  double longTermBeta;        // item 105 of the concrete page, 0..2
  int32_t concreteKind;
  int32_t concreteClass;
  int32_t densityGrade;
  int32_t lightweightVariant;
  int32_t hardeningKind;
  double density;             // kg/m3
  int32_t crackCheck;
  int32_t crackWidthRule;
  int32_t barSurface;         // list 110
  int32_t airHumidity;        // list 106
  double crackWidth1;         // mm
  double crackWidth2;         // mm
  BeamLoads loads;            // the loads' `span` is not used; positions from the left support
  PSBeamBarRow barRows1[kPSBeamRowsPerGroup];  // bottom face
  PSBeamBarRow barRows2[kPSBeamRowsPerGroup];  // top face
  double transDiameter;       // mm
  double transSpacing;        // as typed (the section unit's number)
  int32_t transLegs;          // 0..4
  int32_t userValueOn;        // kept; nothing reads it
  double userValue;           // kept; nothing reads it
  double checkFactors[kCheckFactorCount];
  double maxFactor;           // the scale of the results page's bars
  int32_t reserved;           // written as found
};

#pragma pack(pop)

static_assert(sizeof(PSBeamBarRow) == 32, "PSBeamBarRow is part of a state file");
static_assert(offsetof(PSBeamBarRow, secondDiameter) == 0, "PSBeamBarRow layout");
static_assert(offsetof(PSBeamBarRow, secondCount) == 8, "PSBeamBarRow layout");
static_assert(offsetof(PSBeamBarRow, mainDiameter) == 12, "PSBeamBarRow layout");
static_assert(offsetof(PSBeamBarRow, mainCount) == 20, "PSBeamBarRow layout");
static_assert(offsetof(PSBeamBarRow, rowDistance) == 24, "PSBeamBarRow layout");

static_assert(sizeof(PSBeamState) == 33472, "PSBeamState is a state file");
static_assert(offsetof(PSBeamState, section) == 0x0000, "PSBeamState layout");
static_assert(offsetof(PSBeamState, spanLength) == 0x0044, "PSBeamState layout");
static_assert(offsetof(PSBeamState, supportScheme) == 0x004C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, longSteelFactor) == 0x0050, "PSBeamState layout");
static_assert(offsetof(PSBeamState, transSteelFactor) == 0x0058, "PSBeamState layout");
static_assert(offsetof(PSBeamState, extraSteelFactor) == 0x0060, "PSBeamState layout");
static_assert(offsetof(PSBeamState, longSteelClass) == 0x0068, "PSBeamState layout");
static_assert(offsetof(PSBeamState, secondSteelClass) == 0x006C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, transSteelClass) == 0x0070, "PSBeamState layout");
static_assert(offsetof(PSBeamState, stress102) == 0x0074, "PSBeamState layout");
static_assert(offsetof(PSBeamState, stress108) == 0x007C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, stress106) == 0x0084, "PSBeamState layout");
static_assert(offsetof(PSBeamState, stress109) == 0x008C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, workFactor) == 0x0094, "PSBeamState layout");
static_assert(offsetof(PSBeamState, rbFactor) == 0x009C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, longTermBeta) == 0x00A4, "PSBeamState layout");
static_assert(offsetof(PSBeamState, concreteKind) == 0x00AC, "PSBeamState layout");
static_assert(offsetof(PSBeamState, concreteClass) == 0x00B0, "PSBeamState layout");
static_assert(offsetof(PSBeamState, densityGrade) == 0x00B4, "PSBeamState layout");
static_assert(offsetof(PSBeamState, lightweightVariant) == 0x00B8, "PSBeamState layout");
static_assert(offsetof(PSBeamState, hardeningKind) == 0x00BC, "PSBeamState layout");
static_assert(offsetof(PSBeamState, density) == 0x00C0, "PSBeamState layout");
static_assert(offsetof(PSBeamState, crackCheck) == 0x00C8, "PSBeamState layout");
static_assert(offsetof(PSBeamState, crackWidthRule) == 0x00CC, "PSBeamState layout");
static_assert(offsetof(PSBeamState, barSurface) == 0x00D0, "PSBeamState layout");
static_assert(offsetof(PSBeamState, airHumidity) == 0x00D4, "PSBeamState layout");
static_assert(offsetof(PSBeamState, crackWidth1) == 0x00D8, "PSBeamState layout");
static_assert(offsetof(PSBeamState, crackWidth2) == 0x00E0, "PSBeamState layout");
static_assert(offsetof(PSBeamState, loads) == 0x00E8, "PSBeamState layout");
static_assert(offsetof(PSBeamState, barRows1) == 0x7F2C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, barRows2) == 0x802C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, transDiameter) == 0x812C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, transSpacing) == 0x8134, "PSBeamState layout");
static_assert(offsetof(PSBeamState, transLegs) == 0x813C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, userValueOn) == 0x8140, "PSBeamState layout");
static_assert(offsetof(PSBeamState, userValue) == 0x8144, "PSBeamState layout");
static_assert(offsetof(PSBeamState, checkFactors) == 0x814C, "PSBeamState layout");
static_assert(offsetof(PSBeamState, maxFactor) == 0x82B4, "PSBeamState layout");
static_assert(offsetof(PSBeamState, reserved) == 0x82BC, "PSBeamState layout");
// The concrete block keeps the distances of the shared record's head.
static_assert(offsetof(PSBeamState, rbFactor) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, rbFactor), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, longTermBeta) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, longTermBeta), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, concreteKind) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, concreteKind), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, concreteClass) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, concreteClass), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, densityGrade) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, densityGrade), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, lightweightVariant) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, lightweightVariant), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, hardeningKind) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, hardeningKind), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, density) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, density), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, crackCheck) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, crackCheck), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, crackWidthRule) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, crackWidthRule), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, barSurface) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, barSurface), "PSBeamState concrete block");
static_assert(offsetof(PSBeamState, airHumidity) - offsetof(PSBeamState, workFactor) ==
                  offsetof(ConcreteAndCracks, airHumidity), "PSBeamState concrete block");

// The mode's record, alive for the whole run, and its state-file name.
extern PSBeamState PSBeam;
constexpr const char* kPSBeamStateName = "PSBeam";

// The defaults when no state file could be restored: the factors and covers 1.0, the
// three steel classes 2, concrete class 6, density 2200, crack widths 0.4 and 0.3 mm,
// user value 10, the first two stresses 1e8 N/m2. Every other field is left as it is.
void SetPSBeamDefaults(PSBeamState* state);

// The ranges of the parts page's fields, which the record check keeps as well.
constexpr ValueRange kRowDistanceRange = {0.0, 10000.0};   // mm
constexpr ValueRange kStressRange = {0.0, 1e12};           // N/m2
constexpr ValueRange kTransSpacingRange = {0.0, 10000.0};  // as typed

// The record check of the state file: counts (cases, loads, bars, legs), the support
// scheme, the section type and the class indexes clamped to their lists; numbers that are
// not finite replaced (by the defaults where there are any, else 0); lengths, loads,
// factors and diameters brought into the pages' ranges. Always 0: a mended record is usable.
int CheckPSBeamRecord(void* record);

// The concrete and crack fields as the shared concrete and crack pages hold them (the
// fields this record lacks are 0), and back.
ConcreteAndCracks PSBeamConcreteOf(const PSBeamState& state);
void SetPSBeamConcrete(PSBeamState* state, const ConcreteAndCracks& concrete);

// Used rows of a group: from row 0 up to the first row with both counts 0.
int UsedPSBeamRows(const PSBeamBarRow* rows);
