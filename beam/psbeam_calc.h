// The single-span beam's calculation: the input check before a calculation and the loads'
// check (beam/psbeam_input.h), the closed-form statics of the six support schemes with their
// design envelopes, and the 45 check factors of the library over the span.
#pragma once

#include "beam/beam_arm_contract.h"
#include "beam/beam_statics.h"
#include "beam/psbeam_input.h"
#include "beam/psbeam_state.h"

// The beam's own weight per length, N/m (0 when no case carries it).
double GetPSBeamSelfWeight(const PSBeamState& state);

enum PSBeamStaticsStatus {
  kPSBeamStaticsDone = 0,
  kPSBeamStaticsNoSpan,    // load cases on a span that is no positive number: tables cleared
  kPSBeamStaticsOverflow,  // a force beyond the representable: tables cleared
};

// The closed-form forces of every case at the 241 points of the span into rows 0 to 240
// of `forces` (every other row cleared), a case's self weight as a uniform load of its
// case, and the four combination modes of all 241 rows into `envelopes`.
PSBeamStaticsStatus ComputePSBeamForces(const PSBeamState& state, BeamForceRow* forces,
                                        BeamEnvelopeTables* envelopes);
// The same into BeamForceTable and BeamEnvelopes, as the loads page paints them.
PSBeamStaticsStatus CalcPSBeamForces(const PSBeamState& state);
// The four combination modes of rows 0..240 of `forces` into `envelopes` (cleared first):
// the body the continuous beam combines with.
void CombinePSBeamForces(const PSBeamState& state, const BeamForceRow* forces,
                         BeamEnvelopeTables* envelopes);

enum PSBeamCalcStatus {
  kPSBeamCalcDone,     // the factors and their largest are in the record
  kPSBeamCalcRefused,  // the check has shown its problem; nothing computed
  kPSBeamCalcStopped,  // `message` to show in a stop box (caption message 0)
};

struct PSBeamCalcResult {
  PSBeamCalcStatus status;
  int message;
  int point;  // the point the library refused, else -1
};

// The calculation on the record: the input check, the statics into the given tables, then
// at each of the 241 points the section with its two bar groups under the point's
// envelopes through the library (task 2); each factor is its largest over the span and
// maxFactor the largest of them. The record's factors are cleared unless it is done.
PSBeamCalcResult RunPSBeamCalculation(PSBeamState* state, const PSBeamCheckSink* sink,
                                      const ArmCallSettings& settings, BeamForceRow* forces,
                                      BeamEnvelopeTables* envelopes);

// The library's records of one point: the section, materials, cracks and present bars;
// exposed for the tests of the mapping.
void FillPSBeamArm(const PSBeamState& state, ArmPar* arm, d9Char* chars, d10Tr* cracks,
                   d11PA* present, BarSet* bars);
