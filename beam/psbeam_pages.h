// What the single-span beam's pages share: the sheet, the page records of the protocol, the
// calculation run from every input page, the results page and the other pages' procedures.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

extern const ModeSheet PSBeamSheet;
extern SheetAddedPage PSBeamResultsPage;
// The diagram shown on the loads page (0 the current case, 1..16 the envelopes); it
// survives the sheet.
extern int PSBeamDiagramChoice;

// The protocol's record of page `index` (0..5).
const SheetPage& PSBeamPage(int index);

// Calculate (and Report) of every input page after it has read without error: the input
// check with its messages on their pages, the statics, the factors; the results page then.
void CalcPSBeam(HWND page);

// The loads page shows case `loadCase` (the load check selects the case it reports on).
void ShowPSBeamLoadCaseOf(HWND page, int loadCase);

// What every input page does last: on activation Calculate on and Report off (the mode
// has no report), then the protocol of the kit. Returns the page procedure's result.
INT_PTR FinishPSBeamPageMessage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                                const SheetPage& info);

INT_PTR CALLBACK DlgPSBeam(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPSBeamLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPSBeamParts(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPSBeamExpertRes(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPSBeamSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgPSBeamSqTable(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
