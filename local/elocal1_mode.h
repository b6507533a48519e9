// The local-compression mode (command 21118): its record, its sheet and its pages.
#pragma once

#include <windows.h>

#include "local/elocal1_state.h"
#include "output/warning_lines.h"

extern ELocal1State ELocal1;
extern WarningLines ELocal1Warnings;
extern int ELocal1CalcOnActivate;

void RunELocal1();
INT_PTR CALLBACK DlgLocal1(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgSetka(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgELocal1LocalBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

int ReadLocal1Page(HWND page);
void FillLocal1Page(HWND page);
void ShowLocal1Scheme(HWND page);
int ReadSetkaPage(HWND page);
void FillSetkaPage(HWND page);
// The mesh page while the meshes are on: added to the open sheet, or taken out of it.
void AddSetkaPage();
void RemoveSetkaPage();
// The mesh page's window while it is in the sheet, else null.
HWND SetkaPageWindow();
