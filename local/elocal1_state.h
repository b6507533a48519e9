// The local-compression mode's record. It is saved raw as the state file "ELocal1", so its
// layout is a file format: 260 bytes, SI units (m, N, Pa, m2), bar diameters in mm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "local/local_slots.h"
#include "section/concrete_classes.h"

#pragma pack(push, 1)
struct ELocal1State {
  int32_t scheme;            // 0..6, the loading scheme
  int32_t hasMeshes;         // indirect reinforcement by welded meshes
  int32_t loadDistribution;  // 0 uniform (psi 1.0), 1 not uniform (psi 0.75)
  int32_t scheme2Option;     // scheme 2: 1 when the length l bounds the design area
  int32_t scheme4Option;     // scheme 4: the same
  int32_t limitC;            // scheme 2: c taken as at most 0.2 m
  double P;                  // the local load, N
  double a, b, c, d, l;      // the scheme's dimensions, m
  LocalConcrete concrete;
  int32_t meshCountIndex;    // 0..2: 2, 3, 4 meshes
  int32_t meshClass;         // 0..4, messages 45200 + i
  double d1, d2;             // bar diameters of the two directions, mm
  double s1, s2;             // bar spacings of the two directions, m
  int32_t N1, N2;            // bar counts of the two directions
  double t;                  // distance of the top mesh from the loaded face, m
  double s;                  // spacing of the meshes, m
  // Working values of the check.
  double Aloc1, Aloc2;       // loaded and design areas, m2
  double cEntered;           // c as entered, put back after a calculation
  double L2, L1;             // lengths of the bars of each direction, m
  double Aef;                // area inside the outer bars, m2
  double mu;                 // volumetric ratio of the meshes
  // Results of the calculation.
  int32_t governingId;       // kMsgLocalCheckNames + slot, 0 when nothing governs
  double governing;
  double slots[kLocalCheckSlotCount];
};
#pragma pack(pop)

static_assert(sizeof(ELocal1State) == 260, "ELocal1 state file");
static_assert(offsetof(ELocal1State, hasMeshes) == 4, "ELocal1 layout");
static_assert(offsetof(ELocal1State, loadDistribution) == 8, "ELocal1 layout");
static_assert(offsetof(ELocal1State, scheme2Option) == 12, "ELocal1 layout");
static_assert(offsetof(ELocal1State, scheme4Option) == 16, "ELocal1 layout");
static_assert(offsetof(ELocal1State, limitC) == 20, "ELocal1 layout");
static_assert(offsetof(ELocal1State, P) == 24, "ELocal1 layout");
static_assert(offsetof(ELocal1State, a) == 32, "ELocal1 layout");
static_assert(offsetof(ELocal1State, b) == 40, "ELocal1 layout");
static_assert(offsetof(ELocal1State, c) == 48, "ELocal1 layout");
static_assert(offsetof(ELocal1State, d) == 56, "ELocal1 layout");
static_assert(offsetof(ELocal1State, l) == 64, "ELocal1 layout");
static_assert(offsetof(ELocal1State, concrete) == 72, "ELocal1 layout");
static_assert(offsetof(ELocal1State, meshCountIndex) == 88, "ELocal1 layout");
static_assert(offsetof(ELocal1State, meshClass) == 92, "ELocal1 layout");
static_assert(offsetof(ELocal1State, d1) == 96, "ELocal1 layout");
static_assert(offsetof(ELocal1State, d2) == 104, "ELocal1 layout");
static_assert(offsetof(ELocal1State, s1) == 112, "ELocal1 layout");
static_assert(offsetof(ELocal1State, s2) == 120, "ELocal1 layout");
static_assert(offsetof(ELocal1State, N1) == 128, "ELocal1 layout");
static_assert(offsetof(ELocal1State, N2) == 132, "ELocal1 layout");
static_assert(offsetof(ELocal1State, t) == 136, "ELocal1 layout");
static_assert(offsetof(ELocal1State, s) == 144, "ELocal1 layout");
static_assert(offsetof(ELocal1State, Aloc1) == 152, "ELocal1 layout");
static_assert(offsetof(ELocal1State, Aloc2) == 160, "ELocal1 layout");
static_assert(offsetof(ELocal1State, cEntered) == 168, "ELocal1 layout");
static_assert(offsetof(ELocal1State, L2) == 176, "ELocal1 layout");
static_assert(offsetof(ELocal1State, L1) == 184, "ELocal1 layout");
static_assert(offsetof(ELocal1State, Aef) == 192, "ELocal1 layout");
static_assert(offsetof(ELocal1State, mu) == 200, "ELocal1 layout");
static_assert(offsetof(ELocal1State, governingId) == 208, "ELocal1 layout");
static_assert(offsetof(ELocal1State, governing) == 212, "ELocal1 layout");
static_assert(offsetof(ELocal1State, slots) == 220, "ELocal1 layout");

constexpr int kELocal1SchemeCount = 7;
// The bar counts a mesh direction may have: the check refuses fewer than 2, the page more
// than the largest.
constexpr int kELocal1MaxBars = 200;

// Mends a record restored from a state file: switches and indexes brought into their lists,
// bar counts into 0..kELocal1MaxBars, numbers that are not finite set to 0, the results
// cleared. Returns 0.
int CheckELocal1Record(void* record);

// What a record holds when no state file could be restored: the concrete class B15, no
// meshes, and the meshes' usual layout for when they are switched on.
void SetELocal1Defaults(ELocal1State* state);
