// The bar arrangement of one section or zone, its summary, and one placed bar.
// BarSet is stored in state files and is the reinforcement library's bar record, so its
// layout is binding: packed, 204 bytes. BarSetAreas goes to the library too: 96 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Bar-position arrays of the pictures and the export hold this many bars; arrangements
// with more are refused.
constexpr int kMaxBarPoints = 100;

#pragma pack(push, 1)
// Diameters in mm, counts are numbers of bars.
struct BarSet {
  int32_t secondRows;     // 1: the second rows take part in sums, centroids, checks, pictures
  int32_t useRow2Bottom;  // bottom second row switched on (zone pages)
  int32_t useRow2Top;     // top second row switched on
  int32_t useAddBottom;   // 1: additional bottom bars count in countBottom
  int32_t useAddTop;      // 1: additional top bars count in countTop
  int32_t useTransverse;  // 1: transverse bars switched on
  int32_t useSide;        // 1: side bars switched on
  double dBottom;
  int32_t nBottom;
  double dTop;
  int32_t nTop;
  double dSide1;
  int32_t nSide1;
  double dSide2;
  int32_t nSide2;
  double dAddBottom;
  int32_t nAddBottom;
  double dAddTop;
  int32_t nAddTop;
  double dAddSide1;
  int32_t nAddSide1;
  double dAddSide2;
  int32_t nAddSide2;
  double dRow2Bottom;
  int32_t nRow2Bottom;
  double dRow2Top;
  int32_t nRow2Top;
  double gapBottom;  // mm; 0: the default of GetBottomRowGap
  double gapTop;     // mm; 0: the default of GetTopRowGap
  double dTrans1;
  double sTrans1;    // spacing as the user typed it, handed to the library unchanged
  int32_t legsTrans1;
  double dTrans2;
  double sTrans2;
  int32_t legsTrans2;
};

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

static_assert(sizeof(BarSet) == 204, "BarSet is the library's bar record");
static_assert(offsetof(BarSet, secondRows) == 0, "BarSet layout");
static_assert(offsetof(BarSet, useRow2Bottom) == 4, "BarSet layout");
static_assert(offsetof(BarSet, useRow2Top) == 8, "BarSet layout");
static_assert(offsetof(BarSet, useAddBottom) == 12, "BarSet layout");
static_assert(offsetof(BarSet, useAddTop) == 16, "BarSet layout");
static_assert(offsetof(BarSet, useTransverse) == 20, "BarSet layout");
static_assert(offsetof(BarSet, useSide) == 24, "BarSet layout");
static_assert(offsetof(BarSet, dBottom) == 28, "BarSet layout");
static_assert(offsetof(BarSet, nBottom) == 36, "BarSet layout");
static_assert(offsetof(BarSet, dTop) == 40, "BarSet layout");
static_assert(offsetof(BarSet, nTop) == 48, "BarSet layout");
static_assert(offsetof(BarSet, dSide1) == 52, "BarSet layout");
static_assert(offsetof(BarSet, nSide1) == 60, "BarSet layout");
static_assert(offsetof(BarSet, dSide2) == 64, "BarSet layout");
static_assert(offsetof(BarSet, nSide2) == 72, "BarSet layout");
static_assert(offsetof(BarSet, dAddBottom) == 76, "BarSet layout");
static_assert(offsetof(BarSet, nAddBottom) == 84, "BarSet layout");
static_assert(offsetof(BarSet, dAddTop) == 88, "BarSet layout");
static_assert(offsetof(BarSet, nAddTop) == 96, "BarSet layout");
static_assert(offsetof(BarSet, dAddSide1) == 100, "BarSet layout");
static_assert(offsetof(BarSet, nAddSide1) == 108, "BarSet layout");
static_assert(offsetof(BarSet, dAddSide2) == 112, "BarSet layout");
static_assert(offsetof(BarSet, nAddSide2) == 120, "BarSet layout");
static_assert(offsetof(BarSet, dRow2Bottom) == 124, "BarSet layout");
static_assert(offsetof(BarSet, nRow2Bottom) == 132, "BarSet layout");
static_assert(offsetof(BarSet, dRow2Top) == 136, "BarSet layout");
static_assert(offsetof(BarSet, nRow2Top) == 144, "BarSet layout");
static_assert(offsetof(BarSet, gapBottom) == 148, "BarSet layout");
static_assert(offsetof(BarSet, gapTop) == 156, "BarSet layout");
static_assert(offsetof(BarSet, dTrans1) == 164, "BarSet layout");
static_assert(offsetof(BarSet, sTrans1) == 172, "BarSet layout");
static_assert(offsetof(BarSet, legsTrans1) == 180, "BarSet layout");
static_assert(offsetof(BarSet, dTrans2) == 184, "BarSet layout");
static_assert(offsetof(BarSet, sTrans2) == 192, "BarSet layout");
static_assert(offsetof(BarSet, legsTrans2) == 200, "BarSet layout");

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
