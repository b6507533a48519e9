// How the beam modes' checks name a part and a zone in a field problem: the part by its
// name's message, the zone by its number, as arguments the pages read back to show the
// part at fault in their part lists.
#pragma once

#include "output/field_problem.h"

// 12002 the left cantilever, 12003..12007 the spans, 12008 the right cantilever.
constexpr int kMsgBeamFirstPartName = 12002;

// The part (0..6) as its name (kArgName); the zone (0-based) as its number (kArgCount, 1-based).
ProblemArgument ArgBeamPart(int part);
ProblemArgument ArgBeamZone(int zone);

// The part a problem names (its first part-name argument), -1 when none.
int BeamProblemPart(const FieldProblem& problem);
// The zone a problem names (its first count, 0-based), -1 when none.
int BeamProblemZone(const FieldProblem& problem);
