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
  // Another picture in the section's place: drawn by `draw` from `data` into the client
  // area, under the caption of message `title` (0: the template's own caption).
  void (*draw)(Canvas* canvas, const CanvasRect& box, const void* data) = nullptr;
  const void* data = nullptr;
  int title = 0;
};

// Opened with DialogBoxParamA and a SecPreviewParam pointer, valid while the dialog is open.
// Cancel and the close box end it with 2.
INT_PTR CALLBACK DlgSecPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
