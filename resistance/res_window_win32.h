// The result windows of the section modes' Resistance pages: class "BetResWindow" of the
// concrete section and "ResWindow" of the reinforced section. Each draws the interaction
// curve and shows on its page the check of the pair under the mouse. Win32 code.
#pragma once

#include <windows.h>

#include "output/report_context.h"
#include "resistance/curve_draw.h"

// What a window takes from its mode: the plotted pair's axes (their factors under the
// paint's context), the grid flag, the check of a pair under the mouse (false when the
// library could not check it; either way the record's largest factor, check and 45 factors,
// those of the previous check after a failure), and what a new drawing tells the mode (the
// record may have changed since the last read-out).
struct ResWindowMode {
  void (*axes)(const ReportContext& context, CurveAxes* axes, char* xName, char* yName, int size);
  int (*grid)();
  bool (*checkPair)(double x, double y, double* largest, int* checkId);  // null: none yet
  const double* (*factors)();
  void (*drawn)();
};

extern HWND BetResWindowHandle;
extern HWND ResWindowHandle;

// The reinforced section's mode binds its read-out here (the window draws without one).
void BindResWindowMode(const ResWindowMode* mode);

// Create the window over the page's placeholder 19102, inset by two borders.
HWND CreateBetResWindow(HWND page);
HWND CreateResWindow(HWND page);

// One report picture of the current curve under the report's context, 600 x 300 shown at
// 7000 x 3000 twips, after an empty paragraph.
void WriteRtfCurve(const ReportContext& context, const CurveAxes& axes, int grid);

// Empties the read-out items of `page` and hides its warning icon.
void ClearResWindowReadout(HWND page);

extern "C" {
LRESULT CALLBACK BetSRWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK SRWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
}
