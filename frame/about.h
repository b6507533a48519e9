// The About box.
#pragma once

#include <windows.h>

// The dialog procedure of "About": the version (message 4) in control 299; OK ends it with
// 1, the close box with 2.
INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

// Centres `window` over `parent` (null: the desktop), its corner kept on the screen. The
// frame's own until the window utilities take it over.
void CenterOnWindow(HWND parent, HWND window);
