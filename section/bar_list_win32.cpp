// The bar-diameter combo boxes of the pages.
#include "section/bar_list_win32.h"

#include <cstdio>

#include "frame/config.h"
#include "frame/controls.h"
#include "frame/number_format.h"
#include "section/sortarm.h"
#include "section/stored_records.h"

double FillBarDiameterList(HWND dialog, int combo, int steelClass, int current,
                           BarListVariant variant) {
  SendDlgItemMessageA(dialog, combo, CB_RESETCONTENT, 0, 0);
  int diameters[kSortarmDiameterCount];
  int count = ReadAllowedDiameters(variant, steelClass, IniPath(), diameters);
  for (int i = 0; i < count; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", diameters[i]);
    SendDlgItemMessageA(dialog, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  if (current != 0) return 0;
  if (count == 0) return 0;
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, 0, 0);
  return diameters[0];
}

void SelectBarDiameter(HWND dialog, int combo, int diameter) {
  int count = static_cast<int>(SendDlgItemMessageA(dialog, combo, CB_GETCOUNT, 0, 0));
  if (count <= 0) return;
  char wanted[16];
  std::snprintf(wanted, sizeof wanted, "%d", diameter);
  LRESULT found = SendDlgItemMessageA(dialog, combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(wanted));
  SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
}

bool ShowBarDiameter(HWND dialog, int combo, int steelClass, double* diameter,
                     BarListVariant variant) {
  const int current = StoredBarDiameter(*diameter);
  double first = FillBarDiameterList(dialog, combo, steelClass, current, variant);
  if (current == 0) {
    const bool none = *diameter == 0.0;
    *diameter = first;
    return none;
  }
  SelectBarDiameter(dialog, combo, current);
  double shown = 0;
  GetComboDouble(dialog, combo, &shown);
  if (shown > 0) *diameter = shown;
  return shown == current;
}
