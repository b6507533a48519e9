// The hand-overs of the beam reinforcement mode: the designed beam with bars made from every
// zone's required areas, for the beam checking mode ("EBeam") and, with its load cases
// merged into one by the user's factors, for the deflection mode ("Defl"). Each target is
// built in a copy and comes back only when every rule holds, so a refused hand-over leaves
// the target's record as it was; the page commits it with CommitBeamHandOver.
#pragma once

#include <cstdint>

#include "beam/beam_state.h"
#include "output/field_problem.h"

constexpr int kMaxHandOverBars = 40;  // main bars of one group, as the bar pages allow

enum HandOverMessage {
  kMsgHandOverTooManyBars = 61,       // a main group of more than 40 bars
  kMsgHandOverNoBarDiameter = 64,     // no longitudinal bar diameter chosen
  kMsgHandOverNoTransDiameter = 65,   // no transverse bar diameter chosen
  kMsgHandOverZoneNoResult = 67,      // %d: zone, %s: the part's name (message 12002 + part)
  kMsgHandOverTooManyLoads = 68,      // %d: the merged loads, %d: the most one case holds
};

// A refused hand-over comes back as a field problem (message 0: none) without a field: for
// a zone at fault the zone's number (1-based, a count) and the part's name (message 12002 +
// part) as its arguments; for kMsgHandOverTooManyLoads the merged count and the most one
// case holds.

// The factors of the load cases for the merge into one case ("CombLoad"); the dialog fills
// the factors, the caller sets the count.
#pragma pack(push, 1)
struct CombLoadParam {
  int32_t count;  // 0..10
  double factor[kBeamMaxCases];
};
#pragma pack(pop)

// True when the hand-over asks the bar diameters ("EXP_COL"): without the crack check the
// record holds none chosen; with it the crack page's diameters are used.
bool ABeamHandOverAsksDiameters(const BeamState& source);

// The checking record from the reinforcement record `source` and the diameters (mm): a copy
// of the whole record, every zone of every present part with the bars of its areas, the
// per-part switches of transverse and side bars, the covers brought from the bars' axes to
// the faces (half a diameter less; one below 0 becomes 1.0). On a refusal *target is left
// untouched and the problem says why.
FieldProblem MakeEBeamFromABeam(const BeamState& source, double barDiameter,
                                double transDiameter, BeamState* target);

// The deflection record: as the checking record, then the load cases merged into case 0:
// every load of a case with a nonzero factor, its value times the factor, in case order;
// case 0 keeps its kind and long-term share; the self weight's factor is the sum of each
// case's factor times the case's own (0 reads as 1), and a sum of 0 switches it off.
FieldProblem MakeDeflFromABeam(const BeamState& source, double barDiameter,
                               double transDiameter, const CombLoadParam& factors,
                               BeamState* target);

// The load cases of `source` merged into case 0 of `target` (which holds the rest of the
// record), as for the deflection record above; the deflection hand-over of the beam
// checking mode merges by it too. Refused when the merged loads exceed one case.
FieldProblem MergeBeamLoadCases(const BeamState& source, const CombLoadParam& factors,
                                BeamState* target);

// The text of a refusal, in `buffer` of `size` bytes.
const char* FormatHandOverProblem(const FieldProblem& problem, char* buffer, int size);

// A built record into the mode's instance and handed over to that mode's next start
// (HandStateOver under the mode's name); the caller then switches to the mode.
void CommitBeamHandOver(BeamMode mode, const BeamState& record);
