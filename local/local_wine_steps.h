// Steps of the local modes' Wine tests that answer a box as the user does, and the chart they
// open. Win32 test code.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "frame/wine_harness.h"

// Waits for the box of that caption, keeps the text of its rich-text field and presses OK.
inline std::function<bool()> AnswerBox(const std::string& caption, std::string* text) {
  return [caption, text] {
    HWND box = FindThreadDialog(caption.c_str());
    if (!box) return false;
    *text = WindowText(GetDlgItem(box, 101));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
  };
}

inline BOOL CALLBACK FindLocalChartWindow(HWND window, LPARAM found) {
  HWND grid = GetDlgItem(window, 104);
  char cls[32] = "";
  if (grid) GetClassNameA(grid, cls, sizeof cls);
  if (!IsWindowVisible(window) || std::string(cls) != "fpSpread60") return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The chart: the thread's visible dialog with the factors' grid (control 104); null while none.
inline HWND FindLocalChart() {
  HWND chart = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindLocalChartWindow, reinterpret_cast<LPARAM>(&chart));
  return chart;
}

// Waits for that box to close and keeps the id of the control that has the focus.
inline std::function<bool()> FocusAfterBox(const std::string& caption, int* focus) {
  return [caption, focus] {
    if (FindThreadDialog(caption.c_str())) return false;
    *focus = GetDlgCtrlID(GetFocus());
    return true;
  };
}
