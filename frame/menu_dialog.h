// The main menu dialog "Menu": its state and the pieces the tests and the preferences reach.
// DlgMenu itself is declared in frame/app.h.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Rebar of "GENERAL": 0 the simple bar input of the reinforced-section mode, else detailed.
extern int RebarSwitch;
extern HWND MenuDialog;
extern int LogoFrame;
extern HBITMAP LogoBitmap;
extern HWND MenuTip;
extern HHOOK MenuTipHook;
// Copy of ToolTip of "General"; cleared by the preferences to stop the tooltips at once.
extern int MenuTipsOn;

// Ends the menu for the mode already in NextCommand.
void LeaveMenu(HWND dialog);
// Timer 1 of the menu: the next logo frame.
void CALLBACK AnimateLogo(HWND dialog, UINT message, UINT_PTR id, DWORD time);

// The tooltips of the menu: 1 when the window and the hook are in place, otherwise 0.
int CreateMenuTips(HWND dialog);
void AddMenuTip(HWND child);
LRESULT CALLBACK RelayMenuTipHook(int code, WPARAM wparam, LPARAM lparam);
void GetMenuTipText(NMTTDISPINFOA* request);
// Deactivates and removes the hook (the tooltip window stays until its owner goes).
void RemoveMenuTipHook();
