// Page procedures of the reference-table sheets and the notes sheet. Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"

// The reinforcement reference: the steel notes, the bar table and the mesh notes.
extern const ModeSheet ArmInfoSheet;

// Enables the Calculate button of a "Beton" page for a selectable cell, else disables it.
void UpdateBetonCalcButton(int column, int row);

INT_PTR CALLBACK DlgBeton1(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgBeton2(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgOBeton1(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgOBeton2(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgOBeton3(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
// The reinforcement table, the second page of the notes sheet.
INT_PTR CALLBACK DlgTable4(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgCoef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgCoef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgCoef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgLimDef1(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgLimDef2(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgLimDef3(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

INT_PTR CALLBACK DlgArmInfo(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgSetkaInfo(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// Closes the current note viewer; with a page, opens the viewer of its chosen note.
void ShowRtfFile(HWND page);

// The viewer's state, for the tests: its window, its text buffer and its callback object.
HWND NoteViewerWindow();
const char* NoteViewerText();
bool NoteViewerHasCallback();
// References that the current callback object holds (0 without one).
long NoteCallbackReferences();
