// The "SecPreview" dialog: one section, with its bars when given, drawn with dimensions into
// the client area (Windows).
#pragma once

#include <windows.h>

#include "section/bar_set.h"
#include "section/section_data.h"

struct SecPreviewParam {
  const SectionData* section;
  const BarSet* bars;  // null: the outline alone
};

// Opened with DialogBoxParamA and a SecPreviewParam pointer, valid while the dialog is open.
// Cancel and the close box end it with 2.
INT_PTR CALLBACK DlgSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
