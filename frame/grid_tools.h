// The frame's grid helpers: text tips, header rows and cell spans through the functions that
// the grid library exports by number, and the fitting of row heights to their texts.
#pragma once

#include <windows.h>

// The library the numbered functions are taken from at each call.
extern const char* GridLibraryName;

// Each loads the grid library, calls its numbered function and frees the library again;
// the function's result, 0 when the library or the function is missing.
int SetGridTextTip(HWND grid, short status, long delay, const LOGFONT* font, COLORREF background,
                   COLORREF text_color);
// First floating tips in the menu font and the tooltip colours, then the tip text.
int SetGridCellTip(HWND grid, int col, int row, const char* text);
int SetGridRangeTip(HWND grid, int col1, int row1, int col2, int row2, const char* text);
int SetGridHeaderRows(HWND grid, int rows);
int AddGridCellSpan(HWND grid, int col, int row, int cols, int rows);

// Floating tips in the system's menu font and tooltip colours (status 2, delay 0).
int SetGridStandardTextTip(HWND grid);

// Every row from the header row to the last at the height of its tallest text, with the
// grid's redraw off meanwhile.
void FitGridRowHeights(HWND grid);
