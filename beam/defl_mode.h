// The deflection mode's sheet on the platform: the launcher (frame/launchers.h declares it
// for the mode list), the results page added after a calculation and removed when it is
// left, and the table of deflections per part.
#pragma once

#include <windows.h>

void RunDefl();
// The results page "DefRes": added once to the open sheet (its index, -1 without a sheet),
// and taken out again.
int AddDeflResultsPage();
void RemoveDeflResultsPage();
// Set while the sheet runs; the zone page ignores edit changes while it fills its fields.
extern int DeflFilling;

INT_PTR CALLBACK DlgDefRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
// "DeflTable": the largest and smallest deflection of every part with their positions.
INT_PTR CALLBACK DlgDeflTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
