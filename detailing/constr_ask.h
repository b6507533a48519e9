// The detailing options asked before the drawing-sheet window opens (Windows): "AskConstr"
// with DlgAskConstr sets AskConstrOption (box 1301) and BaseLevel (field 103 in the user's
// length unit, named in 104).
#pragma once

#include <windows.h>

#include "column/column_state.h"

// Base levels beyond this many metres above or below zero are refused (message 11143).
constexpr double kMaxBaseLevel = 1000.0;

// Refuses a column that the detailing rules cannot draw: 1 after one message (owned by
// `window`), 0 when the column can be detailed.
int CheckConstrInput(HWND window, const ColumnState* column);

INT_PTR CALLBACK DlgAskConstr(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// What the column checking mode's parts page does on its detailing button once the record
// has passed its checks: asks the options (owned by `page`) and opens the window, kept in
// `handle`. Null when the user cancels or the window cannot be created.
HWND OpenColumnSheet(HWND page, HWND* handle);
