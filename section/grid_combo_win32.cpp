// The grid's combo cells: the bar diameters of the configuration and small counts.
#include "section/grid_combo_win32.h"

#include <cstdio>

#include "frame/config.h"
#include "frame/number_format.h"
#include "grid/spread.h"
#include "section/sortarm.h"

namespace {

LRESULT ComboMessage(HWND grid, int col, int row, UINT message, WPARAM wparam, LPARAM lparam) {
  return SSComboBoxSendMessage(grid, col, row, message, wparam, lparam);
}

void AddNumber(HWND grid, int col, int row, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  ComboMessage(grid, col, row, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void FillNumbers(HWND grid, int col, int row, int item, int n) {
  ComboMessage(grid, col, row, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < n; ++i) AddNumber(grid, col, row, i);
  ComboMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

}  // namespace

double FillBarDiameterCombo(HWND grid, int col, int row, int steelClass, int item) {
  int diameters[kSortarmDiameterCount];
  // Every diameter of the full list: the grids offer bars from 3 to 80 mm.
  int count = ReadAllowedDiameters(kBarListShortCantilever, steelClass, IniPath(), diameters);
  ComboMessage(grid, col, row, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i) AddNumber(grid, col, row, diameters[i]);
  if (ComboMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(item), 0) != 0) return 0.0;
  char text[SS_ITEMBUFFER] = "";
  if (ComboMessage(grid, col, row, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)) == CB_ERR)
    return 0.0;
  int error = 0;
  double diameter = ParseDouble(text, &error);
  return error == 0 && diameter > 0.0 ? diameter : 0.0;
}

void FillCountCombo(HWND grid, int col, int row, int item, int n) {
  FillNumbers(grid, col, row, item, n);
}

void FillDigitCombo(HWND grid, int col, int row, int item) { FillNumbers(grid, col, row, item, 10); }

void SelectComboNumber(HWND grid, int col, int row, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  LRESULT found = ComboMessage(grid, col, row, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(text));
  if (found != CB_ERR) ComboMessage(grid, col, row, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
}
