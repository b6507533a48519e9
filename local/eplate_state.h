// The plate mode's record: a one-way strip or a plate supported on its contour, its edges,
// bars, concrete, crack and deflection limits and loads, and the twelve results. It is saved
// raw as the state file "EPlate", so its layout is a file format: 2430 bytes, packed.
// Thickness, covers and limit deflection in cm, spans in m, bar sizes in mm, loads in N/m2.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kPlateEdgeCount = 4;  // A, B (length Lx), C, D (length Ly)
constexpr int kPlateLoadRows = 100;
constexpr int kPlateResultCount = 12;
constexpr int kPlateClassCount = 9;         // concrete classes, messages 14305 + i
constexpr int kPlateKindCount = 4;          // concrete kinds, messages 14730 + i
constexpr int kPlateDensityGradeCount = 11; // kind 3 only, messages 1222 + i
constexpr int kPlateFirstLabel = 14600;     // result labels 14600 + index

// The result slots: the factor of each check, labelled by message kPlateFirstLabel + slot.
enum PlateResultSlot : int {
  kPlateBending = 0,                // strength of normal sections
  kPlateShear = 1,                  // shear without transverse bars
  kPlateCrackFirstFixedPair = 2,    // crack formation at the first pair of fixed edges
  kPlateCrackSecondFixedPair = 3,   // the same at the second pair
  kPlateCrackSpan = 4,              // crack formation in the span
  kPlateCrackWidthFixed = 5,        // crack width at the fixed edges
  kPlateCrackWidthSpan = 6,         // crack width in the span
  kPlateDeflection = 7,             // deflection of a plate on its contour or a strip
  kPlateBendingLimitedSupport = 8,  // strength with limited support moments
  kPlateCrackSupport = 9,           // crack formation at the support
  kPlateCrackWidthSupport = 10,     // crack width at the support
  kPlateCantileverDeflection = 11,  // deflection of a cantilever or a plate with a free edge
};
static_assert(kPlateCantileverDeflection + 1 == kPlateResultCount, "one name per result");

enum PlateEdgeState : int32_t { kEdgeFree = 0, kEdgeHinged = 1, kEdgeFixed = 2 };
enum PlateType : int32_t { kPlateStrip = 0, kPlateContour = 1 };

#pragma pack(push, 1)
struct PlateEdge {
  int32_t state;        // PlateEdgeState
  int32_t secondFlag;   // 1: the top bars carry the second diameter d'
  int32_t steelClass;   // 0..8, messages 1100 + i
  double d;             // top-bar diameter, mm
  double s;             // top-bar spacing, mm
  double d2;            // second diameter d', mm
};

struct PlateBarSet {
  int32_t steelClass;   // 0..8
  double d;             // mm
  double s;             // mm
};

struct EPlateState {
  int32_t type;             // PlateType
  double t;                 // thickness, cm
  double Lx, Ly;            // spans, m; Ly is the strip's span
  double topCover;          // a', cm
  double bottomCover;       // a, cm
  double gammaS;            // multiplies Rs and Rs,ser
  double fLim;              // limit deflection, cm
  PlateEdge edges[kPlateEdgeCount];
  PlateBarSet Fx, Fy;       // bottom bars along Lx and along Ly (the strip: Fx only)
  double gammaB2;           // multiplies Rb and Rbt
  uint8_t reserved[10];     // kept as loaded
  double gammaSecond;       // the second concrete factor, edited and reported only
  int32_t kind;             // concrete kind 0..3; 3 is the lightweight kind of the tables
  int32_t classIndex;       // 0..8; the tables take classIndex + 8
  int32_t densityGrade;     // 0..10, kind 3 only
  double density;           // kg/m3
  int32_t crackCheck;       // messages 1320 + i; nonzero enables the crack inputs
  int32_t crackWidthRule;   // messages 1340 + i, shown and reported only
  int32_t humidity;         // the air's humidity, shown as messages 1360 + i: creep and nu of the deflection
  int32_t crackOption;      // the kind of bars, messages 1350 + i, shown and reported only
  double crackLimit;        // w_lim, mm
  int32_t selfWeight;       // 1: the plate's own weight is a load
  int32_t loadCount;        // 0..100
  int32_t loadKind[kPlateLoadRows];   // 0 permanent, 1 long-term, 2 short-term (14001 + kind)
  double loadFactor[kPlateLoadRows];  // gamma_f
  double load[kPlateLoadRows];        // characteristic load, N/m2
  int32_t governingId;      // 14600 + index, 0 when no result is positive
  double governing;
  double results[kPlateResultCount];
};
#pragma pack(pop)

static_assert(sizeof(PlateEdge) == 36, "EPlate edge block");
static_assert(sizeof(PlateBarSet) == 20, "EPlate bar set");
static_assert(offsetof(PlateEdge, secondFlag) == 4, "EPlate edge layout");
static_assert(offsetof(PlateEdge, steelClass) == 8, "EPlate edge layout");
static_assert(offsetof(PlateEdge, d) == 12, "EPlate edge layout");
static_assert(offsetof(PlateEdge, s) == 20, "EPlate edge layout");
static_assert(offsetof(PlateEdge, d2) == 28, "EPlate edge layout");
static_assert(offsetof(PlateBarSet, d) == 4, "EPlate bar set layout");
static_assert(offsetof(PlateBarSet, s) == 12, "EPlate bar set layout");
static_assert(sizeof(EPlateState) == 2430, "EPlate state file");
static_assert(offsetof(EPlateState, t) == 4, "EPlate layout");
static_assert(offsetof(EPlateState, Lx) == 12, "EPlate layout");
static_assert(offsetof(EPlateState, Ly) == 20, "EPlate layout");
static_assert(offsetof(EPlateState, topCover) == 28, "EPlate layout");
static_assert(offsetof(EPlateState, bottomCover) == 36, "EPlate layout");
static_assert(offsetof(EPlateState, gammaS) == 44, "EPlate layout");
static_assert(offsetof(EPlateState, fLim) == 52, "EPlate layout");
static_assert(offsetof(EPlateState, edges) == 60, "EPlate layout");
static_assert(offsetof(EPlateState, Fx) == 204, "EPlate layout");
static_assert(offsetof(EPlateState, Fy) == 224, "EPlate layout");
static_assert(offsetof(EPlateState, gammaB2) == 244, "EPlate layout");
static_assert(offsetof(EPlateState, reserved) == 252, "EPlate layout");
static_assert(offsetof(EPlateState, gammaSecond) == 262, "EPlate layout");
static_assert(offsetof(EPlateState, kind) == 270, "EPlate layout");
static_assert(offsetof(EPlateState, classIndex) == 274, "EPlate layout");
static_assert(offsetof(EPlateState, densityGrade) == 278, "EPlate layout");
static_assert(offsetof(EPlateState, density) == 282, "EPlate layout");
static_assert(offsetof(EPlateState, crackCheck) == 290, "EPlate layout");
static_assert(offsetof(EPlateState, crackWidthRule) == 294, "EPlate layout");
static_assert(offsetof(EPlateState, humidity) == 298, "EPlate layout");
static_assert(offsetof(EPlateState, crackOption) == 302, "EPlate layout");
static_assert(offsetof(EPlateState, crackLimit) == 306, "EPlate layout");
static_assert(offsetof(EPlateState, selfWeight) == 314, "EPlate layout");
static_assert(offsetof(EPlateState, loadCount) == 318, "EPlate layout");
static_assert(offsetof(EPlateState, loadKind) == 322, "EPlate layout");
static_assert(offsetof(EPlateState, loadFactor) == 722, "EPlate layout");
static_assert(offsetof(EPlateState, load) == 1522, "EPlate layout");
static_assert(offsetof(EPlateState, governingId) == 2322, "EPlate layout");
static_assert(offsetof(EPlateState, governing) == 2326, "EPlate layout");
static_assert(offsetof(EPlateState, results) == 2334, "EPlate layout");

// The defaults of a record that could not be restored: only the fields whose default is not
// 0 are set; the others keep what the record holds.
void SetEPlateDefaults(EPlateState* state);

// Mends a record restored from a state file: the type, edge states, flags, classes, kind,
// grade and list choices clamped to their lists, the row count to 0..100, every one of the
// hundred load rows mended, numbers that are not finite replaced. Returns 0: the record is
// always usable afterwards (what is still out of range the check refuses by name).
int CheckEPlateRecord(void* record);
