// The preferences sheet: its pages, its dressing, its tooltips and the saving of PrefsState.
#include "frame/help.h"
#include "frame/prefs.h"

#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/menu_dialog.h"
#include "frame/messages.h"
#include "frame/prefs_state.h"
#include "frame/units.h"

HWND PrefsTip = nullptr;

namespace {

bool TipsWanted() { return ReadIniInt("General", "ToolTip", 1, IniPath()) != 0; }

void AddTool(HWND control, HWND owner, char* text) {
  if (!PrefsTip || !text[0]) return;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  SendMessageA(PrefsTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

BOOL CALLBACK AddPrefsTipProc(HWND child, LPARAM) {
  char class_name[32];
  if (!GetClassNameA(child, class_name, sizeof class_name)) return TRUE;
  LONG_PTR style = GetWindowLongPtrA(child, GWL_STYLE);
  if ((lstrcmpiA(class_name, "Button") == 0 && (style & (BS_ICON | BS_BITMAP))) ||
      lstrcmpiA(class_name, "Listbox") == 0)
    AddPrefsTip(child);
  return TRUE;
}

void CopyMsg(int id, char* buffer, std::size_t size) {
  std::snprintf(buffer, size, "%s", GetMsg(id));
}

}  // namespace

void AddPrefsTip(HWND control) {
  char text[1024];
  if (GetWindowTextA(control, text, sizeof text) <= 0) return;
  AddTool(control, GetParent(control), text);
}

void AddPrefsPageTips(HWND page) {
  if (TipsWanted()) EnumChildWindows(page, AddPrefsTipProc, 0);
}

void AddPrefsControlTips(HWND page, int count, const int* controls, const int* messages) {
  if (!TipsWanted()) return;
  for (int k = 0; k < count; ++k) {
    char text[1024];
    CopyMsg(messages[k], text, sizeof text);
    HWND control = GetDlgItem(page, controls[k]);
    if (control) AddTool(control, page, text);
  }
}

void SavePreferences() {
  if (WritePrefsState(PrefsState, IniPath())) RestartPending = 1;
  if (!PrefsState.tooltips) MenuTipsOn = 0;
}

INT_PTR PrefsPageNotify(HWND page, const NMHDR* header, int (*read)(HWND page)) {
  switch (header->code) {
    case PSN_HELP:
      OpenHelp(page, HELP_CONTEXT, 104);
      return TRUE;
    case PSN_SETACTIVE:
    case PSN_RESET:
      SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
      return TRUE;
    case PSN_KILLACTIVE:
      SetWindowLongPtrA(page, DWLP_MSGRESULT, read(page) ? TRUE : FALSE);
      return TRUE;
    case PSN_APPLY:
      if (read(page) == 0) SavePreferences();
      SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
      return TRUE;
  }
  return FALSE;
}

int CALLBACK PrefsSheetCallback(HWND sheet, UINT message, LPARAM) {
  if (message != PSCB_INITIALIZED) return 0;
  SetWindowLongPtrA(sheet, GWL_EXSTYLE, GetWindowLongPtrA(sheet, GWL_EXSTYLE) & ~WS_EX_CONTEXTHELP);
  CenterWindow(nullptr, sheet);
  char text[256];
  CopyMsg(7, text, sizeof text);
  SetDlgItemTextA(sheet, 9, text);
  CopyMsg(13, text, sizeof text);
  SetDlgItemTextA(sheet, IDCANCEL, text);
  CopyMsg(17, text, sizeof text);
  SetDlgItemTextA(sheet, IDOK, text);
  PrefsTip = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                             TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, sheet, nullptr, AppInstance, nullptr);
  if (PrefsTip) {
    SetWindowPos(PrefsTip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(PrefsTip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    SendMessageA(PrefsTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageA(PrefsTip, TTM_ACTIVATE, TRUE, 0);
  }
  return 0;
}

void RunPreferencesSheet(HWND parent) {
  struct { const char* name; DLGPROC procedure; } const kPages[] = {
      {"Units", DlgUnits}, {"Lang", DlgLang}, {"Code", DlgCode}};
  PROPSHEETPAGEA pages[3] = {};
  for (int k = 0; k < 3; ++k) {
    pages[k].dwSize = sizeof pages[k];
    pages[k].dwFlags = PSP_HASHELP;
    pages[k].hInstance = ResourceModule;
    pages[k].pszTemplate = kPages[k].name;
    pages[k].pfnDlgProc = kPages[k].procedure;
  }
  static char caption[256];
  CopyMsg(20, caption, sizeof caption);
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_HASHELP | PSH_USECALLBACK;
  header.hwndParent = parent;
  header.hInstance = ResourceModule;
  header.pszCaption = caption;
  header.nPages = 3;
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = PrefsSheetCallback;

  LoadPrefsState(&PrefsState, GetLanguage(), IniPath());
  RestartPending = 0;
  PropertySheetA(&header);
  if (PrefsTip && IsWindow(PrefsTip)) DestroyWindow(PrefsTip);
  PrefsTip = nullptr;
  LoadUnits();
}

void ShowPreferences(HWND parent) {
  RunPreferencesSheet(parent);
  if (RestartPending == 1) ShutDown();
}
