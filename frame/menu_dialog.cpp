// The main menu: one button per mode; choosing one leaves its command for the main loop.
#include "frame/app.h"
#include "frame/messages.h"

namespace {

void PlaceMenu(HWND dialog) {
  RECT r;
  GetWindowRect(dialog, &r);
  if (WindowRect.x < -4000 || WindowRect.y < -4000) {
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    int x = desktop.left + (desktop.right - desktop.left - (r.right - r.left)) / 2;
    int y = desktop.top + (desktop.bottom - desktop.top - (r.bottom - r.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else {
    SetWindowPos(dialog, nullptr, WindowRect.x, WindowRect.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
}

void InitMenu(HWND dialog) {
  for (int command = kFirstModeCommand; command <= kLastModeCommand; ++command)
    SetDlgItemTextA(dialog, command, GetMsg(17000 + command - kFirstModeCommand));
  if (!DebugMode) ShowWindow(GetDlgItem(dialog, 21124), SW_HIDE);
  SetWindowTextA(dialog, GetMsg(0));
  PlaceMenu(dialog);
  PostMessageA(dialog, WM_USER + 2, 0, 0);
}

void LeaveMenu(HWND dialog) {
  RECT r;
  GetWindowRect(dialog, &r);
  WindowRect = {r.left, r.top, r.right - r.left, r.bottom - r.top};
  ShowFrameWindow(SW_SHOW);
  ShowWindow(dialog, SW_HIDE);
  EndDialog(dialog, 1);
}

}  // namespace

INT_PTR CALLBACK DlgMenu(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitMenu(dialog);
      return TRUE;
    case WM_USER + 2:
      ShowFrameWindow(SW_HIDE);
      return TRUE;
    case WM_MOVE: {
      RECT r;
      GetWindowRect(dialog, &r);
      WindowRect.x = r.left;
      WindowRect.y = r.top;
      return TRUE;
    }
    case WM_COMMAND: {
      int command = LOWORD(wparam);
      if (command >= kFirstModeCommand && command <= kLastModeCommand) {
        NextCommand = command;
        LeaveMenu(dialog);
      } else if (command == IDCANCEL) {
        NextCommand = kEndCommand;
        EndDialog(dialog, 2);
      }
      return TRUE;
    }
  }
  return FALSE;
}
