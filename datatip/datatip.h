// The data tips of datatip.dll: a small window over a control that shows a value at the
// mouse pointer while the button is held over a diagram.
#pragma once

#include <windows.h>

extern "C" {
// Once at start-up, before the first tip is made.
BOOL WINAPI InitDataTip(void);
// The tip window of a control (null when it could not be made). It belongs to the control's
// top-level window and goes with it.
HWND WINAPI CreateDataTip(HWND control);
// Shows `text` beside the point (x, y) of the control's client area; an empty or null text
// hides the tip. FALSE for a window that is no data tip.
BOOL WINAPI SetDataTip(HWND tip, int x, int y, LPCSTR text);
BOOL WINAPI HideDataTip(HWND tip);
}

// Longest text a tip shows; longer texts are cut.
constexpr int DATATIP_MAX_TEXT = 255;
