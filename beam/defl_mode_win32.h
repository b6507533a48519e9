// The deflection mode's sheet on the platform: the launcher (frame/launchers.h declares it
// for the mode list), its pages, the calculation they start, the results page added after
// a calculation and removed when it is left, and the table of deflections per part.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

void RunDefl();
extern const ModeSheet kDeflSheet;
constexpr DWORD kDeflHelp = 7;

// Calculate from a page: the check, the deflections, then the results page added and
// selected; a refused field or a stopped calculation is shown.
void CalculateDefl(HWND page);
// A formatted message of the mode in the message box of the program's texts.
void ShowDeflText(HWND page, const char* text, int item);

// The results page "DefRes": added once to the open sheet (its index, -1 without a sheet),
// and taken out again.
int AddDeflResultsPage();
void RemoveDeflResultsPage();
// Set while the sheet runs; the zone page ignores edit changes while it fills its fields.
extern int DeflFilling;

// "DefLoads": the mode's one load case.
INT_PTR CALLBACK DlgDefLoads(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
// "DefTr": the crack choices.
INT_PTR CALLBACK DlgDefTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgDefRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
// "DeflTable": the largest and smallest deflection of every part with their positions.
INT_PTR CALLBACK DlgDeflTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
