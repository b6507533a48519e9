// The punching-shear check of a plate under a load on a rectangular area, with or without
// transverse reinforcement in rows around it.
#pragma once

#include "local/elocal2_input.h"

// The check and the factors of punching of the concrete alone (slot 3) and with transverse
// bars (slot 4), with the governing one; 1 when the check refused (an input error, or a
// capacity or factor that is not a finite positive number).
int CalcELocal2(ELocal2State* state, WarningLines* warnings, const FieldProblemSink& out);
