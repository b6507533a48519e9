// The local-compression input: the ranges of the fields the scheme and the meshes use, the
// scheme's areas and the mesh rules.
#pragma once

#include "local/elocal1_state.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// The sheet's pages, as problems name them.
enum ELocal1Page : int { kELocal1SchemePage = 0, kELocal1ConcretePage = 1, kELocal1MeshPage = 2 };

// The first field whose value the calculation cannot take (every field the scheme and the
// meshes use, whatever page was read): message 46169 with the field's name and range when
// it is not a number or lies outside, 45120 for a mesh bar without a diameter, 45119 and
// 45121 for a bar count below 2 or above kELocal1MaxBars. False when every field is usable.
bool FindELocal1FieldProblem(const ELocal1State& state, FieldProblem* problem);
// The same for the one field of that control id (a page's field as it was read); false when
// it is usable or has no range.
bool FindELocal1RangeProblem(const ELocal1State& state, int field, FieldProblem* problem);

// Validates the record and derives the areas, the mesh sizes and the ratio mu; 0 to go on,
// 1 after an error. With scheme 2's limit on, c is taken as at most 0.2 m (the caller puts
// it back).
int CheckELocal1Input(ELocal1State* state, WarningLines* warnings, const FieldProblemSink& out);
