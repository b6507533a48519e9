// Tooltips of the sheet's pages, all kept by the sheet's one tooltip window.
#include <cstdio>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"

namespace {

bool TipsWanted() { return ReadIniInt("General", "ToolTip", 1, IniPath()) != 0; }

void AddTool(HWND control, HWND owner, char* text) {
  if (!SheetTip || !text[0]) return;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;  // understood by every version of the common controls
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  SendMessageA(SheetTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// The preferences' AddPrefsTipProc is its twin for PrefsTip.
BOOL CALLBACK AddSheetTipProc(HWND child, LPARAM) {
  char className[32];
  if (!GetClassNameA(child, className, sizeof className)) return TRUE;
  LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
  if ((lstrcmpiA(className, "Button") == 0 && (style & (BS_ICON | BS_BITMAP))) ||
      lstrcmpiA(className, "Listbox") == 0)
    AddSheetTip(child);
  return TRUE;
}

}  // namespace

void AddSheetTip(HWND control) {
  char text[1024];
  if (GetWindowTextA(control, text, sizeof text) <= 0) return;
  AddTool(control, GetParent(control), text);
}

void AddPageTips(HWND page) {
  if (!TipsWanted()) return;
  EnumChildWindows(page, AddSheetTipProc, 0);
}

void AddControlTips(HWND page, int count, const int* controls, const int* messages) {
  if (!TipsWanted()) return;
  for (int k = 0; k < count; ++k) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s", GetMsg(messages[k]));
    HWND control = GetDlgItem(page, controls[k]);
    if (control) AddTool(control, page, text);
  }
}

void AddCrackPageTips(HWND page) {
  static const int controls[] = {101, 105, 108, 109};
  static const int messages[] = {48000, 48001, 48009, 48009};
  AddControlTips(page, 4, controls, messages);
}

void AddMaterialPageTips(HWND page) {
  static const int controls[] = {104, 102, 107, 854};
  static const int messages[] = {48002, 48004, 48003, 48019};
  AddControlTips(page, 4, controls, messages);
}
