// The loads page "ColLoad" of the two column modes: one body bound to a mode by a
// ColumnLoadBinding, the template's parameter. Its button opens the load-scheme preview
// "PreviewCol". Win32 code.
#pragma once

#include <windows.h>

#include "column/column_state.h"
#include "frame/sheet_kit.h"

struct ColumnLoadBinding {
  const ModeSheet* mode;
  ColumnState* record;
  DWORD helpContext;
  void (*calculate)(HWND page);  // Calculate after the case was applied
  HBITMAP* picture;              // the page's picture; the launcher frees it
};

// The page procedure; the template's parameter is the mode's ColumnLoadBinding. The loads
// page is the sheet's second page.
INT_PTR CALLBACK DlgColumnLoad(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// Shows the case selected in the case combo; writes the fields into it (0, or 1 after the
// message on the first bad field). Pending edits (the Apply button enabled) are applied when
// the page is left, so that a calculation started elsewhere uses what the page showed.
void ShowColumnLoad(HWND page);
int ApplyColumnLoad(HWND page);

// Deletes a page picture and forgets it.
void FreeColumnPicture(HBITMAP* picture);
