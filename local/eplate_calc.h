// The plate checks: the reinforcement ratios and working depths, the strength in bending
// (strip, contour plate, limited support moments), shear, crack formation, crack width and
// deflection, with their working values.
#pragma once

#include "local/eplate_input.h"

// The strip's support case from its two end states.
int PlateStripCase(const EPlateState& state);
// Counts the edge states 2, 1 and 0; a null output is skipped.
void CountPlateEdgeStates(const EPlateState& state, int* fixed, int* hinged, int* free);
// 1 for steel class 0, 3 for class 6, 2 for the other classes.
int GetSteelGroup(int steelClass);
int GetConcreteGroup(int kind);
// The largest spacing of any bar set: 200 mm below 15 cm, else 1.5 t.
double PlateMaxSpacing(double thicknessCm);
double PlateMinSpacing(double d);
// The design load in N/m2: the rows times their factors, with the self weight.
double CalcPlateDesignLoad(const EPlateState& state);

// 4 when no edge is free, else 3; a free edge's spacing in the work becomes 1 mm so that
// its area per unit width stays defined (the record is never changed).
int PrepareFreeEdges(const EPlateState& state, PlateWork* work);

// The reinforcement ratios and working depths; 1 refused.
int CheckPlateReinforcement(const EPlateState& state, PlateWork* work,
                            const FieldProblemSink& out);

// The checks on a validated record; each writes its results into the work.
void CalcStripStrength(const EPlateState& state, PlateWork* work);
void CalcPlateStrength(const EPlateState& state, PlateWork* work);
void CalcPlateLimitedStrength(const EPlateState& state, PlateWork* work, WarningLines* warnings,
                              const FieldProblemSink& out);
void CalcPlateShear(const EPlateState& state, PlateWork* work);
void CalcPlateCrackLoad(const EPlateState& state, PlateWork* work);
// Crack width in mm of one bar set of a strip.
double CalcStripCrackWidth(const PlateWork& work, int steelClass, double d, double s, double h0,
                           double RsSer, double qcrc, double Es);
void CalcPlateCrackWidth(const EPlateState& state, PlateWork* work);
void CalcPlateDeflection(const EPlateState& state, PlateWork* work);

// The whole calculation: the results, the governing label and value in the record; every
// input field is kept. 1 when the input was refused or a result was no finite number (the
// results are then 0), 0 when the results stand.
int CalcEPlate(EPlateState* state, PlateWork* work, WarningLines* warnings,
               const FieldProblemSink& out);
