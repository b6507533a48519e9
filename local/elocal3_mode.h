// The tear-off mode (command 21121): its record, its sheet, its pages and "hComp".
#pragma once

#include <windows.h>

#include "local/elocal3_state.h"
#include "output/warning_lines.h"

extern ELocal3State ELocal3;
extern WarningLines ELocal3Warnings;
extern int ELocal3CalcOnActivate;

void RunELocal3();
INT_PTR CALLBACK DlgLocal3(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgL3Arm(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgHComp(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

int ReadLocal3Page(HWND page);
void FillLocal3Page(HWND page);
void ShowLocal3Type(HWND page);
int ReadL3ArmPage(HWND page);
void FillL3ArmPage(HWND page);
void EnableHCompControls(HWND dialog);
int ReadHComp(HWND dialog);
