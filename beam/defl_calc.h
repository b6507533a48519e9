// The calculation of the deflection mode: the check of its record (beam/defl_input.h), the
// curvature and the shear deformation of every point from the library (the zone's bars, the point's forces of
// the mode's one load case), and the deflection of every point by the unit-load integral:
// a unit force at the point, the statics again, and the sum over all points of curvature x
// unit moment x step (plus shear deformation x unit shear x step in parts short against the
// section height).
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a message number with its page and item, which the
// page shows (the stop box, the wait cursor, the results page).
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "beam/defl_input.h"

// Deflection of every row (cm, the negated deflection: downward is negative) and the two
// deformations the library returned per row, of the last calculation. Zeroed at its start;
// rows the calculation does not reach keep 0.
extern double DeflectionTable[kBeamForceRows];
extern double DeflCurvatures[2][kBeamForceRows];  // [0] curvature 1/m, [1] shear deformation

// The zone (0-based) whose bars the point x (m from the part's start) takes: the zone that
// ends at or after x and starts before it; x = 0 lies in zone 0, a point past the last zone
// end (zones up to 1 % short of the part) in the last zone.
int DeflZoneOfPoint(const BeamState& state, int part, double x);

// The force block of one row: four rows (N, M, Q) of the combination modes (design, design
// long-term, normative, normative long-term) from load case 0 of `forces` and the case's
// long-term share, in the library's units; one group with flag 1.
void PackDeflForces(float forces[12], int16_t* groupFlag, int row, const BeamForceRow* table,
                    const BeamLoads& loads);

// The records that do not change from point to point, zeroed first.
void FillDeflArm(const BeamState& state, ArmPar* arm);
void FillDeflChars(const BeamState& state, d9Char* chars);
void FillDeflCracks(const BeamState& state, d10Tr* cracks);
// The fields of one point from its zone's bars: the equivalent diameters, the axes of the
// bottom and top bars (cover + centroid) and the present areas. Marks the second rows used.
void FillDeflPointRecords(const SectionData& section, BarSet* bars, d9Char* chars,
                          d10Tr* cracks, d11PA* present);

// maxPercent, rowKind 1 and codeFlag from `settings`, the user value 0, MainArm with the
// zone's bars; a "no result" flag is cleared, so that such a point is integrated as well.
void CallMainArmDefl(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars, d10Tr* cracks,
                     d11PA* present, float* forces, int16_t* groupFlags, int16_t* error,
                     BarSet* rebar);

// Where the calculation turns a section into its two deformations (the tests put closed
// forms in its place).
using DeflLibraryCall = void (*)(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars,
                                 d10Tr* cracks, d11PA* present, float* forces,
                                 int16_t* groupFlags, int16_t* error, BarSet* rebar);

enum DeflCalcStatus {
  kDeflCalcDone,     // the page adds and selects the results page
  kDeflCalcRefused,  // the check has shown its message; nothing computed
  kDeflCalcStopped,  // `message` to show in a stop box; DeflectionTable all 0
};

struct DeflCalcResult {
  DeflCalcStatus status;
  int message;     // the statics' message, kMsgDeflLibraryError, kMsgDeflNoMemory, kMsgDeflNotFinite
  int part, point; // where it stopped (-1 when not at a point)
};

// The calculation on the record: the check, the statics of load case 0 into `forces` and
// `envelopes` (left as they are after the calculation), the deformations of every point and
// the deflection of every point of every present part, the free end of a right cantilever
// included.
DeflCalcResult CalcDefl(BeamState* state, const ArmCallSettings& settings,
                        const DeflCheckSink* sink, BeamForceRow* forces,
                        BeamEnvelopeTables* envelopes, DeflLibraryCall library = CallMainArmDefl);

// The deflection entries after the check and the statics: the deformations, then the
// unit-load sums (the statics of each unit load go to tables of their own).
DeflCalcResult CalcDeflTables(BeamState* state, const ArmCallSettings& settings,
                              const BeamForceRow* forces, DeflLibraryCall library);

// A deflection as shown: downward positive, in m (the negated entry / 100).
inline double ShownDeflection(double entry) { return -entry * 0.01; }
// The entry of largest magnitude (the first of equal ones), negated: downward positive, cm;
// 0 when all are 0.
double GetLargestDeflection(const double* table);

// The largest and the smallest shown deflection (cm, downward positive) of a present part
// over its points 0..240, with their distances from the part's start (m); the first point
// wins among equal ones.
struct DeflPartExtremes {
  double largest, largestAt;
  double smallest, smallestAt;
};
DeflPartExtremes GetDeflPartExtremes(const BeamState& state, const double* table, int part);
