// The short-cantilever check of a console projecting from a column face under a vertical
// force: the inclined compressed strip, the main (top) bars and the bearing under the load,
// in the plain calculation or the welded variant with a support moment.
#pragma once

#include "local/eshort_input.h"

// The check, the three factors and the governing one; 1 when refused. A refused check
// leaves the results as they were; a strength or factor refused after it leaves them cleared.
int CalcEShort(EShortState* state, WarningLines* warnings, const FieldProblemSink& out);
