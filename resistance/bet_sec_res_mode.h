// The concrete-section mode (command 21127): its sheet of four pages, the general page
// "BetSRGen", the concrete page, the load table and the Resistance page with the curve.
// Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

INT_PTR CALLBACK DlgBetSRGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBetSecResBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBetSecResSecLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBetSecResResistance(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

void FillBetSRGenPage(HWND page);
void EnableBetSRGenControls(HWND page);
int ReadBetSRGenPage(HWND page);

// The whole input before a run of checks or a trace: the fields' ranges on their pages, the
// section, and in the spatial layout the scan of the load cases. 0 when the run may go on,
// 1 after the problem was shown.
int CheckBetSecResInput();

// Calculate from any page (the page read first): the input check, the run over the load
// table and the indicator; with `report` also the report. 0 when it ran.
int CalculateBetSecRes(HWND page, bool report);

// Polled once per ray of a trace started from the Resistance page (its window is the
// context): drives the progress bar and lets only paint, timers and Escape through.
int PollCancelBetSecRes(void* context, int percent);

// The pictures of the load-table and Resistance pages, loaded while the sheet runs.
extern HBITMAP BetSecResPlanarPicture;
extern HBITMAP BetSecResSpatialPicture;

// The state file of the load table.
constexpr const char* kBetSecResLoadName = "BetSRLoad";
// The mode sheet, for the Resistance page.
extern const ModeSheet& BetSecResSheet;
