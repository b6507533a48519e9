// The About box.
#pragma once

#include <windows.h>

// The dialog procedure of "About": the version (message 4) in control 299; OK ends it with
// 1, the close box with 2.
INT_PTR CALLBACK DlgAbout(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

