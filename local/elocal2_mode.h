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

// What the "Local2" page works on: its template carries it as the parameter, and the page
// reaches the record through it.
struct ELocal2PageBinding {
  ELocal2State* record;
  WarningLines* warnings;  // what the last calculation warned of, for its report
};

// The bound record into the page and back; Read is 0, or 1 after naming a refused field.
int ReadLocal2Page(HWND page);
void FillLocal2Page(HWND page);
// The bar controls enabled with the switch, the row gaps only with more than two rows.
void EnableLocal2Bars(HWND page);
