// The preferences: a property sheet over the common settings of "GENERAL".
#pragma once

#include <windows.h>

// Runs the preferences sheet over `parent`; the units are reloaded afterwards, and the
// program restarts when the language was changed.
void ShowPreferences(HWND parent);
