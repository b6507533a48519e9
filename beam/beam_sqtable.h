// The table of bar areas "SqTable": every zone of the present parts of a beam record with
// the areas of its bottom, top, side and transverse bars, as the zone pages open it.
#pragma once

#include <windows.h>

// The dialog procedure; the dialog's parameter is the BeamState to list. Ends with 2.
INT_PTR CALLBACK DlgBeamSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// Fills the grid with the record's zones.
struct BeamState;
void FillZoneAreaGrid(HWND grid, const BeamState& state);
