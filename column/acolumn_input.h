// The rules of the column reinforcement mode's record, in the order the page shows them.
// The calculation runs them first (column/acolumn_calc.h).
//
// Portable: what is wrong comes back as a field problem through the sink, which the page
// shows.
#pragma once

#include "column/column_arm.h"
#include "column/column_state.h"

// The segment lengths against the height (message 5822 on the general page).
int CheckSegmentLengths(const ColumnState& record, const ColumnCheckSink* sink);

// The reinforcement mode's rules in order; 1 after the first broken rule has been shown.
int CheckAColumnInput(const ColumnState& record, const ColumnCheckSink* sink);
