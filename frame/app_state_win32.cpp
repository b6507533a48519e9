// The process-wide state of the program, alive for the whole run.
#include "frame/app.h"

int DebugMode = 0;
HINSTANCE AppInstance = nullptr;
HMODULE RichEditModule = nullptr;
HMODULE ResourceModule = nullptr;
HMODULE StringModule = nullptr;
char ExceptionTexts[kExceptionTextCount][kExceptionTextSize];
HFONT SymbolFont = nullptr;
HBITMAP BackgroundBitmap = nullptr;
HBRUSH BackgroundBrush = nullptr;
ScreenRect WindowRect = {0, 0, 0, 0};
HWND FrameWindow = nullptr;
HMENU SheetMenu = nullptr;
int NextCommand = kMainMenuCommand;
int RestartPending = 0;

