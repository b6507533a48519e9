// The hidden frame window: it keeps the program's task-bar button and the mode menu between
// two modal windows.
#include "frame/app.h"
#include "frame/messages.h"

namespace {
const char kFrameClass[] = "UselessWindow";
bool frame_class_registered = false;
}  // namespace

void CreateFrameWindow() {
  if (!frame_class_registered) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = AppInstance;
    wc.hIcon = LoadIconA(AppInstance, MAKEINTRESOURCEA(1));
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.lpszClassName = kFrameClass;
    frame_class_registered = RegisterClassA(&wc) != 0;
  }
  HMENU menu = ResourceModule ? LoadMenuA(ResourceModule, "SUB_MENU") : nullptr;
  FrameWindow = CreateWindowExA(0, kFrameClass, GetMsg(kMsgProgramTitle),
                                WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 10, 10, 50, 50,
                                nullptr, nullptr, AppInstance, nullptr);
  if (FrameWindow && menu) SetMenu(FrameWindow, menu);
}

void DestroyFrameWindow() {
  if (FrameWindow) DestroyWindow(FrameWindow);
  FrameWindow = nullptr;
}

void ShowFrameWindow(int show_command) {
  if (!FrameWindow) return;
  if (show_command == SW_SHOW) {
    SetWindowPos(FrameWindow, nullptr, WindowRect.x, WindowRect.y, WindowRect.width,
                 WindowRect.height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(FrameWindow, SW_SHOW);
    UpdateWindow(FrameWindow);
  } else {
    ShowWindow(FrameWindow, show_command);
  }
}
