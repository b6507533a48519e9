// Owner-drawn menu items with a small picture, shared by the main menu and every sheet.
#pragma once

#include <windows.h>

// The system's menu font, made once on first use and kept for the run.
extern HFONT MenuFont;

// Makes every command of MenuEntries present in `menu` (or its pop-ups) owner-drawn, its item
// data being the command; absent commands are skipped.
void SetMenuOwnerDraw(HMENU menu);

// Measure and draw a menu item of MenuEntries; other items and records that are not of a
// menu are left to the default handling. Both return 0.
LRESULT MeasureMenuItem(HWND window, MEASUREITEMSTRUCT* item);
LRESULT DrawMenuItem(DRAWITEMSTRUCT* item);
