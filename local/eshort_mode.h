// The short-cantilever mode (command 21123): its record, its sheet and its pages.
#pragma once

#include <windows.h>

#include "local/eshort_state.h"
#include "output/warning_lines.h"

extern EShortState EShort;
extern WarningLines EShortWarnings;
extern int EShortCalcOnActivate;

void RunEShort();
INT_PTR CALLBACK DlgEShort(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgEShortLocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

void EnableEShortControls(HWND page);
void ShowEShortPage(HWND page);
int ReadEShortPage(HWND page);
