// The short-cantilever mode's record. It is saved raw as the state file "EShort", so its
// layout is a file format: 304 bytes, lengths in m, forces in N, moments in N m, bar
// diameters and the weld leg in mm, the weld strength in MPa.
#pragma once

#include <cstddef>
#include <cstdint>

#include "section/concrete_classes.h"

#pragma pack(push, 1)
struct EShortState {
  int32_t kind;            // console kind 0, 1 or 2
  int32_t doubleStirrups;  // the stirrup area counts twice (four legs)
  int32_t plateLoad;       // the load acts through a support plate at xp, length lp
  int32_t stirrups;        // stirrups present
  int32_t class1;          // steel class of the main bars, 0..8 (messages 1100 + i)
  int32_t class2;          // of the anchor bars of the welded variant
  int32_t classW;          // of the stirrups
  double d1, d2, dw;       // mm
  int32_t nmIndex;         // main bars minus one, 0..39
  int32_t naIndex;         // anchor bars minus one, 0..39
  uint8_t reserved[4];
  double h;                // height at the column face
  double h1;               // height at the free end (kinds 1 and 2)
  double a;                // column face to the start of the bearing
  double c;                // cover of the main bars
  double aw;               // edge distance of the anchor bars in the embedded plate
  double L1;               // overhang
  double l;                // bearing length
  double xp, lp;           // support plate position and length (plate load)
  double C1, C2;           // positions C1 and C2
  double b;                // console width
  double Hw;               // height of the anchor level of the embedded plate
  double bs;               // width of the bearing area
  double sw;               // stirrup spacing
  double lw;               // weld length
  double kf;               // weld leg, mm
  double Rwf;              // design strength of the weld metal, MPa
  double Q2;               // load that sets the least free-end height (kind 2), N
  double Q;                // design vertical force, N
  double M;                // support moment of the welded variant, N m, any sign
  int32_t variant;         // 0 plain, 1 welded
  LocalConcrete concrete;
  double gammaB2;          // working-condition factor of the concrete
  double h0;               // effective depth, written by the check
  int32_t governingId;     // 48400 + index, 0 when nothing governs
  double governing;
  double results[3];       // strut, main bars, bearing
};
#pragma pack(pop)

static_assert(sizeof(EShortState) == 304, "EShort state file");
static_assert(offsetof(EShortState, doubleStirrups) == 4, "EShort layout");
static_assert(offsetof(EShortState, plateLoad) == 8, "EShort layout");
static_assert(offsetof(EShortState, stirrups) == 12, "EShort layout");
static_assert(offsetof(EShortState, class1) == 16, "EShort layout");
static_assert(offsetof(EShortState, class2) == 20, "EShort layout");
static_assert(offsetof(EShortState, classW) == 24, "EShort layout");
static_assert(offsetof(EShortState, d1) == 28, "EShort layout");
static_assert(offsetof(EShortState, d2) == 36, "EShort layout");
static_assert(offsetof(EShortState, dw) == 44, "EShort layout");
static_assert(offsetof(EShortState, nmIndex) == 52, "EShort layout");
static_assert(offsetof(EShortState, naIndex) == 56, "EShort layout");
static_assert(offsetof(EShortState, reserved) == 60, "EShort layout");
static_assert(offsetof(EShortState, h) == 64, "EShort layout");
static_assert(offsetof(EShortState, h1) == 72, "EShort layout");
static_assert(offsetof(EShortState, a) == 80, "EShort layout");
static_assert(offsetof(EShortState, c) == 88, "EShort layout");
static_assert(offsetof(EShortState, aw) == 96, "EShort layout");
static_assert(offsetof(EShortState, L1) == 104, "EShort layout");
static_assert(offsetof(EShortState, l) == 112, "EShort layout");
static_assert(offsetof(EShortState, xp) == 120, "EShort layout");
static_assert(offsetof(EShortState, lp) == 128, "EShort layout");
static_assert(offsetof(EShortState, C1) == 136, "EShort layout");
static_assert(offsetof(EShortState, C2) == 144, "EShort layout");
static_assert(offsetof(EShortState, b) == 152, "EShort layout");
static_assert(offsetof(EShortState, Hw) == 160, "EShort layout");
static_assert(offsetof(EShortState, bs) == 168, "EShort layout");
static_assert(offsetof(EShortState, sw) == 176, "EShort layout");
static_assert(offsetof(EShortState, lw) == 184, "EShort layout");
static_assert(offsetof(EShortState, kf) == 192, "EShort layout");
static_assert(offsetof(EShortState, Rwf) == 200, "EShort layout");
static_assert(offsetof(EShortState, Q2) == 208, "EShort layout");
static_assert(offsetof(EShortState, Q) == 216, "EShort layout");
static_assert(offsetof(EShortState, M) == 224, "EShort layout");
static_assert(offsetof(EShortState, variant) == 232, "EShort layout");
static_assert(offsetof(EShortState, concrete) == 236, "EShort layout");
static_assert(offsetof(EShortState, gammaB2) == 252, "EShort layout");
static_assert(offsetof(EShortState, h0) == 260, "EShort layout");
static_assert(offsetof(EShortState, governingId) == 268, "EShort layout");
static_assert(offsetof(EShortState, governing) == 272, "EShort layout");
static_assert(offsetof(EShortState, results) == 280, "EShort layout");

constexpr int kEShortResultCount = 3;

// The result slots: the factor of each check, labelled by message kMsgEShortResultNames + slot.
enum EShortResultSlot : int {
  kEShortStrut = 0,     // the inclined compressed strut
  kEShortMainBars = 1,  // the tension bars at the column's face
  kEShortBearing = 2,   // bearing of the concrete under the load's support
};
static_assert(kEShortBearing + 1 == kEShortResultCount, "one name per result");
constexpr int kMsgEShortResultNames = 48400;
constexpr int kEShortBarCounts = 40;  // the count lists offer 1 to 40 bars

// Whether the record's case is the welded variant (kinds 0 and 1 only).
bool IsEShortWelded(const EShortState& state);

// Mends a record restored from a state file: kinds, variant, switches, classes, counts and
// concrete clamped into their lists (kind 2 has neither the welded variant nor a plate
// load; fewer than three main bars no double stirrups), numbers that are not finite set to
// 0. Returns 0.
int CheckEShortRecord(void* record);
