// The records of the reinforcement library's entry MainArm, shared by the library and the
// program, the bar record BarSet among them. They cross a library boundary, so their
// layouts are binding: packed, little-endian, every offset checked below. Units: section
// lengths and covers in cm, element lengths in m, bar diameters in mm, areas in cm2, forces
// in tf and tf*m. This header depends on the standard library alone, so that every folder
// of the program may include it.
#pragma once

#include <cstddef>
#include <cstdint>

// The design code a calculation follows, as the library's records and the program's records
// hold it (ArmPar::codeFlag, the beam and column records' code).
enum DesignCode : int {
  kCodeSp = 0,    // SP 52-101-2003
  kCodeSnip = 1,  // SNiP 2.03.01-84*
};

#pragma pack(push, 1)
// The bar arrangement of one section or zone (section/bar_set.h has its summary and the
// placed bars). It is stored in state files as well: packed, 204 bytes.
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

// One section: task, geometry, results and the 45 check factors.
struct ArmPar {
  int16_t groupCount;     // in: force groups in the force array
  int16_t planar;         // in: 1 forces in one plane
  int16_t task;           // in: 0 choose reinforcement, 2 check the given bars
  uint8_t reserved6[12];
  float elementLength;    // in: m
  float sectionCode;      // in: 0 rectangle, 1 T flange at bottom, 2 T flange at top, 3 I, 4 or 6 ring
  float b, h, bf, hf, bf2, hf2;  // in: cm
  float row1[10];         // out: first result row (REFERENCE.md)
  uint8_t reserved90[40];
  float row2[10];         // out: second result row, valid when hasRow2
  float swArea1;          // out: cm2, transverse area, first direction
  uint8_t reserved174[12];
  float swArea2;          // out: cm2, second direction
  uint8_t reserved190[44];
  float swArea1Row2;      // out
  uint8_t reserved238[12];
  float swArea2Row2;      // out
  uint8_t reserved254[12];
  float swSpacing1;       // out: cm
  float swSpacing2;       // out: cm
  float altRow1[10];      // out: copy of row1
  uint8_t reserved314[40];
  float altRow2[10];      // out: copy of row2
  float curvature1;       // out: 1/m, curvature of the section's axis
  float curvature2;       // out: 1/m, second curvature (REFERENCE.md)
  uint8_t reserved402[16];
  int16_t hasRow2;        // out
  int16_t failDetail;     // out
  int16_t status;         // out
  int16_t codeFlag;       // in: 1 SNiP 2.03.01-84*, 0 SP 52-101-2003
  uint8_t reserved426[6];
  int16_t sectionModeFlag;  // in: concrete-section mode, 1 plain concrete option
  double CheckFactors[45];  // out
};

// Materials, covers, effective lengths.
struct d9Char {
  int16_t rowKind;            // 1 rows (N, M, Q); 2 rows (N, T, My, Qz, Mz, Qy)
  float concreteClassValue;   // B value, MPa
  char concreteKindCode[5];
  // [0] item 105: beta of phi_l under SNiP (0: by the kind of concrete); [1] item 104:
  // gamma_b2 (SNiP), gamma_b1 (SP) on Rb and Rbt; [2] item 106: a further factor on Rb alone
  float concreteFactors[3];
  char longSteelCode[5];
  char transSteelCode[5];
  float longSteelFactor;      // message 6103: working-condition factor of the longitudinal bars
  float transSteelFactor;     // message 6104: working-condition factor of the transverse bars
  float axisBottom, axisTop, axisSide1, axisSide2;  // cm, face to bar centroid
  float effLength1, effLength2;  // m
  int16_t structureFlag;      // 1 statically determinate
  float memberValue1, memberValue2;  // cm, accidental eccentricities given by the user
  float maxPercent;
};

// Crack requirements.
struct d10Tr {
  int16_t crackMode;
  float crackWidth1, crackWidth2;  // mm
  float barDiamBottom, transBarDiam, barDiamTop;  // mm
  float crackAxisBottom, crackAxisTop;  // cm
  float barSurface;   // item 110 (the modes' concrete.barSurface): 0 periodic profile, 1 smooth, 2 wire
  float airHumidity;  // item 106 (the modes' concrete.airHumidity): 0 above 75 %, 1 40-75 %, 2 below 40 %
};

// Present reinforcement.
struct d11PA {
  float areas[8];          // areaBottom, areaTop, areaSide1, areaSide2, areaTrans1,
                           // spacingTrans1, areaTrans2, spacingTrans2
  uint8_t areaTail[32];    // the last 32 bytes of BarSetAreas
  float coverBottom, coverTop, coverMin;  // cm
};
#pragma pack(pop)

// The bar record of a check.
typedef BarSet Rebar;

extern "C" void MainArm(ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                        float* forces, int16_t* groupFlags, int16_t* error, double* user,
                        Rebar* rebar);

constexpr int kCheckFactorCount = 45;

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

static_assert(sizeof(ArmPar) == 794, "ArmPar layout");
static_assert(offsetof(ArmPar, groupCount) == 0, "ArmPar layout");
static_assert(offsetof(ArmPar, planar) == 2, "ArmPar layout");
static_assert(offsetof(ArmPar, task) == 4, "ArmPar layout");
static_assert(offsetof(ArmPar, elementLength) == 18, "ArmPar layout");
static_assert(offsetof(ArmPar, sectionCode) == 22, "ArmPar layout");
static_assert(offsetof(ArmPar, b) == 26, "ArmPar layout");
static_assert(offsetof(ArmPar, h) == 30, "ArmPar layout");
static_assert(offsetof(ArmPar, bf) == 34, "ArmPar layout");
static_assert(offsetof(ArmPar, hf) == 38, "ArmPar layout");
static_assert(offsetof(ArmPar, bf2) == 42, "ArmPar layout");
static_assert(offsetof(ArmPar, hf2) == 46, "ArmPar layout");
static_assert(offsetof(ArmPar, row1) == 50, "ArmPar layout");
static_assert(offsetof(ArmPar, row2) == 130, "ArmPar layout");
static_assert(offsetof(ArmPar, swArea1) == 170, "ArmPar layout");
static_assert(offsetof(ArmPar, swArea2) == 186, "ArmPar layout");
static_assert(offsetof(ArmPar, swArea1Row2) == 234, "ArmPar layout");
static_assert(offsetof(ArmPar, swArea2Row2) == 250, "ArmPar layout");
static_assert(offsetof(ArmPar, swSpacing1) == 266, "ArmPar layout");
static_assert(offsetof(ArmPar, swSpacing2) == 270, "ArmPar layout");
static_assert(offsetof(ArmPar, altRow1) == 274, "ArmPar layout");
static_assert(offsetof(ArmPar, altRow2) == 354, "ArmPar layout");
static_assert(offsetof(ArmPar, curvature1) == 394, "ArmPar layout");
static_assert(offsetof(ArmPar, curvature2) == 398, "ArmPar layout");
static_assert(offsetof(ArmPar, hasRow2) == 418, "ArmPar layout");
static_assert(offsetof(ArmPar, failDetail) == 420, "ArmPar layout");
static_assert(offsetof(ArmPar, status) == 422, "ArmPar layout");
static_assert(offsetof(ArmPar, codeFlag) == 424, "ArmPar layout");
static_assert(offsetof(ArmPar, sectionModeFlag) == 432, "ArmPar layout");
static_assert(offsetof(ArmPar, CheckFactors) == 434, "ArmPar layout");

static_assert(sizeof(d9Char) == 79, "d9Char layout");
static_assert(offsetof(d9Char, rowKind) == 0, "d9Char layout");
static_assert(offsetof(d9Char, concreteClassValue) == 2, "d9Char layout");
static_assert(offsetof(d9Char, concreteKindCode) == 6, "d9Char layout");
static_assert(offsetof(d9Char, concreteFactors) == 11, "d9Char layout");
static_assert(offsetof(d9Char, longSteelCode) == 23, "d9Char layout");
static_assert(offsetof(d9Char, transSteelCode) == 28, "d9Char layout");
static_assert(offsetof(d9Char, longSteelFactor) == 33, "d9Char layout");
static_assert(offsetof(d9Char, transSteelFactor) == 37, "d9Char layout");
static_assert(offsetof(d9Char, axisBottom) == 41, "d9Char layout");
static_assert(offsetof(d9Char, axisTop) == 45, "d9Char layout");
static_assert(offsetof(d9Char, axisSide1) == 49, "d9Char layout");
static_assert(offsetof(d9Char, axisSide2) == 53, "d9Char layout");
static_assert(offsetof(d9Char, effLength1) == 57, "d9Char layout");
static_assert(offsetof(d9Char, effLength2) == 61, "d9Char layout");
static_assert(offsetof(d9Char, structureFlag) == 65, "d9Char layout");
static_assert(offsetof(d9Char, memberValue1) == 67, "d9Char layout");
static_assert(offsetof(d9Char, memberValue2) == 71, "d9Char layout");
static_assert(offsetof(d9Char, maxPercent) == 75, "d9Char layout");

static_assert(sizeof(d10Tr) == 38, "d10Tr layout");
static_assert(offsetof(d10Tr, crackMode) == 0, "d10Tr layout");
static_assert(offsetof(d10Tr, crackWidth1) == 2, "d10Tr layout");
static_assert(offsetof(d10Tr, crackWidth2) == 6, "d10Tr layout");
static_assert(offsetof(d10Tr, barDiamBottom) == 10, "d10Tr layout");
static_assert(offsetof(d10Tr, transBarDiam) == 14, "d10Tr layout");
static_assert(offsetof(d10Tr, barDiamTop) == 18, "d10Tr layout");
static_assert(offsetof(d10Tr, crackAxisBottom) == 22, "d10Tr layout");
static_assert(offsetof(d10Tr, crackAxisTop) == 26, "d10Tr layout");
static_assert(offsetof(d10Tr, barSurface) == 30, "d10Tr layout");
static_assert(offsetof(d10Tr, airHumidity) == 34, "d10Tr layout");

static_assert(sizeof(d11PA) == 76, "d11PA layout");
static_assert(offsetof(d11PA, areas) == 0, "d11PA layout");
static_assert(offsetof(d11PA, areaTail) == 32, "d11PA layout");
static_assert(offsetof(d11PA, coverBottom) == 64, "d11PA layout");
static_assert(offsetof(d11PA, coverTop) == 68, "d11PA layout");
static_assert(offsetof(d11PA, coverMin) == 72, "d11PA layout");
