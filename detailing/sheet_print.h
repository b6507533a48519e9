// Printing of the drawing sheet (Windows): the print dialog, the print job with its abort
// procedure, and the render on the printer's page. The printer's paper must be that of the
// sheet (A4 portrait or A3 landscape); the printer's resources are released whatever ends
// the print.
#pragma once

#include <windows.h>

// The print dialog from the default printer: the printer's device context, or null when the
// user cancels (or there is no printer). The device-mode block is kept for PrintSheet.
HDC AskConstrPrinter(HWND window);
// Sets the sheet's orientation, checks the paper (messages 11136, 11137) and prints the
// shown sheet on one page; releases the device context and the device-mode block.
void PrintSheet(HDC printer, HWND window);
// The job's abort procedure: dispatches the thread's messages, never aborts.
BOOL CALLBACK ConstrAbortProc(HDC printer, int error);

// Tests only: the file the print job writes instead of the printer's port (null: the port).
extern const char* ConstrPrintOutput;
