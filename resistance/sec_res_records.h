// The records of the two section resistance modes (the concrete section, command 21127, and
// the reinforced section, command 21112): their state records, the shared load table, the
// results of the last load-table run, the interaction curve and the globals of the checks
// and traces. The state records and the load table are saved raw as state files, so their
// layouts are file formats: packed, little-endian, every offset checked below. Forces in N,
// moments in N*m, the element length in m, section lengths in cm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "section/bar_set.h"
#include "section/section_data.h"

constexpr int kSecResFactorCount = 45;
constexpr int kSecResCaseCount = 100;
constexpr int kSecResFirstCheckId = 6000;  // message of check factor 0

#pragma pack(push, 1)
// The concrete-section mode: state file "BetSecRes".
struct BetSecResState {
  int32_t Planar;         // 1: planar section (a ring is still spatial to the library)
  int32_t StructureFlag;  // check box 15189; the library gets d9Char+65 = 0 when it is 1
  int32_t ArmParFlag;     // check box 6789; the library gets ArmPar+432 = 1 when it is 1
  double NormDivisor;     // divisor of the normative force rows, > 0
  double LongShare;       // long-term share of the next check
  int32_t Reserved28;     // 3, never read
  double ElementLength;   // m
  uint8_t Reserved40[4];
  int32_t Reserved44;     // 1, never read
  SectionData Section;    // cm; the covers take no part in this mode's checks
  double LengthFactor1, LengthFactor2;  // effective-length factors of the two planes
  double Eccentricity1, Eccentricity2;  // cm, handed over as d9Char+67 and +71
  double ConcreteWorkFactor;       // item 104: the concrete's working-condition factor, > 0
  double ConcreteSafetyFactor;     // item 106: the concrete's reliability factor, > 0
  double ConcreteHardeningFactor;  // item 105: the factor of naturally hardened concrete, 0..2
  int32_t ConcreteKind;    // 0..4
  int32_t ConcreteClass;   // 0..15, messages 1300 + index
  int32_t DensityGrade;    // 0..12, kind-4 concrete
  int32_t Kind4Variant;    // 0..3
  int32_t HardeningKind;   // 0..2, messages 1190 + index
  uint8_t Reserved192[48];
  // The fixed components of the curve picture; T is never shown nor traced.
  double FixedMy, FixedN, FixedQz, FixedT, FixedMz, FixedQy;
  uint8_t Reserved288[376];
  double UserValue;        // kept; this mode passes 0.0 to the library
  int32_t CurveGrid;       // check box 900 of the Resistance page
  int32_t Plane;           // plotted pair: 0 N-My, 1 N-Mz, 2 N-Qz, 3 N-Qy
  // Results of the last single check.
  int32_t CheckId;         // 6000 + index of the governing factor, 0 when none exceeds 0
  double LargestFactor;
  double Factors[kSecResFactorCount];
};

// The reinforced-section mode: state file "ASecRes".
struct ASecResState {
  int32_t Planar;
  int32_t StructureFlag;
  double NormDivisor;
  double LongShare;
  int32_t Reserved24;      // 3, never read
  double ElementLength;    // m
  uint8_t Reserved36[4];
  int32_t Reserved40;      // 1, never read
  SectionData Section;     // cm, with the covers a and a'
  double LengthFactor1, LengthFactor2;
  double Eccentricity1, Eccentricity2;  // cm
  double Factor1;          // item 6103; d9Char+33
  double Factor2;          // item 6104; d9Char+37
  int32_t BarClass;        // 0..8, longitudinal steel
  int32_t TieClass;        // 0..8, transverse steel
  double ConcreteWorkFactor, ConcreteSafetyFactor, ConcreteHardeningFactor;  // items 104, 106, 105
  int32_t ConcreteKind;
  int32_t ConcreteClass;
  int32_t DensityGrade;
  int32_t Kind4Variant;
  int32_t HardeningKind;
  int32_t CrackCheck;      // nonzero: crack resistance checked
  int32_t CrackChoice1;    // 0..2, messages 1340 +
  int32_t CrackChoice2;    // 0..2, messages 1350 +
  int32_t CrackChoice3;    // 0..3, messages 1360 + or 1380 +
  int32_t BarDiameterIndex;  // 0..22, messages 1400 +
  int32_t TieDiameterIndex;  // 0..22
  double BarDiameter;      // mm, simple bar input
  double TieDiameter;      // mm
  double CrackBarDistance;  // cm
  double CrackWidth1, CrackWidth2;  // mm
  BarSetAreas Areas;
  BarSet Bars;             // always handed to the library as Rebar
  uint8_t Reserved576[48];
  double FixedMy, FixedN, FixedQz, FixedT, FixedMz, FixedQy;
  uint8_t Reserved672[372];
  int32_t UserValueFlag;   // 1: UserValue goes to the library
  double UserValue;
  int32_t CurveGrid;
  int32_t DiagramChoice;
  int32_t CheckId;
  double LargestFactor;
  double Factors[kSecResFactorCount];
};

// One load case of the shared table.
struct SecResLoad {
  double N, My, Qz, Mz, Qy, T;  // N, N*m
  double LongShare;
};

// The load table of both modes: state files "BetSRLoad" and "ASRLoad".
struct SecResLoadTable {
  SecResLoad Cases[kSecResCaseCount];
};
#pragma pack(pop)

// Results of the last load-table run of either mode; never saved.
struct SecResResults {
  double CaseLargest[kSecResCaseCount];   // 0 for a skipped case, -1 for one not checked
  double CaseCheckId[kSecResCaseCount];   // 6000 + index, 0 when skipped or nothing exceeds 0
  double OverallLargest;
  int32_t OverallCheckId;
  double CaseFactors[kSecResCaseCount][kSecResFactorCount];
  double CheckLargest[kSecResFactorCount];
  // Cases the library could not check (1): they are not passed, the report marks them.
  int32_t CaseNotChecked[kSecResCaseCount];
  int32_t NotCheckedCount;
};

struct CurvePoint {
  double x, y;  // horizontal and vertical component of the plotted pair, N or N*m
};

// One buffer for both modes; point j belongs to the ray at 2 pi j / CurvePointCount.
struct InteractionCurveBuffer {
  std::size_t CurvePointCount;
  CurvePoint* CurvePoints;  // null while no mode holds the buffer
};

struct CurveExtentsRecord {
  double MinX, MaxX, MinY, MaxY;
};

extern BetSecResState BetSecRes;
extern ASecResState ASecRes;
extern SecResLoadTable SecResLoads;
extern SecResResults SecResResult;
extern InteractionCurveBuffer InteractionCurve;

// The library settings of the current run of checks (refreshed at its start).
extern int16_t CodeFlag;
extern double BetSecResMaxPercent;
extern double ASecResMaxPercent;
extern int32_t TraceRunning;  // -1 while a curve is traced
extern int32_t ReadoutShown;  // 1 once a result window wrote its read-out

// Defaults of a record that no state file gave.
void SetBetSecResDefaults(BetSecResState* state);
void SetASecResDefaults(ASecResState* state);
// Every row zero with a long-term share of 1.0.
void SetSecResLoadDefaults(SecResLoadTable* table);
// What every launch mends, read or not: a length factor of 0 becomes 1.0; the reinforced
// section's bars get their transverse switch.
void MendBetSecResAtLaunch(BetSecResState* state);
void MendASecResAtLaunch(ASecResState* state);

// Record checks of the state files (frame/state_file.h): list indexes clamped, numbers
// that are not finite set to their defaults, a divisor not above 0 to 1.1. Return 0.
int CheckBetSecResRecord(void* record);
int CheckASecResRecord(void* record);
int CheckSecResLoadRecord(void* record);

// The point count of the curve: GENERAL "nCurvePoint", kept within 301 to 3600.
constexpr std::size_t kMinCurvePoints = 301;
constexpr std::size_t kMaxCurvePoints = 3600;
std::size_t ClampCurvePointCount(long long configured);
std::size_t ReadCurvePointCount();
// Allocates the zero-filled buffer of `count` points; false (and no buffer) when memory
// runs out. FreeInteractionCurve gives it back; ClearInteractionCurve zeroes every point.
bool AllocateInteractionCurve(std::size_t count);
void FreeInteractionCurve();
void ClearInteractionCurve();

// The plotted pair of each mode (codes of the mode tables): a planar section that is not a
// ring plots N-My (concrete) or its own two planar codes (reinforced).
int GetBetSecResPlane(const BetSecResState& state);
int GetASecResDiagram(const ASecResState& state);
// True for a planar section that is not a ring: force rows of N, My, Qz only.
bool SecResRowsOfThree(int32_t planar, const SectionData& section);

static_assert(sizeof(BetSecResState) == 1052, "BetSecRes state file");
static_assert(offsetof(BetSecResState, Planar) == 0, "BetSecResState layout");
static_assert(offsetof(BetSecResState, StructureFlag) == 4, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ArmParFlag) == 8, "BetSecResState layout");
static_assert(offsetof(BetSecResState, NormDivisor) == 12, "BetSecResState layout");
static_assert(offsetof(BetSecResState, LongShare) == 20, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Reserved28) == 28, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ElementLength) == 32, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Reserved40) == 40, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Reserved44) == 44, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Section) == 48, "BetSecResState layout");
static_assert(offsetof(BetSecResState, LengthFactor1) == 116, "BetSecResState layout");
static_assert(offsetof(BetSecResState, LengthFactor2) == 124, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Eccentricity1) == 132, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Eccentricity2) == 140, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ConcreteWorkFactor) == 148, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ConcreteSafetyFactor) == 156, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ConcreteHardeningFactor) == 164, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ConcreteKind) == 172, "BetSecResState layout");
static_assert(offsetof(BetSecResState, ConcreteClass) == 176, "BetSecResState layout");
static_assert(offsetof(BetSecResState, DensityGrade) == 180, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Kind4Variant) == 184, "BetSecResState layout");
static_assert(offsetof(BetSecResState, HardeningKind) == 188, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Reserved192) == 192, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedMy) == 240, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedN) == 248, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedQz) == 256, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedT) == 264, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedMz) == 272, "BetSecResState layout");
static_assert(offsetof(BetSecResState, FixedQy) == 280, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Reserved288) == 288, "BetSecResState layout");
static_assert(offsetof(BetSecResState, UserValue) == 664, "BetSecResState layout");
static_assert(offsetof(BetSecResState, CurveGrid) == 672, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Plane) == 676, "BetSecResState layout");
static_assert(offsetof(BetSecResState, CheckId) == 680, "BetSecResState layout");
static_assert(offsetof(BetSecResState, LargestFactor) == 684, "BetSecResState layout");
static_assert(offsetof(BetSecResState, Factors) == 692, "BetSecResState layout");

static_assert(sizeof(ASecResState) == 1436, "ASecRes state file");
static_assert(offsetof(ASecResState, Planar) == 0, "ASecResState layout");
static_assert(offsetof(ASecResState, StructureFlag) == 4, "ASecResState layout");
static_assert(offsetof(ASecResState, NormDivisor) == 8, "ASecResState layout");
static_assert(offsetof(ASecResState, LongShare) == 16, "ASecResState layout");
static_assert(offsetof(ASecResState, Reserved24) == 24, "ASecResState layout");
static_assert(offsetof(ASecResState, ElementLength) == 28, "ASecResState layout");
static_assert(offsetof(ASecResState, Reserved36) == 36, "ASecResState layout");
static_assert(offsetof(ASecResState, Reserved40) == 40, "ASecResState layout");
static_assert(offsetof(ASecResState, Section) == 44, "ASecResState layout");
static_assert(offsetof(ASecResState, LengthFactor1) == 112, "ASecResState layout");
static_assert(offsetof(ASecResState, LengthFactor2) == 120, "ASecResState layout");
static_assert(offsetof(ASecResState, Eccentricity1) == 128, "ASecResState layout");
static_assert(offsetof(ASecResState, Eccentricity2) == 136, "ASecResState layout");
static_assert(offsetof(ASecResState, Factor1) == 144, "ASecResState layout");
static_assert(offsetof(ASecResState, Factor2) == 152, "ASecResState layout");
static_assert(offsetof(ASecResState, BarClass) == 160, "ASecResState layout");
static_assert(offsetof(ASecResState, TieClass) == 164, "ASecResState layout");
static_assert(offsetof(ASecResState, ConcreteWorkFactor) == 168, "ASecResState layout");
static_assert(offsetof(ASecResState, ConcreteSafetyFactor) == 176, "ASecResState layout");
static_assert(offsetof(ASecResState, ConcreteHardeningFactor) == 184, "ASecResState layout");
static_assert(offsetof(ASecResState, ConcreteKind) == 192, "ASecResState layout");
static_assert(offsetof(ASecResState, ConcreteClass) == 196, "ASecResState layout");
static_assert(offsetof(ASecResState, DensityGrade) == 200, "ASecResState layout");
static_assert(offsetof(ASecResState, Kind4Variant) == 204, "ASecResState layout");
static_assert(offsetof(ASecResState, HardeningKind) == 208, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackCheck) == 212, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackChoice1) == 216, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackChoice2) == 220, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackChoice3) == 224, "ASecResState layout");
static_assert(offsetof(ASecResState, BarDiameterIndex) == 228, "ASecResState layout");
static_assert(offsetof(ASecResState, TieDiameterIndex) == 232, "ASecResState layout");
static_assert(offsetof(ASecResState, BarDiameter) == 236, "ASecResState layout");
static_assert(offsetof(ASecResState, TieDiameter) == 244, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackBarDistance) == 252, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackWidth1) == 260, "ASecResState layout");
static_assert(offsetof(ASecResState, CrackWidth2) == 268, "ASecResState layout");
static_assert(offsetof(ASecResState, Areas) == 276, "ASecResState layout");
static_assert(offsetof(ASecResState, Bars) == 372, "ASecResState layout");
static_assert(offsetof(ASecResState, Reserved576) == 576, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedMy) == 624, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedN) == 632, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedQz) == 640, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedT) == 648, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedMz) == 656, "ASecResState layout");
static_assert(offsetof(ASecResState, FixedQy) == 664, "ASecResState layout");
static_assert(offsetof(ASecResState, Reserved672) == 672, "ASecResState layout");
static_assert(offsetof(ASecResState, UserValueFlag) == 1044, "ASecResState layout");
static_assert(offsetof(ASecResState, UserValue) == 1048, "ASecResState layout");
static_assert(offsetof(ASecResState, CurveGrid) == 1056, "ASecResState layout");
static_assert(offsetof(ASecResState, DiagramChoice) == 1060, "ASecResState layout");
static_assert(offsetof(ASecResState, CheckId) == 1064, "ASecResState layout");
static_assert(offsetof(ASecResState, LargestFactor) == 1068, "ASecResState layout");
static_assert(offsetof(ASecResState, Factors) == 1076, "ASecResState layout");

static_assert(sizeof(SecResLoad) == 56, "SecResLoad layout");
static_assert(offsetof(SecResLoad, N) == 0, "SecResLoad layout");
static_assert(offsetof(SecResLoad, My) == 8, "SecResLoad layout");
static_assert(offsetof(SecResLoad, Qz) == 16, "SecResLoad layout");
static_assert(offsetof(SecResLoad, Mz) == 24, "SecResLoad layout");
static_assert(offsetof(SecResLoad, Qy) == 32, "SecResLoad layout");
static_assert(offsetof(SecResLoad, T) == 40, "SecResLoad layout");
static_assert(offsetof(SecResLoad, LongShare) == 48, "SecResLoad layout");
static_assert(sizeof(SecResLoadTable) == 5600, "BetSRLoad and ASRLoad state files");
