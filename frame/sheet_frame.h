// What the property-sheet kit takes from the frame: the start-up globals of frame/app.h, and
// the owner-drawn menus, the About box and the preferences, declared here until the frame's
// headers carry them (frame/sheet_standins.cpp stands in for them meanwhile).
#pragma once

#include <windows.h>

#include "frame/app.h"

// TO RECONCILE: these belong to the main menu and preferences code.
void SetMenuOwnerDraw(HMENU menu);
LRESULT MeasureMenuItem(HWND window, MEASUREITEMSTRUCT* item);
LRESULT DrawMenuItem(DRAWITEMSTRUCT* item);
INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowPreferences(HWND owner, int page);
