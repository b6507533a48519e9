// Stand-ins for the owner-drawn menus, the About box and the preferences, which the sheet
// kit calls: plain menu items, no About box, no preferences. Delete this file when the real
// ones land.
#include "frame/sheet_frame.h"

void SetMenuOwnerDraw(HMENU) {}
LRESULT MeasureMenuItem(HWND, MEASUREITEMSTRUCT*) { return 0; }
LRESULT DrawMenuItem(DRAWITEMSTRUCT*) { return 0; }
INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}
void ShowPreferences(HWND, int) {}
