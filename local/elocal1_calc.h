// The local-compression check of a concrete member under a bearing load, for one of seven
// schemes, of the concrete alone or with indirect reinforcement by welded meshes.
#pragma once

#include "local/elocal1_input.h"

// The depth the meshes must reach (m): where the load, spread from the loaded area, lies on
// an area that the concrete without meshes carries, P <= 0.9 Rb A (Rb in Pa). 0 or less when
// the loaded area is already enough.
double ELocal1RequiredMeshDepth(const ELocal1State& state, double Rb);
// The depth the meshes span (m): from the first to the last, (count - 1) s.
double ELocal1MeshDepth(const ELocal1State& state);

// The factor of bearing of the concrete alone (slot 0) or with the meshes (slot 1), with the
// governing one; c as entered is put back. 1 when the check refused (an input error, a
// strength the tables do not give, or a factor that is not a finite number).
int CalcELocal1(ELocal1State* state, WarningLines* warnings, const FieldProblemSink& out);
