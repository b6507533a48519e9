// The orderly end of the program, with the restart after a change of language.
#include <cstdio>

#include "frame/help.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/message_box.h"
#include "frame/messages.h"

enum : int { kMsgShortTitle = 3, kMsgLanguageChanged = 34 };

void ShutDown() {
  WriteIniInt("Window", "PosX", WindowRect.x, IniPath());
  WriteIniInt("Window", "PosY", WindowRect.y, IniPath());
  if (BackgroundBrush) DeleteObject(BackgroundBrush);
  if (BackgroundBitmap) DeleteObject(BackgroundBitmap);
  BackgroundBrush = nullptr;
  BackgroundBitmap = nullptr;
  if (RichEditModule) FreeLibrary(RichEditModule);
  RichEditModule = nullptr;
  OpenHelp(nullptr, HELP_QUIT, 0);
  CoUninitialize();
  if (RestartPending == 1) {
    char text[100], caption[100];
    std::snprintf(text, sizeof text, "%s", GetMsg(kMsgLanguageChanged));
    std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgShortTitle));
    AppMessageBox(GetActiveWindow(), text, caption, MB_OK);
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    // The same program with the same arguments; the command line is passed as it came.
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process = {};
    if (CreateProcessA(program, GetCommandLineA(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    ExitProcess(0);
  }
  if (ResourceModule) FreeLibrary(ResourceModule);
  if (StringModule) FreeLibrary(StringModule);
  ResourceModule = nullptr;
  StringModule = nullptr;
  InvalidateRect(nullptr, nullptr, TRUE);
}
