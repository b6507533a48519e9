// The About box.
#include "frame/about.h"

#include "frame/messages.h"

void CenterOnWindow(HWND parent, HWND window) {
  RECT outer, own;
  GetWindowRect(parent ? parent : GetDesktopWindow(), &outer);
  GetWindowRect(window, &own);
  int x = outer.left + ((outer.right - outer.left) - (own.right - own.left)) / 2;
  int y = outer.top + ((outer.bottom - outer.top) - (own.bottom - own.top)) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOnWindow(GetParent(dialog), dialog);
      SetDlgItemTextA(dialog, 299, GetMsg(4));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) EndDialog(dialog, 1);
      else if (LOWORD(wparam) == IDCANCEL) EndDialog(dialog, 2);
      return TRUE;
    case WM_CLOSE:
      EndDialog(dialog, 2);
      return TRUE;
  }
  return FALSE;
}
