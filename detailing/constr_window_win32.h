// The drawing-sheet window (Windows): classes "ConstrClass" (ConstrWndProc) and
// "BackToolWindow" (BackToolWndProc, its tool strip), the sheet commands, keys, wheel and
// scroll bars. Every paint renders the shown sheet (detailing/sheet_render.h).
#pragma once

#include <windows.h>

#include "detailing/sheet_render.h"

// The sheet commands of the menu "ConstrMenu" and the toolbar.
enum : int {
  CmdSheetA3 = 1200,
  CmdSheetA4First = 1201,
  CmdSheetA4Second = 1202,
  CmdCageSheet = 1203,
  CmdCloseSheet = 1206,
  CmdZoomReset = 1207,
  CmdZoomIn = 1208,
  CmdZoomOut = 1209,
  CmdPrintSheet = 1210,
  CmdExportDxf = 1211,
  CmdEditShtamp = 1212,
};

// What the window shows and keeps between paints.
struct ConstrWindowState {
  SheetView view;
  int a4Variant;  // 1 or 2: the first or second A4 detailing sheet
  SheetScrollBar vertical, horizontal;
  HWND verticalBar, horizontalBar, toolbar, strip, tooltip;
  short exportFlag;  // 1 while a drawing-file pass runs
  int passDepth;     // passes under way (a file pass's dialogs dispatch messages)
  bool closePending; // a close asked for during a pass, done at its end
  HWND* openerHandle;  // the opener's copy of the window handle, cleared on destruction
  HGLOBAL printerDevMode;  // the print dialog's device-mode block, held to the print's end
};
extern ConstrWindowState ConstrState;

// Detailing options of "AskConstr", held for the run.
extern short AskConstrOption;
extern double BaseLevel;

LRESULT CALLBACK ConstrWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK BackToolWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Creates the window (title 11199, menu "ConstrMenu"); `handle` receives it and is cleared
// when the window goes. Null when it cannot be created.
HWND OpenConstrWindow(HWND* handle);
// Destroys the window now, or at the end of a pass under way.
void CloseConstrWindow(HWND window);

// What the detailing sheet shows (the column checking record as it is now) and the caption
// font of the configuration, for every pass.
DetailSheetContent ConstrSheetContent();
FontSpec ConstrCaptionFont();

void DoConstrCommand(HWND window, int command);
void UpdateConstrMenu(HWND window);
void SetConstrScroll(HWND window);
void SizeConstrWindow(HWND window);
