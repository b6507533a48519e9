// The punching-shear check of a plate under a load on a rectangular area, with or without
// transverse reinforcement in rows around it.
#pragma once

#include "local/elocal2_state.h"
#include "local/warning_lines.h"

// How a check tells the user what it found. An error stops the check; a notice is shown
// like an error but the check goes on; a warning is shown and kept in the warning lines.
enum LocalMessageKind { kLocalError = 0, kLocalNotice = 1, kLocalWarning = 2 };
using LocalMessageSink = void (*)(void* context, LocalMessageKind kind, const char* text);

struct LocalMessages {
  LocalMessageSink show;
  void* context;
};

// Control id of the first field whose value the calculation cannot take (not finite, or
// outside its bound), 0 when all are usable: the rule the page reads by, and the guard of a
// record restored from a file.
int FindELocal2InvalidField(const ELocal2State& state);

// Validates the record and derives the working values; 0 to go on, 1 after an error.
int CheckELocal2Input(ELocal2State* state, WarningLines* warnings, const LocalMessages& out);

// The check and the factors of punching of the concrete alone (slot 3) and with transverse
// bars (slot 4), with the governing one; 1 when the check refused.
int CalcELocal2(ELocal2State* state, WarningLines* warnings, const LocalMessages& out);
