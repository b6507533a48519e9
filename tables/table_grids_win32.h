// The grids of the reference-table pages: their layouts and their loaders. Win32 code.
#pragma once

#include <windows.h>

// Handles of the coefficient and limit-deflection grids, set when their tables load.
extern HWND CoefGrid1, CoefGrid2, CoefGrid3, LimDefGrid1, LimDefGrid2, LimDefGrid3;

void GiveTableTextTips(HWND grid);

void LayoutBetonGrid(HWND page);
void LayoutOBetonGrid(HWND page, int columns);
void LayoutTable4Grid(HWND page);
void ShowBetonUnitLabel(HWND page);

// Table number 1 reads "snip12.csv", any other "snip13.csv" (BetonTable).
void LoadBetonTable(HWND page, int number);
// Table number 1 reads "t11.csv" (9 rows shown), any other "t13.csv" (OBetonTable).
void LoadOBetonTable(HWND page, int number);
void FillConcreteGradeTable(HWND page);
void LoadAnnex4Table(HWND page);
void LoadCoefTable1(HWND page);
void LoadCoefTable2(HWND page);
void LoadCoefTable3(HWND page);
void LoadLimDefTable1(HWND page);
void LoadLimDefTable2(HWND page);
void LoadLimDefTable3(HWND page);
