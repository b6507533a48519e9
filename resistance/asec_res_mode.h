// The reinforced-section mode (command 21112): its sheet of the general page ("SRGen" with
// typed areas or "SRGenD" with bars in grids, by GENERAL "Rebar"), the concrete page, the
// load table, the crack page of a planar section and the Resistance page last. Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

INT_PTR CALLBACK DlgSRGen(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgASecResBeamBet(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgASecResSecLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgASecResBeamTr(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgASecResResistance(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// Whether this sheet takes its bars in grids (GENERAL "Rebar" as the mode started).
bool ASecResDetailed();

void FillSRGenPage(HWND page);
void EnableSRGenControls(HWND page);
int ReadSRGenPage(HWND page);

// The whole input before a run of checks or a trace: the detailed bars summed, the fields'
// ranges on their pages, the section, the reinforcement, the bar layout. 0 when the run
// may go on, 1 after the problem was shown.
int CheckASecResInput();

// Calculate from any page (the page read first): the input check, the run over the load
// table and the indicator; with `report` also the report. 0 when it ran.
int CalculateASecRes(HWND page, bool report);

// The page indexes of the sheet: the crack page as it was added (-1 while absent), the
// Resistance page 4 for a planar section, else 3.
int GetASecResBeamTrPage();
int GetASecResResistancePage();
// The optional pages after a change of the planar flag: the crack page while it is set,
// the Resistance page always last.
void LayoutASecResOptionalPages();

// The crack page's allowed widths from its first choice and the steel; with the page its
// fields follow.
void SetASecResCrackDefaults(HWND crackPage);

// The grids of "SRGenD" over their placeholders, the record's bars in them and back; the
// bar-input dialogs.
void CreateSRGenGrids(HWND page);
void FillSRGenGrids(HWND page);
void LayoutSRGenGrids(HWND page);
int ReadSRGenGrids(HWND page, bool quiet);
void FillSRGenDiameterLists(HWND page);
// The spacing cell of the stirrups of `direction` (1, 2) active, the grid focused.
void ActivateSRGenSpacingCell(int direction);
INT_PTR CALLBACK DlgSquare(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgMultLine(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgSqTableSR(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Polled once per ray of a trace started from the Resistance page.
int PollCancelASecRes(void* context, int percent);

// The pictures of the load-table and Resistance pages, loaded while the sheet runs.
extern HBITMAP ASecResPlanarPicture;
extern HBITMAP ASecResSpatialPicture;
// The general page's picture (item 1922), loaded by the page, deleted when the sheet ends.
extern HBITMAP ASecResPagePicture;

// The state file of the load table.
constexpr const char* kASecResLoadName = "ASRLoad";
extern const ModeSheet& ASecResSheet;
