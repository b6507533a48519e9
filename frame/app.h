// Process-wide state of the program and the services of start-up, main loop and shut-down.
// Win32 code.
#pragma once

#include <windows.h>

// Main loop commands.
constexpr int kMainMenuCommand = 0;
constexpr int kFirstModeCommand = 21107;
constexpr int kLastModeCommand = 21127;
constexpr int kModeCount = kLastModeCommand - kFirstModeCommand + 1;
constexpr int kEndCommand = 0xFFFF;

using ModeLauncher = void (*)();

struct ScreenRect {
  int x, y, width, height;
};

constexpr int kExceptionTextCount = 23;
constexpr int kExceptionTextSize = 80;

extern int DebugMode;
extern HINSTANCE AppInstance;
extern HMODULE RichEditModule;
extern HMODULE ResourceModule;
extern HMODULE StringModule;
extern char ExceptionTexts[kExceptionTextCount][kExceptionTextSize];
extern HFONT SymbolFont;
extern HBITMAP BackgroundBitmap;
extern HBRUSH BackgroundBrush;
extern ScreenRect WindowRect;
extern HWND FrameWindow;
extern HMENU SheetMenu;
extern int NextCommand;
extern int RestartPending;

// Start-up steps after the language libraries, in their order (WinMain calls them; tests
// call them to bring up a program in-process).
void FillExceptionTexts();
void ReadWindowPosition();
void ReadDecimalSeparator();

// The main loop over NextCommand; returns when it is kEndCommand.
void RunMainLoop();
// One step of the main loop: runs the launcher of a mode command, or the main menu.
// Returns false when NextCommand asks for the end.
bool RunNextCommand();

void CreateFrameWindow();
void DestroyFrameWindow();
void ShowFrameWindow(int show_command);
// The sheet half (the sheet's own procedure put back) belongs to the sheet kit.
void LeaveSheet();
void ShutDown();

// The fatal-error handlers: the math-library hook and the exception filter.
void InstallFatalErrorHandlers();
[[noreturn]] void ShowFatalException(DWORD code);
int ExceptionTextSlot(DWORD code);
// The exception filter: a fatal message unless DebugMode lets the exception pass on.
LONG WINAPI FilterFatalException(EXCEPTION_POINTERS* info);
// Formats into a text of at most 255 characters; a stop box without owner or caption.
void ShowErrorBox(const char* format, ...);

// Language libraries and the platform's message lookup.
int LoadLanguageLibraries();
void InstallMessageLookup();
// Reports of state files that were not read or not written, shown in message boxes.
void InstallStateFileReport();

// External tools: the full path found, or null.
const char* FindCalc();
const char* FindMirasTool();
const char* FindTovenTool();
const char* FindKaldeTool();
void StartCalc();
void StartMirasTool();
void StartTovenTool();
void StartKaldeTool();

// The window classes registered at start-up.
void RegisterWindowClasses();

// The first main menu: one button per mode and an exit.
INT_PTR CALLBACK DlgMenu(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
