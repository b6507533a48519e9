// Every message box of the program goes through here, so that the tests can see what was
// shown and answer it.
#pragma once

#include <windows.h>

int AppMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// A test answers the boxes itself: the hook gets each box and returns the button pressed.
using MessageBoxHook = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void SetMessageBoxHook(MessageBoxHook hook);
