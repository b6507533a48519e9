// The detailing rules of a checked column: what the detailing sheet can draw (the check
// before the window opens) and the quantities its drawers need (sizes and covers in mm, the
// bar groups and their spacing, tie diameter, spacing and count per part, tie shapes and
// developed lengths, the lap, masses by diameter, the concrete volume, position numbers, the
// bar-shape items and the cage block). One call computes it all from the column record and
// returns it as a value; the record is read, never written.
#pragma once

#include <cstdint>

#include "column/column_state.h"
#include "output/field_problem.h"

// The two ways of detailing a column (the "AskConstr" box).
enum : int { kDetailWeldedCages = 0, kDetailTiedBars = 1 };

constexpr int kDetailMassListLength = 25;
constexpr int kMaxShapeItems = 10;

// Unit masses of ColumnDetail, kg of one piece.
enum : int {
  kMassFaceBar = 0,
  kMassAddBar = 1,
  kMassSideBar = 2,
  kMassTransverse = 4,  // index 3 stays 0
  kMassCrossTie = 5,
  kMassLink = 6,
  kMassInnerTie = 7,
  kMassClosedTie = 8,
  kMassDiamondTie = 9,
};

// Position numbers of ColumnDetail.
enum : int {
  kPosCage = 0,  // index 1 stays 0
  kPosFace = 2,
  kPosAdd = 3,
  kPosSide = 4,  // index 5 stays 0
  kPosCrossTie = 6,
  kPosTransverse = 7,
  kPosLink = 8,
  kPosInnerTie = 9,
  kPosClosedTie = 10,
  kPosDiamondTie = 11,
};

// The results of one detailing computation; lengths in mm unless said.
struct ColumnDetail {
  short valid;
  short markNumber;   // always 1, the column's mark
  short orientation;  // 0 when h >= b (and a circle), 1 when b > h
  float width, depth; // b and h (a circle: D for both)
  float columnHeight; // m
  float barLength;    // every longitudinal bar: H + lap
  float cover, smallerCover;
  float barSpacing1;  // rectangle: along the shorter side; circle: angle step in radians
  float barSpacing2;  // rectangle: along the longer side; circle: angle step in degrees
  float faceDiameter, addDiameter;
  float endDistance;
  int faceCount, addCount;
  float tieSpacing[kColumnMaxParts];
  float tieDiameter;
  int tieCount[kColumnMaxParts];
  float transverseLength;  // rectangle: clear face width + 40, nearest 5
  float clearFaceWidth;
  float sideDiameter;
  int sideCount;
  float crossTieLength;    // rectangle: the tie across the section; welded circle: the ring
  float linkLength, linkLeg, linkHook;
  float innerTieLength, innerTieSlope, innerTieFlat;
  float closedTieLength, diamondTieLength;
  float closedTieLegs[3];  // long leg with hook, short leg, long leg (circle: circumference, hook)
  float diamondTieDims[3]; // half side + hook, flat, half side
  int sideBarsTotal, faceBarsTotal;
  int linksPerLevel, innerTiesPerLevel, closedTiesPerLevel, diamondTiesPerLevel;
  float lapLength;
  float cageMass;           // kg of one welded cage
  float unitMass[10];       // kg, by kMass*
  int position[12];         // by kPos*
  short mainClass, tieClass;
  float concreteVolume;     // m3
  float mainMasses[kDetailMassListLength];  // kg by DetailMaterials::mainDiameters
  float tieMasses[kDetailMassListLength];   // kg by DetailMaterials::tieDiameters
};

struct DetailMaterials {
  short valid;
  short mainClassCode, tieClassCode;  // class index + 1
  char mainClassName[8], tieClassName[8];
  char mainStandard[25], tieStandard[25];
  char concreteClassName[10];
  float Rs;  // kgf/cm2, of the main bars for diameter d
  short mainDiameterCount, tieDiameterCount;
  short mainDiameters[kDetailMassListLength];  // ds, da, d, each when above 0
  short tieDiameters[kDetailMassListLength];   // t
  int sheetCount, firstSheet;  // set by the sheet's composition
};

// One row of the bar-shape table.
struct BarShapeItem {
  short position;
  short kind;  // 1 bar with hooks, 4 closed tie, 5 diamond tie, 6 round tie, 7 link, 8 inner tie
  short present;
  short pieces;  // in the whole column
  short hooks;   // 1 for kinds 1 and 7
  int circleBars;
  float hookAllowance;
  float developedLength;
  float dims[3];
  float diameter;
  float radius;  // kind 6: the radius of the tie's own circle (RingTieDiameter / 2)
  float mass;    // kg of one piece
  char className[10];
  char standard[25];
};

// What the cage sheets read of a welded detailing.
struct CageSheetData {
  short markNumber;
  short faceCount;
  float faceDiameter;
  char mainClassName[10];
  char mainStandard[25];
  short addCount;
  float addDiameterOrRadius;  // rectangle: da; circle: the ring's radius up to 5
  float angleSteps[2];
  float endDistance;
  float clearFaceWidth;
  float tieDiameter;
  char tieClassName[10];
  char tieStandard[25];
  float transverseLength;  // rectangle: transverse bar length; circle: the ring's length
  short tieCount[kColumnMaxParts];
  float tieSpacing[kColumnMaxParts];
  float spacedLength[kColumnMaxParts];
  float barLength;
  float cageMass;
};

// Everything one render of the detailing sheet needs; valid is 0 when the column cannot be
// detailed (the check refuses it) or a result is not a finite number.
struct ColumnDetailing {
  ColumnDetail detail;
  DetailMaterials materials;
  BarShapeItem shapes[kMaxShapeItems];
  int shapeCount;
  CageSheetData cage;  // filled by the welded detailing only
  bool cageValid;
};

// The check before the sheet opens, on the plain record: what it refuses as an error without
// a page or field, its message naming the part (1..5) by a leading kArgCount where it names
// one; message 0 when the column can be detailed.
FieldProblem FindConstrInputProblem(const ColumnState& column);
// The part (1..5) a problem of the check names, 0 when it names none.
int ConstrProblemPart(const FieldProblem& problem);

// The detailing of the column for the option (kDetailWeldedCages, kDetailTiedBars).
ColumnDetailing ComputeDetailing(const ColumnState& column, int option);

// The rules' pieces, for the drawers and the tests.
// Mode 0 down to the step, 1 nearest (an exact half goes down), 2 up (beyond 0.0001).
void RoundToStep(float* value, int mode, float step);
void GetHookAllowance(float mainDiameter, float tieDiameter, float* allowance);
// Leaves *diameter unchanged for d <= 14 mm.
void GetTieDiameter(float mainDiameter, float* diameter);
void GetTieSpacing(float mainDiameter, float Rs, int tied, float* spacing);
float GetDiamondTieLength(float longLeg, float shortLeg, float hook, float flat, float* half, int mode);
float GetInnerTieLength(float firstLeg, float secondLeg, float hook, float flat, float* slope, int mode);
void AddBarMass(short count, const short* diameters, float* masses, float diameter, float totalLength);
// kg of one bar of `diameter` mm and `length` mm.
float BarMass(float diameter, float length);
// How far inside the concrete face the longitudinal bars' centres lie, mm: the cover a of the
// column checking record is the clear cover to the bar's face.
float BarCentreInset(float cover, float barDiameter);
// The round tie's or ring's own circle (its centre line), mm: outside the bars, touching them.
float RingTieDiameter(const ColumnDetail& detail);
// The bar standard of a steel class (index 0..8), in code page 1251.
const char* BarStandard(int steelClass);
