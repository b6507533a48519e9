// The embedded-part mode (command 21122): its record, its sheet and its two pages.
#pragma once

#include <windows.h>

#include "local/zaklad_calc.h"
#include "local/zaklad_state.h"
#include "output/warning_lines.h"

extern ZakladState Zaklad;
extern ZakladWork ZakladWorkRecord;
extern WarningLines ZakladWarnings;

void RunZaklad();
INT_PTR CALLBACK DlgZaklad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgZParam(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

void LayoutZakladPage(HWND page);
void ShowZakladPage(HWND page);
int ReadZakladPage(HWND page);
void EnableZParamControls(HWND page);
void ShowZParamPage(HWND page);
int ReadZParamPage(HWND page);
void ShowZParamPicture(HWND page);
