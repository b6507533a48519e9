// The column reinforcement mode: its sheet (general, loads, concrete pages, the crack page
// of a planar column, the results page added by a calculation) and its launcher RunAColumn
// (frame/launchers.h). Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

extern const ModeSheet kAColumnSheet;

// Each run of a sheet that adds the results page: the page of the last sheet forgotten,
// `mode` the sheet whose menu the page serves.
void ResetAColumnResultsPage(const ModeSheet* mode);
// Calculate from an input page: the check, the selection of every segment, then the
// results page added and selected (index 4 of a planar column, else 3); a refused field or
// a stopped calculation is shown.
void CalculateAColumn(HWND page);
// The results page's procedure.
INT_PTR CALLBACK DlgAColumnBeamRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
