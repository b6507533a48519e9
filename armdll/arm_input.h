// The records of one MainArm call decoded into what the checks work with: SI-free working
// units (MPa, cm, forces in MPa*cm2 = 100 N, moments in MPa*cm3), validated once.
#pragma once

#include <vector>

#include "armdll/arm_section.h"

// One force row of a group in working units; plane 1 moment compresses the top face when
// positive, plane 2 moment compresses side 2.
struct ArmForces {
  double N;      // tension positive
  double M1, M2; // plane 1 (M or My), plane 2 (Mz)
  double Q1, Q2, T;
};

struct ArmInput {
  int task;
  DesignCode code;
  bool planar;       // one bending plane (rowKind 1)
  ArmGeometry geometry;
  ArmMaterials materials;
  double axisBottom, axisTop, axisSide1, axisSide2;  // cm
  double l0[2];      // cm, effective lengths of plane 1 and plane 2 (0: not slender)
  double elementLength;  // cm
  double userEa[2];  // cm, accidental eccentricities given by the caller (0: by the code)
  bool determinate;  // statically determinate: accidental eccentricity added
  double maxPercent;
  int airHumidity;  // 0 above 75 %, 1 40-75 %, 2 below 40 %
  bool crackChecks;         // crackMode 3
  double crackWidth[2];     // mm: allowed widths of not long-lasting and long-lasting opening
  double crackBarDiameter[2];  // mm: bottom and top bars
  int barSurface;           // 0 periodic profile, 1 smooth, 2 wire
  double transBarDiameter;  // mm, of the transverse bars (0: not given)
  double transArea[2];      // cm2: legs of the transverse bars of directions 1 and 2 (checks)
  double transSpacing[2];   // cm: their spacing
  int transLegs[2];         // legs of each direction as the bars record counts them (0: not known)
  bool concreteTension;     // concrete section: the tensile resistance of concrete counts everywhere
  ArmBar bars[kMaxArmBars];
  int barCount;
  int groupCount;
  const float* forces;
  int rowLength;
  const int16_t* groupFlags;  // kOrdinaryCombination or kSpecialCombination per group
};

// Group flags: the combination of a force group.
constexpr int16_t kOrdinaryCombination = 1;
constexpr int16_t kSpecialCombination = 2;  // with a special load: no crack checks

// Error codes written into MainArm's error word.
enum ArmError {
  kArmOk = 0,
  kArmBadRecords = 1,    // a record or a count that cannot be read
  kArmBadSection = 2,    // section code or dimensions
  kArmBadMaterials = 3,  // class, kind, steel code or factors
  kArmBadCovers = 4,     // axis distances outside the section
  kArmBadForces = 5,     // a force that is not a number
  kArmBadBars = 6,       // areas or bars that are not numbers or negative
};

// Fills `in`; returns kArmOk or the error code.
int DecodeArmInput(const ArmPar& arm, const d9Char& chars, const d10Tr& cracks,
                   const d11PA& present, const float* forces, const int16_t* groupFlags,
                   const Rebar* rebar, ArmInput* in);

// Row r (0 design, 1 design long-term, 2 normative, 3 normative long-term) of group g.
ArmForces GetArmForces(const ArmInput& in, int g, int r);

// For each group, the first group with the same four rows and combination flag to the bit:
// a group's checks read nothing else of it, so copies (a column's stations repeat the same
// combinations many times over) need be checked once.
std::vector<int> FirstEqualGroups(const ArmInput& in);

// The moments of the two planes a row is checked with: a ring takes the resultant in plane
// 1; a planar member has none in plane 2.
void GetPlaneMoments(const ArmInput& in, const ArmForces& f, double* M1, double* M2);

// Bars a ring's choice is checked with, spread evenly on the circle of its bars.
constexpr int kRingSelectionBars = 8;
// Room that MakeFaceBars needs.
constexpr int kSelectionBars = 96;

// `n` bars of total `area` evenly on the ring's circle of bars.
int MakeRingBars(const ArmInput& in, double area, int n, ArmBar* bars);

// Bars of a selection (a ring: both areas together on its circle); `side`, the area of
// each side of a rectangle, in two bars between the face bars: area `bottom` at the bottom axis and `top` at the top axis, each
// over the two corners of its face.
int MakeFaceBars(const ArmInput& in, double bottom, double top, ArmBar* bars,
                 double side = 0);
