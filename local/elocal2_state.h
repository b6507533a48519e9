// The punching-shear mode's record. It is saved raw as the state file "ELocal2", so its
// layout is a file format: 336 bytes, SI units (m, N, N/m2, Pa, m2), bar diameter in mm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "local/local_slots.h"
#include "section/concrete_classes.h"

#pragma pack(push, 1)
struct ELocal2State {
  int32_t hasBars;       // transverse reinforcement present
  double P;              // punching load, N
  double q;              // distributed load on the plate, N/m2
  double a, b;           // sides of the load area, m
  double A, B;           // sides of the plate along a and b, m
  double a1, a2;         // first row of group B from the load area, row spacing, m
  double b1, b2;         // the same for group A, m
  double sA, sB;         // bar spacing inside a row of group A (along a) and B (along b), m
  int32_t rowsAIndex;    // 0..4: 2, 4, 6, 8, 10 rows
  int32_t rowsBIndex;
  int32_t barsAIndex;    // 0..8: 2..10 bars per row
  int32_t barsBIndex;
  double depth;          // H or h as entered, m
  int32_t depthKind;     // 0 thickness H, 1 working depth h
  LocalConcrete concrete;
  int32_t barClass;      // 0..4, messages 45200 + i
  double barDiameter;    // mm
  // Working values of the check, stored by the calculation.
  double aUsed, bUsed, AUsed, BUsed;
  double h0;
  double cA, cB;
  double ratioA, ratioB;  // h0/cA, h0/cB
  double Fn;              // net punching force, N
  double Rbt;             // Pa
  double alpha;           // concrete-kind factor
  double barArea;         // m2
  double Rsw;             // Pa, after the cap
  int32_t rowsAInside;    // rows of group A inside the pyramid base, both sides
  int32_t rowsBInside;
  int32_t barsBCounted;   // bars counted per row of group B
  int32_t barsACounted;
  // Results of the calculation.
  int32_t governingId;    // kMsgLocalCheckNames + slot, 0 when nothing governs
  double governing;
  double slots[kLocalCheckSlotCount];
};
#pragma pack(pop)

static_assert(sizeof(ELocal2State) == 336, "ELocal2 state file");
static_assert(offsetof(ELocal2State, P) == 4, "ELocal2 layout");
static_assert(offsetof(ELocal2State, q) == 12, "ELocal2 layout");
static_assert(offsetof(ELocal2State, a) == 20, "ELocal2 layout");
static_assert(offsetof(ELocal2State, b) == 28, "ELocal2 layout");
static_assert(offsetof(ELocal2State, A) == 36, "ELocal2 layout");
static_assert(offsetof(ELocal2State, B) == 44, "ELocal2 layout");
static_assert(offsetof(ELocal2State, a1) == 52, "ELocal2 layout");
static_assert(offsetof(ELocal2State, a2) == 60, "ELocal2 layout");
static_assert(offsetof(ELocal2State, b1) == 68, "ELocal2 layout");
static_assert(offsetof(ELocal2State, b2) == 76, "ELocal2 layout");
static_assert(offsetof(ELocal2State, sA) == 84, "ELocal2 layout");
static_assert(offsetof(ELocal2State, sB) == 92, "ELocal2 layout");
static_assert(offsetof(ELocal2State, rowsAIndex) == 100, "ELocal2 layout");
static_assert(offsetof(ELocal2State, rowsBIndex) == 104, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barsAIndex) == 108, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barsBIndex) == 112, "ELocal2 layout");
static_assert(offsetof(ELocal2State, depth) == 116, "ELocal2 layout");
static_assert(offsetof(ELocal2State, depthKind) == 124, "ELocal2 layout");
static_assert(offsetof(ELocal2State, concrete) == 128, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barClass) == 144, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barDiameter) == 148, "ELocal2 layout");
static_assert(offsetof(ELocal2State, aUsed) == 156, "ELocal2 layout");
static_assert(offsetof(ELocal2State, bUsed) == 164, "ELocal2 layout");
static_assert(offsetof(ELocal2State, AUsed) == 172, "ELocal2 layout");
static_assert(offsetof(ELocal2State, BUsed) == 180, "ELocal2 layout");
static_assert(offsetof(ELocal2State, h0) == 188, "ELocal2 layout");
static_assert(offsetof(ELocal2State, cA) == 196, "ELocal2 layout");
static_assert(offsetof(ELocal2State, cB) == 204, "ELocal2 layout");
static_assert(offsetof(ELocal2State, ratioA) == 212, "ELocal2 layout");
static_assert(offsetof(ELocal2State, ratioB) == 220, "ELocal2 layout");
static_assert(offsetof(ELocal2State, Fn) == 228, "ELocal2 layout");
static_assert(offsetof(ELocal2State, Rbt) == 236, "ELocal2 layout");
static_assert(offsetof(ELocal2State, alpha) == 244, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barArea) == 252, "ELocal2 layout");
static_assert(offsetof(ELocal2State, Rsw) == 260, "ELocal2 layout");
static_assert(offsetof(ELocal2State, rowsAInside) == 268, "ELocal2 layout");
static_assert(offsetof(ELocal2State, rowsBInside) == 272, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barsBCounted) == 276, "ELocal2 layout");
static_assert(offsetof(ELocal2State, barsACounted) == 280, "ELocal2 layout");
static_assert(offsetof(ELocal2State, governingId) == 284, "ELocal2 layout");
static_assert(offsetof(ELocal2State, governing) == 288, "ELocal2 layout");
static_assert(offsetof(ELocal2State, slots) == 296, "ELocal2 layout");

// Rows of a group by index.
extern const int RowCounts[5];

// Mends a record restored from a state file: list indexes clamped, numbers that are not
// finite set to 0. Returns 0 (the record is always usable afterwards).
int CheckELocal2Record(void* record);

// What a record holds when no state file could be restored: the fields kept from the last
// run of the mode, the concrete class B15.
void SetELocal2Defaults(ELocal2State* state);
