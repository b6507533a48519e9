// The "SecPreview" dialog: one section, with its bars when given, drawn with dimensions into
// the client area (Windows).
#pragma once

#include <windows.h>

#include "output/canvas.h"
#include "section/bar_set.h"
#include "section/section_data.h"

struct SecPreviewParam {
  const SectionData* section;
  const BarSet* bars;  // null: the outline alone
  int title = 0;       // message of the caption; 0: the template's own caption
};

// Opened with DialogBoxParamA and a SecPreviewParam pointer, valid while the dialog is open.
// Cancel and the close box end it with 2. Another picture in this template opens it with
// DlgPreview (output/preview_dialog.h) and a binding of its own.
INT_PTR CALLBACK DlgSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
