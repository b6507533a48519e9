// The rules of the column checking mode's record, in the order the page shows them: the
// first rules, the section, the lengths, the part lengths, every part's bars and the
// concrete. The calculation runs them first (column/ecolumn_calc.h).
//
// Portable: what is wrong comes back as a field problem through the sink, which the page
// shows.
#pragma once

#include "column/column_arm.h"
#include "column/column_state.h"

// The part lengths against the height (message 5822 on the parts page).
int CheckPartLengths(const ColumnState& record, const ColumnCheckSink* sink);

// The checking mode's rules in order; 1 after the first broken rule has been shown. Sets
// every part's second-row flag (the bars are checked with their second rows).
int CheckEColumnInput(ColumnState* record, const ColumnCheckSink* sink);
