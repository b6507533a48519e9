// What the column pages draw alike: a bitmap of the dialog library in an owner-drawn item
// (the item takes the bitmap's size), and the preview dialog "PreviewCol", which draws its
// parameter on a canvas over its client area. Win32 code.
#pragma once

#include <windows.h>

#include "output/canvas.h"

void DrawItemBitmap(const DRAWITEMSTRUCT& item, int bitmap);

using ColumnPreviewDraw = void (*)(Canvas* canvas, const CanvasRect& box, const void* data);
// The preview's messages: titled with message `title` (0: the template's caption), redrawn
// when sized, ended by Cancel or the close box with 0; `draw` gets the dialog's parameter.
INT_PTR HandleColumnPreview(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam, int title,
                            ColumnPreviewDraw draw);
