#include "tables/page_frame.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstdio>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "grid/spread.h"
#include "tables/tables_ids.h"

namespace {

void DeleteSheetMenuItem(int command) {
  HMENU menu = GetMenu(GetSheetWindow());
  if (menu) DeleteMenu(menu, command, MF_BYCOMMAND);
}

bool IsSheetMenuCommand(int command) {
  return (command >= 21107 && command <= 21127) || (command >= 21130 && command <= 21132) ||
         command == 21702 || command == 21998 || command == 21999 ||
         (command >= 22123 && command <= 22126);
}

void OpenPageHelp(HWND page, int context) {
  WinHelpA(page, MakeAppPath("pm%02d.hlp", GetLanguage()), HELP_CONTEXT,
           static_cast<ULONG_PTR>(context));
}

}  // namespace

bool HandlePageFrame(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                     const PageRole& role, INT_PTR* answer) {
  *answer = TRUE;
  switch (message) {
    case WM_MEASUREITEM:
      MeasureMenuItem(page, reinterpret_cast<MEASUREITEMSTRUCT*>(lparam));
      return true;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_MENU) return false;
      DrawMenuItem(item);
      return true;
    }
    case kHideFrameMessage:
      ShowFrameWindow(SW_HIDE);
      return true;
    case SSN_FITROWHEIGHTS:
      FitGridRowHeights(GetDlgItem(page, IDC_TABLE_GRID));
      return true;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      switch (header->code) {
        case PSN_SETACTIVE:
          ActivePage = role.index;
          if (role.debug_items && DebugMode) {
            HMENU menu = GetMenu(GetSheetWindow());
            EnableMenuItem(menu, 21700, MF_BYCOMMAND | MF_ENABLED);
            EnableMenuItem(menu, 21701, MF_BYCOMMAND | MF_ENABLED);
          }
          if (role.activate) role.activate(page);
          SetPageResult(page, 0);
          return true;
        case PSN_KILLACTIVE:
          SetPageResult(page, FALSE);
          return true;
        case PSN_APPLY:
          if (role.posts_calc) PostMessageA(page, WM_COMMAND, kCalcCommand, 0);
          SetPageResult(page, PSNRET_INVALID);
          return true;
        case PSN_RESET:
          LeaveSheet();
          return true;
        case PSN_HELP:
          OpenPageHelp(page, role.help_context);
          return true;
      }
      return false;
    }
    case WM_COMMAND: {
      int command = LOWORD(wparam);
      if (command == 21700 || command == 21701) return true;
      if (IsSheetMenuCommand(command)) {
        DoSheetCommand(page, command);
        return true;
      }
      return false;
    }
  }
  return false;
}


void SetPageResult(HWND page, LONG_PTR result) { SetWindowLongPtrA(page, DWLP_MSGRESULT, result); }

void HideCalcButton() {
  if (!CalcButton) return;
  ShowWindow(CalcButton, SW_HIDE);
  EnableWindow(CalcButton, FALSE);
}

void InitFirstPage(HWND page, int mode_command) {
  InitSheetButtons(1, 0, 0, 0);
  DeleteSheetMenuItem(mode_command);
  PostMessageA(page, kHideFrameMessage, 0, 0);
}

namespace {

// Titles of pages that take theirs from messages; they live until the sheet returns.
char PageTitles[3][80];

}  // namespace

void RunReferenceSheet(int caption_message, const PageSpec* specs, int count) {
  PROPSHEETPAGEA pages[3] = {};
  for (int i = 0; i < count; ++i) {
    pages[i].dwSize = sizeof pages[i];
    pages[i].dwFlags = PSP_HASHELP;
    pages[i].hInstance = ResourceModule;
    pages[i].pszTemplate = specs[i].template_name;
    pages[i].pfnDlgProc = specs[i].procedure;
    if (specs[i].title_message) {
      std::snprintf(PageTitles[i], sizeof PageTitles[i], "%s", GetMsg(specs[i].title_message));
      pages[i].dwFlags |= PSP_USETITLE;
      pages[i].pszTitle = PageTitles[i];
    }
  }
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(caption_message));
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK | PSH_HASHELP;
  header.hwndParent = GetDesktopWindow();
  header.hInstance = ResourceModule;
  header.pszCaption = caption;
  header.nPages = static_cast<UINT>(count);
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = SheetCallback;
  PropertySheetA(&header);
  EndSheetButtons();
}

