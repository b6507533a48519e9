// The preferences: a property sheet of the pages "Units", "Lang" and "Code" over PrefsState
// (frame/prefs_state.h), the common settings of section "GENERAL".
#pragma once

#include <windows.h>
#include <commctrl.h>

// The sheet's tooltip window, or null.
extern HWND PrefsTip;

// Runs the sheet over `parent`, reloads the units and, when the language was changed,
// restarts the program (ShutDown).
void ShowPreferences(HWND parent);
// The sheet and the units reload without the restart: what ShowPreferences does before it.
void RunPreferencesSheet(HWND parent);

// Writes PrefsState; a changed language sets RestartPending, tooltips switched off stop the
// main menu's at once.
void SavePreferences();

int CALLBACK PrefsSheetCallback(HWND sheet, UINT message, LPARAM lparam);
INT_PTR CALLBACK DlgUnits(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgLang(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgCode(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgMoment(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

void FillLanguageCombo(HWND page);
void FillUnitCombo(const char* section, HWND dialog, int combo, int index);
// The moment unit of PrefsState ("force*length"), also stored in its moment unit name.
const char* FormatMomentUnit();
// Shows the sample of kind k (a QuantityType number, 0 the other numbers).
void ShowPrecisionSample(HWND page, int kind);
void ReadLangPage(HWND page);
void ReadUnitsPage(HWND page);
// 0 when edit 101 holds a percentage from 1 to 50 (then stored), 1 after the message.
int CheckMaxPercent(HWND page);
// 1 and the chosen path in `path` (260 characters) when confirmed, otherwise 0.
int AskRtfHeaderFile(HWND owner, char* path);

// Tooltips of the pages, kept by PrefsTip.
void AddPrefsTip(HWND control);
void AddPrefsPageTips(HWND page);
void AddPrefsControlTips(HWND page, int count, const int* controls, const int* messages);

// The answers of all three pages to the sheet's notifications; `read` copies the page into
// PrefsState and returns nonzero to keep the page.
INT_PTR PrefsPageNotify(HWND page, const NMHDR* header, int (*read)(HWND page));
