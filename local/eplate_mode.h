// The plate mode (command 21117): its record, its sheet and its pages.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"
#include "local/eplate_calc.h"
#include "local/eplate_state.h"
#include "output/warning_lines.h"

extern EPlateState EPlate;
extern PlateWork EPlateWork;
extern WarningLines EPlateWarnings;
extern SheetAddedPage EPlateResultsPage;

void RunEPlate();
INT_PTR CALLBACK DlgPlateGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPlateLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPlateBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPlateTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgEPlateExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPlateSq(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// The pages' reads (0 read, 1 refused after the message) and shows.
int ReadLoadRow(HWND page);
void ShowLoadPage(HWND page);
int ReadPlateBetPage(HWND page);
int ReadCrackLimit(HWND page);
void ShowCrackLimit(HWND page);
// Reads a field of the pages into the copy (times `factor`); false after naming the field
// and its range to the user, the field focused.
bool ReadPlateField(HWND page, EPlateState* read, int control, double EPlateState::*member,
                    double factor);

// The sheet and page records of the mode, for the pages of the other files.
const SheetPage& EPlatePage(int index);

// The behaviour every input page shares beyond the kit's: Calculate enabled and Report
// disabled as it opens, and Calculate itself. True when the message was handled.
bool HandlePlateInputMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                             const SheetPage& info);
// Calculates from the record; adds and shows the results page when the input was taken.
int CalculateEPlate(HWND page);
// The results page added (if it is not there) and selected.
void AddEPlateResultsPage();
void RemoveEPlateResultsPage();
