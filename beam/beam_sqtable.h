// The table of bar areas "SqTable": every zone of the present parts of a beam record with
// the areas of its bottom, top, side and transverse bars, as the zone pages open it.
#pragma once

#include <windows.h>

// The dialog procedure; the dialog's parameter is the BeamState to list. Ends with 2.
INT_PTR CALLBACK DlgBeamSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// The body every table of bar areas shares: `fill` fills the grid at initialisation with
// the dialog's parameter, the row heights are fitted once it shows, Cancel and the close
// box end the dialog with 2.
INT_PTR HandleAreaTableDialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                              void (*fill)(HWND grid, LPARAM param));
// Fills the grid with the record's zones.
struct BeamState;
void FillZoneAreaGrid(HWND grid, const BeamState& state);
