// Combo cells of grids filled with the bar diameters that the configuration allows for a
// steel class, or with small counts. Each talks to the cell's list through
// SSComboBoxSendMessage. Win32 code.
#pragma once

#include <windows.h>

// The diameters of "SORTARM" for the class as whole numbers; selects `item`. The diameter
// in mm when the first item is selected, 0 otherwise (an empty list among them).
double FillBarDiameterCombo(HWND grid, int col, int row, int steelClass, int item);
// The numbers 0 to n - 1; selects `item`.
void FillCountCombo(HWND grid, int col, int row, int item, int n);
// The numbers 0 to 9; selects `item`.
void FillDigitCombo(HWND grid, int col, int row, int item);
// Selects the first item that reads `number`; nothing changes when there is none.
void SelectComboNumber(HWND grid, int col, int row, int number);
