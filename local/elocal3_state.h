// The tear-off mode's record. It is saved raw as the state file "ELocal3", so its layout is
// a file format: 244 bytes, SI units (m, N, Pa, m2), the bar diameter in mm, the
// reinforcement ratio of "hComp" in per cent.
#pragma once

#include <cstddef>
#include <cstdint>

#include "local/local_slots.h"

#pragma pack(push, 1)
struct ELocal3State {
  int32_t scheme;          // 0..3
  int32_t kind;            // 0 stirrups, 1 bent bars
  double a, b, c;          // the bars' dimensions, m
  int32_t countIndex;      // 0..2: 1, 2 or 3 stirrups or bent bars
  double P;                // the concentrated force, N
  double depth;            // H or h as entered, m
  int32_t depthKind;       // 0 the height H, 1 the working depth h
  double mu;               // "hComp": reinforcement ratio, per cent
  double x;                // "hComp": height of the compression zone, m
  int32_t xMode;           // "hComp": 0 x entered, 1 x computed from mu
  double Hn, B, A;         // schemes 0 to 2, m
  double a3;               // scheme 3, m
  unsigned char reserved[8];
  double d3;               // scheme 3, m
  int32_t hCompClass;      // "hComp": concrete class 0..14, messages 45501 + i
  int32_t barClass;        // 0..4, messages 45200 + i
  int32_t hCompSteel;      // "hComp": longitudinal steel class 0..4
  double diameter;         // mm
  // Working values.
  double Rsw;              // Rs of "hComp", then Rsw of the bars, Pa
  double hCompRb;          // Rb of "hComp", Pa
  double xWork;            // x' of the check, m
  double h0;               // m
  double barArea;          // m2
  double Rs;               // Rs of the stirrups, Pa
  // Results.
  int32_t governingId;     // kMsgLocalCheckNames + kSlotTearOff, or 0
  double governing;
  double slots[kLocalCheckSlotCount];
};
#pragma pack(pop)

static_assert(sizeof(ELocal3State) == 244, "ELocal3 state file");
static_assert(offsetof(ELocal3State, kind) == 4, "ELocal3 layout");
static_assert(offsetof(ELocal3State, a) == 8, "ELocal3 layout");
static_assert(offsetof(ELocal3State, b) == 16, "ELocal3 layout");
static_assert(offsetof(ELocal3State, c) == 24, "ELocal3 layout");
static_assert(offsetof(ELocal3State, countIndex) == 32, "ELocal3 layout");
static_assert(offsetof(ELocal3State, P) == 36, "ELocal3 layout");
static_assert(offsetof(ELocal3State, depth) == 44, "ELocal3 layout");
static_assert(offsetof(ELocal3State, depthKind) == 52, "ELocal3 layout");
static_assert(offsetof(ELocal3State, mu) == 56, "ELocal3 layout");
static_assert(offsetof(ELocal3State, x) == 64, "ELocal3 layout");
static_assert(offsetof(ELocal3State, xMode) == 72, "ELocal3 layout");
static_assert(offsetof(ELocal3State, Hn) == 76, "ELocal3 layout");
static_assert(offsetof(ELocal3State, B) == 84, "ELocal3 layout");
static_assert(offsetof(ELocal3State, A) == 92, "ELocal3 layout");
static_assert(offsetof(ELocal3State, a3) == 100, "ELocal3 layout");
static_assert(offsetof(ELocal3State, reserved) == 108, "ELocal3 layout");
static_assert(offsetof(ELocal3State, d3) == 116, "ELocal3 layout");
static_assert(offsetof(ELocal3State, hCompClass) == 124, "ELocal3 layout");
static_assert(offsetof(ELocal3State, barClass) == 128, "ELocal3 layout");
static_assert(offsetof(ELocal3State, hCompSteel) == 132, "ELocal3 layout");
static_assert(offsetof(ELocal3State, diameter) == 136, "ELocal3 layout");
static_assert(offsetof(ELocal3State, Rsw) == 144, "ELocal3 layout");
static_assert(offsetof(ELocal3State, hCompRb) == 152, "ELocal3 layout");
static_assert(offsetof(ELocal3State, xWork) == 160, "ELocal3 layout");
static_assert(offsetof(ELocal3State, h0) == 168, "ELocal3 layout");
static_assert(offsetof(ELocal3State, barArea) == 176, "ELocal3 layout");
static_assert(offsetof(ELocal3State, Rs) == 184, "ELocal3 layout");
static_assert(offsetof(ELocal3State, governingId) == 192, "ELocal3 layout");
static_assert(offsetof(ELocal3State, governing) == 196, "ELocal3 layout");
static_assert(offsetof(ELocal3State, slots) == 204, "ELocal3 layout");

constexpr int kELocal3SchemeCount = 4;
constexpr int kHCompClassCount = 15;

// Mends a record restored from a state file: indexes clamped into their lists, scheme 1
// with stirrups and scheme 3 with bent bars (the only bars they are drawn with), numbers
// that are not finite set to 0, the results cleared. Returns 0.
int CheckELocal3Record(void* record);

// What a record holds when no state file could be restored: "hComp" offers class B15.
void SetELocal3Defaults(ELocal3State* state);
