// Tooltips of the main menu: every child but the statics is a tool, and a message hook of
// the thread relays the mouse to the tooltip, which asks the menu for each text.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "frame/app.h"
#include "frame/menu_dialog.h"
#include "frame/menu_entries.h"
#include "frame/messages.h"

HWND MenuTip = nullptr;
HHOOK MenuTipHook = nullptr;
int MenuTipsOn = 0;

namespace {

BOOL CALLBACK AddChildTip(HWND child, LPARAM) {
  AddMenuTip(child);
  return TRUE;
}

bool IsMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP ||
         message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
}

}  // namespace

void AddMenuTip(HWND child) {
  char class_name[32] = "";
  GetClassNameA(child, class_name, sizeof class_name);
  if (std::strcmp(class_name, "STATIC") == 0) return;
  TOOLINFOA tool = {};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = GetParent(child);
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  tool.lpszText = LPSTR_TEXTCALLBACKA;
  SendMessageA(MenuTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

int CreateMenuTips(HWND dialog) {
  MenuTip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                            TTS_ALWAYSTIP | TTS_NOANIMATE | TTS_NOFADE, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                            AppInstance, nullptr);
  if (!MenuTip) return 0;
  SendMessageA(MenuTip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
  SendMessageA(MenuTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
  // Long tips wrap instead of running across the screen.
  SendMessageA(MenuTip, TTM_SETMAXTIPWIDTH, 0, 320);
  EnumChildWindows(dialog, AddChildTip, 0);
  MenuTipHook = SetWindowsHookExA(WH_GETMESSAGE, RelayMenuTipHook, nullptr, GetCurrentThreadId());
  if (!MenuTipHook) {
    DestroyWindow(MenuTip);
    MenuTip = nullptr;
    return 0;
  }
  SendMessageA(MenuTip, TTM_ACTIVATE, TRUE, 0);
  return 1;
}

LRESULT CALLBACK RelayMenuTipHook(int code, WPARAM wparam, LPARAM lparam) {
  MSG* message = reinterpret_cast<MSG*>(lparam);
  if (code == HC_ACTION && MenuTip && MenuDialog && message && IsMouseMessage(message->message) &&
      message->hwnd && GetParent(message->hwnd) == MenuDialog) {
    SendMessageA(MenuTip, TTM_RELAYEVENT, 0, lparam);
  }
  return CallNextHookEx(MenuTipHook, code, wparam, lparam);
}

void GetMenuTipText(NMTTDISPINFOA* request) {
  // The tooltip keeps the pointer until it has shown the text: the text needs a home of
  // its own, since GetMsg's buffer is overwritten by the next lookup.
  static char text[1024];
  if (!(request->uFlags & TTF_IDISHWND)) return;
  int id = GetDlgCtrlID(reinterpret_cast<HWND>(request->hdr.idFrom));
  int message = MenuTipMessage(id);
  if (!message) return;
  std::snprintf(text, sizeof text, "%s", GetMsg(message));
  request->lpszText = text;
}

void RemoveMenuTipHook() {
  if (MenuTip && IsWindow(MenuTip)) SendMessageA(MenuTip, TTM_ACTIVATE, FALSE, 0);
  if (MenuTipHook) UnhookWindowsHookEx(MenuTipHook);
  MenuTipHook = nullptr;
}
