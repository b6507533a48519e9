// Every help request of the program: the Help buttons, the help icons of the pages, F1 and
// the Help menus. The program ships no help file; a request opens the language's help file
// only when it stands in the program folder, and otherwise does nothing, with no box.
#pragma once

#include <windows.h>

// WinHelp's command and data (HELP_CONTEXT and a topic, HELP_FINDER, HELP_QUIT, ...).
void OpenHelp(HWND owner, UINT command, ULONG_PTR data);
