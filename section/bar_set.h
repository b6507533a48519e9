// The bar arrangement of one section or zone (BarSet, the reinforcement library's bar
// record, armdll/arm_records.h), its summary, and one placed bar. BarSetAreas goes to the
// library too, so its layout is binding: packed, 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "armdll/arm_records.h"

// Bar-position arrays of the pictures and the export hold this many bars; arrangements
// with more are refused.
constexpr int kMaxBarPoints = 100;

#pragma pack(push, 1)
// Summary of a BarSet filled by SumBarSetAreas; areas in cm2.
struct BarSetAreas {
  double areaBottom;
  double areaTop;
  double areaSide1;
  double areaSide2;
  double areaTrans1;
  double spacingTrans1;
  double areaTrans2;
  double spacingTrans2;
  float eqAreaBottom;   // one bar of the bottom equivalent diameter
  int32_t countBottom;
  float eqAreaTop;      // one bar of the top equivalent diameter
  int32_t countTop;
  float barAreaSide1;   // one main bar of side group 1
  int32_t countSide1;
  float barAreaSide2;   // one main bar of side group 2
  int32_t countSide2;
};
#pragma pack(pop)

// Bar faces of a BarPoint.
enum BarFace : int32_t {
  kFaceBottom = 1,    // bottom face and every bar of a ring
  kFaceTop = 2,       // top face
  kFaceSideLow = 3,   // sides of the part that meets the bottom face (both sides of a rectangle)
  kFaceSideHigh = 4,  // T- and I-forms: sides of the part that meets the top face
};

// One placed bar; held only in memory.
struct BarPoint {
  double x;      // cm from the left edge of the section's widest part
  double y;      // cm up from the bottom face
  double d;      // cm
  int32_t face;  // BarFace
  int32_t row;   // 1 first row and side bars, 2 second row
};

static_assert(sizeof(BarSetAreas) == 96, "BarSetAreas goes to the library");
static_assert(offsetof(BarSetAreas, areaBottom) == 0, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, areaTop) == 8, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, areaSide1) == 16, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, areaSide2) == 24, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, areaTrans1) == 32, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, spacingTrans1) == 40, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, areaTrans2) == 48, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, spacingTrans2) == 56, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, eqAreaBottom) == 64, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, countBottom) == 68, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, eqAreaTop) == 72, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, countTop) == 76, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, barAreaSide1) == 80, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, countSide1) == 84, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, barAreaSide2) == 88, "BarSetAreas layout");
static_assert(offsetof(BarSetAreas, countSide2) == 92, "BarSetAreas layout");
static_assert(sizeof(float) == 4, "BarSetAreas holds 4-byte floats");

static_assert(sizeof(BarPoint) == 32, "BarPoint");
