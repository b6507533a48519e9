// The calculation of the beam checking mode: the check of its record (beam/ebeam_input.h),
// the forces and envelopes of the beam, and one library check per point of every present
// part with the bars of the zone that holds the point. For every zone the largest of each
// of the 45 check factors over its points is kept in the record (BeamCheckResults) with the
// zone's largest factor and governing check.
//
// Portable: the page hands the record, the program's settings and the tables; what is
// wrong or what stopped comes back as a problem or a message number, which the page shows
// (message boxes, the wait cursor, the results page).
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "beam/beam_arm_contract.h"
#include "beam/beam_state.h"
#include "beam/beam_statics.h"
#include "beam/ebeam_input.h"

// The zone of a point x (m) of a part whose zones end at ends[0..count-1]: the first zone
// whose end is not before x (within `tolerance`), the last zone past the last end. A point
// on the common end of zones z and z + 1 also counts for z + 1, given in `second` (-1 none).
int FindEBeamZone(const double* ends, int count, double x, double tolerance, int* second);

// The per-point fields of the records from a zone's bars: the centroid distances, the
// equivalent and transverse diameters, the present areas and the covers. With `sideAxes`
// the side bars' centroids too (the limit-moment search).
void FillEBeamZoneBars(const SectionData& section, const BarSet& bars, bool sideAxes,
                       d9Char* chars, d10Tr* cracks, d11PA* present);

using EBeamLibraryCall = void (*)(const ArmCallSettings& settings, const BeamState& beam,
                                  ArmPar* arm, d9Char* chars, d10Tr* cracks, d11PA* present,
                                  float* forces, int16_t* groupFlags, int16_t* error,
                                  BarSet* rebar);

enum EBeamCalcStatus {
  kEBeamCalcDone,     // every point checked: the page adds and selects the results page
  kEBeamCalcRefused,  // the check has shown its message; nothing computed, results kept
  kEBeamCalcStopped,  // `message` to show in a stop box; the results are cleared
};

struct EBeamCalcResult {
  EBeamCalcStatus status;
  int message;    // kMsgEBeamLibraryError or the statics' message
  int part;       // where it stopped, -1 none
  int point;
};

// The calculation: the check, the forces into `forces` and `envelopes` (with the outer
// support rows filled), then the 241 points of every present part: each end of a part is a
// section of that part, with the forces of its own side, so a support between two parts
// is checked with the bars of both. A library error or a factor that is not a number stops
// it with message 8050 and clears the results: a part of a beam is never shown as its
// result.
EBeamCalcResult CheckEBeam(BeamState* state, const ArmCallSettings& settings,
                           const EBeamCheckSink* sink, BeamForceRow* forces,
                           BeamEnvelopeTables* envelopes,
                           EBeamLibraryCall library = CallMainArmEBeam);

// The largest factor and the governing check of every zone from its 45 factors: factors
// below 1e-30 become 0; a strictly larger factor replaces an earlier one.
void SetEBeamGoverningChecks(BeamState* state);
