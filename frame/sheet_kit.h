// The property-sheet kit that every mode is built with: the launcher's run of the sheet, the
// dressing of the sheet (menu, buttons, factor indicator, tooltips, position), the protocol
// of the pages and the common handler of the sheet menu.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>

#include "frame/state_file.h"

// Control and command identifiers shared by all sheets.
enum SheetCommand : int {
  SheetOk = 1,
  SheetCancel = 2,
  SheetHelp = 9,
  FactorIconId = 999,
  FactorValueId = 1932,
  FactorCheckId = 1933,
  PreferencesButtonId = 1956,
  ReportButtonId = 1987,
  ChartButtonId = 1996,
  CalcButtonId = 1998,
  CmdPreferences = 21102,
  CmdFirstMode = 21107,
  CmdLastMode = 21127,
  CmdHelpOnHelp = 21130,
  CmdHelpContents = 21131,
  CmdAbout = 21132,
  CmdOpenState = 21700,
  CmdSaveState = 21701,
  CmdIgnored = 21702,
  CmdMainMenu = 21998,
  CmdExit = 21999,
  CmdCalculator = 22123,
  CmdMirasTool = 22124,
  CmdTovenTool = 22125,
  CmdKaldeTool = 22126,
};

// Posted by the first page to itself: the sheet is up, the frame window can go.
constexpr UINT WM_SHEET_SHOWN = WM_USER + 2;

extern HWND SheetWindow;
extern WNDPROC SavedSheetProc;
extern HWND SheetTip;
extern HWND CalcButton;
extern HWND ReportButton;
extern HWND ChartButton;
extern HWND FactorIcon;
extern HWND FactorLabel;
extern HWND FactorValue;
extern HWND FactorCheck;
extern int ActivePage;

// The sheet callback of every launcher: dresses the sheet at PSCB_INITIALIZED.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM lparam);
HWND GetSheetWindow();
// Called by the first page while it initialises; each switch 1 or 0. The last argument is
// unused (the callers pass 0).
void InitSheetButtons(int calculate, int report, int indicator, int chart, int unused = 0);
LRESULT CALLBACK SheetWndProc(HWND sheet, UINT message, WPARAM wparam, LPARAM lparam);
void EndSheetButtons();
// The sheet is left (cancelled or switched): its rectangle goes to WindowRect, the frame
// window shows there and the sheet gets its own window procedure back.
void LeaveSheet();
// The common sheet-menu handler; returns 0.
int DoSheetCommand(HWND page, int command);

// Tooltips of the sheet.
void AddSheetTip(HWND control);
void AddPageTips(HWND page);
void AddControlTips(HWND page, int count, const int* controls, const int* messages);
void AddCrackPageTips(HWND page);
void AddMaterialPageTips(HWND page);

// The Open and Save dialogs of state files: the chosen path without its extension in one
// static buffer shared by both, or null when the user cancels.
const char* AskOpenStateFile();
const char* AskSaveStateFile();

// ---- Launcher and page protocol -----------------------------------------------------
//
// A mode names its pages, its command and its record; the kit does the rest:
//
//   const SheetPageTemplate kShortPages[] = {{"EShort", DlgEShort, 0}};
//   constexpr ModeSheet MakeShortSheet() {
//     ModeSheet sheet = MakeModeSheet(17016, 21123, kShortPages);
//     sheet.record = &EShort;
//     sheet.recordSize = sizeof EShort;
//     sheet.recordName = "EShort";
//     sheet.check = CheckEShortRecord;
//     sheet.setDefaults = SetEShortDefaults;
//     return sheet;
//   }
//   constexpr ModeSheet kShortSheet = MakeShortSheet();
//   void RunEShort() { RunModeSheet(kShortSheet); }
//
//   INT_PTR CALLBACK DlgEShort(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
//     const SheetPage info = {&kShortSheet, 0, kShortHelp, ReadEShort, ShowEShort};
//     if (message == WM_INITDIALOG) {
//       InitFirstSheetPage(page, info, 1, 1, 1, 1);
//       ...fill the controls, HideFactorIndicator()...
//       return TRUE;
//     }
//     ...the mode's own commands (1998, 1987, 1996)...
//     INT_PTR result;
//     if (HandleSheetPageMessage(page, message, wparam, lparam, info, &result)) return result;
//     return FALSE;
//   }

struct SheetPageTemplate {
  const char* templateName;
  DLGPROC procedure;
  LPARAM param;      // the page record's parameter, for pages that carry data in it
  int titleMessage;  // the tab's title; 0: the template's own caption
};

// A mode's sheet as its launcher runs it. Made by MakeModeSheet; a mode with a state record
// sets the record's fields by name.
struct ModeSheet {
  int captionMessage = 0;
  int modeCommand = 0;  // the mode's own command, 21107 to 21127
  const SheetPageTemplate* pages = nullptr;
  int pageCount = 0;
  void* record = nullptr;  // the mode's state record, null for modes without one
  std::size_t recordSize = 0;
  const char* recordName = nullptr;
  StateRecordCheck check = nullptr;     // clamps a restored record; may be null
  void (*setDefaults)() = nullptr;      // the record could not be restored
  void (*resetRunState)() = nullptr;    // before the record is restored; may be null
  void (*freeBuffers)() = nullptr;      // after the record is saved; may be null
  HINSTANCE instance = nullptr;         // of the page templates; null means ResourceModule
};

// A sheet of the pages with the caption's message and the mode's command, without a record.
template <int N>
constexpr ModeSheet MakeModeSheet(int captionMessage, int modeCommand,
                                  const SheetPageTemplate (&pages)[N]) {
  ModeSheet sheet;
  sheet.captionMessage = captionMessage;
  sheet.modeCommand = modeCommand;
  sheet.pages = pages;
  sheet.pageCount = N;
  return sheet;
}

// Runs the mode's modal sheet: restores the record (or sets its defaults), runs the sheet,
// ends its buttons and saves the record. NextCommand may have been set meanwhile.
void RunModeSheet(const ModeSheet& mode);
// Saves the mode's record to its state file as the mode last accepted it: a value that a
// read or a calculation refused since does not reach the file (frame/accepted_record.h).
void SaveModeRecord(const ModeSheet& mode);

// A page that a mode adds to its open sheet and removes again (a results page, a page that
// only some choices need). It remembers the sheet it was added to: a handle of a sheet that
// has closed since is never sent to the next one.
struct SheetAddedPage {
  HWND sheet = nullptr;             // the sheet the page was added to
  HPROPSHEETPAGE handle = nullptr;  // null while the page is not in that sheet
  char title[128] = "";             // the tab's title from the template's titleMessage
};

// Adds the page to the open sheet (GetSheetWindow) unless it is there already; the template
// comes from the instance (null: ResourceModule) with help, and the tab gets the template's
// title message when it has one. Returns the page's index in the sheet, -1 when there is no
// sheet or the page could not be made.
int AddSheetPage(SheetAddedPage* page, const SheetPageTemplate& source,
                 HINSTANCE instance = nullptr);
// Takes the page out of its sheet, if it is there. The removal is posted, so a page may
// remove itself while it handles a notification.
void RemoveSheetPage(SheetAddedPage* page);

// A page as the protocol treats it.
struct SheetPage {
  const ModeSheet* mode;      // its command leaves the sheet menu and restarts the mode
  int index;                  // 0 for the first page
  DWORD helpContext;
  int (*read)(HWND page);     // the page into the record: 0, or 1 after reporting a bad value
  void (*show)(HWND page);    // the record into the page
};

// First page, WM_INITDIALOG: the mode's own command leaves the sheet menu, the sheet gets
// its buttons, the page its tooltips, and the page posts WM_SHEET_SHOWN to itself. The page
// fills its controls afterwards and returns TRUE.
void InitFirstSheetPage(HWND page, const SheetPage& info, int calculate, int report,
                        int indicator, int chart);

// The messages every page treats alike: WM_SHEET_SHOWN, the PSN_ notifications and the
// commands of the sheet menu (Preferences, Open, Save, Exit and what DoSheetCommand does).
// True when the message was handled; *result is the dialog procedure's result.
bool HandleSheetPageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                            const SheetPage& info, INT_PTR* result);
