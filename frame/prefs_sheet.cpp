// The preferences sheet. Until the property-sheet kit is in place the command opens nothing.
#include "frame/prefs.h"

void ShowPreferences(HWND) {}
