// What the column pages draw alike: a bitmap of the dialog library in an owner-drawn item
// (the item takes the bitmap's size), and the column pictures in the preview dialog
// "PreviewCol". Win32 code.
#pragma once

#include <windows.h>

#include "output/preview_dialog.h"

void DrawItemBitmap(const DRAWITEMSTRUCT& item, int bitmap);

// "PreviewCol" owned by `owner`, showing the picture of `binding` until Cancel, Enter or the
// close box ends it.
void ShowColumnPreview(HWND owner, const PreviewBinding& binding);
