// The tear-off check: the force a concentrated load hangs on a member (1 - hs/h0) P against
// what the stirrups or bent bars inside the tear-off zone carry.
#pragma once

#include "local/elocal3_input.h"

// "hComp": x = 0.9 Hn mu Rs / (100 Rb) from the dialog's concrete class (heavy concrete) and
// steel class, with Rb and Rs kept in the record. False, with x unchanged, when the tables
// give no strength for the classes.
bool ComputeHCompX(ELocal3State* state);

// The whole calculation: for schemes 0 and 1 the question 47120 whether to set the
// compression zone (the sink answers kProblemGoOn after the user set x in "hComp", kProblemStop
// for 0.4 Hn), the check, hs, the counted bars and slot 2. 1 when it stopped on an error.
int CalcELocal3(ELocal3State* state, WarningLines* warnings, const FieldProblemSink& out);

// The depth hs of the scheme, m (valid after the check).
double ELocal3Hs(const ELocal3State& state);
