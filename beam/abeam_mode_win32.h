// The beam reinforcement mode: its sheet (general, loads, concrete and crack pages, the
// results page added by a calculation) and its launcher RunABeam (frame/launchers.h).
// Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

extern const ModeSheet kABeamSheet;

// Calculate from an input page: the check, the selection of every zone, then the results
// page added and selected; a refused field or a stopped calculation is shown.
void CalculateABeam(HWND page);
// The results page's procedure.
INT_PTR CALLBACK DlgABeamBeamRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
