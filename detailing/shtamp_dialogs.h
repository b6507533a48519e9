// The title-block editors (Windows): "DShtamp3" with DlgSelShtamp3 edits Shtamp3, "DShtamp4"
// with DlgSelShtamp4 edits Shtamp4. OK takes every text, cut at its field's size - 1;
// Cancel and the close box leave the texts as they were.
#pragma once

#include <windows.h>

__declspec(dllexport) INT_PTR CALLBACK DlgSelShtamp3(HWND dialog, UINT message, WPARAM wparam,
                                                     LPARAM lparam);
INT_PTR CALLBACK DlgSelShtamp4(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
