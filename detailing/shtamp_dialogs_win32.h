// The title-block editors (Windows): "DShtamp3" with DlgSelShtamp3 edits Shtamp3, "DShtamp4"
// with DlgSelShtamp4 edits Shtamp4. Each field takes at most its text's size - 1 characters
// and OK takes every text; Cancel and the close box leave the texts as they were. The form-3
// editor is exported under its plain name, which callers look up.
#pragma once

#include <windows.h>

extern "C" __declspec(dllexport) INT_PTR CALLBACK DlgSelShtamp3(HWND dialog, UINT message,
                                                                 WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK DlgSelShtamp4(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
