// The detailing options asked before the drawing-sheet window opens (Windows): "AskConstr"
// with DlgAskConstr sets AskConstrOption (box 1301) and BaseLevel (field 103 in the user's
// length unit, named in 104).
#pragma once

#include <windows.h>

#include "column/column_detailing_road.h"

// Base levels beyond this many metres above or below zero are refused (message 11143).
constexpr double kMaxBaseLevel = 1000.0;

INT_PTR CALLBACK DlgAskConstr(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// CheckConstrInput and OpenColumnSheet, the parts page's road here, are declared with the
// column pages (column/column_detailing_road.h).
