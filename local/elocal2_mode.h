// The punching-shear mode (command 21120): its record, its sheet and its pages.
#pragma once

#include <windows.h>

#include "local/elocal2_state.h"
#include "output/warning_lines.h"

extern ELocal2State ELocal2;
extern WarningLines ELocal2Warnings;
extern int ELocal2CalcOnActivate;

void RunELocal2();
INT_PTR CALLBACK DlgLocal2(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgELocal2LocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgELocal2SecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

int ReadLocal2Page(HWND page);
void FillLocal2Page(HWND page);
void EnableLocal2Bars(HWND page);
