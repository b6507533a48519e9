// A small tip window: a line or a few of text in a frame, shown at a point of the screen
// without taking the activation. Used by the data tips and by the grid's text tips.
#pragma once

#include <windows.h>

void TipRegisterClass(HINSTANCE instance, const char* class_name);
HWND TipCreate(HINSTANCE instance, const char* class_name, HWND owner);
// Shows `text` with its top-left corner at a screen point, kept on the screen. A null font
// is the default GUI font of the system; colours as COLORREF (system colours 0x80000000 | n).
void TipShow(HWND tip, const char* text, int screen_x, int screen_y, HFONT font, COLORREF back, COLORREF fore);
void TipHide(HWND tip);
