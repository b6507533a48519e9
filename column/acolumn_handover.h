// The column reinforcement mode's hand-over to the column checking mode ("EColumn"): the
// whole record with every segment's bars made from its required areas. The target is built
// in a copy and comes back only when every rule holds, so a refused hand-over leaves the
// checking record as it was; the page commits it with CommitAColumnHandOver.
#pragma once

#include "beam/abeam_handover.h"
#include "column/column_state.h"

enum AColumnHandOverMessage {
  kMsgHandOverSegmentNoResult = 66,  // %d: the segment
};

// True when the hand-over asks the diameters ("EXP_COL"); a planar column with the crack
// check on uses the diameters of its crack page.
bool AColumnHandOverAsksDiameters(const ColumnState& source);

// The checking record from `source` and the diameters (mm): every segment's BarSet from
// its areas, the transverse and side switches over all segments, the covers brought from
// the bars' axes to the faces (half a diameter less; one below 0 becomes 1.0). On a refusal
// *target is left untouched; the problem carries the segment's number (1-based) at fault.
FieldProblem MakeEColumnFromAColumn(const ColumnState& source, double barDiameter,
                                    double tieDiameter, ColumnState* target);

// The text of a refusal, in `buffer` of `size` bytes.
const char* FormatAColumnHandOverProblem(const FieldProblem& problem, char* buffer, int size);

// A built record into the checking mode's instance and handed over to its next start.
void CommitAColumnHandOver(const ColumnState& record);
