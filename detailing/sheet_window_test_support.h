// What the drawing-sheet window's Wine tests share: the window run as a modal window would
// run, its handle, and the files its exports and prints leave.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "detailing/constr_window_win32.h"

// The window of the test under way; cleared by the window when it goes.
inline HWND SheetHandle = nullptr;

// Opens the window and runs its messages until it is gone.
inline void RunSheetWindow() {
  ASSERT_NE(OpenConstrWindow(&SheetHandle), nullptr);
  MSG msg;
  while (SheetHandle && GetMessageA(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

inline std::string ReadSheetFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
