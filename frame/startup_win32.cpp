// Start-up of the program: process-wide services in their fixed order, then the main loop.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/launchers.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/startup.h"

constexpr int kMsgLanguageMessageCount = 163;  // a number the language library holds

void FillExceptionTexts() {
  int count = std::atoi(GetMsg(kMsgLanguageMessageCount));
  if (count > kExceptionTextCount) count = kExceptionTextCount;
  for (int k = 0; k < count; ++k)
    std::snprintf(ExceptionTexts[k], kExceptionTextSize, "%s", GetMsg(164 + k));
}

int ClampWindowPosition(int value, int limit) {
  return value < 0 || value > limit ? -5000 : value;
}

void ReadWindowPosition() {
  int x = ReadIniInt("Window", "PosX", -5000, IniPath());
  int y = ReadIniInt("Window", "PosY", -5000, IniPath());
  WindowRect.x = ClampWindowPosition(x, GetSystemMetrics(SM_CXMAXIMIZED));
  WindowRect.y = ClampWindowPosition(y, GetSystemMetrics(SM_CYMAXIMIZED));
  WindowRect.width = 0;
  WindowRect.height = 0;
}

void ReadDecimalSeparator() {
  char text[256] = "";
  GetProfileStringA("Intl", "sDecimal", "", text, sizeof text);
  // Where the legacy profile section is not mapped to the user's settings, the locale says.
  if (!text[0] && GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text) == 0)
    text[0] = '\0';
  DecimalSeparator = text[0] ? text[0] : '.';
}

void RegisterWindowClasses() {
  if (ResWindowRegistrar) ResWindowRegistrar();
  if (BetResWindowRegistrar) BetResWindowRegistrar();
  WNDCLASSA wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ConstrClassProc ? ConstrClassProc : DefWindowProcA;
  wc.hInstance = AppInstance;
  wc.hIcon = LoadIconA(AppInstance, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "ConstrClass";
  RegisterClassA(&wc);
  wc.lpfnWndProc = BackToolClassProc ? BackToolClassProc : DefWindowProcA;
  wc.hIcon = nullptr;
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = "BackToolWindow";
  RegisterClassA(&wc);
}

int StartServices(HINSTANCE instance) {
  RichEditModule = LoadLibraryA("RICHED32.DLL");
  AppInstance = instance;
  CoInitialize(nullptr);
  if (!LoadLanguageLibraries()) return 0;
  InstallStateFileReport();
  FillExceptionTexts();
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  InitPlatformLayers();
  SymbolFont = CreateFontA(-12, 6, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Symbol");
  RegisterWindowClasses();
  ReadWindowPosition();
  ReadDecimalSeparator();
  CreateFrameWindow();
  BackgroundBitmap = ResourceModule ? LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(15000)) : nullptr;
  if (BackgroundBitmap) BackgroundBrush = CreatePatternBrush(BackgroundBitmap);
  return 1;
}

int RunProgram(HINSTANCE instance) {
  DebugMode = ReadIniInt("GENERAL", "Debug", 0, IniPath());
  InstallFatalErrorHandlers();
  if (StartServices(instance)) RunMainLoop();
  DestroyFrameWindow();
  ShutDown();
  return 0;
}
