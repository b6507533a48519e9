// The one input and result record of the two column modes (column reinforcement, column
// checking). A mode's state file is this record byte for byte, and the reinforcement mode
// hands a column over by copying its record, so the layout is fixed: packed, 8298 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "armdll/arm_records.h"
#include "section/bar_set.h"
#include "section/member_materials.h"
#include "section/section_data.h"

constexpr int kColumnMaxParts = 5;
constexpr int kColumnMaxLoads = 10;

#pragma pack(push, 1)

// One load case. Forces in N, moments in N*m, distributed loads in N/m, design values.
struct ColumnLoad {
  int32_t Kind;        // 0..4, messages 120..124; 0 permanent, 3 special
  int32_t SelfWeight;  // 1: the column's own weight belongs to the case
  double qz;
  double N;            // at the top station
  double My1;          // end 1 (the top)
  double Qz1;
  double My2;          // end 2, the value at station 0
  double Qz2;
  double Mkr;          // torsion, constant along the height
  double qy;
  double Mz1;
  double Qy1;
  double Mz2;
  double Qy2;
  double LongShare;    // long-term share
};

// What the checking calculation keeps per part.
struct ColumnFactorResults {
  double Factors[kColumnMaxParts][kCheckFactorCount];  // largest of each check over the part
  double Worst[kColumnMaxParts];
  int32_t CheckId[kColumnMaxParts];  // 6000 + check index of the governing check, 0 none
};

struct ColumnState {
  int32_t Planar;          // 1: forces in one plane
  int32_t StructureFlag;
  int32_t PartCount;       // 1..5
  double Height;           // m
  int32_t ResultSet1;
  int32_t ResultSet2;
  SectionData Section;     // cm
  double LengthFactor1;
  double LengthFactor2;
  double Eccentricity1;    // cm
  double Eccentricity2;    // cm
  int32_t LoadCount;       // 0..10
  ColumnLoad Loads[kColumnMaxLoads];
  SteelChoice Steel;       // items 6103, 6104 and the two steel classes
  int32_t LengthsInPercent;
  double PartLengths[kColumnMaxParts];  // m, from the bottom upwards
  BarSet PartBars[kColumnMaxParts];
  ConcreteAndCracks Concrete;  // the concrete page and the crack page
  int32_t UserValueFlag;
  double UserValue;
  ArmPar SegmentResults[kColumnMaxParts];  // reinforcement mode: the library's record per segment
  ColumnFactorResults ColumnPartFactors;   // checking mode
};

#pragma pack(pop)

static_assert(sizeof(ColumnLoad) == 112, "ColumnLoad is part of a state file");
static_assert(offsetof(ColumnLoad, Kind) == 0, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, SelfWeight) == 4, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, qz) == 8, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, N) == 16, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, My1) == 24, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Qz1) == 32, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, My2) == 40, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Qz2) == 48, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Mkr) == 56, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, qy) == 64, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Mz1) == 72, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Qy1) == 80, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Mz2) == 88, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, Qy2) == 96, "ColumnLoad layout");
static_assert(offsetof(ColumnLoad, LongShare) == 104, "ColumnLoad layout");

static_assert(sizeof(ColumnFactorResults) == 1860, "ColumnFactorResults layout");
static_assert(sizeof(ColumnState) == 8298, "ColumnState is a state file");
static_assert(offsetof(ColumnState, Planar) == 0, "ColumnState layout");
static_assert(offsetof(ColumnState, StructureFlag) == 4, "ColumnState layout");
static_assert(offsetof(ColumnState, PartCount) == 8, "ColumnState layout");
static_assert(offsetof(ColumnState, Height) == 12, "ColumnState layout");
static_assert(offsetof(ColumnState, ResultSet1) == 20, "ColumnState layout");
static_assert(offsetof(ColumnState, ResultSet2) == 24, "ColumnState layout");
static_assert(offsetof(ColumnState, Section) == 28, "ColumnState layout");
static_assert(offsetof(ColumnState, LengthFactor1) == 96, "ColumnState layout");
static_assert(offsetof(ColumnState, LengthFactor2) == 104, "ColumnState layout");
static_assert(offsetof(ColumnState, Eccentricity1) == 112, "ColumnState layout");
static_assert(offsetof(ColumnState, Eccentricity2) == 120, "ColumnState layout");
static_assert(offsetof(ColumnState, LoadCount) == 128, "ColumnState layout");
static_assert(offsetof(ColumnState, Loads) == 132, "ColumnState layout");
static_assert(offsetof(ColumnState, Steel) == 1252, "ColumnState layout");
static_assert(offsetof(ColumnState, Steel) + offsetof(SteelChoice, longFactor) == 1252,
              "ColumnState layout");
static_assert(offsetof(ColumnState, Steel) + offsetof(SteelChoice, transFactor) == 1260,
              "ColumnState layout");
static_assert(offsetof(ColumnState, Steel) + offsetof(SteelChoice, longClass) == 1268,
              "ColumnState layout");
static_assert(offsetof(ColumnState, Steel) + offsetof(SteelChoice, transClass) == 1272,
              "ColumnState layout");
static_assert(offsetof(ColumnState, LengthsInPercent) == 1276, "ColumnState layout");
static_assert(offsetof(ColumnState, PartLengths) == 1280, "ColumnState layout");
static_assert(offsetof(ColumnState, PartBars) == 1320, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) == 2340, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, workFactor) ==
                  2340, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, rbFactor) ==
                  2348, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, longTermBeta) ==
                  2356, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, concreteKind) ==
                  2364, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, concreteClass) ==
                  2368, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, densityGrade) ==
                  2372, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, lightweightVariant) ==
                  2376, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, hardeningKind) ==
                  2380, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, density) ==
                  2384, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, crackCheck) ==
                  2392, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, crackWidthRule) ==
                  2396, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, barSurface) ==
                  2400, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, airHumidity) ==
                  2404, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, barDiameterIndex) ==
                  2408, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, transDiameterIndex) ==
                  2412, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, barDiameter) ==
                  2416, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, transDiameter) ==
                  2424, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, barCentroidDistance) ==
                  2432, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, crackWidth1) ==
                  2440, "ColumnState layout");
static_assert(offsetof(ColumnState, Concrete) + offsetof(ConcreteAndCracks, crackWidth2) ==
                  2448, "ColumnState layout");
static_assert(offsetof(ColumnState, UserValueFlag) == 2456, "ColumnState layout");
static_assert(offsetof(ColumnState, UserValue) == 2460, "ColumnState layout");
static_assert(offsetof(ColumnState, SegmentResults) == 2468, "ColumnState layout");
static_assert(offsetof(ColumnState, ColumnPartFactors) == 6438, "ColumnState layout");
static_assert(offsetof(ColumnState, ColumnPartFactors) + offsetof(ColumnFactorResults, Factors) ==
                  6438, "ColumnState layout");
static_assert(offsetof(ColumnState, ColumnPartFactors) + offsetof(ColumnFactorResults, Worst) ==
                  8238, "ColumnState layout");
static_assert(offsetof(ColumnState, ColumnPartFactors) + offsetof(ColumnFactorResults, CheckId) ==
                  8278, "ColumnState layout");

// A ring (or solid circle) section: no second cover, and always packed as spatial.
inline bool IsRing(const ColumnState& record) { return record.Section.type == kSectionRing; }

enum ColumnMode {
  kColumnReinforcementMode,  // "AColumn"
  kColumnCheckingMode,       // "EColumn"
};

// The two instances, one per mode, alive for the whole run.
extern ColumnState AColumn;
extern ColumnState EColumn;

ColumnState* GetColumnModeState(ColumnMode mode);
// The instance's name, which is also the mode's state-file name.
const char* GetColumnStateName(ColumnMode mode);

// The defaults a launcher sets when its state file could not be restored; the fields not
// named keep what the record held.
void SetAColumnDefaults(ColumnState* state);
void SetEColumnDefaults(ColumnState* state);
// The steps of every start, after the restore or the defaults.
void StartAColumnState(ColumnState* state);
void StartEColumnState(ColumnState* state);
// What a launcher does with its instance: the defaults when `restored` is false, then the
// steps of every start.
void PrepareColumnState(ColumnMode mode, bool restored);

// The record check of the column state files: clamps the counts and list indexes that would
// make a page or a calculation reach outside its arrays and replaces numbers that are not
// finite (with the defaults where there are any, else 0); loads, lengths, sizes and factors
// are brought into the pages' ranges (section/member_ranges.h). The library records of the
// segments are left as they are. Always 0: a mended record is usable.
int CheckColumnStateRecord(void* record);
// The checking mode's record check: CheckColumnStateRecord, then the steps of every start of
// the checking mode, so that a record opened from a file starts as a restored one does.
int CheckEColumnStateRecord(void* record);

// A launcher's start: restores the mode's instance from its state file (with the record
// check) or sets the defaults, then the steps of every start.
void RestoreColumnState(ColumnMode mode);
// Saves the mode's instance under its name.
void SaveColumnState(ColumnMode mode);
