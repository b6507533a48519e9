// The parts page "ColParts" of the column checking mode: the parts along the height with
// their lengths and bars in a grid, the six options of the bar groups, each part's section
// with its bars, and the dialogs it opens: "SelPart" (which part), "RectSect" (a symmetric
// layout), "SqTable" (the bar areas) and the column preview "PreviewCol". Win32 code.
#pragma once

#include <windows.h>

#include "column/column_state.h"
#include "frame/sheet_kit.h"

struct ColumnPartsBinding {
  const ModeSheet* mode;
  ColumnState* record;
  DWORD helpContext;
  int index;                     // the page's index in the sheet
  void (*calculate)(HWND page);  // Calculate after a good read
};

// The page procedure; the template's parameter is the ColumnPartsBinding.
INT_PTR CALLBACK DlgColParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// The record into the grid and back. A full read checks every length (above 0), the gaps
// and the spacings (not below 0) and reports the first bad one on its cell or edit (message
// 1): 1, else 0. A quick read (full 0) takes only the list cells.
void FillColPartsGrid(HWND page, int showColumns);
int ReadColPartsGrid(HWND page, int full);
// The grid's columns and the page's items by the options, clearing the groups switched off.
void ApplyColPartsOptions(HWND page);

// "SelPart": the parameter points at the part count; OK writes the chosen part (from 0)
// there and ends with 1, Cancel with 2.
INT_PTR CALLBACK DlgSelPart(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
// "SqTable" of a column: the parameter is the ColumnState; one row of areas per part.
INT_PTR CALLBACK DlgEColumnSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void FillEColumnSqTable(HWND grid, const ColumnState& record);
