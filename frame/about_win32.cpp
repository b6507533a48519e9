// The About box.
#include "frame/about.h"

#include "frame/controls.h"
#include "frame/messages.h"

constexpr int kMsgVersion = 4;  // the version and the codes followed

INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterWindow(GetParent(dialog), dialog);
      SetDlgItemTextA(dialog, 299, GetMsg(kMsgVersion));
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
